// The openings of the 1,000 accounts of bigledger.h's book imported from a text table into a
// new book with the same chart, without dialog (target under 200 ms), and a plain cash book
// of 100,000 generated movements taken over into it grouped by month (target under 2 s).
// Prints both times and the peak memory.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "importaconti.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "riprendicassa.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace kiv::col;

namespace {

// Two imports into the same book are timed once each. While main writes the openings text it
// collects the account ids, and that list then supplies the categories of the cash book, the
// category of each movement and the destination account. The cash book is generated, saved and
// released before the second timing starts, because RiprendiCassa is given its path. The
// take-over's options come from MonthlyTakeOver, which has to be installed before that step. Exit
// codes 1 to 7 tell which step failed.
class MonthlyTakeOver final : public kiv::ImportOptionsDialogs
{
public:
    bool EditImportaMov(ContBase &, ImportaMov_Parametri &, bool, bool) override { return true; }
    bool EditRiprendiCassa(ContBase &, CD_RiprendiCassa_Parametri &params) override
    {
        params.destAccount = destination;
        params.groupMonths = 1;
        params.oneTransactionPerAccount = true;
        // Clearing both dates leaves no start or end in the parameters, whatever they held before
        // the call.
        params.startDate.clear();
        params.endDate.clear();
        return true;
    }
    QString destination;
};

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    RegisterContCassa();
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QTemporaryDir dir;

    ContDoppia *logic = bigledger::NewBook(20261213, 0);
    if (!logic)
        return 2;
    KDTabDati *accounts = logic->GetTabConti();
    QStringList ids;
    QString text = QStringLiteral("Account\tOpening\n");
    // A fixed seed gives the same openings and movements on every run, which keeps the times
    // comparable.
    QRandomGenerator random(20261214);
    for (int row = 0; row < accounts->GetRowCount(); ++row) {
        QString id;
        accounts->GetCampo(row, Accounts::Account, id);
        // Rows without an account id go neither into the text nor into ids, so every entry of ids
        // can be posted on.
        if (id.isEmpty())
            continue;
        ids << id;
        // The arguments fill the literal before it is joined to the id, so a percent sign in an id
        // could not be taken for a placeholder. Values 1234 and 7 give 1234.07.
        text += id + QStringLiteral("\t%1.%2\n")
                         .arg(random.bounded(100000))
                         .arg(random.bounded(100), 2, 10, QLatin1Char('0'));
    }
    const QString chart = dir.filePath(QStringLiteral("openings.txt"));
    {
        // The enclosing block closes the file, and so flushes it, before the import opens it by
        // name.
        QFile file(chart);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return 3;
    }
    ImportaConti_Parametri options;
    options.nomeFile = chart;
    // Both options can stay off: the ids come from this very book, and the text has no description
    // column.
    options.opAggNuovi = false;
    options.opSostDescrizione = false;
    QElapsedTimer timer;
    timer.start();
    {
        ImportaConti importer(logic, options);
        if (!importer.ImportaTxtColHeader(accounts))
            return 4;
    }
    const double openingsMs = timer.nsecsElapsed() / 1e6;

    // The cash book: categories named after the book's accounts, so the take-over posts on them.
    const QString cashPath =
        TipoFile::NormalizzaPath(dir.filePath(QStringLiteral("cash.ac2")));
    {
        ParametriNuovoFile params(IdApplicazione(130, 100, 100));
        params.decimaliImporti = 2;
        KivCartella *cash = manager->CreaKivCartella(params, false);
        auto *cashLogic = cash ? qobject_cast<ContBase *>(cash->GetAction()) : nullptr;
        if (!cashLogic)
            return 5;
        ListaRighe categories = cashLogic->GetTabCategorie()->GetRighe();
        categories.RemoveAll();
        // Starts at 1 because the first account is kept as the destination of the take-over;
        // categories are ids 1 to 39.
        for (int i = 1; i < 40 && i < ids.size(); ++i) {
            TipoRiga row;
            row.SetCampo(Accounts::Account, ids.at(i));
            categories.AppendRiga(row, true);
        }
        cashLogic->GetTabCategorie()->SetRighe(categories);
        ListaRighe movements = cashLogic->GetTabMovimenti()->GetRighe();
        movements.RemoveAll();
        for (int i = 0; i < 100000; ++i) {
            TipoRiga row;
            row.SetCampo(Transactions::Date, QStringLiteral("2026%1%2")
                                                 .arg(1 + random.bounded(12), 2, 10,
                                                      QLatin1Char('0'))
                                                 .arg(1 + random.bounded(28), 2, 10,
                                                      QLatin1Char('0')));
            // Draws 1 to 39, the same range as the categories above, so the chart must hold at
            // least 40 accounts.
            row.SetCampo(CashTransactions::Category, ids.at(1 + random.bounded(39)));
            // Each movement fills either income or expenses, never both, with an amount from 1.00
            // to 5000.99.
            row.SetCampo(random.bounded(2) ? CashTransactions::Income : CashTransactions::Expenses,
                         QStringLiteral("%1.%2").arg(1 + random.bounded(5000))
                             .arg(random.bounded(100), 2, 10, QLatin1Char('0')));
            movements.AppendRiga(row, true);
        }
        cashLogic->GetTabMovimenti()->SetRighe(movements);
        if (!FileCartella::SaveAs(*cash, cashPath, false, false))
            return 6;
        // cashLogic belongs to this document and must not be used after the release.
        manager->Release(cash, false);
    }
    MonthlyTakeOver dialogs;
    dialogs.destination = ids.first();
    (void)kiv::SetImportOptionsDialogs(&dialogs);
    // Counted before the take-over so that the difference afterwards is the number of rows it
    // added.
    const int before = logic->GetTabMovimenti()->GetRowCount();
    timer.restart();
    {
        RiprendiCassa takeOver(logic, cashPath);
        if (!takeOver.Esegui())
            return 7;
    }
    const double takeOverMs = timer.nsecsElapsed() / 1e6;
    const int added = logic->GetTabMovimenti()->GetRowCount() - before;

    std::printf("openings of %d accounts from text   %8.1f ms (target < 200 ms)\n",
                static_cast<int>(ids.size()), openingsMs);
    std::printf("take-over of 100000 movements by month %8.1f ms (target < 2000 ms), %d rows\n",
                takeOverMs, added);
    // VmHWM is the peak resident memory of the whole process, so it includes generating the data
    // as well as the two imports.
    std::printf("peak memory                            %8ld kB\n", bench::StatusKb("VmHWM"));
    (void)kiv::SetImportOptionsDialogs(nullptr);
    // The book is released while the manager still exists; DeleteAppGlobals comes last.
    manager->Release(logic->GetDocument(), false);
    DeleteAppGlobals();
    return 0;
}
