// The printed check lists of a WAG contest: duplicate check list,
// multiplier check list and band list. Printer only; each page starts 1 cm
// from the top with the list's page header, and the page number runs on
// from the target's Page. "_" stands for a blank; S is the listener number
// in category 'E', else the own call.
//
// Duplicate check list:
//   WAG_Contest_Duplicate_Check_List___<S>  padded to 65, Page_:<page ####>   (bold)
//   a row of "_" as long as that line                                         (bold)
//   per band 80, 40, 20, 15, 10 m:
//     2 blank lines, Duplicate_Check_List___<S>____<band name>___[C_-_CW,_S_-_SSB]  (bold),
//     blank line
//     five entries a line, each <C-|S-|??><call> padded to 15, in band, base
//     call and mode order
//
// Multiplier check list:
//   WAG_Contest_Multiplier_Check_List___<S>  padded to 65, Page_:<page ####>  (bold)
//   Multi___80_m_________40_m_________20_m_________15_m_________10_m_________
//   blank line
//   <multiplier 8><call 13><call 13><call 13><call 13><call 13>
//     the first call that has the multiplier on the band; category 'D': one
//     row per DXCC prefix; others: per band a row "*<special letter>" for the
//     first special station, then one row per district letter
//
// Band list:
//   WAG_Contest_Band_List___<S>  padded to 65 ('E' 77), Page_:<page ####>     (bold)
//   blank line
//   __Nr___Mod__DATUM___UTC_______CALL_______RSTsent___['E' QSO-Partner_]RSTrcvd__<MU>_Pkt
//     [__No__ .. __DATE .. Pts in English; MU "_DXCC_" in category 'D', else "Multi_"]
//   per band 80, 40, 20, 15, 10 m:
//     2 blank lines, Band_List___<S>___<band name> (bold), blank line
//     <per-band number ######>_<mode 3>_<dd.mm.yy>_<hh:mm>_<call 14>_<sent 9>_
//       ['E' <call 2 11>_]<rcvd 9>_<multiplier 6>_<points ###>
//     a band change: _________***_QSY_<band name>_-Band_***
#pragma once

#include "wagoutputfacts.h"

void WriteWagDupeCheckList(const WagOutputFacts& facts, OutputTarget& target);
void WriteWagMultiCheckList(const WagOutputFacts& facts, OutputTarget& target);
void WriteWagBandList(const WagOutputFacts& facts, OutputTarget& target);
