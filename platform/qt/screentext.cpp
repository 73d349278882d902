/*
 * Converts character by character through the Cp1252 tables, one byte to one UTF-16 unit.
 */
#include "screentext.h"

#include "cp1252.h"

#include <QList>

QString FromCp1252(std::string_view cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  for (char c : cp1252) out.append(QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<std::uint8_t>(c)))));
  return out;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // Through UCS-4, a character beyond the BMP is one code point and gives one byte.
  for (const uint cp : text.toUcs4()) out += static_cast<char>(CodePointToCp1252(cp));
  return out;
}
