// Fields, buttons, labels and captioned grid rows as the forms of the
// windows make them.
#pragma once

#include <string>

class QGridLayout;
class QLabel;
class QString;
class QToolButton;
class QWidget;
class TqvBitBtn;
class TqvEdit;

// The field's value (Windows-1252).
std::string FieldText(TqvEdit& edit);
// A field that takes at most `maxLength` characters (0: any number), in
// capitals where `upperCase`.
TqvEdit* MakeEdit(QWidget* parent, int maxLength, bool upperCase = false);
TqvBitBtn* MakeButton(QWidget* parent, const char* caption);
// A framed button that takes no focus, by click or by Tab: its command runs
// and the keys stay with the control that had them (the command rows of the
// log windows and of the main window). `caption` is Windows-1252.
QToolButton* MakeSpeedButton(QWidget* parent, const std::string& caption);
// `text` is Windows-1252.
QLabel* MakeLabel(QWidget* parent, const char* text = "");
// Shows `caption` (Windows-1252) whose "&" marks the letter of its key, as
// Qt draws a mnemonic: that letter underlined, "&&" as one "&". For labels
// whose key the window handles itself, so that no buddy takes it.
void ShowKeyCaption(QLabel& label, const std::string& caption);
// The caption in column 0 of `row`, the field in column 1.
void AddRow(QGridLayout* grid, int row, QWidget* parent, const char* caption, QWidget* field);
// Each label of `panel` takes the width up to the next control right of it
// on its line (or the panel's edge), at least that of its widest text (see
// ReserveLabelWidth), so that a value that grows later is shown whole; where
// that text needs more room, what stands right of it moves along, or the
// label moves left into the gap before it. A label standing on a control
// takes only its text's width.
void GiveLabelsTheirRoom(QWidget& panel);
// The label is to show texts as wide as `widest` (its widest value, such as
// the largest number of its picture); GiveLabelsTheirRoom makes room for it.
void ReserveLabelWidth(QLabel& label, const QString& widest);
