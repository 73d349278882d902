/*
 * Backs the output menu and runs one chosen output. The menu model holds the entries, the per-code
 * helpers give file dialog texts, default file names and printer font sizes, and ProduceLogOutput
 * runs the steps in order: periods asked, printer or file opened, the contest's QSO file opened,
 * totals counted again into the record buffers, the writer picked by code, then the output ended,
 * notes shown and the QSO file closed. The recount must come after the QSO file is opened and
 * before any writer reads the buffers.
 */
#include "outputdispatch.h"

#include <filesystem>

#include "buildprofile.h"
#include "checklists.h"
#include "datafileopen.h"
#include "datafiles.h"
#include "logscoring.h"
#include "memberfile.h"
#include "messageboxes.h"
#include "outputdestination.h"
#include "programbuild.h"
#include "programdirectory.h"
#include "recorddoor.h"
#include "storedrecords.h"
#include "summarysheet.h"
#include "uiservice.h"

namespace {

// Marker cut from the caption of a disabled entry.
constexpr const char* kRecommended = " (empfohlen)";

// The totals of the open QSO file counted into the records.
void RecountOpenLog(const ContestRuleSet& rules, ContestRecord& contest, ContestExtraRecord& extra) {
  std::unique_ptr<MemberFile> members;
  // Only contest 'p' scores against the member list "dsw.csv"; every other contest passes no
  // member file.
  if (contest.ContestCode == 'p') members = std::make_unique<MemberFile>(ProgramDirectory + "dsw.csv");
  RecountStoredLogTotals(ScoringContextOf(contest, rules, CurrentBuild(), members.get()), QsosInKeyOrder(4), contest,
                         extra);
}

// The totals the writers claim, counted from the open QSO file into the
// contest's record buffers: the stored totals are written when the log
// window closes, so after a crash they lag behind the log.
void RecountTotalsOfOpenLog(const ContestRuleSet& rules) {
  ContestRecord contest = ContestDoor().Load();
  ContestExtraRecord extra = ContestExtraDoor().Load();
  // Loaded, recounted and stored back, because the writers read the records from the buffers and
  // not from these copies.
  RecountOpenLog(rules, contest, extra);
  ContestDoor().Store(contest);
  ContestExtraDoor().Store(extra);
}

bool FileThere(const std::string& name) {
  std::error_code ec;
  // The error_code overload makes a path that cannot be checked count as absent instead of
  // throwing.
  return std::filesystem::exists(name, ec);
}

}  // namespace

RecountedTotals RecountedContestTotals(const ContestRecord& contest, const ContestExtraRecord& extra,
                                       const ContestRuleSet& rules) {
  // Starts from the given records, so every early return gives them back unchanged.
  RecountedTotals totals{contest, extra};
  // A log never started has no file, and opening it would create one; a
  // renumbering cut off in its file swap may have left the data file under
  // its old name, which the opening puts back.
  const std::optional<std::string> log = ContestLogName(contest.RecordId);
  if (!log || !(FileThere(ProgramDirectory + *log + ".DAT") || FileThere(ProgramDirectory + *log + ".OLD")))
    return totals;
  // Only a log opened here is closed again; a log that was already open stays open for its user.
  const bool wasOpen = QsoTable != nullptr;
  // When the log cannot be opened, the given totals are returned without a recount.
  if (!OpenContestLog(contest.RecordId)) return totals;
  RecountOpenLog(rules, totals.Contest, totals.Extra);
  if (!wasOpen) CloseContestLog();
  return totals;
}

// Codes 1 through 6 go to a printer; every other code needs file texts to be produced.
bool IsPrinterCode(int code) { return code >= 1 && code <= 6; }

// An entry with element 0 is never touched by Apply; a separator is an entry with the caption "-".
OutputMenuModel::OutputMenuModel() {
  auto item = [this](const char* name, const char* caption, int code, int element) {
    entries_.push_back({name, caption, code, element, true});
  };
  auto separator = [this] { entries_.push_back({"", "-", 0, 0, true}); };
  item("DruckSTF", "STF-Datei (empfohlen)", OcStf, OutStf);
  item("DruckEDI", "EDI-Datei (empfohlen)", OcEdi, OutEdi);
  separator();
  item("ELogGesamtdatei1", "E-Log Gesamtdatei", OcElogComplete, 0);
  item("DruckELogDeckblatt", "E-Log Deckblatt", OcElogCover, OutElogCover);
  item("DruckELogListe", "E-Log QSO-Liste", OcElogQsoList, OutElogQsoList);
  item("DruckEBandliste", "E-Log Band-Liste", OcElogBandList, OutElogBandList);
  item("DruckEMultiliste", "E-Log Multi-Checkliste", OcElogMultiCheck, OutElogMultiCheck);
  item("DruckCabrillo", "Cabrillo-Datei", OcCabrillo, OutCabrillo);
  separator();
  item("DruckADIF", "ADIF- Exportdatei der QSO-Liste", OcAdif, OutAdif);
  item("DruckCSV", "CSV- Exportdatei der QSO-Liste", OcCsv, 0);
  separator();
  item("DruckPapierDeckblatt", "Papierlog - Deckblatt", OcPaperCover, OutPaperCover);
  item("DruckPapierListe", "Papierlog - QSO-Liste", OcPaperQsoList, OutPaperQsoList);
  item("DruckPapierBandliste", "Papierlog - Band-Liste", OcPaperBandList, OutPaperBandList);
  item("DruckPapierMultiListe", "Papierlog - Multi-Checkliste", OcPaperMultiCheck, OutPaperMultiCheck);
}

void OutputMenuModel::Apply(const OutputSet& set) {
  for (OutputMenuEntry& e : entries_) {
    // Example: with the STF element missing from the set, "STF-Datei (empfohlen)" turns into
    // "STF-Datei", since erase cuts everything from the marker on.
    if (e.Separator() || e.Element == 0) continue;
    e.Enabled = set.Contains(e.Element);
    const std::size_t at = e.Caption.find(kRecommended);
    if (!e.Enabled && at != std::string::npos) e.Caption.erase(at);
  }
}

std::vector<std::string> OutputMenuModel::EnabledCaptions() const {
  std::vector<std::string> out;
  for (const OutputMenuEntry& e : entries_)
    if (!e.Separator() && e.Enabled) out.push_back(e.Caption);
  return out;
}

int MenuItemCode(int itemCode, char contestCode) {
  // Contests '5' and 'P' get an STF file from the "E-Log Gesamtdatei" item.
  if (itemCode == OcElogComplete && (contestCode == '5' || contestCode == 'P')) return OcStf;
  return itemCode;
}

// Slashes become underscores, so "AB1CD/P" gives "AB1CD_P".
std::string OwnCallFileName(const std::string& ownCall) {
  std::string out = ownCall;
  for (char& c : out)
    if (c == '/') c = '_';
  return out;
}

// Empty text gives no suffix; otherwise "-" comes first, colons are dropped, dots turn into dashes
// and slashes, backslashes and commas into underscores: "A.1/2:x" gives "-A-1_2x".
std::string FileNameSuffix(const std::string& text) {
  if (text.empty()) return "";
  std::string out = "-";
  for (char c : text) {
    if (c == ':') continue;
    if (c == '.') c = '-';
    if (c == '/' || c == '\\' || c == ',') c = '_';
    out += c;
  }
  return out;
}

std::optional<FileOutputTexts> FileTextsOf(int code) {
  const std::string before = "Geben Sie im folgenden Dialog an, wohin die ";
  // Fields in order: the dialog note's start, its end naming the extension, the filter label, the
  // extension and the default extension. A code without a file output gives no texts.
  auto texts = [&before](const char* what, const char* extension, const char* filter, const char* defaultExtension) {
    return FileOutputTexts{before + what, std::string(extension) + " gespeichert werden soll.", filter, extension,
                           defaultExtension};
  };
  switch (code) {
    case OcElogCover: return texts("E-Log - Deckblattdatei ", ".SUM", "E-Log Deckblatt (*.SUM)|", "SUM");
    case OcElogQsoList: return texts("E-Log - Listendatei ", ".ALL", "E-Log Liste (*.ALL)|", "ALL");
    case OcElogBandList: return texts("E-Log - Bandlistendatei ", ".BND", "E-Log Bandliste (*.BND)|", "BND");
    case OcElogMultiCheck:
      return texts("E-Log - Multi-Checkliste ", "-multi.txt", "E-Log Multicheckliste (*.txt)|", "txt");
    case OcElogComplete: return texts("E-Log - Gesamtdatei ", ".TXT", "E-Log Gesamtdatei (*.TXT)|", "TXT");
    case OcStf: return texts("STF - Listendatei ", ".STF", "STF-Liste (*.STF)|", "STF");
    case OcAdif: return texts("ADIF - Listendatei ", ".ADI", "ADIF-Liste (*.ADI)|", "ADI");
    case OcCsv: return texts("CSV - Listendatei ", ".CSV", "CSV-Liste (*.CSV)|", "CSV");
    case OcCabrillo: return texts("Cabrillo - Datei ", ".CAB", "Cabrillo-Datei (*.CAB)|", "CAB");
    case OcEdi: return texts("EDI - Datei ", ".EDI", "EDI-Datei (*.EDI)|", "EDI");
    default: return std::nullopt;
  }
}

std::string DefaultOutputFileName(int code, const std::string& ownCall, const ContestRuleSet& rules,
                                  std::uint8_t category) {
  const auto texts = FileTextsOf(code);
  std::string name = OwnCallFileName(ownCall);
  // Category suffix added except for Cabrillo: call "AB1CD/P" with short name "SO.A" gives
  // "AB1CD_P-SO-A.STF" for STF; category 0 or past the list adds nothing.
  if (category > 0 && category <= rules.Categories.size() && code != OcCabrillo)
    name += FileNameSuffix(rules.Categories[category - 1].ShortName);
  return name + (texts ? texts->Extension : std::string());
}

// Multi checklist 10 points, band and QSO lists of category 4 8 points, everything else 9.
int PrinterPointSize(int code, std::uint8_t category) {
  if (code == OcPaperMultiCheck) return 10;
  if ((code == OcPaperBandList || code == OcPaperQsoList) && category == 4) return 8;
  return 9;
}

void ProduceLogOutput(int code, const ContestRecord& contest,
                      const ContestRuleSet& rules, const std::string& ownCall, const LogOutputServices& services) {
  // Code 0 produces the paper cover sheet.
  if (code == 0) code = OcPaperCover;
  const char contestCode = contest.ContestCode;
  const bool printer = IsPrinterCode(code);
  const auto texts = FileTextsOf(code);
  if (!printer && !texts) return;

  // 1.-2. The periods that count.
  // The revised dispatcher has no periods for contest 'O': its outputs
  // cover the whole log.
  TimeWindows windows{};
  // Only contest 'O' in a build without the revised routines is asked for its periods after the
  // note.
  const bool askSh = contestCode == 'O' && !CurrentBuildProfile().RevisedRoutines;
  if (CurrentBuildProfile().OutputTimeWindows && services.AskTimeWindows) {
    if (askSh)
      ShowTitledNote("Contest SH", "Zeitraum angeben",
                     "Bei diesem Contest kann man im folgenden Dialog-Fenster Zeitbl\xF6"
                     "cke f\xFCr die zu wertenden QSO angeben. \r\n"
                     "Die Punktberechnung im Programm stimmt dann zwar nicht mehr, wird aber durch die "
                     "Auswertesoftware des Veranstalters nochmal korrekt durchgef\xFChrt.");
    // Periods are asked only for contest 'E' and that case of 'O'; every other run keeps empty
    // windows.
    if (contestCode == 'E' || askSh) windows = services.AskTimeWindows(contestCode);
  }

  // 3.-4. The printer or the file.
  OutputDestination destination;
  if (printer) {
    // The opener gets the point size for this code and category; without a printer service an
    // empty PrinterOutput gives no sink.
    destination = OpenPrinterDestination([&] {
      return services.OpenPrinter ? services.OpenPrinter(PrinterPointSize(code, contest.Category)) : PrinterOutput{};
    });
  } else {
    const std::string callName = OwnCallFileName(ownCall);
    ShowTitledNote("Contest", "Dateiausgabe:", texts->InfoBefore + callName + texts->InfoAfter);
    FileDialogRequest request;
    // Filter label followed by the call name and extension, e.g. "STF-Liste (*.STF)|AB1CD_P.STF".
    request.filter = texts->FilterLabel + callName + texts->Extension;
    request.fileName = DefaultOutputFileName(code, ownCall, rules, contest.Category);
    request.defaultExtension = texts->DefaultExtension;
    destination = OpenFileDestination(request);
  }
  if (!destination.Sink) return;

  // 5. The QSO file. The writers read the stored records from the buffers,
  // with the totals counted again from the log they list.
  if (!OpenContestLogFor(contest.RecordId, destination)) return;
  RecountTotalsOfOpenLog(rules);

  // 6. The writers; StdLogExport ends the output itself.
  OutputSink& out = *destination.Sink;
  const std::string& fileName = destination.FileName;
  const std::int32_t margin = destination.Margin, lineHeight = destination.LineHeight;
  // failed is set by writers that report one; finished marks that StdLogExport has ended the sink
  // already, so it is not finished twice.
  bool failed = false;
  bool finished = false;
  auto logExport = [&](int kind) {
    failed = StdLogExport(kind, out, fileName, margin, lineHeight, rules, windows, services.EditEdiHeader);
    finished = true;
  };
  switch (code) {
    case OcPaperCover: StdSummarySheet(1, out, margin, lineHeight, rules, windows); break;
    case OcPaperMultiCheck: failed = StdMultiCheckList(0, out, margin, lineHeight, rules); break;
    case OcPaperBandList: failed = StdBandList(0, out, margin, lineHeight, rules); break;
    case OcPaperQsoList: logExport(ExportPrintedList); break;
    case OcPaperAll:
      // Each list starts at the top of a page of its own: its header puts
      // the print position there.
      StdSummarySheet(1, out, margin, lineHeight, rules, windows);
      out.NewPage();
      StdMultiCheckList(0, out, margin, lineHeight, rules);
      out.NewPage();
      StdBandList(0, out, margin, lineHeight, rules);
      out.NewPage();
      logExport(ExportPrintedList);
      break;
    case OcElogCover: StdSummarySheet(0, out, margin, lineHeight, rules, windows); break;
    case OcElogQsoList: logExport(ExportElogList); break;
    case OcStf: logExport(ExportStf); break;
    case OcAdif: logExport(ExportAdif); break;
    case OcCabrillo: logExport(ExportCabrillo); break;
    case OcElogBandList: failed = StdBandList(1, out, margin, lineHeight, rules); break;
    case OcElogComplete:
      StdSummarySheet(0, out, margin, lineHeight, rules, windows);
      // Contest 'i' gets the band list after the cover in place of the QSO list.
      if (contestCode == 'i')
        failed = StdBandList(1, out, margin, lineHeight, rules);
      else
        logExport(ExportElogList);
      break;
    case OcCsv: logExport(ExportCsv); break;
    case OcElogMultiCheck: failed = StdMultiCheckList(1, out, margin, lineHeight, rules); break;
    case OcEdi: logExport(ExportEdi); break;
    default: break;
  }

  // 7. Closing: the output ended, a failed write reported, the report, the
  // file shown (only a file written whole), the QSO file closed.
  if (!finished && !out.Finish()) {
    failed = true;
    ShowOutputNotEnded(destination);
  }
  // The cover file alone gets no "created" note; a printout gets none at all.
  if (!printer && code != OcElogCover && !failed)
    ShowOutputNote("Dateiausgabe:", "Datei " + fileName + " wurde erstellt.");
  // The QSO file is closed before any file is shown.
  CloseContestLog();
  // Only the cover, E-Log list, STF and E-Log band list files are shown afterwards, and only when
  // nothing failed.
  if (!failed && (code == OcElogCover || code == OcElogQsoList || code == OcStf || code == OcElogBandList) &&
      services.ShowTextFile)
    services.ShowTextFile(fileName);
}

// True only when the build warns, the contest is '5' and the total text is exactly "0 Punkte".
bool WarnsOfZeroPoints(char contestCode, const std::string& pointsTotalText, bool buildWarns) {
  return buildWarns && contestCode == '5' && pointsTotalText == "0 Punkte";
}
