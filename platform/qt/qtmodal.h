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

// Runs the dialog's own modal loop (exec) and keeps the keys typed while it
// closes. Until the window system has taken the closed window away it still
// sends the keys typed next to it, and they would be lost with it: from the
// dialog's close until the event loop runs again (by when the caller has put
// the focus where the next input begins) every key the window system sends
// is held, then handed in order to the focused widget of the active window.
int ExecModal(QDialog& dialog);

// Hides `other` once `window` has the focus (at once where it has it, or
// where the window system gives the focus at once). On X a window hidden while
// it has the focus leaves the keys typed next to the root window until the
// window manager hands the focus on; while `window` is still coming up, they
// go to `other` and are held for `window`.
void HideOnceActive(QWidget& window, QWidget& other);

// Runs the dialog modally through the service; its modal result.
int ShowModal(QDialog& dialog);
// Pops the menu up at the screen point through the service; the chosen
// item has been carried out. Its index among the items, -1 when dismissed.
int PopupMenu(QMenu& menu, QPoint screenPoint);
