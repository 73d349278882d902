// A UiService for tests: records everything shown and answers every
// question from a script written before the code under test runs.
//
// How a test scripts it:
//
//   ScriptedUi ui;                 // installed for the object's lifetime
//   ui.AnswerYesNo(false)          // the next Yes/No question gets No
//     .AnswerYesNo(true, [] {...})  // runs while the question is open (the
//                                   // message loop may resize windows then)
//     .AnswerModal(mrOk)           // the next modal dialog returns mrOk
//     .AnswerModal([](ModalDialog& d) {   // or let a handler fill it in
//        auto& dialog = dynamic_cast<QtModalDialog&>(d).Dialog();
//        ...; return mrOk; })
//     .AnswerSaveFile("out.edi")   // std::nullopt stands for Cancel
//     .AnswerPrinter(false)
//     .AnswerPopup(2);             // item 2 is chosen and carried out
//   RunTheCodeUnderTest();
//   EXPECT_EQ(ui.Texts(UiEventKind::Information), (std::vector<std::string>{"..."}));
//   EXPECT_EQ(ui.PendingAnswers(), 0u);
//
// Information boxes, beeps and openers need no answer; they are recorded
// (an opener reports success). Every call that asks something takes the
// next answer of the script, which must be of its kind: a question that the
// script did not expect ends the test process at once with a message naming
// the question, so it cannot pass unnoticed.
#pragma once

#include "uiservice.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class UiEventKind {
  Information,
  Question,
  Modal,
  OpenFile,
  SaveFile,
  Printer,
  Popup,
  Beep,
  OpenDocument,
  OpenAddress,
};

struct UiEvent {
  UiEventKind kind;
  // Information and Question: the message; Modal: the caption; OpenFile and
  // SaveFile: the preset file name; Popup: the item texts joined by '|';
  // OpenDocument: the path; OpenAddress: the URL; otherwise empty.
  std::string text;
  // OpenFile and SaveFile: the filter; otherwise empty.
  std::string detail;
};

class ScriptedUi : public UiService {
 public:
  using ModalHandler = std::function<int(ModalDialog&)>;

  // Installs itself as the service; the destructor puts back the one before.
  ScriptedUi();
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  ScriptedUi& AnswerYesNo(bool yes);
  ScriptedUi& AnswerYesNo(bool yes, std::function<void()> whileAsked);
  ScriptedUi& AnswerModal(int result);
  ScriptedUi& AnswerModal(ModalHandler handler);
  ScriptedUi& AnswerOpenFile(std::optional<std::string> fileName);
  ScriptedUi& AnswerSaveFile(std::optional<std::string> fileName);
  ScriptedUi& AnswerPrinter(bool print);
  ScriptedUi& AnswerPopup(int index);

  const std::vector<UiEvent>& Events() const { return events_; }
  // The texts of the recorded events of one kind, in order.
  std::vector<std::string> Texts(UiEventKind kind) const;
  std::size_t PendingAnswers() const { return answers_.size(); }
  void ClearEvents() { events_.clear(); }

  void ShowInformation(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  int ShowModal(ModalDialog& dialog) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  bool ChoosePrinter() override;
  int PopupMenu(PopupMenuSource& menu, int screenX, int screenY) override;
  void Beep() override;
  bool OpenDocument(const std::string& path) override;
  bool OpenAddress(const std::string& url) override;

 private:
  struct Answer {
    UiEventKind kind = UiEventKind::Information;
    bool yes = false;
    int number = 0;
    std::optional<std::string> fileName;
    ModalHandler handler;
    std::function<void()> whileAsked;
  };
  Answer& Push(UiEventKind kind);
  Answer Take(UiEventKind kind, const std::string& what);

  std::vector<UiEvent> events_;
  std::deque<Answer> answers_;
  UiService* previous_ = nullptr;
};

// The name of an event kind, for messages.
const char* UiEventKindName(UiEventKind kind);
