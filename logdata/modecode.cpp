/*
 * Folds a mode text into a one-letter group by searching a fixed table group by group and text by
 * text. The first exact match returns its group's letter, and a text with no match returns a
 * blank.
 */
#include "modecode.h"

#include <array>
#include <string>

#include "opstring.h"

namespace {

struct ModeGroup {
  char Code;
  // Groups with fewer than eight texts leave the rest empty; the loop skips these so an empty text
  // never matches.
  std::array<std::string_view, 8> Texts;
};

constexpr std::array<ModeGroup, 13> ModeGroups = {{
    {'a', {"CW", "A1A", "A1"}},
    {'b', {"SSB", "USB", "J3E", "LSB"}},
    {'c', {"AM", "A3E", "A3"}},
    {'d', {"FM", "F3E", "F3"}},
    {'e', {"RTTY", "HELL", "MFSK", "FSK", "WSJT", "FSK441", "MT63", "RY"}},
    {'f', {"AMTOR"}},
    {'g', {"PACTOR", "TOR"}},
    {'h', {"FAX"}},
    {'i', {"ATV"}},
    {'j', {"SSTV"}},
    {'k', {"SAT"}},
    {'l', {"PSK", "PSK31", "PSK-31"}},
    {'m', {"PACKET", "PKT", "PR"}},
}};

}  // namespace

char ModeNameToCode(std::string_view mode) {
  // The prefix is removed before trimming: "2xSSB" gives 'b', but " 2xCW" is trimmed to "2xCW",
  // finds no match and gives a blank.
  if (mode.starts_with("2x") || mode.starts_with("2X")) mode.remove_prefix(2);
  const std::string text = TrimBlanks(mode);
  for (const ModeGroup& group : ModeGroups) {
    for (std::string_view t : group.Texts) {
      if (!t.empty() && t == text) return group.Code;
    }
  }
  return ' ';
}
