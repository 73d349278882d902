// The log window's panels follow the window's size, and the entry fields
// spread with the width of the entry panel.
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "changedonly.h"
#include "colourscheme.h"
#include "contestlogstd.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"

namespace {

// A plain panel or a group box; labels, lists and other framed controls
// are no panels.
bool IsPanel(const QWidget& widget) {
  return widget.metaObject() == &QFrame::staticMetaObject || widget.metaObject() == &QGroupBox::staticMetaObject;
}

}  // namespace

void TContestLogStd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TContestLogStd::FormResize() {
  const int w = width();
  const int h = height();
  lCopyright->adjustSize();
  // A maker line wider than the side column stands right of "weitere" (or
  // at the bottom), and the log panel ends above it.
  const bool besideButton = lCopyright->width() > Image2->width();
  if (btnweitere->isVisibleTo(this)) {
    btnweitere->move(btnweitere->x(), h - btnweitere->height() - 5);
    if (besideButton)
      lCopyright->move(btnweitere->x() + btnweitere->width() + 10,
                       btnweitere->y() + (btnweitere->height() - lCopyright->height()) / 2);
    else
      lCopyright->move(lCopyright->x(), btnweitere->y() - lCopyright->height() - 10);
  } else {
    lCopyright->move(besideButton ? Image2->width() + 10 : lCopyright->x(), h - lCopyright->height() - 10);
  }
  lCopyright->show();

  if (w <= 800) {
    panelEingabe->resize(630, panelEingabe->height());
    panelContLog->resize(630, panelContLog->height());
  } else if (w > 950) {
    const int screenWidth = isMaximized() && screen() ? screen()->geometry().width() : w;
    panelContLog->setGeometry(220, panelContLog->y(), screenWidth - 270, panelContLog->height());
  }
  const int bottom = besideButton ? std::min(lCopyright->y(), btnweitere->isVisibleTo(this) ? btnweitere->y() : h) - 5
                                  : h - 10;
  panelContLog->resize(panelContLog->width(), std::max(0, bottom - panelContLog->y()));
  if (h > 700) {
    const int menuBottom = MenueBeenden->y() + MenueBeenden->height();
    panelContLog->move(panelContLog->x(), menuBottom);
    if (panelContLog->height() > h - 2 * menuBottom)
      panelContLog->resize(panelContLog->width(), std::max(0, h - 2 * menuBottom));
  }
  if (panelContLog->y() + panelContLog->height() > bottom)
    panelContLog->resize(panelContLog->width(), std::max(0, bottom - panelContLog->y()));
  panelauswertung->move(panelauswertung->x(), panelContLog->y() + panelEingabe->y());
  if (h <= 600) {
    MenueBeenden->move(MenueBeenden->x(), 5);
    panelauswertung->move(panelauswertung->x(), MenueBeenden->y() + MenueBeenden->height() + 5);
  }
  // The import button stands under the score panel, whose height follows
  // the contest's rows.
  btnadifimport->move(btnadifimport->x(),
                      std::max(478, panelauswertung->isHidden() ? 0 : panelauswertung->y() + panelauswertung->height() + 2));
  panelEingabe->resize(panelContLog->width(), panelEingabe->height());
  panelButtons->resize(panelContLog->width(), panelButtons->height());
  FitUpperPanels();
  ScaleEntryControls(panelEingabe, 0);
  FitLogList();
}

void TContestLogStd::FitUpperPanels() {
  panelOben->setGeometry(0, 0, panelContLog->width(), panelEingabe->y() + panelEingabe->height());
  panelObenUntergrund->setGeometry(0, 0, panelContLog->width(), panelOben->height() + 5);
  // The caption bar spans the log panel.
  PanelDXOben->resize(panelContLog->width(), PanelDXOben->height());
}

// The log list fills the log panel under the button row, with its own
// buttons along its lower edge; a list of a new height recounts its rows.
void TContestLogStd::FitLogList() {
  auto* listPanel = panelContLog->findChild<QFrame*>("PanelUnten", Qt::FindDirectChildrenOnly);
  if (!listPanel) return;
  const int top = panelButtons->y() + panelButtons->height() + 5;
  listPanel->setGeometry(0, top, panelContLog->width(), std::max(0, panelContLog->height() - top));
  const int buttonsTop = std::max(0, listPanel->height() - btnAendern->height() - 2);
  Brow->setGeometry(0, 0, listPanel->width(), std::max(0, buttonsTop - 2));
  for (QToolButton* button : {btnAendern, btnLoeschen, btnBandliste}) button->move(button->x(), buttonsTop);
}

void TContestLogStd::ScaleEntryControls(QWidget* container, double factor) {
  if (container == panelEingabe)
    factor = static_cast<double>(panelEingabe->width()) / (panelmulties->x() + panelmulties->width() + 20);
  if (factor <= 0) return;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) continue;
    const int left = static_cast<int>(std::lround(widget->x() * factor));
    // The right edge is scaled as the left one, so that fields side by side
    // stay side by side whatever the rounding.
    const int width = static_cast<int>(std::lround((widget->x() + widget->width()) * factor)) - left;
    if (qobject_cast<TqvEdit*>(widget)) {
      widget->setGeometry(left, widget->y(), width, widget->height());
    } else if (IsPanel(*widget)) {
      widget->setGeometry(left, widget->y(), width, widget->height());
      ScaleEntryControls(widget, factor);
    } else if (qobject_cast<QLabel*>(widget)) {
      widget->move(left, widget->y());
    }
  }
  // Rounding must not leave the multiplier panel off its place, or every
  // further resize to the same width would move the fields again.
  if (container == panelEingabe)
    panelmulties->resize(panelEingabe->width() - 20 - panelmulties->x(), panelmulties->height());
}

void TContestLogStd::panelButtonsResize() {
  // Each button is as wide as its caption needs; the row keeps its order.
  const auto fit = [](QToolButton& button) {
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + 12;
    button.resize(std::max(56, needed), button.height());
  };
  int left = 2;
  for (QToolButton* button : {btnClear, btnListe, btnNotiz, btnMode, btnBand, btnNameqth, btnKorrektur, btnbeenden}) {
    if (button->isHidden()) continue;
    fit(*button);
    button->move(left, button->y());
    left += button->width() + 1;
  }
  // The help, call-search and evaluation buttons stand at the right end,
  // left of the own call. Where the row is too narrow for them, they take a
  // second row of their own, and the own call shows where it has room.
  std::vector<QToolButton*> right;
  for (const char* name : {"btnHilfe", "btnCallsuche", "btnauswertung"})
    if (auto* button = panelButtons->findChild<QToolButton*>(name, Qt::FindDirectChildrenOnly); button && !button->isHidden())
      right.push_back(button);
  int needed = 0;
  for (QToolButton* button : right) {
    fit(*button);
    needed += button->width() + 1;
  }
  const int width = panelButtons->width();
  const int rowHeight = 30;
  const bool oneRow = left + needed <= width - 2;
  if (panelButtons->height() != (oneRow ? 1 : 2) * rowHeight) panelButtons->resize(width, (oneRow ? 1 : 2) * rowHeight);
  for (QLabel* call : {lglobcall1, lglobcall2, lglobcall3}) call->adjustSize();
  lglobcall1->move(width - 10 - lglobcall1->width(), lglobcall1->y());
  lglobcall3->move(lglobcall1->x() + 1, lglobcall3->y());
  lglobcall2->move(lglobcall3->x() + 1, lglobcall2->y());
  int edge = lglobcall1->x() - 5;
  const bool callFits = edge - (oneRow ? needed : 0) >= left;
  for (QLabel* call : {lglobcall1, lglobcall2, lglobcall3}) call->setVisible(callFits);
  if (!oneRow || !callFits) edge = width - 2;
  for (QToolButton* button : right) {
    button->move(edge - button->width(), oneRow ? 2 : rowHeight + 2);
    edge = button->x() - 1;
  }
}

// ---- label colours

namespace {

const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kMaroon(128, 0, 0);

// Labels from this Tag on take no part in the field colours.
constexpr int kNoColourTag = 9999;

QColor FontColour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

void SetFontColour(QLabel& label, const QColor& colour) { SetColourIfChanged(label, QPalette::WindowText, colour); }

// Routes the mouse and focus events of the entry fields, their labels,
// the side menu and the maker label to the window's colour handlers.
class LabelColourFilter : public QObject {
 public:
  explicit LabelColourFilter(TContestLogStd& window) : QObject(&window), w_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool hover = type == QEvent::MouseMove || type == QEvent::Enter;
    if (watched == w_.panelButtons) {
      if (type == QEvent::Resize) w_.panelButtonsResize();
      return false;
    }
    if (auto* edit = qobject_cast<TqvEdit*>(watched)) {
      if (type == QEvent::FocusIn) w_.ColourEnteredField(edit);
      if (hover) w_.ColourHoveredField(edit);
      return false;
    }
    if (!hover) return false;
    if (watched == w_.lCopyright || watched == w_.Image2) {
      const bool underline = watched == w_.lCopyright;
      QFont font = w_.lCopyright->font();
      if (font.underline() != underline || !(font.resolveMask() & QFont::UnderlineResolved)) {
        font.setUnderline(underline);
        w_.lCopyright->setFont(font);
      }
    }
    if (auto* label = qobject_cast<QLabel*>(watched)) {
      const int tag = w_.LabelTag(*label);
      if (label->parentWidget() == &w_ && tag != 0 && tag % 100 == 0)
        w_.ColourSideMenu(label);
      else if (label->buddy())
        w_.ColourHoveredLabel(label);
    }
    return false;
  }

 private:
  TContestLogStd& w_;
};

}  // namespace

void TContestLogStd::InstallLabelColours() {
  // The labels that name an entry field.
  const std::pair<QLabel*, QWidget*> names[] = {
      {lersts, eRSTs1}, {lerstr, eRSTr1}, {lRST2Name, eRSTr2}, {lRST3Name, eRSTr3}, {lRST4Name, eRSTr4},
      {leFreq, eFreq},  {leName, eName},  {leQTH, eQTH},
  };
  for (const auto& [label, field] : names) label->setBuddy(field);
  if (hoverFilter_) return;
  hoverFilter_ = new LabelColourFilter(*this);
  panelButtons->installEventFilter(hoverFilter_);
  for (TqvEdit* edit : EntryEdits()) {
    edit->setMouseTracking(true);
    edit->installEventFilter(hoverFilter_);
  }
  taggedLabels_.clear();
  for (QLabel* label : findChildren<QLabel*>()) {
    label->setMouseTracking(true);
    label->installEventFilter(hoverFilter_);
    taggedLabels_.push_back({label, WidgetTag(*label)});
  }
  ResetLabelColours();
}

int TContestLogStd::LabelTag(const QLabel& label) const {
  for (const TaggedLabel& tagged : taggedLabels_)
    if (tagged.Label == &label) return tagged.Tag;
  return WidgetTag(label);
}

void TContestLogStd::ResetLabelColours() {
  for (const TaggedLabel& tagged : taggedLabels_) {
    QLabel* label = tagged.Label;
    if (!label || label == lContestCaption) continue;
    if (tagged.Tag == 97)
      SetFontColour(*label, kNavy);
    else if (tagged.Tag < 97 && label->buddy())
      SetFontColour(*label, kTeal);
  }
}

// Maroon labels of the entry fields turn teal, except those of `focused`.
void TContestLogStd::ResetHoverLabelsBut(const QWidget* focused) {
  for (const TaggedLabel& tagged : taggedLabels_) {
    QLabel* label = tagged.Label;
    if (!label || !label->buddy() || label->buddy() == focused || tagged.Tag >= kNoColourTag) continue;
    if (FontColour(*label) == kMaroon) SetFontColour(*label, kTeal);
  }
}

void TContestLogStd::ResetHoverLabels() { ResetHoverLabelsBut(ActiveControl()); }

void TContestLogStd::ColourEnteredField(QWidget* field) {
  // The entered field has the focus, also before the window has noted it.
  ResetHoverLabelsBut(field);
  for (const TaggedLabel& tagged : taggedLabels_)
    if (tagged.Label && tagged.Label->buddy() == field && tagged.Tag < kNoColourTag)
      SetFontColour(*tagged.Label, kRed);
}

void TContestLogStd::ColourHoveredField(QWidget* field) {
  ResetHoverLabels();
  if (field == ActiveControl()) return;
  for (const TaggedLabel& tagged : taggedLabels_)
    if (tagged.Label && tagged.Label->buddy() == field && tagged.Tag < kNoColourTag)
      SetFontColour(*tagged.Label, kMaroon);
}

void TContestLogStd::ColourHoveredLabel(QLabel* label) {
  ResetHoverLabels();
  if (label->buddy() != ActiveControl() && LabelTag(*label) < kNoColourTag) SetFontColour(*label, kMaroon);
}

void TContestLogStd::ColourSideMenu(QLabel* hovered) {
  for (const TaggedLabel& tagged : taggedLabels_) {
    QLabel* label = tagged.Label;
    if (!label || label->parentWidget() != this) continue;
    if (label != hovered && tagged.Tag != 0 && tagged.Tag % 100 == 0 && label->autoFillBackground())
      label->setAutoFillBackground(false);
  }
  if (LabelTag(*hovered) == 98) return;
  SetColourIfChanged(*hovered, QPalette::Window, kRed);
  hovered->setAutoFillBackground(true);
}
