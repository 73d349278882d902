/*
 * Implements a test UiService that, while it exists, replaces the installed service and records
 * every call in events_. The chained Answer* methods fill the FIFO queue answers_ before the code
 * under test runs; each one pushes a single entry tagged with its kind through Push. Every call
 * that asks something records its event, then takes the front entry through Take, which ends the
 * process when the queue is empty or the front entry's kind differs from the call's. Calls that
 * ask nothing, such as information boxes, beeps and openers, only record.
 */
#include "scriptedui.h"

#include "cp1252.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// Gives the phrase used in the abort messages of Take and PopupMenu; the "?" after the switch
// covers a value outside the enumerators, since the switch has no default.
const char* UiEventKindName(UiEventKind kind) {
  switch (kind) {
    case UiEventKind::Information: return "information box";
    case UiEventKind::Question: return "Yes/No question";
    case UiEventKind::Modal: return "modal dialog";
    case UiEventKind::OpenFile: return "open dialog";
    case UiEventKind::SaveFile: return "save dialog";
    case UiEventKind::Printer: return "print dialog";
    case UiEventKind::Popup: return "popup menu";
    case UiEventKind::Beep: return "beep";
    case UiEventKind::OpenDocument: return "open document";
    case UiEventKind::OpenAddress: return "open address";
  }
  return "?";
}

// Installs this object in the initializer and keeps what SetUiService returns, so nested
// ScriptedUi objects restore correctly when destroyed in reverse order.
ScriptedUi::ScriptedUi() : previous_(SetUiService(this)) {}

// Reinstalls the service saved at construction, whatever is installed at this moment.
ScriptedUi::~ScriptedUi() { SetUiService(previous_); }

// Appends a default Answer of the given kind and hands back a reference for the caller to fill in
// at once.
ScriptedUi::Answer& ScriptedUi::Push(UiEventKind kind) {
  Answer& answer = answers_.emplace_back();
  answer.kind = kind;
  return answer;
}

ScriptedUi& ScriptedUi::AnswerYesNo(bool yes) {
  Push(UiEventKind::Question).yes = yes;
  return *this;
}

// whileAsked runs inside AskYesNo after this answer has left the queue, while the code under test
// still waits on the question.
ScriptedUi& ScriptedUi::AnswerYesNo(bool yes, std::function<void()> whileAsked) {
  Answer& answer = Push(UiEventKind::Question);
  answer.yes = yes;
  answer.whileAsked = std::move(whileAsked);
  return *this;
}

ScriptedUi& ScriptedUi::AnswerModal(int result) {
  Push(UiEventKind::Modal).number = result;
  return *this;
}

// In ShowModal a set handler takes precedence over number, so the dialog's result is whatever the
// handler returns.
ScriptedUi& ScriptedUi::AnswerModal(ModalHandler handler) {
  Push(UiEventKind::Modal).handler = std::move(handler);
  return *this;
}

// std::nullopt makes ChooseOpenFile report a cancelled dialog.
ScriptedUi& ScriptedUi::AnswerOpenFile(std::optional<std::string> fileName) {
  Push(UiEventKind::OpenFile).fileName = std::move(fileName);
  return *this;
}

ScriptedUi& ScriptedUi::AnswerSaveFile(std::optional<std::string> fileName) {
  Push(UiEventKind::SaveFile).fileName = std::move(fileName);
  return *this;
}

ScriptedUi& ScriptedUi::AnswerPrinter(bool print) {
  Push(UiEventKind::Printer).yes = print;
  return *this;
}

// A negative index means the menu was dismissed; an index past the menu's last item aborts in
// PopupMenu.
ScriptedUi& ScriptedUi::AnswerPopup(int index) {
  Push(UiEventKind::Popup).number = index;
  return *this;
}

// Returns copies in recording order; the vector is empty when no event of that kind was recorded.
std::vector<std::string> ScriptedUi::Texts(UiEventKind kind) const {
  std::vector<std::string> texts;
  for (const UiEvent& e : events_)
    if (e.kind == kind) texts.push_back(e.text);
  return texts;
}

// An unexpected question must not pass unnoticed, wherever it is asked
// (inside a Qt event handler or a database callback an exception could be
// swallowed), so the process ends here.
ScriptedUi::Answer ScriptedUi::Take(UiEventKind kind, const std::string& what) {
  // Covers both an exhausted script and a kind mismatch; the text is converted from Windows-1252
  // for the message. stderr is flushed first because abort does not flush stdio buffers.
  if (answers_.empty() || answers_.front().kind != kind) {
    std::fprintf(stderr, "ScriptedUi: unexpected %s \"%s\"; the script's next answer is for %s\n",
                 UiEventKindName(kind), Cp1252ToUtf8(what).c_str(),
                 answers_.empty() ? "nothing (script exhausted)" : UiEventKindName(answers_.front().kind));
    std::fflush(stderr);
    std::abort();
  }
  // Moves the entry out before pop_front, so its std::function members survive the pop.
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

void ScriptedUi::ShowInformation(const std::string& text) {
  events_.push_back({UiEventKind::Information, text, {}});
}

bool ScriptedUi::AskYesNo(const std::string& text) {
  events_.push_back({UiEventKind::Question, text, {}});
  Answer answer = Take(UiEventKind::Question, text);
  // The answer has already been dequeued, so a question asked from inside whileAsked takes the
  // next scripted answer.
  if (answer.whileAsked) answer.whileAsked();
  return answer.yes;
}

int ScriptedUi::ShowModal(ModalDialog& dialog) {
  const std::string caption = dialog.Caption();
  events_.push_back({UiEventKind::Modal, caption, {}});
  Answer answer = Take(UiEventKind::Modal, caption);
  // mrNone from either the handler or the number becomes mrCancel, following the interface rule
  // for a dialog closed without a result; for example, AnswerModal(0) yields mrCancel (2).
  const int result = answer.handler ? answer.handler(dialog) : answer.number;
  return result == mrNone ? mrCancel : result;
}

std::optional<std::string> ScriptedUi::ChooseOpenFile(const FileDialogRequest& request) {
  // Records the preset name as text and the filter as detail; the scripted name is returned
  // whatever the request held.
  events_.push_back({UiEventKind::OpenFile, request.fileName, request.filter});
  return Take(UiEventKind::OpenFile, request.fileName).fileName;
}

std::optional<std::string> ScriptedUi::ChooseSaveFile(const FileDialogRequest& request) {
  events_.push_back({UiEventKind::SaveFile, request.fileName, request.filter});
  return Take(UiEventKind::SaveFile, request.fileName).fileName;
}

bool ScriptedUi::ChoosePrinter() {
  // Nothing is recorded as text, so an abort message shows empty quotes for this call.
  events_.push_back({UiEventKind::Printer, {}, {}});
  return Take(UiEventKind::Printer, {}).yes;
}

// The screen coordinates are ignored.
int ScriptedUi::PopupMenu(PopupMenuSource& menu, int, int) {
  std::string items;
  const std::vector<std::string> texts = menu.ItemTexts();
  // {"Copy","Delete"} joins to "Copy|Delete"; an empty menu gives "".
  for (std::size_t i = 0; i < texts.size(); ++i) items += (i ? "|" : "") + texts[i];
  events_.push_back({UiEventKind::Popup, items, {}});
  const int index = Take(UiEventKind::Popup, items).number;
  // Any negative scripted index returns -1 without calling Choose.
  if (index < 0) return -1;
  // For example, index 2 on a two-item menu aborts.
  if (index >= static_cast<int>(texts.size())) {
    std::fprintf(stderr, "ScriptedUi: popup item %d scripted, the menu \"%s\" has %zu items\n", index,
                 Cp1252ToUtf8(items).c_str(), texts.size());
    std::fflush(stderr);
    std::abort();
  }
  // Carries out the item as a user's choice would, then returns its index, as RunPopup does.
  menu.Choose(index);
  return index;
}

void ScriptedUi::Beep() { events_.push_back({UiEventKind::Beep, {}, {}}); }

// Openers only record the path or URL and report success.
bool ScriptedUi::OpenDocument(const std::string& path) {
  events_.push_back({UiEventKind::OpenDocument, path, {}});
  return true;
}

bool ScriptedUi::OpenAddress(const std::string& url) {
  events_.push_back({UiEventKind::OpenAddress, url, {}});
  return true;
}
