#include "contestlogstd.h"

#include <QApplication>
#include <algorithm>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <tuple>
#include <utility>

#include "bandtable.h"
#include "buildprofile.h"
#include "colourscheme.h"
#include "contestextrarecord.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "datatable.h"
#include "fieldexit.h"
#include "formfields.h"
#include "globalsettings.h"
#include "keystr.h"
#include "language.h"
#include "logopening.h"
#include "logscoring.h"
#include "logwindowsetup.h"
#include "lookupfiles.h"
#include "messageboxes.h"
#include "opdate.h"
#include "qtmodal.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "screencolour.h"
#include "screentext.h"
#include "shellerror.h"
#include "recorddoor.h"
#include "textroutines.h"
#include "virtualkeys.h"

namespace {

constexpr int kRecordIdKey = 4;

ContestRecord BufferedContest() { return ContestDoor().Load(); }

ContestExtraRecord BufferedExtra() { return ContestExtraDoor().Load(); }

std::string Text(const QLineEdit& edit) { return ToCp1252(edit.text()); }

// A new, cleared entry: no date and no time yet.
ContestQsoRecord ClearedEntry() {
  ContestQsoRecord record;
  record.QsoDate = -1;
  record.QsoTime = -1;
  return record;
}

}  // namespace

TContestLogStd::TContestLogStd(std::int32_t contestNumber, const ContestRuleSet& ruleSet)
    : QDialog(nullptr),
      ContestNumber(contestNumber),
      RuleSet(ruleSet) {
  BuildForm();
  FormCreate();
}

TContestLogStd::~TContestLogStd() { FormDestroy(); }

// The beam heading and its caption stand under the QSO number and its
// caption, inside the entry panel, as wide as the widest heading.
static void PlaceBeamHeading(QLabel& numberCaption, const QLabel& number, QLabel& beamCaption, QLabel& beam) {
  numberCaption.adjustSize();
  beamCaption.adjustSize();
  beam.resize(beam.fontMetrics().horizontalAdvance(QStringLiteral("360\u00B0")) + 4, beam.fontMetrics().height());
  // Under the number, and right of its own caption.
  beam.move(std::max(number.x(), numberCaption.x() + beamCaption.width() + 2),
            std::max(numberCaption.y() + numberCaption.height(), number.y() + number.height()) + 2);
  beamCaption.move(numberCaption.x(), beam.y() + beam.height() - beamCaption.height());
}

void TContestLogStd::FormCreate() {
  SetupLogWindow();
  // Contest 'a' opens its name and QTH fields at once.
  // The revised window leaves them closed: there the name is exchanged.
  if (code_ == 'a' && !CurrentBuildProfile().RevisedRoutines) btnNameqthClick();
}

bool TContestLogStd::Shown(const QWidget* widget) const { return widget->isVisibleTo(this); }

void TContestLogStd::SetupLogWindow() {
  const ContestRecord contest = BufferedContest();
  code_ = contest.ContestCode;
  // The revised window offers the DXCC choice by the contest's menu option,
  // which only the configuration dialog changes, never while the log is open.
  if (CurrentBuildProfile().RevisedRoutines) offerDxccChoice_ = contest.DxccMenuOption != 0;
  const bool german = LanguageFlag != 0;
  SetupScoring(contest);

  // 1. Colours and counters.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ColourOf(WindowColour));
  setPalette(palette);
  for (TqvEdit* edit : {eCall, eCall2, eRSTr1, eRSTs1}) edit->SlashedZero = false;
  LastQsoDate = -1;
  LastQsoTime = -1;
  BandTotals = {};

  // 2-4. Files: the QSO file with its band-change records cleaned, then the
  // lookup files.
  filesOpen_ = OpenContestLog(ContestNumber);
  if (filesOpen_) {
    ClearMarkerRecords();
    if (LogNeedsRenumbering()) RenumberLog();
  }
  OpenPrefixFile();
  OpenCallDataFile();
  OpenCallbookFile();

  // 5-6. Band, clock mode and caption.
  CurrentBand = RuleSet.BandLetters[0];
  AutoTime = contest.AutoTime != 0;
  setWindowTitle(FromCp1252(LogWindowCaption(contest.StationCall, contest.ContestName, german)));
  lContestCaption->setText(FromCp1252("Contest-Logbuch"));

  // 7. Band by the contest periods.
  if (contest.BandByTime) CurrentBand = BandByTime(RuleSet, CurrentBand, CurrentDateUTC(), CurrentTimeUTC());

  // 8-9. Pick lists and start mode.
  for (const std::string& mode : RuleSet.ModeNames)
    if (!mode.empty()) listmode->addItem(FromCp1252(mode));
  for (char band : RuleSet.BandLetters)
    if (band != 0) listband->addItem(FromCp1252(ToBaender::NameOfCode(band, false)));
  CurrentMode = StartMode(RuleSet, contest, !CurrentBuildProfile().OlderLogWindow);
  ShowFreeMode(false);

  // 10. Log list over the QSO file by record id.
  BindLogList();
  if (filesOpen_) Brow->Open(QsoTable, kRecordIdKey, 0, 0, LongToKeyStr(1), LongToKeyStr(999999999));
  Brow->Grid->setFocusPolicy(Qt::NoFocus);
  for (QWidget* w : {static_cast<QWidget*>(Brow->TopBar), static_cast<QWidget*>(Brow->BottomBar)}) w->hide();
  Brow->SetSortlistVisible(false);
  ApplyColourScheme(*this, Image2, lCopyright);
  Brow->NoDrag = true;

  // 11. A cleared entry.
  entry_ = ClearedEntry();
  EnterHint = PickLanguageText("<ET> = speichern", "<CR> = save");
  lenter->setText(FromCp1252(EnterHint));
  btnBand->setVisible(listband->count() > 1);
  btnMode->setVisible(listmode->count() > 1);

  // 12-20. Entry layout.
  LayoutEntry();
  LayoutExchangeFields();
  LayoutMultiplierGrid();

  // 21-22. Totals and the list on the band's last QSO.
  RescoreLog(true);
  if (LastLoggedBand != 0 && LastLoggedBand != CurrentBand) {
    CurrentBand = LastLoggedBand;
    RescoreLog(false);
  }
  CurrentBandName = ToBaender::NameOfCode(CurrentBand, false);
  PositionLogList();

  // 23. A cleared entry and the clock once.
  entry_ = ClearedEntry();
  timerzeitTimer();

  // 24-27. Buttons, banner, own call and score panel.
  btnweitere->show();
  lCopyright->setText(FromCp1252(RuleSet.TitleLine));
  const QString ownCall = FromCp1252(SlashZeros(contest.StationCall));
  for (QLabel* label : {lglobcall1, lglobcall2, lglobcall3}) label->setText(ownCall);
  panelButtonsResize();
  LayoutScorePanel();
  ReserveValueWidths();
  GiveLabelsTheirRoom(*panelEingabe);
  if (Panel2->isVisibleTo(panelEingabe)) GiveLabelsTheirRoom(*Panel2);
  GiveLabelsTheirRoom(*panelauswertung);
  // The frequency, name and QTH row is hidden while the room is given: its
  // captions, left of their fields, keep to their own text.
  for (QLabel* caption : {leFreq, leName, leQTH}) caption->resize(caption->sizeHint());
  if (CurrentBuildProfile().OlderLogWindow) {
    lbeam->hide();
    lebeam->hide();
  }

  InstallLabelColours();

  // 32. A digital start mode may be typed freely.
  if (contest.StartPr && LogWindowModeAllowed(RuleSet, "DIGITAL")) ShowFreeMode(true);
}

void TContestLogStd::ReserveValueWidths() {
  const auto reserve = [](QLabel* label, const std::string& text) { ReserveLabelWidth(*label, FromCp1252(text)); };
  // The score line and the score panel at their largest numbers, under the
  // name of each band.
  constexpr std::int32_t kMost = 99999999;
  std::array<std::int64_t, 256> most{};
  for (char band : RuleSet.BandLetters) {
    if (band == 0) continue;
    most[static_cast<unsigned char>(band)] = 99999;
    const BandScoreTexts t = ::ShowBandScore(RuleSet, code_, band, LanguageFlag == 0, kMost, kMost, kMost, kMost);
    for (const auto& [label, text] : {std::pair{lePunkte, t.PointsCaption}, {lemulti, t.MultiCaption},
                                      {leqso, t.QsoCaption}, {lPunkte, t.Points}, {lmulti, t.Multipliers},
                                      {lqso, t.Qsos}})
      reserve(label, text);
    reserve(lBand, ToBaender::NameOfCode(band, false));
  }
  const ScoreSummaryTexts t = ::ShowScoreSummary(RuleSet, code_, CurrentBand, most, most, most);
  for (int i = 0; i < 7; ++i)
    for (const auto& [label, text] : {std::pair{leQSO[i], t.Qsos[i]}, {leMulti[i], t.Multipliers[i]},
                                      {lePunkteBand[i], t.Points[i]}})
      reserve(label, text);
  for (const std::string& mode : RuleSet.ModeNames) reserve(lMode, mode);
}

void TContestLogStd::PlaceEnterHint() {
  // What stands on the hint's line: the captions and fields whose tops lie
  // in its upper half.
  const auto inTheWay = [this](int x) -> const QWidget* {
    const QRect hint(x, lenter->y(), lenter->width(), lenter->height());
    for (const QWidget* w : panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w == lenter || w->isHidden() || w->y() > hint.center().y()) continue;
      const auto* label = qobject_cast<const QLabel*>(w);
      if (!label && !qobject_cast<const TqvEdit*>(w)) continue;
      if (label && label->text().isEmpty()) continue;
      const QRect face = label ? QRect(w->pos(), label->sizeHint()) : w->geometry();
      if (face.intersects(hint)) return w;
    }
    return nullptr;
  };
  // The hint keeps its place where nothing stands in its way, else it moves
  // left past what does.
  int x = lenter->x();
  while (const QWidget* w = inTheWay(x)) {
    if (w->x() - lenter->width() - 4 < 0) return;
    x = w->x() - lenter->width() - 4;
  }
  lenter->move(x, lenter->y());
}

void TContestLogStd::LayoutEntry() {
  const int u = 17;
  const bool swl = RuleSet.SwlEntryFlag != 0;
  const ContestRecord contest = BufferedContest();
  panelEingabe->resize(630, 255);
  lenter->move(528, 4);
  leNummer->move(544, u + 6);
  lNummer->move(576, std::max(leNummer->y() + leNummer->height() - lNummer->height(),
                              lenter->y() + lenter->height() * 9 / 10));
  lebeam->move(leNummer->x(), leNummer->y() + leNummer->height());
  PlaceBeamHeading(*leNummer, *lNummer, *lebeam, *lbeam);
  lbeam->clear();

  const int row = u + 3;
  const int labels = u + 6;
  leCall->move(8, labels);
  eCall->setGeometry(56, row, 96, eCall->height());
  lCall->move(56, labels);
  lersts->move(160, labels);
  eRSTs1->setGeometry(160, row, 32, eRSTs1->height());
  eRSTs2->setGeometry(192, row, 48, eRSTs2->height());
  eRSTs3->setGeometry(240, row, 48, eRSTs3->height());
  eRSTs4->setGeometry(288, row, 48, eRSTs4->height());
  lRSTs1->move(208, labels);
  lRSTs2->move(232, labels);
  lerstr->move(360, labels);
  eRSTr1->setGeometry(400, row, 32, eRSTr1->height());
  eRSTr2->setGeometry(432, row, 48, eRSTr2->height());
  eRSTr3->setGeometry(480, row, 48, eRSTr3->height());
  eRSTr4->setGeometry(536, row, 64, eRSTr4->height());
  lRSTr1->move(408, labels);
  lRSTr2->move(432, labels);
  // A shown report is as wide as "599"; the serial or exchange beside it
  // moves right where the report needs more room.
  const int report = lRSTs1->fontMetrics().horizontalAdvance(QStringLiteral("599")) + 6;
  lRSTr1->move(std::min(lRSTr1->x(), eRSTr2->x() - report), labels);
  lRSTs2->move(std::max(lRSTs2->x(), lRSTs1->x() + report), labels);
  lRSTr2->move(std::max(lRSTr2->x(), lRSTr1->x() + report), labels);

  leCall2->move(8, 3 * u + 3);
  eCall2->setGeometry(56, 3 * u, 96, eCall2->height());
  // The frequency, name and QTH row (F9) under the call: each caption stands
  // left of its field, as the captions of the rows below do; above the
  // fields there is no room beside the call field.
  leFreq->move(8, 3 * u + 3);
  eFreq->setGeometry(56, 3 * u, 80, eFreq->height());
  int rowLeft = eFreq->x() + eFreq->width() + 8;
  for (auto [caption, field, width] : {std::tuple{leName, eName, 112}, std::tuple{leQTH, eQTH, 128}}) {
    caption->adjustSize();
    caption->move(rowLeft, 3 * u + 3);
    rowLeft += caption->width() + 4;
    field->setGeometry(rowLeft, 3 * u, width, field->height());
    rowLeft += width + 8;
  }
  leMode->move(8, 5 * u);
  lMode->move(56, 5 * u);
  leBand->move(8, 13 * u / 2);
  lBand->move(56, 13 * u / 2);
  leDatum->move(8, 8 * u);
  eDatum->setGeometry(56, 8 * u, 80, eDatum->height());
  leZeit->move(8, 19 * u / 2);
  ezeit->setGeometry(56, 19 * u / 2, 80, ezeit->height());
  lQSLs->move(8, 19 * u / 2 + 3 * u / 2);
  // Edits taller than the rows stand one under the other, the QSL caption
  // under them.
  if (ezeit->y() < eDatum->y() + eDatum->height()) {
    ezeit->move(ezeit->x(), eDatum->y() + eDatum->height());
    leZeit->move(leZeit->x(), ezeit->y() + leDatum->y() - eDatum->y());
    lQSLs->move(lQSLs->x(), std::max(lQSLs->y(), ezeit->y() + ezeit->height() + 2));
  }
  lenter->adjustSize();
  lenter->move(std::min(lenter->x(), panelEingabe->width() - lenter->width() - 2), lenter->y());

  leqso->move(160, 27 * u / 2);
  lqso->move(248, 27 * u / 2);
  lemulti->move(304, 27 * u / 2);
  lmulti->move(392, 27 * u / 2);
  lePunkte->move(456, 27 * u / 2);
  lPunkte->move(560, 27 * u / 2);
  panelmulties->setGeometry(152, 5 * u, 456, 8 * u);

  btnNameqth->setVisible(!swl);
  if (swl) btnKorrektur->move(btnNameqth->x(), btnKorrektur->y());
  leCall2->setVisible(swl);
  eCall2->setVisible(swl);

  // 13. Reports shown as labels when they are not typed.
  const bool sentTyped = contest.SentRstFree != 0;
  const bool receivedTyped = contest.ReceivedRstFree != 0;
  eRSTs1->setVisible(sentTyped);
  lRSTs1->setVisible(!sentTyped);
  eRSTr1->setVisible(receivedTyped);
  lRSTr1->setVisible(!receivedTyped);
  if (swl && !sentTyped) {
    eRSTs1->hide();
    eRSTr1->hide();
  }

  // 14. Two stations: the row beside the call and the row beside the
  // second call.
  if (swl) {
    lersts->setText("RSTs");
    lerstr->setText("RSTs2");
    eRSTs1->move(216, row);
    eRSTs2->move(248, row);
    eRSTs3->move(320, row);
    eRSTs4->move(384, row);
    lerstr->move(160, 3 * u + 3);
    eRSTr1->setGeometry(216, 3 * u, eRSTs1->width(), eRSTr1->height());
    eRSTr2->setGeometry(248, 3 * u, eRSTs2->width(), eRSTr2->height());
    eRSTr3->setGeometry(320, 3 * u, eRSTs2->width(), eRSTr3->height());
    eRSTr4->setGeometry(384, 3 * u, eRSTs2->width(), eRSTr4->height());
    QWidget* order[] = {eCall, eRSTs1, eRSTs2, eRSTs3, eRSTs4, eCall2, eRSTr1, eRSTr2, eRSTr3, eRSTr4};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  }

  // A caption standing on a typed report moves above it.
  for (auto [caption, field] : {std::pair{lersts, eRSTs1}, std::pair{lerstr, eRSTr1}}) {
    caption->adjustSize();
    if (!field->isHidden() && caption->geometry().intersects(field->geometry()))
      caption->move(field->x(), field->y() - caption->height() - 2);
  }
  lqsopartner->adjustSize();
  lcallname->adjustSize();
  lqsopartner->move(eCall->x(), eCall->y() - lqsopartner->height());
  lcallname->move(lqsopartner->pos());
  lcallname->hide();
}

void TContestLogStd::LayoutExchangeFields() {
  const bool swl = RuleSet.SwlEntryFlag != 0;
  LayoutSwitches switches;
  switches.UnlockSentExchange = BufferedExtra().RstUnlocked != 0;
  switches.MemberCaptionsIbfdDsw = !CurrentBuildProfile().OlderLogWindow;
  const ExchangeLayout layout = ComputeExchangeLayout(RuleSet, code_, switches);

  TqvEdit* sent[] = {eRSTs2, eRSTs3, eRSTs4};
  TqvEdit* received[] = {eRSTr2, eRSTr3, eRSTr4};
  QLabel* captions[] = {lRST2Name, lRST3Name, lRST4Name};
  for (int n = 0; n < 3; ++n) {
    sent[n]->setVisible(layout.SentVisible[n]);
    received[n]->setVisible(layout.ReceivedVisible[n]);
  }
  if (!swl) {
    int left = eRSTs2->x();
    for (int n = 0; n < 3; ++n) {
      if (!layout.SentVisible[n]) continue;
      sent[n]->setGeometry(left, sent[n]->y(), received[n]->width(), sent[n]->height());
      left += received[n]->width() + 2;
    }
  }
  // A row's read-only twin of field 1 shows only in place of a hidden edit.
  lRSTs2->setVisible(!layout.SentVisible[0]);
  lRSTr2->setVisible(!layout.ReceivedVisible[0]);
  if (layout.WideReceived1) eRSTr2->resize(72, eRSTr2->height());
  if (layout.WideSent1) eRSTs2->resize(72, eRSTs2->height());

  for (int n = 0; n < 3; ++n) {
    captions[n]->clear();
    if (!layout.ReceivedVisible[n]) {
      captions[n]->hide();
      continue;
    }
    captions[n]->setText(FromCp1252(layout.Captions[n]));
    const QWidget* above = swl ? sent[n] : received[n];
    captions[n]->adjustSize();
    captions[n]->move(received[n]->x(), above->y() - captions[n]->height() - 2);
    captions[n]->show();
  }
  // A caption wider than its field moves the fields right of it along.
  for (int n = 0; n + 1 < 3; ++n) {
    if (captions[n]->isHidden()) continue;
    const int shortfall = captions[n]->x() + captions[n]->width() + 4 - received[n + 1]->x();
    if (shortfall <= 0) continue;
    for (int m = n + 1; m < 3; ++m)
      for (QWidget* w : {static_cast<QWidget*>(received[m]), static_cast<QWidget*>(captions[m]),
                         static_cast<QWidget*>(swl ? sent[m] : nullptr)})
        if (w) w->move(w->x() + shortfall, w->y());
  }
  // The QSO number and its caption stand right of the received fields (a
  // third one puts them under it, below).
  int fieldsEnd = 0;
  for (int n = 0; n < 3; ++n)
    if (!received[n]->isHidden() && received[n]->y() < leNummer->y() + leNummer->height())
      fieldsEnd = std::max(fieldsEnd, received[n]->x() + received[n]->width() + 4);
  const bool numberUnderThird = layout.ReceivedVisible[2] && !swl;
  if (const int shortfall = fieldsEnd - leNummer->x(); shortfall > 0 && !numberUnderThird) {
    leNummer->move(leNummer->x() + shortfall, leNummer->y());
    lNummer->move(lNummer->x() + shortfall, lNummer->y());
    PlaceBeamHeading(*leNummer, *lNummer, *lebeam, *lbeam);
  }

  // 17. Score line captions.
  const ScoreLineCaptions score = ScoreCaptions(code_, RuleSet.MultiplierScope,
                                                ToBaender::NameOfCode(CurrentBand, false),
                                                LanguageFlag != 0);
  leqso->setText(FromCp1252(score.Qsos));
  lemulti->setText(FromCp1252(score.Multipliers));
  lePunkte->setText(FromCp1252(score.Points));

  PlaceEnterHint();

  // 28. A third received field takes the place of the Enter hint.
  if (numberUnderThird) {
    QFont font = lNummer->font();
    font.setPointSize(11);
    lNummer->setFont(font);
    lbeam->setFont(font);
    lenter->hide();
    // The number stands under the third received field, not on it.
    const int fieldBottom = eRSTr4->y() + eRSTr4->height() + 2;
    lNummer->resize(lNummer->width(), lNummer->fontMetrics().height());
    leNummer->move(leNummer->x(), std::max(eFreq->y(), fieldBottom));
    lNummer->move(lNummer->x(), std::max(leNummer->y() + leNummer->height() - lNummer->height(), fieldBottom));
    PlaceBeamHeading(*leNummer, *lNummer, *lebeam, *lbeam);
  }

  // 30. Contests 'I' and 'l' show frequency, name and QTH.
  if ((code_ == 'I' || code_ == 'l') && !swl)
    for (QWidget* w : std::initializer_list<QWidget*>{eFreq, leFreq, eName, leName, eQTH, leQTH}) w->show();
}

void TContestLogStd::LayoutMultiplierGrid() {
  const int u = 17;
  const bool dsw = code_ == 'p';
  const bool wide = code_ == 'H' || code_ == 'k' || code_ == 'p';
  const int columns = dsw ? 11 : 14;
  for (QLabel* label : MultiplierGrid) delete label;
  MultiplierGrid.clear();
  // The grid keeps its place in the panel where it fits there and moves up
  // and left as far as needed to show all its rows and columns.
  const int rows = 8;
  const int pitchX = dsw ? 40 : 32;
  const int pitchY = u - 1;
  MultiplierCellRoom = pitchX - 2;
  const int left = std::max(0, std::min(dsw ? 120 : 128, panelmulties->width() - columns * pitchX));
  const int top = std::max(0, std::min(4 * pitchY + u / 2, panelmulties->height() - rows * pitchY));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto* label = new QLabel(".", panelmulties);
      label->setGeometry(left + pitchX * c, top + r * pitchY, wide ? 36 : 28, u - 1);
      QFont font = label->font();
      font.setPointSize(8);
      font.setBold(!wide);
      label->setFont(font);
      SetWidgetTag(*label, 1000 + static_cast<int>(MultiplierGrid.size()));
      MultiplierGrid.push_back(label);
    }

  // 19. Without multipliers one row holds time, mode, band and date.
  if (!RuleSet.MultiplierKindSet.Empty()) {
    Panel2->hide();
    panelmulties->show();
    return;
  }
  panelmulties->hide();
  Panel2->setGeometry(48, panelmulties->y(), 512, 2 * u);
  Panel2->show();
  // The QSO number and the beam heading may reach into the row's top edge:
  // they stay in front of it.
  for (QWidget* w : std::initializer_list<QWidget*>{leNummer, lNummer, lebeam, lbeam}) w->raise();
  const int labels = u - 6;
  const int edits = u - 9;
  leZeit->setParent(Panel2);
  leZeit->move(8, labels);
  ezeit->setParent(Panel2);
  ezeit->move(48, edits);
  leMode->setParent(Panel2);
  leMode->move(160, labels);
  lMode->setParent(Panel2);
  lMode->move(208, labels);
  leBand->setParent(Panel2);
  leBand->move(272, labels);
  lBand->setParent(Panel2);
  lBand->move(312, labels);
  leDatum->setParent(Panel2);
  leDatum->move(384, labels);
  eDatum->setParent(Panel2);
  eDatum->setGeometry(432, edits, 72, eDatum->height());
  for (QWidget* w : std::initializer_list<QWidget*>{leZeit, ezeit, leMode, lMode, leBand, lBand, leDatum, eDatum})
    w->show();
  // The panel is as high as its edits.
  Panel2->resize(Panel2->width(), std::max(Panel2->height(), eDatum->y() + eDatum->height() + 2));
  for (QWidget* w : std::initializer_list<QWidget*>{leqso, lqso, lemulti, lmulti, lePunkte, lPunkte}) w->hide();
  panelEingabe->resize(panelEingabe->width(), 9 * u);
  lQSLs->move(Panel2->x() + 8, Panel2->y() + Panel2->height());
  if (code_ == '5') {
    lmulti->setText("    0");
    lemulti->setText("Postleitzahlregionen: ");
    lmulti->move(Panel2->x() + Panel2->width() - lmulti->width(), lQSLs->y());
    lemulti->move(lmulti->x() - lemulti->width(), lQSLs->y());
    lmulti->show();
    lemulti->show();
  }
}

void TContestLogStd::LayoutScorePanel() {
  const bool perBand = RuleSet.MultiplierScope == MultiplierScope::PerBand ||
                       RuleSet.MultiplierScope == MultiplierScope::ThirdMode;
  const bool noMultipliers = RuleSet.MultiplierKindSet.Empty();
  for (int i = 0; i < 7; ++i) {
    const char band = RuleSet.BandLetters[i];
    const QString name = band ? FromCp1252(ToBaender::NameOfCode(band, false)) : QString();
    for (QLabel* label : {lQSO[i], lPunkteBand[i], lMulti[i]}) label->setText(name);
    for (QLabel* label : {lQSO[i], leQSO[i], lPunkteBand[i], lePunkteBand[i]}) label->setVisible(band != 0);
    const bool multiRow = band != 0 && perBand && !noMultipliers;
    lMulti[i]->setVisible(multiRow);
    leMulti[i]->setVisible(multiRow);
  }
  Label11->setVisible(perBand && !noMultipliers);
  Label24->setVisible(perBand && !noMultipliers);
  if (noMultipliers) {
    // The point rows take the places of the multiplier rows.
    Label27->move(Label27->x(), Label11->y());
    Label30->move(Label30->x(), Label24->y());
    for (int i = 0; i < 7; ++i) {
      lPunkteBand[i]->move(lPunkteBand[i]->x(), lMulti[i]->y());
      lePunkteBand[i]->move(lePunkteBand[i]->x(), leMulti[i]->y());
    }
    // The totals follow the last point row, and the panel ends under them.
    int top = lPunkteBand[6]->y() + 20;
    for (QLabel* total : {Label28, Label19, Label20, Label21}) {
      total->move(total->x(), top);
      top += 16;
    }
    panelauswertung->resize(panelauswertung->width(), top + 4);
  } else if (!perBand) {
    // No multiplier rows per band: the points block moves up.
    for (QLabel* label : {Label27, Label30, Label28, Label19, Label20, Label21})
      label->move(label->x(), label->y() - 115);
    for (int i = 0; i < 7; ++i)
      for (QLabel* label : {lPunkteBand[i], lePunkteBand[i]}) label->move(label->x(), label->y() - 115);
    panelauswertung->resize(panelauswertung->width(), panelauswertung->height() - 115);
  }
  btnauswertung->setVisible(RuleSet.AgeOverviewOffered != 0);
}

void TContestLogStd::PositionLogList() {
  if (!filesOpen_ || CurrentBand == 0) return;
  if (FindLastQsoOfBand(CurrentBand)) Brow->GotoKey(BuildKey(QsoTable, Brow->GetKeyNr()), CurrentRef(QsoTable));
}

void TContestLogStd::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!shownOnce_) {
    shownOnce_ = true;
    FormShow();
  }
}

void TContestLogStd::FormShow() {
  FormResize();
  FormResize();
  QCoreApplication::processEvents();
  if (MainWindow) HideOnceActive(*this, *MainWindow);
  ShowBandScore();
  timerzeit->start();
}

void TContestLogStd::FormDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  timerzeit->stop();
  // No field exit and no colour change runs while the window goes away.
  for (TqvEdit* edit : EntryEdits()) edit->removeEventFilter(this);
  // 1. The member list of contest 'k' back into its file.
  WriteBackMemberList();
  delete hoverFilter_;
  hoverFilter_ = nullptr;
  // 2. Column widths into the contest record; both records back into
  // their buffers.
  ContestDoor().Change([this](ContestRecord& contest) {
    const int columns = Brow->Grid->model() ? Brow->Grid->model()->columnCount() : 0;
    for (int c = 0; c < static_cast<int>(contest.LogColumnWidths.size()) && c < columns; ++c)
      contest.LogColumnWidths[c] = static_cast<std::int16_t>(Brow->Grid->columnWidth(c));
  });
  // 3. The main window again.
  if (MainWindow) MainWindow->show();
  QCoreApplication::processEvents();
  // 4-5. Totals, files, numbering.
  RecountContestTotals();
  CloseCallbookFile();
  CloseCallDataFile();
  ClosePrefixFile();
  RenumberLog();
  if (filesOpen_) CloseContestLog();
  filesOpen_ = false;
}

void TContestLogStd::SetActiveControl(QWidget* control) {
  activeControl_ = control;
  if (!control) return;
  control->setFocus(Qt::OtherFocusReason);
  // A field moved to selects its text (TqvEdit on its focus-in), also when
  // it had the focus already, and also while a box has the window inactive:
  // the focus then comes back with the window, which selects nothing.
  // A store on the way has moved the focus on to the next entry.
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && focusWidget() == edit) edit->selectAll();
}

std::vector<TqvEdit*> TContestLogStd::EntryEdits() const {
  return {eCall,  eCall2, eRSTs1, eRSTs2, eRSTs3, eRSTs4, eRSTr1, eRSTr2,
          eRSTr3, eRSTr4, eDatum, ezeit,  eFreq,  eName,  eQTH,   emode};
}

EntryFields TContestLogStd::ReadEntryFields() const {
  EntryFields f;
  f.Call = Text(*eCall);
  f.Call2 = Text(*eCall2);
  f.Date = Text(*eDatum);
  f.Time = Text(*ezeit);
  f.Name = Text(*eName);
  f.Qth = Text(*eQTH);
  f.NameEditable = Shown(eName) && eName->isEnabled();
  f.QthEditable = Shown(eQTH) && eQTH->isEnabled();
  float frequency = 0;
  eFreq->GetValue(frequency);
  f.Frequency = frequency;
  const TqvEdit* sent[] = {eRSTs1, eRSTs2, eRSTs3, eRSTs4};
  const TqvEdit* received[] = {eRSTr1, eRSTr2, eRSTr3, eRSTr4};
  for (int i = 0; i < 4; ++i) {
    f.SentRow[i] = Text(*sent[i]);
    f.ReceivedRow[i] = Text(*received[i]);
  }
  const bool swl = RuleSet.SwlEntryFlag != 0;
  for (int n = 0; n < 3; ++n)
    f.ReceivedFieldFocused[n] = activeControl_ != nullptr &&
                                (activeControl_ == received[n + 1] || (swl && activeControl_ == sent[n + 1]));
  return f;
}

void TContestLogStd::StoreEntry(const ContestQsoRecord& record) {
  Q_ASSERT(!entryLent_);
  entry_ = record;
}

void TContestLogStd::WithEntryInBuffer(const std::function<void()>& call) {
  Q_ASSERT(!entryLent_);
  if (!QsoBuffer) return;
  entryLent_ = true;
  QsoDoor().Store(entry_);
  call();
  entry_ = QsoDoor().Load();
  entryLent_ = false;
}

void TContestLogStd::AssertEntryOwned() const {
  Q_ASSERT(!entryLent_);
  Q_ASSERT(entry_.Band == CurrentBand);
}

void TContestLogStd::EntryToRecord() {
  if (inEntryToRecord_ || !QsoBuffer) return;
  inEntryToRecord_ = true;
  EntryContext context;
  context.Rules = &RuleSet;
  context.ContestCode = code_;
  context.CurrentBand = CurrentBand;
  context.NameCaseStyle = NameCaseStyle;
  context.Revised = CurrentBuildProfile().RevisedRoutines;
  ContestQsoRecord record = entry_;
  const EntryResult result = ApplyEntryToRecord(ReadEntryFields(), context, Entry, record);
  StoreEntry(record);
  // A completed date or time goes back into its field; a text that does not
  // read stays as typed, for the operator to mend.
  if (record.QsoDate >= 1 && Text(*eDatum) != result.CompletedDate) eDatum->SetValue(result.CompletedDate);
  if (record.QsoTime >= 0 && Text(*ezeit) != result.CompletedTime) ezeit->SetValue(result.CompletedTime);
  for (const std::string& message : result.Messages) ShowInputError("Ung\xFCltige Daten!", message);
  inEntryToRecord_ = false;
}

void TContestLogStd::EntryFieldExit(QWidget* sender) {
  // Enter asks only this exit to store: a field left on the way, while the
  // store moves the focus on to the next entry, asks nothing.
  const bool enter = EnterPressed == 1;
  EnterPressed = 0;
  EntryToRecord();
  const std::vector<TqvEdit*> edits = EntryEdits();
  const auto found = std::find(edits.begin(), edits.end(), sender);
  if (found != edits.end()) {
    ShownFields shown;
    shown.ReceivedReport = Shown(eRSTr1);
    shown.ReceivedField1 = Shown(eRSTr2);
    shown.ReceivedField2 = Shown(eRSTr3);
    shown.ReceivedField3 = Shown(eRSTr4);
    shown.Time = Shown(ezeit);
    shown.Qth = Shown(eQTH);
    const auto field = static_cast<EntryField>(found - edits.begin());
    const FieldExitSteps steps = FieldExit(field, shown, RuleSet.SwlEntryFlag != 0);
    if (steps.CheckDuplicate) CheckDuplicate();
    if (steps.RefreshMultiplier) RefreshEntryMultiplier();
    if (steps.Prefill) PrefillExchange();
    if (steps.NormaliseFrequency) NormaliseEntryFrequency();
    // The focus on its way to a refused entry's fault asks nothing again.
    if (steps.MayStore && !toFault_ && CheckDuplicateBeforeSave(enter) && enter) btnSpeichernClick();
  }
  ShowQsoRecordInEntry();
  EnterPressed = 0;
}

void TContestLogStd::NormaliseEntryFrequency() {
  if (!QsoBuffer) return;
  ContestQsoRecord record = entry_;
  record.Frequency = static_cast<float>(ToBaender::NormalizeFrequency(record.Frequency, false));
  const char band = ToBaender::CodeOfFrequency(record.Frequency);
  if (band == ' ') record.Frequency = static_cast<float>(ToBaender::FrequencyOfCode(CurrentBand));
  StoreEntry(record);
  if (band != ' ' && band != CurrentBand) SwitchBand(band);
}

TContestLogStd::SeenKey TContestLogStd::Seen(const QKeyEvent& press) {
  return {&press, press.timestamp(), press.key()};
}

bool TContestLogStd::WasSeen(const QKeyEvent& press) const {
  return keySeen_.event == &press && keySeen_.timestamp == press.timestamp() && keySeen_.key == press.key();
}

bool TContestLogStd::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
      !WasSeen(*static_cast<QKeyEvent*>(event)))
    keySeen_ = {};
  if (CommandEvent(watched, event)) return true;
  auto* edit = qobject_cast<TqvEdit*>(watched);
  const std::vector<TqvEdit*> edits = EntryEdits();
  if (!edit || std::find(edits.begin(), edits.end(), edit) == edits.end()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      // The window's key handler first, then the field's; a key either
      // takes (sets to 0) does not reach the field. Typed characters pass
      // the field's character filter last.
      auto* press = static_cast<QKeyEvent*>(event);
      int key = VirtualKeyCode(*press);
      if (key != 0) {
        FormKeyDown(key, ShiftStateOf(press->modifiers()));
        if (key != 0) eCallKeyDown(edit, key);
        if (key == 0) return true;
        keySeen_ = Seen(*press);
      }
      if (EntryKeyPress(edit, press->text())) return true;
      break;
    }
    case QEvent::FocusIn:
      activeControl_ = edit;
      SetEntryMode(true);
      break;
    case QEvent::FocusOut: {
      // A window or menu that takes the focus for a while is no exit.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
          reason == Qt::MenuBarFocusReason)
        break;
      if (activeControl_ == edit) {
        QWidget* next = QApplication::focusWidget();
        activeControl_ = next && next != edit && isAncestorOf(next) ? next : nullptr;
      }
      EntryFieldExit(edit);
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TContestLogStd::keyPressEvent(QKeyEvent* event) {
  // The dialog's own Enter and Esc handling stays off: the keys belong to
  // the window's key handler, and Enter to the focused control. A key that
  // the handler saw on its way to a control goes on to that control once,
  // never back to the handler (F11 would show the age overview twice).
  int key = VirtualKeyCode(*event);
  const bool seen = WasSeen(*event);
  keySeen_ = {};
  if (!seen) FormKeyDown(key, ShiftStateOf(event->modifiers()));
  if (key == VK_RETURN) btndefaultClick();
  if (key == VK_RETURN || key == VK_ESCAPE || key == 0) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TContestLogStd::CommandEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && (watched == listband || watched == listmode || watched == Brow->Grid)) {
    auto* press = static_cast<QKeyEvent*>(event);
    int key = VirtualKeyCode(*press);
    FormKeyDown(key, ShiftStateOf(press->modifiers()));
    if (key != 0 && watched != Brow->Grid) ListKeyDown(static_cast<QListWidget*>(watched), key);
    if (key != 0) keySeen_ = Seen(*press);
    return key == 0;
  }
  if (type == QEvent::MouseButtonRelease && watched == lQSLs) {
    lQSLsClick();
    return true;
  }
  if (type == QEvent::MouseButtonRelease && watched == MenueBeenden) {
    accept();
    return true;
  }
  if (type == QEvent::MouseButtonRelease && watched == lCopyright) {
    lCopyrightClick();
    return true;
  }
  if (type == QEvent::MouseButtonPress && (watched == eRSTs1 || watched == eRSTr1)) {
    ReportMouseDown(static_cast<TqvEdit*>(watched), event);
    return true;
  }
  if (type == QEvent::MouseButtonPress && (watched == lContestCaption || watched == PanelDXOben))
    BrowEnter();
  if ((type == QEvent::FocusIn && watched == Brow->Grid) ||
      (type == QEvent::MouseButtonPress && watched == Brow->Grid->viewport()))
    BrowEnter();
  if (type == QEvent::MouseButtonPress && watched == panelEingabe) panelEingabeClick();
  return false;
}

void RunStdContestLog(QWidget* mainWindow, std::int32_t contestNumber, const ContestRuleSet& ruleSet) {
  auto window = std::make_unique<TContestLogStd>(contestNumber, ruleSet);
  window->MainWindow = mainWindow;
  if (mainWindow && mainWindow->isMaximized()) {
    window->move(0, 0);
    window->setWindowState(Qt::WindowMaximized);
  } else if (mainWindow) {
    window->setWindowState(mainWindow->windowState());
    window->setGeometry(mainWindow->geometry());
  }
  window->PrepareNextQso();
  ShowModal(*window);
}
