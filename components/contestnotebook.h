// TContestNotiz: the contest notebook of the log windows. Each opening adds
// a new first line stamped with the UTC date and time and the call of the
// current QSO; the operator then writes the note behind it.
#pragma once

#include "textfilewindow.h"

#include <string>

struct ContestRecord;

// The note file of a contest: the contest name reduced to the letters a-z
// and A-Z, digits, blanks, '+', '-' and '_', followed by ".TXT". What is
// left cannot name a folder, so the note stays in the current directory.
// A name with none of these characters gives "contest.TXT".
std::string ContestNoteFileName(const std::string& contestName);

// The UTC date ("dd.mm.yyyy"), a blank, the UTC time ("hh:mm"), a blank, the
// call cut or padded with blanks to 10 characters, then " > ".
std::string ContestNoteLine(const std::string& call);

class TContestNotiz : public TextFileWindow {
  Q_OBJECT

 public:
  // Builds the window for the note file, centred on the desktop, and loads it.
  explicit TContestNotiz(const std::string& fileName, QWidget* parent = nullptr);
  static TContestNotiz* CreateForFile(const std::string& fileName, QWidget* parent = nullptr);

 protected:
  // Esc saves and closes (the window sees keys before its controls).
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Puts the caret just behind the " > " of the first line.
  void FormShow();
};

// Adds the note line for `call` as the first line of the note file (created
// when missing) and opens the note window, placed by the geometry stored in
// `contest` when its NoteWidth is above 0. Afterwards the window's place and
// size are stored in `contest`, which is written into the current record of
// QZKK when the contest file is open. True
// when the window was closed by the save button or Esc.
bool EditContestNote(const std::string& fileName, const std::string& call, ContestRecord& contest);
