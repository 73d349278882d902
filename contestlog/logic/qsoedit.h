// Changing a stored QSO, without the dialog.
//
// FillQsoEdit turns a QSO into what the edit dialog shows; ApplyQsoEdit
// turns what the dialog holds when it closes back into the record, with the
// same field rules as the entry (DOK, locator, area, member number), and
// QsoEditNeedsRescore tells whether the change can touch multipliers or
// numbering, so that the whole log must be renumbered, recounted and
// rescored. The window determines the prefix of a changed call and the
// points itself: they need the prefix file and the open QSO file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"

// The dialog's values. Equal values mean the operator changed nothing.
struct QsoEditFields {
  std::string Call;
  std::string Call2;
  std::array<std::string, 4> SentRow;      // report and fields 1-3 (eRSTs1..eRSTs4)
  std::array<std::string, 4> ReceivedRow;  // eRSTr1..eRSTr4
  std::string Mode;                        // the mode chosen or typed
  char Band = 0;                           // the band chosen
  std::string Date;                        // "dd.mm.yyyy", empty for none
  std::string Time;                        // "hh:mm", empty for none
  char QslSent = 0;
  char QslReceived = 0;
  std::string Prefix;                      // own prefix or DXCC prefix, by the rules
  std::string Name;
  std::string Qth;
  float Frequency = 0;
  bool operator==(const QsoEditFields&) const = default;
};

// How the dialog presents a QSO of the contest.
struct QsoEditLayout {
  std::string NumberText;     // "Nummer:   " and the QSO number
  bool FreeMode = false;      // the mode is free text ("DIGITAL" is a mode)
  bool TwoStations = false;   // second call shown, "RST2" beside the received row
  bool OwnPrefix = false;     // the prefix field holds the own prefix ("Pr\xE4" "fix", else "DXCC")
  std::vector<std::string> Modes;  // the contest's modes in order
  std::vector<char> Bands;         // the contest's bands in order
};

// True when the text is one of the contest's modes (exact comparison).
bool EditQsoModeAllowed(const ContestRuleSet& rules, std::string_view mode);

QsoEditLayout QsoEditLayoutOf(const ContestQsoRecord& qso, const ContestRuleSet& rules);
QsoEditFields FillQsoEdit(const ContestQsoRecord& qso, const ContestRuleSet& rules, char contestCode);

inline constexpr const char* kEditInvalidHeading = "Ung\xFCltige Daten!";

struct QsoEditResult {
  ContestQsoRecord Record;
  // Nothing was changed: the record is to be left as it is stored.
  bool Unchanged = false;
  // The call was changed and the prefix field was not: the prefix is to be
  // determined again for the new call (the record's prefixes are cleared).
  bool DeterminePrefix = false;
  std::vector<std::string> Messages;  // refusals to show, heading kEditInvalidHeading
};

// The record after the dialog: `shown` is what the dialog was filled with,
// `edited` what it holds at closing. A field left as shown keeps the stored
// value (the time keeps its seconds); a date or time that does not read
// completely is stored as none (-1). The points are left to the window.
// The revised edit checks the DOK of every partner in contest 'K'.
QsoEditResult ApplyQsoEdit(const ContestQsoRecord& stored, const QsoEditFields& shown, const QsoEditFields& edited,
                           const ContestRuleSet& rules, char contestCode, bool revised = false);

// True when the change from `before` to `after` can move multipliers or
// numbers, or the contest numbers its log by the exchange
// ('7', 'n', 'p', 'f', 'k'): the log is renumbered, recounted and rescored.
bool QsoEditNeedsRescore(const ContestQsoRecord& before, const ContestQsoRecord& after, const ContestRuleSet& rules,
                         char contestCode);

// Leaving the frequency field: the typed value normalised, replaced by the
// chosen band's default frequency when it lies in no band; the band that
// the band list is to show.
struct EditFrequency {
  float Frequency = 0;
  char Band = 0;
};
EditFrequency EditFrequencyExit(double typed, char chosenBand);
// Another band chosen: the frequency stays when it lies in that band, else
// the band's default frequency.
float EditFrequencyForBand(double frequency, char band);
// A report after a change of mode: CW completes a missing third digit with
// "9", SSB and FM blank a "9" there; other modes leave it.
std::string EditReportForMode(std::string report, std::string_view mode);
