// The contest note of the WAG log window (F6).
#include "contestnotebook.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "datatable.h"
#include "qvedit.h"
#include "recorddoor.h"
#include "opstring.h"
#include "shellerror.h"

void TContestLogWAG::btnNotizClick() {
  constexpr int kQsoNumberKey = 13;
  WagEntryToRecord();
  ContestQsoRecord entry = QsoDoor().Load();
  // Without a typed call the note line names the partner of the last QSO;
  // reading it replaces the entry, so a new one follows.
  bool lastRead = false;
  if (TrimBlanks(entry.Call).empty() && QsoTable) {
    LastRecord(QsoTable, kQsoNumberKey);
    lastRead = ShellStatus == 0;
    if (lastRead) entry = QsoDoor().Load();
  }
  ContestRecord contest = ContestDoor().Load();
  EditContestNote(ContestNoteFileName(contest.ContestName), TrimBlanks(entry.Call), contest);
  if (lastRead) PrepareNextWagQso();
}
