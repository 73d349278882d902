// Key building of the family's lookup files: each function builds key
// keyNumber of the record given as its stored bytes. A key number the table
// does not have leaves the key unchanged.
//
// Notation: P(s, w) is s cut or padded with blanks to w characters, R(s, w)
// s right-aligned with blanks in w places, L(n) the five-character key form
// of a number, D and T the four-byte key forms of a day number and a time.
// Offsets are those of the record layouts in lookupfiles.h.
#pragma once

#include <cstdint>
#include <string>

// QZCBUCH: 1 P(call, 10); 2 P(field 1, 6); 3 P(field 2, 6); 4 P(field 3, 10);
// 5 P(field 4, 20); 6 R(field 5, 4); 7 P(field 6, 8) + P(call, 10);
// 8 to 13 P(field 8 to 13, 6).
void BuildCallbookKey(const std::uint8_t* record, int keyNumber, std::string& key);

// QZPREFIX, with K = P(PrefixKey, 6) and C the class as a character code (2
// when EntryClass is '*', 1 when it is 'J' or above, else 0): 1 K;
// 2 P(DxccPrefix, 6) + K; 3 K + P(VariantCode, 3); 4 P(CqZone, 2) + K;
// 5 P(ItuZone, 2) + K; 6 P(Continent, 2) + K; 7 P(upper-case EntityName, 30)
// + K; 8 P(Remark, 8) + K; 9 P(SpecialPrefix2, 6); 10 C + K;
// 11 P(AliasPattern, 6); 12 P(Redirect1, 6); 13 L(DxccNumber);
// 14 EntryClass + P(DxccPrefix, 6).
void BuildPrefixKey(const std::uint8_t* record, int keyNumber, std::string& key);
// QZPREFEE and QZPREFES: keys 1 to 12 of QZPREFIX.
void BuildPrefixChoiceKey(const std::uint8_t* record, int keyNumber, std::string& key);

// QZPRO: 1 L(RecordId); 2 P(profile name, 20).
void BuildProfileKey(const std::uint8_t* record, int keyNumber, std::string& key);
// QZCNOTE: 1 P(call, 10).
void BuildCallNoteKey(const std::uint8_t* record, int keyNumber, std::string& key);
// QZLNOTE: 1 L(QSO id) + P(call, 14) + D(date) + T(time);
// 2 P(call, 14) + D(date) + T(time).
void BuildLogNoteKey(const std::uint8_t* record, int keyNumber, std::string& key);
// QZQSLVIA: 1 P(call, 14) + D(date) + T(time).
void BuildQslViaKey(const std::uint8_t* record, int keyNumber, std::string& key);
// QZCALL: 1 P(call, 10); 2 P(field 1, 5); 3 P(field 2, 5); 4 P(field 3, 10);
// 5 field 4 (one character); 6 R(field 6, 5); 7 P(field 7, 3).
void BuildCallDataKey(const std::uint8_t* record, int keyNumber, std::string& key);
