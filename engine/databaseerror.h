// The program's own layer on top of the table shell: the error handler that
// explains a fatal database error to the user before the program ends, the
// retry question that every table asks after an access error that persists,
// and the start and stop of the database.
//
// Boxes and questions go through the user-interface service (uiservice.h);
// their texts are chosen by LanguageFlag.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "shellerror.h"

class DatabaseErrorHandler : public ShellErrorHandler {
 public:
  // The shell's report: only the dump switch is used.
  void ReportErrors(bool toStandardOutput, bool toDumpFile) override;
  // With a fatal class on the error stack: the dump (when dumpSwitch), the
  // explanation box, the deletion of a defective index file and the closing
  // of every table. Nothing at a normal end.
  virtual void ReportDatabaseError(bool dumpSwitch);
};

// A note the handler shows after the explanation box, before the program
// ends: what a long operation had done by then (an import says how many
// records it stored). Shown once; an empty function removes it.
void SetFatalErrorNote(std::function<void()> note);

// The explanation box of a fatal code: six lines joined by CR, at most 255
// bytes.
void ShowDatabaseError(std::int32_t code);
// The text of that box.
std::string DatabaseErrorText(std::int32_t code);
// Appends the short dump of the error stack to the handler's dump file.
void WriteErrorDump();
// The RetryHandlerProc of every table: true to retry (or to allow the
// rebuild of an index and the creation of a missing data file).
bool LockRetryPrompt(const std::string& alias, std::uint8_t reason);

// Installs the handler and starts the file manager (160 page buffers, 32
// open files). A failed start ends the program through the shell's exit
// hook; false is returned only when that hook came back.
bool StartFileManager();
bool StartDatabase();
void StopFileManager();
