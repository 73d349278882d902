// The one more datum that some contests ask of the participant (age, member
// number, club code, scoring group, yes/no answer, station description), as
// the contest's catalogue row describes it: the set-up, run at the end of
// the dialog's creation, and the check, run by the store (its decisions are
// in contestconfigstore.h).
#pragma once

#include "contestconfigstore.h"

class TEingContestStd;

// What the extra groups of the dialog hold now.
ExtraFieldInput ReadExtraFieldInput(TEingContestStd& dialog);

// Runs the set-up of the contest, when it has one.
void SetupExtraFields(TEingContestStd& dialog, char contestCode);
// Runs the check of the contest; true when it has none or the value is given.
// A missing value is shown and its field made the active control.
bool CheckExtraFields(TEingContestStd& dialog, char contestCode);
// Saves the station memo of 'b' and 'j' under the contest record's id when
// it is not empty; false when the file could not be written.
bool SaveStationMemo(TEingContestStd& dialog, char contestCode);

// The set-up and check of each contest by name; all of them do what the
// contest's row says.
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
