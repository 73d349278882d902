/*
 * Holds the program-wide station and display settings, fills them from a setup record and a layout
 * record, and writes them back. ResetGlobalSettings restores the defaults and forgets what was
 * loaded. LoadSetupSettings takes a non-empty setup record and keeps a copy of the settings it
 * carries for other programs in carried, noting which groups of them were set. LoadLayoutSettings
 * takes the memory labels. Both save functions return false until a setup load with a record has
 * been seen; SaveSetupSettings then writes the carried groups back with their flags as 0 or 255.
 */
#include "globalsettings.h"

#include <algorithm>

#include "callsign.h"
#include "language.h"
#include "opdate.h"

std::string OwnCall;
std::string OwnLocator;
std::string OwnName;
std::string SwlNumber;
// These initial values match what ResetGlobalSettings restores.
std::uint8_t NameCaseStyle = 4;
std::uint8_t FrequencyDecimals = 4;
std::uint32_t PanelColour = ColourWhite;
std::uint32_t LabelColour = ColourBlack;
std::uint32_t HeadingColour = ColourYellow;
std::uint32_t GridColour = ColourWhite;
std::uint32_t GridFontColour = ColourBlack;
std::uint32_t WindowColour = ColourWhite;
std::uint32_t StripeColour = ColourBlue;
std::uint8_t DailyMark = 0;
std::array<std::string, 6> MemoryLabels = {"M1", "M2", "M3", "M4", "M5", "M6"};

namespace {

// The settings of the family's other programs, as loaded, with the groups
// that were loaded.
struct Carried {
  bool setupLoaded = false;  // the setup file was read
  bool fromRecord = false;   // it held a record, whose carried settings follow
  SetupRecord values;
  // Set when the matching count was above 0 at load, so an unused array is not copied back.
  std::array<bool, 3> arrays{};
  // Set for each of the two longs that were above 0 at load.
  std::array<bool, 2> longs3468{};
  bool group1794 = false;
  bool group3155 = false;  // 3155 .. 3162 with their flag 3163
  bool group3164 = false;  // 3164 .. 3165 with their flag 3166
  bool groupAll = false;   // 3167 .. 3170 with the flag 3168, and 3476 .. 3478
  std::array<bool, 6> labels{};  // memory labels taken from the layout record
};

Carried carried;

// Any nonzero byte becomes 255 and zero stays 0; for example, 1 becomes 255.
std::uint8_t YesNo(std::uint8_t b) { return b != 0 ? 255 : 0; }

template <std::size_t N>
std::array<std::uint8_t, N> YesNo(const std::array<std::uint8_t, N>& bytes) {
  std::array<std::uint8_t, N> result{};
  std::transform(bytes.begin(), bytes.end(), result.begin(), [](std::uint8_t b) { return YesNo(b); });
  return result;
}

void CopyRange(const std::array<std::uint8_t, 16>& from, std::array<std::uint8_t, 16>& to, int first, int last) {
  // Index 0 stands for offset 3155, so 16 entries cover 3155..3170. For example, 3164..3166 copies
  // indices 9..11, both ends included.
  for (int offset = first; offset <= last; ++offset) to[offset - 3155] = from[offset - 3155];
}

// Copies the carried settings that were loaded from `from` into `to`.
void CopyCarried(const SetupRecord& from, SetupRecord& to) {
  if (carried.arrays[0]) to.CarriedArray1 = from.CarriedArray1;
  if (carried.arrays[1]) to.CarriedArray2 = from.CarriedArray2;
  if (carried.arrays[2]) to.CarriedArray3 = from.CarriedArray3;
  // The counts and the ungrouped fields are copied whether or not their groups were loaded.
  to.CarriedCount1 = from.CarriedCount1;
  to.CarriedCount2 = from.CarriedCount2;
  to.CarriedCount3 = from.CarriedCount3;
  to.CarriedFlag1775 = from.CarriedFlag1775;
  to.CarriedFlag1783 = from.CarriedFlag1783;
  if (carried.group1794) {
    to.CarriedFlags1784 = from.CarriedFlags1784;
    to.CarriedFlags1791 = from.CarriedFlags1791;
    to.CarriedGroup1794 = from.CarriedGroup1794;
  }
  to.CarriedText1800 = from.CarriedText1800;
  to.CarriedFlags2749 = from.CarriedFlags2749;
  to.CarriedFlag2751 = from.CarriedFlag2751;
  to.CarriedText2753 = from.CarriedText2753;
  to.CarriedText2954 = from.CarriedText2954;
  if (carried.group3155) CopyRange(from.CarriedFlags3155, to.CarriedFlags3155, 3155, 3163);
  if (carried.group3164) CopyRange(from.CarriedFlags3155, to.CarriedFlags3155, 3164, 3166);
  if (carried.groupAll) {
    CopyRange(from.CarriedFlags3155, to.CarriedFlags3155, 3167, 3170);
    to.CarriedFlags3476 = from.CarriedFlags3476;
  }
  to.CarriedLong3192 = from.CarriedLong3192;
  to.CarriedFlag3196 = from.CarriedFlag3196;
  to.CarriedFlag3197 = from.CarriedFlag3197;
  to.CarriedText3198 = from.CarriedText3198;
  to.CarriedFlag3399 = from.CarriedFlag3399;
  for (std::size_t i = 0; i < 2; ++i) {
    if (carried.longs3468[i]) to.CarriedLongs3468[i] = from.CarriedLongs3468[i];
  }
  to.CarriedLong3479 = from.CarriedLong3479;
  to.CarriedByte3483 = from.CarriedByte3483;
  to.CarriedFlag3485 = from.CarriedFlag3485;
}

void LoadCarried(const SetupRecord& setup) {
  SetupRecord& v = carried.values;
  // The whole record is kept, and then its flags are normalized below, so a later save writes 255
  // for any nonzero flag.
  v = setup;
  carried.arrays = {setup.CarriedCount1 > 0, setup.CarriedCount2 > 0, setup.CarriedCount3 > 0};
  carried.longs3468 = {setup.CarriedLongs3468[0] > 0, setup.CarriedLongs3468[1] > 0};
  const auto flag = [&setup](int offset) { return setup.CarriedFlags3155[offset - 3155] != 0; };
  // Each of the other groups also needs the flag at 3168. For example, a set 3163 with a clear
  // 3168 leaves group3155 false, and that group is not written back.
  carried.groupAll = flag(3168);
  carried.group1794 = carried.groupAll && setup.CarriedGroup1794 != 0;
  carried.group3155 = carried.groupAll && flag(3163);
  carried.group3164 = carried.groupAll && flag(3166);

  v.CarriedFlag1775 = YesNo(setup.CarriedFlag1775);
  v.CarriedFlag1783 = YesNo(setup.CarriedFlag1783);
  v.CarriedFlags1784 = YesNo(setup.CarriedFlags1784);
  v.CarriedFlags1791 = YesNo(setup.CarriedFlags1791);
  v.CarriedFlags2749 = YesNo(setup.CarriedFlags2749);
  v.CarriedFlag2751 = YesNo(setup.CarriedFlag2751);
  v.CarriedFlags3155 = YesNo(setup.CarriedFlags3155);
  v.CarriedFlag3196 = YesNo(setup.CarriedFlag3196);
  v.CarriedFlag3197 = YesNo(setup.CarriedFlag3197);
  v.CarriedFlag3399 = YesNo(setup.CarriedFlag3399);
  v.CarriedFlags3476 = YesNo(setup.CarriedFlags3476);
  v.CarriedFlag3485 = YesNo(setup.CarriedFlag3485);
}

}  // namespace

void ResetGlobalSettings() {
  OwnCall.clear();
  OwnLocator.clear();
  OwnName.clear();
  SwlNumber.clear();
  UtcHourOffset = -2;
  NameCaseStyle = 4;
  FrequencyDecimals = 4;
  PanelColour = ColourWhite;
  LabelColour = ColourBlack;
  HeadingColour = ColourYellow;
  GridColour = ColourWhite;
  GridFontColour = ColourBlack;
  WindowColour = ColourWhite;
  StripeColour = ColourBlue;
  DailyMark = 0;
  for (std::size_t i = 0; i < MemoryLabels.size(); ++i) {
    std::string label = "M";
    label += std::to_string(i + 1);
    MemoryLabels[i] = std::move(label);
  }
  // Clearing carried makes both save functions refuse until the next setup load.
  carried = Carried{};
}

void LoadSetupSettings(const SetupRecord* setup, bool setupWasEmpty) {
  // A null record leaves setupLoaded unchanged. An empty record marks it loaded without
  // fromRecord, so a save writes the globals but no carried settings.
  if (setup != nullptr) carried.setupLoaded = true;
  if (setup != nullptr && !setupWasEmpty) {
    carried.fromRecord = true;
    const SetupRecord& s = *setup;
    OwnCall = s.OwnCall.substr(0, 14);
    OwnLocator = s.OwnLocator;
    OwnName = s.OwnName;
    SwlNumber = s.SwlNumber;
    UtcHourOffset = s.UtcHourOffset;
    NameCaseStyle = s.NameCaseStyle;
    // A stored value of 0 decimals is read as 4.
    FrequencyDecimals = s.FrequencyDecimals == 0 ? 4 : s.FrequencyDecimals;
    // The suffix table is replaced entry by entry, and only when the first stored suffix is not
    // empty.
    if (!s.PortableSuffixes[0].Suffix.empty()) {
      for (std::size_t k = 0; k < s.PortableSuffixes.size(); ++k) {
        PortableSuffixTable[k].Suffix = s.PortableSuffixes[k].Suffix;
        PortableSuffixTable[k].Flag = s.PortableSuffixes[k].Flag;
      }
    }
    // The colours are taken only when at least one of these five is nonzero; the window and stripe
    // colours then follow even if they are zero.
    if ((s.PanelColour | s.LabelColour | s.HeadingColour | s.GridColour | s.GridFontColour) != 0) {
      PanelColour = s.PanelColour;
      LabelColour = s.LabelColour;
      HeadingColour = s.HeadingColour;
      GridColour = s.GridColour;
      GridFontColour = s.GridFontColour;
      WindowColour = s.WindowColour == 0x02CD9E87 ? 0x02CF9F7F : s.WindowColour;
      StripeColour = s.StripeColour;
    }
    // The mark survives only when the last save was today; otherwise it becomes 255.
    // SaveSetupSettings stamps today's date, so a reload on the same day keeps the mark.
    DailyMark = s.LastSave == CurrentDate() ? s.DailyMark : 255;
    LoadCarried(s);
  }
  // This runs even without a record, keeping LanguageFlag at 1 or below.
  if (LanguageFlag > 1) LanguageFlag = 1;
  SetDatePictures();
}

void LoadLayoutSettings(const LayoutRecord& layout) {
  for (std::size_t i = 0; i < MemoryLabels.size(); ++i) {
    // Empty labels keep their current text. Only the labels taken here are written back by
    // SaveLayoutSettings.
    if (layout.MemoryLabels[i].empty()) continue;
    MemoryLabels[i] = layout.MemoryLabels[i];
    carried.labels[i] = true;
  }
}

bool GlobalSettingsLoaded() { return carried.setupLoaded; }

void WriteStationSettings(SetupRecord& setup, const StationSettings& station) {
  // The record limits are 6 characters for the locator, 20 for the SWL number and 14 for the own
  // call.
  setup.OwnLocator = station.OwnLocator.substr(0, 6);
  setup.UtcHourOffset = station.UtcHourOffset;
  setup.SwlNumber = station.SwlNumber.substr(0, 20);
  setup.OwnCall = station.OwnCall.substr(0, 14);
}

bool SaveSetupSettings(SetupRecord& setup) {
  // Until a setup load with a record, the record is left untouched and false is returned.
  if (!carried.setupLoaded) return false;
  WriteStationSettings(setup, StationSettings{OwnCall, OwnLocator, OwnName, SwlNumber, UtcHourOffset});
  setup.PanelColour = PanelColour;
  setup.LabelColour = LabelColour;
  setup.HeadingColour = HeadingColour;
  setup.GridColour = GridColour;
  setup.GridFontColour = GridFontColour;
  setup.WindowColour = WindowColour;
  setup.StripeColour = StripeColour;
  setup.FrequencyDecimals = FrequencyDecimals;
  setup.DailyMark = DailyMark;
  setup.LastSave = CurrentDate();
  // The carried settings go back only when they came from a non-empty record.
  if (carried.fromRecord) CopyCarried(carried.values, setup);
  return true;
}

bool SaveLayoutSettings(LayoutRecord& layout) {
  if (!carried.setupLoaded) return false;
  for (std::size_t i = 0; i < MemoryLabels.size(); ++i) {
    // Labels are cut to 10 characters, and only the labels that were taken from the layout are
    // written.
    if (carried.labels[i]) layout.MemoryLabels[i] = MemoryLabels[i].substr(0, 10);
  }
  return true;
}

void SetDatePictures() {}
