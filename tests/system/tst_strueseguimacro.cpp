// The cell-edit request between the table view and the document logic.
#include "kivtest.h"

#include "strueseguimacro.h"

class TestStruEseguiMacro : public QObject
{
    Q_OBJECT
private slots:
    // A logic that changes nothing must leave the view where it was: no row to move to, no
    // column to move to.
    void freshRequestMovesNothing()
    {
        const StruEseguiMacro request;
        QCOMPARE(request.kind, 0);
        QCOMPARE(request.tableId, 0);
        QCOMPARE(request.row, -1);
        QCOMPARE(request.columnId, 0);
        QCOMPARE(request.inputText, QString());
        QVERIFY(!request.view);
        QCOMPARE(request.resultRow, -1);
        QCOMPARE(request.resultColumnId, 0);
        QCOMPARE(request.flag, false);
    }

    // Equality must see every field, or a test comparing the request a logic handed back
    // would miss the one field it got wrong.
    void equalityCoversEveryField_data()
    {
        QTest::addColumn<int>("field");
        const char *names[] = {"kind",      "tableId",        "row",
                               "columnId",  "inputText",      "view",
                               "resultRow", "resultColumnId", "flag"};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(names[i]) << i;
    }
    void equalityCoversEveryField()
    {
        QFETCH(int, field);
        StruEseguiMacro original;
        original.kind = 1;
        original.tableId = 103;
        original.row = 4;
        original.columnId = 1012;
        original.inputText = QStringLiteral("Rent");
        StruEseguiMacro changed = original;
        QCOMPARE(changed, original);
        switch (field) {
        case 0:
            changed.kind = 2;
            break;
        case 1:
            changed.tableId = 100;
            break;
        case 2:
            changed.row = 5;
            break;
        case 3:
            changed.columnId = 1010;
            break;
        case 4:
            changed.inputText = QStringLiteral("rent");
            break;
        case 5:
            changed.view = reinterpret_cast<TabDatiView *>(&original);
            break;
        case 6:
            changed.resultRow = 4;
            break;
        case 7:
            changed.resultColumnId = 1352;
            break;
        case 8:
            changed.flag = true;
            break;
        }
        QVERIFY2(!(changed == original), "a changed field compares equal");
        QVERIFY(changed != original);
    }
};

QTEST_GUILESS_MAIN(TestStruEseguiMacro)

#include "tst_strueseguimacro.moc"
