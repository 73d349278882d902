// Twagregeln: the read-only rules window ("Regeln") that shows the rules
// file of one contest as text, with "Drucken" and "Schließen".
#pragma once

#include <QDialog>
#include <string>

class QPushButton;
class QTextEdit;

class Twagregeln : public QDialog {
  Q_OBJECT

 public:
  // Stores the code, then builds the window and loads the rules file of the
  // running build for that code (FormCreate).
  explicit Twagregeln(char contestCode, QWidget* parent = nullptr);
  static Twagregeln* CreateForCode(char contestCode, QWidget* parent = nullptr);

  char ContestCode() const { return contestCode_; }
  QTextEdit* redit = nullptr;
  QPushButton* Button1 = nullptr;  // "Drucken"
  QPushButton* btnClose = nullptr;  // "Schließen"

  // Prints the text under the job title "Contest-Regeln".
  void Button1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();

  char contestCode_;
};
