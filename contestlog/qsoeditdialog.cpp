/*
 * Builds and runs the dialog that edits a stored QSO. The constructor places labels and fields at
 * fixed positions taken from the layout. ShowFields fills them from a QsoEditFields and remembers
 * it. Fields reads them back, falling back to the remembered mode, band and frequency where the
 * form cannot hold the stored value. The frequency field and band list keep each other in step
 * through eFreqExit and combobandChange, guarded by bandGuard_. The event filter turns Enter into
 * Tab and checks the frequency when it loses focus.
 */
#include "qsoeditdialog.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "bandtable.h"
#include "formfields.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "screentext.h"

namespace {

// Every label is 21 pixels high and 100 wide unless a width is given. The text is converted from
// CP1252 for Qt.
QLabel* Label(QWidget* parent, const char* name, const std::string& text, int x, int y, int width = 100) {
  auto* label = new QLabel(FromCp1252(text), parent);
  label->setObjectName(name);
  label->setGeometry(x, y, width, 21);
  return label;
}

TqvEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int width, bool upper = true) {
  TqvEdit* edit = MakeEdit(parent, maxLength, upper);
  edit->setObjectName(name);
  edit->setGeometry(x, y, width, 21);
  return edit;
}

// Field texts travel as CP1252 byte strings in both directions.
std::string Text(const QLineEdit* edit) { return ToCp1252(edit->text()); }
void Show(QLineEdit* edit, const std::string& text) { edit->setText(FromCp1252(text)); }

// A flag of 0 shows as an empty field, and an empty field reads back as 0. For longer text, only
// the first character is kept.
std::string CharText(char c) { return c == 0 ? std::string() : std::string(1, c); }
char TextChar(const std::string& text) { return text.empty() ? 0 : text.front(); }

}  // namespace

Teingabecontstd2::Teingabecontstd2(QWidget* owner, const QsoEditLayout& layout,
                                   const std::array<bool, 3>& receivedEnabled)
    : QDialog(owner), layout_(layout) {
  setObjectName("eingabecontstd2");
  setWindowTitle(FromCp1252("QSO \xE4ndern"));
  resize(640, 300);

  lnummer = Label(this, "lnummer", layout.NumberText, 10, 8, 200);
  Label(this, "lcall", "Call", 10, 36);
  eCall = Edit(this, "eCall", 14, 112, 36, 130);
  lcall2 = Label(this, "lcall2", "Call2", 250, 36, 50);
  eCall2 = Edit(this, "eCall2", 14, 300, 36, 130);
  lersts = Label(this, "lersts", "RST gesendet", 10, 64);
  lerstr = Label(this, "lerstr", layout.TwoStations ? "RST2" : "RST empfangen", 10, 92);
  // The report field of each row is 40 wide and the others 110. Each next field starts 8 pixels
  // after the last, so x runs 112, 160, 278, 396.
  const int widths[4] = {40, 110, 110, 110};
  const char* sentNames[4] = {"eRSTs1", "eRSTs2", "eRSTs3", "eRSTs4"};
  const char* receivedNames[4] = {"eRSTr1", "eRSTr2", "eRSTr3", "eRSTr4"};
  for (int i = 0, x = 112; i < 4; x += widths[i] + 8, ++i) {
    // The sent report takes 3 characters and the received one 12; the other fields take 21.
    eRSTs[i] = Edit(this, sentNames[i], i == 0 ? 3 : 21, x, 64, widths[i]);
    eRSTr[i] = Edit(this, receivedNames[i], i == 0 ? 12 : 21, x, 92, widths[i]);
  }

  Label(this, "lmode", "Mode", 10, 120);
  combomode = new QComboBox(this);
  combomode->setObjectName("combomode");
  combomode->setGeometry(112, 120, 100, 21);
  for (const std::string& mode : layout.Modes) combomode->addItem(FromCp1252(mode));
  emode = Edit(this, "emode", 10, 112, 120, 100);
  Label(this, "lband", "Band", 220, 120, 40);
  comboband = new QComboBox(this);
  comboband->setObjectName("comboband");
  comboband->setGeometry(270, 120, 120, 21);
  for (char band : layout.Bands) comboband->addItem(FromCp1252(ToBaender::NameOfCode(band, false)));
  Label(this, "lfreq", "QRG", 410, 120, 40);
  eFreq = Edit(this, "eFreq", 10, 460, 120, 100, false);
  // The frequency field holds a single-precision value, shown through the mask.
  eFreq->DataType = dtSingle;
  eFreq->SetPictureMask("#####,####");

  Label(this, "ldatum", "Datum", 10, 148);
  eDatum = Edit(this, "eDatum", 10, 112, 148, 90);
  Label(this, "lzeit", "Zeit", 220, 148, 40);
  ezeit = Edit(this, "ezeit", 5, 270, 148, 60);
  Label(this, "lqslw", "QSL s/r", 410, 148, 50);
  eQSLw = Edit(this, "eQSLw", 1, 460, 148, 24);
  eqslr = Edit(this, "eqslr", 1, 490, 148, 24);

  lemulti = Label(this, "lemulti", layout.OwnPrefix ? "Pr\xE4" "fix" : "DXCC", 10, 176);
  eMulti = Edit(this, "eMulti", 6, 112, 176, 70);
  Label(this, "lname", "Name", 10, 204);
  eName = Edit(this, "eName", 25, 112, 204, 200, false);
  Label(this, "lqth", "QTH", 10, 232);
  eQTH = Edit(this, "eQTH", 25, 112, 232, 200, false);

  BitBtn1 = new TqvBitBtn(this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->SetCaption("Beenden [ESC]");
  BitBtn1->setAutoDefault(false);
  BitBtn1->setGeometry(490, 260, 130, 28);
  // The button goes through reject, which checks a typed frequency before the dialog closes.
  connect(BitBtn1, &QPushButton::clicked, this, [this] { reject(); });

  // The free mode text replaces the list where the contest has a digital mode.
  emode->setVisible(layout.FreeMode);
  combomode->setVisible(!layout.FreeMode);
  lcall2->setVisible(layout.TwoStations);
  eCall2->setVisible(layout.TwoStations);
  // SetEditEnabled reads eCall's palette, so eCall must exist before these calls. The sent row and
  // the received report are always open, while received fields 2 to 4 follow receivedEnabled.
  for (int i = 0; i < 4; ++i) SetEditEnabled(eRSTs[i], true);
  SetEditEnabled(eRSTr[0], true);
  for (int i = 0; i < 3; ++i) SetEditEnabled(eRSTr[i + 1], receivedEnabled[i]);

  // The tab order is the order of the fields on the form.
  QWidget* order[] = {eCall,  eCall2, eRSTs[0], eRSTs[1], eRSTs[2], eRSTs[3], eRSTr[0], eRSTr[1], eRSTr[2],
                      eRSTr[3], combomode, emode, comboband, eFreq, eDatum, ezeit, eQSLw, eqslr,
                      eMulti, eName, eQTH};
  // Each field gets this dialog as its event filter. The tab chain follows the array and ends at
  // the button.
  for (std::size_t i = 0; i < std::size(order); ++i) {
    order[i]->installEventFilter(this);
    if (i > 0) setTabOrder(order[i - 1], order[i]);
  }
  setTabOrder(order[std::size(order) - 1], BitBtn1);

  connect(comboband, &QComboBox::currentIndexChanged, this, [this] { combobandChange(); });
  connect(combomode, &QComboBox::currentIndexChanged, this, [this] { combomodeChange(); });
  // A changed received-QSL flag is selected at once, so the next key replaces its one character.
  connect(eqslr, &QLineEdit::textChanged, this, [this] { eqslr->selectAll(); });
  eCall->setFocus();
}

void Teingabecontstd2::SetEditEnabled(TqvEdit* edit, bool enabled) {
  edit->SetEnabled(enabled);
  QPalette palette = edit->palette();
  if (!enabled) {
    // A closed field looks like the form, written in the call field's colour.
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Disabled, QPalette::Text, eCall->palette().color(QPalette::Active, QPalette::Text));
  }
  edit->setPalette(palette);
}

void Teingabecontstd2::ShowFields(const QsoEditFields& f) {
  shown_ = f;
  // The blockers keep the programmatic selection from running combobandChange and combomodeChange.
  // Those would rewrite the frequency and reports just shown.
  const QSignalBlocker modeBlock(combomode);
  const QSignalBlocker bandBlock(comboband);
  Show(eCall, f.Call);
  Show(eCall2, f.Call2);
  for (int i = 0; i < 4; ++i) {
    Show(eRSTs[i], f.SentRow[i]);
    Show(eRSTr[i], f.ReceivedRow[i]);
  }
  eFreq->SetValue(f.Frequency);
  // Both texts start as the shown one. Fields then returns the stored frequency, and eFreqExit
  // does nothing until the text is edited.
  shownFrequencyText_ = exitedFrequencyText_ = eFreq->text();
  // A mode or band the contest does not know leaves its list unselected.
  combomode->setCurrentIndex(combomode->findText(FromCp1252(f.Mode), Qt::MatchExactly));
  Show(emode, f.Mode);
  // The index stays -1 (no selection) for a band not in the layout. If the band appears twice, the
  // last match wins.
  int band = -1;
  for (std::size_t i = 0; i < layout_.Bands.size(); ++i)
    if (layout_.Bands[i] == f.Band) band = static_cast<int>(i);
  comboband->setCurrentIndex(band);
  Show(eDatum, f.Date);
  Show(ezeit, f.Time);
  Show(eQSLw, CharText(f.QslSent));
  Show(eqslr, CharText(f.QslReceived));
  Show(eMulti, f.Prefix);
  Show(eName, f.Name);
  Show(eQTH, f.Qth);
}

char Teingabecontstd2::ChosenBand() const {
  const int i = comboband->currentIndex();
  // 0 means no band is chosen: the index is -1 or out of range.
  return i >= 0 && i < static_cast<int>(layout_.Bands.size()) ? layout_.Bands[static_cast<std::size_t>(i)] : 0;
}

QsoEditFields Teingabecontstd2::Fields() const {
  QsoEditFields f;
  f.Call = Text(eCall);
  f.Call2 = Text(eCall2);
  for (int i = 0; i < 4; ++i) {
    f.SentRow[i] = Text(eRSTs[i]);
    f.ReceivedRow[i] = Text(eRSTr[i]);
  }
  if (layout_.FreeMode) f.Mode = Text(emode);
  else f.Mode = combomode->currentIndex() >= 0 ? ToCp1252(combomode->currentText()) : shown_.Mode;
  // Band 0 falls back to the shown band, so an unknown band survives an edit unchanged.
  f.Band = ChosenBand() != 0 ? ChosenBand() : shown_.Band;
  f.Date = Text(eDatum);
  f.Time = Text(ezeit);
  f.QslSent = TextChar(Text(eQSLw));
  f.QslReceived = TextChar(Text(eqslr));
  f.Prefix = Text(eMulti);
  f.Name = Text(eName);
  f.Qth = Text(eQTH);
  // The field shows fewer decimals than the record holds.
  if (eFreq->text() == shownFrequencyText_) {
    f.Frequency = shown_.Frequency;
  } else {
    float frequency = 0;
    eFreq->GetValue(frequency);
    f.Frequency = frequency;
  }
  return f;
}

void Teingabecontstd2::eFreqExit() {
  // Only a typed frequency is checked: passing the field changes nothing.
  if (eFreq->text() == exitedFrequencyText_) return;
  double typed = 0;
  eFreq->GetValue(typed);
  // EditFrequencyExit may choose another band for the typed frequency. The list is then moved with
  // bandGuard_ set, so combobandChange does not adjust the frequency again.
  const EditFrequency exit = EditFrequencyExit(typed, ChosenBand());
  if (exit.Band != ChosenBand()) {
    bandGuard_ = true;
    for (std::size_t i = 0; i < layout_.Bands.size(); ++i)
      if (layout_.Bands[i] == exit.Band) comboband->setCurrentIndex(static_cast<int>(i));
    bandGuard_ = false;
  }
  eFreq->SetValue(exit.Frequency);
  // Remembering the written text makes a second exit without typing do nothing.
  exitedFrequencyText_ = eFreq->text();
}

void Teingabecontstd2::combobandChange() {
  // The handler does nothing while the frequency exit moves the list, or when no band is chosen.
  // bandGuard_ is also set here for the time the frequency is rewritten.
  if (bandGuard_ || ChosenBand() == 0) return;
  bandGuard_ = true;
  double frequency = 0;
  eFreq->GetValue(frequency);
  const float shown = EditFrequencyForBand(frequency, ChosenBand());
  // Only a changed frequency is written, and it becomes the exited text, so leaving the field
  // later does not check it again.
  if (static_cast<double>(shown) != frequency) {
    eFreq->SetValue(shown);
    exitedFrequencyText_ = eFreq->text();
  }
  bandGuard_ = false;
}

void Teingabecontstd2::combomodeChange() {
  const std::string mode = ToCp1252(combomode->currentText());
  // Both the sent and received reports are adapted to the new mode. An unchanged text is not
  // written back.
  for (TqvEdit* report : {eRSTs[0], eRSTr[0]}) {
    const std::string adapted = EditReportForMode(Text(report), mode);
    if (adapted != Text(report)) Show(report, adapted);
  }
}

void Teingabecontstd2::reject() {
  // A frequency typed but not yet left is checked first, since no focus-out may come before the
  // dialog closes.
  if (eFreq->hasFocus()) eFreqExit();
  done(QDialog::Accepted);
}

bool Teingabecontstd2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter moves on like Tab, from the last field back to the first.
      focusNextChild();
      // Returning true keeps Enter from reaching the field or a default button.
      return true;
    }
  } else if (event->type() == QEvent::FocusOut && watched == eFreq) {
    eFreqExit();
  } else if (event->type() == QEvent::MouseButtonPress && watched == eQSLw) {
    // The selection is deferred to the event loop, so it happens after the press has placed the
    // cursor.
    QTimer::singleShot(0, eQSLw, [this] { eQSLw->selectAll(); });
  }
  return QDialog::eventFilter(watched, event);
}
