#include "rtfreader.h"

#include "cp1252.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Letters beyond this are consumed but not stored. Every known word is shorter, so a cut-off word
// matches none of them.
constexpr std::size_t kMaxWordLength = 32;
// Digit runs are clamped here, so a long parameter cannot overflow the 64-bit accumulator.
constexpr std::int64_t kMaxParameter = 2147483647;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -1 marks a non-hex character, which ends HexEscape's digit loop.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose content is never text.
bool IsSkippedDestination(std::string_view word) {
  static constexpr std::string_view kSkipped[] = {
      "author",     "buptim",      "colorschememapping", "colortbl",  "comment",    "company",
      "creatim",    "datastore",   "doccomm",            "docvar",    "fldinst",    "filetbl",
      "fonttbl",    "footer",      "footerf",            "footerl",   "footerr",    "footnote",
      "generator",  "header",      "headerf",            "headerl",   "headerr",    "info",
      "keywords",   "latentstyles", "listoverridetable", "listtable", "nonshppict", "object",
      "objdata",    "operator",    "pgdsctbl",           "pict",      "printim",    "revtbl",
      "revtim",     "rsidtbl",     "shpinst",            "stylesheet", "subject",   "template",
      "themedata",  "title",       "userprops",          "xmlnstbl",
  };
  // Linear, case-sensitive exact match.
  return std::find(std::begin(kSkipped), std::end(kSkipped), word) != std::end(kSkipped);
}

// The character a text-producing control word stands for, 0 for none.
char32_t WordCharacter(std::string_view word) {
  struct Entry {
    std::string_view word;
    char32_t cp;
  };
  static constexpr Entry kWords[] = {
      {"par", U'\n'},       {"line", U'\n'},      {"sect", U'\n'},     {"page", U'\n'},
      {"row", U'\n'},       {"tab", U'\t'},       {"cell", U'\t'},     {"emdash", 0x2014},
      {"endash", 0x2013},   {"emspace", U' '},    {"enspace", U' '},   {"qmspace", U' '},
      {"bullet", 0x2022},   {"lquote", 0x2018},   {"rquote", 0x2019},  {"ldblquote", 0x201C},
      {"rdblquote", 0x201D},
  };
  // A result of 0 means "no character" to the caller, so no entry may map to U+0000.
  for (const Entry& e : kWords)
    if (e.word == word) return e.cp;
  return 0;
}

// Single use: Read moves the collected output out of the reader.
class RtfReader {
 public:
  // The root group keeps groups_ from ever being empty, because CloseGroup never pops it.
  explicit RtfReader(std::string_view input) : in_(input) { groups_.push_back(GroupState{}); }

  std::string Read() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      switch (c) {
        case '{': OpenGroup(); break;
        case '}': CloseGroup(); break;
        case '\\': ControlSequence(); break;
        // Raw line ends in RTF source are not text.
        case '\r':
        case '\n': break;
        default: {
          const auto byte = static_cast<std::uint8_t>(c);
          // Tab is the only control byte kept; other bytes below 0x20 are dropped.
          if (byte == '\t') Text(U'\t');
          else if (byte >= 0x20) Text(Cp1252ToCodePoint(byte));
          break;
        }
      }
    }
    // A high surrogate still waiting at the end of input becomes U+FFFD.
    FlushSurrogate();
    return std::move(out_);
  }

 private:
  struct GroupState {
    std::int64_t uc = 1;   // fallback characters after \uN
    bool skip = false;     // the group's text is not shown
  };

  GroupState& Current() { return groups_.back(); }
  // In overflow, groups_.back() is the deepest real group, so overflow_ must be checked
  // separately.
  bool Dropping() const { return overflow_ > 0 || groups_.back().skip; }

  void OpenGroup() {
    fallback_ = 0;
    // groups_.size() includes the root, so 256 nested groups are kept and the 257th '{' starts
    // counting overflow. Inside overflow, every '{' counts too, so the matching '}' brings the
    // reader back to the right depth.
    if (overflow_ > 0 || groups_.size() > static_cast<std::size_t>(kRtfMaxGroupDepth)) {
      ++overflow_;
      return;
    }
    groups_.push_back(groups_.back());
    // Lets the next control word or \* mark this group as a destination.
    groupStart_ = true;
  }

  void CloseGroup() {
    fallback_ = 0;
    groupStart_ = false;
    // An unmatched '}' at the root is ignored.
    if (overflow_ > 0) --overflow_;
    else if (groups_.size() > 1) groups_.pop_back();
  }

  // One character of the document's text (or of a fallback being skipped).
  void Text(char32_t cp) {
    groupStart_ = false;
    if (fallback_ > 0) {
      --fallback_;
      return;
    }
    Emit(cp);
  }

  void Emit(char32_t cp) {
    if (Dropping()) return;
    if (highSurrogate_ != 0) {
      if (cp >= 0xDC00 && cp <= 0xDFFF) {
        AppendUtf8(out_, 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (cp - 0xDC00));
        highSurrogate_ = 0;
        return;
      }
      // A high surrogate followed by something other than a low surrogate becomes U+FFFD, and cp
      // is then handled normally.
      FlushSurrogate();
    }
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      highSurrogate_ = cp;
      return;
    }
    if (cp >= 0xDC00 && cp <= 0xDFFF) cp = kReplacement;
    AppendUtf8(out_, cp);
  }

  void FlushSurrogate() {
    if (highSurrogate_ == 0) return;
    highSurrogate_ = 0;
    AppendUtf8(out_, kReplacement);
  }

  // Called with pos_ just past the backslash.
  void ControlSequence() {
    if (pos_ >= in_.size()) return;  // a lone backslash at the end
    const char c = in_[pos_];
    // pos_ is left on the letter so that ControlWord reads the whole word.
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++pos_;
    switch (c) {
      case '\'': HexEscape(); break;
      case '\\':
      case '{':
      case '}': Text(static_cast<unsigned char>(c)); break;
      case '~': Text(0x00A0); break;
      case '_': Text(U'-'); break;
      // A backslash before a raw line end acts as a paragraph break.
      case '\r':
      case '\n': Text(U'\n'); break;
      case '*':
        // An ignorable destination: its content is never plain text.
        if (groupStart_ && overflow_ == 0) Current().skip = true;
        break;
      default:  // \- optional hyphen, \| \: and unknown symbols
        // An unknown symbol counts as one fallback character.
        if (fallback_ > 0) --fallback_;
        break;
    }
  }

  // Reads at most two hex digits. With fewer (for example \'4x or a truncated end), nothing is
  // emitted, the digits read are lost, and the escape still counts as one fallback character.
  void HexEscape() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos_ < in_.size()) {
      const int v = HexValue(in_[pos_]);
      if (v < 0) break;
      value = value * 16 + v;
      ++digits;
      ++pos_;
    }
    if (digits == 2) Text(Cp1252ToCodePoint(static_cast<std::uint8_t>(value)));
    else if (fallback_ > 0) --fallback_;
  }

  // Parses letters, an optional '-' (only when a digit follows), digits clamped to kMaxParameter,
  // and one optional delimiting space.
  void ControlWord() {
    std::string word;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
      if (word.size() < kMaxWordLength) word += in_[pos_];
      ++pos_;
    }
    bool hasParameter = false;
    bool negative = false;
    std::int64_t parameter = 0;
    if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParameter = true;
      parameter = std::min(parameter * 10 + (in_[pos_] - '0'), kMaxParameter);
      ++pos_;
    }
    if (negative) parameter = -parameter;
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    const bool atGroupStart = groupStart_;
    groupStart_ = false;

    // Handled before the fallback check, so binary data is skipped even while fallback characters
    // are pending.
    if (word == "bin") {
      // Binary data of the given length follows; it may claim more than is left.
      const std::int64_t length = hasParameter ? std::max<std::int64_t>(parameter, 0) : 0;
      // The skip is capped at the bytes left, so pos_ never passes in_.size().
      pos_ += static_cast<std::size_t>(std::min<std::int64_t>(length, static_cast<std::int64_t>(in_.size() - pos_)));
      if (fallback_ > 0) --fallback_;
      return;
    }
    if (fallback_ > 0) {
      --fallback_;
      return;
    }
    if (word == "u") {
      if (!hasParameter) return;
      std::int64_t value = parameter < 0 ? parameter + 65536 : parameter;
      if (value < 0 || value > 0xFFFF) value = kReplacement;
      // Emit rather than Text, so the character itself does not use up a fallback count.
      Emit(static_cast<char32_t>(value));
      fallback_ = Current().uc;
      return;
    }
    if (overflow_ > 0) return;  // nothing below shows, and the shared state must not change
    if (word == "uc") {
      // No parameter resets to 1. A negative one gives 0, so no fallback is skipped.
      Current().uc = hasParameter ? std::max<std::int64_t>(parameter, 0) : 1;
      return;
    }
    // atGroupStart was captured before groupStart_ was cleared, so "{\fonttbl" hides its group
    // while "{\b \fonttbl" does not.
    if (atGroupStart && IsSkippedDestination(word)) {
      Current().skip = true;
      return;
    }
    // Formatting words such as \b or \fs24 produce nothing.
    if (const char32_t cp = WordCharacter(word)) Emit(cp);
  }

  // A view: the input must outlive the reader.
  std::string_view in_;
  std::size_t pos_ = 0;
  std::vector<GroupState> groups_;
  std::size_t overflow_ = 0;  // groups opened beyond the depth limit
  bool groupStart_ = false;   // nothing but "{" read in the current group so far
  std::int64_t fallback_ = 0;
  // Pending high surrogate; 0 when none is waiting.
  char32_t highSurrogate_ = 0;
  std::string out_;
};

// CR LF and a lone CR each become one "\n". Every other byte, LF included, goes through the
// Windows-1252 mapping. The reserve is only a lower bound, since UTF-8 can be longer.
std::string PlainText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<std::uint8_t>(text[i]);
    if (byte == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\n';
    } else {
      AppendUtf8(out, Cp1252ToCodePoint(byte));
    }
  }
  return out;
}

}  // namespace

std::string RtfToText(std::string_view rtf) {
  // substr returns the whole view when it is shorter than 5 bytes, so such input is treated as
  // plain. The check is case-sensitive and accepts "{\rtf1".
  if (rtf.substr(0, 5) != "{\\rtf") return PlainText(rtf);
  return RtfReader(rtf).Read();
}
