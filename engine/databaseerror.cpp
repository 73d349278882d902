// The short error dump appended to "QV.ERR" (while the file manager starts)
// or "ZKR.ERR" (once it runs), Windows-1252 text with CR LF line ends:
//   (empty line)
//   "*->  " dd "/" mm "/" yyyy "  " hh ":" nn      today and now, local time
//   "     InitialFileblock  " FileName             only when an entry names
//                                                  another table than the
//                                                  operation's first one and
//                                                  that table is alive
//   per error stack entry, in stack order:
//   "     Fileblock  " FileName                    only when it names a live
//                                                  table
//   "     - Err: " code                            decimal; shell codes from
//                                                  $3000 on by their low
//                                                  twelve bits
// A failed write closes the file and ends the dump.
#include "databaseerror.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "datatable.h"
#include "language.h"
#include "opdate.h"
#include "opstring.h"
#include "tablepool.h"
#include "uiservice.h"

namespace {

// The codes that get cause lines in the explanation box. kAccessRefused also replaces the code
// line with a no-access line, and kIndexDefect makes the handler delete the table's ".IX" file.
constexpr std::int32_t kAccessRefused = 10140;
constexpr std::int32_t kDiskFull = 10075;
constexpr std::int32_t kIndexDefect = 10070;
constexpr std::int32_t kReorganisationFailed = 10465;

// The handler that StartFileManager installs; each start assigns it a fresh value.
DatabaseErrorHandler databaseErrorHandler;
// Kept until the handler shows it once. std::exchange empties it before the call, so a later
// report finds nothing to show.
std::function<void()> fatalErrorNote;

// The stack the handler reported last: the shell's exit procedure runs
// again when the process ends after a fatal halt, and the same errors are
// neither dumped nor shown twice.
bool haveReported = false;
ErrorStack reportedStack;

// Every field takes part, and the table is compared by pointer, so the same code on another table
// counts as a different entry.
bool SameEntry(const ErrorEntry& a, const ErrorEntry& b) {
  return a.errorClass == b.errorClass && a.code == b.code && a.keyNumber == b.keyNumber &&
         a.recordNumber == b.recordNumber && a.operation == b.operation &&
         a.subOperation == b.subOperation && a.step == b.step && a.table == b.table;
}

// The counts are compared first, so the loop reads only entries that both stacks hold.
bool SameStack(const ErrorStack& a, const ErrorStack& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (!SameEntry(a.entries[i], b.entries[i])) return false;
  return true;
}

struct CauseLines {
  const char* german[4];
  const char* english[4];
};

// Each language always has four lines, and unused ones are empty strings so the box keeps its
// fixed shape. Any other code gets four empty lines.
CauseLines CauseLinesOf(std::int32_t code) {
  switch (code) {
    case kAccessRefused:
      return {{"M\xF6gl.Ursachen: anderes KIV-Programm nutzt den Datenordner o.Datei bzw. Ordner "
               "schreibgesch\xFCtzt.",
               "M\xF6gl.Behebung: anderes KIV-Programm beenden o.Schreibrechte f\xFCr Ordner und Dateien geben.",
               "", ""},
              {"Possible cause: another KIV program uses the data folder, or a file or the folder is read-only.",
               "Possible correction: end the other KIV program or allow writing to the folder and its files.",
               "", ""}};
    case kDiskFull:
      return {{"M\xF6gliche Fehlerursache: Zu wenig Plattenspeicher.",
               "M\xF6gliche Fehlerbehebung: Erh\xF6hen Sie den freien", "Festplattenspeicher.", ""},
              {"Possible error cause: Not enough disk space.",
               "Possible error correction: Increase free space", "on hard disk.", ""}};
    case kIndexDefect:
      return {{"M\xF6gliche Fehlerursache: Indexdatei defekt.", "Die Indexdatei wird beim n\xE4" "chsten",
               "Programmstart neu aufgebaut.", ""},
              {"Possible error cause: incorrect index file.", "The index file is rebuilt at the",
               "next start of the program.", ""}};
    case kReorganisationFailed:
      return {{"M\xF6gliche Fehlerursache: Reorg. fehlgeschlagen.",
               "M\xF6gliche Fehlerbehebung: Tritt gleicher Fehler",
               "nach Neustart wieder auf: Benennen Sie .SAV-", "Dateien in .DAT-Dateien um."},
              {"Possible error cause: Reorganisation failure.",
               "Possible error correction: Restart the program.",
               "If error continues: Rename .SAV-files", "to .DAT-files."}};
    default:
      return {{"", "", "", ""}, {"", "", "", ""}};
  }
}

}  // namespace

// The first line is the no-access line or the picture-formatted code. The cancel line and the four
// cause lines follow, each after its own CR, giving six lines and five CRs. A code without causes
// therefore ends in four CRs.
std::string DatabaseErrorText(std::int32_t code) {
  std::string text = code == kAccessRefused
                         ? PickLanguageText("Datenbankzugriff verweigert!", "No data access!")
                         : PickLanguageText("Fehlercode: ", "errorcode: ") +
                               FormatLongByPicture("########", code);
  text += '\r';
  text += PickLanguageText("Das Programm wird abgebrochen. ", "The program will be cancled. ");
  const CauseLines lines = CauseLinesOf(code);
  for (int i = 0; i < 4; ++i) {
    text += '\r';
    text += PickLanguageText(lines.german[i], lines.english[i]);
  }
  // Cut at 255 bytes, so a long cause text loses its end rather than making the box longer.
  if (text.size() > 255) text.resize(255);
  return text;
}

void SetFatalErrorNote(std::function<void()> note) { fatalErrorNote = std::move(note); }

void ShowDatabaseError(std::int32_t code) { Ui().ShowInformation(DatabaseErrorText(code)); }

// Append mode keeps earlier dumps, and binary mode writes the CR LF pairs as they are. Each line
// reports whether all its bytes were written. After the first short write ok stays false, so no
// later line is tried, and the file is still closed.
void WriteErrorDump() {
  const ShellErrorHandler& h = ErrorHandler();
  std::FILE* file = std::fopen(h.DumpFileName.c_str(), "ab");
  if (!file) return;
  auto line = [&](const std::string& text) {
    const std::string out = text + "\r\n";
    return std::fwrite(out.data(), 1, out.size(), file) == out.size();
  };
  bool ok = line("") && line("*->  " + TodayString("dd/mm/yyyy") + "  " + NowString("hh:mm"));
  const ErrorStack& stack = h.Stack;
  // Any entry naming another table than InitialTable sets otherTable. When every entry names
  // InitialTable, the InitialFileblock line is left out.
  bool otherTable = false;
  for (int i = 0; i < stack.count; ++i)
    if (stack.entries[i].table != h.InitialTable) otherTable = true;
  if (ok && otherTable && IsLiveTable(h.InitialTable))
    ok = line("     InitialFileblock  " + h.InitialTable->FileName);
  for (int i = 0; ok && i < stack.count; ++i) {
    const ErrorEntry& e = stack.entries[i];
    if (IsLiveTable(e.table)) ok = line("     Fileblock  " + e.table->FileName);
    if (ok) ok = line("     - Err: " + std::to_string(ReducedCode(e.code)));
  }
  std::fclose(file);
}

// The standard-output flag is ignored; only the dump flag reaches ReportDatabaseError.
void DatabaseErrorHandler::ReportErrors(bool, bool toDumpFile) { ReportDatabaseError(toDumpFile); }

void DatabaseErrorHandler::ReportDatabaseError(bool dumpSwitch) {
  // A stack equal to the last one reported returns at once, so a second run of the exit procedure
  // neither dumps nor shows the same errors again.
  if (haveReported && SameStack(Stack, reportedStack)) return;
  const int worst = WorstEntry();
  const ErrorEntry worstEntry = GetErrorEntry(worst);
  // With ShellStatus at most 2 and no entry above class 2 there is nothing to report, and nothing
  // is recorded.
  if (ShellStatus <= 2 && worstEntry.errorClass <= 2) return;
  haveReported = true;
  // Recorded before the dump and the box, so a report reached again from inside them stops at the
  // first check.
  reportedStack = Stack;
  // The dump needs both a shell status above 2 and the switch, while the box needs only a worst
  // class above 2. With ShellStatus 0 and class 3, the box is shown without a dump.
  if (ShellStatus > 2 && dumpSwitch) WriteErrorDump();
  if (worstEntry.errorClass <= 2) return;
  ShowDatabaseError(ReducedCode(worstEntry.code));
  if (fatalErrorNote) std::exchange(fatalErrorNote, {})();
  // The index file name comes from the first stack entry's table and is taken only while that
  // table is live. The file is removed after CloseAllPoolTables, and a failed removal is ignored.
  const DataTable* named = GetErrorEntry(1).table;
  const std::string indexFile =
      worstEntry.code == kIndexDefect && IsLiveTable(named) ? named->FileName + ".IX" : "";
  // Inside the halting operation: the pool is closed without a frame of its own.
  CloseAllPoolTables();
  if (!indexFile.empty()) {
    std::error_code ignored;
    std::filesystem::remove(indexFile, ignored);
  }
}

// The index-rebuild and data-file-creation reasons are allowed without a question. Other reasons
// ask a yes/no question headed by the alias cut to 40 bytes, and an unknown reason gets the
// undefined-error question.
bool LockRetryPrompt(const std::string& alias, std::uint8_t reason) {
  if (reason == kRetryRebuildIndex || reason == kRetryCreateDataFile) return true;
  std::string question = alias.substr(0, 40) + ": ";
  switch (reason) {
    case kRetryLocked:
      question += PickLanguageText(" Record oder Datei gelockt. Noch einmal versuchen? ",
                                   " Record or file locked. Retry ? ");
      break;
    case kRetryRecordLockFailed:
      question += PickLanguageText(" LockRec gescheitert. Noch einmal versuchen? ",
                                   " LockRec failed. Retry ? ");
      break;
    case kRetryFileLockFailed:
      question += PickLanguageText(" LockFileBlock gescheitert. Noch einmal versuchen? ",
                                   " LockFileBlock failed. Retry ? ");
      break;
    case kRetryRecordDeleted:
      question += PickLanguageText(" Satz bereits gel\xF6scht. Neuanlegen? ",
                                   " Record already deleted. New add ? ");
      break;
    case kRetryDriveNotReady:
      question += PickLanguageText(" Laufwerk nicht bereit. Noch einmal versuchen? ",
                                   " Drive not ready. Retry ? ");
      break;
    default:
      question += PickLanguageText(" undefinierter Fehler. Noch einmal versuchen? ",
                                   " undefined Error. Retry ? ");
      break;
  }
  return Ui().AskYesNo(question);
}

// haveReported is cleared so that a new run reports its errors even when they equal the last
// stack. QV.ERR receives dumps while InitFileManager runs and ZKR.ERR afterwards. The retry
// handler is set only after a successful start, and InitDataTable copies it into each table
// created afterwards.
bool StartFileManager() {
  databaseErrorHandler = DatabaseErrorHandler{};
  haveReported = false;
  InstallErrorHandler(&databaseErrorHandler);
  SetDumpFileName("QV.ERR");
  InitFileManager(160, 32);
  if (ShellStatus != 0) return false;  // the exit hook came back
  SetDumpFileName("ZKR.ERR");
  SetDefaultRetryHandler(LockRetryPrompt);
  return true;
}

bool StartDatabase() { return StartFileManager(); }

void StopFileManager() { ExitFileManager(); }
