// Keys and focus on the X window system, below Qt.
//
// Qt drops a key the X server sends to a window it has destroyed, hidden or
// blocked by a modal window; the key relay of the modal windows takes such
// keys from the raw event stream first. Elsewhere (another window system,
// the offscreen platform of the tests) these do nothing.
#pragma once

#include <QByteArray>
#include <memory>

class QKeyEvent;
class QWidget;

namespace x11 {

// True while the application runs on X.
bool Present();

// The native event as the key event Qt would make of it; nullptr when it is
// no key press or release of the X server.
std::unique_ptr<QKeyEvent> KeyOfNativeEvent(const QByteArray& eventType, void* message);

// Gives the X input focus to the shown window at once, before the window that
// has it goes away: otherwise the focus falls back to the root until the window
// manager moves it, and keys typed meanwhile reach no window of ours.
void FocusAtOnce(QWidget& window);

}  // namespace x11
