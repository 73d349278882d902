// Teingabewag2 ("QSO ändern"): the dialog in which the WAG log window edits
// one stored QSO. Its fields show the QSO (wagqsoedit.h decides what each
// shows and what the typed texts make of the record); a typed frequency
// moves the band choice, a band choice the frequency. The dialog has no
// cancel: every way of closing it gives the OK result, and the caller takes
// over what was typed. EditWagQso (TContestLogWAG) runs it.
#pragma once

#include <QDialog>

#include "contestqsorecord.h"
#include "wagqsoedit.h"

class QComboBox;
class QLabel;
class QPushButton;
class TqvEdit;

class Teingabewag2 : public QDialog {
 public:
  // category: the log's WAG category, which decides the fields shown.
  Teingabewag2(QWidget* owner, char category);

  QLabel* lnummer;
  QLabel* leCall;
  TqvEdit* eCall;
  QLabel* leCall2;
  TqvEdit* eCall2;
  QLabel* lersts;
  TqvEdit* eRSTs;
  QLabel* lerstr;
  TqvEdit* eRSTr;
  QLabel* lemode;
  TqvEdit* eMode;
  QLabel* leband;
  QComboBox* comboband;
  QLabel* ledatum;
  TqvEdit* eDatum;
  QLabel* lezeit;
  TqvEdit* ezeit;
  QLabel* leqslw;
  TqvEdit* eQSLw;
  QLabel* leqslr;
  TqvEdit* eqslr;
  QLabel* lemulti;
  TqvEdit* eMulti;
  QLabel* leqth;
  TqvEdit* eQTH;
  QLabel* lename;
  TqvEdit* eName;
  QLabel* lefreq;
  TqvEdit* eFreq;
  QPushButton* BitBtn1;

  // The fields filled from the QSO.
  void ShowQso(const ContestQsoRecord& qso);
  // The fields as they stand, the date and time completed first.
  WagQsoEditTexts Texts();

  void eFreqExit();
  void combobandChange();
  // True when the key was used (and is swallowed).
  bool eModeKeyPress(char key);
  void BitBtn1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  // Set while the frequency moves the band choice.
  bool bandGuard_ = false;
};
