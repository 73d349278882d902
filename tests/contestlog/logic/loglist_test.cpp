/*
 * Tests the log list. BuildLogRow turns one ContestQsoRecord into a row of ';'-separated cells
 * laid out by LogListColumns, and BuildLogHeader builds the caption row in the language chosen by
 * the global LanguageFlag. Further tests cover how grid column widths are kept in ContestRecord,
 * the delete question, whether a delete renumbers QSOs, and the key index and bounds each list
 * view reads. Qso() supplies one fixed record, which each row case changes through a function
 * pointer before the row is built.
 */
#include "loglist.h"

#include <gtest/gtest.h>

#include "keystr.h"
#include "language.h"
#include "opdate.h"

namespace {

// QSO 12 on 13.01.24 at 12:34:56 on 80 m in CW, as the tests change it.
ContestQsoRecord Qso() {
  ContestQsoRecord q;
  q.QsoNumber = 12;
  q.QsoDate = ParseDatePicture("dd.mm.yyyy", "13.01.2024");
  q.QsoTime = 12 * 3600 + 34 * 60 + 56;
  q.Call = "DL1abc";
  q.Band = 'b';
  q.Mode = "CW";
  q.SetSentExchange("599001");
  q.SetReceivedExchange("579B01/JO62");
  q.MultiText1 = "B01";
  q.MultiText2 = "JO62";
  q.Call2 = "DK0XX";
  q.Points = 3;
  q.QslSent = 'Y';
  q.NameQth = "Hans;Berlin";
  q.Frequency = 3.55f;
  return q;
}

// Only the multiplier names, the two-station flag and the contest code are set; the code defaults
// to 'V'.
LogListColumns Columns(std::array<std::string, 3> names, bool swl = false, char code = 'V') {
  LogListColumns c;
  c.MultiplierNames = names;
  c.Swl = swl;
  c.ContestCode = code;
  return c;
}

struct RowCase {
  const char* what;
  LogListColumns columns;
  void (*change)(ContestQsoRecord&);
  std::string row;
};

// An ordinary row upper-cases call, band, name and QTH and shows each exchange as report, blank
// and the rest. It ends with the frequency to three decimals with a comma, right-aligned to ten
// columns. Each non-empty multiplier name adds one cell before the points, and the third
// multiplier cell shows Call2.
TEST(LogListRow, CellsFollowTheContestsColumns) {
  const auto none = [](ContestQsoRecord&) {};
  const RowCase cases[] = {
      {"one multiplier: the points follow its cell", Columns({"DOK", "", ""}), none,
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; B01;3; Y  ; HANS; BERLIN;     3,550"},
      {"no multipliers: the points open their own cell", Columns({"", "", ""}), none,
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; HANS; BERLIN;     3,550"},
      {"three multiplier columns, the third from call 2", Columns({"DOK", "LOC", "CALL"}), none,
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; B01;JO62;DK0XX;3; Y  ; HANS; BERLIN;     3,550"},
      {"QSL received beside QSL sent", Columns({"", "", ""}), [](ContestQsoRecord& q) { q.QslReceived = 'J'; },
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y J; HANS; BERLIN;     3,550"},
      {"no QSL characters: a cell of blanks", Columns({"", "", ""}), [](ContestQsoRecord& q) { q.QslSent = 0; },
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3;    ; HANS; BERLIN;     3,550"},
      {"name/QTH without ';': all of it is the QTH", Columns({"", "", ""}),
       [](ContestQsoRecord& q) { q.NameQth = "Leipzig"; },
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; ; LEIPZIG;     3,550"},
      {"no date and no time: blanks", Columns({"", "", ""}),
       [](ContestQsoRecord& q) {
         // A date of 0 and a time of -1 both print blank cells of full width. The midnight case
         // shows that a time of 0 is printed, so 0 marks a missing date but not a missing time.
         q.QsoDate = 0;
         q.QsoTime = -1;
       },
       "    12;         ;      ; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; HANS; BERLIN;     3,550"},
      {"a blank marker byte is an ordinary QSO", Columns({"", "", ""}),
       [](ContestQsoRecord& q) { q.BandChangeMark = ' '; },
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; HANS; BERLIN;     3,550"},
      {"points above 32767", Columns({"", "", ""}), [](ContestQsoRecord& q) { q.Points = 40000; },
       "    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 40000; Y  ; HANS; BERLIN;     3,550"},
      {"midnight is shown", Columns({"", "", ""}), [](ContestQsoRecord& q) { q.QsoTime = 0; },
       "    12; 13.01.24; 00:00; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; HANS; BERLIN;     3,550"},
      {"a marked record starts with code 1", Columns({"", "", ""}), [](ContestQsoRecord& q) { q.Marked = 1; },
       "\x01    12; 13.01.24; 12:34; DL1ABC; 80 M; CW; 599 001; 579 B01/JO62; 3; Y  ; HANS; BERLIN;     3,550"},
      {"two stations: whole exchanges, call 2, no name cells, case kept", Columns({"DOK", "", ""}, true), none,
       "    12; 13.01.24; 12:34; DL1abc; 80 m; CW; 579B01/JO62; DK0XX; 599001; B01;3; Y  "},
      {"band-change record", Columns({"DOK", "", ""}),
       [](ContestQsoRecord& q) {
         // A record cleared to defaults, with only its marker, date and time set, gives the QSY
         // row of empty cells, and even its zero frequency is printed.
         q = ContestQsoRecord();
         q.BandChangeMark = 'c';
         q.QsoDate = ParseDatePicture("dd.mm.yyyy", "13.01.2024");
         q.QsoTime = 12 * 3600;
       },
       "; 13.01.24; 12:00; *** QSY 40 M ***; ; ; ; ; ; ; ; ; ;     0,000"},
  };
  for (const RowCase& c : cases) {
    ContestQsoRecord q = Qso();
    c.change(q);
    EXPECT_EQ(BuildLogRow(q, c.columns), c.row) << c.what;
  }
}

// With contest code 'k' and the third multiplier named "Call", the call fills that cell only if it
// matches an entry of SpecialCallList. "DL0K/P" matches "DL0K" despite its suffix; any other call
// leaves a single blank.
TEST(LogListRow, ContestKShowsTheCallOnlyWhenItIsACallMultiplier) {
  ContestRuleSet rules;
  rules.MultiplierNames = {"", "", "Call"};
  rules.SpecialCallList[0] = "DL0K";
  const LogListColumns columns = LogListColumnsOf(rules, 'k');
  ContestQsoRecord q = Qso();
  q.QslSent = 0;
  q.NameQth.clear();
  q.Call = "DL0K/P";
  EXPECT_NE(BuildLogRow(q, columns).find("; DL0K/P;3;"), std::string::npos) << BuildLogRow(q, columns);
  q.Call = "DL1ABC";
  EXPECT_NE(BuildLogRow(q, columns).find("579 B01/JO62; ;3;"), std::string::npos) << BuildLogRow(q, columns);
}

// After the captions the header is padded with blanks by 200 characters, but never past 255 in
// all. LanguageFlag is global, so it is saved and restored around the cases.
TEST(LogListHeader, CaptionsByLanguageAndColumns) {
  struct Case {
    std::uint8_t language;
    LogListColumns columns;
    std::string head;
  } const cases[] = {
      {1, Columns({"DOK", "", "Pr\xE4" "fix12"}),
       "Nr ; Datum ; UTC ; Call    ;Band ;Mod; RSTsent      ; RSTrcvd      ;DOK   ;Pr\xE4" "fix12;Pkt;sQr;"
       "Name      ;QTH       ;Freq."},
      {0, Columns({"", "", ""}),
       "No ;  Date ; UTC ; Call    ;Band ;Mod; RSTsent      ; RSTrcvd      ;Pkt;sQr;Name      ;QTH       ;Freq."},
      {1, Columns({"DOK", "", ""}, true),
       "Nr ; Datum ; UTC ; Call    ;Band ;Mod; RSTsent      ;Call2  ;RSTsent2 ;DOK   ;Pkt;sQr"},
  };
  const std::uint8_t saved = LanguageFlag;
  for (const Case& c : cases) {
    LanguageFlag = c.language;
    const std::string header = BuildLogHeader(c.columns);
    EXPECT_EQ(header.substr(0, c.head.size()), c.head);
    EXPECT_EQ(header.size(), std::min<std::size_t>(255, c.head.size() + 200)) << c.head;
    EXPECT_EQ(header.find_first_not_of(' ', c.head.size()), std::string::npos) << c.head;
  }
  LanguageFlag = saved;
}

// Only twenty widths are kept even when the grid has 25 columns, and the callback receives indices
// 0 to 19. StoredColumnWidth counts from 1, so 1 and 20 give the first and last place, while 0 and
// 21 give 0.
TEST(LogListColumns, WidthsLiveInTheTwentyPlacesOfTheContestRecord) {
  ContestRecord contest;
  StoreColumnWidths(contest, [](int c) { return 40 + c; }, 25);
  EXPECT_EQ(contest.LogColumnWidths[0], 40);
  EXPECT_EQ(contest.LogColumnWidths[19], 59);
  EXPECT_EQ(StoredColumnWidth(contest, 1), 40);
  EXPECT_EQ(StoredColumnWidth(contest, 20), 59);
  EXPECT_EQ(StoredColumnWidth(contest, 0), 0);
  EXPECT_EQ(StoredColumnWidth(contest, 21), 0);
  // A width above 32767 is stored as 32767, and places past the given column count keep their old
  // values.
  StoreColumnWidths(contest, [](int) { return 70000; }, 2);
  EXPECT_EQ(contest.LogColumnWidths[1], 32767);
  EXPECT_EQ(contest.LogColumnWidths[2], 42);  // beyond the grid's columns: kept
}

// The question shows the call cut to 12 characters.
TEST(LogListDelete, QuestionAndWhetherNumbersMove) {
  EXPECT_EQ(DeleteQuestion("DL1ABC"), "Eintrag DL1ABC l\xF6schen?");
  EXPECT_EQ(DeleteQuestion("DL1ABCDEFGH/P"), "Eintrag DL1ABCDEFGH/ l\xF6schen?");

  using K = ExchangeKind;
  struct Case {
    std::array<K, 3> sent;
    std::int32_t deleted, highest;
    bool moves;
  } const cases[] = {
      {{K::Dok, K::None, K::None}, 5, 10, true},
      {{K::Dok, K::None, K::None}, 10, 10, false},  // the last QSO
      {{K::Locator, K::QsoNumber, K::None}, 5, 10, false},
      {{K::SerialPerBand, K::None, K::None}, 5, 10, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DeleteMovesNumbers(c.sent, c.deleted, c.highest), c.moves) << c.deleted << " of " << c.highest;
}

// The QSO list reads key 13 between the keys of 1 and 999999999. The call search reads key 2 with
// no bounds at all. The band log reads key 8 bounded at both ends by the band letter.
TEST(LogListView, IndexAndRangeOfEachView) {
  const ListView list = ListViewOf(ListMode::QsoList, 'b');
  EXPECT_EQ(list.KeyNr, 13);
  EXPECT_EQ(list.LowKey, LongToKeyStr(1));
  EXPECT_EQ(list.HighKey, LongToKeyStr(999999999));
  const ListView search = ListViewOf(ListMode::CallSearch, 'b');
  EXPECT_EQ(search.KeyNr, 2);
  // No lower bound: calls that begin with a digit sort before "A".
  EXPECT_EQ(search.LowKey, "");
  EXPECT_EQ(search.HighKey, "");
  const ListView band = ListViewOf(ListMode::BandLog, 'c');
  EXPECT_EQ(band.KeyNr, 8);
  EXPECT_EQ(band.LowKey, "c");
  EXPECT_EQ(band.HighKey, "c");
}

}  // namespace
