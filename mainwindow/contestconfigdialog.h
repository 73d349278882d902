// TEingContestStd: the configuration dialog of a standard contest. It takes
// the frame data of one contest (name, dates and times, own call or listener
// number, category, name and address, DOK or LDK, locator, options, start
// mode and the contest's extra data), shows the per-band result after the
// log, and stores everything into the contest records, the setup record and
// the settings through its ContestConfigBinding.
//
// It opens in three situations: a new contest (mode 0), a stored contest
// before its log (mode 1) and the same after its log (mode 1, after-log).
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "contestconfigbinding.h"
#include "contestconfigstore.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class TRadioGroup;
class TqvBitBtn;
class TqvEdit;

class TEingContestStd;

// Replaceable steps of the dialog, run where a later revision adds its own:
// after the option check boxes are set at creation, and after the dates and
// times are read by the store. Empty: nothing happens.
using ConfigDialogStep = std::function<void(TEingContestStd&)>;
extern ConfigDialogStep AfterOptionsLoadedStep;
extern ConfigDialogStep AfterDatesReadStep;

// Light red of a refused field.
inline constexpr unsigned kRefusedRgb = 0xFF8080;

class TEingContestStd : public QDialog {
 public:
  enum Mode : std::uint8_t { NewContest = 0, ExistingContest = 1 };

  TEingContestStd(ContestConfigBinding& binding, std::uint8_t mode, bool afterLog, char contestCode,
                  QWidget* parent = nullptr);

  ContestConfigBinding& Binding() { return binding_; }
  std::uint8_t DialogMode() const { return mode_; }
  bool AfterLog() const { return afterLog_; }
  char Code() const { return code_; }
  // The control the dialog last made active (focused).
  QWidget* ActiveControl() const { return activeControl_; }
  void SetActiveControl(QWidget* control);
  // The light red of a refusal, or the control's normal colour again.
  static void MarkRefused(QWidget& control);
  static void ClearRefused(QWidget& control);
  static bool IsMarkedRefused(const QWidget& control);

  void RefreshRuleSet();
  void SetupBandSummary();
  // As high as its content but no higher than `available` (a screen's work
  // area) allows; the groups scroll then, the buttons stay in reach.
  void FitToScreen(const QRect& available);

  // Event handlers.
  void FormCreate();
  void FormKeyDown(int& key);
  void eteilnahmeartClick();
  // The store; nullptr is the silent store.
  void btnOKClick(QObject* sender);
  void btnstartClick();
  void btnDruckClick();
  void btnHilfeClick();
  void btnregelnClick();
  void eQSLwClick();
  void eqslrClick();
  void eDatumvonEnter();
  void eDatumbisEnter();
  void eZeitvonEnter();
  void eZeitbisEnter();
  void eDatumvonExit();
  void eDatumbisExit();
  void eZeitvonExit();
  void eZeitbisExit();
  void eDOKChange();
  void eCallExit();
  void rZeitOrtClick();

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
  QLabel* leDOK;
  TqvEdit* ecname;
  TqvEdit* eStrasse;
  TqvEdit* ePLZ;
  TqvEdit* eOrt;
  TqvEdit* eLand;
  TqvEdit* eLoc;
  QGroupBox* groupteilnahmeart;
  TRadioGroup* eteilnahmeart;
  QRadioButton* rcw;
  QRadioButton* rssb;
  QRadioButton* rFM;
  QRadioButton* rPR;
  QCheckBox* edatumauto;
  QCheckBox* ezeitauto;
  QCheckBox* eaktrsts;
  QCheckBox* eaktrstr;
  TqvEdit* eQSLw;
  TqvEdit* eqslr;
  QCheckBox* eBandauto;
  QCheckBox* crstsnichtsperren;
  QCheckBox* cdoppelqso;
  QGroupBox* groupProgramm;
  // The DXCC menu option; only the revised dialog places it (else null).
  QCheckBox* cPrefixmenue = nullptr;
  QGroupBox* grouputc;
  QRadioButton* rZeitOrt;
  QRadioButton* rZeitUTC;
  QGroupBox* GroupAuswertung;
  // Result rows of the seven summary bands: band name and number.
  QLabel* QsoBandName[7];
  QLabel* QsoBandCount[7];
  QLabel* MultiBandName[7];
  QLabel* MultiBandCount[7];
  QLabel* PointsBandName[7];
  QLabel* PointsBandCount[7];
  QLabel* lMultiHeaderBand;
  QLabel* lMultiHeader;
  QLabel* lTotal;
  QLabel* lQsoTotal;
  QLabel* lMultiTotal;
  QLabel* lPointsTotal;
  QLabel* lScore;
  TqvBitBtn* btnDruck;
  TqvBitBtn* btnstart;
  TqvBitBtn* btnHilfe;
  TqvBitBtn* btnOK;
  TqvBitBtn* btnAbbruch;
  // Extra groups of the contests that ask one more datum.
  QGroupBox* groupZusatz;
  QLabel* Label15;
  QLabel* Label16;
  TqvEdit* eJahre;
  QGroupBox* GroupZusatz2;
  QRadioButton* rZusatz21;
  QRadioButton* rZusatz22;
  QRadioButton* rZusatz23;
  QGroupBox* GroupFrage;
  QLabel* Label4;
  QRadioButton* eHMja;
  QRadioButton* eHMnein;
  QGroupBox* groupzusatz3;
  QPlainTextEdit* memogroupzusatz3;
  QCheckBox* checkboxgroupzusatz3;
  QCheckBox* checkboxgroupzusatz3_2;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildForm();
  QGroupBox* BuildContestGroup();
  QGroupBox* BuildStationGroup();
  QGroupBox* BuildCategoryGroup();
  QGroupBox* BuildNumberGroup();
  QGroupBox* BuildScoringGroup();
  QGroupBox* BuildQuestionGroup();
  QGroupBox* BuildStationMemoGroup();
  QGroupBox* BuildModeGroup();
  QGroupBox* BuildProgramGroup();
  QGroupBox* BuildClockGroup();
  QGroupBox* BuildResultGroup();
  ConfigStoreInput ReadStoreInput(QObject* sender);
  void ShowRefusal(const ConfigRefusal& refusal);
  void ShowBandNumbers();
  void Refuse(QWidget& coloured, QWidget& focused, const std::string& text);
  void FillPeriodOfCategory();
  void DateTimeExit(TqvEdit& field, const std::string& remembered, std::uint8_t bit, bool isDate);
  bool StoreRecords();

  ContestConfigBinding& binding_;
  std::uint8_t mode_;
  bool afterLog_;
  bool loading_ = false;
  char code_;
  std::string rememberedDateFrom_;
  std::string rememberedDateTo_;
  std::string rememberedTimeFrom_;
  std::string rememberedTimeTo_;
  QWidget* activeControl_ = nullptr;
};

// Runs the dialog for the current contest record: refreshes the rule set,
// shows the dialog modally; true when it closed through "Contest starten".
bool EditStdContest(ContestConfigBinding& binding, std::uint8_t mode, bool afterLog, char contestCode);
