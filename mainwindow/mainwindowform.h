// TContestBrow: the main window of every program. Its creation does the
// whole start-up (database, station setup, profile, settings, lookup files,
// contest files, rule set, contest list), its destruction the whole
// shut-down. It lists the stored contests of the program's contest code and
// offers the commands of a contest's life: "Neu", "Starten", "Löschen" and
// "Konvertieren".
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "contestruleset.h"

class QLabel;
class QFrame;
class QPushButton;
class QToolButton;
struct RowRec;
class BrowseTable;
class DataTableBrowse;
class TqvBrow;
class TqvBitBtn;

class TContestBrow : public QWidget {
 public:
  explicit TContestBrow(QWidget* parent = nullptr);
  ~TContestBrow() override;

  char ContestCode = 0;
  double LayoutScale = 1;
  // Filled in place by InitContestRuleSet; other windows read it here.
  ContestRuleSet Rules;

  // Start-up and shut-down.
  void FormCreate();
  void FormDestroy();
  void FormResize();
  void FormShow();
  // The window's key preview: true when the key was consumed.
  bool FormKeyDown(int key);

  // The contest list's events.
  void BrowBuildRow(RowRec& row);
  void BrowSetHeaderFooter();
  void BrowInitSortList();
  int BrowSortList2Key(int index, std::string& lowKey, std::string& highKey);

  // Commands.
  void btnNeuqz3Click();
  bool CreateContest();
  void btnAendernQz3Click();
  void BrowBrowDoppelKlick();
  void btnStartClick();
  void btnLoeschenQz3Click();
  void DeleteContest();
  void btnKonvertierenClick();
  void btnKopieqz3Click() {}
  void btnHilfeQz3Click();
  void btnendeqz3Click();
  void MenueBeendenClick();
  void btnweitereClick();
  void lCopyrightClick();
  void PanelUntenResize();

  // Controls.
  QLabel* Image2;
  QLabel* MenueBeenden;
  QLabel* lCopyright;
  QLabel* lCall;
  QLabel* lUtils;
  QLabel* imgtitel;
  QLabel* imglinks;
  QLabel* lworked;
  QLabel* lhinweisupdate;
  QLabel* lhinweisupdate2;
  QPushButton* btnweitere;
  QFrame* panelContest;
  QLabel* panelCaption;
  TqvBrow* Brow;
  QFrame* PanelUnten;
  QToolButton* btnNeuqz3;
  QToolButton* btnAendernQz3;
  QToolButton* btnLoeschenQz3;
  QToolButton* btnKonvertieren;
  QToolButton* btnKopieqz3;
  QToolButton* btnStart;
  QToolButton* btnendeqz3;
  QToolButton* btnHilfeQz3;
  QFrame* panelbuttonsQz4;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void ShowCallLabel();
  // Opens the prefix files at start, building an empty prefix file from the
  // country list under a progress window, and shows the box about it.
  void OpenPrefixFiles();
  void PositionOnBuffer(std::int32_t ref);
  void AfterLogDialog();
  bool EditContest(std::uint8_t mode, bool afterLog);
  void RefreshRuleSet();

  std::unique_ptr<DataTableBrowse> contestTable_;  // QZKK as the list sees it
  bool started_ = false;
};

// The program's main window while it exists.
extern TContestBrow* ContestBrow;

// Opens the list on the contest file by its first index with the code as
// low and high key, on the last contest.
void ContestListFilter(TqvBrow& browser, BrowseTable& contests, char contestCode);
