/*
 * Exercises TKBrowser, a paged view over one index of a table, against an in-memory table with two
 * indexes and a test owner that filters rows and builds their texts. Each Fixture fills the table,
 * opens a browser with optional low and high key bounds and sets its page size, and Keys() reads
 * the filled rows back while checking that each built text matches its key and that no row after
 * them keeps a text. The table's reads counter is reset before a step, so a test can tell how many
 * records that step fetched. The tests cover range bounds, first and last pages, scrolling in each
 * cursor mode, rebuilding after deletes, positioning on a key, resizing, a failed refresh, scroll
 * bar positions and construction.
 */
#include "kbrowser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "constructorerror.h"
#include "memorytable.h"

namespace {

// Records are their own key in index 1; index 2 orders them reversed.
std::string KeyOf(const std::string& record, int keyNr) {
  // In index 2 the characters are reversed, so record "AB" has key "BA" and record "BA" has key
  // "AB", which gives that index the opposite order for such pairs.
  return keyNr == 1 ? record : std::string(record.rbegin(), record.rend());
}

// Lets tests reject keys through reject and marks rows the browser could not read, so failures
// show up in the row text and in failedRefreshes.
class Owner : public TKBrowserOwner {
 public:
  int FilterRow(RowRec& row, bool& accept) override {
    // With no reject function set, accept keeps whatever value the browser passed in.
    if (reject) accept = !reject(row.Key);
    return 0;
  }
  int BuildRow(RowRec& row, std::span<const std::uint8_t> record) override {
    // A nonzero ReadStatus gets the text "unreadable" and a result of 1, which the refresh test
    // sees as FirstPage failing.
    if (row.ReadStatus != 0) {
      row.Text[0] = "unreadable";
      return 1;
    }
    // Keys() relies on this text equalling the row's key in index 1.
    row.Text[0] = RecordText(record);
    return 0;
  }
  int BeforeRefreshRows() override { return 0; }
  void RefreshRowsFailed() override { ++failedRefreshes; }

  std::function<bool(const std::string&)> reject;
  int failedRefreshes = 0;
};

// refs keeps the reference Add returned for each record, in record order, so a test can remove a
// record or compare CurrentRef by its position.
struct Fixture {
  explicit Fixture(const std::vector<std::string>& records, std::string low = "", std::string high = "",
                   int pageRows = 10)
      : table(2, KeyOf) {
    for (const std::string& r : records) refs.push_back(table.Add(r));
    // PageRows is set after construction, so only KeysAreCutAndTheRowsClear sees the constructor's
    // 100 rows.
    browser = std::make_unique<TKBrowser>(table, 1, 100, 1, low, high);
    browser->PageRows = pageRows;
  }
  // Keys of the filled rows; checks that their texts were built.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    // Rows are numbered from 1. Rows after LastFilledRow up to BufferCount must be blank, which
    // catches texts left over from an emptied range or a shrink.
    for (int i = 1; i <= browser->LastFilledRow(); ++i) {
      keys.push_back(browser->Row(i).Key);
      EXPECT_EQ(browser->Row(i).Text[0], browser->Row(i).Key) << "row " << i;
    }
    for (int i = browser->LastFilledRow() + 1; i <= browser->BufferCount; ++i) {
      EXPECT_EQ(browser->Row(i).Text[0], "") << "row " << i;
    }
    return keys;
  }
  MemoryTable table;
  Owner owner;
  std::vector<std::int32_t> refs;
  std::unique_ptr<TKBrowser> browser;
};

// Five digits after "K" keep string order equal to numeric order, for example "K10009" before
// "K10010".
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> records;
  for (int i = 0; i < count; ++i) records.push_back(std::string("K").append(std::to_string(10000 + i)));
  return records;
}

// Both ends are included, so Range(all, 30, 39) gives ten records.
std::vector<std::string> Range(const std::vector<std::string>& all, int from, int to) {
  return {all.begin() + from, all.begin() + to + 1};
}

TEST(KBrowserRange, BoundsCompareOnTheirOwnLength) {
  // With "W" as both bounds, a key is in range when its first characters, as many as the bound
  // has, lie between them: "W1" and "WXYZ" pass, while "V9", "X" and the empty key fail.
  Fixture f({"V9", "W", "W1", "WXYZ", "X"}, "W", "W");
  for (const char* key : {"W", "W1", "WXYZ"}) EXPECT_TRUE(f.browser->KeyInRange(key)) << key;
  for (const char* key : {"V9", "X", ""}) EXPECT_FALSE(f.browser->KeyInRange(key)) << key;
  EXPECT_EQ(f.browser->FirstPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"W", "W1", "WXYZ"}));
  // With three entries, the last page is the same as the first, and the cursor goes to its last
  // row, "WXYZ".
  EXPECT_EQ(f.browser->LastPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"W", "W1", "WXYZ"}));
  EXPECT_EQ(f.browser->CurrentKey(), "WXYZ");
}

TEST(KBrowserRange, EmptyRangeGivesAnEmptyPage) {
  // No record starts with "C", so both pages return 1, stay invalid and fill no row, even after
  // GrowPage asked for more rows.
  Fixture f({"A", "B", "D"}, "C", "C");
  f.browser->GrowPage(f.owner, 10);
  for (auto page : {&TKBrowser::FirstPage, &TKBrowser::LastPage}) {
    EXPECT_EQ((f.browser.get()->*page)(f.owner), 1);
    EXPECT_FALSE(f.browser->Valid);
    EXPECT_TRUE(f.Keys().empty());
    EXPECT_EQ(f.browser->CurrentKey(), "");
    EXPECT_EQ(f.browser->CurrentRef(), 0);
  }
}

TEST(KBrowserRange, StaleRowsAreClearedWhenTheRangeEmpties) {
  Fixture f({"A1", "A2", "B1"});
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  // The bounds are changed directly, and the next FirstPage must drop the three rows read before.
  f.browser->LowKey = f.browser->HighKey = "C";
  EXPECT_EQ(f.browser->FirstPage(f.owner), 1);
  EXPECT_TRUE(f.Keys().empty());
}

TEST(KBrowserPaging, FewerEntriesThanRows) {
  Fixture f({"E", "D", "C", "B", "A"});
  ASSERT_EQ(f.browser->LastPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(f.browser->CurrentRow, 5);
  f.browser->CurrentRow = 2;
  int count = -1;
  // Five entries in ten rows leave nothing below. Count stays 0, yet the cursor moves from row 2
  // to the last filled row.
  f.browser->ScrollDown(f.owner, 10, 1, true, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(f.browser->CurrentRow, 5);
  EXPECT_EQ(f.Keys().size(), 5u);
}

TEST(KBrowserPaging, FirstAndLastPageOfALongRange) {
  auto all = Numbered(40);
  Fixture f(all);
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), Range(all, 0, 9));
  EXPECT_EQ(f.browser->CurrentRow, 1);
  EXPECT_EQ(f.table.reads, 10);
  ASSERT_EQ(f.browser->LastPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), Range(all, 30, 39));
  EXPECT_EQ(f.browser->CurrentRow, 10);
  EXPECT_EQ(f.browser->CurrentKey(), all[39]);
  EXPECT_EQ(f.browser->CurrentRef(), f.refs[39]);
}

TEST(KBrowserPaging, ScrollDownReadsOnlyTheNewRows) {
  auto all = Numbered(40);
  struct Case {
    int n, cursorMode, startRow;
    int count, firstKey, cursor;
  };
  // Fields: rows to scroll, cursor mode, starting row, expected count, record on the first row,
  // expected cursor. For example, 3 rows in mode 2 from row 4 shows records 3 to 12, with the
  // cursor on row 8, the first of the new rows 8 to 10. Asking for 50 gets only the 30 entries
  // after the first page.
  const Case cases[] = {
      {3, 0, 4, 3, 3, 4},    // cursor stays
      {3, 1, 4, 3, 3, 4},    // cursor stays while rows came in
      {3, 2, 4, 3, 3, 8},    // cursor on the first new row
      {10, 1, 4, 10, 10, 4}, // a whole page
      {50, 1, 4, 30, 30, 4}, // up to the end of the range
  };
  for (const Case& c : cases) {
    Fixture f(all);
    ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
    f.browser->SetCurrentRow(c.startRow);
    f.table.reads = 0;
    int count = -1;
    f.browser->ScrollDown(f.owner, c.n, c.cursorMode, true, count);
    EXPECT_EQ(count, c.count) << c.n << "/" << c.cursorMode;
    EXPECT_EQ(f.Keys(), Range(all, c.firstKey, c.firstKey + 9)) << c.n << "/" << c.cursorMode;
    EXPECT_EQ(f.browser->CurrentRow, c.cursor) << c.n << "/" << c.cursorMode;
    // Reads are capped at ten because only rows that end up on the page are fetched. Rows that
    // were already on it are kept.
    EXPECT_EQ(f.table.reads, std::min(c.count, 10)) << c.n << "/" << c.cursorMode;
  }
}

TEST(KBrowserPaging, ScrollAtTheEndsLeavesThePage) {
  auto all = Numbered(25);
  Fixture f(all);
  ASSERT_EQ(f.browser->LastPage(f.owner), 0);
  f.browser->SetCurrentRow(4);
  int count = -1;
  // At the end of the range, nothing comes in. The page stays the same, and the cursor goes to the
  // last row, as it goes to the first row when scrolling up at the start.
  f.browser->ScrollDown(f.owner, 10, 1, true, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(f.Keys(), Range(all, 15, 24));
  EXPECT_EQ(f.browser->CurrentRow, 10);

  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  f.browser->SetCurrentRow(4);
  f.browser->ScrollUp(f.owner, 10, 1, true, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(f.Keys(), Range(all, 0, 9));
  EXPECT_EQ(f.browser->CurrentRow, 1);
}

TEST(KBrowserPaging, ScrollUpInsertsAboveThePage) {
  auto all = Numbered(40);
  struct Case {
    int n, cursorMode;
    int count, firstKey, cursor;
  };
  // Starting from the last page, records 30 to 39: one row in mode 0 shows 29 to 38 with the
  // cursor still on row 10, and three rows in mode 2 shows 27 to 36 with the cursor on row 3, the
  // lowest of the rows inserted at the top.
  const Case cases[] = {
      {1, 0, 1, 29, 10},
      {3, 2, 3, 27, 3},
      {10, 1, 10, 20, 10},
  };
  for (const Case& c : cases) {
    Fixture f(all);
    ASSERT_EQ(f.browser->LastPage(f.owner), 0);
    f.table.reads = 0;
    int count = -1;
    f.browser->ScrollUp(f.owner, c.n, c.cursorMode, true, count);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(f.Keys(), Range(all, c.firstKey, c.firstKey + 9));
    EXPECT_EQ(f.browser->CurrentRow, c.cursor);
    EXPECT_EQ(f.table.reads, c.count);
  }
}

TEST(KBrowserPaging, FilteredEntriesAreSkipped) {
  Fixture f({"A1", "A2", "A3", "A4", "A5", "A6"}, "", "", 3);
  f.owner.reject = [](const std::string& key) { return key == "A2" || key == "A5"; };
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"A1", "A3", "A4"}));
  int count = 0;
  // Only A6 is accepted below A4, so the page moves on by one entry, not three.
  f.browser->ScrollDown(f.owner, 3, 0, true, count);
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"A3", "A4", "A6"}));
  ASSERT_EQ(f.browser->LastPage(f.owner), 0);
  // The last page, read backwards, skips the same rejected keys.
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"A3", "A4", "A6"}));
}

TEST(KBrowserRebuild, DeletedEntryMovesThePageToItsNeighbour) {
  struct Case {
    const char* name;
    std::vector<int> removed;  // indexes into the records
    int current;               // current row before, on A1..A5 in 10 rows
    std::vector<std::string> keys;
    int cursor;
  };
  const Case cases[] = {
      {"next entry", {2}, 3, {"A1", "A2", "A4", "A5"}, 3},
      {"previous entry at the end", {4}, 5, {"A1", "A2", "A3", "A4"}, 4},
      {"last ones gone", {3, 4}, 5, {"A1", "A2", "A3"}, 3},
      {"all gone", {0, 1, 2, 3, 4}, 2, {}, 1},
  };
  for (const Case& c : cases) {
    // The range "A" keeps B1 out. For example, removing A3 while on row 3 moves A4 into row 3, and
    // removing A5 at the end moves the cursor back to A4 on row 4.
    Fixture f({"A1", "A2", "A3", "A4", "A5", "B1"}, "A", "A");
    ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
    f.browser->SetCurrentRow(c.current);
    for (int i : c.removed) f.table.Remove(f.refs[i]);
    f.browser->RebuildPage(f.owner);
    EXPECT_EQ(f.Keys(), c.keys) << c.name;
    EXPECT_EQ(f.browser->CurrentRow, c.cursor) << c.name;
  }
}

TEST(KBrowserRebuild, CurrentRowKeepsItsScreenPlace) {
  auto all = Numbered(40);
  Fixture f(all);
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  int count = 0;
  f.browser->ScrollDown(f.owner, 10, 0, true, count);  // rows 10..19
  f.browser->SetCurrentRow(6);                          // on 15
  f.table.Remove(f.refs[15]);
  // The page still starts at record 10. Row 6 now holds record 16, the entry that followed the
  // deleted one.
  ASSERT_EQ(f.browser->RebuildPage(f.owner), 0);
  EXPECT_EQ(f.browser->CurrentRow, 6);
  EXPECT_EQ(f.browser->CurrentKey(), all[16]);
  EXPECT_EQ(f.Keys().front(), all[10]);
}

TEST(KBrowserRebuild, PositionOnKeyClampsIntoTheRange) {
  Fixture f({"A9", "B1", "B2", "B3", "C1"}, "B", "B", 2);
  // A key below the range lands on its first entry, and a key above it lands on its last entry.
  ASSERT_EQ(f.browser->PositionOnKey(f.owner, 1, 2, 1, 0, "A"), 0);
  EXPECT_EQ(f.browser->CurrentKey(), "B1");
  ASSERT_EQ(f.browser->PositionOnKey(f.owner, 1, 2, 2, 7, "Z"), 0);
  EXPECT_EQ(f.browser->CurrentKey(), "B3");
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"B2", "B3"}));
  // Reference 0 finds the first entry with the key.
  ASSERT_EQ(f.browser->PositionOnKey(f.owner, 1, 2, 2, 0, "B2"), 0);
  EXPECT_EQ(f.browser->CurrentKey(), "B2");
  EXPECT_EQ(f.Keys(), (std::vector<std::string>{"B1", "B2"}));
}

TEST(KBrowserRebuild, PositionOnKeySwitchesTheIndex) {
  Fixture f({"AB", "BA", "CC"});
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  ASSERT_EQ(f.browser->PositionOnKey(f.owner, 2, 10, 1, 0, "AB"), 0);
  EXPECT_EQ(f.browser->KeyNr, 2);
  EXPECT_EQ(f.browser->CurrentKey(), "AB");
  // Row 1 holds record "BA", whose key in index 2 is "AB". Keys() is not used here, because texts
  // no longer equal keys.
  EXPECT_EQ(f.browser->Row(1).Text[0], "BA");
}

TEST(KBrowserResize, ShrinkKeepsTheCursorAsLastRow) {
  auto all = Numbered(40);
  Fixture f(all, "", "", 20);
  ASSERT_EQ(f.browser->FirstPage(f.owner), 0);
  f.browser->SetCurrentRow(10);
  f.table.reads = 0;
  // Shrinking from 20 rows to 3, with the cursor on row 10 (record 9), keeps records 7 to 9 so the
  // cursor's record becomes the last row. No record is read again.
  ASSERT_EQ(f.browser->ShrinkPage(f.owner, 3), 0);
  EXPECT_EQ(f.browser->PageRows, 3);
  EXPECT_EQ(f.Keys(), Range(all, 7, 9));
  EXPECT_EQ(f.browser->CurrentRow, 3);
  EXPECT_EQ(f.table.reads, 0);
}

TEST(KBrowserResize, GrowFillsBelowThenAbove) {
  auto all = Numbered(12);
  Fixture f(all, "", "", 4);
  ASSERT_EQ(f.browser->LastPage(f.owner), 0);  // 8..11, cursor 4
  f.browser->SetCurrentRow(2);
  ASSERT_EQ(f.browser->ShrinkPage(f.owner, 2), 0);  // 8, 9, cursor 2
  f.table.reads = 0;
  // Growing from two rows to six first adds records 10 and 11 below, then 6 and 7 above because
  // nothing is left below, which makes four reads. The cursor stays on record 9.
  f.browser->GrowPage(f.owner, 6);
  EXPECT_EQ(f.Keys(), Range(all, 6, 11));
  EXPECT_EQ(f.browser->CurrentKey(), all[9]);
  EXPECT_EQ(f.table.reads, 4);
}

TEST(KBrowserResize, FirstGrowReadsTheFirstPage) {
  auto all = Numbered(5);
  Fixture f(all);
  EXPECT_FALSE(f.browser->Valid);
  // A browser that has never been filled reads the first page when it grows.
  ASSERT_EQ(f.browser->GrowPage(f.owner, 3), 0);
  EXPECT_EQ(f.Keys(), Range(all, 0, 2));
}

TEST(KBrowserRefresh, UnreadableRowStopsTheRefreshAndTheNextScrollRebuilds) {
  auto all = Numbered(20);
  Fixture f(all);
  // Record 3 sits on row 4. The browser marks that row with ReadStatus -1, the refresh stops, and
  // the owner is told once.
  f.table.unreadable = f.refs[3];
  EXPECT_EQ(f.browser->FirstPage(f.owner), 1);
  EXPECT_FALSE(f.browser->Valid);
  EXPECT_EQ(f.browser->Row(4).ReadStatus, -1);
  EXPECT_EQ(f.browser->Row(4).Text[0], "unreadable");
  EXPECT_EQ(f.owner.failedRefreshes, 1);
  f.table.unreadable = 0;
  int count = 0;
  // With the record readable again, the scroll rebuilds the page instead of shifting it: one entry
  // comes in and rows show records 1 to 10.
  EXPECT_EQ(f.browser->ScrollDown(f.owner, 1, 0, true, count), 0);
  EXPECT_TRUE(f.browser->Rebuilt);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(f.Keys(), Range(all, 1, 10));
}

TEST(KBrowserScrollBar, PositionsOfKeys) {
  Fixture one({"A"});
  int pos = -1;
  EXPECT_EQ(one.browser->ScrollPosOfKey(pos, 63, one.refs[0], "A"), 0);
  EXPECT_EQ(pos, 0);

  auto all = Numbered(5000);
  Fixture f(all, "K11", "K12");
  // Scroll positions span the whole index, not the range. Records K10000 and K14999, both outside
  // K11..K12, map to 0 and to the maximum 247.
  EXPECT_EQ(f.browser->ScrollPosOfKey(pos, 247, f.refs[0], all[0]), 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(f.browser->ScrollPosOfKey(pos, 247, f.refs[4999], all[4999]), 0);
  EXPECT_EQ(pos, 247);
  std::string key;
  std::int32_t ref = 0;
  // Position 0 is the first entry of the whole index, below the range.
  EXPECT_EQ(f.browser->KeyAtScrollPos(f.owner, 0, 247, key, ref), 0);
  EXPECT_EQ(key, all[0]);
  EXPECT_EQ(f.browser->KeyAtScrollPos(f.owner, 247, 247, key, ref), 0);
  EXPECT_EQ(key, all[4999]);
  // Mapping an inner position to a key and back lands within one step of where it started.
  for (int p : {1, 60, 123, 200, 246}) {
    ASSERT_EQ(f.browser->KeyAtScrollPos(f.owner, p, 247, key, ref), 0);
    int back = -1;
    f.browser->ScrollPosOfKey(back, 247, ref, key);
    EXPECT_NEAR(back, p, 1) << p;
  }
}

TEST(KBrowserScrollBar, EveryPositionOfASmallTable) {
  auto all = Numbered(30);
  Fixture f(all);
  const int max = 29;
  std::string previous;
  for (int p = 0; p <= max; ++p) {
    std::string key;
    std::int32_t ref = 0;
    // With a maximum of 29 for 30 entries, keys never go back as the position grows, and the last
    // position gives the last record.
    ASSERT_EQ(f.browser->KeyAtScrollPos(f.owner, p, max, key, ref), 0);
    EXPECT_GE(key, previous) << p;
    previous = key;
  }
  EXPECT_EQ(previous, all.back());
}

TEST(KBrowserCreate, TableThatCannotOpen) {
  MemoryTable table(1, KeyOf);
  table.failOpen = true;
  // FAIL() is reached only if the constructor returns. The message is compared byte for byte.
  try {
    TKBrowser browser(table, 1, 100, 1, "", "");
    FAIL();
  } catch (const EConstructorInvalid& e) {
    EXPECT_EQ(std::string(e.what()), "Datenbank kann nicht ge\xF6" "ffnet werden!");
  }
}

TEST(KBrowserCreate, KeysAreCutAndTheRowsClear) {
  MemoryTable table(1, KeyOf);
  // Bounds longer than 50 characters are cut to 50. FirstFilledRow of 101, one past the 100 rows,
  // marks an empty page alongside LastFilledRow 0.
  TKBrowser browser(table, 1, 100, 1, std::string(60, 'A'), std::string(70, 'B'));
  EXPECT_EQ(browser.LowKey.size(), 50u);
  EXPECT_EQ(browser.HighKey.size(), 50u);
  EXPECT_EQ(browser.PageRows, 100);
  EXPECT_EQ(browser.CurrentRow, 1);
  EXPECT_FALSE(browser.Valid);
  EXPECT_EQ(browser.LastFilledRow(), 0);
  EXPECT_EQ(browser.FirstFilledRow(), 101);
}

}  // namespace
