// The decisions behind the log window's commands: what a window key does,
// where Enter moves the focus, the QSL-send toggle, and the entry's sent and
// received exchange after a switch of the mode. The window applies them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contestruleset.h"
#include "fieldexit.h"

enum class WindowCommand {
  None,
  Escape,          // closes the band list, else starts a new entry
  CallSearch,      // F4
  LogListMode,     // F5
  ContestNote,     // F6
  ModeList,        // F7
  BandList,        // F8
  NameQth,         // F9, while its button is shown
  AgeOverview,     // F11, contest 'P' only
  QsoList,         // F12 and Alt+W
  QslToggle,       // Alt+Q
  FocusReceived1,  // Alt + keypad 1, 2, 3, while the field is shown
  FocusReceived2,
  FocusReceived3,
  BandLog,         // Alt+F3
};

// The command of a key (a virtual-key number) in a shift state
// (ShiftStateBit); only no modifier and Alt alone act.
WindowCommand WindowKeyCommand(int virtualKey, int shiftState, char contestCode);
// Whether the window takes a key once its command has acted: every command
// but the age overview does.
bool WindowKeyConsumed(WindowCommand command);

// The QSL-send flag after a toggle: a yes ('J', 'S', 'Y' in either case)
// becomes 'N', anything else 'Y'; and the label that shows a flag.
char ToggledQslFlag(char flag);
std::string QslSendCaption(char flag);

// The entry fields whose visibility decides where Enter goes.
struct EnterFacts {
  bool TwoStations = false;
  bool Time = false;
  bool Date = false;
  bool Frequency = false;
  bool ReceivedField2 = false;
  bool ReceivedField3 = false;
};
// The field Enter in `from` jumps to (the time field after the last
// received field, the date after the time); none: the next field in tab
// order.
std::optional<EntryField> EnterJump(EntryField from, const EnterFacts& facts);

// The report a new mode gives the entry: none in contest 'j', "599" in CW
// or while the free mode is typed, else "59 ".
std::string DefaultReport(char contestCode, std::string_view mode, bool freeModeShown);
// The exchange with its report (characters 1-3) replaced by the report,
// padded to 3.
std::string WithReport(const std::string& exchange, const std::string& report);

// The entry's exchange after a switch to a mode whose per-mode serial is
// `modeSerial`; only for a one-station contest whose sent field 1 or 2
// counts per mode.
struct ModeSwitchExchange {
  std::array<std::string, 3> SentTexts;    // the rules' fixed sent texts
  std::string Sent;                        // the sent exchange
  std::optional<std::string> Received;     // the received exchange, reset to the report
};
std::optional<ModeSwitchExchange> ExchangeAfterModeSwitch(const ContestRuleSet& rules, char contestCode,
                                                          std::string_view mode, bool freeModeShown,
                                                          std::int32_t modeSerial, std::int32_t nextQsoNumber);

// The entry's sent exchange after a switch to a band whose next per-band
// serial is `bandSerial`: each sent field 1 or 2 that counts per band and is
// filled by the window (its field not shown for typing) takes the serial,
// the rest of the exchange stays; none when no such field is sent.
struct BandSwitchExchange {
  std::array<std::string, 3> SentTexts;  // the rules' fixed sent texts
  std::string Sent;                      // the sent exchange
};
std::optional<BandSwitchExchange> ExchangeAfterBandSwitch(const ContestRuleSet& rules, std::string_view sent,
                                                          std::array<bool, 2> sentFieldShown,
                                                          std::int32_t bandSerial);

// The per-mode serial after a switch to the mode, from the open QSO file:
// the highest serial of the mode's group plus 1 (the same number a QSO
// stored in the mode gets, ReadNextNumbers), else 1. The record buffer is
// left changed.
std::int32_t ModeSerialAfterSwitch(std::string_view mode);
