// The common part of the two text windows (Twagdatei, TContestNotiz): a memo
// that edits one plain text file, "Drucken" and a save button in a bottom
// bar, and a hidden text control for printing. The file name is also the
// window's caption.
#pragma once

#include <QDialog>
#include <string>

class QPlainTextEdit;
class QPushButton;

class TextFileWindow : public QDialog {
  Q_OBJECT

 public:
  const std::string& FileName() const { return fileName_; }

  QPlainTextEdit* redit = nullptr;
  QPlainTextEdit* RichEdit1 = nullptr;  // hidden; holds the saved file while it prints
  QPushButton* Button1 = nullptr;       // "Drucken"
  QPushButton* btnspeichern = nullptr;

  // "Drucken": saves the memo, then prints the saved file under its name.
  void Button1Click();
  // The save button: saves the memo, clears it and closes with OK. When the
  // file cannot be written the window says so and stays open.
  void btnspeichernClick();

 protected:
  // Builds the window centred on the screen's free area and loads the file.
  TextFileWindow(const std::string& fileName, const char* saveCaption, QWidget* parent);
  // Clears the memo and loads the file; a file that cannot be read is
  // reported and the memo stays empty.
  void FormCreate();
  // Writes the memo into the file; false (reported) when that fails.
  bool SaveMemo();

 private:
  std::string fileName_;
};
