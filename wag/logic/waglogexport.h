// The QSO list of a WAG contest in four forms: kind 0 the printed logbook,
// 1 the E-Log list ".ALL", 2 the STF file ".STF", 3 the ADIF file ".ADI".
// Files are Windows-1252 with CR LF, no margin, case kept. "_" stands for a
// blank; in ADIF the fields are trimmed, elsewhere padded or cut.
//
// Logbook and E-Log list:
//   WAG_Contest_Logbook___<OwnCall> padded to 65 ('E': <SwlNumber> padded to 77)
//     printer: + "Page_:" + page "####", bold
//   blank line
//   Date___Time__Call_________RST_S_______RST_R_______Band_Mode_Pts_Multi_
//     ('E': Date___Time__Call_________RST_R_______Band_Mode_Call_2______Pts_Multi_)
//   (blank line, printer only)
//   <ddmmyy>_<hh:mm>_<call 12>_<RST_DOK 11>_<RST_DOK 11>_<band 4>_<mode 4>_<points ###>_<multi 6>
//     ('E': .._<call 12>_<sent RST_DOK 11>_<band 4>_<mode 4>_<call 2 11>_<points ###>_<multi 6>)
//     6 and 5 blanks for a missing date and time; "-" for a QSO without multiplier;
//     band as "80", "40" ..
//   printed logbook only, a band change: <6 blanks>_<5 blanks>_________***_QSY_<band name>***
//
// STF:
//   STF1
//   #Data_written_"<dd.mm.yyyy>__<hh:mm>"
//   #STF-Export_generated_with_Velmar_KIV_WAG_www.velmar.de
//   Header
//   Contest______<contest name>[_(Ausbildungscontest/Starter) in category 'C']
//   MyCall_______<call, 'E' listener number>
//   Operators____<call>
//   Category_____<Single_operator,_CW,_low_power | .. | SWL,_single_operator>  (none for 0)
//   MailAddress__<name>, __<street>, __<town>, __<postcode>, __<country or Germany>
//   EMail
//   ClaimedQSO___<QSO number of the last QSO>
//   ClaimedPts___<points>   ClaimedMult__<multipliers>   ClaimedScore_<points x multipliers>
//   Club
//   Specific_____<DOK>
//   Power
//   Soapbox______Lic.Date:_<licence date>   (plain "Soapbox" without one and in category 'C')
//   Soapbox
//   QsoOrder_____Date_Time_Call_SRst_Sent_RRst_Rcvd_Band_Mode_Pts_Mult
//     ('E': QsoOrder_____Date_Time_Call_RRst_Rcvd_Band_Mode_Qcal_Pts_Mult)
//   EndHeader
//   (empty line)
//   QsoList
//   QSO lines as the E-Log list with <yyyymmdd>, <hhmm>; a missing date "___-____", time
//   "__-_", call "-", RST "_-_", DOK "_-__", mode "_-_", call 2 "-"
//   EndQSOList
//
// ADIF:
//   ADIF-Export_generated_with_Velmar_KIV_WAG_www.velmar.de
//   <EOH>
//   per QSO one line, each element followed by a blank, n the byte length of its value:
//   [<QSO_DATE:8>yyyymmdd] [<TIME_ON:4>hhmm] <CALL:n>.. <RST_SENT:n>.. <RST_RCVD:n>..
//   [<STX:n>.. <SRX:n>.. (report apart)] <BAND:n>80m <MODE:n>.. ['E' <CALL_WKD:n>..]
//   <PTS:n>.. <MULT:n>.. [<FREQ:n>..] [<NAME:n>..] [<QTH:n>..] [<QSL_SENT:1>Y]
//   [<QSL_RCVD:1>Y] <EOR>
#pragma once

#include "wagoutputfacts.h"

// Writes the header and the QSO lines of the target's Kind (0-3).
void WriteWagLogExport(const WagOutputFacts& facts, OutputTarget& target);
