/*
 * Tests TqvEdit, an edit field that converts between its text and typed values according to
 * DataType, the picture mask, SlashedZero and character case. Each test drives the widget through
 * setText, SetValue, GetValue or synthetic key presses, then checks text() and the values read
 * back. Type feeds characters as key events so that input handling such as case conversion runs,
 * which setText and SetValue skip. Several tests reuse one widget across cases, so DataType and
 * the mask must be set before each value.
 */
#include "qvedit.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// Sends only a KeyPress per character, with key code 0 and the character as its text; no release
// event follows.
void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

}  // namespace

TEST(TqvEdit, ParseDecimalTextReadsCommaDecimals) {
  struct Case {
    const char* text;
    long double x;
    bool error;
  };
  // A comma and a dot both work as the decimal point, and a trailing comma still gives a whole
  // number. Empty text, letters, or a sign after the comma are errors, and in each error case the
  // expected value is 0.
  const Case cases[] = {
      {"3,5", 3.5L, false},  {"-3,5", -3.5L, false}, {",25", 0.25L, false}, {"12,", 12, false},
      {"3,05", 3.05L, false}, {"-0,5", -0.5L, false}, {"1.5", 1.5L, false},  {"", 0, true},
      {"abc", 0, true},       {"1,5x", 0, true},      {"1a,5", 0, true},     {"1,-5", 0, true},
  };
  for (const Case& c : cases) {
    // The -99 sentinel shows that ParseDecimalText writes x in every case, including errors.
    long double x = -99;
    int error = 0;
    ParseDecimalText(c.text, x, error);
    EXPECT_EQ(x, c.x) << c.text;
    EXPECT_EQ(error != 0, c.error) << c.text;
  }
}

TEST(TqvEdit, IntegerKindsReadTheTextAndKeepTheirWidth) {
  struct Case {
    qveditdatatype type;
    const char* text;
    std::int32_t value;
  };
  // Values wrap to the width of the kind: 70000 as dtWord gives 70000 - 65536 = 4464, 300 as
  // dtByte gives 300 - 256 = 44, and -1 as dtWord gives 65535. "$10" reads as hex 16. Text that
  // cannot be read gives 0, yet GetValue still returns 0.
  const Case cases[] = {
      {dtWord, "70000", 4464}, {dtByte, "300", 44},   {dtInteger, "12a", 0}, {dtInteger, "", 0},
      {dtLongint, "-5", -5},   {dtLongint, "$10", 16}, {dtWord, "-1", 65535},
  };
  TqvEdit edit;
  for (const Case& c : cases) {
    edit.DataType = c.type;
    edit.setText(c.text);
    std::int32_t value = -99;
    EXPECT_EQ(edit.GetValue(value), 0);
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(TqvEdit, NumbersAreShownThroughThePictureMask) {
  TqvEdit edit;
  // Each '9' place in the picture is stored and read back as '#'.
  edit.SetPictureMask("99.99");
  EXPECT_EQ(edit.PictureMask(), "##.##");

  edit.DataType = dtLongint;
  edit.SetPictureMask("");  // no picture places: nothing to show
  edit.SetValue(7);
  EXPECT_EQ(edit.text(), "");
  edit.SetPictureMask("#####");
  edit.SetValue(42);
  EXPECT_EQ(edit.text(), "42");
  edit.DataType = dtWord;
  // The display wraps as well: 70000 is shown as dtWord's 4464.
  edit.SetValue(70000);
  EXPECT_EQ(edit.text(), "4464");

  edit.DataType = dtReal;
  edit.SetPictureMask("###.##");
  // The mask fixes two decimal places, so 1.5 shows as "1.50".
  edit.SetValue(1.5);
  EXPECT_EQ(edit.text(), "1.50");
  for (const char* text : {"1.5", "1,5"}) {
    edit.setText(text);
    double value = 0;
    edit.GetValue(value);
    EXPECT_EQ(value, 1.5) << text;
  }
}

TEST(TqvEdit, SlashedZeroIsShownAndReadBack) {
  TqvEdit edit;
  // With SlashedZero, each digit zero is shown as U+00D8, and GetValue turns it back into '0'.
  edit.SlashedZero = true;
  edit.SetValue("A0B");
  EXPECT_EQ(edit.text(), QString::fromUtf8("A\u00D8B"));
  std::string value;
  edit.GetValue(value);
  EXPECT_EQ(value, "A0B");
  edit.SlashedZero = false;
  // Without it, the byte \xE4 shows as U+00E4 and reads back as the same single byte.
  edit.SetValue("A0B\xE4");
  EXPECT_EQ(edit.text(), QString::fromUtf8("A0B\u00E4"));
  edit.GetValue(value);
  EXPECT_EQ(value, "A0B\xE4");
}

TEST(TqvEdit, CharKindTakesTheFirstCharacterAfterBlanks) {
  TqvEdit edit;
  // dtChar reads the first non-blank character, so all-blank text gives '\0', and SetValue('\0')
  // shows nothing.
  edit.DataType = dtChar;
  edit.setText("  x ");
  char c = 0;
  edit.GetValue(c);
  EXPECT_EQ(c, 'x');
  edit.setText("   ");
  edit.GetValue(c);
  EXPECT_EQ(c, '\0');
  edit.SetValue('\0');
  EXPECT_EQ(edit.text(), "");
  edit.SetValue('W');
  EXPECT_EQ(edit.text(), "W");
}

TEST(TqvEdit, CachedDoubleAndExtendedLeaveWhatTheUserTyped) {
  for (const qveditdatatype type : {dtDouble, dtExtended}) {
    TqvEdit edit;
    edit.DataType = type;
    edit.SetPictureMask("##.#");
    // dtDouble and dtExtended remember the last value set (ValueCached). Setting the same number
    // again leaves the typed "3" alone, even though it differs, and only a different number (4.0)
    // rewrites the text through "##.#".
    edit.SetValue(2.5);
    EXPECT_EQ(edit.text(), "2.5");
    EXPECT_TRUE(edit.ValueCached);
    edit.setText("3");
    edit.SetValue(2.5);
    EXPECT_EQ(edit.text(), "3");
    double value = 0;
    edit.GetValue(value);
    EXPECT_EQ(value, 3);
    edit.SetValue(3.0);  // 3 is now the cached value
    EXPECT_EQ(edit.text(), "3");
    edit.SetValue(4.0);
    EXPECT_EQ(edit.text(), "4.0");
  }
}

TEST(TqvEdit, UpperCaseInputKeepsSharpSAndLength) {
  TqvEdit edit;
  // Only typed keys are converted. U+00DF stays as it is, which keeps the text length, and the
  // cursor at the end confirms this, while U+00E4 becomes U+00C4.
  edit.SetCharCase(ecUpperCase);
  Type(edit, QString::fromUtf8("dl1stra\u00DFe \u00E4"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("DL1STRA\u00DFE \u00C4"));
  EXPECT_EQ(edit.cursorPosition(), edit.text().size());
  edit.SetValue("abc");  // values put in by the form stay as they are
  EXPECT_EQ(edit.text(), "abc");
}

TEST(TqvEdit, AlignmentChangesKeepTheText) {
  TqvEdit edit;
  edit.SetValue("DL1ABC");
  // Alignment changes set the matching Qt flags and leave the text as it is.
  edit.SetAlignment(taRightJustify);
  EXPECT_EQ(edit.Alignment(), taRightJustify);
  EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
  edit.SetAlignment(taCenter);
  EXPECT_TRUE(edit.alignment() & Qt::AlignHCenter);
  EXPECT_EQ(edit.text(), "DL1ABC");
}

// A field entered by Tab, Enter or the program selects a value the program
// puts in afterwards (a prefill after the focus), so that typing replaces
// it; once the operator typed or clicked, a value put in is not selected.
TEST(TqvEdit, AValuePutInAfterTheFocusIsSelectedUntilTheOperatorActs) {
  struct Case {
    Qt::FocusReason reason;
    const char* typedFirst;
    bool selected;
  } const cases[] = {
      {Qt::TabFocusReason, "", true},
      {Qt::OtherFocusReason, "", true},
      {Qt::MouseFocusReason, "", false},
      {Qt::TabFocusReason, "Q", false},
  };
  // Each case gets a fresh form with two fields, so the focus can leave the edit and enter it
  // again.
  for (const Case& c : cases) {
    QWidget form;
    TqvEdit before(&form);
    TqvEdit edit(&form);
    edit.move(0, 40);
    form.show();
    // The form must be the active window, or setFocus gives no focus; the ASSERT checks this.
    QApplication::setActiveWindow(&form);
    // Focusing the other field first makes the next setFocus a real focus-in carrying c.reason.
    before.setFocus();
    edit.setFocus(c.reason);
    ASSERT_TRUE(edit.hasFocus());
    // An empty typedFirst sends no keys.
    Type(edit, c.typedFirst);
    edit.SetValue("A01");
    EXPECT_EQ(edit.selectedText(), c.selected ? "A01" : "") << c.reason << c.typedFirst;
    // Left and entered again by Tab, the field selects once more.
    before.setFocus(Qt::TabFocusReason);
    edit.setFocus(Qt::TabFocusReason);
    edit.SetValue("B36");
    EXPECT_EQ(edit.selectedText(), "B36") << c.reason << c.typedFirst;
  }
}
