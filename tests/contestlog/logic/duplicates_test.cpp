/*
 * Tests duplicate detection and the checks that decide whether a QSO entry may be stored. A
 * fixture over the QSO table stores records through the shared record buffer, and FindDuplicate is
 * asked about an entry under each rule and contest code. CheckBeforeSave combines completeness,
 * duplicate, district and DOK checks into a refusal with an optional message, while
 * SilentRefusalText and RefusedEntryField turn a refusal into the text and the entry field shown
 * to the operator. Text tests switch the global LanguageFlag between 1 and 0 and leave it at 1.
 */
#include "duplicates.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "contestqsorecord.h"
#include "databasedir.h"
#include "qsologfixture.h"
#include "datafileopen.h"
#include "datatable.h"
#include "language.h"
#include "shellerror.h"

namespace {

// Defaults of 36000 seconds, 10:00, on date 1000 let the cases name only what differs.
ContestQsoRecord Qso(std::string call, char band, std::string mode, std::int32_t time = 36000,
                     std::int32_t date = 1000) {
  ContestQsoRecord r;
  r.Call = std::move(call);
  r.Band = band;
  r.Mode = std::move(mode);
  r.QsoTime = time;
  r.QsoDate = date;
  return r;
}

class DuplicatesTest : public QsoLogTest {
 protected:
  // Clearing first makes the buffer hold only this record's fields; a failed ASSERT returns from
  // this helper only.
  void Store(const ContestQsoRecord& qso) {
    ClearRecordBuffer(QsoTable);
    qso.WriteTo(QsoBuffer);
    AddRecord(QsoTable);
    ASSERT_EQ(ShellStatus, 0);
  }
};

// One row: the rule and contest code, a stored QSO, the entry, and whether the entry counts as a
// duplicate.
struct DuplicateCase {
  const char* what;
  DupeRule rule;
  char code;
  ContestQsoRecord stored;
  ContestQsoRecord entry;
  bool duplicate;
};

TEST_F(DuplicatesTest, EachRuleFindsItsDuplicates) {
  // 14:59:59 in seconds of the day, one second before the 15:00 boundary the "across 15:00" case
  // crosses.
  const std::int32_t t1459 = 14 * 3600 + 59 * 60 + 59;
  // The contest code changes a rule's meaning: under '9' a prefix before the call makes another
  // station while elsewhere it does not, and the day rule finds nothing for code 'V'. A /P suffix
  // is ignored in every case shown.
  const DuplicateCase cases[] = {
      {"same band and mode", DupeRule::BandAndMode, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "CW"), true},
      {"other mode", DupeRule::BandAndMode, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "SSB"), false},
      {"portable call", DupeRule::BandAndMode, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC/P", 'b', "CW"), true},
      {"other band", DupeRule::Band, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'c', "CW"), false},
      {"band, any mode", DupeRule::Band, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "SSB"), true},
      {"'9' other prefix part", DupeRule::Band, '9', Qso("DL1ABC", 'b', "CW"), Qso("PA/DL1ABC", 'b', "CW"), false},
      {"other prefix part elsewhere", DupeRule::Band, 'V', Qso("DL1ABC", 'b', "CW"), Qso("PA/DL1ABC", 'b', "CW"),
       true},
      {"'9' listed suffix", DupeRule::Band, '9', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC/P", 'b', "CW"), true},
      {"CW on another band", DupeRule::ModeClass, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'c', "CW"), true},
      {"CW and SSB", DupeRule::ModeClass, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "SSB"), false},
      {"SSB and FM", DupeRule::ModeClass, 'V', Qso("DL1ABC", 'b', "SSB"), Qso("DL1ABC", 'c', "FM"), true},
      {"'6' across 15:00", DupeRule::BandAndDay, '6', Qso("DL1ABC", 'b', "CW", t1459),
       Qso("DL1ABC", 'b', "CW", 15 * 3600), false},
      {"'6' one half day", DupeRule::BandAndDay, '6', Qso("DL1ABC", 'b', "CW", 10 * 3600),
       Qso("DL1ABC", 'b', "CW", 14 * 3600), true},
      {"'h' same day", DupeRule::BandAndDay, 'h', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "SSB"), true},
      {"'o' next day", DupeRule::BandAndDay, 'o', Qso("DL1ABC", 'b', "CW", 0, 1000),
       Qso("DL1ABC", 'b', "CW", 0, 1001), false},
      {"rule 4 elsewhere", DupeRule::BandAndDay, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "CW"), false},
      {"anywhere", DupeRule::Anywhere, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'c', "SSB"), true},
      {"no rule", DupeRule::None, 'V', Qso("DL1ABC", 'b', "CW"), Qso("DL1ABC", 'b', "CW"), false},
  };
  std::int32_t log = 1;
  for (const DuplicateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case opens a new log number so QSOs stored by earlier cases cannot match.
    CloseContestLog();
    ASSERT_TRUE(OpenContestLog(++log));
    // A QSO with another call on the entry's band, mode, time and date is stored first, so the
    // table holds a non-matching record next to the stored one.
    Store(Qso("DK9ZZ", c.entry.Band, c.entry.Mode, c.entry.QsoTime, c.entry.QsoDate));
    Store(c.stored);
    // Writing the entry first lets the check below see whether FindDuplicate leaves the shared
    // buffer as it found it.
    ClearRecordBuffer(QsoTable);
    c.entry.WriteTo(QsoBuffer);
    EXPECT_EQ(FindDuplicate(c.entry, c.rule, c.code, c.entry.Band, c.entry.Mode), c.duplicate);
    ContestQsoRecord after;
    after.ReadFrom(QsoBuffer);
    EXPECT_EQ(after.Call, c.entry.Call);  // the buffer holds the entry again
  }
}

TEST(DuplicateTexts, NameTheBaseCallOnlyInGermanAtTheCallField) {
  LanguageFlag = 1;
  EXPECT_EQ(DuplicateCallText(DupeRule::BandAndMode, 'V', "DL1ABC"), "Call DL1ABC bereits auf Band/Mode vorhanden");
  EXPECT_EQ(DuplicateSaveText(DupeRule::BandAndDay, '6'), "Call bereits in Band und Periode vorhanden");
  EXPECT_EQ(DuplicateSaveText(DupeRule::BandAndDay, 'h'), "Call bereits in Band und Tag vorhanden");
  EXPECT_EQ(DuplicateCallText(DupeRule::Anywhere, 'V', "DL1ABC"), "Call DL1ABC bereits vorhanden");
  // In English the call is left out of the text.
  LanguageFlag = 0;
  EXPECT_EQ(DuplicateCallText(DupeRule::ModeClass, 'V', "DL1ABC"), "Call already exists on mode");
  LanguageFlag = 1;
}

TEST(DistrictCheck, ListedDoksOrDistrictLetters) {
  SpecialDokList list;
  // An empty list accepts every DOK.
  EXPECT_TRUE(PassesDistrictCheck("X01", list));  // no rule
  // Once district letters are set, a DOK passes only if its first letter is listed, and an empty
  // DOK fails.
  list.DistrictLetters[0] = 'V';
  list.DistrictLetters[1] = 'Y';
  EXPECT_TRUE(PassesDistrictCheck("V01", list));
  EXPECT_TRUE(PassesDistrictCheck("Y12", list));
  EXPECT_FALSE(PassesDistrictCheck("X01", list));
  EXPECT_FALSE(PassesDistrictCheck("", list));
  // A DOK listed by name passes whatever its first letter.
  list.Entries[0] = "DLH";
  EXPECT_TRUE(PassesDistrictCheck("DLH", list));
  EXPECT_EQ(DistrictRefusalText(list), "Station mu\xDF aus Distrikt V sein. Bitte Kontestregeln beachten.");
}

TEST_F(DuplicatesTest, CheckBeforeSaveRefusesIncompleteDuplicateAndOutOfDistrict) {
  LanguageFlag = 1;
  ContestRuleSet rules;
  rules.DupeRule = DupeRule::Anywhere;
  // Rules for every case: one QSO per call in the whole contest, and partners from district V
  // only.
  rules.PartnerDokList.DistrictLetters[0] = 'V';
  Store(Qso("DL1ABC", 'b', "CW"));
  // Entries are SSB on band 'c' at time 0, while the stored QSO is CW on 'b', so the duplicate of
  // DL1ABC is found across band and mode.
  auto entry = [](std::string call, std::string dok) {
    ContestQsoRecord r = Qso(std::move(call), 'c', "SSB", 0);
    r.DokPart1 = std::move(dok);
    return r;
  };
  // Date 0 and time -1 mark missing values, whereas time 0 is a valid midnight.
  ContestQsoRecord noDate = entry("DL2XY", "V01");
  noDate.QsoDate = 0;
  ContestQsoRecord noTime = entry("DL2XY", "V01");
  noTime.QsoTime = -1;
  const struct {
    const char* what;
    ContestQsoRecord qso;
    SaveRefusal refusal;
    std::string message;
  } cases[] = {
      {"at midnight", entry("DL2XY", "V01"), SaveRefusal::None, ""},
      {"no date", noDate, SaveRefusal::Incomplete, ""},
      {"no time", noTime, SaveRefusal::Incomplete, ""},
      {"bad call", entry("DLA", "V01"), SaveRefusal::Incomplete, ""},
      // The rule is applied before storing too, on the entry's own band.
      {"once per contest", entry("DL1ABC", "V01"), SaveRefusal::Duplicate, "Call bereits vorhanden"},
      {"other district", entry("DL2XY", "X01"), SaveRefusal::District,
       "Station mu\xDF aus Distrikt V sein. Bitte Kontestregeln beachten."},
      {"no DOK", entry("DL2XY", ""), SaveRefusal::NoDok, ""},
  };
  // Incomplete and NoDok refusals come without a message; only the duplicate and district refusals
  // here carry text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SaveCheck check = CheckBeforeSave(c.qso, rules, 'V');
    EXPECT_EQ(check.Refusal, c.refusal);
    EXPECT_EQ(check.Message, c.message);
  }
  // With SwlEntryFlag set the same entry lacks its second call and becomes incomplete.
  rules.SwlEntryFlag = 1;
  EXPECT_EQ(CheckBeforeSave(entry("DL2XY", "V01"), rules, 'V').Refusal, SaveRefusal::Incomplete);
}

// A refusal that the check makes silently is told when the operator asks
// to store: the first missing part, in the program's language.
TEST(SilentRefusal, NamesWhatKeepsTheEntryFromBeingStored) {
  ContestRuleSet rules;
  // This entry passes every part the silent texts name: a well-formed call, date 1000 and time 0.
  ContestQsoRecord good;
  good.Call = "DL1ABC";
  good.QsoDate = 1000;
  good.QsoTime = 0;
  struct Case {
    std::function<void(ContestQsoRecord&, ContestRuleSet&)> change;
    SaveRefusal refusal;
    const char* german;
    const char* english;
  } cases[] = {
      {[](ContestQsoRecord& q, ContestRuleSet&) { q.Call = "12ABC"; }, SaveRefusal::Incomplete,
       "Fehler bei Rufzeichen-Angabe", "invalid call"},
      {[](ContestQsoRecord& q, ContestRuleSet&) { q.Call.clear(); }, SaveRefusal::Incomplete,
       "Fehler bei Rufzeichen-Angabe", "invalid call"},
      {[](ContestQsoRecord& q, ContestRuleSet&) { q.QsoTime = -1; }, SaveRefusal::Incomplete,
       "Fehler bei Zeit-Angabe", "invalid time"},
      {[](ContestQsoRecord& q, ContestRuleSet&) { q.QsoDate = -1; }, SaveRefusal::Incomplete,
       "Fehler bei Datums-Angabe", "invalid date"},
      {[](ContestQsoRecord&, ContestRuleSet& r) { r.SwlEntryFlag = 1; }, SaveRefusal::Incomplete,
       "Rufzeichen 2 fehlt", "call 2 missing"},
      {[](ContestQsoRecord&, ContestRuleSet&) {}, SaveRefusal::NoDok, "DOK fehlt", "DOK missing"},
      {[](ContestQsoRecord&, ContestRuleSet&) {}, SaveRefusal::Duplicate, "", ""},
  };
  // A duplicate gets no silent text in either language, and a NoDok refusal gets its text even
  // with nothing changed.
  for (const Case& c : cases) {
    ContestQsoRecord q = good;
    ContestRuleSet r = rules;
    // Changes are applied to copies, so no case affects the next.
    c.change(q, r);
    SCOPED_TRACE(c.german);
    LanguageFlag = 1;
    EXPECT_EQ(SilentRefusalText(q, r, c.refusal), c.german);
    LanguageFlag = 0;
    EXPECT_EQ(SilentRefusalText(q, r, c.refusal), c.english);
  }
  LanguageFlag = 1;
}

// After a refusal the focus goes to the field at fault: the first in the
// order Enter walks, the call of a duplicate, the DOK's field otherwise.
TEST(SilentRefusal, NamesTheFieldAtFaultInEnterOrder) {
  ContestRuleSet rules;
  // Received fields are a locator, then the DOK, then none, which is why a district refusal points
  // at ReceivedField2.
  rules.ReceivedKinds = {ExchangeKind::Locator, ExchangeKind::Dok, ExchangeKind::None};
  ContestQsoRecord good;
  good.Call = "DL1ABC";
  good.QsoDate = 1000;
  good.QsoTime = 0;
  struct Case {
    const char* what;
    std::function<void(ContestQsoRecord&, ContestRuleSet&)> change;
    SaveRefusal refusal;
    std::optional<EntryField> field;
  } cases[] = {
      {"bad call before all", [](ContestQsoRecord& q, ContestRuleSet&) { q.Call = "12ABC"; q.QsoTime = -1; },
       SaveRefusal::Incomplete, EntryField::Call},
      {"time before date", [](ContestQsoRecord& q, ContestRuleSet&) { q.QsoTime = -1; q.QsoDate = -1; },
       SaveRefusal::Incomplete, EntryField::Time},
      {"date", [](ContestQsoRecord& q, ContestRuleSet&) { q.QsoDate = -1; }, SaveRefusal::Incomplete,
       EntryField::Date},
      {"second call", [](ContestQsoRecord&, ContestRuleSet& r) { r.SwlEntryFlag = 1; }, SaveRefusal::Incomplete,
       EntryField::Call2},
      {"duplicate", [](ContestQsoRecord&, ContestRuleSet&) {}, SaveRefusal::Duplicate, EntryField::Call},
      {"district", [](ContestQsoRecord&, ContestRuleSet&) {}, SaveRefusal::District, EntryField::ReceivedField2},
      {"no DOK, two stations", [](ContestQsoRecord&, ContestRuleSet& r) { r.SwlEntryFlag = 1; },
       SaveRefusal::NoDok, EntryField::SentField2},
      {"accepted", [](ContestQsoRecord&, ContestRuleSet&) {}, SaveRefusal::None, std::nullopt},
  };
  // With several faults the earliest field in Enter order wins: the call before the time, the time
  // before the date.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContestQsoRecord q = good;
    ContestRuleSet r = rules;
    c.change(q, r);
    EXPECT_EQ(RefusedEntryField(q, r, c.refusal), c.field);
  }
}

}  // namespace
