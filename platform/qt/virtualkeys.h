// Qt key events as the Windows virtual-key numbers and shift states that
// the programs' key handlers compare (13 Enter, 27 Esc, 33-40 navigation,
// 45 Insert, 46 Delete, 48-57 digits, 65-90 letters, 96-105 keypad digits,
// 112-123 F1-F12, ...).
#pragma once

#include <Qt>

class QKeyEvent;

enum VirtualKey : int {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_CLEAR = 12,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,
  VK_PAUSE = 19,
  VK_CAPITAL = 20,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_PRIOR = 33,
  VK_NEXT = 34,
  VK_END = 35,
  VK_HOME = 36,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_SNAPSHOT = 44,
  VK_INSERT = 45,
  VK_DELETE = 46,
  VK_NUMPAD0 = 96,
  VK_MULTIPLY = 106,
  VK_ADD = 107,
  VK_SUBTRACT = 109,
  VK_DECIMAL = 110,
  VK_DIVIDE = 111,
  VK_F1 = 112,
  VK_F12 = 123,
  VK_F24 = 135,
  VK_NUMLOCK = 144,
  VK_SCROLL = 145,
  VK_OEM_PLUS = 187,
  VK_OEM_COMMA = 188,
  VK_OEM_MINUS = 189,
  VK_OEM_PERIOD = 190,
};

// The class library's shift state, as bits.
enum ShiftStateBit : int {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
};

// The virtual-key number of a Qt key; keypad digits, operators and the
// decimal point count as keypad keys when `keypad` is set. 0 for a key
// that has no number.
int VirtualKeyCode(int qtKey, bool keypad);
int VirtualKeyCode(const QKeyEvent& event);
// ssShift | ssAlt | ssCtrl of the modifiers.
int ShiftStateOf(Qt::KeyboardModifiers modifiers);
