// The pieces that the contest configuration dialogs share: the contest's
// name and period, the computer's clock, the QSL print defaults, and the
// answers to Escape and to a run after the log. Each dialog keeps its own
// layout around them.
#pragma once

#include <functional>
#include <string>

#include "formfields.h"

class QDialog;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QRadioButton;
class QRect;
class QVBoxLayout;
class QWidget;
class TqvBitBtn;
class TqvEdit;

// Heading of the message that refuses an input.
inline constexpr const char* kMissingInputHeading = "Eingabedaten unvollst\xE4ndig!";

// The dialog's columns scroll where the screen is too low for them; the
// buttons below stay in reach. Adds a scroll area named "columnsScroll" to
// `outer` and returns the page that holds the columns.
QWidget* AddColumnsScroll(QDialog& dialog, QVBoxLayout* outer);
// Gives the dialog the height of its whole page, or the screen's free height
// (less the window frame) where that is lower, so that the page scrolls;
// moves it up where its bottom would lie below the screen. A `keepInView`
// group is scrolled into view (the result after the log).
void FitDialogToScreen(QDialog& dialog, const QRect& available, QWidget* keepInView = nullptr);

// The contest's name with the button of its rules beside it, then the dates
// (DD.MM.YYYY) and times (the first HH:MM) from and to, one a row. The
// controls are made into the dialog's own members; returns the group's grid.
struct ContestPeriodControls {
  TqvEdit*& Name;
  TqvEdit*& DateFrom;
  TqvEdit*& DateTo;
  TqvEdit*& TimeFrom;
  TqvEdit*& TimeTo;
  TqvBitBtn*& Rules;
};
QGridLayout* AddContestPeriodFields(QGroupBox* group, int nameWidth, const char* timeFromCaption,
                                    const char* timeToCaption, const ContestPeriodControls& made);

// "Computerzeit": whether the computer's clock runs on local time or on UTC.
struct ClockChoice {
  QGroupBox* Group;
  QRadioButton* Local;
  QRadioButton* Utc;
};
ClockChoice MakeClockGroup(QWidget* parent);

// The QSL print defaults in columns 0 to 4 of `row`: the caption, then
// "QSL s" and the sent field, "QSL r" and the received field.
void AddQslDefaultsRow(QGridLayout* grid, int row, QWidget* parent, TqvEdit* sent, TqvEdit* received);
// A stored QSL default as its field shows it: the letter, or empty for none.
std::string QslDefaultText(char letter);

// Escape (key 27) asks whether to keep the changes: yes runs `store`, no
// closes the dialog as cancelled. The key is taken (set to 0); others pass.
void AskOnEscape(QDialog& dialog, int& key, const std::function<void()>& store);
// Hands an Escape press to the dialog's key handler as key 27; false for
// any other key, which the caller passes on.
bool TakeEscape(QKeyEvent& event, const std::function<void(int&)>& keyDown);

// After the log the dialog only closes: "Beenden" becomes the default,
// "Contest starten" and "Abbrechen" are hidden.
void KeepOnlyClose(TqvBitBtn& start, TqvBitBtn& close, TqvBitBtn& cancel);
