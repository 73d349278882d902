/*
 * Gathers everything a log export reads and runs one export from start to end. LoadLogExportFacts
 * copies the rules and periods, the contest and extra records from their buffers, the QSOs in key
 * order 4, the setup record, the settings and the clock into one LogExportFacts value.
 * StdLogExport then asks the questions of its kind, fills the EDI header, builds an output target
 * over the sink, writes the lines and finishes the sink itself, so a caller must not finish it a
 * second time.
 */
#include <fstream>

#include "buildprofile.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "logexport.h"
#include "opdate.h"
#include "opstring.h"
#include "programbuild.h"
#include "programdirectory.h"
#include "storedrecords.h"
#include "uiservice.h"

namespace {

// Reads a whole text file as lines. A CR at a line's end is dropped, so CR LF and LF files give
// the same lines; a file that cannot be opened gives an empty list.
std::vector<std::string> ReadLines(const std::string& fileName) {
  std::vector<std::string> lines;
  std::ifstream in(fileName, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

LogExportFacts LoadLogExportFacts(const ContestRuleSet& rules, const TimeWindows& windows) {
  LogExportFacts f;
  f.Rules = rules;
  f.Windows = windows;
  // A record is read only when its buffer exists; otherwise the default values of the record type
  // stay.
  if (ContestBuffer) f.Contest.ReadFrom(ContestBuffer);
  if (ContestExtraBuffer) f.Extra.ReadFrom(ContestExtraBuffer);
  f.Qsos = QsosInKeyOrder(4);
  if (const std::optional<SetupRecord> setup = ReadSetupRecord()) {
    f.Street = setup->Street;
    f.PostcodeTown = setup->PostcodeTown;
    f.Country = setup->Country;
    f.SetupDok = setup->OwnDok;
  }
  f.OwnName = OwnName;
  f.OwnCall = OwnCall;
  f.OwnLocator = OwnLocator;
  f.SwlNumber = SwlNumber;
  f.NacHeader = CurrentBuildProfile().NacExportHeader;
  f.RevisedQsoLines = CurrentBuildProfile().RevisedRoutines;
  f.Today = TodayString("dd.mm.yyyy");
  f.Now = NowString("hh:mm:ss");
  f.Year = TodayString("yyyy");
  // Only contests 'b' and 'j' carry a station description, read from the ".STN" file in the
  // program directory whose name is "OQRP" or "mssprint" followed by the record id formatted with
  // the picture "######". A missing file leaves the description empty.
  const char code = f.Contest.ContestCode;
  if (code == 'b' || code == 'j') {
    const std::string name = std::string(code == 'b' ? "OQRP" : "mssprint") +
                             FormatLongByPicture("######", f.Contest.RecordId) + ".STN";
    f.StationDescription = ReadLines(ProgramDirectory + name);
  }
  return f;
}

bool StdLogExport(int kind, OutputSink& sink, const std::string& fileName, std::int32_t margin,
                  std::int32_t lineHeight, const ContestRuleSet& rules, const TimeWindows& windows,
                  EdiHeaderEditor editEdiHeader) {
  const BuildProfile& profile = CurrentBuildProfile();
  // A build that does not take periods into its outputs passes empty windows, so the writers see
  // no periods at all.
  LogExportFacts facts = LoadLogExportFacts(rules, profile.OutputTimeWindows ? windows : TimeWindows{});
  // Contest 'A' is never asked and keeps the default true, so its report stays apart from the
  // exchange.
  if (kind == ExportAdif && facts.Contest.ContestCode != 'A')
    facts.AdifSplitReport = Ui().AskYesNo("Von der Kontrollnummer nur RS(T) exportieren?");
  if (kind == ExportEdi) {
    const ContestRecord& c = facts.Contest;
    EdiPrefillFacts prefill{c.StationCall, facts.OwnLocator, facts.OwnName, facts.Street, facts.PostcodeTown,
                            facts.Country, facts.SetupDok,
                            c.Category >= 1 && c.Category <= rules.Categories.size() ? rules.Categories[c.Category - 1].Text
                                                                                     : std::string()};
    facts.Edi = PrefillEdiHeader(prefill);
    // Kept station data overrides the prefilled header before the editor sees it, and the edited
    // header is stored back after writing, so the next export starts from it.
    if (profile.EdiStationDataFile)
      if (auto kept = ReadEdiStationData(EdiStationDataFileName())) ApplyEdiStationData(facts.Edi, *kept);
    if (editEdiHeader) editEdiHeader(facts.Edi, rules.ProgramTitle, c.ContestCode, profile.EdiStationDataFile);
  }
  OutputTarget target = MakeOutputTarget(sink, kind, margin, lineHeight);
  WriteLogExport(facts, target);
  if (kind == ExportEdi && profile.EdiStationDataFile) WriteEdiStationData(EdiStationDataFileName(), facts.Edi);
  // Finish returns false on failure, and the result of this function is the reverse: true means
  // the output failed.
  if (!sink.Finish()) {
    // The printed list goes to a print job, every other kind to the file.
    Ui().ShowInformation(kind == ExportPrintedList ? std::string("Der Druckauftrag konnte nicht abgeschlossen werden.")
                                                   : "Die Datei " + fileName + " konnte nicht geschrieben werden.");
    return true;
  }
  return false;
}
