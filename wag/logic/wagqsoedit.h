// The decisions of the WAG QSO edit dialog without the window: the texts
// its fields show for a stored QSO, the band of the band list, the band and
// default frequency a typed frequency leads to, the mode keys, and the
// record that the typed fields make together with what the edit changed.
//
// A field whose text was not changed keeps the stored value as it was, so
// that a QSO shown and closed again keeps its bytes, a time shown as
// "hh:mm" keeps its seconds, and an edit of the name alone touches no
// scoring field.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "contestqsorecord.h"

// The dialog's fields as texts; the band list by its selected item (0..4
// for 80 m .. 10 m, -1 when none is selected) and its typed text.
struct WagQsoEditTexts {
  std::string Call, Call2, SentExchange, ReceivedExchange, Mode, Date, Time;
  std::string QslSent, QslReceived, Prefix, Name, Qth;
  int BandItem = -1;
  std::string BandText;
  float Frequency = 0;

  bool operator==(const WagQsoEditTexts&) const = default;
};

// What the fields show for a stored QSO: the date as "dd.mm.yyyy" and the
// time as "hh:mm" (empty when there is none), name and QTH split at the
// first ';', the band's item.
WagQsoEditTexts WagQsoEditFields(const ContestQsoRecord& qso);

// The band item (0..4) of a WAG band letter, -1 for any other.
int WagEditBandItem(char band);
// The band letter of an item 0..4, 0 for any other.
char WagEditItemBand(int item);
// The item that a typed band text names by its first characters: "8" 80 m,
// "4" 40 m, "2" 20 m, "15" 15 m, "10" 10 m; -1 when none.
int WagEditBandItemOfText(const std::string& text);

// Leaving the frequency field: the typed frequency normalised; one that lies
// in none of the five bands becomes the selected band's default frequency,
// one in another of them selects that band's item.
struct WagEditBandAndFrequency {
  int BandItem = -1;
  float Frequency = 0;
};
WagEditBandAndFrequency WagEditFrequencyExit(float typed, int selectedItem);
// A band chosen in the list: the frequency stays when it lies in that band,
// else it becomes the band's default frequency.
float WagEditBandChosen(int item, float frequency);

// The mode keys of the mode field: 'C' sets "CW" and turns a blank third
// character of an exchange longer than 3 characters into "9"; 'S' sets
// "SSB" and turns a "9" there into a blank. Nothing for other keys.
struct WagEditModeKey {
  std::string Mode, SentExchange, ReceivedExchange;
};
std::optional<WagEditModeKey> WagEditModeKeyPress(char key, const std::string& sentExchange,
                                                   const std::string& receivedExchange);

// What a typed DXCC prefix resolves to: the prefix to store and whether the
// entity carries a second prefix text. Nothing when it does not resolve.
struct WagEditPrefix {
  std::string Prefix;
  bool SecondPrefix = false;
};
using WagPrefixResolver = std::function<std::optional<WagEditPrefix>(const std::string& prefix, std::int32_t date)>;
// The resolver over the open prefix file, by the rule of the entry: the
// entity's second prefix text when it has one, else its DXCC prefix.
std::optional<WagEditPrefix> ResolveWagEditPrefix(const std::string& prefix, std::int32_t date);

struct WagQsoEditResult {
  ContestQsoRecord Record;
  // Some field was changed: the record is to be written back.
  bool Changed = false;
  // The prefix, the district letter, the points or, for a listener, the
  // mode changed: the log is to be renumbered and recounted.
  bool ScoringChanged = false;
  bool BandChanged = false;
};
// The typed fields over the stored QSO; `shown` is what the fields showed
// when the dialog opened. Points are recounted for the category.
WagQsoEditResult ApplyWagQsoEdit(const ContestQsoRecord& stored, const WagQsoEditTexts& shown,
                                 const WagQsoEditTexts& typed, char category, const WagPrefixResolver& resolve);
