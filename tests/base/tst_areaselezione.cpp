// The selection area: bounding box, whole-row and whole-column flags, single-cell and
// contiguity tests, rows hit and the sorted indexes, over a plain item model and over the
// table model with its append row.
#include "kivtest.h"
#include "tablemodelfixture.h"

#include "areaselezione.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <climits>

namespace {

// Corners are inclusive row and column numbers, so {1, 1, 5, 2} covers rows 1 to 5 and columns 1
// and 2: ten cells. The test rows fill it with braces, so the order top, left, bottom, right must
// stay.
struct Rect
{
    int top;
    int left;
    int bottom;
    int right;
};

// Appends one range per rectangle in the given order and joins nothing, so two touching rectangles
// remain two ranges. The shape test counts on that when it compares the number of ranges.
QItemSelection MakeSelection(const QAbstractItemModel &model, const QVector<Rect> &ranges)
{
    QItemSelection selection;
    for (const Rect &r : ranges)
        selection.append(
            QItemSelectionRange(model.index(r.top, r.left), model.index(r.bottom, r.right)));
    return selection;
}

} // namespace

// QVariant must know Rect before a QVector<Rect> can be a column of test data. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Rect)

class AreaSelezioneTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // Runs before each test and each data row, so no selection carries over from one to the next.
    void init()
    {
        // Ten rows by four columns: the selections on this model leave rows and columns free, so
        // none of them covers a whole row or a whole column.
        model = std::make_unique<QStandardItemModel>(10, 4);
        selection = std::make_unique<QItemSelectionModel>(model.get());
    }
    // The selection model refers to the item model, so it goes first.
    void cleanup()
    {
        selection.reset();
        model.reset();
    }

    // Without a selection model the box stays inverted, top INT_MAX and bottom 0, both whole flags
    // are false and the corners are invalid indexes.
    void defaultArea()
    {
        const AreaSelezione area;
        QVERIFY(!area.model);
        QCOMPARE(area.top, INT_MAX);
        QCOMPARE(area.left, INT_MAX);
        QCOMPARE(area.bottom, 0);
        QCOMPARE(area.right, 0);
        QVERIFY(!area.RigheIntere());
        QVERIFY(!area.ColonneIntere());
        QVERIFY(!area.TopLeft().isValid());
        QVERIFY(!area.BottomRight().isValid());
        QCOMPARE(AreaSelezione(nullptr), area);
    }

    // A selection model without ranges differs from no selection model: the model is known, and
    // all four shape tests answer true. They therefore do not tell whether something is selected;
    // the empty index list does.
    void emptySelection()
    {
        const AreaSelezione area(selection.get());
        QVERIFY(area.model == model.get());
        QCOMPARE(area.top, 2147483647);
        QCOMPARE(area.left, 2147483647);
        QCOMPARE(area.bottom, 0);
        QCOMPARE(area.right, 0);
        QVERIFY(area.RigheIntere());
        QVERIFY(area.ColonneIntere());
        QVERIFY(area.IsCellaSingola());
        QVERIFY(area.IsContigua());
        QVERIFY(area.IndiciOrdinati().isEmpty());
        QVERIFY(!area.IsRigaSelezionata(0));
    }

    void oneCell()
    {
        selection->select(model->index(3, 2), QItemSelectionModel::Select);
        const AreaSelezione area(selection.get());
        QVERIFY(area.IsCellaSingola());
        QCOMPARE(area.NumRighe(), 1);
        QCOMPARE(area.TopLeft(), model->index(3, 2));
        QCOMPARE(area.TopLeft(), area.BottomRight());
        // One cell of a 10 x 4 model fills neither its row nor its column.
        QVERIFY(!area.RigheIntere());
        QVERIFY(!area.ColonneIntere());
        QVERIFY(area.IsRigaSelezionata(3));
        QVERIFY(!area.IsRigaSelezionata(2));
    }

    // Contiguity follows from counting: the cells of all ranges together must equal the area of
    // the bounding box.
    void shape_data()
    {
        QTest::addColumn<QVector<Rect>>("ranges");
        QTest::addColumn<bool>("single");
        QTest::addColumn<bool>("contiguous");
        QTest::addColumn<int>("rows");

        // Each range holds 2 x 2 = 4 cells, and the box of rows 0 to 3 and columns 0 to 1 has 8.
        QTest::newRow("8 cells tile a 4 x 2 box")
            << QVector<Rect>{{0, 0, 1, 1}, {2, 0, 3, 1}} << false << true << 4;
        // The row count is the height of the box, 2 - 0 + 1 = 3, although nothing in row 1 is
        // selected.
        QTest::newRow("2 cells in a 3 x 3 box")
            << QVector<Rect>{{0, 0, 0, 0}, {2, 2, 2, 2}} << false << false << 3;
        QTest::newRow("one rectangle") << QVector<Rect>{{1, 1, 5, 2}} << false << true << 5;
        // 3 + 3 + 2 = 8 cells in a 3 x 3 box.
        QTest::newRow("L shape") << QVector<Rect>{{0, 0, 0, 2}, {1, 0, 2, 0}, {1, 1, 2, 1}} << false
                                 << false << 3;
        // 3 x 1 + 3 x 3 = 12 cells fill the box of rows 4 to 6 and columns 0 to 3, also 12.
        QTest::newRow("two ranges side by side")
            << QVector<Rect>{{4, 0, 6, 0}, {4, 1, 6, 3}} << false << true << 3;
        // First range starts at (2,1), the last ends at (2,1): a single cell by that rule.
        QTest::newRow("same cell twice") << QVector<Rect>{{2, 1, 2, 1}} << true << true << 1;
    }
    void shape()
    {
        QFETCH(QVector<Rect>, ranges);
        QFETCH(bool, single);
        QFETCH(bool, contiguous);
        QFETCH(int, rows);

        selection->select(MakeSelection(*model, ranges), QItemSelectionModel::Select);
        const AreaSelezione area(selection.get());
        QCOMPARE(area.selezione.size(), ranges.size());
        QCOMPARE(area.IsCellaSingola(), single);
        QCOMPARE(area.IsContigua(), contiguous);
        QCOMPARE(area.NumRighe(), rows);
    }

    void boundingBoxAndSortedIndexes()
    {
        // Selected bottom range first: the sorted indexes still go row by row.
        selection->select(MakeSelection(*model, {{5, 2, 6, 3}, {1, 1, 1, 2}}),
                          QItemSelectionModel::Select);
        const AreaSelezione area(selection.get());
        // The box takes the smallest top and left and the largest bottom and right: min(5, 1) = 1,
        // min(2, 1) = 1, max(6, 1) = 6 and max(3, 2) = 3.
        QCOMPARE(area.top, 1);
        QCOMPARE(area.left, 1);
        QCOMPARE(area.bottom, 6);
        QCOMPARE(area.right, 3);
        QCOMPARE(area.TopLeft(), model->index(1, 1));
        QCOMPARE(area.BottomRight(), model->index(6, 3));
        const QModelIndexList expected = {model->index(1, 1), model->index(1, 2),
                                          model->index(5, 2), model->index(5, 3),
                                          model->index(6, 2), model->index(6, 3)};
        QCOMPARE(area.IndiciOrdinati(), expected);
        QVERIFY(area.IsRigaSelezionata(1));
        // Row 3 lies inside the box of rows 1 to 6, but no range touches it: the answer comes from
        // the ranges, not the box.
        QVERIFY(!area.IsRigaSelezionata(3));
        QVERIFY(area.IsRigaSelezionata(6));
    }

    void copiesAreIndependentOfTheView()
    {
        selection->select(model->index(3, 2), QItemSelectionModel::Select);
        const AreaSelezione area(selection.get());
        const AreaSelezione copy = area;
        selection->clearSelection();
        QCOMPARE(copy, area);
        QCOMPARE(copy.TopLeft(), model->index(3, 2));
        // Both areas have the same model, so the comparison must also look at what was selected.
        QVERIFY(AreaSelezione(selection.get()) != area);
    }

    void wholeRowsAndColumnsOfTheTableModel()
    {
        kivtest::ModelFixture f({{}, {}, {}, {}, {}, {}, {}});
        QCOMPARE(f.model->rowCount(), 8); // 7 rows and the append row
        QItemSelectionModel tableSelection(f.model.get());
        // Columns 0 to 5 are the full width, so rows 4 to 6 count as whole rows; their height, 3
        // of 8, keeps the columns from being whole.
        tableSelection.select(QItemSelection(f.model->index(4, 0), f.model->index(6, 5)),
                              QItemSelectionModel::Select);
        AreaSelezione rows(&tableSelection);
        QVERIFY(rows.RigheIntere());
        QVERIFY(!rows.ColonneIntere());
        QCOMPARE(rows.NumRighe(), 3);

        // Row 7 is the append row. ClearAndSelect drops the earlier ranges, and a new area is
        // built after it because an existing one does not follow the selection.
        tableSelection.select(QItemSelection(f.model->index(0, 0), f.model->index(7, 5)),
                              QItemSelectionModel::ClearAndSelect);
        AreaSelezione all(&tableSelection);
        QVERIFY(all.RigheIntere());
        QVERIFY(all.ColonneIntere());

        tableSelection.select(QItemSelection(f.model->index(0, 1), f.model->index(7, 1)),
                              QItemSelectionModel::ClearAndSelect);
        AreaSelezione column(&tableSelection);
        QVERIFY(!column.RigheIntere());
        QVERIFY(column.ColonneIntere());
    }

private:
    // Declared before the selection model, so that it is destroyed after it if cleanup has not
    // already released both.
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QItemSelectionModel> selection;
};

QTEST_MAIN(AreaSelezioneTest)
#include "tst_areaselezione.moc"
