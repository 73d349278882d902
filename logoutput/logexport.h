// The log of a standard contest as a printed QSO list or one of six log
// files, all Windows-1252 with CR LF line ends. "_" stands for a blank,
// "|" for the separator (a blank; ";" in CSV), [..] for a part that may be
// missing; widths in brackets are the column widths of the run.
//
// QSO list (kind 0 printer, kind 1 ".ALL"), E-Log files with "_____" in
// front of every line:
//   title     <ContestName>__-__QSO-Liste_____CALL:_<OwnCall>   padded to 77
//             (SWL: "SWL_:_" + SwlNumber); printer: + "Page_:" + page "####", bold
//   (blank)
//   heading   Nr___DATE__|UTC_|CALL_[call]|BAND|MODE__|SENT__[sent]|RCVD__[rcvd]|
//             [multiplier names [col n]|] then "P" or "Pkt" right-aligned [points]
//   (blank, printer only)
//   QSO       nnnn_ddmmyy|hhmm|<call [call]>|<band 4>|<mode 6>|RST_<sent [sent-4]>|
//             RST_<rcvd [rcvd-4]>|[<col 1>|][<col 2>|][<col 3>|]<points [points]>
//             [|Name[/QTH]]   (SWL: ...|<mode>|<rcvd>|<call 2 9>|<sent>|...)
//   (blank)   score lines right-aligned to the longest QSO line:
//             "#######_Punkte", or "(#####_+_#####)_x_#######", blank, "#######_Punkte";
//             contest '5' also "#######_PLZ-Bereiche"
// STF (kind 2, ".STF"): header lines bare ("STF1", "#Data written "..", "Header",
//   keys padded to 13 "Contest______" .. "QsoOrder_____..", "EndHeader", "", "QsoList"),
//   QSO lines "_____" + upper case:
//   yyyymmdd_hhmm_<band 4>_<mode 6>_<call>_<RST 3>_<exchange 17>_<RST 3>_<exchange 17>
//   then "EndQSOList" bare.
// ADIF (kind 3, ".ADI"): "ADIF-Export generated with Velmar <ProgramTitle> <web>",
//   "<EOH>", then one record per line, "_____" in front, each tag "<NAME:len>value_":
//   QSO_DATE TIME_ON CALL RST_SENT RST_RCVD [STX SRX] [LDK] BAND MODE PTS DOK|AREA|LDK
//   GRIDSQUARE [DXCC DXCC_PFX] [FREQ] [NAME] [QTH] [QSL_SENT] [QSL_RCVD] <EOR>
// Cabrillo-style (kind 4, ".CAB"): "CATEGORY:_"..", "CLAIMED-SCORE:<score>",
//   "OPERATORS:_"..", "NAME:_"..", "ADDRESS:_".." (2-3), "CREATED-BY:_..",
//   "START-OF-LOG:" bare; QSO lines as the QSO list without running number and
//   with "hh:mm"; "END-OF-LOG:" bare.
// CSV (kind 5, ".CSV"): the heading and the QSO lines of the list with ";",
//   no margin, no running number, mode, band and call 2 trimmed.
// EDI (kind 6, ".EDI", REG1TEST): header lines "[<ProgramTitle>]" .. "[REG1TEST;1]",
//   "TName=" .. "CODXC=", "[Remarks]", remark lines, "[QSORecords;<lines>]", then per
//   QSO, bare: yymmdd;hhmm;call;mode code;RST;number;RST;number;exchange;locator 6;km;;;;
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contestruleset.h"
#include "ediheader.h"
#include "outputtarget.h"

enum ExportKind : int {
  ExportPrintedList = 0,
  ExportElogList = 1,
  ExportStf = 2,
  ExportAdif = 3,
  ExportCabrillo = 4,
  ExportCsv = 5,
  ExportEdi = 6,
};

// The maker's web address after the ADIF and STF banners.
inline constexpr const char* kMakerWebAddress = "www.velmar.de";

// Everything a log export reads, gathered before it runs.
struct LogExportFacts {
  ContestRuleSet Rules;
  ContestRecord Contest;
  ContestExtraRecord Extra;
  std::vector<ContestQsoRecord> Qsos;  // in record-id order (the order of entry)
  // Setup record.
  std::string Street, PostcodeTown, Country, SetupDok;
  // Settings.
  std::string OwnName, OwnCall, OwnLocator, SwlNumber;
  TimeWindows Windows{};
  bool NacHeader = false;      // "Operator" and the kivnac order line of two-part contests
  // The revised QSO lines: no time-window test (every QSO listed with its
  // points) and, for contest 'O', no name column or "Name" heading.
  bool RevisedQsoLines = false;
  std::string Today;           // "dd.mm.yyyy"
  std::string Now;             // "hh:mm:ss"
  std::string Year;            // "yyyy"
  std::vector<std::string> StationDescription;  // lines of the contest's ".STN" file
  bool AdifSplitReport = true;  // ADIF: the report apart from the exchange
  EdiHeaderData Edi;
};

// The record's equipment text (contest record offset 73, at most 30).
std::string ContestEquipmentText(const ContestRecord& contest);
// The call up to its first "/" is one of the special calls; true when the
// list is not used (its first entry is empty).
bool IsInSpecialCallList(const ContestRuleSet& rules, const std::string& call);

// Writes header, QSO lines and closing lines of the kind into the target
// (its Sink set; Margin, LineHeight and PixelsPerInch set for a printer).
void WriteLogExport(const LogExportFacts& facts, OutputTarget& target);

// Gathers the facts from the current contest and extra records, the open
// QSO file, the setup file, the settings and the clock.
LogExportFacts LoadLogExportFacts(const ContestRuleSet& rules, const TimeWindows& windows);

// The whole export: facts gathered, the ADIF question asked, for EDI the
// header edited by `editEdiHeader` and the station data file kept, the
// lines written, the sink finished. False when the output was completed;
// a failed write shows "Die Datei <name> konnte nicht geschrieben werden.".
// The editor gets the caption, the contest code and whether contest '8'
// has its own sections.
using EdiHeaderEditor = void (*)(EdiHeaderData& data, const std::string& caption, char contestCode,
                                 bool replaceSectionsOf8);
bool StdLogExport(int kind, OutputSink& sink, const std::string& fileName, std::int32_t margin,
                  std::int32_t lineHeight, const ContestRuleSet& rules, const TimeWindows& windows,
                  EdiHeaderEditor editEdiHeader = nullptr);
