/*
 * Opens the printer or file destination of one output and handles the failure paths around the
 * writers. A destination without a sink means nothing is to be written. When the QSO file cannot
 * be opened, a print job is finished and a file sink is reset.
 */
#include "outputdestination.h"

#include "datafileopen.h"
#include "messageboxes.h"
#include "textfilesink.h"

OutputDestination OpenPrinterDestination(const std::function<PrinterOutput()>& openPrinter) {
  OutputDestination d;
  d.Printer = true;
  // A cancelled print dialog or a missing opener leaves no sink while Printer stays true.
  if (!Ui().ChoosePrinter() || !openPrinter) return d;
  PrinterOutput p = openPrinter();
  d.Sink = std::move(p.Sink);
  d.Margin = p.Margin;
  d.LineHeight = p.LineHeight;
  return d;
}

OutputDestination OpenFileDestination(const FileDialogRequest& request) {
  OutputDestination d;
  const std::optional<std::string> chosen = Ui().ChooseSaveFile(request);
  if (!chosen) return d;
  d.FileName = *chosen;
  auto file = std::make_unique<TextFileSink>(d.FileName);
  // A file that cannot be created leaves no sink, so the caller stops after the note.
  if (!file->Opened()) {
    ShowErrorNote("Die Datei " + d.FileName + " konnte nicht erstellt werden.");
    return d;
  }
  d.Sink = std::move(file);
  return d;
}

bool OpenContestLogFor(std::int32_t contestId, OutputDestination& destination) {
  if (OpenContestLog(contestId)) return true;
  // A print job is ended; a file output is dropped before it takes its name.
  if (destination.Printer) destination.Sink->Finish();
  destination.Sink.reset();
  ShowErrorNote("Die QSO-Datei des Contests konnte nicht ge\xF6" "ffnet werden.");
  return false;
}

void ShowOutputNotEnded(const OutputDestination& destination) {
  ShowErrorNote(destination.Printer ? std::string("Der Druckauftrag konnte nicht abgeschlossen werden.")
                                    : "Die Datei " + destination.FileName + " konnte nicht geschrieben werden.");
}
