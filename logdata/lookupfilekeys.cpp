/*
 * Builds index keys from stored record bytes by reading short strings and LongInts at fixed
 * offsets, padding or cutting them to fixed widths and joining them. Every key passes through
 * SetKey, which caps it at 50 characters. The three prefix files first decode the bytes into a
 * PrefixRecord and share keys 1 to 12 through BuildCommonPrefixKey; only QZPREFIX adds keys 13 and
 * 14. A key number a builder does not handle leaves the key unchanged.
 */
#include "lookupfilekeys.h"

#include "keystr.h"
#include "opdate.h"
#include "opstring.h"
#include "prefixrecord.h"
#include "recordbytes.h"
#include "textroutines.h"

namespace {

constexpr std::size_t MaxKeyLength = 50;

// Every builder stores its key through here, so no key can exceed 50 characters.
void SetKey(std::string& key, std::string text) {
  if (text.size() > MaxKeyLength) text.resize(MaxKeyLength);
  key = std::move(text);
}

std::string Text(const std::uint8_t* record, std::size_t offset, std::size_t capacity) {
  return ReadShortString(record, offset, capacity);
}

// The call, date and time key part of the note and QSL-via files.
std::string CallDateTime(const std::uint8_t* record, std::size_t callOffset,
                         std::size_t dateOffset) {
  // The time LongInt is read 4 bytes after the date; for QZQSLVIA the call is at 4, the date at 19
  // and the time at 23.
  return PadString(Text(record, callOffset, 14), 14) +
         DateToKeyStr(ReadLongInt(record, dateOffset)) +
         TimeToKeyStr(ReadLongInt(record, dateOffset + 4));
}

// Keys 1 to 12, shared by the three prefix files.
bool BuildCommonPrefixKey(const PrefixRecord& r, int keyNumber, std::string& key) {
  const std::string k = PadString(r.PrefixKey, 6);
  switch (keyNumber) {
    case 1:
      SetKey(key, k);
      return true;
    case 2:
      SetKey(key, PadString(r.DxccPrefix, 6) + k);
      return true;
    case 3:
      SetKey(key, k + PadString(r.VariantCode, 3));
      return true;
    case 4:
      SetKey(key, PadString(r.CqZone, 2) + k);
      return true;
    case 5:
      SetKey(key, PadString(r.ItuZone, 2) + k);
      return true;
    case 6:
      SetKey(key, PadString(r.Continent, 2) + k);
      return true;
    case 7:
      SetKey(key, PadString(UpperCaseGerman(r.EntityName), 30) + k);
      return true;
    case 8:
      SetKey(key, PadString(r.Remark, 8) + k);
      return true;
    case 9:
      SetKey(key, PadString(r.SpecialPrefix2, 6));
      return true;
    case 10: {
      const auto cls = static_cast<unsigned char>(r.EntryClass);
      // '*' gives code 2, a class of 'J' or above gives 1 ('K' gives 1, 'A' gives 0); the key
      // starts with this control byte, not with a digit character.
      const char c = cls == '*' ? 2 : (cls >= 'J' ? 1 : 0);
      SetKey(key, std::string(1, c) + k);
      return true;
    }
    case 11:
      SetKey(key, PadString(r.AliasPattern, 6));
      return true;
    case 12:
      SetKey(key, PadString(r.Redirect1, 6));
      return true;
    default:
      return false;
  }
}

}  // namespace

void BuildCallbookKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // The padded call is read once because key 1 and key 7 both use it.
  const std::string call = PadString(Text(record, 4, 10), 10);
  switch (keyNumber) {
    case 1:
      SetKey(key, call);
      break;
    case 2:
      SetKey(key, PadString(Text(record, 29, 6), 6));
      break;
    case 3:
      SetKey(key, PadString(Text(record, 22, 6), 6));
      break;
    case 4:
      SetKey(key, PadString(Text(record, 96, 10), 10));
      break;
    case 5:
      SetKey(key, PadString(Text(record, 43, 20), 20));
      break;
    case 6:
      // Right-aligning makes digit strings sort by length first: "7" becomes "   7", which sorts
      // before "  12" because a blank is below '1'.
      SetKey(key, PadLeftBlanks(Text(record, 107, 4), 4));
      break;
    case 7:
      SetKey(key, PadString(Text(record, 299, 8), 8) + call);
      break;
    default:
      if (keyNumber >= 8 && keyNumber <= 13)
        SetKey(key, PadString(Text(record, 233 + 11 * (keyNumber - 8), 10), 6));
      break;
  }
}

void BuildPrefixKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  PrefixRecord r;
  r.ReadFrom(record);
  // Keys 1 to 12 are finished here; only 13 and 14 fall through.
  if (BuildCommonPrefixKey(r, keyNumber, key)) return;
  if (keyNumber == 13) SetKey(key, LongToKeyStr(r.DxccNumber));
  // Unlike key 10's class code, key 14 begins with the raw EntryClass character.
  if (keyNumber == 14) SetKey(key, std::string(1, r.EntryClass) + PadString(r.DxccPrefix, 6));
}

void BuildPrefixChoiceKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  PrefixRecord r;
  r.ReadFrom(record);
  // The result is ignored, so keys above 12 leave the key unchanged for QZPREFEE and QZPREFES.
  BuildCommonPrefixKey(r, keyNumber, key);
}

void BuildProfileKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  if (keyNumber == 1) SetKey(key, LongToKeyStr(ReadLongInt(record, 4)));
  if (keyNumber == 2) SetKey(key, PadString(Text(record, 8, 20), 20));
}

void BuildCallNoteKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  if (keyNumber == 1) SetKey(key, PadString(Text(record, 4, 10), 10));
}

void BuildLogNoteKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  // Key 1 is key 2 with the QSO id's key form put in front.
  if (keyNumber == 1) SetKey(key, LongToKeyStr(ReadLongInt(record, 4)) + CallDateTime(record, 8, 23));
  if (keyNumber == 2) SetKey(key, CallDateTime(record, 8, 23));
}

void BuildQslViaKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  if (keyNumber == 1) SetKey(key, CallDateTime(record, 4, 19));
}

void BuildCallDataKey(const std::uint8_t* record, int keyNumber, std::string& key) {
  switch (keyNumber) {
    case 1:
      SetKey(key, PadString(Text(record, 4, 10), 10));
      break;
    case 2:
      SetKey(key, PadString(Text(record, 15, 5), 5));
      break;
    case 3:
      SetKey(key, PadString(Text(record, 21, 5), 5));
      break;
    case 4:
      // The 9-character field is padded to 10, so the key always ends with at least one blank.
      SetKey(key, PadString(Text(record, 27, 9), 10));
      break;
    case 5:
      SetKey(key, std::string(1, static_cast<char>(record[37])));
      break;
    case 6:
      SetKey(key, PadLeftBlanks(Text(record, 59, 5), 5));
      break;
    case 7:
      // The 5-character field is cut to 3 for the key, matching key length 3 of QZCALL's key 7.
      SetKey(key, PadString(Text(record, 65, 5), 3));
      break;
    default:
      break;
  }
}
