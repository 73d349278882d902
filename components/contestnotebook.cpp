/*
 * Keeps a contest notebook as a text file. EditContestNote puts a stamped line for the current
 * call in front of the file's lines and writes the file. It then shows TContestNotiz modally and
 * stores the window's geometry back into the contest record. TContestNotiz extends TextFileWindow
 * so that Escape in the window or in its editor runs the save handler. On showing, it puts the
 * caret after the stamp.
 */
#include "contestnotebook.h"

#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "messageboxes.h"
#include "opdate.h"
#include "qtmodal.h"
#include "recorddoor.h"
#include "textfilelines.h"
#include "textroutines.h"
#include "uiservice.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

constexpr std::string_view kNoteDatePicture = "dd.mm.yyyy";
constexpr std::string_view kNoteTimePicture = "hh:mm";
constexpr int kNoteCallWidth = 10;

// An ASCII-only test: bytes above 127 are dropped, as are dots, slashes and colons.
bool IsNoteNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '+' ||
         c == '-' || c == '_';
}

// Saturates instead of wrapping; for example, 40000 is stored as 32767 and -40000 as -32768.
std::int16_t ToInt16(int value) {
  return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                   std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::string ContestNoteFileName(const std::string& contestName) {
  std::string name;
  for (char c : contestName)
    if (IsNoteNameCharacter(c)) name += c;
  // A name with nothing left would give the hidden file ".TXT".
  if (name.empty()) name = "contest";
  // For example, "CQ WW/DX" gives "CQ WWDX.TXT".
  return name + ".TXT";
}

std::string ContestNoteLine(const std::string& call) {
  return TodayUTCString(kNoteDatePicture) + " " + NowUTCString(kNoteTimePicture) + " " +
         PadString(call, kNoteCallWidth) + " > ";
}

TContestNotiz::TContestNotiz(const std::string& fileName, QWidget* parent)
    : TextFileWindow(fileName, "ESC: Speichern und Beenden", parent) {
  // Escape typed in the editor reaches eventFilter before the editor handles it.
  redit->installEventFilter(this);
}

TContestNotiz* TContestNotiz::CreateForFile(const std::string& fileName, QWidget* parent) {
  return new TContestNotiz(fileName, parent);
}

void TContestNotiz::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    btnspeichernClick();
    return;
  }
  TextFileWindow::keyPressEvent(event);
}

bool TContestNotiz::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    btnspeichernClick();
    // Returning true keeps the editor from also receiving this Escape.
    return true;
  }
  return TextFileWindow::eventFilter(watched, event);
}

void TContestNotiz::showEvent(QShowEvent* event) {
  TextFileWindow::showEvent(event);
  FormShow();
}

void TContestNotiz::FormShow() {
  // The stamp is date 10, blank, time 5, blank, call 10 and " > " 3, which makes 30 characters,
  // the same as 10 + 5 + 15.
  const int position = static_cast<int>(kNoteDatePicture.size() + kNoteTimePicture.size()) + 15;
  QTextCursor cursor = redit->textCursor();
  // Clamped to the last position the document allows; characterCount includes a final paragraph
  // separator, hence the minus 1.
  cursor.setPosition(std::min(position, redit->document()->characterCount() - 1));
  redit->setTextCursor(cursor);
  redit->setFocus();
}

bool EditContestNote(const std::string& fileName, const std::string& call, ContestRecord& contest) {
  // A missing or unreadable file starts as an empty list, so the first note creates the file.
  std::vector<std::string> lines = ReadTextLines(fileName).value_or(std::vector<std::string>{});
  lines.insert(lines.begin(), ContestNoteLine(call));
  // On failure it returns false before any window is shown and leaves `contest` untouched.
  if (!WriteTextLines(fileName, lines)) {
    ShowErrorNote("Die Datei " + fileName + " konnte nicht erstellt werden.");
    return false;
  }
  TContestNotiz window(fileName);
  // A NoteWidth of 0 or below means no stored geometry, so the window keeps its own placement.
  if (contest.NoteWidth > 0) {
    window.move(contest.NoteLeft, contest.NoteTop);
    window.resize(contest.NoteWidth, contest.NoteHeight);
  }
  const int result = ShowModal(window);
  // The geometry is stored whatever the result, including for a window closed without saving.
  contest.NoteLeft = ToInt16(window.x());
  contest.NoteTop = ToInt16(window.y());
  contest.NoteWidth = ToInt16(window.width());
  contest.NoteHeight = ToInt16(window.height());
  // The place and size go back into the current record of QZKK.
  ContestDoor().Modify(contest);
  // Only mrOk counts as true; any other close result gives false.
  return result == mrOk;
}
