// The multipliers of the QSO being entered: which of its values are new
// against the stored log, written into its multiplier columns, and shown on
// top of the window's tally until the QSO is saved or the entry changes.
//
// The entry's new values lie in a layer of their own over MultiplierTally;
// the tally itself only ever holds stored QSOs. Withdrawing the entry drops
// the layer, so the lists and counts are exactly as before the evaluation.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "multipliers.h"
#include "prefixrecord.h"
#include "qsopoints.h"

// A value of the multiplier panel: 0 worked before, 1 the entry's value and
// new, 2 the entry's value and worked before.
struct ShownMultiplier {
  std::string Value;
  std::uint8_t Mark = 0;
  bool operator==(const ShownMultiplier&) const = default;
};

class EntryMultipliers {
 public:
  EntryMultipliers(const ScoringContext& context, const MultiplierTally& tally, QsoKeySearch* search)
      : c_(context), tally_(tally), search_(search) {}

  // Evaluates the QSO (never the QSO file's record buffer, which the
  // look-ups use) against the stored log: clears and writes its multiplier
  // columns (MultiText1, MultiText2, Call2), clears its Prefix in contest 'Z'
  // when it carries an area, and keeps its new values as the entry's.
  void DetermineMultiplier(ContestQsoRecord& qso, char currentBand);
  // Takes the entry's values out of the lists and counts and clears all marks.
  void WithdrawEntryMultipliers();
  // The saved entry's values now stand in the tally; marks and the entry's
  // values are cleared.
  void EntrySaved() { WithdrawEntryMultipliers(); }

  // The panel's values of a kind on a band, ascending, with their marks.
  std::vector<ShownMultiplier> List(MultiKind kind, char band) const;
  std::int64_t CurrentMultipliers(char band) const;
  // BandTotals.Multipliers with the entry's new values (index = band code,
  // 1 = contest-wide slot).
  std::array<std::int64_t, 256> BandMultipliers() const;
  // The entry's value of a kind ("" none).
  const std::string& EntryValue(MultiKind kind) const { return entry_[static_cast<int>(kind)].Value; }

 private:
  struct Entry {
    std::string Value;      // new value the entry added ("" none)
    std::string Worked;     // entry's value that was worked before
    std::int64_t Count = 0;  // what it adds at its slot
    std::int64_t Bonus = 0;  // what it adds beside, always at the band
    char Slot = 0;           // BandTotals.Multipliers element it counts at
    char Band = 0;           // CurrentBand at the evaluation
  };
  bool Found(MultiKind kind, const ContestQsoRecord& qso, const std::string& value) const;

  ScoringContext c_;
  const MultiplierTally& tally_;
  QsoKeySearch* search_;
  std::array<Entry, kMultiKindCount> entry_;
};

// The call's own prefix: its first character, then characters up to and
// including a digit, then further digits; at most 6 characters.
std::string OwnCallPrefix(const std::string& call);

// The DXCC entity of a call at a date. The window's source looks it up with
// FindDxccForCall (choice mode 0) and reads the PrefixBuffer.
class DxccSource {
 public:
  virtual ~DxccSource() = default;
  // False when the call has no entity; choiceMade as FindDxccForCall sets it.
  virtual bool Find(const std::string& call, std::int32_t date, std::uint8_t& choiceMade, PrefixRecord& entity) = 0;
  // The entity of a choice already made (the PrefixBuffer's).
  virtual PrefixRecord Chosen() = 0;
};

class PrefixFileDxccSource : public DxccSource {
 public:
  PrefixFileDxccSource() = default;
  // With a value, a look-up offers the choice dialog by that value alone and
  // leaves OfferDxccChoice as it found it (the contest's DXCC menu option).
  explicit PrefixFileDxccSource(std::optional<bool> offerChoice) : offerChoice_(offerChoice) {}
  bool Find(const std::string& call, std::int32_t date, std::uint8_t& choiceMade, PrefixRecord& entity) override;
  PrefixRecord Chosen() override;

 private:
  std::optional<bool> offerChoice_;
};

// Prefix, continent and SpecialPrefix of the entry record from its call's
// DXCC entity, then its points (through points) when the result is true.
// False when the call has no entity and is 3 or more characters long.
bool DetermineQsoPrefix(ContestQsoRecord& qso, const ContestRuleSet& rules, DxccSource& dxcc,
                        std::uint8_t& choiceMade, const std::function<std::int32_t(const ContestQsoRecord&)>& points);
