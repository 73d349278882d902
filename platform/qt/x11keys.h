// Keys and focus on the X window system, below Qt.
//
// Qt drops a key the X server sends to a window it has destroyed, hidden or
// blocked by a modal window; the key relay of the modal windows takes such
// keys from the raw event stream first and turns them into the key events Qt
// would have made, with the keyboard map (and group) in force when each key
// was typed. Elsewhere (another window system, the offscreen platform of the
// tests) these do nothing.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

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

// Ends a dead key or compose sequence begun in the keys taken from the event
// stream: the keys after it are composed afresh. The relay calls it as a hold
// begins and ends, since between holds Qt's own input method composes.
void EndKeySequence();

// Gives the X input focus to the shown window at once, before the window that
// has it goes away: otherwise the focus falls back to the root until the window
// manager moves it, and keys typed meanwhile reach no window of ours.
void FocusAtOnce(QWidget& window);

// Turns X key codes into Qt key events by one keyboard map: the modifiers and
// the group come from each key's own state, and a dead key or a compose
// sequence gives its character with the key that ends it (the keys before
// give events without text). Built without xkbcommon it makes no events.
class KeyTranslator {
 public:
  // Takes the map (and the compose table, which may be null) over.
  KeyTranslator(xkb_keymap* keymap, xkb_compose_table* compose);
  ~KeyTranslator();
  KeyTranslator(const KeyTranslator&) = delete;
  KeyTranslator& operator=(const KeyTranslator&) = delete;

  // keycode and state as in the X key event; time its time stamp.
  std::unique_ptr<QKeyEvent> Translate(bool press, std::uint32_t keycode, std::uint16_t state, std::uint32_t time);
  // Drops a dead key or compose sequence not yet ended.
  void EndSequence();

 private:
  xkb_keymap* keymap_;
  xkb_compose_table* composeTable_;
  xkb_compose_state* compose_ = nullptr;
};

}  // namespace x11
