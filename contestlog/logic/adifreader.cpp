#include "adifreader.h"

#include <algorithm>
#include <optional>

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
// count as one character (any other byte counts as one); clamped to the end.
std::size_t CharacterEnd(std::string_view text, std::size_t at, std::size_t count) {
  for (std::size_t i = 0; i < count && at < text.size(); ++i) at += std::max<std::size_t>(1, Utf8SequenceAt(text, at));
  return std::min(at, text.size());
}

// True when only blanks lie between `at` and the next "<" or the end.
bool TagOrEndFollows(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at == text.size() || text[at] == '<';
}

struct Tag {
  std::string Name;  // upper case
  std::optional<std::size_t> Length;  // none for a bare tag
  std::size_t End = 0;  // just after the ">"
};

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
  const std::size_t digitsStart = p;
  std::size_t length = 0;
  while (p < text.size() && IsDigit(text[p])) {
    // Beyond any file's size: the value runs to the end.
    if (length < text.size()) length = length * 10 + static_cast<std::size_t>(text[p] - '0');
    ++p;
  }
  if (p == digitsStart || p >= text.size()) return std::nullopt;
  if (text[p] == ':') {
    ++p;
    while (p < text.size() && IsNameChar(text[p])) ++p;
    if (p >= text.size()) return std::nullopt;
  }
  if (text[p] != '>') return std::nullopt;
  tag.Length = length;
  tag.End = p + 1;
  return tag;
}

std::string Decoded(std::string_view value) {
  if (IsValidUtf8(value)) return Utf8ToCp1252(value);
  return std::string(value);
}

void AddTagName(AdifFile& file, const std::string& name) {
  if (std::find(file.Tags.begin(), file.Tags.end(), name) == file.Tags.end()) file.Tags.push_back(name);
}

}  // namespace

const std::string* AdifRecord::Find(std::string_view name) const {
  for (const AdifField& field : Fields)
    if (EqualsNoCase(field.Name, name)) return &field.Value;
  return nullptr;
}

AdifFile ReadAdif(std::string_view bytes) {
  AdifFile file;
  AdifRecord pending;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t open = bytes.find('<', at);
    if (open == std::string_view::npos) break;
    const std::optional<Tag> tag = TagAt(bytes, open);
    if (!tag) {
      at = open + 1;
      continue;
    }
    if (!tag->Length) {
      if (tag->Name == "EOR" && !pending.Fields.empty()) {
        for (const AdifField& field : pending.Fields) AddTagName(file, field.Name);
        file.Records.push_back(std::move(pending));
      }
      // At <EOH> the fields so far were the header's.
      pending = {};
      at = tag->End;
      continue;
    }
    const std::size_t start = tag->End;
    const std::size_t byteEnd = std::min(bytes.size(), start + *tag->Length);
    std::size_t end = byteEnd;
    const std::size_t charEnd = CharacterEnd(bytes, start, *tag->Length);
    if (charEnd != byteEnd && !TagOrEndFollows(bytes, byteEnd) && TagOrEndFollows(bytes, charEnd)) end = charEnd;
    pending.Fields.push_back({tag->Name, Decoded(bytes.substr(start, end - start))});
    at = end;
  }
  return file;
}
