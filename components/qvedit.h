// TqvEdit: the typed entry field of every form.
//
// A form puts a value in with SetValue and takes it out with GetValue; the
// field converts between the value and its text by its DataType, formatting
// numbers through the picture mask and reading decimals written with a
// comma or a point. The C++ type of the argument should be the one that
// DataType names; a number of another type is converted to it.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

enum qveditdatatype : std::uint8_t {
  dtString,
  dtInteger,
  dtWord,
  dtByte,
  dtChar,
  dtLongint,
  dtReal,
  dtSingle,
  dtDouble,
  dtExtended,
};

enum TAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum TEditCharCase : std::uint8_t { ecNormal, ecUpperCase, ecLowerCase };

// The text of x through a number picture.
std::string FormatRealPicture(std::string_view mask, long double x);
// The decimal value of a text written with a comma (or, without one, read
// as a real number with a point). A comma at the end is dropped; an empty
// part on either side of the comma counts as 0; the fraction takes the sign
// of the whole text ("-3,5" is -3.5). error is 0, or the 1-based position
// of the first character that does not fit, and x is then 0.
void ParseDecimalText(std::string_view text, long double& x, int& error);

class TqvEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TqvEdit(QWidget* parent = nullptr);

  qveditdatatype DataType = dtString;
  std::int32_t Tag2 = 0;              // free for the form
  long double LastExtended = 0;       // the last dtExtended value shown or read
  double LastDouble = 0;              // the last dtDouble value shown or read
  bool ValueCached = false;           // set once a dtDouble or dtExtended value was shown
  bool SlashedZero = false;           // dtString: every '0' shown as the slashed zero

  const std::string& PictureMask() const { return pictureMask_; }
  // Stores the mask with every '9' replaced by '#'.
  void SetPictureMask(std::string_view mask);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // Typed letters are turned to upper (UpperCaseGerman) or lower case.
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase) { charCase_ = charCase; }
  void SetEnabled(bool enabled);

  // dtString (dtChar: its first character; numeric kinds: shown as is).
  void SetValue(std::string_view text);
  void SetValue(const char* text) { SetValue(std::string_view(text)); }
  void SetValue(char c);
  template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
  void SetValue(T number) {
    if constexpr (std::is_integral_v<T>)
      SetIntegerValue(static_cast<std::int64_t>(number));
    else
      SetRealValue(static_cast<long double>(number));
  }

  // Each returns 0. A text out of a numeric kind is the field's text.
  int GetValue(std::string& text);
  int GetValue(char& c);
  template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>)
  int GetValue(T& number) {
    if constexpr (std::is_integral_v<T>)
      number = static_cast<T>(IntegerValue());
    else
      number = static_cast<T>(RealValue());
    return 0;
  }

 protected:
  // Entered by Tab, Enter or a move of the program, the field selects its
  // text, so that typing replaces it; a click places the cursor, and a
  // window or menu that gave the focus back leaves the selection as it was.
  // A value the program puts in afterwards (a prefill that comes after the
  // focus) is selected in the same way until the operator types, clicks or
  // leaves the field.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void SetIntegerValue(std::int64_t value);
  void SetRealValue(long double value);
  std::int64_t IntegerValue();
  long double RealValue();
  std::string TextBytes() const;
  void ShowBytes(const std::string& text);
  void ApplyCharCase();

  std::string pictureMask_;
  TAlignment alignment_ = taLeftJustify;
  TEditCharCase charCase_ = ecNormal;
  bool selectsValue_ = false;  // entered with its text selected, not typed in since
};
