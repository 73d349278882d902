/*
 * Adds the DXCC menu check box to the dialog's program group and mirrors it with the contest
 * record's DxccMenuOption.
 */
#include "dxccmenuoption.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "contestconfigdialog.h"
#include "screentext.h"

void PlaceDxccMenuOption(TEingContestStd& d) {
  // The box is created only on the first call, so reopening the dialog re-syncs its state without
  // adding a second box.
  if (d.cPrefixmenue == nullptr) {
    d.cPrefixmenue = new QCheckBox(
        FromCp1252("Men\xFC" "abfrage, wenn f\xFCr eine Station mehrere DXCC m\xF6glich sind"), d.groupProgramm);
    d.cPrefixmenue->setObjectName("cPrefixmenue");
    // In the hidden duplicate option's row, which moves below the QSL row.
    if (auto* grid = qobject_cast<QGridLayout*>(d.groupProgramm->layout())) {
      grid->removeWidget(d.cdoppelqso);
      grid->addWidget(d.cPrefixmenue, 6, 0, 1, 4);
      grid->addWidget(d.cdoppelqso, 8, 0, 1, 4);
    }
  }
  d.cPrefixmenue->setChecked(d.Binding().Contest().DxccMenuOption != 0);
}

void ReadDxccMenuOption(TEingContestStd& d) {
  // Reading before placing leaves the record unchanged.
  if (d.cPrefixmenue == nullptr) return;
  d.Binding().Contest().DxccMenuOption = d.cPrefixmenue->isChecked() ? 0xFF : 0;
}
