#include "callsign.h"

#include <string_view>
#include <vector>

#include "dxccprefixtable.h"
#include "opstring.h"

std::array<PortableSuffixEntry, 16> PortableSuffixTable = {{
    {"A", 0}, {"AM", 0}, {"M", 255}, {"MM", 0}, {"P", 255}, {"LH", 255}, {"LGT", 255},
    {"", 255}, {"", 255}, {"", 255}, {"", 255}, {"", 255}, {"", 255}, {"", 255}, {"", 255},
    {"", 255},
}};

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSeparator(char c) { return !IsDigit(c) && !IsLetter(c); }

// Index of the first separator that is the last character or is followed by
// another separator; npos when none.
std::size_t DoubledSeparatorPos(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsSeparator(s[i]) && (i + 1 == s.size() || IsSeparator(s[i + 1]))) return i;
  }
  return std::string::npos;
}

// The part is compared without its leading and trailing blanks.
bool IsPortableSuffix(const std::string& part, std::uint8_t& marker) {
  const std::string trimmed = TrimBlanks(part);
  for (const PortableSuffixEntry& entry : PortableSuffixTable) {
    if (!entry.Suffix.empty() && entry.Suffix == trimmed) {
      marker = entry.Flag;
      return true;
    }
  }
  return false;
}

// The letters at the end of the part; when fewer than 3, the digits at the end.
std::size_t TrailingRun(const std::string& part) {
  std::size_t letters = 0;
  while (letters < part.size() && IsLetter(part[part.size() - 1 - letters])) ++letters;
  if (letters >= 3) return letters;
  std::size_t digits = 0;
  while (digits < part.size() && IsDigit(part[part.size() - 1 - digits])) ++digits;
  return digits;
}

bool IsDxccTablePrefix(const std::string& text) {
  for (std::string_view entry : DxccPrefixTable) {
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (entry == text) return true;
  }
  return false;
}

std::string Trim20(const std::string& text) { return TrimBlanks(text).substr(0, 20); }

// Decides which of two parts is the home call: afterwards a is the home call
// and b the other part.
void DecideHomeCall(std::string& a, std::string& b, bool wantHome) {
  std::string ta = Trim20(a);
  std::string tb = Trim20(b);
  if (ta.empty()) {
    a = tb;
    b.clear();
    return;
  }
  if (tb.empty()) return;
  // A suffix such as QRP or a number of three digits is no prefix.
  if (tb.size() < ta.size() && TrailingRun(tb) >= 3) {
    tb.clear();
    b.clear();
  }
  if (ta.size() > tb.size()) {
    if (!wantHome && b.size() == 1 && IsDigit(b[0])) {
      // A lone digit stands for the home call's prefix with that digit.
      for (std::size_t i = 1; i < a.size(); ++i) {
        if (IsDigit(a[i])) {
          b = a.substr(0, i) + b;
          break;
        }
      }
    }
    if (IsDxccTablePrefix(a)) std::swap(a, b);
    return;
  }
  if (TrailingRun(ta) >= 3) {
    ta.clear();
    a.clear();
  }
  a = tb;
  b = ta;
  if (IsDxccTablePrefix(a)) std::swap(a, b);
}

}  // namespace

bool CheckDxccQualifier(std::string_view first, std::string_view second, std::uint8_t& length) {
  length = 0;
  const std::string_view head2 = first.substr(0, 2);
  const std::string_view head3 = first.substr(0, 3);
  if (second.size() == 1) {
    const char b = second[0];
    const std::string_view two =
        head2 == "SV"   ? "A"
        : head2 == "JW" ? "BS"
        : head2 == "3Y" ? "BP"
        : head2 == "FR" ? "BEGJT"
        : head2 == "FO" ? "ACFM"
                        : "";
    if (two.find(b) != std::string_view::npos) {
      length = 2;
      return true;
    }
    const std::string_view three = head3 == "3D2"   ? "CR"
                                   : head3 == "VQ9" ? "ADF"
                                   : head3 == "ZK1" ? "NS"
                                                    : "";
    if (three.find(b) != std::string_view::npos) {
      length = 3;
      return true;
    }
    return false;
  }
  if (second.size() == 2 && head2 == "GM" && (second == "SH" || second == "SC")) {
    length = 2;
    return true;
  }
  return false;
}

std::string SplitCall(std::string_view call, bool wantHome, std::uint8_t& marker) {
  marker = 255;
  std::string s = UpperCaseGerman(call);
  // A run of separators shrinks to its last one; separators at the end go.
  for (std::size_t pos = DoubledSeparatorPos(s); pos != std::string::npos;
       pos = DoubledSeparatorPos(s)) {
    s.erase(pos, 1);
  }

  std::vector<std::string> parts(1);
  for (char c : s) {
    if (IsSeparator(c)) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  if (parts.size() == 1) return s;

  std::uint8_t length = 0;
  std::string& p1 = parts[0];
  std::string& p2 = parts[1];
  if (parts.size() == 2) {
    if (CheckDxccQualifier(p1, p2, length)) return p1 + "/" + p2;
    if (IsPortableSuffix(p2, marker)) return p1;
    DecideHomeCall(p1, p2, wantHome);
    return wantHome ? p1 : p2;
  }
  if ((parts.size() == 3 || parts.size() == 4) && CheckDxccQualifier(p1, p2, length)) {
    // Three parts with a qualifier in front; of four such parts the fourth
    // is dropped, as the third is where the qualifier is missing.
    std::string q = p1 + "/" + p2;
    std::string& p3 = parts[2];
    if (IsPortableSuffix(p3, marker)) return q;
    DecideHomeCall(q, p3, wantHome);
    return wantHome ? q : p3;
  }
  // The third part only sets the marker; further parts are dropped.
  IsPortableSuffix(parts[2], marker);
  DecideHomeCall(p1, p2, wantHome);
  return wantHome ? p1 : p2;
}

std::string BaseCall(std::string_view call, bool wantHome) {
  std::uint8_t marker = 0;
  return SplitCall(call, wantHome, marker);
}
