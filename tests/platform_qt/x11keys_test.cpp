#include "x11keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#if KIV_X11_KEYS
#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// X key codes (evdev + 8) and states of the keys the rows type.
constexpr std::uint32_t kKeyY = 29;
constexpr std::uint32_t kKeyZ = 52;
constexpr std::uint32_t kKeySemicolon = 47;
constexpr std::uint32_t kKeyGrave = 49;  // the dead circumflex on a German keyboard
constexpr std::uint32_t kKeyE = 26;
constexpr std::uint32_t kKeyD = 40;
constexpr std::uint16_t kShift = 1;
constexpr std::uint16_t kSecondGroup = 1 << 13;

struct XkbContext {
  XkbContext() : context(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}
  ~XkbContext() { xkb_context_unref(context); }
  xkb_keymap* Keymap(const char* layout) const {
    const xkb_rule_names names{"evdev", "pc105", layout, "", ""};
    return xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  }
  xkb_context* context;
};

QString Typed(x11::KeyTranslator& keys, std::uint32_t keycode, std::uint16_t state = 0) {
  const std::unique_ptr<QKeyEvent> press = keys.Translate(true, keycode, state, 1);
  keys.Translate(false, keycode, state, 2);
  return press ? press->text() : QString("<none>");
}

}  // namespace

// A held key is the character of the map and group it was typed with.
TEST(KeyTranslator, EachMapAndGroupGivesItsOwnCharacters) {
  XkbContext xkb;
  struct Row {
    const char* layout;
    std::uint32_t keycode;
    std::uint16_t state;
    const char* text;
  };
  for (const Row& row : {Row{"us", kKeyY, 0, "y"}, Row{"us", kKeyZ, 0, "z"}, Row{"us", kKeySemicolon, 0, ";"},
                         Row{"de", kKeyY, 0, "z"}, Row{"de", kKeyZ, 0, "y"}, Row{"de", kKeySemicolon, 0, "ö"},
                         Row{"de", kKeySemicolon, kShift, "Ö"}, Row{"us,de", kKeyY, 0, "y"},
                         Row{"us,de", kKeyY, kSecondGroup, "z"}}) {
    xkb_keymap* keymap = xkb.Keymap(row.layout);
    ASSERT_NE(keymap, nullptr) << row.layout;
    x11::KeyTranslator keys(keymap, nullptr);
    EXPECT_EQ(Typed(keys, row.keycode, row.state), QString::fromUtf8(row.text))
        << row.layout << " key " << row.keycode << " state " << row.state;
  }
}

TEST(KeyTranslator, ADeadKeyGivesItsCharacterWithTheNextKey) {
  XkbContext xkb;
  x11::KeyTranslator keys(xkb.Keymap("de"),
                          xkb_compose_table_new_from_locale(xkb.context, "en_US.UTF-8", XKB_COMPOSE_COMPILE_NO_FLAGS));
  EXPECT_EQ(Typed(keys, kKeyGrave), "");
  EXPECT_EQ(Typed(keys, kKeyE), QString::fromUtf8("ê"));
  EXPECT_EQ(Typed(keys, kKeyE), "e");
  const std::unique_ptr<QKeyEvent> release = keys.Translate(false, kKeyE, 0, 3);
  EXPECT_EQ(release->type(), QEvent::KeyRelease);
  EXPECT_EQ(release->key(), Qt::Key_E);
  // A key that breaks a sequence off keeps its own text, as Qt's own input
  // method gives it; the sequence is gone.
  EXPECT_EQ(Typed(keys, kKeyGrave), "");
  EXPECT_EQ(Typed(keys, kKeyD, kShift), "D");
  EXPECT_EQ(Typed(keys, kKeyE), "e");
}
#endif

// The server's times wrap: a time just past the wrap is later than one just
// before it.
TEST(ServerTime, LaterByLessThanHalfTheSpanAcrossTheWrap) {
  struct Row {
    std::uint32_t a, b;
    bool after;
  };
  for (const Row& row : {Row{5, 3, true}, Row{3, 5, false}, Row{7, 7, false}, Row{2, 0xFFFFFFF0u, true},
                         Row{0xFFFFFFF0u, 2, false}, Row{0x7FFFFFFFu, 0, true}, Row{0x80000001u, 0, false}}) {
    EXPECT_EQ(x11::TimeAfter(row.a, row.b), row.after) << row.a << " after " << row.b;
  }
}
