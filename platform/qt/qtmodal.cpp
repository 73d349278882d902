#include "qtmodal.h"

#include "screentext.h"
#include "x11keys.h"

#include <qpa/qwindowsysteminterface.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Holds every key that reaches the program while a window of ours opens or
// closes (a modal dialog, a box, a file or printer dialog, a popup menu), and
// hands the keys in order to the focused field of the window that takes the
// input next, once that window has the focus.
//
// That window is the one opened last while it is shown; with none open, the
// active window once the program is idle again (its event loop is about to
// wait): until then the caller may still open the next window, however long
// its work takes. A window that is shown and has the focus takes the keys at
// once, and the hold ends with them.
//
// The keys come three ways: as Qt key events to a window of ours; on X
// straight from the event stream, before Qt drops the keys the server still
// sends to a window it has just destroyed, hidden or blocked by a modal one;
// and, when a key opens a window, the keys Qt has already taken from the
// window system behind it, which are delivered before the new window blocks
// the one they were sent to. A key handed on that opens or closes a window
// (an Enter that brings up a box, a space that opens a menu) leaves the keys
// behind it waiting for the next window in turn; the window it opens takes
// them while its own loop runs.
class KeyRelay : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeyRelay& Get() {
    static QPointer<KeyRelay> relay;
    if (!relay) {
      relay = new KeyRelay(qApp);
      qApp->installEventFilter(relay);
      qApp->installNativeEventFilter(relay);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, relay, [r = relay.data()] { r->Idle(); });
    }
    return *relay;
  }

  // A window opens: it takes the keys once it has the focus.
  void Opening(QWidget& window) {
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
    open_.push_back({&window, owner != &window ? owner : nullptr});
    Hold();
    // The keys Qt has queued behind the key that opens the window were typed
    // for it: they reach the hold now, while the window they were sent to
    // still takes events. Clicks queued with them are dropped, as the
    // window's block would drop them.
    const bool wasFlushing = std::exchange(flushing_, true);
    QWindowSystemInterface::flushWindowSystemEvents();
    flushing_ = wasFlushing;
  }

  // The window's loop has ended; the window may still be shown.
  void Closed(QWidget& window) {
    Hold();
    std::erase_if(open_, [&window](const Open& open) { return open.window == &window || !open.window; });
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
    if (!holding_) return false;
    // A key the window system delivers is first offered as a shortcut: held
    // keys are no shortcut of the window they happen to be sent to.
    if (type == QEvent::ShortcutOverride && (watched->isWindowType() || event->spontaneous())) {
      event->accept();
      return true;
    }
    if (flushing_ && watched->isWindowType() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick || type == QEvent::Wheel))
      return true;
    // The window system hands its keys to a window; keys sent to a widget
    // directly are someone's own.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) return false;
    keys_.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    x11::WatchKeyboard(eventType, message);
    if (!holding_) return false;
    std::unique_ptr<QKeyEvent> key = x11::KeyOfNativeEvent(eventType, message);
    if (!key) return false;
    keys_.push_back(std::move(key));
    return true;
  }

 private:
  using QObject::QObject;

  struct Open {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
  };

  static constexpr int kTick = 5;          // ms between two looks
  static constexpr int kFocusTicks = 200;  // how long the keys wait for the taker's focus
  static constexpr int kSettleTicks = 3;   // the focus holds this long before the relay lets go

  void Hold() {
    holding_ = true;
    idle_ = false;
    ++turn_;
    waits_ = 0;
    focusedTicks_ = 0;
    Schedule(0);
  }

  void Idle() {
    if (!holding_ || idle_) return;
    idle_ = true;
    Schedule(0);
  }

  // A window of ours is about to go: before it is taken away the focus moves
  // to the window below it, so that no key typed meanwhile falls to the root
  // window.
  void Closing(QWindow& window) {
    for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
      if (!open->window || open->window->windowHandle() != &window) continue;
      Hold();
      if (QWidget* below = WindowBelow(open)) x11::FocusAtOnce(*below);
      return;
    }
  }

  static bool TakesFocus(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized() && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
           w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
  }

  // The shown window that gets the input after the window that goes: the
  // window opened before it, its owner, or another shown window of ours.
  QWidget* WindowBelow(std::vector<Open>::reverse_iterator open) {
    const auto takes = [&open](const QWidget* w) { return w != open->window && TakesFocus(w); };
    for (auto earlier = std::next(open); earlier != open_.rend(); ++earlier)
      if (takes(earlier->window)) return earlier->window;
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

  // The window that takes the keys: the one opened last while it is shown
  // (still coming up, the keys wait for it); with none open, once the
  // program is idle, the active popup, modal or other window.
  QWidget* NextWindow() const {
    if (!open_.empty() && open_.back().window) {
      QWidget* opened = open_.back().window;
      return opened->isVisible() ? opened : nullptr;
    }
    if (!idle_) return nullptr;
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
  }

  // The next window once it has the focus: on X the focus follows the
  // server's, a moment after the window shows; elsewhere a shown window has
  // it. A popup menu takes the keys while it is shown. A window that never
  // gets the focus takes them at last.
  QWidget* Taker() {
    QWidget* taker = NextWindow();
    if (!taker) return nullptr;
    ++waits_;
    const QWindow* handle = taker->windowHandle();
    const bool focused = taker->windowType() == Qt::Popup ||
                         (handle && handle->isExposed() &&
                          (!x11::Present() || QGuiApplication::focusWindow() == handle));
    if (focused) {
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
    if (!taker) {
      // Looked at again as the focus moves; an idle program with no window
      // at all to take the keys lets them go.
      if (idle_ && !NextWindow() && open_.empty() && ++idleWithoutWindow_ > kFocusTicks) {
        Release();
        return;
      }
      Schedule(kTick);
      return;
    }
    idleWithoutWindow_ = 0;
    const int turn = turn_;
    while (!keys_.empty()) {
      const std::unique_ptr<QKeyEvent> key = std::move(keys_.front());
      keys_.pop_front();
      QWidget* target = QApplication::focusWidget();
      if (!target || target->window() != taker) target = taker->focusWidget() ? taker->focusWidget() : taker;
      if (taker->windowType() == Qt::Popup) target = taker;
      QApplication::sendEvent(target, key.get());
      if (turn_ != turn || !taker->isVisible()) {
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
    idleWithoutWindow_ = 0;
    keys_.clear();
    // A quit asked for during the hold stands only while no window is shown
    // any more: a window shown since keeps the program running.
    if (std::exchange(quitHeld_, false) && !AnyWindowShown())
      QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
  }

  static bool AnyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
      return w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose) && w->windowType() != Qt::Popup &&
             w->windowType() != Qt::ToolTip && w->windowType() != Qt::Tool;
    });
  }

  std::deque<std::unique_ptr<QKeyEvent>> keys_;
  std::vector<Open> open_;
  bool holding_ = false;
  bool flushing_ = false;  // the keys queued behind an opening key are delivered
  bool idle_ = false;      // the event loop waited since the last open or close
  bool pending_ = false;
  bool quitHeld_ = false;
  int turn_ = 0;  // counts the opens and closes
  int waits_ = 0;
  int focusedTicks_ = 0;
  int idleWithoutWindow_ = 0;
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

QAction* ExecMenu(QMenu& menu, QPoint screenPoint) {
  KeyRelay& relay = KeyRelay::Get();
  relay.Opening(menu);
  QAction* chosen = menu.exec(screenPoint);
  relay.Closed(menu);
  return chosen;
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
  QAction* chosen = ExecMenu(menu_, QPoint(screenX, screenY));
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
