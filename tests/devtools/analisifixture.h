#pragma once

// The table of the data-analysis tests, written here: six rows of three columns.
//   row  Date      Description   Amount
//   0    20240101  Rent          100.00
//   1    20240102  Salary        2000.00
//   2    20240103  Sales         50.00
//   3    20240104  Rent          120.00
//   4    20240105  Insurance     80.00
//   5    20240106  Salary rest   10.00
#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QList>
#include <QPair>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

#include <memory>

namespace analisitest {

constexpr int kDate = 0;
constexpr int kDescription = 1;
constexpr int kAmount = 2;

inline std::unique_ptr<QStandardItemModel> MakeModel(const QList<QStringList> &rows,
                                                     const QStringList &headers)
{
    auto model = std::make_unique<QStandardItemModel>(0, headers.size());
    model->setHorizontalHeaderLabels(headers);
    for (const QStringList &cells : rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : cells)
            items.append(new QStandardItem(cell));
        model->appendRow(items);
    }
    return model;
}

inline std::unique_ptr<QStandardItemModel> SixRows()
{
    return MakeModel({{"20240101", "Rent", "100.00"},
                      {"20240102", "Salary", "2000.00"},
                      {"20240103", "Sales", "50.00"},
                      {"20240104", "Rent", "120.00"},
                      {"20240105", "Insurance", "80.00"},
                      {"20240106", "Salary rest", "10.00"}},
                     {"Date", "Description", "Amount"});
}

// Selects the cells of the view's model (row, column) in the order given and makes the last
// one current, as clicks with the control key held would.
inline void SelectCells(QTableView *view, const QList<QPair<int, int>> &cells)
{
    QItemSelectionModel *selection = view->selectionModel();
    selection->clearSelection();
    for (const auto &cell : cells)
        selection->select(view->model()->index(cell.first, cell.second),
                          QItemSelectionModel::Select);
    if (!cells.isEmpty())
        selection->setCurrentIndex(
            view->model()->index(cells.last().first, cells.last().second),
            QItemSelectionModel::NoUpdate);
}

// The texts of one column of a model, top to bottom.
inline QStringList Column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int r = 0; model && r < model->rowCount(); ++r)
        texts.append(model->index(r, column).data().toString());
    return texts;
}

} // namespace analisitest
