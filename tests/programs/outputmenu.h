// The output menu of an after-contest dialog walked item by item, and the
// files it writes read back (ADIF by adifreadback.h).
#pragma once

#include <QAbstractButton>
#include <QPrinter>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "adifreadback.h"
#include "qtuiservice.h"
#include "scriptedui.h"

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Opens the menu behind `menu` once to read its items, then chooses each
// item once: a "Papierlog" item prints to a PDF file, every other item is
// saved under outDir/item<n>. `answers` scripts whatever else an item asks
// (by its caption) before it runs. Returns the written files by caption.
inline std::map<std::string, std::string> ProduceEveryOutput(
    ScriptedUi& ui, QAbstractButton& menu, const std::filesystem::path& outDir,
    const std::function<void(const std::string& caption)>& answers) {
  std::map<std::string, std::string> files;
  std::filesystem::create_directories(outDir);
  ui.AnswerPopup(-1);
  menu.click();
  const auto popups = ui.Texts(UiEventKind::Popup);
  EXPECT_FALSE(popups.empty());
  if (popups.empty()) return files;
  std::vector<std::string> items;
  std::stringstream list(popups.back());
  for (std::string item; std::getline(list, item, '|');) items.push_back(item);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& caption = items[i];
    const std::filesystem::path file = outDir / ("item" + std::to_string(i));
    ui.AnswerPopup(static_cast<int>(i));
    if (caption.rfind("Papierlog", 0) == 0) {
      ApplicationPrinter().setOutputFormat(QPrinter::PdfFormat);
      ApplicationPrinter().setOutputFileName(QString::fromStdString(file.string() + ".pdf"));
      ui.AnswerPrinter(true);
      files[caption] = file.string() + ".pdf";
    } else {
      ui.AnswerSaveFile(file.string());
      files[caption] = file.string();
      answers(caption);
    }
    menu.click();
    EXPECT_EQ(ui.PendingAnswers(), 0u) << caption;
  }
  return files;
}
