// Teingabecontstd2 ("QSO ändern"): the modal dialog in which a stored QSO
// of a standard contest is changed. It shows the fields that FillQsoEdit
// made of the record and hands back what it holds when it closes; every
// way of closing takes the values, it has no cancel. The log window turns
// them into the record (qsoedit.h).
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "qsoedit.h"

class QComboBox;
class QLabel;
class TqvBitBtn;
class TqvEdit;

class Teingabecontstd2 : public QDialog {
 public:
  // receivedEnabled: whether received fields 1-3 can be edited (the log
  // window shows them).
  Teingabecontstd2(QWidget* owner, const QsoEditLayout& layout, const std::array<bool, 3>& receivedEnabled);

  void ShowFields(const QsoEditFields& fields);
  QsoEditFields Fields() const;

  // The dialog's events.
  void eFreqExit();
  void combobandChange();
  void combomodeChange();

  QLabel* lnummer;
  QLabel* lcall2;
  QLabel* lersts;
  QLabel* lerstr;
  QLabel* lemulti;
  TqvEdit* eCall;
  TqvEdit* eCall2;
  std::array<TqvEdit*, 4> eRSTs{};  // eRSTs1..eRSTs4
  std::array<TqvEdit*, 4> eRSTr{};  // eRSTr1..eRSTr4
  QComboBox* combomode;
  TqvEdit* emode;
  QComboBox* comboband;
  TqvEdit* eDatum;
  TqvEdit* ezeit;
  TqvEdit* eQSLw;
  TqvEdit* eqslr;
  TqvEdit* eMulti;
  TqvEdit* eName;
  TqvEdit* eQTH;
  TqvEdit* eFreq;
  TqvBitBtn* BitBtn1;

 public:
  // Closing by any way takes the values.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  char ChosenBand() const;
  void SetEditEnabled(TqvEdit* edit, bool enabled);

  QsoEditLayout layout_;
  QsoEditFields shown_;
  QString shownFrequencyText_;
  QString exitedFrequencyText_;
  bool bandGuard_ = false;
};
