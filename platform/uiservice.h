// The user-interface service: every message box, Yes/No question, modal
// dialog, file dialog, print dialog, popup-menu choice, beep and "open this
// document or address" of the programs goes through the one installed
// UiService. Code without Qt (the database layer) uses it as well, so the
// interface holds no Qt types; texts are Windows-1252 bytes.
//
// The programs install the Qt implementation (platform/qt/qtuiservice.h) at
// start. Tests install a ScriptedUi (platform/scriptedui.h), which records
// what was shown and answers the questions from a script, so every window
// can run headless and be clicked through deterministically.
#pragma once

#include <optional>
#include <string>
#include <vector>

// Modal results, numbered as the class library numbers them.
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

// A window that can run modally. The Qt side wraps a QDialog in one
// (platform/qt/qtmodal.h); a test script may downcast to reach the dialog.
class ModalDialog {
 public:
  virtual ~ModalDialog() = default;
  // The window's caption, recorded by the scripted service.
  virtual std::string Caption() const = 0;
  // Runs the real modal loop; the window's modal result.
  virtual int RunModal() = 0;
};

// A popup menu. The Qt side wraps a QMenu in one.
class PopupMenuSource {
 public:
  virtual ~PopupMenuSource() = default;
  virtual std::vector<std::string> ItemTexts() const = 0;
  // Pops the real menu up at the screen point and carries out the chosen
  // item; its index in ItemTexts, or -1 when the menu was dismissed.
  virtual int RunPopup(int screenX, int screenY) = 0;
  // Carries out item `index` as if the user had chosen it.
  virtual void Choose(int index) = 0;
};

struct FileDialogRequest {
  std::string title;
  // The class library's form: description and pattern pairs separated by
  // '|', several patterns of one pair by ';' ("ADIF (*.adi)|*.ADI;*.ADIF").
  std::string filter;
  std::string fileName;          // preset file name
  std::string defaultExtension;  // appended when the chosen name has none
  std::string initialDirectory;
};

class UiService {
 public:
  virtual ~UiService() = default;

  // An information box with OK showing only the text.
  virtual void ShowInformation(const std::string& text) = 0;
  // A confirmation box with Yes and No showing only the text; true on Yes.
  virtual bool AskYesNo(const std::string& text) = 0;
  // Runs the dialog modally; its modal result. A dialog closed without a
  // result (Esc, the window's close button) gives mrCancel.
  virtual int ShowModal(ModalDialog& dialog) = 0;
  // The chosen file name, or nothing when the dialog was cancelled. The
  // save dialog replaces an existing file without asking.
  virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
  // The print dialog on the program's printer; true when printing was chosen.
  virtual bool ChoosePrinter() = 0;
  // Pops the menu up; the chosen item's index, -1 when dismissed.
  virtual int PopupMenu(PopupMenuSource& menu, int screenX, int screenY) = 0;
  virtual void Beep() = 0;
  // Hands a local document (a path) or an address (a complete URL such as
  // "https://..." or "mailto:...") to the desktop's opener; never to a shell.
  virtual bool OpenDocument(const std::string& path) = 0;
  virtual bool OpenAddress(const std::string& url) = 0;
};

// The installed service. Using it before one is installed is a programming
// error and throws std::logic_error.
UiService& Ui();
// Installs a service (nullptr uninstalls); returns the one installed before.
UiService* SetUiService(UiService* service);
