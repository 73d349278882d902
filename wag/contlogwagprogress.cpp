// The progress window of the WAG log window's long jobs (recount and
// renumbering), with the hourglass while it is shown.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

#include "contlogwag.h"
#include "progresswindow.h"
#include "screentext.h"

WagProgress TContestLogWAG::ProgressWindow() {
  WagProgress progress;
  progress.Begin = [this](const std::string& title, std::int32_t maximum) {
    delete progress_;
    progress_ = new TFortschrittAusgabe(this);
    progress_->setWindowTitle(FromCp1252(title));
    for (QLabel* label : {progress_->Label1, progress_->Label2, progress_->Label3, progress_->Label4})
      if (label) label->setVisible(false);
    progress_->ProgressBar1->setMaximum(maximum);
    progress_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  progress.Maximum = [this](std::int32_t maximum) {
    if (progress_) progress_->ProgressBar1->setMaximum(maximum);
  };
  progress.Position = [this](std::int32_t position) {
    if (progress_ && progress_->MoveBar(position)) QCoreApplication::processEvents();
  };
  progress.End = [this] {
    if (!progress_) return;
    delete progress_;
    progress_ = nullptr;
    QApplication::restoreOverrideCursor();
    // The shown progress window took the activation; the log window, when
    // it is the one being worked in, takes it back with its focused field.
    const QWidget* modal = QApplication::activeModalWidget();
    if (isVisible() && (!modal || modal == this)) activateWindow();
  };
  return progress;
}
