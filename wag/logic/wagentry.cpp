/*
 * Turns the typed fields of the WAG log window into a ContestQsoRecord and stores it in the log
 * table. Around that it reads times and dates, checks frequency segments and bands, builds report
 * and exchange pieces, presets the sent number, searches duplicates, finds the next QSO, band
 * serial and band numbers, and writes band change markers. Table calls report through the global
 * ShellStatus, 0 meaning success, and share the table's record buffer; searches made on behalf of
 * another record save and restore that buffer. SaveWagQso expects NextWagNumbers' result and a
 * record filled by WagEntryToRecord. The DOK and name look-ups try the callbook first, then the
 * call data table.
 */
#include "wagentry.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bandtable.h"
#include "callsign.h"
#include "datatable.h"
#include "inputcompletion.h"
#include "dxcc.h"
#include "keystr.h"
#include "prefixrecord.h"
#include "lookupfields.h"
#include "lookupfiles.h"
#include "opdate.h"
#include "opstring.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

// Log table indexes: 9 is band, base call and mode for duplicates; 11 and 12 are band with serial
// and band number; 13 is the QSO number.
constexpr int kDupeKey = 9;
constexpr int kBandSerialKey = 11;
constexpr int kBandNumberKey = 12;
constexpr int kQsoNumberKey = 13;

// The text has the picture's form: a digit wherever the picture has a letter.
bool MatchesPicture(std::string_view picture, std::string_view text) {
  // Only equal lengths can match; e.g. "12:05:00" fits "hh:mm:ss", "12:5:00" does not.
  if (picture.size() != text.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (std::isalpha(static_cast<unsigned char>(picture[i])) ? !digit : text[i] != picture[i]) return false;
  }
  return true;
}

}  // namespace

const char* const kWagTrainingBandsOnly = "Im Ausbildungscontest sind nur 80m- und 40m-Band erlaubt.";
const char* const kWagBandPlanNote = "Bitte beachten Sie die Bandplanempfehlungen in der Contest-Ausschreibung.";

// A completed "hh:mm" gets ":00", so "14:05" reads as 14:05:00; text of any other form gives -1.
std::int32_t ReadWagTime(const std::string& typed) {
  std::string text = CompleteTimeText(typed);
  if (text.size() == 5) text += ":00";
  if (!MatchesPicture("hh:mm:ss", text)) return -1;
  return ParseTimePicture("hh:mm:ss", text);
}

// Zero or negative parse results also give -1, so -1 is the only result for no date.
std::int32_t ReadWagDate(const std::string& typed) {
  const std::string text = CompleteDateText(typed);
  if (!MatchesPicture("dd.mm.yyyy", text)) return -1;
  const std::int32_t date = ParseDatePicture("dd.mm.yyyy", text);
  return date > 0 ? date : -1;
}

namespace {

// A frequency in whole Hz at the resolution it is typed in (four decimals
// of MHz, 100 Hz): the record's 4-byte float is off by up to 2 Hz (3.560
// is stored as 3.5599999, 21.450 as 21.449999), and the rounding brings
// back what was typed.
std::int64_t TypedHz(double mhz) { return std::llround(mhz * 1e4) * 100; }

}  // namespace

// Returns false inside any listed segment and true elsewhere; e.g. the float 3.5599999 rounds to
// 3560000 Hz, on the first segment's lower bound, so false.
bool WagFrequencyAllowed(double mhz) {
  // The segments in Hz, bounds included.
  static const std::int64_t segments[][2] = {{3560000, 3600000},   {3650000, 3703000},   {7040000, 7050000},
                                             {7080000, 7143000},   {14060000, 14125000}, {14277000, 14350000},
                                             {21347000, 21450000}, {28222000, 28400000}};
  const std::int64_t hz = TypedHz(mhz);
  for (const auto& s : segments)
    if (hz >= s[0] && hz <= s[1]) return false;
  return true;
}

// Gives back the typed MHz from the record's float, e.g. 21.449999 becomes 21.45.
double WagFrequencyAsTyped(float mhz) { return static_cast<double>(TypedHz(mhz)) / 1e6; }

// Band index 0 means no WAG band. Starters may use only the letters 'b' and 'c'. Either refusal
// returns band 0 with its text; acceptance returns the band with empty text.
WagBandChoice WagBandChosen(char band, char category) {
  if (WagBandIndex(band) == 0) return {0, kWagBandPlanNote};
  if (category == 'C' && band != 'b' && band != 'c') return {0, kWagTrainingBandsOnly};
  return {band, ""};
}

WagBandChoice WagBandOfFrequency(double mhz, char category) {
  return WagBandChosen(ToBaender::CodeOfFrequency(mhz), category);
}

// For SSB the report is padded to 3 and its third place blanked, so "59" and "599" both become "59
// ". Other modes get a 9 added to a two-character report, "57" to "579"; anything else is returned
// untrimmed.
std::string CompleteWagRst(const std::string& rst, const std::string& mode) {
  if (TrimBlanks(mode) == "SSB") {
    std::string r = PadString(rst, 3);
    r[2] = ' ';
    return r;
  }
  const std::string trimmed = TrimBlanks(rst);
  return trimmed.size() == 2 ? trimmed + "9" : rst;
}

// The report fills three places, then the number follows, cut to 9; e.g. "59" and "B01" make "59
// B01".
std::string WagExchangePiece(const std::string& rst, const std::string& number) {
  return (PadString(rst, 3) + number).substr(0, 9);
}

// Only one or two digits are zero-padded to three, "7" to "007"; empty, longer or non-digit text
// is returned as typed.
std::string PadWagReceivedNumber(const std::string& number) {
  const std::string trimmed = TrimBlanks(number);
  if (trimmed.empty() || trimmed.size() > 2 || !IsAllDigits(trimmed)) return number;
  return std::string(3 - trimmed.size(), '0') + trimmed;
}

// 'D' sends the trimmed own DOK, or without one falls through to the serial like 'A'. Starters
// send the DOK's first capital letter (a blank when there is none), a blank and the
// participations, cut to 6. 'E' and others get empty text.
std::string WagSentNumberPreset(char category, const std::string& ownDok, const std::string& participations,
                                std::int32_t serial) {
  const std::string dok = TrimBlanks(ownDok);
  switch (category) {
    case 'D':
      if (!dok.empty()) return dok;
      [[fallthrough]];
    case 'A': return FormatLongByPicture("#@@@", serial);
    case 'C': {
      const char letter = FirstCapitalLetter(dok);
      return (std::string(1, letter != 0 ? letter : ' ') + " " + participations).substr(0, 6);
    }
    default: return {};
  }
}

// Scans index 4, skipping band markers, and reads what follows the three report places of each
// sent piece. Only digit strings of up to 9 characters count, so DOKs are skipped and stoi stays
// in int range. A null log gives 0.
std::int32_t HighestWagSentSerial(DataTable* log) {
  std::int32_t highest = 0;
  if (!log) return 0;
  for (FirstRecord(log, 4); ShellStatus == 0; NextRecord(log, 4)) {
    ContestQsoRecord q;
    q.ReadFrom(GetRecordBuffer(log));
    if (q.IsBandChangeMarker()) continue;
    const std::string sent = TrimBlanks(q.SentExchange1.size() > 3 ? q.SentExchange1.substr(3) : std::string());
    if (!sent.empty() && sent.size() <= 9 && IsAllDigits(sent)) highest = std::max(highest, std::stoi(sent));
  }
  return highest;
}

// 'E' takes the DOK from the sent piece, 'A' and 'D' from the received one; starters get nothing.
// All-digit text counts as a serial, and calls that IsGermanWagCall rejects give empty text.
std::string WagCallbookDok(const ContestQsoRecord& qso, char category) {
  const std::string& piece = category == 'E' ? qso.SentExchange1 : qso.ReceivedExchange1;
  if (category != 'A' && category != 'D' && category != 'E') return {};
  const std::string dok = TrimBlanks(piece.size() > 3 ? piece.substr(3) : std::string());
  if (dok.empty() || IsAllDigits(dok) || !IsGermanWagCall(qso.Call)) return {};
  return dok;
}

// An empty call is never a duplicate. The key is the band letter, the base call padded to 14 and
// the mode padded to 6; the buffer is restored because a found record would overwrite it.
bool IsWagDuplicate(DataTable* log, const ContestQsoRecord& qso) {
  if (TrimBlanks(qso.Call).empty()) return false;
  std::uint8_t* buffer = GetRecordBuffer(log);
  std::uint8_t saved[ContestQsoRecord::Size];
  std::memcpy(saved, buffer, sizeof saved);
  FindRecord(log, kDupeKey,
             std::string(1, qso.Band) + PadString(BaseCall(qso.Call, true), 14) + PadString(qso.Mode, 6));
  const bool found = ShellStatus == 0;
  std::memcpy(buffer, saved, sizeof saved);
  return found;
}

// Each number keeps its WagNumbers default when its search fails. The band searches key on the
// band letter with LongToKeyStr(0) and use the hit only when its Band equals band, so a hit from
// another band leaves the default.
WagNumbers NextWagNumbers(DataTable* log, char band) {
  WagNumbers n;
  ContestQsoRecord r;
  LastRecord(log, kQsoNumberKey);
  if (ShellStatus == 0) {
    r.ReadFrom(GetRecordBuffer(log));
    n.QsoNumber = r.QsoNumber + 1;
  }
  SearchRecord(log, kBandSerialKey, std::string(1, band) + LongToKeyStr(0));
  if (ShellStatus == 0) {
    r.ReadFrom(GetRecordBuffer(log));
    if (r.Band == band) n.BandSerial = r.BandSerial + 1;
  }
  SearchRecord(log, kBandNumberKey, std::string(1, band) + LongToKeyStr(0));
  if (ShellStatus == 0) {
    r.ReadFrom(GetRecordBuffer(log));
    if (r.Band == band) n.BandNumber = r.BandQsoNumber + 1;
  }
  return n;
}

// A marker is a default record whose Band is the band left, BandChangeMark the band moved to and
// BandQsoNumber the given number.
ContestQsoRecord WagBandMarker(char bandLeft, char bandTo, std::int32_t bandNumber) {
  ContestQsoRecord marker;
  marker.Band = bandLeft;
  marker.BandChangeMark = bandTo;
  marker.BandQsoNumber = bandNumber;
  return marker;
}

bool AddWagBandMarker(DataTable* log, char bandLeft, char bandTo, std::int32_t bandNumber) {
  // Clearing first keeps the previous record's fields out of the marker.
  ClearRecordBuffer(log);
  WagBandMarker(bandLeft, bandTo, bandNumber).WriteTo(GetRecordBuffer(log));
  AddRecord(log);
  return ShellStatus == 0;
}

// Duplicates return before anything is written. After AddRecord the record is read back from the
// buffer, so qso holds what the table stored, and only then is the score counted with its points.
WagSaveResult SaveWagQso(DataTable* log, WagScore& score, ContestQsoRecord& qso, const WagNumbers& numbers,
                         char qslSend) {
  if (IsWagDuplicate(log, qso)) return WagSaveResult::Duplicate;
  qso.Points = WagQsoPoints(qso, score.Category);
  qso.QsoNumber = numbers.QsoNumber;
  qso.BandSerial = numbers.BandSerial;
  qso.BandQsoNumber = numbers.BandNumber;
  qso.ModeSerial = 0;
  qso.QslSent = qslSend;
  qso.RecordId = 0;
  qso.BandChangeMark = 0;
  qso.WriteTo(GetRecordBuffer(log));
  AddRecord(log);
  if (ShellStatus != 0) return WagSaveResult::Failed;
  qso.ReadFrom(GetRecordBuffer(log));
  CountSavedWagQso(score, qso.Points);
  return WagSaveResult::Saved;
}

namespace {

std::string UnslashZeros(std::string text) {
  for (char& c : text)
    if (c == '\xD8') c = '0';
  return text;
}

// Trims and lower-cases everything, then upper-cases the first character, e.g. " mÜLLER" gives
// "Müller".
std::string Capitalised(const std::string& text) {
  std::string s = LowerCaseGerman(TrimBlanks(text));
  if (!s.empty()) s = UpperCaseGerman(s.substr(0, 1)) + s.substr(1);
  return s;
}

// Runs the look-up with the table's record buffer saved and put back.
template <typename F>
std::string KeepingBuffer(DataTable* table, std::size_t size, F&& look) {
  // A null table returns empty text without calling look. The found text is trimmed after the
  // buffer is put back.
  if (!table) return {};
  std::uint8_t* buffer = GetRecordBuffer(table);
  std::string saved(reinterpret_cast<const char*>(buffer), size);
  std::string found = look();
  std::memcpy(buffer, saved.data(), size);
  return TrimBlanks(found);
}

// The key is the base call padded to 10. Only empty text from the callbook leads to the call data
// table, whose text is converted from OEM umlauts.
std::string LookUp(const std::string& call, int callbookField, int callDataField) {
  const std::string key = PadString(BaseCall(call, true), 10);
  std::string found = KeepingBuffer(CallbookTable, CallbookRecordSize, [&] {
    std::string text;
    FindRecord(CallbookTable, 1, key);
    if (ShellStatus == 0) ReadCallbookField(callbookField, text);
    return text;
  });
  if (!found.empty()) return found;
  return KeepingBuffer(CallDataTable, CallDataRecordSize, [&] {
    std::string text;
    FindRecord(CallDataTable, 1, key);
    if (ShellStatus == 0) ReadCallDataField(callDataField, text);
    return OemToAnsiUmlauts(text);
  });
}

}  // namespace

// Blanks and hyphens become '/', e.g. "DL1ABC-P" becomes "DL1ABC/P". The name is capitalised and
// cut to 20 before it is joined with the QTH, and that cut name is returned. Date and time become
// -1 when they do not fit their pictures.
std::string WagEntryToRecord(const WagEntryTexts& typed, ContestQsoRecord& qso) {
  std::string call = TrimBlanks(typed.Call);
  for (char& c : call)
    if (c == '-' || c == ' ') c = '/';
  qso.Call = UnslashZeros(call);
  const std::string name = Capitalised(typed.Name).substr(0, 20);
  qso.NameQth = ComposeNameQth(name, Capitalised(typed.Qth));
  qso.Frequency = typed.Frequency;
  qso.QsoDate = ReadWagDate(typed.Date);
  qso.QsoTime = ReadWagTime(typed.Time);
  qso.ReceivedExchange1 = WagExchangePiece(typed.ReceivedRst, UnslashZeros(typed.ReceivedNumber));
  qso.SentExchange1 = WagExchangePiece(typed.SentRst, typed.SentNumber);
  qso.Call2 = UnslashZeros(TrimBlanks(typed.Call2));
  return name;
}

// withLetter also resets both district letters; the DOK parts are always cleared. A piece of three
// characters or fewer after trimming has no DOK. Otherwise the text after the report splits into
// six characters and the next two; e.g. "599B01" gives DokPart1 "B01" and letter 'B'.
void SetWagDistrict(ContestQsoRecord& qso, const std::string& piece, bool withLetter) {
  if (withLetter) {
    qso.DistrictLetter = 0;
    qso.DistrictLetter2 = ' ';
  }
  qso.DokPart1.clear();
  qso.DokPart2.clear();
  if (TrimBlanks(piece).size() <= 3) return;
  const std::string dok = piece.substr(3);
  qso.DokPart1 = dok.substr(0, 6);
  qso.DokPart2 = dok.size() > 6 ? dok.substr(6, 2) : std::string();
  if (withLetter) qso.DistrictLetter = FirstCapitalLetter(dok);
}

std::string LookUpWagName(const std::string& call) { return LookUp(call, 4, 5); }

std::string LookUpWagDok(const std::string& call) { return LookUp(call, 6, 7).substr(0, 8); }

// A DOK already typed after the report is kept. Otherwise the looked-up DOK goes behind the
// report's three places, cut to 9, e.g. "59 " and "B01" give "59 B01".
std::string PrefillWagDok(const std::string& receivedPiece, const std::string& call) {
  if (!TrimBlanks(receivedPiece.size() > 3 ? receivedPiece.substr(3) : std::string()).empty()) return receivedPiece;
  const std::string dok = LookUpWagDok(call);
  if (dok.empty()) return receivedPiece;
  return (PadString(receivedPiece, 3).substr(0, 3) + dok).substr(0, 9);
}

// Returns false without a callbook table or with an empty DOK. A call not yet in the callbook
// first gets a new record holding only the call; then the DOK field is written and the record
// modified.
bool StoreWagCallbookDok(const std::string& call, const std::string& dok) {
  if (!CallbookTable || TrimBlanks(dok).empty()) return false;
  const std::string key = PadString(BaseCall(call, true), 10);
  FindRecord(CallbookTable, 1, key);
  if (ShellStatus != 0) {
    ClearRecordBuffer(CallbookTable);
    // The call: a string of 10 (length byte, then the text) at offset 4.
    const std::string stored = TrimBlanks(key).substr(0, 10);
    CallbookBuffer[4] = static_cast<std::uint8_t>(stored.size());
    std::memcpy(CallbookBuffer + 5, stored.data(), stored.size());
    AddRecord(CallbookTable);
    if (ShellStatus != 0) return false;
  }
  WriteCallbookField(6, TrimBlanks(dok));
  ModifyRecord(CallbookTable);
  return ShellStatus == 0;
}

// Only 'D' with no fixed prefix looks up the DXCC entry, while points are recomputed in every
// case. A found entry stores the matched key and the second special prefix when present, else the
// DXCC prefix, with SpecialPrefix 0xFF marking the second. Without an entry the prefix is cleared,
// and the result is false unless the trimmed call has at most two characters.
bool WagPrefixMulti(ContestQsoRecord& qso, char category) {
  bool result = true;
  if (category == 'D' && qso.PrefixFixed == 0) {
    std::uint8_t choiceMade = 0;
    if (FindDxccForCall(qso.Call, qso.QsoDate, 0, choiceMade) == 0 && PrefixBuffer) {
      PrefixRecord p;
      p.ReadFrom(PrefixBuffer);
      qso.MatchedPrefix = p.PrefixKey.substr(0, 6);
      const bool second = !TrimBlanks(p.SpecialPrefix2).empty();
      qso.Prefix = (second ? p.SpecialPrefix2 : p.DxccPrefix).substr(0, 6);
      qso.SpecialPrefix = second ? 0xFF : 0;
    } else {
      qso.Prefix.clear();
      qso.SpecialPrefix = 0;
      result = TrimBlanks(qso.Call).size() <= 2;
    }
  }
  qso.Points = WagQsoPoints(qso, category);
  return result;
}
