#include "wagentry.h"

#include <cctype>
#include <cstring>

#include "bandtable.h"
#include "callsign.h"
#include "datatable.h"
#include "inputcompletion.h"
#include "keystr.h"
#include "opdate.h"
#include "opstring.h"
#include "shellerror.h"
#include "textroutines.h"

namespace {

constexpr int kDupeKey = 9;
constexpr int kBandSerialKey = 11;
constexpr int kBandNumberKey = 12;
constexpr int kQsoNumberKey = 13;

// The text has the picture's form: a digit wherever the picture has a letter.
bool MatchesPicture(std::string_view picture, std::string_view text) {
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

std::int32_t ReadWagTime(const std::string& typed) {
  std::string text = CompleteTimeText(typed);
  if (text.size() == 5) text += ":00";
  if (!MatchesPicture("hh:mm:ss", text)) return -1;
  return ParseTimePicture("hh:mm:ss", text);
}

std::int32_t ReadWagDate(const std::string& typed) {
  const std::string text = CompleteDateText(typed);
  if (!MatchesPicture("dd.mm.yyyy", text)) return -1;
  const std::int32_t date = ParseDatePicture("dd.mm.yyyy", text);
  return date > 0 ? date : -1;
}

bool WagFrequencyAllowed(double mhz) {
  static const double segments[][2] = {{3.560, 3.600},   {3.650, 3.703},   {7.040, 7.050},
                                       {7.080, 7.143},   {14.060, 14.125}, {14.277, 14.350},
                                       {21.347, 21.450}, {28.222, 28.400}};
  // Typed bounds are compared at kHz resolution so that 3.560 lies inside.
  const double khz = mhz * 1000.0;
  for (const auto& s : segments)
    if (khz >= s[0] * 1000.0 - 1e-6 && khz <= s[1] * 1000.0 + 1e-6) return false;
  return true;
}

WagBandChoice WagBandChosen(char band, char category) {
  if (WagBandIndex(band) == 0) return {0, kWagBandPlanNote};
  if (category == 'C' && band != 'b' && band != 'c') return {0, kWagTrainingBandsOnly};
  return {band, ""};
}

WagBandChoice WagBandOfFrequency(double mhz, char category) {
  return WagBandChosen(ToBaender::CodeOfFrequency(mhz), category);
}

std::string CompleteWagRst(const std::string& rst, const std::string& mode) {
  if (TrimBlanks(mode) == "SSB") {
    std::string r = PadString(rst, 3);
    r[2] = ' ';
    return r;
  }
  const std::string trimmed = TrimBlanks(rst);
  return trimmed.size() == 2 ? trimmed + "9" : rst;
}

std::string WagExchangePiece(const std::string& rst, const std::string& number) {
  return (PadString(rst, 3) + number).substr(0, 9);
}

std::string PadWagReceivedNumber(const std::string& number) {
  const std::string trimmed = TrimBlanks(number);
  if (trimmed.empty() || trimmed.size() > 2 || !IsAllDigits(trimmed)) return number;
  return std::string(3 - trimmed.size(), '0') + trimmed;
}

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

bool AddWagBandMarker(DataTable* log, char bandLeft, char bandTo, std::int32_t bandNumber) {
  ClearRecordBuffer(log);
  ContestQsoRecord marker;
  marker.Band = bandLeft;
  marker.BandChangeMark = bandTo;
  marker.BandQsoNumber = bandNumber;
  marker.WriteTo(GetRecordBuffer(log));
  AddRecord(log);
  return ShellStatus == 0;
}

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
