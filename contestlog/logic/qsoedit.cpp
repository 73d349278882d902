/*
 * Converts between a stored contest QSO and the values of the edit dialog, and decides what a
 * change means. FillQsoEdit produces the shown values. ApplyQsoEdit compares the closing values
 * with those shown and writes the changed ones back through the per-kind rules of
 * ApplyReceivedField. QsoEditNeedsRescore compares the record before and after. In two-station
 * contests the dialog's rows are swapped against the record, and in several contests a received
 * field is mirrored in the second call column; both Fill and Apply handle these. The frequency and
 * report helpers serve the dialog while it is open.
 */
#include "qsoedit.h"

#include <algorithm>

#include "bandtable.h"
#include "entrychecks.h"
#include "entrytorecord.h"
#include "exchangetext.h"
#include "inputcompletion.h"
#include "locator.h"
#include "opdate.h"
#include "opstring.h"

namespace {

std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, std::min(text.size(), width)));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool OneOf(char code, std::string_view codes) { return codes.find(code) != std::string_view::npos; }

// The codes whose member or club number travels in the second call field.
constexpr std::string_view kField1InCall2 = "7npik";

void StoreDok(std::string_view text, ContestQsoRecord& record) {
  // A text of more than 6 characters is split, e.g. "ABCDEFGH" stores "ABCDEF" and "GH".
  // Characters past the eighth are dropped, and up to 6 characters leave the second part empty.
  record.DokPart1 = Cut(text, 6);
  record.DokPart2 = text.size() > 6 ? Cut(text.substr(6), 2) : std::string();
}

// The first `width` characters, when they are not all blank.
void TakeLeading(std::string_view text, std::size_t width, std::string& into) {
  const std::string head = Cut(text, width);
  // An all-blank field leaves the stored value, so blanking it in the dialog does not clear it.
  if (!TrimBlanks(head).empty()) into = head;
}

// One received field by what it holds; refusals go to `messages`.
void ApplyReceivedField(ExchangeKind kind, std::string_view text, char contestCode, bool revised,
                        ContestQsoRecord& record, std::vector<std::string>& messages) {
  switch (kind) {
    case ExchangeKind::Dok:
      // The DOK is taken only for calls that owe one, or for every call in the revised edit of
      // contest 'K'. Otherwise the stored DOK stays.
      if (!(revised && contestCode == 'K') && !DokRequiredForCall(record.Call, contestCode)) return;
      // An invalid DOK clears the stored one without a message.
      if (!IsValidDokExchange(text, contestCode)) {
        record.DokPart1.clear();
        record.DokPart2.clear();
      } else if (text.size() == 3 && text[0] == 'J' && IsDigit(text[1])) {
        messages.emplace_back(kDokRefusedText);
      } else {
        StoreDok(text, record);
      }
      return;
    case ExchangeKind::LocatorSquare:
    case ExchangeKind::Locator:
      // Fewer than four characters leave locator and distance as stored.
      if (text.size() < 4) return;
      // An invalid locator keeps the stored locator but zeroes its distance.
      if (!ToLocator::IsValid(text)) {
        messages.emplace_back(kLocatorRefusedText);
        record.Distance = 0;
        return;
      }
      // Only the first six characters are kept, and the distance is recomputed from them.
      record.Locator = Cut(text, 6);
      record.Distance = DistanceFromOwnLocator(record.Locator);
      // Contest 'J' counts locators on 2 m and 70 cm only.
      if (contestCode == 'J' && record.Band != 'k' && record.Band != 'l') {
        record.Locator.clear();
        record.Distance = 0;
      }
      return;
    case ExchangeKind::Area:
    case ExchangeKind::Ldk: StoreDok(text, record); return;
    case ExchangeKind::UsState: record.StateOrPlz = CheckUsState(text); return;
    case ExchangeKind::PlzArea: TakeLeading(text, 2, record.StateOrPlz); return;
    // Member numbers go to Call2 cut to 4 characters, member codes cut to 6. These writes run
    // after Call2 was set from the dialog, so a non-blank field wins.
    case ExchangeKind::MemberNumber: TakeLeading(text, 4, record.Call2); return;
    case ExchangeKind::MemberCode: TakeLeading(text, 6, record.Call2); return;
    default: return;
  }
}

std::string ComposeRow(const std::array<std::string, 4>& row) {
  return ComposeExchange(row[0], row[1], row[2], row[3]);
}

// Index 0 is the report, 1 to 3 the exchange fields.
std::array<std::string, 4> RowOf(const ExchangeParts& parts) {
  return {parts.Rst, parts.Field1, parts.Field2, parts.Field3};
}

}  // namespace

bool EditQsoModeAllowed(const ContestRuleSet& rules, std::string_view mode) {
  return std::any_of(rules.ModeNames.begin(), rules.ModeNames.end(),
                     [&](const std::string& name) { return name == mode; });
}

QsoEditLayout QsoEditLayoutOf(const ContestQsoRecord& qso, const ContestRuleSet& rules) {
  QsoEditLayout layout;
  layout.NumberText = "Nummer:   " + TrimBlanks(FormatLongByPicture("######", qso.QsoNumber));
  // The mode is free text when "DIGITAL" is among the contest's modes.
  layout.FreeMode = EditQsoModeAllowed(rules, "DIGITAL");
  layout.TwoStations = rules.SwlEntryFlag != 0;
  layout.OwnPrefix = rules.MultiplierKindSet.Contains(MkOwnPrefix);
  // Empty mode names and zero band letters are left out of the lists.
  for (const std::string& mode : rules.ModeNames)
    if (!mode.empty()) layout.Modes.push_back(mode);
  for (char band : rules.BandLetters)
    if (band != 0) layout.Bands.push_back(band);
  return layout;
}

QsoEditFields FillQsoEdit(const ContestQsoRecord& qso, const ContestRuleSet& rules, char contestCode) {
  QsoEditFields f;
  const bool swl = rules.SwlEntryFlag != 0;
  f.Call = qso.Call;
  f.Call2 = qso.Call2;
  const std::array<std::string, 4> sent = RowOf(SplitExchange(qso.GetSentExchange()));
  ExchangeParts received = SplitExchange(qso.GetReceivedExchange());
  // The two-station entry shows the record's sent exchange in the received row and the received
  // exchange in the sent row.
  if (swl) {
    f.ReceivedRow = sent;
    f.SentRow = RowOf(received);
  } else {
    f.SentRow = sent;
    // The member or club number the record keeps in its second call field.
    if (OneOf(contestCode, "7pik")) received.Field1 = qso.Call2;
    // For 'n' the first field shows the call itself only when Call2 is "IBFD"; otherwise it keeps
    // the exchange's text.
    if (contestCode == 'n' && qso.Call2 == "IBFD") received.Field1 = qso.Call;
    if (contestCode == 'f') received.Field2 = qso.Call2;
    f.ReceivedRow = RowOf(received);
  }
  f.Frequency = qso.Frequency;
  f.Mode = qso.Mode;
  f.Band = qso.Band;
  // A date below 1 and a negative time are none and show as empty fields.
  f.Date = qso.QsoDate < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", qso.QsoDate);
  f.Time = qso.QsoTime < 0 ? std::string() : FormatTimePicture("hh:mm", qso.QsoTime);
  f.QslSent = qso.QslSent;
  f.QslReceived = qso.QslReceived;
  // With own-prefix multipliers the field shows the matched prefix, else the stored prefix.
  f.Prefix = rules.MultiplierKindSet.Contains(MkOwnPrefix) ? qso.MatchedPrefix : qso.Prefix;
  // NameQth holds name and QTH separated by ';', e.g. "name;qth". Without a ';' the whole text is
  // the name and the QTH stays empty.
  const std::size_t semicolon = qso.NameQth.find(';');
  f.Name = qso.NameQth.substr(0, semicolon);
  if (semicolon != std::string::npos) f.Qth = qso.NameQth.substr(semicolon + 1);
  return f;
}

QsoEditResult ApplyQsoEdit(const ContestQsoRecord& stored, const QsoEditFields& shown, const QsoEditFields& edited,
                           const ContestRuleSet& rules, char contestCode, bool revised) {
  QsoEditResult result;
  result.Record = stored;
  // An unchanged dialog returns the stored record as it is, before any cut or rule could alter it.
  if (edited == shown) {
    result.Unchanged = true;
    return result;
  }
  ContestQsoRecord& r = result.Record;
  const bool swl = rules.SwlEntryFlag != 0;
  r.Call = Cut(edited.Call, 12);
  r.Call2 = Cut(edited.Call2, 12);

  // In the two-station entry the row beside the call is what was received.
  const auto& sentRow = swl ? edited.ReceivedRow : edited.SentRow;
  const auto& receivedRow = swl ? edited.SentRow : edited.ReceivedRow;
  r.SetSentExchange(ComposeRow(sentRow));
  r.SetReceivedExchange(ComposeRow(receivedRow));
  if (!swl) {
    // In contests '7', 'n', 'p', 'i' and 'k' the second call column takes received field 1, and in
    // 'f' field 2, replacing the Call2 typed. ApplyReceivedField may still replace it.
    if (OneOf(contestCode, kField1InCall2)) r.Call2 = Cut(receivedRow[1], 12);
    if (contestCode == 'f') r.Call2 = Cut(receivedRow[2], 12);
  }

  // The band first: the locator rule of contest 'J' depends on it. A QSO
  // whose band or mode the contest does not know keeps them until the
  // operator chooses one.
  if (edited.Band != 0) r.Band = edited.Band;
  if (!edited.Mode.empty()) r.Mode = Cut(edited.Mode, 6);

  // Row index 0 is the report, so field n is row n+1.
  for (std::size_t n = 0; n < 3; ++n)
    ApplyReceivedField(rules.ReceivedKinds[n], receivedRow[n + 1], contestCode, revised, r, result.Messages);

  // The fields the dialog shows in a shorter form than it stores are
  // taken only when they were changed: the time shows no seconds, the
  // frequency four decimals.
  if (edited.Date != shown.Date) r.QsoDate = EntryDate(CompleteDateText(edited.Date));
  if (edited.Time != shown.Time) r.QsoTime = EntryTime(CompleteTimeText(edited.Time));
  if (edited.Frequency != shown.Frequency) r.Frequency = edited.Frequency;
  // Name and QTH are recomposed together when either changed.
  if (edited.Name != shown.Name || edited.Qth != shown.Qth) r.NameQth = ComposeNameQth(edited.Name, edited.Qth);
  // The QSL flags are always taken from the dialog.
  r.QslSent = edited.QslSent;
  r.QslReceived = edited.QslReceived;

  // A new call has a new prefix unless the operator gave one.
  const bool prefixEdited = edited.Prefix != shown.Prefix;
  if (r.Call != stored.Call && !prefixEdited) {
    result.DeterminePrefix = true;
    r.Prefix.clear();
    r.MatchedPrefix.clear();
  } else if (rules.MultiplierKindSet.Contains(MkOwnPrefix)) {
    r.MatchedPrefix = Cut(edited.Prefix, 6);
  } else {
    r.Prefix = Cut(edited.Prefix, 6);
  }
  return result;
}

bool QsoEditNeedsRescore(const ContestQsoRecord& before, const ContestQsoRecord& after, const ContestRuleSet& rules,
                         char contestCode) {
  if (OneOf(contestCode, "7npfk")) return true;
  const MultiplierKindSet& kinds = rules.MultiplierKindSet;
  const auto any = [&](std::initializer_list<int> elements) {
    return std::any_of(elements.begin(), elements.end(), [&](int e) { return kinds.Contains(e); });
  };
  // Each stored column counts only when a multiplier kind that uses it is active. A change of the
  // received exchange, band or mode always counts. E.g. a changed StateOrPlz with neither US-state
  // nor PLZ-area multipliers gives false.
  return (before.Call != after.Call && any({MkSpecialCalls})) ||
         (before.Prefix != after.Prefix && any({MkPrefix})) ||
         (before.StateOrPlz != after.StateOrPlz && any({MkUsState, MkPlzArea})) ||
         (before.Call2 != after.Call2 && any({MkMemberNumber, MkMemberCode})) ||
         (before.Locator != after.Locator && any({MkLocatorSquare, 6})) ||
         ((before.DokPart1 != after.DokPart1 || before.DokPart2 != after.DokPart2) && any({MkDok, MkArea, MkLdk})) ||
         (before.MatchedPrefix != after.MatchedPrefix && any({MkOwnPrefix})) ||
         before.GetReceivedExchange() != after.GetReceivedExchange() || before.Band != after.Band ||
         before.Mode != after.Mode;
}

EditFrequency EditFrequencyExit(double typed, char chosenBand) {
  const double frequency = ToBaender::NormalizeFrequency(typed, false);
  const char band = ToBaender::CodeOfFrequency(frequency);
  // The code ' ' means the normalised frequency lies in no band. The chosen band and its default
  // frequency are returned then.
  if (band == ' ') return {static_cast<float>(ToBaender::FrequencyOfCode(chosenBand)), chosenBand};
  return {static_cast<float>(frequency), band};
}

float EditFrequencyForBand(double frequency, char band) {
  if (ToBaender::CodeOfFrequency(frequency) == band) return static_cast<float>(frequency);
  return static_cast<float>(ToBaender::FrequencyOfCode(band));
}

std::string EditReportForMode(std::string report, std::string_view mode) {
  // E.g. CW turns "59" and "59 " into "599", and SSB or FM turn "599" into "59 ". Reports shorter
  // than two characters come back as they are.
  if (mode == "CW") {
    if (report.size() == 2) report += '9';
    else if (report.size() >= 3 && report[2] == ' ') report[2] = '9';
  } else if (mode == "SSB" || mode == "FM") {
    if (report.size() >= 3 && report[2] == '9') report[2] = ' ';
  }
  return report;
}
