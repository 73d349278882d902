/*
 * Tests the helpers that build parts of the configuration forms. AddContestPeriodFields lays out
 * five captioned edits plus a rules button in a grid. MakeClockGroup and AddQslDefaultsRow supply
 * fixed captions. AskOnEscape and TakeEscape turn Escape into a yes/no question about keeping
 * changes, and KeepOnlyClose leaves only the close button after logging. Captions are compared as
 * Windows-1252 bytes, so umlauts appear as escapes such as \xE4.
 */
#include "configform.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

#include <string>
#include <vector>

#include "qvbitbtn.h"
#include "qvedit.h"
#include "scriptedui.h"
#include "screentext.h"

namespace {

// The text of the label at a grid cell (Windows-1252), or "" where none is.
std::string LabelAt(QGridLayout& grid, int row, int column) {
  QLayoutItem* item = grid.itemAtPosition(row, column);
  // itemAtPosition gives null for an empty cell and qobject_cast gives null for a widget that is
  // not a label; both cases yield "".
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label ? ToCp1252(label->text()) : std::string();
}

TEST(ConfigForm, ContestPeriodRowsAreCaptionedLimitedAndMasked) {
  QGroupBox group;
  struct {
    TqvEdit* Name;
    TqvEdit* DateFrom;
    TqvEdit* DateTo;
    TqvEdit* TimeFrom;
    TqvEdit* TimeTo;
    TqvBitBtn* Rules;
    QGridLayout* Grid;
  } f{};
  f.Grid = AddContestPeriodFields(&group, 25, "Zeit von (UTC):", "Zeit bis (UTC):",
                                  {f.Name, f.DateFrom, f.DateTo, f.TimeFrom, f.TimeTo, f.Rules});
  struct Row {
    TqvEdit* field;
    const char* caption;
    int maxLength;
    const char* mask;
  };
  // Name takes the passed length of 25; both dates are limited to 10 with a date mask, both times
  // to 5, and only the start time has the HH:MM mask.
  const Row rows[] = {{f.Name, "Contest-Name:", 25, ""},
                      {f.DateFrom, "Datum von:", 10, "DD.MM.YYYY"},
                      {f.DateTo, "Datum bis:", 10, "DD.MM.YYYY"},
                      {f.TimeFrom, "Zeit von (UTC):", 5, "HH:MM"},
                      {f.TimeTo, "Zeit bis (UTC):", 5, ""}};
  for (int row = 0; row < 5; ++row) {
    const Row& r = rows[row];
    EXPECT_EQ(LabelAt(*f.Grid, row, 0), r.caption) << row;
    EXPECT_EQ(f.Grid->itemAtPosition(row, 1)->widget(), r.field) << row;
    EXPECT_EQ(r.field->maxLength(), r.maxLength) << row;
    EXPECT_EQ(r.field->PictureMask(), r.mask) << row;
    EXPECT_EQ(r.field->parentWidget(), &group) << row;
  }
  EXPECT_EQ(f.Grid->itemAtPosition(0, 2)->widget(), f.Rules);
  EXPECT_EQ(f.Rules->text().toStdString(), "Regeln");
  // Tab goes down the rows and ends at the button.
  EXPECT_EQ(f.Name->nextInFocusChain(), f.DateFrom);
  EXPECT_EQ(f.TimeTo->nextInFocusChain(), f.Rules);
}

TEST(ConfigForm, ClockGroupAndQslDefaultsRowAreCaptioned) {
  QWidget parent;
  const ClockChoice clock = MakeClockGroup(&parent);
  EXPECT_EQ(clock.Group->title().toStdString(), "Computerzeit");
  EXPECT_EQ(ToCp1252(clock.Local->text()), "Computer l\xE4uft mit Ortszeit");
  EXPECT_EQ(ToCp1252(clock.Utc->text()), "Computer l\xE4uft mit UTC-Zeit");
  // Neither clock option starts checked, so the form has to set one.
  EXPECT_FALSE(clock.Local->isChecked() || clock.Utc->isChecked());

  auto* grid = new QGridLayout(&parent);
  auto* sent = MakeEdit(&parent, 1, true);
  auto* received = MakeEdit(&parent, 1, true);
  AddQslDefaultsRow(grid, 3, &parent, sent, received);
  EXPECT_EQ(LabelAt(*grid, 3, 0), "Vorgaben f\xFCr QSL-Druck:");
  EXPECT_EQ(LabelAt(*grid, 3, 1), "QSL s");
  EXPECT_EQ(grid->itemAtPosition(3, 2)->widget(), sent);
  EXPECT_EQ(LabelAt(*grid, 3, 3), "QSL r");
  EXPECT_EQ(grid->itemAtPosition(3, 4)->widget(), received);
  // The QSL edits force upper case.
  EXPECT_EQ(sent->CharCase(), ecUpperCase);

  // A zero character gives an empty text; any other character gives itself as a one-character
  // string.
  EXPECT_EQ(QslDefaultText(0), "");
  EXPECT_EQ(QslDefaultText('Y'), "Y");
}

TEST(ConfigForm, EscapeAsksWhetherToKeepTheChanges) {
  struct Case {
    int key;
    bool yes;  // the answer, where a question comes
    bool asked;
    bool stored;
    int result;
    int keyAfter;
  };
  // Escape answered yes stores the changes, leaves result 0 and clears the key to 0. Escape
  // answered no stores nothing, gives mrCancel and also clears the key. Enter (13) asks nothing
  // and passes the key on unchanged.
  const Case cases[] = {
      {27, true, true, true, 0, 0},
      {27, false, true, false, mrCancel, 0},
      {13, true, false, false, 0, 13},
  };
  for (const Case& c : cases) {
    ScriptedUi ui;
    // A yes/no answer is queued only for the cases that expect a question.
    if (c.asked) ui.AnswerYesNo(c.yes);
    QDialog dialog;
    bool stored = false;
    int key = c.key;
    AskOnEscape(dialog, key, [&] { stored = true; });
    EXPECT_EQ(ui.Texts(UiEventKind::Question),
              c.asked ? std::vector<std::string>{"\xC4nderungen \xFC" "bernehmen?"} : std::vector<std::string>{})
        << c.key;
    EXPECT_EQ(stored, c.stored) << c.key << c.yes;
    EXPECT_EQ(dialog.result(), c.result) << c.key << c.yes;
    EXPECT_EQ(key, c.keyAfter) << c.key;
  }

  // Only Escape is handed to the key handler, as key 27.
  for (const Qt::Key pressed : {Qt::Key_Escape, Qt::Key_Return}) {
    QKeyEvent event(QEvent::KeyPress, pressed, Qt::NoModifier);
    // The event starts ignored, so isAccepted can only be true if TakeEscape accepted it.
    event.ignore();
    int handed = -1;
    const bool taken = TakeEscape(event, [&](int& key) { handed = key; });
    EXPECT_EQ(taken, pressed == Qt::Key_Escape);
    EXPECT_EQ(event.isAccepted(), taken);
    EXPECT_EQ(handed, taken ? 27 : -1);
  }
}

TEST(ConfigForm, AfterTheLogOnlyTheCloseButtonRemainsAsDefault) {
  QDialog dialog;
  TqvBitBtn* start = MakeButton(&dialog, "Contest starten");
  TqvBitBtn* close = MakeButton(&dialog, "Beenden");
  TqvBitBtn* cancel = MakeButton(&dialog, "Abbrechen");
  start->SetDefault(true);
  // Start loses its default role to Close, and Start and Cancel are hidden.
  KeepOnlyClose(*start, *close, *cancel);
  EXPECT_FALSE(start->isDefault());
  EXPECT_TRUE(close->isDefault());
  EXPECT_TRUE(start->isHidden());
  EXPECT_TRUE(cancel->isHidden());
  EXPECT_FALSE(close->isHidden());
}

}  // namespace
