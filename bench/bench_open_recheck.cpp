// The daily work on a large book, phase by phase: open the file through the document manager,
// recheck it, read every account balance, build the journal and its table, edit one amount and
// recalculate, save; then open the same book kept with manual recalculation, which the
// opening rechecks. The book is bigledger.h's (about 1,000 accounts, 100,000 transactions in
// francs and dollars, with VAT), saved once and opened again. Prints the median of five runs
// of each phase in milliseconds, of wall clock and of processor time, and the resident memory
// after the first open and recheck.
//
//   bench_open_recheck                      every phase, medians
//   bench_open_recheck --write BOOK [LEDGER BALANCES]
//        saves the book; with LEDGER also writes it as a plain-text ledger journal, and
//        BALANCES receives "account<TAB>balance" after a recheck for the accounts that no VAT
//        or currency row touches (those two programs compute alike)
//   bench_open_recheck --open BOOK          one open and recheck, for /usr/bin/time
//   bench_open_recheck --repeat PHASE BOOK N
//        opens and rechecks BOOK once, then runs PHASE ("recheck", "recalc", "journal", or
//        "build" for the journal rows alone with their page faults and resident bytes per row)
//        N times,
//        for a profiler to see that phase alone; under valgrind --tool=callgrind
//        --instr-atstart=no only that phase is instrumented
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "cdecimal.h"
#include "contdoppia.h"
#include "filecartella.h"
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
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <malloc.h>
#include <sys/resource.h>

// Under callgrind (--instr-atstart=no) only the repeated phase is instrumented: the open and
// recheck before it run at the emulator's plain speed. Nothing happens outside valgrind.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KIV_BENCH_INSTRUMENT_START() CALLGRIND_START_INSTRUMENTATION
#define KIV_BENCH_INSTRUMENT_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define KIV_BENCH_INSTRUMENT_START()
#define KIV_BENCH_INSTRUMENT_STOP()
#endif

namespace {

constexpr int kRuns = 5;

// Milliseconds of wall clock and of this thread's processor time (user and system, page
// faults included) since the last restart: on a machine shared with other work the wall
// clock also counts the time spent waiting for a core.
class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_wall.start();
        m_cpu = CpuMs();
    }
    [[nodiscard]] double Ms() const { return m_wall.nsecsElapsed() / 1e6; }
    [[nodiscard]] double CpuMsElapsed() const { return CpuMs() - m_cpu; }

private:
    static double CpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
    }
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

struct Phase
{
    QVector<double> wall;
    QVector<double> cpu;
    void Add(const Stopwatch &watch)
    {
        wall.append(watch.Ms());
        cpu.append(watch.CpuMsElapsed());
    }
};

ContDoppia *LogicOf(KivCartella *document)
{
    return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
}

bool WriteBook(const QString &path)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // KIV_BENCH_TRANSACTIONS makes a smaller book of the same kind, for a profiler.
    bool custom = false;
    const int count = qEnvironmentVariableIntValue("KIV_BENCH_TRANSACTIONS", &custom);
    ContDoppia *logic = bigledger::NewBook(20261213, custom && count > 0 ? count
                                                                       : bigledger::Transactions);
    if (!logic)
        return false;
    KivCartella *document = logic->GetDocument();
    logic->WritePrintSettings();
    logic->RecheckAll();
    const bool ok = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return ok;
}

QString Ledger(const QString &amount)
{
    return amount.isEmpty() ? QStringLiteral("0.00") : amount;
}

// The book as a ledger journal: one opening entry per account with an opening, one entry per
// transaction, dollars at the rate of the book. VAT is not split off: the accounts it touches
// are left out of the comparison.
bool WriteLedger(ContDoppia *logic, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const QString basic = logic->GetDatiBaseConta().DivisaBase;
    QHash<QString, QString> rates;
    const ListaRighe &rateRows = logic->GetTabCambi()->GetRighe();
    for (int r = 0; r < rateRows.GetCount(); ++r)
        rates.insert(rateRows.At(r).GetCampo(1010), rateRows.At(r).GetCampo(1014));
    const auto posting = [&](const QString &account, const QString &amount,
                             const QString &currency) {
        out << "    A" << account << "  " << amount << ' ' << currency;
        if (currency != basic)
            out << " @ " << rates.value(currency) << ' ' << basic;
        out << '\n';
    };
    const ListaRighe &accounts = logic->GetTabConti()->GetRighe();
    for (int r = 0; r < accounts.GetCount(); ++r) {
        const TipoRiga &row = accounts.At(r);
        const QString opening = row.GetCampo(1051);
        if (row.GetCampo(1011).isEmpty() || opening.isEmpty())
            continue;
        out << "2024/01/01 Opening\n";
        posting(row.GetCampo(1011), opening, row.GetCampo(1050));
        out << "    Equity:Opening\n\n";
    }
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int r = 0; r < moves.GetCount(); ++r) {
        const TipoRiga &row = moves.At(r);
        const QString date = row.GetCampo(1010);
        out << date.left(4) << '/' << date.mid(4, 2) << '/' << date.mid(6, 2) << ' '
            << row.GetCampo(1012) << '\n';
        const QString currency = row.GetCampo(1370);
        const QString amount = Ledger(row.GetCampo(1371));
        posting(row.GetCampo(1350), amount, currency);
        posting(row.GetCampo(1351), QLatin1Char('-') + amount, currency);
        out << '\n';
    }
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// Balances after the recheck of the accounts kept in the basic currency that no row with a
// VAT code or another currency touches, nor any VAT code posts to.
bool WriteBalances(ContDoppia *logic, const QString &path)
{
    const QString basic = logic->GetDatiBaseConta().DivisaBase;
    QSet<QString> touched = {logic->GetDatiBaseConta().ContoUtiliDiCambio,
                             logic->GetDatiBaseConta().ContoPerditeDiCambio};
    const ListaRighe &codes = logic->GetTabCodiciIva()->GetRighe();
    for (int r = 0; r < codes.GetCount(); ++r)
        touched.insert(codes.At(r).GetCampo(1017));
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int r = 0; r < moves.GetCount(); ++r) {
        const TipoRiga &row = moves.At(r);
        if (!row.GetCampo(1111).isEmpty() || row.GetCampo(1370) != basic) {
            touched.insert(row.GetCampo(1350));
            touched.insert(row.GetCampo(1351));
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const ListaRighe &accounts = logic->GetTabConti()->GetRighe();
    int written = 0;
    for (int r = 0; r < accounts.GetCount(); ++r) {
        const TipoRiga &row = accounts.At(r);
        const QString id = row.GetCampo(1011);
        if (id.isEmpty() || touched.contains(id) || row.GetCampo(1050) != basic)
            continue;
        out << 'A' << id << '\t' << Ledger(row.GetCampo(1025)) << '\n';
        ++written;
    }
    out.flush();
    std::printf("%d accounts to compare, %d left out\n", written,
                int(accounts.GetCount()) - written);
    return file.error() == QFileDevice::NoError;
}

int Write(const QStringList &args)
{
    const QString book = args.value(0);
    if (book.isEmpty() || !WriteBook(book))
        return 2;
    if (args.size() < 3)
        return 0;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    logic->RecheckAll();
    const bool ok = WriteLedger(logic, args.at(1)) && WriteBalances(logic, args.at(2));
    manager->Release(opened, false);
    return ok ? 0 : 4;
}

int OpenOnce(const QString &book)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    Stopwatch timer;
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    const double openMs = timer.Ms();
    const double openCpuMs = timer.CpuMsElapsed();
    timer.restart();
    logic->RecheckAll();
    std::printf("open %.1f ms (cpu %.1f), recheck %.1f ms (cpu %.1f), resident %ld kB "
                "(peak %ld kB)\n",
                openMs, openCpuMs, timer.Ms(), timer.CpuMsElapsed(), bench::StatusKb("VmRSS"),
                bench::StatusKb("VmHWM"));
    manager->Release(opened, false);
    return 0;
}

int Repeat(const QString &phase, const QString &book, int times)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    logic->RecheckAll();
    KIV_BENCH_INSTRUMENT_START();
    for (int run = 0; run < times; ++run) {
        Stopwatch timer;
        if (phase == QLatin1String("build")) {
            // The rows alone: what their making costs and what they hold while kept.
            const long before = bench::StatusKb("VmRSS");
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            const long faults = usage.ru_minflt;
            JournalTransactions builder(logic);
            builder.Param().addOpeningAmounts = true;
            builder.Param().addTransactions = true;
            builder.Param().addAccountInfo = true;
            builder.CreateJournal(logic);
            const double wall = timer.Ms(), cpu = timer.CpuMsElapsed();
            getrusage(RUSAGE_SELF, &usage);
            const int rows = builder.GetRighe().GetCount();
            std::printf("build %.1f ms (cpu %.1f), %ld page faults, rows %d, resident +%.0f "
                        "bytes per row\n",
                        wall, cpu, usage.ru_minflt - faults, rows,
                        (bench::StatusKb("VmRSS") - before) * 1024.0 / std::max(rows, 1));
            continue;
        }
        if (phase == QLatin1String("journal")) {
            JournalTransactions builder(logic);
            builder.Param().addOpeningAmounts = true;
            builder.Param().addTransactions = true;
            builder.Param().addAccountInfo = true;
            builder.CreateJournal(logic);
            if (qEnvironmentVariableIsSet("KIV_BENCH_CELLS")) {
                long cells = 0, moveCells = 0;
                const ListaRighe &rows = builder.GetRighe();
                for (int r = 0; r < rows.GetCount(); ++r)
                    cells += rows.At(r).CampiValori().count();
                const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
                for (int r = 0; r < moves.GetCount(); ++r)
                    moveCells += moves.At(r).CampiValori().count();
                std::printf("cells per journal row %.1f, per transaction %.1f\n",
                            double(cells) / rows.GetCount(), double(moveCells) / moves.GetCount());
            }
            builder.CreateTable();
        } else if (phase == QLatin1String("recalc")) {
            logic->Recalculate();
        } else {
            ToolMgr::GetMsgMgr()->ClearList(false);
            logic->RecheckAll();
        }
        std::printf("%s %.1f ms (cpu %.1f), peak %ld kB\n", qPrintable(phase), timer.Ms(),
                    timer.CpuMsElapsed(), bench::StatusKb("VmHWM"));
    }
    KIV_BENCH_INSTRUMENT_STOP();
    manager->Release(opened, false);
    return 0;
}

int AllPhases()
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("bigledger.ac2"));
    if (!WriteBook(book))
        return 2;
    // The generator's memory, freed, would stay resident beside the document's and count in
    // the figure below, which is meant for the program as a user starts it: with the file.
    malloc_trim(0);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // The same book kept with manual recalculation: its opening rechecks it.
    const QString manualBook = dir.filePath(QStringLiteral("bigledger-manual.ac2"));
    {
        KivCartella *opened =
            manager->ApriFile(book, QString(), false, false, false, false, true);
        ContDoppia *logic = LogicOf(opened);
        if (!logic)
            return 3;
        logic->DatiBaseConta().RicalcoloManuale = true;
        const bool saved = FileCartella::SaveAs(*opened, manualBook, false, false);
        manager->Release(opened, false);
        if (!saved)
            return 4;
        malloc_trim(0);
    }
    Phase open, openManual, recheck, balances, journal, journalTable, edit, recalc, save;
    long residentKb = -1;
    int accounts = 0, transactions = 0, journalRows = 0;
    QString difference;
    for (int run = 0; run < kRuns; ++run) {
        Stopwatch timer;
        KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
        ContDoppia *logic = LogicOf(opened);
        if (!logic)
            return 3;
        open.Add(timer);

        ToolMgr::GetMsgMgr()->ClearList(false);
        timer.restart();
        logic->RecheckAll();
        recheck.Add(timer);
        if (run == 0)
            residentKb = bench::StatusKb("VmRSS");

        timer.restart();
        const ListaRighe &rows = logic->GetTabConti()->GetRighe();
        CDecimal total;
        for (int r = 0; r < rows.GetCount(); ++r)
            total += CDecimal(rows.At(r).GetCampo(1025));
        balances.Add(timer);
        accounts = rows.GetCount();
        transactions = logic->GetTabMovimenti()->GetRowCount();
        difference = logic->GetDatiBaseConta().DifferenzaDareAvere;

        {
            JournalTransactions builder(logic);
            builder.Param().addOpeningAmounts = true;
            builder.Param().addTransactions = true;
            builder.Param().addAccountInfo = true;
            timer.restart();
            builder.CreateJournal(logic);
            journal.Add(timer);
            journalRows = builder.GetRighe().GetCount();
            timer.restart();
            builder.CreateTable();
            journalTable.Add(timer);
        }

        // One amount of a transaction in francs changes, as a user's edit does.
        KDTabDati *moves = logic->GetTabMovimenti();
        int row = 0;
        while (row < moves->GetRowCount() && !moves->GetRighe().At(row).GetCampo(1111).isEmpty())
            ++row;
        QString amount = QStringLiteral("123.45");
        timer.restart();
        moves->SetCampo(row, 1371, amount);
        edit.Add(timer);
        timer.restart();
        logic->Recalculate();
        recalc.Add(timer);

        const QString copy = dir.filePath(QStringLiteral("saved%1.ac2").arg(run));
        timer.restart();
        const bool saved = FileCartella::SaveAs(*opened, copy, false, false);
        save.Add(timer);
        manager->Release(opened, false);
        if (!saved)
            return 4;

        timer.restart();
        KivCartella *manual =
            manager->ApriFile(manualBook, QString(), false, false, false, false, true);
        if (!LogicOf(manual))
            return 3;
        openManual.Add(timer);
        manager->Release(manual, false);
        ToolMgr::GetMsgMgr()->ClearList(false);
    }
    using bench::Median;
    std::printf("book of %d account rows, %d transactions, %.1f MB; median of %d runs\n",
                accounts, transactions, QFile(book).size() / 1e6, kRuns);
    std::printf("                   wall ms    cpu ms\n");
    const auto line = [](const char *name, const Phase &phase, const char *note) {
        std::printf("  %-15s %9.1f %9.1f  %s\n", name, Median(phase.wall), Median(phase.cpu),
                    note);
    };
    line("open", open, "(target 200)");
    line("open, manual", openManual, "(the book kept with manual recalculation: rechecked)");
    line("RecheckAll", recheck, "(target 150)");
    line("read balances", balances, "");
    line("journal build", journal, "");
    line("journal table", journalTable, "(build plus table target 300)");
    line("edit one amount", edit, "");
    line("Recalculate", recalc, "(target 5)");
    line("save", save, "(target 250)");
    std::printf("  journal rows: %d\n", journalRows);
    std::printf("  resident after open and recheck %ld kB, peak %ld kB\n", residentKb,
                bench::StatusKb("VmHWM"));
    std::printf("  difference debit-credit: %s\n", qPrintable(difference));
    return 0;
}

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
    QStringList args = app.arguments().mid(1);
    int result = 0;
    if (args.value(0) == QLatin1String("--write"))
        result = Write(args.mid(1));
    else if (args.value(0) == QLatin1String("--repeat"))
        result = Repeat(args.value(1), args.value(2), args.value(3).toInt());
    else if (args.value(0) == QLatin1String("--open"))
        result = OpenOnce(args.value(1));
    else
        result = AllPhases();
    DeleteAppGlobals();
    return result;
}
