/*
 * Reads and writes a ContestQsoRecord through the common QSO field map plus its own fields,
 * copying the stored bytes first so unmapped ones survive. The exchange helpers turn the four
 * parts into one text of at most 20 characters and back.
 */
#include "contestqsorecord.h"

#include <cstring>

#include "qsofieldmap.h"
#include "recordbytes.h"

namespace {

template <class Record, class Io>
constexpr void MapFields(Record& r, const Io& io) {
  MapCommonQsoFields(r, io);
  io.String(197, 2, r.ReceivedExchange2);
  io.String(200, 2, r.SentExchange2);
  io.Single(203, r.Frequency);
  io.String(207, 2, r.ReceivedExchange3);
  io.String(210, 2, r.SentExchange3);
  io.Word(213, r.ModeSerial);
  io.Byte(215, r.NotCounted);
}

// Stops the build when the mapped fields end beyond Size.
static_assert(FieldMapEnd<ContestQsoRecord>([](auto& r, const auto& io) { MapFields(r, io); }) <= ContestQsoRecord::Size);

std::string Cut(std::string text, std::size_t width) {
  if (text.size() > width) text.resize(width);
  return text;
}

// Characters first..last (counted from 1) of the text; empty when the text
// ends before the first.
std::string Piece(const std::string& text, std::size_t first, std::size_t last) {
  // substr clamps at the end, so "12345678901" gives "01" for 10..11 and, being shorter than 12,
  // empty for 12..13.
  if (text.size() < first) return {};
  return text.substr(first - 1, last - first + 1);
}

std::string JoinExchange(const std::string& p1, const std::string& p2, const std::string& p3,
                         const std::string& p4) {
  std::string text = p1;
  // The parts are appended without padding, so "599" + "AB" gives "599AB"; SplitExchange reads
  // fixed columns and returns the same parts only when the first part fills 9 characters and the
  // next two fill 2.
  text = Cut(text + p2, 11);
  text = Cut(text + p3, 13);
  return Cut(text + p4, 20);
}

void SplitExchange(const std::string& text, std::string& p1, std::string& p2, std::string& p3,
                   std::string& p4) {
  // Columns 1..9, 10..11, 12..13 and 14..20 match the cuts at 11, 13 and 20 in JoinExchange.
  p1 = Piece(text, 1, 9);
  p2 = Piece(text, 10, 11);
  p3 = Piece(text, 12, 13);
  p4 = Piece(text, 14, 20);
}

}  // namespace

void ContestQsoRecord::ReadFrom(const std::uint8_t* record) {
  std::memcpy(Bytes.data(), record, Size);
  MapFields(*this, RecordReader(record));
}

void ContestQsoRecord::WriteTo(std::uint8_t* record) const {
  std::memcpy(record, Bytes.data(), Size);
  MapFields(*this, RecordWriter(record));
}

std::string ContestQsoRecord::GetSentExchange() const {
  return JoinExchange(SentExchange1, SentExchange2, SentExchange3, SentExchange4);
}

std::string ContestQsoRecord::GetReceivedExchange() const {
  return JoinExchange(ReceivedExchange1, ReceivedExchange2, ReceivedExchange3,
                      ReceivedExchange4);
}

void ContestQsoRecord::SetSentExchange(const std::string& text) {
  SplitExchange(text, SentExchange1, SentExchange2, SentExchange3, SentExchange4);
}

void ContestQsoRecord::SetReceivedExchange(const std::string& text) {
  SplitExchange(text, ReceivedExchange1, ReceivedExchange2, ReceivedExchange3,
                ReceivedExchange4);
}

// The two DOK parts are joined and cut to 8 characters.
std::string ContestQsoRecord::DokText() const { return Cut(DokPart1 + DokPart2, 8); }

std::string ComposeNameQth(const std::string& name, const std::string& qth) {
  std::string text;
  for (const std::string* part : {&name, &qth}) {
    // The separator is added even when a part is empty, so ("", "") gives ";"; semicolons inside
    // the parts are dropped, making it the only one, as in ("Ann;e", "Bonn") giving "Anne;Bonn".
    if (part == &qth) text += ';';
    for (char c : *part)
      if (c != ';') text += c;
  }
  // A name of 30 or more characters pushes the separator and the qth past the cut.
  return Cut(text, 30);
}
