// The scope guard of a table reset: whatever way a scope is left, the table's reset nesting
// is back where it was and the views got exactly one begin and one end, so they never stay
// frozen.
#include "kivtest.h"
#include "kivtestkind.h"

#include "tableresetguard.h"

#include <QSignalSpy>

namespace {

using K = KivTestKind;
using kiv::TableResetGuard;

// Leaves its scope early when asked, as a cancelled operation does.
bool FillUnlessCancelled(KDTabDati *table, bool cancel)
{
    TableResetGuard reset(table);
    QString text = QStringLiteral("X");
    table->SetCampo(0, K::COL_DOC, text);
    if (cancel)
        return false;
    text = QStringLiteral("Y");
    table->SetCampo(1, K::COL_DOC, text);
    return true;
}

} // namespace

class TestTableResetGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void everyExitClosesTheReset_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("runs to its end") << false;
        QTest::newRow("early return") << true;
    }

    void everyExitClosesTheReset()
    {
        QFETCH(bool, cancel);
        KivTestDocument doc;
        QVERIFY(doc.created);
        doc.SetColumnRows(K::COL_DOC, {"A", "B"});
        QSignalSpy begin(doc.mov, &KDTabDati::BeginResetTable);
        QSignalSpy end(doc.mov, &KDTabDati::EndResetTable);
        QSignalSpy field(doc.mov, &KDTabDati::FieldDataChanged);

        QCOMPARE(FillUnlessCancelled(doc.mov, cancel), !cancel);
        QCOMPARE(doc.mov->GetResetNesting(), 0);
        QCOMPARE(begin.count(), 1);
        QCOMPARE(end.count(), 1);
        // Inside the reset the cells changed without a signal of their own.
        QCOMPARE(field.count(), 0);

        // Signals flow again afterwards.
        QString text = QStringLiteral("Z");
        QVERIFY(doc.mov->SetCampo(0, K::COL_DOC, text));
        QCOMPARE(field.count(), 1);
    }

    void allDataChangeAndNesting()
    {
        KivTestDocument doc;
        QVERIFY(doc.created);
        QSignalSpy all(doc.mov, &KDTabDati::AllDataChanged);
        QSignalSpy begin(doc.mov, &KDTabDati::BeginResetTable);
        {
            TableResetGuard outer(doc.mov, TableResetGuard::Kind::AllData);
            {
                TableResetGuard inner(doc.mov, TableResetGuard::Kind::AllData);
                QCOMPARE(doc.mov->GetResetNesting(), 2);
            }
            // Only the outermost end tells the views.
            QCOMPARE(doc.mov->GetResetNesting(), 1);
            QCOMPARE(all.count(), 0);
        }
        QCOMPARE(doc.mov->GetResetNesting(), 0);
        QCOMPARE(all.count(), 1);
        // A change of values never resets the views.
        QCOMPARE(begin.count(), 0);
    }

    void explicitEndCountsOnce()
    {
        KivTestDocument doc;
        QVERIFY(doc.created);
        QSignalSpy end(doc.mov, &KDTabDati::EndResetTable);
        doc.mov->NotifyViewBeginResetTable(); // a reset opened by someone else stays open
        {
            TableResetGuard reset(doc.mov);
            QCOMPARE(doc.mov->GetResetNesting(), 2);
            reset.End();
            reset.End();
            QCOMPARE(doc.mov->GetResetNesting(), 1);
        }
        QCOMPARE(doc.mov->GetResetNesting(), 1);
        QCOMPARE(end.count(), 0);
        doc.mov->NotifyViewEndResetTable();
        QCOMPARE(end.count(), 1);
    }

    void nullOrDeletedTableDoesNothing()
    {
        {
            TableResetGuard reset(nullptr);
            reset.End();
        }
        KivTestDocument doc;
        QVERIFY(doc.created);
        auto *table = new KDTabDati(&doc.document, 4242);
        {
            TableResetGuard reset(table);
            QCOMPARE(table->GetResetNesting(), 1);
            delete table;
        }
        // Leaving the scope must not touch the deleted table (the sanitizer build sees it).
    }
};

QTEST_GUILESS_MAIN(TestTableResetGuard)
#include "tst_tableresetguard.moc"
