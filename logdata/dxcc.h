// DXCC resolution: the entity a call belongs to at the date of a QSO, from
// the prefix files QZPREFEE (choices the operator made), QZPREFES (fixed
// assignments) and QZPREFIX (one entry per prefix pattern), following
// wildcards, ranges, redirections, aliases and validity dates. The result is
// left in the PrefixBuffer (the record buffer of QZPREFIX, which the caller
// keeps open); the other two files are opened for each lookup.
#pragma once

#include <cstdint>
#include <string>

#include "prefixrecord.h"

// Asks the operator which of the entities that share a prefix is meant. The
// logic reaches the choice dialog only through this interface; until the
// program installs its own, every choice counts as cancelled.
class DxccChooser {
 public:
  virtual ~DxccChooser() = default;
  // Lists the variants of the prefix as they apply at the date (0 or less:
  // today), naming the QSO when a call is given; true when a row was taken,
  // whose entry is then in the PrefixBuffer.
  virtual bool Choose(const std::string& prefix, std::int32_t date, const std::string& qsoDxccPrefix,
                      const std::string& qsoText20, const std::string& qsoText19, const std::string& call);
};

// The installed chooser (one that takes nothing by default).
DxccChooser& InstalledDxccChooser();
// Installs a chooser (nullptr puts the default back); returns the one before.
DxccChooser* SetDxccChooser(DxccChooser* chooser);

// When false the choice dialog is not shown and the default variant of a
// prefix with several entities is taken. Initially true.
extern bool OfferDxccChoice;

// 0 found (the PrefixBuffer holds the entry, its PrefixKey rewritten to the
// call's own prefix), 1 not found, 2 found but not valid at the date. A date
// of 0 or less means today. choiceMode 0 shows nothing of the QSO in the
// choice dialog (the only mode these programs use); 1 and 2 show the current
// QSO of that logbook record set and settle the choice by its DXCC prefix
// when it has one. choiceMade tells whether a choice was made.
int FindDxccForCall(const std::string& call, std::int32_t date, int choiceMode,
                    std::uint8_t& choiceMade);

// Settles the variant of a prefix with several entities: by the QSO's DXCC
// prefix when given, else by the dialog (the choice for a call longer than
// three characters is remembered in QZPREFEE), else the default variant.
// True when a choice was made.
bool ChooseDxcc(const std::string& prefix, const std::string& call, const std::string& qsoText19,
                std::int32_t date, const std::string& qsoDxccPrefix, const std::string& qsoText20);
// The choice for the entry in the PrefixBuffer. Modes 1 and 2 pass the
// current QSO of record set 1 or 2 (its call, DXCC prefix and logical
// fields 19 and 20); other modes than 0, 1 and 2 give false.
bool OfferDxccChoiceFor(std::int32_t date, int choiceMode);

// The entry of the PrefixBuffer as it applies at the date: copy becomes the
// entry that its redirection or alias leads to ("not current" as the name
// before ValidFrom); QZPREFIX is positioned again on the entry's key 3.
void CheckPrefixValidity(PrefixRecord& copy, std::int32_t date);
// The DXCC prefix of the entry of the PrefixBuffer at the date.
std::string ValidDxccPrefixAt(std::int32_t date);
// Finds the entry of a DXCC prefix in QZPREFEE, QZPREFES and QZPREFIX;
// false when found (the entry is then in the PrefixBuffer).
bool ResolvePrefixEntry(const std::string& text);

// The ADIF DXCC number of a prefix, without leading blanks; empty when none.
std::string PrefixToDxccNumber(const std::string& prefix);
// The prefix of an ADIF DXCC number 1..516, padded to five characters;
// empty for anything else.
std::string DxccNumberToPrefix(const std::string& number);
