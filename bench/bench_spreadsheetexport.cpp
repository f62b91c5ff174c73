// The workbook and page exports of bench/bigledger.h's book of 100,000 transactions: the
// Transactions table as a SpreadsheetML workbook (the 65,525 rows a worksheet takes, without
// cell names), the same with a name for every cell (64,000 names at most), and as an XHTML
// page (all rows, values formatted for display). Targets: under 1.5 s for the workbook and for
// the page. Each figure is the median of three runs, wall clock and this thread's processor
// time; the output goes to a file through the export driver, as the program writes it.
#include "appglobals.h"
#include "archiviato.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 3;

qint64 RunDriver(ArchiviaTo &driver, const QString &name)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || !driver.Esegui(file) || !file.commit())
        return -1;
    return QFileInfo(name).size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CreateAppGlobals();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    if (MsgMgr *messages = kiv::GetDocumentMsgMgr())
        messages->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *ledger = bigledger::NewBook();
    if (!ledger) {
        std::fprintf(stderr, "cannot build the big book\n");
        return 1;
    }
    KivCartella *document = ledger->GetDocument();
    KDTabDati *transactions = document->GetTabDati(103);
    if (!transactions) {
        std::fprintf(stderr, "the book has no Transactions table\n");
        return 1;
    }
    ledger->RecheckAll();
    QTemporaryDir folder;
    // BENCH_KEEP=folder keeps the written files there (for a spreadsheet program to open).
    const QString keep = qEnvironmentVariable("BENCH_KEEP");
    const auto path = [&](const char *name) -> QString {
        return (keep.isEmpty() ? folder.path() : keep) + QLatin1Char('/') + QLatin1String(name);
    };

    const auto run = [transactions](int format, bool names, const QString &name,
                                    qint64 *bytes) {
        return bench::MedianWallCpu(kRuns, [transactions, format, names, name, bytes]() {
            ArchiviaToSingolaTabella driver(transactions, format);
            driver.Opzioni()->ricalcolaTutto = false;
            driver.Opzioni()->creaNomiCelle = names;
            *bytes = RunDriver(driver, name);
        });
    };
    // BENCH_ONLY=workbook, named or page runs that export alone (for a profiler).
    const QByteArray only = qgetenv("BENCH_ONLY");
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only == name; };
    qint64 workbookBytes = 0;
    const auto workbook = wanted("workbook")
                              ? run(3, false, path("transactions.xls"), &workbookBytes)
                              : std::make_pair(0.0, 0.0);
    // The cell names take the rows' names from the table's key column: the transactions get
    // their description as key for that run, so that every row has a name.
    qint64 namedBytes = 0;
    const int key = transactions->GetKeyColumn2();
    int description = 0;
    (void)transactions->GetStruttura().GetColonne().FindColumnByXmlName(
        QStringLiteral("Description"), description, true);
    transactions->SetKeyColumn2(description);
    const auto named = wanted("named") ? run(3, true, path("named.xls"), &namedBytes)
                                       : std::make_pair(0.0, 0.0);
    transactions->SetKeyColumn2(key);
    qint64 pageBytes = 0;
    const auto page = wanted("page") ? run(1, false, path("transactions.html"), &pageBytes)
                                     : std::make_pair(0.0, 0.0);

    // The spreadsheet content of code 7 too, for the check by a spreadsheet program.
    qint64 contentBytes = 0;
    if (!keep.isEmpty()) {
        ArchiviaToSingolaTabella driver(transactions, 7);
        driver.Opzioni()->ricalcolaTutto = false;
        contentBytes = RunDriver(driver, path("content.xml"));
        std::printf("OpenDocument content of Transactions: %lld bytes\n",
                    static_cast<long long>(contentBytes));
    }

    std::printf("SpreadsheetML of Transactions (%d rows, 65525 written), no cell names: "
                "%.0f ms wall, %.0f ms cpu (%lld bytes)\n",
                transactions->GetRowCount(), workbook.first, workbook.second,
                static_cast<long long>(workbookBytes));
    std::printf("SpreadsheetML with cell names (64000 written): %.0f ms wall, %.0f ms cpu "
                "(%lld bytes)\n",
                named.first, named.second, static_cast<long long>(namedBytes));
    std::printf("XHTML of Transactions (%d rows): %.0f ms wall, %.0f ms cpu (%lld bytes)\n",
                transactions->GetRowCount(), page.first, page.second,
                static_cast<long long>(pageBytes));
    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    const bool failed = (wanted("workbook") && workbookBytes <= 0) ||
                        (wanted("named") && namedBytes <= 0) || (wanted("page") && pageBytes <= 0);
    return failed ? 1 : 0;
}
