/*
 * Tests two plain-text editor windows: Twagdatei, opened by ShowTextFile for any text file, and
 * TContestNotiz, opened by EditContestNote for contest notes, along with the helpers
 * ContestNoteLine and ContestNoteFileName. ShowTextFile reads the file as Windows-1252, lets the
 * modal callback edit it, and returns true only when the save button closed the window; it saves
 * the text as Windows-1252 with CRLF after every line. EditContestNote writes a UTC-stamped line
 * with the call on top of the file before the window opens, puts the caret after it, saves on the
 * save button or Esc, and copies the window's place and size into the ContestRecord. FixedUtcTime
 * pins the clock and the hour offset so the stamps are predictable.
 */
#include "clock.h"
#include "contestnotebook.h"
#include "contestrecord.h"
#include "databasedir.h"
#include "datatable.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qtuiservice.h"
#include "scriptedui.h"
#include "outputfileviewer.h"
#include "workdir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A reference dynamic_cast throws std::bad_cast when the dialog is of another type, so a wrong
// window fails the test.
template <typename Window>
Window& WindowOf(ModalDialog& d) {
  return dynamic_cast<Window&>(dynamic_cast<QtModalDialog&>(d).Dialog());
}

void PressEsc(QWidget& widget) {
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&widget, &esc);
}

// UTC 05.02.2013 09:07 (local 10:07, one hour ahead of UTC).
class FixedUtcTime {
 public:
  // offset_ is saved in the initializer before it is overwritten, and the destructor restores it
  // together with the real clock. With an offset of -1, clock hour 10 is stamped as 09.
  FixedUtcTime() : offset_(UtcHourOffset) {
    SetFixedClock({2013, 2, 5, 10, 7, 30, 0});
    UtcHourOffset = -1;
  }
  ~FixedUtcTime() {
    ClearFixedClock();
    UtcHourOffset = offset_;
  }

 private:
  std::int32_t offset_;
};

}  // namespace

class ShowTextFileTest : public WorkDirTest {};

TEST_F(ShowTextFileTest, SavesTheEditedTextAsWindows1252WithCrLf) {
  ScriptedUi ui;
  WriteFile("DL1ABC.STF", "Zeile 1\r\nGr\xFC\xDF" "e\nohne Ende");
  QString loaded;
  ui.AnswerModal([&](ModalDialog& d) {
    auto& window = WindowOf<Twagdatei>(d);
    loaded = window.redit->toPlainText();
    // The loaded text shows that CRLF and LF both become "\n" and that a last line without an end
    // gets one.
    window.redit->setPlainText(QStringLiteral("Zeile 1\nK\u00F6ln \u20AC\n"));
    window.btnspeichern->click();
    // A successful save clears the editor.
    EXPECT_TRUE(window.redit->toPlainText().isEmpty());
    return window.result();
  });
  EXPECT_TRUE(ShowTextFile("DL1ABC.STF"));
  EXPECT_EQ(loaded, QStringLiteral("Zeile 1\nGr\u00FC\u00DFe\nohne Ende\n"));
  // U+00F6 is saved as the single byte 0xF6, and the euro sign as 0x80, as Windows-1252 encodes
  // them.
  EXPECT_EQ(ReadFile("DL1ABC.STF"), "Zeile 1\r\nK\xF6ln \x80\r\n");
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), std::vector<std::string>{"DL1ABC.STF"});
}

TEST_F(ShowTextFileTest, SavingUnchangedTextEndsEveryLineWithCrLf) {
  // Empty stays empty, and every line, the last included, ends in CRLF. A lone CR counts as a line
  // end, and NUL and high bytes pass through unchanged. Explicit lengths keep the NUL inside the
  // strings.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"\r\n", "\r\n"},
      {"a", "a\r\n"},
      {"a\r\n", "a\r\n"},
      {"a\n\nb", "a\r\n\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {std::string("\x80\0\xFF", 3), std::string("\x80\0\xFF\r\n", 5)},
  };
  for (const auto& [before, after] : cases) {
    // A fresh ScriptedUi per case keeps answers and recorded events from carrying over.
    ScriptedUi ui;
    WriteFile("c.txt", before);
    ui.AnswerModal([](ModalDialog& d) {
      auto& window = WindowOf<Twagdatei>(d);
      window.btnspeichern->click();
      return window.result();
    });
    EXPECT_TRUE(ShowTextFile("c.txt"));
    EXPECT_EQ(ReadFile("c.txt"), after) << before;
  }
}

TEST_F(ShowTextFileTest, ClosingWithoutTheSaveButtonKeepsTheFile) {
  ScriptedUi ui;
  WriteFile("a.txt", "alt\n");
  ui.AnswerModal([&](ModalDialog& d) {
    auto& window = WindowOf<Twagdatei>(d);
    window.redit->setPlainText(QStringLiteral("neu"));
    window.show();
    PressEsc(*window.redit);  // no key handling: Esc does not close it
    EXPECT_TRUE(window.isVisible());
    // reject leaves the file as it was, and ShowTextFile returns false.
    window.reject();
    return window.result();
  });
  EXPECT_FALSE(ShowTextFile("a.txt"));
  EXPECT_EQ(ReadFile("a.txt"), "alt\n");
}

TEST_F(ShowTextFileTest, UnreadableAndUnwritableFilesAreReportedAndTheWindowStaysOpen) {
  ScriptedUi ui;
  ui.AnswerModal([&](ModalDialog& d) {
    auto& window = WindowOf<Twagdatei>(d);
    EXPECT_TRUE(window.redit->toPlainText().isEmpty());
    window.show();
    window.redit->setPlainText(QStringLiteral("Text"));
    window.btnspeichern->click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.redit->toPlainText(), QStringLiteral("Text"));
    window.reject();
    return window.result();
  });
  // The folder does not exist, so loading reports the file and the window opens empty. Saving then
  // fails to create the file and reports it too, while the window stays open with the text kept;
  // the two messages come in that order.
  EXPECT_FALSE(ShowTextFile("fehlt/x.txt"));
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            (std::vector<std::string>{"Die Datei fehlt/x.txt kann nicht ge\xF6" "ffnet werden.",
                                      "Die Datei fehlt/x.txt konnte nicht erstellt werden."}));
}

TEST_F(ShowTextFileTest, PrintSavesFirstAndPrintsUnderTheFileName) {
  ScriptedUi ui;
  WriteFile("b.txt", "x\r\n");
  Twagdatei window("b.txt");
  window.redit->setPlainText(QStringLiteral("gedruckt"));
  QPrinter& printer = ApplicationPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(Path("b.pdf")));
  ui.AnswerPrinter(true);
  // Button1 first saves the editor text, then copies it into RichEdit1, which adds a line end, and
  // prints under the file name.
  window.Button1->click();
  EXPECT_EQ(ReadFile("b.txt"), "gedruckt\r\n");
  EXPECT_EQ(window.RichEdit1->toPlainText(), QStringLiteral("gedruckt\n"));
  EXPECT_EQ(ReadFile("b.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(printer.docName(), QStringLiteral("b.txt"));
}

TEST(ContestNoteLine, StampsUtcDateTimeAndTheCallInTenPlaces) {
  FixedUtcTime time;
  // The call is padded or cut to ten characters: the 11-character "DL1ABC/P/MM" becomes
  // "DL1ABC/P/M", and an empty call gives ten blanks, followed by " > ".
  EXPECT_EQ(ContestNoteLine("DL1ABC"), "05.02.2013 09:07 DL1ABC     > ");
  EXPECT_EQ(ContestNoteLine("DL1ABC/P/MM"), "05.02.2013 09:07 DL1ABC/P/M > ");
  EXPECT_EQ(ContestNoteLine(""), "05.02.2013 09:07            > ");
}

TEST(ContestNoteFileName, KeepsOnlyLettersDigitsBlanksPlusMinusAndUnderscore) {
  // Path separators, dots, colons, non-ASCII bytes and NUL are dropped and ".TXT" is added; if
  // nothing is left, the name is "contest".
  const std::pair<std::string, std::string> cases[] = {
      {"MVP-Contest 2013", "MVP-Contest 2013.TXT"},
      {"A+B_c", "A+B_c.TXT"},
      {"../../etc/passwd", "etcpasswd.TXT"},
      {"K\xF6ln\\Aachen:1", "KlnAachen1.TXT"},
      {std::string("a\0b", 3), "ab.TXT"},
      {"!!!", "contest.TXT"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(ContestNoteFileName(name), file) << name;
}

class EditContestNoteTest : public WorkDirTest {
 protected:
  FixedUtcTime time_;
  ContestRecord contest_;
};

TEST_F(EditContestNoteTest, EachOpeningAddsAStampedLineOnTopWithTheCaretBehindIt) {
  ScriptedUi ui;
  int caret = -1;
  auto typeNote = [&](const QString& note) {
    return [&, note](ModalDialog& d) {
      auto& window = WindowOf<TContestNotiz>(d);
      window.show();
      caret = window.redit->textCursor().position();
      window.redit->insertPlainText(note);
      window.btnspeichern->click();
      return window.result();
    };
  };
  ui.AnswerModal(typeNote(QStringLiteral("erste"))).AnswerModal(typeNote(QStringLiteral("zweite")));
  EXPECT_TRUE(EditContestNote("MVP.TXT", "DL1ABC", contest_));
  // Caret 30 is the stamp's length: a 10-character date, a blank, 5 for the time, a blank, a
  // 10-character call and " > " (10+1+5+1+10+3). Each opening puts its line on top, so the newest
  // note comes first.
  EXPECT_EQ(caret, 30);
  EXPECT_TRUE(EditContestNote("MVP.TXT", "DK2XY", contest_));
  EXPECT_EQ(caret, 30);
  EXPECT_EQ(ReadFile("MVP.TXT"),
            "05.02.2013 09:07 DK2XY      > zweite\r\n"
            "05.02.2013 09:07 DL1ABC     > erste\r\n");
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), (std::vector<std::string>{"MVP.TXT", "MVP.TXT"}));
}

TEST_F(EditContestNoteTest, EscSavesAndClosesButTheCloseButtonSavesNothing) {
  ScriptedUi ui;
  ui.AnswerModal([&](ModalDialog& d) {
      auto& window = WindowOf<TContestNotiz>(d);
      window.show();
      window.redit->insertPlainText(QStringLiteral("mit Esc"));
      PressEsc(*window.redit);
      EXPECT_FALSE(window.isVisible());
      return window.result();
    })
    .AnswerModal([&](ModalDialog& d) {
      auto& window = WindowOf<TContestNotiz>(d);
      window.show();
      window.redit->insertPlainText(QStringLiteral("verworfen"));
      window.close();
      return window.result();
    });
  // Esc saves and closes, so the call returns true. close() drops the typed text, yet the second
  // stamp line is already in the file.
  EXPECT_TRUE(EditContestNote("N.TXT", "DL1ABC", contest_));
  EXPECT_FALSE(EditContestNote("N.TXT", "DL1ABC", contest_));
  EXPECT_EQ(ReadFile("N.TXT"),
            "05.02.2013 09:07 DL1ABC     > \r\n"
            "05.02.2013 09:07 DL1ABC     > mit Esc\r\n");
}

TEST_F(EditContestNoteTest, WindowReopensWhereAndAsLargeAsItWasClosed) {
  ScriptedUi ui;
  // NoteWidth 0 marks that no size has been saved yet; the second opening must start at the place
  // and size the first one closed with.
  contest_.NoteWidth = 0;
  QRect opened;
  auto moveTo = [&](QRect closeAt) {
    return [&, closeAt](ModalDialog& d) {
      auto& window = WindowOf<TContestNotiz>(d);
      opened = QRect(window.pos(), window.size());
      window.move(closeAt.topLeft());
      window.resize(closeAt.size());
      window.btnspeichern->click();
      return window.result();
    };
  };
  ui.AnswerModal(moveTo(QRect(40, 30, 500, 300))).AnswerModal(moveTo(QRect(50, 60, 610, 320)));
  EditContestNote("G.TXT", "DL1ABC", contest_);
  EXPECT_EQ(contest_.NoteLeft, 40);
  EXPECT_EQ(contest_.NoteTop, 30);
  EXPECT_EQ(contest_.NoteWidth, 500);
  EXPECT_EQ(contest_.NoteHeight, 300);
  EditContestNote("G.TXT", "DL1ABC", contest_);
  EXPECT_EQ(opened, QRect(40, 30, 500, 300));
  EXPECT_EQ(contest_.NoteWidth, 610);
}

TEST_F(EditContestNoteTest, UnwritableNoteFileIsReportedAndNoWindowOpens) {
  ScriptedUi ui;
  // If the note file cannot be created, this is reported before any window, so no modal is
  // recorded.
  EXPECT_FALSE(EditContestNote("fehlt/N.TXT", "DL1ABC", contest_));
  EXPECT_EQ(ui.Texts(UiEventKind::Information),
            std::vector<std::string>{"Die Datei fehlt/N.TXT konnte nicht erstellt werden."});
  EXPECT_TRUE(ui.Texts(UiEventKind::Modal).empty());
}

class EditContestNoteStoreTest : public DatabaseDirTest {};

TEST_F(EditContestNoteStoreTest, ThePlaceAndSizeAreWrittenIntoTheContestRecord) {
  // The record is appended and read back into contest, so it refers to the stored row that
  // EditContestNote updates.
  ASSERT_TRUE(OpenContestFile());
  ContestRecord contest;
  contest.ContestName = "MVP";
  contest.WriteTo(ContestBuffer);
  AddRecord(ContestTable);
  ASSERT_EQ(ShellStatus, 0);
  contest.ReadFrom(ContestBuffer);
  ui_.AnswerModal([](ModalDialog& d) {
    auto& window = WindowOf<TContestNotiz>(d);
    window.move(40, 30);
    window.resize(500, 300);
    window.btnspeichern->click();
    return window.result();
  });
  EXPECT_TRUE(EditContestNote("MVP.TXT", "DL1ABC", contest));

  // Reading the current record again shows the geometry was stored, with ContestName unchanged.
  GetRecord(ContestTable, CurrentRef(ContestTable));
  ASSERT_EQ(ShellStatus, 0);
  ContestRecord stored;
  stored.ReadFrom(ContestBuffer);
  EXPECT_EQ(stored.NoteLeft, 40);
  EXPECT_EQ(stored.NoteTop, 30);
  EXPECT_EQ(stored.NoteWidth, 500);
  EXPECT_EQ(stored.NoteHeight, 300);
  EXPECT_EQ(stored.ContestName, "MVP");
  CloseContestFile();
}
