// The grid model of the record browser: only the rows of the visible page,
// with the column captions. A cell reports a change only when its text
// really changed, so the view repaints no more than that.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <vector>

class BrowsePageModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Cell texts are kept for the rows and columns that remain.
  void SetSize(int rows, int columns);
  void SetCell(int column, int row, const QString& text);
  const QString& Cell(int column, int row) const;
  void SetCaption(int column, const QString& caption);
  QString Caption(int column) const;

 private:
  int rows_ = 0;
  int columns_ = 1;
  std::vector<std::vector<QString>> cells_;  // [row][column]
  QStringList captions_;
};
