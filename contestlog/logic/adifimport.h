// The ADIF import without windows: which file tag fills which log field,
// the values one record gives the entry fields, the band and mode a record
// is logged on (or why it is refused), and the result box's text.
//
// The log window writes the texts into its entry fields and stores the
// entry through its normal checks and saving; the mapping dialog shows
// and changes an AdifFieldMap.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adifreader.h"
#include "contestruleset.h"

// One log field of the mapping: its name and the file tag mapped to it
// (empty while unmapped).
struct AdifLogField {
  std::string Name;
  std::string Tag;
};

class AdifFieldMap {
 public:
  // The fixed fields CALL, QSO_DATE, TIME_ON, RST_SENT, RST_RCVD, BAND,
  // FREQ and MODE, then exchange captions 2 and 3 and caption 1 (or "SRX"
  // without one), each once.
  explicit AdifFieldMap(const std::array<std::string, 3>& exchangeCaptions);

  const std::vector<AdifLogField>& Fields() const { return fields_; }
  // The file's tags that are not mapped yet.
  const std::vector<std::string>& FileTags() const { return fileTags_; }
  // Lists the tags of a newly read file; the mappings made stay, and the
  // tags they use are not listed again.
  void SetFileTags(const std::vector<std::string>& tags);
  // Maps a listed tag onto an unmapped field (names compared without regard
  // to case); the tag leaves the list. False when either is not available.
  bool Map(std::string_view field, std::string_view tag);
  bool AnyMapped() const;
  // "CALL (CALL)" for a mapped field, the name alone for an unmapped one.
  static std::string ItemText(const AdifLogField& field);

  // The value of a log field in a record, trimmed and in upper case, or
  // the default when it is empty: a listed field takes the value of its
  // mapped tag (none while unmapped); a name that is not listed is read
  // from the tag of that name. Empty for an empty name.
  std::string Value(const AdifRecord& record, std::string_view name, std::string_view defaultText = {}) const;

 private:
  const AdifLogField* FieldNamed(std::string_view name) const;

  std::vector<AdifLogField> fields_;
  std::vector<std::string> fileTags_;
};

// A mode is taken when one of the contest's modes equals it, or one is
// "DIGITAL" and it is neither CW, SSB nor FM; never an empty mode.
bool AdifModeAllowed(std::string_view mode, const ContestRuleSet& rules);

enum class AdifRefusal {
  None,
  Mode,        // the mode is missing or not one of the contest's
  Band,        // neither FREQ nor BAND gives a (contest) band
  Incomplete,  // no date, no time or no valid call
};

struct AdifBandMode {
  AdifRefusal Refusal = AdifRefusal::None;
  char Band = 0;         // BandCode
  std::string Mode;      // up to 6 characters
  float Frequency = 0;   // MHz, within the band
};

// The band and mode of a record. The mode is MODE (the entry's mode when
// the record has none). The band is that of FREQ when it lies in one of
// the contest's bands, else the one BAND names (its alias, short or long
// name) when it is a contest band; with `noCheck` any band, and any mode,
// is taken. An unreadable FREQ counts as none. The frequency is FREQ when
// it lies in the band, else the band's default frequency.
AdifBandMode AdifBandAndMode(const AdifRecord& record, const AdifFieldMap& map, const ContestRuleSet& rules,
                             bool noCheck, std::string_view entryMode);

// What the entry fields hold before a record is written into them.
struct AdifEntryDefaults {
  std::string SentReport;      // eRSTs1
  std::string ReceivedReport;  // eRSTr1
  std::string ReceivedField1;  // eRSTr2
  std::string Name;
  std::string Qth;
};

// The texts a record gives the entry fields; a row field without a value
// (nullopt) keeps what it holds.
struct AdifEntryTexts {
  std::string Call;
  std::string Date;  // "dd.mm.yyyy" from YYYYMMDD, "dd.mm.yy" from YYMMDD
  std::string Time;  // "hh:mm" from HHMMSS or HHMM
  std::string Name;
  std::string Qth;
  std::array<std::optional<std::string>, 3> Sent;      // eRSTs1..eRSTs3
  std::array<std::optional<std::string>, 4> Received;  // eRSTr1..eRSTr4
};

// A report of four characters or more carries the exchange: its first
// three characters are the report, the rest field 1, or fields 1 and 2
// split at "/". Received field 1 otherwise comes from exchange caption 1's
// field, else SRX; fields 2 and 3 from captions 2 and 3. Call, date and
// time have no default: a record without them is incomplete.
AdifEntryTexts AdifEntryTextsOf(const AdifRecord& record, const AdifFieldMap& map,
                                const std::array<std::string, 3>& exchangeCaptions,
                                const AdifEntryDefaults& defaults);

struct AdifImportCounts {
  int Imported = 0;
  int Duplicates = 0;
  int BandErrors = 0;
  int ModeErrors = 0;
  int Incomplete = 0;
  // The records the file could not give whole, as AdifRecordName names them.
  std::vector<std::string> Unreadable;
};

// "Nr. 12 (DL1ABC)": a record by its place in the file (from 1) and its
// CALL, when it has one.
std::string AdifRecordName(const AdifRecord& record, std::size_t number);

// "N Datensätze importiert", then a line for each count of refusals above
// 0, joined by CR LF; the unreadable records are named after their count.
// At most 255 characters.
std::string AdifResultText(const AdifImportCounts& counts);
