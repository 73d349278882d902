/*
 * Computes a contest QSO's points. ContestQsoPoints skips uncounted QSOs and finds the catalogue
 * row's points column for the contest code and build. It gives short calls the row's fixed points
 * and otherwise calls the row's rule. The rules in the qsopoints namespace read the record and
 * contest data through QsoPointsInput and the helper view Qso. Rules that depend on other stored
 * QSOs walk the input's QsoKeySearch and stop each walk by answering false. StoredQsoPoints
 * narrows a result to the record's 16-bit field.
 */
#include "qsopoints.h"

#include "buildprofile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "callsign.h"
#include "catalogue.h"
#include "qsopointsrules.h"
#include "opstring.h"

namespace qsopoints {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }
bool Contains(const std::vector<std::string>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Characters first..last (1-based) of a text, as far as they exist.
std::string Chars(std::string_view text, std::size_t first, std::size_t last) {
  // first is 1-based. A start past the end gives "", and substr shortens an end past the text, so
  // Chars("599AB", 4, 9) is "AB".
  if (first > text.size()) return {};
  return std::string(text.substr(first - 1, last - first + 1));
}

// A view over one input. The member in must stay declared before q, because q is initialised from
// in.Qso in declaration order.
struct Qso {
  const QsoPointsInput& in;
  const ContestQsoRecord& q = in.Qso;

  const std::string& Call() const { return q.Call; }
  std::string Dok() const { return q.DokText(); }
  const std::string& Dok1() const { return q.DokPart1; }
  int Category() const { return in.Category; }
  std::string Received() const { return q.GetReceivedExchange(); }
  std::int32_t Distance() const { return q.Distance; }
  bool OwnDokMatch() const { return Dok() == in.OwnDok; }
  // Unlike OwnDokMatch, an empty own DOK never matches here, so contests without an own DOK never
  // take a QSO for one of their own.
  bool NonEmptyOwnDokMatch() const { return !in.OwnDok.empty() && Dok() == in.OwnDok; }
  // Picks one vector of ClubCallLists by pointer to member, e.g. &ClubCallLists::Cw; without Clubs
  // no call is a club call.
  bool ClubCall(std::vector<std::string> ClubCallLists::*list) const {
    return in.Clubs && Contains(in.Clubs->*list, Call());
  }
  bool SpecialStation() const {
    return IsSpecialStationCall(Call(), in.Clubs ? std::string_view(in.Clubs->SpecialEventCall) : std::string_view());
  }
  bool ListedDok() const {
    const std::string dok = Dok();
    if (dok.empty()) return false;
    for (const std::string& e : in.Rules.PointsDokList.Entries)
      if (!e.empty() && e == dok) return true;
    return false;
  }
  bool DistrictDok() const {
    const std::string dok = Dok();
    // A district DOK has three characters with digits in places two and three, e.g. "F12", and a
    // first letter among the rule set's DistrictLetters; zero letters are skipped.
    if (dok.size() != 3 || !IsDigit(dok[1]) || !IsDigit(dok[2])) return false;
    for (char letter : in.Rules.PointsDokList.DistrictLetters)
      if (letter != 0 && letter == dok[0]) return true;
    return false;
  }
};

// The first stored QSO with the QSO's DOK (key 18) decides whether a QSO with
// the own DOK scores: it must be that QSO itself.
bool FirstWithOwnDok(const QsoPointsInput& in) {
  // Without a search the QSO counts as first.
  if (!in.Search) return true;
  const std::string dok = in.Qso.DokText();
  bool first = true;
  // Only the first record at or after the DOK key padded to 8 is judged, since the visitor answers
  // false at once. If that record's DOK differs, no stored QSO has this DOK and the result stays
  // true. Otherwise it must be this QSO by call, date and time.
  in.Search->Walk(18, PadRightWith(dok, ' ', 8), [&](const ContestQsoRecord& found) {
    if (found.DokText() == dok)
      first = found.Call == in.Qso.Call && found.QsoDate == in.Qso.QsoDate && found.QsoTime == in.Qso.QsoTime;
    return false;
  });
  return first;
}

// --- the rules, one per contest code ---------------------------------------

std::int32_t MvpQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  const bool listed = x.ListedDok() || x.DistrictDok();
  // Categories 8 and 9 score only listed or district DOKs (1, else 0); the others give 3 for those
  // and 1 for the rest.
  if (in.Category == 8 || in.Category == 9) return listed ? 1 : 0;
  return listed ? 3 : 1;
}

std::int32_t BwaQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  // Category 4 rewards the own DOK with 1 against 2 for others; elsewhere the own DOK scores 0,
  // and categories 2 and 3 score the distance.
  if (in.Category == 4) return x.NonEmptyOwnDokMatch() ? 1 : 2;
  if (x.NonEmptyOwnDokMatch()) return 0;
  if (in.Category == 2 || in.Category == 3) return x.Distance();
  return 1;
}

std::int32_t DswQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (in.Category == 3) return x.Distance();
  // Steps in order: category 3 scores distance, categories 5 and up 1, a base call in the Dsw list
  // 5, and a blank member field (characters 4-9) 1. A caller without member lookup or not found
  // gets 2. A member with a non-empty fourth column gets 3.
  if (in.Category >= 5) return 1;
  const std::string base = BaseCall(x.Call(), true);
  if (in.Clubs && Contains(in.Clubs->Dsw, base)) return 5;
  if (TrimBlanks(Chars(x.Received(), 4, 9)).empty()) return 1;
  std::string column;
  if (!in.Members || !in.Members->Find(base, column)) return 2;
  return column.empty() ? 2 : 3;
}

std::int32_t HolylandQsoPoints(const QsoPointsInput& in) {
  if (TrimBlanks(in.Qso.Prefix) != "4X") return 0;
  // Only a 4X station sending a valid Holyland area scores; bands a, b and c give 2, other bands
  // 1.
  if (!IsValidDokExchange(in.Qso.DokPart1, 'H')) return 0;
  const char band = in.Qso.Band;
  return band == 'a' || band == 'b' || band == 'c' ? 2 : 1;
}

std::int32_t DtcQsoPoints(const QsoPointsInput&) { return 2; }

std::int32_t FunkertagQsoPoints(const QsoPointsInput& in) { return StartsWith(in.Qso.Call, "DN") ? 5 : 3; }

std::int32_t FebruarPartyQsoPoints(const QsoPointsInput& in) {
  const std::string field = TrimBlanks(Chars(in.Qso.GetReceivedExchange(), 4, 255));
  std::int32_t points = 0;
  // Characters 4 on, trimmed: "0" or "00" give 100, "XX" 20, and a whole decimal number its value,
  // e.g. "35" gives 35. Text with anything after the digits, such as "35A", gives 0.
  if (field == "00" || field == "0") {
    points = 100;
  } else if (field == "XX") {
    points = 20;
  } else {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    points = ec == std::errc() && end == field.data() + field.size() ? value : 0;
  }
  // A DN call gets the value plus 20 in builds whose profile grants the bonus, else a flat 100.
  if (StartsWith(in.Qso.Call, "DN")) return BuildProfileOf(in.Build).PartyDnBonus ? points + 20 : 100;
  return points;
}

std::int32_t EuTagQsoPoints(const QsoPointsInput& in) { return in.Qso.Continent == "EU" ? in.Qso.Distance : 0; }

std::int32_t HtpQsoPoints(const QsoPointsInput& in) {
  const std::string cls = SplitExchangeText(in.Qso.GetReceivedExchange()).Second;
  // Category picks the row and the class after the first "/" the column. Example: category 2 and
  // exchange "599xx/B" give table {7, 4, 3} and 4. An unknown category or class gives 0.
  std::array<std::int32_t, 3> table{};
  switch (in.Category) {
    case 0: case 1: case 5: table = {9, 7, 5}; break;
    case 2: case 6: table = {7, 4, 3}; break;
    case 3: case 7: table = {5, 3, 2}; break;
    default: return 0;
  }
  if (cls == "A") return table[0];
  if (cls == "B") return table[1];
  if (cls == "C") return table[2];
  return 0;
}

std::int32_t HamburgQsoPoints(const QsoPointsInput& in) {
  return in.Qso.Band == 'k' || in.Qso.Band == 'l' ? in.Qso.Distance : 1;
}

std::int32_t FrankenQsoPoints(const QsoPointsInput& in) {
  if (Qso{in}.OwnDokMatch()) return 0;
  return in.Category == 3 || in.Category == 4 ? in.Qso.Distance : 1;
}

std::int32_t HessenQsoPoints(const QsoPointsInput& in) {
  // Only categories 7 and 8 drop own-DOK QSOs, so an own-DOK QSO in category 4 still scores its
  // distance.
  if ((in.Category == 7 || in.Category == 8) && in.Qso.DokPart1 == in.OwnDok) return 0;
  return in.Category >= 3 && in.Category <= 6 ? in.Qso.Distance : 1;
}

std::int32_t RheinlandPfalzQsoPoints(const QsoPointsInput& in) {
  const int c = in.Category;
  std::int32_t base = 0;
  // The older rules give 5 to categories 1, 3 and 5; the newer give 1 to 3, 6, 9 and 12 up and 5
  // to the rest.
  if (BuildProfileOf(in.Build).OlderContestRules)
    base = c == 1 || c == 3 || c == 5 ? 5 : 1;
  else
    base = c == 3 || c == 6 || c == 9 || c >= 12 ? 1 : 5;
  if (in.Qso.DokPart1 != in.OwnDok) return base;
  // With the own DOK, only the first stored QSO of that DOK keeps the base points; later ones
  // score 0.
  return FirstWithOwnDok(in) ? base : 0;
}

std::int32_t RlpWocheQsoPoints(const QsoPointsInput& in) {
  if (in.Qso.DokPart1 == in.OwnDok) return 0;
  if (in.Qso.Band == 'm') return 2;
  if (in.Qso.Band == 'n') return 3;
  return 1;
}

// The QSO carries its locator square's multiplier and is the first QSO of
// its band and square in key-23 order up to itself.
bool FirstInLocatorSquare(const QsoPointsInput& in) {
  const ContestQsoRecord& q = in.Qso;
  // A QSO with record id 0, or no search, gets no bonus.
  if (q.RecordId == 0 || !in.Search) return false;
  // Without a square of its own a QSO carries no square's multiplier.
  const std::string square = q.Locator.substr(0, 4);
  if (square.size() < 4 || square.find(' ') != std::string::npos) return false;
  // The walk starts at the band letter followed by the square, e.g. band 'n' and square "JO31"
  // give "nJO31".
  std::string from(1, q.Band);
  from += square;
  bool bonus = true;
  bool first = true;
  // After the first in-square record the walk goes on through the band's QSOs of the square until
  // it meets the QSO's own record. Then the bonus is whether that QSO's MultiText1 begins with the
  // square. Leaving the square before that ends the walk without bonus.
  in.Search->Walk(23, from, [&](const ContestQsoRecord& found) {
    const bool inSquare = found.Band == q.Band && found.Locator.substr(0, 4) == square;
    if (first) {
      first = false;
      if (!inSquare) return false;
      bonus = false;
    }
    if (!inSquare) return false;
    if (found.RecordId == q.RecordId) {
      bonus = StartsWith(found.MultiText1, square);
      return false;
    }
    return true;
  });
  return bonus;
}

std::int32_t NacQsoPoints(const QsoPointsInput& in) {
  const std::int32_t d = in.Qso.Distance;
  std::int32_t points = 0;
  switch (in.Qso.Band) {
    // Bands j to l are capped at 2000; higher bands multiply the distance. Example: band 'n' and
    // 150 give 300, or 800 with the square bonus; band 'k' and 2500 give 2000.
    case 'j': case 'k': case 'l': points = std::min<std::int32_t>(d, 2000); break;
    case 'm': points = d; break;
    case 'n': points = 2 * d; break;
    case 'o': points = 3 * d; break;
    case 'p': points = 4 * d; break;
    case 'q': points = 5 * d; break;
    case 's': points = 6 * d; break;
    default: return 0;
  }
  return FirstInLocatorSquare(in) ? points + 500 : points;
}

std::int32_t OnePoint(const QsoPointsInput&) { return 1; }

std::int32_t RuhrgebietQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  // The checks go from highest to lowest, so DOK "DVL" gives 20 even for a listed club call.
  if (in.Qso.DokPart1 == "DVL") return 20;
  if (x.ClubCall(&ClubCallLists::Ruhrgebiet)) return 10;
  if (x.SpecialStation()) return 5;
  return 1;
}

std::int32_t FirstOwnDokScores(const QsoPointsInput& in) {
  if (in.Qso.DokPart1 != in.OwnDok) return 1;
  return FirstWithOwnDok(in) ? 1 : 0;
}

std::int32_t KwNordseeQsoPoints(const QsoPointsInput& in) {
  return StartsWith(in.Qso.DokPart1, "I") && Qso{in}.SpecialStation() ? 2 : 1;
}

std::int32_t IparcQsoPoints(const QsoPointsInput& in) {
  const std::string& text = in.Rules.PointsClubText;
  // An empty club text would be found in every exchange, so it scores 1.
  return !text.empty() && in.Qso.GetReceivedExchange().find(text) != std::string::npos ? 5 : 1;
}

std::int32_t BbQsoPoints(const QsoPointsInput& in) {
  if (in.Rules.SwlEntryFlag) return 1;
  // An SWL entry scores 1 throughout; only categories 1 and 4 look at the DOK.
  if (in.Category != 1 && in.Category != 4) return 3;
  Qso x{in};
  return x.ListedDok() || x.DistrictDok() ? 3 : 1;
}

std::int32_t CwQsoPoints(const QsoPointsInput& in) { return Qso{in}.ClubCall(&ClubCallLists::Cw) ? 2 : 1; }

std::int32_t VfdbQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (x.ClubCall(&ClubCallLists::Vfdb)) return 10;
  using OwnDokTest = BuildProfile::OwnDokTest;
  const OwnDokTest order = BuildProfileOf(in.Build).VfdbOwnDokTest;
  const bool ownTest = order != OwnDokTest::None;
  const bool ownLast = order == OwnDokTest::Last;
  // The profile sets where the own-DOK zero is tested. First drops it before the district check;
  // Last drops it after, so an own district DOK scores 5 under Last but 0 under First. None never
  // drops it.
  if (ownTest && !ownLast && x.NonEmptyOwnDokMatch()) return 0;
  if (x.DistrictDok()) return 5;
  if (ownLast && x.NonEmptyOwnDokMatch()) return 0;
  // An empty DOK scores 1 before the multiplier list is searched.
  if (in.Qso.DokPart1.empty()) return 1;
  for (const std::string& e : in.Rules.MultiplierDokList.Entries)
    if (!e.empty() && e == in.Qso.DokPart1) return 5;
  return 1;
}

std::int32_t VfdbTageQsoPoints(const QsoPointsInput& in) {
  std::int32_t points = 1;
  const std::string mode = TrimBlanks(in.Qso.Mode);
  // Categories 1 and 3 give 5 for SSB, 2 and 4 give 5 for FM, else 15; other categories 1.
  // Example: category 1, CW and a club call give 30.
  if (in.Category == 1 || in.Category == 3) points = mode == "SSB" ? 5 : 15;
  else if (in.Category == 2 || in.Category == 4) points = mode == "FM" ? 5 : 15;
  return Qso{in}.ClubCall(&ClubCallLists::Vfdb) ? 2 * points : points;
}

// Whether the first stored QSO at key `from` (band-prefixed) is another
// counted QSO with the same value.
bool WorkedBefore(const QsoPointsInput& in, int key, const std::string& from,
                  const std::function<bool(const ContestQsoRecord&)>& sameValue) {
  if (!in.Search) return false;
  bool worked = false;
  in.Search->Walk(key, from, [&](const ContestQsoRecord& found) {
    // Only the first record at the key is judged. It counts as worked before when it is on the
    // same band, has the same value, is counted and is another record.
    worked = found.Band == in.Qso.Band && sameValue(found) && found.NotCounted == 0 &&
             found.RecordId != in.Qso.RecordId;
    return false;
  });
  return worked;
}

std::int32_t ShQsoPoints(const QsoPointsInput& in) {
  const ContestQsoRecord& q = in.Qso;
  std::int32_t points = 1;
  if (q.Band == 'k' || q.Band == 'l') {
    points = q.Distance;
    const std::string prefix = TrimBlanks(q.Prefix);
    // On bands k and l each new prefix and each new DOK add 100 to the distance. Example: distance
    // 120, a new prefix and an already worked DOK give 220.
    if (!WorkedBefore(in, 10, std::string(1, q.Band) + PadRightWith(q.Prefix, ' ', 6),
                      [&](const ContestQsoRecord& f) { return TrimBlanks(f.Prefix) == prefix; }))
      points += 100;
    const std::string dok = q.DokText();
    if (!dok.empty() && !WorkedBefore(in, 21, std::string(1, q.Band) + PadRightWith(dok, ' ', 8),
                                      [&](const ContestQsoRecord& f) { return f.DokText() == dok; }))
      points += 100;
  }
  // The revised rule lets a station of the own DOK score.
  if (!BuildProfileOf(in.Build).RevisedRoutines && q.DokPart1 == in.OwnDok) return 0;
  return points;
}

std::int32_t SchwabenQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  const bool listed = x.ListedDok();
  const bool district = x.DistrictDok();
  if (!listed && !district) return 1;
  const std::string& call = in.Qso.Call;
  std::int32_t points = 5;
  // A call with '0' third and F, K, L or R second, e.g. "DK0AB", raises a listed or district DOK
  // to 10.
  if (call.size() >= 3 && call[2] == '0' && std::string_view("FKLR").find(call[1]) != std::string_view::npos)
    points = 10;
  // A listed DOK skips this test, so club calls raise only district DOKs.
  if (!listed && x.ClubCall(&ClubCallLists::Schwaben)) points = 10;
  if (in.Qso.DokPart1 == "DVT") points = 10;
  return points;
}

std::int32_t WnqacQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (x.ClubCall(&ClubCallLists::Wn)) return 6;
  const std::string& d = in.Qso.DokPart1;
  // A two- or three-character DOK ending in 'N', e.g. "7N" or "12N", scores 3.
  if ((d.size() == 2 || d.size() == 3) && d.back() == 'N') return 3;
  return x.SpecialStation() ? 2 : 1;
}

std::int32_t WncQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (x.ClubCall(&ClubCallLists::Wn)) return 10;
  return x.SpecialStation() ? 5 : 1;
}

std::int32_t WnaQsoPoints(const QsoPointsInput& in) {
  const std::string mode = TrimBlanks(in.Qso.Mode);
  if (mode == "FM") return 2;
  if (mode == "SSB") return 4;
  if (mode == "CW") return 6;
  return 1;
}

std::int32_t HscQsoPoints(const QsoPointsInput& in) {
  const std::string received = in.Qso.GetReceivedExchange();
  // "NM" at characters 4-5 scores 1, as does a blank field; any other field scores 5.
  if (Chars(received, 4, 5) == "NM") return 1;
  return TrimBlanks(Chars(received, 4, 255)).empty() ? 1 : 5;
}

std::int32_t DigQsoPoints(const QsoPointsInput& in) {
  if (in.Category == 3 || in.Category == 4) return in.Qso.Distance;
  const std::string received = in.Qso.GetReceivedExchange();
  const std::string member = TrimBlanks(Chars(received, 4, 7));
  // The member field is characters 4-7. It scores 10 only when non-blank, not "0" and not starting
  // with "NM".
  return !member.empty() && member != "0" && Chars(received, 4, 5) != "NM" ? 10 : 1;
}

std::int32_t NavalQsoPoints(const QsoPointsInput& in) {
  const std::string received = in.Qso.GetReceivedExchange();
  if (Chars(received, 4, 5) == "NM") return 1;
  const std::string rest = Chars(received, 4, 255);
  if (TrimBlanks(rest).empty()) return 1;
  // A field starting with a digit, e.g. "599123", scores 1; one starting otherwise, e.g. "599ABC",
  // scores 10.
  return IsDigit(rest[0]) ? 1 : 10;
}

std::int32_t DistancePoints(const QsoPointsInput& in) { return in.Qso.Distance; }

std::int32_t FielddayQsoPoints(const QsoPointsInput& in) {
  const std::string& call = in.Qso.Call;
  bool portable = false;
  // A suffix anywhere in the call counts, e.g. "DL1AB/P" or "DL1AB/AM".
  for (const char* s : {"/p", "/P", "/m", "/M", "/am", "/AM"})
    if (call.find(s) != std::string::npos) portable = true;
  const bool eu = in.Qso.Continent == "EU";
  // Only category 6 scores fixed stations 0; elsewhere a fixed station gives 2 in Europe and 3
  // outside, and a portable one 4 and 6.
  if (!portable) return in.Category == 6 ? 0 : (eu ? 2 : 3);
  return eu ? 4 : 6;
}

std::int32_t RtcPartyQsoPoints(const QsoPointsInput& in) {
  const std::string received = in.Qso.GetReceivedExchange();
  const std::size_t slash = received.find('/');
  // A "/" with at least one character after it scores 2; "599/" scores 1.
  return slash != std::string::npos && slash + 1 < received.size() ? 2 : 1;
}

std::int32_t SaarQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (!x.ListedDok() && !x.DistrictDok()) return 1;
  // Only listed or district DOKs score above 1; a club or special-event call raises them from 2 to
  // 3.
  return x.ClubCall(&ClubCallLists::Saar) || x.SpecialStation() ? 3 : 2;
}

bool RegularDok(std::string_view d) { return d.size() == 3 && IsUpper(d[0]) && IsDigit(d[1]) && IsDigit(d[2]); }

std::int32_t RingPoints(const QsoPointsInput& in) {
  if (in.OwnLocator.size() < 4 || in.Qso.Locator.size() < 4) return 0;
  return NordLocatorRing(in.OwnLocator, in.Qso.Locator);
}

std::int32_t NordQsoPoints(const QsoPointsInput& in) {
  if (Qso{in}.OwnDokMatch()) return 0;
  const std::string& d = in.Qso.DokPart1;
  // Ring points plus 10 for a DOK of two or more characters that is not a letter and two digits.
  // Example: ring 3 and DOK "YL" give 13.
  return RingPoints(in) + (d.size() >= 2 && !RegularDok(d) ? 10 : 0);
}

std::int32_t UkwNordseeQsoPoints(const QsoPointsInput& in) {
  Qso x{in};
  if (x.OwnDokMatch()) return 0;
  const std::string& d = in.Qso.DokPart1;
  // As for NordQsoPoints, but the 10 extra need the DOK in the points list as well.
  return RingPoints(in) + (d.size() >= 2 && !RegularDok(d) && x.ListedDok() ? 10 : 0);
}

std::int32_t QcwaQsoPoints(const QsoPointsInput& in) {
  if (Qso{in}.ClubCall(&ClubCallLists::Qcwa)) return 10;
  // A club call or a received exchange of eight characters or more scores 10.
  return in.Qso.GetReceivedExchange().size() >= 8 ? 10 : 1;
}

}  // namespace qsopoints

using namespace qsopoints;

bool IsValidDok(std::string_view text, char contestCode) {
  // Under 2 characters, the three excluded texts, or text without an uppercase letter fail. Three
  // or more characters then pass, and two must be in the list, e.g. "DX"; "NM" passes only in
  // contest '1'.
  if (text.size() < 2 || text == "M26" || text == "M29" || text == "M36") return false;
  if (std::none_of(text.begin(), text.end(), IsUpper)) return false;
  if (text.size() >= 3) return true;
  static constexpr std::string_view kTwo[] = {"BN", "BS", "BY", "CW", "DC", "DN", "DW", "DX", "FA", "FM", "IM", "IW",
                                              "JK", "JL", "JR", "KA", "MF", "MH", "ND", "RP", "SD", "SH", "SQ", "WN",
                                              "XX", "YL", "VO", "1N", "2N", "3N", "4N", "5N", "6N", "7N", "8N", "9N"};
  if (std::find(std::begin(kTwo), std::end(kTwo), text) != std::end(kTwo)) return true;
  return text == "NM" && contestCode == '1';
}

std::string CheckUsState(std::string_view text) {
  static constexpr std::string_view kStates[] = {
      "AK", "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "HI", "IA", "ID", "IL", "IN", "KS",
      "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV",
      "NY", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};
  // Returns a copy of the text for a listed state, e.g. "TX", and "" for any other text.
  return std::find(std::begin(kStates), std::end(kStates), text) != std::end(kStates) ? std::string(text)
                                                                                      : std::string();
}

bool IsSpecialStationCall(std::string_view call, std::string_view listedCall) {
  // The listed call matches exactly. D calls pass with A, C, F, K, L, N or O second and '0' third,
  // e.g. "DA0AB", or with Q or R second. Four-character D calls with A to R second also pass, e.g.
  // "DL1A".
  if (!listedCall.empty() && call == listedCall) return true;
  if (call.size() > 2 && call[0] == 'D') {
    if (std::string_view("ACFKLNO").find(call[1]) != std::string_view::npos && call[2] == '0') return true;
    if (call[1] == 'Q' || call[1] == 'R') return true;
  }
  return call.size() == 4 && call[0] == 'D' && call[1] >= 'A' && call[1] <= 'R';
}

bool IsHolylandArea(std::string_view text) {
  static constexpr std::string_view kAreas[] = {"AK", "HF", "RA", "YZ", "AS", "HS", "RM", "ZF", "AZ", "HB", "RH", "BS",
                                                "JN", "SM", "BL", "JS", "TA", "HD", "KT", "TK", "HG", "PT", "YN"};
  // Example: "A12HF" passes (letter, two digits, listed area "HF"); "A12XY" and "A1HF" fail.
  if (text.size() != 5 || !IsUpper(text[0]) || !IsDigit(text[1]) || !IsDigit(text[2])) return false;
  return std::find(std::begin(kAreas), std::end(kAreas), text.substr(3)) != std::end(kAreas);
}

bool IsValidDokExchange(std::string_view text, char contestCode) {
  return contestCode == 'H' ? IsHolylandArea(text) : IsValidDok(text, contestCode);
}

ExchangeTextParts SplitExchangeText(std::string_view text) {
  ExchangeTextParts parts;
  // Example: "59912/A/B/C" gives Report "599", First "12", Second "A" and Third "B/C"; text of 3
  // characters or fewer leaves the parts after Report empty.
  parts.Report = std::string(text.substr(0, 3));
  parts.First = text.size() > 3 ? std::string(text.substr(3)) : std::string();
  if (const std::size_t slash = parts.First.find('/'); slash != std::string::npos) {
    parts.Second = parts.First.substr(slash + 1);
    parts.First.resize(slash);
    if (const std::size_t slash2 = parts.Second.find('/'); slash2 != std::string::npos) {
      parts.Third = parts.Second.substr(slash2 + 1);
      parts.Second.resize(slash2);
    }
  }
  return parts;
}

namespace {

// The row's points column; none in kivnac for the contests it does not know.
const PointsColumn* ColumnOf(char code, KivBuild build) {
  const CatalogueEntry* entry = FindCatalogueEntry(code);
  if (!entry || !entry->Points.Rule) return nullptr;
  // The profile's rule-data variant decides, not the build value, so every build whose profile
  // uses the Kivnac data hides the rows it lacks.
  return BuildProfileOf(build).RuleData == RuleDataVariant::Kivnac && !entry->Points.InKivnac ? nullptr
                                                                                              : &entry->Points;
}

}  // namespace

QsoPointsRule PointsRuleOf(char contestCode, KivBuild build) {
  const PointsColumn* column = ColumnOf(contestCode, build);
  return column ? column->Rule : nullptr;
}

std::int32_t ContestQsoPoints(const QsoPointsInput& input) {
  // Uncounted QSOs score 0 before anything else, including the short-call points.
  if (input.Qso.NotCounted != 0) return 0;
  const PointsColumn* column = ColumnOf(input.ContestCode, input.Build);
  if (!column) return 0;
  // Short calls score before the rule looks at the QSO.
  if (column->ShortBelow > 0 && static_cast<int>(input.Qso.Call.size()) < column->ShortBelow)
    return column->ShortPoints;
  // Example: ShortBelow 4 and call "DL1" give ShortPoints; "DL1AB" reaches the rule.
  return column->Rule(input);
}

int NordLocatorRing(std::string_view own, std::string_view partner) {
  // Letter and digit share one axis weighted 10 to 1. Across a field edge, squares stay 1 apart:
  // "JO91" and "KO01" differ by 10 - 9 = 1, ring 2. "JO31" and "JN39" differ by 10 - 8 = 2, ring
  // 3.
  auto eastWest = [](std::string_view l) { return 10 * static_cast<unsigned char>(l[0]) + static_cast<unsigned char>(l[2]); };
  auto northSouth = [](std::string_view l) { return 10 * static_cast<unsigned char>(l[1]) + static_cast<unsigned char>(l[3]); };
  return std::max(std::abs(eastWest(own) - eastWest(partner)), std::abs(northSouth(own) - northSouth(partner))) + 1;
}

std::uint16_t StoredQsoPoints(std::int32_t points) {
  // Negative points store as 0 and 70000 as 65535.
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(points, 0, std::numeric_limits<std::uint16_t>::max()));
}
