// The multiplier check list and the band list of a standard contest,
// printed (kind 0) or written as E-Log files (kind 1), Windows-1252 with
// CR LF. "_" stands for a blank; in the files every line has "_____" in
// front and the titles have no "Page :" text.
//
// Multiplier check list ("-multi.txt"):
//   <ContestName>_Multiplier_Check_List___<OwnCall or SwlNumber>  padded to 65
//                                       printer: + "Page_:" + page "####", bold
//   2 blank lines
//   Multi___<band name 13><band name 13>..    one column per band of the contest
//   blank line
//   <value 8><call 13><call 13>..              one row per DOK/Area/LDK value (DOK
//                                              order), then per prefix (prefix order);
//                                              a cell holds the first call of the
//                                              value on that band
//
// Band list (".BND"):
//   <ContestName>__Band_List___<OwnCall>  padded to 65 (SWL: <SwlNumber> padded to 77)
//                                       printer: + "Page_:" + page "####", bold
//   blank line
//   DATE___UTC__<"CALL_" [call]>_BAND_MODE_<"SENT__" [sent]>_<"RCVD__" [rcvd]>_
//   [<multiplier name [col]>_].."P" or "Pkt" right-aligned [points]
//   per band of the contest:
//     2 blank lines
//     Band_List___<OwnCall, the two cut to 29>___<band name>      (bold)
//     blank line
//     ddmmyy_hhmm_<call [call]>_<band 4>_<mode 4>_<RST 3>_<exchange [sent-4]>_
//     <RST 3>_<exchange [rcvd-4]>_[<text 8 [col]>_]..<points [points]>
//     (SWL: .._<mode 4>_<sent>_<call 2 9>_<rcvd>_..), QSOs in per-band number order
#pragma once

#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "contestruleset.h"
#include "outputtarget.h"

// What the two lists read.
struct CheckListFacts {
  ContestRuleSet Rules;
  std::string OwnCall, SwlNumber;
  std::vector<ContestQsoRecord> ByDateTime;  // key 1
  std::vector<ContestQsoRecord> ByDok;       // key 18
  std::vector<ContestQsoRecord> ByPrefix;    // key 5
  std::vector<ContestQsoRecord> ByBand;      // key 8: band, then per-band number
};

// False when the list was written.
bool WriteMultiCheckList(const CheckListFacts& facts, OutputTarget& target);
bool WriteBandList(const CheckListFacts& facts, OutputTarget& target);

// Gathered from the open QSO file and the settings; written into the sink
// (not finished).
CheckListFacts LoadCheckListFacts(const ContestRuleSet& rules);
bool StdMultiCheckList(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                       const ContestRuleSet& rules);
bool StdBandList(int kind, OutputSink& sink, std::int32_t margin, std::int32_t lineHeight,
                 const ContestRuleSet& rules);
