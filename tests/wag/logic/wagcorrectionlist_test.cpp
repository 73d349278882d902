/*
 * Checks the fixed-width, semicolon-separated text of the WAG correction list. It covers rows that
 * WagCorrectionRow builds from a QSO or from a band-change record, the column captions and footer
 * in German and English, and the index number and key range that WagListRangeOf picks for each
 * list mode. Qso supplies one 40 m CW QSO that the row test alters in place between expectations.
 */
#include <gtest/gtest.h>

#include "contestqsorecord.h"
#include "keystr.h"
#include "opdate.h"
#include "wagcorrectionlist.h"

namespace {

ContestQsoRecord Qso() {
  ContestQsoRecord q;
  q.QsoNumber = 12;
  q.QsoDate = DateFromDMY(19, 10, 2013);
  q.QsoTime = 0;  // midnight is shown
  q.Call = "DL1AAA";
  q.Call2 = "DK9ZZ";
  q.Band = 'c';
  q.Mode = "CW";
  q.SentExchange1 = "599V01";
  q.ReceivedExchange1 = "599B01";
  q.MultiText1.assign(1, 'B');
  q.Points = 3;
  return q;
}

TEST(WagCorrectionListTest, RowsAndCaptions) {
  ContestQsoRecord q = Qso();
  EXPECT_EQ(WagCorrectionRow(q, 'A'),
            "    12;19.10.13;00:00;DL1AAA        ;40 m ;CW ;599V01   ;599B01   ;B     ;  3 ");
  // A listener sees call 2, a star for a special letter and a one-place
  // points column.
  q.DistrictLetter2 = 'X';
  EXPECT_EQ(WagCorrectionRow(q, 'E'), "    12;19.10.13;00:00;DL1AAA     ;40 m;CW ;599V01   ;DK9ZZ     ;*B;3 ");
  q.DistrictLetter2 = ' ';
  q.MultiText1 = "ABCDEFG";
  // substr(63) starts just before the multiplier column, so this shows that a seven-letter
  // MultiText1 prints only its first six letters, ABCDEF.
  EXPECT_EQ(WagCorrectionRow(q, 'E').substr(63), "; ABCDEF;3 ");

  ContestQsoRecord marker;
  marker.BandChangeMark = 'e';
  marker.QsoDate = -1;
  marker.QsoTime = -1;
  // A record with a BandChangeMark and date and time -1 fills no QSO cells; its mark 'e' appears
  // as the band name 20 m in the QSY cell.
  EXPECT_EQ(WagCorrectionRow(marker, 'D'), ";;;*** QSY 20 m ***;;;;;; ");

  const std::string header = WagCorrectionHeader('D', true);
  // Each header ends in 100 blanks, so the captions are compared without them and the blanks are
  // checked separately below.
  EXPECT_EQ(header.substr(0, header.size() - 100),
            "  Nr  ; DATUM  ; UTC ;  CALL  ;Band ;Mod;RSTsent;RSTrcvd;Multi;Pkt");
  EXPECT_EQ(header.substr(header.size() - 100), std::string(100, ' '));
  const std::string english = WagCorrectionHeader('E', false);
  EXPECT_EQ(english.substr(0, english.size() - 100),
            "  No  ;  DATE  ; UTC ;  DL-CALL  ;Band;Mod; RST  ;QSO-Partn.; Multi;Pkt");
  EXPECT_EQ(WagCorrectionFooter(true), "alle -Nr");
  EXPECT_EQ(WagCorrectionFooter(false), " all - No");
}

TEST(WagCorrectionListTest, IndexAndRangeOfEachMode) {
  const WagListRange list = WagListRangeOf(WagListMode::QsoList, 0);
  EXPECT_EQ(list.KeyNr, 13);
  EXPECT_EQ(list.LowKey, LongToKeyStr(1));
  EXPECT_EQ(list.HighKey, LongToKeyStr(999999999));
  const WagListRange search = WagListRangeOf(WagListMode::CallSearch, 0);
  EXPECT_EQ(search.KeyNr, 2);
  EXPECT_EQ(search.LowKey, "A");
  EXPECT_EQ(search.HighKey, "");
  // The band letter is both the low and the high key, so the range holds only that band's records
  // under index 8.
  const WagListRange band = WagListRangeOf(WagListMode::BandLog, 'g');
  EXPECT_EQ(band.KeyNr, 8);
  EXPECT_EQ(band.LowKey, "g");
  EXPECT_EQ(band.HighKey, "g");
}

}  // namespace
