/*
 * Tests the WAG entry and list helpers, and one pair of functions that needs the callbook files.
 * WagEntryToRecord turns the typed texts into a ContestQsoRecord and returns the name as stored.
 * SetWagDistrict takes the district letter and DOK from an exchange piece. WagListRow and
 * WagListHeader build the list lines, and small toggles switch the QSL mark and the mode.
 * WagCallbookTest opens the callbook file, then the call data file, before each test and closes
 * them in reverse order afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "datatable.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "shellerror.h"
#include "wagentry.h"
#include "waglist.h"

namespace {

TEST(WagEntryToRecordTest, CopiesTheTypedEntry) {
  WagEntryTexts t;
  t.Call = "DL-1AB\xD8 P";
  t.Name = "\xC4NNE";  // upper-case umlaut
  t.Qth = "bad doberan";
  t.Date = "19.10.2013";
  t.Time = "00:00";
  t.ReceivedRst = "59";
  t.ReceivedNumber = "V\xD8" "1";
  t.SentRst = "599";
  t.SentNumber = "B01";
  t.Frequency = 3.55f;
  ContestQsoRecord q;
  q.Band = 'b';
  // The name comes back with only its first letter capital. The expected call shows that '-' and
  // the blank before P become '/', and that the 0xD8 byte becomes the digit 0.
  EXPECT_EQ(WagEntryToRecord(t, q), "\xC4nne");
  EXPECT_EQ(q.Call, "DL/1AB0/P");
  // Name and QTH are joined with ';' into NameQth, and the QTH gets a capital first letter.
  EXPECT_EQ(q.NameQth, "\xC4nne;Bad doberan");
  EXPECT_EQ(q.QsoDate, DateFromDMY(19, 10, 2013));
  EXPECT_EQ(q.QsoTime, 0);  // midnight is a real time
  // A two-character report is padded with a blank before the number, so "59" and "V01" give "59
  // V01", while "599" and "B01" join directly.
  EXPECT_EQ(q.ReceivedExchange1, "59 V01");
  EXPECT_EQ(q.SentExchange1, "599B01");
  EXPECT_EQ(q.Band, 'b');

  t.Name = "Mu&ntilde;oz";  // a ";" would shift the QTH
  WagEntryToRecord(t, q);
  // The ';' of the entity is dropped, so the name cannot be split into a false QTH part.
  EXPECT_EQ(q.NameQth, "Mu&ntildeoz;Bad doberan");

  t.Time = "9";  // does not read completely: no time, never midnight
  t.Date = "";
  WagEntryToRecord(t, q);
  // A time that does not read completely and an empty date both store -1.
  EXPECT_EQ(q.QsoTime, -1);
  EXPECT_EQ(q.QsoDate, -1);
}

TEST(WagDistrictTest, LetterAndDokComeFromTheDokPartOfThePiece) {
  struct Case {
    const char* piece;
    bool withLetter;
    char letter;
    const char* dok;
  };
  const Case cases[] = {
      {"599B01", true, 'B', "B01"},
      {"5NNB01", true, 'B', "B01"},    // a letter in the report is no district
      {"5NN", true, 0, ""},            // no DOK: no letter, parts emptied
      {"59 12", true, 0, "12"},        // a number carries no letter
      {"599Z99ABC", true, 'Z', "Z99ABC"},
      {"599B01", false, 'x', "B01"},   // a German partner of a 'D' station: the letter stays
  };
  for (const Case& c : cases) {
    ContestQsoRecord q;
    // Each case starts from letter 'x' and DOK "OLD", so the expectations show what SetWagDistrict
    // overwrites and that DokPart2 is emptied every time.
    q.DistrictLetter = 'x';
    q.DokPart1 = "OLD";
    SetWagDistrict(q, c.piece, c.withLetter);
    EXPECT_EQ(q.DistrictLetter, c.letter) << c.piece;
    EXPECT_EQ(q.DokPart1, c.dok) << c.piece;
    EXPECT_EQ(q.DokPart2, "") << c.piece;
  }
}

TEST(WagListTest, RowsOfQsosAndMarkers) {
  ContestQsoRecord q;
  q.QsoNumber = 12;
  q.QsoDate = DateFromDMY(19, 10, 2013);
  q.QsoTime = 23 * 3600 + 59 * 60;
  q.Call = "DL1AAA";
  q.Band = 'c';
  q.Mode = "CW";
  q.SentExchange1 = "599V01";
  q.ReceivedExchange1 = "599B01";
  q.MultiText1 = 'B';
  q.Points = 3;
  q.QslSent = 'Y';
  q.NameQth = "Otto;Berlin";
  q.Frequency = 7.012f;
  // The row ends with the QSL-sent mark, name and QTH split from NameQth, and the frequency
  // printed with a decimal comma and three places.
  EXPECT_EQ(WagListRow(q, 'A'),
            "    12; 19.10.13; 23:59; DL1AAA        ; 40 m ; CW ; 599V01   ; 599B01   ; B     ;   3; Y  ; Otto; "
            "Berlin;     7,012");
  q.Call2 = "DL2BBB";
  q.QslSent = 0;
  q.QslReceived = 'J';
  EXPECT_EQ(WagListRow(q, 'E'),
            "    12; 19.10.13; 23:59; DL1AAA     ; 40 m; CW ; 599V01   ; DL2BBB    ;  B     ; 3;  J; Otto; Berlin;     "
            "7,012");
  q.Marked = 1;
  // A marked QSO's row begins with the byte 0x01 where an unmarked one begins with a blank.
  EXPECT_EQ(WagListRow(q, 'D')[0], '\x01');

  ContestQsoRecord marker;
  marker.Band = 'b';
  marker.BandChangeMark = 'c';
  marker.QsoDate = -1;
  marker.QsoTime = -1;
  // As many cells as a QSO row, all empty after the marker's text.
  EXPECT_EQ(WagListRow(marker, 'D'), "      ;         ;      ; *** QSY 40 m ***; ; ; ; ; ; ; ; ; ; ");
  // A band-change row must have as many ';' as a QSO row of the same category, so its cells line
  // up in every layout.
  for (char category : {'A', 'E'}) {
    const std::string row = WagListRow(marker, category), qsoRow = WagListRow(q, category);
    EXPECT_EQ(std::count(row.begin(), row.end(), ';'), std::count(qsoRow.begin(), qsoRow.end(), ';')) << category;
  }
}

TEST(WagListTest, HeadersInBothLanguages) {
  struct Case {
    char category;
    bool german;
    const char* begins;
  } cases[] = {
      {'D', true, "  Nr ; DATUM  ; UTC ;      CALL     ;Band ;Mod; RSTsent ; RSTrcvd ;Multi ;Pkt;sQr;Name      ;QTH       ;Freq."},
      {'A', false, "  No ;  DATE  ; UTC ;      CALL     ;Band ;Mod; RSTsent ; RSTrcvd ;Multi ;Pts;sQr;Name"},
      {'E', true, "  Nr ; DATUM  ; UTC ;  DL-CALL  ;Band;Mod; RST     ;QSO-Partn.; Multi;Pkt;sQr  "},
  };
  for (const Case& c : cases) {
    const std::string header = WagListHeader(c.category, c.german);
    EXPECT_EQ(header.substr(0, std::string(c.begins).size()), c.begins) << c.category;
  }
  EXPECT_EQ(WagListFooter(true), "alle -Nr");
  EXPECT_EQ(WagListFooter(false), " all - No");
}

TEST(WagListTest, QslMarkAndModeToggles) {
  // 'J', 'S' and 'Y' in either case count as yes and toggle to 'N'; any other byte, the null byte
  // included, toggles to 'Y'.
  for (char yes : {'J', 'S', 'Y', 'j', 's', 'y'}) EXPECT_EQ(ToggleWagQslMark(yes), 'N') << yes;
  for (char other : {'N', 'n', '\0', ' ', 'X'}) EXPECT_EQ(ToggleWagQslMark(other), 'Y') << int(other);
  EXPECT_EQ(WagQslLabel('N'), "&QSL senden: nein");
  EXPECT_EQ(WagQslLabel('\0'), "&QSL senden: nein");
  EXPECT_EQ(WagQslLabel('Y'), "&QSL senden: ja");
  EXPECT_EQ(ToggleWagMode("CW"), "SSB");
  EXPECT_EQ(ToggleWagMode("SSB"), "CW");
  EXPECT_EQ(WagPresetRst("CW"), "599");
  // The SSB preset ends in a blank, so it is three characters long like the CW one.
  EXPECT_EQ(WagPresetRst("SSB"), "59 ");
}

class WagCallbookTest : public DatabaseDirTest {
 protected:
  void SetUp() override {
    DatabaseDirTest::SetUp();
    ASSERT_TRUE(OpenCallbookFile());
    ASSERT_TRUE(OpenCallDataFile());
  }
  void TearDown() override {
    CloseCallDataFile();
    CloseCallbookFile();
    DatabaseDirTest::TearDown();
  }
};

TEST_F(WagCallbookTest, DokIsPrefilledFromTheCallbookAndStoredBack) {
  // Without a callbook entry the preset report is returned unchanged.
  EXPECT_EQ(PrefillWagDok("59 ", "DJ1AAA"), "59 ");  // nobody knows the DOK yet
  // The DOK stored under DJ1AAA/P is found under DJ1AAA, and the later store under DJ1AAA updates
  // that same single record.
  ASSERT_TRUE(StoreWagCallbookDok("DJ1AAA/P", "V01"));
  EXPECT_EQ(LookUpWagDok("DJ1AAA"), "V01");
  EXPECT_EQ(PrefillWagDok("59 ", "DJ1AAA"), "59 V01");
  EXPECT_EQ(PrefillWagDok("59 B12", "DJ1AAA"), "59 B12");  // a typed DOK stays
  ASSERT_TRUE(StoreWagCallbookDok("DJ1AAA", "Z99"));  // the record is updated, not doubled
  EXPECT_EQ(LookUpWagDok("DJ1AAA"), "Z99");
  EXPECT_EQ(UsedRecords(CallbookTable), 1);
}

}  // namespace
