// The "Drucken / E-Log" menu of a standard contest and the dispatcher that
// produces one output: printer or save dialog, the contest periods, the QSO
// file opened, the writers run, the report, the file shown.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contestextrarecord.h"
#include "contestrecord.h"
#include "contestruleset.h"
#include "logexport.h"
#include "outputdestination.h"
#include "outputsink.h"
#include "outputtarget.h"

// What one menu item produces.
enum OutputCode : int {
  OcPaperCover = 1,
  OcPaperMultiCheck = 3,
  OcPaperBandList = 4,
  OcPaperQsoList = 5,
  OcPaperAll = 6,  // summary, new page, multiplier list, band list, QSO list
  OcElogCover = 7,
  OcElogQsoList = 8,
  OcStf = 9,
  OcAdif = 10,
  OcCabrillo = 11,
  OcElogBandList = 12,
  OcElogComplete = 13,
  OcCsv = 14,
  OcElogMultiCheck = 15,
  OcEdi = 16,
};

bool IsPrinterCode(int code);

// One entry of the popup menu: an item or a separator.
struct OutputMenuEntry {
  std::string Name;     // the item's control name; empty for a separator
  std::string Caption;  // "-" for a separator
  int Code = 0;         // the code its handler asks for (before the '5'/'P' swap)
  int Element = 0;      // its OutputSet element; 0 always enabled
  bool Enabled = true;
  bool Separator() const { return Name.empty(); }
};

// The menu of one configuration dialog. Captions once shortened stay short
// for the life of the menu.
class OutputMenuModel {
 public:
  OutputMenuModel();
  // Enables the items by the set; a disabled STF or EDI item loses the
  // "(empfohlen)" of its caption.
  void Apply(const OutputSet& set);
  const std::vector<OutputMenuEntry>& Entries() const { return entries_; }
  // The captions of the enabled items, in menu order.
  std::vector<std::string> EnabledCaptions() const;

 private:
  std::vector<OutputMenuEntry> entries_;
};

// The code a menu item produces: "E-Log Gesamtdatei" writes STF in the
// contests '5' and 'P'.
int MenuItemCode(int itemCode, char contestCode);

// File names: the own call with "/" as "_"; "-" + text with ":" removed,
// "." as "-" and "/", "\" and "," as "_" (nothing for an empty text).
std::string OwnCallFileName(const std::string& ownCall);
std::string FileNameSuffix(const std::string& text);

// The save dialog's texts of a file code.
struct FileOutputTexts {
  std::string InfoBefore, InfoAfter;  // around the own-call file name
  std::string FilterLabel;            // "..(*.EXT)|"
  std::string Extension;              // ".SUM", "-multi.txt", ..
  std::string DefaultExtension;       // "SUM", "txt", ..
};
// Nothing for a printer code or an unassigned one.
std::optional<FileOutputTexts> FileTextsOf(int code);
// The default name: own-call file name, the suffix of the stored category's
// short name (none without a category and never on the Cabrillo file), the
// extension.
std::string DefaultOutputFileName(int code, const std::string& ownCall, const ContestRuleSet& rules,
                                  std::uint8_t category);
// The printer font size of a code.
int PrinterPointSize(int code, std::uint8_t category);

// What the dispatcher needs from the windows around it.
struct LogOutputServices {
  // The periods of contest 'E' or 'O' asked in the time dialogs; all
  // windows unused when the dialog was cancelled. Not called in builds
  // without output time windows.
  std::function<TimeWindows(char contestCode)> AskTimeWindows;
  // Opens a print job in "Courier New" of that size, after the print
  // dialog said yes.
  std::function<PrinterOutput(int pointSize)> OpenPrinter;
  // Shows a written file in the text-file window.
  std::function<void(const std::string& fileName)> ShowTextFile;
  EdiHeaderEditor EditEdiHeader = nullptr;
};

// One output of the current contest: `contest` gives its record id, code
// and category; the writers read the stored contest and companion records
// from the record buffers, where the dialog's store put them. `rules` is
// the main window's rule set.
void ProduceLogOutput(int code, const ContestRecord& contest, const ContestRuleSet& rules,
                      const std::string& ownCall, const LogOutputServices& services);

// The totals of a stored contest counted again from its stored log, as the
// outputs claim them, for the configuration dialog's result group and the
// warning before its output menu: the stored totals are written when the log
// window closes, so after a crash they lag behind the log. Only the copies
// returned change. A contest without a log file (or whose log cannot be
// opened, being another contest's while that one's is open) keeps its stored
// totals.
struct RecountedTotals {
  ContestRecord Contest;
  ContestExtraRecord Extra;
};
RecountedTotals RecountedContestTotals(const ContestRecord& contest, const ContestExtraRecord& extra,
                                       const ContestRuleSet& rules);

// Contest '5' warns before the menu when the result group shows a points
// total of 0 (the build's switch allowing).
inline constexpr const char* kZeroPointsWarning =
    "Es werden 0 Punkte angezeigt. Um die korrekte Punktzahl zu erhalten, mu\xDF der Contest einmal gestartet "
    "und dann wieder geschlossen werden.";
bool WarnsOfZeroPoints(char contestCode, const std::string& pointsTotalText, bool buildWarns);
