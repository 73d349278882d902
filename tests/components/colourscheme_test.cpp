/*
 * Checks how ApplyColourScheme colours a window, based on each widget's kind and tag. It builds
 * labels with different tags, a frame holding a browser and a tagged inner frame, then checks
 * their palettes, any label text and width it rewrites, and the side image. The global colours are
 * stored with red in the low byte: 0x0000FF comes out as QColor(255, 0, 0), and 0x102030 as (0x30,
 * 0x20, 0x10).
 */
#include "colourscheme.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "globalsettings.h"
#include "qvbrow.h"
#include "screentext.h"

namespace {

// Converts the text from Windows-1252, sets the tag and a height of 20, so checked widths start
// from the given value.
QLabel* AddLabel(QWidget& window, int tag, const char* text, int width) {
  auto* label = new QLabel(FromCp1252(text), &window);
  SetWidgetTag(*label, tag);
  label->resize(width, 20);
  return label;
}

TEST(ColourScheme, PaintsLabelsPanelsBrowsersAndTheSideImage) {
  // Resetting before and after keeps the colour globals from leaking into other tests.
  ResetGlobalSettings();
  WindowColour = 0x0000FF;  // red
  LabelColour = 0x00FF00;
  HeadingColour = 0xFF0000;
  PanelColour = 0x808080;
  GridColour = 0x102030;
  GridFontColour = 0x405060;
  StripeColour = 0x00FFFF;

  QWidget window;
  window.resize(600, 400);
  QLabel* plain = AddLabel(window, 0, "Call", 50);
  QLabel* heading = AddLabel(window, 99, "Titel", 50);
  QLabel* kept = AddLabel(window, 98, "Fest", 50);
  // Captured before the scheme runs, to show that tag 98 leaves the text colour untouched.
  const QColor keptColour = kept->palette().color(QPalette::WindowText);
  // Tags 200, 101 and 300 all end at width 156; 200 trims its leading spaces to one and 101 keeps
  // only "Backup", while 300 keeps its text.
  QLabel* menuHead = AddLabel(window, 200, "    Daten", 180);
  QLabel* backup = AddLabel(window, 101, "Datensicherung (Backup)", 180);
  QLabel* narrow = AddLabel(window, 300, "    Eng", 120);
  auto* panel = new QFrame(&window);
  auto* layout = new QVBoxLayout(panel);
  auto* browser = new TqvBrow(panel);
  layout->addWidget(browser);
  auto* inner = new QFrame(panel);
  // A frame tagged 99 gets the panel colour, not the heading colour a label with this tag gets.
  SetWidgetTag(*inner, 99);
  QLabel side(&window);
  QLabel notice(&window);

  ApplyColourScheme(window, &side, &notice);

  EXPECT_EQ(window.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(plain->palette().color(QPalette::WindowText), QColor(0, 255, 0));
  EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(kept->palette().color(QPalette::WindowText), keptColour);
  EXPECT_EQ(menuHead->text(), " Daten");
  EXPECT_EQ(backup->text(), "Backup");
  EXPECT_EQ(narrow->text(), "    Eng");
  for (QLabel* label : {menuHead, backup, narrow}) EXPECT_EQ(label->width(), 156);
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_EQ(inner->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_EQ(browser->BottomBar->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_EQ(browser->Grid->palette().color(QPalette::Base), QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(browser->Grid->palette().color(QPalette::Text), QColor(0x60, 0x50, 0x40));
  EXPECT_EQ(notice.text(), MakerNotice);

  // The side image is 170 by 14, red at both ends and yellow in the middle, and the label takes
  // the height of the window's contents.
  const QImage image = side.pixmap().toImage();
  EXPECT_EQ(image.size(), QSize(170, 14));
  EXPECT_EQ(image.pixelColor(5, 7), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(80, 7), QColor(255, 255, 0));
  EXPECT_EQ(image.pixelColor(165, 7), QColor(255, 0, 0));
  EXPECT_EQ(side.width(), 170);
  EXPECT_EQ(side.height(), window.contentsRect().height());
  ResetGlobalSettings();
}

}  // namespace
