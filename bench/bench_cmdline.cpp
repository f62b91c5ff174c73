// The program driven from a script: 100,000 rows imported from a text file into the empty
// Transactions table of a double-entry book by "kivano -cmd=import ... -cmd_exit=1" (wall
// time of the whole process: start, open, import, save), the imported table written again as
// text, and one "get_cell" on bigledger.h's book of 100,000 transactions saved to a file, as
// a process of its own. Prints the median of three runs of each in milliseconds.
//
//   bench_cmdline [FOLDER]     FOLDER keeps the files (a temporary folder otherwise)
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "convtotxt.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>

namespace {

// The inputs are built in this process through the program's own classes and saved as files. The
// import and the cell lookup then run as child processes on those files, while the export runs
// here on the book the last import left behind. A single failure counter collects child exit codes
// and failed writes, and decides the exit code of the benchmark.
constexpr int kRuns = 3;
constexpr int kRows = 100000;

// The process's exit code, -1 when it failed to end within ten minutes.
int Run(const QStringList &arguments)
{
    QProcess program;
    // The child's error output appears on this console, while its standard output is captured and
    // thrown away below.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(KIVANO_EXE), arguments);
    // Also false when the program could not be started. After a timeout the QProcess destructor
    // kills the child, so no run is left working beside the next one.
    if (!program.waitForFinished(600000))
        return -1;
    program.readAllStandardOutput();
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

bool WriteRows(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "Date\tDoc\tDescription\tAmount\r\n";
    for (int i = 0; i < kRows; ++i) {
        // Days stop at 28 so that each date exists in every month: row 0 is 1 January, row 28 is 1
        // February, and row 336 is 1 January again. For the amount, 37 shares no factor with
        // 100000, so the argument takes each value from 1 to 100000 exactly once.
        const int day = i % 28 + 1;
        const int month = i / 28 % 12 + 1;
        out << "2026-" << (month < 10 ? "0" : "") << month << '-' << (day < 10 ? "0" : "")
            << day << '\t' << i + 1 << "\tRow " << i + 1 << " caf\u00e9\t"
            << bigledger::Amount(i * 37 % 100000 + 1) << "\r\n";
    }
    return out.status() == QTextStream::Ok;
}

bool WriteEmptyBook(const QString &name)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(100, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    if (!document)
        return false;
    const bool saved = FileCartella::SaveAs(*document, name, false, false);
    // Released whether or not the save succeeded; the result is kept first because the document is
    // not used after this.
    manager->Release(document, false);
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CreateAppGlobals();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    QTemporaryDir temporary;
    // Files in the temporary folder disappear with `temporary` at the end of main; those in a
    // folder given as argument stay for inspection.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    QDir().mkpath(folder);
    const QString rows = folder + QLatin1String("/rows.txt");
    const QString empty = folder + QLatin1String("/empty.ac2");
    const QString book = folder + QLatin1String("/imported.ac2");
    const QString text = folder + QLatin1String("/exported.txt");
    const QString big = folder + QLatin1String("/bigledger.ac2");
    if (!WriteRows(rows) || !WriteEmptyBook(empty)) {
        std::fprintf(stderr, "cannot write the input files in %s\n", qPrintable(folder));
        return 1;
    }

    int failures = 0;
    const double importMs = bench::MedianMs(kRuns, [&]() {
        // QFile::copy refuses to overwrite, so the previous book has to go first. Each run thus
        // imports into an empty table and not into the result of the run before. Both file
        // operations are inside the measured time.
        QFile::remove(book);
        QFile::copy(empty, book);
        if (Run({QStringLiteral("-cmd=import"), QLatin1String("-cmd_file=") + book,
                 QStringLiteral("-cmd_table=Transactions"), QLatin1String("-cmd_p1=") + rows,
                 QStringLiteral("-cmd_exit=1")}) != 0)
            ++failures;
    });

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *document = manager->Apri(book, QString(), false);
    KDTabDati *table = document ? document->GetTabDati(103) : nullptr;
    // The count comes from the file the child saved, so the report can set it against kRows. It is
    // -1 when the book did not open or has no such table.
    const int imported = table ? table->GetRowCount() : -1;
    const double exportMs = bench::MedianMs(kRuns, [&]() {
        if (!table)
            return;
        QSaveFile file(text);
        if (!file.open(QIODevice::WriteOnly)) {
            ++failures;
            return;
        }
        QTextStream out(&file);
        out.setCodec(QTextCodec::codecForName("UTF-8"));
        ConvToTxt writer(ConvertTo_Parametri(6), 1);
        (void)writer.ScriviTabella(out, table, 0);
        // The stream still holds buffered text; it has to reach the file before commit, which puts
        // the finished temporary file in place of the target.
        out.flush();
        if (!file.commit())
            ++failures;
    });
    if (document)
        manager->Release(document, false);

    ContDoppia *ledger = bigledger::NewBook();
    if (!ledger || !FileCartella::SaveAs(*ledger->GetDocument(), big, false, false)) {
        std::fprintf(stderr, "cannot save the big book\n");
        return 1;
    }
    // The timed processes below read the saved file, so the book in memory is no longer needed.
    manager->Release(ledger->GetDocument(), false);
    const double cellMs = bench::MedianMs(kRuns, [&]() {
        // Row 50000 is about halfway down the table. Each run starts a new process, so nothing
        // loaded by one run is there for the next.
        if (Run({QStringLiteral("-cmd=get_cell"), QLatin1String("-cmd_file=") + big,
                 QStringLiteral("-cmd_table=Transactions"), QStringLiteral("-cmd_row=50000"),
                 QStringLiteral("-cmd_column=Description"), QStringLiteral("-cmd_exit=1")}) != 0)
            ++failures;
    });

    std::printf("import of %d text rows by a process (table then holds %d rows): %.0f ms\n", kRows,
                imported, importMs);
    std::printf("export of the table as text: %.0f ms (%lld bytes)\n", exportMs,
                static_cast<long long>(QFileInfo(text).size()));
    std::printf("get_cell on the saved book of %d transactions by a process: %.0f ms\n",
                bigledger::Transactions, cellMs);
    // Failed runs stay in the medians, so the figures above are to be read together with this
    // line.
    if (failures)
        std::printf("%d runs failed\n", failures);
    DeleteAppGlobals();
    return failures ? 1 : 0;
}
