// Checks what an operator sees of a window: every visible control lies inside
// its parent (so inside the window) and the window inside the screen; every
// enabled button and edit can be reached (the widget at its centre is itself
// or one of its children); every label shows its whole text at the font in
// use, and no label shows a literal "&". A scroll area's page counts as the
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
#include <QTextEdit>
#include <QWidget>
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

inline void CheckLabel(const QLabel& label, std::vector<std::string>& faults) {
  const QString text = label.text();
  if (text.isEmpty() || !label.pixmap().isNull() || label.wordWrap() || label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
    return;
  if (!label.buddy() && text.contains('&')) faults.push_back(NameOf(label) + ": shows a literal \"&\"");
  // With a buddy, "&" marks the mnemonic and is not drawn ("&&" draws one).
  QString shown = text;
  if (label.buddy()) shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
  const QFontMetrics metrics(label.font());
  int needed = 0;
  for (const QString& line : shown.split('\n')) needed = std::max(needed, metrics.horizontalAdvance(line));
  const int room = label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
  if (needed > room)
    faults.push_back(NameOf(label) + ": text needs " + std::to_string(needed) + " px, has " + std::to_string(room));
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
