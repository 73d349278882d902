// The QSO-per-age overview of the party contest, opened from the log window
// over its open QSO file; the window comes back where it was last closed
// while this log window stays open.
#include <vector>

#include "ageoverviewwindow.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "messageboxes.h"
#include "qtmodal.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

// The ages of the log's QSOs by the step, read in the order of key 1.
AgeCounts CountLogAges(int step) {
  AgeCounts counts{};
  if (!QsoTable || !QsoBuffer) return counts;
  FirstRecord(QsoTable, 1);
  while (ShellStatus == 0) {
    CountAgeQso(QsoDoor().Load(), step, counts);
    NextRecord(QsoTable, 1);
  }
  return counts;
}

}  // namespace

void TContestLogStd::ShowAgeOverview() {
  if (ContestDoor().Load().DateFrom < 1) {
    ShowNote("Der Beginn des Contestes wurde nicht angegeben.");
    return;
  }
  Tpartyauswertungform form(CountLogAges);
  if (AgeOverviewBounds[2] > 0) {
    form.move(AgeOverviewBounds[0], AgeOverviewBounds[1]);
    form.resize(AgeOverviewBounds[2], AgeOverviewBounds[3]);
  }
  ShowModal(form);
  AgeOverviewBounds = {form.x(), form.y(), form.width(), form.height()};
}
