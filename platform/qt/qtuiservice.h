// The production UiService: Qt's message boxes, modal dialogs, file and
// print dialogs, popup menus and the desktop's opener.
#pragma once

#include "uiservice.h"

#include <QString>
#include <functional>
#include <string>

class QPrinter;

class QtUiService : public UiService {
 public:
  // `german` tells whether the program speaks German at the moment; Qt's
  // own dialogs and buttons follow it (left as they are without it).
  explicit QtUiService(std::function<bool()> german = {}) : german_(std::move(german)) {}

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
  void FollowLanguage() const;

  std::function<bool()> german_;
};

// The program's printer, which the print dialog sets up and the printed
// outputs draw on; created at first use.
QPrinter& ApplicationPrinter();

// The least width of a message box with the title: the title in bold, as
// window systems draw it, beside room for the title bar's icon and buttons.
// A narrower box would show its title cut short.
int MessageBoxWidthForTitle(const QString& title);

// A filter of the class library's form ("ADIF (*.adi)|*.ADI;*.ADIF|...") in
// Qt's form ("ADIF (*.adi) (*.ADI *.ADIF);;...").
QString QtFileFilter(const std::string& filter);
