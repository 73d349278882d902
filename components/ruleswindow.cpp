/*
 * The rules dialog. The constructor builds a read-only text view with a print button and a close
 * button, then FormCreate loads the file RulesWindowFile picks for the running build. The file is
 * passed through RtfToText and shown as plain text. Printing uses the view's document, and Escape
 * in the view acts like the close button.
 */
#include "ruleswindow.h"

#include "rulesviewer.h"
#include "cp1252.h"
#include "messageboxes.h"
#include "rtfreader.h"
#include "screentext.h"
#include "textprint.h"
#include "uiservice.h"
#include "windowplacement.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace {

// The Windows-1252 name is turned into a UTF-8 path. A relative name is resolved against the
// current directory. The error_code overload keeps is_regular_file from throwing, and a missing,
// non-regular or unreadable file gives nullopt.
std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  const std::filesystem::path path(Cp1252ToUtf8(fileName));
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

Twagregeln::Twagregeln(char contestCode, QWidget* parent) : QDialog(parent), contestCode_(contestCode) {
  setWindowTitle(QStringLiteral("Regeln"));
  resize(700, 560);

  redit = new QTextEdit(this);
  redit->setReadOnly(true);
  // The text is set as plain text, so no markup is interpreted.
  redit->setAcceptRichText(false);
  redit->setFont(QFont(QStringLiteral("Arial"), 10));
  redit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Lets eventFilter catch Escape in the text view.
  redit->installEventFilter(this);

  Button1 = new QPushButton(QStringLiteral("Drucken"), this);
  btnClose = new QPushButton(QStringLiteral("Schlie\u00DFen"), this);
  // With autoDefault off, Enter does not press either button.
  btnClose->setAutoDefault(false);
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btnClose, &QPushButton::clicked, this, [this] { done(mrCancel); });

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 0, 6, 0);
  bottom->addWidget(Button1);
  bottom->addStretch();
  bottom->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->addWidget(redit, 1);
  layout->addLayout(bottom);

  CentreOnScreen(*this);
  FormCreate();
}

Twagregeln* Twagregeln::CreateForCode(char contestCode, QWidget* parent) {
  return new Twagregeln(contestCode, parent);
}

void Twagregeln::FormCreate() {
  redit->clear();
  const std::string fileName = RulesWindowFile(CurrentBuild(), contestCode_);
  const std::optional<std::string> bytes = ReadWholeFile(fileName);
  if (!bytes) {
    // The literal is split so that the \xF6 escape does not take in the following 'f' hex digits.
    // On failure the view stays empty.
    ShowErrorNote("Die Datei " + fileName + " kann nicht ge\xF6" "ffnet werden.");
    return;
  }
  // RtfToText returns UTF-8.
  redit->setPlainText(QString::fromUtf8(RtfToText(*bytes)));
  // Makes the view open at the top of the text.
  redit->moveCursor(QTextCursor::Start);
}

void Twagregeln::Button1Click() { PrintTextDocument(*redit->document(), "Contest-Regeln"); }

bool Twagregeln::eventFilter(QObject* watched, QEvent* event) {
  if (watched == redit && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Goes through the close button's own path; returning true consumes the key.
    btnClose->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
