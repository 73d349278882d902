// Twagdatei: shows an output file that the program has just written so that
// the operator can check and correct it before sending it.
#pragma once

#include "textfilewindow.h"

class Twagdatei : public TextFileWindow {
  Q_OBJECT

 public:
  // Builds the window for the file, centred on the screen, and loads it.
  explicit Twagdatei(const std::string& fileName, QWidget* parent = nullptr);
  static Twagdatei* CreateForFile(const std::string& fileName, QWidget* parent = nullptr);

 protected:
  // The window has no key handling of its own: Esc does not close it.
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the file for editing; true when it was closed by "Speichern und Beenden".
bool ShowTextFile(const std::string& fileName);
