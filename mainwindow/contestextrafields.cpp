// The set-up and check of the extra groups, as each contest's row says.
#include "contestextrafields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "contestconfigcheck.h"
#include "configform.h"
#include "contestconfigdialog.h"
#include "messageboxes.h"
#include "opstring.h"
#include "qvedit.h"
#include "screentext.h"

namespace {

// A text-style row edits the contest's member text, cut to the row's maximum length, with no mask
// and normal case. Every other style shows the extra number through NumberFieldText; a Member
// style also clears the mask, and the other styles keep whatever mask the field already has.
void SetupNumberField(TEingContestStd& dialog, const ConfigFields& fields, char code) {
  ContestRecord& contest = dialog.Binding().Contest();
  dialog.groupZusatz->setVisible(true);
  dialog.Label15->setText(FromCp1252(fields.Caption ? fields.Caption : ""));
  dialog.Label16->setText(FromCp1252(fields.SecondCaption));
  dialog.eJahre->setMaxLength(fields.MaxLength);
  if (fields.Style == NumberStyle::Text) {
    dialog.eJahre->SetPictureMask("");
    dialog.eJahre->SetCharCase(ecNormal);
    dialog.eJahre->SetValue(CutText(contest.MemberText, fields.MaxLength));
    return;
  }
  if (fields.Style == NumberStyle::Member) dialog.eJahre->SetPictureMask("");
  const std::string text = NumberFieldText(code, contest.ExtraNumber);
  // The five places of "#####" must fit into the field.
  if (static_cast<int>(text.size()) > dialog.eJahre->maxLength())
    dialog.eJahre->setMaxLength(static_cast<int>(text.size()));
  dialog.eJahre->SetValue(text);
}

void SetupScoringGroup(TEingContestStd& dialog) {
  dialog.GroupZusatz2->setVisible(true);
  // Only stored numbers 0, 1 and 2 check a button; any other number leaves all three unchecked, so
  // ReadExtraFieldInput then reports group -1.
  switch (dialog.Binding().Contest().ExtraNumber) {
    case 0: dialog.rZusatz21->setChecked(true); break;
    case 1: dialog.rZusatz22->setChecked(true); break;
    case 2: dialog.rZusatz23->setChecked(true); break;
    default: break;
  }
}

// An own DOK that the row names answers "yes" ahead; it never answers "no".
void PresetAnswerFromDok(const ConfigFields& fields, ContestRecord& contest) {
  const std::string& dok = contest.StationDok;
  // The letter test needs a non-zero letter in the row and a non-empty DOK; with letter 'X', the
  // DOK "X12" is named and the DOK "Y12" is not.
  bool named = fields.YesDokLetter != 0 && !dok.empty() && dok[0] == fields.YesDokLetter;
  // Null entries in the list are skipped, and an earlier match is kept.
  for (const char* listed : fields.YesDoks) named = named || (listed != nullptr && dok == listed);
  // When the DOK is not named, YesNo keeps its stored value, so an earlier "ja" survives.
  if (named) contest.YesNo = 0xFF;
}

void SetupQuestion(TEingContestStd& dialog, const ConfigFields& fields) {
  // The preset runs before YesNo is read, so a named DOK shows "ja" checked the first time the
  // dialog opens.
  PresetAnswerFromDok(fields, dialog.Binding().Contest());
  dialog.GroupFrage->setVisible(true);
  dialog.GroupFrage->setTitle(FromCp1252(fields.Caption));
  dialog.eHMja->setVisible(true);
  dialog.eHMnein->setVisible(true);
  dialog.Label4->setText(FromCp1252(fields.SecondCaption));
  // The number group is hidden because the question takes its place.
  dialog.groupZusatz->setVisible(false);
  // Any non-zero YesNo counts as "ja", not just the 0xFF that the preset writes.
  const bool yes = dialog.Binding().Contest().YesNo != 0;
  dialog.eHMja->setChecked(yes);
  dialog.eHMnein->setChecked(!yes);
}

void SetupStation(TEingContestStd& dialog, const ConfigFields& fields, char code) {
  const ContestRecord& contest = dialog.Binding().Contest();
  dialog.groupzusatz3->setVisible(true);
  dialog.groupzusatz3->setTitle("Station");
  // The memo is filled only when the contest has a description file and that file can be read;
  // otherwise the memo keeps whatever text it already holds.
  if (const auto path = StationDescriptionFile(dialog.Binding().ProgramDirectory(), code, contest.RecordId)) {
    if (const auto lines = ReadStationDescription(*path)) {
      QStringList text;
      for (const std::string& line : *lines) text << FromCp1252(line);
      dialog.memogroupzusatz3->setPlainText(text.join('\n'));
    }
  }
  // An extra number of 2 checks the kit box and 3 checks the unique box; any other value leaves
  // both unchecked.
  if (fields.BuildKinds) {
    dialog.checkboxgroupzusatz3->setChecked(contest.ExtraNumber == 2);
    dialog.checkboxgroupzusatz3_2->setVisible(true);
    dialog.checkboxgroupzusatz3_2->setChecked(contest.ExtraNumber == 3);
  }
  // Hiding a box does not change its state, so the hidden RST boxes are also set: neither report
  // is fixed and the reports are unlocked.
  if (fields.FreeReports) {
    dialog.checkboxgroupzusatz3->setVisible(false);
    dialog.eaktrsts->setVisible(false);
    dialog.eaktrstr->setVisible(false);
    dialog.crstsnichtsperren->setVisible(false);
    dialog.eaktrsts->setChecked(false);
    dialog.eaktrstr->setChecked(false);
    dialog.crstsnichtsperren->setChecked(true);
  }
}

}  // namespace

// Reads every group whether or not the contest shows it; CheckExtraField uses only the values that
// match the row's kind.
ExtraFieldInput ReadExtraFieldInput(TEingContestStd& dialog) {
  ExtraFieldInput input;
  input.Text = FieldText(*dialog.eJahre);
  // The buttons are tested in order, and when none is checked the group is -1.
  input.Group = dialog.rZusatz21->isChecked()   ? 0
                : dialog.rZusatz22->isChecked() ? 1
                : dialog.rZusatz23->isChecked() ? 2
                                                : -1;
  input.Yes = dialog.eHMja->isChecked();
  input.MemoGiven = !dialog.memogroupzusatz3->toPlainText().isEmpty();
  input.BuiltKit = dialog.checkboxgroupzusatz3->isChecked();
  input.Unique = dialog.checkboxgroupzusatz3_2->isChecked();
  return input;
}

void SetupExtraFields(TEingContestStd& dialog, char contestCode) {
  const ConfigFields& fields = ConfigFieldsOf(contestCode);
  switch (fields.Kind) {
    case ExtraFieldKind::None: break;
    case ExtraFieldKind::Number: SetupNumberField(dialog, fields, contestCode); break;
    case ExtraFieldKind::ScoringGroup: SetupScoringGroup(dialog); break;
    case ExtraFieldKind::Question: SetupQuestion(dialog, fields); break;
    case ExtraFieldKind::Station: SetupStation(dialog, fields, contestCode); break;
  }
  // The fourth mode's caption is replaced whenever the row names one, whatever the row's kind.
  if (fields.FourthModeCaption) dialog.rPR->setText(FromCp1252(fields.FourthModeCaption));
}

bool CheckExtraFields(TEingContestStd& dialog, char contestCode) {
  const ConfigFields& fields = ConfigFieldsOf(contestCode);
  // The check writes the value into the contest copy even when it refuses, so a refused value is
  // still in the record afterwards.
  const std::optional<std::string> refusal =
      CheckExtraField(fields, contestCode, ReadExtraFieldInput(dialog), dialog.Binding().Contest());
  if (!refusal) return true;
  ShowInputError(kMissingInputHeading, *refusal);
  // Station rows put the focus on the memo; every other refusing kind, including the scoring group
  // and the question, puts it on the number field.
  if (fields.Kind == ExtraFieldKind::Station)
    dialog.SetActiveControl(dialog.memogroupzusatz3);
  else
    dialog.SetActiveControl(dialog.eJahre);
  return false;
}

bool SaveStationMemo(TEingContestStd& dialog, char contestCode) {
  const QString memo = dialog.memogroupzusatz3->toPlainText();
  // An empty memo writes nothing and counts as success, so an existing description file is left
  // unchanged.
  if (memo.isEmpty()) return true;
  const auto path =
      StationDescriptionFile(dialog.Binding().ProgramDirectory(), contestCode, dialog.Binding().Contest().RecordId);
  // A contest without a description file also counts as success.
  if (!path) return true;
  std::vector<std::string> lines;
  // Each line is converted to Windows-1252 before it is written, matching how SetupStation
  // converts lines when it reads them.
  for (const QString& line : memo.split('\n')) lines.push_back(ToCp1252(line));
  return WriteStationDescription(*path, lines);
}

// Each wrapper pair passes the same fixed contest code to the set-up and the check, so both read
// the same catalogue row.
void SetupMvpFields(TEingContestStd& dialog) { SetupExtraFields(dialog, 'V'); }
bool CheckMvpFields(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'V'); }
void SetupFunkertagFields(TEingContestStd& dialog) { SetupExtraFields(dialog, '5'); }
bool CheckFunkertagFields(TEingContestStd& dialog) { return CheckExtraFields(dialog, '5'); }
void SetupPartyAge(TEingContestStd& dialog) { SetupExtraFields(dialog, 'P'); }
bool CheckPartyAge(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'P'); }
void SetupHtpAge(TEingContestStd& dialog) { SetupExtraFields(dialog, 'q'); }
bool CheckHtpAge(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'q'); }
void SetupHscNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, '6'); }
bool CheckHscNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, '6'); }
void SetupNavalNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, 'i'); }
bool CheckNavalNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'i'); }
void SetupDswNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, 'p'); }
bool CheckDswNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'p'); }
void SetupDigNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, '7'); }
bool CheckDigNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, '7'); }
void SetupAgcwNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, 'f'); }
bool CheckAgcwNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'f'); }
void SetupRtcNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, '4'); }
bool CheckRtcNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, '4'); }
void SetupQcwaNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, 'k'); }
bool CheckQcwaNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'k'); }
void SetupGrossraumNumber(TEingContestStd& dialog) { SetupExtraFields(dialog, 'm'); }
bool CheckGrossraumNumber(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'm'); }
void SetupVfdbGroup(TEingContestStd& dialog) { SetupExtraFields(dialog, 'Y'); }
bool CheckVfdbGroup(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'Y'); }
void SetupBocDistrict(TEingContestStd& dialog) { SetupExtraFields(dialog, 'U'); }
bool CheckBocDistrict(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'U'); }
void SetupIparcMember(TEingContestStd& dialog) { SetupExtraFields(dialog, 'Z'); }
bool CheckIparcMember(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'Z'); }
void SetupOqrpStation(TEingContestStd& dialog) { SetupExtraFields(dialog, 'b'); }
bool CheckOqrpStation(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'b'); }
void SetupMsSprintStation(TEingContestStd& dialog) { SetupExtraFields(dialog, 'j'); }
bool CheckMsSprintStation(TEingContestStd& dialog) { return CheckExtraFields(dialog, 'j'); }
