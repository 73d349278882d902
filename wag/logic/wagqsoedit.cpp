/*
 * Converts between a stored WAG QSO record and the texts of its edit dialog. WagQsoEditFields
 * fills the dialog from a record. The band, frequency and mode-key helpers keep the band and
 * frequency in step and adjust the reports while the user edits. ApplyWagQsoEdit writes only the
 * fields whose typed text differs from the shown text into a copy of the stored record, recomputes
 * the points and reports whether scoring or the band changed. ResolveWagEditPrefix looks a prefix
 * up in the DXCC data and fits the resolver that ApplyWagQsoEdit takes.
 */
#include "wagqsoedit.h"

#include "bandtable.h"
#include "dxcc.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "opstring.h"
#include "prefixrecord.h"
#include "wagentry.h"
#include "wagscoring.h"

namespace {

// Dialog texts indexed by the item number WagEditBandItem returns.
const char* const kBandItems[] = {"80 m", "40 m", "20 m", "15 m", "10 m"};

// The record's one-character field as a text and back (0 and blank: empty).
std::string CharText(char c) { return c == 0 || c == ' ' ? std::string() : std::string(1, c); }
// A cleared field stores 0, not a blank.
char TextChar(const std::string& text) { return text.empty() ? char(0) : text[0]; }

std::string RightTrimmed(const std::string& text) {
  // Strips only trailing blanks; an all-blank text becomes empty.
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

}  // namespace

int WagEditBandItem(char band) {
  const int index = WagBandIndex(band);
  // WagBandIndex counts from 1 and returns 0 for an unknown band, which maps to item -1.
  return index == 0 ? -1 : index - 1;
}

char WagEditItemBand(int item) {
  // Any item outside the band table gives 0, which the callers treat as no band.
  return item >= 0 && item < static_cast<int>(kWagBands.size()) ? kWagBands[static_cast<std::size_t>(item)] : 0;
}

int WagEditBandItemOfText(const std::string& text) {
  if (text.empty()) return -1;
  // A single leading digit identifies 80, 40 and 20 m; "15" and "10" need two characters because
  // both begin with '1', so "15 m" gives 3.
  switch (text[0]) {
    case '8': return 0;
    case '4': return 1;
    case '2': return 2;
    default: break;
  }
  if (text.compare(0, 2, "15") == 0) return 3;
  if (text.compare(0, 2, "10") == 0) return 4;
  return -1;
}

WagQsoEditTexts WagQsoEditFields(const ContestQsoRecord& qso) {
  WagQsoEditTexts t;
  t.Call = qso.Call;
  t.Call2 = qso.Call2;
  t.SentExchange = qso.SentExchange1;
  t.ReceivedExchange = qso.ReceivedExchange1;
  t.Mode = qso.Mode;
  // A date below 1 or a negative time is shown empty.
  t.Date = qso.QsoDate < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", qso.QsoDate);
  t.Time = qso.QsoTime < 0 ? std::string() : FormatTimePicture("hh:mm", qso.QsoTime);
  t.QslSent = CharText(qso.QslSent);
  t.QslReceived = CharText(qso.QslReceived);
  t.Prefix = qso.Prefix;
  // Splits at the first semicolon: "Hans;Berlin" gives name "Hans" and QTH "Berlin"; without one
  // the whole text is the name.
  const std::size_t semi = qso.NameQth.find(';');
  t.Name = qso.NameQth.substr(0, semi);
  t.Qth = semi == std::string::npos ? std::string() : qso.NameQth.substr(semi + 1);
  t.BandItem = WagEditBandItem(qso.Band);
  t.BandText = t.BandItem < 0 ? std::string() : kBandItems[t.BandItem];
  t.Frequency = qso.Frequency;
  return t;
}

WagEditBandAndFrequency WagEditFrequencyExit(float typed, int selectedItem) {
  // Starts from the selected band item and the normalized typed frequency.
  WagEditBandAndFrequency result{selectedItem, static_cast<float>(ToBaender::NormalizeFrequency(typed, false))};
  // A frequency inside one of the five bands moves the band item to it; otherwise, with a band
  // selected, the frequency is reset from that band.
  const int item = WagEditBandItem(ToBaender::CodeOfFrequency(result.Frequency));
  if (item >= 0) {
    result.BandItem = item;
  } else if (const char band = WagEditItemBand(selectedItem); band != 0) {
    // A frequency outside the five bands would leave the QSO's band and
    // frequency contradicting each other.
    result.Frequency = static_cast<float>(ToBaender::FrequencyOfCode(band));
  }
  return result;
}

float WagEditBandChosen(int item, float frequency) {
  const char band = WagEditItemBand(item);
  // The frequency is kept when no band is chosen or it already lies in the chosen band.
  if (band == 0 || ToBaender::CodeOfFrequency(frequency) == band) return frequency;
  return static_cast<float>(ToBaender::FrequencyOfCode(band));
}

std::optional<WagEditModeKey> WagEditModeKeyPress(char key, const std::string& sentExchange,
                                                   const std::string& receivedExchange) {
  const bool cw = key == 'C' || key == 'c';
  const bool ssb = key == 'S' || key == 's';
  // Keys other than C and S return nothing.
  if (!cw && !ssb) return std::nullopt;
  // Only texts longer than three characters change: CW turns "59 001" into "599001", and SSB turns
  // it back.
  auto third = [&](std::string text) {
    if (text.size() > 3) {
      if (cw && text[2] == ' ') text[2] = '9';
      if (ssb && text[2] == '9') text[2] = ' ';
    }
    return text;
  };
  return WagEditModeKey{cw ? "CW" : "SSB", third(sentExchange), third(receivedExchange)};
}

std::optional<WagEditPrefix> ResolveWagEditPrefix(const std::string& prefix, std::int32_t date) {
  std::uint8_t choiceMade = 0;
  // An empty prefix or a missing prefix buffer gives no result, as does a nonzero DXCC lookup
  // result.
  if (TrimBlanks(prefix).empty() || !PrefixBuffer) return std::nullopt;
  if (FindDxccForCall(TrimBlanks(prefix), date, 0, choiceMade) != 0) return std::nullopt;
  PrefixRecord p;
  p.ReadFrom(PrefixBuffer);
  // A non-blank second special prefix takes precedence over the DXCC prefix; either is cut to 6
  // characters.
  const bool second = !TrimBlanks(p.SpecialPrefix2).empty();
  return WagEditPrefix{(second ? p.SpecialPrefix2 : p.DxccPrefix).substr(0, 6), second};
}

WagQsoEditResult ApplyWagQsoEdit(const ContestQsoRecord& stored, const WagQsoEditTexts& shown,
                                 const WagQsoEditTexts& typed, char category, const WagPrefixResolver& resolve) {
  WagQsoEditResult result;
  result.Record = stored;
  // Identical texts return the stored record with Changed false.
  if (typed == shown) return result;
  result.Changed = true;
  ContestQsoRecord& q = result.Record;
  // Compares one text field through a member pointer.
  auto changed = [&](const std::string WagQsoEditTexts::*field) { return typed.*field != shown.*field; };

  // Calls are trimmed, uppercased and cut to 12; the exchanges below keep their blanks and are cut
  // to 9.
  if (changed(&WagQsoEditTexts::Call)) q.Call = UpperCaseGerman(TrimBlanks(typed.Call)).substr(0, 12);
  if (changed(&WagQsoEditTexts::Call2)) q.Call2 = UpperCaseGerman(TrimBlanks(typed.Call2)).substr(0, 12);
  if (changed(&WagQsoEditTexts::SentExchange)) q.SentExchange1 = UpperCaseGerman(typed.SentExchange).substr(0, 9);
  if (changed(&WagQsoEditTexts::ReceivedExchange))
    q.ReceivedExchange1 = UpperCaseGerman(typed.ReceivedExchange).substr(0, 9);
  if (changed(&WagQsoEditTexts::Mode)) q.Mode = UpperCaseGerman(TrimBlanks(typed.Mode)).substr(0, 3);
  if (changed(&WagQsoEditTexts::Date)) q.QsoDate = ReadWagDate(typed.Date);
  if (changed(&WagQsoEditTexts::Time)) q.QsoTime = ReadWagTime(typed.Time);
  if (changed(&WagQsoEditTexts::QslSent)) q.QslSent = TextChar(UpperCaseGerman(typed.QslSent));
  if (changed(&WagQsoEditTexts::QslReceived)) q.QslReceived = TextChar(UpperCaseGerman(typed.QslReceived));

  // The partner's DOK and its district letter come from the received
  // exchange (the heard station's, the sent one, for a listener).
  if (category != 'D') {
    // Category D keeps its stored DOK fields; a listener's partner data is in the sent exchange.
    const bool listener = category == 'E';
    if (changed(listener ? &WagQsoEditTexts::SentExchange : &WagQsoEditTexts::ReceivedExchange)) {
      const std::string exchange = RightTrimmed(listener ? q.SentExchange1 : q.ReceivedExchange1);
      // Four characters or fewer clear the DOK; otherwise "59 A01" gives DokPart1 "A01", and
      // characters 9-10 go to DokPart2.
      if (exchange.size() <= 4) {
        q.DistrictLetter = 0;
        q.DistrictLetter2 = 0;
        q.DokPart1.clear();
        q.DokPart2.clear();
      } else {
        q.DokPart1 = exchange.substr(3, 6);
        q.DokPart2 = exchange.size() > 9 ? exchange.substr(9, 2) : std::string();
        q.DistrictLetter = FirstCapitalLetter(exchange);
      }
    }
  }

  if (typed.BandItem != shown.BandItem || typed.BandText != shown.BandText) {
    // The chosen item is preferred; with none, the item is read from the typed text, and an
    // unknown text leaves the band unchanged.
    const int item = typed.BandItem >= 0 ? typed.BandItem : WagEditBandItemOfText(TrimBlanks(typed.BandText));
    if (const char band = WagEditItemBand(item); band != 0) q.Band = band;
  }

  if (changed(&WagQsoEditTexts::Prefix)) {
    // The typed prefix is stored first; a resolver hit replaces it and sets SpecialPrefix, while a
    // miss keeps the stored SpecialPrefix.
    const std::string prefix = UpperCaseGerman(TrimBlanks(typed.Prefix)).substr(0, 6);
    q.Prefix = prefix;
    if (const auto found = resolve ? resolve(prefix, q.QsoDate) : std::nullopt) {
      q.Prefix = found->Prefix;
      q.SpecialPrefix = found->SecondPrefix ? 0xFF : 0;
    }
  }

  // A change to either text recomposes both from the typed values.
  if (changed(&WagQsoEditTexts::Name) || changed(&WagQsoEditTexts::Qth))
    q.NameQth = ComposeNameQth(typed.Name, typed.Qth);
  if (typed.Frequency != shown.Frequency) q.Frequency = typed.Frequency;

  // Points are recomputed on every change, because any field may affect them.
  q.Points = WagQsoPoints(q, category);
  // ScoringChanged also counts a mode change for a listener and a district letter change outside
  // category D.
  result.ScoringChanged = q.Prefix != stored.Prefix || q.Points != stored.Points ||
                          (category == 'E' && q.Mode != stored.Mode) ||
                          (category != 'D' && q.DistrictLetter != stored.DistrictLetter);
  result.BandChanged = q.Band != stored.Band;
  return result;
}
