/*
 * Keeps a page of rows over one index of a BrowseIndex, limited to the key range LowKey..HighKey.
 * rows_ holds BufferCount rows, numbered from 1, whose first PageRows form the page; a row with
 * Ref 0 is empty. Page operations walk the index into scratch_, pass each entry through the
 * owner's FilterRow, and store the accepted ones into rows, shifting rows by rotation; RefreshRows
 * then reads each unbuilt row's record into rowRecord_ and has the owner build its text. Results
 * are 0 for success, 1 for no (further) entry, and larger values for errors that stop the
 * operation; every public operation records success in Valid, and a scroll on an invalid page
 * first rebuilds it.
 */
#include "kbrowser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>

#include "constructorerror.h"

namespace {

// Paired with a key padded high, this starts a backward search after every entry of a key.
constexpr std::int32_t MaxRef = std::numeric_limits<std::int32_t>::max();

// Keys are cut to MaxKeyLength, so range checks and searches compare keys of the index's length.
std::string Cut(const std::string& key) { return key.substr(0, TKBrowser::MaxKeyLength); }

// The key above every key that begins with `key`.
std::string PadHigh(const std::string& key) {
  std::string padded = Cut(key);
  // Padding with the highest byte value makes the result compare above any key that begins with
  // `key`.
  padded.resize(TKBrowser::MaxKeyLength, '\xFF');
  return padded;
}

// Only key and ref identify an entry; the row text is not compared.
bool SameEntry(const RowRec& a, const RowRec& b) { return a.Key == b.Key && a.Ref == b.Ref; }

}  // namespace

#ifndef NDEBUG
KeepsCurrentRecord::KeepsCurrentRecord(const BrowseIndex& table, const char* what)
    : table_(table), what_(what), before_(table.CurrentRecordImage()) {}

KeepsCurrentRecord::~KeepsCurrentRecord() {
  // No check is made while an exception unwinds, so that abort does not cut the unwinding short;
  // otherwise a changed record image ends the program.
  if (std::uncaught_exceptions() > 0 || table_.CurrentRecordImage() == before_) return;
  std::fprintf(stderr, "%s changed the table's current record (a list reads its rows into a buffer of its own)\n",
               what_);
  std::abort();
}
#else
KeepsCurrentRecord::KeepsCurrentRecord(const BrowseIndex&, const char*) {}
KeepsCurrentRecord::~KeepsCurrentRecord() = default;
#endif

TKBrowser::TKBrowser(BrowseIndex& table, int textLines, int bufferCount, int keyNr,
                     const std::string& lowKey, const std::string& highKey)
    : PageRows(bufferCount),
      KeyNr(keyNr),
      BufferCount(bufferCount),
      TextLines(textLines),
      LowKey(Cut(lowKey)),
      HighKey(Cut(highKey)),
      table_(&table) {
  // The table must open before the buffers are sized; both counts must be at least 1.
  if (table.EnsureOpen() != 0) {
    throw EConstructorInvalid("Datenbank kann nicht ge\xF6" "ffnet werden!");
  }
  if (bufferCount < 1 || textLines < 1) throw EConstructorInvalid("Speicherallocierung fehlgeschlagen!");
  rows_.resize(bufferCount);
  for (RowRec& row : rows_) row.Text.resize(textLines);
  scratch_.Text.resize(textLines);
}

// ---- state of the page

int TKBrowser::LastFilledRow() const {
  // Returns 0 when no row of the page is filled.
  for (int i = PageRows; i >= 1; --i) {
    if (Row(i).Ref != 0) return i;
  }
  return 0;
}

int TKBrowser::FirstFilledRow() const {
  for (int i = 1; i <= PageRows; ++i) {
    if (Row(i).Ref != 0) return i;
  }
  // Returns PageRows + 1 when no row of the page is filled.
  return PageRows + 1;
}

std::string TKBrowser::CurrentKey() const {
  if (CurrentRow < 1 || CurrentRow > BufferCount || Row(CurrentRow).Ref == 0) return {};
  return Row(CurrentRow).Key;
}

std::int32_t TKBrowser::CurrentRef() const {
  if (CurrentRow < 1 || CurrentRow > BufferCount) return 0;
  return Row(CurrentRow).Ref;
}

void TKBrowser::SetCurrentRow(int n) {
  // E.g. n = 9 with rows 1 to 5 filled gives 5; on an empty page the row is 1.
  CurrentRow = std::clamp(n, 1, std::max(1, LastFilledRow()));
  CurrentRow = std::min(CurrentRow, std::max(1, PageRows));
}

bool TKBrowser::ReadyForUse() const { return !table_->OperationActive(); }

int TKBrowser::Record(int result) {
  // Any non-zero result, including 1, leaves the page invalid, so the next scroll rebuilds it
  // first.
  Valid = result == 0;
  return result;
}

// ---- key range

bool TKBrowser::KeyInRange(const std::string& key) const {
  // Only the leading part as long as each bound is compared, so with LowKey "AB" and HighKey "AC"
  // the key "ACZ" is in range; an empty bound admits every key.
  return key.substr(0, LowKey.size()) >= LowKey && key.substr(0, HighKey.size()) <= HighKey;
}

void TKBrowser::ClampKeyIntoRange(std::string& key, std::int32_t& ref) const {
  if (KeyInRange(key)) return;
  // A key below the range moves to the range's start with ref 0, and one above it to the padded
  // HighKey with MaxRef, so that a search then finds the first or last entry of the range.
  if (key.substr(0, LowKey.size()) < LowKey) {
    key = LowKey;
    ref = 0;
  } else {
    key = PadHigh(HighKey);
    ref = MaxRef;
  }
}

// ---- reading entries into the scratch row

int TKBrowser::AcceptRow(TKBrowserOwner& owner, bool& accept) {
  // A freshly read entry is unbuilt, so RefreshRows builds its text; the owner may set accept to
  // false, and its non-zero result stops the walk.
  scratch_.Built = false;
  accept = true;
  return owner.FilterRow(scratch_, accept);
}

int TKBrowser::FindRow(TKBrowserOwner& owner, int direction) {
  int result = table_->FindKeyAndRef(KeyNr, scratch_.Key, scratch_.Ref, direction);
  if (result != 0) return result;
  bool accept = true;
  result = AcceptRow(owner, accept);
  if (result != 0 || accept) return result;
  // An exact search whose entry is rejected counts as not found; otherwise the walk continues in
  // the search's direction.
  if (direction == 0) return 1;
  return direction > 0 ? NextRow(owner) : PrevRow(owner);
}

int TKBrowser::NextRow(TKBrowserOwner& owner) {
  // Rejected entries are skipped until one is accepted or the index gives a non-zero result.
  for (;;) {
    int result = table_->NextKey(KeyNr, scratch_.Key, scratch_.Ref);
    if (result != 0) return result;
    bool accept = true;
    result = AcceptRow(owner, accept);
    if (result != 0 || accept) return result;
  }
}

int TKBrowser::PrevRow(TKBrowserOwner& owner) {
  for (;;) {
    int result = table_->PrevKey(KeyNr, scratch_.Key, scratch_.Ref);
    if (result != 0) return result;
    bool accept = true;
    result = AcceptRow(owner, accept);
    if (result != 0 || accept) return result;
  }
}

// ---- row moves

void TKBrowser::StoreRow(RowRec& source, RowRec& target) {
  // An unbuilt source brings only key, ref and status and leaves the target's old text, against
  // which RefreshRows later marks the row as changed.
  if (!source.Built) {
    target.Key = source.Key;
    target.Ref = source.Ref;
    target.ReadStatus = source.ReadStatus;
    return;
  }
  if (source.Text == target.Text) source.Changed = false;
  target = source;
}

void TKBrowser::AppendRow(RowRec& s) {
  int last = LastFilledRow();
  if (last < PageRows) {
    StoreRow(s, R(last + 1));
    return;
  }
  // On a full page the top row is rotated to the bottom and overwritten, which scrolls the page up
  // by one row.
  std::rotate(rows_.begin(), rows_.begin() + 1, rows_.begin() + PageRows);
  StoreRow(s, R(PageRows));
}

void TKBrowser::InsertAbove(RowRec& s) {
  int first = FirstFilledRow();
  if (first > 1) {
    StoreRow(s, R(first - 1));
    return;
  }
  // On a full page the bottom row is rotated to the top and overwritten.
  std::rotate(rows_.begin(), rows_.begin() + PageRows - 1, rows_.begin() + PageRows);
  StoreRow(s, R(1));
}

void TKBrowser::ClearRow(RowRec& row, bool withText) {
  row.Key.clear();
  row.Ref = 0;
  row.ReadStatus = 0;
  // Without withText the texts stay, so that a later refresh can tell whether a row's text
  // changed.
  if (withText) {
    for (std::string& line : row.Text) line.clear();
    row.Changed = false;
    row.Built = false;
  }
}

void TKBrowser::ClearRows(int from, bool withText) {
  for (int i = std::max(from, 1); i <= BufferCount; ++i) ClearRow(R(i), withText);
}

// Moves the filled rows (whole rows) to the top and clears the keys below.
void TKBrowser::PackRows() {
  int first = FirstFilledRow();
  // Only the page's rows rotate; rows beyond PageRows stay where they are.
  if (first > 1 && first <= PageRows) {
    std::rotate(rows_.begin(), rows_.begin() + (first - 1), rows_.begin() + PageRows);
  }
  ClearRows(LastFilledRow() + 1, false);
}

// ---- page operations

int TKBrowser::FirstPage(TKBrowserOwner& owner) {
  Rebuilt = false;
  return Record(DoFirstPage(owner));
}

int TKBrowser::DoFirstPage(TKBrowserOwner& owner) {
  ClearRows(1, false);
  CurrentRow = 1;
  // Starting at LowKey with ref 0, the forward search finds the first accepted entry at or after
  // the range's start.
  scratch_ = RowRec{LowKey, 0, 0, false, false, std::vector<std::string>(TextLines)};
  int result = FindRow(owner, +1);
  if (result == 0 && !KeyInRange(scratch_.Key)) result = 1;
  if (result != 0) {
    // Nothing in the range: the page shows nothing, not the texts of before.
    if (result == 1) ClearRows(1, true);
    return result;
  }
  // Rows are filled in order until the page is full, the index ends (1) or the entry leaves the
  // range.
  for (int i = 1; i <= PageRows && KeyInRange(scratch_.Key); ++i) {
    StoreRow(scratch_, R(i));
    if (i == PageRows) break;
    result = NextRow(owner);
    if (result > 1) return result;
    if (result == 1) break;
  }
  ClearRows(LastFilledRow() + 1, true);
  return RefreshRows(owner, 1, PageRows);
}

int TKBrowser::LastPage(TKBrowserOwner& owner) {
  Rebuilt = false;
  // The last entry goes into the row that was last filled before and the rows above it are filled
  // upwards, then PackRows moves them to the top; e.g. 4 rows filled before and 3 entries found
  // fill rows 4, 3 and 2, which end as rows 1 to 3.
  int slot = std::max(1, LastFilledRow());
  ClearRows(1, false);
  scratch_ = RowRec{PadHigh(HighKey), MaxRef, 0, false, false, std::vector<std::string>(TextLines)};
  int result = FindRow(owner, -1);
  if (result == 0 && !KeyInRange(scratch_.Key)) result = 1;
  if (result != 0) {
    if (result == 1) {
      ClearRows(1, true);
      CurrentRow = 1;
    }
    return Record(result);
  }
  StoreRow(scratch_, R(slot));
  for (int i = 1; i < PageRows; ++i) {
    result = PrevRow(owner);
    if (result > 1) return Record(result);
    // Stops at the start of the index or of the range; neither is an error.
    if (result != 0 || !KeyInRange(scratch_.Key)) break;
    InsertAbove(scratch_);
  }
  PackRows();
  CurrentRow = std::max(1, LastFilledRow());
  return Record(RefreshRows(owner, 1, PageRows));
}

// While the page is not valid it is rebuilt before it scrolls.
int TKBrowser::ScrollGuard(TKBrowserOwner& owner) {
  if (Valid) return 0;
  int result = Record(DoRebuildPage(owner));
  Rebuilt = true;
  return result;
}

int TKBrowser::ScrollDown(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count) {
  Rebuilt = false;
  count = 0;
  int result = ScrollGuard(owner);
  // When the rebuild fails the scroll is not attempted.
  if (!Valid) return result;
  return Record(DoScrollDown(owner, n, cursorMode, refresh, count));
}

int TKBrowser::DoScrollDown(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count) {
  count = 0;
  int last = LastFilledRow();
  if (last == 0) return 1;
  // The search starts from the last row's entry; if that entry has gone, the walk goes on from
  // where the failed search left the index.
  scratch_ = Row(last);
  scratch_.ReadStatus = 0;
  int result = FindRow(owner, 0);  // 1 is no error here: the entry may have gone
  if (result > 1) return result;
  result = NextRow(owner);
  if (result > 1) return result;
  // Up to n entries are appended; on a full page each one pushes out the top row.
  while (count < n && result == 0 && KeyInRange(scratch_.Key)) {
    AppendRow(scratch_);
    ++count;
    if (count == n) break;
    result = NextRow(owner);
    if (result > 1) return result;
  }
  last = LastFilledRow();
  // With mode 1 or 2 and nothing appended, the cursor goes to the last row; mode 2 puts it on the
  // first appended row, e.g. row 8 when rows up to 10 are filled and 3 were appended; mode 0
  // leaves the cursor's row number as it is.
  if (cursorMode == 1 || cursorMode == 2) {
    if (count == 0) {
      CurrentRow = std::max(1, last);
    } else if (cursorMode == 2) {
      CurrentRow = last + 1 - count;
    }
  }
  for (int i = last + 1; i <= BufferCount; ++i) ClearRow(R(i), true);
  if (refresh) {
    // Only the appended rows, from last + 1 - count to the end of the page, are refreshed.
    int refreshed = RefreshRows(owner, std::max(1, last + 1 - count), PageRows);
    if (refreshed != 0) return refreshed;
  }
  return result;
}

int TKBrowser::ScrollUp(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count) {
  Rebuilt = false;
  count = 0;
  int result = ScrollGuard(owner);
  if (!Valid) return result;
  return Record(DoScrollUp(owner, n, cursorMode, refresh, count));
}

int TKBrowser::DoScrollUp(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count) {
  count = 0;
  int first = FirstFilledRow();
  if (first > PageRows) return 1;
  const RowRec firstRow = Row(first);
  scratch_ = firstRow;
  int result = FindRow(owner, -1);
  if (result > 1) return result;
  // The backward search lands on the first row's entry, or before it if it has gone; only in the
  // first case must the walk step back once more.
  if (result == 0 && SameEntry(scratch_, firstRow)) {
    result = PrevRow(owner);
    if (result > 1) return result;
  }
  while (count < n && result == 0 && KeyInRange(scratch_.Key)) {
    InsertAbove(scratch_);
    ++count;
    if (count == n) break;
    result = PrevRow(owner);
    if (result > 1) return result;
  }
  // Mode 2 puts the cursor on the inserted row next to the former first row; mode 1 with nothing
  // inserted puts it on row 1.
  if (cursorMode == 1 || cursorMode == 2) {
    if (count == 0) {
      CurrentRow = 1;
    } else if (cursorMode == 2) {
      CurrentRow = count;
    }
  }
  if (refresh && count > 0) {
    int refreshed = RefreshRows(owner, 1, count);
    if (refreshed != 0) return refreshed;
  }
  return result;
}

int TKBrowser::RebuildPage(TKBrowserOwner& owner) {
  Rebuilt = false;
  return Record(DoRebuildPage(owner));
}

int TKBrowser::DoRebuildPage(TKBrowserOwner& owner) {
  // An invalid page whose cursor is not on a filled row starts again from the first page.
  if (!Valid && (CurrentRow == 0 || CurrentRow > LastFilledRow())) return DoFirstPage(owner);
  return RebuildAtCurrent(owner);
}

// Builds the page around the current row's entry, keeping that row's place
// on the screen where the entries allow. When the entry has gone, the page
// is built around the next entry in the range, else the previous one.
int TKBrowser::RebuildAtCurrent(TKBrowserOwner& owner) {
  const int old = std::clamp(CurrentRow, 1, PageRows);
  scratch_ = Row(old);
  // The range may have changed since the row was read.
  ClampKeyIntoRange(scratch_.Key, scratch_.Ref);
  ClearRows(1, false);
  int result = FindRow(owner, 0);
  // When the entry has gone, the next entry in the range is tried, then the previous one; if
  // neither exists the page is emptied and 1 returned.
  if (result == 1) {
    result = NextRow(owner);
    if (result == 1 || (result == 0 && !KeyInRange(scratch_.Key))) {
      result = PrevRow(owner);
      if (result == 1 || (result == 0 && !KeyInRange(scratch_.Key))) {
        ClearRows(1, true);
        CurrentRow = 1;
        return 1;
      }
    }
  }
  if (result > 1) return result;
  scratch_.ReadStatus = 0;
  // The found entry goes back into the cursor's row, then rows are filled below it and above it.
  R(old) = scratch_;
  CurrentRow = old;
  int k = 0;
  result = DoScrollDown(owner, PageRows - old, 0, false, k);
  if (result > 1) return result;
  const bool shortPage = k < PageRows - old;
  // Too few entries below (shortPage) lets the rows above take the rest; the cursor lands where
  // the entry ends up.
  if (old != 1 || shortPage) {
    int k2 = 0;
    result = DoScrollUp(owner, PageRows - k - 1, 0, false, k2);
    if (result > 1) return result;
    CurrentRow = k2 + 1;
  }
  // With too few entries above, the page is filled at the bottom, which moves it up; e.g. PageRows
  // 10, old row 4, 6 entries below and 1 above give CurrentRow 2, and 2 appended rows move the
  // entry onto row 2.
  if (!shortPage && CurrentRow != old) {
    int k3 = 0;
    result = DoScrollDown(owner, FirstFilledRow() - 1, 0, false, k3);
    if (result > 1) return result;
  }
  PackRows();
  return RefreshRows(owner, 1, PageRows);
}

int TKBrowser::GrowPage(TKBrowserOwner& owner, int n) {
  // A size outside 1..BufferCount changes nothing; the result reports only whether the page is
  // valid.
  if (n > BufferCount || n < 1) return Valid ? 0 : 1;
  Rebuilt = false;
  PageRows = n;
  if (!Valid) return Record(DoRebuildPage(owner));
  // The new rows are filled from below first; what is lacking comes from above, and the cursor
  // moves down by the number inserted.
  const int d = PageRows - LastFilledRow();
  int k = 0;
  int result = DoScrollDown(owner, d, 0, true, k);
  if (result > 1) return Record(result);
  if (k < d) {
    int k2 = 0;
    result = DoScrollUp(owner, d - k, 0, true, k2);
    CurrentRow += k2;
  }
  return Record(result);
}

int TKBrowser::ShrinkPage(TKBrowserOwner& owner, int n) {
  if (n == 0 || n > BufferCount) return Valid ? 0 : 1;
  Rebuilt = false;
  if (!Valid) {
    PageRows = n;
    return Record(DoRebuildPage(owner));
  }
  // When the cursor would fall outside the smaller page, the whole buffer rotates so the cursor
  // row becomes the page's last row; e.g. CurrentRow 8 and n 5 give s 3 and cursor 5.
  const int s = n < CurrentRow ? CurrentRow - n : 0;
  PageRows = n;
  if (s > 0) {
    std::rotate(rows_.begin(), rows_.begin() + s, rows_.end());
    CurrentRow -= s;
  }
  // The rows beyond the new page, including those rotated to the buffer's end, are cleared.
  for (int i = PageRows + 1; i <= BufferCount; ++i) ClearRow(R(i), true);
  return Record(0);
}

int TKBrowser::PositionOnKey(TKBrowserOwner& owner, int newKeyNr, int newPageRows, int newCurrentRow,
                             std::int32_t ref, const std::string& key) {
  if (newPageRows > BufferCount || newPageRows < 1) return Valid ? 0 : 1;
  Rebuilt = false;
  PageRows = newPageRows;
  CurrentRow = std::clamp(newCurrentRow, 1, PageRows);
  // SetCurrentRow also limits the cursor to the last filled row of the current page before the key
  // is stored in that row.
  SetCurrentRow(CurrentRow);
  KeyNr = newKeyNr;
  std::string k = Cut(key);
  ClampKeyIntoRange(k, ref);
  R(CurrentRow).Key = k;
  R(CurrentRow).Ref = ref;
  return Record(RebuildAtCurrent(owner));
}

int TKBrowser::RefreshRows(TKBrowserOwner& owner, int first, int last) {
  const KeepsCurrentRecord kept(*table_, "The refresh of a list's rows");
  // The owner may stop the refresh before any row is read.
  int result = owner.BeforeRefreshRows();
  if (result == 0) {
    first = std::max(first, 1);
    last = std::min(last, BufferCount);
    for (int i = first; i <= last && result == 0; ++i) {
      RowRec& row = R(i);
      if (row.Ref != 0) {
        // Rows copied from a built scratch row already carry their text.
        if (row.Built) continue;
        int read = ReadRowRecord(i, false);
        // Read results 1 and 2 do not stop the refresh: the row is still built, with ReadStatus
        // -1.
        if (read > 2) {
          result = read;
          break;
        }
        row.ReadStatus = read == 0 ? 0 : -1;
        const std::vector<std::string> before = row.Text;
        result = owner.BuildRow(row, RowRecord());
        row.Changed = row.Text != before;
        row.Built = true;
      } else if (std::any_of(row.Text.begin(), row.Text.end(), [](const std::string& s) { return !s.empty(); })) {
        ClearRow(row, true);
      }
    }
  }
  // Built and Changed are reset for every buffer row after each refresh, failed or not, so a row
  // stored later is built again.
  for (RowRec& row : rows_) {
    row.Changed = false;
    row.Built = false;
  }
  if (result != 0) owner.RefreshRowsFailed();
  return result;
}

int TKBrowser::ReadRowRecord(int row, bool ownRetry) {
  // rowRecord_ is left empty for an empty row, which returns 1, and after any failed read.
  rowRecord_.clear();
  if (row < 1 || row > BufferCount || Row(row).Ref == 0) return 1;
  const int result = table_->ReadRecord(Row(row).Ref, ownRetry, rowRecord_);
  if (result != 0) rowRecord_.clear();
  return result;
}

// ---- scroll-bar mapping

int TKBrowser::KeyAtScrollPos(TKBrowserOwner& owner, int pos, int max, std::string& key, std::int32_t& ref) {
  Rebuilt = false;
  // The ends of the bar map straight to the first or last accepted entry.
  if (pos <= 0 || pos >= max) {
    if (pos <= 0) {
      scratch_ = RowRec{"", 0, 0, false, false, std::vector<std::string>(TextLines)};
    } else {
      scratch_ = RowRec{std::string(MaxKeyLength, '\xFF'), MaxRef, 0, false, false,
                        std::vector<std::string>(TextLines)};
    }
    int result = FindRow(owner, pos <= 0 ? +1 : -1);
    if (result == 0) {
      key = scratch_.Key;
      ref = scratch_.Ref;
    }
    return Record(result);
  }

  // A probe holds the key and ref at table position p and the scroll position f that
  // DoScrollPosOfKey maps that key to.
  struct Probe {
    std::string key;
    std::int32_t ref;
    int p;
    int f;
  };
  Probe lo{"", 0, 0, 0};
  Probe hi{std::string(MaxKeyLength, '\xFF'), MaxRef, max, max};
  key.clear();
  ref = 0;
  // Bisects the table's approximate position until a probe maps exactly to pos, the bounds meet,
  // or the midpoint stops moving; in the last case the closest of the probe and both bounds is
  // taken.
  int p = max / 2;
  int result = 0;
  for (;;) {
    Probe probe{"", 0, p, 0};
    result = table_->KeyAtApproxPosition(KeyNr, static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(max),
                                         probe.key, probe.ref);
    if (result != 0) break;
    result = DoScrollPosOfKey(probe.f, max, probe.ref, probe.key);
    if (result != 0) break;
    if (probe.f == pos) {
      key = probe.key;
      ref = probe.ref;
      break;
    }
    if (probe.f > pos) {
      hi = probe;
    } else {
      lo = probe;
    }
    if ((lo.key == hi.key && lo.ref == hi.ref) || lo.f == hi.f) {
      key = probe.key;
      ref = probe.ref;
      break;
    }
    const int next = (lo.p + hi.p) / 2;
    if (next == lo.p || next == hi.p) {
      const Probe* best = &probe;
      for (const Probe* c : {&lo, &hi}) {
        if (std::abs(c->f - pos) < std::abs(best->f - pos)) best = c;
      }
      key = best->key;
      ref = best->ref;
      break;
    }
    p = next;
  }
  return Record(result);
}

int TKBrowser::ScrollPosOfKey(int& pos, int max, std::int32_t ref, const std::string& key) {
  Rebuilt = false;
  return Record(DoScrollPosOfKey(pos, max, ref, key));
}

int TKBrowser::DoScrollPosOfKey(int& pos, int max, std::int32_t ref, const std::string& key) {
  pos = 0;
  std::int32_t keys = 0;
  int result = table_->UsedKeys(KeyNr, keys);
  // With fewer than two keys the position stays 0.
  if (result != 0 || keys < 2) return result;
  // Gives about d, since max divided by max / d is close to d; e.g. max 1000 and d 4 give 4, and a
  // max below d gives 2.
  auto divided = [max](int d) { return max / d == 0 ? 2 : max / (max / d); };
  // The fewer scroll positions per key, the smaller the margin step added to the table's scale;
  // e.g. max 100 and 50 keys give ratio 2, step 100 / 12 = 8, scale 108.
  const int ratio = max / keys;
  int step;
  if (ratio == 0) {
    step = 2;
  } else if (ratio == 1) {
    step = divided(4);
  } else if (ratio == 2) {
    step = divided(8);
  } else if (ratio <= 4) {
    step = divided(10);
  } else if (ratio <= 10) {
    step = divided(25);
  } else if (ratio <= 20) {
    step = divided(50);
  } else if (ratio <= 25) {
    step = max;
  } else if (ratio <= 33) {
    step = 2 * max;
  } else {
    step = 4 * max;
  }
  step = std::max(step, 2);
  // Made even so that half of it is exact.
  step -= step % 2;
  // Capped to fit the table's 16-bit scale.
  const int scale = std::min(max + step, 65535);
  std::uint16_t p = 0;
  result = table_->ApproxKeyPosition(KeyNr, Cut(key), ref, static_cast<std::uint16_t>(scale), p);
  if (result != 0) return result;
  // The half margin is taken off and the result held within 0..max; in the example a table
  // position 50 gives 46.
  pos = p <= step / 2 ? 0 : std::min(p - step / 2, max);
  return 0;
}
