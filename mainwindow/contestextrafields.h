// The one more datum that some contests ask of the participant (age, member
// number, club code, scoring group, yes/no answer, station description):
// for each such contest code a set-up routine, run at the end of the
// dialog's creation, and a check routine, run by the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TEingContestStd;

// The leading decimal number of a text: blanks skipped, an optional sign,
// the digits up to the first other character; 0 when there are none.
std::int32_t LeadingNumberValue(std::string_view text);

// The number field of a contest: what it shows for the extra number and the
// extra number it stores for its text.
std::string NumberFieldText(char contestCode, std::int32_t extraNumber);
std::int32_t NumberFieldValue(char contestCode, std::string_view text);

// The station description file of a contest ('b' "OQRP", 'j' "mssprint"):
// the directory, the prefix, the record id right-aligned in six places and
// ".STN"; nothing for another code.
std::optional<std::string> StationDescriptionFile(std::string_view directory, char contestCode,
                                                  std::int32_t recordId);
// The file's lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadStationDescription(const std::string& path);
// Writes the lines; false when the file cannot be written.
bool WriteStationDescription(const std::string& path, const std::vector<std::string>& lines);

// Runs the set-up of the contest, when it has one.
void SetupExtraFields(TEingContestStd& dialog, char contestCode);
// Runs the check of the contest; true when it has none or the value is given.
bool CheckExtraFields(TEingContestStd& dialog, char contestCode);
// Saves the station memo of 'b' and 'j' under the contest record's id when
// it is not empty; false when the file could not be written.
bool SaveStationMemo(TEingContestStd& dialog, char contestCode);

void SetupMvpFields(TEingContestStd& dialog);
bool CheckMvpFields(TEingContestStd& dialog);
void SetupOqrpStation(TEingContestStd& dialog);
bool CheckOqrpStation(TEingContestStd& dialog);
void SetupMsSprintStation(TEingContestStd& dialog);
bool CheckMsSprintStation(TEingContestStd& dialog);
void SetupFunkertagFields(TEingContestStd& dialog);
bool CheckFunkertagFields(TEingContestStd& dialog);
void SetupPartyAge(TEingContestStd& dialog);
bool CheckPartyAge(TEingContestStd& dialog);
void SetupHtpAge(TEingContestStd& dialog);
bool CheckHtpAge(TEingContestStd& dialog);
void SetupHscNumber(TEingContestStd& dialog);
bool CheckHscNumber(TEingContestStd& dialog);
void SetupNavalNumber(TEingContestStd& dialog);
bool CheckNavalNumber(TEingContestStd& dialog);
void SetupDswNumber(TEingContestStd& dialog);
bool CheckDswNumber(TEingContestStd& dialog);
void SetupDigNumber(TEingContestStd& dialog);
bool CheckDigNumber(TEingContestStd& dialog);
void SetupAgcwNumber(TEingContestStd& dialog);
bool CheckAgcwNumber(TEingContestStd& dialog);
void SetupRtcNumber(TEingContestStd& dialog);
bool CheckRtcNumber(TEingContestStd& dialog);
void SetupVfdbGroup(TEingContestStd& dialog);
bool CheckVfdbGroup(TEingContestStd& dialog);
void SetupBocDistrict(TEingContestStd& dialog);
bool CheckBocDistrict(TEingContestStd& dialog);
void SetupIparcMember(TEingContestStd& dialog);
bool CheckIparcMember(TEingContestStd& dialog);
void SetupQcwaNumber(TEingContestStd& dialog);
bool CheckQcwaNumber(TEingContestStd& dialog);
void SetupGrossraumNumber(TEingContestStd& dialog);
bool CheckGrossraumNumber(TEingContestStd& dialog);
