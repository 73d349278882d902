/*
 * Runs the log window's opening checks on QsoTable through the shell's record calls. Each call
 * reports through ShellStatus and leaves the record it found in the buffer that Buffered reads.
 * ClearMarkerRecords walks the date-time key and writes back each band-change record that
 * ClearMarkerRecord changes. The other three functions each position the table on one key and read
 * only the buffered record.
 */
#include "logopening.h"

#include "contestqsorecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "keystr.h"
#include "logwindowsetup.h"
#include "recorddoor.h"
#include "shellerror.h"

namespace {

constexpr int kDateTimeKey = 1;
constexpr int kRecordIdKey = 4;
constexpr int kBandNumberKey = 8;
constexpr int kBandNumberDescendingKey = 12;
constexpr int kMultiText1Key = 19;

ContestQsoRecord Buffered() { return QsoDoor().Load(); }

}  // namespace

int ClearMarkerRecords() {
  int changed = 0;
  FirstRecord(QsoTable, kDateTimeKey);
  while (ShellStatus == 0) {
    ContestQsoRecord record = Buffered();
    // A failed write stops the walk, so the count covers only the records written before it.
    if (ClearMarkerRecord(record)) {
      if (!QsoDoor().Modify(record)) break;
      ++changed;
    }
    NextRecord(QsoTable, kDateTimeKey);
  }
  return changed;
}

bool LogNeedsRenumbering() {
  LastRecord(QsoTable, kMultiText1Key);
  if (ShellStatus != 0) return true;
  const ContestQsoRecord record = Buffered();
  return record.MultiText1.empty() || record.MultiText2.empty();
}

char FindLastLoggedBand() {
  LastRecord(QsoTable, kRecordIdKey);
  if (ShellStatus != 0) return 0;
  const ContestQsoRecord record = Buffered();
  return record.IsBandChangeMarker() ? record.BandChangeMark : record.Band;
}

bool FindLastQsoOfBand(char band) {
  std::string from(1, band);
  from += LongToKeyStr(0);
  SearchRecord(QsoTable, kBandNumberDescendingKey, from);
  // The band check is needed because the search returns the next record of the index, which can
  // belong to another band.
  if (ShellStatus != 0 || Buffered().Band != band) return false;
  std::string key(1, band);
  key += LongToKeyStr(Buffered().BandQsoNumber);
  // The same band and number are found again on key 8, so on true that record is current on that
  // index.
  FindRecord(QsoTable, kBandNumberKey, key);
  return ShellStatus == 0;
}
