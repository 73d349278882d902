// Fills the contest configuration dialog of a test with valid data.
#pragma once

#include <QPlainTextEdit>
#include <QRadioButton>
#include <string>

#include "contestconfigdialog.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "radiogroup.h"

inline bool nameRefusedAndColoured = false;

// Fills the contest configuration dialog with valid data under the name and
// clicks "Contest starten".
inline int FillNamedAndStart(ModalDialog& d, const std::string& name) {
  auto& dialog = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(d).Dialog());
  dialog.eName->SetValue(name);
  dialog.eCall->SetValue("DL1ABC");
  dialog.ePLZ->SetValue("12345");
  dialog.eOrt->SetValue("Bad Doberan");
  dialog.ecname->SetValue("Otto");
  dialog.eStrasse->SetValue("Am Hafen 1");
  dialog.eLoc->SetValue("JO64AA");
  dialog.eDOK->SetValue("V01");
  dialog.eDatumvon->SetValue("05.02.2013");
  dialog.eDatumbis->SetValue("05.02.2013");
  dialog.eZeitvon->SetValue("08:00:00");
  dialog.eZeitbis->SetValue("10:00:00");
  dialog.rZeitUTC->setChecked(true);
  dialog.memogroupzusatz3->setPlainText("FT-817, 5 W, Dipol");  // the station description of O-QRP
  if (dialog.eteilnahmeart->isEnabled() && dialog.eteilnahmeart->ItemIndex() < 0)
    dialog.eteilnahmeart->SetItemIndex(0);
  dialog.btnstartClick();
  return dialog.result();
}

// Clicks "Contest starten" once without a name, then fills the configuration
// dialog with valid data and clicks it again.
inline int FillAndStart(ModalDialog& d) {
  auto& dialog = dynamic_cast<TEingContestStd&>(dynamic_cast<QtModalDialog&>(d).Dialog());
  dialog.eName->SetValue("");
  dialog.btnstartClick();
  nameRefusedAndColoured = dialog.result() == 0 && TEingContestStd::IsMarkedRefused(*dialog.eName);
  return FillNamedAndStart(d, "Testcontest");
}
