// The timing class of the large document on the standard book (1,000 accounts, 100,000
// transactions in francs and dollars with VAT, account 330000 and "P-51128"), run by hand
// on a Release build. Prints each time with its limit and target, the resident memory and its
// peak so far after each test function, and the peak resident memory at the end; with
// KIV_BENCH_RESULTS set, the times are also appended to that file. The class caps its
// completion lists at LIMITE_SMART_FILL entries; the program's default has no cap, so the
// description list a user meets is timed afterwards as well, with the default settings and
// filled into the popup's list model: the first fill after opening the book (the key typed
// into a new row's empty Description cell, then its first letter) and again.
//
//   bench_testbigdata [FOLDER]
//        FOLDER (default: KIV_TEST_DATA, else ./bigdata) holds unittest/test_bigdata_std.ac2
//        and its openings file; both are generated first, by a child process, when the book
//        is missing
//   bench_testbigdata --write FOLDER
//        only generates them
//   bench_testbigdata --check FOLDER
//        opens and rechecks the book and prints its counts: accounts, transactions, those
//        on 330000, cells holding "P-51128" as a whole word, lines of the openings file and
//        the debit-credit difference
#include "appglobals.h"
#include "benchutil.h"
#include "callgrindmarks.h"
#include "bigdatabook.h"
#include "columnids.h"
#include "contcampo.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "doppiabasewindow.h"
#include "impostazionibase.h"
#include "kdwindowmangager.h"
#include "kdtabdati.h"
#include "kiv70.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "tiporiga.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "smartlistmodel.h"
#include "testbigdata.h"
#include "testsuite.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <malloc.h>
#include <sys/resource.h>

namespace {

struct Limit
{
    const char *slot;
    int limit;
    int target;
};

const Limit kLimits[] = {
    {"testTimeToOpenFile", 6000, 2000},
    {"testTimeToRecheckAccounting", 8000, 1000},
    {"testTimeToAccountCard", 6000, 200},
    {"testTimeToAccountingReport", 18000, 240},
    {"testTimeToFindText", 5000, 500},
    {"testTimeToImportAccountBalances", 24000, 500},
    {"testTimeToGetSmartFillDescrMov", 400, 100},
    {"testTimeToGetSmartFillAccount", 200, 50},
    {"testTimeToChangeDefaultStyle", 4000, 500},
    {"testTimeToChangeZoom", 2500, 300},
};

class Printer : public QObject
{
    Q_OBJECT
public slots:
    void onAddResult(const QString &value, const QString & /*key2*/, const QString &key3)
    {
        const QString slot = key3.section(QStringLiteral("::"), 1);
        for (const Limit &limit : kLimits) {
            if (slot == QLatin1String(limit.slot)) {
                const int ms = value.toInt();
                // The memory after each step shows which one raised the peak, and whether
                // what stays resident is still in use (live heap) or only not given back.
                std::printf("  %-34s %7d ms  limit %6d  target %5d  %-11s resident %4ld MB, "
                            "peak %4ld MB, live heap %4zu MB\n",
                            limit.slot, ms, limit.limit, limit.target,
                            ms >= limit.limit ? "OVER LIMIT"
                                              : ms > limit.target ? "over target" : "ok",
                            bench::StatusKb("VmRSS") / 1024, bench::StatusKb("VmHWM") / 1024,
                            mallinfo2().uordblks / (1024 * 1024));
                std::fflush(stdout);
            }
        }
    }
};

int Check(const QString &folder)
{
    const QString book = QDir(folder).filePath(bigdatabook::BookName(QStringLiteral("std")));
    KivCartella *document = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic)
        return 1;
    logic->RecheckAll();
    int accounts = 0;
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    for (int i = 0; i < chart.GetCount(); ++i)
        accounts += chart.At(i).GetCampo(1011).isEmpty() ? 0 : 1;
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    int on330 = 0;
    int found = 0;
    const QRegularExpression word(QStringLiteral("(^|\\W)P-51128($|\\W)"));
    for (int t = 0; t < moves.GetCount(); ++t) {
        const TipoRiga &row = moves.At(t);
        on330 += row.GetCampo(1350) == QLatin1String("330000") ||
                         row.GetCampo(1351) == QLatin1String("330000")
                     ? 1
                     : 0;
        const ContCampo &cells = row.CampiValori();
        for (int column = cells.GetNextColonna(0); column != 0;
             column = cells.GetNextColonna(column)) {
            if (cells.Valore(column).contains(QLatin1String("P-51128")) &&
                word.match(cells.Valore(column)).hasMatch()) {
                ++found;
                std::printf("  P-51128 in transaction %d, column %d\n", t + 1, column);
            }
        }
    }
    QFile openings(QDir(folder).filePath(bigdatabook::OpeningsName(QStringLiteral("std"))));
    const int lines = openings.open(QIODevice::ReadOnly) ? openings.readAll().count('\n') : -1;
    const QString difference = logic->GetDatiBaseConta().DifferenzaDareAvere;
    std::printf("  accounts %d, transactions %d, on 330000 %d, P-51128 %d, openings lines %d, "
                "difference %s\n",
                accounts, moves.GetCount(), on330, found, lines,
                difference.isEmpty() ? "0.00" : qPrintable(difference));
    ToolMgr::GetCartMgr()->Release(document, false);
    return 0;
}

// The description lists of a new row as the cell editor's popup asks for them, with the
// settings as they are (the program's defaults here): the text of an empty cell, then the
// first letter typed, the first time after the book is opened and once more. Prints each
// time against the target of 50 ms.
int TimeDefaultDescriptionLists(const QString &book)
{
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    KivCartella *document = ToolMgr::GetCartMgr()->Apri(book, QString(), false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic)
        return 1;
    const int newRow = logic->GetTabMovimenti()->GetRowCount();
    SmartListModel list;
    const auto fill = [&](const QString &typed) {
        QElapsedTimer timer;
        timer.start();
        BENCH_START_COUNTING();
        list.kivClear();
        logic->HandleCellHook(kiv::tab::Transactions, newRow,
                              kiv::col::Transactions::Description, typed, typed.size(), true,
                              &list);
        // What the popup reads to size its columns.
        (void)list.KeyColumnWidth();
        BENCH_STOP_COUNTING();
        return timer.nsecsElapsed() / 1e6;
    };
    std::printf("  description lists of a new row, LimitSmartFill %d (the default is 0, no "
                "limit):\n",
                settings->LimitSmartFill);
    for (const char *when : {"first use after opening", "next use"}) {
        const double empty = fill(QString());
        const int rows = list.rowCount();
        const double first = fill(QStringLiteral("T"));
        std::printf("    %-24s empty cell %7.1f ms (%d entries), first letter %7.1f ms (%d "
                    "entries), together %7.1f ms  target 50  %s\n",
                    when, empty, rows, first, list.rowCount(), empty + first,
                    empty + first <= 50 ? "ok" : "over target");
    }
    std::fflush(stdout);
    ToolMgr::GetCartMgr()->Release(document, false);
    return 0;
}

long PeakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments().mid(1);
    const bool writeOnly = args.value(0) == QLatin1String("--write");
    const bool checkOnly = args.value(0) == QLatin1String("--check");
    QString folder = writeOnly || checkOnly ? args.value(1) : args.value(0);
    if (folder.isEmpty())
        folder = qEnvironmentVariable("KIV_TEST_DATA");
    if (folder.isEmpty())
        folder = QStringLiteral("bigdata");
    QDir().mkpath(folder);

    QTemporaryDir settingsDir;
    if (!settingsDir.isValid() || !CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    KDWindowMangager::ClearWindowClasses();
    DoppiaBaseWindow::Register();
    ContaBaseWindow::Register();

    if (checkOnly)
        return Check(folder);
    const QString book = QDir(folder).filePath(bigdatabook::BookName(QStringLiteral("std")));
    if (!writeOnly && !QFile::exists(book)) {
        // A child generates the book, so that the generator's memory stays out of this run's
        // peak.
        std::printf("generating %s\n", qPrintable(book));
        std::fflush(stdout);
        if (QProcess::execute(app.applicationFilePath(), {QStringLiteral("--write"), folder}) != 0)
            return 1;
    }
    if (writeOnly) {
        QElapsedTimer timer;
        timer.start();
        const QString error =
            bigdatabook::Write(folder, QStringLiteral("std"), bigdatabook::Counts());
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        std::printf("generated %s in %lld ms\n", qPrintable(book), timer.elapsed());
        return 0;
    }
    TestSuite::Instance()->SetTestDataPath(QDir(folder).absolutePath());

    std::printf("TestBigData on %s (%s), peak before opening %ld MB\n", qPrintable(book),
                qPrintable(TestResultFile::MachineAndDate()), PeakMb());
    int status = 0;
    {
        auto window = std::make_unique<kiv70>();
        window->initMainWindow();
        window->show();
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        Printer printer;
        TestResultFile file;
        TestSuiteAddResultLogger logger(TestResultFile::MachineAndDate(), &file);
        TestBigData test;
        QObject::connect(&test, SIGNAL(addResult(QString, QString, QString)), &printer,
                         SLOT(onAddResult(QString, QString, QString)));
        QObject::connect(&test, SIGNAL(addResult(QString, QString, QString)), &logger,
                         SLOT(onAddResult(QString, QString, QString)));
        status = kivtest::RunOneClass(&test, {QStringLiteral("bench_testbigdata"),
                                              QStringLiteral("-silent")});
        window->close();
    }
    if (TimeDefaultDescriptionLists(book) != 0)
        status = 1;
    std::printf("  peak resident memory %ld MB\n", PeakMb());
    DeleteAppGlobals();
    return status;
}

#include "bench_testbigdata.moc"
