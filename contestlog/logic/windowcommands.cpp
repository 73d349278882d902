/*
 * Works out the log window's decisions as plain values: the command for each key, where Enter
 * jumps, the QSL toggle and its caption, and the entry's exchange after a mode or band switch.
 * Only ModeSerialAfterSwitch reads the open QSO file. ExchangeAfterModeSwitch takes the per-mode
 * serial as a number, which that function can supply. The report helpers feed both the mode switch
 * and the window's own report handling.
 */
#include "windowcommands.h"

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "exchangetext.h"
#include "keystr.h"
#include "modecode.h"
#include "opstring.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// Virtual-key numbers (the Windows numbering that the window's keys use).
constexpr int kEscape = 27;
constexpr int kF3 = 114;
constexpr int kF4 = 115;
constexpr int kF5 = 116;
constexpr int kF6 = 117;
constexpr int kF7 = 118;
constexpr int kF8 = 119;
constexpr int kF9 = 120;
constexpr int kF11 = 122;
constexpr int kF12 = 123;
constexpr int kNumpad1 = 97;
constexpr int kNumpad2 = 98;
constexpr int kNumpad3 = 99;
constexpr int kAlt = 2;  // ssAlt

constexpr int kModeSerialKey = 24;

}  // namespace

WindowCommand WindowKeyCommand(int virtualKey, int shiftState, char contestCode) {
  if (shiftState == 0) {
    switch (virtualKey) {
      case kEscape: return WindowCommand::Escape;
      case kF4: return WindowCommand::CallSearch;
      case kF5: return WindowCommand::LogListMode;
      case kF6: return WindowCommand::ContestNote;
      case kF7: return WindowCommand::ModeList;
      case kF8: return WindowCommand::BandList;
      case kF9: return WindowCommand::NameQth;
      // F11 gives a command only in contest 'P'. Elsewhere it gives None, and the key passes on.
      case kF11: return contestCode == 'P' ? WindowCommand::AgeOverview : WindowCommand::None;
      case kF12: return WindowCommand::QsoList;
      default: return WindowCommand::None;
    }
  }
  if (shiftState == kAlt) {
    switch (virtualKey) {
      case 'Q': return WindowCommand::QslToggle;
      case 'W': return WindowCommand::QsoList;
      case kNumpad1: return WindowCommand::FocusReceived1;
      case kNumpad2: return WindowCommand::FocusReceived2;
      case kNumpad3: return WindowCommand::FocusReceived3;
      case kF3: return WindowCommand::BandLog;
      default: return WindowCommand::None;
    }
  }
  // Any other state gives None, including Shift, Ctrl, or Alt combined with another modifier.
  return WindowCommand::None;
}

bool WindowKeyConsumed(WindowCommand command) {
  return command != WindowCommand::None && command != WindowCommand::AgeOverview;
}

char ToggledQslFlag(char flag) {
  switch (flag) {
    // A yes is 'J', 'S' or 'Y' in either case. 'N', 0 and any other character all become 'Y'.
    case 'J': case 'S': case 'Y': case 'j': case 's': case 'y':
      return 'N';
    default:
      return 'Y';
  }
}

// Only 'N' shows "nein"; every other flag, 0 included, shows "ja".
std::string QslSendCaption(char flag) { return flag == 'N' ? "&QSL senden: nein" : "&QSL senden: ja"; }

std::optional<EntryField> EnterJump(EntryField from, const EnterFacts& f) {
  if (f.Time) {
    // `one`: there is neither a second station nor a frequency field, so the received fields are
    // the last ones before the time.
    const bool one = !f.TwoStations && !f.Frequency;
    // For example, with only received field 1 shown, Enter there jumps to the time. With field 2
    // shown, Enter goes on by tab order instead. When the time is shown, the QTH always jumps to
    // it.
    if ((from == EntryField::ReceivedField3 && one) ||
        (from == EntryField::ReceivedField2 && one && !f.ReceivedField3) ||
        (from == EntryField::ReceivedField1 && one && !f.ReceivedField2) ||
        (from == EntryField::ReceivedReport && f.TwoStations && !f.Frequency) || from == EntryField::Qth)
      return EntryField::Time;
  }
  // The jump from time to date does not depend on the time field being shown.
  if (from == EntryField::Time && f.Date) return EntryField::Date;
  return std::nullopt;
}

std::string DefaultReport(char contestCode, std::string_view mode, bool freeModeShown) {
  if (contestCode == 'j') return {};
  // A shown free mode field wins over the mode text: any typed mode gets "599".
  return mode == "CW" || freeModeShown ? "599" : "59 ";
}

std::string WithReport(const std::string& exchange, const std::string& report) {
  // Characters after the third are kept. For example, "57 012" with report "599" gives "599012".
  // An exchange of 3 characters or fewer gives just the padded report.
  return PadString(report, 3) + (exchange.size() > 3 ? exchange.substr(3) : std::string());
}

std::optional<ModeSwitchExchange> ExchangeAfterModeSwitch(const ContestRuleSet& rules, char contestCode,
                                                          std::string_view mode, bool freeModeShown,
                                                          std::int32_t modeSerial, std::int32_t nextQsoNumber) {
  // Only sent fields 1 and 2 are checked for a per-mode serial; field 3 is not.
  const bool perMode = rules.SentKinds[0] == ExchangeKind::SerialPerMode ||
                       rules.SentKinds[1] == ExchangeKind::SerialPerMode;
  // Any nonzero SwlEntryFlag, or no per-mode field, returns nullopt and leaves the exchange alone.
  if (rules.SwlEntryFlag != 0 || !perMode) return std::nullopt;
  ModeSwitchExchange result;
  result.SentTexts = rules.SentTexts;
  const std::string report = DefaultReport(contestCode, mode, freeModeShown);
  for (int n = 0; n < 2; ++n)
    if (rules.SentKinds[n] == ExchangeKind::SerialPerMode) result.SentTexts[n] = FormatLongByPicture("@@@", modeSerial);
  // The texts are joined with "/", skipping empty later fields: {"005", "", "B"} gives "005/B".
  std::string sent = result.SentTexts[0];
  for (int n = 1; n < 3; ++n)
    if (!result.SentTexts[n].empty()) sent += "/" + result.SentTexts[n];
  // When no sent text exists at all, the next QSO number is sent instead, except in contests '7'
  // and 'p'.
  if (sent.empty() && contestCode != '7' && contestCode != 'p') sent = FormatLongByPicture("@@@", nextQsoNumber);
  result.Sent = PadString(report, 3) + sent;
  // In contest 'j', Received stays nullopt and the window keeps its text. Otherwise it is reset to
  // the report alone.
  if (contestCode != 'j') result.Received = PadString(report, 3);
  return result;
}

std::optional<BandSwitchExchange> ExchangeAfterBandSwitch(const ContestRuleSet& rules, std::string_view sent,
                                                          std::array<bool, 2> sentFieldShown,
                                                          std::int32_t bandSerial) {
  if (rules.SwlEntryFlag != 0) return std::nullopt;
  BandSwitchExchange result{rules.SentTexts, {}};
  ExchangeParts parts = SplitExchange(sent);
  bool changed = false;
  for (int n = 0; n < 2; ++n) {
    // A shown field is typed by the operator, so its serial is not overwritten.
    if (rules.SentKinds[n] != ExchangeKind::SerialPerBand || sentFieldShown[n]) continue;
    const std::string serial = FormatLongByPicture("@@@", bandSerial);
    result.SentTexts[n] = serial;
    (n == 0 ? parts.Field1 : parts.Field2) = serial;
    changed = true;
  }
  if (!changed) return std::nullopt;
  // The report and field 3 come back from the split unchanged.
  result.Sent = ComposeExchange(parts.Rst, parts.Field1, parts.Field2, parts.Field3);
  return result;
}

std::int32_t ModeSerialAfterSwitch(std::string_view mode) {
  if (!QsoTable || !QsoBuffer) return 1;
  // The search starts at the mode's code followed by the key text of 0, in the order of key 24.
  std::string modeFrom(1, ModeNameToCode(mode));
  modeFrom += LongToKeyStr(0);
  SearchRecord(QsoTable, kModeSerialKey, modeFrom);
  // If the search fails, the serial starts at 1.
  if (ShellStatus != 0) return 1;
  ContestQsoRecord found;
  found.ReadFrom(QsoBuffer);
  // The serial counts per mode group, as the next numbers of a stored QSO do.
  return ModeNameToCode(found.Mode) == ModeNameToCode(mode) ? found.ModeSerial + 1 : 1;
}
