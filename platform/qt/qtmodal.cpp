#include "qtmodal.h"

#include "screentext.h"
#include "x11keys.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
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

// A key the relay hands to a window carries this bit in its native modifiers,
// which no window system uses: the relay lets it pass where it takes every
// other key.
constexpr quint32 kHanded = 1u << 31;

// How long a window of ours that comes up may take to get the focus, and a
// button to carry out the click a key has begun, before the keys go on.
constexpr int kWaitMs = 1000;

bool TakesFocus(const QWidget* w) {
  return w && w->isVisible() && !w->isMinimized() && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus) &&
         w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip;
}

// A modal window or popup of ours (a dialog, a box, a menu, a combo box's or
// completer's list), whoever opened it: the program or Qt inside one of its
// windows.
bool IsModalOrPopup(const QWidget& w) { return w.isWindow() && (w.windowType() == Qt::Popup || w.isModal()); }

// The window has the input focus: on X once the server's focus has reached
// it, a moment after it shows; elsewhere once it is exposed.
bool HasFocus(const QWidget& w) {
  const QWindow* handle = w.windowHandle();
  return handle && handle->isExposed() && (!x11::Present() || QGuiApplication::focusWindow() == handle);
}

// A window of another program has the input focus (not one of ours, nor no
// window at all, as for a moment while the window manager moves it).
bool OtherProgramHasFocus() {
  return x11::Present() ? x11::OtherProgramsFocus() != 0 : QGuiApplication::focusWindow() == nullptr;
}

void FocusAtOnce(QWidget& window) {
  if (x11::Present())
    x11::FocusAtOnce(window);
  else
    window.activateWindow();
}

// The buttons of the window shown pressed.
std::vector<QAbstractButton*> DownButtons(const QWidget& window) {
  std::vector<QAbstractButton*> down;
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isDown()) down.push_back(button);
  return down;
}

// Every key the program gets from the window system takes one path: the
// relay takes it first (on X from the raw event stream, before Qt sees it,
// with the one compose state of the keyboard map in force; elsewhere as the
// window system hands it to a window), keeps it in one queue in the order
// typed, and hands it on when the program's event loop gets to it, one key a
// turn of the loop (never from a busy caller's processEvents): to the active
// popup, else the active window unless a modal window blocks it, else the
// topmost modal window shown (the window last active while another program
// has the focus and no modal window is shown). The key is fed to that window
// as a window-system key, so that its shortcuts, mnemonics and focused widget
// take it as a key typed slowly, and whatever the key opens or closes is
// there before the next key is handed on.
//
// Two things make the keys wait, each at most a second: a window of ours that
// has come up and has not yet got the focus while the program has it (its
// shortcuts act only once it is the active window), and a button whose click
// a key has begun (a box answered by its letter is gone before the next key).
//
// The program moves the focus to one of its windows only while it has the
// focus itself: a modal window or popup about to close hands it to the window
// below, so that no key typed meanwhile falls to the root window; a window
// that shows while another program has the focus takes none until mapped,
// and a list closed by a key while another program has the focus hands the
// focus back to that program.
class KeyRelay : public QObject, public QAbstractNativeEventFilter {
 public:
  static KeyRelay& Get() {
    static QPointer<KeyRelay> relay;
    if (!relay) {
      relay = new KeyRelay(qApp);
      qApp->installEventFilter(relay);
      qApp->installNativeEventFilter(relay);
      if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, relay, [r = relay.data()] { r->Turn(); });
    }
    return *relay;
  }

  bool Waiting() const { return !keys_.empty(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow()) WindowEvent(*widget, type);
      return false;
    }
    if (!watched->isWindowType()) return false;
    if (type == QEvent::Close) {
      Closing(*static_cast<QWindow*>(watched));
      return false;
    }
    if (type == QEvent::Expose) TakesFocusAgain(*static_cast<QWindow*>(watched));
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->nativeModifiers() & kHanded) return false;
    // A key the window system hands a window: its shortcut is looked for as
    // the relay hands it on.
    if (type == QEvent::ShortcutOverride) {
      event->accept();
      return true;
    }
    Queue(std::unique_ptr<QKeyEvent>(static_cast<QKeyEvent*>(key->clone())), false);
    return true;
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    x11::WatchKeyboard(eventType, message);
    std::unique_ptr<QKeyEvent> key = x11::KeyOfNativeEvent(eventType, message);
    if (!key) return false;
    Queue(std::move(key), true);
    return true;
  }

 private:
  explicit KeyRelay(QObject* parent) : QObject(parent) { wake_.setSingleShot(true); }

  struct Key {
    std::unique_ptr<QKeyEvent> event;
    bool fromServer;  // taken from the X event stream: Qt made no context menu of it
  };

  void Queue(std::unique_ptr<QKeyEvent> key, bool fromServer) {
    keys_.push_back({std::move(key), fromServer});
    WakeIn(0);
  }

  // Makes the event loop go round once more within `ms`.
  void WakeIn(int ms) {
    if (!wake_.isActive() || wake_.remainingTime() > ms) wake_.start(ms);
  }

  void WindowEvent(QWidget& window, QEvent::Type type) {
    if (type == QEvent::WindowActivate) {
      lastActive_ = &window;
      wasActive_ = true;
    }
    if (type != QEvent::Show && type != QEvent::Hide) return;
    if (type == QEvent::Show) ++shown_;
    // A window that shows while another program has the focus, taken there
    // after the program had it, leaves the focus there: Qt asks for it for a
    // modal window as it maps, so the window takes none until it is mapped.
    // (The first window of a program just started takes it as usual.)
    if (QWindow* handle = window.windowHandle()) {
      if (type == QEvent::Hide) TakesFocusAgain(*handle);
      if (type == QEvent::Show && wasActive_ && window.windowType() != Qt::Popup && x11::Present() &&
          !(handle->flags() & Qt::WindowDoesNotAcceptFocus) && OtherProgramHasFocus()) {
        handle->setFlag(Qt::WindowDoesNotAcceptFocus);
        shownWithoutFocus_.push_back(handle);
      }
    }
    focusWait_.clear();  // a window came or went: the taker is looked at afresh
    if (!window.isModal() || window.windowType() == Qt::Popup) return;
    std::erase_if(modals_, [&window](const QPointer<QWidget>& w) { return !w || w == &window; });
    if (type == QEvent::Show) modals_.push_back(&window);
  }

  // A window shown without the focus is mapped (or hidden again): it takes
  // the focus again when the operator gives it.
  void TakesFocusAgain(QWindow& window) {
    const auto shown = [&window](const QPointer<QWindow>& w) { return w == &window; };
    if (std::find_if(shownWithoutFocus_.begin(), shownWithoutFocus_.end(), shown) == shownWithoutFocus_.end()) return;
    std::erase_if(shownWithoutFocus_, [&shown](const QPointer<QWindow>& w) { return !w || shown(w); });
    window.setFlag(Qt::WindowDoesNotAcceptFocus, false);
  }

  // A modal window or popup of ours is about to go: the window below it gets
  // the focus at once, unless another program has it.
  void Closing(QWindow& handle) {
    QWidget* going = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowHandle() == &handle) going = w;
    if (!going || !IsModalOrPopup(*going) || OtherProgramHasFocus()) return;
    if (QWidget* below = WindowBelow(*going)) FocusAtOnce(*below);
  }

  // The shown window that gets the input after the window that goes: the
  // modal window shown before it, its owner, or another shown window of ours.
  QWidget* WindowBelow(const QWidget& going) const {
    const auto takes = [&going](const QWidget* w) { return w != &going && TakesFocus(w); };
    for (auto modal = modals_.rbegin(); modal != modals_.rend(); ++modal)
      if (takes(*modal)) return *modal;
    if (QWidget* owner = going.parentWidget() ? going.parentWidget()->window() : nullptr; takes(owner)) return owner;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (takes(w)) return w;
    return nullptr;
  }

  // The window the next key goes to, or nullptr while the keys wait.
  QWidget* Taker() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    const auto takes = [](const QWidget* w) {
      return w && w->isVisible() && !QGuiApplicationPrivate::instance()->isWindowBlocked(w->windowHandle());
    };
    QWidget* window = QApplication::activeWindow();
    if (!takes(window)) window = QApplication::activeModalWidget();
    if (!window && takes(lastActive_)) window = lastActive_;
    if (!window) return nullptr;  // looked at again as a window shows
    if (focusWait_ != window) {
      focusWait_ = window;
      focusWaitSince_.start();
    }
    const qint64 waited = focusWaitSince_.elapsed();
    if (HasFocus(*window) || waited >= kWaitMs || OtherProgramHasFocus()) return window;
    WakeIn(static_cast<int>(kWaitMs - waited));
    return nullptr;
  }

  // One key a turn of the event loop, as the loop is about to wait.
  void Turn() {
    if (keys_.empty()) return;
    if (click_ && click_->isDown() && clickSince_.elapsed() < kWaitMs) {
      WakeIn(static_cast<int>(kWaitMs - clickSince_.elapsed()));
      return;
    }
    click_.clear();
    const QPointer<QWidget> taker = Taker();
    if (!taker) return;
    const Key key = std::move(keys_.front());
    keys_.pop_front();
    const std::vector<QAbstractButton*> down = DownButtons(*taker);
    // A list of ours holds the keyboard while it is open, even after another
    // program has taken the focus; as a key closes it, Qt gives the focus to
    // the list's window. It goes back to that program, unless the key has
    // brought up a window.
    const std::uint32_t otherProgram =
        taker->windowType() == Qt::Popup && x11::Present() ? x11::OtherProgramsFocus() : 0;
    const int shown = shown_;
    Hand(*taker, key);
    if (otherProgram && shown == shown_ && x11::ProgramHasFocus()) x11::GiveFocusBack(otherProgram);
    // A button the key has pressed without a click yet (not a Space held
    // down on it: its release clicks) clicks a moment later, as Qt shows a
    // box's letter or a mnemonic: the next key waits for the click.
    const int code = key.event->key();
    if (taker && key.event->type() == QEvent::KeyPress && code != Qt::Key_Space && code != Qt::Key_Select)
      for (QAbstractButton* button : DownButtons(*taker))
        if (std::find(down.begin(), down.end(), button) == down.end()) {
          click_ = button;
          clickSince_.start();
        }
    if (!keys_.empty()) WakeIn(0);
  }

  // Feeds the key to the window as the window system would.
  static void Hand(QWidget& taker, const Key& key) {
    const QPointer<QWindow> window = taker.windowHandle();
    if (!window) return;
    const QKeyEvent& e = *key.event;
    if (key.fromServer && e.type() == QEvent::KeyPress && e.key() == Qt::Key_Menu) {
      QWindowSystemInterfacePrivate::ContextMenuEvent menu(window, false, QPoint(), QCursor::pos(), e.modifiers());
      QGuiApplicationPrivate::processWindowSystemEvent(&menu);
      if (!window) return;
    }
    QWindowSystemInterfacePrivate::KeyEvent handed(window, e.timestamp(), e.type(), e.key(), e.modifiers(),
                                                   e.nativeScanCode(), e.nativeVirtualKey(),
                                                   e.nativeModifiers() | kHanded, e.text(), e.isAutoRepeat(),
                                                   static_cast<ushort>(e.count()));
    QGuiApplicationPrivate::processWindowSystemEvent(&handed);
  }

  std::deque<Key> keys_;
  std::vector<QPointer<QWidget>> modals_;  // the modal windows shown, in the order they came
  QPointer<QWidget> lastActive_;
  int shown_ = 0;           // counts the windows of ours shown
  bool wasActive_ = false;  // a window of ours has had the focus
  std::vector<QPointer<QWindow>> shownWithoutFocus_;  // shown while another program had the focus, not yet mapped
  QPointer<QWidget> focusWait_;  // the window whose focus the keys wait for
  QElapsedTimer focusWaitSince_;
  QPointer<QAbstractButton> click_;  // the button whose click the keys wait for
  QElapsedTimer clickSince_;
  QTimer wake_{this};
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

bool KeysWaiting() { return KeyRelay::Get().Waiting(); }

int ExecModal(QDialog& dialog) {
  KeyRelay::Get();
  return dialog.exec();
}

QAction* ExecMenu(QMenu& menu, QPoint screenPoint) {
  KeyRelay::Get();
  return menu.exec(screenPoint);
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
