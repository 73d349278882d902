// The layout checker of the window tests finds each kind of fault it names,
// and none in a window without them.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include "layoutcheck.h"

namespace {

bool Names(const std::vector<std::string>& faults, const std::string& part) {
  for (const std::string& f : faults)
    if (f.find(part) != std::string::npos) return true;
  return false;
}

TEST(LayoutCheck, FindsCutTextsCoveredControlsStrayControlsAndLiteralAmpersands) {
  QWidget window;
  window.resize(300, 200);
  auto* fits = new QLabel("Call", &window);
  fits->adjustSize();
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(10, 40, 100, 24);
  auto* button = new QPushButton("OK", &window);
  button->setGeometry(10, 80, 80, 24);
  window.show();
  EXPECT_EQ(LayoutFaults(window), std::vector<std::string>{});

  auto* cut = new QLabel("Contest-Name:", &window);
  cut->setGeometry(150, 0, 20, 20);
  auto* amp = new QLabel("&QSL senden:", &window);
  amp->setGeometry(150, 30, 140, 20);
  auto* cover = new QLabel(&window);
  cover->setGeometry(0, 75, 120, 40);  // made later, so it lies over the button
  auto* outside = new QPushButton("Suche", &window);
  outside->setGeometry(250, 190, 80, 24);
  for (QWidget* w : {static_cast<QWidget*>(cut), static_cast<QWidget*>(amp), static_cast<QWidget*>(cover),
                     static_cast<QWidget*>(outside)})
    w->show();
  const std::vector<std::string> faults = LayoutFaults(window);
  EXPECT_TRUE(Names(faults, "\"Contest-Name:\": text needs")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "literal \"&\"")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "\"OK\" (10,80 80x24) covered by QLabel")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "\"Suche\" (250,190 80x24) outside")) << FaultText(faults);
  EXPECT_EQ(faults.size(), 4u) << FaultText(faults);

  window.resize(1400, 760);  // wider and higher than the small screen allows
  EXPECT_TRUE(Names(LayoutFaults(window), "larger than the screen"));
}

// Texts and controls over each other, while labels whose boxes overlap but
// whose texts do not (a tall label, a label right of a short text, an empty
// one) pass.
TEST(LayoutCheck, FindsTextOverTextAndTextOverControls) {
  QWidget window;
  window.resize(400, 200);
  auto* tall = new QLabel("Datum", &window);
  tall->setGeometry(10, 0, 100, 30);  // its text stands in the middle
  auto* below = new QLabel("Zeit", &window);
  below->setGeometry(10, 28, 100, 20);
  auto* empty = new QLabel(&window);
  empty->setGeometry(0, 0, 400, 200);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(200, 0, 80, 24);
  auto* key = new QLabel(&window);
  key->setTextFormat(Qt::RichText);
  key->setText("<u>Q</u>SL senden: nein");
  key->move(10, 100);
  key->adjustSize();
  window.show();
  EXPECT_EQ(LayoutFaults(window), std::vector<std::string>{});

  auto* over = new QLabel("<ET> = speichern", &window);
  over->move(50, 8);
  over->adjustSize();
  auto* touching = new QLabel("CW", &window);
  touching->setGeometry(150, 0, 60, 16);  // its text reaches into the edit
  touching->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* edits = new QLineEdit(&window);
  edits->setGeometry(200, 19, 80, 24);  // five pixels into the edit above
  auto* cutRich = new QLabel(&window);
  cutRich->setTextFormat(Qt::RichText);
  cutRich->setText("Call &amp; <b>Name</b>");
  cutRich->setGeometry(10, 150, 20, 20);
  for (QWidget* w : {static_cast<QWidget*>(over), static_cast<QWidget*>(touching), static_cast<QWidget*>(edits),
                     static_cast<QWidget*>(cutRich)})
    w->show();
  const std::vector<std::string> faults = LayoutFaults(window);
  EXPECT_TRUE(Names(faults, "\"<ET> = speichern\" (50,")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "over QLabel \"Datum\"")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "\"CW\" (")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "QLineEdit (200,19 80x24) over QLineEdit (200,0 80x24)")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "Name</b>\": shows a literal")) << FaultText(faults);
  EXPECT_TRUE(Names(faults, "Name</b>\": text needs")) << FaultText(faults);
  EXPECT_EQ(faults.size(), 5u) << FaultText(faults);
}

}  // namespace
