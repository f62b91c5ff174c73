// The script objects on the large book (bigledger.h: 1,000 accounts, 100,000 transactions),
// saved and opened again: a script run asking the balance of every account (the journal build
// timed apart, then the queries with the script's own overhead), the transactions as TSV, and a
// loop reading every amount by value(). Prints the median of several runs: wall and processor
// milliseconds and the instructions this thread ran in user space, which a busy machine does
// not change.
//
//   bench_scriptobjects [--book FILE] [--only balances|tsv|value] [--runs N]
//
// --book keeps the generated book in FILE and opens it from there on later runs (or opens a
// book bench_open_recheck --write saved); --only runs one part, for a profile of it alone.
// Where the processor has no counter a virtual machine lets us read, count the instructions
// with valgrind --tool=callgrind --instr-atstart=no: only the timed parts are instrumented.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "scriptdoccontabase.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScriptEngine>
#include <QTemporaryDir>

#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

// User-space instructions of this thread; -1 where the kernel does not allow counting them.
class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof(attr));
        attr.size = sizeof(attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        m_fd = int(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    InstructionCounter(const InstructionCounter &) = delete;
    InstructionCounter &operator=(const InstructionCounter &) = delete;

    long long Read() const
    {
        long long count = -1;
        if (m_fd < 0 || read(m_fd, &count, sizeof(count)) != ssize_t(sizeof(count)))
            return -1;
        return count;
    }

private:
    int m_fd = -1;
};

// Medians over the runs of one part.
struct Figures
{
    QVector<double> wall;
    QVector<double> cpu;
    QVector<double> instructions;

    void Print(const char *what) const
    {
        if (wall.isEmpty())
            return;
        std::printf("%s: %.1f ms wall, %.1f ms cpu", what, bench::Median(wall),
                    bench::Median(cpu));
        const double counted = bench::Median(instructions);
        if (counted >= 0)
            std::printf(", %.1f M instructions", counted / 1e6);
        std::printf("\n");
    }
};

// Adds one timed run of work to the figures.
template <typename Work>
void Measure(Figures &figures, const InstructionCounter &counter, Work &&work)
{
    QElapsedTimer timer;
    timer.start();
    const double cpu = bench::CpuMs();
    const long long instructions = counter.Read();
    CALLGRIND_START_INSTRUMENTATION;
    work();
    CALLGRIND_STOP_INSTRUMENTATION;
    const long long after = counter.Read();
    figures.cpu.append(bench::CpuMs() - cpu);
    figures.wall.append(double(timer.nsecsElapsed()) / 1e6);
    figures.instructions.append(instructions < 0 || after < 0 ? -1e6
                                                              : double(after - instructions));
}
} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    const QStringList args = app.arguments().mid(1);
    const QString book = args.value(args.indexOf(QStringLiteral("--book")) + 1);
    const bool givenBook = args.contains(QStringLiteral("--book")) && !book.isEmpty();
    const QString only = args.contains(QStringLiteral("--only"))
                             ? args.value(args.indexOf(QStringLiteral("--only")) + 1)
                             : QString();
    const int runCount = args.contains(QStringLiteral("--runs"))
                          ? qMax(1, args.value(args.indexOf(QStringLiteral("--runs")) + 1).toInt())
                          : 3;
    const auto runs = [&only](const char *part) {
        return only.isEmpty() || only == QLatin1String(part);
    };

    QTemporaryDir dir;
    const QString path = givenBook ? book : dir.filePath(QStringLiteral("bigledger.ac2"));
    if (!givenBook || !QFileInfo::exists(path)) {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        KivCartella *document = logic->GetDocument();
        logic->RecheckAll();
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 2;
        manager->Release(document, false);
    }
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    auto *logic = opened ? qobject_cast<ContDoppia *>(opened->GetAction()) : nullptr;
    if (!logic)
        return 3;
    logic->RecheckAll();

    QStringList ids;
    const KDTabDati *accounts = logic->GetTabConti();
    QString text;
    for (int i = 0; i < accounts->GetRowCount(); ++i) {
        accounts->GetCampo(i, kiv::col::Accounts::Account, text);
        if (!text.isEmpty())
            ids.append(text);
    }

    const InstructionCounter counter;
    Figures journal;
    Figures balances;
    QString sample;
    for (int run = 0; run < runCount && runs("balances"); ++run) {
        QScriptEngine engine;
        auto *document = new ScriptObjects::DocContaBase(opened, QString(), &engine);
        Measure(journal, counter, [&] { document->GetJournal(); });
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        engine.globalObject().setProperty(QStringLiteral("ids"),
                                          qScriptValueFromSequence(&engine, ids));
        Measure(balances, counter, [&] {
            sample = engine.evaluate(QStringLiteral(
                "var last, nonEmpty = 0; for (var i = 0; i < ids.length; ++i) {"
                " last = d.currentBalance(ids[i]); if (last.balance) ++nonEmpty; }"
                "ids.length + ' ' + nonEmpty + ' ' + last.balance")).toString();
        });
    }
    Figures tsv;
    int tsvLength = 0;
    for (int run = 0; run < runCount && runs("tsv"); ++run) {
        QScriptEngine engine;
        auto *document = new ScriptObjects::Document(opened, QString(), &engine);
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        Measure(tsv, counter, [&] {
            tsvLength = engine.evaluate(QStringLiteral("d.table('Transactions').toTsv().length"))
                            .toInt32();
        });
    }
    Figures values;
    QString loop;
    for (int run = 0; run < runCount && runs("value"); ++run) {
        QScriptEngine engine;
        auto *document = new ScriptObjects::Document(opened, QString(), &engine);
        engine.globalObject().setProperty(QStringLiteral("d"), engine.newQObject(document));
        Measure(values, counter, [&] {
            loop = engine.evaluate(QStringLiteral(
                "var t = d.table('Transactions'), n = t.rowCount, s = 0;"
                "for (var i = 0; i < n; ++i) s += t.value(i, 'Amount').length; n + ' ' + s"))
                       .toString();
        });
    }
    journal.Print("journal build");
    balances.Print(qPrintable(QStringLiteral("balances of every account, without the journal (%1)")
                                  .arg(sample)));
    tsv.Print(qPrintable(
        QStringLiteral("toTsv of Transactions (%1 characters)").arg(tsvLength)));
    values.Print(qPrintable(QStringLiteral("value() over every amount (%1)").arg(loop)));
    manager->Release(opened, false);
    DeleteAppGlobals();
    return 0;
}
