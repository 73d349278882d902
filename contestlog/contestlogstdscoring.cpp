// The log window's scoring: the points of a QSO, the multipliers of the
// entry, the totals after a rescore or a save, the score panel, and the
// stored totals written at closing. LogScoring (contestlog_logic) holds the
// state and decides; these methods feed it the window's facts and show its
// answers.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <limits>
#include <optional>

#include "buildprofile.h"
#include "changedonly.h"
#include "contestextrarecord.h"
#include "contestlogstd.h"
#include "contestqsorecord.h"
#include "contestrecord.h"
#include "datafileopen.h"
#include "globalsettings.h"
#include "language.h"
#include "logopening.h"
#include "programbuild.h"
#include "programdirectory.h"
#include "progresswindow.h"
#include "recorddoor.h"
#include "scorepanel.h"
#include "screentext.h"
#include "stdprogress.h"

namespace {

std::int32_t Saturated32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// A value of the multiplier grid drawn at 8 points, or smaller down to 6
// points where it is wider than the room a cell has; its label takes its
// text's width within that room, never reaching into the next cell.
void FitInCell(QLabel& label, int room) {
  QFont font = label.font();
  font.setPointSize(8);
  while (font.pointSize() > 6 && QFontMetrics(font).horizontalAdvance(label.text()) > room)
    font.setPointSize(font.pointSize() - 1);
  if (font != label.font()) label.setFont(font);
  const int width = std::min(room, label.sizeHint().width());
  if (label.width() != width) label.resize(width, label.height());
}

}  // namespace

void TContestLogStd::SetupScoring(const ContestRecord& contest) {
  scoringSetup_ = {};
  ScoringContext& c = scoringSetup_.Context;
  c.Rules = RuleSet;
  c.ContestCode = contest.ContestCode;
  c.FromDistrictU = contest.YesNo;
  c.Build = CurrentBuild();
  if (contest.ContestCode == 'p') {
    dswMembers_ = std::make_unique<MemberFile>(ProgramDirectory + "dsw.csv");
    c.Members = dswMembers_.get();
  }
  c.OwnDok = contest.StationDok;
  scoringSetup_.Category = contest.Category;
  scoringSetup_.OwnLocator = OwnLocator;
  scoringSetup_.Clubs = &clubCalls_;
  scoring_ = std::make_unique<LogScoring>(scoringSetup_);
}

void TContestLogStd::TakeScoringState() {
  if (!scoring_) return;
  const MultiplierTally& tally = scoring_->Tally();
  const std::array<std::int64_t, 256> multipliers = scoring_->Entry().BandMultipliers();
  for (std::size_t b = 0; b < 256; ++b) {
    BandTotals.Points[b] = Saturated32(tally.BandPoints()[b]);
    BandTotals.Qsos[b] = Saturated32(tally.BandQsos()[b]);
    BandTotals.Multipliers[b] = Saturated32(multipliers[b]);
  }
  const auto band = static_cast<unsigned char>(CurrentBand);
  QsoCounter = tally.QsoCounter();
  CurrentBandPoints = BandTotals.Points[band];
  CurrentBandQsos = BandTotals.Qsos[band];
  CurrentMultipliers = Saturated32(scoring_->Entry().CurrentMultipliers(CurrentBand));
}

// The lists are rebuilt from the stored log (the entry's tentative values
// withdrawn); the full form also scores every QSO again and finds the band
// of the last QSO. The tally is kept per band, so a band switch needs no walk.
void TContestLogStd::RescoreLog(bool recountPoints) {
  if (!scoring_) return;
  scoring_->Entry().WithdrawEntryMultipliers();
  if (recountPoints && FilesOpen()) {
    scoring_->RescoreLog(true);
    LastLoggedBand = FindLastLoggedBand();
  }
  TakeScoringState();
  ShowScoreSummary();
}

void TContestLogStd::WithdrawEntryMultipliers() {
  if (!scoring_) return;
  scoring_->Entry().WithdrawEntryMultipliers();
  TakeScoringState();
}

void TContestLogStd::DetermineMultiplier(ContestQsoRecord& qso) {
  if (!scoring_) return;
  scoring_->DetermineMultiplier(qso, CurrentBand);
  TakeScoringState();
}

void TContestLogStd::RefreshEntryMultiplier() {
  if (!scoring_ || !QsoBuffer) return;
  WithEntryInBuffer([this] { scoring_->RefreshEntryMultiplier(CurrentBand); });
  TakeScoringState();
}

bool TContestLogStd::DetermineQsoPrefix() {
  if (!scoring_ || !QsoBuffer) return true;
  bool found = false;
  WithEntryInBuffer([&] { found = DeterminePrefixInBuffer(); });
  return found;
}

bool TContestLogStd::DeterminePrefixOf(ContestQsoRecord& qso) {
  if (!scoring_ || !QsoBuffer) return true;
  QsoDoor().Store(qso);
  const bool found = DeterminePrefixInBuffer();
  qso = QsoDoor().Load();
  return found;
}

bool TContestLogStd::DeterminePrefixInBuffer() {
  PrefixFileDxccSource dxcc(offerDxccChoice_);
  return scoring_->DetermineQsoPrefix(dxcc, DxccChoiceMade);
}

void TContestLogStd::ShowScoreSummary() {
  if (!scoring_ || panelsHeld_) return;
  const MultiplierTally& tally = scoring_->Tally();
  const ScoreSummaryTexts t = ::ShowScoreSummary(RuleSet, code_, CurrentBand, tally.BandPoints(), tally.BandQsos(),
                                                 scoring_->Entry().BandMultipliers());
  // Yellow and light grey on a dark panel; on a light one, amber and dark
  // grey, which can be read there.
  const QColor background = panelauswertung->palette().color(panelauswertung->backgroundRole());
  const bool light = qGray(background.rgb()) > 160;
  const QColor current = light ? QColor(160, 96, 0) : QColor(Qt::yellow);
  const QColor other = light ? QColor(112, 112, 112) : QColor(192, 192, 192);
  for (int i = 0; i < 7; ++i) {
    leQSO[i]->setText(FromCp1252(t.Qsos[i]));
    leMulti[i]->setText(FromCp1252(t.Multipliers[i]));
    lePunkteBand[i]->setText(FromCp1252(t.Points[i]));
    const QColor colour = i == t.CurrentPosition ? current : other;
    for (QLabel* label : {lQSO[i], leQSO[i], lMulti[i], leMulti[i], lPunkteBand[i], lePunkteBand[i]})
      SetColourIfChanged(*label, QPalette::WindowText, colour);
  }
  Label28->setText(FromCp1252(t.QsoTotal));
  Label19->setText(FromCp1252(t.MultiplierTotal));
  Label20->setText(FromCp1252(t.PointsTotal));
  Label20->setVisible(t.PointsTotalVisible);
  Label21->setText(FromCp1252(t.Score));
  Label21->setVisible(t.ScoreVisible);
}

void TContestLogStd::ShowBandScore() {
  if (!scoring_ || panelsHeld_) return;
  const BandScoreTexts t = ::ShowBandScore(RuleSet, code_, CurrentBand, LanguageFlag == 0, CurrentBandPoints,
                                           CurrentMultipliers, CurrentBandQsos, QsoCounter);
  lePunkte->setText(FromCp1252(t.PointsCaption));
  lemulti->setText(FromCp1252(t.MultiCaption));
  leqso->setText(FromCp1252(t.QsoCaption));
  lPunkte->setText(FromCp1252(t.Points));
  lmulti->setText(FromCp1252(t.Multipliers));
  lqso->setText(FromCp1252(t.Qsos));
  lNummer->setText(FromCp1252(t.QsoNumber));
  ShowMultiplierPanel();
  ShowScoreSummary();
}

// Every label shows "." in grey until a value takes it; the entry's new
// values are red, its values worked before green and underlined. Each label
// is given its final look once, and only what differs is set.
void TContestLogStd::ShowMultiplierPanel() {
  const bool plain = code_ == 'H' || code_ == 'k' || code_ == 'p';
  const bool plainMarks = code_ == 'H' || code_ == 'k';
  const QColor grey(128, 128, 128);
  const std::vector<ShownMultiplier> values = MergedPanelValues(scoring_->Entry(), CurrentBand, MultiplierGrid.size());
  for (std::size_t i = 0; i < MultiplierGrid.size(); ++i) {
    QLabel& label = *MultiplierGrid[i];
    const int room = MultiplierCellRoom;
    if (i >= values.size()) {
      label.setText(".");
      SetColourIfChanged(label, QPalette::WindowText, grey);
      SetFontStyleIfChanged(label, !plain, false);
      FitInCell(label, room);
      continue;
    }
    label.setText(FromCp1252(values[i].Value));
    if (values[i].Mark == 2) {
      SetColourIfChanged(label, QPalette::WindowText, Qt::darkGreen);
      SetFontStyleIfChanged(label, !plainMarks, true);
    } else if (values[i].Mark == 1) {
      SetColourIfChanged(label, QPalette::WindowText, Qt::red);
      SetFontStyleIfChanged(label, !plainMarks, false);
    } else {
      SetColourIfChanged(label, QPalette::WindowText, grey);
      SetFontStyleIfChanged(label, !plain, false);
    }
    FitInCell(label, room);
  }
}

void TContestLogStd::RecountContestTotals() {
  if (!scoring_ || !FilesOpen()) return;
  ContestRecord contest = ContestDoor().Load();
  ContestExtraRecord extra = ContestExtraDoor().Load();
  StdProgress progress(this, kRecountCaption, kRecountProgressMaximum);
  scoring_->RecountContestTotals(contest, extra, [&progress](int position) { progress.Position(position); });
  ContestDoor().Store(contest);
  ContestExtraDoor().Store(extra);
}
