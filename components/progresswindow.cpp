#include "progresswindow.h"

#include <QLabel>
#include <QProgressBar>

TFortschrittAusgabe* FortschrittAusgabe = nullptr;

namespace {
constexpr int kWidth = 320;
constexpr int kLineHeight = 20;
}  // namespace

TFortschrittAusgabe::TFortschrittAusgabe(QWidget* owner) : QDialog(owner) {
  setWindowTitle("Datensicherung");
  // It takes no keys: shown during a long job, it leaves the focus where the
  // operator types, and its going leaves no moment without one.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kWidth, 6 * kLineHeight + 8);
  QLabel** labels[] = {&Label1, &Label2, &Label3, &Label4};
  for (int i = 0; i < 4; ++i) {
    *labels[i] = new QLabel(this);
    (*labels[i])->setAlignment(Qt::AlignCenter);
    (*labels[i])->setGeometry(0, 4 + i * kLineHeight, kWidth, kLineHeight);
  }
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setRange(0, 27);
  ProgressBar1->setValue(0);
  ProgressBar1->setGeometry(8, 4 + 4 * kLineHeight + 4, kWidth - 16, kLineHeight);
  FortschrittAusgabe = this;
}

bool TFortschrittAusgabe::MoveBar(int position) {
  constexpr qint64 kDrawInterval = 40;  // ms
  if (drawn_.isValid() && drawn_.elapsed() < kDrawInterval && position < ProgressBar1->maximum()) return false;
  ProgressBar1->setValue(position);
  drawn_.start();
  return true;
}

TFortschrittAusgabe::~TFortschrittAusgabe() {
  if (FortschrittAusgabe == this) FortschrittAusgabe = nullptr;
}
