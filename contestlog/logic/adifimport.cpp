/*
 * Maps ADIF tags onto log fields and turns one read record into a band, a mode and entry texts,
 * plus the texts of the result box. AdifFieldMap keeps the ordered log fields with their mapped
 * tags, and the file's tags still unmapped. SetFileTags fills the tag list after a file is read,
 * and Map then moves tags from that list onto fields. Value reads a record through the mapping and
 * is the only way AdifBandAndMode and AdifEntryTextsOf get field values. Names and tags are
 * compared after UpperCaseGerman, so case never matters.
 */
#include "adifimport.h"

#include <algorithm>
#include <unordered_set>

#include "bandtable.h"
#include "numbertext.h"
#include "opstring.h"

namespace {

// These become the first entries of every field map, in this order.
constexpr const char* kFixedFields[] = {"CALL", "QSO_DATE", "TIME_ON", "RST_SENT", "RST_RCVD", "BAND", "FREQ", "MODE"};

bool EqualsNoCase(std::string_view a, std::string_view b) { return UpperCaseGerman(a) == UpperCaseGerman(b); }

bool AllDigits(std::string_view text) {
  // An empty text fails, so empty dates and times pass through the converters as empty.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// YYYYMMDD -> "dd.mm.yyyy", YYMMDD -> "dd.mm.yy"; other texts as they are.
std::string EntryDateOf(const std::string& value) {
  if (!AllDigits(value)) return value;
  // Eight digits are taken as year, month, day from the left, and six digits as two-digit year,
  // month, day; any other length of digits stays as it is.
  if (value.size() == 8) return value.substr(6, 2) + "." + value.substr(4, 2) + "." + value.substr(0, 4);
  if (value.size() == 6) return value.substr(4, 2) + "." + value.substr(2, 2) + "." + value.substr(0, 2);
  return value;
}

// HHMMSS and HHMM -> "hh:mm"; other texts as they are.
std::string EntryTimeOf(const std::string& value) {
  // "123456" gives "12:34": the seconds are dropped.
  if (AllDigits(value) && (value.size() == 6 || value.size() == 4)) return value.substr(0, 2) + ":" + value.substr(2, 2);
  return value;
}

bool IsContestBand(char band, const ContestRuleSet& rules) {
  // Blank is the "no band" code of the lookups below, and 0 an empty slot; neither counts even if
  // listed.
  return band != 0 && band != ' ' &&
         std::find(rules.BandLetters.begin(), rules.BandLetters.end(), band) != rules.BandLetters.end();
}

// The band a BAND value names: by alias, else by short or long name.
char BandNamed(std::string_view text) {
  if (text.empty()) return ' ';
  // The alias lookup answers blank when it knows no such name, and only then is the table
  // searched.
  const char byAlias = ToBaender::CodeOfName(text);
  if (byAlias != ' ') return byAlias;
  for (const TQz5Band& band : ToBaender::BandTable)
    if (EqualsNoCase(text, band.BandShortName) || EqualsNoCase(text, band.BandName)) return band.Code;
  return ' ';
}

// The frequency of a FREQ value in MHz; 0 when it does not read.
double FrequencyOf(std::string_view text) {
  if (text.empty()) return 0;
  double value = 0;
  int error = 0;
  ParseDecimal(text, value, error);
  // A parse error, zero or a negative value all give 0, which callers treat as no frequency.
  return error == 0 && value > 0 ? value : 0;
}

struct Split {
  std::string Report;
  std::string Field1;
  std::optional<std::string> Field2;
};

// "599012" -> 599 and 012; "59/12/345" -> "59/", 12 and 345.
Split SplitReport(const std::string& value) {
  Split split;
  // Callers pass at least four characters, so there are always three for the report.
  split.Report = value.substr(0, 3);
  const std::string rest = value.substr(3);
  // Only the first slash splits: with "59912/3/4", field 1 is "12" and field 2 is "3/4". Without a
  // slash, field 2 stays unset rather than empty.
  const auto slash = rest.find('/');
  if (slash == std::string::npos) {
    split.Field1 = rest;
  } else {
    split.Field1 = rest.substr(0, slash);
    split.Field2 = rest.substr(slash + 1);
  }
  return split;
}

}  // namespace

AdifFieldMap::AdifFieldMap(const std::array<std::string, 3>& exchangeCaptions) {
  auto add = [this](const std::string& name) {
    // Empty names and names already present (in any case) are skipped; a caption that equals a
    // fixed field adds nothing.
    if (!name.empty() && !FieldNamed(name)) fields_.push_back({name, {}});
  };
  for (const char* name : kFixedFields) add(name);
  add(exchangeCaptions[1]);
  add(exchangeCaptions[2]);
  // Caption 1 goes last; with no caption 1 the field is named "SRX".
  add(exchangeCaptions[0].empty() ? std::string("SRX") : exchangeCaptions[0]);
}

const AdifLogField* AdifFieldMap::FieldNamed(std::string_view name) const {
  for (const AdifLogField& field : fields_)
    if (EqualsNoCase(field.Name, name)) return &field;
  return nullptr;
}

void AdifFieldMap::SetFileTags(const std::vector<std::string>& tags) {
  fileTags_.clear();
  // Upper-case names already listed or mapped; a set keeps long tag lists
  // linear.
  std::unordered_set<std::string> taken = {"EOR"};
  for (const AdifLogField& field : fields_)
    if (!field.Tag.empty()) taken.insert(UpperCaseGerman(field.Tag));
  for (const std::string& tag : tags)
    if (!tag.empty() && taken.insert(UpperCaseGerman(tag)).second) fileTags_.push_back(tag);
}

bool AdifFieldMap::Map(std::string_view field, std::string_view tag) {
  const auto listed = std::find_if(fileTags_.begin(), fileTags_.end(),
                                   [&](const std::string& t) { return EqualsNoCase(t, tag); });
  auto* target = const_cast<AdifLogField*>(FieldNamed(field));
  // Refuses a tag not in the list, an unknown field, or a field already mapped, so a field holds
  // at most one tag.
  if (listed == fileTags_.end() || !target || !target->Tag.empty()) return false;
  target->Tag = *listed;
  // Removing the tag from the list means it cannot be mapped onto a second field.
  fileTags_.erase(listed);
  return true;
}

bool AdifFieldMap::AnyMapped() const {
  return std::any_of(fields_.begin(), fields_.end(), [](const AdifLogField& f) { return !f.Tag.empty(); });
}

std::string AdifFieldMap::ItemText(const AdifLogField& field) {
  return field.Tag.empty() ? field.Name : field.Name + " (" + field.Tag + ")";
}

std::string AdifFieldMap::Value(const AdifRecord& record, std::string_view name, std::string_view defaultText) const {
  // An empty name gives empty even when a default is passed.
  if (name.empty()) return {};
  std::string tag(name);
  // A listed but unmapped field gets an empty tag and so falls to the default; an unlisted name
  // such as "NAME" reads the tag of that name.
  if (const AdifLogField* field = FieldNamed(name)) tag = field->Tag;
  const std::string* value = tag.empty() ? nullptr : record.Find(tag);
  std::string text = value ? UpperCaseGerman(TrimBlanks(*value)) : std::string();
  return text.empty() ? std::string(defaultText) : text;
}

bool AdifModeAllowed(std::string_view mode, const ContestRuleSet& rules) {
  if (mode.empty()) return false;
  // Modes arrive upper-cased from Value; "RTTY" passes when the contest lists "DIGITAL", while
  // "CW" needs "CW" itself listed.
  const bool digital = mode != "CW" && mode != "SSB" && mode != "FM";
  return std::any_of(rules.ModeNames.begin(), rules.ModeNames.end(), [&](const std::string& name) {
    return !name.empty() && (name == mode || (name == "DIGITAL" && digital));
  });
}

AdifBandMode AdifBandAndMode(const AdifRecord& record, const AdifFieldMap& map, const ContestRuleSet& rules,
                             bool noCheck, std::string_view entryMode) {
  AdifBandMode result;
  const std::string mode = map.Value(record, "MODE", entryMode);
  // The mode is checked first, so a record wrong in both mode and band is refused for its mode.
  if (mode.empty() || (!noCheck && !AdifModeAllowed(mode, rules))) {
    result.Refusal = AdifRefusal::Mode;
    return result;
  }
  result.Mode = mode.substr(0, 6);

  const double frequency = FrequencyOf(map.Value(record, "FREQ"));
  const char ofFrequency = frequency > 0 ? ToBaender::CodeOfFrequency(frequency) : ' ';
  const char named = BandNamed(map.Value(record, "BAND"));
  auto usable = [&](char band) { return band != ' ' && (noCheck || IsContestBand(band, rules)); };
  // FREQ wins over BAND. If FREQ lies outside the contest's bands but BAND names one of them,
  // BAND's band is taken, and the frequency below becomes that band's default.
  if (usable(ofFrequency))
    result.Band = ofFrequency;
  else if (usable(named))
    result.Band = named;
  else {
    result.Refusal = AdifRefusal::Band;
    return result;
  }
  // When FREQ's band was taken, the frequency read is kept.
  result.Frequency = static_cast<float>(result.Band == ofFrequency ? frequency
                                                                   : ToBaender::FrequencyOfCode(result.Band));
  return result;
}

AdifEntryTexts AdifEntryTextsOf(const AdifRecord& record, const AdifFieldMap& map,
                                const std::array<std::string, 3>& exchangeCaptions,
                                const AdifEntryDefaults& defaults) {
  AdifEntryTexts texts;
  texts.Call = map.Value(record, "CALL");
  texts.Date = EntryDateOf(map.Value(record, "QSO_DATE"));
  texts.Time = EntryTimeOf(map.Value(record, "TIME_ON"));
  texts.Name = map.Value(record, "NAME", defaults.Name);
  texts.Qth = map.Value(record, "QTH", defaults.Qth);

  const std::string sent = map.Value(record, "RST_SENT");
  // "599" or shorter sets only the report; sent fields 1 and 2 stay unset and keep the entry's
  // values.
  if (sent.size() < 4) {
    texts.Sent[0] = sent.empty() ? defaults.SentReport : sent;
  } else {
    Split split = SplitReport(sent);
    // "599012" gives report "599" and field 1 "012", leaving field 2 unset.
    texts.Sent = {split.Report, split.Field1, split.Field2};
  }

  // Received field 1: what the report carried, else the field of exchange
  // caption 1, else SRX, else what the entry holds.
  auto field1 = [&](const std::string& carried) {
    if (!carried.empty()) return carried;
    // With caption 1 empty, this reads nothing, and the "SRX" lookup then goes through the field
    // named SRX in the map.
    std::string value = map.Value(record, exchangeCaptions[0]);
    if (value.empty()) value = map.Value(record, "SRX", defaults.ReceivedField1);
    return value;
  };
  const std::string received = map.Value(record, "RST_RCVD");
  std::optional<std::string> carried2;
  if (received.size() < 4) {
    texts.Received[0] = received.empty() ? defaults.ReceivedReport : received;
    // Received fields 1 to 3 are always set, possibly to an empty text, so they overwrite what the
    // entry held.
    texts.Received[1] = field1({});
  } else {
    Split split = SplitReport(received);
    texts.Received[0] = split.Report;
    texts.Received[1] = field1(split.Field1);
    carried2 = split.Field2;
  }
  // "599/5" carries an empty field 1, which falls back as above, and field 2 "5", which is used
  // here.
  texts.Received[2] = carried2 && !carried2->empty() ? *carried2 : map.Value(record, exchangeCaptions[1]);
  texts.Received[3] = map.Value(record, exchangeCaptions[2]);
  return texts;
}

std::string AdifResultText(const AdifImportCounts& counts) {
  std::string text = std::to_string(counts.Imported) + " Datens\xE4tze importiert";
  auto line = [&](int count, const char* what) {
    // Lines are added only for counts above 0, each after CR LF.
    if (count > 0) text += "\r\n" + std::to_string(count) + what;
  };
  line(counts.Duplicates, " Calls doppelt");
  line(counts.BandErrors, " fehlende oder falsche Bandangaben");
  line(counts.ModeErrors, " fehlende oder falsche Modeangaben");
  line(counts.Incomplete, " unvollst\xE4ndige Datens\xE4tze");
  const int unreadable = static_cast<int>(counts.Unreadable.size());
  line(unreadable, " Datens\xE4tze nicht lesbar");
  // The first name follows ": ", and the rest follow ", ".
  for (int i = 0; i < unreadable; ++i) text += (i == 0 ? ": " : ", ") + counts.Unreadable[i];
  constexpr std::size_t kBoxLength = 255;
  // 252 characters plus "..." give exactly the 255 limit.
  if (text.size() > kBoxLength) text = text.substr(0, kBoxLength - 3) + "...";
  return text;
}

std::string AdifRecordName(const AdifRecord& record, std::size_t number) {
  std::string name = "Nr. " + std::to_string(number);
  // CALL is read straight from the record, not through the mapping; it is trimmed but not
  // upper-cased, and at most 20 characters are shown.
  if (const std::string* call = record.Find("CALL")) {
    const std::string trimmed = TrimBlanks(*call);
    if (!trimmed.empty()) name += " (" + trimmed.substr(0, 20) + ")";
  }
  return name;
}
