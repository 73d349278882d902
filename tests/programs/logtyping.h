// Typing into the standard log window as the operator does.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QTest>
#include <string>

#include "contestlogstd.h"
#include "qvedit.h"

// Types into a field with key events and ends it with Enter, which leaves
// the field as the operator does.
inline void TypeAndEnter(TContestLogStd& log, TqvEdit& field, const QString& text) {
  field.setFocus(Qt::TabFocusReason);
  log.SetActiveControl(&field);
  field.clear();
  QTest::keyClicks(&field, text);
  QTest::keyClick(&field, Qt::Key_Return);
  if (log.EnterPressed == 1) {
    // The focus did not move (no active window): the field is left here.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &out);
  }
}

// A received value that the field's kind takes; n numbers the QSO.
inline std::string ValueOfKind(ExchangeKind kind, int n) {
  const std::string digit = std::to_string(n % 10);
  switch (kind) {
    case ExchangeKind::Dok: return "V0" + digit;
    case ExchangeKind::LocatorSquare: return "JO6" + digit;
    case ExchangeKind::Locator: return "JO6" + digit + "AA";
    case ExchangeKind::QsoNumber:
    case ExchangeKind::SerialPerMode:
    case ExchangeKind::SerialPerBand: return "00" + digit;
    case ExchangeKind::UsState: return "CA";
    case ExchangeKind::PlzArea: return "1" + digit;
    case ExchangeKind::MemberNumber: return "123" + digit;
    case ExchangeKind::MemberCode: return "M1234" + digit;
    case ExchangeKind::Name: return "OTTO";
    default: return "A" + digit;
  }
}

// Types one QSO numbered n: the call, each received field the window shows,
// the date when it is empty, and the time (HHMM). True when it was stored
// (the entry is empty again).
inline bool TypeQso(TContestLogStd& log, const std::string& call, int n, const QString& time) {
  TypeAndEnter(log, *log.eCall, QString::fromStdString(call));
  if (log.eCall->text().isEmpty()) return false;  // refused
  TqvEdit* received[] = {log.eRSTr2, log.eRSTr3, log.eRSTr4};
  for (int f = 0; f < 3; ++f)
    if (received[f]->isVisibleTo(&log) && received[f]->isEnabled())
      TypeAndEnter(log, *received[f], QString::fromStdString(ValueOfKind(log.RuleSet.ReceivedKinds[f], n)));
  if (log.eDatum->text().isEmpty()) TypeAndEnter(log, *log.eDatum, "05.02.2013");
  TypeAndEnter(log, *log.ezeit, time);
  return log.eCall->text().isEmpty();
}
