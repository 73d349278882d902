/*
 * Checks PrefillExchange, which fills the received exchange fields of a new QSO from a callbook, a
 * call data file and club member lists. FakeStores answers each lookup from maps keyed by field
 * number and records the base calls and list file names it was asked for. PrefillTest sets the
 * rule kinds and contest code, runs the prefill on a fresh record with a typed exchange and splits
 * the result into three fields. A callback counts how often the prefill asks for a multiplier
 * refresh, and the returned optional BeamDisplay carries the heading text.
 */
#include "prefill.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "databasedir.h"
#include "exchangetext.h"

namespace {

using Fields = std::map<int, std::string>;

class FakeStores : public PrefillStores {
 public:
  // The base call is recorded so a test can check that "/P" was removed before the lookup.
  std::string Callbook(const std::string& baseCall, int field) override {
    calls.push_back(baseCall);
    return callbook.count(field) ? callbook[field] : std::string();
  }
  std::string CallData(const std::string&, int field) override {
    return callData.count(field) ? callData[field] : std::string();
  }
  // The same list is returned whatever name is asked, so the asked names are the only check on
  // which file was chosen.
  const MemberListFile& Members(const std::string& fileName) override {
    asked.push_back(fileName);
    return members;
  }
  Fields callbook;
  Fields callData;
  MemberListFile members;
  std::vector<std::string> asked;
  std::vector<std::string> calls;
};

class PrefillTest : public DataDirTest {
 protected:
  // The lines always go to m.csv; the list's own file name plays no part here.
  void SetMembers(const std::string& lines) {
    std::ofstream((dir_ / "m.csv").string(), std::ios::binary) << lines;
    stores.members = MemberListFile::Load((dir_ / "m.csv").string());
  }
  // The received fields 1-3 after the prefill of a call whose entry holds
  // `typed` as its received exchange.
  std::vector<std::string> Prefill(char code, std::array<ExchangeKind, 3> kinds, const std::string& call,
                                   const std::string& typed = "599") {
    rules.ReceivedKinds = kinds;
    facts.Rules = &rules;
    facts.ContestCode = code;
    // The record is reset on every call so no field carries over between cases.
    record = {};
    record.Call = call;
    // The typed text starts with the report, so "599X" leaves "X" in field 1 unless the prefill
    // replaces it.
    record.SetReceivedExchange(typed);
    // The counter is reset on every call, so each check on refreshes covers only the latest
    // prefill.
    refreshes = 0;
    beam = PrefillExchange(record, facts, stores, [this](ContestQsoRecord&) { ++refreshes; });
    const ExchangeParts parts = SplitExchange(record.GetReceivedExchange());
    return {parts.Field1, parts.Field2, parts.Field3};
  }

  ContestRuleSet rules;
  PrefillFacts facts;
  FakeStores stores;
  ContestQsoRecord record;
  std::optional<BeamDisplay> beam;
  int refreshes = 0;
};

using K = ExchangeKind;
using Row = std::vector<std::string>;

// Callbook field 7 holds the locator. A Locator field takes all of it and a LocatorSquare field
// its first four characters, for example "JO62QM" becomes "JO62".
TEST_F(PrefillTest, TheCallbookLocatorFillsLocatorAndSquareFieldsAndShowsTheBeamHeading) {
  facts.OwnLocator = "JO31NF";
  stores.callbook = {{7, "JO62QM"}};
  EXPECT_EQ(Prefill('V', {K::Locator, K::LocatorSquare, K::None}, "DL1ABC/P"), (Row{"JO62QM", "JO62", ""}));
  EXPECT_EQ(stores.calls.front(), "DL1ABC");
  EXPECT_EQ(refreshes, 1);
  ASSERT_TRUE(beam && beam->Visible);
  EXPECT_TRUE(*beam->Visible);
  // " " and the heading in degrees with one decimal after a comma.
  ASSERT_GE(beam->Text.size(), 4u);
  EXPECT_EQ(beam->Text[0], ' ');
  EXPECT_EQ(beam->Text.find(','), beam->Text.size() - 2);
  // As an example, for " 67,5" the substring drops the space and the comma at index size - 3
  // becomes a dot before stod.
  const double heading = std::stod(beam->Text.substr(1).replace(beam->Text.size() - 3, 1, "."));
  EXPECT_GT(heading, 60.0);
  EXPECT_LT(heading, 80.0);

  // Without the beam heading the locator is only stored.
  facts.BeamHeading = false;
  EXPECT_EQ(Prefill('C', {K::LocatorSquare, K::None, K::None}, "DL1ABC"), (Row{"JO62", "", ""}));
  EXPECT_FALSE(beam);

  // An own locator that gives no heading hides it; the call data file
  // stands in for a callbook without a locator.
  facts.BeamHeading = true;
  facts.OwnLocator = "";
  stores.callbook.clear();
  // Call data field 10 gives the locator here. An empty own locator still returns a display, but
  // one that is hidden and has no text.
  stores.callData = {{10, "JN58TD"}};
  EXPECT_EQ(Prefill('V', {K::Locator, K::None, K::None}, "DL1ABC"), (Row{"JN58TD", "", ""}));
  ASSERT_TRUE(beam && beam->Visible);
  EXPECT_FALSE(*beam->Visible);
  EXPECT_EQ(beam->Text, "");
}

// The DOK comes from callbook field 6 and is written into every Dok field, though it is looked up
// only when field 1 or 2 asks for it. Under 'V' a foreign call keeps its typed "X", while 'B'
// fills the DOK even for OK1ABC.
TEST_F(PrefillTest, DoksAreForCallsThatOweOneAndAreasFromTheCallbookOnly) {
  stores.callbook = {{6, "V01"}};
  EXPECT_EQ(Prefill('V', {K::Dok, K::None, K::Dok}, "DL1ABC"), (Row{"V01", "", "V01"}));
  EXPECT_EQ(Prefill('V', {K::Dok, K::None, K::None}, "OK1ABC", "599X"), (Row{"X", "", ""}));
  EXPECT_EQ(Prefill('B', {K::Dok, K::None, K::None}, "OK1ABC"), (Row{"V01", "", ""}));
  EXPECT_EQ(Prefill('V', {K::None, K::None, K::Dok}, "DL1ABC"), (Row{"", "", ""})) << "only fields 1 and 2 ask";
  stores.callbook.clear();
  // Call data field 7 can supply the DOK but never an area. An area comes only from callbook field
  // 6 and needs one multiplier refresh.
  stores.callData = {{7, "Y12"}};
  EXPECT_EQ(Prefill('V', {K::None, K::Dok, K::None}, "DL1ABC"), (Row{"", "Y12", ""}));
  EXPECT_EQ(Prefill('V', {K::Area, K::None, K::None}, "DL1ABC"), (Row{"", "", ""}));
  stores.callbook = {{6, "NW"}};
  EXPECT_EQ(Prefill('V', {K::None, K::Area, K::None}, "W1AW"), (Row{"", "NW", ""}));
  EXPECT_EQ(refreshes, 1);
}

// The name comes from callbook field 4, else call data field 5, else the typed one stays. None of
// these ask for a refresh.
TEST_F(PrefillTest, TheNameExchangeTakesTheCallbooksOrTheCallDataName) {
  const std::array<ExchangeKind, 3> kinds{K::Name, K::Dok, K::None};
  stores.callbook = {{4, "Hans-J\x81rgen"}};  // DOS code page
  stores.callData = {{5, "Otto"}};
  // The expected text holds eight bytes: the converted name is cut to that length.
  EXPECT_EQ(Prefill('O', kinds, "DL1ABC", "599Egon"), (Row{"Hans-J\xFCr", "", ""}));
  stores.callbook.clear();
  EXPECT_EQ(Prefill('O', kinds, "DL1ABC"), (Row{"Otto", "", ""}));
  stores.callData.clear();
  EXPECT_EQ(Prefill('O', kinds, "DL1ABC", "599Egon"), (Row{"Egon", "", ""})) << "no name: the typed one stays";
  EXPECT_EQ(refreshes, 0);
}

// Under '7' a number comes from call data field 1, and the callbook's "0" is passed over. Under
// 'f' callbook field 2 fills both member fields. Under 'i' callbook field 5 gets the "MF" prefix,
// and when it is "0" call data field 6 is used as given. 'V' fills nothing. Each number also
// becomes Call2.
TEST_F(PrefillTest, ClubNumbersOfTheStoresGoIntoFieldAndSecondCall) {
  struct Case {
    char code;
    std::array<K, 3> kinds;
    Fields callbook, callData;
    Row expected;
    std::string call2;
  };
  const Case cases[] = {
      {'7', {K::MemberNumber, K::None, K::None}, {{1, "0"}}, {{1, "4711"}}, {"4711", "", ""}, "4711"},
      {'7', {K::MemberNumber, K::None, K::None}, {{1, "0"}}, {}, {"typed", "", ""}, ""},
      {'f', {K::MemberNumber, K::MemberNumber, K::None}, {{2, "321"}}, {}, {"321", "321", ""}, "321"},
      {'i', {K::MemberCode, K::None, K::None}, {{5, "123"}}, {}, {"MF123", "", ""}, "MF123"},
      {'i', {K::MemberCode, K::None, K::None}, {{5, "0"}}, {{6, "MF77"}}, {"MF77", "", ""}, "MF77"},
      {'V', {K::MemberNumber, K::None, K::None}, {{1, "4711"}}, {}, {"typed", "", ""}, ""},
  };
  facts.OnlyQcwa = true;  // no member list in the way
  for (const Case& c : cases) {
    stores.callbook = c.callbook;
    stores.callData = c.callData;
    // The typed "599typed" leaves "typed" in field 1 wherever nothing is filled.
    EXPECT_EQ(Prefill(c.code, c.kinds, "DL1ABC", "599typed"), c.expected) << c.code;
    EXPECT_EQ(record.Call2, c.call2) << c.code;
  }
}

TEST_F(PrefillTest, MemberListsOfTheClubContests) {
  // 'k': the number, also as second call, with the multipliers refreshed.
  SetMembers("DL1ABC;Hans;1234\r\n");
  // The 'k' list number fills field 1 and Call2 and asks for one refresh.
  EXPECT_EQ(Prefill('k', {K::MemberCode, K::None, K::None}, "DL1ABC"), (Row{"1234", "", ""}));
  EXPECT_EQ(record.Call2, "1234");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(stores.asked.back(), "qcwa.csv");

  // '6': "NM" without a line of the call.
  SetMembers("DL2XY;55\r\n");
  EXPECT_EQ(Prefill('6', {K::FreeText, K::None, K::None}, "DL1ABC", "599x"), (Row{"NM", "", ""}));
  EXPECT_EQ(stores.asked.back(), "hsc.csv");
  EXPECT_EQ(refreshes, 0);

  // 'i': a naval.csv line of the call replaces the callbook's number.
  stores.callbook = {{5, "123"}};
  SetMembers("456;DL1ABC\r\n");
  // The list number goes into the field, while Call2 keeps the number taken from the callbook.
  EXPECT_EQ(Prefill('i', {K::MemberCode, K::None, K::None}, "DL1ABC"), (Row{"MF456", "", ""}));
  EXPECT_EQ(record.Call2, "MF123");
  stores.callbook.clear();

  // 'p': the fifth column when the fourth is empty.
  SetMembers("DL1ABC;a;b;;88\r\n");
  EXPECT_EQ(Prefill('p', {K::MemberCode, K::None, K::None}, "DL1ABC"), (Row{"88", "", ""}));
  EXPECT_EQ(stores.asked.back(), "dsw.csv");

  // The older build knows no list but qcwa.csv.
  facts.OnlyQcwa = true;
  stores.asked.clear();
  // No list is asked for, so the typed "x" stays.
  EXPECT_EQ(Prefill('6', {K::FreeText, K::None, K::None}, "DL1ABC", "599x"), (Row{"x", "", ""}));
  EXPECT_TRUE(stores.asked.empty());
}

}  // namespace
