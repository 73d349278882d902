/*
 * Reads a member list file whole into lines, answers the per-contest look-ups on those lines,
 * appends QSO partners and writes the lines back. Load records whether the file was read, missing
 * or unreadable. Add and the look-ups work only on the lines in memory, and WriteBack later
 * replaces the file from them.
 */
#include "memberlist.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "textlines.h"

namespace {

constexpr std::size_t kMemberTextWidth = 8;

// The n-th column (from 1): the text after the (n-1)-th ";" up to the next
// ";" or the line's end; none when the line has fewer ";".
std::optional<std::string> Column(const std::string& line, int n) {
  // Example: Column("12;DL1ABC", 2) skips past the first ';' and returns "DL1ABC"; an n of 1 or
  // less returns the text before the first ';' and never nothing.
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t at = line.find(';', start);
    if (at == std::string::npos) return std::nullopt;
    start = at + 1;
  }
  const std::size_t end = line.find(';', start);
  return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Cut(const std::string& text) { return text.substr(0, kMemberTextWidth); }

std::string WithoutSeparators(const std::string& text) {
  std::string clean;
  for (char c : text)
    if (c != ';' && c != '\r' && c != '\n') clean += c;
  return clean;
}

// Repeats write until every byte is out: a short write continues at the next byte, an interrupted
// one is retried, and an error or a zero-length write gives false.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

MemberListFile MemberListFile::Load(const std::string& path) {
  MemberListFile list;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    list.source_ = errno == ENOENT ? Source::Missing : Source::Unreadable;
    return list;
  }
  struct stat info {};
  std::string bytes;
  // Only a regular file is read; a failed fstat, a directory or another special file counts as
  // unreadable, as does a read error below.
  bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  char block[8192];
  while (read) {
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read = false;
    if (n <= 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!read) {
    list.source_ = Source::Unreadable;
    return list;
  }
  list.source_ = Source::Read;
  list.lines_ = SplitTextLines(bytes);
  return list;
}

const std::string* MemberListFile::LineOf(const std::string& baseCall) const {
  if (baseCall.empty()) return nullptr;
  for (const std::string& line : lines_) {
    // compare of the text before the first ';' with the call is equal only for the same text and
    // length, so "DL1A" does not match a line of "DL1AB".
    const std::size_t first = line.find(';');
    if (first != std::string::npos && line.compare(0, first, baseCall) == 0)
      return &line;
  }
  return nullptr;
}

void MemberListFile::Add(const std::string& baseCall, const std::string& memberText) {
  const std::string call = WithoutSeparators(baseCall);
  if (LineOf(call)) return;
  lines_.push_back(call + ";;" + WithoutSeparators(memberText));
}

bool MemberListFile::WriteBack(const std::string& path) const {
  // An unreadable list reports success without touching the file, so the empty list in memory does
  // not replace it.
  if (source_ == Source::Unreadable) return true;
  std::string bytes;
  for (const std::string& line : lines_) bytes += line + "\r\n";
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // fsync before the rename puts the new bytes on disk before they take the old file's name; any
  // failure removes the temporary file and leaves the old list as it was.
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

std::optional<std::string> MemberListFileOf(char contestCode, bool onlyQcwa) {
  // 'k' is checked before onlyQcwa, so the QCWA list is offered in every build.
  if (contestCode == 'k') return "qcwa.csv";
  if (onlyQcwa) return std::nullopt;
  switch (contestCode) {
    case '6':
      return "hsc.csv";
    case 'i':
      return "naval.csv";
    case 'p':
      return "dsw.csv";
    case 'n':
      return "ibfd.csv";
    default:
      return std::nullopt;
  }
}

std::string QcwaMemberText(const MemberListFile& list, const std::string& baseCall) {
  const std::string* line = list.LineOf(baseCall);
  if (!line) return {};
  const std::size_t first = line->find(';');
  const std::size_t second = line->find(';', first + 1);
  const std::string text = Cut(line->substr((second == std::string::npos ? first : second) + 1));
  return text.find("OP") == std::string::npos ? text : std::string();
}

std::string HscMemberText(const MemberListFile& list, const std::string& baseCall) {
  std::string text;
  if (const std::string* line = list.LineOf(baseCall)) {
    // The closing ';' is looked for after the cut: "DL1ABC;123;" gives "123", and with eight or
    // more characters the ';' is already cut off.
    text = Cut(line->substr(line->find(';') + 1));
    if (!text.empty() && text.back() == ';') text.pop_back();
    if (text.find("OP") != std::string::npos) text.clear();
  }
  return text.empty() ? "NM" : text;
}

std::string NavalMemberText(const MemberListFile& list, const std::string& baseCall) {
  if (baseCall.empty()) return {};
  for (const std::string& line : list.Lines())
    if (Column(line, 2) == baseCall) return Cut("MF" + Cut(*Column(line, 1)));
  return {};
}

std::string DswMemberText(const MemberListFile& list, const std::string& baseCall) {
  const std::string* line = list.LineOf(baseCall);
  if (!line) return {};
  std::string text = Column(*line, 4).value_or("");
  if (text.empty()) text = Column(*line, 5).value_or("");
  return Cut(text);
}
