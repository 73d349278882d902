/*
 * Serves a Qt table view from a rows_ by columns_ grid of strings and a caption list for the
 * horizontal header, answering only the display role. SetSize resets the whole model. SetCell and
 * SetCaption each signal one cell or one header section, and only when the text differs. Captions
 * may be fewer than columns_, and missing ones read as empty.
 */
#include "browsepagemodel.h"

// A valid parent has no children, which keeps the model a flat table.
int BrowsePageModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int BrowsePageModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant BrowsePageModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  // Cell takes the column first and the row second, the reverse of the index order.
  return Cell(index.column(), index.row());
}

QVariant BrowsePageModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return Caption(section);
}

void BrowsePageModel::SetSize(int rows, int columns) {
  // An unchanged size returns before beginResetModel, so attached views are not reset for nothing.
  if (rows == rows_ && columns == columns_) return;
  beginResetModel();
  rows_ = rows;
  columns_ = columns;
  cells_.resize(rows);
  for (auto& row : cells_) row.resize(columns);
  while (captions_.size() > columns) captions_.removeLast();
  endResetModel();
}

void BrowsePageModel::SetCell(int column, int row, const QString& text) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return;
  QString& cell = cells_[row][column];
  if (cell == text) return;
  cell = text;
  const QModelIndex at = index(row, column);
  emit dataChanged(at, at, {Qt::DisplayRole});
}

const QString& BrowsePageModel::Cell(int column, int row) const {
  // Out-of-range reads return a reference to this static empty string, so the returned reference
  // never dangles.
  static const QString empty;
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return empty;
  return cells_[row][column];
}

void BrowsePageModel::SetCaption(int column, const QString& caption) {
  if (column < 0 || column >= columns_) return;
  while (captions_.size() <= column) captions_.append(QString());
  if (captions_[column] == caption) return;
  captions_[column] = caption;
  emit headerDataChanged(Qt::Horizontal, column, column);
}

QString BrowsePageModel::Caption(int column) const {
  return column >= 0 && column < captions_.size() ? captions_[column] : QString();
}
