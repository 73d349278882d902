// Typing into the standard log window as the operator does.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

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
