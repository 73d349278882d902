/*
 * Fills the received exchange of an entry record from what the callbook, the call data file and
 * the member lists hold for the partner's base call, one exchange kind after another. Every write
 * splits the current received exchange, changes one or more of its three fields and composes it
 * again. Later steps therefore see, and may overwrite, what earlier ones wrote. After most writes
 * the caller's refresh runs on the record, but the list steps that use fillField alone skip it. A
 * prefilled locator also yields the beam-heading label for the window.
 */
#include "prefill.h"

#include <cstdio>

#include "callsign.h"
#include "entrychecks.h"
#include "exchangetext.h"
#include "locator.h"
#include "textroutines.h"

namespace {

// Callbook and call data values are cut to this width before use; the second call column takes up
// to kCall2Width characters.
constexpr std::size_t kStoredValueWidth = 8;
constexpr std::size_t kCall2Width = 12;

std::string Cut(const std::string& text) { return text.substr(0, kStoredValueWidth); }

// Indexes 0 and 1 pick the first and second field; any other number picks the third.
std::string& FieldOf(ExchangeParts& parts, int n) {
  return n == 0 ? parts.Field1 : n == 1 ? parts.Field2 : parts.Field3;
}

// A naval club number as the callbook or call data file gives it: a number
// gets "MF" in front; "MF" and "MF0" alone are none.
std::string NavalNumber(const std::string& stored) {
  std::string value = Cut(stored);
  // The second cut keeps the result within 8 characters, e.g. a stored "12345678" gives
  // "MF123456". A stored "0" becomes "MF0" and so counts as none.
  if (!value.empty() && value[0] >= '0' && value[0] <= '9') value = Cut("MF" + value);
  return value == "MF" || value == "MF0" ? std::string() : value;
}

}  // namespace

std::optional<BeamDisplay> PrefillExchange(ContestQsoRecord& record, const PrefillFacts& facts,
                                           PrefillStores& stores,
                                           const std::function<void(ContestQsoRecord&)>& refresh) {
  const std::array<ExchangeKind, 3>& kinds = facts.Rules->ReceivedKinds;
  const char code = facts.ContestCode;
  const std::string baseCall = BaseCall(record.Call, true);
  // Some steps look for their kind in any of the three fields, others only in the first two.
  auto anyField = [&](ExchangeKind kind) { return kinds[0] == kind || kinds[1] == kind || kinds[2] == kind; };
  auto firstTwo = [&](ExchangeKind kind) { return kinds[0] == kind || kinds[1] == kind; };
  // Writes the value into the fields the filler names.
  auto fill = [&](const std::function<void(ExchangeParts&)>& filler) {
    // Splitting anew on each write keeps the report and the other fields as earlier fills left
    // them.
    ExchangeParts parts = SplitExchange(record.GetReceivedExchange());
    filler(parts);
    record.SetReceivedExchange(ComposeExchange(parts.Rst, parts.Field1, parts.Field2, parts.Field3));
  };
  // Writes the value into every field of that kind; a kind in no field changes no field.
  auto fillKind = [&](ExchangeKind kind, const std::string& value) {
    fill([&](ExchangeParts& parts) {
      for (int n = 0; n < 3; ++n)
        if (kinds[n] == kind) FieldOf(parts, n) = value;
    });
  };
  auto fillField = [&](int n, const std::string& value) { fill([&](ExchangeParts& parts) { FieldOf(parts, n) = value; }); };
  // The callbook field comes first; the call data field is read only when the callbook value, cut
  // to 8, is empty.
  auto firstOf = [&](int callbookField, int callDataField) {
    std::string value = Cut(stores.Callbook(baseCall, callbookField));
    return value.empty() ? Cut(stores.CallData(baseCall, callDataField)) : value;
  };
  // A member number also stands in the second call's column.
  auto fillMember = [&](int n, const std::string& value) {
    fillField(n, value);
    // Call2 takes at most 12 characters, and refresh follows because the record's second call
    // changed.
    record.Call2 = value.substr(0, kCall2Width);
    refresh(record);
  };

  // The DOK of a call that owes one.
  if (DokRequiredForCall(record.Call, code) && firstTwo(ExchangeKind::Dok)) {
    // Callbook field 6, else call data field 7.
    const std::string dok = firstOf(6, 7);
    if (!dok.empty()) {
      fillKind(ExchangeKind::Dok, dok);
      refresh(record);
    }
  }

  // The locator: whole in a locator field, its square in a square field.
  std::optional<BeamDisplay> beam;
  if (anyField(ExchangeKind::Locator) || anyField(ExchangeKind::LocatorSquare)) {
    // Callbook field 7, else call data field 10. A square field gets the first four characters,
    // e.g. "JO62QM" gives "JO62".
    const std::string locator = firstOf(7, 10);
    if (!locator.empty()) {
      fillKind(ExchangeKind::Locator, locator);
      fillKind(ExchangeKind::LocatorSquare, locator.substr(0, 4));
      refresh(record);
      if (facts.BeamHeading) {
        // With the heading shown, a prefilled locator always returns a display. A locator of three
        // characters or fewer leaves Text empty and Visible unset, so the label stays as it was. A
        // heading that cannot be computed sets Visible to false.
        beam = BeamDisplay{};
        if (locator.size() > 3) {
          const std::optional<std::string> heading = BeamHeadingText(facts.OwnLocator, locator);
          beam->Text = heading.value_or("");
          beam->Visible = heading.has_value();
        }
      }
    }
  }

  if (firstTwo(ExchangeKind::Area)) {
    // Callbook field 6 alone; the call data file is not asked here.
    const std::string area = Cut(stores.Callbook(baseCall, 6));
    if (!area.empty()) {
      fillKind(ExchangeKind::Area, area);
      refresh(record);
    }
  }

  // The partner's name in a name exchange: the callbook's, else the call
  // data file's, converted from the DOS code page as every name read there.
  if (kinds[0] == ExchangeKind::Name) {
    std::string name = OemToAnsiUmlauts(Cut(stores.Callbook(baseCall, 4)));
    if (name.empty()) name = OemToAnsiUmlauts(Cut(stores.CallData(baseCall, 5)));
    if (!name.empty()) {
      fillField(0, name);
      refresh(record);
    }
  }

  // DIG ('7') and AGCW ('f') numbers; a callbook number "0" is none.
  auto clubNumber = [&](int field) {
    std::string value = Cut(stores.Callbook(baseCall, field));
    // Only the callbook's "0" is dropped; a call data value is taken as read.
    if (value == "0") value.clear();
    return value.empty() ? Cut(stores.CallData(baseCall, field)) : value;
  };
  if ((code == '7' || code == 'f') && kinds[0] == ExchangeKind::MemberNumber) {
    // '7' reads field 1 and 'f' field 2 of each store.
    const std::string number = clubNumber(code == '7' ? 1 : 2);
    if (!number.empty()) fillMember(0, number);
  }
  // For 'f' the second field is filled after the first, so Call2 ends up with the value written
  // last.
  if (code == 'f' && kinds[1] == ExchangeKind::MemberNumber) {
    const std::string number = clubNumber(2);
    if (!number.empty()) fillMember(1, number);
  }

  if (code == 'i' && kinds[0] == ExchangeKind::MemberCode) {
    // Callbook field 5, else call data field 6, each passed through NavalNumber.
    std::string number = NavalNumber(stores.Callbook(baseCall, 5));
    if (number.empty()) number = NavalNumber(stores.CallData(baseCall, 6));
    if (!number.empty()) fillMember(0, number);
  }

  // The member lists.
  if (code == 'k' && kinds[0] == ExchangeKind::MemberCode) {
    // The QCWA list is read whether or not OnlyQcwa is set.
    const std::string number = QcwaMemberText(stores.Members("qcwa.csv"), baseCall);
    if (!number.empty()) fillMember(0, number);
  }
  if (!facts.OnlyQcwa) {
    // The list's text is written without an emptiness check, so an empty result leaves field 1
    // empty.
    if (code == '6' && kinds[0] == ExchangeKind::FreeText)
      fillField(0, HscMemberText(stores.Members("hsc.csv"), baseCall));
    if (code == 'i' && kinds[0] == ExchangeKind::MemberCode) {
      // For 'i' a naval-list entry replaces field 1 as the stores filled it. Being a plain fill,
      // it leaves Call2 and runs no refresh.
      const std::string number = NavalMemberText(stores.Members("naval.csv"), baseCall);
      if (!number.empty()) fillField(0, number);
    }
    if (code == 'p' && kinds[0] == ExchangeKind::MemberCode) {
      const std::string number = DswMemberText(stores.Members("dsw.csv"), baseCall);
      if (!number.empty()) fillField(0, number);
    }
  }
  return beam;
}

std::optional<std::string> BeamHeadingText(const std::string& ownLocator, const std::string& locator) {
  double distance = 0;
  double azimuth = 0;
  double longitude = 0;
  // A failed computation, a heading of 0 and a NaN heading all give none, since !(azimuth > 0)
  // holds for each.
  if (!LocatorDistance(ownLocator, locator, distance, azimuth, longitude) || !(azimuth > 0)) return std::nullopt;
  char text[32];
  // E.g. an azimuth of 123.4 formats as " 123.4", shown as " 123,4".
  std::snprintf(text, sizeof text, " %.1f", azimuth);
  std::string shown = text;
  for (char& c : shown)
    if (c == '.') c = ',';
  return shown;
}
