// The summary sheet (cover sheet) of a finished standard contest, printed
// (kind 1) or written as the E-Log cover file ".SUM" (kind 0), Windows-1252
// with CR LF. "_" stands for a blank; in the file every line has "_____"
// in front; a "blank line" is one blank.
//
//   3 blank lines
//   Name:_______<OwnName>                       (bold on the printer from here)
//   Anschrift:__<street>         English: Address:____<street>
//   Ort:________<postcode town>  English: ____________<postcode town>
//   blank line
//   blank line                   English: Country:____<country>   (bold off)
//   blank line
//   <ContestName centred in 60>, blank line                   (bold)
//   Call:_<call 13>DOK:_<dok 13>Loc:_<locator 9>[DIG:_|Teiln.-Nr:_|RTC:_ + "@@@@"]
//     (SWL:__<number 20>; LDK: for 'A' and '4'; English Callsign:_<call 20>)
//   empty line
//   Teilnahmeart:_<category>     (empty line without a category)
//   ['P' Lebensalter:_##] (bold off) blank line
//   ['Z' IPARC-Mitglied:_Ja|Nein, blank line] ['Y' Wertungsgruppe:_.., blank line]
//   [Wertungszeitraum:_<dd.mm.yyyy hh:mm:ss - dd.mm.yyyy hh:mm:ss>, one line a window]
//   band table: __________<"Band" 8>____QSO___Punkte__<names>
//               __________<band 8><QSOs #######>__<points #######>__<col #######___>..
//               separator (10 blanks + 47 "_"), Summe line, separator
//   blank line, __________Endergebnis:__<formula>, separator, blank line
//   contest lines ('G', '8'), declaration, lists ('h', 'o')
//   Ort:_<town>_____Datum:_dd.mm.yyyy___Call:_<call>  padded to 43 [+ Unterschrift ___]
//     (in the SWL category _____SWL_:<SWL number> instead of the call)
//   [blank line] Dieses ContestLog wurde mit <ProgramTitle> erstellt. (<web address>)
//   3 blank lines
#pragma once

#include <string>
#include <vector>

#include "logexport.h"
#include "outputtarget.h"

// The product family's web address after "Printed with KIV Office".
inline constexpr const char* kProductWebAddress = "www.velmar.de/kiv";

// Everything the sheet reads: the facts of a log export and the QSOs in
// date-and-time order (key 1).
struct SummaryFacts {
  LogExportFacts Log;
  std::vector<ContestQsoRecord> ByDateTime;
  bool German = true;
  bool PeriodLines = true;  // "Wertungszeitraum:" lines after a recount
};

void WriteSummarySheet(const SummaryFacts& facts, OutputTarget& target);

// Gathers the facts from the buffers, the open QSO file, the setup file and
// the settings and writes the sheet into the sink (not finished).
void StdSummarySheet(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                     const ContestRuleSet& rules, const TimeWindows& windows);
