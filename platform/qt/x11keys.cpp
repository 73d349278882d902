#include "x11keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#if KIV_X11_KEYS
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <qpa/qplatformnativeinterface.h>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>
#endif

namespace x11 {

namespace {
Desktop* CurrentDesktop();  // the X server's, or a test's
}  // namespace

#if KIV_X11_KEYS
namespace {

xcb_connection_t* Connection() {
  auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x ? x->connection() : nullptr;
}

xkb_context* Context() {
  static xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  return context;
}

// The locale's compose table, or null.
xkb_compose_table* ComposeTable() {
  const char* locale = nullptr;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if ((locale = std::getenv(name)) && *locale) break;
  if (!locale || !*locale) locale = "C";
  return Context() ? xkb_compose_table_new_from_locale(Context(), locale, XKB_COMPOSE_COMPILE_NO_FLAGS) : nullptr;
}

// The server's keyboard: its first XKB event number, and the translator of
// its current map, made when a key needs it and dropped when the map changes.
struct ServerKeyboard {
  bool setUp = false;
  bool hasXkb = false;
  std::uint8_t firstEvent = 0;
  std::unique_ptr<KeyTranslator> translator;
};

ServerKeyboard& Keyboard(xcb_connection_t* connection) {
  static ServerKeyboard keyboard;
  if (!keyboard.setUp && Context()) {
    keyboard.setUp = true;
    keyboard.hasXkb = xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                  XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                                  nullptr, nullptr, &keyboard.firstEvent, nullptr);
  }
  return keyboard;
}

// A translator a test has put in place of the server's map.
std::unique_ptr<KeyTranslator>& OwnTranslator() {
  static std::unique_ptr<KeyTranslator> translator;
  return translator;
}

KeyTranslator* Translator() {
  if (OwnTranslator()) return OwnTranslator().get();
  xcb_connection_t* connection = Connection();
  if (!connection) return nullptr;
  ServerKeyboard& keyboard = Keyboard(connection);
  if (!keyboard.hasXkb) return nullptr;
  if (!keyboard.translator) {
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    xkb_keymap* keymap =
        device >= 0 ? xkb_x11_keymap_new_from_device(Context(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS)
                    : nullptr;
    if (!keymap) return nullptr;
    keyboard.translator = std::make_unique<KeyTranslator>(keymap, ComposeTable());
  }
  return keyboard.translator.get();
}

// Qt's key code of a key symbol: the capital of a character, else the named key.
int QtKey(xkb_keysym_t symbol) {
  static const std::pair<xkb_keysym_t, int> named[] = {
      {XKB_KEY_BackSpace, Qt::Key_Backspace}, {XKB_KEY_Tab, Qt::Key_Tab},
      {XKB_KEY_ISO_Left_Tab, Qt::Key_Backtab}, {XKB_KEY_Return, Qt::Key_Return},
      {XKB_KEY_KP_Enter, Qt::Key_Enter},      {XKB_KEY_Escape, Qt::Key_Escape},
      {XKB_KEY_Delete, Qt::Key_Delete},       {XKB_KEY_KP_Delete, Qt::Key_Delete},
      {XKB_KEY_Insert, Qt::Key_Insert},       {XKB_KEY_KP_Insert, Qt::Key_Insert},
      {XKB_KEY_Home, Qt::Key_Home},           {XKB_KEY_KP_Home, Qt::Key_Home},
      {XKB_KEY_End, Qt::Key_End},             {XKB_KEY_KP_End, Qt::Key_End},
      {XKB_KEY_Left, Qt::Key_Left},           {XKB_KEY_KP_Left, Qt::Key_Left},
      {XKB_KEY_Right, Qt::Key_Right},         {XKB_KEY_KP_Right, Qt::Key_Right},
      {XKB_KEY_Up, Qt::Key_Up},               {XKB_KEY_KP_Up, Qt::Key_Up},
      {XKB_KEY_Down, Qt::Key_Down},           {XKB_KEY_KP_Down, Qt::Key_Down},
      {XKB_KEY_Page_Up, Qt::Key_PageUp},      {XKB_KEY_KP_Page_Up, Qt::Key_PageUp},
      {XKB_KEY_Page_Down, Qt::Key_PageDown},  {XKB_KEY_KP_Page_Down, Qt::Key_PageDown},
      {XKB_KEY_KP_Add, Qt::Key_Plus},         {XKB_KEY_KP_Subtract, Qt::Key_Minus},
      {XKB_KEY_KP_Multiply, Qt::Key_Asterisk}, {XKB_KEY_KP_Divide, Qt::Key_Slash},
      {XKB_KEY_KP_Decimal, Qt::Key_Period},   {XKB_KEY_KP_Separator, Qt::Key_Comma},
      {XKB_KEY_Shift_L, Qt::Key_Shift},       {XKB_KEY_Shift_R, Qt::Key_Shift},
      {XKB_KEY_Control_L, Qt::Key_Control},   {XKB_KEY_Control_R, Qt::Key_Control},
      {XKB_KEY_Alt_L, Qt::Key_Alt},           {XKB_KEY_Alt_R, Qt::Key_Alt},
      {XKB_KEY_Meta_L, Qt::Key_Meta},         {XKB_KEY_Meta_R, Qt::Key_Meta},
      {XKB_KEY_Super_L, Qt::Key_Super_L},     {XKB_KEY_Super_R, Qt::Key_Super_R},
      {XKB_KEY_ISO_Level3_Shift, Qt::Key_AltGr}, {XKB_KEY_Caps_Lock, Qt::Key_CapsLock},
      {XKB_KEY_Num_Lock, Qt::Key_NumLock},    {XKB_KEY_Menu, Qt::Key_Menu},
      {XKB_KEY_Pause, Qt::Key_Pause},         {XKB_KEY_Print, Qt::Key_Print},
  };
  if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F35) return Qt::Key_F1 + static_cast<int>(symbol - XKB_KEY_F1);
  if (symbol >= XKB_KEY_KP_0 && symbol <= XKB_KEY_KP_9) return Qt::Key_0 + static_cast<int>(symbol - XKB_KEY_KP_0);
  for (const auto& [named_symbol, key] : named)
    if (named_symbol == symbol) return key;
  const std::uint32_t character = xkb_keysym_to_utf32(xkb_keysym_to_upper(symbol));
  return character >= 0x20 ? static_cast<int>(character) : Qt::Key_unknown;
}

}  // namespace

bool Present() { return Connection() != nullptr; }

void WatchKeyboard(const QByteArray& eventType, void* message) {
  if (eventType != "xcb_generic_event_t") return;
  const auto* event = static_cast<const std::uint8_t*>(message);
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  ServerKeyboard& keyboard = Keyboard(connection);
  // An XKB event: its second byte says which; a new keyboard (another map
  // loaded) and a changed map make the map be read again.
  constexpr std::uint8_t kNewKeyboardNotify = 0;
  constexpr std::uint8_t kMapNotify = 1;
  if (keyboard.hasXkb && (event[0] & 0x7F) == keyboard.firstEvent &&
      (event[1] == kNewKeyboardNotify || event[1] == kMapNotify))
    keyboard.translator.reset();
}

std::unique_ptr<QKeyEvent> KeyOfNativeEvent(const QByteArray& eventType, void* message) {
  if (eventType != "xcb_generic_event_t") return nullptr;
  const auto* event = static_cast<const xcb_key_press_event_t*>(message);
  const int kind = event->response_type & 0x7F;
  if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return nullptr;
  KeyTranslator* translator = Translator();
  if (!translator) return nullptr;
  return translator->Translate(kind == XCB_KEY_PRESS, event->detail, event->state, event->time);
}

void UseTranslator(std::unique_ptr<KeyTranslator> translator) { OwnTranslator() = std::move(translator); }

namespace {

// The server's number of the atom, made where it is not yet; 0 when the
// server does not answer.
std::uint32_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const std::uint32_t atom = reply ? reply->atom : 0;
  std::free(reply);
  return atom;
}

std::optional<ServerCodes>& OwnCodes() {
  static std::optional<ServerCodes> codes;
  return codes;
}

const ServerCodes& Codes() {
  if (OwnCodes()) return *OwnCodes();
  static const ServerCodes server = [] {
    ServerCodes codes;
    xcb_connection_t* connection = Connection();
    if (!connection) return codes;
    codes.protocols = Atom(connection, "WM_PROTOCOLS");
    codes.deleteWindow = Atom(connection, "WM_DELETE_WINDOW");
    return codes;
  }();
  return server;
}

}  // namespace

void UseServerCodes(std::optional<ServerCodes> codes) { OwnCodes() = codes; }

GrabChange GrabChangeOf(const QByteArray& eventType, void* message) {
  if (eventType != "xcb_generic_event_t") return GrabChange::None;
  const auto* event = static_cast<const xcb_focus_in_event_t*>(message);
  const int kind = event->response_type & 0x7F;
  if (kind == XCB_FOCUS_OUT && event->mode == XCB_NOTIFY_MODE_GRAB) return GrabChange::LostToGrab;
  if (kind == XCB_FOCUS_IN && event->mode == XCB_NOTIFY_MODE_GRAB) return GrabChange::TakenByGrab;
  if (kind == XCB_FOCUS_IN && event->mode == XCB_NOTIFY_MODE_UNGRAB) return GrabChange::BackFromGrab;
  return GrabChange::None;
}

std::optional<CloseRequest> CloseRequestOf(const QByteArray& eventType, void* message) {
  if (eventType != "xcb_generic_event_t") return std::nullopt;
  // A client message of the type WM_PROTOCOLS whose first word is
  // WM_DELETE_WINDOW; its second word is the time.
  const auto* event = static_cast<const xcb_client_message_event_t*>(message);
  if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE || event->format != 32 || !Codes().protocols ||
      event->type != Codes().protocols || event->data.data32[0] != Codes().deleteWindow)
    return std::nullopt;
  return CloseRequest{event->window, event->data.data32[1]};
}

namespace {

// The X server's answers about the focus.
class ServerDesktop : public Desktop {
 public:
  explicit ServerDesktop(xcb_connection_t* connection) : connection_(connection) {
    activeAtom_ = Atom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    root_ = screens.rem ? screens.data->root : xcb_window_t{XCB_WINDOW_NONE};
    idBase_ = xcb_get_setup(connection)->resource_id_base;
    idMask_ = xcb_get_setup(connection)->resource_id_mask;
  }

  std::optional<std::uint32_t> ActiveWindow() override {
    if (activeAtom_ == XCB_ATOM_NONE) return std::nullopt;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, root_, activeAtom_, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<std::uint32_t> active;
    if (reply && reply->type == XCB_ATOM_WINDOW) {
      active = 0;
      if (xcb_get_property_value_length(reply) >= 4)
        std::memcpy(&*active, xcb_get_property_value(reply), sizeof(std::uint32_t));
    }
    std::free(reply);
    return active;
  }

  std::uint32_t FocusWindow() override {
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr);
    const std::uint32_t focus = reply && reply->focus != XCB_INPUT_FOCUS_POINTER_ROOT ? reply->focus : 0;
    std::free(reply);
    return focus;
  }

  std::uint32_t RootWindow() override { return root_; }

  // The server gives each client the ids of one range.
  bool MadeHere(std::uint32_t window) override { return (window & ~idMask_) == idBase_; }

  // Qt keeps the time of the server's last event, and of the operator's last
  // press, for the windows it shows: a window manager gives a new window the
  // focus only when the time it carries is not older than the operator's last
  // act elsewhere. Qt never sees the keys the program takes, and the program
  // hands its input on late, so the time of each input handed on is set as Qt
  // would set it for an input it delivers.
  void NoteInputTime(bool press, std::uint32_t time) override {
    using SetTime = void (*)(QScreen*, xcb_timestamp_t);
    static const auto resource = [](const char* name) {
      QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
      // The resource is handed out as a function of another type (through the
      // generic function type, as the compiler allows).
      return native ? reinterpret_cast<SetTime>(
                          reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen(name)))
                    : nullptr;
    };
    static const SetTime setTime = resource("setapptime");
    static const SetTime setUserTime = resource("setappusertime");
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    if (setTime) setTime(screen, time);
    if (press && setUserTime) setUserTime(screen, time);
  }

  // Checked and its answer discarded: a window not yet mapped, or gone
  // meanwhile, leaves the focus where it is, and no error is reported.
  void SetFocus(std::uint32_t window, std::uint32_t time) override {
    const xcb_void_cookie_t cookie = xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_PARENT, window, time);
    xcb_discard_reply(connection_, cookie.sequence);
    xcb_flush(connection_);
  }

 private:
  xcb_connection_t* connection_;
  xcb_atom_t activeAtom_ = XCB_ATOM_NONE;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  std::uint32_t idBase_ = 0;
  std::uint32_t idMask_ = 0;
};

Desktop* ServersDesktop() {
  static std::unique_ptr<Desktop> desktop;
  if (!desktop)
    if (xcb_connection_t* connection = Connection()) desktop = std::make_unique<ServerDesktop>(connection);
  return desktop.get();
}

}  // namespace

KeyTranslator::KeyTranslator(xkb_keymap* keymap, xkb_compose_table* compose)
    : keymap_(keymap), composeTable_(compose) {
  if (composeTable_) compose_ = xkb_compose_state_new(composeTable_, XKB_COMPOSE_STATE_NO_FLAGS);
}

KeyTranslator::~KeyTranslator() {
  if (compose_) xkb_compose_state_unref(compose_);
  if (composeTable_) xkb_compose_table_unref(composeTable_);
  if (keymap_) xkb_keymap_unref(keymap_);
}

std::unique_ptr<QKeyEvent> KeyTranslator::Translate(bool press, std::uint32_t keycode, std::uint16_t state,
                                                    std::uint32_t time) {
  if (!keymap_) return nullptr;
  // The key as the modifiers and the group of its own state make it.
  xkb_state* xstate = xkb_state_new(keymap_);
  if (!xstate) return nullptr;
  xkb_state_update_mask(xstate, state & 0xFF, 0, 0, 0, 0, (state >> 13) & 3);
  xkb_keysym_t symbol = xkb_state_key_get_one_sym(xstate, keycode);
  char utf8[64] = {};
  xkb_state_key_get_utf8(xstate, keycode, utf8, sizeof utf8);
  xkb_state_unref(xstate);

  // A dead key or a compose sequence: its keys give no text until the one
  // that ends it gives the composed character.
  if (press && compose_ && xkb_compose_state_feed(compose_, symbol) == XKB_COMPOSE_FEED_ACCEPTED) {
    switch (xkb_compose_state_get_status(compose_)) {
      case XKB_COMPOSE_COMPOSING:
        utf8[0] = 0;
        break;
      case XKB_COMPOSE_COMPOSED:
        symbol = xkb_compose_state_get_one_sym(compose_);
        xkb_compose_state_get_utf8(compose_, utf8, sizeof utf8);
        xkb_compose_state_reset(compose_);
        break;
      case XKB_COMPOSE_CANCELLED:
        // The sequence is dropped; the key that broke it off keeps its own text.
        xkb_compose_state_reset(compose_);
        break;
      case XKB_COMPOSE_NOTHING:
        break;
    }
  }

  Qt::KeyboardModifiers modifiers;
  if (state & XCB_MOD_MASK_SHIFT) modifiers |= Qt::ShiftModifier;
  if (state & XCB_MOD_MASK_CONTROL) modifiers |= Qt::ControlModifier;
  if (state & XCB_MOD_MASK_1) modifiers |= Qt::AltModifier;
  if (state & XCB_MOD_MASK_4) modifiers |= Qt::MetaModifier;
  if (symbol >= XKB_KEY_KP_Space && symbol <= XKB_KEY_KP_Equal) modifiers |= Qt::KeypadModifier;
  auto key = std::make_unique<QKeyEvent>(press ? QEvent::KeyPress : QEvent::KeyRelease, QtKey(symbol), modifiers,
                                         keycode, symbol, state, QString::fromUtf8(utf8));
  key->setTimestamp(time);
  return key;
}

#else

bool Present() { return false; }
void WatchKeyboard(const QByteArray&, void*) {}
std::unique_ptr<QKeyEvent> KeyOfNativeEvent(const QByteArray&, void*) { return nullptr; }
GrabChange GrabChangeOf(const QByteArray&, void*) { return GrabChange::None; }
std::optional<CloseRequest> CloseRequestOf(const QByteArray&, void*) { return std::nullopt; }
void UseServerCodes(std::optional<ServerCodes>) {}
void UseTranslator(std::unique_ptr<KeyTranslator>) {}
KeyTranslator::KeyTranslator(xkb_keymap*, xkb_compose_table*) : keymap_(nullptr), composeTable_(nullptr) {}
KeyTranslator::~KeyTranslator() = default;
std::unique_ptr<QKeyEvent> KeyTranslator::Translate(bool, std::uint32_t, std::uint16_t, std::uint32_t) { return nullptr; }

#endif

namespace {

std::unique_ptr<Desktop>& OwnDesktop() {
  static std::unique_ptr<Desktop> desktop;
  return desktop;
}

Desktop* CurrentDesktop() {
  if (OwnDesktop()) return OwnDesktop().get();
#if KIV_X11_KEYS
  return ServersDesktop();
#else
  return nullptr;
#endif
}

bool IsOurs(std::uint32_t window) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && static_cast<std::uint32_t>(w->winId()) == window) return true;
  return false;
}

}  // namespace

bool TimeAfter(std::uint32_t a, std::uint32_t b) { return static_cast<std::int32_t>(a - b) > 0; }

void UseDesktop(std::unique_ptr<Desktop> desktop) { OwnDesktop() = std::move(desktop); }

bool OnDesktop() { return CurrentDesktop() != nullptr; }

void NoteInputTime(bool press, std::uint32_t time) {
  if (Desktop* desktop = CurrentDesktop()) desktop->NoteInputTime(press, time);
}

std::uint32_t OtherProgramsWindow() {
  Desktop* desktop = CurrentDesktop();
  if (!desktop) return 0;
  const std::optional<std::uint32_t> active = desktop->ActiveWindow();
  const std::uint32_t window = active ? *active : desktop->FocusWindow();
  return window && window != desktop->RootWindow() && !IsOurs(window) && !desktop->MadeHere(window) ? window : 0;
}

void FocusAtOnce(QWidget& window, std::uint32_t time) {
  Desktop* desktop = CurrentDesktop();
  if (!desktop || !window.isWindow() || !window.isVisible() || window.isMinimized()) return;
  const auto id = static_cast<std::uint32_t>(window.winId());
  // The server has given the window the focus already: it sends no word of
  // it again, and Qt, which passed the word on to a modal window of ours
  // that blocked this one then, is told here.
  if (desktop->FocusWindow() == id) {
    if (QGuiApplication::focusWindow() != window.windowHandle())
      QWindowSystemInterface::handleWindowActivated(window.windowHandle(), Qt::ActiveWindowFocusReason);
    return;
  }
  // While the focus is ours (or no window's), no act of the operator's has
  // moved it since: the move takes the server's current time, which no focus
  // change the window manager made for a window of ours meanwhile outdates.
  desktop->SetFocus(id, OtherProgramsWindow() != 0 ? time : 0);
}

}  // namespace x11
