/*
 * Shows TFortschrittAusgabe as the progress window for as long as the object lives, with the wait
 * cursor set in the constructor and restored in the destructor.
 */
#include "stdprogress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "progresswindow.h"
#include "screentext.h"

StdProgress::StdProgress(QWidget* owner, const char* caption, int maximum)
    : window_(std::make_unique<TFortschrittAusgabe>(owner)) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  window_->setWindowTitle(FromCp1252(caption));
  window_->Label3->hide();
  window_->Label4->hide();
  // The bar moves up to label 4's height and so takes the place of the hidden labels.
  window_->ProgressBar1->move(window_->ProgressBar1->x(), window_->Label4->y());
  Maximum(maximum);
  window_->show();
  // Serving the queue once lets the window paint before the caller's job holds up the event loop.
  QCoreApplication::processEvents();
}

StdProgress::~StdProgress() {
  window_->close();
  window_.reset();
  QApplication::restoreOverrideCursor();
}

void StdProgress::Maximum(int maximum) {
  // A negative maximum gives the range 0..0.
  window_->ProgressBar1->setRange(0, std::max(maximum, 0));
  window_->ProgressBar1->setValue(0);
}

void StdProgress::Position(int position) {
  window_->MoveBar(std::min(position, window_->ProgressBar1->maximum()));
}
