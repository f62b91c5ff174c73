// The commands over the whole Transactions table of a double-entry book: sorting by date (one
// undo step, the empty rows it brings to the top removed) and the list of open expiry dates.
#include "columnids.h"
#include "readerfixture.h"

#include "apptext.h"
#include "kdtabdati.h"
#include "kivdataunit.h"
#include "storiaundo.h"
#include "strutabella.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// The row always has both accounts and an amount, so it counts as filled even when the date is an
// empty string: Move("", "note") is an undated row, not an empty one.
TipoRiga Move(const char *date, const char *description)
{
    return Row({{Transactions::Date, date},
                {Transactions::Description, description},
                {Transactions::AccountDebit, "1000"},
                {Transactions::AccountCredit, "3000"},
                {Transactions::Amount, "10.00"}});
}

// Each row as its description, "-" for an empty row.
QStringList Descriptions(const KDTabDati *table)
{
    QStringList out;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        // IsEmpty is asked first because a filled row with a blank description would give "" and
        // must not look like an empty row.
        out << (row.IsEmpty() ? QStringLiteral("-") : row.GetCampo(Transactions::Description));
    }
    return out;
}

// Every row gets the same transaction date, so an order found in the list of expiry dates can come
// only from the expiry column.
TipoRiga Due(const char *description, const char *expiry, const char *payment)
{
    TipoRiga row = Move("20260105", description);
    row.SetCampo(Transactions::DateExpiration, QString::fromUtf8(expiry));
    row.SetCampo(Transactions::DatePayment, QString::fromUtf8(payment));
    return row;
}

} // namespace

// Each test fills the Transactions table of a new Book through Book::SetRows, runs one command and
// compares the table by its descriptions, which therefore have to be distinct within a data row.
class TestSortTransactions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each data row, so no row sees globals used by the one
    // before. The Book is a local of the test function and is gone by the time cleanup resets
    // them.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void sortByDate_data();
    void sortByDate();
    void undoRestoresOrderAndEmptyRows();
    void withoutUndoNoStepIsLeft();
    void expiryDates_data();
    void expiryDates();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestSortTransactions::sortByDate_data()
{
    QTest::addColumn<QVector<TipoRiga>>("rows");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty table") << QVector<TipoRiga>{} << QStringList{};
    // Both empty rows lack a date, so they sort to the top together, wherever they started, and
    // are removed there: five rows go in and three remain.
    QTest::newRow("leading empty rows go")
        << QVector<TipoRiga>{TipoRiga(), Move("20260310", "c"), Move("20260105", "a"), TipoRiga(),
                             Move("20260201", "b")}
        << QStringList{"a", "b", "c"};
    // A row with text but no date sorts first too, and keeps the empty row after it.
    QTest::newRow("empty row between filled rows stays")
        << QVector<TipoRiga>{Move("20260310", "c"), Move("", "note"), TipoRiga(),
                             Move("20260105", "a")}
        << QStringList{"note", "-", "a", "c"};
    // "second" and "third" share 20260105 and must come out in input order, which needs a stable
    // sort. The trailing empty row moves to the top and is dropped as well.
    QTest::newRow("equal dates keep their order")
        << QVector<TipoRiga>{Move("20260105", "second"), Move("20260101", "first"),
                             Move("20260105", "third"), TipoRiga()}
        << QStringList{"first", "second", "third"};
}

void TestSortTransactions::sortByDate()
{
    QFETCH(QVector<TipoRiga>, rows);
    QFETCH(QStringList, expected);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, rows);
    book.logic->SortTransactionsByDate();
    QCOMPARE(Descriptions(moves), expected);
    // The reset counter has to be back at zero, so that the sort leaves no table reset open behind
    // it.
    QCOMPARE(moves->GetResetNesting(), 0);
}

void TestSortTransactions::undoRestoresOrderAndEmptyRows()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {TipoRiga(), Move("20260310", "c"), TipoRiga(), Move("20260105", "a")});
    const QStringList before = Descriptions(moves);
    StoriaUndo &history = book.document->GetStoriaUndo();
    // Recording is checked first, and the count is taken after the rows are set, so that steps
    // left by filling the table cannot be mistaken for the one of the sort.
    QVERIFY(history.IsRecording());
    const int steps = history.GetUndoCount();

    book.logic->SortTransactionsByDate();
    QCOMPARE(Descriptions(moves), (QStringList{"a", "c"}));
    // Reordering and removing the empty rows must share one step. With two, a single Undo would
    // bring back only part of the old table.
    QCOMPARE(history.GetUndoCount(), steps + 1);
    QCOMPARE(history.UndoCaption(), AppText(AppText::UNDO_RIGHESORT).GetText());

    QVERIFY(history.Undo());
    // One Undo has to restore the order and both empty rows: "-", "c", "-", "a".
    QCOMPARE(Descriptions(moves), before);
    QVERIFY(history.Redo());
    QCOMPARE(Descriptions(moves), (QStringList{"a", "c"}));
}

void TestSortTransactions::withoutUndoNoStepIsLeft()
{
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, {TipoRiga(), Move("20260310", "c"), Move("20260105", "a")});
    StoriaUndo &history = book.document->GetStoriaUndo();
    // A maximum of zero switches recording off. The sort must still reorder the rows and drop the
    // empty one, just without a step.
    history.SetMaxUndo(0);
    QVERIFY(!history.IsRecording());
    book.logic->SortTransactionsByDate();
    QCOMPARE(Descriptions(moves), (QStringList{"a", "c"}));
    QCOMPARE(history.GetUndoCount(), 0);
}

void TestSortTransactions::expiryDates_data()
{
    QTest::addColumn<QVector<TipoRiga>>("rows");
    QTest::addColumn<QStringList>("expected");
    // With nothing to list the extract still holds one empty row, hence "-" and not an empty list.
    QTest::newRow("no transactions") << QVector<TipoRiga>{} << QStringList{"-"};
    // A row is left out when it has a payment date, when it has no expiry date, or both; the three
    // rows cover each case.
    QTest::newRow("paid and undated ones are not listed")
        << QVector<TipoRiga>{Due("paid", "20260301", "20260215"), Due("no expiry", "", "20260215"),
                             Due("plain", "", "")}
        << QStringList{"-"};
    // If the payment date were ignored, "paid" with 20260301 would appear between "early" and
    // "middle".
    QTest::newRow("open ones by expiry date")
        << QVector<TipoRiga>{Due("late", "20260430", ""), Due("paid", "20260301", "20260215"),
                             Due("early", "20260201", ""), Due("middle", "20260315", "")}
        << QStringList{"early", "middle", "late"};
}

void TestSortTransactions::expiryDates()
{
    QFETCH(QVector<TipoRiga>, rows);
    QFETCH(QStringList, expected);
    QVERIFY(m_globals->ok);
    Book book(100);
    QVERIFY(book.logic);
    KDTabDati *moves = book.logic->GetTabMovimenti();
    Book::SetRows(moves, rows);
    // The command reports success even when no transaction is open, as the data rows expecting "-"
    // show.
    QVERIFY(book.logic->ExtractExpiryDates());
    KDTabDati *due = book.document->GetTabDati(KivDataUnit::ID_EXTRACT);
    QVERIFY(due);
    QCOMPARE(Descriptions(due), expected);
    QCOMPARE(due->GetXmlName(), QStringLiteral("ExpiryDates"));
    QCOMPARE(due->GetExtractSourceId(), kiv::tab::Transactions);
    QCOMPARE(due->GetStruttura().GetCurrentView(), 12);
    // Copies: the transactions are untouched.
    QCOMPARE(moves->GetRowCount(), rows.size());

    // Made again from the current transactions, not added to.
    QVERIFY(book.logic->ExtractExpiryDates());
    // The table is fetched from the document again, so the check does not depend on the pointer
    // obtained before the second extraction.
    QCOMPARE(Descriptions(book.document->GetTabDati(KivDataUnit::ID_EXTRACT)), expected);
}

QTEST_GUILESS_MAIN(TestSortTransactions)
#include "tst_sorttransactions.moc"
