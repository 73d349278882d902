/*
 * Tests the record browser widget by driving it with synthesized Qt key, mouse and wheel events
 * and checking its rows, columns, scroll bars, focus and bottom bar. Each test builds a window
 * with one browser over an in-memory table and wires callbacks that turn records into
 * semicolon-separated row texts, set captions and sort entries, and record the keys handed on to
 * the form. The test then opens the browser on the table, sends events synchronously, and reads
 * back the highlighted row, cell texts and the table's read counter. Questions and messages go
 * through a ScriptedUi, which is given yes or no answers beforehand and returns the texts shown.
 * One 100000-record table is shared across its suite; the other tests build small tables per case.
 */
#include "qvbrow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "constructorerror.h"
#include "contestqsorecord.h"
#include "datafilekeys.h"
#include "memorytable.h"
#include "opdate.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "screentext.h"

namespace {

// Index 1 orders the records by themselves, index 2 by their reverse.
std::string PlainKey(const std::string& record, int keyNr) {
  // Any key number other than 1 gets the reversed text, so "R101" has the key "101R" in index 2
  // and the order of the records differs between the two indexes.
  return keyNr == 1 ? record : std::string(record.rbegin(), record.rend());
}

// The record's raw bytes are passed as a byte pointer, so the record string must hold a serialized
// QSO such as QsoBytes produces.
std::string QsoKey(const std::string& record, int keyNr) {
  std::string key;
  BuildContestQsoKey(reinterpret_cast<const std::uint8_t*>(record.data()), keyNr, key);
  return key;
}

// Only the id, call, date and time are set. Every other field keeps its default, and the buffer is
// zero-filled to ContestQsoRecord::Size before WriteTo fills it.
std::string QsoBytes(std::int32_t id, const std::string& call, std::int32_t date, std::int32_t time) {
  ContestQsoRecord qso;
  qso.RecordId = id;
  qso.Call = call;
  qso.QsoDate = date;
  qso.QsoTime = time;
  std::string bytes(ContestQsoRecord::Size, '\0');
  qso.WriteTo(reinterpret_cast<std::uint8_t*>(bytes.data()));
  return bytes;
}

// Inverse of QsoBytes: the row builder uses it to recover the fields from the stored bytes.
ContestQsoRecord QsoOf(const std::string& bytes) {
  ContestQsoRecord qso;
  qso.ReadFrom(reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return qso;
}

// Sends only a press, with no release, and it is delivered synchronously. The text matters where a
// field should type the key, as with keypad 0 below.
void Key(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
  QApplication::sendEvent(target, &press);
}

// Only a press is sent. The global position is mapped from the widget, so handlers that read
// either position agree.
void Click(QWidget* viewport, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), button, button, modifiers);
  QApplication::sendEvent(viewport, &press);
}

// A form with one browser over a table whose rows show the record's text
// (plain records) or call, date and time (QSO records).
struct Form {
  // The callbacks are set before the window is shown, and Open is kept separate so that a test can
  // replace any callback before the table is opened. sortEntries of 0, 1 or 2 controls how many
  // entries the sort list gets.
  Form(MemoryTable& t, bool qso, int sortEntries = 2) : table(t) {
    window.resize(640, 420);
    auto* layout = new QVBoxLayout(&window);
    brow = new TqvBrow(&window);
    brow->Caption = "QSO-Liste";
    layout->addWidget(brow);
    // A plain record "A" becomes the row "A;Ax;end" with three cells. A QSO becomes call, date,
    // time and id, so column 3 holds the record id that the large-table test checks.
    brow->OnBuildRow = [this, qso](RowRec& row) {
      if (!qso) {
        const std::string record = RecordText(brow->RowRecord());
        row.Text[0] = record + ";" + record + "x;end";
        return;
      }
      const ContestQsoRecord q = QsoOf(RecordText(brow->RowRecord()));
      row.Text[0] = q.Call + ";" + FormatDatePicture("dd.mm.yyyy", q.QsoDate) + ";" +
                    FormatTimePicture("hh:mm", q.QsoTime) + ";" + std::to_string(q.RecordId);
    };
    // The key array maps header columns to index numbers: column 0 (call) sorts by index 2, column
    // 1 by index 1, and zero entries give a column no sort, as the header clicks in WheelAndClicks
    // show.
    brow->OnSetHeaderFooter = [this] {
      std::array<std::uint8_t, 50> keys{};
      keys[0] = 2;
      keys[1] = 1;
      brow->SetHeaderFooterText("Rufzeichen;Datum;Zeit;Nr", "", keys, {});
    };
    brow->OnInitSortList = [this, sortEntries] {
      brow->ClearSortList();
      if (sortEntries > 0) brow->AddSortListEntry("Datum");
      if (sortEntries > 1) brow->AddSortListEntry("Rufzeichen");
    };
    // Sort list entry 0 selects index 1 and any other entry selects index 2. Selecting entry 1 in
    // the tests therefore switches to the reversed key (plain) or the call key (QSO).
    brow->OnSortList2Key = [](int index, std::string&, std::string&) { return index == 0 ? 1 : 2; };
    // lastKey is set by Press before the event is sent, so each key the browser hands to the form
    // is recorded. Returning false leaves the key unhandled, which is why keypad 0 still reaches
    // the search field.
    brow->OnProcessPostCommand = [this] {
      posted.push_back(lastKey);
      return false;
    };
    // Drags are off so that a press followed by a move never starts one. Only the mouse and drag
    // tests turn them on.
    brow->NoDrag = true;
    window.show();
    // The window is made active so that setFocus calls take effect and key routing starts at the
    // focused child.
    QApplication::setActiveWindow(&window);
  }

  // Opens on index 1 with all other arguments zero or empty.
  void Open() { brow->Open(&table, 1, 0, 0, "", ""); }

  // Sends a key to a child, as typed by the user; counts the record reads.
  int Press(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Focus is moved first so that the browser routes the key as if the user had typed it in that
    // child.
    target->setFocus();
    lastKey = qtKey;
    // The difference in table.reads tells how many records this one key made the browser read.
    const int before = table.reads;
    Key(target, qtKey, modifiers);
    return table.reads - before;
  }

  // CurrentRow counts from 1 while cell rows count from 0, hence the minus one. The cell text is
  // converted back to single-byte text for comparison.
  std::string Highlighted() const { return ToCp1252(brow->CellText(0, brow->Engine()->CurrentRow - 1)); }

  MemoryTable& table;
  QWidget window;
  TqvBrow* brow;
  std::vector<int> posted;
  int lastKey = 0;
  ScriptedUi ui;
};

// The table is built once for the suite, since filling 100000 records per test would dominate the
// run time. The tests must reset table_->reads themselves.
class BigQsoTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new MemoryTable(4, QsoKey);
    const std::int32_t day = DateFromDMY(1, 6, 2026);
    for (int i = 0; i < 100000; ++i) {
      // The call is DL, the digit i % 10, A, then three letters from i in base 26. For example, i
      // = 0 gives "DL0AAAA" and i = 27 gives "DL7ABBA".
      const std::string call = "DL" + std::to_string(i % 10) + "A" + std::string(1, 'A' + i % 26) +
                               std::string(1, 'A' + (i / 26) % 26) + std::string(1, 'A' + (i / 676) % 26);
      // One QSO per second: the time is i % 86400 seconds and the date moves on after 86400
      // records. Ids run from 1 to 100000, so date order equals insertion order.
      table_->Add(QsoBytes(i + 1, call, day + i / 86400, i % 86400));
    }
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  static MemoryTable* table_;
};
MemoryTable* BigQsoTable::table_ = nullptr;

TEST_F(BigQsoTable, EveryUserActionReadsAboutAPage) {
  Form form(*table_, true);
  // Reset after the form is built so that only the reads made by Open are counted.
  table_->reads = 0;
  form.Open();
  TqvBrow& brow = *form.brow;
  const int rows = brow.VisibleRows();
  ASSERT_GT(rows, 5);
  // Opening reads at most two pages of records, not the whole table.
  EXPECT_LE(table_->reads, 2 * rows);
  EXPECT_EQ(form.Highlighted(), "DL0AAAA");

  // One PageDown reads exactly one page, and the new top row is the record with id rows + 1, so
  // the window moved by exactly rows records.
  EXPECT_EQ(form.Press(brow.Grid, Qt::Key_PageDown), rows);
  EXPECT_EQ(brow.CellText(3, 0).toStdString(), std::to_string(rows + 1));

  EXPECT_LE(form.Press(brow.Grid, Qt::Key_End, Qt::ControlModifier), rows);
  EXPECT_EQ(brow.CellText(3, brow.Engine()->CurrentRow - 1).toStdString(), "100000");
  // Ctrl+End places the last record on the last visible row. The bar's maximum of 247 matches the
  // 5000-record test below, so it does not follow the record count.
  EXPECT_EQ(brow.Engine()->CurrentRow, rows);
  EXPECT_EQ(brow.VertScrollBar->maximum(), 247);
  EXPECT_EQ(brow.VertScrollBar->value(), 247);

  EXPECT_LE(form.Press(brow.Grid, Qt::Key_Home, Qt::ControlModifier), rows);
  EXPECT_EQ(brow.CellText(3, 0).toStdString(), "1");
  EXPECT_EQ(brow.VertScrollBar->value(), 0);

  // Quick search by call in index 2.
  brow.SetSortlistItemIndex(1);
  brow.ApplySortList();
  int before = table_->reads;
  brow.SearchEdit->setFocus();
  // Setting the text is enough to start the search, since no key press is sent. The reads stay
  // within about two pages.
  brow.SearchEdit->setText("DL5A");
  EXPECT_LE(table_->reads - before, 2 * rows + 3);
  EXPECT_EQ(form.Highlighted().substr(0, 4), "DL5A");

  // Deleting the highlighted QSO moves the highlight to the next one.
  const std::int32_t deleted = brow.GetCurrentRef();
  const std::string next = ToCp1252(brow.CellText(0, brow.Engine()->CurrentRow));
  form.ui.AnswerYesNo(true);
  EXPECT_LE(form.Press(brow.Grid, Qt::Key_Delete), 2 * rows + 3);
  // Without an OnLoesch_Feld callback, the question names "Datensatz". Compare
  // DeleteAsksAndCanBeRefused, where the callback supplies the text.
  EXPECT_EQ(form.ui.Texts(UiEventKind::Question), (std::vector<std::string>{" L\xF6schen \"Datensatz\""}));
  std::int32_t used = 0;
  table_->UsedRecords(used);
  EXPECT_EQ(used, 99999);
  EXPECT_NE(brow.GetCurrentRef(), deleted);
  EXPECT_EQ(form.Highlighted(), next);

  // A scroll-bar action in the middle lands in the middle.
  before = table_->reads;
  // A slider position set as by a drag navigates to the same place in the table within one step
  // and reads no more than a page.
  brow.VertScrollBar->setSliderPosition(123);  // as the thumb is dragged
  EXPECT_LE(table_->reads - before, rows);
  EXPECT_NEAR(brow.VertScrollBar->value(), 123, 1);
}

// Uses two indexes with PlainKey. refs keeps the reference returned by each Add, in the order of
// the given records.
struct SmallTable {
  explicit SmallTable(const std::vector<std::string>& records) : table(2, PlainKey) {
    for (const std::string& r : records) refs.push_back(table.Add(r));
  }
  MemoryTable table;
  std::vector<std::int32_t> refs;
};

// Each case expects Open to throw EConstructorInvalid with the numbered step that failed. A false
// OnInit_brDats gives FNr 1, a null table gives FNr 3, and a table that fails to open gives FNr 4.
TEST(QvBrowOpen, ConstructionErrorsNameTheStep) {
  struct Case {
    const char* name;
    bool initFails;
    bool noTable;
    bool openFails;
    const char* text;
  };
  const Case cases[] = {
      {"tables refused", true, false, false, "Fehler beim Erstellen der Liste! (FNr 1)"},
      {"no table", false, true, false, "Fehler beim Erstellen der Liste! (FNr 3)"},
      {"table cannot open", false, false, true, "Fehler beim Erstellen der Liste! (FNr 4)"},
  };
  for (const Case& c : cases) {
    // A fresh table per case, so the failOpen flag of one case never leaks into the next.
    SmallTable small({"A"});
    small.table.failOpen = c.openFails;
    int closed = 0;
    {
      Form form(small.table, false);
      form.brow->OnInit_brDats = [&c] { return !c.initFails; };
      form.brow->OnEntf_brDats = [&closed] { ++closed; };
      try {
        form.brow->Open(c.noTable ? nullptr : &small.table, 1, 0, 0, "", "");
        // Reaching this line means Open did not throw.
        ADD_FAILURE() << c.name;
      } catch (const EConstructorInvalid& e) {
        EXPECT_EQ(std::string(e.what()), c.text) << c.name;
      }
    }
    EXPECT_EQ(closed, 1) << c.name;  // closed at the failure, not again when destroyed
  }
}

// OnInit_brDats runs once at Open, and OnEntf_brDats runs only once the browser is destroyed at
// the end of the scope.
TEST(QvBrowOpen, TablesAreClosedWhenTheBrowserGoes) {
  SmallTable small({"A"});
  int opened = 0;
  int closed = 0;
  {
    Form form(small.table, false);
    // Always returns true while counting the call.
    form.brow->OnInit_brDats = [&opened] { return ++opened > 0; };
    form.brow->OnEntf_brDats = [&closed] { ++closed; };
    form.Open();
    EXPECT_EQ(closed, 0);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
}

// With a single sort entry, the combobox is hidden and disabled, no entry is selected (-1), and it
// still carries its placeholder.
TEST(QvBrowOpen, OneSortEntryHidesTheCombobox) {
  SmallTable small({"A", "B"});
  Form form(small.table, false, 1);
  form.Open();
  EXPECT_TRUE(form.brow->SortCombo->isHidden());
  EXPECT_FALSE(form.brow->SortCombo->isEnabled());
  EXPECT_EQ(form.brow->SortlistItemIndex(), -1);
  EXPECT_EQ(form.brow->SortCombo->placeholderText(), "Sortierung");
}

// "Call" has 4 characters, so column 0 is 5 character widths. The sum check shows that the columns
// plus 5 and 3 pixels exactly fill the grid's client width, so the last column takes what is left.
// A footer given as that single byte is shown as empty text.
TEST(QvBrowColumns, WidthsFromCaptionsAndTheLastStretched) {
  SmallTable small({"A"});
  Form form(small.table, false);
  form.brow->OnSetHeaderFooter = [&form] { form.brow->SetHeaderFooterText("Call;Datum;Nr", "\xFE", {}, {}); };
  form.Open();
  TqvBrow& brow = *form.brow;
  const int cw = brow.CharWidth();
  EXPECT_EQ(brow.ColumnCount(), 3);
  // The caption's length and one more character, or wider where the grid's
  // font needs more for the caption and the cell's margins.
  EXPECT_EQ(brow.ColumnWidth(0), 5 * cw);
  EXPECT_GE(brow.ColumnWidth(1), 6 * cw);
  EXPECT_GT(brow.ColumnWidth(1), brow.Grid->fontMetrics().horizontalAdvance("Datum") + 6);
  const int client = brow.Grid->width() - 2 * brow.Grid->frameWidth();
  EXPECT_EQ(5 + 5 * cw + brow.ColumnWidth(1) + brow.ColumnWidth(2) + 3, client);
  EXPECT_EQ(brow.HeaderCaption(1), "Datum");
  EXPECT_EQ(brow.FooterText(), "");
}

// Columns show their whole texts: a column grows to its widest caption or
// cell (the last one takes the rest of the grid), also over a stored width
// that is too small; the operator drags a border between two captions, and
// a dragged column keeps the width it was given.
TEST(QvBrowColumns, ColumnsFitTheirTextsAndTheOperatorDragsTheirBorders) {
  SmallTable small({"A"});
  Form form(small.table, false);
  form.brow->OnSetHeaderFooter = [&form] { form.brow->SetHeaderFooterText("Nr ;Pkt;DOK;Name", "", {}, {}); };
  // Columns 0 to 2 get 0 from the callback.
  form.brow->OnBrowColWidths = [](int column) { return column == 3 ? 6 : 0; };  // a stored, too small width
  form.Open();
  TqvBrow& brow = *form.brow;
  const QFontMetrics metrics = brow.Grid->fontMetrics();
  // Writes to row 1, which is cell row 0. Leading spaces are part of the cell texts that the
  // columns must fit.
  brow.WriteRowToGrid("     1234; 12345678; B36X;x", 1);
  for (int c : {0, 1, 2}) {
    const QString text = brow.CellText(c, 0);
    EXPECT_GT(brow.ColumnWidth(c), metrics.horizontalAdvance(text)) << c;
    EXPECT_GT(brow.ColumnWidth(c), metrics.horizontalAdvance(brow.HeaderCaption(c))) << c;
    EXPECT_TRUE(brow.ColumnFitsItsText(c));
  }
  EXPECT_FALSE(brow.ColumnFitsItsText(3));

  QHeaderView* header = brow.Grid->horizontalHeader();
  QWidget* viewport = header->viewport();
  const int before = brow.ColumnWidth(0);
  // One pixel inside the right edge of section 0, where the header takes a press as the start of a
  // resize.
  const QPoint border(header->sectionViewportPosition(0) + before - 1, header->height() / 2);
  const QPoint to = border + QPoint(40, 0);
  // Press, move with the left button held, and release form one complete border drag of 40 pixels.
  QMouseEvent press(QEvent::MouseButtonPress, border, viewport->mapToGlobal(border), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, viewport->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  EXPECT_EQ(brow.ColumnWidth(0), before + 40);
  EXPECT_FALSE(brow.ColumnFitsItsText(0));
  // A wider text written after the drag does not widen the dragged column.
  brow.WriteRowToGrid("     123456789012;1", 2);
  EXPECT_EQ(brow.ColumnWidth(0), before + 40);  // the operator's width stays
  EXPECT_EQ(brow.GetKeyNr(), 1);                // and the press chose no sort order
}

// The widths of the texts are measured in the grid's font: after the font
// grows, the columns fit their captions and cells in the new font, and rows
// written again keep them whole.
TEST(QvBrowColumns, ColumnsFitTheirTextsInTheGridsFontAfterItChanges) {
  SmallTable small({"A"});
  Form form(small.table, false);
  form.brow->OnSetHeaderFooter = [&form] { form.brow->SetHeaderFooterText("Nr ;Pkt;DOK;Name", "", {}, {}); };
  form.Open();
  TqvBrow& brow = *form.brow;
  const std::string row = "     1234; 12345678; B36X;x";
  brow.WriteRowToGrid(row, 1);
  // The list is built once before the loop, so both sizes derive from the original point size. For
  // example, 9 gives 18 and then 27.
  for (const int pointSize : {brow.Grid->font().pointSize() * 2, brow.Grid->font().pointSize() * 3}) {
    SCOPED_TRACE(pointSize);
    QFont font = brow.Grid->font();
    font.setPointSize(pointSize);
    brow.Grid->setFont(font);
    // The row is written again after each font change, and the checks measure the cells with the
    // new metrics.
    brow.WriteRowToGrid(row, 1);
    const QFontMetrics metrics = brow.Grid->fontMetrics();
    for (int c : {0, 1, 2}) {
      EXPECT_GT(brow.ColumnWidth(c), metrics.horizontalAdvance(brow.CellText(c, 0))) << c;
      EXPECT_GT(brow.ColumnWidth(c), metrics.horizontalAdvance(brow.HeaderCaption(c))) << c;
    }
  }
}

TEST(QvBrowColumns, RowTextsFillTheCells) {
  SmallTable small({"A"});
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  // WriteRowToGrid takes a 1-based row, so row 2 is cell row 1.
  brow.WriteRowToGrid("a;b;c;d", 2);
  brow.WriteRowToGrid("x", 2);  // fewer parts: the middle columns stay
  EXPECT_EQ(brow.CellText(0, 1), "x");
  EXPECT_EQ(brow.CellText(1, 1), "b");
  EXPECT_EQ(brow.CellText(2, 1), "c");
  // The last column is emptied even though the middle ones keep their old texts.
  EXPECT_EQ(brow.CellText(3, 1), "");
  brow.WriteRowToGrid("\xE1;\xFC", 2);  // stored ANSI letters are shown as they are
  // The single stored byte comes back as the matching Unicode character, encoded in UTF-8 here.
  EXPECT_EQ(brow.CellText(0, 1), QString::fromUtf8("\xC3\xA1"));
  // An empty row text clears column 1 as well.
  brow.WriteRowToGrid("", 2);
  EXPECT_EQ(brow.CellText(1, 1), "");
}

TEST(QvBrowRows, UnreadableRecordIsMarked) {
  SmallTable small({"A", "B", "C"});
  // The second record fails to read. The first row is still filled normally, and only the second
  // gets the marker text.
  small.table.unreadable = small.refs[1];
  Form form(small.table, false);
  form.Open();
  EXPECT_EQ(form.brow->CellText(0, 0), "A");
  EXPECT_EQ(form.brow->CellText(0, 1), " ***** Datensatz nicht lesbar *****");
}

// The typed text is lowercase while the records are uppercase. "ab" lies between AAZ and ACA, so
// the first case lands on AAZ, the one before. With only ACA there is nothing before, so the
// highlight stays on ACA.
TEST(QvBrowSearch, QuickSearchGoesToTheKeyOrTheOneBefore) {
  struct Case {
    std::vector<std::string> records;
    const char* typed;
    const char* lands;
  };
  const Case cases[] = {
      {{"AAZ", "ACA"}, "ab", "AAZ"},
      {{"ABA", "ACA"}, "ab", "ABA"},
      {{"ACA"}, "ab", "ACA"},
      {{"AAZ", "ACA"}, "zz", "AAZ"},  // nothing at or after: the highlight stays
  };
  for (const Case& c : cases) {
    SmallTable small(c.records);
    Form form(small.table, false);
    form.Open();
    form.brow->SearchEdit->setFocus();
    form.brow->SearchEdit->setText(c.typed);
    EXPECT_EQ(form.Highlighted(), c.lands) << c.typed;
  }
}

// On an empty list a double-click does not reach OnBrowDoppelKlick. Instead an information message
// reports that the record could not be read.
TEST(QvBrowRecord, DoubleClickOnAnEmptyList) {
  SmallTable small({});
  Form form(small.table, false);
  int doubleClicks = 0;
  form.brow->OnBrowDoppelKlick = [&doubleClicks] { ++doubleClicks; };
  form.Open();
  QWidget* viewport = form.brow->Grid->viewport();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &dbl);
  EXPECT_EQ(doubleClicks, 0);
  EXPECT_EQ(form.ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Datensatz konnte nicht gelesen werden"}));
}

// OnLoesch_Feld supplies the text that the delete question names. A "no" answer leaves all 3
// records. Deleting B moves the highlight to C, and deleting C, the last, moves it back to A.
TEST(QvBrowRecord, DeleteAsksAndCanBeRefused) {
  SmallTable small({"A", "B", "C"});
  Form form(small.table, false);
  form.brow->OnLoesch_Feld = [] { return std::string("QSO mit B"); };
  form.Open();
  form.Press(form.brow->Grid, Qt::Key_Down);
  form.ui.AnswerYesNo(false);
  form.Press(form.brow->Grid, Qt::Key_Delete);
  EXPECT_EQ(form.ui.Texts(UiEventKind::Question), (std::vector<std::string>{" L\xF6schen \"QSO mit B\""}));
  std::int32_t used = 0;
  small.table.UsedRecords(used);
  EXPECT_EQ(used, 3);
  form.ui.AnswerYesNo(true);
  form.Press(form.brow->Grid, Qt::Key_Delete);
  EXPECT_EQ(form.Highlighted(), "C");
  form.ui.AnswerYesNo(true);
  form.Press(form.brow->Grid, Qt::Key_Delete);  // the last one: the one before
  EXPECT_EQ(form.Highlighted(), "A");
}

// Checks which keys each child keeps and which it hands to the form through OnProcessPostCommand.
TEST(QvBrowKeys, RoutingOfTheChildren) {
  SmallTable small({"A", "B", "C", "D"});
  Form form(small.table, false);
  int enters = 0;
  form.brow->OnBrowEnter = [&enters] { ++enters; };
  form.Open();
  TqvBrow& brow = *form.brow;
  TqvEdit* search = brow.SearchEdit;

  // Left and Right stay in the search field.
  form.Press(search, Qt::Key_Left);
  form.Press(search, Qt::Key_Right);
  EXPECT_TRUE(form.posted.empty());
  // Function keys F1..F11 stay there; F12 and keypad 0 reach the form.
  for (int f = 0; f < 11; ++f) form.Press(search, Qt::Key_F1 + f);
  EXPECT_TRUE(form.posted.empty());
  form.Press(search, Qt::Key_F12);
  // Key bypasses Press, so lastKey is set by hand. The keypad modifier with the text "0" lets the
  // field type the digit when the form leaves it.
  form.lastKey = Qt::Key_0;
  Key(search, Qt::Key_0, Qt::KeypadModifier, "0");
  EXPECT_EQ(form.posted, (std::vector<int>{Qt::Key_F12, Qt::Key_0}));
  EXPECT_EQ(search->text(), "0");  // not handled by the form: typed into the field
  // Del in the field goes to the form and keeps the text.
  form.posted.clear();
  form.Press(search, Qt::Key_Delete);
  EXPECT_EQ(form.posted, (std::vector<int>{Qt::Key_Delete}));
  EXPECT_EQ(search->text(), "0");
  // Enter there runs OnBrowEnter and empties the field.
  form.Press(search, Qt::Key_Return);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(search->text(), "");
  // Up and Down in the combobox move its selection, not the row.
  brow.SetSortlistItemIndex(1);  // set by the program: no sort change
  EXPECT_EQ(brow.GetKeyNr(), 1);
  brow.SetSortlistItemIndex(0);
  form.Press(brow.SortCombo, Qt::Key_Down);  // chosen by the user
  EXPECT_EQ(brow.SortlistItemIndex(), 1);
  EXPECT_EQ(brow.GetKeyNr(), 2);
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
  // Down in the grid moves the row.
  form.Press(brow.Grid, Qt::Key_Down);
  EXPECT_EQ(brow.Engine()->CurrentRow, 2);
}

// The browser's keys are its grid's, also where the grid is passed by Tab
// and a click (as in the log windows): the panel hands the focus on to it,
// and a press on a scroll bar or on the header gives it the focus.
TEST(QvBrowFocus, ThePanelTheScrollBarsAndTheHeaderGiveTheGridTheKeys) {
  SmallTable small({"A", "B"});
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  // With the grid unable to take focus by itself, only the browser's own handling can give it the
  // focus in each of the ways below.
  brow.Grid->setFocusPolicy(Qt::NoFocus);
  // A separate field takes the focus before each way, so every way starts from outside the
  // browser.
  auto* field = new QLineEdit(&form.window);
  field->show();
  const auto middle = [](const QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); };
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"panel", [&] { brow.setFocus(); }},
      {"vertical bar", [&] { Click(brow.VertScrollBar, middle(brow.VertScrollBar)); }},
      {"horizontal bar", [&] { Click(brow.HorzScrollBar, middle(brow.HorzScrollBar)); }},
      {"header", [&] { Click(brow.Grid->horizontalHeader()->viewport(), QPoint(5, 5)); }},
  };
  for (const auto& [name, way] : ways) {
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    way();
    EXPECT_EQ(QApplication::focusWidget(), brow.Grid) << name;
  }
}

// Esc is handed to the form and arms the close question without moving the highlight. The first
// QueryClose asks, and a "no" answer returns false. The next call asks nothing and returns true,
// because the refusal disarmed it.
TEST(QvBrowKeys, EscArmsTheCloseQuestionAndLeavesTheList) {
  SmallTable small({"A", "B"});
  Form form(small.table, false);
  form.Open();
  form.Press(form.brow->Grid, Qt::Key_Down);
  const std::string key = form.brow->GetCurrentKey();
  form.Press(form.brow->Grid, Qt::Key_Escape);
  EXPECT_EQ(form.posted, (std::vector<int>{Qt::Key_Escape}));
  EXPECT_TRUE(form.brow->CloseArmed());
  EXPECT_EQ(form.brow->GetCurrentKey(), key);
  form.ui.AnswerYesNo(false);
  EXPECT_FALSE(form.brow->QueryClose());
  EXPECT_EQ(form.ui.Texts(UiEventKind::Question), (std::vector<std::string>{"Modul \"QSO-Liste\" beenden"}));
  EXPECT_TRUE(form.brow->QueryClose());  // disarmed
}

// With records R100 to R159, PageUp from row 2 stops on the first record, and PageDown near the
// end stops on the last one, placed on the last visible row.
TEST(QvBrowKeys, PagesStopAtTheEnds) {
  std::vector<std::string> records;
  for (int i = 0; i < 60; ++i) records.push_back(std::string("R").append(std::to_string(100 + i)));
  SmallTable small(records);
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  form.Press(brow.Grid, Qt::Key_Down);
  form.Press(brow.Grid, Qt::Key_PageUp);
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
  EXPECT_EQ(form.Highlighted(), "R100");
  form.Press(brow.Grid, Qt::Key_End, Qt::ControlModifier);
  form.Press(brow.Grid, Qt::Key_Up);
  form.Press(brow.Grid, Qt::Key_PageDown);
  EXPECT_EQ(brow.Engine()->CurrentRow, brow.VisibleRows());
  EXPECT_EQ(form.Highlighted(), "R159");
  // Down on the last row scrolls nothing; Up on the first row scrolls by one.
  form.Press(brow.Grid, Qt::Key_Down);
  EXPECT_EQ(form.Highlighted(), "R159");
  form.Press(brow.Grid, Qt::Key_Home, Qt::ControlModifier);
  form.Press(brow.Grid, Qt::Key_PageDown);
  form.Press(brow.Grid, Qt::Key_Up);
  const int rows = brow.VisibleRows();
  // After PageDown the highlight is on row 1 with the next page on top. Up then scrolls one record
  // back, so the top is R100 + rows - 1 and CurrentRow stays 1.
  EXPECT_EQ(form.Highlighted(), "R" + std::to_string(100 + rows - 1));
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
}

TEST(QvBrowMouse, WheelAndClicks) {
  std::vector<std::string> records;
  for (int i = 0; i < 40; ++i) records.push_back(std::string("R").append(std::to_string(100 + i)));
  SmallTable small(records);
  Form form(small.table, false);
  std::vector<int> selects;
  int scrolls = 0;
  form.brow->OnAddSelectRow = [&selects](int mode) { selects.push_back(mode); };
  form.brow->OnBrowScroll = [&scrolls] { ++scrolls; };
  form.brow->NoDrag = false;
  form.Open();
  TqvBrow& brow = *form.brow;
  QWidget* viewport = brow.Grid->viewport();

  const QPoint down(10, 10);
  // A delta of -120 is one wheel step down. It moves the highlight from row 1 to row 2 and calls
  // OnBrowScroll once.
  QWheelEvent wheel(down, viewport->mapToGlobal(down), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_EQ(brow.Engine()->CurrentRow, 2);
  EXPECT_EQ(scrolls, 1);

  // Cell row 2 is the third row, CurrentRow 3. A right click highlights it, and after the shift
  // click OnAddSelectRow has received the modes 1 and then 2.
  const QRect third = brow.Grid->visualRect(brow.Grid->model()->index(2, 0));
  Click(viewport, third.center(), Qt::RightButton);
  EXPECT_EQ(brow.Engine()->CurrentRow, 3);
  Click(viewport, third.center(), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(selects, (std::vector<int>{1, 2}));

  // A header without an index does nothing; one with an index sorts.
  QHeaderView* header = brow.Grid->horizontalHeader();
  // Column 2 has no index in the key array, so the click keeps index 1. Column 0 has index 2, so
  // the click switches to it, selects entry 1 and keeps R102 highlighted.
  Click(header->viewport(), QPoint(header->sectionViewportPosition(2) + 3, 5));
  EXPECT_EQ(brow.GetKeyNr(), 1);
  Click(header->viewport(), QPoint(header->sectionViewportPosition(0) + 3, 5));
  EXPECT_EQ(brow.GetKeyNr(), 2);
  EXPECT_EQ(brow.SortlistItemIndex(), 1);
  EXPECT_EQ(form.Highlighted(), "R102");  // the same record in the new order
}

TEST(QvBrowScrollBar, BarOfALargeTable) {
  std::vector<std::string> records;
  // With 5000 records R10000 to R14999, the bar's range stays 0 to 247. Its ends go to the first
  // and last record.
  for (int i = 0; i < 5000; ++i) records.push_back(std::string("R").append(std::to_string(10000 + i)));
  SmallTable small(records);
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  EXPECT_EQ(brow.VertScrollBar->maximum(), 247);
  brow.VertScrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(form.Highlighted(), "R14999");
  brow.VertScrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(form.Highlighted(), "R10000");
  // Moving the bar from the program never navigates.
  const int reads = small.table.reads;
  // Setting the value and updating the bar from code reads no records and keeps the highlight.
  brow.VertScrollBar->setValue(100);
  brow.UpdateVertScrollBar();
  EXPECT_EQ(small.table.reads, reads);
  EXPECT_EQ(form.Highlighted(), "R10000");
}

TEST(QvBrowShow, Screenshot) {
  MemoryTable table(4, QsoKey);
  // Eight calls repeated over 40 QSOs, one with a single-byte letter.
  const char* calls[] = {"DL1ABC", "DK0XYZ/P", "OE3\xC1" "BC", "G4ABC", "SP9XYZ", "DL1ABCD", "F5ABC", "ON4AB"};
  // Times start at 08:00 and step by 97 seconds. For example, i = 39 gives 28800 + 3783 = 32583
  // seconds, shown as 09:03.
  for (int i = 0; i < 40; ++i) table.Add(QsoBytes(i + 1, calls[i % 8], DateFromDMY(14, 12, 2026), 3600 * 8 + 97 * i));
  Form form(table, true);
  // Stored widths: 110 pixels for column 1 and 80 for the others.
  form.brow->OnBrowColWidths = [](int column) { return column == 1 ? 110 : 80; };
  form.Open();
  form.Press(form.brow->Grid, Qt::Key_Down);
  form.Press(form.brow->Grid, Qt::Key_Down);
  // The two Down presses put the highlight on row 3 before the window is grabbed.
  const QImage image = form.window.grab().toImage();
  // Into the temporary folder: the current directory may be a data folder.
  EXPECT_TRUE(image.save(QString::fromStdString((std::filesystem::temp_directory_path() / "qvbrow.png").string())));
}

}  // namespace

namespace {

TEST(QvBrowColumns, ColumnKeysMoveTheLeftColumn) {
  SmallTable small({"A", "B"});
  Form form(small.table, false);
  form.brow->OnSetHeaderFooter = [&form] {
    form.brow->SetHeaderFooterText("Eins;Zwei;Drei;Vier;F\xFCnf;Sechs", "", {}, {});
  };
  // Six columns of 300 pixels are wider than the grid, so the horizontal bar's maximum of 5 lets
  // the left column run from 0 to 5.
  form.brow->OnBrowColWidths = [](int) { return 300; };
  form.Open();
  TqvBrow& brow = *form.brow;
  EXPECT_EQ(brow.HeaderCaption(4), QString::fromUtf8("F\xC3\xBCnf"));
  EXPECT_EQ(brow.HorzScrollBar->maximum(), 5);
  // Right and Left in the grid move the left column by one, and Home returns it to 0. None of
  // these keys, nor Down, is handed to the form.
  form.Press(brow.Grid, Qt::Key_Right);
  form.Press(brow.Grid, Qt::Key_Right);
  EXPECT_EQ(brow.LeftColumn(), 2);
  EXPECT_EQ(brow.HorzScrollBar->value(), 2);
  form.Press(brow.Grid, Qt::Key_Left);
  EXPECT_EQ(brow.LeftColumn(), 1);
  form.Press(brow.Grid, Qt::Key_Home);
  EXPECT_EQ(brow.LeftColumn(), 0);
  form.Press(brow.Grid, Qt::Key_Left);  // not into the fixed columns
  EXPECT_EQ(brow.LeftColumn(), 0);
  // One step of the horizontal bar moves the left column by one, just like Right.
  brow.HorzScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(brow.LeftColumn(), 1);
  form.Press(brow.Grid, Qt::Key_Down);  // the rows move, the columns stay
  EXPECT_EQ(brow.LeftColumn(), 1);
  EXPECT_TRUE(form.posted.empty());
}

// The toolbar's six actions navigate like the keys. Actions 5, 2, 0 and 4 go to the last record,
// the previous one, the first one and one page on. Each trigger calls OnBrowScroll once, hence 4
// calls in total.
TEST(QvBrowToolbar, ButtonsScrollAfterTellingTheForm) {
  std::vector<std::string> records;
  for (int i = 0; i < 50; ++i) records.push_back(std::string("R").append(std::to_string(100 + i)));
  SmallTable small(records);
  Form form(small.table, false);
  int scrolls = 0;
  form.brow->OnBrowScroll = [&scrolls] { ++scrolls; };
  form.Open();
  const QList<QAction*> buttons = form.brow->NavToolBar->actions();
  ASSERT_EQ(buttons.size(), 6);
  EXPECT_EQ(ToCp1252(buttons[3]->toolTip()), "n\xE4" "chster Datensatz");
  buttons[5]->trigger();
  EXPECT_EQ(form.Highlighted(), "R149");
  buttons[2]->trigger();
  EXPECT_EQ(form.Highlighted(), "R148");
  buttons[0]->trigger();
  EXPECT_EQ(form.Highlighted(), "R100");
  buttons[4]->trigger();
  EXPECT_EQ(form.Highlighted(), "R" + std::to_string(100 + form.brow->VisibleRows()));
  EXPECT_EQ(scrolls, 4);
}

TEST(QvBrowBottomBar, NarrowBarShowsTheSecondCloseButton) {
  SmallTable small({"A"});
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  EXPECT_FALSE(brow.NavToolBar->isHidden());
  EXPECT_TRUE(brow.CloseButton2->isHidden());
  // Events are processed so that the layout runs. Below 200 pixels the navigation toolbar is
  // hidden and the second close button takes the search field's x position.
  form.window.resize(190, 300);
  QApplication::processEvents();
  ASSERT_LT(brow.BottomBar->width(), 200);
  EXPECT_TRUE(brow.NavToolBar->isHidden());
  EXPECT_FALSE(brow.CloseButton2->isHidden());
  EXPECT_EQ(brow.CloseButton2->x(), brow.SearchEdit->x());
  form.window.resize(640, 300);
  QApplication::processEvents();
  EXPECT_FALSE(brow.NavToolBar->isHidden());
  // A toolbar that the form hid stays hidden.
  brow.NavToolBar->hide();
  form.window.resize(600, 300);
  QApplication::processEvents();
  EXPECT_TRUE(brow.NavToolBar->isHidden());
}

}  // namespace

namespace {

TEST(QvBrowReady, WhileADatabaseOperationRunsOnlyKeysAndPaintingWork) {
  SmallTable small({"A", "B", "C", "D"});
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  // While the table is active, the browser is not ready. GotoKey does nothing, the current key
  // reads as empty, and clicks do not move the highlight.
  small.table.active = true;
  EXPECT_FALSE(brow.IsReady());
  brow.GotoKey("C", 0);
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
  EXPECT_EQ(brow.GetCurrentKey(), "");
  const QRect third = brow.Grid->visualRect(brow.Grid->model()->index(2, 0));
  Click(brow.Grid->viewport(), third.center());
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
  // Keys still move the highlight while the table is busy. Once it is free, the current key is
  // that of the highlighted record B.
  form.Press(brow.Grid, Qt::Key_Down);
  EXPECT_EQ(brow.Engine()->CurrentRow, 2);
  small.table.active = false;
  EXPECT_EQ(brow.GetCurrentKey(), "B");
}

}  // namespace

namespace {

TEST(QvBrowResize, RowsFollowTheHeight) {
  std::vector<std::string> records;
  for (int i = 0; i < 80; ++i) records.push_back(std::string("R").append(std::to_string(100 + i)));
  SmallTable small(records);
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  const int rows = brow.VisibleRows();
  // Five Down presses put the highlight on row 6.
  for (int i = 0; i < 5; ++i) form.Press(brow.Grid, Qt::Key_Down);
  const std::string current = form.Highlighted();

  int reads = small.table.reads;
  form.window.resize(640, 620);
  QApplication::processEvents();
  const int more = brow.VisibleRows();
  ASSERT_GT(more, rows);
  // Growing the window reads only the added rows and keeps the window's top record, so the last
  // visible row is R100 + more - 1.
  EXPECT_EQ(small.table.reads - reads, more - rows);  // only the new rows are read
  EXPECT_EQ(form.Highlighted(), current);
  EXPECT_EQ(ToCp1252(brow.CellText(0, more - 1)), "R" + std::to_string(100 + more - 1));

  reads = small.table.reads;
  // Shrinking below six rows reads nothing. The highlighted record stays and becomes the last
  // visible row.
  form.window.resize(640, 160);
  QApplication::processEvents();
  ASSERT_LT(brow.VisibleRows(), 6);
  EXPECT_EQ(small.table.reads, reads);
  EXPECT_EQ(form.Highlighted(), current);  // the current row stays, as the last row
  EXPECT_EQ(brow.Engine()->CurrentRow, brow.VisibleRows());
}

}  // namespace

namespace {

// A browser over a small table, placed by hand (no layout) so that its
// height is its own.
struct LoneBrowser {
  // The type parameter lets a subclass such as DragProbe be created while brow keeps the base
  // pointer. The window owns the browser, and Open is left to the test.
  template <typename Browser = TqvBrow>
  Browser* Make(int height) {
    auto* b = new Browser(&window);
    brow = b;
    window.resize(400, 600);
    // Without a layout, this geometry alone sets the browser's height, so the resize tests see the
    // height they gave.
    brow->setGeometry(0, 0, 400, height);
    brow->NoDrag = true;
    brow->OnBuildRow = [this](RowRec& row) { row.Text[0] = RecordText(brow->RowRecord()); };
    brow->OnSetHeaderFooter = [this] { brow->SetHeaderFooterText("Name", "", {}, {}); };
    window.show();
    return b;
  }
  explicit LoneBrowser(const std::vector<std::string>& records) : small(records) {}

  SmallTable small;
  QWidget window;
  TqvBrow* brow = nullptr;
};

TEST(QvBrowResize, TooLowForOneRowGrowsByOneRow) {
  std::vector<std::string> records;
  for (int i = 0; i < 30; ++i) records.push_back(std::string("R").append(std::to_string(100 + i)));
  LoneBrowser lone(records);
  TqvBrow& brow = *lone.Make(40);
  // The row height is read before Open, while the browser is still 40 pixels high.
  const int rowHeight = brow.DefaultRowHeight();
  brow.Open(&lone.small.table, 1, 0, 0, "", "");
  const int grown = brow.height();
  EXPECT_GT(grown, 40);
  // The browser grows by whole row heights until one row fits.
  EXPECT_EQ((grown - 40) % rowHeight, 0);
  EXPECT_EQ(brow.VisibleRows(), 1);
  EXPECT_EQ(brow.CellText(0, 0), "R100");

  brow.resize(400, 300);
  EXPECT_EQ(brow.height(), 300);  // room for rows: the height stays
  EXPECT_GT(brow.VisibleRows(), 1);
  // One row height less than the grown height holds no row: it grows back.
  brow.resize(400, grown - rowHeight);
  EXPECT_EQ(brow.height(), grown);
  EXPECT_EQ(brow.VisibleRows(), 1);
}

TEST(QvBrowBottomBar, NarrowBarMakesTheSortListAnEditableField) {
  SmallTable small({"A", "B", "C"});
  Form form(small.table, false);
  form.Open();
  TqvBrow& brow = *form.brow;
  EXPECT_FALSE(brow.SortCombo->isEditable());
  EXPECT_FALSE(brow.SortLabel->isHidden());

  // Below 200 pixels the sort combobox becomes editable and shows "Sortierung". Its label is
  // hidden, and the combobox moves to x = 2.
  form.window.resize(190, 300);
  QApplication::processEvents();
  EXPECT_TRUE(brow.SortCombo->isEditable());
  EXPECT_EQ(brow.SortCombo->currentText(), "Sortierung");
  EXPECT_TRUE(brow.SortLabel->isHidden());
  EXPECT_EQ(brow.SortCombo->x(), 2);
  // It still routes keys as the combobox: Down changes no row.
  form.Press(brow.SortCombo, Qt::Key_Down);
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
  // A choice is shown in the field; typed text adds no entry.
  brow.SetSortlistItemIndex(1);
  EXPECT_EQ(brow.SortCombo->currentText(), "Rufzeichen");
  // Typing text and pressing Return leaves the sort list at its 2 entries.
  brow.SortCombo->setEditText("xyz");
  form.Press(brow.SortCombo, Qt::Key_Return);
  EXPECT_EQ(brow.SortListCount(), 2);

  // Widening again makes the combobox non-editable, shows the label and keeps entry 1 selected.
  form.window.resize(640, 300);
  QApplication::processEvents();
  EXPECT_FALSE(brow.SortCombo->isEditable());
  EXPECT_FALSE(brow.SortLabel->isHidden());
  EXPECT_EQ(brow.SortlistItemIndex(), 1);
}

// Counts the drags that the browser starts instead of running them.
class DragProbe : public TqvBrow {
 public:
  using TqvBrow::TqvBrow;
  // Counts each drag instead of starting one, so the test needs no drop target.
  void BeginDrag() override { ++drags; }
  int drags = 0;
};

TEST(QvBrowMouse, DraggingStartsPastTheDragDistance) {
  const int distance = QApplication::startDragDistance();
  struct Case {
    bool noDrag;
    Qt::MouseButton button;
    int moveBy;
    int drags;
  };
  // A move of exactly the start distance starts a drag, while one pixel less does not. NoDrag
  // blocks drags, and the right button never starts one.
  const Case cases[] = {
      {false, Qt::LeftButton, distance, 1},
      {false, Qt::LeftButton, distance - 1, 0},
      {true, Qt::LeftButton, 3 * distance, 0},
      {false, Qt::RightButton, 3 * distance, 0},
  };
  for (const Case& c : cases) {
    LoneBrowser lone({"A", "B", "C"});
    DragProbe& brow = *lone.Make<DragProbe>(300);
    brow.Open(&lone.small.table, 1, 0, 0, "", "");
    brow.NoDrag = c.noDrag;
    QWidget* viewport = brow.Grid->viewport();
    const QPoint at = brow.Grid->visualRect(brow.Grid->model()->index(1, 0)).center();
    Click(viewport, at, c.button);
    const QPoint to = at + QPoint(c.moveBy, 0);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, c.button, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    // The second move past the distance adds no drag, so one press starts at most one drag.
    QApplication::sendEvent(viewport, &move);  // one drag per press
    EXPECT_EQ(brow.drags, c.drags) << c.noDrag << " " << c.button << " " << c.moveBy;
    // The press highlights the second row whether or not a drag starts.
    EXPECT_EQ(brow.Engine()->CurrentRow, 2);  // the row is highlighted in every case
  }
}

TEST(QvBrowMouse, ADragReturnsWithoutADropTarget) {
  LoneBrowser lone({"A", "B"});
  TqvBrow& brow = *lone.Make(300);
  brow.Open(&lone.small.table, 1, 0, 0, "", "");
  // BeginDrag is called directly with nothing to drop on. It returns, and the highlight stays on
  // row 1.
  brow.BeginDrag();
  EXPECT_EQ(brow.Engine()->CurrentRow, 1);
}

}  // namespace
