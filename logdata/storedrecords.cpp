/*
 * Loads stored records into memory. It walks the QSO table through the shared QsoBuffer, and it
 * reads record 1 of the setup file, which it opens and closes again.
 */
#include "storedrecords.h"

#include "datafileopen.h"
#include "datatable.h"
#include "shellerror.h"

std::vector<ContestQsoRecord> QsosInKeyOrder(int keyNumber) {
  std::vector<ContestQsoRecord> out;
  if (!QsoTable) return out;
  FirstRecord(QsoTable, keyNumber);
  // A nonzero ShellStatus after FirstRecord or NextRecord ends the walk, so an empty table yields
  // no QSOs.
  while (ShellStatus == 0) {
    ContestQsoRecord q;
    q.ReadFrom(QsoBuffer);
    out.push_back(std::move(q));
    NextRecord(QsoTable, keyNumber);
  }
  return out;
}

std::optional<SetupRecord> ReadSetupRecord() {
  if (!OpenSetupFile()) return std::nullopt;
  std::optional<SetupRecord> setup;
  FirstRecord(SetupTable, 1);
  if (ShellStatus == 0) {
    setup.emplace();
    setup->ReadFrom(SetupBuffer);
  }
  // The setup file is closed whether or not a record was found.
  CloseSetupFile();
  return setup;
}
