/*
 * Builds and runs the modal log dialog of a WAG contest. RunWagLog constructs the window:
 * BuildForm creates every widget, then FormCreate opens the log files, wires the list browser to
 * the QSO table, lays out the entry panel and counts the multipliers. The QSO being typed lives in
 * Entry, together with the four exchange strings SentRst, SentNumber, ReceivedRst and
 * ReceivedNumber. WagEntryToRecord copies the fields into that state and ShowWagEntry copies it
 * back. Keys and focus changes reach eventFilter, which calls WagFieldExit for each left field;
 * that check can store the QSO through btnSpeichernClick, which then calls PrepareNextWagQso.
 * Score holds the current band and the counts, and the helpers that register, withdraw and recount
 * multipliers all share it.
 */
#include "contlogwag.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "bandtable.h"
#include "changedonly.h"
#include "columnwidthslots.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "formfields.h"
#include "globalsettings.h"
#include "helplauncher.h"
#include "keystr.h"
#include "language.h"
#include "layoutrecord.h"
#include "messageboxes.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "screentext.h"
#include "shellerror.h"
#include "textroutines.h"
#include "otherprogramswindow.h"
#include "waglogsetup.h"
#include "waglist.h"
#include "wagrenumber.h"
#include "opstring.h"

namespace {

// One column of the entry grid is 8 pixels wide: MoveTo puts column 33 at x = 264 and Place makes
// a 14-column edit 112 pixels wide.
constexpr int kColumn = 8;   // pixels per column of the entry grid
// Row pitch for the multiplier edits and the floor for rowPitch. The multiplier panel's top and
// height are in pixels at this pitch and are scaled by rowPitch / kRow.
constexpr int kRow = 17;     // pixels per row
// Key on which the list browser is opened and on which DeleteWagQso finds a QSO by its record id.
constexpr int kRecordIdKey = 4;
// PositionListOnBand re-finds the record on this key so that it becomes current there before the
// browser moves to it.
constexpr int kBandNumberKey = 8;
// PositionListOnBand searches this key with a key made of the band code followed by
// LongToKeyStr(0).
constexpr int kBandNumberDownKey = 12;
constexpr int kHelpCommand = 15;
// Shown by RunWagLog when FormCreate could not open the contest's log files.
const char* const kLogNotOpened = "Das Contest-Logbuch konnte nicht ge\xF6" "ffnet werden.";

// The rows of the entry grid are as high as an edit needs (at least kRow):
// edits in neighbouring rows never overlap. Set by LayOutEntryPanel.
int rowPitch = kRow;

// A label stands 3 pixels below the top of its row's edits, as the name and
// QTH switch (btnNameqthClick) keeps it.
void MoveTo(QWidget* widget, int column, int row) {
  const int labelDrop = qobject_cast<QLabel*>(widget) ? 3 : 0;
  // The y position is row * rowPitch + 4, plus the label drop. With a pitch of 22, a label in row
  // 2, column 5 goes to (40, 51) and an edit there to (40, 48).
  widget->move(column * kColumn, row * rowPitch + 4 + labelDrop);
}

// Reads the contest record from ContestBuffer again at each call, so the result shows the buffer
// as it is now. It is a default record when there is no buffer.
ContestRecord CurrentContest() {
  ContestRecord contest;
  if (ContestBuffer) contest.ReadFrom(ContestBuffer);
  return contest;
}

// An empty entry: no date and no time.
ContestQsoRecord ClearedEntry() {
  ContestQsoRecord qso;
  // The -1 values are sentinels: ShowWagEntry leaves the date field blank below 1 and the time
  // field blank below 0, and WagFieldExit treats them as an unreadable date or time.
  qso.QsoDate = -1;
  qso.QsoTime = -1;
  return qso;
}

}  // namespace

// BuildForm must run first, because FormCreate uses every widget. When FormCreate cannot open the
// files it returns early and leaves LogOpened false, and RunWagLog then gives up before showing
// anything.
TContestLogWAG::TContestLogWAG(std::int32_t contestNumber, char wagCategory, QWidget* mainWindow)
    : MainWindow(mainWindow), WagCategory(wagCategory), ContestNumber(contestNumber) {
  BuildForm();
  FormCreate();
}

// FormDestroy checks filesOpen_, so a window whose files never opened writes no layout and closes
// no files.
TContestLogWAG::~TContestLogWAG() { FormDestroy(); }

// Creates the widget tree. The entry panel has no layout manager: its children are placed later,
// in grid units, by LayOutEntryPanel. The method ends by connecting the buttons and installing the
// window as event filter on the widgets whose keys, focus, clicks or hover it handles.
void TContestLogWAG::BuildForm() {
  auto* outer = new QHBoxLayout(this);
  auto* side = new QVBoxLayout();
  // Works as a menu item only through eventFilter: a mouse release ends the contest, and
  // Enter/Leave switch its background fill on and off.
  MenueBeenden = MakeLabel(this, "    Contest beenden");
  MenueBeenden->setCursor(Qt::PointingHandCursor);
  btnweitere = new QPushButton("weitere", this);
  btnweitere->setAutoDefault(false);
  // A click takes no focus, so the keys stay with the control that had them,
  // and the window it opens hands them back there as it closes.
  btnweitere->setFocusPolicy(Qt::TabFocus);
  // Stays hidden until FormCreate has finished setting up the log.
  btnweitere->setVisible(false);
  side->addWidget(MenueBeenden);
  side->addStretch();
  side->addWidget(btnweitere);
  outer->addLayout(side);

  panelContLog = new QFrame(this);
  auto* logLayout = new QVBoxLayout(panelContLog);
  // Tight, so that the entry panel with its name and QTH row and the list
  // fit a small screen.
  logLayout->setContentsMargins(0, 0, 0, 0);
  logLayout->setSpacing(3);
  lContestCaption = MakeLabel(panelContLog, "Contest-Logbuch");
  logLayout->addWidget(lContestCaption);

  panelButtons = new QFrame(panelContLog);
  auto* buttonLayout = new QHBoxLayout(panelButtons);
  btnClear = MakeSpeedButton(panelButtons, "Neu");
  btnListe = MakeSpeedButton(panelButtons, "Liste");
  btnNotiz = MakeSpeedButton(panelButtons, "Notiz");
  btnMode = MakeSpeedButton(panelButtons, "Mode");
  btnBand = MakeSpeedButton(panelButtons, "Band");
  btnNameqth = MakeSpeedButton(panelButtons, "Name/QTH");
  btnKorrektur = MakeSpeedButton(panelButtons, "Korrektur");
  btnCallsuche = MakeSpeedButton(panelButtons, "Suche");
  btnauswertung = MakeSpeedButton(panelButtons, "Auswertung");
  btnHilfe = MakeSpeedButton(panelButtons, "Hilfe");
  btnbeenden = MakeSpeedButton(panelButtons, "Beenden");
  btnSpeichern = MakeSpeedButton(panelButtons, "Speichern [F10]");
  for (QToolButton* b : {btnClear, btnListe, btnNotiz, btnMode, btnBand, btnNameqth, btnKorrektur, btnCallsuche,
                         btnauswertung, btnHilfe, btnbeenden, btnSpeichern})
    buttonLayout->addWidget(b);
  // LayOutEntryPanel shows either Korrektur or Name/QTH. Storing runs through btnSpeichernClick
  // from the Enter handling, and closing through the side label, so Speichern and Beenden stay
  // hidden.
  btnKorrektur->setVisible(false);
  btnSpeichern->setVisible(false);
  btnbeenden->setVisible(false);
  buttonLayout->addStretch();
  lglobcall1 = MakeLabel(panelButtons);
  lglobcall2 = MakeLabel(panelButtons);
  lglobcall3 = MakeLabel(panelButtons);
  // Added in the order 3, 2, 1, so lglobcall3 sits leftmost. FormCreate gives all three the own
  // call in three shades of blue.
  for (QLabel* l : {lglobcall3, lglobcall2, lglobcall1}) buttonLayout->addWidget(l);
  logLayout->addWidget(panelButtons);

  // Children of this panel are positioned absolutely by MoveTo and Place. Its height is fixed to
  // the layout's row count in LayOutEntryPanel.
  panelEingabe = new QFrame(panelContLog);
  panelEingabe->setFrameShape(QFrame::Panel);
  lewagcall = MakeLabel(panelEingabe, "Eingabe");
  ewagcall = MakeEdit(panelEingabe, 0, true);
  leCall = MakeLabel(panelEingabe, "Call");
  eCall = MakeEdit(panelEingabe, 14, true);
  eCall->SlashedZero = true;
  lCall = MakeLabel(panelEingabe);
  leRSTs = MakeLabel(panelEingabe, "RSTs");
  eRSTs1 = MakeEdit(panelEingabe, 3);
  lRSTs1 = MakeLabel(panelEingabe);
  eRSTs2 = MakeEdit(panelEingabe, 6, true);
  lRSTs2 = MakeLabel(panelEingabe);
  leCall2 = MakeLabel(panelEingabe, "Call 2");
  eCall2 = MakeEdit(panelEingabe, 14, true);
  eCall2->SlashedZero = true;
  lCall2 = MakeLabel(panelEingabe);
  leRSTr = MakeLabel(panelEingabe, "RSTr");
  eRSTr1 = MakeEdit(panelEingabe, 3);
  lRSTr1 = MakeLabel(panelEingabe);
  eRSTr2 = MakeEdit(panelEingabe, 6, true);
  lRSTr2 = MakeLabel(panelEingabe);
  leFreq = MakeLabel(panelEingabe, "QRG");
  eFreq = MakeEdit(panelEingabe, 10);
  eFreq->SetPictureMask("#####,####");
  leName = MakeLabel(panelEingabe, "Name");
  eName = MakeEdit(panelEingabe, 25);
  leQTH = MakeLabel(panelEingabe, "QTH");
  eQTH = MakeEdit(panelEingabe, 25);
  leMode = MakeLabel(panelEingabe, "Mode");
  lMode = MakeLabel(panelEingabe);
  leBand = MakeLabel(panelEingabe, "Band");
  lband = MakeLabel(panelEingabe);
  leDatum = MakeLabel(panelEingabe, "Datum");
  eDatum = MakeEdit(panelEingabe, 10);
  lDatum = MakeLabel(panelEingabe);
  leZeit = MakeLabel(panelEingabe, "UTC");
  ezeit = MakeEdit(panelEingabe, 8);
  lZeit = MakeLabel(panelEingabe);
  leNummer = MakeLabel(panelEingabe, "QSO");
  lNummer = MakeLabel(panelEingabe);
  lenter = MakeLabel(panelEingabe);
  lcallname = MakeLabel(panelEingabe);
  leqso = MakeLabel(panelEingabe);
  lqso = MakeLabel(panelEingabe);
  lemulti = MakeLabel(panelEingabe);
  lmulti = MakeLabel(panelEingabe);
  lePunkte = MakeLabel(panelEingabe);
  lPunkte = MakeLabel(panelEingabe);
  leBandzeit = MakeLabel(panelEingabe, "im Band:");
  lbandzeit = MakeLabel(panelEingabe);
  lQSLs = MakeLabel(panelEingabe);
  // Starts with the caption for the 'N' mark and hidden. LayOutEntryPanel shows it when the layout
  // has a QSL place, and a click toggles the mark through lQSLsClick.
  ShowKeyCaption(*lQSLs, WagQslLabel('N'));
  lQSLs->setObjectName("lQSLs");
  lQSLs->setVisible(false);
  listband = new QListWidget(panelEingabe);
  // listbandDblClick turns the chosen row, 0 to 4, into a band through kWagBands, so the order of
  // these items pairs with that table's rows.
  for (const char* band : {"80 m", "40 m", "20 m", "15 m", "10 m"}) listband->addItem(band);
  listband->setVisible(false);
  // Placed and filled with its read-only edits by LayOutEntryPanel.
  panelmulties = new QFrame(panelEingabe);
  logLayout->addWidget(panelEingabe);

  panelauswertung = new QFrame(panelContLog);
  auto* totals = new QGridLayout(panelauswertung);
  const char* const bands[] = {"80 m", "40 m", "20 m", "15 m", "10 m"};
  // Rows 0 to 4 hold one band each, with QSOs, multipliers and points in columns 1 to 3. Row 5
  // holds the sums filled by ShowWagBandTotals.
  for (int band = 0; band < 5; ++band) {
    totals->addWidget(MakeLabel(panelauswertung, bands[band]), band, 0);
    lQSO[band] = MakeLabel(panelauswertung);
    lMulti[band] = MakeLabel(panelauswertung);
    lpunkte[band] = MakeLabel(panelauswertung);
    totals->addWidget(lQSO[band], band, 1);
    totals->addWidget(lMulti[band], band, 2);
    totals->addWidget(lpunkte[band], band, 3);
  }
  Label28 = MakeLabel(panelauswertung);
  Label19 = MakeLabel(panelauswertung);
  Label20 = MakeLabel(panelauswertung);
  Label21 = MakeLabel(panelauswertung);
  totals->addWidget(Label28, 5, 0);
  totals->addWidget(Label19, 5, 1);
  totals->addWidget(Label20, 5, 2);
  totals->addWidget(Label21, 5, 3);
  logLayout->addWidget(panelauswertung);

  Brow = new TqvBrow(panelContLog);
  // A few rows of the list are enough where the entry panel needs the room.
  Brow->setMinimumHeight(100);
  Brow->NoDrag = true;
  // Stretch factor 1: the list takes whatever height the other rows leave.
  logLayout->addWidget(Brow, 1);
  PanelUnten = new QFrame(panelContLog);
  auto* bottom = new QHBoxLayout(PanelUnten);
  btnAendern = MakeSpeedButton(PanelUnten, "\xC4ndern [ET]");
  btnLoeschen = MakeSpeedButton(PanelUnten, "L\xF6schen [Entf]");
  btnBandliste = MakeSpeedButton(PanelUnten, "Bandlog [F3]");
  for (QToolButton* b : {btnAendern, btnLoeschen, btnBandliste}) bottom->addWidget(b);
  bottom->setSpacing(8);
  bottom->addStretch();
  logLayout->addWidget(PanelUnten);
  outer->addWidget(panelContLog, 1);

  // Ticks once a second after FormShow starts it. Each tick refreshes the automatic date and time
  // and the time on the band.
  connect(&timerzeit, &QTimer::timeout, this, [this] { timerzeitTimer(); });
  timerzeit.setInterval(1000);
  connect(btnbeenden, &QToolButton::clicked, this, [this] { btnbeendenClick(); });
  connect(btnHilfe, &QToolButton::clicked, this, [this] { btnHilfeClick(); });
  connect(btnweitere, &QPushButton::clicked, this, [this] { btnweitereClick(); });
  connect(btnClear, &QToolButton::clicked, this, [this] { btnClearClick(); });
  connect(btnListe, &QToolButton::clicked, this, [this] { btnListeClick(); });
  connect(btnNotiz, &QToolButton::clicked, this, [this] { btnNotizClick(); });
  connect(btnMode, &QToolButton::clicked, this, [this] { btnModeClick(); });
  connect(btnBand, &QToolButton::clicked, this, [this] { btnBandClick(); });
  connect(btnNameqth, &QToolButton::clicked, this, [this] { btnNameqthClick(); });
  connect(btnKorrektur, &QToolButton::clicked, this, [this] { btnKorrekturClick(); });
  connect(btnCallsuche, &QToolButton::clicked, this, [this] { btnCallsucheClick(); });
  connect(btnauswertung, &QToolButton::clicked, this, [this] { btnauswertungClick(); });
  connect(btnAendern, &QToolButton::clicked, this, [this] { btnAendernClick(); });
  connect(btnLoeschen, &QToolButton::clicked, this, [this] { btnLoeschenClick(); });
  connect(btnBandliste, &QToolButton::clicked, this, [this] { btnBandlisteClick(); });
  connect(listband, &QListWidget::itemDoubleClicked, this, [this] { listbandDblClick(); });
  connect(eFreq, &QLineEdit::textChanged, this, [this] { eFreqChange(); });
  // The edits are filtered for Enter and focus changes, listband for Enter, the two RST captions
  // for hover, three labels for clicks, and panelEingabe for resizes.
  for (QWidget* w : std::initializer_list<QWidget*>{ewagcall, eCall, eRSTs1, eRSTs2, eCall2, eRSTr1, eRSTr2, eFreq,
                                                    eName, eQTH, eDatum, ezeit, listband, leRSTs, leRSTr,
                                                    MenueBeenden, lQSLs, lContestCaption, panelEingabe})
    w->installEventFilter(this);
}

// The order of steps matters. The files must be open before anything reads the contest or the QSO
// table. Renumbering must come before the highest sent serial is read. LayOutEntryPanel must
// create the multiplier edits before the first recount, because ShowWagScore fills only the edits
// that MultiplierEdit finds.
void TContestLogWAG::FormCreate() {
  // Below 1, so PrepareNextWagQso gives the first entry no date.
  LastQsoDate = -1;
  bool renumber = false;
  LogOpened = OpenWagLogFiles(ContestNumber, renumber);
  if (!LogOpened) return;
  filesOpen_ = true;
  const ContestRecord contest = CurrentContest();
  Score.Category = WagCategory;
  ParticipationType = contest.Category;
  if (renumber) RenumberWagLog();

  setWindowTitle(FromCp1252(WagLogCaption(OwnCall, contest.ContestName, 0, LanguageFlag == 1)));
  Entry = ClearedEntry();
  // PrepareNextWagQso offers at least this plus one as the sent serial. With a highest serial of
  // 12 and a next QSO number of 10, it offers 13.
  HighestSentSerial = HighestWagSentSerial(QsoTable);
  Score.CurrentBand = 'b';
  ModeText = WagStartMode(contest);
  OneFieldEntry = contest.SingleEntryField != 0;

  // Each list row is a single text built by WagListRow for this category.
  Brow->OnBuildRow = [this](RowRec& row) { BrowBuildRow(row); };
  Brow->OnSetHeaderFooter = [this] { BrowSetHeaderFooter(); };
  // Enter in the list edits its QSO once the window is in list mode.
  Brow->OnBrowEnter = [this] { btnAendern->isEnabled() ? btnAendernClick() : BrowEnter(); };
  Brow->OnBrowDoppelKlick = [this] { btnAendernClick(); };
  // Del in the list deletes the QSO of the highlighted row through the
  // window's own delete, which asks by the QSO's call; the browser's own
  // question and delete are not used.
  Brow->OnBefore_Loesch = [this] {
    btnLoeschenClick();
    return false;
  };
  // Column widths are read from the layout record, keyed by this window and the browser's key
  // number. FormDestroy stores them under the same keys with 1-based column numbers.
  Brow->OnBrowColWidths = [this](int column) -> int {
    if (!LayoutBuffer) return 0;
    LayoutRecord layout;
    layout.ReadFrom(LayoutBuffer);
    return StoredColumnWidth(layout, LayoutWindow::WagLog, Brow->GetKeyNr(), column);
  };
  // The list runs on the record-id key over the whole range 1 to 999999999.
  Brow->Open(QsoTable, kRecordIdKey, 0, 0, LongToKeyStr(1), LongToKeyStr(999999999));
  Brow->SetSortlistVisible(false);
  // The window sees the list's keys first: Esc returns to the entry, the
  // function keys work from the list too. Tab stays among the entry fields:
  // the list takes the focus only from F5, a click or a scroll bar.
  if (Brow->Grid) {
    Brow->Grid->installEventFilter(this);
    Brow->Grid->setFocusPolicy(Qt::NoFocus);
  }
  // The browser's own bars are hidden; the window's button rows and function keys take their
  // place.
  if (Brow->TopBar) Brow->TopBar->setVisible(false);
  if (Brow->BottomBar) Brow->BottomBar->setVisible(false);
  if (Brow->NavToolBar) Brow->NavToolBar->setVisible(false);

  // The time on the band, which timerzeitTimer shows, counts from this moment and restarts on each
  // band change.
  BandStartTime = CurrentTimeUTC();
  // With the one-field entry the status line stays empty; CheckDupeAndMulti may write a prefix
  // warning into it later.
  StatusText = OneFieldEntry ? std::string() : PickLanguageText("<ET> = speichern als", "<ET> = save as");
  lenter->setText(FromCp1252(StatusText));
  btnBand->setVisible(true);
  btnMode->setVisible(true);
  btnauswertung->setVisible(true);

  LayOutEntryPanel();
  RecountWagMultis(true);
  // If the recount leaves a nonzero LastQsoBand other than the starting band 'b', the window
  // starts on that band and counts that band's figures again, without the totals.
  if (Score.LastQsoBand != 0 && Score.LastQsoBand != Score.CurrentBand) {
    Score.CurrentBand = Score.LastQsoBand;
    RecountWagMultis(false);
  }
  BandNameText = ToBaender::NameOfCode(Score.CurrentBand, false);
  lband->setText(FromCp1252(BandNameText));
  lMode->setText(FromCp1252(ModeText));
  PositionListOnBand();

  // The tick below copies this cleared entry and fills in only the automatic date and time.
  Entry = ClearedEntry();
  // CW-only categories lose the mode button; F7 checks its visibility, so the key does nothing
  // there either.
  if (WagCwOnly(contest.Category)) btnMode->setVisible(false);
  timerzeitTimer();

  btnweitere->setVisible(true);
  setWindowTitle(FromCp1252(WagLogCaption(OwnCall, contest.ContestName, WagCategory, LanguageFlag == 1)));
  const QString call = FromCp1252(SlashZeros(OwnCall));
  lglobcall1->setText(call);
  lglobcall2->setText(call);
  lglobcall3->setText(call);
  lglobcall1->setStyleSheet("color: white");
  lglobcall2->setStyleSheet("color: rgb(172, 196, 244)");
  lglobcall3->setStyleSheet("color: rgb(85, 137, 234)");
  // Read after LayOutEntryPanel has placed the edits, so they hold the laid-out positions.
  CallRowTop = eCall->y();
  FreqRowTop = eFreq->y();
}

// A place shows either the edit or the read-only label, never both. The edit is visible when the
// place is shown and editable; the label is visible when the place is shown and either not
// editable or without an edit. With Columns 0 the edit is still one column (8 px) wide.
void TContestLogWAG::Place(QWidget* edit, QLabel* label, const WagPlace& place) {
  if (edit) {
    edit->setVisible(place.Shown && place.Edit);
    MoveTo(edit, place.Column, place.Row);
    edit->setFixedWidth(std::max(1, place.Columns) * kColumn);
  }
  if (label) {
    label->setVisible(place.Shown && (!place.Edit || !edit));
    MoveTo(label, place.Column, place.Row);
  }
}

// WagEntryLayoutFor derives the grid positions from the category, the one-field option and the
// contest's choices of typed or automatic RST, date and time. This method turns them into pixels.
void TContestLogWAG::LayOutEntryPanel() {
  const ContestRecord contest = CurrentContest();
  WagLayoutInput input;
  input.Category = WagCategory;
  input.OneField = OneFieldEntry;
  input.SentRstTyped = contest.SentRstFree != 0;
  input.ReceivedRstTyped = contest.ReceivedRstFree != 0;
  input.AutoDate = contest.AutoDate != 0;
  input.AutoTime = contest.AutoTime != 0;
  const WagEntryLayout l = WagEntryLayoutFor(input);

  // rowPitch is the namespace-wide value that MoveTo reads, so it must be set before the first
  // MoveTo below.
  rowPitch = std::max(kRow, eCall->sizeHint().height());
  EntryRowPitch = rowPitch;
  // With 6 rows at a pitch of 22, the panel is 132 pixels high.
  panelEingabe->setFixedHeight(l.PanelRows * rowPitch);
  Place(ewagcall, nullptr, l.EntryLine);
  lewagcall->setVisible(l.EntryLine.Shown);
  MoveTo(lewagcall, 1, 0);
  leCall->setText(FromCp1252(l.CallCaption));
  MoveTo(leCall, 1, l.Call.Row);
  Place(eCall, lCall, l.Call);
  Place(eRSTs1, lRSTs1, l.SentRst);
  Place(eRSTs2, lRSTs2, l.SentNumber);
  Place(eCall2, lCall2, l.Call2);
  leCall2->setVisible(l.Call2.Shown);
  MoveTo(leCall2, 33, l.Call2.Row);
  Place(eRSTr1, lRSTr1, l.ReceivedRst);
  Place(eRSTr2, lRSTr2, l.ReceivedNumber);
  // In category 'E' the caption is '#' and stands 2 columns left of the field instead of 5. With
  // the field in column 20 it goes to column 18 instead of 15.
  leRSTs->setText(WagCategory == 'E' ? "#" : "RSTs");
  leRSTs->setVisible(l.SentRst.Shown);
  MoveTo(leRSTs, l.SentRst.Column - (WagCategory == 'E' ? 2 : 5), l.SentRst.Row);
  leRSTr->setVisible(l.ReceivedRst.Shown);
  MoveTo(leRSTr, l.ReceivedRst.Column - 5, l.ReceivedRst.Row);
  Place(nullptr, lMode, l.Mode);
  MoveTo(leMode, 1, l.Mode.Row);
  Place(nullptr, lband, l.Band);
  MoveTo(leBand, 1, l.Band.Row);
  Place(eDatum, lDatum, l.Date);
  Place(ezeit, lZeit, l.Time);
  MoveTo(leDatum, l.ClockCaptionColumn, l.Date.Row);
  MoveTo(leZeit, l.ClockCaptionColumn, l.Time.Row);
  lQSLs->setVisible(l.QslSend.Shown);
  MoveTo(lQSLs, l.QslSend.Column, l.QslSend.Row);
  Place(eFreq, nullptr, l.Frequency);
  Place(eName, nullptr, l.Name);
  Place(eQTH, nullptr, l.Qth);
  // These captions are only positioned here and start hidden.
  for (QLabel* label : {leFreq, leName, leQTH}) label->setVisible(false);
  MoveTo(leFreq, 1, l.Frequency.Row);
  MoveTo(leName, l.Name.Column - 5, l.Name.Row);
  MoveTo(leQTH, l.Qth.Column - 4, l.Qth.Row);
  // Exactly one of Korrektur and Name/QTH is visible. F9 checks Name/QTH's visibility and F12
  // calls Korrektur's handler directly.
  btnKorrektur->setVisible(l.CorrectionInPlaceOfNameQth);
  btnNameqth->setVisible(!l.CorrectionInPlaceOfNameQth);
  MoveTo(lenter, 51, 0);
  MoveTo(leNummer, 68, 0);
  MoveTo(lNummer, 72, 0);
  MoveTo(lcallname, l.Call.Column, l.Call.Row + 2);
  // The score line sits in the panel's second-to-last row: row 4 of a 6-row panel.
  const int scoreRow = l.PanelRows - 2;
  const std::pair<QLabel*, int> score[] = {{leqso, 20}, {lqso, 29}, {lemulti, 38}, {lmulti, 48},
                                           {lePunkte, 57}, {lPunkte, 68}, {leBandzeit, 1}, {lbandzeit, 10}};
  for (const auto& [label, column] : score) MoveTo(label, column, scoreRow);

  // The vertical values are pixels at the kRow pitch, scaled to the real pitch with integer
  // division. A MultiTop of 34 at a pitch of 22 becomes 34 * 22 / 17 = 44.
  panelmulties->setGeometry(l.MultiColumn * kColumn, l.MultiTop * rowPitch / kRow, l.MultiColumns * kColumn,
                            l.MultiHeight * rowPitch / kRow);
  // The multiplier panel gives way to the entry controls it would cover:
  // right of the captions that reach into it from the left, below the
  // fields that stand in it. A caption not yet shown counts with the size of
  // its text.
  const QRect planned = panelmulties->geometry();
  QPoint place = planned.topLeft();
  for (QWidget* w : panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool label = qobject_cast<QLabel*>(w) != nullptr;
    // Labels count by their size hint, because a label not yet shown may not have its final
    // geometry.
    const QRect r = label ? QRect(w->pos(), w->sizeHint()) : w->geometry();
    if (w == panelmulties || w->isHidden() || !r.intersects(planned)) continue;
    // A label that starts left of the planned panel pushes it right to one column past the label's
    // right edge. Any other widget inside it pushes it down to 3 pixels below that widget. The
    // pushes only grow, so the panel ends right of and below every overlap.
    if (label && r.x() < planned.x())
      place.setX(std::max(place.x(), r.right() + kColumn));
    else if (!label)
      place.setY(std::max(place.y(), r.bottom() + 3));
  }
  panelmulties->move(place);
  // The edits are appended to multiplierEdits_, whose order MultiplierEdit's 1-based index
  // follows.
  CreateMultiplierEdits(l.MultiEdits, l.MultiPerRow, l.MultiEditWidth);
}

// Lays the read-only multiplier edits out in rows of perRow. Each cell is width + 1 columns wide
// and rows are kRow apart. With width 3 and 10 per row, a cell is 32 px, and edit 12 lands at (64,
// 17).
void TContestLogWAG::CreateMultiplierEdits(int count, int perRow, int width) {
  QFont bold = panelmulties->font();
  bold.setBold(true);
  const int cellWidth = (width + 1) * kColumn;
  for (int i = 0; i < count; ++i) {
    auto* edit = new QLineEdit(panelmulties);
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setFont(bold);
    edit->setMaxLength(width);
    edit->setGeometry((i % perRow) * cellWidth, (i / perRow) * kRow, cellWidth - 2, kRow - 1);
    multiplierEdits_.push_back(edit);
  }
}

QLineEdit* TContestLogWAG::MultiplierEdit(int i) const {
  // Out of range, including 0, gives null. ShowWagScore relies on this to end its loop after the
  // last edit.
  if (i < 1 || i > static_cast<int>(multiplierEdits_.size())) return nullptr;
  return multiplierEdits_[static_cast<std::size_t>(i - 1)];
}

// Moves the list to the first QSO of the current band. If the search fails or lands on another
// band, the browser goes to whatever record the QSO buffer holds.
void TContestLogWAG::PositionListOnBand() {
  std::string bandFrom(1, Score.CurrentBand);
  bandFrom += LongToKeyStr(0);
  SearchRecord(QsoTable, kBandNumberDownKey, bandFrom);
  if (ShellStatus == 0) {
    ContestQsoRecord qso;
    qso.ReadFrom(QsoBuffer);
    if (qso.Band == Score.CurrentBand) FindRecord(QsoTable, kBandNumberKey, BuildKey(QsoTable, kBandNumberKey));
  }
  Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), 0);
}

void TContestLogWAG::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TContestLogWAG::FormShow() {
  if (MainWindow) HideOnceActive(*this, *MainWindow);
  if (!timerzeit.isActive()) timerzeit.start();
}

// Fills in only the automatic parts of Entry. The date or time goes into both the edit and its
// label, because Place shows just one of them. Because Entry is written back on every tick, the
// whole entry has to be kept in Entry and the exchange strings, not in the fields alone.
void TContestLogWAG::timerzeitTimer() {
  if (!QsoTable) return;
  const ContestRecord contest = CurrentContest();
  ContestQsoRecord qso = Entry;
  if (contest.AutoDate != 0) {
    qso.QsoDate = CurrentDateUTC();
    const QString date = FromCp1252(FormatDatePicture("dd.mm.yyyy", qso.QsoDate));
    eDatum->setText(date);
    lDatum->setText(date);
  }
  if (contest.AutoTime != 0) {
    qso.QsoTime = CurrentTimeUTC();
    const QString time = FromCp1252(FormatTimePicture("hh:mm:ss", qso.QsoTime));
    ezeit->setText(time);
    lZeit->setText(time);
  }
  Entry = qso;
  lbandzeit->setText(FromCp1252(TimeOnBandText(CurrentTimeUTC(), BandStartTime)));
}

// Runs once, whether from the destructor or not, because filesOpen_ is cleared first. It saves the
// list's column widths, shows the main window again, lets pending events run, and closes the log
// files with the final Score.
void TContestLogWAG::FormDestroy() {
  if (!filesOpen_) return;
  filesOpen_ = false;
  timerzeit.stop();
  // The list's column widths into the layout record.
  if (LayoutTable && LayoutBuffer && Brow->Grid && Brow->Grid->model()) {
    LayoutRecord layout;
    layout.ReadFrom(LayoutBuffer);
    const int columns = Brow->Grid->model()->columnCount();
    for (int column = 1; column <= columns; ++column)
      StoreColumnWidth(layout, LayoutWindow::WagLog, Brow->GetKeyNr(), column,
                       static_cast<std::int16_t>(Brow->Grid->columnWidth(column - 1)));
    layout.WriteTo(LayoutBuffer);
    ModifyRecord(LayoutTable);
  }
  if (MainWindow) MainWindow->show();
  QCoreApplication::processEvents();
  CloseWagLogFiles(ContestNumber, Score, ProgressWindow());
}

// Ends ShowModal in RunWagLog, where the window is a local object, so the destructor and
// FormDestroy follow.
void TContestLogWAG::btnbeendenClick() { done(mrCancel); }

void TContestLogWAG::btnHilfeClick() { HelpLauncher(kHelpCommand, 0); }

void TContestLogWAG::btnweitereClick() {
  Twagprogramme window(this);
  ShowModal(window);
}

// The renumbering routine gets the progress window's Maximum and Position and reports its errors
// as notes. Begin and End bracket the run.
void TContestLogWAG::RenumberWagLog() {
  WagRenumbering how;
  how.ContestNumber = ContestNumber;
  how.Category = WagCategory;
  how.ParticipationType = ParticipationType;
  how.Error = [](const std::string& text) { ShowErrorNote(text); };
  const WagProgress progress = ProgressWindow();
  how.Maximum = progress.Maximum;
  how.Position = progress.Position;
  progress.Begin("Neunummerierung", 0);
  ::RenumberWagLog(how);
  progress.End();
}

// After the recount, multipliers are shown with an empty registration result and the band
// captions, counts and totals are refreshed.
void TContestLogWAG::RecountWagMultis(bool withTotals) {
  ::RecountWagMultis(Score, QsoTable, withTotals);
  ShowWagMulti({});
  ShowWagScore();
}

// Each multiplier edit i shows slot i - 1 of either the prefix list or the district-letter list,
// as Score.ByPrefix chooses. Each list must hold at least as many entries as there are edits.
void TContestLogWAG::ShowWagScore() {
  const std::string band = ToBaender::NameOfCode(Score.CurrentBand, false);
  lePunkte->setText(FromCp1252(PickLanguageText("Punkte ", "Score ") + band));
  lemulti->setText(FromCp1252("Multi " + band));
  leqso->setText(FromCp1252("QSO " + band));
  lPunkte->setText(FromCp1252(FormatLongByPicture("########", Score.BandPoints)));
  lmulti->setText(FromCp1252(FormatLongByPicture("###", Score.BandMultipliers)));
  lqso->setText(FromCp1252(FormatLongByPicture("#####", Score.BandQsos)));
  lNummer->setText(FromCp1252(FormatLongByPicture("#####", Score.QsoCounter)));
  for (int i = 1; QLineEdit* edit = MultiplierEdit(i); ++i) {
    const std::string slot = Score.ByPrefix() ? Score.PrefixMultiList[static_cast<std::size_t>(i - 1)]
                                              : std::string(1, Score.DistrictLetterList[static_cast<std::size_t>(i - 1)]);
    edit->setText(FromCp1252(slot));
  }
  ShowWagBandTotals();
}

void TContestLogWAG::ShowWagBandTotals() {
  const WagTotalsText t = WagBandTotalsText(Score);
  for (std::size_t i = 0; i < 5; ++i) {
    lQSO[i]->setText(FromCp1252(t.Qsos[i]));
    lMulti[i]->setText(FromCp1252(t.Multipliers[i]));
    lpunkte[i]->setText(FromCp1252(t.Points[i]));
    // A band is highlighted when its 1-based position equals WagBandIndex of the current band.
    // Only changed style sheets are set again.
    const bool current = static_cast<int>(i) + 1 == WagBandIndex(Score.CurrentBand);
    const QString colour = current ? QStringLiteral("background: yellow") : QStringLiteral("background: silver");
    for (QLabel* label : {lQSO[i], lMulti[i], lpunkte[i]}) SetStyleSheetIfChanged(*label, colour);
  }
  Label28->setText(FromCp1252(t.QsoSum));
  Label19->setText(FromCp1252(t.MultiSum));
  Label20->setText(FromCp1252(t.PointSum));
  Label21->setText(FromCp1252(t.Score));
}

// Starts a fresh entry on the current band and mode and switches to entry mode. EntryNumbers keeps
// the QSO number, band serial and band number that btnSpeichernClick stores with the QSO.
void TContestLogWAG::PrepareNextWagQso() {
  if (!QsoTable) return;
  SetWagEntryMode(true);
  ::RecountWagMultis(Score, QsoTable, false);
  ShowWagMulti({});
  const WagNumbers numbers = NextWagNumbers(QsoTable, Score.CurrentBand);
  NextQsoNumber = numbers.QsoNumber;
  EntryNumbers = {numbers.QsoNumber, numbers.BandSerial, numbers.BandNumber};
  const ContestRecord contest = CurrentContest();
  // A new record: nothing of the last QSO but its date and frequency, no
  // time (the clock sets it when the time is automatic), no name, QTH or
  // call 2.
  ContestQsoRecord qso = ClearedEntry();
  // LastQsoDate is set only by a successful save; before that it is -1, so the first entry has no
  // typed date.
  qso.QsoDate = LastQsoDate > 0 ? LastQsoDate : -1;
  qso.Mode = ModeText;
  qso.Band = Score.CurrentBand;
  qso.Locator = contest.StationLocator;
  qso.QslSent = contest.QslSentDefault;
  qso.QslReceived = contest.QslReceivedDefault;
  qso.QsoNumber = numbers.QsoNumber;
  qso.BandSerial = numbers.BandSerial;
  qso.BandQsoNumber = numbers.BandNumber;
  QslSendFlag = qso.QslSent;
  LastCheckedCall.clear();
  SentRst = WagPresetRst(ModeText);
  ReceivedRst = SentRst;
  ReceivedNumber.clear();
  SentNumber = WagSentNumberPreset(WagCategory, contest.StationDok, contest.LicenceDate,
                                   std::max(numbers.QsoNumber, HighestSentSerial + 1));
  qso.SentExchange1 = WagExchangePiece(SentRst, SentNumber);
  qso.ReceivedExchange1 = WagExchangePiece(ReceivedRst, ReceivedNumber);
  PartnerName.clear();
  // Without a last frequency the entry's frequency lies on no band, so ShowWagEntry replaces it
  // with the current band's default.
  if (LastFrequency > 0) qso.Frequency = LastFrequency;
  Entry = qso;
  // The clock fills the automatic date and time before the entry is shown.
  timerzeitTimer();
  ShowWagEntry();
  ShowKeyCaption(*lQSLs, WagQslLabel(QslSendFlag));
  FocusFirstEntryField();
}

// Q_ASSERT_X checks this in debug builds only. Saving assumes a new record, whose band and mode
// follow the window's.
void TContestLogWAG::CheckEntryInvariant() const {
  Q_ASSERT_X(Entry.RecordId == 0 && Entry.BandChangeMark == 0, "TContestLogWAG",
             "the entry is never a stored record");
  Q_ASSERT_X(Entry.Band == Score.CurrentBand && TrimBlanks(Entry.Mode) == TrimBlanks(ModeText), "TContestLogWAG",
             "the entry lies on the window's band and mode");
}

// Returns true only when the QSO is stored and the durable step has committed; on false the entry
// stays as typed.
bool TContestLogWAG::btnSpeichernClick() {
  CheckEntryInvariant();
  ContestQsoRecord qso = Entry;
  if (WagCategory == 'D') {
    // Category 'D' pads the received number before the exchange is rebuilt.
    ReceivedNumber = PadWagReceivedNumber(ReceivedNumber);
    qso.ReceivedExchange1 = WagExchangePiece(ReceivedRst, ReceivedNumber);
    Entry = qso;
  }
  // The DOK, its district letter and multiplier as the stored exchange has
  // them, whichever field the save came from.
  RefreshWagEntryMulti();
  qso = Entry;
  // The numbers fixed when the entry was prepared; a band change updates the last two.
  const WagNumbers numbers{EntryNumbers[0], EntryNumbers[1], EntryNumbers[2]};
  // The add and the callbook's update reach the disk together.
  DurableStep step;
  switch (SaveWagQso(QsoTable, Score, qso, numbers, QslSendFlag)) {
    case WagSaveResult::Saved: break;
    case WagSaveResult::Duplicate:
      ShowInputError("", PickLanguageText("Call bereits auf Band/Mode vorhanden", "Call already exists on band/mode"));
      return false;
    case WagSaveResult::Failed:
      ShowErrorNote(PickLanguageText("Das QSO konnte nicht gespeichert werden.", "The QSO could not be stored."));
      return false;
  }
  LastQsoDate = qso.QsoDate;
  LastFrequency = qso.Frequency;
  const std::string sent = TrimBlanks(SentNumber);
  // Only a plain number of at most 9 digits counts, which keeps std::stoi within an int. A sent
  // number of "0042" raises the highest serial to 42 at least.
  if (!sent.empty() && sent.size() <= 9 && IsAllDigits(sent))
    HighestSentSerial = std::max(HighestSentSerial, std::stoi(sent));
  // The partner's DOK goes into the callbook.
  const std::string dok = WagCallbookDok(qso, WagCategory);
  if (!dok.empty()) StoreWagCallbookDok(qso.Call, dok);
  if (!step.Commit()) {
    // Not known to be on disk: the entry stays, the operator is told.
    ShowErrorNote(PickLanguageText("Das QSO konnte nicht gespeichert werden.", "The QSO could not be stored."));
    return false;
  }
  // The stored QSO is found by qso.RecordId on the browser's key; when found, the list moves to
  // it.
  if (FindRecord(QsoTable, Brow->GetKeyNr(), LongToKeyStr(qso.RecordId)); ShellStatus == 0)
    Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), 0);
  PrepareNextWagQso();
  return true;
}

// A band that WagBandIndex does not know, or the current band, changes nothing. Otherwise a
// band-change marker may be written on the band left, numbers for the new band are taken, the
// multiplier is registered again there, and the time on the band restarts.
void TContestLogWAG::SwitchWagBand(char band) {
  if (WagBandIndex(band) == 0 || band == Score.CurrentBand) return;
  ContestQsoRecord entry = Entry;
  const char left = Score.CurrentBand;
  if (WagWritesMarkers(ParticipationType)) {
    // The marker takes the left band's next band number, read before any band selection changes.
    const WagNumbers leftNumbers = NextWagNumbers(QsoTable, left);
    AddWagBandMarker(QsoTable, left, band, leftNumbers.BandNumber);
  }
  BandNameText = ToBaender::NameOfCode(band, false);
  const WagNumbers numbers = NextWagNumbers(QsoTable, band);
  LastRecord(QsoTable, Brow->GetKeyNr());
  if (ShellStatus == 0) Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), 0);
  SelectWagBand(Score, band, QsoTable);
  entry.Band = band;
  ShowWagMulti(RegisterWagMulti(Score, entry, QsoTable));
  // The next entry takes the new band's default frequency instead of one from the old band.
  LastFrequency = 0;
  entry.BandSerial = numbers.BandSerial;
  entry.BandQsoNumber = numbers.BandNumber;
  // Only the band numbers change; the overall QSO number stays.
  EntryNumbers[1] = numbers.BandSerial;
  EntryNumbers[2] = numbers.BandNumber;
  Entry = entry;
  lband->setText(FromCp1252(BandNameText));
  BandStartTime = CurrentTimeUTC();
  ShowWagScore();
}

namespace {

bool Usable(QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// A partner call of a foreign or SWL participant must be German: 'D', then
// (when there is a second character) 'A'..'H', 'J'..'P' or 'R'.
bool GermanPartnerCall(const std::string& call) {
  if (call.empty() || call[0] != 'D') return false;
  if (call.size() < 2) return true;
  const char c = call[1];
  // 'DL1AAA' passes ('L' lies in 'J' to 'P'), 'DI1AA' and 'DS1AA' fail, and 'D' alone passes.
  return (c >= 'A' && c <= 'H') || (c >= 'J' && c <= 'P') || c == 'R';
}

}  // namespace

// Reads every visible and hidden field into Entry through the shared WagEntryToRecord helper,
// keeping the band on the current one. A name from the helper replaces PartnerName; an empty one
// leaves it.
void TContestLogWAG::WagEntryToRecord() {
  ContestQsoRecord qso = Entry;
  EntryLineText = FieldText(*ewagcall);
  WagEntryTexts t;
  t.Call = FieldText(*eCall);
  t.Name = FieldText(*eName);
  t.Qth = FieldText(*eQTH);
  t.Date = FieldText(*eDatum);
  t.Time = FieldText(*ezeit);
  t.ReceivedRst = FieldText(*eRSTr1);
  t.ReceivedNumber = FieldText(*eRSTr2);
  t.SentRst = FieldText(*eRSTs1);
  t.SentNumber = FieldText(*eRSTs2);
  t.Call2 = FieldText(*eCall2);
  eFreq->GetValue(t.Frequency);
  const std::string name = ::WagEntryToRecord(t, qso);
  if (!name.empty()) PartnerName = name;
  qso.Band = Score.CurrentBand;
  ReceivedRst = t.ReceivedRst;
  // The received number is whatever follows the 3-character RST in the received exchange:
  // '59WMW36' gives 'WMW36'.
  ReceivedNumber = TrimBlanks(qso.ReceivedExchange1.size() > 3 ? qso.ReceivedExchange1.substr(3) : "");
  SentRst = t.SentRst;
  SentNumber = t.SentNumber;
  Entry = qso;
}

// Writes Entry back into the fields and labels. Each exchange is padded to 9 characters and split
// after its first three: '591234' becomes RST '591' and number '234'.
void TContestLogWAG::ShowWagEntry() {
  ContestQsoRecord qso = Entry;
  const std::string received = PadString(qso.ReceivedExchange1, 9), sent = PadString(qso.SentExchange1, 9);
  ReceivedRst = received.substr(0, 3);
  ReceivedNumber = TrimBlanks(received.substr(3));
  SentRst = sent.substr(0, 3);
  SentNumber = TrimBlanks(sent.substr(3));
  eCall->SetValue(TrimBlanks(qso.Call));
  lCall->setText(FromCp1252(qso.Call));
  lMode->setText(FromCp1252(qso.Mode));
  BandNameText = ToBaender::NameOfCode(Score.CurrentBand, false);
  lband->setText(FromCp1252(BandNameText));
  const std::string date = qso.QsoDate < 1 ? std::string() : FormatDatePicture("dd.mm.yyyy", qso.QsoDate);
  const std::string time = qso.QsoTime < 0 ? std::string() : FormatTimePicture("hh:mm:ss", qso.QsoTime);
  eDatum->SetValue(date);
  lDatum->setText(FromCp1252(date));
  ezeit->SetValue(time);
  lZeit->setText(FromCp1252(time));
  eRSTs1->SetValue(SentRst);
  lRSTs1->setText(FromCp1252(SentRst));
  eRSTs2->SetValue(SentNumber);
  lRSTs2->setText(FromCp1252(SentNumber));
  eRSTr1->SetValue(ReceivedRst);
  lRSTr1->setText(FromCp1252(ReceivedRst));
  eRSTr2->SetValue(ReceivedNumber);
  lRSTr2->setText(FromCp1252(ReceivedNumber));
  // NameQth holds name and QTH separated by ';'. Without a ';' all of it is the name and the QTH
  // stays empty; an empty name shows PartnerName instead.
  const std::size_t semi = qso.NameQth.find(';');
  const std::string name = qso.NameQth.substr(0, semi);
  eName->SetValue(name.empty() ? PartnerName : name);
  eQTH->SetValue(semi == std::string::npos ? std::string() : qso.NameQth.substr(semi + 1));
  // A frequency off the current band, including 0, is replaced by the band's default and kept in
  // Entry.
  if (ToBaender::CodeOfFrequency(qso.Frequency) != Score.CurrentBand) {
    qso.Frequency = static_cast<float>(ToBaender::FrequencyOfCode(Score.CurrentBand));
    Entry = qso;
  }
  eFreq->SetValue(WagFrequencyAsTyped(qso.Frequency));
  lcallname->setText(FromCp1252(PartnerName));
  eCall2->SetValue(TrimBlanks(qso.Call2));
  lCall2->setText(FromCp1252(qso.Call2));
  ShowWagScore();
  ColourEntryLabels();
}

// Brings the district letter and multiplier of Entry up to date with the current exchange strings
// before a save or after a field exit.
void TContestLogWAG::RefreshWagEntryMulti() {
  ContestQsoRecord entry = Entry;
  if (WagCategory == 'D') {
    // Prefix multipliers are registered by the call check; a German partner's
    // DOK is kept with the QSO.
    if (IsGermanWagCall(entry.Call)) SetWagDistrict(entry, entry.ReceivedExchange1, false);
    Entry = entry;
    return;
  }
  // The letter comes from the piece that carries the partner's DOK: the
  // received one, for a listener the heard station's (sent) one.
  if (WagCategory == 'E') {
    entry.SentExchange1 = WagExchangePiece(SentRst, SentNumber);
    SetWagDistrict(entry, entry.SentExchange1, true);
  } else {
    entry.ReceivedExchange1 = WagExchangePiece(ReceivedRst, ReceivedNumber);
    SetWagDistrict(entry, entry.ReceivedExchange1, true);
  }
  // The entry's earlier multiplier is withdrawn before registering again, so leaving the field
  // twice does not count it twice. Only MultiText1 is taken from the registered copy.
  WithdrawWagMulti(Score);
  ContestQsoRecord copy = entry;
  ShowWagMulti(RegisterWagMulti(Score, copy, QsoTable));
  entry.MultiText1 = copy.MultiText1;
  Entry = entry;
}

void TContestLogWAG::PrefillWagDok() {
  // Only categories 'A' and 'D' get a DOK prefilled from the call.
  if (WagCategory != 'A' && WagCategory != 'D') return;
  ContestQsoRecord qso = Entry;
  qso.ReceivedExchange1 = ::PrefillWagDok(qso.ReceivedExchange1, qso.Call);
  Entry = qso;
}

// Returns false only for a duplicate, after clearing the entry through btnClearClick, so the
// caller must stop at once. quiet suppresses the unknown-prefix warning.
bool TContestLogWAG::CheckDupeAndMulti(bool newCall, bool quiet) {
  ContestQsoRecord qso = Entry;
  // Only a call other than the last one checked gets the duplicate test and the name lookup.
  // Coming back to the same call repeats only the prefix and multiplier step.
  if (qso.Call != LastCheckedCall) {
    if (newCall) LastCheckedCall = qso.Call;
    if (qso.PrefixFixed == 0) qso.Prefix.clear();
    if (!TrimBlanks(qso.Call).empty() && newCall) {
      if (!IsWagDuplicate(QsoTable, qso)) {
        PartnerName = LookUpWagName(qso.Call);
      } else {
        ShowInputError("", PickLanguageText("Call bereits auf Band/Mode vorhanden", "Call already exists on band/mode"));
        Entry = qso;
        EntryLineText.clear();
        PartnerName.clear();
        btnClearClick();
        return false;
      }
    }
  }
  if (!WagPrefixMulti(qso, WagCategory) && !quiet) {
    const std::string text = PickLanguageText("Pr\xE4" "fix unbekannt", "prefix not found");
    // With the one-field entry the warning goes to the status line, not to a message box.
    if (OneFieldEntry) {
      StatusText = text;
      lenter->setText(FromCp1252(text));
    } else {
      ShowInputError("", text);
    }
  }
  Entry = qso;
  // In category 'D' the multiplier follows the prefix, so it is withdrawn and registered again for
  // each checked call.
  if (WagCategory == 'D') {
    WithdrawWagMulti(Score);
    ContestQsoRecord copy = qso;
    ShowWagMulti(RegisterWagMulti(Score, copy, QsoTable));
    qso.MultiText1 = copy.MultiText1;
    Entry = qso;
  }
  return true;
}

// Runs when a field is left by Enter or by a focus change. It reads the fields into Entry, applies
// the field's own rule, may store on Enter, and redisplays the entry unless it was stored.
// EnterPressed is read once and cleared at every return.
void TContestLogWAG::WagFieldExit(QWidget* field) {
  refusedField_ = nullptr;
  WagEntryToRecord();
  ContestQsoRecord qso = Entry;
  const bool enter = EnterPressed != 0;
  auto complete = [&] {
    ContestQsoRecord q = Entry;
    return WagQsoComplete(q, WagCategory, ReceivedNumber, SentNumber);
  };
  bool saved = false;
  if (field == eCall) {
    // A refused call says so once: a malformed call ('D') or, abroad and for
    // a listener, a call that is not German. It gets neither the band-plan
    // note nor the unknown prefix, and it stays in the field to be mended.
    const std::string typed = TrimBlanks(qso.Call);
    // Category 'D' refuses a call that fails CheckCallSyntax, and 'A' and 'E' refuse one that is
    // not German. Category 'C' refuses none.
    const bool refused = !typed.empty() && (WagCategory == 'D' ? CheckCallSyntax(typed) != 0
                                            : (WagCategory == 'A' || WagCategory == 'E') && !GermanPartnerCall(typed));
    // The band-plan note comes once for each new call, not for an empty
    // call field nor again when the focus comes back to the same call.
    if (!refused && !typed.empty() && qso.Call != LastCheckedCall && !WagFrequencyAllowed(qso.Frequency))
      ShowTitledNote("WAG-Contest", "Frequenzbereich verlassen", kWagBandPlanNote);
    if (!CheckDupeAndMulti(true, refused)) {
      EnterPressed = 0;
      return;
    }
    qso = Entry;
    const std::string call = TrimBlanks(qso.Call);
    if (refused) {
      if (WagCategory != 'D') PartnerName.clear();
      ShowInputError("", PickLanguageText("ung\xFCltiges Rufzeichen", "invalid call"));
      refusedField_ = eCall;
    } else {
      if (!call.empty() && GermanPartnerCall(call)) PrefillWagDok();
      // When the QTH field is not in use, Enter on a complete call line stores at once.
      if (enter && !Usable(eQTH) && complete()) saved = btnSpeichernClick();
      // An empty call field lets the focus go (to the band list, the
      // frequency or the list).
      if (!saved && !call.empty() && moveOnFromCall_)
        if (QWidget* next = FieldAfterCall()) next->setFocus();
    }
  } else if (field == eRSTs1 || field == eRSTr1) {
    // Both RSTs are completed, whichever of the two was left.
    SentRst = CompleteWagRst(SentRst, ModeText);
    ReceivedRst = CompleteWagRst(ReceivedRst, ModeText);
    qso.SentExchange1 = WagExchangePiece(SentRst, SentNumber);
    qso.ReceivedExchange1 = WagExchangePiece(ReceivedRst, ReceivedNumber);
    Entry = qso;
  } else if (field == eRSTr2 || field == eRSTs2 || field == eCall2 || field == ezeit) {
    // Leaving call 2 refreshes the multiplier only in category 'E'.
    if (field != eCall2 || WagCategory == 'E') RefreshWagEntryMulti();
  } else if (field == eFreq) {
    // A frequency of no band takes the current band's default.
    const char band = ToBaender::CodeOfFrequency(qso.Frequency);
    // CodeOfFrequency gives a blank or 0 for a frequency on no band.
    if (band == ' ' || band == 0) {
      qso.Frequency = static_cast<float>(ToBaender::FrequencyOfCode(Score.CurrentBand));
      Entry = qso;
    } else if (band != Score.CurrentBand) {
      // WagBandOfFrequency decides for the category whether the band may be taken; Band 0 means
      // no, with its note.
      const WagBandChoice choice = WagBandOfFrequency(qso.Frequency, WagCategory);
      if (choice.Band != 0)
        SwitchWagBand(choice.Band);
      else
        ShowTitledNote("WAG-Contest", "Bandauswahl nicht korrekt", choice.Note);
    }
  }
  // Enter on the call was handled above, so the call never reaches SaveOrSayWhy here.
  if (enter && field != eCall && StoresOnEnter(field)) saved = SaveOrSayWhy(field);
  if (!saved) {
    // Nothing typed is erased: a date or time that does not read stays in
    // its field as typed, for the operator to mend.
    const QString date = eDatum->text(), time = ezeit->text();
    ShowWagEntry();
    // A date below 1 or a time below 0 means the typed text did not read, so it is put back after
    // ShowWagEntry blanked the field.
    if (Entry.QsoDate < 1) eDatum->setText(date);
    if (Entry.QsoTime < 0) ezeit->setText(time);
  }
  // Set by a refused call or by SaveOrSayWhy; that field gets the focus with its text selected.
  if (refusedField_) {
    refusedField_->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(refusedField_)) edit->selectAll();
  }
  EnterPressed = 0;
}

// The time and QTH fields always store on Enter, and call 2 in category 'E'. The received number
// (sent number in 'E') stores only while the QTH field is unused.
bool TContestLogWAG::StoresOnEnter(QWidget* field) const {
  if (field == ezeit || field == eQTH) return true;
  if (field == eCall2) return WagCategory == 'E';
  if ((field == eRSTr2 && WagCategory != 'E') || (field == eRSTs2 && WagCategory == 'E')) return !Usable(eQTH);
  // The end of the way asks to store, whatever field it is.
  const std::vector<QWidget*> path = EnterPath();
  return !path.empty() && path.back() == field;
}

std::vector<QWidget*> TContestLogWAG::EnterPath() const {
  std::vector<QWidget*> path;
  QWidget* at = OneFieldEntry ? static_cast<QWidget*>(ewagcall) : eCall;
  // The loop stops at a null field or at one already on the path, so a cycle in NextEnterField
  // cannot make it endless.
  while (at && std::find(path.begin(), path.end(), at) == path.end()) {
    path.push_back(at);
    QWidget* next = at == eCall ? FieldAfterCall() : nullptr;
    at = next ? next : NextEnterField(at);
  }
  return path;
}

QWidget* TContestLogWAG::FieldOfGap(WagEntryGap gap) const {
  switch (gap) {
    // The call gap lies in the one-field line when that entry is used.
    case WagEntryGap::Call: return OneFieldEntry ? static_cast<QWidget*>(ewagcall) : eCall;
    case WagEntryGap::Date: return eDatum;
    case WagEntryGap::Time: return ezeit;
    case WagEntryGap::Received: return eRSTr2;
    case WagEntryGap::Call2: return eCall2;
    case WagEntryGap::Sent: return eRSTs2;
    // None maps to null, which lies on no Enter path.
    case WagEntryGap::None: break;
  }
  return nullptr;
}

// Enter moves on while the entry is incomplete; a box only at the storing
// Enter, naming the first wrong or missing field, which then takes the
// focus with its text selected; nothing typed is erased.
//
// The way Enter takes is EnterPath: the call, the exchange, then the time
// and the date when they are typed. A field that stores on Enter saves a
// complete entry. An incomplete one moves on without a word as long as a
// field that lacks still lies ahead on the way; only when none does is the
// operator told, once, about the first one on the way.
bool TContestLogWAG::SaveOrSayWhy(QWidget* field) {
  const std::vector<WagEntryLack> lacks =
      WagEntryLacks(Entry, WagCategory, ReceivedNumber, SentNumber, !TrimBlanks(FieldText(*eDatum)).empty(),
                    !TrimBlanks(FieldText(*ezeit)).empty());
  if (lacks.empty()) return btnSpeichernClick();
  const std::vector<QWidget*> path = EnterPath();
  auto place = [&path](const QWidget* w) {
    const auto it = std::find(path.begin(), path.end(), w);
    return it == path.end() ? std::ptrdiff_t{-1} : it - path.begin();
  };
  // here is -1 for a field off the path, and then no lack counts as ahead of it.
  const std::ptrdiff_t here = place(field);
  const WagEntryLack* first = nullptr;
  std::ptrdiff_t firstPlace = 0;
  for (const WagEntryLack& lack : lacks) {
    // A field off the way (the window not shown) has nothing ahead of it.
    const std::ptrdiff_t at = place(FieldOfGap(lack.Gap));
    // Example: path call (0), received number (1), time (2). Enter on the received number with the
    // time missing finds 2 > 1 and returns quietly, moving on. Enter on the time with the received
    // number missing reports it.
    if (here >= 0 && at > here) return false;
    // The lack with the smallest place is reported; one off the path has place -1 and ranks before
    // all on it. lacks is not empty here, so first is set.
    if (!first || at < firstPlace) {
      first = &lack;
      firstPlace = at;
    }
  }
  ShowInputError("", PickLanguageText(first->German, first->English));
  refusedField_ = FieldOfGap(first->Gap);
  return false;
}

void TContestLogWAG::eFreqChange() {
  double mhz = 0;
  // Turns the text dark blue for an allowed frequency and red for any other, repainting only on a
  // change.
  eFreq->GetValue(mhz);
  SetColourIfChanged(*eFreq, QPalette::Text, WagFrequencyAllowed(mhz) ? QColor(0, 0, 128) : QColor(255, 0, 0));
}

// Entry mode enables the entry buttons and disables the list buttons, and list mode does the
// opposite. Whether btnAendern is enabled is then used elsewhere as the sign of list mode.
void TContestLogWAG::SetWagEntryMode(bool entry) {
  for (QToolButton* b : {btnClear, btnListe, btnMode, btnBand, btnNameqth, btnCallsuche, btnbeenden, btnKorrektur,
                         btnNotiz})
    b->setEnabled(entry);
  if (entry) btnauswertung->setVisible(true);
  for (QToolButton* b : {btnBandliste, btnAendern, btnLoeschen}) b->setEnabled(!entry);
  lContestCaption->setText(FromCp1252(entry ? "Contest-Logbuch" : "Contest-Logbuch (ESC: zur\xFC" "ck zur Eingabe)"));
  SetStyleSheetIfChanged(*lContestCaption, entry ? QStringLiteral("color: white; background: navy")
                                                 : QStringLiteral("color: white; background: red"));
}

void TContestLogWAG::btnModeClick() {
  // The typed fields are read first so that ShowWagEntry at the end does not lose them.
  WagEntryToRecord();
  ModeText = ToggleWagMode(ModeText);
  ContestQsoRecord qso = Entry;
  qso.Mode = ModeText;
  // Both RSTs go back to the new mode's preset while the numbers are kept, and Entry.Mode follows
  // ModeText as CheckEntryInvariant asks.
  SentRst = ReceivedRst = WagPresetRst(ModeText);
  qso.SentExchange1 = WagExchangePiece(SentRst, SentNumber);
  qso.ReceivedExchange1 = WagExchangePiece(ReceivedRst, ReceivedNumber);
  Entry = qso;
  ShowWagEntry();
}

void TContestLogWAG::btnBandClick() {
  // The list opens over the band label with the current band's row selected; an unknown band
  // selects the first row.
  listband->move(lband->pos());
  const int index = WagBandIndex(Score.CurrentBand);
  listband->setCurrentRow(index > 0 ? index - 1 : 0);
  // F8 again while the list is open keeps the field to return to.
  if (QApplication::focusWidget() != listband) BandListReturnFocus = QApplication::focusWidget();
  listband->setVisible(true);
  listband->raise();
  listband->setFocus();
}

void TContestLogWAG::listbandDblClick() {
  // Typed fields are kept before a band switch redisplays the entry.
  WagEntryToRecord();
  const int row = listband->currentRow();
  if (row >= 0 && row < 5) {
    const WagBandChoice choice = WagBandChosen(kWagBands[static_cast<std::size_t>(row)], WagCategory);
    if (choice.Band == 0)
      ShowTitledNote("WAG-Contest", "Bandauswahl nicht korrekt", choice.Note);
    else if (choice.Band != Score.CurrentBand)
      SwitchWagBand(choice.Band);
  }
  ShowWagEntry();
  CloseBandList();
}

void TContestLogWAG::CloseBandList() {
  listband->setVisible(false);
  // Back to the field the list was opened from, else to the entry's first.
  if (BandListReturnFocus && Usable(BandListReturnFocus) && BandListReturnFocus != listband)
    BandListReturnFocus->setFocus();
  else
    FocusFirstEntryField();
  BandListReturnFocus = nullptr;
}

void TContestLogWAG::lQSLsClick() {
  // The flag is stored with the next saved QSO, and PrepareNextWagQso resets it from the contest's
  // default.
  QslSendFlag = ToggleWagQslMark(QslSendFlag);
  ShowKeyCaption(*lQSLs, WagQslLabel(QslSendFlag));
}

void TContestLogWAG::btnClearClick() { PrepareNextWagQso(); }

void TContestLogWAG::btnListeClick() {
  // ColourEntryLabels runs after the focus has moved to the list.
  SetWagEntryMode(false);
  if (Brow->Grid) Brow->Grid->setFocus();
  // No entry field has the focus now: no caption stays red.
  ColourEntryLabels();
}

// A call typed but not stored is dropped, and the recount removes any multiplier it registered,
// before the window goes into list mode. It runs for a focus-in on the list, a click on the
// caption, and Enter in the list while not in list mode.
void TContestLogWAG::BrowEnter() {
  if (!TrimBlanks(FieldText(*eCall)).empty()) {
    eCall->SetValue("");
    Entry.Call.clear();
    LastCheckedCall.clear();
    RecountWagMultis(false);
  }
  SetWagEntryMode(false);
}

void TContestLogWAG::BrowBuildRow(RowRec& row) {
  const auto qso = Brow->RowRecordAs<ContestQsoRecord>();
  if (row.Text.empty()) row.Text.resize(1);
  row.Text[0] = WagListRow(qso, WagCategory);
}

void TContestLogWAG::BrowSetHeaderFooter() {
  const bool german = LanguageFlag == 1;
  Brow->SetHeaderFooterText(WagListHeader(WagCategory, german), WagListFooter(german), {}, {});
}

bool TContestLogWAG::ReadRowQso(TqvBrow* browser, ContestQsoRecord& qso) {
  // Fails without a browser, a QSO table, a current row, a record reference or a readable record.
  // Band-change marker rows are refused too, so they can be neither edited nor deleted here.
  if (!browser || !QsoTable || !browser->LoadCurrentRecord()) return false;
  // The row's record by its reference, into the QSO file's buffer.
  const std::int32_t ref = browser->GetCurrentRef();
  if (ref == 0) return false;
  GetRecord(QsoTable, ref);
  if (ShellStatus != 0) return false;
  qso.ReadFrom(QsoBuffer);
  return !qso.IsBandChangeMarker();
}

// Deletes the highlighted QSO without asking.
bool TContestLogWAG::DeleteCurrentQso() {
  ContestQsoRecord qso;
  if (!ReadRowQso(Brow, qso)) return false;
  return DeleteWagQso(qso.RecordId);
}

bool TContestLogWAG::DeleteWagQso(std::int32_t recordId) {
  // The record is found by id before the delete; after it the whole log is renumbered and
  // recounted.
  FindRecord(QsoTable, kRecordIdKey, LongToKeyStr(recordId));
  if (ShellStatus != 0) return false;
  DeleteRecord(QsoTable, 0);
  if (ShellStatus != 0) return false;
  RenumberAndRecountWagLog();
  // The numbers of the entry follow the closed gap; the list mode stays.
  const bool listMode = btnAendern->isEnabled();
  PrepareNextWagQso();
  if (listMode) btnListeClick();
  return true;
}

bool TContestLogWAG::AskAndDeleteQso(TqvBrow* browser) {
  ContestQsoRecord qso;
  if (!ReadRowQso(browser, qso)) return false;
  // The warning about the renumbering comes as an input-error box for the window's own list and as
  // a plain note for other browsers.
  if (browser == Brow)
    ShowInputError("", "Achtung: Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden "
                       "Eintr\xE4ge um 1 verringert.");
  else
    ShowNote("Durch das L\xF6schen eines Eintrages werden die Nummern aller nachfolgenden Eintr\xE4ge um 1 "
             "verringert.");
  if (!AskYesNo("Contest", "Sicherheitsabfrage", "Eintrag " + TrimBlanks(qso.Call) + " l\xF6schen?", false))
    return false;
  return DeleteWagQso(qso.RecordId);
}

void TContestLogWAG::btnLoeschenClick() { AskAndDeleteQso(Brow); }

bool TContestLogWAG::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  // Alt+Q is consumed in every category but toggles the QSL mark only in 'D'.
  if (modifiers == Qt::AltModifier && key == Qt::Key_Q) {
    if (WagCategory == 'D') lQSLsClick();
    return true;
  }
  if (modifiers == (Qt::AltModifier | Qt::KeypadModifier) && key == Qt::Key_1) {
    if (eRSTr2->isVisible()) eRSTr2->setFocus();
    return true;
  }
  // Any other key with Alt, Ctrl or Shift is left to the widget.
  if (modifiers & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier)) return false;
  switch (key) {
    // Esc closes an open band list; otherwise it returns to entry mode with a new, empty entry.
    case Qt::Key_Escape:
      if (listband->isVisible()) {
        CloseBandList();
      } else {
        SetWagEntryMode(true);
        btnClearClick();
      }
      return true;
    case Qt::Key_F3: btnBandlisteClick(); return true;
    case Qt::Key_F4: btnCallsucheClick(); return true;
    case Qt::Key_F5: btnListeClick(); return true;
    case Qt::Key_F6: btnNotizClick(); return true;
    case Qt::Key_F7: if (btnMode->isVisible()) btnModeClick(); return true;
    case Qt::Key_F8: btnBandClick(); return true;
    case Qt::Key_F9: if (btnNameqth->isVisible()) btnNameqthClick(); return true;
    case Qt::Key_F11: btnauswertungClick(); return true;
    case Qt::Key_F12: btnKorrekturClick(); return true;
    default: return false;
  }
}

// Gets the keys that no filtered child consumed.
void TContestLogWAG::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event->key(), event->modifiers())) return;
  QDialog::keyPressEvent(event);
}

bool TContestLogWAG::eventFilter(QObject* watched, QEvent* event) {
  // Null for every watched object that is not an entry edit.
  auto* edit = dynamic_cast<TqvEdit*>(watched);
  // The entry panel takes the window's width: its labels take the room
  // they then have.
  if (watched == panelEingabe && event->type() == QEvent::Resize) {
    GiveLabelsTheirRoom(*panelEingabe);
    return false;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyDown(key->key(), key->modifiers())) return true;
    if (watched == listband && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      listbandDblClick();
      return true;
    }
    if (edit) {
      // Any other key clears the Enter flag that WagFieldExit reads.
      EnterPressed = 0;
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        EnterPressed = 1;
        // inFieldExit_ keeps the focus-out of a message box or a save from starting a second exit
        // inside this one.
        inFieldExit_ = true;
        WagFieldExit(edit);
        inFieldExit_ = false;
        // A save, a cleared entry, a refusal or the call's exit has placed
        // the focus already; otherwise Enter moves on, and the exit has run
        // for this field.
        if (!refusedField_ && QApplication::focusWidget() == edit &&
            !(edit == eCall && TrimBlanks(FieldText(*eCall)).empty())) {
          // exitDone_ keeps the focus-out caused by this move from running the exit a second time.
          exitDone_ = true;
          if (QWidget* next = NextEnterField(edit)) next->setFocus();
          exitDone_ = false;
        }
        return true;
      }
    }
  } else if (event->type() == QEvent::FocusIn && edit) {
    // Every entry edit's focus-in goes to eCallEnter.
    eCallEnter(edit);
  } else if (event->type() == QEvent::FocusIn && watched == Brow->Grid) {
    // However the list gets the keys (a row, a scroll bar, F5), it is in
    // list mode, where Esc returns to a new entry.
    BrowEnter();
  } else if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == MenueBeenden) btnbeendenClick();
    else if (watched == lQSLs) lQSLsClick();
    else if (watched == lContestCaption) BrowEnter();
  } else if (event->type() == QEvent::Leave && watched == MenueBeenden) {
    MenueBeenden->setAutoFillBackground(false);
  } else if (event->type() == QEvent::Enter) {
    // The side menu's label turns opaque under the mouse; an entry field or
    // the caption of the RSTs gets its hover highlight.
    if (watched == MenueBeenden) MenueBeenden->setAutoFillBackground(true);
    else if (edit) eCallMouseMove(edit);
    else if (watched == leRSTs) eCallMouseMove(eRSTs1);
    else if (watched == leRSTr) eCallMouseMove(eRSTr1);
  } else if (event->type() == QEvent::FocusOut && edit) {
    // A message box or another window taking the focus is no field exit,
    // and an exit never runs inside another.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (!exitDone_ && !inFieldExit_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
      inFieldExit_ = true;
      // Only Tab and Backtab let the call's exit move the focus on. The flag returns to true
      // afterwards, so Enter-driven exits move on as before.
      moveOnFromCall_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
      WagFieldExit(edit);
      moveOnFromCall_ = true;
      inFieldExit_ = false;
    }
  }
  // Unconsumed events go on to their widgets.
  return QDialog::eventFilter(watched, event);
}

void TContestLogWAG::btnKorrekturClick() { ShowWagList(WagListMode::QsoList, 0); }
void TContestLogWAG::btnCallsucheClick() { ShowWagList(WagListMode::CallSearch, 0); }
// After the evaluation the entry starts afresh.
void TContestLogWAG::btnauswertungClick() {
  ShowWagEvaluation();
  btnClearClick();
}
void TContestLogWAG::btnAendernClick() {
  EditWagQso(Brow);
  // Done or cancelled, the entry is a new one on the current band and
  // mode; the log list stays in list mode.
  const bool listMode = btnAendern->isEnabled();
  PrepareNextWagQso();
  if (listMode) btnListeClick();
}
// The band log opens on the current band.
void TContestLogWAG::btnBandlisteClick() { ShowWagList(WagListMode::BandLog, Score.CurrentBand); }

// The window is a local object: ShowModal blocks until it closes, and the destructor then saves
// the layout and closes the files. The first entry is prepared before the window is shown,
// maximized from the top left.
void RunWagLog(QWidget* mainWindow, std::int32_t contestNumber, char wagCategory) {
  TContestLogWAG window(contestNumber, wagCategory, mainWindow);
  if (!window.LogOpened) {
    ShowErrorNote(kLogNotOpened);
    return;
  }
  if (mainWindow) window.setGeometry(mainWindow->geometry());
  window.move(0, 0);
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  window.PrepareNextWagQso();
  ShowModal(window);
}
