/*
 * Tests the contest scoring logic: value checks on DOKs, US states, special calls and exchange
 * text; the QSO point rules chosen by a one-character contest code; the multiplier tally and its
 * recount; and the score summary texts. Point tests go through PointsOf, which builds a
 * QsoPointsInput from a record and a PointsContext that carries the own DOK and locator, rule
 * data, club calls, member list and a stored-log search. LogSearch and TwoMembers answer those
 * searches from fixed data. Multiplier tests check MultiplierTally's running counts against
 * RecountMultipliers over the same log, and against a tally rebuilt after every save.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "logscoring.h"
#include "multipliers.h"
#include "qsopoints.h"

namespace {

// Builds a CW record from a call, with the band defaulting to 'c'. The received exchange goes
// through SetReceivedExchange, so cases can pass raw text such as "599001/IPARC". Every other
// field keeps its default.
ContestQsoRecord Qso(const std::string& call, char band = 'c', const std::string& received = "") {
  ContestQsoRecord q;
  q.Call = call;
  q.Band = band;
  q.Mode = "CW";
  q.SetReceivedExchange(received);
  return q;
}

// What a rule reads besides the QSO: the contest's own DOK and locator, its
// rule data, the club calls, the member list and the stored log.
struct PointsContext {
  std::string ownDok;
  std::string ownLocator;
  // When this is null, PointsOf scores against an empty ContestRuleSet instead. None of these
  // pointers own their objects, so the objects must outlive the PointsOf call.
  const ContestRuleSet* rules = nullptr;
  const ClubCallLists* clubs = nullptr;
  const MemberLookup* members = nullptr;
  // Non-const because QsoKeySearch::Walk is a non-const override in LogSearch.
  QsoKeySearch* search = nullptr;
};

// Copies the record, the rules and every context field into one QsoPointsInput and returns what
// ContestQsoPoints makes of it. A non-empty ownDok argument takes precedence over context.ownDok.
// For example, OwnDokRules passes "A01" directly, while RulesByCode always passes "" so that the
// context's own DOK applies.
std::int32_t PointsOf(char code, const ContestQsoRecord& q, int category = 1, KivBuild build = KivBuild::Kivmvp,
                      const std::string& ownDok = "", const PointsContext& context = {}) {
  // Declared in the function body so that it is still alive during the ContestQsoPoints call when
  // the input refers to it.
  const ContestRuleSet none;
  QsoPointsInput in{.Qso = q, .Rules = context.rules ? *context.rules : none};
  in.ContestCode = code;
  in.Category = category;
  in.Build = build;
  // With ownDok "" and context.ownDok "F01", the rule sees "F01". With both empty, it sees an
  // empty own DOK, which the RLP-Woche and 'F' cases show matching an empty DOK on the QSO.
  in.OwnDok = ownDok.empty() ? context.ownDok : ownDok;
  in.OwnLocator = context.ownLocator;
  in.Clubs = context.clubs;
  in.Members = context.members;
  in.Search = context.search;
  return ContestQsoPoints(in);
}

// A stored log that answers every walk with its records in order.
class LogSearch : public QsoKeySearch {
 public:
  // Takes the log by value and moves it in, so callers can pass a braced list such as {earlier}.
  explicit LogSearch(std::vector<ContestQsoRecord> log) : log_(std::move(log)) {}
  // Ignores both key arguments and visits every stored record in order. Every query therefore sees
  // the whole log. The walk stops as soon as the visitor returns false.
  void Walk(int, const std::string&, const std::function<bool(const ContestQsoRecord&)>& visit) override {
    for (const ContestQsoRecord& q : log_)
      if (!visit(q)) return;
  }

 private:
  std::vector<ContestQsoRecord> log_;
};

// Members of the DSW list: DL1ABC with a fourth column, DL2ABC without.
class TwoMembers : public MemberLookup {
 public:
  // Known members return true and write their fourth column: "123" for DL1ABC and an empty string
  // for DL2ABC. Any other base call returns false and leaves column untouched.
  bool Find(const std::string& baseCall, std::string& column) const override {
    if (baseCall == "DL1ABC") column = "123";
    else if (baseCall == "DL2ABC") column.clear();
    else return false;
    return true;
  }
  // Only "123" counts as a member number. The DSW cases use this together with the received
  // exchange "599123".
  bool IsMemberNumber(const std::string& number) const override { return number == "123"; }
};

// Whether a DOK is valid depends on the contest code: "NM" passes under '1' but fails under 'V'.
// CheckUsState returns its input on a match and "" otherwise, and it is case-sensitive, so "tx" is
// rejected. Holyland areas are checked as whole strings: "A12HF" passes, while a longer text or an
// unknown suffix fails.
TEST(ValueChecks, DokStateSpecialCallAndArea) {
  EXPECT_TRUE(IsValidDok("NM", '1'));
  EXPECT_FALSE(IsValidDok("NM", 'V'));
  EXPECT_FALSE(IsValidDok("M29", 'V'));
  EXPECT_FALSE(IsValidDok("123", 'V'));
  EXPECT_TRUE(IsValidDok("A12", 'V'));
  EXPECT_TRUE(IsValidDok("WN", 'V'));
  EXPECT_EQ(CheckUsState("TX"), "TX");
  EXPECT_EQ(CheckUsState("tx"), "");
  EXPECT_EQ(CheckUsState("XQ"), "");
  EXPECT_TRUE(IsSpecialStationCall("DK0ABC"));
  EXPECT_TRUE(IsSpecialStationCall("DQ1A"));
  EXPECT_TRUE(IsSpecialStationCall("DR5X"));
  EXPECT_TRUE(IsSpecialStationCall("DF1A"));
  EXPECT_FALSE(IsSpecialStationCall("DB0AB"));
  EXPECT_FALSE(IsSpecialStationCall("DS1AB"));
  EXPECT_TRUE(IsHolylandArea("A12HF"));
  EXPECT_FALSE(IsHolylandArea("A12HFX"));
  EXPECT_FALSE(IsHolylandArea("A12QQ"));
  EXPECT_TRUE(IsValidDokExchange("A12HF", 'H'));
  EXPECT_FALSE(IsValidDokExchange("A12", 'H'));
}

// The first three characters are always the report, even when one is a blank ("59 "). The rest is
// split at '/' into at most three parts. The third part keeps any later slashes ("Z/W"), and text
// without a slash goes entirely into First.
TEST(ValueChecks, SplitExchangeText) {
  struct Case { const char* text; const char* report; const char* first; const char* second; const char* third; };
  const Case cases[] = {
      {"599A12/B/C", "599", "A12", "B", "C"},
      {"599", "599", "", "", ""},
      {"59 X/Y/Z/W", "59 ", "X", "Y", "Z/W"},
      {"599ABC", "599", "ABC", "", ""},
  };
  for (const Case& c : cases) {
    const ExchangeTextParts p = SplitExchangeText(c.text);
    EXPECT_EQ(p.Report, c.report) << c.text;
    EXPECT_EQ(p.First, c.first) << c.text;
    EXPECT_EQ(p.Second, c.second) << c.text;
    EXPECT_EQ(p.Third, c.third) << c.text;
  }
}

// Each case gives a contest code, a record, a category, a build and the expected points, plus an
// optional context. The lambdas below each set one field on top of Qso, so a case differs from the
// default only in what it names.
TEST(QsoPoints, RulesByCode) {
  auto withDistance = [](char band, std::int32_t km) {
    ContestQsoRecord q = Qso("DL1ABC", band);
    q.Distance = km;
    return q;
  };
  auto onContinent = [](const std::string& call, const std::string& continent) {
    ContestQsoRecord q = Qso(call);
    q.Continent = continent;
    return q;
  };
  auto inMode = [](const std::string& call, const std::string& mode) {
    ContestQsoRecord q = Qso(call);
    q.Mode = mode;
    return q;
  };
  // NotCounted = 1 drives the "DTC" rule, which otherwise gives 2, down to 0. This is the last
  // case in the table.
  ContestQsoRecord notCounted = Qso("DL1ABC");
  notCounted.NotCounted = 1;
  auto withDok = [](const std::string& call, const std::string& dok) {
    ContestQsoRecord q = Qso(call);
    q.DokPart1 = dok;
    return q;
  };
  auto holyland = [](const std::string& prefix, const std::string& area, char band) {
    ContestQsoRecord q = Qso("4X1AB", band);
    q.Prefix = prefix;
    q.DokPart1 = area;
    return q;
  };
  auto withLocator = [](const std::string& locator, const std::string& dok) {
    ContestQsoRecord q = Qso("DL1ABC");
    q.Locator = locator;
    q.DokPart1 = dok;
    return q;
  };
  // The rule data, club calls and member list that the rules compare with.
  ContestRuleSet ruleData;
  // DVT and DVX form the points DOK list, and district letter 'P' makes "P12" a district DOK. Y01
  // is listed only for multipliers, and "IPARC" is the club text that the 'Z' rule looks for after
  // the slash of the exchange.
  ruleData.PointsDokList.Entries[0] = "DVT";
  ruleData.PointsDokList.Entries[1] = "DVX";
  ruleData.PointsDokList.DistrictLetters[0] = 'P';
  ruleData.MultiplierDokList.Entries[0] = "Y01";
  ruleData.PointsClubText = "IPARC";
  // A copy that differs only in SwlEntryFlag: "BB SWL" scores 1 where "BB cat 2" with the same
  // call scores 3.
  ContestRuleSet swl = ruleData;
  swl.SwlEntryFlag = 1;
  ClubCallLists clubCalls;
  clubCalls.Dsw = {"DF0DSW"};
  clubCalls.Ruhrgebiet = {"DL0RG"};
  clubCalls.Cw = {"DA0CW"};
  clubCalls.Vfdb = {"DL0VF"};
  clubCalls.Schwaben = {"DA0SW"};
  clubCalls.Wn = {"DL0WN"};
  clubCalls.Saar = {"DL0SR"};
  clubCalls.Qcwa = {"DL0QC"};
  const TwoMembers members;
  // Contexts are built positionally in field order: own DOK, own locator, rules, clubs, members,
  // search. Only data supplies the member list needed by the DSW cases.
  const PointsContext data{"", "", &ruleData, &clubCalls, &members, nullptr};
  const PointsContext swlData{"", "", &swl, &clubCalls, nullptr, nullptr};
  const PointsContext ownDok{"F01", "", &ruleData, &clubCalls, nullptr, nullptr};
  // Adds the own locator JO31 for the 'e' and 'g' rules. JO42 lies in ring 2 of JO31, as the
  // NordRing test shows.
  const PointsContext ring{"F01", "JO31", &ruleData, nullptr, nullptr, nullptr};
  // The stored log holds an earlier QSO with the own DOK F01 and prefix DL
  // on 2 m: the own DOK scores once, the prefix gets no new bonus.
  ContestQsoRecord earlier = withDok("DL5XY", "F01");
  // Band 'k' and prefix "DL" let the SH cases on 2 m find this prefix and the own DOK already in
  // the log. RecordId 1 keeps this record apart from the scored records.
  earlier.Band = 'k';
  earlier.Prefix = "DL";
  earlier.RecordId = 1;
  LogSearch log({earlier});
  // The BOC and Koeln-Aachen cases show that a stored QSO with the scored call itself does not
  // make the own DOK count as worked: DL5XY with F01 scores 1, while DL1ABC with F01 scores 0.
  const PointsContext ownDokWorked{"F01", "", &ruleData, nullptr, nullptr, &log};
  // Scored QSOs on 2 m at 150 km with RecordId 2. In the SH cases the points fall from 350 with a
  // new prefix and DOK, to 250 once the prefix is in the log, to 150 once the own DOK is too.
  auto onTwoMetres = [&](const std::string& call, const std::string& prefix, const std::string& dok) {
    ContestQsoRecord q = withDok(call, dok);
    q.Band = 'k';
    q.Prefix = prefix;
    q.Distance = 150;
    q.RecordId = 2;
    return q;
  };
  // NAC: a QSO stored as the first of its square, and one without a locator.
  ContestQsoRecord inSquare = withDistance('k', 100);
  // The square log holds this very record, so the walk finds it as the first QSO of JO31. The NAC
  // cases compare 600 points with it against 100 with the same distance but no locator.
  inSquare.Locator = "JO31AB";
  inSquare.MultiText1 = "JO31";
  inSquare.RecordId = 7;
  ContestQsoRecord noLocator = withDistance('k', 100);
  noLocator.MultiText1 = "JO31";
  noLocator.RecordId = 8;
  LogSearch squareLog({inSquare});
  LogSearch noLocatorLog({noLocator});
  const PointsContext squareWalk{"", "", nullptr, nullptr, nullptr, &squareLog};
  const PointsContext noLocatorWalk{"", "", nullptr, nullptr, nullptr, &noLocatorLog};

  // context defaults to empty, so cases without one run with no rule data, club calls, members or
  // log.
  struct Case {
    const char* what;
    char code;
    ContestQsoRecord qso;
    int category;
    KivBuild build;
    std::int32_t points;
    PointsContext context = {};
  };
  const KivBuild mvp = KivBuild::Kivmvp;
  const KivBuild oqrp = KivBuild::Kivoqrp;
  // NAC cases show distance scaling by band: 2500 km gives 2000 on 2 m, 5000 on 13 cm and 0 on 4
  // m, and 6000 km gives 36000 on 3 cm. The result must still fit the stored field tested below.
  const Case cases[] = {
      {"NAC 2 m capped", 'N', withDistance('k', 2500), 1, mvp, 2000},
      {"NAC 13 cm doubled", 'N', withDistance('n', 2500), 1, mvp, 5000},
      {"NAC 4 m", 'N', withDistance('u', 2500), 1, mvp, 0},
      {"NAC first in its square", 'N', inSquare, 1, mvp, 600, squareWalk},
      {"NAC without a locator: no square bonus", 'N', noLocator, 1, mvp, 100, noLocatorWalk},
      {"NAC 3 cm beyond 5461 km", 'N', withDistance('s', 6000), 1, mvp, 36000},
      {"Februar 40000", 'P', Qso("DL1ABC", 'c', "59940000"), 1, mvp, 40000},
      {"Holyland 4X area on 80 m", 'H', holyland("4X", "A12HF", 'b'), 1, mvp, 2},
      {"Holyland 4X area on 2 m", 'H', holyland("4X", "A12HF", 'k'), 1, mvp, 1},
      {"Holyland not 4X", 'H', holyland("DL", "A12HF", 'b'), 1, mvp, 0},
      {"Holyland no area", 'H', holyland("4X", "A12", 'b'), 1, mvp, 0},
      {"Funkertag DN", '5', Qso("DN1ABC"), 1, mvp, 5},
      {"Funkertag other", '5', Qso("DL1ABC"), 1, mvp, 3},
      {"EU-Tag in Europe", 'E', onContinent("DL1ABC", "EU"), 1, mvp, 0},
      {"EU-Tag distance", 'E', [&] { ContestQsoRecord q = onContinent("DL1ABC", "EU"); q.Distance = 321; return q; }(), 1, mvp, 321},
      {"EU-Tag outside", 'E', [&] { ContestQsoRecord q = onContinent("W1ABC", "NA"); q.Distance = 321; return q; }(), 1, mvp, 0},
      {"EU-Tag short call", 'E', [&] { ContestQsoRecord q = onContinent("DL", "EU"); q.Distance = 321; return q; }(), 1, mvp, 0},
      {"Hamburg 2 m distance", 'J', withDistance('k', 300), 1, mvp, 300},
      {"Hamburg 80 m", 'J', withDistance('b', 300), 1, mvp, 1},
      {"Hessen cat 7 own DOK", 'G', withDok("DL1ABC", "F01"), 7, mvp, 0, ownDok},
      {"Hessen cat 4 distance", 'G', [&] { ContestQsoRecord q = withDok("DL1ABC", "F01"); q.Distance = 250; return q; }(), 4, mvp, 250, ownDok},
      {"Hessen cat 1", 'G', withDok("DL1ABC", "F01"), 1, mvp, 1, ownDok},
      {"RLP-Woche own DOK", 'h', withDok("DL1ABC", "F01"), 1, mvp, 0, ownDok},
      {"RLP-Woche empty DOK equals the empty own DOK", 'h', withDistance('m', 10), 1, mvp, 0},
      {"RLP-Woche 23 cm", 'h', [&] { ContestQsoRecord q = withDok("DL1ABC", "G01"); q.Band = 'm'; return q; }(), 1, mvp, 2, ownDok},
      {"RLP-Woche 13 cm", 'h', [&] { ContestQsoRecord q = withDok("DL1ABC", "G01"); q.Band = 'n'; return q; }(), 1, mvp, 3, ownDok},
      {"RLP-Woche 40 m", 'h', withDok("DL1ABC", "G01"), 1, mvp, 1, ownDok},
      {"HSW", 'S', Qso("DL1ABC"), 1, mvp, 1},
      {"HSW short call", 'S', Qso("DL"), 1, mvp, 0},
      {"Thueringen", 'T', Qso("DL1ABC"), 1, mvp, 1},
      {"Ruhrgebiet DVL", 'L', withDok("DL1ABC", "DVL"), 1, mvp, 20, data},
      {"Ruhrgebiet club call", 'L', Qso("DL0RG"), 1, mvp, 10, data},
      {"Ruhrgebiet special station", 'L', Qso("DK0ABC"), 1, mvp, 5, data},
      {"Ruhrgebiet other", 'L', Qso("DL1ABC"), 1, mvp, 1, data},
      {"BOC other DOK", 'U', withDok("DL1ABC", "G01"), 1, mvp, 1, ownDokWorked},
      {"BOC own DOK again", 'U', withDok("DL1ABC", "F01"), 1, mvp, 0, ownDokWorked},
      {"BOC own DOK first", 'U', withDok("DL5XY", "F01"), 1, mvp, 1, ownDokWorked},
      {"BOC short call", 'U', withDok("DL", "F01"), 1, mvp, 1, ownDokWorked},
      {"KW-Nordsee I-DOK special", 'I', withDok("DK0ABC", "I05"), 1, mvp, 2},
      {"KW-Nordsee I-DOK plain call", 'I', withDok("DL1ABC", "I05"), 1, mvp, 1},
      {"Nordsee I-DOK special", 'l', withDok("DR5X", "I05"), 1, mvp, 2},
      {"Nordsee other DOK", 'l', withDok("DR5X", "F05"), 1, mvp, 1},
      {"IPARC club text", 'Z', Qso("DL1ABC", 'c', "599001/IPARC"), 1, mvp, 5, data},
      {"IPARC without", 'Z', Qso("DL1ABC", 'c', "599001/X"), 1, mvp, 1, data},
      {"IPARC empty text", 'Z', Qso("DL1ABC", 'c', "599001/X"), 1, mvp, 1},
      {"BB SWL", 'C', Qso("DL1ABC"), 1, mvp, 1, swlData},
      {"BB cat 2", 'C', Qso("DL1ABC"), 2, mvp, 3, data},
      {"BB cat 1 district DOK", 'C', withDok("DL1ABC", "P12"), 1, mvp, 3, data},
      {"BB cat 4 listed DOK", 'C', withDok("DL1ABC", "DVT"), 4, mvp, 3, data},
      {"BB cat 1 other DOK", 'C', withDok("DL1ABC", "F01"), 1, mvp, 1, data},
      {"CW club call", 'A', Qso("DA0CW"), 1, mvp, 2, data},
      {"CW other", 'A', Qso("DL1ABC"), 1, mvp, 1, data},
      {"VFDB special call", 'Y', Qso("DL0VF"), 1, mvp, 10, data},
      {"VFDB own DOK", 'Y', withDok("DL1ABC", "P12"), 1, mvp, 0, PointsContext{"P12", "", &ruleData}},
      {"VFDB district DOK", 'Y', withDok("DL1ABC", "P12"), 1, mvp, 5, data},
      {"VFDB no DOK", 'Y', Qso("DL1ABC"), 1, mvp, 1, data},
      {"VFDB list C DOK", 'Y', withDok("DL1ABC", "Y01"), 1, mvp, 5, data},
      {"VFDB other DOK", 'Y', withDok("DL1ABC", "F01"), 1, mvp, 1, data},
      {"Schwaben listed, club-station call", 'Q', withDok("DF0ABC", "DVX"), 1, mvp, 10, data},
      {"Schwaben listed", 'Q', withDok("DL1ABC", "DVX"), 1, mvp, 5, data},
      {"Schwaben district, listed call", 'Q', withDok("DA0SW", "P12"), 1, mvp, 10, data},
      {"Schwaben DVT", 'Q', withDok("DL1ABC", "DVT"), 1, mvp, 10, data},
      {"Schwaben other DOK", 'Q', withDok("DL1ABC", "F01"), 1, mvp, 1, data},
      {"Schwaben short call", 'Q', withDok("DL", "DVX"), 1, mvp, 1, data},
      {"DARC 10 m", '1', Qso("DL1ABC"), 1, mvp, 1},
      {"WNQAC club call", '2', Qso("DL0WN"), 1, mvp, 6, data},
      {"WNQAC N-DOK", '2', withDok("DL1ABC", "ABN"), 1, mvp, 3, data},
      {"WNQAC special station", '2', Qso("DK0ABC"), 1, mvp, 2, data},
      {"WNQAC other", '2', Qso("DL1ABC"), 1, mvp, 1, data},
      {"WNQAC short call", '2', Qso("DL"), 1, mvp, 1, data},
      {"WNC club call", '3', Qso("DL0WN"), 1, mvp, 10, data},
      {"WNC special station", '3', Qso("DK0ABC"), 1, mvp, 5, data},
      {"WNC other", '3', Qso("DL1ABC"), 1, mvp, 1, data},
      {"HSC NM", '6', Qso("DL1ABC", 'c', "599NM"), 1, mvp, 1},
      {"HSC member", '6', Qso("DL1ABC", 'c', "5991234"), 1, mvp, 5},
      {"HSC empty", '6', Qso("DL1ABC", 'c', "599"), 1, mvp, 1},
      {"IBFD", 'n', Qso("DL"), 1, mvp, 1},
      {"Happy New Year", 'f', Qso("DL1ABC"), 1, mvp, 1},
      {"MS sprint distance", 'j', withDistance('k', 812), 1, mvp, 812},
      {"AGCW distance", '8', withDistance('b', 95), 1, mvp, 95},
      {"Grossraum 80 m distance", 'm', withDistance('b', 44), 1, mvp, 44},
      {"Nordrhein", 'a', Qso("DL1ABC"), 1, mvp, 1},
      {"Nordrhein short call", 'a', Qso("DL"), 1, mvp, 0},
      {"OQRP", 'b', Qso("DL1ABC"), 1, mvp, 1},
      {"Saar listed, club call", 'd', withDok("DL0SR", "DVT"), 1, mvp, 3, data},
      {"Saar district, special station", 'd', withDok("DK0ABC", "P12"), 1, mvp, 3, data},
      {"Saar district", 'd', withDok("DL1ABC", "P12"), 1, mvp, 2, data},
      {"Saar other DOK", 'd', withDok("DL1ABC", "F01"), 1, mvp, 1, data},
      {"Nord own DOK", 'e', withLocator("JO42", "F01"), 1, mvp, 0, ring},
      {"Nord ring 2", 'e', withLocator("JO42", "G01"), 1, mvp, 2, ring},
      {"Nord ring 2, special DOK", 'e', withLocator("JO42", "DA"), 1, mvp, 12, ring},
      {"Nord no locator", 'e', withLocator("", "G01"), 1, mvp, 0, ring},
      {"UKW-Nordsee listed special DOK", 'g', withLocator("JO42", "DVX"), 1, mvp, 12, ring},
      {"UKW-Nordsee unlisted special DOK", 'g', withLocator("JO42", "DA"), 1, mvp, 2, ring},
      {"UKW-Nordsee own DOK", 'g', withLocator("JO42", "F01"), 1, mvp, 0, ring},
      {"QCWA club call", 'k', Qso("DL0QC"), 1, mvp, 10, data},
      {"QCWA full exchange", 'k', Qso("DL1ABC", 'c', "59912345"), 1, mvp, 10, data},
      {"QCWA short exchange", 'k', Qso("DL1ABC", 'c', "599123"), 1, mvp, 1, data},
      {"QCWA one-character call", 'k', Qso("D"), 1, mvp, 0, data},
      {"DSW cat 3 distance", 'p', withDistance('c', 77), 3, mvp, 77, data},
      {"DSW cat 5", 'p', Qso("DL1ABC"), 5, mvp, 1, data},
      {"DSW club call", 'p', Qso("DF0DSW/P", 'c', "599123"), 1, mvp, 5, data},
      {"DSW no member number", 'p', Qso("DL1ABC", 'c', "599"), 1, mvp, 1, data},
      {"DSW member with column", 'p', Qso("DL1ABC", 'c', "599123"), 1, mvp, 3, data},
      {"DSW member without column", 'p', Qso("DL2ABC", 'c', "599123"), 1, mvp, 2, data},
      {"DSW no member", 'p', Qso("DL3ABC", 'c', "599123"), 1, mvp, 2, data},
      {"SH 2 m new prefix and DOK", 'O', onTwoMetres("OK1AB", "OK", "G01"), 1, mvp, 350},
      {"SH 2 m prefix worked", 'O', onTwoMetres("DL1ABC", "DL", "G01"), 1, mvp, 250, ownDokWorked},
      {"SH 2 m prefix and DOK worked", 'O', onTwoMetres("DL1ABC", "DL", "F01"), 1, oqrp, 150, ownDokWorked},
      {"SH 80 m", 'O', withDok("DL1ABC", "G01"), 1, mvp, 1, ownDok},
      {"SH own DOK", 'O', withDok("DL1ABC", "F01"), 1, mvp, 0, ownDok},
      {"SH short call", 'O', Qso("DL"), 1, mvp, 1},
      {"Koeln-Aachen other DOK", 'K', withDok("DL1ABC", "G01"), 1, mvp, 1, ownDokWorked},
      {"Koeln-Aachen own DOK again", 'K', withDok("DL1ABC", "F01"), 1, mvp, 0, ownDokWorked},
      {"Koeln-Aachen own DOK first", 'K', withDok("DL5XY", "F01"), 1, mvp, 1, ownDokWorked},
      {"Februar XX", 'P', Qso("DL1ABC", 'c', "599XX"), 1, mvp, 20},
      {"Februar 00", 'P', Qso("DL1ABC", 'c', "59900"), 1, mvp, 100},
      {"Februar 0", 'P', Qso("DL1ABC", 'c', "5990"), 1, mvp, 100},
      {"Februar number", 'P', Qso("DL1ABC", 'c', "599123"), 1, mvp, 123},
      {"Februar no number", 'P', Qso("DL1ABC", 'c', "599AB"), 1, mvp, 0},
      {"Februar DN", 'P', Qso("DN1ABC", 'c', "59912"), 1, mvp, 100},
      {"Februar DN kivbb", 'P', Qso("DN1ABC", 'c', "59912"), 1, KivBuild::Kivbb, 32},
      {"Februar short call", 'P', Qso("DL", 'c', "59912"), 1, mvp, 0},
      {"Fieldday fixed cat 6", '9', onContinent("DL1ABC", "EU"), 6, mvp, 0},
      {"Fieldday portable EU", '9', onContinent("DL1ABC/P", "EU"), 6, mvp, 4},
      {"Fieldday portable DX", '9', onContinent("W1ABC/p", "NA"), 6, mvp, 6},
      {"Fieldday fixed DX", '9', onContinent("W1ABC", "NA"), 1, mvp, 3},
      {"HTP cat 6 class B", 'q', Qso("DL1ABC", 'c', "599X/B"), 6, mvp, 4},
      {"HTP cat 4", 'q', Qso("DL1ABC", 'c', "599X/A"), 4, mvp, 0},
      {"VFDB-Tage cat 2 FM", 'o', inMode("DL1ABC", "FM"), 2, mvp, 5},
      {"VFDB-Tage cat 2 SSB", 'o', inMode("DL1ABC", "SSB"), 2, mvp, 15},
      {"DIG short call", '7', Qso("DL"), 1, mvp, 10},
      {"DIG member", '7', Qso("DL1ABC", 'c', "5991234"), 1, mvp, 10},
      {"DIG NM", '7', Qso("DL1ABC", 'c', "599NM"), 1, mvp, 1},
      {"DIG distance", '7', withDistance('c', 321), 3, mvp, 321},
      {"WNA SSB", 'c', inMode("DL1ABC", "SSB"), 1, mvp, 4},
      {"Naval letter", 'i', Qso("DL1ABC", 'c', "599X12"), 1, mvp, 10},
      {"Naval number", 'i', Qso("DL1ABC", 'c', "599123"), 1, mvp, 1},
      {"RTC slash", '4', Qso("DL1ABC", 'c', "599A/B"), 1, mvp, 2},
      {"DTC", 'D', Qso("DL1ABC"), 1, mvp, 2},
      {"no rule", 'W', Qso("DL1ABC"), 1, mvp, 0},
      {"not counted", 'D', notCounted, 1, mvp, 0},
  };
  // Passes "" as ownDok so that each case's context decides the own DOK. The case name labels any
  // failure.
  for (const Case& c : cases)
    EXPECT_EQ(PointsOf(c.code, c.qso, c.category, c.build, "", c.context), c.points) << c.what;
}

// For 'B', a QSO with the own DOK "A01" scores 1 under category 4 and 0 under category 1. An empty
// DOK with an empty own DOK scores 2 under category 4.
TEST(QsoPoints, OwnDokRules) {
  ContestQsoRecord noDok = Qso("DL1ABC");
  EXPECT_EQ(PointsOf('F', noDok, 1, KivBuild::Kivmvp, ""), 0);  // empty DOK equals the empty own DOK
  ContestQsoRecord own = Qso("DL1ABC");
  own.DokPart1 = "A01";
  EXPECT_EQ(PointsOf('B', own, 4, KivBuild::Kivmvp, "A01"), 1);
  EXPECT_EQ(PointsOf('B', own, 1, KivBuild::Kivmvp, "A01"), 0);
  EXPECT_EQ(PointsOf('B', noDok, 4, KivBuild::Kivmvp, ""), 2);
}

// StoredQsoPoints clamps to the range 0..65535. For example, 70000 becomes 65535 and -3 becomes 0,
// so large distance scores such as 40000 survive unchanged.
TEST(QsoPoints, TheStoredFieldHoldsPointsUpTo65535) {
  for (const auto& [points, stored] : {std::pair{0, 0}, std::pair{40000, 40000}, std::pair{36000, 36000},
                                       std::pair{65535, 65535}, std::pair{70000, 65535}, std::pair{-3, 0}})
    EXPECT_EQ(StoredQsoPoints(points), stored) << points;
}

// Under Kivnac, PointsRuleOf returns null for these five codes, and the points then come out as 0
// even with a distance of 50. Under Kivmvp each code has a rule.
TEST(QsoPoints, KivnacHasNoRuleForFiveCodes) {
  for (char code : {'q', 'o', 'm', 'n', 'p'}) {
    EXPECT_EQ(PointsRuleOf(code, KivBuild::Kivnac), nullptr) << code;
    EXPECT_NE(PointsRuleOf(code, KivBuild::Kivmvp), nullptr) << code;
    ContestQsoRecord q = Qso("DL1ABC");
    q.Distance = 50;
    EXPECT_EQ(PointsOf(code, q, 1, KivBuild::Kivnac), 0) << code;
  }
}

// The same square is ring 1, the neighbouring JO42 is ring 2, and JN39 is ring 3.
TEST(QsoPoints, NordRing) {
  EXPECT_EQ(NordLocatorRing("JO31", "JO31"), 1);
  EXPECT_EQ(NordLocatorRing("JO31", "JO42"), 2);
  EXPECT_EQ(NordLocatorRing("JO31", "JN39"), 3);
}

// Builds a context that counts only DOKs, with band letters b and c in the first two slots and the
// first multiplier column named "DOK". The scope defaults to PerBand.
ScoringContext DokContest(char code, MultiplierScope scope = MultiplierScope::PerBand) {
  ScoringContext c;
  c.ContestCode = code;
  c.Rules.MultiplierKindSet = {MkDok};
  c.Rules.MultiplierScope = scope;
  c.Rules.BandLetters[0] = 'b';
  c.Rules.BandLetters[1] = 'c';
  c.Rules.MultiplierNames[0] = "DOK";
  return c;
}

ContestQsoRecord WithDok(const std::string& dok, char band = 'c', std::int32_t id = 0) {
  ContestQsoRecord q = Qso("DL1ABC", band);
  // Cuts the DOK to six characters before storing it. The id becomes RecordId so records can be
  // told apart in a log.
  q.DokPart1 = dok.substr(0, 6);
  q.RecordId = id;
  return q;
}

// Under contest '2', "WN" counts 6, a three-letter DOK ending in N counts 3, and "ABCN" or a plain
// DOK counts 1. Adding the same DOK again leaves the count unchanged, and each case starts from a
// fresh tally.
TEST(Multipliers, DokBonusesOfContest2) {
  const ScoringContext c = DokContest('2');
  struct Case { const char* dok; std::int64_t count; };
  for (const Case& k : {Case{"WN", 6}, Case{"ABN", 3}, Case{"ABCN", 1}, Case{"A01", 1}}) {
    MultiplierTally tally(c);
    tally.Add(WithDok(k.dok));
    EXPECT_EQ(tally.CurrentMultipliers('c'), k.count) << k.dok;
    EXPECT_EQ(tally.BandMultipliers()['c'], k.count) << k.dok;
    tally.Add(WithDok(k.dok));
    EXPECT_EQ(tally.CurrentMultipliers('c'), k.count) << k.dok << " twice";
  }
}

// Codes R, h and k count no call while the special-call list is empty, whereas 'V' counts every
// call. Once DA0X is listed, only DA0X counts, even with a "/P" suffix, and 'R' then counts it as
// well.
TEST(Multipliers, EmptyCallListCountsNoCallInListOnlyContests) {
  ScoringContext c;
  c.Rules.MultiplierKindSet = {MkSpecialCalls};
  for (char code : {'R', 'h', 'k'}) {
    c.ContestCode = code;
    EXPECT_FALSE(IsCallMultiplier(c, "DL1ABC")) << code;
  }
  c.ContestCode = 'V';
  EXPECT_TRUE(IsCallMultiplier(c, "DL1ABC"));
  c.Rules.SpecialCallList[0] = "DA0X";
  EXPECT_TRUE(IsCallMultiplier(c, "DA0X/P"));
  EXPECT_FALSE(IsCallMultiplier(c, "DL1ABC"));
  c.ContestCode = 'R';
  EXPECT_TRUE(IsCallMultiplier(c, "DA0X"));
}

TEST(Multipliers, DistrictAndMultiplierDoks) {
  // With district letters A and B, "A01" is a district DOK and "B12" a multiplier DOK under 'V'.
  // Under 'h' the assertions show "L01" as a district DOK and "K01" not, whatever letters are
  // configured.
  ScoringContext c = DokContest('V');
  c.Rules.MultiplierDokList.DistrictLetters[0] = 'A';
  c.Rules.MultiplierDokList.DistrictLetters[1] = 'B';
  EXPECT_TRUE(IsDistrictDok(c, "A01"));
  EXPECT_FALSE(IsDistrictDok(c, "K01"));
  EXPECT_TRUE(IsMultiplierDok(c, "B12"));
  EXPECT_FALSE(IsMultiplierDok(c, "K12"));
  c.ContestCode = 'h';
  EXPECT_FALSE(IsDistrictDok(c, "K01"));
  EXPECT_TRUE(IsDistrictDok(c, "L01"));
}

// The stored log and the recount take a prefix under the same conditions:
// "DL" only with its element, only European ones under the EU element, and
// only with the club text in the received exchange.
TEST(Multipliers, PrefixesCountUnderTheContestsConditions) {
  // listed is the prefix list the tally should hold. The recount must report the same number, so
  // the live tally and the recount are held to one set of conditions.
  struct Case {
    const char* name;
    MultiplierKindSet kinds;
    std::string clubText;
    std::string prefix;
    std::string continent;
    std::string received;
    std::vector<std::string> listed;
  };
  // The stored "F " comes back as "F" and a blank prefix lists nothing. "599 AGCW" satisfies the
  // club text that "599" lacks.
  const Case cases[] = {
      {"foreign", {MkPrefix}, "", "F ", "EU", "599", {"F"}},
      {"blank", {MkPrefix}, "", "  ", "EU", "599", {}},
      {"DL without its element", {MkPrefix}, "", "DL", "EU", "599", {}},
      {"DL with its element", {MkPrefix, MkDlCounts}, "", "DL", "EU", "599", {"DL"}},
      {"outside Europe, EU only", {MkPrefix, MkEuOnly}, "", "JA", "AS", "599", {}},
      {"in Europe, EU only", {MkPrefix, MkEuOnly}, "", "OK", "EU", "599", {"OK"}},
      {"club text missing", {MkPrefix}, "AGCW", "F", "EU", "599", {}},
      {"club text given", {MkPrefix}, "AGCW", "F", "EU", "599 AGCW", {"F"}},
  };
  for (const Case& k : cases) {
    ScoringContext c = DokContest('V');
    c.Rules.MultiplierKindSet = k.kinds;
    c.Rules.MultiplierNames[0] = "Prefix";
    c.Rules.MultiplierClubText = k.clubText;
    ContestQsoRecord q = Qso("XX1A", 'c', k.received);
    q.Prefix = k.prefix;
    q.Continent = k.continent;
    MultiplierTally tally(c);
    tally.Add(q);
    EXPECT_EQ(tally.List(MultiKind::Prefix, 'c'), k.listed) << k.name;
    const BandRecount r = RecountMultipliers(c, {q}, 'c');
    EXPECT_EQ(r.Multipliers, static_cast<std::int64_t>(k.listed.size())) << k.name;
    // Prefix is the only kind here, so the first column must carry the whole multiplier count.
    EXPECT_EQ(r.Columns[0], r.Multipliers) << k.name;
  }
}

// The marker byte has one reading: 0 and a blank are an ordinary QSO, a band
// letter a band-change record that counts nowhere.
TEST(Multipliers, OnlyABandInTheMarkerByteMakesABandChangeRecord) {
  // For '\0' and blank, the record counts as one QSO with one DOK multiplier and its 40000 points.
  // For 'c', the tally and the recount both report zero QSOs, zero multipliers and zero points.
  const ScoringContext c = DokContest('V');
  for (const auto& [mark, counted] : {std::pair{'\0', true}, std::pair{' ', true}, std::pair{'c', false}}) {
    SCOPED_TRACE(static_cast<int>(mark));
    ContestQsoRecord q = WithDok("A01");
    q.BandChangeMark = mark;
    q.Points = 40000;
    EXPECT_EQ(q.IsBandChangeMarker(), !counted);
    MultiplierTally tally(c);
    tally.Add(q);
    EXPECT_EQ(tally.CurrentMultipliers('c'), counted ? 1 : 0);
    EXPECT_EQ(tally.BandPoints()['c'], counted ? 40000 : 0);
    const BandRecount r = RecountMultipliers(c, {q}, 'c');
    EXPECT_EQ(r.Qsos, counted ? 1 : 0);
    EXPECT_EQ(r.Multipliers, counted ? 1 : 0);
  }
}

// With DOKs A01 and NM, contest '1' counts 1 multiplier in both the tally and the recount.
TEST(Multipliers, ContestOneLeavesNmOut) {
  ScoringContext c = DokContest('1');
  MultiplierTally tally(c);
  tally.Add(WithDok("A01"));
  tally.Add(WithDok("NM"));
  EXPECT_EQ(tally.CurrentMultipliers('c'), 1);
  std::vector<ContestQsoRecord> log = {WithDok("A01"), WithDok("NM")};
  EXPECT_EQ(RecountMultipliers(c, log, 'c').Multipliers, 1);
}

// The state after each save equals a rebuild from the log saved so far.
TEST(Multipliers, IncrementalStateEqualsRebuild) {
  // The fixed seed 7 makes the 300 records reproducible. They mix DOKs (including an empty one),
  // prefixes, four locator squares, member numbers 0..19 in Call2 and points 0..4 across bands b
  // and c.
  ScoringContext c = DokContest('2');
  c.Rules.MultiplierKindSet = {MkDok, MkPrefix, MkLocatorSquare, MkMemberNumber};
  std::mt19937 random(7);
  const char* doks[] = {"WN", "ABN", "A01", "B02", ""};
  const char* prefixes[] = {"DL", "F", "G", "OK"};
  const char bands[] = {'b', 'c'};
  std::vector<ContestQsoRecord> log;
  MultiplierTally running(c);
  for (int i = 1; i <= 300; ++i) {
    ContestQsoRecord q = WithDok(doks[random() % 5], bands[random() % 2], i);
    q.Prefix = prefixes[random() % 4];
    // The third character is a digit from 0 to 3, giving the squares JO01 to JO31.
    q.Locator = std::string("JO") + char('0' + random() % 4) + "1AA";
    q.Call2 = std::to_string(random() % 20);
    q.Points = static_cast<std::int16_t>(random() % 5);
    log.push_back(q);
    running.Add(q);
    // Rebuilding from the whole log after each of the 300 adds costs about 45000 adds in total.
    // ASSERT stops at the first mismatch and reports its index i.
    MultiplierTally rebuilt(c);
    for (const ContestQsoRecord& r : log) rebuilt.Add(r);
    ASSERT_EQ(running.BandMultipliers(), rebuilt.BandMultipliers()) << i;
    ASSERT_EQ(running.BandPoints(), rebuilt.BandPoints()) << i;
    for (char band : bands) {
      ASSERT_EQ(running.CurrentMultipliers(band), rebuilt.CurrentMultipliers(band)) << i;
      ASSERT_EQ(running.List(MultiKind::Dok, band), rebuilt.List(MultiKind::Dok, band)) << i;
    }
  }
}

// Under contest 'J', a locator on band 'b' adds nothing, while one on 'k' counts 1. The recount
// puts it in column 2, the slot named "Loc".
TEST(Multipliers, LocatorSquaresOfContestJOnlyOnTwoMetresAndSeventyCm) {
  ScoringContext c = DokContest('J');
  c.Rules.MultiplierKindSet = {MkLocatorSquare};
  c.Rules.MultiplierNames[2] = "Loc";
  c.Rules.BandLetters[2] = 'k';
  ContestQsoRecord low = Qso("DL1ABC", 'b');
  low.Locator = "JO31AA";
  ContestQsoRecord high = Qso("DL1ABC", 'k');
  high.Locator = "JO41AA";
  MultiplierTally tally(c);
  tally.Add(low);
  tally.Add(high);
  EXPECT_EQ(tally.CurrentMultipliers('b'), 0);
  EXPECT_EQ(tally.CurrentMultipliers('k'), 1);
  const std::vector<ContestQsoRecord> log = {low, high};
  EXPECT_EQ(RecountMultipliers(c, log, 'b').Multipliers, 0);
  EXPECT_EQ(RecountMultipliers(c, log, 'k').Columns[2], 1);
}

// The score is multipliers times points: 15 × 120 = 1800. Per-band points are right-aligned in
// five characters ("  120"), and the texts are German.
TEST(ScoreDisplay, PlainMultiplierContest) {
  ContestRuleSet rules;
  rules.MultiplierKindSet = {MkDok};
  rules.BandLetters[0] = 'c';
  std::array<std::int64_t, 256> points{}, qsos{}, multis{};
  points['c'] = 120;
  qsos['c'] = 40;
  multis['c'] = 15;
  const ScoreSummaryTexts t = ShowScoreSummary(rules, 'V', 'c', points, qsos, multis);
  EXPECT_EQ(t.MultiplierTotal, "15 Multi x");
  EXPECT_EQ(t.PointsTotal, "120 Punkte =");
  EXPECT_EQ(t.Score, "1800 Pkt.");
  EXPECT_EQ(t.QsoTotal, "40 QSO");
  EXPECT_EQ(t.Points[0], "  120");
  EXPECT_EQ(t.CurrentPosition, 0);
}

// With no multiplier kind, the score is the point sum over all bands (10 + 10 = 20) and both total
// texts stay empty. Adding PlzArea with ScoreIsBandSum hides the points total. Under contest '5'
// the score is hidden and the points text reads "20 Punkte".
TEST(ScoreDisplay, SwitchesAndContestFive) {
  ContestRuleSet rules;
  std::array<std::int64_t, 256> points{}, qsos{}, multis{};
  points['b'] = 10;
  points['c'] = 10;
  multis['c'] = 3;
  ScoreSummaryTexts none = ShowScoreSummary(rules, 'V', 'b', points, qsos, multis);
  EXPECT_EQ(none.Score, "20 Pkt.");
  EXPECT_EQ(none.MultiplierTotal, "");
  EXPECT_EQ(none.PointsTotal, "");
  rules.MultiplierKindSet = {MkPlzArea};
  rules.ScoreIsBandSum = 1;
  rules.MultiplierNames[0] = "PLZ";
  ScoreSummaryTexts sum = ShowScoreSummary(rules, 'V', 'b', points, qsos, multis);
  EXPECT_EQ(sum.ScoreValue, 40);
  EXPECT_EQ(sum.MultiplierTotal, "3 PLZ");
  EXPECT_FALSE(sum.PointsTotalVisible);
  rules.BandLetters[0] = 'c';
  ScoreSummaryTexts five = ShowScoreSummary(rules, '5', 'b', points, qsos, multis);
  EXPECT_FALSE(five.ScoreVisible);
  EXPECT_EQ(five.Multipliers[0], "    0");
  EXPECT_EQ(five.PointsTotal, "20 Punkte");
  const BandScoreTexts band = ShowBandScore(rules, 'V', 'c', false, 10, 3, 4, 5);
  EXPECT_EQ(band.Multipliers, "  3");
  EXPECT_EQ(band.MultiCaption.substr(0, 6), "Multi ");
  // With WholeContest scope the band caption is exactly "Multi ", whereas the per-band caption
  // only starts with it.
  rules.MultiplierScope = MultiplierScope::WholeContest;
  EXPECT_EQ(ShowBandScore(rules, 'V', 'c', false, 10, 3, 4, 5).MultiCaption, "Multi ");
}

}  // namespace
