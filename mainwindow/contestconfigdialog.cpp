/*
 * TEingContestStd is the modal contest configuration dialog. The constructor builds the two-column
 * form, then FormCreate fills it from the binding's contest buffers, station settings, rule set
 * and setup record. A category click rebuilds the rules, enables the contest's modes and proposes
 * the category's period. Focus events on the date and time fields record hand changes in the
 * record's ChangedByHand bits. btnOKClick reads all fields into a ConfigStoreInput, runs
 * StoreConfig, takes its results into the binding, and then either shows a refusal or adds or
 * modifies the records. "Contest starten" closes with mrOk, "Beenden" with mrCancel, and a silent
 * store or a print leaves the dialog open.
 */
#include "contestconfigdialog.h"

#include <QCheckBox>
#include <algorithm>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "bandtable.h"
#include "catalogue.h"
#include "configform.h"
#include "contestconfigcheck.h"
#include "contestconfigstore.h"
#include "contestextrafields.h"
#include "helpcontext.h"
#include "lineeditcompletion.h"
#include "messageboxes.h"
#include "opdate.h"
#include "opstring.h"
#include "outputmenu.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "screentext.h"
#include "textroutines.h"

// Optional hooks, empty unless set elsewhere. The first runs once the record's options are in the
// controls (after step 11 of FormCreate). The second runs after a store has written its date and
// time texts back. Both are global and apply to every dialog of this class.
ConfigDialogStep AfterOptionsLoadedStep;
ConfigDialogStep AfterDatesReadStep;

namespace {

// The byte a yes option is stored with in the contest record.
constexpr std::uint8_t kYes = 0xFF;

// Qt refuses to uncheck the checked button of an auto-exclusive group, so
// the exclusivity is lifted for the moment of the uncheck.
void Uncheck(QRadioButton& radio) {
  // Turning exclusivity back on afterwards keeps the button in its group for later clicks.
  radio.setAutoExclusive(false);
  radio.setChecked(false);
  radio.setAutoExclusive(true);
}

}  // namespace

TEingContestStd::TEingContestStd(ContestConfigBinding& binding, std::uint8_t mode, bool afterLog, char contestCode,
                                 QWidget* parent)
    : QDialog(parent), binding_(binding), mode_(mode), afterLog_(afterLog), code_(contestCode) {
  // BuildForm must come first: FormCreate writes into the widgets that BuildForm creates.
  BuildForm();
  FormCreate();
}

void TEingContestStd::BuildForm() {
  // Two columns: the contest and the participant on the left, the
  // category, options and result on the right; the buttons below.
  // The columns scroll where the screen is too low for them; the buttons
  // stay below, always in reach.
  auto* outer = new QVBoxLayout(this);
  QWidget* page = AddColumnsScroll(*this, outer);
  auto* columns = new QHBoxLayout(page);
  columns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout();
  auto* right = new QVBoxLayout();
  columns->addLayout(left);
  columns->addLayout(right);
  left->addWidget(BuildContestGroup());
  left->addWidget(BuildStationGroup());
  // Groups are built in this order but go to two columns, so the category group heads the right
  // column although it is built third.
  right->addWidget(BuildCategoryGroup());
  left->addWidget(BuildNumberGroup());
  left->addWidget(BuildScoringGroup());
  left->addWidget(BuildQuestionGroup());
  left->addWidget(BuildStationMemoGroup());
  right->addWidget(BuildModeGroup());
  right->addWidget(BuildProgramGroup());
  right->addWidget(BuildClockGroup());
  right->addWidget(BuildResultGroup());

  auto* buttons = new QHBoxLayout();
  btnDruck = MakeButton(this, "Drucken / E-Log");
  btnstart = MakeButton(this, "Contest starten");
  btnHilfe = MakeButton(this, "Hilfe");
  btnOK = MakeButton(this, "Beenden");
  btnAbbruch = MakeButton(this, "Abbrechen");
  // Only "Abbrechen" carries a modal result. The other buttons close the dialog, if at all,
  // through done() at the end of btnOKClick.
  btnAbbruch->ModalResult = mrCancel;
  for (TqvBitBtn* button : {btnDruck, btnstart, btnHilfe, btnOK, btnAbbruch}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  // With auto-default off on every button, Enter fires only "Contest starten" rather than
  // whichever button has focus.
  btnstart->SetDefault(true);
  left->addStretch();
  right->addStretch();
  outer->addLayout(buttons);

  // These hookups name widgets made inside the group builders, so they must follow them.
  btnregeln->OnClick = [this] { btnregelnClick(); };
  btnDruck->OnClick = [this] { btnDruckClick(); };
  btnstart->OnClick = [this] { btnstartClick(); };
  btnHilfe->OnClick = [this] { btnHilfeClick(); };
  // "Beenden" passes itself as the sender, which btnOKClick turns into a close with mrCancel after
  // a successful store.
  btnOK->OnClick = [this] { btnOKClick(btnOK); };

  // Typing gives a refused field its normal colour again.
  for (TqvEdit* edit : {eDatumvon, eDatumbis, eZeitvon, eZeitbis, eName, eCall, eLoc, ePLZ})
    connect(edit, &QLineEdit::textEdited, this, [edit] { ClearRefused(*edit); });
  connect(eDOK, &QLineEdit::textEdited, this, [this] { eDOKChange(); });
  connect(rZeitOrt, &QRadioButton::clicked, this, [this] { rZeitOrtClick(); });
  connect(rZeitUTC, &QRadioButton::clicked, this, [this] { rZeitOrtClick(); });
  // The filter passes focus in and out of the four date and time fields and focus out of the call
  // to their handlers, and mouse releases in the two QSL fields to select their text.
  for (QObject* watched : {static_cast<QObject*>(eDatumvon), static_cast<QObject*>(eDatumbis),
                           static_cast<QObject*>(eZeitvon), static_cast<QObject*>(eZeitbis),
                           static_cast<QObject*>(eCall), static_cast<QObject*>(eQSLw),
                           static_cast<QObject*>(eqslr)})
    watched->installEventFilter(this);
}

void TEingContestStd::FitToScreen(const QRect& available) {
  // After the log the result group is handed to the fit as well; otherwise no group is.
  FitDialogToScreen(*this, available, afterLog_ ? GroupAuswertung : nullptr);
}

void TEingContestStd::showEvent(QShowEvent* event) {
  // The fit runs on every show, against the available area of the screen the dialog is on, before
  // the base class shows it.
  if (screen()) FitToScreen(screen()->availableGeometry());
  QDialog::showEvent(event);
}

// The group of the contest: name, dates and times, its rules.
QGroupBox* TEingContestStd::BuildContestGroup() {
  auto* contestGroup = new QGroupBox("Contest", this);
  QGridLayout* contestGrid = AddContestPeriodFields(contestGroup, kContestNameWidth, "Zeit von:", "Zeit bis:",
                                                    {eName, eDatumvon, eDatumbis, eZeitvon, eZeitbis, btnregeln});
  contestGrid->setColumnStretch(1, 1);
  // All five fields get the same minimum width, so the grid lines them up.
  for (TqvEdit* edit : {eName, eDatumvon, eDatumbis, eZeitvon, eZeitbis}) edit->setMinimumWidth(140);
  return contestGroup;
}

// The group of the participant: call, listener number, DOK, name and address, locator.
QGroupBox* TEingContestStd::BuildStationGroup() {
  auto* stationGroup = new QGroupBox("Teilnehmer", this);
  auto* stationGrid = new QGridLayout(stationGroup);
  eCall = MakeEdit(stationGroup, kContestCallWidth, true);
  // The call starts disabled and read-only; FormCreate enables it once the record's call is in it.
  eCall->setEnabled(false);
  eCall->setReadOnly(true);
  eSWL = MakeEdit(stationGroup, kSwlWidth);
  eDOK = MakeEdit(stationGroup, kContestDokWidth, true);
  leDOK = MakeLabel(stationGroup, "DOK");
  ecname = MakeEdit(stationGroup, kSetupTextWidth);
  eStrasse = MakeEdit(stationGroup, kSetupTextWidth);
  ePLZ = MakeEdit(stationGroup, kPostCodeWidth);
  eOrt = MakeEdit(stationGroup, kTownWidth);
  eLand = MakeEdit(stationGroup, kSetupTextWidth);
  eLoc = MakeEdit(stationGroup, kLocatorWidth, true);
  AddRow(stationGrid, 0, stationGroup, "Rufzeichen:", eCall);
  AddRow(stationGrid, 1, stationGroup, "SWL-Nr:", eSWL);
  stationGrid->addWidget(leDOK, 2, 0);
  stationGrid->addWidget(eDOK, 2, 1);
  AddRow(stationGrid, 3, stationGroup, "Name:", ecname);
  // The literal is split because 'e' is a hex digit and would otherwise become part of the \xDF
  // escape.
  AddRow(stationGrid, 4, stationGroup, "Stra\xDF" "e:", eStrasse);
  AddRow(stationGrid, 5, stationGroup, "PLZ:", ePLZ);
  AddRow(stationGrid, 6, stationGroup, "Ort:", eOrt);
  AddRow(stationGrid, 7, stationGroup, "Land:", eLand);
  AddRow(stationGrid, 8, stationGroup, "Locator:", eLoc);
  return stationGroup;
}

// The group of the participant category.
QGroupBox* TEingContestStd::BuildCategoryGroup() {
  groupteilnahmeart = new QGroupBox("Teilnahme", this);
  auto* categoryLayout = new QVBoxLayout(groupteilnahmeart);
  eteilnahmeart = new TRadioGroup(groupteilnahmeart);
  eteilnahmeart->setTitle("Teilnahmeart   ");
  eteilnahmeart->OnClick = [this] { eteilnahmeartClick(); };
  categoryLayout->addWidget(eteilnahmeart);
  return groupteilnahmeart;
}

// The group of the number field of the contests that ask one; this and the
// other extra groups stay hidden until a contest's set-up shows one.
QGroupBox* TEingContestStd::BuildNumberGroup() {
  groupZusatz = new QGroupBox(this);
  auto* extraLayout = new QGridLayout(groupZusatz);
  Label15 = MakeLabel(groupZusatz, "Anzahl der Jahre seit 1.Sende-");
  Label16 = MakeLabel(groupZusatz, "genehmigung:");
  // Two characters for the number of years.
  eJahre = MakeEdit(groupZusatz, 2, true);
  extraLayout->addWidget(Label15, 0, 0);
  extraLayout->addWidget(Label16, 1, 0);
  extraLayout->addWidget(eJahre, 1, 1);
  groupZusatz->setVisible(false);
  return groupZusatz;
}

// The group of the scoring group.
QGroupBox* TEingContestStd::BuildScoringGroup() {
  GroupZusatz2 = new QGroupBox("Wertungsgruppe", this);
  auto* groupLayout = new QVBoxLayout(GroupZusatz2);
  rZusatz21 = new QRadioButton("S: Single = Single OP", GroupZusatz2);
  rZusatz22 = new QRadioButton("M: Multi = Multi OP", GroupZusatz2);
  rZusatz23 = new QRadioButton("SWL:", GroupZusatz2);
  rZusatz21->setChecked(true);
  // The SWL button cannot be chosen; the two labels below send listeners to the organiser's
  // spreadsheet instead.
  rZusatz23->setEnabled(false);
  groupLayout->addWidget(rZusatz21);
  groupLayout->addWidget(rZusatz22);
  groupLayout->addWidget(rZusatz23);
  groupLayout->addWidget(MakeLabel(GroupZusatz2, "SWL nutzen bitte die Excel-"));
  groupLayout->addWidget(MakeLabel(GroupZusatz2, "datei des Ausschreibers."));
  GroupZusatz2->setVisible(false);
  return GroupZusatz2;
}

// The group of the yes/no question.
QGroupBox* TEingContestStd::BuildQuestionGroup() {
  GroupFrage = new QGroupBox("Party-Frage", this);
  auto* questionLayout = new QHBoxLayout(GroupFrage);
  Label4 = MakeLabel(GroupFrage, "F\xFC" "hlen Sie sich als Contester?");
  eHMja = new QRadioButton("ja", GroupFrage);
  eHMnein = new QRadioButton("nein", GroupFrage);
  // "ja" starts checked, but both buttons start hidden, so an unhidden group shows only its
  // question until the buttons are shown.
  eHMja->setChecked(true);
  eHMja->setVisible(false);
  eHMnein->setVisible(false);
  questionLayout->addWidget(Label4);
  questionLayout->addWidget(eHMja);
  questionLayout->addWidget(eHMnein);
  GroupFrage->setVisible(false);
  return GroupFrage;
}

// The group of the station description.
QGroupBox* TEingContestStd::BuildStationMemoGroup() {
  groupzusatz3 = new QGroupBox("Station", this);
  auto* stationMemoLayout = new QVBoxLayout(groupzusatz3);
  memogroupzusatz3 = new QPlainTextEdit(groupzusatz3);
  memogroupzusatz3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memogroupzusatz3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  checkboxgroupzusatz3 = new QCheckBox("selbstgebauter Bausatz", groupzusatz3);
  checkboxgroupzusatz3_2 = new QCheckBox("individuelles Unikat", groupzusatz3);
  checkboxgroupzusatz3_2->setVisible(false);
  stationMemoLayout->addWidget(memogroupzusatz3);
  stationMemoLayout->addWidget(checkboxgroupzusatz3);
  stationMemoLayout->addWidget(checkboxgroupzusatz3_2);
  groupzusatz3->setVisible(false);
  return groupzusatz3;
}

// The group of the mode the log starts with.
QGroupBox* TEingContestStd::BuildModeGroup() {
  auto* modeGroup = new QGroupBox("Mode", this);
  auto* modeLayout = new QHBoxLayout(modeGroup);
  modeLayout->addWidget(MakeLabel(modeGroup, "Start mit:"));
  rcw = new QRadioButton("CW", modeGroup);
  rssb = new QRadioButton("SSB", modeGroup);
  rFM = new QRadioButton("FM", modeGroup);
  rPR = new QRadioButton("PR", modeGroup);
  rcw->setChecked(true);
  for (QRadioButton* radio : {rcw, rssb, rFM, rPR}) modeLayout->addWidget(radio);
  return modeGroup;
}

// The group of the program's options.
QGroupBox* TEingContestStd::BuildProgramGroup() {
  auto* programGroup = groupProgramm = new QGroupBox("Programm- Einstellungen", this);
  auto* programLayout = new QGridLayout(programGroup);
  edatumauto = new QCheckBox("Datum automatisch setzen", programGroup);
  ezeitauto = new QCheckBox("Zeit automatisch setzen", programGroup);
  eaktrsts = new QCheckBox("RST sent mit 59(9) fest vorgeben", programGroup);
  eaktrstr = new QCheckBox("RST rcvd mit 59(9) fest vorgeben", programGroup);
  eBandauto = new QCheckBox("Band automatisch entsprechend der Zeit setzen", programGroup);
  crstsnichtsperren = new QCheckBox("RSTs nicht sperren", programGroup);
  cdoppelqso = new QCheckBox("nicht gewertete Doppel-QSO in Log eintragen", programGroup);
  // Hidden, yet FormCreate sets it and ReadStoreInput reads it, so its value is still stored.
  cdoppelqso->setVisible(false);
  eQSLw = MakeEdit(programGroup, 1, true);
  eqslr = MakeEdit(programGroup, 1, true);
  programLayout->addWidget(edatumauto, 0, 0, 1, 4);
  programLayout->addWidget(ezeitauto, 1, 0, 1, 4);
  programLayout->addWidget(eaktrsts, 2, 0, 1, 4);
  programLayout->addWidget(eaktrstr, 3, 0, 1, 4);
  programLayout->addWidget(eBandauto, 4, 0, 1, 4);
  programLayout->addWidget(crstsnichtsperren, 5, 0, 1, 4);
  programLayout->addWidget(cdoppelqso, 6, 0, 1, 4);
  AddQslDefaultsRow(programLayout, 7, programGroup, eQSLw, eqslr);
  return programGroup;
}

// The group of the computer's clock.
QGroupBox* TEingContestStd::BuildClockGroup() {
  const ClockChoice clock = MakeClockGroup(this);
  grouputc = clock.Group;
  rZeitOrt = clock.Local;
  rZeitUTC = clock.Utc;
  return grouputc;
}

// The group of the per-band result.
QGroupBox* TEingContestStd::BuildResultGroup() {
  GroupAuswertung = new QGroupBox("Auswertung", this);
  auto* resultGrid = new QGridLayout(GroupAuswertung);
  resultGrid->addWidget(MakeLabel(GroupAuswertung, "Band"), 0, 0);
  resultGrid->addWidget(MakeLabel(GroupAuswertung, "QSO"), 0, 1);
  lMultiHeaderBand = MakeLabel(GroupAuswertung, "Band");
  lMultiHeader = MakeLabel(GroupAuswertung, "Multi");
  resultGrid->addWidget(lMultiHeaderBand, 0, 2);
  resultGrid->addWidget(lMultiHeader, 0, 3);
  resultGrid->addWidget(MakeLabel(GroupAuswertung, "Band"), 0, 4);
  resultGrid->addWidget(MakeLabel(GroupAuswertung, "Punkte"), 0, 5);
  // Seven band rows, each in grid row k + 1, with a name and a count column for QSOs, multipliers
  // and points. The totals sit in row 8 under the three count columns, and the score spans row 9.
  for (int k = 0; k < 7; ++k) {
    QsoBandName[k] = new QLabel(GroupAuswertung);
    QsoBandCount[k] = new QLabel(GroupAuswertung);
    MultiBandName[k] = new QLabel(GroupAuswertung);
    MultiBandCount[k] = new QLabel(GroupAuswertung);
    PointsBandName[k] = new QLabel(GroupAuswertung);
    PointsBandCount[k] = new QLabel(GroupAuswertung);
    QLabel* row[] = {QsoBandName[k], QsoBandCount[k], MultiBandName[k], MultiBandCount[k], PointsBandName[k],
                     PointsBandCount[k]};
    for (int column = 0; column < 6; ++column) resultGrid->addWidget(row[column], k + 1, column);
  }
  lTotal = MakeLabel(GroupAuswertung, "Total");
  lQsoTotal = new QLabel(GroupAuswertung);
  lMultiTotal = new QLabel(GroupAuswertung);
  lPointsTotal = new QLabel(GroupAuswertung);
  lScore = new QLabel(GroupAuswertung);
  lScore->setAlignment(Qt::AlignCenter);
  resultGrid->addWidget(lTotal, 8, 0);
  resultGrid->addWidget(lQsoTotal, 8, 1);
  resultGrid->addWidget(lMultiTotal, 8, 3);
  resultGrid->addWidget(lPointsTotal, 8, 5);
  resultGrid->addWidget(lScore, 9, 0, 1, 6);
  return GroupAuswertung;
}

void TEingContestStd::SetActiveControl(QWidget* control) {
  // The control is remembered even when null; focus moves only to a real control.
  activeControl_ = control;
  if (control) control->setFocus();
}

void TEingContestStd::MarkRefused(QWidget& control) {
  QPalette palette = control.palette();
  // IsMarkedRefused compares against this same colour, so both must change together.
  const QColor red(255, 128, 128);
  palette.setColor(QPalette::Base, red);
  palette.setColor(QPalette::Window, red);
  control.setPalette(palette);
  control.setAutoFillBackground(true);
}

void TEingContestStd::ClearRefused(QWidget& control) {
  // A default QPalette replaces the whole palette, not just the red, so any other palette set on
  // the control is lost as well.
  control.setPalette(QPalette());
  control.setAutoFillBackground(false);
}

bool TEingContestStd::IsMarkedRefused(const QWidget& control) {
  // Only the Base role is compared, so a control coloured red some other way would also count as
  // refused.
  return control.palette().color(QPalette::Base) == QColor(255, 128, 128);
}

void TEingContestStd::FormCreate() {
  ContestRecord& contest = binding_.Contest();
  ContestExtraRecord& extra = binding_.ContestExtra();
  const StationSettings settings = binding_.Settings();

  // 1. A new contest starts from cleared buffers with the presets.
  if (mode_ == NewContest) {
    // A new contest starts from empty buffers; the fields below are the presets it starts with,
    // the rest stay zero or empty.
    contest = ContestRecord{};
    extra = ContestExtraRecord{};
    contest.StationLocator = CutText(settings.OwnLocator, kLocatorWidth);
    contest.StationCall = CutText(settings.OwnCall, kContestCallWidth);
    contest.Preset71 = 0xFF;
    contest.Preset72 = 1;
    contest.ContestCode = code_;
    contest.AutoDate = kYes;
    contest.AutoTime = kYes;
    contest.WagCategory = 'D';
    contest.Preset195 = 0xFF;
    // Zero means the fixed-59 boxes start checked (step 8 checks them when these are 0).
    contest.SentRstFree = 0;
    contest.ReceivedRstFree = 0;
    contest.SingleEntryField = 0;  // options not locked
  }
  const ContestRuleSet& rules = binding_.Rules();
  // 2. Dates and times not set yet come from the contest's window.
  if (contest.DateFrom == 0) contest.DateFrom = ReadContestDate(rules.WindowDateFrom);
  if (contest.DateTo == 0) contest.DateTo = ReadContestDate(rules.WindowDateTo);
  if (contest.TimeFrom == 0) contest.TimeFrom = ReadContestTime(rules.WindowTimeFrom);
  if (contest.TimeTo == 0) contest.TimeTo = ReadContestTime(rules.WindowTimeTo);
  // The rules were built from the buffer as it was before; a new contest's
  // name takes the year of its own start date.
  if (mode_ == NewContest) binding_.RefreshRules();
  // 3.
  eName->SetValue(contest.ContestName);
  eCall->SetValue(contest.StationCall);
  eCall->setEnabled(true);
  eCall->setReadOnly(false);
  // 4.
  if (mode_ == ExistingContest) {
    // For a stored contest the clock radios follow the UTC offset in the settings. A new contest
    // leaves both unchecked, so the store's clock check forces a choice.
    rZeitOrt->setChecked(settings.UtcHourOffset != 0);
    rZeitUTC->setChecked(settings.UtcHourOffset == 0);
  }
  // 5.-6.
  const bool ldk = IsLdkContest(code_, rules);
  // An LDK contest shows the record's LDK, any other contest its DOK without blanks; step 15 may
  // overwrite this from the setup record.
  eDOK->SetValue(ldk ? contest.StationLdk : WithoutBlanks(contest.StationDok));
  if (rules.MultiplierKindSet.Contains(MkArea)) leDOK->setText("Area");
  // Set after "Area", so an LDK contest shows "LDK" even when the area is a multiplier too.
  if (ldk) leDOK->setText("LDK");
  if (ldk) eDOK->setMaxLength(kContestLdkWidth);
  // 7.
  eSWL->SetValue(CutText(settings.SwlNumber, kSwlWidth));
  eDatumvon->SetValue(ShowContestDate(contest.DateFrom));
  eDatumbis->SetValue(ShowContestDate(contest.DateTo));
  eZeitvon->SetValue(ShowContestTime(contest.TimeFrom));
  eZeitbis->SetValue(ShowContestTime(contest.TimeTo));
  // 8.
  ezeitauto->setChecked(contest.AutoTime != 0);
  edatumauto->setChecked(contest.AutoDate != 0);
  // Checked only when the rules offer band by time and the record asks for it.
  eBandauto->setChecked(rules.BandByTimeOffered != 0 && contest.BandByTime != 0);
  eaktrstr->setChecked(contest.ReceivedRstFree == 0);
  eaktrsts->setChecked(contest.SentRstFree == 0);
  eQSLw->SetValue(QslDefaultText(contest.QslSentDefault));
  eqslr->SetValue(QslDefaultText(contest.QslReceivedDefault));
  // 9. The category of a stored contest cannot be changed.
  const int storedCategory = contest.Category;
  // A stored category is 1-based; any value above 0 locks the choice.
  if (storedCategory > 0) eteilnahmeart->setEnabled(false);
  // 10.
  loading_ = true;
  std::vector<std::string> items;
  for (const ContestCategory& category : rules.Categories)
    if (!category.Text.empty()) items.push_back(category.Text);
  eteilnahmeart->SetItems(items);
  // More than seven categories are shown in two columns.
  eteilnahmeart->SetColumns(items.size() > 7 ? 2 : 1);
  if (storedCategory > 0) eteilnahmeart->SetItemIndex(storedCategory - 1);
  loading_ = false;
  // 11.
  if (contest.StartSsb) rssb->setChecked(true);
  if (contest.StartFm) rFM->setChecked(true);
  if (contest.StartPr) rPR->setChecked(true);
  // A record with SingleEntryField set locks the automatic date, time and band options but leaves
  // both RST boxes usable.
  if (contest.SingleEntryField) {
    edatumauto->setEnabled(false);
    ezeitauto->setEnabled(false);
    eBandauto->setEnabled(false);
    eaktrsts->setEnabled(true);
    eaktrstr->setEnabled(true);
  }
  if (AfterOptionsLoadedStep) AfterOptionsLoadedStep(*this);
  // 12.-14.
  SetupBandSummary();
  // The RST and duplicate options are read from the extra record only when the record says its
  // totals are kept there.
  if (contest.TotalsInExtraRecord) {
    crstsnichtsperren->setChecked(extra.RstUnlocked != 0);
    cdoppelqso->setChecked(extra.LogUncountedDupes != 0);
  }
  ShowBandNumbers();
  // 15. Name and address come from the setup record.
  ecname->SetValue(CutText(settings.OwnName, kSetupTextWidth));
  // When the setup file cannot be opened, the address fields stay empty and the locator and DOK
  // keep what the steps above put in.
  if (const std::optional<SetupRecord> setup = binding_.ReadSetup()) {
    ePLZ->SetValue(CutText(TownFieldPostCode(setup->PostcodeTown), kPostCodeWidth));
    eOrt->SetValue(CutText(TownFieldTown(setup->PostcodeTown), kTownWidth));
    eStrasse->SetValue(setup->Street);
    eLand->SetValue(setup->Country);
    StationSettings updated = binding_.Settings();
    updated.OwnLocator = setup->OwnLocator;
    // The setup's locator also goes into the station settings, so later rule builds use it.
    binding_.SetSettings(updated);
    eLoc->SetValue(setup->OwnLocator);
    // The setup's own DOK or LDK replaces what step 5 showed, cut to the field's width.
    eDOK->SetValue(ldk ? CutText(setup->OwnLdk, kContestLdkWidth)
                            : CutText(WithoutBlanks(setup->OwnDok), kContestDokWidth));
  }
  // 16.
  SetupExtraFields(*this, code_);
  // 17.
  setWindowTitle(FromCp1252("\"" + rules.ContestName + "\"  Contest-Konfiguration"));
  // Typing starts in the contest's name; after the log only "Beenden" waits.
  SetActiveControl(eName);
  // After the log only "Beenden" is left among the three closing buttons, focus moves there, and
  // the title drops the word for configuration.
  if (afterLog_) {
    KeepOnlyClose(*btnstart, *btnOK, *btnAbbruch);
    SetActiveControl(btnOK);
    setWindowTitle(FromCp1252("\"" + rules.ContestName + "\""));
  }
  // 18.
  if (rules.Periods[0].Bands[0] == 0 || rules.BandByTimeOffered == 0) eBandauto->setVisible(false);
  // 19.-20. The layout closes the gaps of hidden rows and groups.
  if (rules.MultiplierScope == MultiplierScope::WholeContest) {
    lMultiHeaderBand->setVisible(false);
    lMultiHeader->setVisible(false);
  }
}

void TEingContestStd::SetupBandSummary() {
  const ContestRuleSet& rules = binding_.Rules();
  // With a contest-wide multiplier there is no per-band multiplier to show.
  const bool multiRows = rules.MultiplierScope != MultiplierScope::WholeContest;
  for (int k = 0; k < 7; ++k) {
    const char letter = rules.BandLetters[k];
    // The band's name as the log window and the summary sheet write it.
    const QString name = letter == 0 ? QString() : FromCp1252(ToBaender::NameOfCode(letter, false));
    for (QLabel* label : {QsoBandName[k], PointsBandName[k], MultiBandName[k]}) label->setText(name);
    const bool shown = letter != 0;
    for (QLabel* label : {QsoBandName[k], QsoBandCount[k], PointsBandName[k], PointsBandCount[k]})
      label->setVisible(shown);
    MultiBandName[k]->setVisible(shown && multiRows);
    MultiBandCount[k]->setVisible(shown && multiRows);
  }
}

void TEingContestStd::ShowBandNumbers() {
  const ContestRuleSet& rules = binding_.Rules();
  const BandSummary summary = RecountedBandSummary(binding_);
  // Same guard as the check code's picture helper: only values in 32-bit range go through the
  // picture.
  auto number = [](std::int64_t value) {
    return FromCp1252(value >= INT32_MIN && value <= INT32_MAX
                          ? FormatLongByPicture("#####", static_cast<std::int32_t>(value))
                          : std::to_string(value));
  };
  for (int k = 0; k < 7; ++k) {
    QsoBandCount[k]->setText(number(summary.Bands[k].Qsos));
    MultiBandCount[k]->setText(number(summary.Bands[k].Multipliers));
    PointsBandCount[k]->setText(number(summary.Bands[k].Points));
  }
  // Without any multiplier kind the multiplier column stays visible but is greyed out.
  const bool noMultipliers = rules.MultiplierKindSet.Empty();
  lMultiHeaderBand->setEnabled(!noMultipliers);
  lMultiHeader->setEnabled(!noMultipliers);
  lMultiTotal->setEnabled(!noMultipliers);
  for (int k = 0; k < 7; ++k) {
    MultiBandName[k]->setEnabled(!noMultipliers);
    MultiBandCount[k]->setEnabled(!noMultipliers);
  }
  lQsoTotal->setText(FromCp1252(summary.QsoTotalText));
  lMultiTotal->setText(FromCp1252(summary.MultiplierTotalText));
  lPointsTotal->setText(FromCp1252(summary.PointsTotalText));
  lPointsTotal->setVisible(summary.PointsTotalVisible);
  lScore->setText(FromCp1252(summary.ScoreText));
  lScore->setVisible(summary.ScoreVisible);
  // Overrides the count the loop wrote for the first band.
  if (summary.FirstMultiplierZero) MultiBandCount[0]->setText("    0");
}

void TEingContestStd::RefreshRuleSet() {
  // Only the band names and rows follow the new rules here; the counts are rewritten by
  // ShowBandNumbers.
  binding_.RefreshRules();
  SetupBandSummary();
}

void TEingContestStd::FillPeriodOfCategory() {
  const ContestRuleSet& rules = binding_.Rules();
  const PeriodProposal proposal =
      ProposePeriod(rules, eteilnahmeart->ItemIndex() + 1, binding_.Contest().ChangedByHand);
  if (proposal.DateFrom) eDatumvon->SetValue(*proposal.DateFrom);
  if (proposal.DateTo) eDatumbis->SetValue(*proposal.DateTo);
  if (proposal.TimeFrom) eZeitvon->SetValue(*proposal.TimeFrom);
  if (proposal.TimeTo) eZeitbis->SetValue(*proposal.TimeTo);
}

void TEingContestStd::eteilnahmeartClick() {
  if (!loading_) {
    // A category that the contest's rules refuse (a listener class the
    // program cannot log) is not taken: its text is shown, nothing stored.
    ContestRuleInputs probe = binding_.RuleInputs();
    probe.Category = eteilnahmeart->ItemIndex() + 1;
    const ContestRuleBuild build = BuildContestRuleSet(probe);
    // A refused category shows each input error, deselects the item and returns before the rules
    // are rebuilt, so the rule set keeps the previous category.
    if (build.ResetCategory) {
      for (const std::string& text : build.InputErrors) ShowInputError(kMissingInputHeading, text);
      eteilnahmeart->SetItemIndex(-1);
      return;
    }
    // A null sender makes the store silent: no date completion, no locator requirement, and no
    // close at its end.
    btnOKClick(nullptr);
  }
  ClearRefused(*groupteilnahmeart);
  RefreshRuleSet();
  // Only the modes of the contest can start the log.
  const ContestRuleSet& rules = binding_.Rules();
  for (QRadioButton* radio : {rcw, rssb, rFM, rPR}) radio->setEnabled(false);
  for (const std::string& mode : rules.ModeNames) {
    if (mode == "CW") rcw->setEnabled(true);
    else if (mode == "SSB") rssb->setEnabled(true);
    else if (mode == "PR") rPR->setEnabled(true);
    else if (mode == "FM") rFM->setEnabled(true);
    else if (mode == "DIGITAL" || mode == "FSK441" || (mode == "RTTY" && binding_.RuleInputs().Variant !=
                                                                            RuleDataVariant::Kivnac)) {
      rPR->setEnabled(true);
      rPR->setText(FromCp1252(mode == "DIGITAL" ? "DIGI" : mode));
    }
  }
  FillPeriodOfCategory();
  // A mode the new category does not allow is unchecked, so it cannot be stored as the starting
  // mode.
  for (QRadioButton* radio : {rcw, rssb, rFM, rPR})
    if (!radio->isEnabled()) Uncheck(*radio);
}

void TEingContestStd::Refuse(QWidget& coloured, QWidget& focused, const std::string& text) {
  MarkRefused(coloured);
  // An empty text means a question was answered No: the field is only coloured and focused.
  if (!text.empty()) ShowInputError(kMissingInputHeading, text);
  SetActiveControl(&focused);
}

ConfigStoreInput TEingContestStd::ReadStoreInput(QObject* sender) {
  ConfigStoreInput in;
  // Any sender other than null, start and print counts as Ok; that includes "Beenden".
  in.Trigger = sender == nullptr     ? StoreTrigger::Silent
               : sender == btnstart ? StoreTrigger::Start
               : sender == btnDruck ? StoreTrigger::Print
                                    : StoreTrigger::Ok;
  // The checks complete the typed dates in their fields first.
  if (in.Trigger != StoreTrigger::Silent) {
    // Dates are completed only for a visible store, so a silent store after a category click
    // leaves partly typed dates untouched.
    CompleteDateInput(*eDatumvon);
    CompleteDateInput(*eDatumbis);
  }
  in.ContestCode = code_;
  in.AfterLog = afterLog_;
  in.Name = FieldText(*eName);
  in.Call = FieldText(*eCall);
  in.Swl = FieldText(*eSWL);
  in.Dok = FieldText(*eDOK);
  in.Locator = FieldText(*eLoc);
  in.DateFrom = FieldText(*eDatumvon);
  in.DateTo = FieldText(*eDatumbis);
  in.TimeFrom = FieldText(*eZeitvon);
  in.TimeTo = FieldText(*eZeitbis);
  in.LocalClock = rZeitOrt->isChecked();
  in.UtcClock = rZeitUTC->isChecked();
  in.CategoryEnabled = eteilnahmeart->isEnabled();
  in.CategoryIndex = eteilnahmeart->ItemIndex();
  // Checking whether the own locator is sent builds the rules once more, so it runs only for a
  // visible store; a silent store never requires a locator.
  if (in.Trigger != StoreTrigger::Silent) in.LocatorRequired = SendsOwnLocator(binding_.RuleInputs());
  in.AutoTime = ezeitauto->isChecked();
  in.AutoDate = edatumauto->isChecked();
  in.BandByTime = eBandauto->isChecked();
  in.SentRstFixed = eaktrsts->isChecked();
  in.ReceivedRstFixed = eaktrstr->isChecked();
  in.QslSent = FieldText(*eQSLw);
  in.QslReceived = FieldText(*eqslr);
  in.OwnName = FieldText(*ecname);
  in.Street = FieldText(*eStrasse);
  in.PostCode = FieldText(*ePLZ);
  in.Town = FieldText(*eOrt);
  in.Country = FieldText(*eLand);
  in.StartSsb = rssb->isChecked();
  in.StartFm = rFM->isChecked();
  in.StartPr = rPR->isChecked();
  in.Extra = ReadExtraFieldInput(*this);
  in.RstUnlocked = crstsnichtsperren->isChecked();
  in.LogUncountedDupes = cdoppelqso->isChecked();
  return in;
}

void TEingContestStd::ShowRefusal(const ConfigRefusal& refusal) {
  switch (refusal.Field) {
    case ConfigField::Name: Refuse(*eName, *eName, refusal.Text); break;
    case ConfigField::PostCode: Refuse(*ePLZ, *ePLZ, refusal.Text); break;
    case ConfigField::Locator: Refuse(*eLoc, *eLoc, refusal.Text); break;
    case ConfigField::Dok: Refuse(*eDOK, *eDOK, refusal.Text); break;
    case ConfigField::Call: Refuse(*eCall, *eCall, refusal.Text); break;
    case ConfigField::DateFrom: Refuse(*eDatumvon, *eDatumvon, refusal.Text); break;
    case ConfigField::DateTo: Refuse(*eDatumbis, *eDatumbis, refusal.Text); break;
    case ConfigField::TimeFrom: Refuse(*eZeitvon, *eZeitvon, refusal.Text); break;
    case ConfigField::TimeTo: Refuse(*eZeitbis, *eZeitbis, refusal.Text); break;
    // In a radio group the focus goes to its first button, where Space
    // and the arrow keys work.
    case ConfigField::ClockGroup: Refuse(*grouputc, *rZeitOrt, refusal.Text); break;
    case ConfigField::CategoryGroup:
      Refuse(*groupteilnahmeart,
             eteilnahmeart->Count() > 0 ? static_cast<QWidget&>(*eteilnahmeart->Item(0)) : *eteilnahmeart,
             refusal.Text);
      break;
  }
}

void TEingContestStd::btnOKClick(QObject* sender) {
  const ConfigStoreInput input = ReadStoreInput(sender);
  const ConfigStorePorts ports{[](const std::string& question) { return AskYesNoText(question); },
                               [this] { return binding_.ReadSetup(); }};
  const ConfigStoreResult result = StoreConfig(input, binding_.Contest(), binding_.ContestExtra(),
                                               binding_.Settings(), binding_.Rules(), ports);

  // What the store takes over, also ahead of a refusal.
  binding_.Contest() = result.Contest;
  binding_.SetSettings(result.Settings);
  if (result.DatesRead) {
    TqvEdit* const fields[] = {eDatumvon, eDatumbis, eZeitvon, eZeitbis};
    for (int i = 0; i < 4; ++i)
      if (FieldText(*fields[i]) != result.DateTimeTexts[i]) fields[i]->SetValue(result.DateTimeTexts[i]);
    if (AfterDatesReadStep) AfterDatesReadStep(*this);
  }
  if (result.Refusal) {
    ShowRefusal(*result.Refusal);
    return;
  }
  // A failed setup write is only reported; the contest records are still stored.
  if (result.Setup && !binding_.WriteSetup(*result.Setup))
    ShowErrorNote("Name und Anschrift konnten nicht in der Setup-Datei gespeichert werden.");
  if (result.AddressIncomplete) ShowInputError(kMissingInputHeading, "Die Adress-Angaben sind nicht vollst\xE4ndig.");
  if (result.ExtraRefusal) {
    ShowInputError(kMissingInputHeading, *result.ExtraRefusal);
    // A refused extra entry moves the focus to the station memo in station contests, otherwise to
    // the years field. Only the ExtraRefused outcome stops here; any other outcome goes on after
    // the message.
    SetActiveControl(ConfigFieldsOf(code_).Kind == ExtraFieldKind::Station ? static_cast<QWidget*>(memogroupzusatz3)
                                                                             : eJahre);
    if (result.Outcome == StoreOutcome::ExtraRefused) return;
  }
  // Answering No to the start question stores nothing and returns the focus to the years field.
  if (result.Outcome == StoreOutcome::AskToStart &&
      !AskYesNo("Contest", kMissingInputHeading, result.StartQuestion, false)) {
    SetActiveControl(eJahre);
    return;
  }

  // The records.
  binding_.ContestExtra() = result.Extra;
  // On failure the dialog stays open and the mode is unchanged, so the next store tries the same
  // add or modify again.
  if (!StoreRecords()) {
    ShowErrorNote("Fehler bei Dateneingabe. Datensatz evtl. schon vorhanden.");
    return;
  }
  const ContestRecord& contest = binding_.Contest();
  // A station contest also writes its memo to a file of its own; a failure is reported with the
  // file's path, or an empty path when none could be formed.
  if (ConfigFieldsOf(code_).Kind == ExtraFieldKind::Station && !SaveStationMemo(*this, code_)) {
    const auto path = StationDescriptionFile(binding_.ProgramDirectory(), code_, contest.RecordId);
    ShowErrorNote("Die Datei " + path.value_or("") + " konnte nicht erstellt werden.");
  }
  // The rules are rebuilt from the record just stored.
  RefreshRuleSet();
  if (sender == btnstart)
    done(mrOk);
  else if (sender == btnOK)
    done(mrCancel);
}

bool TEingContestStd::StoreRecords() {
  const bool stored = mode_ == NewContest ? binding_.AddContest() : binding_.ModifyContest();
  // After a successful add the dialog switches to modifying, so a second store rewrites the
  // records instead of adding them again.
  if (stored) mode_ = ExistingContest;
  return stored;
}

void TEingContestStd::btnstartClick() { btnOKClick(btnstart); }

void TEingContestStd::btnDruckClick() {
  btnOKClick(btnDruck);
  // The output menu opens after the store whatever its outcome, refusal included.
  ShowOutputMenu(*this);
}

void TEingContestStd::btnHilfeClick() { ShowHelpContext(1); }

// Uses the contest code in the record buffer rather than the one the dialog was opened with.
void TEingContestStd::btnregelnClick() { binding_.ShowRules(binding_.Contest().ContestCode); }

void TEingContestStd::eQSLwClick() { eQSLw->selectAll(); }

void TEingContestStd::eqslrClick() { eqslr->selectAll(); }

// Each Enter handler keeps the field's text at focus-in; the matching Exit compares against it.
void TEingContestStd::eDatumvonEnter() { rememberedDateFrom_ = FieldText(*eDatumvon); }
void TEingContestStd::eDatumbisEnter() { rememberedDateTo_ = FieldText(*eDatumbis); }
void TEingContestStd::eZeitvonEnter() { rememberedTimeFrom_ = FieldText(*eZeitvon); }
void TEingContestStd::eZeitbisEnter() { rememberedTimeTo_ = FieldText(*eZeitbis); }

void TEingContestStd::DateTimeExit(TqvEdit& field, const std::string& remembered, std::uint8_t bit, bool isDate) {
  if (isDate)
    CompleteDateInput(field);
  else
    CompleteTimeInput(field);
  // The field is completed before the comparison, so an entry that completes to the remembered
  // text does not count as a hand change. The bits are only ever set here, never cleared.
  if (FieldText(field) != remembered) binding_.Contest().ChangedByHand |= bit;
}

void TEingContestStd::eDatumvonExit() { DateTimeExit(*eDatumvon, rememberedDateFrom_, ChangedDateFrom, true); }
void TEingContestStd::eDatumbisExit() { DateTimeExit(*eDatumbis, rememberedDateTo_, ChangedDateTo, true); }
void TEingContestStd::eZeitvonExit() { DateTimeExit(*eZeitvon, rememberedTimeFrom_, ChangedTimeFrom, false); }
void TEingContestStd::eZeitbisExit() { DateTimeExit(*eZeitbis, rememberedTimeTo_, ChangedTimeTo, false); }

void TEingContestStd::eDOKChange() {
  ClearRefused(*eDOK);
  // A question answered ahead by the own DOK looks at the new one.
  if (ConfigFieldsOf(code_).YesDokLetter != 0) {
    // The typed DOK goes into the record buffer cut to 6 characters, blanks kept, before the extra
    // fields are set up again.
    binding_.Contest().StationDok = CutText(FieldText(*eDOK), 6);
    SetupExtraFields(*this, code_);
  }
}

void TEingContestStd::eCallExit() {
  const int field = ConfigFieldsOf(code_).CallDataField;
  // The lookup runs only for contests whose catalogue row names a call-data field, and only while
  // the record has no extra number.
  if (field == 0 || binding_.Contest().ExtraNumber != 0) return;
  // The call is padded to 10 characters before the lookup.
  const std::optional<std::string> found = binding_.CallDataField(PadString(FieldText(*eCall), 10), field);
  std::string number = found ? TrimBlanks(*found) : std::string();
  // No record, or an empty field, gives "0".
  if (number.empty()) number.assign(1, '0');
  // A trimmed found value such as "  12 " becomes "12"; it only replaces a years field that reads
  // "0", so a number typed by the operator stays.
  if (TrimBlanks(FieldText(*eJahre)) == "0") eJahre->SetValue(number);
}

void TEingContestStd::rZeitOrtClick() { ClearRefused(*grouputc); }

void TEingContestStd::FormKeyDown(int& key) {
  // Escape asks first and, on that path, runs the same store as "Beenden".
  AskOnEscape(*this, key, [this] { btnOKClick(btnOK); });
}

void TEingContestStd::keyPressEvent(QKeyEvent* event) {
  // Keys other than the Escape that TakeEscape handles go on to the base dialog.
  if (!TakeEscape(*event, [this](int& key) { FormKeyDown(key); })) QDialog::keyPressEvent(event);
}

bool TEingContestStd::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  const bool out = event->type() == QEvent::FocusOut;
  if (in || out) {
    if (watched == eDatumvon) in ? eDatumvonEnter() : eDatumvonExit();
    else if (watched == eDatumbis) in ? eDatumbisEnter() : eDatumbisExit();
    else if (watched == eZeitvon) in ? eZeitvonEnter() : eZeitvonExit();
    else if (watched == eZeitbis) in ? eZeitbisEnter() : eZeitbisExit();
    else if (watched == eCall && out) eCallExit();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == eQSLw) eQSLwClick();
    else if (watched == eqslr) eqslrClick();
  }
  // Events are never consumed here; every one goes on to the base filter after the handlers.
  return QDialog::eventFilter(watched, event);
}

bool EditStdContest(ContestConfigBinding& binding, std::uint8_t mode, bool afterLog, char contestCode) {
  // The rules are brought up to date first because the constructor's FormCreate reads them.
  binding.RefreshRules();
  TEingContestStd dialog(binding, mode, afterLog, contestCode);
  // True only when the dialog closed with mrOk, which only "Contest starten" after a successful
  // store gives.
  return ShowModal(dialog) == mrOk;
}
