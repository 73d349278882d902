// Checks what an operator sees of a window: every visible control lies inside
// its parent (so inside the window) and the window inside the screen; every
// enabled button and edit can be reached (the widget at its centre is itself
// or one of its children); every label shows its whole text at the font in
// use, and no label shows a literal "&"; no text or control lies over another
// text or control of the same parent. A scroll area's page counts as the
// parent of its controls: they are in reach by scrolling.
//
// Use: show the window at the size to check, then
//   EXPECT_EQ(LayoutFaults(window, kSmallScreen), std::vector<std::string>{});
//   SaveLayoutShot(window, "name");   // a picture in the test's build folder
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyle>
#include <QHeaderView>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The smallest screen the programs serve, less the window frame (title bar
// and borders) that the window system adds.
inline const QRect kSmallScreen(0, 0, 1366, 768);
constexpr int kWindowFrameHeight = 40;

namespace layoutcheck {

inline std::string NameOf(const QWidget& w) {
  std::string name = w.metaObject()->className();
  if (!w.objectName().isEmpty()) {
    name += ' ';
    name += w.objectName().toStdString();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&w)) name += " \"" + label->text().toStdString() + "\"";
  if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) name += " \"" + button->text().toStdString() + "\"";
  if (const auto* group = qobject_cast<const QGroupBox*>(&w)) name += " \"" + group->title().toStdString() + "\"";
  return name;
}

inline std::string RectText(const QRect& r) {
  std::string text = "(";
  text += std::to_string(r.x());
  text += ',';
  text += std::to_string(r.y());
  text += ' ';
  text += std::to_string(r.width());
  text += 'x';
  text += std::to_string(r.height());
  text += ')';
  return text;
}

// Whether a widget is a Qt composite whose inner parts are its own business.
inline bool IsComposite(const QWidget& w) {
  return qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QComboBox*>(&w) ||
         qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QLineEdit*>(&w);
}

inline bool IsReachControl(const QWidget& w) {
  return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
         qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QTextEdit*>(&w);
}

// The widget whose children the centre test asks: the scroll page the control
// lies on, or the window.
inline QWidget* ReachRoot(QWidget& w, QWidget& window) {
  for (QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget()) {
    QWidget* viewport = p->parentWidget();
    if (viewport && qobject_cast<QScrollArea*>(viewport->parentWidget()) &&
        static_cast<QScrollArea*>(viewport->parentWidget())->widget() == p)
      return p;
  }
  return &window;
}

inline bool IsRichText(const QLabel& label) {
  return label.textFormat() == Qt::RichText ||
         (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// Whether the label draws a text of one or more lines (no picture, no
// wrapped paragraph).
inline bool ShowsLineText(const QLabel& label) {
  return !label.text().isEmpty() && label.pixmap().isNull() && !label.wordWrap();
}

// The size of the text as the label draws it, and the text shown.
inline QSize TextSize(const QLabel& label, QString* shown = nullptr) {
  const QString text = label.text();
  if (IsRichText(label)) {
    QTextDocument document;
    document.setDefaultFont(label.font());
    document.setDocumentMargin(0);
    document.setHtml(text);
    if (shown) *shown = document.toPlainText();
    return {static_cast<int>(std::ceil(document.idealWidth())), static_cast<int>(std::ceil(document.size().height()))};
  }
  // With a buddy, "&" marks the mnemonic and is not drawn ("&&" draws one).
  QString drawn = text;
  if (label.buddy()) drawn.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
  if (shown) *shown = label.buddy() ? QString() : drawn;  // a buddy's "&" marks its key
  const QFontMetrics metrics(label.font());
  int width = 0;
  const QStringList lines = drawn.split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, static_cast<int>(lines.size()) * metrics.height()};
}

// The room a label gives its text: its contents less margin and indent.
inline QRect TextRoom(const QLabel& label) {
  const int indent = std::max(0, label.indent());
  return label.contentsRect().adjusted(label.margin() + indent, label.margin(), -label.margin(), -label.margin());
}

inline void CheckLabel(const QLabel& label, std::vector<std::string>& faults) {
  if (!ShowsLineText(label)) return;
  QString shown;
  const int needed = TextSize(label, &shown).width();
  if (shown.contains('&')) faults.push_back(NameOf(label) + ": shows a literal \"&\"");
  const int room = TextRoom(label).width();
  if (needed > room)
    faults.push_back(NameOf(label) + ": text needs " + std::to_string(needed) + " px, has " + std::to_string(room));
}

// Where a label's text is drawn, in its parent's coordinates: the text's size
// placed in the label by its alignment, within the label.
inline QRect TextRect(const QLabel& label) {
  const QRect room = TextRoom(label);
  const QSize size = TextSize(label);
  const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
  int x = room.left();
  if (align & Qt::AlignRight) x = room.right() + 1 - size.width();
  else if (align & Qt::AlignHCenter) x = room.left() + (room.width() - size.width()) / 2;
  int y = room.top() + (room.height() - size.height()) / 2;
  if (align & Qt::AlignTop) y = room.top();
  else if (align & Qt::AlignBottom) y = room.bottom() + 1 - size.height();
  return QRect(QPoint(x, y), size).intersected(label.rect()).translated(label.pos());
}

// What a control shows of itself among its siblings: a label its text, a
// button or field its whole face; panels, pictures and lists hold others
// and take no part.
inline QRect FaceOf(const QWidget& w) {
  if (const auto* label = qobject_cast<const QLabel*>(&w)) return ShowsLineText(*label) ? TextRect(*label) : QRect();
  return IsReachControl(w) ? w.geometry() : QRect();
}

// Two labels of the same text a pixel or two apart draw one title with its
// shadow.
inline bool IsShadow(const QWidget& a, const QWidget& b) {
  const auto* first = qobject_cast<const QLabel*>(&a);
  const auto* second = qobject_cast<const QLabel*>(&b);
  return first && second && first->text() == second->text() && std::abs(a.x() - b.x()) <= 2 &&
         std::abs(a.y() - b.y()) <= 2;
}

// No text or control of a parent lies over another of its texts or controls.
inline void CheckOverlaps(const QWidget& parent, QWidget& window, std::vector<std::string>& faults) {
  std::vector<std::pair<const QWidget*, QRect>> faces;
  for (const QObject* child : parent.children()) {
    const auto* c = qobject_cast<const QWidget*>(child);
    if (!c || c->isWindow() || !c->isVisibleTo(&window)) continue;
    const QRect face = FaceOf(*c);
    if (!face.isEmpty()) faces.emplace_back(c, face);
  }
  for (std::size_t i = 0; i < faces.size(); ++i)
    for (std::size_t j = i + 1; j < faces.size(); ++j)
      if (faces[i].second.intersects(faces[j].second) && !IsShadow(*faces[i].first, *faces[j].first))
        faults.push_back(NameOf(*faces[j].first) + " " + RectText(faces[j].second) + " over " +
                         NameOf(*faces[i].first) + " " + RectText(faces[i].second));
}

// Every column of a table but the last (which takes the rest) shows its
// caption and cells whole.
inline void CheckTable(const QTableView& table, std::vector<std::string>& faults) {
  const QAbstractItemModel* model = table.model();
  if (!model) return;
  const QFontMetrics metrics(table.font());
  // The cell's text rectangle: the column less the grid line and a margin on
  // both sides.
  const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
  for (int c = 0; c + 1 < model->columnCount(); ++c) {
    if (table.isColumnHidden(c)) continue;
    QStringList texts{model->headerData(c, Qt::Horizontal).toString()};
    for (int r = 0; r < model->rowCount(); ++r) texts << model->index(r, c).data().toString();
    for (const QString& text : texts) {
      if (metrics.horizontalAdvance(text) + 2 * margin + 1 > table.columnWidth(c)) {
        faults.push_back(NameOf(table) + ": column " + std::to_string(c) + " (" +
                         std::to_string(table.columnWidth(c)) + " px) cuts \"" + text.toStdString() + "\"");
        break;
      }
    }
  }
}

inline void Walk(QWidget& w, QWidget& window, std::vector<std::string>& faults) {
  CheckOverlaps(w, window, faults);
  for (QObject* child : w.children()) {
    auto* c = qobject_cast<QWidget*>(child);
    if (!c || c->isWindow() || !c->isVisibleTo(&window)) continue;
    QRect room = w.rect();
    // The page of a scroll area may be larger than the area: it scrolls.
    if (auto* area = qobject_cast<QScrollArea*>(w.parentWidget()); area && area->viewport() == &w) room = QRect();
    if (!room.isNull() && !room.contains(c->geometry()))
      faults.push_back(NameOf(*c) + " " + RectText(c->geometry()) + " outside " + NameOf(w) + " " +
                       RectText(room));
    if (auto* label = qobject_cast<QLabel*>(c)) CheckLabel(*label, faults);
    if (auto* table = qobject_cast<QTableView*>(c)) CheckTable(*table, faults);
    if (IsReachControl(*c) && c->isEnabled() && c->width() > 0 && c->height() > 0) {
      QWidget* root = ReachRoot(*c, window);
      const QPoint centre = c->mapTo(root, c->rect().center());
      QWidget* hit = root->childAt(centre);
      // A centre outside the window is reported as lying outside already.
      if (root->rect().contains(centre) && hit != c && !(hit && c->isAncestorOf(hit)))
        faults.push_back(NameOf(*c) + " " + RectText(c->geometry()) + " covered by " +
                         (hit ? NameOf(*hit) : std::string("nothing")));
    }
    if (auto* area = qobject_cast<QScrollArea*>(c)) {
      if (area->widget() && area->widget()->isVisibleTo(&window)) Walk(*area->widget(), window, faults);
      continue;
    }
    if (!IsComposite(*c)) Walk(*c, window, faults);
  }
}

}  // namespace layoutcheck

// What the operator cannot see or reach in a shown window on `screen`; empty
// when all is well.
inline std::vector<std::string> LayoutFaults(QWidget& window, const QRect& screen = kSmallScreen) {
  std::vector<std::string> faults;
  if (window.layout()) window.layout()->activate();
  if (window.width() > screen.width() || window.height() + kWindowFrameHeight > screen.height())
    faults.push_back("window " + layoutcheck::RectText(window.rect()) + " larger than the screen " +
                     layoutcheck::RectText(screen));
  layoutcheck::Walk(window, window, faults);
  return faults;
}

// Writes the window's picture into the test's build folder as <name>.png.
inline bool SaveLayoutShot(QWidget& window, const std::string& name) {
  return window.grab().save(QString::fromStdString(std::string(KIV_TEST_OUTPUT_DIR "/") + name + ".png"));
}

// Joins the faults for a readable test message.
inline std::string FaultText(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += "\n  " + f;
  return text;
}

// One row of a layout table: the window shown at its default size, then (when
// the operator can resize it) at the size of the small screen; each checked,
// each written as <name>_default.png and <name>_1366x768.png.
inline void CheckWindowLayout(QWidget& window, const std::string& name) {
  window.show();
  QApplication::processEvents();
  std::vector<std::string> faults = LayoutFaults(window);
  EXPECT_TRUE(faults.empty()) << name << " at its default size:" << FaultText(faults);
  EXPECT_TRUE(SaveLayoutShot(window, name + "_default"));
  if (window.minimumSize() != window.maximumSize()) {
    window.resize(std::max(window.minimumWidth(), std::min(window.maximumWidth(), kSmallScreen.width())),
                  std::max(window.minimumHeight(),
                           std::min(window.maximumHeight(), kSmallScreen.height() - kWindowFrameHeight)));
    QApplication::processEvents();
    faults = LayoutFaults(window);
    EXPECT_TRUE(faults.empty()) << name << " at 1366x768:" << FaultText(faults);
  }
  EXPECT_TRUE(SaveLayoutShot(window, name + "_1366x768"));
}
