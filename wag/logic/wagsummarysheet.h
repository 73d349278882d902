// The summary sheet (cover sheet) of a WAG contest, printed (kind 1) or
// written as the E-Log cover file ".SUM" (kind 0): Windows-1252, CR LF, no
// margin, case kept. "_" stands for a blank; a "blank line" is one blank.
// German texts unless the settings are English or the category is 'A'
// (English in brackets where it differs).
//
//   3 blank lines
//   Name:_______<OwnName>                                     (bold)
//   Anschrift:__<street>             [Address:____<street>]   (bold)
//   Ort:________<postcode town>                               (bold)
//   blank line                                                (bold)
//   blank line                       [Country:____<country>]
//   blank line
//   "Worked_all_Germany"_Contest_<yyyy of DateFrom>, centred in 60 (bold)
//   blank line
//   participant line                                          (bold)
//     'E': SWL-Nummer:_<number 12, or trimmed + "___" from 10 characters>
//          DOK:_<dok 9>Teilnahmeart:_g
//     'C': Call:_<call 10>DOK:_<dok 3>Teilnahmeart:_Starter__Conteste:<participations>
//     else Call:_<call 15>DOK:_<dok 10>Teilnahmeart:_<a..g>
//     [Callsign:_<call 20>Category:_<a..g>]
//   blank line
//   __________Band________QSO____Punkte__Multi        [___Points]
//   __________80_m____<QSOs #######>__<points #######>__<multipliers #######>
//   .. 40 m, 20 m, 15 m, 10 m
//   __________<33 "_">
//   __________Total___<QSO number of the last QSO #######>__<points>__<multipliers>__
//   blank line
//   __________Endergebnis:__<M>_Multi_x_<P>_Punkte_=_<M x P>_Punkte   (bold, underlined)
//             [Final Score:__<M>_Multi_x_<P>__Points_=_<M x P>__Points]
//   blank line
//   Ich_best\xE4tige_hiermit,_die_Wettbewerbsregeln_f\xFCr_den_
//   WAG-Contest_<yyyy>_eingehalten_zu_haben.
//     [I_affirm_that_I_have_observed_all_rules_of_"Worked_all_Germany"_
//      Contest_<yyyy>.]
//   blank line
//   Ort:_<town>_____Datum:<dd.mm.yyyy>_____Call:<call>  (SWL: _____SWL-Nr._<number>)
//     padded to 43, then "Unterschrift_" + 15 "_" on the printer; a part that
//     would make the line too long starts a line of its own after a blank line
//   blank line
//   Dieses_ContestLog_wurde_mit_KIV_WAG_erstellt._(www.velmar.de)
//     [_City:<town>_Date_<dd.mm.yyyy>_Call_<call> padded to 50, "Sign_" + 15 "_"
//      on the printer (bold); 2 blank lines; Printed_with_KIV_Office_www.velmar.de/kiv]
#pragma once

#include "wagoutputfacts.h"

// Kind 1 printer, 0 file.
void WriteWagSummarySheet(const WagOutputFacts& facts, OutputTarget& target);
