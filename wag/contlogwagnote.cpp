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
  // Without a typed call the note line names the partner of the last QSO;
  // the entry stays the window's own, and a new one follows as before.
  std::string call = TrimBlanks(Entry.Call);
  bool lastRead = false;
  if (call.empty() && QsoTable) {
    LastRecord(QsoTable, kQsoNumberKey);
    lastRead = ShellStatus == 0;
    if (lastRead) call = TrimBlanks(QsoDoor().Load().Call);
  }
  ContestRecord contest = ContestDoor().Load();
  EditContestNote(ContestNoteFileName(contest.ContestName), call, contest);
  if (lastRead) PrepareNextWagQso();
}
