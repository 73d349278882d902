// The paging engine and the browser over a real table of the database.
#include "datatablebrowse.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "datatable.h"
#include "kbrowser.h"
#include "keystr.h"
#include "programdirectoryscope.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "screentext.h"
#include "shellerror.h"
#include "tablepool.h"

namespace {

// Record (40 bytes): 0 head, 4 id, 8..27 name (NUL padded).
// Keys: 1 the name, duplicates allowed; 2 L(id), auto-numbered.
void BuildKey(const std::uint8_t* r, int keyNr, std::string& key) {
  // strnlen stops at the first NUL or after 20 bytes, so a name filling the whole field still
  // gives a 20-byte key.
  if (keyNr == 1) key.assign(reinterpret_cast<const char*>(r + 8), strnlen(reinterpret_cast<const char*>(r + 8), 20));
  if (keyNr == 2) {
    std::int32_t id;
    // memcpy reads the id at offset 4 without an aligned int32 access; LongToKeyStr turns it into
    // the key text.
    std::memcpy(&id, r + 4, 4);
    key = LongToKeyStr(id);
  }
}

std::string NameOf(const std::uint8_t* r) {
  return std::string(reinterpret_cast<const char*>(r + 8), strnlen(reinterpret_cast<const char*>(r + 8), 20));
}

// Thrown by the shell exit hook, so a fatal shell exit unwinds the test instead of ending the
// process.
struct Halted {};

class RealTable : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivbrowseXXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's writable buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The trailing slash makes the program directory the temporary directory itself.
    programDirectory_.emplace(dir_.string() + "/");
    InstallErrorHandler(nullptr);
    SetShellExitHook([](int) { throw Halted{}; });
    SetRetryDelayHook([](int) {});
    // Only index rebuilding and data-file creation are agreed to, which lets the table be created
    // fresh in the empty directory; every other retry reason is refused.
    SetDefaultRetryHandler([](const std::string&, std::uint8_t reason) {
      return reason == kRetryRebuildIndex || reason == kRetryCreateDataFile;
    });
    InitFileManager(160, 32);
    SetDumpFileName((dir_ / "ZKRErr.Dmp").string());
    table_ = InitDataTable("BROWSE", "QZBROWSE", false, false, false, true, 40, 2, nullptr, 40, BuildKey, 32);
    ASSERT_NE(table_, nullptr);
    DefineKey(table_, 1, 20, true);
    DefineKey(table_, 2, 5, false);
    // Auto-numbering writes into the id field at offset 4, the field BuildKey reads for key 2.
    SetAutoNumberField(table_, 2, reinterpret_cast<std::int32_t*>(table_->RecordBuffer + 4));
  }
  void TearDown() override {
    DoneDataTable(table_);
    delete table_;
    ExitFileManager();
    SetShellExitHook(nullptr);
    SetRetryDelayHook(nullptr);
    // Afterwards the default handler refuses every retry, so no test inherits this fixture's
    // permissive one.
    SetDefaultRetryHandler([](const std::string&, std::uint8_t) { return false; });
    programDirectory_.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::filesystem::remove_all(dir_, ec);
  }

  std::int32_t Add(const std::string& name) {
    // Clearing first zero-fills the id and the name padding; names longer than 20 bytes are cut
    // off.
    ClearRecordBuffer(table_);
    std::memcpy(table_->RecordBuffer + 8, name.data(), std::min<std::size_t>(name.size(), 20));
    AddRecord(table_);
    EXPECT_EQ(ShellStatus, 0);
    return CurrentRef(table_);
  }

  std::filesystem::path dir_;
  std::optional<ProgramDirectoryScope> programDirectory_;
  DataTable* table_ = nullptr;
};

class NameOwner : public TKBrowserOwner {
 public:
  int FilterRow(RowRec&, bool& accept) override {
    accept = true;
    return 0;
  }
  // An empty record span gives an empty text; a row whose read failed (ReadStatus not 0) returns
  // 1.
  int BuildRow(RowRec& row, std::span<const std::uint8_t> record) override {
    row.Text[0] = record.empty() ? std::string() : NameOf(record.data());
    return row.ReadStatus == 0 ? 0 : 1;
  }
  int BeforeRefreshRows() override { return 0; }
  void RefreshRowsFailed() override {}
};

std::vector<std::string> Names(const TKBrowser& browser) {
  std::vector<std::string> names;
  // Rows are numbered from 1. For key 1 the key is the name, so each row's text must equal its
  // key.
  for (int i = 1; i <= browser.LastFilledRow(); ++i) {
    EXPECT_EQ(browser.Row(i).Text[0], browser.Row(i).Key);
    names.push_back(browser.Row(i).Key);
  }
  return names;
}

// With both bounds "W", only keys that start with W are in range: "W", "W1" and "WXYZ", but not
// "V9" or "X". A range matching nothing ("Q") makes both page calls return 1 and leaves no current
// key or ref.
TEST_F(RealTable, RangeOnTheBoundsOwnLength) {
  for (const char* name : {"X", "W1", "V9", "WXYZ", "W"}) Add(name);
  DataTableBrowse view(table_);
  NameOwner owner;
  TKBrowser browser(view, 1, 100, 1, "W", "W");
  browser.PageRows = 10;
  ASSERT_EQ(browser.FirstPage(owner), 0);
  EXPECT_EQ(Names(browser), (std::vector<std::string>{"W", "W1", "WXYZ"}));
  ASSERT_EQ(browser.LastPage(owner), 0);
  EXPECT_EQ(Names(browser), (std::vector<std::string>{"W", "W1", "WXYZ"}));
  EXPECT_EQ(browser.CurrentKey(), "WXYZ");

  browser.LowKey = browser.HighKey = "Q";
  EXPECT_EQ(browser.FirstPage(owner), 1);
  EXPECT_EQ(browser.LastPage(owner), 1);
  EXPECT_EQ(browser.CurrentKey(), "");
  EXPECT_EQ(browser.CurrentRef(), 0);
}

TEST_F(RealTable, FiveEntriesInTenRows) {
  for (const char* name : {"E", "C", "A", "D", "B"}) Add(name);
  DataTableBrowse view(table_);
  NameOwner owner;
  TKBrowser browser(view, 1, 100, 1, "", "");
  browser.PageRows = 10;
  // With five records and ten page rows, LastPage fills rows 1 to 5 and stands on row 5; scrolling
  // down 10 moves nothing and reports 0.
  ASSERT_EQ(browser.LastPage(owner), 0);
  EXPECT_EQ(Names(browser), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  EXPECT_EQ(browser.CurrentRow, 5);
  int count = -1;
  browser.ScrollDown(owner, 10, 1, true, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(browser.CurrentRow, 5);
}

TEST_F(RealTable, DeletedBehindTheBrowsersBack) {
  std::vector<std::int32_t> refs;
  for (const char* name : {"A1", "A2", "A3", "A4", "B1"}) refs.push_back(Add(name));
  DataTableBrowse view(table_);
  NameOwner owner;
  TKBrowser browser(view, 1, 100, 1, "A", "A");
  browser.PageRows = 10;
  ASSERT_EQ(browser.FirstPage(owner), 0);
  browser.SetCurrentRow(2);
  // GetRecord makes A2 the table's current record, and DeleteRecord removes it behind the
  // browser's back.
  GetRecord(table_, refs[1]);
  DeleteRecord(table_, 0);
  ASSERT_EQ(browser.RebuildPage(owner), 0);
  EXPECT_EQ(browser.CurrentKey(), "A3");  // the next one
  browser.SetCurrentRow(3);
  // A4 was the last record in the "A" range (B1 is outside), so the rebuild falls back to the
  // record before it, A3.
  GetRecord(table_, refs[3]);
  DeleteRecord(table_, 0);
  ASSERT_EQ(browser.RebuildPage(owner), 0);
  EXPECT_EQ(browser.CurrentKey(), "A3");  // the last one of the range: the one before
  EXPECT_EQ(Names(browser), (std::vector<std::string>{"A1", "A3"}));
}

TEST_F(RealTable, RowReadsLeaveTheTablesRetrySettingsAsTheyWere) {
  for (const char* name : {"A", "B", "C"}) Add(name);
  int asked = 0;
  // This handler counts its calls and always agrees, so the check below can tell it apart from the
  // row reads' handler.
  SetRetryHandler(table_, 32, [&asked](const std::string&, std::uint8_t) { return ++asked > 0; });
  DataTableBrowse view(table_);
  NameOwner owner;
  TKBrowser browser(view, 1, 100, 1, "", "");
  browser.PageRows = 10;
  ASSERT_EQ(browser.FirstPage(owner), 0);
  ASSERT_EQ(Names(browser), (std::vector<std::string>{"A", "B", "C"}));
  std::uint16_t retries = 0;
  RetryHandlerProc handler;
  GetRetryHandler(table_, retries, handler);
  EXPECT_EQ(retries, 32);
  EXPECT_EQ(RetryBackoffBase, 30);
  // The table's own handler again: it is asked about a lock, which the
  // handler of the row reads would refuse without asking.
  ASSERT_TRUE(handler);
  EXPECT_TRUE(handler("BROWSE", kRetryLocked));
  EXPECT_EQ(asked, 1);
}

TEST_F(RealTable, PagingAndTheScrollBarOverManyRecords) {
  std::vector<std::string> names;
  // N1000 to N1599 are all four digits long, so their key order matches their index.
  for (int i = 0; i < 600; ++i) names.push_back(std::string("N").append(std::to_string(1000 + i)));
  for (const std::string& name : names) Add(name);
  DataTableBrowse view(table_);
  NameOwner owner;
  TKBrowser browser(view, 1, 100, 1, "", "");
  browser.PageRows = 12;
  ASSERT_EQ(browser.FirstPage(owner), 0);
  int count = 0;
  // Three scrolls of 12 rows from the first page put names[36] at the top; scrolling up 5 then
  // gives names[31] with the current row at 5.
  for (int page = 1; page <= 3; ++page) browser.ScrollDown(owner, 12, 1, true, count);
  EXPECT_EQ(browser.Row(1).Key, names[36]);
  browser.ScrollUp(owner, 5, 2, true, count);
  EXPECT_EQ(browser.Row(1).Key, names[31]);
  EXPECT_EQ(browser.CurrentRow, 5);
  std::string key;
  std::int32_t ref = 0;
  ASSERT_EQ(browser.KeyAtScrollPos(owner, 599, 599, key, ref), 0);
  EXPECT_EQ(key, names[599]);
  // Position 300 of 599 lands near the middle. Mapping the key found back to a position must come
  // within 12 (one page) of 300, and PositionOnKey must then stand on that key.
  ASSERT_EQ(browser.KeyAtScrollPos(owner, 300, 599, key, ref), 0);
  int position = 0;
  ASSERT_EQ(browser.ScrollPosOfKey(position, 599, ref, key), 0);
  EXPECT_NEAR(position, 300, 12);
  ASSERT_EQ(browser.PositionOnKey(owner, 1, 12, 1, ref, key), 0);
  EXPECT_EQ(browser.CurrentKey(), key);
}

// A browser widget in a window, its rows showing the records' names.
struct NameList {
  NameList() {
    window.resize(500, 300);
    auto* layout = new QVBoxLayout(&window);
    brow = new TqvBrow(&window);
    layout->addWidget(brow);
    // Each row shows the name of the record the browser is building it from.
    brow->OnBuildRow = [this](RowRec& row) { row.Text[0] = NameOf(brow->RowRecord().data()); };
    brow->OnSetHeaderFooter = [this] { brow->SetHeaderFooterText("Name", "", {}, {}); };
  }
  ScriptedUi ui;
  QWidget window;
  TqvBrow* brow = nullptr;
};

TEST_F(RealTable, BrowserWidgetOverTheTable) {
  for (const char* name : {"AAZ", "ACA", "BCD", "CDE"}) Add(name);
  NameList list;
  TqvBrow* brow = list.brow;
  list.window.show();
  ASSERT_TRUE(brow->Open(table_, 1, 0, 0, "", ""));
  EXPECT_EQ(brow->CellText(0, 3), "CDE");
  brow->SearchEdit->setText("ab");
  // Typing "ab" moves to AAZ, not ACA.
  EXPECT_EQ(brow->GetCurrentKey(), "AAZ");
  // The queued yes answers the delete question, so Delete removes AAZ: three records remain and
  // ACA takes the top row.
  list.ui.AnswerYesNo(true);
  brow->Grid->setFocus();
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(brow->Grid, &del);
  EXPECT_EQ(UsedRecords(table_), 3);
  EXPECT_EQ(brow->GetCurrentKey(), "ACA");
  EXPECT_EQ(brow->CellText(0, 0), "ACA");
}

// The list pages, lays itself out, changes its sort order and searches while
// a window works on the table's current record (a change not yet written):
// the current record stays as it is until a row is chosen.
TEST_F(RealTable, TheListLeavesTheCurrentRecordUntilARowIsChosen) {
  std::vector<std::int32_t> refs;
  for (const char* name : {"AAZ", "ACA", "BCD", "CDE", "CDF"}) refs.push_back(Add(name));
  GetRecord(table_, refs[1]);
  // Offset 30 lies past the name field; the change stays unwritten, and CurrentRecordImage records
  // the buffer so it can be compared later.
  table_->RecordBuffer[30] = 'Q';
  DataTableBrowse view(table_);
  const std::string current = view.CurrentRecordImage();

  NameList list;
  TqvBrow* brow = list.brow;
  brow->OnInitSortList = [brow] {
    brow->AddSortListEntry("Name");
    brow->AddSortListEntry("Nummer");
  };
  // Sort-list entry i selects key i + 1, so "Nummer" switches to the id key.
  brow->OnSortList2Key = [](int index, std::string&, std::string&) { return index + 1; };
  list.window.show();
  ASSERT_TRUE(brow->Open(&view, 1, 0, 0, "", ""));
  brow->GotoKey("CDF", 0);
  // Growing and then shrinking the window forces two relayouts while the list stands on a record.
  for (const int step : {60, -60}) {
    list.window.resize(list.window.width(), list.window.height() + step);
    QApplication::processEvents();
  }
  brow->SearchEdit->setText("cd");
  EXPECT_EQ(brow->GetCurrentKey(), "CDE");
  brow->SetSortlistItemIndex(1);
  brow->ApplySortList();
  // In id order AAZ comes first, and CDE (refs[3]) stays current.
  EXPECT_EQ(brow->GetCurrentRef(), refs[3]);  // the same record in the new order
  EXPECT_EQ(brow->CellText(0, 0), "AAZ");
  EXPECT_EQ(view.CurrentRecordImage(), current);

  // Only choosing the row reads CDE into the table's buffer and makes it current.
  ASSERT_TRUE(brow->LoadCurrentRecord());
  EXPECT_EQ(CurrentRef(table_), refs[3]);
  EXPECT_EQ(NameOf(table_->RecordBuffer), "CDE");
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// A row builder that reads into the table's record buffer would change the
// current record under the window working on it: debug builds stop there.
TEST_F(RealTable, ARowBuiltThroughTheTablesBufferEndsTheProgram) {
  const std::int32_t first = Add("A");
  Add("B");
  // A is current while B fills the page's last row, so building that row changes the current
  // record.
  GetRecord(table_, first);  // the page's last row is another record
  class SharedBufferOwner : public NameOwner {
   public:
    explicit SharedBufferOwner(DataTable* table) : table_(table) {}
    int BuildRow(RowRec& row, std::span<const std::uint8_t>) override {
      GetRecord(table_, row.Ref);
      row.Text[0] = NameOf(table_->RecordBuffer);
      return 0;
    }

   private:
    DataTable* table_;
  };
  DataTableBrowse view(table_);
  SharedBufferOwner owner(table_);
  TKBrowser browser(view, 1, 100, 1, "", "");
  browser.PageRows = 10;
  // The program runs Qt's threads: the child starts afresh instead of forking.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // The previous style is saved and set back after the death test, so later tests are unaffected.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(browser.FirstPage(owner), "changed the table's current record");
  GTEST_FLAG_SET(death_test_style, style);
}
#endif

}  // namespace
