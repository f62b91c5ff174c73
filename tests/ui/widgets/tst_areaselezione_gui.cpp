// The selection area's visible indexes: the columns a table view hides are dropped, the rest
// keeps row, column order; without a view every index is kept.
#include "kivtest.h"

#include "areaselezione.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>

class AreaSelezioneGuiTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void hiddenColumnsAreDropped()
    {
        QStandardItemModel model(5, 4);
        QTableView view;
        view.setModel(&model);
        view.setColumnHidden(1, true);
        QItemSelectionModel *selection = view.selectionModel();
        // The lower range first, to see the order come from the rows, not the ranges.
        selection->select(QItemSelection(model.index(3, 0), model.index(3, 2)),
                          QItemSelectionModel::Select);
        selection->select(QItemSelection(model.index(1, 1), model.index(1, 3)),
                          QItemSelectionModel::Select);
        const AreaSelezione area(selection);

        const QModelIndexList visible = {model.index(1, 2), model.index(1, 3), model.index(3, 0),
                                         model.index(3, 2)};
        QCOMPARE(area.IndiciVisibili(&view), visible);
        const QModelIndexList all = {model.index(1, 1), model.index(1, 2), model.index(1, 3),
                                     model.index(3, 0), model.index(3, 1), model.index(3, 2)};
        QCOMPARE(area.IndiciVisibili(nullptr), all);
        QCOMPARE(area.IndiciOrdinati(), all);
    }
};

QTEST_MAIN(AreaSelezioneGuiTest)
#include "tst_areaselezione_gui.moc"
