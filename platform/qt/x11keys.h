// Keys and focus on the X window system, below Qt.
//
// The program's key relay takes every key from the raw event stream, before
// Qt sees it, and turns it into the key event Qt would have made, with the
// keyboard map (and group) in force when the key was typed and one compose
// state for dead keys and compose sequences. Elsewhere (another window
// system, the offscreen platform of the tests) these do nothing, unless a
// test puts in a translator of its own.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <optional>

class QKeyEvent;
class QWidget;
struct xkb_keymap;
struct xkb_compose_table;
struct xkb_compose_state;

namespace x11 {

// True while the application runs on X.
bool Present();

// Looks at every native event: a keyboard map the server says has changed is
// read again before the next key is turned into an event.
void WatchKeyboard(const QByteArray& eventType, void* message);

// The native event as the key event Qt would make of it; nullptr when it is
// no key press or release of the X server.
std::unique_ptr<QKeyEvent> KeyOfNativeEvent(const QByteArray& eventType, void* message);

// The input Qt makes of an event of the X server a moment later, once it has
// read all the events that came with it: a mouse or wheel event of a button
// press or release or a motion (core or XInput 2), or a close of the window
// manager's close request; none for anything else.
enum class LaterInput { None, Pointer, Close };
LaterInput LaterInputOf(const QByteArray& eventType, void* message);

// The numbers the server gives the XInput extension's events and the window
// manager's close request, asked of the server unless a test puts its own in
// place (UseServerCodes); 0 where the server has none.
struct ServerCodes {
  std::uint8_t inputExtension = 0;  // the XInput extension's opcode
  std::uint32_t protocols = 0;      // the atom WM_PROTOCOLS
  std::uint32_t deleteWindow = 0;   // the atom WM_DELETE_WINDOW
};
void UseServerCodes(std::optional<ServerCodes> codes);

// What the program asks the window system about the input focus, and the one
// move it makes: the X server answers, unless a test has put a desktop of its
// own in place (UseDesktop).
class Desktop {
 public:
  virtual ~Desktop() = default;
  // The window the window manager calls active, 0 for none (as while it has
  // given the focus to a window of its own); nothing where no window manager
  // keeps one.
  virtual std::optional<std::uint32_t> ActiveWindow() = 0;
  // The window that has the input focus, 0 for none.
  virtual std::uint32_t FocusWindow() = 0;
  virtual std::uint32_t RootWindow() = 0;
  // True for a window this program has made, though it may be gone (a
  // window manager may call a window active after it is gone).
  virtual bool MadeHere(std::uint32_t window) = 0;
  // Gives the input focus to the window now; where it goes, the focus falls
  // back to the window's parent.
  virtual void SetFocus(std::uint32_t window) = 0;
  // The time of a key press or release the program has taken before Qt saw
  // it: the windows it shows carry the time of the operator's last key.
  virtual void NoteKeyTime(bool press, std::uint32_t time) = 0;
};

// Puts a desktop in place of the X server's, or takes it away again (nullptr).
void UseDesktop(std::unique_ptr<Desktop> desktop);

// True while the focus is a desktop's: the X server's or a test's.
bool OnDesktop();

// The window of another program that is the active one, else 0. The active
// one is the window the window manager calls active; without a window
// manager that keeps one, the window with the input focus. The root window
// or none is no other program's, nor is a window of the window manager's
// own, which it never calls active.
std::uint32_t OtherProgramsWindow();

// Gives the X input focus to the shown window at once, before the window that
// has it goes away: otherwise the focus falls back to the root until the window
// manager moves it, and keys typed meanwhile reach no window of ours.
void FocusAtOnce(QWidget& window);

class KeyTranslator;
// Puts a translator in place of the server's keyboard map, or takes it away
// again (nullptr): a test types raw key codes through it without an X server.
void UseTranslator(std::unique_ptr<KeyTranslator> translator);

// Turns X key codes into Qt key events by one keyboard map: the modifiers and
// the group come from each key's own state, and a dead key or a compose
// sequence gives its character with the key that ends it (the keys before
// give events without text; a key that breaks the sequence off keeps its own).
// The compose state lives as long as the map: a dead key composes with the
// next key whenever it comes. Built without xkbcommon it makes no events.
class KeyTranslator {
 public:
  // Takes the map (and the compose table, which may be null) over.
  KeyTranslator(xkb_keymap* keymap, xkb_compose_table* compose);
  ~KeyTranslator();
  KeyTranslator(const KeyTranslator&) = delete;
  KeyTranslator& operator=(const KeyTranslator&) = delete;

  // keycode and state as in the X key event; time its time stamp.
  std::unique_ptr<QKeyEvent> Translate(bool press, std::uint32_t keycode, std::uint16_t state, std::uint32_t time);

 private:
  xkb_keymap* keymap_;
  xkb_compose_table* composeTable_;
  xkb_compose_state* compose_ = nullptr;
};

}  // namespace x11
