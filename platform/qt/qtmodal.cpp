#include "qtmodal.h"

#include "screentext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Holds the keys the window system sends from a modal window's close until
// the event loop runs again; one at a time, later closes join it.
class KeysAfterModal : public QObject {
 public:
  // From the close on, keys are held.
  static void Start() {
    if (!current_) {
      current_ = new KeysAfterModal;
      qApp->installEventFilter(current_);
    }
  }
  // After the modal loop: what the window system has sent so far, the
  // closed window's keys among them, is taken in while the window still
  // exists; the keys are handed on when the event loop runs next.
  static void Drain() {
    Start();
    KeysAfterModal* keys = current_;
    keys->draining_ = true;
    QGuiApplication::sync();
    // A moment for the window system's reader to hand over what it received
    // up to the close.
    QEventLoop moment;
    QTimer::singleShot(20, &moment, &QEventLoop::quit);
    moment.exec();
    keys->draining_ = false;
    // The close of the application's last shown window asks to quit; the
    // caller may still show another window (the main window after the log
    // window), and the request is judged once the event loop runs again.
    if (std::exchange(keys->quitHeld_, false)) QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    if (!keys->handOnPending_) {
      keys->handOnPending_ = true;
      QTimer::singleShot(0, keys, [keys] { keys->HandOn(); });
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window system hands its keys to a window first; keys sent to a
    // widget directly are someone's own.
    const QEvent::Type type = event->type();
    if (type == QEvent::Quit && draining_ && watched == qApp) {
      quitHeld_ = true;
      return true;
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) return false;
    keys_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
  }

 private:
  void HandOn() {
    // The keys wait while the caller still sets up the window that takes
    // them (a log window opened after the configuration dialog shows only
    // after its set-up), at most half a second.
    if (draining_ || (!QApplication::activeModalWidget() && !keys_.empty() && ++waits_ < 50)) {
      QTimer::singleShot(draining_ ? 0 : 10, this, [this] { HandOn(); });
      return;
    }
    qApp->removeEventFilter(this);
    current_ = nullptr;
    for (const std::unique_ptr<QKeyEvent>& key : keys_) {
      QWidget* target = QApplication::focusWidget();
      if (!target) {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = QApplication::activeWindow();
        if (window) target = window->focusWidget() ? window->focusWidget() : window;
      }
      if (target) QApplication::sendEvent(target, key.get());
    }
    deleteLater();
  }

  static inline KeysAfterModal* current_ = nullptr;
  std::vector<std::unique_ptr<QKeyEvent>> keys_;
  bool draining_ = false;
  bool quitHeld_ = false;
  int waits_ = 0;
  bool handOnPending_ = false;
};

}  // namespace

int ExecModal(QDialog& dialog) {
  const QMetaObject::Connection closing =
      QObject::connect(&dialog, &QDialog::finished, qApp, [] { KeysAfterModal::Start(); });
  const int result = dialog.exec();
  QObject::disconnect(closing);
  KeysAfterModal::Drain();
  return result;
}


std::string QtModalDialog::Caption() const { return ToCp1252(dialog_.windowTitle()); }

int QtModalDialog::RunModal() {
  return ExecModal(dialog_);
}

QList<QAction*> QtPopupMenu::Items() const {
  QList<QAction*> items;
  for (QAction* action : menu_.actions())
    if (!action->isSeparator() && action->isVisible() && action->isEnabled()) items << action;
  return items;
}

std::vector<std::string> QtPopupMenu::ItemTexts() const {
  std::vector<std::string> texts;
  for (QAction* action : Items()) texts.push_back(ToCp1252(action->text()));
  return texts;
}

int QtPopupMenu::RunPopup(int screenX, int screenY) {
  // exec() carries out the chosen action itself.
  QAction* chosen = menu_.exec(QPoint(screenX, screenY));
  return chosen == nullptr ? -1 : static_cast<int>(Items().indexOf(chosen));
}

void QtPopupMenu::Choose(int index) {
  const QList<QAction*> items = Items();
  if (index >= 0 && index < items.size()) items[index]->trigger();
}

int ShowModal(QDialog& dialog) {
  QtModalDialog modal(dialog);
  return Ui().ShowModal(modal);
}

int PopupMenu(QMenu& menu, QPoint screenPoint) {
  QtPopupMenu popup(menu);
  return Ui().PopupMenu(popup, screenPoint.x(), screenPoint.y());
}
