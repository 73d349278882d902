/*
 * Builds the shared parts of the contest configuration dialogs and sizes them to the screen.
 * AddColumnsScroll must run before FitDialogToScreen, which finds the scroll area by its object
 * name and does nothing without it. The period and clock builders create widgets owned by the
 * given group. The period builder writes the widget pointers back through the reference members of
 * ContestPeriodControls. TakeEscape turns an Escape press into key 27 for a dialog handler, which
 * may then pass it to AskOnEscape.
 */
#include "configform.h"

#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "messageboxes.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvedit.h"
#include "screentext.h"

QWidget* AddColumnsScroll(QDialog& dialog, QVBoxLayout* outer) {
  auto* scroll = new QScrollArea(&dialog);
  scroll->setObjectName("columnsScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setFocusPolicy(Qt::NoFocus);  // the first field, not the area, takes the focus
  auto* page = new QWidget(scroll);
  // Stretch factor 1 gives the scroll area all spare height, so widgets added to `outer`
  // afterwards keep their natural height.
  outer->addWidget(scroll, 1);
  scroll->setWidget(page);
  return page;
}

void FitDialogToScreen(QDialog& dialog, const QRect& available, QWidget* keepInView) {
  constexpr int kWindowFrame = 40;  // title bar and borders of the window system
  auto* scroll = dialog.findChild<QScrollArea*>("columnsScroll");
  if (!scroll) return;
  QWidget* page = scroll->widget();
  const QSize content = page->sizeHint();
  // The minimum width is the page plus one scroll-bar width, so a vertical bar that appears does
  // not cover the columns; horizontal scrolling is off.
  scroll->setMinimumWidth(content.width() + dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  // The height the rest of the layout wants; for example, a layout hint of 600 and a scroll hint
  // of 400 leave 200 for buttons and margins.
  const int others = dialog.layout()->sizeHint().height() - scroll->sizeHint().height();
  // For example, others 200, page 700 and available 800 give min(900, 760) = 760, so the page
  // scrolls inside the dialog.
  const int height = std::min(others + content.height(), available.height() - kWindowFrame);
  dialog.resize(std::max(dialog.width(), dialog.minimumSizeHint().width()), height);
  // A dialog that would end below the screen, or starts above it, moves to the top edge and keeps
  // its x.
  if (dialog.y() + height + kWindowFrame > available.bottom() || dialog.y() < available.top())
    dialog.move(dialog.x(), available.top());
  if (keepInView) {
    // Activating both layouts first gives the page its new geometry, so ensureWidgetVisible
    // scrolls by current positions.
    dialog.layout()->activate();
    page->layout()->activate();
    scroll->ensureWidgetVisible(keepInView, 0, 0);
  }
}

QGridLayout* AddContestPeriodFields(QGroupBox* group, int nameWidth, const char* timeFromCaption,
                                    const char* timeToCaption, const ContestPeriodControls& made) {
  auto* grid = new QGridLayout(group);
  made.Name = MakeEdit(group, nameWidth);
  made.DateFrom = MakeEdit(group, 10);
  made.DateTo = MakeEdit(group, 10);
  made.DateFrom->SetPictureMask("DD.MM.YYYY");
  made.DateTo->SetPictureMask("DD.MM.YYYY");
  made.TimeFrom = MakeEdit(group, 5);
  made.TimeFrom->SetPictureMask("HH:MM");
  made.TimeTo = MakeEdit(group, 5);
  made.Rules = MakeButton(group, "Regeln");
  AddRow(grid, 0, group, "Contest-Name:", made.Name);
  grid->addWidget(made.Rules, 0, 2);
  AddRow(grid, 1, group, "Datum von:", made.DateFrom);
  AddRow(grid, 2, group, "Datum bis:", made.DateTo);
  AddRow(grid, 3, group, timeFromCaption, made.TimeFrom);
  AddRow(grid, 4, group, timeToCaption, made.TimeTo);
  return grid;
}

ClockChoice MakeClockGroup(QWidget* parent) {
  ClockChoice clock;
  clock.Group = new QGroupBox("Computerzeit", parent);
  auto* layout = new QVBoxLayout(clock.Group);
  clock.Local = new QRadioButton(FromCp1252("Computer l\xE4uft mit Ortszeit"), clock.Group);
  clock.Utc = new QRadioButton(FromCp1252("Computer l\xE4uft mit UTC-Zeit"), clock.Group);
  layout->addWidget(clock.Local);
  layout->addWidget(clock.Utc);
  return clock;
}

void AddQslDefaultsRow(QGridLayout* grid, int row, QWidget* parent, TqvEdit* sent, TqvEdit* received) {
  grid->addWidget(MakeLabel(parent, "Vorgaben f\xFCr QSL-Druck:"), row, 0);
  grid->addWidget(MakeLabel(parent, "QSL s"), row, 1);
  grid->addWidget(sent, row, 2);
  grid->addWidget(MakeLabel(parent, "QSL r"), row, 3);
  grid->addWidget(received, row, 4);
}

// Letter 0 means no default. Any other char becomes a one-character string.
std::string QslDefaultText(char letter) { return letter == 0 ? std::string() : std::string(1, letter); }

void AskOnEscape(QDialog& dialog, int& key, const std::function<void()>& store) {
  // Any key other than 27 passes through unchanged.
  if (key != 27) return;
  // The key is cleared before asking, so the caller does not act on this Escape again, whatever
  // the answer.
  key = 0;
  if (AskYesNoText("\xC4nderungen \xFC" "bernehmen?"))
    store();
  else
    dialog.done(mrCancel);
}

bool TakeEscape(QKeyEvent& event, const std::function<void(int&)>& keyDown) {
  if (event.key() != Qt::Key_Escape) return false;
  int key = 27;
  keyDown(key);
  // The event is accepted whatever the handler did with the key, so it does not travel on to the
  // parent.
  event.accept();
  return true;
}

void KeepOnlyClose(TqvBitBtn& start, TqvBitBtn& close, TqvBitBtn& cancel) {
  start.SetDefault(false);
  // The default moves to the close button before the start button is hidden, so Enter keeps a
  // visible target.
  close.SetDefault(true);
  start.setVisible(false);
  cancel.setVisible(false);
}
