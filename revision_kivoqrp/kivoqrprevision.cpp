/*
 * Points the dialog's two step hooks at the DXCC option routines.
 */
#include "kivoqrprevision.h"

#include "contestconfigdialog.h"
#include "dxccmenuoption.h"

void InstallKivoqrpRevision() {
  AfterOptionsLoadedStep = PlaceDxccMenuOption;
  AfterDatesReadStep = ReadDxccMenuOption;
}
