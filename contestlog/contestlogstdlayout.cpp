// The log window's panels follow the window's size, and the entry fields
// spread with the width of the entry panel.
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "contestlogstd.h"
#include "qvbitbtn.h"
#include "qvedit.h"

void TContestLogStd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TContestLogStd::FormResize() {
  const int w = width();
  const int h = height();
  if (btnweitere->isVisibleTo(this)) {
    btnweitere->move(btnweitere->x(), h - btnweitere->height() - 5);
    lCopyright->move(lCopyright->x(), btnweitere->y() - lCopyright->height() - 10);
  } else {
    lCopyright->move(lCopyright->x(), h - lCopyright->height() - 10);
  }
  lCopyright->show();

  if (w <= 800) {
    panelEingabe->resize(630, panelEingabe->height());
    panelContLog->resize(630, panelContLog->height());
  } else if (w > 950) {
    const int screenWidth = isMaximized() && screen() ? screen()->geometry().width() : w;
    panelContLog->setGeometry(220, panelContLog->y(), screenWidth - 270, panelContLog->height());
  }
  panelContLog->resize(panelContLog->width(), std::max(0, h - 10 - panelContLog->y()));
  if (h > 700) panelContLog->move(panelContLog->x(), MenueBeenden->y() + MenueBeenden->height());
  panelauswertung->move(panelauswertung->x(), panelContLog->y() + panelEingabe->y());
  if (h <= 600) {
    MenueBeenden->move(MenueBeenden->x(), 5);
    panelauswertung->move(panelauswertung->x(), MenueBeenden->y() + MenueBeenden->height() + 5);
  }
  panelEingabe->resize(panelContLog->width(), panelEingabe->height());
  panelButtons->resize(panelContLog->width(), panelButtons->height());
  ScaleEntryControls(panelEingabe, 0);
}

void TContestLogStd::ScaleEntryControls(QWidget* container, double factor) {
  if (container == panelEingabe)
    factor = static_cast<double>(panelEingabe->width()) / (panelmulties->x() + panelmulties->width() + 20);
  if (factor <= 0) return;
  for (QObject* child : container->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget) continue;
    const int left = static_cast<int>(std::lround(widget->x() * factor));
    if (qobject_cast<TqvEdit*>(widget)) {
      widget->setGeometry(left, widget->y(), static_cast<int>(std::lround(widget->width() * factor)),
                          widget->height());
    } else if (qobject_cast<QGroupBox*>(widget) || qobject_cast<QFrame*>(widget)) {
      if (qobject_cast<QLabel*>(widget)) {
        widget->move(left, widget->y());
        continue;
      }
      widget->setGeometry(left, widget->y(), static_cast<int>(std::lround(widget->width() * factor)),
                          widget->height());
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
