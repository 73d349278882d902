/*
 * Copies the log window's entry fields into a QSO record. ApplyEntryToRecord normalises the call,
 * completes and parses date and time, and builds name and QTH. It then composes both exchange
 * texts and runs FieldCheck on each received field, choosing the check by the kind the rule set
 * gives that field. EntryMemory is the only state kept between calls: the last name and QTH typed,
 * used while those fields are closed. ShownEntryDate and ShownEntryTime use the same parsers to
 * decide what the date and time fields show back.
 */
#include "entrytorecord.h"

#include <algorithm>

#include "entrychecks.h"
#include "exchangetext.h"
#include "inputcompletion.h"
#include "locator.h"
#include "namecase.h"
#include "opdate.h"
#include "opstring.h"

namespace {

// Takes at most `width` characters from the front, and a shorter text comes back whole: Cut("59",
// 3) is "59".
std::string Cut(std::string_view text, std::size_t width) {
  return std::string(text.substr(0, std::min(text.size(), width)));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first `width` characters when they are not all blank.
bool TakeLeading(std::string_view text, std::size_t width, std::string& into) {
  const std::string head = Cut(text, width);
  // An all-blank head leaves `into` untouched, so a field of blanks keeps the record's earlier
  // value: with width 2, " 7" gives head " " and false.
  if (TrimBlanks(head).empty()) return false;
  into = head;
  return true;
}

void StoreDok(std::string_view text, ContestQsoRecord& record) {
  // Part 1 gets the first 6 characters and part 2 the next 2, so "ABCDEFGH9" stores "ABCDEF" and
  // "GH" and drops the "9".
  record.DokPart1 = Cut(text, 6);
  record.DokPart2 = text.size() > 6 ? Cut(text.substr(6), 2) : std::string();
}

// Holds references only, so it must not outlive the ApplyEntryToRecord call that builds it.
struct FieldCheck {
  const EntryContext& context;
  bool focused;
  EntryResult& result;
  ContestQsoRecord& record;

  void Refuse(const char* text) const {
    // Only the field with the focus reports its refusal, so the other fields stay quiet while they
    // are checked.
    if (focused) result.Messages.emplace_back(text);
  }

  void Dok(std::string_view text) const {
    const bool everyPartner = context.Revised && context.ContestCode == 'K';
    // Outside the revised 'K' entry, a call that needs no DOK leaves both DOK parts as they were.
    if (!everyPartner && !DokRequiredForCall(record.Call, context.ContestCode)) return;
    if (!IsValidDokExchange(text, context.ContestCode)) {
      // An invalid DOK clears both parts with no message; only the case below adds one.
      record.DokPart1.clear();
      record.DokPart2.clear();
    } else if (text.size() == 3 && text[0] == 'J' && IsDigit(text[1])) {
      // A valid three-character DOK of 'J' and a digit is refused, and the stored parts are left
      // unchanged.
      Refuse(kDokRefusedText);
    } else {
      StoreDok(text, record);
    }
  }

  void Locator(std::string_view text) const {
    if (!ToLocator::IsValid(text)) {
      // An invalid locator zeroes the distance but keeps the record's earlier Locator text.
      record.Distance = 0;
      Refuse(kLocatorRefusedText);
      return;
    }
    // A valid text of 3 characters or fewer stores nothing and leaves Locator and Distance as they
    // were; a longer one is cut to 6 and its distance is computed.
    if (text.size() > 3) {
      record.Locator = Cut(text, 6);
      record.Distance = DistanceFromOwnLocator(record.Locator);
    }
    // Contest 'J' counts locators on 2 m and 70 cm only.
    if (context.ContestCode == 'J' && context.CurrentBand != 'k' && context.CurrentBand != 'l') {
      // The band rule runs after validation, so an invalid locator is still refused on every band.
      record.Locator.clear();
      record.Distance = 0;
    }
  }

  void Apply(ExchangeKind kind, std::string_view text) const {
    switch (kind) {
      case ExchangeKind::Dok: Dok(text); break;
      case ExchangeKind::LocatorSquare:
      case ExchangeKind::Locator: Locator(text); break;
      case ExchangeKind::Area:
      case ExchangeKind::Ldk: StoreDok(text, record); break;
      case ExchangeKind::UsState: record.StateOrPlz = CheckUsState(text); break;
      case ExchangeKind::PlzArea: TakeLeading(text, 2, record.StateOrPlz); break;
      case ExchangeKind::MemberNumber: TakeLeading(text, 4, record.Call2); break;
      case ExchangeKind::MemberCode: TakeLeading(text, 6, record.Call2); break;
      // Other kinds, such as the QSO number, change nothing in the record; Area and Ldk are split
      // like a DOK without any check.
      default: break;
    }
  }
};

std::string RowExchange(const std::array<std::string, 4>& row, std::string_view mode) {
  // row[0] is the report, shaped by the mode through EntryReport; row[1..3] are the three exchange
  // fields.
  return ComposeExchange(EntryReport(row[0], mode), row[1], row[2], row[3]);
}

// Name or QTH: the typed text in the configured case when its field is
// open (remembered when not empty), else the one remembered.
std::string NameOrQth(const std::string& typed, bool editable, std::uint8_t style, std::string& remembered) {
  // A closed field returns the remembered text as it was stored, with no new case conversion.
  if (!editable) return remembered;
  std::string text = ApplyNameCase(typed, style);
  // Empty typed text keeps the memory, and the memory is cut to 20 characters while the returned
  // text is not.
  if (!text.empty()) remembered = Cut(text, 20);
  return text;
}

}  // namespace

std::string EntryCall(std::string_view typed) {
  std::string call;
  // Blanks are trimmed first so that leading or trailing blanks never turn into slashes: "DL1ABC
  // P" gives "DL1ABC/P".
  for (char c : TrimBlanks(typed)) {
    if (c == '-') c = '/';
    if (c == ' ') {
      // Once a slash is present, later blanks are dropped, so "DL/ON4 X" becomes "DL/ON4X".
      if (call.find('/') != std::string::npos) continue;
      c = '/';
    }
    call += c;
  }
  const std::size_t hash = call.find('#');
  // Only a first '#' that is also the last character is replaced: "DL1ABC#" becomes "DL1ABC/p",
  // while "A#B#" stays as it is.
  if (hash != std::string::npos && hash + 1 == call.size()) call.replace(hash, 1, "/p");
  return Cut(TrimBlanks(call), 12);
}

std::string EntryReport(std::string_view typed, std::string_view mode) {
  std::string rst = Cut(typed, 3);
  rst.resize(3, ' ');
  // The 9 is added only when a second digit is present: CW "57" becomes "579", while "5" stays "5"
  // padded with blanks.
  if (mode == "CW" && rst[2] == ' ' && rst[1] != ' ') rst[2] = '9';
  if (mode == "SSB" || mode == "PR" || mode == "FM") rst[2] = ' ';
  return rst;
}

std::int32_t EntryDate(std::string_view completed) {
  // Any length other than 10 gives -1 before parsing, so a half-typed date reads as none.
  if (completed.size() != 10) return -1;
  return ParseDatePicture("dd.mm.yyyy", completed);
}

std::int32_t EntryTime(std::string_view completed) {
  std::string text(completed);
  if (text.size() == 5) text += ":00";
  // The time parser reads a text of another length than its picture as
  // midnight, so "9" must not reach it.
  if (text.size() != 8) return -1;
  return ParseTimePicture("hh:mm:ss", text);
}

std::string ShownEntryDate(std::int32_t date, std::string_view fieldText) {
  // Dates of 1 and above are shown formatted; 0 and -1 fall through to the field text.
  if (date >= 1) return FormatDatePicture("dd.mm.yyyy", date);
  // With no record date, the field is blanked when its completed text reads as a date; otherwise
  // the typed text stays.
  return EntryDate(CompleteDateText(fieldText)) >= 1 ? std::string() : std::string(fieldText);
}

std::string ShownEntryTime(std::int32_t time, std::string_view fieldText) {
  // A time of 0 is midnight, so this test is >= 0, unlike the date's >= 1.
  if (time >= 0) return FormatTimePicture("hh:mm:ss", time);
  return EntryTime(CompleteTimeText(fieldText)) >= 0 ? std::string() : std::string(fieldText);
}

std::string CutExchangeName(std::string_view name, std::string_view dok, std::string_view locator,
                            const ContestRuleSet& rules) {
  const auto& kinds = rules.ReceivedKinds;
  if (kinds[0] != ExchangeKind::Name || kinds[1] != ExchangeKind::Dok) return std::string(name);
  // A room of zero or less gives an empty name rather than a negative cut.
  auto keep = [](std::string_view text, int room) { return room > 0 ? Cut(text, static_cast<std::size_t>(room)) : std::string(); };
  // Example: DOK "A01" leaves 13 characters; with locator "JO31" the second cut leaves 15-3-4 = 8.
  std::string cut = keep(name, 16 - static_cast<int>(dok.size()));
  if (kinds[2] == ExchangeKind::LocatorSquare || kinds[2] == ExchangeKind::Locator)
    cut = keep(cut, 15 - static_cast<int>(dok.size()) - static_cast<int>(locator.size()));
  return cut;
}

TypedExchangeName NameFromExchange(std::string_view field1, std::string_view field2, std::string_view field3,
                                   std::string_view nameQth, const ContestRuleSet& rules) {
  TypedExchangeName out;
  out.EntryName = CutExchangeName(Cut(field1, 20), field2, field3, rules);
  const std::size_t semicolon = nameQth.find(';');
  // Without a ';', all of nameQth is taken as the QTH.
  const std::string_view qth = semicolon == std::string_view::npos ? nameQth : nameQth.substr(semicolon + 1);
  out.NameQth = ComposeNameQth(out.EntryName, std::string(qth));
  return out;
}

EntryResult ApplyEntryToRecord(const EntryFields& fields, const EntryContext& context, EntryMemory& memory,
                               ContestQsoRecord& record) {
  EntryResult result;
  const ContestRuleSet& rules = *context.Rules;
  record.Call = EntryCall(fields.Call);
  record.Call2 = Cut(fields.Call2, 12);

  result.CompletedDate = CompleteDateText(fields.Date);
  result.CompletedTime = CompleteTimeText(fields.Time);
  // The seconds are added here as well, so the field shows the same text that EntryTime reads.
  if (result.CompletedTime.size() == 5) result.CompletedTime += ":00";
  record.QsoDate = EntryDate(result.CompletedDate);
  record.QsoTime = EntryTime(result.CompletedTime);

  // Name is resolved before QTH, and each call may update its own memory slot.
  const std::string name = NameOrQth(fields.Name, fields.NameEditable, context.NameCaseStyle, memory.Name);
  const std::string qth = NameOrQth(fields.Qth, fields.QthEditable, context.NameCaseStyle, memory.Qth);
  record.NameQth = ComposeNameQth(name, qth);
  record.Frequency = fields.Frequency;

  // In the two-station entry the row beside the call is what was received.
  const bool swl = rules.SwlEntryFlag != 0;
  std::array<std::string, 4> sentRow = swl ? fields.ReceivedRow : fields.SentRow;
  // After the swap, the checks below always see the received exchange.
  std::array<std::string, 4> receivedRow = swl ? fields.SentRow : fields.ReceivedRow;
  // In the revised entry, field 1 of both rows is cut by the name rule before composing.
  if (context.Revised)
    for (auto* row : {&sentRow, &receivedRow}) (*row)[1] = CutExchangeName((*row)[1], (*row)[2], (*row)[3], rules);
  // The record's own Mode, which this function does not set, shapes both reports.
  record.SetSentExchange(RowExchange(sentRow, record.Mode));
  record.SetReceivedExchange(RowExchange(receivedRow, record.Mode));

  // Received field n (row element n+1) is checked against ReceivedKinds[n] with its own focus
  // flag, so messages come in field order.
  for (std::size_t n = 0; n < 3; ++n) {
    const FieldCheck check{context, fields.ReceivedFieldFocused[n], result, record};
    check.Apply(rules.ReceivedKinds[n], receivedRow[n + 1]);
  }
  return result;
}
