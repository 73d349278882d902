// The WAG log window's entry fields: caption highlights, where Enter and
// leaving the call move the focus, and the frequency, name and QTH row.
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>

#include "changedonly.h"
#include "contestrecord.h"
#include "contlogwag.h"
#include "opstring.h"
#include "qvedit.h"
#include "recorddoor.h"

namespace {

const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kMaroon(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kGrey(128, 128, 128);

void MarkEdit(QLineEdit* edit, const QColor& colour, bool underline) {
  SetColourIfChanged(*edit, QPalette::Text, colour);
  SetFontStyleIfChanged(*edit, true, underline);
}

void Colour(QLabel* label, const QColor& colour) {
  if (label) SetColourIfChanged(*label, QPalette::WindowText, colour);
}

bool Typable(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

QLabel* TContestLogWAG::CaptionOf(QWidget* field) const {
  if (field == ewagcall) return lewagcall;
  if (field == eCall) return leCall;
  if (field == eRSTs1 || field == eRSTs2) return leRSTs;
  if (field == eCall2) return leCall2;
  if (field == eRSTr1 || field == eRSTr2) return leRSTr;
  if (field == eFreq) return leFreq;
  if (field == eName) return leName;
  if (field == eQTH) return leQTH;
  if (field == eDatum) return leDatum;
  if (field == ezeit) return leZeit;
  return nullptr;
}

void TContestLogWAG::CaptionsBackToTeal(const QLabel* keep, const QColor& from) {
  for (QLabel* caption : {lewagcall, leCall, leRSTs, leCall2, leRSTr, leFreq, leName, leQTH, leDatum, leZeit})
    if (caption != keep && caption->palette().color(QPalette::WindowText) == from) Colour(caption, kTeal);
}

void TContestLogWAG::ResetLabelHighlights() {
  // A caption shared by two fields stays as it is while either has the focus.
  CaptionsBackToTeal(CaptionOf(QApplication::focusWidget()), kMaroon);
}

void TContestLogWAG::ColourEntryLabels() {
  for (QLabel* caption : {lewagcall, leCall, leRSTs, leCall2, leRSTr, leFreq, leName, leQTH, leMode, leBand, leDatum,
                          leZeit, leNummer, leqso, lemulti, lePunkte, leBandzeit, lenter})
    Colour(caption, kTeal);
  for (QLabel* twin : {lCall, lRSTs1, lRSTs2, lCall2, lRSTr1, lRSTr2, lDatum, lZeit, lMode, lband, lNummer, lPunkte,
                       lmulti, lqso, lcallname})
    Colour(twin, kNavy);
  // The field being typed in keeps its red caption.
  Colour(CaptionOf(QApplication::focusWidget()), kRed);
}

void TContestLogWAG::eCallEnter(QWidget* field) {
  ResetLabelHighlights();
  // Enter runs the exit of the field it leaves before the focus moves: the
  // caption that exit left red turns back.
  QLabel* own = CaptionOf(field);
  CaptionsBackToTeal(own, kRed);
  Colour(own, kRed);
  SetWagEntryMode(true);
}

void TContestLogWAG::eCallMouseMove(QWidget* field) {
  ResetLabelHighlights();
  QLabel* caption = CaptionOf(field);
  if (caption && caption != CaptionOf(QApplication::focusWidget())) Colour(caption, kMaroon);
}

QWidget* TContestLogWAG::NextEnterField(QWidget* field) const {
  // The exchange's last field leads to the time, the time to the date.
  const bool exchangeEnd = WagCategory == 'E' ? field == eCall2 : field == eRSTr2;
  if (exchangeEnd && !eFreq->isVisible() && Typable(ezeit)) return ezeit;
  if (field == eQTH && Typable(ezeit)) return ezeit;
  if (field == ezeit && Typable(eDatum)) return eDatum;
  const QWidget* const order[] = {ewagcall, eCall, eRSTs1, eRSTs2, eCall2, eRSTr1, eRSTr2, eFreq, eName, eQTH,
                                  eDatum,   ezeit};
  const auto* at = std::find(std::begin(order), std::end(order), field);
  const auto* from = at == std::end(order) ? std::begin(order) : at + 1;
  for (const auto* it = from; it != std::end(order); ++it)
    if (Typable(*it)) return const_cast<QWidget*>(*it);
  for (const auto* it = std::begin(order); it != from; ++it)
    if (Typable(*it)) return const_cast<QWidget*>(*it);
  return nullptr;
}

QWidget* TContestLogWAG::FieldAfterCall() const {
  if (ContestDoor().Load().SentRstFree != 0 && Typable(eRSTs2)) return eRSTs2;
  if (Typable(eRSTr1)) return eRSTr1;
  if (Typable(eRSTr2)) return eRSTr2;
  return nullptr;
}

void TContestLogWAG::FocusFirstEntryField() {
  TqvEdit* first = OneFieldEntry ? ewagcall : eCall;
  first->setFocus();
  Colour(CaptionOf(first), kRed);
}

void TContestLogWAG::btnNameqthClick() {
  listband->setVisible(false);
  const bool show = !eFreq->isVisible();
  for (QWidget* w : std::initializer_list<QWidget*>{leFreq, eFreq, leName, eName, leQTH, eQTH}) w->setVisible(show);
  // The row takes a row of its own under the call row: what stands from its
  // top down or reaches into it from below the call row moves one row lower
  // while it is open, and the panel grows.
  const int shift = show ? EntryRowPitch : -EntryRowPitch;
  for (QWidget* w : panelEingabe->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == leFreq || w == eFreq || w == leName || w == eName || w == leQTH || w == eQTH || w == listband) continue;
    if (w->y() >= FreqRowTop || (w->y() > CallRowTop && w->y() + w->height() > FreqRowTop))
      w->move(w->x(), w->y() + shift);
  }
  panelEingabe->setFixedHeight(panelEingabe->height() + shift);
  lcallname->setVisible(!show);
}

void TContestLogWAG::ShowWagMulti(const WagMultiShown& shown) {
  const std::string text = TrimBlanks(shown.Text);
  for (int i = 1; QLineEdit* edit = MultiplierEdit(i); ++i) {
    const auto slot = static_cast<std::size_t>(i - 1);
    const std::string listed = Score.ByPrefix() ? Score.PrefixMultiList[slot]
                                                : std::string(1, Score.DistrictLetterList[slot]);
    if (shown.Worked && !text.empty() && TrimBlanks(listed) == text)
      MarkEdit(edit, kGreen, true);
    else if (!shown.Worked && i == shown.Slot)
      MarkEdit(edit, kRed, false);
    else
      MarkEdit(edit, kGrey, false);
  }
}
