/*
 * Reads and writes files as lists of lines, and moves lines into and out of plain-text memos. File
 * names are Windows-1252 and are turned into UTF-8 paths. Memo text passes through ToCp1252 and
 * FromCp1252.
 */
#include "textfilelines.h"

#include "cp1252.h"
#include "screentext.h"
#include "textlines.h"

#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

std::filesystem::path PathOf(const std::string& fileName) { return std::filesystem::path(Cp1252ToUtf8(fileName)); }

}  // namespace

std::optional<std::vector<std::string>> ReadTextLines(const std::string& fileName) {
  std::error_code error;
  // An empty name fails before the filesystem is touched. The error_code overload keeps
  // is_regular_file from throwing.
  if (fileName.empty() || !std::filesystem::is_regular_file(PathOf(fileName), error)) return std::nullopt;
  std::ifstream file(PathOf(fileName), std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return SplitTextLines(bytes);
}

bool TextFileExists(const std::string& fileName) {
  std::error_code error;
  return !fileName.empty() && std::filesystem::is_regular_file(PathOf(fileName), error);
}

bool WriteTextLines(const std::string& fileName, const std::vector<std::string>& lines) {
  if (fileName.empty()) return false;
  std::ofstream file(PathOf(fileName), std::ios::binary | std::ios::trunc);
  if (!file) return false;
  // Every line, the last included, ends with CR LF.
  for (const std::string& line : lines) file << line << "\r\n";
  file.close();
  // Closing flushes the file, so a write error surfaces in fail().
  return !file.fail();
}

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  QStringList parts = memo.toPlainText().split(QLatin1Char('\n'));
  // "a\nb\n" gives two lines, and an empty memo's single empty part is removed, giving no lines.
  if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(parts.size()));
  for (const QString& part : parts) lines.push_back(ToCp1252(part));
  return lines;
}

void SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QString text;
  // Every line gets '\n', which MemoLines strips again, so lines round-trip.
  for (const std::string& line : lines) text += FromCp1252(line) + QLatin1Char('\n');
  memo.setPlainText(text);
}
