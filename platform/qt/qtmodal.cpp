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

// A window whose coming and going the relay watches: a modal window or a
// popup of ours (a dialog, a box, a menu, a combo box's or completer's list),
// whoever opened it: the program or Qt inside one of its windows.
bool IsWatched(const QWidget& w) { return w.isWindow() && (w.windowType() == Qt::Popup || w.isModal()); }

// The widget a key sent to the taker reaches, chosen as Qt chooses it for a
// key of the window system: a keyboard grabber, a popup's focused child (the
// popup itself without one), else the focused widget of the window.
QWidget* KeyTarget(QWidget& taker) {
  if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
  QWidget* focus = taker.windowType() == Qt::Popup ? nullptr : QApplication::focusWidget();
  if (focus && focus->window() == &taker) return focus;
  return taker.focusWidget() ? taker.focusWidget() : &taker;
}

// Holds every key that reaches the program while a modal window or popup of
// ours opens or closes, and hands the keys in order to the focused field of
// the window that takes the input next, once that window has the focus.
//
// A hold begins when a window is announced (ExecModal, ExecMenu) and when a
// modal window or popup shows, hides or closes, Qt's own boxes and lists
// included. The keys go to the active popup; else to the window opened last
// while it is shown: an announced one, or a box Qt opened inside it. While
// an announced window is still coming up the keys wait for it; with none
// open, the active modal or other window takes them once the program is idle
// again (its event loop is about to wait): until then the caller may still
// open the next window, however long its work takes. The hold ends once the
// keys are handed on and the taker has kept the focus for a moment.
//
// The keys come three ways: as Qt key events to a window of ours; on X
// straight from the event stream, before Qt drops the keys the server still
// sends to a window it has just destroyed, hidden or blocked by a modal one;
// and, when a modal window opens, the keys Qt has already taken from the
// window system behind the key that opened it, which are delivered before the
// new window blocks the one they were sent to. A key handed on that opens or
// closes a window (an Enter that brings up a box, Alt+Down that opens a list)
// leaves the keys behind it waiting for the next window in turn; a window
// with a loop of its own takes them while its loop runs.
//
// Ending the program is no business of the relay: the main window's close
// ends the loop (RunMainWindow).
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

  bool Holding() const { return holding_; }

  // A window opens: it takes the keys once it has the focus.
  void Opening(QWidget& window) {
    QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
    open_.push_back({&window, owner != &window ? owner : nullptr, true});
    Hold();
    TakeQueuedKeys();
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
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (IsWatched(*widget)) ShownOrHidden(*widget, type == QEvent::Show);
      return false;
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

  // A window open above the others, in the order they came: announced
  // ones from their announcement, boxes Qt opens inside them from their show.
  struct Open {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
    bool announced;
  };

  static constexpr int kTick = 5;          // ms between two looks
  static constexpr int kFocusTicks = 200;  // how long the keys wait for the taker's focus
  static constexpr int kSettleTicks = 3;   // the focus holds this long before the relay lets go

  void Hold() {
    // A dead key or compose sequence typed before the hold ends with it.
    if (!holding_) x11::EndKeySequence();
    holding_ = true;
    idle_ = false;
    ++turn_;
    waits_ = 0;
    focusedTicks_ = 0;
    Schedule(0);
  }

  // The keys Qt has queued behind the key that opens a window were typed for
  // it: they reach the hold now, while the window they were sent to still
  // takes events. Clicks queued with them are dropped, as the window's block
  // would drop them.
  void TakeQueuedKeys() {
    const bool wasFlushing = std::exchange(flushing_, true);
    QWindowSystemInterface::flushWindowSystemEvents();
    flushing_ = wasFlushing;
  }

  std::vector<Open>::iterator Find(const QWidget& window) {
    return std::find_if(open_.begin(), open_.end(), [&window](const Open& open) { return open.window == &window; });
  }

  // A modal window or popup comes or goes. A modal one that nobody announced
  // (a box Qt opens inside a window of ours) is seen first here: it joins the
  // open windows above the one it was opened in, and since it is about to
  // block the window below, the keys queued for that one are taken now, as
  // at an announced window's opening. A popup takes the keys while it is
  // shown (NextWindow).
  void ShownOrHidden(QWidget& window, bool shown) {
    Hold();
    const auto open = Find(window);
    if (window.windowType() == Qt::Popup || (open != open_.end() && open->announced)) return;
    if (!shown) {
      if (open != open_.end()) open_.erase(open);
      return;
    }
    if (open == open_.end() && !open_.empty()) {
      QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
      open_.push_back({&window, owner, false});
    }
    TakeQueuedKeys();
  }

  void Idle() {
    if (!holding_ || idle_) return;
    idle_ = true;
    Schedule(0);
  }

  // A modal window or popup of ours is about to go: before it is taken away
  // the focus moves to the window below it, so that no key typed meanwhile
  // falls to the root window.
  void Closing(QWindow& handle) {
    QWidget* going = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == &handle) going = w;
    if (!going || !(IsWatched(*going) || Find(*going) != open_.end())) return;
    Hold();
    if (QWidget* below = WindowBelow(*going)) x11::FocusAtOnce(*below);
  }

  static bool TakesFocus(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized() && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
           w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
  }

  // The shown window that gets the input after the window that goes: an
  // announced window opened before it, its owner, or another shown window of
  // ours.
  QWidget* WindowBelow(const QWidget& going) const {
    const auto takes = [&going](const QWidget* w) { return w != &going && TakesFocus(w); };
    auto open = std::find_if(open_.rbegin(), open_.rend(), [&going](const Open& o) { return o.window == &going; });
    QWidget* owner = open != open_.rend() ? open->owner.data()
                     : going.parentWidget()  ? going.parentWidget()->window()
                                             : nullptr;
    for (auto earlier = open == open_.rend() ? open_.rbegin() : std::next(open); earlier != open_.rend(); ++earlier)
      if (takes(earlier->window)) return earlier->window;
    if (takes(owner)) return owner;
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

  // The window that takes the keys: the active popup; else the window
  // opened last while it is shown (an announced one still coming up makes
  // the keys wait for it); with none open, once the program is idle, the
  // active modal or other window.
  QWidget* NextWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    for (auto open = open_.rbegin(); open != open_.rend(); ++open) {
      if (!open->window) continue;
      if (open->window->isVisible()) return open->window;
      if (open->announced) return nullptr;
    }
    if (!idle_) return nullptr;
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
  }

  // The next window once it has the focus: on X the focus follows the
  // server's, a moment after the window shows; elsewhere a shown window has
  // it. A popup takes the keys while it is shown. A window that never gets
  // the focus takes them at last.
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
    const QPointer<QWidget> taker = Taker();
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
      QApplication::sendEvent(KeyTarget(*taker), key.get());
      if (turn_ != turn || !taker || !taker->isVisible()) {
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
    x11::EndKeySequence();
  }

  std::deque<std::unique_ptr<QKeyEvent>> keys_;
  std::vector<Open> open_;
  bool holding_ = false;
  bool flushing_ = false;  // the keys queued behind an opening key are delivered
  bool idle_ = false;      // the event loop waited since the last open or close
  bool pending_ = false;
  int turn_ = 0;  // counts the windows' comings and goings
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

// Ends the application's loop once the main window has closed, whichever way
// it was closed; looked at once the close event has been dealt with, since a
// window may refuse it.
class EndOnClose : public QObject {
 public:
  explicit EndOnClose(QWidget& window) : window_(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close)
      QTimer::singleShot(0, this, [this] {
        if (window_ && window_->isHidden()) QCoreApplication::exit(0);
      });
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

int RunMainWindow(QWidget& window) {
  KeyRelay::Get();
  const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  EndOnClose end(window);
  window.show();
  const int result = QApplication::exec();
  QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
  return result;
}

bool KeysHeld() { return KeyRelay::Get().Holding(); }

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
