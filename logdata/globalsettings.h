// The program-wide settings: the own station data and the colours of the
// windows, loaded from record 1 of the family's setup file (SetupRecord) at
// start and saved there at shut-down (the own station's values also as a
// configuration dialog stores them), and the six memory labels of record 1
// of the layout file (LayoutRecord).
//
// The setup record also holds settings of the family's other programs. Those
// that are loaded (the carried settings) go back unchanged, except that
// yes/no bytes are written as 0 or 255; what was not loaded is not written,
// so every byte that these programs do not own stays as it is in the file.
// When the setup file could not be read at start, nothing is saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "layoutrecord.h"
#include "setuprecord.h"

// Colours are Windows colour values: red in the low byte, blue in the third.
constexpr std::uint32_t ColourWhite = 0xFFFFFF;
constexpr std::uint32_t ColourBlack = 0x000000;
constexpr std::uint32_t ColourYellow = 0x00FFFF;
constexpr std::uint32_t ColourBlue = 0xFF0000;

extern std::string OwnCall;       // at most 14 characters
extern std::string OwnLocator;    // at most 6
extern std::string OwnName;       // at most 50
extern std::string SwlNumber;     // own listener number, at most 20
extern std::uint8_t NameCaseStyle;      // initially 4
extern std::uint8_t FrequencyDecimals;  // initially 4; a stored 0 counts as 4
extern std::uint32_t PanelColour;
extern std::uint32_t LabelColour;
extern std::uint32_t HeadingColour;
extern std::uint32_t GridColour;
extern std::uint32_t GridFontColour;
extern std::uint32_t WindowColour;
extern std::uint32_t StripeColour;
// The setup's daily mark: 255 when the last save was on another day than
// today, else as stored.
extern std::uint8_t DailyMark;
extern std::array<std::string, 6> MemoryLabels;  // "M1" .. "M6" unless stored

// The own station's values of the settings, as the configuration dialogs
// read and write them.
struct StationSettings {
  std::string OwnCall;
  std::string OwnLocator;
  std::string OwnName;
  std::string SwlNumber;
  std::int32_t UtcHourOffset = -2;
};

// Writes the station's values that the save keeps in the setup record into
// it, cut to their widths: the locator (6), the UTC offset, the listener
// number (20) and the call (14). The save at shut-down writes them through
// it, and so do the configuration dialogs when they store them, so that a
// crash right after loses none of them. The name is not among them: the
// dialogs write it with the address, the save leaves it as it is.
void WriteStationSettings(SetupRecord& setup, const StationSettings& station);

// Loads the settings from record 1 of QZSETUP (added empty when the file
// holds no record) and the labels from record 1 of QZSETUP2.
void LoadGlobalSettings();
// Writes them back; with layoutOnly only makes sure that record 1 of
// QZSETUP2 exists. Writes nothing to QZSETUP when it could not be read at
// start.
void SaveGlobalSettings(bool layoutOnly);

// Puts every setting back to its initial value and forgets what was loaded.
void ResetGlobalSettings();

// The steps of the two above, on records already read.
//
// Loads the settings from record 1 of the setup file; nullptr when the file
// could not be opened (the settings keep their initial values and nothing
// will be saved). `setupWasEmpty` tells that the file held no record, which
// the caller adds as an empty record.
void LoadSetupSettings(const SetupRecord* setup, bool setupWasEmpty);
// Takes the non-empty memory labels of record 1 of the layout file.
void LoadLayoutSettings(const LayoutRecord& layout);

// True when the setup file was read at start, so the settings may be saved.
bool GlobalSettingsLoaded();
// Writes the settings that these programs own and the carried settings
// that were loaded into the setup record as read again from the file, with
// today's day number as the last save; false (and the record unchanged)
// when nothing may be saved.
bool SaveSetupSettings(SetupRecord& setup);
// Writes the memory labels that were loaded back into the layout record.
bool SaveLayoutSettings(LayoutRecord& layout);

// The pictures of dates and times keep their initial values.
void SetDatePictures();
