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

}  // namespace
