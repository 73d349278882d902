/*
 * A modal search dialog owned by a TqvBrow. The operator types a callsign, and starting the search
 * switches the browser to QSO index 2, limits its key range to the upper-cased base call and
 * positions it inside that range. Abbruch and Escape end the dialog with mrCancel, and a started
 * search ends it with mrOk. When the browser has a table, that table's current record supplies the
 * key to go to.
 */
#include "callsearchwindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

#include "callsign.h"
#include "helpcontext.h"
#include "opstring.h"
#include "qvbitbtn.h"
#include "qvbrow.h"
#include "qvedit.h"
#include "uiservice.h"

namespace {
constexpr int kQsoCallKey = 2;  // base call, date and time
}

TSucheQE::TSucheQE(TqvBrow* owner) : QDialog(owner), browser_(owner) {
  setWindowTitle("Suche");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowContextHelpButtonHint);
  auto* layout = new QGridLayout(this);
  Label1 = new QLabel("Rufzeichen:", this);
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  eSuche = new TqvEdit(this);
  SetHelpContext(*eSuche, 100200003);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(eSuche, 0, 1);
  auto* buttons = new QHBoxLayout;
  btnAbbruch = new TqvBitBtn(this);
  btnAbbruch->SetCaption("Abbruch");
  btnAbbruch->ModalResult = mrCancel;
  btnStart = new TqvBitBtn(this);
  btnStart->SetCaption("Suche starten");
  // As the default button it is the one Enter triggers.
  btnStart->SetDefault(true);
  btnStart->OnClick = [this] { btnStartClick(); };
  buttons->addWidget(btnAbbruch);
  buttons->addWidget(btnStart);
  layout->addLayout(buttons, 1, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

void TSucheQE::FormCreate() { eSuche->setFocus(); }

void TSucheQE::btnStartClick() {
  std::string text;
  eSuche->GetValue(text);
  // The same base call is both the lower and the upper bound of the range set next.
  const std::string call = UpperCaseGerman(BaseCall(text, true));
  browser_->SetKeyNr(kQsoCallKey);
  browser_->SetKeyRange(call, call);
  // At the QSO in the QSO record buffer when it is one of that call's, else
  // at the nearest end of the range.
  BrowseTable* table = browser_->BrowseSetup.Table;
  // Without a table the call itself is the key to go to.
  browser_->GotoKey(table ? table->CurrentRecordKey(kQsoCallKey) : call, 0);
  done(mrOk);
}

void TSucheQE::keyPressEvent(QKeyEvent* event) {
  // Escape is handled here so that it ends the dialog with mrCancel, the same result as the
  // Abbruch button, instead of going through QDialog's own handling.
  if (event->key() == Qt::Key_Escape) {
    done(mrCancel);
    return;
  }
  QDialog::keyPressEvent(event);
}
