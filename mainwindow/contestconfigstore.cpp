// Station description files ("OQRP" or "mssprint", the record id in six
// places right-aligned with blanks, ".STN") are plain Windows-1252 text:
//
//   line 1 bytes, CR (0x0D), LF (0x0A)
//   line 2 bytes, CR, LF
//   ...
//
// one line of the station memo per file line, every line ended by CR LF.
// Reading accepts lines ended by LF alone as well.
#include "contestconfigstore.h"

#include <fstream>

#include "inputcompletion.h"
#include "opstring.h"

namespace {

// Stored flags use 0xFF for yes and 0 for no; YesNo turns a bool into that byte.
constexpr std::uint8_t kYes = 0xFF;

std::uint8_t YesNo(bool value) { return value ? kYes : 0; }

// How far the take-over goes when a check refuses.
enum class Stage { Name, Station, Location, Dates, Options };

// Maps the refused field to the last take-over stage that still runs. StoreConfig compares stages
// with >=, so the order Name < Station < Location < Dates < Options matters. For example, a Dok
// refusal gives Station: the name and call/DOK are taken over, but the locator, dates and options
// are not. A Call refusal gives Location. A category refusal, or no refusal at all, runs every
// stage. Any other field stops before the options.
Stage LastStageBefore(const std::optional<ConfigRefusal>& refusal) {
  if (!refusal) return Stage::Options;
  switch (refusal->Field) {
    case ConfigField::Name:
    case ConfigField::PostCode:
    case ConfigField::Locator: return Stage::Name;
    case ConfigField::Dok: return Stage::Station;
    case ConfigField::Call: return Stage::Location;
    case ConfigField::CategoryGroup: return Stage::Options;
    default: return Stage::Dates;
  }
}

// The check sees the dates and times completed exactly as TakeOverDates will read them. Its DOK
// and LDK come from the stored contest record, not from the input. A clock counts as chosen when
// either radio value is set.
ConfigInput CheckInput(const ConfigStoreInput& in, const ContestRecord& contest) {
  ConfigInput check;
  check.ContestCode = in.ContestCode;
  check.AfterLog = in.AfterLog;
  check.Name = in.Name;
  check.PostCode = in.PostCode;
  check.Locator = in.Locator;
  check.Call = in.Call;
  check.Swl = in.Swl;
  check.DokField = in.Dok;
  check.RecordDok = contest.StationDok;
  check.RecordLdk = contest.StationLdk;
  check.DateFrom = CompleteDateText(in.DateFrom);
  check.DateTo = CompleteDateText(in.DateTo);
  check.TimeFrom = CompleteTimeText(in.TimeFrom);
  check.TimeTo = CompleteTimeText(in.TimeTo);
  check.ClockChosen = in.LocalClock || in.UtcClock;
  check.CategoryEnabled = in.CategoryEnabled;
  check.CategoryIndex = in.CategoryIndex;
  check.LocatorRequired = in.LocatorRequired;
  return check;
}

// The call is cut to the record width and copied to the settings' own call. In LDK contests the
// text goes to StationLdk with its blanks kept. Otherwise the blanks are removed and the text goes
// to StationDok. Only one of the two fields changes.
void TakeOverStation(const ConfigStoreInput& in, bool ldk, ConfigStoreResult& out) {
  out.Contest.StationCall = CutText(in.Call, kContestCallWidth);
  out.Settings.OwnCall = out.Contest.StationCall;
  if (ldk)
    out.Contest.StationLdk = CutText(in.Dok, kContestLdkWidth);
  else
    out.Contest.StationDok = CutText(WithoutBlanks(in.Dok), kContestDokWidth);
}

// The locator is cut once, and that same text lands in both the settings and the contest record.
// The SWL number is copied uncut.
void TakeOverLocation(const ConfigStoreInput& in, ConfigStoreResult& out) {
  out.Settings.OwnLocator = CutText(in.Locator, kLocatorWidth);
  out.Contest.StationLocator = out.Settings.OwnLocator;
  out.Settings.SwlNumber = in.Swl;
}

// DatesRead tells the caller that DateTimeTexts is filled, in the order date from, date to, time
// from, time to. Each text is completed before it is parsed.
void TakeOverDates(const ConfigStoreInput& in, ConfigStoreResult& out) {
  out.DatesRead = true;
  out.DateTimeTexts = {CompleteDateText(in.DateFrom), CompleteDateText(in.DateTo),
                       CompleteTimeText(in.TimeFrom), CompleteTimeText(in.TimeTo)};
  out.Contest.DateFrom = ReadContestDate(out.DateTimeTexts[0]);
  out.Contest.DateTo = ReadContestDate(out.DateTimeTexts[1]);
  out.Contest.TimeFrom = ReadContestTime(out.DateTimeTexts[2]);
  out.Contest.TimeTo = ReadContestTime(out.DateTimeTexts[3]);
}

// The RST inputs are inverted: a fixed RST stores "free" as 0. Each QSL default keeps only the
// first character, or 0 for empty text.
void TakeOverOptions(const ConfigStoreInput& in, ContestRecord& contest) {
  contest.WagCategory = 'D';
  contest.AutoTime = YesNo(in.AutoTime);
  contest.AutoDate = YesNo(in.AutoDate);
  contest.BandByTime = YesNo(in.BandByTime);
  contest.ReceivedRstFree = YesNo(!in.ReceivedRstFixed);
  contest.SentRstFree = YesNo(!in.SentRstFixed);
  contest.QslSentDefault = in.QslSent.empty() ? 0 : in.QslSent[0];
  contest.QslReceivedDefault = in.QslReceived.empty() ? 0 : in.QslReceived[0];
}

// Runs only without a refusal. The category is stored one-based, so index 0 becomes 1. A UTC clock
// stores offset 0; a local clock takes the rule set's offset.
void TakeOverCategory(const ConfigStoreInput& in, const ContestRuleSet& rules, ConfigStoreResult& out) {
  out.Contest.Category = static_cast<std::uint8_t>(in.CategoryIndex + 1);
  out.Settings.OwnName = CutText(in.OwnName, kSetupTextWidth);
  out.Settings.UtcHourOffset = in.UtcClock ? 0 : rules.ClockUtcOffset;
  out.Contest.StartSsb = YesNo(in.StartSsb);
  out.Contest.StartFm = YesNo(in.StartFm);
  out.Contest.StartPr = YesNo(in.StartPr);
}

// The participant's data become the setup record's defaults; the station's
// settings go with them, so that the file holds them from this store on.
void SetupDefaults(const ConfigStoreInput& in, bool ldk, SetupRecord& setup, ConfigStoreResult& out) {
  // Takes the name already cut by TakeOverCategory, so that step must run first.
  setup.OwnName = out.Settings.OwnName;
  setup.PostcodeTown = ComposeTownField(in.PostCode, in.Town);
  setup.Street = CutText(in.Street, kSetupTextWidth);
  setup.Country = CutText(in.Country, kSetupTextWidth);
  // The contest's post code is read back from the composed town field rather than taken from the
  // raw input.
  out.Contest.PostCode = CutText(TownFieldPostCode(setup.PostcodeTown), kPostCodeWidth);
  if (ldk)
    setup.OwnLdk = CutText(in.Dok, kContestLdkWidth);
  else
    setup.OwnDok = CutText(WithoutBlanks(in.Dok), kSetupDokWidth);
  WriteStationSettings(setup, out.Settings);
  // Only a print store reports an incomplete address, meaning an empty name, street or post
  // code/town.
  out.AddressIncomplete = in.Trigger == StoreTrigger::Print &&
                          (setup.OwnName.empty() || setup.Street.empty() || setup.PostcodeTown.empty());
}

}  // namespace

// Skips leading blanks, takes one optional sign, then reads digits up to the first non-digit. No
// digits gives 0. For example, " -42kg" gives -42. The value is clamped to INT32_MAX, so the most
// negative result is -INT32_MAX.
std::int32_t LeadingNumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT32_MAX) value = INT32_MAX;  // a longer row of digits stays at the limit
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

// -1 means "no value". It shows as "XX" for an age, "NM" for the Hsc style and "0" otherwise. Only
// the default style trims the picture's blanks.
std::string NumberFieldText(char contestCode, std::int32_t extraNumber) {
  switch (ConfigFieldsOf(contestCode).Style) {
    case NumberStyle::Age:
      return extraNumber == -1 ? "XX" : FormatLongByPicture("@@", extraNumber);
    case NumberStyle::Hsc:
      return extraNumber == -1 ? "NM" : FormatLongByPicture("#####", extraNumber);
    default:
      return extraNumber == -1 ? "0" : TrimBlanks(FormatLongByPicture("#####", extraNumber));
  }
}

// For every style except age, a field reading "0" is stored as -1, so a real zero reads back as
// "no value".
std::int32_t NumberFieldValue(char contestCode, std::string_view text) {
  if (ConfigFieldsOf(contestCode).Style == NumberStyle::Age) return text == "XX" ? -1 : LeadingNumberValue(text);
  return TrimBlanks(text) == "0" ? -1 : LeadingNumberValue(text);
}

// Contests without a station file prefix have no description file. The record id fills six places.
std::optional<std::string> StationDescriptionFile(std::string_view directory, char contestCode,
                                                  std::int32_t recordId) {
  const char* prefix = ConfigFieldsOf(contestCode).StationFilePrefix;
  if (!prefix) return std::nullopt;
  return AppendPathDelimiter(directory) + prefix + FormatLongByPicture("######", recordId) + ".STN";
}

// Binary mode keeps the CR so that exactly one trailing CR can be cut. That is what lets LF-only
// lines read the same. A file that cannot be opened gives nullopt; an empty file gives an empty
// list.
std::optional<std::vector<std::string>> ReadStationDescription(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Truncates any old file. False when the file cannot be opened or when any write or the flush
// fails.
bool WriteStationDescription(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines) out << line << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

std::optional<std::string> CheckExtraField(const ConfigFields& fields, char contestCode,
                                           const ExtraFieldInput& input, ContestRecord& contest) {
  // Writes the extra datum into the contest record and returns the refusal text, or nullopt when
  // the datum is accepted.
  switch (fields.Kind) {
    case ExtraFieldKind::None:
      return std::nullopt;
    case ExtraFieldKind::Number:
      if (fields.Style == NumberStyle::Text) {
        contest.MemberText = CutText(input.Text, fields.MaxLength);
        // In the text style, the category named by CategoryWithoutValue (when non-zero) is
        // accepted even with empty text.
        if (fields.CategoryWithoutValue != 0 && contest.Category == fields.CategoryWithoutValue)
          return std::nullopt;
      } else {
        contest.ExtraNumber = NumberFieldValue(contestCode, input.Text);
      }
      if (fields.Refusal && input.Text.empty()) return std::string(fields.Refusal);
      return std::nullopt;
    case ExtraFieldKind::ScoringGroup:
      // Group numbers outside 0 to 2 leave ExtraNumber unchanged.
      if (input.Group >= 0 && input.Group <= 2) contest.ExtraNumber = input.Group;
      return std::nullopt;
    case ExtraFieldKind::Question:
      contest.YesNo = YesNo(input.Yes);
      return std::nullopt;
    case ExtraFieldKind::Station:
      // Unique wins over BuiltKit: 3, then 2, else 0.
      if (fields.BuildKinds) contest.ExtraNumber = input.Unique ? 3 : input.BuiltKit ? 2 : 0;
      if (input.MemoGiven) return std::nullopt;
      return std::string("Sie haben keine Angaben zur Station get\xE4tigt.");
  }
  return std::nullopt;
}

ConfigStoreResult StoreConfig(const ConfigStoreInput& in, const ContestRecord& contest,
                              const ContestExtraRecord& extra, const StationSettings& settings,
                              const ContestRuleSet& rules, const ConfigStorePorts& ports) {
  // Works on copies of the records and leaves writing to the caller, which follows Outcome.
  ConfigStoreResult out;
  out.Contest = contest;
  out.Extra = extra;
  out.Settings = settings;
  const bool silent = in.Trigger == StoreTrigger::Silent;
  const bool ldk = IsLdkContest(in.ContestCode, rules);

  // A silent store skips the check, so Refusal stays empty and every take-over stage runs.
  if (!silent) out.Refusal = CheckConfigInput(CheckInput(in, contest), rules, ports.Ask);
  const Stage last = LastStageBefore(out.Refusal);
  // The name is taken over even when the check refuses.
  out.Contest.ContestName = CutText(in.Name, kContestNameWidth);
  if (last >= Stage::Station) TakeOverStation(in, ldk, out);
  if (last >= Stage::Location) TakeOverLocation(in, out);
  if (last >= Stage::Dates) TakeOverDates(in, out);
  if (last >= Stage::Options) TakeOverOptions(in, out.Contest);
  // A refusal returns the records as far as they were taken over.
  if (out.Refusal) {
    out.Outcome = StoreOutcome::Refused;
    return out;
  }

  TakeOverCategory(in, rules, out);
  // Without a ReadSetup port, or when it yields no record, Setup stays empty and the station
  // settings are not written through SetupDefaults.
  if (ports.ReadSetup) {
    if (std::optional<SetupRecord> setup = ports.ReadSetup()) {
      SetupDefaults(in, ldk, *setup, out);
      out.Setup = std::move(setup);
    }
  }

  const ConfigFields& fields = ConfigFieldsOf(in.ContestCode);
  // Runs in silent mode too and still writes into the contest. A silent store keeps ExtraRefusal
  // set but goes on to Write.
  out.ExtraRefusal = CheckExtraField(fields, in.ContestCode, in.Extra, out.Contest);
  if (out.ExtraRefusal && !silent) {
    out.Outcome = StoreOutcome::ExtraRefused;
    return out;
  }

  out.Extra.RstUnlocked = YesNo(in.RstUnlocked);
  out.Extra.LogUncountedDupes = YesNo(in.LogUncountedDupes);
  const std::uint8_t category = out.Contest.Category;
  // The start question is asked only when starting, for a contest that has one, with a category
  // that is non-zero and not the skip category, and only while the member text is empty.
  if (in.Trigger == StoreTrigger::Start && fields.StartQuestion && category != 0 &&
      category != fields.StartQuestionSkipCategory && out.Contest.MemberText.empty()) {
    out.StartQuestion = fields.StartQuestion;
    out.Outcome = StoreOutcome::AskToStart;
    return out;
  }
  out.Outcome = StoreOutcome::Write;
  return out;
}
