/*
 * Builds the index keys of the contest data files from a record's stored bytes. The record-id
 * files read only the LongInt at offset 4, and the call list decodes its record on each call. The
 * contest and both QSO builders decode through a per-thread cache. The QSO file and the
 * predecessor's log share keys 1 to 18 through one template over their two record types, and every
 * key passes through SetKey.
 */
#include "datafilekeys.h"

#include "calllistrecord.h"
#include "callsign.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "decodedrecordcache.h"
#include "keystr.h"
#include "modecode.h"
#include "oldcontestqsorecord.h"
#include "opdate.h"
#include "recordbytes.h"
#include "textroutines.h"

namespace {

constexpr std::size_t MaxKeyLength = 50;

// L(99999999 - n), with the difference wrapped to 32 bits.
std::string DescendingKeyStr(std::int32_t value) {
  // The difference is computed in 64 bits so extreme values do not overflow before the cast. For
  // example, 10 gives 99999989 and 20 gives 99999979, so the higher value gets the smaller key; -1
  // gives 100000000.
  return LongToKeyStr(static_cast<std::int32_t>(std::int64_t{99999999} - value));
}

void SetKey(std::string& key, std::string text) {
  // Longer texts are cut to their first 50 characters; shorter ones are kept as they are, without
  // padding.
  if (text.size() > MaxKeyLength) text.resize(MaxKeyLength);
  key = std::move(text);
}

void BuildRecordIdKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // Only key 1 exists for these files; any other number leaves key untouched.
  if (keyNumber == 1) SetKey(key, LongToKeyStr(ReadLongInt(record, 4)));
}

// Keys 1 to 18 are shared by the QSO file and the predecessor's log, whose
// fields for them have the same names.
template <class Record>
bool BuildCommonQsoKey(const Record& r, int keyNumber, std::string& key) {
  const std::string band(1, r.Band);
  // These are lambdas, so the date-time and base call are built only for the keys that use them.
  const auto dateTime = [&] { return DateToKeyStr(r.QsoDate) + TimeToKeyStr(r.QsoTime); };
  const auto baseCall = [&] { return PadString(BaseCall(r.Call, true), 14); };
  switch (keyNumber) {
    case 1:
      SetKey(key, dateTime());
      return true;
    case 2:
      SetKey(key, baseCall() + dateTime());
      return true;
    case 3:
      SetKey(key, PadString(r.Locator, 6) + dateTime());
      return true;
    case 4:
      SetKey(key, LongToKeyStr(r.RecordId));
      return true;
    case 5:
      SetKey(key, PadString(r.Prefix, 6));
      return true;
    case 6:
      SetKey(key, baseCall());
      return true;
    case 7:
      // Only the value 1 marks a record; every other value, including other nonzero ones, gives
      // the blank.
      SetKey(key, r.Marked == 1 ? "1" : " ");
      return true;
    case 8:
      SetKey(key, band + LongToKeyStr(r.BandQsoNumber));
      return true;
    case 9:
      SetKey(key, band + baseCall() + PadString(r.Mode, 6));
      return true;
    case 10:
      SetKey(key, band + PadString(r.Prefix, 6));
      return true;
    case 11:
      SetKey(key, band + DescendingKeyStr(r.BandSerial));
      return true;
    case 12:
      SetKey(key, band + DescendingKeyStr(r.BandQsoNumber));
      return true;
    case 13:
      SetKey(key, LongToKeyStr(r.QsoNumber));
      return true;
    case 14:
      SetKey(key, band + r.DistrictLetter);
      return true;
    case 15:
      SetKey(key, band + r.DistrictLetter2);
      return true;
    case 16:
      // The brace form always builds exactly two characters, so a 0 letter still takes its place
      // in the key.
      SetKey(key, std::string{r.DistrictLetter, r.DistrictLetter2});
      return true;
    case 17: {
      char letter = r.DistrictLetter;
      // For example, DistrictLetter 0 with DistrictLetter2 'B' gives band + 'B'. When
      // DistrictLetter2 is blank or 0, the key stays band + the 0 character.
      if (letter == 0 && r.DistrictLetter2 != 0 && r.DistrictLetter2 != ' ') {
        letter = r.DistrictLetter2;
      }
      SetKey(key, band + letter);
      return true;
    }
    case 18:
      SetKey(key, PadString(r.DokText(), 8));
      return true;
    default:
      return false;
  }
}

}  // namespace

void BuildSetupKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  BuildRecordIdKey(record, keyNumber, key);
}

void BuildLayoutKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  BuildRecordIdKey(record, keyNumber, key);
}

void BuildContestExtraKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  BuildRecordIdKey(record, keyNumber, key);
}

void BuildTempLogKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  BuildRecordIdKey(record, keyNumber, key);
}

void BuildContestKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // thread_local gives each thread its own cache, so builders running on different threads never
  // share a decoded record.
  thread_local DecodedRecordCache<ContestRecord> decoded;
  const ContestRecord& r = decoded.Decode(record);
  const std::string code(1, r.ContestCode);
  switch (keyNumber) {
    case 1:
      SetKey(key, code + PadString(r.ContestName, 25));
      break;
    case 2:
      SetKey(key, code + DateToKeyStr(r.DateFrom));
      break;
    case 3:
      SetKey(key, LongToKeyStr(r.RecordId));
      break;
    case 4:
      SetKey(key, std::string(1, r.ListFlag));
      break;
    case 5:
      SetKey(key, PadString(r.ContestName, 25));
      break;
    default:
      break;
  }
}

void BuildCallListKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // Only key 1 exists, and the record is decoded in full on every call, with no cache.
  if (keyNumber != 1) return;
  CallListRecord r;
  r.ReadFrom(record);
  SetKey(key, PadString(r.Call, 14));
}

void BuildContestQsoKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  thread_local DecodedRecordCache<ContestQsoRecord> decoded;
  const ContestQsoRecord& r = decoded.Decode(record);
  // Keys 1 to 18 are handled here; only 19 to 27 reach the switch below.
  if (BuildCommonQsoKey(r, keyNumber, key)) return;
  const std::string band(1, r.Band);
  switch (keyNumber) {
    case 19:
      SetKey(key, PadString(r.MultiText1, 6));
      break;
    case 20:
      SetKey(key, PadString(r.Call2, 6));
      break;
    case 21:
      SetKey(key, band + PadString(r.DokText(), 8));
      break;
    case 22:
      SetKey(key, band + PadString(r.MatchedPrefix, 6));
      break;
    case 23:
      SetKey(key, band + PadString(r.Locator, 6));
      break;
    case 24:
      SetKey(key, ModeNameToCode(r.Mode) + DescendingKeyStr(r.ModeSerial));
      break;
    case 25:
      SetKey(key, band + PadString(r.StateOrPlz, 2));
      break;
    case 26:
      SetKey(key, PadString(r.StateOrPlz, 2));
      break;
    case 27:
      SetKey(key, band + PadString(r.Call2, 6));
      break;
    default:
      break;
  }
}

void BuildOldContestQsoKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  thread_local DecodedRecordCache<OldContestQsoRecord> decoded;
  const OldContestQsoRecord& r = decoded.Decode(record);
  // The result is ignored, so a number above 18 leaves key unchanged.
  BuildCommonQsoKey(r, keyNumber, key);
}
