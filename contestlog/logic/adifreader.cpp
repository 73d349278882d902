#include "adifreader.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "cp1252.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
  return upper;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return Upper(x) == Upper(y);
         });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A character that may stand in a field name: not a delimiter of the tag
// form, not a blank, not a control character.
bool IsNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > ' ' && c != '<' && c != '>' && c != ':' && c != ',' && c != '{' && c != '}';
}

// The length of the UTF-8 sequence that starts with the byte, when the
// following bytes complete it validly; 0 when it is no valid sequence.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  if (b0 < 0x80) return 1;
  std::size_t length = 0;
  char32_t cp = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Overlong forms, surrogates and code points beyond Unicode.
  if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t n = Utf8SequenceAt(text, at);
    if (n == 0) return false;
    at += n;
  }
  return true;
}

// Where `count` characters from `at` end when multi-byte UTF-8 sequences
// count as one character (any other byte counts as one); past the end when
// the text is shorter.
std::size_t CharacterEnd(std::string_view text, std::size_t at, std::size_t count) {
  std::size_t i = 0;
  for (; i < count && at < text.size(); ++i) at += std::max<std::size_t>(1, Utf8SequenceAt(text, at));
  return i < count ? text.size() + 1 : at;
}

struct Tag {
  std::string Name;  // upper case
  bool Valued = false;  // false for a bare tag
  std::optional<std::size_t> Length;  // none when the length is no number
  std::size_t End = 0;  // just after the ">"
};

// Longest text accepted between the ":" and the ">" of a tag whose length
// is no number.
constexpr std::size_t kMaxSpecifier = 24;

// The tag that starts with the "<" at `at`, or none when the text there is
// not of the tag form.
std::optional<Tag> TagAt(std::string_view text, std::size_t at) {
  std::size_t p = at + 1;
  const std::size_t nameStart = p;
  while (p < text.size() && IsNameChar(text[p])) ++p;
  if (p == nameStart || p >= text.size()) return std::nullopt;
  Tag tag;
  tag.Name = UpperAscii(text.substr(nameStart, p - nameStart));
  if (text[p] == '>') {
    if (tag.Name != "EOR" && tag.Name != "EOH") return std::nullopt;
    tag.End = p + 1;
    return tag;
  }
  if (text[p] != ':') return std::nullopt;
  ++p;
  const std::size_t specStart = p;
  const std::size_t digitsStart = p;
  std::size_t length = 0;
  while (p < text.size() && IsDigit(text[p])) {
    // Beyond any file's size: no reading by length can hold.
    if (length <= text.size()) length = length * 10 + static_cast<std::size_t>(text[p] - '0');
    ++p;
  }
  bool numeric = p > digitsStart;
  if (numeric && p < text.size() && text[p] == ':') {
    ++p;
    while (p < text.size() && IsNameChar(text[p])) ++p;
  }
  if (p < text.size() && text[p] != '>') {
    // A length that is no number ("-5", "abc", "5x"): the tag stands, its
    // value is read to the next tag.
    numeric = false;
    while (p < text.size() && p - specStart <= kMaxSpecifier && text[p] != '>' && text[p] != '<' &&
           !IsBlank(text[p]))
      ++p;
  }
  if (p >= text.size() || text[p] != '>') return std::nullopt;
  tag.Valued = true;
  if (numeric) tag.Length = length;
  tag.End = p + 1;
  return tag;
}

// Where the next tag begins at or after `at`; the end when none follows.
std::size_t NextTagAt(std::string_view text, std::size_t at) {
  for (std::size_t open = text.find('<', at); open != std::string_view::npos; open = text.find('<', open + 1))
    if (TagAt(text, open)) return open;
  return text.size();
}

// True when a tag, or the end of the file, follows `at` after blanks only.
bool TagOrEndFollows(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at == text.size() || (text[at] == '<' && TagAt(text, at));
}

// True when the text holds a record or header end: a value that would take
// one in has been given too long a length.
bool HoldsRecordEnd(std::string_view value) {
  for (std::size_t open = value.find('<'); open != std::string_view::npos; open = value.find('<', open + 1)) {
    const std::optional<Tag> tag = TagAt(value, open);
    if (tag && !tag->Valued) return true;
  }
  return false;
}

// A reading by length that ends at `end`: it holds when it stays within the
// file, a tag or the end of the file follows it, and it takes in no record
// end.
bool LengthHolds(std::string_view text, std::size_t start, std::size_t end) {
  return end <= text.size() && TagOrEndFollows(text, end) && !HoldsRecordEnd(text.substr(start, end - start));
}

std::string Decoded(std::string_view value) {
  if (IsValidUtf8(value)) return Utf8ToCp1252(value);
  return std::string(value);
}

std::string TrimmedRight(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

const std::string* AdifRecord::Find(std::string_view name) const {
  for (const AdifField& field : Fields)
    if (EqualsNoCase(field.Name, name)) return &field.Value;
  return nullptr;
}

AdifFile ReadAdif(std::string_view bytes) {
  AdifFile file;
  std::unordered_set<std::string> listed;
  AdifRecord pending;
  std::size_t at = 0;
  const auto complete = [&] {
    if (pending.Fields.empty()) return;
    if (!pending.Unreadable)
      for (const AdifField& field : pending.Fields)
        if (listed.insert(field.Name).second) file.Tags.push_back(field.Name);
    file.Records.push_back(std::move(pending));
    pending = {};
  };
  while (at < bytes.size()) {
    const std::size_t open = bytes.find('<', at);
    if (open == std::string_view::npos) break;
    const std::optional<Tag> tag = TagAt(bytes, open);
    if (!tag) {
      at = open + 1;
      continue;
    }
    if (!tag->Valued) {
      if (tag->Name == "EOR") complete();
      // At <EOH> the fields so far were the header's.
      pending = {};
      at = tag->End;
      continue;
    }
    const std::size_t start = tag->End;
    std::optional<std::size_t> end;
    if (tag->Length && *tag->Length <= bytes.size() - start) {
      const std::size_t byteEnd = start + *tag->Length;
      const std::size_t charEnd = CharacterEnd(bytes, start, *tag->Length);
      if (LengthHolds(bytes, start, byteEnd))
        end = byteEnd;
      else if (charEnd != byteEnd && LengthHolds(bytes, start, charEnd))
        end = charEnd;
    }
    if (end) {
      pending.Fields.push_back({tag->Name, Decoded(bytes.substr(start, *end - start))});
      at = *end;
    } else {
      // Nothing confirms the length: the value runs to the next tag.
      const std::size_t next = NextTagAt(bytes, start);
      pending.Fields.push_back({tag->Name, Decoded(TrimmedRight(bytes.substr(start, next - start)))});
      at = next;
    }
  }
  // Fields after the last record end: a record cut off.
  if (!pending.Fields.empty()) {
    pending.Unreadable = true;
    complete();
  }
  return file;
}
