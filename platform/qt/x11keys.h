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

// The X server's times wrap after 2^32 ms (49.7 days): `a` is later than `b`
// when it lies less than half that span ahead of it.
bool TimeAfter(std::uint32_t a, std::uint32_t b);

// The window manager's close request (WM_DELETE_WINDOW): the window it asks
// to close and the time of the act that asked for it (0 where the window
// manager gives none); nothing for any other event.
struct CloseRequest {
  std::uint32_t window = 0;
  std::uint32_t time = 0;
};
std::optional<CloseRequest> CloseRequestOf(const QByteArray& eventType, void* message);

// What a focus event of the X server says of a keyboard grab: a window of
// ours lost the keyboard to a grab (whoever's), got it by a grab (ours), or
// got it back as a grab ended; none for anything else.
enum class GrabChange { None, LostToGrab, TakenByGrab, BackFromGrab };
GrabChange GrabChangeOf(const QByteArray& eventType, void* message);

// The atoms of the window manager's close request, asked of the server
// unless a test puts its own in place (UseServerCodes); 0 where the server
// has none.
struct ServerCodes {
  std::uint32_t protocols = 0;     // the atom WM_PROTOCOLS
  std::uint32_t deleteWindow = 0;  // the atom WM_DELETE_WINDOW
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
  // Gives the input focus to the window, dated `time` (0: the server's
  // current time); the server refuses a move dated before the focus last
  // moved. Where the window goes, the focus falls back to its parent.
  virtual void SetFocus(std::uint32_t window, std::uint32_t time) = 0;
  // The time of the operator's input the program has just handed on (a
  // press: a key or a button pressed): the windows it shows carry it, and the
  // window manager gives them the focus by it.
  virtual void NoteInputTime(bool press, std::uint32_t time) = 0;
};

// The time of the operator's input the program has just handed on, told to
// the desktop (Desktop::NoteInputTime).
void NoteInputTime(bool press, std::uint32_t time);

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
// manager moves it, and keys typed meanwhile reach no window of ours. While
// another program's window has the focus, the move is dated `time`, the time
// of the operator's act that asks for it: the server refuses it where the
// operator went to that program after the act.
void FocusAtOnce(QWidget& window, std::uint32_t time);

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
