// The widths a table view shows its columns at, whatever table it shows: a column of amounts
// or numbers at least as wide as its widest value when shown and after a wider one is typed, a
// one-line text column as wide as its widest text of digits, a column sized by hand as the
// user left it, the widest value found wherever it stands when a large table is read in parts,
// and a header as wide as its title in the bold the current column's is drawn in.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "shownvalues.h"
#include "tableviewfixture.h"

#include "appglobals.h"
#include "kivlineedit.h"
#include "msgmgr.h"

#include <QHeaderView>
#include <QScopeGuard>

using namespace kivtest;

namespace {

// Types text into the cell as the user does: the first key opens the editor, Return ends it.
void Type(TableViewFixture &f, int row, int column, const QString &text)
{
    f.SetCurrent(row, column);
    QTest::keyClick(f.table(), text.at(0).toLatin1());
    auto *editor = qobject_cast<KivLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

// Sizes the column as a drag of its header's edge does: the width, then the release.
void ResizeWithTheMouse(TableViewFixture &f, int column, int width)
{
    QHeaderView *header = f.table()->horizontalHeader();
    header->resizeSection(column, width);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

QString Joined(const QStringList &texts)
{
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class ColumnWidthsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(ToolMgr::GetMsgMgr());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup() { TabDatiView::SetWidestScanSplit(0, 0); }

    // A table the user types in (its rows are saved): an amount wider than the column's
    // definition shows whole when the table is shown and after a wider one is typed; the
    // widths stay out of the document. A column the user sized keeps his width and its marks.
    void typedAmountsShowWhole()
    {
        QVector<RowValues> rows = NumberedRows(3);
        rows[1].insert(KivTestKind::COL_AMOUNT, QStringLiteral("20000000.00"));
        TableViewFixture f(rows);
        const int defined = f.model()->GetDefCampo(C_AMOUNT).Width;
        QVERIFY(ShowActive(f.view.get()));
        int cells = 0;
        QVERIFY2(ValuesNotShownWhole(f.view.get(), cells).isEmpty(),
                 qPrintable(Joined(ValuesNotShownWhole(f.view.get(), cells))));
        QVERIFY(cells >= 4);
        const int shown = f.table()->columnWidth(C_AMOUNT);

        Type(f, 2, C_AMOUNT, QStringLiteral("98765432109.87"));
        QCOMPARE(f.Cell(2, KivTestKind::COL_AMOUNT), QStringLiteral("98765432109.87"));
        QVERIFY2(ValuesNotShownWhole(f.view.get(), cells).isEmpty(),
                 qPrintable(Joined(ValuesNotShownWhole(f.view.get(), cells))));
        QVERIFY(f.table()->columnWidth(C_AMOUNT) > shown);
        // Shown wider, defined as before: the document is changed by the typing only.
        QCOMPARE(f.model()->GetDefCampo(C_AMOUNT).Width, defined);
        QCOMPARE(f.model()->GetDefCampo(C_AMOUNT).WidthPx, 0);
        QCOMPARE(f.history().GetUndoCount(), 1);

        // Narrowed by hand, the column keeps its width through a wider amount typed, and
        // shows marks.
        const int narrow = shown / 2;
        ResizeWithTheMouse(f, C_AMOUNT, narrow);
        QCOMPARE(f.model()->GetDefCampo(C_AMOUNT).WidthPx, narrow);
        Type(f, 0, C_AMOUNT, QStringLiteral("123456789012.34"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_AMOUNT), QStringLiteral("123456789012.34"));
        QCOMPARE(f.table()->columnWidth(C_AMOUNT), narrow);
        const ShownTextProbe probe;
        for (const int row : {0, 1, 2}) {
            const QString marks = probe.ShownText(f.table(), f.Index(row, C_AMOUNT));
            QVERIFY2(!marks.isEmpty() && marks.count(QLatin1Char('#')) == marks.size(),
                     qPrintable(marks));
        }
        // Shown again, the same.
        f.view->aggiornaViste();
        QCOMPARE(f.table()->columnWidth(C_AMOUNT), narrow);
    }

    // The rows replaced in one step (an import, the undo of a paste, a sort), more than are
    // measured cell by cell: the table shows the widths it had, and once painted those of its
    // new values.
    void replacedRowsMeasuredOnceShown()
    {
        TableViewFixture f(NumberedRows(300));
        QVERIFY(ShowActive(f.view.get()));
        const int before = f.table()->columnWidth(C_AMOUNT);
        ListaRighe rows = f.doc.mov->GetRighe();
        TipoRiga row = rows.At(2);
        row.SetCampo(KivTestKind::COL_AMOUNT, QStringLiteral("98765432109.87"));
        rows.SetRiga(2, row);
        f.doc.mov->SetRighe(rows);
        const QModelIndex wide = f.Index(2, C_AMOUNT);
        QCOMPARE(f.Cell(2, KivTestKind::COL_AMOUNT), QStringLiteral("98765432109.87"));
        const ShownTextProbe probe;
        QTRY_COMPARE(probe.ShownText(f.table(), wide), wide.data().toString());
        QVERIFY(f.table()->columnWidth(C_AMOUNT) > before);
    }

    // A one-line text column of document numbers: the widest number whole, not cut on both
    // sides of its centred text; words are left to the width the column was given.
    void numberTextsShowWhole()
    {
        QStringList docs;
        for (int i = 99995; i <= 100000; ++i)
            docs << QString::number(i);
        docs << QStringLiteral("A rather long text that is no number at all");
        TableViewFixture f(DocRows(docs));
        QVERIFY(ShowActive(f.view.get()));
        int cells = 0;
        const QStringList cut = ValuesNotShownWhole(f.view.get(), cells);
        QVERIFY2(cut.isEmpty(), qPrintable(Joined(cut)));
        QCOMPARE(cells, 6);
        const ShownTextProbe probe;
        QVERIFY(!probe.TextFits(f.table(), f.Index(6, C_DOC)));

        // Typed wider, shown wider.
        Type(f, 0, C_DOC, QStringLiteral("12345678901234"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_DOC), QStringLiteral("12345678901234"));
        QVERIFY2(ValuesNotShownWhole(f.view.get(), cells).isEmpty(),
                 qPrintable(Joined(ValuesNotShownWhole(f.view.get(), cells))));
    }

    // A large table is read in parts, one a processor: the widest amount is found in the
    // first row, in the first and last row of each part and in the rows an even split leaves
    // over, on 2, 3 and 4 processors. Every row takes its turn; 11 rows split in no even way.
    void widestValueFoundInEveryPart_data()
    {
        QTest::addColumn<int>("processors");
        for (const int processors : {2, 3, 4})
            QTest::addRow("%d processors", processors) << processors;
    }
    void widestValueFoundInEveryPart()
    {
        QFETCH(int, processors);
        constexpr int Count = 11;
        // A part of one row at least: as many parts as processors.
        TabDatiView::SetWidestScanSplit(processors, 1);
        const QString wide = QStringLiteral("98765432109.87");
        for (int widest = 0; widest < Count; ++widest) {
            QVector<RowValues> rows = NumberedRows(Count);
            for (int row = 0; row < Count; ++row)
                rows[row].insert(KivTestKind::COL_AMOUNT,
                                 row == widest ? wide : QStringLiteral("1.00"));
            TableViewFixture f(rows);
            QVERIFY(ShowActive(f.view.get()));
            const ShownTextProbe probe;
            const QModelIndex index = f.Index(widest, C_AMOUNT);
            QCOMPARE(f.Cell(widest, KivTestKind::COL_AMOUNT), wide);
            QVERIFY2(probe.ShownText(f.table(), index) == index.data().toString(),
                     qPrintable(QStringLiteral("row %1: %2")
                                    .arg(widest)
                                    .arg(probe.ShownText(f.table(), index))));
        }
    }

    // The current column's header is drawn in bold: its title has the room of the bold
    // letters, in the header's own font, whichever column the user is on.
    void currentColumnHeaderShowsWhole()
    {
        // The desktop's font of 9 points, which the header's font is not made smaller than
        // (the offscreen platform's is larger).
        const QFont previous = QApplication::font();
        QFont desktop = previous;
        desktop.setPointSize(9);
        QApplication::setFont(desktop);
        const auto restore = qScopeGuard([&previous] { QApplication::setFont(previous); });
        StruTabella structure = MakeStructure();
        StruVista main;
        structure.GetView(VIEW_MAIN, main);
        TipoDefCampo column = main.GetDefCampoById(KivTestKind::COL_NOTES);
        column.Header1 = QStringLiteral("Abschnittsbezeichnung");
        column.Width = 10;
        QVERIFY(main.SetDefCampo(column, true));
        structure.StoreView(main);
        TableViewFixture f(NumberedRows(3), structure);
        QVERIFY(ShowActive(f.view.get()));
        // The user clicks a cell of the column: its header turns bold.
        const QRect cell = f.table()->visualRect(f.Index(1, C_NOTES));
        QTest::mouseClick(f.table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QCOMPARE(f.table()->currentIndex(), f.Index(1, C_NOTES));
        const QStringList cut = HeadersNotShownWhole(f.table());
        QVERIFY2(cut.isEmpty(), qPrintable(Joined(cut)));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    const int status = kivtest::RunTestClasses<ColumnWidthsTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_columnwidths.moc"
