// Opening a double-entry book written by the program's version 4.00: the file (kind 100.130,
// 1,000 accounts, 100,000 transactions) is written once by the tests' writer of old formats,
// then opened through the document manager, which converts it in place (renumbering, base data
// from the old system keys, the tables completed from a fresh document, a full recheck).
// Prints the median of the runs in milliseconds and the process's peak memory.
//
//   bench_oldfiles           100,000 transactions, three runs
//   KIV_BENCH_ROWS=n, KIV_BENCH_RUNS=n
#include "benchutil.h"

#include "vecchifixture.h"

#include "appglobals.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "conversionefilevecchi.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// qEnvironmentVariableIntValue gives 0 for a variable that is unset or not a number, so those
// cases take the fallback, as do zero and negative values.
int EnvOr(const char *name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

// Appends one table to the description: its id, the row count, the rows, then a view named "Base"
// with its columns. The calls build a sequence, so their order matters, and each Add carries a
// level one higher than the Apri it belongs to.
void Table(vecchi::Descrizione &d, int id, const QVector<ContCampo> &rows,
           const QVector<QPair<int, QString>> &columns)
{
    d.Apri(1111, 1);
    d.Apri(1110, 2);
    d.Add(1, 3, {{1, QString::number(id)}, {10, "1"}, {11, "1"}});
    d.Apri(1102, 2);
    d.Add(1, 3, {{1, "0"}, {2, "0"}, {3, "2"}});
    d.Apri(1102, 2);
    // The count is written ahead of the rows and taken from the same vector, so it agrees with the
    // number of records that the loop below adds.
    d.Add(1, 3, {{1, QString::number(rows.size())}, {2, "0"}, {3, "1"}});
    for (const ContCampo &row : rows) {
        d.Apri(1103, 3);
        d.Add(1, 4, {{5, "0"}});
        d.AddMappa(2, 4, row);
    }
    d.Apri(1106, 2);
    d.Add(1, 3, {{1, "1"}});
    d.Apri(1104, 3);
    d.Add(1, 4, {{1, "Base"}, {2, "1"}});
    for (const auto &column : columns) {
        d.Apri(1105, 4);
        // A column pair holds the number first and the name second, while the record stores the
        // name under 1 and the number under 10.
        d.Add(1, 5, {{1, column.second}, {10, QString::number(column.first)}, {12, "1"}});
    }
}

// Describes the whole old file in memory: the header records, the accounts, the transactions, the
// further tables and the closing record. There are no random draws, so the same transaction count
// gives the same description.
vecchi::Descrizione Book(int transactions)
{
    vecchi::Descrizione d;
    d.Apri(1102, 0);
    d.Add(1, 1, {{1, "103"}});
    d.Apri(1103, 1);
    d.Add(1, 2, {{10, "Bench Ltd"}, {20, "2"}});
    QVector<ContCampo> accounts;
    for (int a = 0; a < 1000; ++a)
        accounts << vecchi::Mappa({{11, QString::number(1000 + a)},
                                   {12, QStringLiteral("Account")},
                                   {13, QString::number(1 + a % 4)},
                                   {50, QStringLiteral("CHF")}});
    Table(d, 100, accounts, {{11, "Account"}, {12, "Description"}, {13, "BClass"}});
    QVector<ContCampo> rows;
    rows.reserve(transactions);
    for (int t = 0; t < transactions; ++t) {
        // The day cycles through 1 to 28 and the month advances after every 28 transactions: t =
        // 30 gives day 3 of month 2, 20240203. Every date is valid, and the pattern repeats after
        // 336 transactions.
        const int day = 1 + t % 28;
        const int month = 1 + (t / 28) % 12;
        // Cells 50 and 51 stay within the account numbers 1000 to 1999 made above: t = 1 names
        // 1001 and 1007. Cells 52 and 71 carry the same amount, from 10.50 to 909.50.
        rows << vecchi::Mappa({{10, QStringLiteral("2024%1%2").arg(month, 2, 10, QLatin1Char('0'))
                                        .arg(day, 2, 10, QLatin1Char('0'))},
                               {11, QString::number(t)},
                               {12, QStringLiteral("Transaction")},
                               {50, QString::number(1000 + t % 1000)},
                               {51, QString::number(1000 + (t * 7) % 1000)},
                               {52, QString::number(10 + t % 900) + QStringLiteral(".50")},
                               {71, QString::number(10 + t % 900) + QStringLiteral(".50")}});
    }
    Table(d, 103, rows,
          {{10, "Date"}, {11, "Doc"}, {12, "Description"}, {1025, "Cc3Des"}, {1100, "Vat"}});
    // These tables have a column but no rows, so their row count is written as 0.
    for (int id : {105, 110, 111, 120})
        Table(d, id, {}, {{12, "Description"}});
    // The totals of the four base classes the accounts name.
    QVector<ContCampo> totals;
    // The groups 1 to 4 are the same values that 1 + a % 4 gives the accounts in cell 13; the two
    // loops must stay in step.
    for (int bClass = 1; bClass <= 4; ++bClass)
        totals << vecchi::Mappa({{10, QString::number(bClass)}, {12, QStringLiteral("Class")}});
    Table(d, 150, totals, {{10, "Group"}, {12, "Description"}});
    // Base data is kept as rows here, each found by section, key and subkey: one gives the base
    // currency CHF, the other two decimals for amounts.
    Table(d, 50,
          {vecchi::Mappa({{10, "CONTADATIBASE"}, {11, "DIVISA"}, {12, "DivisaBase"}, {20, "CHF"}}),
           vecchi::Mappa({{10, "CARTELLA"}, {11, "DATIBASECARTELLA"}, {12, "DecimaliImporto"},
                          {20, "2"}})},
          {{10, "Section"}, {11, "Key"}, {12, "SubKey"}, {20, "Value"}});
    d.Add(9999, 1);
    return d;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Set before the globals are created, so that paths asked from QStandardPaths lead to Qt's
    // test locations and not to the user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    RegisterContCassa();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // Done before the first ApriFile, since the measured opening depends on the conversion.
    ConversioneFileVecchi::Installa(*manager);

    const int transactions = EnvOr("KIV_BENCH_ROWS", 100000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old400.ac2"));
    // The description is a temporary, gone at the end of this statement; the finished bytes are
    // what remains for writing the file. The work file lies in the same temporary directory.
    const QByteArray bytes =
        vecchi::File400(100, 130, Book(transactions), dir.filePath(QStringLiteral("w.tmp")));
    if (bytes.isEmpty() || !vecchi::ScriviBytes(path, bytes))
        return 2;
    // Read after the file was built, so it is the level from which opening starts. The peak
    // printed at the end covers the whole process, building included.
    const long before = bench::StatusKb("VmRSS");
    std::printf("4.00 file: %d transactions, %lld bytes, RSS before opening %ld kB\n",
                transactions, static_cast<long long>(bytes.size()), before);

    bool ok = true;
    // Every run opens the same path and expects a conversion, so the file on disk must still be in
    // the old format after the run before. Clearing the messages and closing the document are part
    // of the measured time.
    const double ms = bench::MedianMs(EnvOr("KIV_BENCH_RUNS", 3), [&] {
        ToolMgr::GetMsgMgr()->ClearList(true);
        KivCartella *document = manager->ApriFile(path, QString(), false, false, false, false, true);
        // One failed run keeps ok false for good. The null test comes before the calls on
        // document, and the row test accepts more rows than were written, but not fewer.
        ok = ok && document && document->IsConverted() &&
             document->GetTabDati(103)->GetRowCount() >= transactions;
        if (document)
            manager->Chiudi(document, false);
    });
    std::printf("open with conversion: %.0f ms (median), peak memory %ld kB, %s\n", ms,
                bench::StatusKb("VmHWM"), ok ? "converted" : "FAILED");
    DeleteAppGlobals();
    return ok ? 0 : 3;
}
