// The account cells kept during a walk over the transactions: with the cache on, every read
// of an account's base class, currency and description gives what the table holds at that
// moment, through a seeded run of writes of every kind (one cell, a whole row, the table
// replaced, rows added and removed, the rows written in place), and other columns and rows out
// of range read as without the cache.
#include "columnids.h"
#include "cstringw.h"
#include "readerfixture.h"

#include "kdtabdati.h"
#include "tiporiga.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

// The expected value for the comparisons, read straight from the table's rows without going
// through the logic object. A row out of range gives an empty string, which is what GetAccountCell
// must then leave in its output too.
QString Direct(KDTabDati *table, int row, int column)
{
    QString text;
    if (!table->GetRighe().IsValidIndex(row))
        return text;
    return table->GetRighe().At(row).GetCampo(column);
}

QString Pick(QRandomGenerator &random, std::initializer_list<const char *> texts)
{
    const int i = random.bounded(int(texts.size()));
    return QString::fromUtf8(*(texts.begin() + i));
}

// The account number comes from n, so n = 3 gives "1003". The base classes include "", "x" and
// "07" so that the integer reading is also compared on text that is not a plain digit.
TipoRiga RandomAccount(QRandomGenerator &random, int n)
{
    TipoRiga row;
    row.SetCampo(Accounts::Account, QString::number(1000 + n));
    row.SetCampo(Accounts::BClass, Pick(random, {"", "1", "2", "3", "4", "x", "07"}));
    row.SetCampo(Accounts::Currency, Pick(random, {"", "CHF", "USD", "EUR"}));
    row.SetCampo(Accounts::Description, Pick(random, {"", "Cash", "Bank", "Sales"}));
    row.SetCampo(Accounts::Gr, Pick(random, {"", "1", "2"}));
    return row;
}

} // namespace

class TestAccountCellCache : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void readsFollowEveryWrite()
    {
        QVERIFY(m_globals->ok);
        Book book;
        QVERIFY(book.logic);
        ContDoppia *logic = book.logic;
        KDTabDati *accounts = logic->GetTabConti();
        // A fixed seed repeats the same writes on every run, so the seed and step in a failure
        // message are enough to find the failing state again.
        const quint32 seed = 20261214;
        QRandomGenerator random(seed);
        QVector<TipoRiga> chart;
        for (int n = 0; n < 12; ++n)
            chart.append(RandomAccount(random, n));
        Book::SetRows(accounts, chart);

        // The order matters: random.bounded(3) below picks only from the first three, the columns
        // named as cached. Gr and Account are read only by compareAll, as columns outside the
        // cache.
        const int columns[] = {Accounts::BClass, Accounts::Currency, Accounts::Description,
                               Accounts::Gr, Accounts::Account};
        int kept = 0;
        const auto compareAll = [&](const QString &context) {
            const int count = accounts->GetRowCount();
            // Runs from -1 to count inclusive, so one row before the table and one after it are
            // read as well.
            for (int row = -1; row <= count; ++row) {
                for (const int column : columns) {
                    // No write uses this text, so a call that returns without setting its output
                    // shows up as a mismatch, even for an invalid row.
                    QString text = QStringLiteral("stale");
                    const bool valid = logic->GetAccountCell(kiv::tab::Accounts, row, column, text);
                    QCOMPARE(valid, row >= 0 && row < count);
                    QVERIFY2(text == Direct(accounts, row, column), qPrintable(context));
                }
                QCOMPARE(logic->GetAccountBClass(row),
                         CStringW::ToInt(Direct(accounts, row, Accounts::BClass)));
            }
        };

        logic->BeginAccountCellCache();
        for (int step = 0; step < 3000; ++step) {
            const QString context = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
            const int count = accounts->GetRowCount();
            // The table starts with 12 rows, removal needs more than one and a replacement brings
            // at least one, so case 0 can write without checking count.
            const int row = count > 0 ? random.bounded(count) : 0;
            switch (random.bounded(7)) {
            case 0: {
                QString text = Pick(random, {"", "1", "3", "CHF", "USD", "New"});
                accounts->SetCampo(row, columns[random.bounded(3)], text);
                break;
            }
            case 1:
                if (count > 0)
                    accounts->SetRiga(row, RandomAccount(random, row));
                break;
            // Writes through the row list the table holds instead of the table's own SetCampo, so
            // the cache has to notice this path as well.
            case 2:
                if (count > 0)
                    accounts->RigheInPlace().SetCampo(row, columns[random.bounded(3)],
                                                      Pick(random, {"", "2", "EUR", "Other"}));
                break;
            case 3:
                // Numbers can repeat: with 12 rows, removing row 3 and then appending gives a
                // second "1011". Rows are told apart by index here, not by account.
                Book::AppendRow(accounts, RandomAccount(random, count));
                break;
            case 4:
                if (count > 1) {
                    // Edits a copy of the list and sets it back. Rows after the removed one move
                    // up by one, so a text kept under the old index would belong to another
                    // account.
                    ListaRighe rows = accounts->GetRighe();
                    rows.RemoveAt(row);
                    accounts->SetRighe(rows);
                }
                break;
            case 5:
                // Replaces the whole table in about one of 140 steps, with 1 to 14 rows, so the
                // other writes have time to build on each other in between.
                if (random.bounded(20) == 0) {
                    QVector<TipoRiga> fresh;
                    for (int n = random.bounded(1, 15); n > 0; --n)
                        fresh.append(RandomAccount(random, n));
                    Book::SetRows(accounts, fresh);
                }
                break;
            default: {
                // Reads between the writes, the same row often twice in a row.
                for (int k = 0; k < 3; ++k) {
                    const int r = random.bounded(-1, count + 1);
                    const int column = columns[random.bounded(3)];
                    QString text;
                    logic->GetAccountCell(kiv::tab::Accounts, r, column, text);
                    QVERIFY2(text == Direct(accounts, r, column), qPrintable(context));
                    ++kept;
                }
                break;
            }
            }
            if (step % 50 == 0)
                compareAll(context);
        }
        compareAll(QStringLiteral("seed %1 at the end").arg(seed));
        logic->EndAccountCellCache();
        compareAll(QStringLiteral("seed %1 after the cache").arg(seed));
        // Guards against a run that hardly reads: about 3000 / 7 = 428 steps land in the default
        // case with three reads each, near 1285. It counts reads, not cache hits.
        QVERIFY(kept > 1000);
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_GUILESS_MAIN(TestAccountCellCache)
#include "tst_accountcellcache.moc"
