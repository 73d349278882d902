// Filling the WAG configuration dialog and typing WAG QSOs in the
// whole-program tests.
#pragma once

#include <QCheckBox>
#include <QRadioButton>

#include "clock.h"
#include "contlogwag.h"
#include "eingcontestwag.h"
#include "qtmodal.h"
#include "qvedit.h"
#include "radiogroup.h"

// The station the dialog is filled with; a negative index keeps the
// dialog's choice.
struct WagStation {
  const char* Name = "WAG 2013";  // the contest's
  const char* Call = "DL1ABC";
  const char* Dok = "V01";
  int Category = -1;           // ekategorie: 1 a participant abroad
  int ParticipationType = -1;  // eteilnahmeart: 5 multi operator
  const char* Town = "12345 Bad Doberan";
  const char* Street = "Am Hafen 1";
  bool ClockDateAndTime = false;  // date and time of each QSO from the clock
};

// Fills the dialog "WAG 2013" for the station and clicks "Contest starten".
inline int FillWagAndStart(ModalDialog& modal, const WagStation& s) {
  auto& d = dynamic_cast<TEingContestWAG&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
  d.eName->SetValue(s.Name);
  d.eCall->SetValue(s.Call);
  if (s.Dok) d.eDOK->SetValue(s.Dok);
  if (s.Category >= 0) d.ekategorie->SetItemIndex(s.Category);
  if (s.ParticipationType >= 0) d.eteilnahmeart->SetItemIndex(s.ParticipationType);
  d.elizenz->SetValue("01.02.1990");
  d.eOrt->SetValue(s.Town);
  d.eStrasse->SetValue(s.Street);
  d.ecname->SetValue("Otto");
  d.rZeitUTC->setChecked(true);
  if (s.ClockDateAndTime) {
    d.edatumauto->setChecked(true);
    d.ezeitauto->setChecked(true);
  }
  d.btnstartClick();
  return d.result();
}

// Logs a QSO at the clock's time: the call, then the exchange with Enter.
inline void LogWagQso(TContestLogWAG& w, const char* call, const char* exchange, const LocalDateTime& at) {
  SetFixedClock(at);
  w.timerzeitTimer();
  w.eCall->SetValue(call);
  w.WagFieldExit(w.eCall);
  w.eRSTr2->SetValue(exchange);
  w.EnterPressed = 1;
  w.WagFieldExit(w.eRSTr2);
}
