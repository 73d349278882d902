/*
 * Tests the call-search dialog run over a browser list, and the progress window. QsoList fills an
 * in-memory table with six QSO records, opens a TqvBrow over it on key 1, and shows each record's
 * call in the first column. Each search test queues a scripted answer with ScriptedUi before
 * ShowModal, so the answer runs inside the modal loop and types or clicks in the dialog.
 * Afterwards the test checks the browser's key number, its key range, the visible calls and which
 * record is current.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "contestqsorecord.h"
#include "datafilekeys.h"
#include "progresswindow.h"
#include "memorytable.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "screentext.h"
#include "callsearchwindow.h"

namespace {

// Adapts BuildContestQsoKey to records held as strings, so the MemoryTable can build key keyNr
// from a record's raw bytes.
std::string QsoKey(const std::string& record, int keyNr) {
  std::string key;
  BuildContestQsoKey(reinterpret_cast<const std::uint8_t*>(record.data()), keyNr, key);
  return key;
}

// Decodes stored record bytes back into a ContestQsoRecord; the row builder uses it to show the
// call.
ContestQsoRecord QsoOf(const std::string& bytes) {
  ContestQsoRecord qso;
  qso.ReadFrom(reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return qso;
}

struct QsoList {
  QsoList() : table(4, QsoKey) {
    const char* calls[] = {"DK0XYZ", "DL1ABC", "DL1AB", "DL1ABCD", "DL1ABC/P", "OE1ABC"};
    int id = 0;
    for (const char* call : calls) {
      ContestQsoRecord qso;
      // Ids start at 1 and follow the array order, so 2 is DL1ABC and 5 is DL1ABC/P;
      // StandsAtTheQsoInTheRecordBuffer depends on this.
      qso.RecordId = ++id;
      qso.Call = call;
      qso.QsoDate = 150000;
      // Times 3601 to 3606 keep each record's time distinct.
      qso.QsoTime = 3600 + id;
      // The buffer is exactly ContestQsoRecord::Size bytes and zero-filled, so WriteTo writes into
      // a fully sized image.
      std::string bytes(ContestQsoRecord::Size, '\0');
      qso.WriteTo(reinterpret_cast<std::uint8_t*>(bytes.data()));
      table.Add(bytes);
    }
    window.resize(400, 300);
    auto* layout = new QVBoxLayout(&window);
    brow = new TqvBrow(&window);
    layout->addWidget(brow);
    brow->OnBuildRow = [this](RowRec& row) { row.Text[0] = QsoOf(RecordText(brow->RowRecord())).Call; };
    brow->OnSetHeaderFooter = [this] { brow->SetHeaderFooterText("Rufzeichen", "", {}, {}); };
    window.show();
    // Opened on key 1 with empty bounds, the list shows all six calls;
    // EscAndAbbruchLeaveTheBrowser expects it back in this state.
    brow->Open(&table, 1, 0, 0, "", "");
  }

  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    // The window has more visible rows than records, so empty cells are skipped and only filled
    // rows count.
    for (int row = 0; row < brow->VisibleRows(); ++row) {
      if (!brow->CellText(0, row).isEmpty()) calls.push_back(ToCp1252(brow->CellText(0, row)));
    }
    return calls;
  }

  MemoryTable table;
  QWidget window;
  TqvBrow* brow;
  ScriptedUi ui;
};

// The static_cast assumes that every modal in these tests is a TSucheQE.
TSucheQE& SearchOf(ModalDialog& modal) { return static_cast<TSucheQE&>(dynamic_cast<QtModalDialog&>(modal).Dialog()); }

TEST(CallSearch, NarrowsTheListToTheBaseCall) {
  QsoList list;
  list.ui.AnswerModal([](ModalDialog& modal) {
    TSucheQE& search = SearchOf(modal);
    EXPECT_EQ(search.windowTitle(), "Suche");
    search.eSuche->setText("dl1abc/p");
    search.btnStart->Click();
    return search.result();
  });
  TSucheQE search(list.brow);
  EXPECT_EQ(ShowModal(search), mrOk);
  // Lowercase input with /P still switches the list to key 2 and keeps only the calls that start
  // with DL1ABC; DL1AB, DK0XYZ and OE1ABC drop out.
  EXPECT_EQ(list.brow->GetKeyNr(), 2);
  EXPECT_EQ(list.Calls(), (std::vector<std::string>{"DL1ABC", "DL1ABC/P", "DL1ABCD"}));
}

// The list stands at the QSO in the record buffer when it is one of the
// searched call's; with none there, at the call's first QSO.
TEST(CallSearch, StandsAtTheQsoInTheRecordBuffer) {
  struct Row {
    std::int32_t current;  // the record in the table's buffer; 0 for none
    std::int32_t highlighted;
  };
  // Record 5 (DL1ABC/P) or 2 (DL1ABC) in the buffer stays highlighted; with no record loaded, the
  // highlight falls on 2, the call's first QSO.
  for (const Row row : {Row{5, 5}, Row{2, 2}, Row{0, 2}}) {
    QsoList list;
    if (row.current) list.table.LoadRecord(row.current);
    list.ui.AnswerModal([](ModalDialog& modal) {
      TSucheQE& search = SearchOf(modal);
      search.eSuche->setText("DL1ABC");
      search.btnStart->Click();
      return search.result();
    });
    TSucheQE search(list.brow);
    EXPECT_EQ(ShowModal(search), mrOk);
    EXPECT_EQ(list.brow->GetCurrentRef(), row.highlighted) << "buffer " << row.current;
    EXPECT_EQ(list.table.CurrentRecordRef(), row.current) << "the search reads no record into the buffer";
  }
}

TEST(CallSearch, EscAndAbbruchLeaveTheBrowser) {
  for (bool esc : {true, false}) {
    QsoList list;
    list.ui.AnswerModal([esc](ModalDialog& modal) {
      TSucheQE& search = SearchOf(modal);
      search.eSuche->setText("DL1ABC");
      if (esc) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(search.eSuche, &key);
      } else {
        search.btnAbbruch->Click();
      }
      return search.result();
    });
    TSucheQE search(list.brow);
    // Esc in the edit and the Abbruch button both end in mrCancel and restore key 1, an empty
    // LowKey and all six rows.
    EXPECT_EQ(ShowModal(search), mrCancel);
    EXPECT_EQ(list.brow->GetKeyNr(), 1);
    EXPECT_EQ(list.brow->Engine()->LowKey, "");
    EXPECT_EQ(list.Calls().size(), 6u);
  }
}

TEST(ProgressWindow, LinesAndBar) {
  QWidget owner;
  {
    TFortschrittAusgabe progress(&owner);
    EXPECT_EQ(FortschrittAusgabe, &progress);
    EXPECT_EQ(progress.windowTitle(), "Datensicherung");
    EXPECT_EQ(progress.ProgressBar1->maximum(), 27);
    // Every label spans the full window width and is centred.
    for (QLabel* label : {progress.Label1, progress.Label2, progress.Label3, progress.Label4}) {
      EXPECT_EQ(label->width(), progress.width());
      EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
  }
  EXPECT_EQ(FortschrittAusgabe, nullptr);
}

}  // namespace
