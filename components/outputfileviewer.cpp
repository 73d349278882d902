#include "outputfileviewer.h"

#include "qtmodal.h"
#include "uiservice.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

Twagdatei::Twagdatei(const std::string& fileName, QWidget* parent)
    : TextFileWindow(fileName, "Speichern und Beenden", parent) {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  FormCreate();
}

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
