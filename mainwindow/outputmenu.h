// The "Drucken / E-Log" menu of the configuration dialog (druckwagpopup):
// the items enabled by the rule set's OutputSet, popped up at the button;
// the chosen item produces its output through ProduceLogOutput with the
// printer, the time dialogs and the text-file window of the program.
#pragma once

#include "bandsummary.h"

class ContestConfigBinding;
class TEingContestStd;

// The result group's numbers of the dialog's contest, counted from its
// stored log as the outputs claim them (RecountedContestTotals).
BandSummary RecountedBandSummary(ContestConfigBinding& binding);

// After the store of "Drucken / E-Log": the contest '5' warning (on the
// recounted points), then the menu. The menu belongs to the dialog, so shortened captions stay short.
void ShowOutputMenu(TEingContestStd& dialog);
// The output of one item, for the dialog's records and rule set.
void ProduceDialogOutput(TEingContestStd& dialog, int code);
