/*
 * Turns the WAG configuration dialog's choices into stored values and back, with no window
 * involved. NewWagContest and ApplyWagRecordDefaults fill a contest record's presets.
 * WagCategoryFieldsFor and WagCategoryFieldsOnClick compute the captions, layout values and texts
 * of the licence and DOK fields for a category radio index, and WagParticipationItemsFor adds or
 * drops the seventh participation item. WagTotalsOf formats the record's per-band counts for the
 * evaluation group. PrepareWagStore copies the dialog inputs into a copy of the record in a fixed
 * order and stops at the first refusal; ApplyWagAddress then writes the returned station address
 * into the setup record.
 */
#include "wagconfig.h"

#include "opdate.h"
#include "opstring.h"

namespace {

// The byte stored for a ticked option; YesNo maps false to 0.
constexpr std::uint8_t kYes = 0xFF;
// String widths of the record's fields; Cut shortens longer input to them, e.g. a 14-character
// call keeps its first 12.
constexpr int kTitleWidth = 25;
constexpr int kCallWidth = 12;
constexpr int kDokWidth = 8;
constexpr int kLicenceWidth = 10;
constexpr int kLocatorWidth = 6;
constexpr int kAddressWidth = 50;

// Keeps at most width characters; shorter text comes back unchanged and is never padded.
std::string Cut(const std::string& text, int width) {
  return text.size() > static_cast<std::size_t>(width) ? text.substr(0, static_cast<std::size_t>(width)) : text;
}

std::uint8_t YesNo(bool value) { return value ? kYes : 0; }

// Gives the zero char for empty text, so an empty QSL default is stored as 0.
char FirstChar(const std::string& text) { return text.empty() ? 0 : text[0]; }

// A number by a picture of `places` digit places; a number the 32-bit
// routine cannot take fills the places with '*' as a too large one does.
std::string Picture(const char* picture, std::int64_t value) {
  // The number of stars equals the picture's length, e.g. "#####" gives five.
  if (value < INT32_MIN || value > INT32_MAX) return RepeatChar('*', static_cast<int>(std::string(picture).size()));
  return FormatLongByPicture(picture, static_cast<std::int32_t>(value));
}

}  // namespace

// Indexes 0, 1 and 3 have their own letters; index 2 (SWL) and any out-of-range index give 'E'.
char WagCategoryOfIndex(int index) {
  switch (index) {
    case kWagCategoryDl: return 'D';
    case kWagCategoryAbroad: return 'A';
    case kWagCategoryStarter: return 'C';
    default: return 'E';
  }
}

// Reverses WagCategoryOfIndex; 'E' and any unknown letter, including 0, select the SWL index 2.
int IndexOfWagCategory(char category) {
  switch (category) {
    case 'C': return kWagCategoryStarter;
    case 'D': return kWagCategoryDl;
    case 'A': return kWagCategoryAbroad;
    default: return kWagCategorySwl;
  }
}

// The item order follows the index constants (0 DL, 1 abroad, 2 SWL, 3 starter), so a radio index
// picks its item directly.
const std::vector<std::string>& WagCategoryItems() {
  static const std::vector<std::string> items{"Teilnehmer aus DL", "Teilnehmer aus dem Ausland", "SWL",
                                              "Ausbildungscontest / Starter"};
  return items;
}

// Seven items; the last, at index 6, is the listener's type that WagParticipationItemsFor removes
// for any category other than SWL.
const std::vector<std::string>& WagParticipationItems() {
  static const std::vector<std::string> items{
      "Single operator - allbands - CW bis 100 Watt ",
      "Single OP - allbands - CW >100 Watt ",
      "Single OP - allbands - mixed bis 100 Watt ",
      "Single OP - allbands - mixed >100 Watt ",
      "Single OP - allbands - mixed - QRP (max. 5 Watt Output) ",
      "Multi  operator",
      "SWL (Single OP)",
  };
  return items;
}

// Starts from a default ContestRecord and sets the WAG presets: contest code 'W', automatic date
// and time, both reports free, DateTo -1 as in ApplyWagRecordDefaults, and category 'D'.
ContestRecord NewWagContest(const std::string& ownCall, const std::string& ownLocator, std::int32_t today) {
  ContestRecord contest;
  contest.StationLocator = Cut(ownLocator, kLocatorWidth);
  contest.StationCall = Cut(ownCall, kCallWidth);
  contest.DateFrom = today;
  contest.DateTo = -1;
  contest.Preset71 = kYes;
  contest.Preset72 = 1;
  contest.ContestCode = 'W';
  contest.AutoDate = kYes;
  contest.AutoTime = kYes;
  contest.WagCategory = 'D';
  contest.ReceivedRstFree = 0;
  contest.SentRstFree = 0;
  contest.Preset195 = kYes;
  contest.SingleEntryField = 0;
  // The call is trimmed before the test, so leading blanks do not move a DL call abroad, and an
  // empty call keeps 'D'; e.g. "OE1ABC" gives 'A' with Preset195 cleared, "DL1ABC" stays 'D'.
  const std::string call = TrimBlanks(ownCall);
  if (!call.empty() && call[0] != 'D') {
    contest.WagCategory = 'A';
    contest.Preset195 = 0;
  }
  return contest;
}

void ApplyWagRecordDefaults(ContestRecord& contest) {
  // Only zero counts as unset, so a record whose dates and times are already set is left as it is.
  if (contest.DateFrom == 0) contest.DateFrom = -1;
  if (contest.DateTo == 0) contest.DateTo = -1;
  if (contest.TimeFrom == 0) contest.TimeFrom = ParseTimePicture("HH:MM:SS", "15:00:00");
  if (contest.TimeTo == 0) contest.TimeTo = ParseTimePicture("HH:MM:SS", "14:59:59");
}

// Starters get the participation-count caption and a one-character district field with 12:00 to
// 14:30; every other category gets the licence placeholder, the full DOK of up to 8 characters and
// 15:00 to 14:59.
WagCategoryFields WagCategoryFieldsFor(int categoryIndex, const ContestRecord& contest) {
  WagCategoryFields fields;
  fields.SwlOnly = categoryIndex == kWagCategorySwl;
  if (categoryIndex == kWagCategoryStarter) {
    fields.Licence = contest.LicenceDate;
    fields.LicenceWidth = 60;
    fields.LicenceLeft = 477;
    fields.LicenceCaption = "Contestteilnahmen";
    fields.DokCaption = "Distrikt";
    fields.DokWidth = 40;
    fields.DokLeft = 305;
    // The district is the stored DOK's first character; an empty DOK gives an empty district.
    fields.Dok = contest.StationDok.substr(0, 1);
    fields.DokMaxLength = 1;
    fields.TimeFrom = "12:00";
    fields.TimeTo = "14:30";
  } else {
    fields.Licence = kLicencePlaceholder;
    fields.LicenceWidth = 113;
    fields.LicenceLeft = 424;
    fields.LicenceCaption = "Lizenz seit";
    fields.DokCaption = "DOK";
    fields.DokWidth = 57;
    fields.DokLeft = 288;
    fields.Dok = contest.StationDok;
    fields.DokMaxLength = 8;
    fields.TimeFrom = "15:00";
    fields.TimeTo = "14:59";
  }
  return fields;
}

WagCategoryFields WagCategoryFieldsOnClick(int categoryIndex, int shownIndex, const ContestRecord& contest,
                                           const std::string& typedLicence, const std::string& typedDok) {
  // Starts from the clicked category's defaults and then decides which typed texts survive the
  // change.
  WagCategoryFields fields = WagCategoryFieldsFor(categoryIndex, contest);
  const bool starter = categoryIndex == kWagCategoryStarter;
  const std::string dok = TrimBlanks(typedDok);
  // True when old and new are both starters or both not: the field meanings stay, so the typed
  // licence and trimmed DOK carry over.
  if (starter == (shownIndex == kWagCategoryStarter)) {
    fields.Licence = typedLicence;
    fields.Dok = dok;
  } else if (starter) {
    if (!dok.empty()) fields.Dok = dok.substr(0, 1);
  } else if (dok.empty() || TrimBlanks(contest.StationDok).rfind(dok, 0) != 0) {
    fields.Dok = dok;
  }
  return fields;
}

// SWL appends the listener's type only when fewer than seven items are present, so repeated SWL
// clicks add it once; other categories erase index 6.
std::vector<std::string> WagParticipationItemsFor(int categoryIndex, std::vector<std::string> items) {
  if (categoryIndex == kWagCategorySwl) {
    if (items.size() < 7) items.push_back(kWagSwlTypeAdded);
  } else if (items.size() >= 7) {
    items.erase(items.begin() + 6);
  }
  return items;
}

// Sums are kept in 64 bits and passed to Picture, which shows values outside the 32-bit range as
// stars. Score is multipliers times points, e.g. 12 and 150 give "1800 Pkt.".
WagTotalsTexts WagTotalsOf(const ContestRecord& contest) {
  WagTotalsTexts texts;
  std::int64_t qsos = 0, multis = 0, points = 0;
  for (std::size_t band = 0; band < 5; ++band) {
    texts.Qsos[band] = Picture("#####", contest.BandQsos[band]);
    texts.Multis[band] = Picture("#####", contest.BandMultipliers[band]);
    texts.Points[band] = Picture("#####", contest.BandPoints[band]);
    qsos += contest.BandQsos[band];
    multis += contest.BandMultipliers[band];
    points += contest.BandPoints[band];
  }
  texts.QsoTotal = TrimBlanks(Picture("######", qsos)) + " QSO";
  texts.MultiTotal = TrimBlanks(Picture("###", multis)) + " Multi x";
  texts.PointsTotal = TrimBlanks(Picture("######", points)) + " Punkte =";
  texts.Score = TrimBlanks(Picture("#########", multis * points) + " Pkt.");
  return texts;
}

// Works on a copy held in out.Contest. The checks run in this order: name, town, call or listener
// number, starter participation, clock, then the questions.
WagStoreOutcome PrepareWagStore(const ContestRecord& contest, const WagStoreInput& input,
                                const std::function<bool(const std::string&)>& ask) {
  WagStoreOutcome out;
  ContestRecord& record = out.Contest;
  record = contest;
  // refuse returns out, so a refused outcome carries every value taken over before the failing
  // check. Coloured stays true except for the participation refusal.
  auto refuse = [&out](WagField field, std::string text, bool coloured = true) {
    out.Refusal = WagRefusal{field, std::move(text), coloured};
    return out;
  };

  // Contest name and place.
  record.ContestName = Cut(input.Name, kTitleWidth);
  // The name is cut and taken over before the empty check.
  if (input.Name.empty()) return refuse(WagField::Name, "Eingabe eines Contest-Namens notwendig.");
  if (input.Town.empty()) return refuse(WagField::Town, "Angabe der Postleitzahl und des Ortes notwendig.");

  // The participant: a call or a listener number.
  record.StationDok = Cut(input.Dok, kDokWidth);
  record.StationCall = Cut(input.Call, kCallWidth);
  out.Station.OwnCall = input.Call;
  out.Station.SwlNumber = input.Swl;
  // A listener number alone is enough; the call is tested after cutting.
  if (record.StationCall.empty() && input.Swl.empty())
    return refuse(WagField::Call, "Eingabe des Rufzeichens notwendig.");

  // The period.
  record.DateFrom = ParseDatePicture("dd.mm.yyyy", input.DateFrom);
  record.DateTo = ParseDatePicture("dd.mm.yyyy", input.DateTo);
  record.TimeFrom = ParseTimePicture("hh:mm", input.TimeFrom);
  record.TimeTo = ParseTimePicture("hh:mm", input.TimeTo);

  // Category and participation type.
  record.WagCategory = WagCategoryOfIndex(input.CategoryIndex);
  // ParticipationIndex is zero-based and type one-based, so starters must pick item 2 or 3; no
  // selection (-1) gives type 0 and is refused for starters.
  const int type = input.ParticipationIndex + 1;
  if (record.WagCategory == 'C' && type != 3 && type != 4)
    return refuse(WagField::Participation,
                  "Beim Ausbildungscontest kann nur zwischen den Teilnahmearten 3 und 4 gew\xE4hlt werden.", false);

  // Options of the log window.
  record.AutoTime = YesNo(input.AutoTime);
  record.AutoDate = YesNo(input.AutoDate);
  record.SingleEntryField = YesNo(input.SingleEntry);
  // The record stores whether a report is free, the inverse of the tick: a ticked preset gives 0.
  record.ReceivedRstFree = YesNo(!input.PresetRstReceived);
  record.SentRstFree = YesNo(!input.PresetRstSent);
  record.QslSentDefault = FirstChar(input.QslSent);
  record.QslReceivedDefault = FirstChar(input.QslReceived);
  record.Category = static_cast<std::uint8_t>(type);
  out.Station.OwnName = Cut(input.OwnerName, kAddressWidth);
  // The placeholder means untouched, so the stored licence date stays.
  if (input.Licence != kLicencePlaceholder) record.LicenceDate = Cut(input.Licence, kLicenceWidth);

  // The computer's clock.
  if (input.ClockButtonsVisible && !input.ClockLocal && !input.ClockUtc)
    return refuse(WagField::ClockGroup, "Es wurde nicht bestimmt, ob der Computer mit Ortszeit l\xE4uft.");
  out.Station.UtcHourOffset = input.ClockUtc ? 0 : input.RulesUtcOffset;
  record.StartSsb = YesNo(input.StartSsb);

  // Questions about what may be missing; after the log nothing is asked.
  if (!input.AfterLog) {
    const char category = record.WagCategory;
    const bool dlOrSwl = category == 'D' || category == 'E';
    if (record.StationDok.empty()) {
      if (dlOrSwl && !ask("Kein DOK angegeben. Trotzdem weiter?")) return refuse(WagField::Dok, "");
      if (category == 'C' && !ask("Kein Distrikt angegeben. Trotzdem weiter?")) return refuse(WagField::Dok, "");
    }
    if (record.LicenceDate.empty()) {
      if (dlOrSwl && !ask("Kein Lizenzdatum angegeben. Trotzdem weiter?")) return refuse(WagField::Licence, "");
      if (category == 'C' &&
          !ask("Die Anzahl der Contestteilnahmen wurden nicht angegeben. Trotzdem weiter?"))
        return refuse(WagField::Licence, "");
    }
  }

  // The address reaches the outcome only when no check refused.
  out.Station.Town = input.Town;
  out.Station.Street = input.Street;
  out.Station.Country = input.Country;
  return out;
}

// Each address line is cut to 50 characters; the call, listener number and offset in station are
// not written here.
void ApplyWagAddress(SetupRecord& setup, const WagStationChange& station) {
  setup.OwnName = Cut(station.OwnName, kAddressWidth);
  setup.PostcodeTown = Cut(station.Town, kAddressWidth);
  setup.Street = Cut(station.Street, kAddressWidth);
  setup.Country = Cut(station.Country, kAddressWidth);
}

// The country may be empty; name, street and town may not.
bool WagAddressIncomplete(const SetupRecord& setup) {
  return setup.OwnName.empty() || setup.Street.empty() || setup.PostcodeTown.empty();
}
