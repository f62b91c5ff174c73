#pragma once

// Table widgets and table views over a document of the test kind, shown in an active window
// so that focus and editors behave as on the desktop.
//
// Transactions table (103), view 1: Doc 1010 (text), Amount 1011 (amount, 2 decimals), Date
// 1012, Notes 1013 (text), Account 1014 (text), Qty 1020 (number, hidden); the model columns
// are C_DOC ... C_QTY. The table takes new rows, so the model shows an append row after the
// last table row.

#include "tablemodelfixture.h"

#include "impostazionibase.h"
#include "kivdelegate.h"
#include "kivtableview.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace kivtest {

// Rows whose Doc column holds the given texts (an empty text leaves the cell empty).
inline QVector<RowValues> DocRows(const QStringList &docs)
{
    QVector<RowValues> rows;
    for (const QString &doc : docs) {
        RowValues row;
        if (!doc.isEmpty())
            row.insert(KivTestKind::COL_DOC, doc);
        rows.append(row);
    }
    return rows;
}

inline QVector<RowValues> NumberedRows(int count)
{
    QStringList docs;
    for (int i = 0; i < count; ++i)
        docs << QString::number(i + 1);
    return DocRows(docs);
}

inline bool ShowActive(QWidget *window)
{
    window->resize(900, 500);
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// A bare table widget with the cell delegate over the model of ModelFixture, the hidden
// column hidden as the table view does.
struct TableWidgetFixture
{
    explicit TableWidgetFixture(const QVector<RowValues> &rows = {}) : data(rows)
    {
        view.setLogicalResolution(96);
        view.setModel(data.model.get());
        view.setItemDelegate(&delegate);
        view.setColumnHidden(C_QTY, true);
        QObject::connect(&delegate, &KivDelegate::moveCursorRequired, &view,
                         &KivTableView::selectNextCell);
        view.updateRowHeights(0, data.model->rowCount() - 1, nullptr);
    }

    QModelIndex Index(int row, int column) const { return data.model->index(row, column); }

    ModelFixture data;
    KivTableView view;
    KivDelegate delegate{&view};
};

// A table view of the whole editing stack, as a document window shows it.
struct TableViewFixture
{
    explicit TableViewFixture(const QVector<RowValues> &rows = {},
                              const StruTabella &structure = MakeStructure())
    {
        previousSettings = GetImpostazioniBase();
        settings.FontName = QStringLiteral("Kivano Test Sans");
        SetImpostazioniBase(&settings);
        doc.mov->SetStruttura(structure);
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const RowValues &value : rows) {
            TipoRiga row;
            for (auto it = value.cbegin(); it != value.cend(); ++it)
                row.SetCampo(it.key(), it.value());
            list.AppendRiga(row, true);
        }
        doc.mov->SetRighe(list);
        doc.document.SetModified(false);
        view = std::make_unique<TabDatiView>(doc.mov);
        view->tableView()->setLogicalResolution(96);
    }
    ~TableViewFixture()
    {
        view.reset();
        SetImpostazioniBase(previousSettings);
    }
    TableViewFixture(const TableViewFixture &) = delete;
    TableViewFixture &operator=(const TableViewFixture &) = delete;

    KivTableView *table() const { return view->tableView(); }
    KivTableModel *model() const { return view->tableModel(); }
    QModelIndex Index(int row, int column) const { return model()->index(row, column); }
    void SetCurrent(int row, int column)
    {
        table()->setFocus();
        table()->selectionModel()->setCurrentIndex(Index(row, column),
                                                   QItemSelectionModel::ClearAndSelect);
    }
    QString Cell(int row, int columnId) const
    {
        QString text;
        doc.mov->GetCampo(row, columnId, text);
        return text;
    }
    StoriaUndo &history() { return doc.document.GetStoriaUndo(); }

    ImpostazioniBase *previousSettings = nullptr;
    ImpostazioniBase settings;
    KivTestDocument doc;
    std::unique_ptr<TabDatiView> view;
};

} // namespace kivtest
