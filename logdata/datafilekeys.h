// Key building of the contest data files: each function builds key
// keyNumber of the record given as its stored bytes, cut to 50 characters.
// A key number the table does not have leaves the key unchanged. The QSO
// and contest builders decode one record content once for all its keys
// (decodedrecordcache.h).
//
// Notation of the comments: L(n) is the five-character key form of a number,
// R(n) = L(99999999 - n), which sorts in descending order of n; P(s, w) is s
// cut or padded with blanks to w characters; D and T are the four-byte key
// forms of a day number and a time.
#pragma once

#include <cstdint>
#include <string>

// Key 1 of QZSETUP, QZSETUP2, QZKZ and QZLKTEMP: L(RecordId).
void BuildSetupKey(const std::uint8_t* record, int keyNumber, std::string& key);
void BuildLayoutKey(const std::uint8_t* record, int keyNumber, std::string& key);
void BuildContestExtraKey(const std::uint8_t* record, int keyNumber, std::string& key);
void BuildTempLogKey(const std::uint8_t* record, int keyNumber, std::string& key);

// QZKK: 1 ContestCode + P(ContestName, 25); 2 ContestCode + D(DateFrom);
// 3 L(RecordId); 4 ListFlag; 5 P(ContestName, 25).
void BuildContestKey(const std::uint8_t* record, int keyNumber, std::string& key);

// QZCCL: 1 P(Call, 14).
void BuildCallListKey(const std::uint8_t* record, int keyNumber, std::string& key);

// The 27 keys of a QSO file (B is the band letter, BC the BaseCall of Call):
//   1 D+T              10 B+P(Prefix,6)       19 P(MultiText1,6)
//   2 P(BC,14)+D+T     11 B+R(BandSerial)     20 P(Call2,6)
//   3 P(Locator,6)+D+T 12 B+R(BandQsoNumber)  21 B+P(DOK text,8)
//   4 L(RecordId)      13 L(QsoNumber)        22 B+P(MatchedPrefix,6)
//   5 P(Prefix,6)      14 B+DistrictLetter    23 B+P(Locator,6)
//   6 P(BC,14)         15 B+DistrictLetter2   24 ModeCode+R(ModeSerial)
//   7 '1' when Marked = 1, else a blank       25 B+P(StateOrPlz,2)
//   8 B+L(BandQsoNumber)                      26 P(StateOrPlz,2)
//   9 B+P(BC,14)+P(Mode,6)                    27 B+P(Call2,6)
//  16 DistrictLetter+DistrictLetter2
//  17 B+DistrictLetter, or B+DistrictLetter2 when DistrictLetter is 0 and
//     DistrictLetter2 is neither 0 nor a blank
//  18 P(DOK text,8)
void BuildContestQsoKey(const std::uint8_t* record, int keyNumber, std::string& key);

// Keys 1 to 18 of the QSO file, built the same way on an OldContestQsoRecord.
void BuildOldContestQsoKey(const std::uint8_t* record, int keyNumber, std::string& key);
