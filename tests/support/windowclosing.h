// Closing a window as the operator does once it is up, for the tests of
// what the window below gets back.
#pragma once

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "otherprogramswindow.h"
#include "qtmodal.h"
#include "scriptedui.h"

// Runs `act` as soon as the dialog is the active window.
inline void WhenActive(QDialog& dialog, std::function<void()> act) {
  auto* look = new QTimer(&dialog);
  QObject::connect(look, &QTimer::timeout, &dialog, [&dialog, look, act = std::move(act)] {
    if (!dialog.isActiveWindow()) return;
    look->stop();
    act();
  });
  look->start(1);
}

// Esc or the close box, as the window system reports them.
enum class Closing { Escape, CloseBox };

inline const char* ClosingName(Closing how) { return how == Closing::Escape ? "Esc" : "close box"; }

inline void CloseWhenActive(QDialog& dialog, Closing how) {
  WhenActive(dialog, [&dialog, how] {
    QWindow* window = dialog.windowHandle();
    if (how == Closing::Escape) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(window, new QKeyEvent(type, Qt::Key_Escape, Qt::NoModifier));
    } else {
      QCoreApplication::postEvent(window, new QCloseEvent);
    }
  });
}

// Scripts the windows of "weitere AFU-Programme": the second window, which
// comes over the first while that is active (here sooner than after a
// second), is closed, then the first, each the same way.
inline void AnswerOtherProgramsWindows(ScriptedUi& ui, Closing how) {
  auto first = std::make_shared<QDialog*>(nullptr);
  ui.AnswerModal([first](ModalDialog& modal) {
      auto& window = dynamic_cast<Twagprogramme&>(dynamic_cast<QtModalDialog&>(modal).Dialog());
      *first = &window;
      window.Timer.setInterval(100);
      return modal.RunModal();
    })
      .AnswerModal([first, how](ModalDialog& modal) {
        CloseWhenActive(dynamic_cast<QtModalDialog&>(modal).Dialog(), how);
        const int result = modal.RunModal();
        CloseWhenActive(**first, how);
        return result;
      });
}
