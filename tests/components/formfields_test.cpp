// Labels of a panel take the room their texts need: a value label keeps the
// width of its widest text, and what stands beside it gives way; captions
// show the letter of their key.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "formfields.h"

namespace {

int Advance(const QLabel& label, const QString& text) { return label.fontMetrics().horizontalAdvance(text); }

struct RoomCase {
  const char* name;
  int valueX;     // where the value label stands
  int editX;      // where the field right of it stands (0: none)
  bool reserve;   // the value's widest text is reserved
  bool hidden;    // the value label is hidden
};

TEST(GiveLabelsTheirRoom, ValuesKeepTheirWidestTextAndNeighboursGiveWay) {
  const RoomCase cases[] = {
      {"room_to_spare", 90, 300, true, false},
      {"neighbour_pushed", 90, 120, true, false},
      {"at_the_edge", 370, 0, true, false},
      {"not_reserved", 90, 120, false, false},
      {"hidden", 90, 120, true, true},
  };
  for (const RoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget panel;
    panel.resize(400, 40);
    auto* caption = new QLabel("Punkte", &panel);
    caption->move(c.valueX - 80, 0);
    auto* value = new QLabel("1", &panel);
    value->move(c.valueX, 0);
    value->setHidden(c.hidden);
    auto* edit = new QLineEdit(&panel);
    edit->setGeometry(c.editX, 0, 50, 20);
    edit->setHidden(c.editX == 0);
    const QString widest = QStringLiteral("99999999");
    if (c.reserve) ReserveLabelWidth(*value, widest);
    GiveLabelsTheirRoom(panel);
    const QRect placed = value->geometry();
    const QPoint editPlace = edit->pos();
    // A second run, as on each resize, changes nothing.
    GiveLabelsTheirRoom(panel);
    EXPECT_EQ(value->geometry(), placed);
    EXPECT_EQ(edit->pos(), editPlace);

    if (!c.reserve || c.hidden) {
      EXPECT_EQ(edit->x(), c.editX) << "only a shown value with a widest text moves others";
      continue;
    }
    EXPECT_GE(value->width(), Advance(*value, widest));
    EXPECT_LE(value->x() + Advance(*value, widest), c.editX == 0 ? panel.width() - 2 : edit->x() - 2);
    EXPECT_GE(value->x(), caption->x() + Advance(*caption, caption->text())) << "not over its caption";
    if (c.editX >= value->x() + Advance(*value, widest) + 2) {
      EXPECT_EQ(edit->x(), c.editX) << "a field with room to spare stays";
      EXPECT_EQ(value->x(), c.valueX);
    }
  }
}

TEST(ShowKeyCaption, UnderlinesTheKeyLetterAndShowsNoLiteralAmpersand) {
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"&QSL senden: ja", "<u>Q</u>SL senden: ja"},
      {"QSL senden: &nein", "QSL senden: <u>n</u>ein"},
      {"Call && Name", "Call &amp; Name"},
      {"<ET> &speichern", "&lt;ET&gt; <u>s</u>peichern"},
      {"Stra\xDF" "e", "Stra\u00DF" "e"},
  };
  for (const auto& c : cases) {
    QLabel label;
    ShowKeyCaption(label, c.caption);
    EXPECT_EQ(label.text(), QString::fromUtf8(c.shown)) << c.caption;
    EXPECT_EQ(label.textFormat(), Qt::RichText);
  }
}

}  // namespace
