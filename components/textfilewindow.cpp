/*
 * An editor dialog for one text file, loaded in the constructor through FormCreate. Saving writes
 * the memo's lines with CR LF and closes the dialog only when the write succeeds. Printing first
 * saves, then reads the saved file back into the hidden RichEdit1 and prints that copy, so the
 * printout matches what is on disk.
 */
#include "textfilewindow.h"

#include "messageboxes.h"
#include "screentext.h"
#include "textfilelines.h"
#include "textprint.h"
#include "uiservice.h"
#include "windowplacement.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFont MemoFont() { return QFont(QStringLiteral("Courier New"), 10); }

}  // namespace

TextFileWindow::TextFileWindow(const std::string& fileName, const char* saveCaption, QWidget* parent)
    : QDialog(parent), fileName_(fileName) {
  resize(760, 520);

  redit = new QPlainTextEdit(this);
  redit->setFont(MemoFont());
  // With wrapping off, each file line stays one row.
  redit->setLineWrapMode(QPlainTextEdit::NoWrap);
  redit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  redit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  // Never shown; it only holds the text to print.
  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setFont(MemoFont());
  RichEdit1->hide();

  Button1 = new QPushButton(QStringLiteral("Drucken"), this);
  // The caption is Windows-1252.
  btnspeichern = new QPushButton(FromCp1252(saveCaption), this);
  Button1->setAutoDefault(false);
  btnspeichern->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(btnspeichern, &QPushButton::clicked, this, [this] { btnspeichernClick(); });

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(6, 0, 6, 0);
  bottom->addWidget(Button1);
  bottom->addStretch();
  bottom->addWidget(btnspeichern);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 4);
  layout->addWidget(redit, 1);
  layout->addLayout(bottom);

  setWindowTitle(FromCp1252(fileName_));
  CentreOnScreen(*this);
  FormCreate();
}

void TextFileWindow::FormCreate() {
  redit->clear();
  const auto lines = ReadTextLines(fileName_);
  if (!lines) {
    // On failure the memo stays empty, but the dialog is still shown.
    ShowErrorNote("Die Datei " + fileName_ + " kann nicht ge\xF6" "ffnet werden.");
    return;
  }
  SetMemoLines(*redit, *lines);
}

bool TextFileWindow::SaveMemo() {
  if (WriteTextLines(fileName_, MemoLines(*redit))) return true;
  ShowErrorNote("Die Datei " + fileName_ + " konnte nicht erstellt werden.");
  return false;
}

void TextFileWindow::Button1Click() {
  if (!SaveMemo()) return;
  // If the re-read fails, an empty document is printed.
  SetMemoLines(*RichEdit1, ReadTextLines(fileName_).value_or(std::vector<std::string>{}));
  PrintTextDocument(*RichEdit1->document(), fileName_);
}

void TextFileWindow::btnspeichernClick() {
  if (!SaveMemo()) return;
  // Reached only after a successful save; a failed save keeps the dialog open with its text.
  redit->clear();
  done(mrOk);
}
