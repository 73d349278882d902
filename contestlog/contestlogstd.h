// TContestLogStd: the modal log window of every standard (non-WAG) contest.
// It opens the contest's QSO file with the prefix file, the callbook and
// the call data file, sets itself up from the contest's rules and record,
// copies the entry into the current QSO record (the QSO file's record
// buffer) as it is typed, and on closing writes the contest's records back
// into their buffers, shows the main window again and closes the files.
//
// The decisions live in contestlog_logic (logwindowsetup.h,
// entrytorecord.h); this class reads and writes its controls around them.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contestruleset.h"
#include "entrytorecord.h"
#include "fieldexit.h"
#include "loglist.h"
#include "logscoring.h"
#include "memberfile.h"
#include "memberlist.h"
#include "qsosaving.h"

class AdifFieldMap;
struct AdifRecord;
struct ExchangeParts;
class QLabel;
class QListWidget;
class QFrame;
class QTimer;
class QToolButton;
class TqvBitBtn;
class TqvBrow;
class TqvEdit;

// Per-band totals indexed by the band letter's character code: a copy of
// the scoring's, saturated to 32 bits. Multipliers counts the entry's
// tentative values too; its element 1 is the contest-wide slot.
struct BandTotalArrays {
  std::array<std::int32_t, 256> Points{};
  std::array<std::int32_t, 256> Qsos{};
  std::array<std::int32_t, 256> Multipliers{};
};

class TContestLogStd : public QDialog {
 public:
  TContestLogStd(std::int32_t contestNumber, const ContestRuleSet& ruleSet);
  ~TContestLogStd() override;

  // The form's events.
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void SetupLogWindow();
  // The panels after a change of the window's size; the entry fields
  // spread by the factor (the entry panel computes its own).
  void FormResize();
  void ScaleEntryControls(QWidget* container, double factor);
  void panelButtonsResize();

  // Label colours: teal at rest, red on the focused field's labels, maroon
  // on the labels of the field under the mouse.
  void ResetLabelColours();
  void ResetHoverLabels();
  void ColourEnteredField(QWidget* field);
  void ColourHoveredField(QWidget* field);
  void ColourHoveredLabel(QLabel* label);
  void ColourSideMenu(QLabel* hovered);
  // The Tag of a label of the window (read once at InstallLabelColours).
  int LabelTag(const QLabel& label) const;

  // The log list; the list windows show the same rows and widths.
  std::string BuildLogHeader() const;
  std::string BuildLogRow(const ContestQsoRecord& qso) const;  // the list's row of a QSO
  int BrowBrowColWidths(int column) const;
  void BrowBrowDoppelKlick();
  bool BrowDatensatz_Loeschen();
  void btnLoeschenClick();
  // Deletes the QSO highlighted in `list` (the log list or a list
  // window's), renumbers, recounts and rescores the log.
  void DeleteQso(TqvBrow& list, bool fromListWindow);
  // The call of the QSO highlighted in `list` (empty when there is none).
  std::string HighlightedCall(TqvBrow& list) const;
  // Opens the QSO list, call search or band log window.
  void OpenListWindow(ListMode mode);

  // The entry.
  // The QSO being typed, as the entry fields show it (see entry_).
  const ContestQsoRecord& EntryQso() const { return entry_; }
  // Makes the record the entry; the caller shows it (ShowQsoRecordInEntry).
  void StoreEntry(const ContestQsoRecord& record);
  void EntryToRecord();
  void EntryFieldExit(QWidget* sender);
  // The window's notion of the focused control (kept from focus events).
  QWidget* ActiveControl() const { return activeControl_; }
  void SetActiveControl(QWidget* control);
  // The sixteen entry edits, in the order of EntryField.
  std::vector<TqvEdit*> EntryEdits() const;
  // The field Enter in `from` moves the focus to; the entry fields Enter
  // walks in tab order; whether an empty call, second call, time or date
  // lies ahead of `from` in the Enter order (Enter then only moves on).
  QWidget* EnterTarget(QWidget* from) const;
  std::vector<QWidget*> EnterTabOrder() const;
  bool RequiredFieldAhead(QWidget* from) const;
  // The edit of an entry field, when it is shown and can take the focus.
  QWidget* FieldEdit(std::optional<EntryField> field) const;

  // The entry cycle: the duplicate check of the call, the check before
  // storing, storing the QSO (from an import: without the clock), the next
  // entry, the record shown in the entry fields, and the clock.
  void CheckDuplicate();
  // sayWhy: the operator asked to store the entry, and a refusal that the
  // check makes silently (incomplete entry, no DOK) is told too.
  bool CheckDuplicateBeforeSave(bool sayWhy = false);
  void btnSpeichernClick(bool fromImport = false);
  void PrepareNextQso();
  void ShowQsoRecordInEntry();
  // Shows the record's sent exchange in its row (fields and labels) alone.
  void ShowSentExchange(const ContestQsoRecord& record);
  void timerzeitTimer();
  // Writes field n of the callbook buffer (0: its call); the caller writes
  // the record.
  void SetCallbookField(int n, const std::string& text);

  // Filled by later work: they do nothing yet.
  void RefreshEntryMultiplier();
  void PrefillExchange();
  bool DetermineQsoPrefix();
  // The prefix of a QSO other than the entry (the edit dialog's).
  bool DeterminePrefixOf(ContestQsoRecord& qso);
  void AddToMemberList(const std::string& baseCall, const std::string& memberNumber);
  void ShowScoreSummary();
  void RescoreLog(bool recountPoints);
  void RecountContestTotals();
  void RenumberLog();
  void ShowBandScore();

  // The member lists: whether a number is a DSW member's, the list of the
  // contest (loaded from its file in the program's folder on first use),
  // and the list of contest 'k' written back to its file (the first step of
  // closing).
  bool IsDswMember(const std::string& number);
  const MemberListFile& LoadedMemberList(const std::string& fileName);
  void WriteBackMemberList();

  // The window's commands.
  void SwitchBand(char band);
  void SwitchMode(const std::string& mode);
  void SetEntryMode(bool entry);
  // The window's keys (a virtual-key number and a ShiftStateBit set); a
  // key the window takes is set to 0.
  void FormKeyDown(int& key, int shiftState);
  void btndefaultClick();
  void btnBandClick();
  void btnModeClick();
  void listbandDblClick();
  void listmodeDblClick();
  void btnClearClick();
  void btnListeClick();
  void BrowEnter();
  void panelEingabeEnter();
  void panelEingabeClick();
  void btnNotizClick();
  void btnNameqthClick();
  void lQSLsClick();
  // The maker label under the side picture opens the maker's page.
  void lCopyrightClick();
  void btnauswertungClick();
  void btnAendernClick();
  void btnHilfeClick();
  void btnweitereClick();
  // The change handlers of the exchange fields, the call, the name and the
  // free mode.
  void eRSTr2Change(QWidget* sender);
  void eCallChange();
  void eNameChange();
  void emodeChange();
  // Shows the free-mode field in the mode label's place (the label hidden),
  // or hides it and shows the label again.
  void ShowFreeMode(bool shown);

  // The windows that the keys and buttons open: the edit dialog on the
  // highlighted QSO of a list, the QSO list, the call search, the band log,
  // the ADIF import and the QSOs by operator age.
  void EditQso(TqvBrow* list);
  void btnKorrekturClick();
  void btnCallsucheClick();
  void btnBandlisteClick();
  void btnadifimportClick();
  void ShowAgeOverview();
  // Stores the records of an ADIF file through the entry, each on its own
  // band and mode, and shows what was imported and refused.
  void ImportAdifRecords(const std::vector<AdifRecord>& records, const AdifFieldMap& map, bool noModeBandCheck);

  // The entry's multipliers, for the band and mode switches and the call
  // field's change: WithdrawEntryMultipliers takes out what the entry added
  // last and clears the marks; DetermineMultiplier evaluates a QSO record
  // (a copy, never the QSO file's record buffer) against the stored log on
  // the current band, writes its multiplier columns and keeps its new values
  // as the entry's.
  void WithdrawEntryMultipliers();
  void DetermineMultiplier(ContestQsoRecord& qso);

  // Controls.
  QFrame* panelContLog;
  // The upper part of the log panel, behind the caption bar and the entry
  // panel, and its background 5 pixels higher that sets it off from the
  // button row.
  QFrame* panelObenUntergrund;
  QFrame* panelOben;
  QFrame* panelEingabe;
  QFrame* panelmulties;
  QFrame* Panel2;
  QFrame* panelauswertung;
  QFrame* panelButtons;
  TqvEdit* eCall;
  TqvEdit* eCall2;
  TqvEdit* eRSTs1;
  TqvEdit* eRSTs2;
  TqvEdit* eRSTs3;
  TqvEdit* eRSTs4;
  TqvEdit* eRSTr1;
  TqvEdit* eRSTr2;
  TqvEdit* eRSTr3;
  TqvEdit* eRSTr4;
  TqvEdit* eDatum;
  TqvEdit* ezeit;
  TqvEdit* eFreq;
  TqvEdit* eName;
  TqvEdit* eQTH;
  TqvEdit* emode;
  QLabel* leCall;
  QLabel* leCall2;
  QLabel* lersts;
  QLabel* lerstr;
  QLabel* lRSTs1;
  QLabel* lRSTs2;
  QLabel* lRSTr1;
  QLabel* lRSTr2;
  QLabel* lCall;
  QLabel* lDatum;
  QLabel* lZeit;
  QLabel* leDatum;
  QLabel* leZeit;
  QLabel* leMode;
  QLabel* lMode;
  QLabel* leBand;
  QLabel* lBand;
  QLabel* leFreq;
  QLabel* leName;
  QLabel* leQTH;
  QLabel* lQSLs;
  QLabel* lRST2Name;
  QLabel* lRST3Name;
  QLabel* lRST4Name;
  QLabel* lNummer;
  QLabel* leNummer;
  QLabel* lbeam;
  QLabel* lebeam;
  QLabel* lenter;
  QLabel* leqso;
  QLabel* lqso;
  QLabel* lemulti;
  QLabel* lmulti;
  QLabel* lePunkte;
  QLabel* lPunkte;
  QLabel* lqsopartner;
  QLabel* lcallname;
  QLabel* lContestCaption;
  QLabel* lCopyright;
  QLabel* Image2;
  QLabel* lglobcall1;
  QLabel* lglobcall2;
  QLabel* lglobcall3;
  QLabel* MenueBeenden;
  std::array<QLabel*, 7> lQSO{};
  std::array<QLabel*, 7> leQSO{};
  std::array<QLabel*, 7> lMulti{};
  std::array<QLabel*, 7> leMulti{};
  std::array<QLabel*, 7> lPunkteBand{};
  std::array<QLabel*, 7> lePunkteBand{};
  // The score panel's headings: of the QSO, the multiplier and the point
  // block, and of the latter two's value columns.
  QLabel* Label10;
  QLabel* Label11;
  QLabel* Label24;
  QLabel* Label27;
  QLabel* Label30;
  QLabel* Label28;  // QSO total
  QLabel* Label19;  // multiplier total
  QLabel* Label20;  // points total
  QLabel* Label21;  // claimed score
  std::vector<QLabel*> MultiplierGrid;  // tags 1000.. row by row
  // The width a value of the grid may take: up to the next cell at the
  // window's smallest width (wider windows only spread the cells).
  int MultiplierCellRoom = 30;
  QListWidget* listband;
  QListWidget* listmode;
  TqvBrow* Brow;
  QTimer* timerzeit;
  // The command row and the buttons under the list take no focus: the keys
  // stay with the control that had them (MakeSpeedButton).
  QToolButton* btnBand;
  QToolButton* btnMode;
  QToolButton* btnNameqth;
  QToolButton* btnKorrektur;
  QToolButton* btnAendern;
  QToolButton* btnLoeschen;
  QToolButton* btnBandliste;
  QToolButton* btnauswertung;
  QToolButton* btnbeenden;
  QToolButton* btnClear;
  QToolButton* btnListe;
  QToolButton* btnNotiz;
  QToolButton* btnCallsuche;
  QToolButton* btnHilfe;
  QToolButton* btnSpeichern;
  // The side buttons take no focus from a click (Tab reaches them).
  TqvBitBtn* btnweitere;
  TqvBitBtn* btnadifimport;
  QFrame* PanelDXOben;

  // Fields.
  QWidget* MainWindow = nullptr;
  std::string LastCheckedCall;
  std::string LastPrefix;
  std::int32_t LastQsoDate = -1;
  std::int32_t LastQsoTime = -1;
  std::string CurrentMode;
  std::string EnterHint;
  EntryMemory Entry;  // EntryName, EntryQth
  std::int32_t NextQsoNumber = 0;
  char LastLoggedBand = 0;
  std::int32_t ContestNumber;
  std::uint8_t EnterPressed = 0;
  QWidget* ListReturnControl = nullptr;
  bool FillingEntry = false;
  bool ShowingExchange = false;
  std::uint8_t DxccChoiceMade = 0;
  bool PlaceholderCall = false;
  float LastFrequency = 0;
  ContestRuleSet RuleSet;
  std::int32_t EntryQsoNumber = 0;
  std::int32_t EntryModeSerial = 0;
  std::int32_t EntryBandSerial = 0;
  std::int32_t EntryBandNumber = 0;
  char EntryQslFlag = 0;
  bool AutoTime = false;
  // Set only while the name field writes its text into a name exchange.
  bool NameEchoGuard = false;
  char CurrentBand = 0;
  std::string CurrentBandName;
  std::int32_t CurrentBandPoints = 0;
  std::int32_t CurrentMultipliers = 0;
  std::int32_t QsoCounter = 0;
  std::int32_t CurrentBandQsos = 0;
  BandTotalArrays BandTotals;
  std::array<std::int32_t, 4> ListWindowBounds{};  // left, top, width, height
  std::unique_ptr<MemberListFile> MemberList;       // loaded on first use
  std::array<std::int32_t, 4> AgeOverviewBounds{};  // left, top, width, height; width 0 before the first showing

  // The contest code of the current contest record.
  char Code() const { return code_; }
  // Whether SetupLogWindow found all its files open.
  bool FilesOpen() const { return filesOpen_; }
  // The log's scoring: points, the multiplier lists with the entry's
  // tentative values, and the totals (null before SetupLogWindow).
  LogScoring* Scoring() { return scoring_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Opens the band or mode list under its label on the current value; of two
  // values the other is taken at once. A second click closes the list.
  void TogglePickList(QListWidget* list, QListWidget* other, QWidget* anchor,
                      const std::function<bool(const std::string&)>& isCurrent, void (TContestLogStd::*take)());
  void BuildForm();
  void LayoutEntry();
  void LayoutExchangeFields();
  void LayoutMultiplierGrid();
  void LayoutScorePanel();
  // The Enter hint at the right end of the captions' line, or left of the
  // captions that leave it no room there.
  void PlaceEnterHint();
  // Each value label of the entry and score panels is to show its largest
  // text (ReserveLabelWidth).
  void ReserveValueWidths();
  void PositionLogList();
  void BindLogList();
  void FitLogList();
  // panelOben holds the caption bar and the entry panel; its background is
  // 5 pixels higher; both as wide as the log panel.
  void FitUpperPanels();
  void InstallLabelColours();
  void ResetHoverLabelsBut(const QWidget* focused);
  void eCallKeyDown(QWidget* sender, int& key);
  void ListKeyDown(QListWidget* list, int& key);
  // The keys of the lists and the clicks of labels and panels; true when
  // the event was taken.
  bool CommandEvent(QObject* watched, QEvent* event);
  // A mouse press on the sent or received report selects the whole report.
  void ReportMouseDown(TqvEdit* report, QEvent* press);
  // The character filters of the call and exchange fields; true when the
  // character was taken.
  bool EntryKeyPress(TqvEdit* edit, const QString& typed);
  void ConnectCommands();
  ClockFacts Clock() const;
  void LookUpPartnerName(const std::string& baseCall);
  void ApplyCallbookUpdate(const CallbookUpdate& update);
  void NormaliseEntryFrequency();
  // The sent (true) or received row: its four fields and its two labels.
  void ShowExchangeRow(bool sentRow, const ExchangeParts& parts);
  EntryFields ReadEntryFields() const;
  bool Shown(const QWidget* widget) const;
  void SetupScoring(const ContestRecord& contest);
  void TakeScoringState();
  void ShowMultiplierPanel();

  // Lends the entry to a routine of the scoring that evaluates the entry
  // in the QSO file's record buffer: the entry goes into the buffer, the
  // routine runs, and what it wrote into the entry comes back.
  void WithEntryInBuffer(const std::function<void()>& call);
  bool DeterminePrefixInBuffer();
  // Debug builds: the entry is on the window's band and is not lent.
  void AssertEntryOwned() const;

  // The QSO being typed, exactly what the entry fields show. Only the
  // window's entry routines write it. The QSO file's record buffer is the
  // engine's work buffer, into which the log list, the list windows, the
  // edit dialog, the look-ups and the import read rows freely; the entry
  // goes there only for the length of an engine or scoring call that takes
  // it from there (WithEntryInBuffer, the add and modify of a save).
  ContestQsoRecord entry_;
  bool entryLent_ = false;
  char code_ = 0;
  // The DXCC choice by the contest's option (revised window); unset: the
  // program's switch decides.
  std::optional<bool> offerDxccChoice_;
  bool filesOpen_ = false;
  bool destroyed_ = false;
  bool inEntryToRecord_ = false;
  bool shownOnce_ = false;
  // Set while an import stores its records: the score panels are shown
  // once at its end, not for each record.
  bool panelsHeld_ = false;
  QWidget* activeControl_ = nullptr;
  // The key press that the window's key handler has seen in the filter of
  // the control that got it. Left unhandled there, it rises to the window
  // (keyPressEvent), whose handler does not take it a second time. Cleared
  // by the next key event the window sees. Known by its time and key as well
  // as its address, which a later key may have again.
  struct SeenKey {
    const QEvent* event = nullptr;
    unsigned long timestamp = 0;
    int key = 0;
  };
  SeenKey keySeen_;
  static SeenKey Seen(const QKeyEvent& press);
  bool WasSeen(const QKeyEvent& press) const;
  // The field at fault when an Enter's store was refused, for the focus.
  QWidget* refusedField_ = nullptr;
  bool toFault_ = false;
  LogListColumns listColumns_;
  QObject* hoverFilter_ = nullptr;
  // The window's labels with their Tags, taken when the label colours are
  // installed (the form is complete then): the colour handlers run on every
  // focus change and mouse move, and a Tag is a slow property look-up.
  struct TaggedLabel {
    QPointer<QLabel> Label;
    int Tag = 0;
  };
  std::vector<TaggedLabel> taggedLabels_;
  ScoringSetup scoringSetup_;
  ClubCallLists clubCalls_;                 // left empty: no club calls are given as data
  std::unique_ptr<MemberFile> dswMembers_;  // contest 'p'
  std::unique_ptr<LogScoring> scoring_;
};

// Opens the log window of a contest over the main window and returns when
// it has been closed.
void RunStdContestLog(QWidget* mainWindow, std::int32_t contestNumber, const ContestRuleSet& ruleSet);
