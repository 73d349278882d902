#include "dxccchoicedialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "layoutcheck.h"
#include "prefixfixture.h"
#include "qtmodal.h"
#include "recordbuilder.h"
#include "screentext.h"

namespace {

using prefixfixture::DxccTest;

void PressKey(QWidget& widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

// The look-up with the choice dialog installed as the program installs it.
class DxccChoiceDialogTest : public DxccTest {
 protected:
  void SetUp() override {
    DxccTest::SetUp();
    SetDxccChooser(&chooser_);
  }
  void TearDown() override {
    SetDxccChooser(nullptr);
    DxccTest::TearDown();
  }
  DxccChoiceDialogChooser chooser_;
};

TEST_F(DxccChoiceDialogTest, SharedPrefixIsSettledInTheChoiceDialog) {
  AddHandWritten();
  PanelColour = 0x123456;
  std::vector<std::vector<std::string>> rows;
  std::string caption;
  // Down from the last row wraps to the first; the taken row is South Georgia.
  ui_.AnswerModal([&](ModalDialog& d) {
    auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    EXPECT_EQ(dialog.GridPanel()->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
    for (int i = 0; i < dialog.RowCount(); ++i) rows.push_back(dialog.RowTexts(i));
    EXPECT_FALSE(dialog.TakeButton()->isEnabled());
    dialog.SelectChoiceRow(1);
    PressKey(dialog, Qt::Key_Down);
    EXPECT_EQ(dialog.SelectedRow(), 0);
    PressKey(dialog, Qt::Key_Up);
    EXPECT_EQ(dialog.SelectedRow(), 1);
    EXPECT_TRUE(dialog.TakeButton()->isEnabled());
    dialog.TakeButton()->click();
    return dialog.result();
  });
  std::uint8_t made = 0;
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 0);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Result().DxccPrefix, "VP8G");
  EXPECT_EQ(Result().DxccNumber, 235);
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal), std::vector<std::string>{"Auswahl DXCC"});
  const std::vector<std::vector<std::string>> expected = {
      {" 1", "VP8", "13", "28", "Falkland Islands", "VP8 Falklands  (deleted)"},
      {" 2", "VP8G", "13", "28", "South Georgia", "VP8 Georgia"},
  };
  EXPECT_EQ(rows, expected);

  // Cancel gives "not found"; without the dialog the default variant "-".
  ui_.AnswerModal(mrCancel);
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 1);
  EXPECT_EQ(made, 0);
  OfferDxccChoice = false;
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 0);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(Result().EntityName, "Falkland Islands");
  EXPECT_EQ(Result().VariantCode, "-");
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// The dialog opens with the focus on a button; its hint promises that Up and
// Down still move through the rows (a button would take them for itself).
TEST_F(DxccChoiceDialogTest, ArrowKeysMoveTheRowsWhileAButtonHoldsTheFocus) {
  AddHandWritten();
  ui_.AnswerModal([&](ModalDialog& d) {
    auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QWidget* focused = dialog.focusWidget();
    EXPECT_NE(dynamic_cast<QPushButton*>(focused), nullptr);
    if (!focused) return mrCancel;
    PressKey(*focused, Qt::Key_Down);
    EXPECT_EQ(dialog.SelectedRow(), 0);
    PressKey(*dialog.focusWidget(), Qt::Key_Down);
    EXPECT_EQ(dialog.SelectedRow(), 1);
    PressKey(*dialog.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.SelectedRow(), 0);
    EXPECT_TRUE(dialog.TakeButton()->isEnabled());
    CheckWindowLayout(dialog, "dxcc_choice");
    return mrCancel;
  });
  std::uint8_t made = 0;
  FindDxccForCall("VP8ABC", 0, 0, made);
  EXPECT_EQ(ui_.PendingAnswers(), 0u);
}

// Keys typed into the shown dialog, each to the widget that holds the focus:
// Enter presses the button that has the focus (a highlighted row leaves it
// on "Übernehmen", which takes the row), Esc cancels.
TEST_F(DxccChoiceDialogTest, EnterTakesTheHighlightedRowAndEscCancels) {
  AddHandWritten();
  // Each case looks up its own call: a taken row is remembered for the call.
  struct Case {
    const char* call;
    std::vector<int> keys;
    int result;  // of the look-up
    std::string focusAtEnter;  // the button Enter reaches
  };
  const std::string take = "\xDC" "bernehmen";
  const Case cases[] = {
      {"VP8AA", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 0, take},
      {"VP8AB", {Qt::Key_Up, Qt::Key_Enter}, 0, take},
      {"VP8AC", {Qt::Key_Down, Qt::Key_Escape}, 1, ""},
      {"VP8AD", {Qt::Key_Return, Qt::Key_Escape}, 1, "Abbrechen"},  // no highlighted row: nothing taken
      {"VP8AE", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return}, 1, "Abbrechen"},
      {"VP8AF", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Enter}, 1, "Abbrechen"},
      {"VP8AG", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return}, 0, take},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    std::string focusAtEnter;
    ui_.AnswerModal([&](ModalDialog& d) {
      auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(d).Dialog());
      dialog.show();
      QApplication::setActiveWindow(&dialog);
      for (int key : c.keys) {
        if (dialog.result() != 0 || !dialog.isVisible()) break;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
          if (auto* button = dynamic_cast<QPushButton*>(dialog.focusWidget())) focusAtEnter = ToCp1252(button->text());
        PressKey(dialog.focusWidget() ? *dialog.focusWidget() : static_cast<QWidget&>(dialog), key);
      }
      return dialog.result() == QDialog::Accepted ? mrOk : mrCancel;
    });
    std::uint8_t made = 0;
    const int result = FindDxccForCall(c.call, 0, 0, made);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(made, c.result == 0 ? 1 : 0);
    if (result == 0) {
      EXPECT_EQ(Result().DxccPrefix, "VP8G");  // the second row
    }
    EXPECT_EQ(focusAtEnter, c.focusAtEnter);
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
  }
}

TEST_F(DxccChoiceDialogTest, ChoiceForACallIsRememberedAndAnsweredWithoutTheDialog) {
  AddHandWritten();
  ui_.AnswerModal([](ModalDialog& d) {
    auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    dialog.TakeChoiceRow(1);
    return dialog.result();
  });
  EXPECT_TRUE(ChooseDxcc("VP8", "VP8ABC", "", 0, "", ""));
  EXPECT_EQ(Result().DxccPrefix, "VP8G");
  std::uint8_t made = 0;
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 0);
  EXPECT_EQ(Result().DxccPrefix, "VP8G");
  EXPECT_EQ(Result().PrefixKey, "VP8ABC");
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal).size(), 1u);
}

// The choice modes that show a logbook's current QSO: a logbook of
// separated texts whose profile maps the call to field 1, the DXCC prefix to
// field 2 and the logical fields 19 and 20 to fields 3 and 4.
std::string SeparatedTextProfile() {
  return Bytes(2980).U8(2013, 2).U8(2126, ';').I32(2386, 1).I32(2515, 2).U8(2812, 3).U8(2813, 4).str();
}

std::string SeparatedTextQso(const std::string& fields) { return Bytes(80, 23).Str(0, fields).str(); }

TEST_F(DxccChoiceDialogTest, ChoiceModesShowTheLogbooksCurrentQso) {
  AddHandWritten();
  // Mode 1: record set 1 through the current profile. The QSO has no DXCC
  // prefix, so the dialog names it.
  std::vector<std::uint8_t> currentProfile(54699, 0);
  const std::string profile = SeparatedTextProfile();
  std::copy(profile.begin(), profile.end(), currentProfile.begin());
  ProfileBuffer = currentProfile.data();
  LogbookRecordSets[0].Raw = SeparatedTextQso("VP8ABC;;QTH Stanley;Op Jim");
  std::vector<std::string> labels;
  ui_.AnswerModal([&labels](ModalDialog& d) {
    auto& dialog = dynamic_cast<TPrefAuswahl&>(dynamic_cast<QtModalDialog&>(d).Dialog());
    for (const char* name : {"lQSO1", "lQSO2"}) labels.push_back(ToCp1252(dialog.findChild<QLabel*>(name)->text()));
    dialog.TakeChoiceRow(1);
    return dialog.result();
  });
  std::uint8_t made = 0;
  EXPECT_EQ(FindDxccForCall("VP8XYZ", 0, 1, made), 0);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Result().EntityName, "South Georgia");
  EXPECT_EQ(labels, (std::vector<std::string>{"VP8ABC  04.12.2026", "QTH Stanley  Op Jim"}));
  // The choice is remembered for the QSO's call.
  EXPECT_EQ(FindDxccForCall("VP8ABC", 0, 0, made), 0);
  EXPECT_EQ(Result().PrefixKey, "VP8ABC");
  EXPECT_EQ(Result().DxccPrefix, "VP8G");
  ProfileBuffer = nullptr;

  // Mode 2: record set 2 through the second profile. The QSO's DXCC prefix,
  // here an ADIF number, settles the choice without the dialog.
  SecondProfileRecord = SeparatedTextProfile();
  LogbookRecordSets[1].Raw = SeparatedTextQso("VP8ABC;141;;");
  EXPECT_EQ(FindDxccForCall("VP8XYZ", 0, 2, made), 0);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(Result().EntityName, "Falkland Islands");
  EXPECT_FALSE(OfferDxccChoiceFor(0, 3));
  EXPECT_EQ(ui_.Texts(UiEventKind::Modal).size(), 1u);
}

}  // namespace
