// The decisions of the WAG configuration dialog that need no window: the
// presets of a new contest, the defaults of every record, the fields that a
// participant category sets, the participation types it offers, the per-band
// totals as the dialog shows them, and the store: the dialog's inputs in,
// the contest record, the station address and the settings out.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contestrecord.h"
#include "setuprecord.h"

// Radio index of the participant category and the letter stored for it.
inline constexpr int kWagCategoryDl = 0;
inline constexpr int kWagCategoryAbroad = 1;
inline constexpr int kWagCategorySwl = 2;
inline constexpr int kWagCategoryStarter = 3;

// Storing: 0 'D', 1 'A', 3 'C', any other 'E'. Reading: 'C' 3, 'D' 0, 'A' 1,
// any other 2.
char WagCategoryOfIndex(int index);
int IndexOfWagCategory(char category);

// The participant category items and the participation types of the form
// (the seventh type, the listener's, only in the SWL category).
const std::vector<std::string>& WagCategoryItems();
const std::vector<std::string>& WagParticipationItems();
// The listener's type as the category change adds it again.
inline constexpr const char* kWagSwlTypeAdded = "g. SWL (Single OP)";
// The placeholder of an untouched licence date.
inline constexpr const char* kLicencePlaceholder = "DD.MM.YYYY";

// A new contest: the cleared record with the WAG presets. A call that does
// not begin with 'D' makes the station a participant abroad.
ContestRecord NewWagContest(const std::string& ownCall, const std::string& ownLocator, std::int32_t today);
// Dates and times not set: no dates, 15:00:00 to 14:59:59.
void ApplyWagRecordDefaults(ContestRecord& contest);

// What choosing a participant category puts into the dialog.
struct WagCategoryFields {
  std::string Licence;         // text of the licence field
  int LicenceWidth = 0, LicenceLeft = 0;
  std::string LicenceCaption;  // "Lizenz seit" / "Contestteilnahmen"
  std::string DokCaption;      // "DOK" / "Distrikt"
  std::string Dok;             // the own DOK or its district letter
  int DokWidth = 0, DokLeft = 0, DokMaxLength = 0;
  std::string TimeFrom, TimeTo;
  bool SwlOnly = false;        // the participation type is fixed to the listener's
};
WagCategoryFields WagCategoryFieldsFor(int categoryIndex, const ContestRecord& contest);
// The same for a category clicked while the dialog is shown: what the
// operator typed stays where the field keeps its meaning (between the
// categories other than the starters', and between starters); the licence
// field going from a date to the starter's participations shows the stored
// count, the district takes the typed DOK's first letter, and the DOK
// coming back from a district letter is the stored DOK when it begins
// with that letter.
WagCategoryFields WagCategoryFieldsOnClick(int categoryIndex, int shownIndex, const ContestRecord& contest,
                                           const std::string& typedLicence, const std::string& typedDok);
// The participation items after a category change: the SWL category gets
// the listener's type back, every other one loses a seventh item.
std::vector<std::string> WagParticipationItemsFor(int categoryIndex, std::vector<std::string> items);

// The "Auswertung" group: per band (80, 40, 20, 15, 10 m) the QSOs,
// multipliers and points, and the four total texts.
struct WagTotalsTexts {
  std::array<std::string, 5> Qsos, Multis, Points;
  std::string QsoTotal, MultiTotal, PointsTotal, Score;
};
WagTotalsTexts WagTotalsOf(const ContestRecord& contest);

// The dialog's inputs to the store, as typed (dates and times completed).
struct WagStoreInput {
  std::string Name, Town, Street, Country, OwnerName;
  std::string Dok, Call, Swl;
  std::string DateFrom, DateTo, TimeFrom, TimeTo;
  std::string Licence, QslSent, QslReceived;
  int CategoryIndex = kWagCategoryDl;
  int ParticipationIndex = -1;
  bool AutoDate = false, AutoTime = false, SingleEntry = false;
  bool PresetRstSent = false, PresetRstReceived = false;  // ticked: the report is preset
  bool ClockButtonsVisible = true, ClockLocal = false, ClockUtc = false;
  bool StartSsb = false;
  bool AfterLog = false;
  std::int32_t RulesUtcOffset = 0;  // the main window's rule set's offset
};

// The fields a refusal points at.
enum class WagField { Name, Town, Call, Participation, ClockGroup, Dok, Licence };

struct WagRefusal {
  WagField Field;
  std::string Text;       // the box's text; empty when a question was answered No
  bool Coloured = true;   // the field turns light red
  bool operator==(const WagRefusal&) const = default;
};

// The settings and the station address that a successful store applies.
struct WagStationChange {
  std::string OwnCall, SwlNumber, OwnName;
  std::int32_t UtcHourOffset = 0;
  std::string Town, Street, Country;
};

struct WagStoreOutcome {
  ContestRecord Contest;  // the record as far as the store took values over
  std::optional<WagRefusal> Refusal;
  WagStationChange Station;  // valid without a refusal
};

// The store's checks and values in their order; `ask` puts a Yes/No question
// (not asked after the log). The first refusal ends it with the values taken
// over before it.
WagStoreOutcome PrepareWagStore(const ContestRecord& contest, const WagStoreInput& input,
                                const std::function<bool(const std::string&)>& ask);

// The station's name and address into the setup record.
void ApplyWagAddress(SetupRecord& setup, const WagStationChange& station);
// Name, street or town missing.
bool WagAddressIncomplete(const SetupRecord& setup);

// Texts of the store.
inline constexpr const char* kWagStoreFailed = "Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden.";
inline constexpr const char* kWagAddressIncomplete = "Die Adress-Angaben sind nicht vollst\xE4ndig.";
inline constexpr const char* kWagAddressNotWritten = "Die Adress-Angaben konnten nicht gespeichert werden.";
