/*
 * Converts between a typed value and the text of a Qt line edit. The setters choose a path by
 * DataType: integer kinds wrap to their width and go through the long-number picture, real kinds
 * are rounded to their precision and go through the real picture, and each ends in ShowBytes,
 * which turns Windows-1252 bytes into a QString. The getters read TextBytes back, parse them with
 * ParseDecimalText or ValLongInt, and turn failures into 0. dtDouble and dtExtended share
 * LastDouble, LastExtended and ValueCached between reading and writing, so an unchanged value
 * isn't reformatted. The focus and mouse handlers keep selectsValue_, which ShowBytes uses to
 * select a value put in after the focus arrived.
 */
#include "qvedit.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "numbertext.h"
#include "opstring.h"
#include "real48.h"
#include "screentext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// TextBytes cuts longer text to this many bytes.
constexpr std::size_t kShortStringMax = 255;
constexpr char kSlashedZero = '\xD8';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Without blanks and control characters at both ends.
std::string TrimControls(std::string_view text) {
  // Bytes up to the space code (controls and blanks) are trimmed. The unsigned cast keeps bytes
  // above 127.
  auto keep = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  const auto first = std::find_if(text.begin(), text.end(), keep);
  const auto last = std::find_if(text.rbegin(), text.rend(), keep).base();
  // An all-blank text leaves first at the end and last at the start, which gives an empty string.
  return first < last ? std::string(first, last) : std::string();
}

bool IsIntegerKind(qveditdatatype t) { return t == dtInteger || t == dtWord || t == dtByte || t == dtLongint; }

bool IsRealKind(qveditdatatype t) { return t == dtReal || t == dtSingle || t == dtDouble || t == dtExtended; }

// The value as the integer type the kind names (wrapping as a store into
// that type does).
std::int64_t ToKindWidth(qveditdatatype kind, std::int64_t value) {
  // For example, dtByte turns 300 into 44 and dtWord turns -1 into 65535. Every other kind wraps
  // to 32 bits.
  switch (kind) {
    case dtWord: return static_cast<std::uint16_t>(value);
    case dtByte: return static_cast<std::uint8_t>(value);
    default: return static_cast<std::int32_t>(value);
  }
}

// The value rounded to the precision of the real type the kind names.
long double ToKindPrecision(qveditdatatype kind, long double value) {
  switch (kind) {
    case dtReal: {
      std::uint8_t bytes[6];
      // dtReal is rounded by a round trip through the 6-byte real format.
      DoubleToReal48(static_cast<double>(value), bytes);
      return Real48ToDouble(bytes);
    }
    case dtSingle: return static_cast<float>(value);
    case dtDouble: return static_cast<double>(value);
    default: return value;
  }
}

std::int64_t TruncToInt64(long double value) {
  if (std::isnan(value)) return 0;
  // NaN gives 0. Values are clamped just inside the int64 range, so infinities and huge values
  // convert without overflow.
  constexpr long double limit = 9.2e18L;
  return static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

}  // namespace

std::string FormatRealPicture(std::string_view mask, long double x) {
  // Narrowed to double first, so digits beyond double precision never reach the text.
  return FormatRealByPicture(mask, static_cast<double>(x));
}

void ParseDecimalText(std::string_view text, long double& x, int& error) {
  x = 0;
  error = 0;
  std::size_t comma = text.find(',');
  // Example: "5," is read as "5". "12,05" gives 12 plus 5/100, which is 12.05, and ",5" gives 0.5.
  if (comma != std::string_view::npos && comma + 1 == text.size()) {
    text.remove_suffix(1);
    comma = std::string_view::npos;
  }
  if (comma == std::string_view::npos) {
    error = ValReal(text, x);
    return;
  }
  const std::string_view whole = text.substr(0, comma);
  const std::string_view fraction = text.substr(comma + 1);
  long double wholeValue = 0;
  if (!whole.empty()) {
    error = ValReal(whole, wholeValue);
    if (error != 0) return;
  }
  long double fractionValue = 0;
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    if (!IsDigit(fraction[i])) {
      // The 1-based position of the bad character. For example, in "3,4x" the comma is at 1 and i
      // is 1, giving 4.
      error = static_cast<int>(comma + i) + 2;
      return;
    }
    fractionValue = fractionValue * 10 + (fraction[i] - '0');
  }
  fractionValue /= std::pow(10.0L, static_cast<long double>(fraction.size()));
  const std::size_t first = whole.find_first_not_of(' ');
  // The sign is taken from the text, because "-0" parses as zero: "-0,5" gives -(0 + 0.5), which
  // is -0.5.
  const bool negative = first != std::string_view::npos && whole[first] == '-';
  x = negative ? -(std::fabs(wholeValue) + fractionValue) : wholeValue + fractionValue;
}

TqvEdit::TqvEdit(QWidget* parent) : QLineEdit(parent) {
  // textEdited fires only for the operator's edits, not for setText. Typing therefore ends the
  // selection of a prefilled value and applies the letter case, while SetValue does neither.
  connect(this, &QLineEdit::textEdited, this, [this] {
    selectsValue_ = false;
    ApplyCharCase();
  });
}

void TqvEdit::SetPictureMask(std::string_view mask) {
  pictureMask_ = mask;
  std::replace(pictureMask_.begin(), pictureMask_.end(), '9', '#');
}

void TqvEdit::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  switch (alignment) {
    case taLeftJustify: setAlignment(Qt::AlignLeft | Qt::AlignVCenter); break;
    case taRightJustify: setAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
    case taCenter: setAlignment(Qt::AlignHCenter | Qt::AlignVCenter); break;
  }
}

void TqvEdit::SetEnabled(bool enabled) {
  if (isEnabled() != enabled) setEnabled(enabled);
}

std::string TqvEdit::TextBytes() const {
  std::string bytes = ToCp1252(text());
  // Counted in bytes after the conversion to Windows-1252.
  if (bytes.size() > kShortStringMax) bytes.resize(kShortStringMax);
  return bytes;
}

void TqvEdit::ShowBytes(const std::string& text) {
  setText(FromCp1252(text));
  // A value put in after the field was entered with its text selected is selected too, so typing
  // replaces it.
  if (selectsValue_ && hasFocus()) selectAll();
}

// Typed text keeps its length under UpperCaseGerman and LowerCaseGerman, so
// the cursor stays where it was.
void TqvEdit::ApplyCharCase() {
  if (charCase_ == ecNormal) return;
  const std::string typed = ToCp1252(text());
  const std::string cased = charCase_ == ecUpperCase ? UpperCaseGerman(typed) : LowerCaseGerman(typed);
  if (cased == typed) return;
  const int cursor = cursorPosition();
  // The textEdited handler has already cleared selectsValue_, so ShowBytes doesn't select the
  // cased text.
  ShowBytes(cased);
  setCursorPosition(cursor);
}

void TqvEdit::SetValue(std::string_view text) {
  switch (DataType) {
    case dtString: {
      std::string shown(text);
      if (SlashedZero) std::replace(shown.begin(), shown.end(), '0', kSlashedZero);
      ShowBytes(shown);
      break;
    }
    case dtChar: SetValue(text.empty() ? '\0' : text.front()); break;
    default: ShowBytes(std::string(text)); break;
  }
}

void TqvEdit::SetValue(char c) {
  // A NUL character empties the field of any kind. In a numeric kind a character shows its byte
  // code; for example, 'A' in dtInteger shows 65.
  if (DataType == dtChar || c == '\0') {
    ShowBytes(c == '\0' ? std::string() : std::string(1, c));
    return;
  }
  if (DataType == dtString) {
    SetValue(std::string_view(&c, 1));
    return;
  }
  SetIntegerValue(static_cast<unsigned char>(c));
}

void TqvEdit::SetIntegerValue(std::int64_t value) {
  if (IsIntegerKind(DataType)) {
    // For example, 70000 in a dtWord field shows 4464.
    const auto shown = static_cast<std::int32_t>(ToKindWidth(DataType, value));
    ShowBytes(TrimControls(FormatLongByPicture(pictureMask_, shown)));
  } else if (IsRealKind(DataType)) {
    SetRealValue(static_cast<long double>(value));
  } else if (DataType == dtChar) {
    SetValue(static_cast<char>(value));
  } else {
    SetValue(std::string_view(std::to_string(value)));
  }
}

void TqvEdit::SetRealValue(long double value) {
  switch (DataType) {
    case dtReal:
    case dtSingle:
      ShowBytes(TrimControls(FormatRealPicture(pictureMask_, ToKindPrecision(DataType, value))));
      break;
    case dtDouble: {
      const auto d = static_cast<double>(value);
      // Showing the same double again leaves the text untouched, including any edits. RealValue
      // also updates LastDouble, so writing back a value just read doesn't reformat it.
      if (ValueCached && d == LastDouble) return;
      ShowBytes(TrimControls(FormatRealPicture(pictureMask_, d)));
      LastDouble = d;
      ValueCached = true;
      break;
    }
    case dtExtended: {
      if (ValueCached && value == LastExtended) return;
      const QString shown = FromCp1252(TrimControls(FormatRealPicture(pictureMask_, value)));
      if (shown != text()) setText(shown);
      LastExtended = value;
      ValueCached = true;
      break;
    }
    default:
      if (IsIntegerKind(DataType) || DataType == dtChar) {
        // Integer kinds and dtChar take the value truncated toward zero. dtString gets the
        // shortest text from to_chars that reads back as the same double, such as "0.1".
        SetIntegerValue(TruncToInt64(value));
      } else {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
        SetValue(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
      }
      break;
  }
}

int TqvEdit::GetValue(std::string& text) {
  text = TextBytes();
  // Turns the slashed zeros shown by SetValue back into '0'.
  if (DataType == dtString && SlashedZero) std::replace(text.begin(), text.end(), kSlashedZero, '0');
  if (DataType == dtChar) {
    char c = '\0';
    GetValue(c);
    text = c == '\0' ? std::string() : std::string(1, c);
  }
  return 0;
}

int TqvEdit::GetValue(char& c) {
  const std::string trimmed = TrimBlanksNul(TextBytes());
  c = trimmed.empty() ? '\0' : trimmed.front();
  return 0;
}

std::int64_t TqvEdit::IntegerValue() {
  // Truncated toward zero. For example, "-3,7" reads as -3.
  if (IsRealKind(DataType)) return TruncToInt64(RealValue());
  if (DataType == dtChar) {
    char c = '\0';
    GetValue(c);
    return static_cast<unsigned char>(c);
  }
  std::int32_t value = 0;
  ValLongInt(TextBytes(), value);  // 0 when the text is no number
  // Integer kinds wrap to their width. dtString uses the 32-bit result directly.
  return IsIntegerKind(DataType) ? ToKindWidth(DataType, value) : value;
}

long double TqvEdit::RealValue() {
  // Integer kinds and dtChar are read through IntegerValue. dtString is parsed as a decimal, like
  // the real kinds.
  if (!IsRealKind(DataType) && DataType != dtString) return static_cast<long double>(IntegerValue());
  long double x = 0;
  int error = 0;
  ParseDecimalText(TextBytes(), x, error);
  if (error != 0) x = 0;
  x = ToKindPrecision(DataType, x);
  // Remembered, so a following SetValue of the same number is skipped.
  if (DataType == dtDouble) LastDouble = static_cast<double>(x);
  if (DataType == dtExtended) LastExtended = x;
  return x;
}

void TqvEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Tab, Backtab, shortcut and program moves select the value. A mouse click, or a popup or window
  // that returns the focus, leaves the selection alone.
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      selectsValue_ = true;
      break;
    default:
      break;
  }
}

void TqvEdit::focusOutEvent(QFocusEvent* event) {
  // A box or window that takes the focus for a while leaves the field as
  // the operator had it.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
    selectsValue_ = false;
  QLineEdit::focusOutEvent(event);
}

void TqvEdit::mousePressEvent(QMouseEvent* event) {
  // A click ends select-on-prefill before the base handler places the cursor.
  selectsValue_ = false;
  QLineEdit::mousePressEvent(event);
}
