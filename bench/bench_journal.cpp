// The journal of a double-entry accounting with 1,000 accounts and 100,000 transactions,
// built in code from a seeded generator: the journal rows (CreateJournal) and the journal
// table made from them. Prints the median of several runs in milliseconds.
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "cdate.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int kRuns = 5;
// std::mt19937 gives the same sequence for the same seed, so repeated starts of the program
// measure the same book and their figures can be compared.
constexpr unsigned kSeed = 20261213;
constexpr int kAccounts = 1000;
constexpr int kTransactions = 100000;

// Works on whole cents, without floating point: 12305 gives "123", the point and "05". The padding
// matters, since 5 cents would otherwise read ".5". It needs a value of zero or more, because
// -1234 would become "-12.-34"; the callers draw from 1 upwards.
QString Amount(int cents)
{
    return QString::number(cents / 100) + QLatin1Char('.') +
           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

// Fills the chart first and then the transactions, whose account cells name the numbers 1000 to
// 1999 given out here. All draws share one generator, so adding, removing or reordering a draw
// changes every value drawn after it.
void Fill(ContDoppia *logic)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> account(0, kAccounts - 1);
    std::uniform_int_distribution<int> cents(1, 9999999);
    std::uniform_int_distribution<int> day(0, 364);

    ListaRighe accounts;
    accounts.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int a = 0; a < kAccounts; ++a) {
        TipoRiga row;
        row.SetCampo(1011, QString::number(1000 + a));
        row.SetCampo(1012, QStringLiteral("Account %1").arg(a));
        row.SetCampo(1013, QString::number(a % 4 + 1));
        // The class in 1013 cycles through 1 to 4, and just classes 1 and 2 (a % 4 is 0 or 1) get
        // an opening amount. The other 500 accounts store an empty text and draw no number.
        row.SetCampo(1024, a % 4 < 2 ? Amount(cents(random)) : QString());
        accounts.AppendRiga(row, true);
    }
    logic->GetTabConti()->SetRighe(accounts);
    logic->RebuildAccountIndexes(true);

    ListaRighe transactions;
    transactions.SetTipo(ListaRighe::TIPO_RIGHE);
    const QString start = QStringLiteral("20240101");
    for (int t = 0; t < kTransactions; ++t) {
        const int debit = account(random);
        int credit = account(random);
        // Moves to the next account so that no row has the same account on both sides. The modulo
        // wraps the last index: 999 becomes 0, not an account outside the chart.
        if (credit == debit)
            credit = (credit + 1) % kAccounts;
        const QString amount = Amount(cents(random));
        TipoRiga row;
        // The offset runs from 0 to 364. As 2024 has 366 days, the latest date is 20241230, inside
        // the accounting period that main sets.
        row.SetCampo(1010, CDate::AggiungiGiorni(start, day(random)));
        row.SetCampo(1011, QString::number(t + 1));
        row.SetCampo(1012, QStringLiteral("Transaction %1").arg(t));
        row.SetCampo(1350, QString::number(1000 + debit));
        row.SetCampo(1351, QString::number(1000 + credit));
        // One amount text goes into all three amount columns, so they agree in each row.
        row.SetCampo(1352, amount);
        row.SetCampo(1353, amount);
        row.SetCampo(1354, amount);
        row.SetCampo(1200, QString::number(t + 1));
        transactions.AppendRiga(row, true);
    }
    logic->GetTabMovimenti()->SetRighe(transactions);
}

using bench::Median;

} // namespace

int main(int argc, char *argv[])
{
    // As the program does at start-up.
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();

    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    // qobject_cast gives null when the action is of another class, so the one test below covers
    // both a document that was not made and one of the wrong kind.
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic)
        return 1;
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    Fill(logic);

    QVector<double> buildMs;
    QVector<double> tableMs;
    int rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        // A new object for each run, so no run starts with the rows or the table of the one
        // before.
        JournalTransactions journal(logic);
        journal.Param().addOpeningAmounts = true;
        journal.Param().addTransactions = true;
        journal.Param().addAccountInfo = true;
        QElapsedTimer timer;
        timer.start();
        journal.CreateJournal(logic);
        buildMs.append(timer.nsecsElapsed() / 1e6);
        // Read between the two measurements: the build time is already stored and the timer
        // restarts afterwards, so counting the rows costs neither figure anything.
        rows = journal.GetRighe().GetCount();
        timer.restart();
        journal.CreateTable();
        tableMs.append(timer.nsecsElapsed() / 1e6);
        std::printf("  run %d: build %.1f ms, table %.1f ms\n", run + 1, buildMs.last(),
                    tableMs.last());
    }
    const double build = Median(buildMs);
    const double table = Median(tableMs);
    std::printf("journal of %d accounts, %d transactions: %d rows\n", kAccounts, kTransactions,
                rows);
    // The median is in milliseconds, hence the division by 1000: 100,000 rows in 200 ms are
    // 500,000 rows/s.
    std::printf("  CreateJournal   %9.1f ms  (%.0f rows/s)\n", build, rows / (build / 1000.0));
    std::printf("  CreateTable     %9.1f ms  (%.0f rows/s)\n", table, rows / (table / 1000.0));

    // The document goes back to its manager while the globals still exist; logic was obtained from
    // this document and is not used after this point.
    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
