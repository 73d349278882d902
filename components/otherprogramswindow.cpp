/*
 * Builds two fixed dialogs that present further programs, each with link buttons that keep their
 * address as a property and open it through the shell when clicked. Each time the first dialog
 * becomes the active window it starts a one-second timer. The timeout stops the timer and shows
 * the second dialog modally. When that dialog closes, the first is activated again and the cycle
 * repeats. Hiding the first dialog stops the timer, so no second dialog follows it once it is
 * gone. All texts are held in Windows-1252 and converted for display.
 */
#include "otherprogramswindow.h"

#include "qtmodal.h"
#include "screentext.h"
#include "shellopen.h"
#include "windowplacement.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The presented programs and the contact data. Neutral content of this
// project: the addresses use the reserved example domain.
struct Program {
  const char* name;
  const char* text;
  const char* address;
};

// Each entry fills two grid rows: its name and link side by side, and its description spanning
// both columns below.
constexpr Program kPrograms[] = {
    {"Logbuch", "Das Stationstagebuch: QSOs erfassen, suchen und auswerten, QSL-Karten verwalten.",
     "www.example.org/logbuch"},
    {"Diplome", "Diplomantr\xE4ge vorbereiten und den Stand der Diplome verfolgen.", "www.example.org/diplome"},
    {"QSL-Druck", "QSL-Karten und Aufkleber gestalten und drucken.", "www.example.org/qsl"},
};
constexpr const char* kAwardProgramText =
    "Das Programm pr\xFC" "ft Logb\xFC" "cher gegen die Bedingungen von Diplomen und verwaltet die daf\xFC"
    "r gearbeiteten QSOs.";
constexpr const char* kAwardProgramAddress = "www.example.org/diplomauswertung";
constexpr const char* kContactLine = "Musterweg 1 \xB7 00000 Musterstadt \xB7 Telefon 0000 000000 \xB7 Fax 0000 000001";
constexpr const char* kMailAddress = "info@example.org";

// The property under which each link button keeps its address; LinkAddress reads it back, since
// the click lambda does not expose it.
const char* const kAddressProperty = "linkAddress";

// Makes a flat, underlined, pointing-hand button that looks like a link and appends it to links in
// creation order. With autoDefault off, the button does not become the default when focused, so
// Enter in the dialog does not open the link.
QPushButton* LinkButton(QWidget* parent, const std::string& caption, const std::string& address,
                        std::vector<QPushButton*>& links) {
  auto* button = new QPushButton(FromCp1252(caption), parent);
  button->setFlat(true);
  button->setCursor(Qt::PointingHandCursor);
  button->setAutoDefault(false);
  button->setProperty(kAddressProperty, FromCp1252(address));
  QFont font = button->font();
  font.setUnderline(true);
  button->setFont(font);
  // The lambda keeps its own copy of the raw address, so the caller's string may go away. Using
  // the button as context ends the connection together with the button.
  QObject::connect(button, &QPushButton::clicked, button, [address] { OpenWithShell(address); });
  links.push_back(button);
  return button;
}

// Word wrap lets the longer descriptions fit the fixed dialog width.
QLabel* Label(QWidget* parent, const char* text) {
  auto* label = new QLabel(FromCp1252(text), parent);
  label->setWordWrap(true);
  return label;
}

QString Caption() { return QStringLiteral("weitere AFU-Programme von Velmar"); }

}  // namespace

// Converts the stored property back to Windows-1252; for the mail button the result includes the
// "mailto:" prefix.
std::string LinkAddress(const QPushButton& button) { return ToCp1252(button.property(kAddressProperty).toString()); }

Twagprogramme::Twagprogramme(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Caption());
  setFixedSize(700, 545);

  auto* layout = new QVBoxLayout(this);
  auto* headline = Label(this, "Weitere Programme f\xFC" "r den Amateurfunk");
  QFont headlineFont(QStringLiteral("Arial"), 16, QFont::Bold);
  headline->setFont(headlineFont);
  layout->addWidget(headline);

  auto* grid = new QGridLayout;
  int row = 0;
  // Advances by two because each program takes a name row and a text row.
  for (const Program& program : kPrograms) {
    auto* name = Label(this, program.name);
    name->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    grid->addWidget(name, row, 0);
    grid->addWidget(LinkButton(this, program.address, program.address, links_), row, 1, Qt::AlignRight);
    grid->addWidget(Label(this, program.text), row + 1, 0, 1, 2);
    row += 2;
  }
  layout->addLayout(grid);
  layout->addStretch();
  layout->addWidget(Label(this, kContactLine));
  // The mail button shows the bare address but opens it with the "mailto:" prefix.
  layout->addWidget(LinkButton(this, kMailAddress, std::string("mailto:") + kMailAddress, links_), 0,
                    Qt::AlignLeft);

  // One second between the window becoming active and the second dialog appearing.
  Timer.setInterval(1000);
  connect(&Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
  CentreOnScreen(*this);
}

void Twagprogramme::FormActivate() { Timer.start(); }

// The timer is stopped before the second dialog opens, so it cannot fire again while that dialog
// is shown. The dialog is a local without a parent and is gone once ShowModal returns.
void Twagprogramme::TimerTimer() {
  Timer.stop();
  Twagprogramme2 second;
  ShowModal(second);
}

// Activation starts the timer and is still passed on to the base class, so normal activation
// handling is kept.
bool Twagprogramme::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

// Stopping here keeps a pending timeout from opening the second dialog after the first has been
// hidden.
void Twagprogramme::hideEvent(QHideEvent* event) {
  Timer.stop();
  QDialog::hideEvent(event);
}

Twagprogramme2::Twagprogramme2(QWidget* parent) : QDialog(parent) {
  setWindowTitle(Caption());
  // Leaves only the system menu and the close button in the title bar.
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(629, 246);
  // The white window colour shows only because the background is filled automatically.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* headline = Label(this, "Auswertungen f\xFC" "r Diplome leicht gemacht !");
  headline->setFont(QFont(QStringLiteral("Arial"), 16));
  headline->setStyleSheet(QStringLiteral("color: green;"));
  auto* fresh = Label(this, "NEU");
  QFont freshFont = fresh->font();
  freshFont.setBold(true);
  fresh->setFont(freshFont);
  fresh->setStyleSheet(QStringLiteral("color: red; background-color: yellow; padding: 2px 6px;"));
  fresh->setWordWrap(false);
  top->addWidget(headline, 1);
  // The headline takes all spare width with stretch 1; the unwrapped marker keeps its own size and
  // sits at the top.
  top->addWidget(fresh, 0, Qt::AlignTop);
  layout->addLayout(top);
  layout->addWidget(Label(this, kAwardProgramText));

  auto* info = new QHBoxLayout;
  info->addWidget(Label(this, "Alle Info's unter: "));
  info->addWidget(LinkButton(this, kAwardProgramAddress, kAwardProgramAddress, links_));
  info->addStretch();
  layout->addLayout(info);
  layout->addStretch();
  layout->addWidget(Label(this, kContactLine));
  layout->addWidget(LinkButton(this, kMailAddress, std::string("mailto:") + kMailAddress, links_), 0,
                    Qt::AlignLeft);
  CentreOnScreen(*this);
}
