/*
 * Shows and stores the WAG contest configuration. BuildForm lays out two columns of groups in a
 * scroll area with the buttons below. FormCreate fills them from the binding's contest record and
 * settings, and for a new contest it first makes a new record. Choosing a category rebuilds the
 * participation items and the licence, DOK and time fields. btnOKClick collects every field into a
 * WagStoreInput and lets PrepareWagStore accept or refuse it; once accepted, it writes the address
 * to the setup record, adds or modifies the contest and updates the settings. The button pressed
 * decides whether the dialog closes and with which result, and EditWagContest reports whether it
 * ended with the OK result.
 */
#include "eingcontestwag.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "configform.h"
#include "contestconfigdialog.h"
#include "helpcontext.h"
#include "lineeditcompletion.h"
#include "messageboxes.h"
#include "opdate.h"
#include "outputfileviewer.h"
#include "printersink.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "radiogroup.h"
#include "screentext.h"
#include "wagconfig.h"
#include "wagoutputdispatch.h"
#include "wagoutputfacts.h"

namespace {

const char* const kCaption = "\"WORKED ALL GERMANY\" Contest-Konfiguration";
// The shorter title used in after-log mode.
const char* const kAfterLogCaption = "\"WORKED ALL GERMANY\"";

std::vector<std::string> ItemsOf(const TRadioGroup& group) {
  std::vector<std::string> items;
  for (int i = 0; i < group.Count(); ++i) items.push_back(group.ItemText(i));
  return items;
}

// Replaces the items, keeping the chosen one where it still exists.
void ReplaceItems(TRadioGroup& group, const std::vector<std::string>& items) {
  // An unchanged list is left alone, so neither the items nor the choice is touched. An old index
  // that no longer fits the new list is not set again. For example, choice 6 with a list cut to
  // six items keeps no restored choice.
  if (items == ItemsOf(group)) return;
  const int chosen = group.ItemIndex();
  group.SetItems(items);
  if (chosen >= 0 && chosen < group.Count()) group.SetItemIndex(chosen);
}

// A zero or negative date or time shows an empty field.
std::string ShowDate(std::int32_t date) { return date < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", date); }
std::string ShowTime(std::int32_t time) { return time < 1 ? std::string() : FormatTimePicture("hh:mm", time); }

}  // namespace

// The binding is held by reference and must outlive the dialog.
TEingContestWAG::TEingContestWAG(ContestConfigBinding& binding, bool existing, bool afterLog, QWidget* parent)
    : QDialog(parent), ExistingContest(existing), AfterLogMode(afterLog), binding_(binding) {
  BuildForm();
  FormCreate();
}

void TEingContestWAG::BuildForm() {
  setWindowTitle(FromCp1252(kCaption));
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

  auto* contestGroup = new QGroupBox("Contest", this);
  // eName, the four period fields and btnregeln, which are used later, all come from this group.
  AddContestPeriodFields(contestGroup, 25, "Zeit von (UTC):", "Zeit bis (UTC):",
                         {eName, eDatumvon, eDatumbis, eZeitvon, eZeitbis, btnregeln});
  left->addWidget(contestGroup);

  auto* stationGroup = new QGroupBox("Teilnehmer", this);
  auto* stationGrid = new QGridLayout(stationGroup);
  eCall = MakeEdit(stationGroup, 12, true);
  eSWL = MakeEdit(stationGroup, 14);
  eDOK = MakeEdit(stationGroup, 8, true);
  ldok = MakeLabel(stationGroup, "DOK");
  ecname = MakeEdit(stationGroup, 50);
  eStrasse = MakeEdit(stationGroup, 50);
  eOrt = MakeEdit(stationGroup, 50);
  eLand = MakeEdit(stationGroup, 50);
  elizenz = MakeEdit(stationGroup, 10, true);
  llizenz = MakeLabel(stationGroup, "Lizenz seit");
  AddRow(stationGrid, 0, stationGroup, "Rufzeichen:", eCall);
  AddRow(stationGrid, 1, stationGroup, "SWL-Nr:", eSWL);
  stationGrid->addWidget(ldok, 2, 0);
  stationGrid->addWidget(eDOK, 2, 1, Qt::AlignLeft);
  AddRow(stationGrid, 3, stationGroup, "Name:", ecname);
  AddRow(stationGrid, 4, stationGroup, "Stra\xDF" "e:", eStrasse);
  AddRow(stationGrid, 5, stationGroup, "PLZ+Ort:", eOrt);
  AddRow(stationGrid, 6, stationGroup, "Land:", eLand);
  stationGrid->addWidget(llizenz, 7, 0);
  stationGrid->addWidget(elizenz, 7, 1, Qt::AlignLeft);
  left->addWidget(stationGroup);

  ekategorie = new TRadioGroup(this);
  ekategorie->setTitle("Teilnehmerkategorie");
  ekategorie->SetItems(WagCategoryItems());
  ekategorie->SetColumns(2);
  ekategorie->OnClick = [this] { ekategorieClick(); };
  right->addWidget(ekategorie);

  eteilnahmeart = new TRadioGroup(this);
  eteilnahmeart->setTitle("Teilnahmeart   ");
  eteilnahmeart->SetItems(WagParticipationItems());
  right->addWidget(eteilnahmeart);

  groupmode = new QGroupBox("Mode", this);
  auto* modeLayout = new QHBoxLayout(groupmode);
  rcw = new QRadioButton("CW", groupmode);
  rssb = new QRadioButton("SSB", groupmode);
  rcw->setChecked(true);
  modeLayout->addWidget(rcw);
  modeLayout->addWidget(rssb);
  right->addWidget(groupmode);

  auto* optionGroup = new QGroupBox("Programm- Einstellungen", this);
  auto* optionGrid = new QGridLayout(optionGroup);
  edatumauto = new QCheckBox("Datum automatisch setzen", optionGroup);
  ezeitauto = new QCheckBox("Zeit automatisch setzen", optionGroup);
  eNurCall = new QCheckBox("nur ein Eingabefeld", optionGroup);
  eNurCall->setVisible(false);
  eNurCall->setEnabled(false);
  eaktrsts = new QCheckBox("RST sent vorgeben", optionGroup);
  eaktrstr = new QCheckBox("RST rcvd vorgeben", optionGroup);
  eQSLw = MakeEdit(optionGroup, 1, true);
  eqslr = MakeEdit(optionGroup, 1, true);
  optionGrid->addWidget(edatumauto, 0, 0, 1, 5);
  optionGrid->addWidget(ezeitauto, 1, 0, 1, 5);
  optionGrid->addWidget(eNurCall, 2, 0, 1, 5);
  optionGrid->addWidget(eaktrsts, 3, 0, 1, 5);
  optionGrid->addWidget(eaktrstr, 4, 0, 1, 5);
  AddQslDefaultsRow(optionGrid, 5, optionGroup, eQSLw, eqslr);
  right->addWidget(optionGroup);

  const ClockChoice clock = MakeClockGroup(this);
  grouputc = clock.Group;
  rZeitOrt = clock.Local;
  rZeitUTC = clock.Utc;
  right->addWidget(grouputc);

  GroupBox1 = new QGroupBox("Auswertung", this);
  auto* totals = new QGridLayout(GroupBox1);
  const char* const bands[] = {"80 m", "40 m", "20 m", "15 m", "10 m"};
  // Row 0 holds the band captions, and rows 1 to 3 hold the per-band QSOs, multipliers and points
  // in columns 1 to 5. Row 4 holds three totals of two columns each, and row 5 holds the score
  // across all six.
  totals->addWidget(MakeLabel(GroupBox1, "QSO"), 1, 0);
  totals->addWidget(MakeLabel(GroupBox1, "Multi"), 2, 0);
  totals->addWidget(MakeLabel(GroupBox1, "Punkte"), 3, 0);
  for (int band = 0; band < 5; ++band) {
    totals->addWidget(MakeLabel(GroupBox1, bands[band]), 0, band + 1);
    lQSO[band] = new QLabel(GroupBox1);
    lMulti[band] = new QLabel(GroupBox1);
    lpunkte[band] = new QLabel(GroupBox1);
    totals->addWidget(lQSO[band], 1, band + 1);
    totals->addWidget(lMulti[band], 2, band + 1);
    totals->addWidget(lpunkte[band], 3, band + 1);
  }
  Label37 = new QLabel(GroupBox1);
  Label38 = new QLabel(GroupBox1);
  Label39 = new QLabel(GroupBox1);
  Label40 = new QLabel(GroupBox1);
  totals->addWidget(Label37, 4, 0, 1, 2);
  totals->addWidget(Label38, 4, 2, 1, 2);
  totals->addWidget(Label39, 4, 4, 1, 2);
  totals->addWidget(Label40, 5, 0, 1, 6);
  right->addWidget(GroupBox1);

  auto* buttons = new QHBoxLayout();
  btnDruck = MakeButton(this, "Drucken / E-Log");
  BitBtn1 = MakeButton(this, "Hilfe");
  btnstart = MakeButton(this, "Contest starten");
  btnOK = MakeButton(this, "Beenden");
  btnAbbruch = MakeButton(this, "Abbrechen");
  // Only Abbrechen closes through a modal result of its own. The other buttons act through their
  // OnClick handlers.
  btnAbbruch->ModalResult = mrCancel;
  for (TqvBitBtn* button : {btnDruck, BitBtn1, btnstart, btnOK, btnAbbruch}) buttons->addWidget(button);
  // Enter presses no button but the default one.
  for (TqvBitBtn* button : {btnregeln, btnDruck, BitBtn1, btnstart, btnOK, btnAbbruch}) button->setAutoDefault(false);
  btnstart->SetDefault(true);
  left->addStretch();
  right->addStretch();
  outer->addLayout(buttons);

  btnregeln->OnClick = [this] { btnregelnClick(); };
  btnDruck->OnClick = [this] { btnDruckClick(); };
  druckwagpopup = new QMenu(this);
  druckwagpopup->setObjectName("druckwagpopup");
  // Each menu action captures its entry's mode by value, so triggering it produces that one
  // output. Separator entries add no action.
  for (const WagMenuEntry& e : WagOutputMenu()) {
    if (e.Separator()) {
      druckwagpopup->addSeparator();
      continue;
    }
    QAction* action = druckwagpopup->addAction(FromCp1252(e.Caption));
    action->setObjectName(QString::fromStdString(e.Name));
    const int mode = e.Mode;
    connect(action, &QAction::triggered, this, [this, mode] { ProduceWagOutput(mode); });
  }
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  btnstart->OnClick = [this] { btnstartClick(); };
  btnOK->OnClick = [this] { btnOKClick(btnOK); };

  // Typing gives a refused field its normal colour again.
  for (TqvEdit* edit : {eName, eCall, eDOK, eOrt, elizenz})
    connect(edit, &QLineEdit::textChanged, this, [edit] { TEingContestStd::ClearRefused(*edit); });
  connect(rZeitOrt, &QRadioButton::clicked, this, [this] { rZeitOrtClick(); });
  connect(rZeitUTC, &QRadioButton::clicked, this, [this] { rZeitOrtClick(); });
  connect(eNurCall, &QCheckBox::clicked, this, [this] { eNurCallClick(); });
  // Focus-in on the licence field and mouse releases on the two QSL fields are handled in
  // eventFilter.
  for (QObject* watched : {static_cast<QObject*>(elizenz), static_cast<QObject*>(eQSLw),
                           static_cast<QObject*>(eqslr)})
    watched->installEventFilter(this);
}

void TEingContestWAG::FitToScreen(const QRect& available) {
  // FitDialogToScreen gets the totals group only in after-log mode.
  FitDialogToScreen(*this, available, AfterLogMode ? GroupBox1 : nullptr);
}

void TEingContestWAG::showEvent(QShowEvent* event) {
  // The dialog is fitted to its screen's available area each time it is shown.
  if (screen()) FitToScreen(screen()->availableGeometry());
  QDialog::showEvent(event);
}

void TEingContestWAG::SetActiveControl(QWidget* control) {
  // A null control only clears the remembered control.
  activeControl_ = control;
  if (control) control->setFocus();
}

void TEingContestWAG::FormCreate() {
  ContestRecord& contest = binding_.Contest();
  const StationSettings settings = binding_.Settings();
  // A new contest replaces the binding's record with one made from the own call, the locator and
  // today's date. The defaults are applied in both cases.
  if (!ExistingContest) contest = NewWagContest(settings.OwnCall, settings.OwnLocator, CurrentDate());
  ApplyWagRecordDefaults(contest);

  eName->SetValue(contest.ContestName);
  eCall->SetValue(contest.StationCall);
  eCall->setEnabled(true);
  eCall->setReadOnly(false);
  // The clock choice is set from the stored offset only for an existing contest. A new one keeps
  // the buttons as MakeClockGroup left them.
  if (ExistingContest) {
    rZeitUTC->setChecked(settings.UtcHourOffset == 0);
    rZeitOrt->setChecked(settings.UtcHourOffset != 0);
  }
  eDOK->SetValue(contest.StationDok);
  if (!contest.LicenceDate.empty()) elizenz->SetValue(contest.LicenceDate);
  eSWL->SetValue(settings.SwlNumber);
  eDatumvon->SetValue(ShowDate(contest.DateFrom));
  eDatumbis->SetValue(ShowDate(contest.DateTo));
  eZeitvon->SetValue(ShowTime(contest.TimeFrom));
  eZeitbis->SetValue(ShowTime(contest.TimeTo));
  ezeitauto->setChecked(contest.AutoTime != 0);
  edatumauto->setChecked(contest.AutoDate != 0);
  // Choosing the category runs its handler, which sets the category's
  // standard times and the licence field.
  ekategorie->SetItemIndex(IndexOfWagCategory(contest.WagCategory));
  eNurCall->setChecked(contest.SingleEntryField != 0);
  // The preset boxes are ticked when the stored free flag is zero.
  eaktrstr->setChecked(contest.ReceivedRstFree == 0);
  eaktrsts->setChecked(contest.SentRstFree == 0);
  eQSLw->SetValue(QslDefaultText(contest.QslSentDefault));
  eqslr->SetValue(QslDefaultText(contest.QslReceivedDefault));

  // Category 0 selects item 2, and any other category selects the item one below it: Category 4
  // selects item 3.
  eteilnahmeart->SetItemIndex(contest.Category == 0 ? 2 : contest.Category - 1);
  // Outside category 'E', a list of seven or more items is cut to its first six. This runs after
  // the category handler has already rebuilt the list.
  if (contest.WagCategory != 'E' && eteilnahmeart->Count() >= 7) {
    std::vector<std::string> items = ItemsOf(*eteilnahmeart);
    items.resize(6);
    ReplaceItems(*eteilnahmeart, items);
  }
  // Categories 1 and 2 fix the mode to CW and lock the mode group. Otherwise the stored SSB flag
  // chooses the mode.
  if (contest.Category == 1 || contest.Category == 2) {
    rcw->setChecked(true);
    groupmode->setEnabled(false);
  } else if (contest.StartSsb != 0) {
    rssb->setChecked(true);
  } else {
    rcw->setChecked(true);
  }
  // With a single entry field, the automatic date and time are locked and the RST presets stay
  // open.
  if (contest.SingleEntryField != 0) {
    edatumauto->setEnabled(false);
    ezeitauto->setEnabled(false);
    eaktrsts->setEnabled(true);
    eaktrstr->setEnabled(true);
  }
  ShowTotals();

  ecname->SetValue(settings.OwnName);
  // Without a readable setup record the address fields stay empty.
  if (const std::optional<SetupRecord> setup = binding_.ReadSetup()) {
    eOrt->SetValue(setup->PostcodeTown);
    eStrasse->SetValue(setup->Street);
    eLand->SetValue(setup->Country);
  }
  // Typing starts in the contest's name; after the log only "Beenden" waits.
  SetActiveControl(eName);
  // After the log only the close button remains; it gets the focus and the shorter title is used.
  if (AfterLogMode) {
    KeepOnlyClose(*btnstart, *btnOK, *btnAbbruch);
    SetActiveControl(btnOK);
    setWindowTitle(FromCp1252(kAfterLogCaption));
  }
}

void TEingContestWAG::ShowTotals() {
  // Counted from the stored log, as the outputs claim them: the stored
  // totals lag behind the log after a crash.
  const WagTotalsTexts texts = WagTotalsOf(RecountedWagTotals(binding_.Contest()));
  // Band index 0 to 4 matches the captions 80 m to 10 m in the grid.
  for (int band = 0; band < 5; ++band) {
    lQSO[band]->setText(FromCp1252(texts.Qsos[band]));
    lMulti[band]->setText(FromCp1252(texts.Multis[band]));
    lpunkte[band]->setText(FromCp1252(texts.Points[band]));
  }
  Label37->setText(FromCp1252(texts.QsoTotal));
  Label38->setText(FromCp1252(texts.MultiTotal));
  Label39->setText(FromCp1252(texts.PointsTotal));
  Label40->setText(FromCp1252(texts.Score));
}

void TEingContestWAG::ekategorieClick() {
  const int index = ekategorie->ItemIndex();
  // The participation items are rebuilt from the chosen category and the items now shown.
  ReplaceItems(*eteilnahmeart, WagParticipationItemsFor(index, ItemsOf(*eteilnahmeart)));
  // The first call comes from the form's set-up; a later click keeps what
  // was typed.
  const WagCategoryFields fields =
      shownCategory_ < 0 ? WagCategoryFieldsFor(index, binding_.Contest())
                         : WagCategoryFieldsOnClick(index, shownCategory_, binding_.Contest(), FieldText(*elizenz),
                                                    FieldText(*eDOK));
  // From here on, each click counts as a later one.
  shownCategory_ = index;
  // SWL-only selects participation item 6 and locks the choice.
  if (fields.SwlOnly) eteilnahmeart->SetItemIndex(6);
  eteilnahmeart->setEnabled(!fields.SwlOnly);
  elizenz->SetValue(fields.Licence);
  elizenz->setFixedWidth(fields.LicenceWidth);
  llizenz->setText(FromCp1252(fields.LicenceCaption));
  ldok->setText(FromCp1252(fields.DokCaption));
  eDOK->setFixedWidth(fields.DokWidth);
  eDOK->setMaxLength(fields.DokMaxLength);
  eDOK->SetValue(fields.Dok);
  eZeitvon->SetValue(fields.TimeFrom);
  eZeitbis->SetValue(fields.TimeTo);
}

bool TEingContestWAG::btnOKClick(QObject* sender) {
  // Dates and times are completed in the fields before they are read, so the store and the form
  // see the same text.
  CompleteDateInput(*eDatumvon);
  CompleteDateInput(*eDatumbis);
  CompleteTimeInput(*eZeitvon);
  CompleteTimeInput(*eZeitbis);
  WagStoreInput input;
  input.Name = FieldText(*eName);
  input.Town = FieldText(*eOrt);
  input.Street = FieldText(*eStrasse);
  input.Country = FieldText(*eLand);
  input.OwnerName = FieldText(*ecname);
  input.Dok = FieldText(*eDOK);
  input.Call = FieldText(*eCall);
  input.Swl = FieldText(*eSWL);
  input.DateFrom = FieldText(*eDatumvon);
  input.DateTo = FieldText(*eDatumbis);
  input.TimeFrom = FieldText(*eZeitvon);
  input.TimeTo = FieldText(*eZeitbis);
  input.Licence = FieldText(*elizenz);
  input.QslSent = FieldText(*eQSLw);
  input.QslReceived = FieldText(*eqslr);
  input.CategoryIndex = ekategorie->ItemIndex();
  input.ParticipationIndex = eteilnahmeart->ItemIndex();
  input.AutoDate = edatumauto->isChecked();
  input.AutoTime = ezeitauto->isChecked();
  input.SingleEntry = eNurCall->isChecked();
  input.PresetRstSent = eaktrsts->isChecked();
  input.PresetRstReceived = eaktrstr->isChecked();
  // The clock choice counts as offered only when both buttons are shown.
  input.ClockButtonsVisible = !rZeitOrt->isHidden() && !rZeitUTC->isHidden();
  input.ClockLocal = rZeitOrt->isChecked();
  input.ClockUtc = rZeitUTC->isChecked();
  input.StartSsb = rssb->isChecked();
  input.AfterLog = AfterLogMode;
  input.RulesUtcOffset = binding_.Rules().ClockUtcOffset;

  // The binding's contest takes the outcome's record whether or not the input is refused.
  const WagStoreOutcome outcome = PrepareWagStore(binding_.Contest(), input,
                                                  [](const std::string& question) { return AskYesNoText(question); });
  binding_.Contest() = outcome.Contest;
  // A refusal marks the field only when it asks for colour and shows its text only when there is
  // one. The focus then goes to that field and the dialog stays open. Fields that match no case
  // fall back to eName.
  if (outcome.Refusal) {
    QWidget* field = eName;
    switch (outcome.Refusal->Field) {
      case WagField::Name: field = eName; break;
      case WagField::Town: field = eOrt; break;
      case WagField::Call: field = eCall; break;
      case WagField::Participation: field = eteilnahmeart; break;
      case WagField::ClockGroup: field = grouputc; break;
      case WagField::Dok: field = eDOK; break;
      case WagField::Licence: field = elizenz; break;
    }
    if (outcome.Refusal->Coloured) TEingContestStd::MarkRefused(*field);
    if (!outcome.Refusal->Text.empty()) ShowInputError(kMissingInputHeading, outcome.Refusal->Text);
    SetActiveControl(field);
    return false;
  }

  // The settings the store takes over: the setup file gets them with the
  // station's address at once, the program once the contest is stored.
  StationSettings settings = binding_.Settings();
  settings.OwnCall = outcome.Station.OwnCall;
  settings.SwlNumber = outcome.Station.SwlNumber;
  settings.OwnName = outcome.Station.OwnName;
  settings.UtcHourOffset = outcome.Station.UtcHourOffset;

  // The station's address; a setup record that cannot be written is
  // reported and the store goes on.
  std::optional<SetupRecord> setup = binding_.ReadSetup();
  bool written = false;
  if (setup) {
    ApplyWagAddress(*setup, outcome.Station);
    WriteStationSettings(*setup, settings);
    written = binding_.WriteSetup(*setup);
    // An incomplete address is reported only on the way to the outputs.
    if (sender == btnDruck && WagAddressIncomplete(*setup)) ShowInputError(kMissingInputHeading, kWagAddressIncomplete);
  }
  // When no setup record was read or writing it failed, a note is shown and the contest is still
  // stored.
  if (!written) ShowErrorNote(kWagAddressNotWritten);

  // After the first successful store the contest counts as existing, so a later click modifies it
  // instead of adding it again. The settings are taken over only after a successful store.
  const bool stored = ExistingContest ? binding_.ModifyContest() : binding_.AddContest();
  if (!stored) {
    ShowErrorNote(kWagStoreFailed);
    return false;
  }
  ExistingContest = true;
  binding_.SetSettings(settings);

  // Contest starten closes with mrOk and Beenden with mrCancel. Drucken stays open.
  if (sender == btnstart)
    done(mrOk);
  else if (sender == btnOK)
    done(mrCancel);
  return true;
}

void TEingContestWAG::btnstartClick() { btnOKClick(btnstart); }

void TEingContestWAG::btnDruckClick() {
  // The output menu opens only after the contest was stored, so the outputs read the stored
  // record.
  if (btnOKClick(btnDruck)) druckwagpopupShow();
}

void TEingContestWAG::druckwagpopupShow() {
  // The menu opens at the button's top-left corner in screen coordinates.
  const QPoint at = btnDruck->mapToGlobal(QPoint(0, 0));
  PopupMenu(*druckwagpopup, at);
}

void TEingContestWAG::ProduceWagOutput(int mode) {
  WagOutputServices services;
  services.OpenPrinter = [] {
    auto sink = std::make_unique<PrinterSink>(ApplicationPrinter(), 11);
    PrinterOutput out;
    // A printer that is not active gives an output with no sink. The margin and line height are
    // taken from the sink before it moves into the output.
    if (!sink->Active()) return out;
    out.Margin = sink->Margin(1.5);
    out.LineHeight = sink->LineHeight();
    out.Sink = std::move(sink);
    return out;
  };
  services.ShowTextFile = [](const std::string& fileName) { ShowTextFile(fileName); };
  ::ProduceWagOutput(mode, binding_.Contest().RecordId, binding_.Settings().OwnCall, services);
}

void TEingContestWAG::btnregelnClick() { binding_.ShowRules('W'); }

void TEingContestWAG::BitBtn1Click() { ShowHelpContext(1); }

void TEingContestWAG::FormKeyDown(int& key) {
  // Escape goes through AskOnEscape, whose callback stores the form the same way Beenden does.
  AskOnEscape(*this, key, [this] { btnOKClick(btnOK); });
}

void TEingContestWAG::rZeitOrtClick() { TEingContestStd::ClearRefused(*grouputc); }

void TEingContestWAG::elizenzEnter() {
  // The licence placeholder is cleared on focus so typing starts in an empty field.
  if (FieldText(*elizenz) == kLicencePlaceholder) elizenz->SetValue("");
}

void TEingContestWAG::eQSLwClick() { eQSLw->setSelection(0, 10); }

void TEingContestWAG::eqslrClick() { eqslr->setSelection(0, 10); }

void TEingContestWAG::eNurCallClick() {
  const bool single = eNurCall->isChecked();
  // Ticking forces all four boxes on and opens them. Unticking locks them but keeps their ticks.
  for (QCheckBox* box : {eaktrsts, eaktrstr, edatumauto, ezeitauto}) {
    if (single) box->setChecked(true);
    box->setEnabled(single);
  }
}

void TEingContestWAG::keyPressEvent(QKeyEvent* event) {
  // Keys that TakeEscape does not take get the dialog's default handling.
  if (!TakeEscape(*event, [this](int& key) { FormKeyDown(key); })) QDialog::keyPressEvent(event);
}

bool TEingContestWAG::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched == elizenz) elizenzEnter();
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == eQSLw) eQSLwClick();
    else if (watched == eqslr) eqslrClick();
  }
  return QDialog::eventFilter(watched, event);
}

bool EditWagContest(ContestConfigBinding& binding, bool existing, bool afterLog) {
  TEingContestWAG dialog(binding, existing, afterLog);
  // True only when the dialog closed through Contest starten, the one path that ends with mrOk.
  return ShowModal(dialog) == mrOk;
}
