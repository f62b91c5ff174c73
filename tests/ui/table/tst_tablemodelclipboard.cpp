// Copy and paste of blocks of cells through the system clipboard, the readers of pasted
// text and HTML, and the program-wide store of copied rows, on the test kind's transactions
// table shown in a table view (view 1: Doc, Amount, Date, Notes, Account; Qty hidden last).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "tableviewfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "areaselezione.h"
#include "kivlineedit.h"
#include "msgmgr.h"
#include "righecopiate.h"

#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>

using namespace kivtest;

namespace {

// Reads one named format as UTF-8. A format that is not on the clipboard gives an empty string, so
// a comparison with QString() also passes when the format was never set.
QString ClipFormat(const char *format)
{
    return QString::fromUtf8(QApplication::clipboard()->mimeData()->data(QLatin1String(format)));
}

// Replaces the whole clipboard with plain text only, so no HTML or private format of an earlier
// copy is left for a paste to find.
void PutText(const QString &text)
{
    auto *mime = new QMimeData;
    mime->setText(text);
    // The clipboard takes ownership of the mime object here, so it must not be deleted or used
    // again by the caller.
    QApplication::clipboard()->setMimeData(mime);
}

// An area over the view's selection after selecting the rectangle.
AreaSelezione Select(TableViewFixture &f, int top, int left, int bottom, int right)
{
    // ClearAndSelect drops what was selected before, so the returned area covers this rectangle
    // and nothing else.
    f.table()->selectionModel()->select(QItemSelection(f.Index(top, left), f.Index(bottom, right)),
                                        QItemSelectionModel::ClearAndSelect);
    return f.view->selectionArea();
}

// Clears the selection before returning the area. Used as an argument, it runs before the paste
// itself, so the target then comes from the index passed beside it.
AreaSelezione NoSelection(TableViewFixture &f)
{
    f.table()->selectionModel()->clearSelection();
    return f.view->selectionArea();
}

// Counts rows in the table data and not in the model, so the append row gives no entry: a table of
// three rows yields three values although the view shows four lines.
QStringList Column(TableViewFixture &f, int columnId)
{
    QStringList values;
    for (int row = 0; row < f.doc.mov->GetRowCount(); ++row)
        values << f.Cell(row, columnId);
    return values;
}

} // namespace

// The cases share the system clipboard and the program-wide message list but build their own table
// fixture, so only the first two need resetting between them.
class TableModelClipboardTest : public QObject
{
    Q_OBJECT
private slots:
    // With display off, messages are still collected and counted, which the test of a refused
    // value depends on.
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    // Qt Test calls this before every test function and again before each data row, so message
    // counts and clipboard contents start from nothing each time.
    void init()
    {
        ToolMgr::GetMsgMgr()->ClearList(true);
        QApplication::clipboard()->clear();
    }

    // A single copy fills several formats at once. Each is checked here for the same cell, because
    // different readers pick different ones.
    void copyOneTextCell()
    {
        TableViewFixture f(DocRows({QStringLiteral("abc")}));
        TipoRiga row;
        f.doc.mov->GetRiga(0, row);
        row.SetStile(100); // 10 points, not bold, not italic
        // The style was set on a local row object; storing the row back is what makes the copy see
        // it.
        f.doc.mov->SetRiga(0, row);
        // The font family depends on the machine, so it is read from the model and built into the
        // expected HTML instead of being written out.
        const QString family = f.Index(0, C_DOC).data(Qt::FontRole).value<QFont>().family();

        f.model()->CopyToClipboard(0, 0, C_DOC, C_DOC);

        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
        QCOMPARE(QApplication::clipboard()->mimeData()->html(),
                 QStringLiteral("<html><body><table><tr><td style='font-family:") + family +
                     QStringLiteral(";font-size:10'>abc</td></tr></table></body></html>"));
        // The internal form holds bare rows and cells, with no style and no enclosing table.
        // ParseClipboardHtml must accept this shape too, see the "internal" row of parseHtml.
        QCOMPARE(ClipFormat("kivanoInternal"), QStringLiteral("<tr><td>abc</td></tr>"));
        QCOMPARE(ClipFormat("kivAppName"), QCoreApplication::applicationName());
        QCOMPARE(ClipFormat("kivAppPid"), QString::number(QCoreApplication::applicationPid()));
    }

    void copyPlainTextForms_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<QString>("expected");
        // The display text of a line feed is enclosed in quotes, nothing escaped inside.
        QTest::newRow("line feed quoted") << QStringLiteral("a\nb") << int(C_NOTES)
                                          << QStringLiteral("\"a\nb\"");
        // Qty, the last column, is hidden: no cell of its own, but the tab before it stays.
        QTest::newRow("hidden last column")
            << QStringLiteral("n") << int(C_QTY) << QStringLiteral("n\tacc\t");
    }
    // Copies row 0 from Notes up to lastColumn. For the hidden column the block is Notes, Account,
    // Qty: "n", tab, "acc", tab, and then nothing in place of the stored 7.
    void copyPlainTextForms()
    {
        QFETCH(QString, notes);
        QFETCH(int, lastColumn);
        QFETCH(QString, expected);
        // Qty gets a real value so that its absence from the text shows the column was skipped,
        // not that it was empty.
        TableViewFixture f({RowValues{{KivTestKind::COL_NOTES, notes},
                                      {KivTestKind::COL_ACCOUNT, QStringLiteral("acc")},
                                      {COL_QTY, QStringLiteral("7")}}});
        f.model()->CopyToClipboard(0, 0, C_NOTES, lastColumn);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void fullColumnsMarkSkipsAppendRow_data()
    {
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("fullColumns");
        QTest::addColumn<QString>("text");
        // Rows 0..3 of three table rows and the append row: the append row is left out.
        QTest::newRow("from the first row") << 0 << QStringLiteral("1")
                                            << QStringLiteral("1\n2\n3");
        // From row 1 the append row is an ordinary, empty row of the block.
        QTest::newRow("from the second row") << 1 << QString() << QStringLiteral("2\n3\n");
    }
    // Copies Doc from firstRow down to the append row, which has index 3 here. Only a copy that
    // starts at row 0 and reaches the last visible row carries the FullColumns mark.
    void fullColumnsMarkSkipsAppendRow()
    {
        QFETCH(int, firstRow);
        QFETCH(QString, fullColumns);
        QFETCH(QString, text);
        TableViewFixture f(NumberedRows(3));
        // Without an append row the last visible row would be a table row, and both expected texts
        // would be wrong.
        QVERIFY(f.model()->HasAppendRow());
        f.model()->CopyToClipboard(firstRow, f.model()->getLastVisibleRow(), C_DOC, C_DOC);
        QCOMPARE(ClipFormat("FullColumns"), fullColumns);
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void rtfEscapes()
    {
        TableViewFixture f(DocRows({QStringLiteral("\u20ac 5\\x")}));
        f.model()->CopyToClipboard(0, 0, C_DOC, C_DOC);
        const QString rtf = ClipFormat("text/rtf");
        // Only the fixed start of the header is compared, since the font table entry goes on after
        // it.
        QVERIFY2(rtf.startsWith(QStringLiteral("{\\rtf1 \\ansi {\\fonttbl {\\f0 ")), qPrintable(rtf));
        QVERIFY2(rtf.contains(QStringLiteral("\\u8364? 5\\\\x ")), qPrintable(rtf));
        QVERIFY(rtf.endsWith(QLatin1Char('}')));
    }

    void tableIdentityPerModel()
    {
        TableViewFixture f(NumberedRows(2));
        // A second model over the same table data: the identity must differ although the data is
        // shared, so it belongs to the model.
        KivTableModel second(f.doc.mov);
        f.model()->CopyToClipboard(0, 0, C_DOC, C_DOC);
        const QString first = ClipFormat("kivTableId");
        f.model()->CopyToClipboard(1, 1, C_DOC, C_DOC);
        // Another row copied from the same model must carry the same identity.
        QCOMPARE(ClipFormat("kivTableId"), first);
        second.CopyToClipboard(0, 0, 0, 0);
        const QString other = ClipFormat("kivTableId");
        QVERIFY(other != first);
        // Small counters, not heap addresses.
        QVERIFY2(first.toLongLong() > 0 && first.toLongLong() < 1000000, qPrintable(first));
        QVERIFY2(other.toLongLong() > 0 && other.toLongLong() < 1000000, qPrintable(other));
    }

    // A tab always opens another cell, even at the end of the text, while a final line feed only
    // closes its row. Quotes group a cell only when they open it and are closed again.
    void parseText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        using L = QList<QStringList>;
        QTest::newRow("trailing tab") << QStringLiteral("a\tb\t") << L{{"a", "b", ""}};
        // The line feed after "b" adds no empty third row, unlike the empty line between two rows
        // in the next case.
        QTest::newRow("final line feed") << QStringLiteral("a\tb\n") << L{{"a", "b"}};
        QTest::newRow("empty line") << QStringLiteral("a\n\nb") << L{{"a"}, {""}, {"b"}};
        QTest::newRow("CR LF") << QStringLiteral("a\tb\r\nc") << L{{"a", "b"}, {"c"}};
        QTest::newRow("quoted line feed")
            << QStringLiteral("\"x\ny\"\tz\nw") << L{{"x\ny", "z"}, {"w"}};
        // The outer quotes are removed and the doubled one inside becomes a single quote.
        QTest::newRow("doubled quote") << QStringLiteral("\"a\"\"b\"") << L{{"a\"b"}};
        QTest::newRow("quote inside a cell") << QStringLiteral("5\" pipe\tx") << L{{"5\" pipe", "x"}};
        // With no closing quote, the opening one is kept as text and the tab separates as usual,
        // so the rest of the text is not swallowed into one cell.
        QTest::newRow("unclosed quote") << QStringLiteral("\"ab\tc") << L{{"\"ab", "c"}};
    }
    void parseText()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        // The reader is static and takes the text directly, so this needs neither a table nor the
        // clipboard.
        QCOMPARE(KivTableModel::ParseClipboardText(text), rows);
    }

    void parseHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QList<QStringList>>("rows");
        using L = QList<QStringList>;
        // A table as a spreadsheet writes it, written by hand: attributes, upper-case tags,
        // entities and markup inside cells.
        QTest::newRow("spreadsheet") << QStringLiteral(
            "<html><body><TABLE border=1>\n<TR height=17><TD class=x>Doc 1</TD>"
            "<td align=right>1&#39;234.50</td></TR>\n<tr><td><b>A &amp; B</b></td>"
            "<td>&lt;x&gt;</td></tr></TABLE></body></html>")
                                     << L{{"Doc 1", "1'234.50"}, {"A & B", "<x>"}};
        // Cells outside any row are gathered into one row instead of being lost.
        QTest::newRow("cells without rows")
            << QStringLiteral("<td>a</td><td>b</td>") << L{{"a", "b"}};
        // An empty cell still counts, so the second row is kept and the block stays two rows high.
        QTest::newRow("internal") << QStringLiteral("<tr><td>1</td></tr><tr><td></td></tr>")
                                  << L{{"1"}, {""}};
    }
    void parseHtml()
    {
        QFETCH(QString, html);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(KivTableModel::ParseClipboardHtml(html), rows);
    }

    // The block is two rows by three columns. Starting at Amount it covers Amount, Date and Notes,
    // and starting at row 1 it needs row 2, which the table of two rows does not have yet.
    void pasteBlockAtCellAppendsRows()
    {
        TableViewFixture f(NumberedRows(2));
        PutText(QStringLiteral("1.50\t\tn1\nb\t\tn2"));
        f.SetCurrent(1, C_AMOUNT);
        QModelIndex last;
        // Taken before the paste, as the last visible row counts the append row and moves down by
        // one for each row added.
        const int before = f.model()->getLastVisibleRow();
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(1, C_AMOUNT), NoSelection(f), &last, false),
                 int(KivTableModel::pasteOk));
        // Two rows from row 1 of a two-row table: one row appended.
        QCOMPARE(f.model()->getLastVisibleRow(), before + 1);
        QCOMPARE(f.Cell(1, KivTestKind::COL_AMOUNT), QStringLiteral("1.50"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("n1"));
        QCOMPARE(f.Cell(2, KivTestKind::COL_NOTES), QStringLiteral("n2"));
        // The paste reports the bottom right cell of what it wrote, here the third block column in
        // the appended row.
        QCOMPARE(last, f.Index(2, C_NOTES));
        // One step: undo takes the appended row and both rows' values away.
        QCOMPARE(f.history().GetUndoCount(), 1);
        QVERIFY(f.history().Undo());
        QCOMPARE(f.doc.mov->GetRowCount(), 2);
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QString());
        QCOMPARE(f.Cell(1, KivTestKind::COL_AMOUNT), QString());
    }

    // "bottom" is the last selected row, counted from 0, so 4 means an area of five rows. The
    // block has two rows: it is laid at rows 0, 2 and 4, and the last copy is cut after "x".
    void pasteRepeatsOnlyOverLargerArea_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QStringList>("docs");
        QTest::newRow("five rows alternate")
            << 4 << QStringList{"x", "y", "x", "y", "x", "6", "7"};
        QTest::newRow("two rows once") << 1 << QStringList{"x", "y", "3", "4", "5", "6", "7"};
        QTest::newRow("one row once, past the area")
            << 0 << QStringList{"x", "y", "3", "4", "5", "6", "7"};
    }
    // The whole Doc column is compared, so rows below the written ones must still hold their own
    // numbers. With one selected row the block is not cut: "y" goes to row 1, outside the area.
    void pasteRepeatsOnlyOverLargerArea()
    {
        QFETCH(int, bottom);
        QFETCH(QStringList, docs);
        TableViewFixture f(NumberedRows(7));
        PutText(QStringLiteral("x\ny"));
        const AreaSelezione area = Select(f, 0, C_DOC, bottom, C_DOC);
        QModelIndex last;
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(0, C_DOC), area, &last, false),
                 int(KivTableModel::pasteOk));
        QCOMPARE(Column(f, KivTestKind::COL_DOC), docs);
    }

    // The quotes make this a single cell that contains a line feed. The text reader keeps the line
    // feed, so it is the paste that turns it into a blank.
    void pasteLineFeedInValueBecomesBlank()
    {
        TableViewFixture f(NumberedRows(1));
        PutText(QStringLiteral("\"a\nb\""));
        QModelIndex last;
        f.model()->PasteFromClipboard(f.Index(0, C_NOTES), NoSelection(f), &last, false);
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("a b"));
    }

    // Whole columns copied from a model must fit in the table when pasted back. Unlike an ordinary
    // block, they append no rows.
    void pasteFullColumnsOfSameModel()
    {
        TableViewFixture f(NumberedRows(5));
        // Starting at row 0 and ending at the append row sets the FullColumns mark, with five
        // values in the block.
        f.model()->CopyToClipboard(0, f.model()->getLastVisibleRow(), C_DOC, C_DOC);
        const int lastRow = f.model()->getLastVisibleRow();
        const int steps = f.history().GetUndoCount();
        QModelIndex last;
        // Five rows from row 3 would end at row 7, past the last table row 4, so the paste is
        // refused before any change.
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(3, C_NOTES), NoSelection(f), &last, false),
                 int(KivTableModel::beyondTableLimits));
        QCOMPARE(f.history().GetUndoCount(), steps);
        // A refused paste leaves the output index invalid, so the same variable can serve the next
        // call.
        QVERIFY(!last.isValid());
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(0, C_NOTES), NoSelection(f), &last, false),
                 int(KivTableModel::pasteOk));
        // From row 0 the five values fit exactly, so the table must not have grown.
        QCOMPARE(f.model()->getLastVisibleRow(), lastRow);
        QCOMPARE(Column(f, KivTestKind::COL_NOTES), Column(f, KivTestKind::COL_DOC));
        QCOMPARE(last, f.Index(4, C_NOTES));
    }

    void pasteRefusedBeforeTouching()
    {
        TableViewFixture f(NumberedRows(2));
        // This protects the table as a whole; the next test protects a single row and expects a
        // different result code.
        f.doc.mov->SetProtected(true);
        PutText(QStringLiteral("a\nb"));
        QModelIndex last;
        // Row 1 and one row beyond the end of a table that takes no rows.
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(1, C_NOTES), NoSelection(f), &last, false),
                 int(KivTableModel::protectedTable));
        QCOMPARE(f.doc.mov->GetRowCount(), 2);
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QString());
        QCOMPARE(f.history().GetUndoCount(), 0);
        // Inserting copied cells adds rows even inside the table: refused as well.
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(0, C_NOTES), NoSelection(f), &last, true),
                 int(KivTableModel::protectedTable));
        QCOMPARE(f.doc.mov->GetRowCount(), 2);
        QCOMPARE(f.history().GetUndoCount(), 0);
    }

    void pasteOnlyProtectedCellsLeavesNothing()
    {
        TableViewFixture f(NumberedRows(2));
        TipoRiga row;
        f.doc.mov->GetRiga(1, row);
        // Row 1 alone is protected, so the table can still take new rows in the second half of the
        // test.
        row.SetProtezione(TipoRiga::PROT_PROTETTA);
        f.doc.mov->SetRiga(1, row);
        // A block touching the protected row is refused at once.
        PutText(QStringLiteral("a\nb"));
        QModelIndex last;
        // The block starts on the free row 0 and reaches row 1. One protected row is enough to
        // refuse the whole block.
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(0, C_NOTES), NoSelection(f), &last, false),
                 int(KivTableModel::protectedRow));
        // A block appended below whose every cell falls beyond the last visible column stores
        // nothing: the rows it appended go again and no step is left.
        PutText(QStringLiteral("a\nb\nc"));
        // Row 2 is the append row and Qty is hidden after Account, the last visible column. The
        // result is still pasteOk, because having nothing to store is not an error.
        QCOMPARE(f.model()->PasteFromClipboard(f.Index(2, C_QTY), NoSelection(f), &last, false),
                 int(KivTableModel::pasteOk));
        QCOMPARE(f.doc.mov->GetRowCount(), 2);
        // Two table rows plus the append row: the model must have followed the removal of the rows
        // as well as the table did.
        QCOMPARE(f.model()->rowCount(), 3);
        QCOMPARE(f.history().GetUndoCount(), 0);
        QVERIFY(!last.isValid());
    }

    // A value the column refuses is skipped alone. The rest of its row and the following rows are
    // still pasted.
    void pasteGoesOnAfterRefusedValue()
    {
        StruTabella structure = MakeStructure();
        // With a maximum of 100, the pasted 500.00 is refused and 5.00 is accepted.
        structure.SetColumnAttributeAll(KivTestKind::COL_AMOUNT, TipoDefCampo::AttrMaxValue,
                                        QStringLiteral("100"));
        TableViewFixture f(NumberedRows(2), structure);
        PutText(QStringLiteral("500.00\t\tn1\n5.00\t\tn2"));
        QModelIndex last;
        f.model()->PasteFromClipboard(f.Index(0, C_AMOUNT), NoSelection(f), &last, false);
        QCOMPARE(f.Cell(0, KivTestKind::COL_AMOUNT), QString());
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("n1"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_AMOUNT), QStringLiteral("5.00"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_NOTES), QStringLiteral("n2"));
        // One refused value gives one message; the accepted values add none.
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 1);
    }

    // When the clipboard holds both HTML and plain text, the HTML is used. The table has one row,
    // so the second HTML row is appended.
    void pasteHtmlFromSpreadsheet()
    {
        TableViewFixture f(NumberedRows(1));
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table><tr><td>n&nbsp;1</td><td>acc&amp;1</td></tr>"
                                     "<tr><td>n2</td><td>acc2</td></tr></table>"));
        // A different text beside the HTML: if the paste read this one, Notes would hold
        // "ignored".
        mime->setText(QStringLiteral("ignored"));
        QApplication::clipboard()->setMimeData(mime);
        QModelIndex last;
        f.model()->PasteFromClipboard(f.Index(0, C_NOTES), NoSelection(f), &last, false);
        // The non-breaking space is dropped, not turned into a blank, so "n&nbsp;1" is stored as
        // "n1".
        QCOMPARE(f.Cell(0, KivTestKind::COL_NOTES), QStringLiteral("n1"));
        QCOMPARE(f.Cell(0, KivTestKind::COL_ACCOUNT), QStringLiteral("acc&1"));
        QCOMPARE(f.Cell(1, KivTestKind::COL_ACCOUNT), QStringLiteral("acc2"));
    }

    // Copy and reader are checked against each other, so a change to the separators in one of them
    // has to be matched in the other.
    void copiedTextReadsAsTabSeparated()
    {
        // What a plain-text editor receives: our rows, tab-separated, read back as sent.
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, QStringLiteral("d1")},
                                      {KivTestKind::COL_NOTES, QStringLiteral("n1")}},
                            RowValues{{KivTestKind::COL_DOC, QStringLiteral("d2")}}});
        f.model()->CopyToClipboard(0, 1, C_DOC, C_NOTES);
        // Doc to Notes spans four columns, so each line has three tabs. The empty Amount and Date
        // keep theirs, which holds Notes in the fourth place.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("d1\t\t\tn1\nd2\t\t\t"));
        QCOMPARE(KivTableModel::ParseClipboardText(QApplication::clipboard()->text()),
                 (QList<QStringList>{{"d1", "", "", "n1"}, {"d2", "", "", ""}}));
    }
};

// The store of copied rows.
class RigheCopiateTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ToolMgr::GetMsgMgr()->SetMsgDisplay(false); }
    // The message list is shared with the other test class in this program, so it is emptied here
    // too before messages are counted.
    void init() { ToolMgr::GetMsgMgr()->ClearList(true); }

    void copyWithoutRowsKeepsTable()
    {
        TableViewFixture f(NumberedRows(3));
        RigheCopiate store;
        // The first row lies after the last, so no row is copied, yet the id, name and columns of
        // the table are still recorded.
        store.Copia(f.doc.mov, 2, 1);
        QCOMPARE(store.RowCount(), 0);
        QCOMPARE(store.tabellaOrigine, f.doc.mov->GetId());
        QCOMPARE(store.nomeTabella, f.doc.mov->GetName());
        QCOMPARE(store.struttura, f.doc.mov->GetStruttura().GetColonne());
        // A null table empties the store completely, including the table details kept by the call
        // before.
        store.Copia(nullptr, 0, 0);
        QVERIFY(store == RigheCopiate());
    }

    // Values go from source to target by column name; the ids differ on purpose, so a match by id
    // would fill nothing.
    void pasteMatchesColumnsByName()
    {
        TableViewFixture f({RowValues{{KivTestKind::COL_DOC, QStringLiteral("d")},
                                      {KivTestKind::COL_AMOUNT, QStringLiteral("5.00")},
                                      {KivTestKind::COL_NOTES, QStringLiteral("n")},
                                      {KivTestKind::COL_ACCOUNT, QStringLiteral("1000")}}});
        RigheCopiate store;
        store.Copia(f.doc.mov, 0, 0);
        // A target with other ids for the same names, a name the source lacks, and "Amount"
        // as a date, which "5.00" is not.
        KDTabDati *target = f.doc.conti;
        StruVista columns;
        columns.InsertColumn(MakeColumn("Notes", 2001, TipoDatoCampo::Text));
        columns.InsertColumn(MakeColumn("Doc", 2002, TipoDatoCampo::Text));
        columns.InsertColumn(MakeColumn("Other", 2003, TipoDatoCampo::Text));
        columns.InsertColumn(MakeColumn("Amount", 2004, TipoDatoCampo::Date));
        TipoDefCampo system = MakeColumn("Account", 2005, TipoDatoCampo::Text);
        // Account exists on both sides and the source holds "1000", but a system-protected target
        // column must not receive it.
        system.SystemProtected = true;
        columns.InsertColumn(system);
        StruTabella structure;
        structure.StoreView(columns);
        target->SetStruttura(structure);

        TipoRiga row;
        // The source has no column named "Other", so this value must survive the paste instead of
        // being cleared.
        row.SetCampo(2003, QStringLiteral("kept"));
        // The call succeeds even though not every column could be filled.
        QVERIFY(store.IncollaRiga(0, row, target));
        QCOMPARE(row.GetCampo(2001), QStringLiteral("n"));
        QCOMPARE(row.GetCampo(2002), QStringLiteral("d"));
        QCOMPARE(row.GetCampo(2003), QStringLiteral("kept"));
        QCOMPARE(row.GetCampo(2004), QString());
        QCOMPARE(row.GetCampo(2005), QString());
        // Amount and Account were both left empty, but only one message is counted.
        QCOMPARE(ToolMgr::GetMsgMgr()->GetMessageCount(), 1);
        // The store holds a single row, so index 1 is out of range and returns false, as a null
        // target does.
        QVERIFY(!store.IncollaRiga(1, row, target));
        QVERIFY(!store.IncollaRiga(0, row, nullptr));
    }
};

// The application object comes before the globals and outlives them, as it is destroyed only when
// main returns.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    CreateAppGlobals();
    // The result is kept in a variable so that the globals can be deleted after both classes have
    // run and before the program returns it.
    const int status =
        kivtest::RunTestClasses<TableModelClipboardTest, RigheCopiateTest>(argc, argv);
    DeleteAppGlobals();
    return status;
}

#include "tst_tablemodelclipboard.moc"
