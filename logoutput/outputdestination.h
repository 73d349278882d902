// Where one output of the "Drucken / E-Log" menus goes: a print job after
// the print dialog, or a new file after the save dialog; and the steps
// around the writers that every such output takes: the contest's QSO file
// opened for them, and a failed end of the output reported.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "outputsink.h"
#include "uiservice.h"

// A printer ready for an output: the sink and its list geometry.
struct PrinterOutput {
  std::unique_ptr<OutputSink> Sink;
  std::int32_t Margin = 1;
  std::int32_t LineHeight = 1;
};

// An opened output. No sink when a dialog was cancelled or the output
// could not be opened; then nothing is to be written.
struct OutputDestination {
  std::unique_ptr<OutputSink> Sink;
  std::int32_t Margin = 1;      // printer pixels; 1 for a file
  std::int32_t LineHeight = 1;  // printer pixels; 1 for a file
  bool Printer = false;
  std::string FileName;  // the chosen file; empty for a printer
};

// The print dialog, then `openPrinter` for the print job (which may give
// no sink).
OutputDestination OpenPrinterDestination(const std::function<PrinterOutput()>& openPrinter);
// The save dialog with the request, then the output to the chosen file begun
// (it takes the file's name when it ends well); a file that cannot be
// created is said ("Die Datei <name> konnte nicht erstellt
// werden.").
OutputDestination OpenFileDestination(const FileDialogRequest& request);

// Opens the QSO file of the contest for the writers. When it cannot be
// opened, a print job is ended and a file output dropped (no file is left
// under the chosen name), "Die QSO-Datei des Contests konnte nicht geöffnet
// werden." is said and the result is false.
bool OpenContestLogFor(std::int32_t contestId, OutputDestination& destination);

// Says that the output could not be ended: the print job could not be
// completed, or the file could not be written.
void ShowOutputNotEnded(const OutputDestination& destination);
