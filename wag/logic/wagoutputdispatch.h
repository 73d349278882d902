// The "Drucken / E-Log" outputs of a WAG contest: the items of the
// dialog's menu and the dispatcher that produces one output by its mode:
// the printer or the save dialog, the QSO file opened, the WAG writers run,
// the file reported or shown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "outputdispatch.h"

enum WagOutputMode : int {
  WagPaperCover = 1,
  WagPaperDupeCheck = 2,
  WagPaperMultiCheck = 3,
  WagPaperBandList = 4,
  WagPaperLogbook = 5,
  WagPaperAll = 6,  // modes 1-5 in one print job, each list on new pages
  WagElogCover = 7,
  WagElogList = 8,
  WagStf = 9,
  WagAdif = 10,
};

// One entry of the popup menu: an item or a separator.
struct WagMenuEntry {
  std::string Name;     // the item's control name; empty for a separator
  std::string Caption;  // "-" for a separator
  int Mode = 0;
  bool Separator() const { return Name.empty(); }
};
// The menu in its order; every item is always enabled.
const std::vector<WagMenuEntry>& WagOutputMenu();

// The save dialog of a file mode: the note shown before it and the filter
// name the call as it is; the preset name is the own-call file name.
struct WagFileTexts {
  std::string Note, Filter, FileName;
};
WagFileTexts WagFileTextsOf(int mode, const std::string& ownCall);

// What the dispatcher needs from the windows around it.
struct WagOutputServices {
  // Opens a print job in "Courier New" 11 points, after the print dialog
  // said yes, with a left margin of 1.5 cm.
  std::function<PrinterOutput()> OpenPrinter;
  // Shows a written file in the text-file window.
  std::function<void(const std::string& fileName)> ShowTextFile;
};

// One output of the contest just stored: its record id names the QSO file;
// the writers read the contest record from the buffer and the own call,
// name and listener number from the settings. Mode 0 counts as 1.
void ProduceWagOutput(int mode, std::int32_t contestId, const std::string& ownCall,
                      const WagOutputServices& services);
