// Qt windows and menus handed to the user-interface service.
//
// Forms open their dialogs with ShowModal(dialog) and pop their menus up
// with PopupMenu(menu, point) instead of calling exec() themselves, so that
// a test's ScriptedUi answers in place of the user. A script's modal handler
// reaches the dialog through dynamic_cast<QtModalDialog&>(d).Dialog().
#pragma once

#include "uiservice.h"

#include <QPoint>

class QAction;
class QDialog;
class QMenu;
class QWidget;

class QtModalDialog : public ModalDialog {
 public:
  explicit QtModalDialog(QDialog& dialog) : dialog_(dialog) {}
  QDialog& Dialog() const { return dialog_; }
  std::string Caption() const override;
  int RunModal() override;

 private:
  QDialog& dialog_;
};

// The menu's items are its enabled, visible actions that are no separators.
class QtPopupMenu : public PopupMenuSource {
 public:
  explicit QtPopupMenu(QMenu& menu) : menu_(menu) {}
  std::vector<std::string> ItemTexts() const override;
  int RunPopup(int screenX, int screenY) override;
  void Choose(int index) override;

 private:
  QList<QAction*> Items() const;
  QMenu& menu_;
};

// Shows the program's main window and runs the application's event loop
// until that window closes, whichever way it is closed; the loop's result.
// No other window's close ends the program, not even the last one shown: the
// main window is hidden while a log window runs.
int RunMainWindow(QWidget& window);

// Runs the dialog's own modal loop (exec); its result. Every window of the
// program opens this way: dialogs, boxes, file and printer dialogs, and popup
// menus through ExecMenu. The keys typed meanwhile take the program's one
// path for keys (see KeyRelay in qtmodal.cpp): each goes, in the order typed,
// to the window that has the input when the program gets to it, the boxes and
// lists that Qt opens inside these windows included.
int ExecModal(QDialog& dialog);
// Pops the menu up at the screen point the same way; the chosen action (it
// has been carried out), or nullptr.
QAction* ExecMenu(QMenu& menu, QPoint screenPoint);

// Hides `other` once `window` has the focus (at once where it has it, or
// where the window system gives the focus at once). On X a window hidden while
// it has the focus leaves the keys typed next to the root window until the
// window manager hands the focus on; while `window` is still coming up, they
// go to `other` and are held for `window`.
void HideOnceActive(QWidget& window, QWidget& other);

// True while keys typed wait to be handed to the window that takes them.
bool KeysWaiting();

// Runs the dialog modally through the service; its modal result.
int ShowModal(QDialog& dialog);
// Pops the menu up at the screen point through the service; the chosen
// item has been carried out. Its index among the items, -1 when dismissed.
int PopupMenu(QMenu& menu, QPoint screenPoint);
