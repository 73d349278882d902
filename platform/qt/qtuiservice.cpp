/*
 * Carries out the user-interface service with Qt: message boxes, file and print dialogs, popup
 * menus, and opening documents or addresses. The dialog methods first call FollowLanguage so that
 * Qt's own texts match the program's language. Boxes, file dialogs and the print dialog are
 * parented to the active window and opened through ExecModal. Text crosses between the program and
 * Qt through FromCp1252 and ToCp1252. The print dialog edits one shared QPrinter, created on first
 * use.
 */
#include "qtuiservice.h"

#include "qtmodal.h"
#include "qttranslations.h"
#include "screentext.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <memory>

namespace {

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

std::optional<std::string> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(ActiveWindow(), FromCp1252(request.title), FromCp1252(request.initialDirectory),
                     QtFileFilter(request.filter));
  dialog.setAcceptMode(mode);
  // Opening needs an existing file; saving accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(FromCp1252(request.defaultExtension));
  if (!request.fileName.empty()) dialog.selectFile(FromCp1252(request.fileName));
  // A cancelled dialog or an empty selection gives no path; otherwise only the first selected file
  // is returned.
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToCp1252(dialog.selectedFiles().first());
}

// Holds the box at least as wide as its title asks.
void KeepTitleWhole(QMessageBox& box) {
  // The spacer spans every column in a new bottom row, so its width becomes the box's minimum
  // content width; the margins come off because the title width is measured for the whole box.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int width = MessageBoxWidthForTitle(box.windowTitle()) - margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

int MessageBoxWidthForTitle(const QString& title) {
  // The title bar's icon and its minimise, maximise and close buttons.
  constexpr int kTitleBarRoom = 120;
  QFont font = QApplication::font();
  font.setBold(true);
  // The title is measured in the application font made bold; a title 80 pixels wide asks for 200.
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarRoom;
}

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = FromCp1252(filter).split(QLatin1Char('|'));
  QStringList out;
  // Entries alternate description and patterns: "Text|*.txt;*.log|All|*.*" gives "Text (*.txt
  // *.log);;All (*.*)". A last description with no patterns after it is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return out.join(QStringLiteral(";;"));
}

QPrinter& ApplicationPrinter() {
  // Static, so the settings chosen in ChoosePrinter stay for every later caller.
  static std::unique_ptr<QPrinter> printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer;
}

void QtUiService::FollowLanguage() const {
  // With no language callback set, Qt's translations stay as they are.
  if (german_) UseQtGerman(german_());
}

void QtUiService::ShowInformation(const std::string& text) {
  FollowLanguage();
  QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), FromCp1252(text), QMessageBox::Ok,
                  ActiveWindow());
  KeepTitleWhole(box);
  ExecModal(box);
}

bool QtUiService::AskYesNo(const std::string& text) {
  FollowLanguage();
  QMessageBox box(QMessageBox::Question, QStringLiteral("Best\u00E4tigung"), FromCp1252(text),
                  QMessageBox::Yes | QMessageBox::No, ActiveWindow());
  box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
  box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
  box.setDefaultButton(QMessageBox::Yes);
  KeepTitleWhole(box);
  return ExecModal(box) == QMessageBox::Yes;
}

int QtUiService::ShowModal(ModalDialog& dialog) {
  FollowLanguage();
  const int result = dialog.RunModal();
  // A dialog closed without a result counts as cancelled.
  return result == mrNone ? mrCancel : result;
}

std::optional<std::string> QtUiService::ChooseOpenFile(const FileDialogRequest& request) {
  FollowLanguage();
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUiService::ChooseSaveFile(const FileDialogRequest& request) {
  FollowLanguage();
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

bool QtUiService::ChoosePrinter() {
  FollowLanguage();
  QPrintDialog dialog(&ApplicationPrinter(), ActiveWindow());
  return ExecModal(dialog) == QDialog::Accepted;
}

int QtUiService::PopupMenu(PopupMenuSource& menu, int screenX, int screenY) {
  return menu.RunPopup(screenX, screenY);
}

void QtUiService::Beep() { QApplication::beep(); }

bool QtUiService::OpenDocument(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(FromCp1252(path)));
}

bool QtUiService::OpenAddress(const std::string& url) {
  const QUrl address(FromCp1252(url), QUrl::TolerantMode);
  // An address that does not parse is never handed to the desktop services and gives false.
  return address.isValid() && QDesktopServices::openUrl(address);
}
