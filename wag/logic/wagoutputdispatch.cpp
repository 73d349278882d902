#include "wagoutputdispatch.h"

#include "datafileopen.h"
#include "messageboxes.h"
#include "outputdestination.h"
#include "uiservice.h"
#include "wagchecklists.h"
#include "waglogexport.h"
#include "wagsummarysheet.h"

const std::vector<WagMenuEntry>& WagOutputMenu() {
  static const std::vector<WagMenuEntry> menu = {
      {"STFDatei1", "STF-Datei  (vom Veranstalter empfohlen)", WagStf},
      {"", "-", 0},
      {"ELog1", "E-Log Deckblatt", WagElogCover},
      {"ELogListe1", "E-Log QSO-Liste", WagElogList},
      {"", "-", 0},
      {"ADIF1", "ADIF- Exportdatei der QSO-Liste", WagAdif},
      {"", "-", 0},
      {"N1Seite1", "Papierlog - Deckblatt", WagPaperCover},
      {"DuplikatCheckliste1", "Papierlog - Duplikat-Checkliste", WagPaperDupeCheck},
      {"MultiCheckliste1", "Papierlog - Multi-Checkliste", WagPaperMultiCheck},
      {"BandLogliste1", "Papierlog - Band-Logliste", WagPaperBandList},
      {"Logbuchkomplett1", "Papierlog - Logbuch komplett", WagPaperLogbook},
      {"alle1", "Papierlog - alle", WagPaperAll},
  };
  return menu;
}

// The four file modes share their texts with the standard outputs of the
// same numbers; only the call in the note and the filter differs.
WagFileTexts WagFileTextsOf(int mode, const std::string& ownCall) {
  const FileOutputTexts texts = FileTextsOf(mode).value_or(FileOutputTexts{});
  return {texts.InfoBefore + ownCall + texts.InfoAfter, texts.FilterLabel + ownCall + texts.Extension,
          OwnCallFileName(ownCall) + texts.Extension};
}

void ProduceWagOutput(int mode, std::int32_t contestId, const std::string& ownCall,
                      const WagOutputServices& services) {
  if (mode == 0) mode = WagPaperCover;
  if (mode < WagPaperCover || mode > WagAdif) return;
  const bool printer = mode <= WagPaperAll;

  // The printer or the file.
  OutputDestination destination;
  if (printer) {
    destination = OpenPrinterDestination(services.OpenPrinter);
  } else {
    const WagFileTexts texts = WagFileTextsOf(mode, ownCall);
    ShowTitledNote("", "", texts.Note);
    FileDialogRequest request;
    request.filter = texts.Filter;
    request.fileName = texts.FileName;
    destination = OpenFileDestination(request);
  }
  if (!destination.Sink) return;

  // The QSO file; without it nothing is written and no empty file is left.
  if (!OpenContestLogFor(contestId, destination)) return;

  WagOutputFacts facts = LoadWagOutputFacts();
  if (mode == WagAdif) facts.AdifRstOnly = Ui().AskYesNo("Von der Kontrollnummer nur RS(T) exportieren?");

  // The writers. In one print job the lists share the target, so the page
  // numbers run on.
  OutputSink& sink = *destination.Sink;
  OutputTarget target = WagTarget(sink, 0, destination.Margin, destination.LineHeight);
  auto run = [&](void (*writer)(const WagOutputFacts&, OutputTarget&), int kind) {
    target.Kind = kind;
    writer(facts, target);
  };
  switch (mode) {
    case WagPaperCover: run(WriteWagSummarySheet, 1); break;
    case WagPaperDupeCheck: run(WriteWagDupeCheckList, 0); break;
    case WagPaperMultiCheck: run(WriteWagMultiCheckList, 0); break;
    case WagPaperBandList: run(WriteWagBandList, 0); break;
    case WagPaperLogbook: run(WriteWagLogExport, 0); break;
    case WagPaperAll:
      run(WriteWagSummarySheet, 1);
      WagNextPage(target);
      run(WriteWagDupeCheckList, 0);
      WagNextPage(target);
      run(WriteWagMultiCheckList, 0);
      WagNextPage(target);
      run(WriteWagBandList, 0);
      WagNextPage(target);
      run(WriteWagLogExport, 0);
      break;
    case WagElogCover: run(WriteWagSummarySheet, 0); break;
    case WagElogList: run(WriteWagLogExport, 1); break;
    case WagStf: run(WriteWagLogExport, 2); break;
    case WagAdif: run(WriteWagLogExport, 3); break;
    default: break;
  }
  sink.SetBold(false);
  sink.SetUnderline(false);

  // Closing: the output ended, the QSO file closed, then the report or the
  // file window; a failed write is reported instead of either.
  const bool written = sink.Finish();
  CloseContestLog();
  if (!written) {
    ShowOutputNotEnded(destination);
    return;
  }
  if (mode == WagElogCover) {
    if (services.ShowTextFile) services.ShowTextFile(destination.FileName);
  } else if (!printer) {
    ShowTitledNote("", "", "Datei " + destination.FileName + " wurde erstellt.");
  }
}
