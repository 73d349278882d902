// The paging engine of the record browser: one page of rows of a table,
// taken in the key order of one index between a low and a high key, moved
// over the index to the first or last page, by rows, around an entry, and to
// and from a scroll-bar position. While it moves it reads index entries
// only; a record is read only to build the text of a row to be shown, into
// the browser's own row buffer (never the table's current record), and the
// owning browser builds that text from it.
//
// Rows are numbered from 1. The filled rows of a page are always rows 1 .. n
// without gaps; a row is filled when its Ref is not 0. Results are
// ShellStatus classes: 0 success, 1 nothing (more) there, 2 and above errors
// that end the operation at once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "browseindex.h"

struct RowRec {
  std::string Key;             // key of the row's index entry, at most 50 bytes
  std::int32_t Ref = 0;        // record reference; 0 when the row holds no entry
  std::int32_t ReadStatus = 0; // -1 when the last read of the record failed
  bool Changed = false;        // the text differed from the previous one when built
  bool Built = false;          // the text was built in the running refresh pass
  std::vector<std::string> Text;
};

// The four operations of the owning browser that the engine calls.
class TKBrowserOwner {
 public:
  virtual ~TKBrowserOwner() = default;
  // Accept starts true; a non-zero result ends the movement with it.
  virtual int FilterRow(RowRec& row, bool& accept) = 0;
  // Builds the row's text from its record just read (with ReadStatus -1
  // from none: the record is empty); a non-zero result ends the refresh pass.
  virtual int BuildRow(RowRec& row, std::span<const std::uint8_t> record) = 0;
  virtual int BeforeRefreshRows() = 0;
  virtual void RefreshRowsFailed() = 0;
};

class TKBrowser {
 public:
  static constexpr std::size_t MaxKeyLength = 50;

  // Opens the table first; throws EConstructorInvalid when it cannot.
  TKBrowser(BrowseIndex& table, int textLines, int bufferCount, int keyNr,
            const std::string& lowKey, const std::string& highKey);

  int FirstPage(TKBrowserOwner& owner);
  int LastPage(TKBrowserOwner& owner);
  int ScrollDown(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count);
  int ScrollUp(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count);
  int RebuildPage(TKBrowserOwner& owner);
  int GrowPage(TKBrowserOwner& owner, int n);
  int ShrinkPage(TKBrowserOwner& owner, int n);
  int PositionOnKey(TKBrowserOwner& owner, int newKeyNr, int newPageRows, int newCurrentRow,
                    std::int32_t ref, const std::string& key);
  int RefreshRows(TKBrowserOwner& owner, int first, int last);
  int KeyAtScrollPos(TKBrowserOwner& owner, int pos, int max, std::string& key, std::int32_t& ref);
  int ScrollPosOfKey(int& pos, int max, std::int32_t ref, const std::string& key);

  std::string CurrentKey() const;
  std::int32_t CurrentRef() const;
  void SetCurrentRow(int n);
  // Reads the record of a row into the row buffer (RowRecord).
  int ReadRowRecord(int row, bool ownRetry);
  // The record read last by ReadRowRecord: during BuildRow, the row's.
  std::span<const std::uint8_t> RowRecord() const { return rowRecord_; }
  bool ReadyForUse() const;

  int LastFilledRow() const;
  int FirstFilledRow() const;
  bool KeyInRange(const std::string& key) const;
  const RowRec& Row(int i) const { return rows_[i - 1]; }
  BrowseIndex& Table() const { return *table_; }

  int CurrentRow = 1;
  int PageRows;
  int KeyNr;
  int BufferCount;
  int TextLines;
  std::string LowKey;
  std::string HighKey;
  bool Rebuilt = false;
  bool Valid = false;

 private:
  RowRec& R(int i) { return rows_[i - 1]; }
  int Record(int result);

  int FindRow(TKBrowserOwner& owner, int direction);
  int NextRow(TKBrowserOwner& owner);
  int PrevRow(TKBrowserOwner& owner);
  int AcceptRow(TKBrowserOwner& owner, bool& accept);
  void ClampKeyIntoRange(std::string& key, std::int32_t& ref) const;

  void StoreRow(RowRec& source, RowRec& target);
  void AppendRow(RowRec& s);
  void InsertAbove(RowRec& s);
  void ClearRows(int from, bool withText);
  void ClearRow(RowRec& row, bool withText);
  void PackRows();

  int DoFirstPage(TKBrowserOwner& owner);
  int DoScrollDown(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count);
  int DoScrollUp(TKBrowserOwner& owner, int n, int cursorMode, bool refresh, int& count);
  int DoRebuildPage(TKBrowserOwner& owner);
  int RebuildAtCurrent(TKBrowserOwner& owner);
  int ScrollGuard(TKBrowserOwner& owner);
  int DoScrollPosOfKey(int& pos, int max, std::int32_t ref, const std::string& key);

  BrowseIndex* table_;
  std::vector<RowRec> rows_;
  RowRec scratch_;
  std::vector<std::uint8_t> rowRecord_;
};
