// Many quick edits in a row: 5,000 rounds of typing a date into a cell editor and leaving it
// with Tab or Return. Every typed key must land in the cell it was meant for, the table must
// keep its rows and every other value, and editors must not pile up.
#include "kivtest.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "kivlineedit.h"
#include "msgmgr.h"

#include <QElapsedTimer>

using namespace kivtest;

class TabDatiViewStressTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ToolMgr::GetMsgMgr());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }

    void fiveThousandDateEdits()
    {
        const int rowCount = 50;
        TableViewFixture f(NumberedRows(rowCount));
        QVERIFY(ShowActive(f.view.get()));
        QElapsedTimer timer;
        timer.start();
        const int rounds = 5000;
        for (int round = 0; round < rounds; ++round) {
            const int row = round % rowCount;
            // Day 1 to 28 of a month, so every typed date is a real one.
            const int day = round % 28 + 1;
            const int month = round % 12 + 1;
            const QString typed = QStringLiteral("%1.%2.26")
                                      .arg(day, 2, 10, QLatin1Char('0'))
                                      .arg(month, 2, 10, QLatin1Char('0'));
            f.SetCurrent(row, C_DATE);
            QTest::keyClick(f.table(), typed.at(0).toLatin1());
            auto *editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
            if (!editor)
                QFAIL(qPrintable(QStringLiteral("round %1: no editor").arg(round)));
            QTest::keyClicks(editor, typed.mid(1));
            const bool tab = round % 2 == 0;
            QTest::keyClick(editor, tab ? Qt::Key_Tab : Qt::Key_Return);
            const QModelIndex expectedCurrent = f.Index(row, C_NOTES);
            if (f.table()->currentIndex() != expectedCurrent)
                QFAIL(qPrintable(QStringLiteral("round %1: current cell %2,%3")
                                     .arg(round)
                                     .arg(f.table()->currentIndex().row())
                                     .arg(f.table()->currentIndex().column())));
            const QString stored = QStringLiteral("2026%1%2")
                                       .arg(month, 2, 10, QLatin1Char('0'))
                                       .arg(day, 2, 10, QLatin1Char('0'));
            if (f.Cell(row, KivTestKind::COL_DATE) != stored)
                QFAIL(qPrintable(QStringLiteral("round %1: stored %2, expected %3")
                                     .arg(round)
                                     .arg(f.Cell(row, KivTestKind::COL_DATE), stored)));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QCOMPARE(f.doc.mov->GetRowCount(), rowCount);
        for (int row = 0; row < rowCount; ++row) {
            QCOMPARE(f.Cell(row, KivTestKind::COL_DOC), QString::number(row + 1));
            QCOMPARE(f.Cell(row, KivTestKind::COL_NOTES), QString());
        }
        QCOMPARE(f.table()->findChildren<KivLineEdit *>().size(), 0);
        QVERIFY(!f.view->isEditorOpen());
        QVERIFY(f.history().GetUndoCount() <= f.history().GetMaxUndo());
        // Timed for the record only: how fast is the benchmarks' concern, and a loaded machine
        // must not fail a run that left no editor behind.
        qInfo("%d rounds in %lld ms", rounds, timer.elapsed());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    int status = 0;
    {
        TabDatiViewStressTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    DeleteAppGlobals();
    return status;
}

#include "tst_tabdativiews_stress.moc"
