// TSucheQE ("Suche"): asks for a callsign and narrows a record browser over
// a contest's QSO file to the QSOs of that base call (index 2 of the QSO
// file begins with the base call).
#pragma once

#include <QDialog>

class QLabel;
class TqvBitBtn;
class TqvBrow;
class TqvEdit;

class TSucheQE : public QDialog {
  Q_OBJECT

 public:
  // The browser to search in is the owner.
  explicit TSucheQE(TqvBrow* owner);

  QLabel* Label1 = nullptr;
  TqvEdit* eSuche = nullptr;
  TqvBitBtn* btnAbbruch = nullptr;
  TqvBitBtn* btnStart = nullptr;

  void FormCreate();
  void btnStartClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TqvBrow* browser_;
};
