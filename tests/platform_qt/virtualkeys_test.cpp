/*
 * Checks that Qt key events map to Windows virtual-key numbers and that Qt modifiers map to the
 * program's shift-state bits. Each table row builds a key-press event from a Qt key and its
 * modifiers and compares the number it gives.
 */
#include "virtualkeys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(VirtualKeys, QtKeysGiveTheWindowsNumbers) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int expected;
  };
  // The keypad flag moves digits and minus to other numbers (0 gives 48 or 96, minus 189 or 109)
  // while Home and Enter keep theirs; shift and control change nothing here, and asterisk and
  // A-diaeresis give 0.
  const Case cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 13},      {Qt::Key_Enter, Qt::KeypadModifier, 13},
      {Qt::Key_Escape, Qt::NoModifier, 27},      {Qt::Key_PageUp, Qt::NoModifier, 33},
      {Qt::Key_PageDown, Qt::NoModifier, 34},    {Qt::Key_End, Qt::NoModifier, 35},
      {Qt::Key_Home, Qt::KeypadModifier, 36},    {Qt::Key_Left, Qt::NoModifier, 37},
      {Qt::Key_Up, Qt::NoModifier, 38},          {Qt::Key_Right, Qt::NoModifier, 39},
      {Qt::Key_Down, Qt::NoModifier, 40},        {Qt::Key_Insert, Qt::NoModifier, 45},
      {Qt::Key_Delete, Qt::NoModifier, 46},      {Qt::Key_0, Qt::NoModifier, 48},
      {Qt::Key_9, Qt::ShiftModifier, 57},        {Qt::Key_0, Qt::KeypadModifier, 96},
      {Qt::Key_9, Qt::KeypadModifier, 105},      {Qt::Key_A, Qt::NoModifier, 65},
      {Qt::Key_Z, Qt::ShiftModifier, 90},        {Qt::Key_F1, Qt::NoModifier, 112},
      {Qt::Key_F11, Qt::NoModifier, 122},        {Qt::Key_F12, Qt::ControlModifier, 123},
      {Qt::Key_Tab, Qt::NoModifier, 9},          {Qt::Key_Backspace, Qt::NoModifier, 8},
      {Qt::Key_Space, Qt::NoModifier, 32},       {Qt::Key_Minus, Qt::KeypadModifier, 109},
      {Qt::Key_Minus, Qt::NoModifier, 189},      {Qt::Key_Comma, Qt::KeypadModifier, 110},
      {Qt::Key_Asterisk, Qt::NoModifier, 0},     {Qt::Key_Adiaeresis, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
    EXPECT_EQ(VirtualKeyCode(event), c.expected) << "Qt key " << c.key;
  }
}

TEST(VirtualKeys, ShiftStateBits) {
  EXPECT_EQ(ShiftStateOf(Qt::NoModifier), 0);
  // The keypad flag is not a shift state, so it adds no bit.
  EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), 0);
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
  EXPECT_EQ(ShiftStateOf(Qt::AltModifier), ssAlt);
}
