#include "qtmodal.h"

#include "screentext.h"
#include "x11keys.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Holds every key that reaches the program while a modal window opens or
// closes, and hands the keys in order to the focused field of the window
// that takes the input next, once that window has the focus.
//
// The keys come two ways: as Qt key events to a window of ours, and on X
// straight from the event stream, before Qt drops the keys the server still
// sends to a window it has just destroyed, hidden or blocked by a modal one.
// A key handed on that opens or closes a window (an Enter that brings up a
// box) leaves the keys behind it waiting for the next window in turn.
class KeyRelay : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeyRelay& Get() {
    static QPointer<KeyRelay> relay;
    if (!relay) {
      relay = new KeyRelay(qApp);
      qApp->installEventFilter(relay);
      qApp->installNativeEventFilter(relay);
    }
    return *relay;
  }

  // A modal window opens: it takes the keys once it has the focus.
  void Opening(QDialog& dialog) {
    QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : QApplication::activeWindow();
    open_.push_back({&dialog, owner != &dialog ? owner : nullptr});
    Hold();
  }

  // The modal loop has ended; the window may still be shown.
  void Closed(QDialog& dialog) {
    Hold();
    std::erase_if(open_, [&dialog](const Open& open) { return open.dialog == &dialog || !open.dialog; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close && watched->isWindowType()) {
      Closing(*static_cast<QWindow*>(watched));
      return false;
    }
    if (type == QEvent::Quit && holding_ && watched == qApp) {
      // The close of the last shown window asks to quit while the caller
      // may still show the next one: judged once the keys are handed on.
      quitHeld_ = true;
      return true;
    }
    // The window system hands its keys to a window; keys sent to a widget
    // directly are someone's own (the relay's among them).
    if (!holding_ || (type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
      return false;
    keys_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (!holding_) return false;
    std::unique_ptr<QKeyEvent> key = x11::KeyOfNativeEvent(eventType, message);
    if (!key) return false;
    keys_.push_back(std::move(key));
    return true;
  }

 private:
  using QObject::QObject;

  struct Open {
    QPointer<QDialog> dialog;
    QPointer<QWidget> owner;
  };

  static constexpr int kTick = 5;              // ms between two looks
  static constexpr int kNextWindowTicks = 100;  // how long the keys wait for a next window
  static constexpr int kFocusTicks = 200;       // how long they wait for its focus
  static constexpr int kSettleTicks = 3;        // the focus holds this long before the relay lets go

  void Hold() {
    holding_ = true;
    ++turn_;
    waits_ = 0;
    focusedTicks_ = 0;
    Schedule(0);
  }

  // A modal window of ours is about to go: before its window is taken away
  // the focus moves to the window below it, so that no key typed meanwhile
  // falls to the root window.
  void Closing(QWindow& window) {
    for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
      if (!open->dialog || open->dialog->windowHandle() != &window) continue;
      Hold();
      if (QWidget* below = WindowBelow(open)) x11::FocusAtOnce(*below);
      return;
    }
  }

  // The shown window that gets the input after the modal window: the modal
  // window opened before it, its owner, or another shown window of ours.
  QWidget* WindowBelow(std::vector<Open>::reverse_iterator open) {
    const auto takes = [&open](const QWidget* w) {
      return w && w != open->dialog && w->isVisible() && !w->isMinimized() &&
             !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) && w->windowType() != Qt::Popup &&
             w->windowType() != Qt::ToolTip;
    };
    for (auto earlier = std::next(open); earlier != open_.rend(); ++earlier)
      if (takes(earlier->dialog)) return earlier->dialog;
    if (takes(open->owner)) return open->owner;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (takes(w)) return w;
    return nullptr;
  }

  void Schedule(int delay) {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(delay, this, [this] {
      pending_ = false;
      HandOn();
    });
  }

  // The window that takes the keys, once it has the focus: the modal window
  // opened last, or the one on top; without one, after a while for the caller
  // to open one, the active window. A window that never gets the focus takes
  // them at last.
  QWidget* Taker() {
    QWidget* taker = !open_.empty() && open_.back().dialog && open_.back().dialog->isVisible()
                         ? open_.back().dialog.data()
                         : QApplication::activeModalWidget();
    if (!taker) {
      if (waits_ < kNextWindowTicks) return nullptr;
      taker = QApplication::activeWindow();
      if (!taker) return nullptr;
    }
    // On X the focus follows the server's, a moment after the window shows;
    // elsewhere a shown window takes the keys.
    const QWindow* handle = taker->windowHandle();
    if (handle && handle->isExposed() && (!x11::Present() || QGuiApplication::focusWindow() == handle)) {
      ++focusedTicks_;
      return taker;
    }
    focusedTicks_ = 0;
    if (waits_ < kFocusTicks) return nullptr;
    focusedTicks_ = kSettleTicks;
    return taker;
  }

  void HandOn() {
    if (!holding_) return;
    QWidget* taker = Taker();
    ++waits_;
    if (!taker) {
      if (waits_ < kNextWindowTicks + kFocusTicks) {
        Schedule(kTick);
      } else {
        Release();  // nobody takes them
      }
      return;
    }
    const int turn = turn_;
    while (!keys_.empty()) {
      const std::unique_ptr<QKeyEvent> key = std::move(keys_.front());
      keys_.pop_front();
      QWidget* target = QApplication::focusWidget();
      if (!target || target->window() != taker) target = taker->focusWidget() ? taker->focusWidget() : taker;
      QApplication::sendEvent(target, key.get());
      if (turn_ != turn) {
        // The key opened or closed a window: the rest waits for its taker.
        Schedule(0);
        return;
      }
    }
    // Keys the server sent before the focus moved may still be on their
    // way: the relay lets go once the focus has held for a moment.
    if (focusedTicks_ < kSettleTicks) {
      Schedule(kTick);
      return;
    }
    Release();
  }

  void Release() {
    holding_ = false;
    keys_.clear();
    if (std::exchange(quitHeld_, false)) QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
  }

  std::deque<std::unique_ptr<QKeyEvent>> keys_;
  std::vector<Open> open_;
  bool holding_ = false;
  bool pending_ = false;
  bool quitHeld_ = false;
  int turn_ = 0;  // counts the opens and closes
  int waits_ = 0;
  int focusedTicks_ = 0;
};

// Hides a window once another has become the active window; the second window
// gone first, nothing is hidden.
class HideOnActivation : public QObject {
 public:
  HideOnActivation(QWidget& window, QWidget& other) : QObject(&window), other_(&other) {
    window.installEventFilter(this);
    // A window manager that gives no focus: hidden all the same, a little later.
    QTimer::singleShot(1000, this, [this] { Done(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowActivate) Done();
    return false;
  }

 private:
  void Done() {
    if (std::exchange(done_, true)) return;
    auto* window = static_cast<QWidget*>(parent());
    if (other_ && window->isVisible()) other_->hide();
    deleteLater();
  }

  QPointer<QWidget> other_;
  bool done_ = false;
};

}  // namespace

int ExecModal(QDialog& dialog) {
  KeyRelay& relay = KeyRelay::Get();
  relay.Opening(dialog);
  const int result = dialog.exec();
  relay.Closed(dialog);
  return result;
}

void HideOnceActive(QWidget& window, QWidget& other) {
  if (!x11::Present() || window.isActiveWindow()) {
    other.hide();
    return;
  }
  new HideOnActivation(window, other);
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
