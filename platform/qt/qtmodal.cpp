#include "qtmodal.h"

#include "screentext.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

std::string QtModalDialog::Caption() const { return ToCp1252(dialog_.windowTitle()); }

int QtModalDialog::RunModal() { return dialog_.exec(); }

QList<QAction*> QtPopupMenu::Items() const {
  QList<QAction*> items;
  for (QAction* action : menu_.actions())
    if (!action->isSeparator() && action->isVisible() && action->isEnabled()) items << action;
  return items;
}

std::vector<std::string> QtPopupMenu::ItemTexts() const {
  std::vector<std::string> texts;
  for (QAction* action : Items()) texts.push_back(ToCp1252(action->text()));
  return texts;
}

int QtPopupMenu::RunPopup(int screenX, int screenY) {
  // exec() carries out the chosen action itself.
  QAction* chosen = menu_.exec(QPoint(screenX, screenY));
  return chosen == nullptr ? -1 : static_cast<int>(Items().indexOf(chosen));
}

void QtPopupMenu::Choose(int index) {
  const QList<QAction*> items = Items();
  if (index >= 0 && index < items.size()) items[index]->trigger();
}

int ShowModal(QDialog& dialog) {
  QtModalDialog modal(dialog);
  return Ui().ShowModal(modal);
}

int PopupMenu(QMenu& menu, QPoint screenPoint) {
  QtPopupMenu popup(menu);
  return Ui().PopupMenu(popup, screenPoint.x(), screenPoint.y());
}
