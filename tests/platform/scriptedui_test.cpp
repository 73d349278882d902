/*
 * Tests ScriptedUi, which records each shown text as an event and answers prompts in script order.
 * The cases cover questions with a callback run while they are asked, modal handlers, carried-out
 * popup choices, and nested installs that restore the previous service. A process death is
 * expected when a prompt meets an empty script, an answer of another kind, or a popup index out of
 * range.
 */
#include "scriptedui.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The caption becomes the modal event's text; filled counts the handler's calls.
class FakeDialog : public ModalDialog {
 public:
  std::string Caption() const override { return "Auswahl DXCC"; }
  int RunModal() override { return mrOk; }
  int filled = 0;
};

// Choose records the index the script carries out.
class FakeMenu : public PopupMenuSource {
 public:
  std::vector<std::string> ItemTexts() const override { return {"Papierlog", "EDI-Datei"}; }
  int RunPopup(int, int) override { return -1; }
  void Choose(int index) override { chosen = index; }
  int chosen = -1;
};

}  // namespace

TEST(ScriptedUi, RecordsWhatWasShownAndAnswersInScriptOrder) {
  ScriptedUi ui;
  int whileAsked = 0;
  // Answers are chained and consumed in the order given.
  ui.AnswerYesNo(true)
      .AnswerYesNo(false, [&] { ++whileAsked; })
      .AnswerSaveFile("DL1ABC.EDI")
      .AnswerOpenFile(std::nullopt)
      .AnswerPrinter(true);

  Ui().ShowInformation("Datei wurde erstellt.");
  EXPECT_TRUE(Ui().AskYesNo("Noch einmal versuchen?"));
  EXPECT_EQ(whileAsked, 0);
  EXPECT_FALSE(Ui().AskYesNo("L\xF6schen?"));
  EXPECT_EQ(whileAsked, 1);
  // The second request field becomes the event detail checked at index 3.
  EXPECT_EQ(Ui().ChooseSaveFile({"", "EDI-Datei (*.EDI)|DL1ABC.EDI", "DL1ABC.EDI", "EDI", ""}), "DL1ABC.EDI");
  EXPECT_EQ(Ui().ChooseOpenFile({}), std::nullopt);
  EXPECT_TRUE(Ui().ChoosePrinter());
  Ui().Beep();
  EXPECT_TRUE(Ui().OpenAddress("mailto:dl1abc@example.org"));

  EXPECT_EQ(ui.Texts(UiEventKind::Information), std::vector<std::string>{"Datei wurde erstellt."});
  EXPECT_EQ(ui.Texts(UiEventKind::Question), (std::vector<std::string>{"Noch einmal versuchen?", "L\xF6schen?"}));
  // Information, two questions, save, open, printer, beep and address make 8 events; Beep and
  // OpenAddress take no scripted answer.
  ASSERT_EQ(ui.Events().size(), 8u);
  EXPECT_EQ(ui.Events()[3].detail, "EDI-Datei (*.EDI)|DL1ABC.EDI");
  EXPECT_EQ(ui.Events()[6].kind, UiEventKind::Beep);
  EXPECT_EQ(ui.Texts(UiEventKind::OpenAddress), std::vector<std::string>{"mailto:dl1abc@example.org"});
  EXPECT_EQ(ui.PendingAnswers(), 0u);
}

TEST(ScriptedUi, ModalHandlerWorksOnTheDialogAndNoResultMeansCancel) {
  ScriptedUi ui;
  ui.AnswerModal([](ModalDialog& d) {
      ++dynamic_cast<FakeDialog&>(d).filled;
      return mrOk;
    })
      .AnswerModal(mrNone);
  FakeDialog dialog;
  EXPECT_EQ(Ui().ShowModal(dialog), mrOk);
  EXPECT_EQ(dialog.filled, 1);
  EXPECT_EQ(Ui().ShowModal(dialog), mrCancel);
  EXPECT_EQ(ui.Texts(UiEventKind::Modal), (std::vector<std::string>{"Auswahl DXCC", "Auswahl DXCC"}));
}

TEST(ScriptedUi, PopupChoiceIsCarriedOutAndDismissalIsNot) {
  ScriptedUi ui;
  ui.AnswerPopup(1).AnswerPopup(-1);
  FakeMenu menu;
  EXPECT_EQ(Ui().PopupMenu(menu, 10, 20), 1);
  EXPECT_EQ(menu.chosen, 1);
  // Reset so the dismissal can show that Choose is not called.
  menu.chosen = -1;
  EXPECT_EQ(Ui().PopupMenu(menu, 10, 20), -1);
  EXPECT_EQ(menu.chosen, -1);
  EXPECT_EQ(ui.Texts(UiEventKind::Popup)[0], "Papierlog|EDI-Datei");
}

// With no service installed, Ui() throws. Each ScriptedUi installs itself on construction and puts
// the previous service back on destruction.
TEST(ScriptedUi, InstallsItselfAndRestoresThePreviousService) {
  SetUiService(nullptr);
  EXPECT_THROW(Ui(), std::logic_error);
  {
    ScriptedUi outer;
    {
      ScriptedUi inner;
      EXPECT_EQ(&Ui(), &inner);
    }
    EXPECT_EQ(&Ui(), &outer);
  }
  EXPECT_THROW(Ui(), std::logic_error);
}

using ScriptedUiDeathTest = ::testing::Test;

TEST_F(ScriptedUiDeathTest, AnUnexpectedQuestionEndsTheTestLoudly) {
  EXPECT_DEATH(
      {
        ScriptedUi ui;
        Ui().AskYesNo("Satz bereits gel\xF6scht. Neuanlegen?");
      },
      "unexpected Yes/No question .*Neuanlegen.*script exhausted");
  EXPECT_DEATH(
      {
        ScriptedUi ui;
        ui.AnswerModal(mrOk);
        Ui().AskYesNo("Weiter?");
      },
      "next answer is for modal dialog");
  // The menu has two items, so index 5 is out of range.
  EXPECT_DEATH(
      {
        ScriptedUi ui;
        ui.AnswerPopup(5);
        FakeMenu menu;
        Ui().PopupMenu(menu, 0, 0);
      },
      "popup item 5");
}
