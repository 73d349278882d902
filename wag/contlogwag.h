// TContestLogWAG: the QSO logging window of a WAG contest. It holds the
// entry panel with the current band's score and its multiplier panel, the
// evaluation panel with the per-band totals, and the log list over the
// contest's QSO file. It opens the log's files for its lifetime, hides the
// main window while it is shown and, when it closes, writes the totals into
// the contest record, renumbers the log and shows the main window again.
// The decisions of its set-up live in waglogsetup.h.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "wagcorrectionlist.h"
#include "wagentry.h"
#include "waglogsetup.h"
#include "wagscoring.h"

class QColor;

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class QPushButton;
class TFortschrittAusgabe;
class TqvBrow;
class TqvEdit;
struct RowRec;
struct WagPlace;

class TContestLogWAG : public QDialog {
 public:
  // The contest's record id and its participant category are known before
  // the window is built.
  TContestLogWAG(std::int32_t contestNumber, char wagCategory, QWidget* mainWindow);
  ~TContestLogWAG() override;

  // The window's own data.
  QWidget* MainWindow = nullptr;
  std::string LastCheckedCall;
  std::int32_t LastQsoDate = -1;
  std::string ReceivedRst, SentRst, ReceivedNumber, SentNumber;
  char WagCategory = 'D';
  std::string ModeText = "CW";
  std::string StatusText;
  std::string EntryLineText;
  std::string PartnerName;
  std::int32_t NextQsoNumber = 0;
  bool OneFieldEntry = false;
  std::int32_t ContestNumber = 0;
  std::uint8_t EnterPressed = 0;
  QWidget* BandListReturnFocus = nullptr;
  std::array<std::int32_t, 3> EntryNumbers{};
  char QslSendFlag = 0;
  int CallRowTop = 0, FreqRowTop = 0;
  int EntryRowPitch = 17;  // pixels per row of the entry panel
  float LastFrequency = 0;
  double LayoutScale = 1.0;
  std::int32_t BandStartTime = 0;
  std::string BandNameText;
  // The QSO being typed. The window owns it: it holds what the entry fields
  // show and nothing else reads into it, neither the log list nor a list
  // window, dialog or look-up, all of which read the QSO file's record
  // buffer. That buffer carries the entry only for the add of the save.
  // It is never a stored record (record id 0, no band-change mark) and
  // lies on the current band (checked in debug builds by
  // CheckEntryInvariant).
  ContestQsoRecord Entry;
  // The highest serial sent in the log: a deletion lowers the QSO numbers,
  // but no serial is sent twice.
  std::int32_t HighestSentSerial = 0;
  // Category, current band, multiplier lists and totals (wagscoring.h).
  WagScore Score;
  std::uint8_t ParticipationType = 0;
  std::array<int, 4> ListWindowBounds{}, EvaluationWindowBounds{};
  // False when the QSO file could not be opened; the window is not shown.
  bool LogOpened = false;

  // Form events.
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void timerzeitTimer();
  void btnbeendenClick();
  void btnHilfeClick();
  void btnweitereClick();
  // The i-th multiplier edit (from 1); nullptr beyond the count.
  QLineEdit* MultiplierEdit(int i) const;

  // Entry, scoring and band commands over wagentry.h and wagscoring.h.
  void PrepareNextWagQso();
  void RecountWagMultis(bool withTotals);
  void ShowWagScore();
  void ShowWagBandTotals();
  void SwitchWagBand(char band);
  void CheckEntryInvariant() const;
  // The save that Enter in a storing field sets off; an entry that cannot
  // be saved says why, unless Enter leads on to a field that lacks. True
  // when the QSO was stored.
  bool SaveOrSayWhy(QWidget* field);
  // Whether Enter in the field asks to store: the fields that save a
  // complete entry, and the last field of the way Enter takes.
  bool StoresOnEnter(QWidget* field) const;
  // The fields Enter takes the operator through, from the call on, each
  // once.
  std::vector<QWidget*> EnterPath() const;
  // The entry field that holds what lacks.
  QWidget* FieldOfGap(WagEntryGap gap) const;
  // The frequency red inside a band-plan segment, navy otherwise.
  void eFreqChange();
  // Saves the entry; false when it was not stored.
  bool btnSpeichernClick();
  // The log renumbered with the window's category and participation type.
  void RenumberWagLog();
  // Shows the progress window of a long job while it runs.
  WagProgress ProgressWindow();
  // The entry edits into the QSO buffer, and the buffer onto the screen.
  void WagEntryToRecord();
  void ShowWagEntry();
  // What leaving an entry field sets off: the call check, the RST rules,
  // the multiplier refresh, a band switch by frequency, and the save when
  // Enter completed the entry.
  void WagFieldExit(QWidget* field);
  // The duplicate test, the name look-up and the multiplier of a new call;
  // false when the call was a duplicate and the entry was cleared. `quiet`
  // leaves out the unknown prefix's message (for a call refused anyway).
  bool CheckDupeAndMulti(bool newCall, bool quiet = false);
  void RefreshWagEntryMulti();
  void PrefillWagDok();
  void SetWagEntryMode(bool entry);
  void listbandDblClick();
  // Hides the band list and gives the focus back.
  void CloseBandList();
  void lQSLsClick();
  // Esc, the function keys and Alt+Q; true when the key was used.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  void BrowBuildRow(RowRec& row);
  void BrowSetHeaderFooter();
  void BrowEnter();
  void btnClearClick();
  void btnListeClick();
  void btnModeClick();
  void btnBandClick();
  void btnLoeschenClick();
  // Deletes the list's current QSO without asking; false for a marker
  // record or when none is selected.
  bool DeleteCurrentQso();
  // Asks for and deletes the QSO of the browser's current row (the log
  // list or a list window's), found by its record reference; false when
  // nothing was deleted.
  bool AskAndDeleteQso(TqvBrow* browser);
  // The one delete: the QSO with the record id removed, the log renumbered,
  // the totals and multipliers recounted and shown, the log list refreshed
  // and a new entry prepared. False when the QSO could not be deleted.
  bool DeleteWagQso(std::int32_t recordId);
  // The QSO of the browser's current row read into the QSO file's buffer
  // by its record reference; false for no row, an unreadable one or a
  // band-change marker.
  bool ReadRowQso(TqvBrow* browser, ContestQsoRecord& qso);
  // Shows or hides the frequency, name and QTH row; the call row moves up
  // while it is shown.
  void btnNameqthClick();
  // Field highlights: the caption of the focused field red, of a field under
  // the mouse maroon, the others teal; the read-only twins navy.
  void eCallEnter(QWidget* field);
  void eCallMouseMove(QWidget* field);
  void ResetLabelHighlights();
  // The field captions of colour `from` back to teal, `keep` left as it is.
  void CaptionsBackToTeal(const QLabel* keep, const QColor& from);
  void ColourEntryLabels();
  // The multiplier edits grey, then the entry's multiplier marked: red in
  // its new slot, or bold, underlined and green where it was worked before.
  void ShowWagMulti(const WagMultiShown& shown);
  // The caption label of an entry field; nullptr when it has none.
  QLabel* CaptionOf(QWidget* field) const;
  // The field that Enter moves to from `field`: the fixed moves past the
  // frequency row and the date and time, else the next typable entry edit
  // in tab order, from the first again after the last.
  QWidget* NextEnterField(QWidget* field) const;
  // The field that leaving the call moves to: the heard DOK when the sent
  // RST is typed, else the received RST, else the received number; nullptr
  // when none of them can be typed.
  QWidget* FieldAfterCall() const;
  // The focus on the first field of a new entry, its caption red.
  void FocusFirstEntryField();
  // The contest note with a line for the entry's call, or for the last
  // QSO's partner when no call is typed.
  void btnNotizClick();
  // The list windows, the charts and the edit dialog.
  void btnKorrekturClick();
  void btnCallsucheClick();
  void btnauswertungClick();
  void btnAendernClick();
  void btnBandlisteClick();
  // The QSO of the browser's row edited in the dialog "QSO ändern"
  // (eingabewag2.cpp); a change of band or scoring renumbers and recounts.
  void EditWagQso(TqvBrow* browser);
  // A list window of the log (korrekturwag.cpp), at the place it had last.
  void ShowWagList(WagListMode mode, char band);
  // The evaluation charts (wagauswertung.cpp), at the place they had last.
  void ShowWagEvaluation();
  // After a QSO was deleted or its scoring changed: the log renumbered, the
  // totals and multipliers recounted and shown.
  void RenumberAndRecountWagLog();

  // Controls.
  QFrame* panelContLog;
  QFrame* panelEingabe;
  QFrame* panelmulties;
  QFrame* panelauswertung;
  QFrame* panelButtons;
  QFrame* PanelUnten;
  QLabel* lContestCaption;
  TqvEdit* ewagcall;
  QLabel* lewagcall;
  TqvEdit* eCall;
  TqvEdit* eRSTs1;
  TqvEdit* eRSTs2;
  TqvEdit* eCall2;
  TqvEdit* eRSTr1;
  TqvEdit* eRSTr2;
  TqvEdit* eFreq;
  TqvEdit* eName;
  TqvEdit* eQTH;
  TqvEdit* eDatum;
  TqvEdit* ezeit;
  QLabel* leCall;
  QLabel* leCall2;
  QLabel* leRSTs;
  QLabel* leRSTr;
  QLabel* lCall;
  QLabel* lRSTs1;
  QLabel* lRSTs2;
  QLabel* lCall2;
  QLabel* lRSTr1;
  QLabel* lRSTr2;
  QLabel* leDatum;
  QLabel* leZeit;
  QLabel* lDatum;
  QLabel* lZeit;
  QLabel* leMode;
  QLabel* lMode;
  QLabel* leBand;
  QLabel* lband;
  QLabel* leNummer;
  QLabel* lNummer;
  QLabel* leqso;
  QLabel* lqso;
  QLabel* lemulti;
  QLabel* lmulti;
  QLabel* lePunkte;
  QLabel* lPunkte;
  QLabel* leBandzeit;
  QLabel* lbandzeit;
  QLabel* lcallname;
  QLabel* lenter;
  QLabel* lQSLs;
  QLabel* leFreq;
  QLabel* leName;
  QLabel* leQTH;
  QListWidget* listband;
  QLabel* lQSO[5];
  QLabel* lMulti[5];
  QLabel* lpunkte[5];
  QLabel* Label28;
  QLabel* Label19;
  QLabel* Label20;
  QLabel* Label21;
  TqvBrow* Brow;
  QToolButton* btnClear;
  QToolButton* btnListe;
  QToolButton* btnNotiz;
  QToolButton* btnMode;
  QToolButton* btnBand;
  QToolButton* btnNameqth;
  QToolButton* btnKorrektur;
  QToolButton* btnCallsuche;
  QToolButton* btnauswertung;
  QToolButton* btnHilfe;
  QToolButton* btnbeenden;
  QToolButton* btnSpeichern;
  QToolButton* btnAendern;
  QToolButton* btnLoeschen;
  QToolButton* btnBandliste;
  QLabel* MenueBeenden;
  QPushButton* btnweitere;
  QLabel* lglobcall1;
  QLabel* lglobcall2;
  QLabel* lglobcall3;
  QTimer timerzeit;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildForm();
  void LayOutEntryPanel();
  void Place(QWidget* edit, QLabel* label, const WagPlace& place);
  void CreateMultiplierEdits(int count, int perRow, int width);
  void PositionListOnBand();

  std::vector<QLineEdit*> multiplierEdits_;
  bool filesOpen_ = false;
  bool exitDone_ = false, inFieldExit_ = false;
  // The field a refusal of the last field exit put the focus in.
  QWidget* refusedField_ = nullptr;
  // Leaving the call moves on to the exchange only when Enter or Tab left
  // it, not when a field was chosen by click or shortcut.
  bool moveOnFromCall_ = true;
  TFortschrittAusgabe* progress_ = nullptr;
  bool shown_ = false;
};

// Runs the WAG log window modally for the contest (the current record of
// the contest file) and returns when it has closed.
void RunWagLog(QWidget* mainWindow, std::int32_t contestNumber, char wagCategory);
