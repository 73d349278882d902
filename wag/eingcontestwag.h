// TEingContestWAG: the configuration dialog of a WAG contest. It takes the
// contest's name and period, the participant (call or listener number, DOK
// or district, name and address, licence date or participations), the
// participant category and participation type and the log window's start
// options, shows the per-band totals, and stores the contest record, the
// station address and the settings through its ContestConfigBinding. The
// decisions live in wagconfig.h; this window shows them and applies them.
#pragma once

#include <QDialog>
#include <string>

#include "contestconfigbinding.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QRect;
class QShowEvent;
class TRadioGroup;
class TqvBitBtn;
class TqvEdit;

class TEingContestWAG : public QDialog {
 public:
  // `existing` false: the buffer holds a new contest, which the first store
  // adds; `afterLog`: the dialog runs after the log window closed.
  TEingContestWAG(ContestConfigBinding& binding, bool existing, bool afterLog, QWidget* parent = nullptr);

  bool ExistingContest = false;
  bool AfterLogMode = false;

  ContestConfigBinding& Binding() { return binding_; }
  QWidget* ActiveControl() const { return activeControl_; }
  // As high as its content but no higher than `available` (a screen's work
  // area) allows; the groups scroll then, the buttons stay in reach.
  void FitToScreen(const QRect& available);

  // Event handlers.
  void FormCreate();
  void ekategorieClick();
  // The store; true when the contest record was stored.
  bool btnOKClick(QObject* sender);
  void btnstartClick();
  void btnDruckClick();
  void btnregelnClick();
  void BitBtn1Click();
  void FormKeyDown(int& key);
  void rZeitOrtClick();
  void elizenzEnter();
  void eQSLwClick();
  void eqslrClick();
  void eNurCallClick();
  // The print and export menu, popped up at the button after a successful
  // store; its items produce their outputs through ProduceWagOutput.
  void druckwagpopupShow();
  void ProduceWagOutput(int mode);

  // Controls.
  TqvEdit* eName;
  TqvEdit* eDatumvon;
  TqvEdit* eDatumbis;
  TqvEdit* eZeitvon;
  TqvEdit* eZeitbis;
  TqvBitBtn* btnregeln;
  TqvEdit* eCall;
  TqvEdit* eSWL;
  TqvEdit* eDOK;
  QLabel* ldok;
  TqvEdit* ecname;
  TqvEdit* eStrasse;
  TqvEdit* eOrt;
  TqvEdit* eLand;
  TqvEdit* elizenz;
  QLabel* llizenz;
  TRadioGroup* ekategorie;
  TRadioGroup* eteilnahmeart;
  QCheckBox* edatumauto;
  QCheckBox* ezeitauto;
  QCheckBox* eNurCall;
  QCheckBox* eaktrsts;
  QCheckBox* eaktrstr;
  TqvEdit* eQSLw;
  TqvEdit* eqslr;
  QGroupBox* grouputc;
  QRadioButton* rZeitOrt;
  QRadioButton* rZeitUTC;
  QGroupBox* groupmode;
  QRadioButton* rcw;
  QRadioButton* rssb;
  QGroupBox* GroupBox1;
  // Per band 80, 40, 20, 15, 10 m.
  QLabel* lQSO[5];
  QLabel* lMulti[5];
  QLabel* lpunkte[5];
  QLabel* Label37;
  QLabel* Label38;
  QLabel* Label39;
  QLabel* Label40;
  TqvBitBtn* btnDruck;
  TqvBitBtn* BitBtn1;
  TqvBitBtn* btnstart;
  TqvBitBtn* btnOK;
  TqvBitBtn* btnAbbruch;
  QMenu* druckwagpopup;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildForm();
  void SetActiveControl(QWidget* control);
  void ShowTotals();

  ContestConfigBinding& binding_;
  QWidget* activeControl_ = nullptr;
  // The category whose fields are shown; -1 before the set-up chose one.
  int shownCategory_ = -1;
};

// Runs the dialog on the current contest record; true when it closed
// through "Contest starten".
bool EditWagContest(ContestConfigBinding& binding, bool existing, bool afterLog);
