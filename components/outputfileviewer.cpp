/*
 * Opens a text-file window as a modal editor for a written output file, confirmed by "Speichern
 * und Beenden". Escape is swallowed so it cannot close the window, and ShowTextFile is true only
 * for the mrOk result.
 */
#include "outputfileviewer.h"

#include "qtmodal.h"
#include "uiservice.h"

#include <QKeyEvent>

Twagdatei::Twagdatei(const std::string& fileName, QWidget* parent)
    : TextFileWindow(fileName, "Speichern und Beenden", parent) {}

Twagdatei* Twagdatei::CreateForFile(const std::string& fileName, QWidget* parent) {
  return new Twagdatei(fileName, parent);
}

void Twagdatei::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  TextFileWindow::keyPressEvent(event);
}

bool ShowTextFile(const std::string& fileName) {
  Twagdatei window(fileName);
  return ShowModal(window) == mrOk;
}
