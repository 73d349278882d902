/*
 * Recolours a window from the global colour settings in one pass over its direct children. Labels
 * are coloured or shortened as side-menu entries according to their integer "Tag" property. Plain
 * frames become filled panels, and the record browsers and Tag-99 frames inside them take panel
 * colours. An optional notice label is filled and sized to its text. An optional side image gets a
 * drawn pixmap stretched to the window's content height.
 */
#include "colourscheme.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QVariant>

#include "globalsettings.h"
#include "qvbrow.h"
#include "screentext.h"

const char* const MakerNotice = "KIV Office";

namespace {

// The width that side-menu entries are cut to; the stripe in the side picture also ends at this x.
constexpr int kSideMenuWidth = 156;
constexpr int kSideImageWidth = 170;

void SetColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

// The meta-object is compared, not cast, so only exact QFrame instances count as panels; QLabel
// and other subclasses do not.
bool IsPanel(const QWidget& widget) { return widget.metaObject() == &QFrame::staticMetaObject; }

void ShortenSideMenuEntry(QLabel& label) {
  const int tag = WidgetTag(label);
  std::string text = ToCp1252(label.text());
  if (label.width() > kSideMenuWidth) {
    // Applies to a Tag that is a multiple of 100 and begins with four blanks, and removes three of
    // them; for example "    Abc" becomes " Abc".
    if (tag % 100 == 0 && text.compare(0, 4, "    ") == 0) text.erase(0, 3);
    if (text == "Datensicherung (Backup)") text = "Backup";
    if (text == "Datensicherung (Restore)") text = "Restore";
    if (text == "Logbuch als Liste \xF6" "ffnen") text = "Logbuch als Liste";
  }
  // This runs for every entry, wide or not, so all entries end up at the menu width.
  label.setText(FromCp1252(text));
  label.resize(kSideMenuWidth, label.height());
}

void ColourBrowser(TqvBrow& browser) {
  const QColor panel = ColourOf(PanelColour);
  // The casts give the initializer list one element type.
  for (QWidget* bar : {static_cast<QWidget*>(browser.TopBar), static_cast<QWidget*>(browser.BottomBar)}) {
    bar->setAutoFillBackground(true);
    SetColour(*bar, QPalette::Window, panel);
  }
  SetColour(*browser.Grid, QPalette::Base, ColourOf(GridColour));
  SetColour(*browser.Grid, QPalette::Text, ColourOf(GridFontColour));
}

}  // namespace

int WidgetTag(const QWidget& widget) { return widget.property("Tag").toInt(); }

void SetWidgetTag(QWidget& widget, int tag) { widget.setProperty("Tag", tag); }

void StyleSideMenuEntry(QLabel& label) {
  label.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold, true));
  SetColour(label, QPalette::WindowText, Qt::white);
}

void ApplyColourScheme(QWidget& window, QLabel* sideImage, QLabel* noticeLabel) {
  if (noticeLabel != nullptr) {
    noticeLabel->setText(MakerNotice);
    noticeLabel->resize(noticeLabel->fontMetrics().horizontalAdvance(MakerNotice), noticeLabel->height());
  }
  window.setAutoFillBackground(true);
  SetColour(window, QPalette::Window, ColourOf(WindowColour));

  // Only direct children are visited. Inside a panel, only browsers and Tag-99 frames are reached,
  // through the deeper searches below.
  for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* label = qobject_cast<QLabel*>(child)) {
      const int tag = WidgetTag(*label);
      if (tag == 99) {
        SetColour(*label, QPalette::WindowText, ColourOf(HeadingColour));
      } else if (tag >= 0 && tag <= 97) {
        SetColour(*label, QPalette::WindowText, ColourOf(LabelColour));
      } else if (tag >= 100 && tag <= 1999) {
        ShortenSideMenuEntry(*label);
      }
    } else if (IsPanel(*child)) {
      child->setAutoFillBackground(true);
      SetColour(*child, QPalette::Window, ColourOf(PanelColour));
      for (TqvBrow* browser : child->findChildren<TqvBrow*>()) ColourBrowser(*browser);
      for (QWidget* inner : child->findChildren<QWidget*>()) {
        if (IsPanel(*inner) && WidgetTag(*inner) == 99) {
          inner->setAutoFillBackground(true);
          SetColour(*inner, QPalette::Window, ColourOf(PanelColour));
        }
      }
    }
  }

  if (sideImage != nullptr) {
    // A 170 by 14 pixmap in the window colour with a stripe from x=16 to x=156. Scaled contents
    // stretch it to the window's height, so the stripe becomes a vertical band.
    QPixmap picture(kSideImageWidth, 14);
    picture.fill(ColourOf(WindowColour));
    QPainter painter(&picture);
    painter.fillRect(16, 0, kSideMenuWidth - 16, 14, ColourOf(StripeColour));
    painter.end();
    sideImage->setScaledContents(true);
    sideImage->setPixmap(picture);
    sideImage->resize(kSideImageWidth, window.contentsRect().height());
  }
}
