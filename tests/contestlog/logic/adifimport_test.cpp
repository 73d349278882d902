/*
 * Tests the ADIF import logic: how a field map pairs the log's fields with a file's tags, which
 * modes a contest accepts, how band, frequency, mode, date, time and reports are taken from one
 * record, and how the import's result is worded. The helpers parse a single record, list a map's
 * item texts, map every field of a record to the tag of the same name, and fill a rule set from
 * mode names and band letters. Each test drives a library function through a table of cases and
 * names the failing case in its message.
 */
#include "adifimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Captions = std::array<std::string, 3>;

// The fields get a closing <EOR> so ReadAdif yields one record; at(0) throws rather than reading
// past an empty result if the text parses to no record.
AdifRecord RecordOf(const std::string& fields) { return ReadAdif(fields + "<EOR>").Records.at(0); }

// Each item reads "FIELD" while unmapped and "FIELD (TAG)" once mapped, as the checks of the first
// test show.
Strings Items(const AdifFieldMap& map) {
  Strings items;
  for (const AdifLogField& field : map.Fields()) items.push_back(AdifFieldMap::ItemText(field));
  return items;
}

// A map with every field mapped to the tag of its own name.
AdifFieldMap MappedByName(const Captions& captions, const AdifRecord& record) {
  AdifFieldMap map(captions);
  Strings tags;
  for (const AdifField& field : record.Fields) tags.push_back(field.Name);
  // The file's tags must be set before mapping, because Map refuses a tag the file does not have.
  map.SetFileTags(tags);
  for (const AdifField& field : record.Fields) map.Map(field.Name, field.Name);
  return map;
}

// Only the front of each fixed array is filled; later entries keep what a default ContestRuleSet
// holds.
ContestRuleSet Rules(std::vector<std::string> modes, std::vector<char> bands) {
  ContestRuleSet rules;
  std::copy(modes.begin(), modes.end(), rules.ModeNames.begin());
  std::copy(bands.begin(), bands.end(), rules.BandLetters.begin());
  return rules;
}

}  // namespace

TEST(AdifFieldMap, ListsTheLogFieldsAndMapsEachTagOnce) {
  AdifFieldMap map({"DOK", "Klasse", ""});
  EXPECT_EQ(Items(map), (Strings{"CALL", "QSO_DATE", "TIME_ON", "RST_SENT", "RST_RCVD", "BAND", "FREQ", "MODE",
                                 "Klasse", "DOK"}));
  EXPECT_EQ(Items(AdifFieldMap({"", "", ""})).back(), "SRX");
  EXPECT_EQ(Items(AdifFieldMap({"MODE", "", "Klasse"})).back(), "Klasse");  // MODE is listed once

  // "EOR" is dropped and "call" repeats CALL regardless of case, so three tags remain; a tag that
  // gets mapped then leaves the list.
  map.SetFileTags({"CALL", "STATE", "EOR", "call", "MODE"});
  EXPECT_EQ(map.FileTags(), (Strings{"CALL", "STATE", "MODE"}));
  EXPECT_FALSE(map.AnyMapped());
  EXPECT_TRUE(map.Map("CALL", "CALL"));
  EXPECT_TRUE(map.Map("dok", "state"));
  EXPECT_FALSE(map.Map("MODE", "CALL")) << "a tag is used once";
  EXPECT_FALSE(map.Map("CALL", "MODE")) << "a field is mapped once";
  EXPECT_FALSE(map.Map("NAME", "MODE")) << "not a log field";
  EXPECT_FALSE(map.Map("BAND", "FREQ")) << "not a tag of the file";
  EXPECT_TRUE(map.AnyMapped());
  EXPECT_EQ(map.FileTags(), Strings{"MODE"});
  EXPECT_EQ(AdifFieldMap::ItemText(map.Fields()[0]), "CALL (CALL)");
  // Index 9 is the tenth item, the DOK caption, since the captions follow the eight standard
  // fields in reverse order.
  EXPECT_EQ(AdifFieldMap::ItemText(map.Fields()[9]), "DOK (STATE)");

  // A second file lists its tags without those already mapped.
  map.SetFileTags({"CALL", "STATE", "BAND"});
  EXPECT_EQ(map.FileTags(), Strings{"BAND"});
}

TEST(AdifFieldMap, ValueOfALogField) {
  // The values are written in lower case and CALL with a leading space, to show that Value
  // upper-cases and trims what it reads.
  const AdifRecord record = RecordOf("<CALL:6> dl1ab<KLASSE:1>a<STATE:3>v01<NAME:6>J\xFCrgen<FREQ_RX:5>7.010");
  AdifFieldMap map({"DOK", "Klasse", ""});
  map.SetFileTags({"CALL", "KLASSE", "STATE", "NAME", "FREQ_RX"});
  ASSERT_TRUE(map.Map("DOK", "STATE"));
  ASSERT_TRUE(map.Map("Klasse", "KLASSE"));
  const struct {
    const char* name;
    const char* defaultText;
    const char* value;
  } cases[] = {
      {"DOK", "", "V01"},             // mapped, in upper case
      {"KLASSE", "", "A"},            // a caption found without regard to case
      {"CALL", "", ""},               // listed but unmapped: never from the file
      {"CALL", "DL0XX", "DL0XX"},     // ... it keeps what the field holds
      {"NAME", "", "J\xDCRGEN"},      // not listed: read from its own tag
      {"QTH", "Bonn", "Bonn"},        // missing tag: the default
      {"FREQ", "", ""},               // FREQ_RX is not FREQ
      {"", "x", ""},                  // no name, no value
  };
  // The default text is returned whenever the file gives nothing for the name, including a listed
  // field left unmapped.
  for (const auto& c : cases) EXPECT_EQ(map.Value(record, c.name, c.defaultText), c.value) << c.name;
  // Mapped by name, CALL reads " dl1ab" from the file and returns it trimmed and upper-cased.
  EXPECT_EQ(MappedByName({"", "", ""}, record).Value(record, "CALL"), "DL1AB");
}

// DIGITAL admits any non-voice mode, such as RTTY or FT8, while SSB and FM stay out; CW passes as
// a listed mode, and an empty mode never passes.
TEST(AdifModeAllowed, ContestModesAndDigital) {
  const ContestRuleSet cwSsb = Rules({"CW", "SSB"}, {'b'});
  const ContestRuleSet digital = Rules({"CW", "DIGITAL"}, {'b'});
  const struct {
    const ContestRuleSet* rules;
    const char* mode;
    bool allowed;
  } cases[] = {
      {&cwSsb, "CW", true},    {&cwSsb, "SSB", true},     {&cwSsb, "FM", false}, {&cwSsb, "RTTY", false},
      {&cwSsb, "", false},     {&digital, "RTTY", true},  {&digital, "FT8", true}, {&digital, "SSB", false},
      {&digital, "FM", false}, {&digital, "CW", true},    {&digital, "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AdifModeAllowed(c.mode, *c.rules), c.allowed) << c.mode;
}

// A frequency inside a contest band sets the band; otherwise BAND gives the letter and a fixed
// frequency (40M gives 7.15), and without a usable BAND the record is refused. Skipping checks
// admits any band or mode, but the band must still be readable, and the mode is cut to six
// characters, so CONTEST becomes CONTES. A missing mode takes the entry's mode, here the "SSB"
// passed last.
TEST(AdifBandAndMode, BandFromFrequencyElseFromBandAndNeverBlank) {
  const ContestRuleSet rules = Rules({"CW", "SSB"}, {'b', 'c', 'e'});  // 80, 40, 20 m
  const struct {
    const char* name;
    std::string fields;
    bool noCheck;
    AdifRefusal refusal;
    char band;
    float frequency;
    const char* mode;
  } cases[] = {
      {"frequency in a contest band", "<FREQ:5>3.512<BAND:3>40M<MODE:2>CW", false, AdifRefusal::None, 'b', 3.512f, "CW"},
      {"decimal comma", "<FREQ:6>14,025<MODE:2>CW", false, AdifRefusal::None, 'e', 14.025f, "CW"},
      {"frequency outside: BAND", "<FREQ:5>21.05<BAND:3>40M<MODE:2>CW", false, AdifRefusal::None, 'c', 7.15f, "CW"},
      {"frequency in no band: BAND", "<FREQ:4>99.9<BAND:3>20m<MODE:2>CW", false, AdifRefusal::None, 'e', 14, "CW"},
      {"unreadable frequency: BAND", "<FREQ:6>14.0x5<BAND:3>40M<MODE:2>CW", false, AdifRefusal::None, 'c', 7.15f, "CW"},
      {"BAND alone", "<BAND:3>20M<MODE:3>SSB", false, AdifRefusal::None, 'e', 14, "SSB"},
      {"BAND by long name", "<BAND:4>80 m<MODE:3>SSB", false, AdifRefusal::None, 'b', 3.5f, "SSB"},
      {"neither in the contest", "<FREQ:5>21.05<BAND:3>15M<MODE:2>CW", false, AdifRefusal::Band, 0, 0, ""},
      {"no band at all", "<MODE:2>CW", false, AdifRefusal::Band, 0, 0, ""},
      {"unchecked: any band", "<FREQ:5>21.05<BAND:3>40M<MODE:2>CW", true, AdifRefusal::None, 'g', 21.05f, "CW"},
      {"unchecked: still a band", "<FREQ:1>x<BAND:3>9KM<MODE:2>CW", true, AdifRefusal::Band, 0, 0, ""},
      {"mode not in the contest", "<FREQ:5>3.512<MODE:4>RTTY", false, AdifRefusal::Mode, 0, 0, ""},
      {"unchecked: any mode", "<FREQ:5>3.512<MODE:7>CONTEST", true, AdifRefusal::None, 'b', 3.512f, "CONTES"},
      {"no mode: the entry's", "<FREQ:5>3.512", false, AdifRefusal::None, 'b', 3.512f, "SSB"},
      {"lower-case mode", "<FREQ:5>3.512<MODE:2>cw", false, AdifRefusal::None, 'b', 3.512f, "CW"},
  };
  for (const auto& c : cases) {
    const AdifRecord record = RecordOf(c.fields);
    const AdifBandMode result = AdifBandAndMode(record, MappedByName({"", "", ""}, record), rules, c.noCheck, "SSB");
    EXPECT_EQ(result.Refusal, c.refusal) << c.name;
    // A refused record's band, frequency and mode are left unchecked.
    if (c.refusal != AdifRefusal::None) continue;
    EXPECT_EQ(result.Band, c.band) << c.name;
    EXPECT_FLOAT_EQ(result.Frequency, c.frequency) << c.name;
    EXPECT_EQ(result.Mode, c.mode) << c.name;
  }
}

// Dates of eight digits become dd.mm.yyyy and of six dd.mm.yy; times of four or six digits become
// hh:mm, dropping seconds, and any other form is kept. A report longer than three characters
// splits, so "599012" gives report "599" and received field 1 "012". With captions 1 and 2 set,
// "59/12/345" fills three received fields. Received field 1 falls back to SRX, then to the default
// "V99".
TEST(AdifEntryTextsOf, DateTimeAndReports) {
  const AdifEntryDefaults defaults{"599", "599", "V99", "Otto", "Rostock"};
  const struct {
    const char* name;
    Captions captions;
    std::string fields;
    std::string date, time;
    std::array<std::optional<std::string>, 3> sent;
    std::array<std::optional<std::string>, 4> received;
  } cases[] = {
      {"eight-digit date, six-digit time", {"", "", ""}, "<QSO_DATE:8>20130205<TIME_ON:6>100759", "05.02.2013",
       "10:07", {"599"}, {"599", "V99", "", ""}},
      {"six-digit date, four-digit time", {"", "", ""}, "<QSO_DATE:6>130205<TIME_ON:4>0907", "05.02.13", "09:07",
       {"599"}, {"599", "V99", "", ""}},
      {"other forms stay", {"", "", ""}, "<QSO_DATE:10>2013-02-05<TIME_ON:3>907", "2013-02-05", "907", {"599"},
       {"599", "V99", "", ""}},
      {"report with field 1", {"", "", ""}, "<RST_RCVD:6>599012<RST_SENT:6>579007", "", "", {"579", "007", {}},
       {"599", "012", "", ""}},
      {"report with fields 1 and 2", {"DOK", "LOC", ""}, "<RST_RCVD:9>59/12/345", "", "", {"599"},
       {"59/", "12", "345", ""}},
      {"short reports", {"", "", ""}, "<RST_RCVD:2>57<RST_SENT:3>55N", "", "", {"55N"}, {"57", "V99", "", ""}},
      {"SRX without caption 1", {"", "", ""}, "<SRX:2>12", "", "", {"599"}, {"599", "12", "", ""}},
      {"caption fields", {"DOK", "LOC", "NR"}, "<DOK:3>V01<LOC:6>JO64AA<NR:1>7<SRX:2>12", "", "", {"599"},
       {"599", "V01", "JO64AA", "7"}},
      {"SRX when caption 1's field is empty", {"DOK", "", ""}, "<SRX:2>12", "", "", {"599"}, {"599", "12", "", ""}},
      {"a carried field 1 wins", {"DOK", "LOC", ""}, "<RST_RCVD:6>599012<DOK:3>V01<LOC:4>JO64", "", "", {"599"},
       {"599", "012", "JO64", ""}},
  };
  for (const auto& c : cases) {
    // Every record gets a CALL so that the call and the default name are checked in each case.
    const AdifRecord record = RecordOf(c.fields + "<CALL:5>DL1AB");
    const AdifEntryTexts texts = AdifEntryTextsOf(record, MappedByName(c.captions, record), c.captions, defaults);
    EXPECT_EQ(texts.Call, "DL1AB") << c.name;
    EXPECT_EQ(texts.Date, c.date) << c.name;
    EXPECT_EQ(texts.Time, c.time) << c.name;
    EXPECT_EQ(texts.Sent, c.sent) << c.name;
    EXPECT_EQ(texts.Received, c.received) << c.name;
    EXPECT_EQ(texts.Name, "Otto") << c.name;
  }
}

TEST(AdifResultText, CountsOnTheirLines) {
  // Lines are joined by CR LF, and every count but the imported one is left out when it is zero.
  // The counts run in order: imported, duplicate calls, wrong bands, wrong modes, incomplete
  // records, then the unreadable records' names.
  EXPECT_EQ(AdifResultText({}), "0 Datens\xE4tze importiert");
  EXPECT_EQ(AdifResultText({12, 3, 2, 1, 4, {}}),
            "12 Datens\xE4tze importiert\r\n3 Calls doppelt\r\n2 fehlende oder falsche Bandangaben\r\n"
            "1 fehlende oder falsche Modeangaben\r\n4 unvollst\xE4ndige Datens\xE4tze");
  EXPECT_EQ(AdifResultText({100000, 0, 0, 0, 1, {}}),
            "100000 Datens\xE4tze importiert\r\n1 unvollst\xE4ndige Datens\xE4tze");
  // Unreadable records are named; the box stays within 255 characters.
  EXPECT_EQ(AdifResultText({2, 0, 0, 0, 0, {"Nr. 3 (DL4DD)", "Nr. 7"}}),
            "2 Datens\xE4tze importiert\r\n2 Datens\xE4tze nicht lesbar: Nr. 3 (DL4DD), Nr. 7");
  // Sixty names far exceed 255 characters, so the text is cut to 252 and ends with "...".
  const std::string many = AdifResultText({0, 0, 0, 0, 0, Strings(60, "Nr. 12345 (DL1ABC)")});
  EXPECT_EQ(many.size(), 255u);
  EXPECT_EQ(many.substr(252), "...");
  AdifRecord cut;
  cut.Fields = {{"MODE", "CW"}, {"CALL", " DL4DD "}};
  // The call is trimmed of spaces, and a record without a call is named by its number alone.
  EXPECT_EQ(AdifRecordName(cut, 3), "Nr. 3 (DL4DD)");
  EXPECT_EQ(AdifRecordName({}, 9), "Nr. 9");
}
