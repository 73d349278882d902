// TKorrekturstd: the modal list window over the contest's QSO file that
// the log window opens as the QSO list (by QSO number), the call search
// (the QSOs of one base call) or the band log (the QSOs of one band, chosen
// in the band picker Tstdband). Its rows, header and column widths are the
// log list's; Enter or a double click edits a QSO, the list's delete key
// deletes one through the log window.
#pragma once

#include <QDialog>

#include "contestruleset.h"
#include "loglist.h"

class QListWidget;
class TContestLogStd;
class TqvBrow;

class Tstdband : public QDialog {
 public:
  explicit Tstdband(QWidget* owner);
  QListWidget* listband;

  void FormKeyDown(int key);
  void listbandDblClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class TKorrekturstd : public QDialog {
 public:
  TKorrekturstd(TContestLogStd* owner, const ContestRuleSet& rules, char band, ListMode mode);
  ~TKorrekturstd() override;

  TqvBrow* Brow;

  void FormCreate();
  void FormDestroy();
  void BrowBrowEnter();
  bool BrowDatensatz_Loeschen();
  // The band of the band log, as the band picker left it.
  char Band() const { return band_; }
  ListMode Mode() const { return mode_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseBand();
  void SearchCall();

  TContestLogStd* log_;
  ContestRuleSet rules_;
  char band_;
  ListMode mode_;
  bool destroyed_ = false;
};
