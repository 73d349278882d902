// The controls of the log window and their fixed properties; positions that
// depend on the contest are set by SetupLogWindow.
#include <QLabel>
#include <QRect>
#include <algorithm>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "colourscheme.h"
#include "contestlogstd.h"
#include "formfields.h"
#include "windowcommands.h"
#include "globalsettings.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "screencolour.h"
#include "screentext.h"

namespace {

// Each panel fills its own background, so a palette colour set on it later, such as the blue or
// red of the caption bar in SetEntryMode, shows across the whole panel.
QFrame* Panel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setAutoFillBackground(true);
  return panel;
}

// The text defaults to empty for labels whose text is filled in once the contest is known.
QLabel* Label(QWidget* parent, const char* name, const char* text = "") {
  QLabel* label = MakeLabel(parent, text);
  label->setObjectName(name);
  return label;
}

// Upper-case input is the default; the date, time, frequency, name and QTH fields pass false to
// keep what is typed.
TqvEdit* Edit(QWidget* parent, const char* name, int maxLength, bool upper = true) {
  TqvEdit* edit = MakeEdit(parent, maxLength, upper);
  edit->setObjectName(name);
  return edit;
}

// A side button: a click takes no focus, so the keys stay with the control
// that had them, and the window it opens hands them back there as it closes.
TqvBitBtn* Button(QWidget* parent, const char* name, const char* caption) {
  TqvBitBtn* button = MakeButton(parent, caption);
  button->setObjectName(name);
  // Neither default nor auto-default, so Enter pressed in the window never clicks a side button;
  // Enter stays with the entry's own handling in eCallKeyDown.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

// The bottom-row and list buttons are named the same way as the other controls.
QToolButton* SpeedButton(QWidget* parent, const char* name, const char* caption) {
  QToolButton* button = MakeSpeedButton(parent, caption);
  button->setObjectName(name);
  return button;
}

}  // namespace

void TContestLogStd::BuildForm() {
  setWindowTitle("UHF/VHF - ContestLog");

  Image2 = Label(this, "Image2");
  // The side image covers the whole left column, 120 pixels wide and the window's full 600 pixels
  // high.
  Image2->setGeometry(0, 0, 120, 600);
  MenueBeenden = Label(this, "MenueBeenden", "    Contest beenden");
  MenueBeenden->setGeometry(0, 40, 120, 24);
  SetWidgetTag(*MenueBeenden, 800);
  StyleSideMenuEntry(*MenueBeenden);
  lCopyright = Label(this, "lCopyright");
  btnweitere = Button(this, "btnweitere", "weitere AFU-Programme");
  btnadifimport = Button(this, "btnadifimport", "Import von ADIF-Dateien");
  // Both captions take two lines at the fonts in use: each button is as
  // wide as the side column and as high as its wrapped caption.
  for (TqvBitBtn* button : {btnweitere, btnadifimport}) {
    // The caption is wrapped at 112 pixels, the button width less 8 of padding. The 1000-pixel
    // height only keeps the measured text from being cut. For example, two lines of 15 pixels give
    // 30, so the button is 38 high; a one-line caption of 15 still gets the 24-pixel minimum.
    const int captionHeight =
        button->fontMetrics().boundingRect(QRect(0, 0, 120 - 8, 1000), Qt::TextWordWrap, button->text()).height();
    button->resize(120, std::max(24, captionHeight + 8));
  }
  btnadifimport->move(0, 478);

  panelContLog = Panel(this, "panelContLog");
  // The log panel starts just right of the 120-pixel side column, and 130 + 660 fits within the
  // 800-pixel window.
  panelContLog->setGeometry(130, 10, 660, 580);
  panelObenUntergrund = Panel(panelContLog, "panelObenUntergrund");
  panelOben = Panel(panelContLog, "panelOben");
  PanelDXOben = Panel(panelContLog, "PanelDXOben");
  // The panels stack from the top down: the caption bar takes 0 to 20, the entry 20 to 275, the
  // buttons 280 to 310 and the QSO list from 315.
  PanelDXOben->setGeometry(0, 0, 630, 20);
  lContestCaption = Label(PanelDXOben, "lContestCaption");
  QPalette white = lContestCaption->palette();
  white.setColor(QPalette::WindowText, Qt::white);
  lContestCaption->setPalette(white);
  panelEingabe = Panel(panelContLog, "panelEingabe");
  panelEingabe->setGeometry(0, 20, 630, 255);
  panelButtons = Panel(panelContLog, "panelButtons");
  panelButtons->setGeometry(0, 280, 630, 30);
  // Runs only once the caption, entry and button panels have their geometry.
  FitUpperPanels();

  QWidget* p = panelEingabe;
  // The calls take 14 characters, the sent exchange fields 10, the received ones 21 and the two
  // reports 3.
  eCall = Edit(p, "eCall", 14);
  eCall2 = Edit(p, "eCall2", 14);
  eRSTs1 = Edit(p, "eRSTs1", 3);
  eRSTs2 = Edit(p, "eRSTs2", 10);
  eRSTs3 = Edit(p, "eRSTs3", 10);
  eRSTs4 = Edit(p, "eRSTs4", 10);
  eRSTr1 = Edit(p, "eRSTr1", 3);
  eRSTr2 = Edit(p, "eRSTr2", 21);
  eRSTr3 = Edit(p, "eRSTr3", 21);
  eRSTr4 = Edit(p, "eRSTr4", 21);
  eDatum = Edit(p, "eDatum", 10, false);
  ezeit = Edit(p, "ezeit", 14, false);
  eFreq = Edit(p, "eFreq", 10, false);
  eFreq->DataType = dtSingle;
  eFreq->SetPictureMask("#####,####");
  eName = Edit(p, "eName", 25, false);
  eQTH = Edit(p, "eQTH", 25, false);
  emode = Edit(p, "emode", 6);
  // EntryKeyPress replaces a typed 0 with the slashed zero only in the call fields and the free
  // mode field, and only where this flag is set.
  for (TqvEdit* edit : {eCall, eCall2, eRSTs1, eRSTr1}) edit->SlashedZero = true;
  // The frequency, name and QTH fields, with their labels below, appear only when btnNameqthClick
  // toggles them. The free mode field appears only when ShowFreeMode puts it in the mode label's
  // place.
  for (QWidget* w : std::initializer_list<QWidget*>{eFreq, eName, eQTH, emode}) w->hide();

  leCall = Label(p, "leCall", "Call");
  leCall->setBuddy(eCall);
  leCall2 = Label(p, "leCall2", "Call2");
  leCall2->setBuddy(eCall2);
  lersts = Label(p, "lersts", "RSTs");
  lerstr = Label(p, "lerstr", "RSTr");
  lRSTs1 = Label(p, "lRSTs1");
  lRSTs2 = Label(p, "lRSTs2");
  lRSTr1 = Label(p, "lRSTr1");
  lRSTr2 = Label(p, "lRSTr2");
  lCall = Label(p, "lCall");
  lCall->hide();
  // The clock's twins of the date and time edits; the edits always show.
  lDatum = Label(p, "lDatum");
  lDatum->hide();
  lZeit = Label(p, "lZeit");
  lZeit->hide();
  leDatum = Label(p, "leDatum", "Datum");
  leDatum->setBuddy(eDatum);
  leZeit = Label(p, "leZeit", "Zeit");
  leZeit->setBuddy(ezeit);
  leMode = Label(p, "leMode", "Mode");
  lMode = Label(p, "lMode");
  leBand = Label(p, "leBand", "Band");
  lBand = Label(p, "lBand");
  leFreq = Label(p, "leFreq", "QRG");
  leName = Label(p, "leName", "Name");
  leQTH = Label(p, "leQTH", "QTH");
  for (QWidget* w : std::initializer_list<QWidget*>{leFreq, leName, leQTH}) w->hide();
  lQSLs = Label(p, "lQSLs");
  // The QSL caption starts as for 'Y'; lQSLsClick switches it together with EntryQslFlag.
  ShowKeyCaption(*lQSLs, QslSendCaption('Y'));
  lRST2Name = Label(p, "lRST2Name");
  lRST3Name = Label(p, "lRST3Name");
  lRST4Name = Label(p, "lRST4Name");
  lNummer = Label(p, "lNummer");
  leNummer = Label(p, "leNummer", "QSO");
  lbeam = Label(p, "lbeam");
  lebeam = Label(p, "lebeam", "Beam");
  lenter = Label(p, "lenter");
  leqso = Label(p, "leqso");
  lqso = Label(p, "lqso");
  lemulti = Label(p, "lemulti");
  lmulti = Label(p, "lmulti");
  lePunkte = Label(p, "lePunkte");
  lPunkte = Label(p, "lPunkte");
  lqsopartner = Label(p, "lqsopartner", "QSO-Partner");
  lcallname = Label(p, "lcallname");
  // The QSO number shows in red and the beam heading in blue; eRSTr2Change fills in and shows the
  // heading.
  QPalette red = lNummer->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lNummer->setPalette(red);
  QPalette blue = lbeam->palette();
  blue.setColor(QPalette::WindowText, Qt::blue);
  lbeam->setPalette(blue);

  panelmulties = Panel(p, "panelmulties");
  // Panel2 stays hidden; Enter in a field inside it takes the focus to the first field of the
  // Enter order.
  Panel2 = Panel(p, "Panel2");
  Panel2->hide();

  // The pick lists must be children of panelEingabe, because TogglePickList maps the band or mode
  // label's position into that panel before moving the list there.
  listband = new QListWidget(p);
  listband->setObjectName("listband");
  listband->hide();
  listmode = new QListWidget(p);
  listmode->setObjectName("listmode");
  listmode->hide();

  btnClear = SpeedButton(panelButtons, "btnClear", "Neu");
  btnListe = SpeedButton(panelButtons, "btnListe", "Liste");
  btnNotiz = SpeedButton(panelButtons, "btnNotiz", "Notiz");
  btnBand = SpeedButton(panelButtons, "btnBand", "Band");
  btnMode = SpeedButton(panelButtons, "btnMode", "Mode");
  btnNameqth = SpeedButton(panelButtons, "btnNameqth", "Name/QTH");
  btnKorrektur = SpeedButton(panelButtons, "btnKorrektur", "Korrektur");
  btnCallsuche = SpeedButton(panelButtons, "btnCallsuche", "Suche");
  btnauswertung = SpeedButton(panelButtons, "btnauswertung", "Auswertung");
  // The age overview button is hidden here; even when shown, its click acts only for contest code
  // 'P'.
  btnauswertung->hide();
  btnHilfe = SpeedButton(panelButtons, "btnHilfe", "Hilfe");
  btnbeenden = SpeedButton(panelButtons, "btnbeenden", "Contest beenden");
  btnSpeichern = SpeedButton(panelButtons, "btnSpeichern", "Speichern [F10]");
  btnSpeichern->hide();
  // There are eleven buttons, 56 wide at a 57-pixel step. The last starts at 2 + 10 × 57 = 572 and
  // ends at 628, inside the 630-pixel panel. The hidden overview button still keeps its slot.
  int left = 2;
  for (QToolButton* b : {btnClear, btnListe, btnNotiz, btnMode, btnBand, btnNameqth, btnKorrektur, btnCallsuche,
                         btnauswertung, btnHilfe, btnbeenden}) {
    b->setGeometry(left, 2, 56, 26);
    left += 57;
  }
  lglobcall1 = Label(panelButtons, "lglobcall1");
  lglobcall2 = Label(panelButtons, "lglobcall2");
  lglobcall3 = Label(panelButtons, "lglobcall3");

  panelauswertung = Panel(this, "panelauswertung");
  // The score panel stands in the left column under the side menu, beside
  // the log panel.
  panelauswertung->setGeometry(4, 70, 120, 400);
  Label10 = Label(panelauswertung, "Label10", "QSO");
  Label11 = Label(panelauswertung, "Label11", "Multis");
  Label24 = Label(panelauswertung, "Label24");
  Label27 = Label(panelauswertung, "Label27", "Punkte");
  Label30 = Label(panelauswertung, "Label30");
  Label10->move(4, 4);
  Label11->move(4, 134);
  Label24->move(80, 134);
  Label27->move(4, 264);
  Label30->move(80, 264);
  // Each of the three groups has seven rows 16 pixels apart under its heading: QSOs from 20 to
  // 116, multipliers from 150 to 246 and points from 280 to 376.
  for (int i = 0; i < 7; ++i) {
    lQSO[i] = Label(panelauswertung, "lQSO");
    leQSO[i] = Label(panelauswertung, "leQSO");
    lMulti[i] = Label(panelauswertung, "lMulti");
    leMulti[i] = Label(panelauswertung, "leMulti");
    lPunkteBand[i] = Label(panelauswertung, "lPunkte");
    lePunkteBand[i] = Label(panelauswertung, "lePunkte");
    lQSO[i]->move(4, 20 + 16 * i);
    leQSO[i]->move(80, 20 + 16 * i);
    lMulti[i]->move(4, 150 + 16 * i);
    leMulti[i]->move(80, 150 + 16 * i);
    lPunkteBand[i]->move(4, 280 + 16 * i);
    lePunkteBand[i]->move(80, 280 + 16 * i);
  }
  // The contest's totals below the point rows.
  Label28 = Label(panelauswertung, "Label28");
  Label19 = Label(panelauswertung, "Label19");
  Label20 = Label(panelauswertung, "Label20");
  Label21 = Label(panelauswertung, "Label21");
  // The panel grows from 400 to 470 pixels high, so the totals at 396 to 444 fit inside it. Each
  // total is at least the panel's 120 pixels less 6 wide, so a long line is not cut off.
  panelauswertung->resize(panelauswertung->width(), 470);
  for (QLabel* total : {Label28, Label19, Label20, Label21})
    total->setMinimumWidth(panelauswertung->width() - 6);
  Label28->move(4, 396);
  Label19->move(4, 412);
  Label20->move(4, 428);
  Label21->move(4, 444);

  auto* listPanel = Panel(panelContLog, "PanelUnten");
  // The list panel ends at 575, within the log panel's 580 pixels.
  listPanel->setGeometry(0, 315, 630, 260);
  Brow = new TqvBrow(listPanel);
  Brow->setObjectName("Brow");
  Brow->setGeometry(0, 0, 630, 260);
  btnAendern = SpeedButton(listPanel, "btnAendern", "\xC4ndern [ET]");
  btnLoeschen = SpeedButton(listPanel, "btnLoeschen", "L\xF6schen [Entf]");
  btnBandliste = SpeedButton(listPanel, "btnBandliste", "Bandlog [Alt+F3]");
  // Each list button is at least 100 wide, or wider if its caption needs it. They stand left to
  // right with 8 pixels between them, along the bottom of the list's 260 pixels.
  for (QToolButton* b : {btnAendern, btnLoeschen, btnBandliste}) b->resize(std::max(100, b->sizeHint().width()), 35);
  btnAendern->move(1, 230);
  btnLoeschen->move(btnAendern->x() + btnAendern->width() + 8, 230);
  btnBandliste->move(btnLoeschen->x() + btnLoeschen->width() + 8, 230);

  // The clock ticks once a second, but nothing starts it here.
  timerzeit = new QTimer(this);
  timerzeit->setInterval(1000);
  connect(timerzeit, &QTimer::timeout, this, [this] { timerzeitTimer(); });

  // The window's key handler sees the keys of the entry fields first, and
  // their focus changes drive the entry.
  for (TqvEdit* edit : EntryEdits()) edit->installEventFilter(this);
  // The call and the exchange fields have change handlers of their own.
  for (TqvEdit* edit : {eRSTs1, eRSTr1})
    connect(edit, &QLineEdit::textEdited, this, [this] { EntryToRecord(); });
  // This comes last, because ConnectCommands uses every control built above, including Brow's grid
  // and the pick lists.
  ConnectCommands();
  // The 800-by-600 size holds the 120-pixel side column and the log panel that ends at 790.
  resize(800, 600);
}
