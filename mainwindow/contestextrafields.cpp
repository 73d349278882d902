// Station description files ("OQRP" or "mssprint", the record id in six
// places right-aligned with blanks, ".STN") are plain Windows-1252 text:
//
//   line 1 bytes, CR (0x0D), LF (0x0A)
//   line 2 bytes, CR, LF
//   ...
//
// one line of the station memo per file line, every line ended by CR LF.
// Reading accepts lines ended by LF alone as well.
#include "contestextrafields.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <fstream>
#include <sstream>

#include "contestconfigcheck.h"
#include "contestconfigdialog.h"
#include "messageboxes.h"
#include "opstring.h"
#include "qvedit.h"
#include "screentext.h"

namespace {

const char* const kMissingHeading = "Eingabedaten unvollst\xE4ndig!";

bool Refuse(TEingContestStd& dialog, QWidget& field, const std::string& text) {
  ShowInputError(kMissingHeading, text);
  dialog.SetActiveControl(&field);
  return false;
}

std::string FieldText(TqvEdit& edit) {
  std::string text;
  edit.GetValue(text);
  return text;
}

// Number fields in groupZusatz.
enum class NumberKind { Age, Hsc, Member, Text };

struct NumberField {
  char Code;
  NumberKind Kind;
  const char* Label15;  // nullptr: emptied
  const char* Label16;
  int MaxLength;
  const char* Refusal;  // nullptr: no refusal
};

const NumberField kNumberFields[] = {
    {'P', NumberKind::Age, nullptr, "Lebensalter:", 2,
     "Sie haben keine Angabe \xFC" "ber Ihr Lebensalter get\xE4tigt."},
    {'q', NumberKind::Age, nullptr, "Lebensalter:", 2,
     "Sie haben keine Angabe \xFC" "ber Ihr Lebensalter get\xE4tigt."},
    {'6', NumberKind::Hsc, nullptr, "HSC-Nr:", 4,
     "Sie haben keine Angabe \xFC" "ber die HSC-Mitgliedschaft get\xE4tigt."},
    {'7', NumberKind::Member, nullptr, "DIG-Nr:", 4,
     "Sie haben keine Angabe \xFC" "ber die DIG-Mitgliedschaft get\xE4tigt."},
    {'f', NumberKind::Member, nullptr, "AGCW-Nr:", 4,
     "Sie haben keine Angabe \xFC" "ber die AGCW-Mitgliedschaft get\xE4tigt."},
    {'4', NumberKind::Member, nullptr, "RTC-Nr:", 4,
     "Sie haben keine Angabe \xFC" "ber die RTC-Mitgliedschaft get\xE4tigt."},
    {'k', NumberKind::Member, nullptr, "QCWA-Nr:", 5, nullptr},
    {'m', NumberKind::Member, nullptr, "Teilnehmer-Nr:", 5, "Sie haben keine Teilnehmernummer eingegeben."},
    {'i', NumberKind::Text, "Naval Club-K\xFCrzel und Nr:", "(max.6 Zeichen)", 6,
     "Sie haben keine Angabe \xFC" "ber die Naval-Mitgliedschaft get\xE4tigt."},
    {'p', NumberKind::Text, "DSW oder Paddel-Nr:", "(max.6 Zeichen)", 6, nullptr},
};

const NumberField* FindNumberField(char code) {
  for (const NumberField& field : kNumberFields)
    if (field.Code == code) return &field;
  return nullptr;
}

// The non-Naval class of the Naval contest needs no club code.
constexpr int kNavalNonMemberCategory = 5;

void SetupNumberField(TEingContestStd& dialog, char code) {
  const NumberField& field = *FindNumberField(code);
  ContestRecord& contest = dialog.Binding().Contest();
  dialog.groupZusatz->setVisible(true);
  dialog.Label15->setText(FromCp1252(field.Label15 ? field.Label15 : ""));
  dialog.Label16->setText(FromCp1252(field.Label16));
  dialog.eJahre->setMaxLength(field.MaxLength);
  if (field.Kind == NumberKind::Text) {
    dialog.eJahre->SetPictureMask("");
    dialog.eJahre->SetCharCase(ecNormal);
    dialog.eJahre->SetValue(CutText(contest.MemberText, field.MaxLength));
    return;
  }
  if (field.Kind != NumberKind::Age && field.Kind != NumberKind::Hsc) dialog.eJahre->SetPictureMask("");
  const std::string text = NumberFieldText(code, contest.ExtraNumber);
  // The five places of "#####" must fit into the field.
  if (static_cast<int>(text.size()) > dialog.eJahre->maxLength())
    dialog.eJahre->setMaxLength(static_cast<int>(text.size()));
  dialog.eJahre->SetValue(text);
}

bool CheckNumberField(TEingContestStd& dialog, char code) {
  const NumberField& field = *FindNumberField(code);
  ContestRecord& contest = dialog.Binding().Contest();
  const std::string text = FieldText(*dialog.eJahre);
  if (field.Kind == NumberKind::Text) {
    contest.MemberText = CutText(text, 6);
    if (code == 'i' && contest.Category == kNavalNonMemberCategory) return true;
  } else {
    contest.ExtraNumber = NumberFieldValue(code, text);
  }
  if (field.Refusal && text.empty()) return Refuse(dialog, *dialog.eJahre, field.Refusal);
  return true;
}

void SetupQuestion(TEingContestStd& dialog, const char* caption, const char* question) {
  dialog.GroupFrage->setVisible(true);
  dialog.GroupFrage->setTitle(FromCp1252(caption));
  dialog.eHMja->setVisible(true);
  dialog.eHMnein->setVisible(true);
  dialog.Label4->setText(FromCp1252(question));
  dialog.groupZusatz->setVisible(false);
  const bool yes = dialog.Binding().Contest().YesNo != 0;
  dialog.eHMja->setChecked(yes);
  dialog.eHMnein->setChecked(!yes);
}

bool CheckQuestion(TEingContestStd& dialog) {
  dialog.Binding().Contest().YesNo = dialog.eHMja->isChecked() ? 0xFF : 0;
  return true;
}

void SetupStation(TEingContestStd& dialog, char code) {
  const ContestRecord& contest = dialog.Binding().Contest();
  dialog.groupzusatz3->setVisible(true);
  dialog.groupzusatz3->setTitle("Station");
  if (const auto path = StationDescriptionFile(dialog.Binding().ProgramDirectory(), code, contest.RecordId)) {
    if (const auto lines = ReadStationDescription(*path)) {
      QStringList text;
      for (const std::string& line : *lines) text << FromCp1252(line);
      dialog.memogroupzusatz3->setPlainText(text.join('\n'));
    }
  }
}

bool CheckStationMemo(TEingContestStd& dialog) {
  if (!dialog.memogroupzusatz3->toPlainText().isEmpty()) return true;
  return Refuse(dialog, *dialog.memogroupzusatz3, "Sie haben keine Angaben zur Station get\xE4tigt.");
}

using SetupRoutine = void (*)(TEingContestStd&);
using CheckRoutine = bool (*)(TEingContestStd&);

struct ExtraFieldRoutines {
  char Code;
  SetupRoutine Setup;
  CheckRoutine Check;
};

// In the order in which the creation runs the set-ups.
const ExtraFieldRoutines kRoutines[] = {
    {'V', SetupMvpFields, CheckMvpFields},
    {'q', SetupHtpAge, CheckHtpAge},
    {'5', SetupFunkertagFields, CheckFunkertagFields},
    {'P', SetupPartyAge, CheckPartyAge},
    {'U', SetupBocDistrict, CheckBocDistrict},
    {'Z', SetupIparcMember, CheckIparcMember},
    {'Y', SetupVfdbGroup, CheckVfdbGroup},
    {'6', SetupHscNumber, CheckHscNumber},
    {'i', SetupNavalNumber, CheckNavalNumber},
    {'p', SetupDswNumber, CheckDswNumber},
    {'7', SetupDigNumber, CheckDigNumber},
    {'f', SetupAgcwNumber, CheckAgcwNumber},
    {'4', SetupRtcNumber, CheckRtcNumber},
    {'k', SetupQcwaNumber, CheckQcwaNumber},
    {'b', SetupOqrpStation, CheckOqrpStation},
    {'j', SetupMsSprintStation, CheckMsSprintStation},
    {'m', SetupGrossraumNumber, CheckGrossraumNumber},
};

const ExtraFieldRoutines* FindRoutines(char code) {
  for (const ExtraFieldRoutines& routines : kRoutines)
    if (routines.Code == code) return &routines;
  return nullptr;
}

}  // namespace

std::int32_t LeadingNumberValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT32_MAX) value = INT32_MAX;  // a longer row of digits stays at the limit
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string NumberFieldText(char contestCode, std::int32_t extraNumber) {
  switch (contestCode) {
    case 'P':
    case 'q':
      return extraNumber == -1 ? "XX" : FormatLongByPicture("@@", extraNumber);
    case '6':
      return extraNumber == -1 ? "NM" : FormatLongByPicture("#####", extraNumber);
    default:
      return extraNumber == -1 ? "0" : TrimBlanks(FormatLongByPicture("#####", extraNumber));
  }
}

std::int32_t NumberFieldValue(char contestCode, std::string_view text) {
  if (contestCode == 'P' || contestCode == 'q') return text == "XX" ? -1 : LeadingNumberValue(text);
  return TrimBlanks(text) == "0" ? -1 : LeadingNumberValue(text);
}

std::optional<std::string> StationDescriptionFile(std::string_view directory, char contestCode,
                                                  std::int32_t recordId) {
  const char* prefix = contestCode == 'b' ? "OQRP" : contestCode == 'j' ? "mssprint" : nullptr;
  if (!prefix) return std::nullopt;
  return AppendPathDelimiter(directory) + prefix + FormatLongByPicture("######", recordId) + ".STN";
}

std::optional<std::vector<std::string>> ReadStationDescription(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool WriteStationDescription(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines) out << line << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

void SetupExtraFields(TEingContestStd& dialog, char contestCode) {
  if (const ExtraFieldRoutines* routines = FindRoutines(contestCode)) routines->Setup(dialog);
}

bool CheckExtraFields(TEingContestStd& dialog, char contestCode) {
  const ExtraFieldRoutines* routines = FindRoutines(contestCode);
  return !routines || routines->Check(dialog);
}

bool SaveStationMemo(TEingContestStd& dialog, char contestCode) {
  const QString memo = dialog.memogroupzusatz3->toPlainText();
  if (memo.isEmpty()) return true;
  const auto path =
      StationDescriptionFile(dialog.Binding().ProgramDirectory(), contestCode, dialog.Binding().Contest().RecordId);
  if (!path) return true;
  std::vector<std::string> lines;
  for (const QString& line : memo.split('\n')) lines.push_back(ToCp1252(line));
  return WriteStationDescription(*path, lines);
}

void SetupMvpFields(TEingContestStd&) {}
bool CheckMvpFields(TEingContestStd&) { return true; }
void SetupFunkertagFields(TEingContestStd&) {}
bool CheckFunkertagFields(TEingContestStd&) { return true; }

void SetupPartyAge(TEingContestStd& dialog) {
  SetupNumberField(dialog, 'P');
  dialog.rPR->setText("DIGI");
}
bool CheckPartyAge(TEingContestStd& dialog) { return CheckNumberField(dialog, 'P'); }
void SetupHtpAge(TEingContestStd& dialog) { SetupNumberField(dialog, 'q'); }
bool CheckHtpAge(TEingContestStd& dialog) { return CheckNumberField(dialog, 'q'); }
void SetupHscNumber(TEingContestStd& dialog) { SetupNumberField(dialog, '6'); }
bool CheckHscNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, '6'); }
void SetupNavalNumber(TEingContestStd& dialog) { SetupNumberField(dialog, 'i'); }
bool CheckNavalNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, 'i'); }
void SetupDswNumber(TEingContestStd& dialog) { SetupNumberField(dialog, 'p'); }
bool CheckDswNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, 'p'); }
void SetupDigNumber(TEingContestStd& dialog) { SetupNumberField(dialog, '7'); }
bool CheckDigNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, '7'); }
void SetupAgcwNumber(TEingContestStd& dialog) { SetupNumberField(dialog, 'f'); }
bool CheckAgcwNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, 'f'); }
void SetupRtcNumber(TEingContestStd& dialog) { SetupNumberField(dialog, '4'); }
bool CheckRtcNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, '4'); }
void SetupQcwaNumber(TEingContestStd& dialog) { SetupNumberField(dialog, 'k'); }
bool CheckQcwaNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, 'k'); }
void SetupGrossraumNumber(TEingContestStd& dialog) { SetupNumberField(dialog, 'm'); }
bool CheckGrossraumNumber(TEingContestStd& dialog) { return CheckNumberField(dialog, 'm'); }

void SetupVfdbGroup(TEingContestStd& dialog) {
  dialog.GroupZusatz2->setVisible(true);
  switch (dialog.Binding().Contest().ExtraNumber) {
    case 0: dialog.rZusatz21->setChecked(true); break;
    case 1: dialog.rZusatz22->setChecked(true); break;
    case 2: dialog.rZusatz23->setChecked(true); break;
    default: break;
  }
}

bool CheckVfdbGroup(TEingContestStd& dialog) {
  std::int32_t& group = dialog.Binding().Contest().ExtraNumber;
  if (dialog.rZusatz21->isChecked()) group = 0;
  else if (dialog.rZusatz22->isChecked()) group = 1;
  else if (dialog.rZusatz23->isChecked()) group = 2;
  return true;
}

void SetupBocDistrict(TEingContestStd& dialog) {
  ContestRecord& contest = dialog.Binding().Contest();
  const std::string& dok = contest.StationDok;
  static const char* const kDistrictDoks[] = {"Z16", "Z44", "Z64", "Z76", "BBT", "DB0"};
  bool inDistrict = !dok.empty() && dok[0] == 'U';
  for (const char* listed : kDistrictDoks) inDistrict = inDistrict || dok == listed;
  if (inDistrict) contest.YesNo = 0xFF;  // never cleared here
  SetupQuestion(dialog, "Distrikt", "Teilnehmer aus Distrikt U?");
}
bool CheckBocDistrict(TEingContestStd& dialog) { return CheckQuestion(dialog); }

void SetupIparcMember(TEingContestStd& dialog) { SetupQuestion(dialog, "IPARC", "IPARC-Mitglied ?"); }
bool CheckIparcMember(TEingContestStd& dialog) { return CheckQuestion(dialog); }

void SetupOqrpStation(TEingContestStd& dialog) {
  SetupStation(dialog, 'b');
  const std::int32_t kind = dialog.Binding().Contest().ExtraNumber;
  dialog.checkboxgroupzusatz3->setChecked(kind == 2);
  dialog.checkboxgroupzusatz3_2->setVisible(true);
  dialog.checkboxgroupzusatz3_2->setChecked(kind == 3);
}

bool CheckOqrpStation(TEingContestStd& dialog) {
  const bool given = CheckStationMemo(dialog);
  std::int32_t& kind = dialog.Binding().Contest().ExtraNumber;
  kind = dialog.checkboxgroupzusatz3_2->isChecked() ? 3 : dialog.checkboxgroupzusatz3->isChecked() ? 2 : 0;
  return given;
}

void SetupMsSprintStation(TEingContestStd& dialog) {
  SetupStation(dialog, 'j');
  dialog.checkboxgroupzusatz3->setVisible(false);
  dialog.eaktrsts->setVisible(false);
  dialog.eaktrstr->setVisible(false);
  dialog.crstsnichtsperren->setVisible(false);
  dialog.eaktrsts->setChecked(false);
  dialog.eaktrstr->setChecked(false);
  dialog.crstsnichtsperren->setChecked(true);
}

bool CheckMsSprintStation(TEingContestStd& dialog) { return CheckStationMemo(dialog); }
