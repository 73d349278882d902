// TKorrekturwag: the list windows of the WAG log, a record browser over the
// contest's QSO file in one of three modes: the whole QSO list by QSO
// number, the QSOs of one call (asked for with the call search TSucheQE),
// and the band log of one band (chosen in Twagband). Enter or a double
// click edits the QSO of the row through the log window; deleting one
// renumbers the log and recounts the totals. The column widths are kept in
// the layout record, apart from those of the log window's own list.
#pragma once

#include <QDialog>
#include <cstdint>

#include "wagcorrectionlist.h"

class QListWidget;
class TContestLogWAG;
class TqvBrow;
struct RowRec;

// Twagband ("Band"): picks one of the five bands for the band log.
class Twagband : public QDialog {
 public:
  explicit Twagband(QWidget* owner);
  QListWidget* listband;
  // The band letter of the selected item ('b' when none is selected).
  char SelectedBand() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class TKorrekturwag : public QDialog {
 public:
  // band: the log window's current band, preselected for the band log.
  TKorrekturwag(TContestLogWAG* owner, char listBand, WagListMode listMode);
  ~TKorrekturwag() override;

  WagListMode ListMode;
  char ListBand;
  TqvBrow* Brow;

  void BrowBuildRow(RowRec& row);
  void BrowSetHeaderFooter();
  void BrowBrowEnter();
  // Deletes the row's QSO after asking; the browser is positioned here.
  bool BrowDatensatz_Loeschen();
  int BrowBrowColWidths(int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormDestroy();

  TContestLogWAG* log_;
};
