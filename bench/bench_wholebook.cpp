// Every whole-book report on the standard book of the large-document timings (1,000 accounts,
// 100,000 transactions in francs and dollars with VAT, tests/common/bigdatabook.h), opened
// through the document manager and rechecked as a user does; then, each the median of five
// runs against the target of 240 ms (five times faster than a fast command-line tool loading
// and balancing the same book):
// - the journal command (the period's transactions into table 160), and the journal of
//   transactions that every report below builds first (its rows alone);
// - the accounting report by 3-month periods with a totals column;
// - the classic balance sheet (computation and print into a report, as the preview asks);
// - the VAT summary into the VatReport table;
// - the XML form of the whole document written to a file;
// - the enhanced balance sheet by groups (after the chart got its sections, as the window
//   offers before showing it; not timed).
// Each run checks its output (success, a row or node count, the bytes written) so that a failed
// report is never timed; the messages a report posts about the book are listed. Prints wall
// clock (judged against the target) and the calling thread's processor time (workers of the
// journal not counted) in milliseconds; after every step the resident memory, its peak
// (VmHWM) and the live heap bytes, and at the end the peak by getrusage (ru_maxrss).
//
//   bench_wholebook [FOLDER] [--only NAME] [--runs N]
//        FOLDER (default: KIV_TEST_DATA, else ./bigdata) holds unittest/test_bigdata_std.ac2;
//        a missing book is generated first by a child process (bench_wholebook --write), so
//        that the generator's memory does not count in this run's peak. NAME (journal,
//        transactions, accounting, balance, vat, xml, groups) runs that report alone, for a
//        profiler or to see its own peak. With KIV_BENCH_KEEP naming a folder, the classic
//        and the enhanced balance sheet are also written there as HTML (balance.html,
//        groups.html) to be read.
//   bench_wholebook --write FOLDER
//        only generates the book
#include "appglobals.h"
#include "archiviato.h"
#include "benchutil.h"
#include "bigdatabook.h"
#include "accountingreportvarianti.h"
#include "contdoppia.h"
#include "convertto_parametri.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiabasestampa2jccreator.h"
#include "doppiabasestampacreator.h"
#include "impostazionibase.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "prospettoparam.h"
#include "reportexportertool.h"
#include "riassuntoiva_parametri.h"
#include "userdialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QProcess>
#include <QSaveFile>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>
#include <functional>
#include <utility>

#include <malloc.h>
#include <sys/resource.h>

namespace {

constexpr double kTargetMs = 240;

// The user of the run: agrees to the one question, whether the chart may get its sections
// before the balance sheet by groups, and closes the notices of the reports' warnings (listed
// from the message list instead). A password or a file asked for is a fault of the run.
class AgreeingUser final : public kiv::UserDialogs
{
public:
    int questions = 0;
    int notices = 0;
    int unexpected = 0;

protected:
    int DoAsk(const QString &text, int, int, const QString &, Icon) override
    {
        ++questions;
        std::printf("  asked: %s\n", qPrintable(text.simplified()));
        return Yes;
    }
    QString DoAskPassword(const QString &, bool &ok) override
    {
        ++unexpected;
        ok = false;
        return QString();
    }
    bool DoShowNotice(const QString &, const QString &) override
    {
        ++notices;
        return false;
    }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        ++unexpected;
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        ++unexpected;
        return QString();
    }
    void DoBeep() override {}
};

// Resident now and its peak, and the bytes the allocator holds for live blocks: resident
// memory stays high after a large free that left holes, the live bytes do not.
void PrintMemory()
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("  %-44s resident %ld MB, peak %ld MB, live heap %zu MB\n", "",
                bench::StatusKb("VmRSS") / 1024, bench::StatusKb("VmHWM") / 1024,
                heap.uordblks / (1024 * 1024));
}

struct Outcome
{
    bool ok = true;
    // What the check counted on the last run: rows, nodes or bytes.
    qint64 count = 0;
    QString what;
};

// One report: the median of runs, its check and the memory after it.
void Measure(const char *name, int runs, const std::function<Outcome()> &work)
{
    Outcome last;
    bool ok = true;
    QStringList messages;
    MsgMgr *messageList = ToolMgr::GetMsgMgr();
    const auto [wall, cpu] = bench::MedianWallCpu(runs, [&] {
        const int before = messageList->GetMessageCount();
        last = work();
        ok = ok && last.ok;
        // A report may warn about the book; it still ran, so the warning is shown, not failed.
        messageList->SetMsgDisplay(false);
        const QVector<qulonglong> ids = messageList->GetMessageIds();
        for (int i = before; i < ids.size(); ++i) {
            const QString id = messageList->GetMessage(ids.at(i)).msgId;
            if (!messages.contains(id))
                messages.append(id);
        }
    });
    std::printf("  %-44s %8.1f ms wall %8.1f ms cpu  target %.0f ms  %-11s %lld %s%s\n", name,
                wall, cpu, kTargetMs, wall > kTargetMs ? "over target" : "ok",
                static_cast<long long>(last.count), qPrintable(last.what),
                ok ? "" : "  FAILED");
    if (!messages.isEmpty())
        std::printf("  %-44s messages: %s\n", "", qPrintable(messages.join(QStringLiteral(", "))));
    PrintMemory();
    std::fflush(stdout);
}

int Generate(const QString &folder)
{
    const QString error =
        bigdatabook::Write(folder, QStringLiteral("std"), bigdatabook::Counts());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

int Run(const QString &book, const QString &only, int runs)
{
    const auto wanted = [&only](const char *name) {
        return only.isEmpty() || only == QLatin1String(name);
    };
    std::printf("whole-book reports on %s, median of %d runs; peak at start %ld MB\n",
                qPrintable(book), runs, bench::StatusKb("VmHWM") / 1024);
    AgreeingUser user;
    kiv::UserDialogs *installed = kiv::SetUserDialogs(&user);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QElapsedTimer timer;
    timer.start();
    double cpu = bench::CpuMs();
    KivCartella *document = manager->Apri(book, QString(), false);
    auto *logic = document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    if (!logic) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(book));
        kiv::SetUserDialogs(installed);
        return 2;
    }
    std::printf("  %-44s %8.1f ms wall %8.1f ms cpu\n", "open", timer.nsecsElapsed() / 1e6,
                bench::CpuMs() - cpu);
    PrintMemory();
    ToolMgr::GetMsgMgr()->ClearList(false);
    timer.restart();
    cpu = bench::CpuMs();
    logic->RecheckAll();
    const QString difference = logic->GetDatiBaseConta().DifferenzaDareAvere;
    const int transactions = logic->GetTabMovimenti()->GetRowCount();
    std::printf("  %-44s %8.1f ms wall %8.1f ms cpu  (%d accounts rows, %d transactions, "
                "difference %s)\n",
                "recheck", timer.nsecsElapsed() / 1e6, bench::CpuMs() - cpu,
                logic->GetTabConti()->GetRowCount(), transactions,
                difference.isEmpty() ? "0.00" : qPrintable(difference));
    PrintMemory();
    bool ok = transactions == bigdatabook::Counts().transactions &&
              (difference.isEmpty() || difference == QLatin1String("0.00"));
    if (!ok)
        std::printf("  THE BOOK IS NOT THE STANDARD ONE OR DOES NOT BALANCE\n");
    ToolMgr::GetMsgMgr()->ClearList(false);
    const auto report = [&ok](const Outcome &outcome) {
        ok = ok && outcome.ok;
        return outcome;
    };

    if (wanted("journal")) {
        // Every transaction of the book lies in its period, so the journal holds them all.
        Measure("journal (period journal, table 160)", runs, [&] {
            auto *table = qobject_cast<KDTabDati *>(logic->CreateJournalTable(true));
            const int rows = table ? table->GetRowCount() : -1;
            return report({rows == transactions, rows, QStringLiteral("rows")});
        });
    }
    if (wanted("transactions")) {
        // Options as the accounting report sets them before its build. The rows only: no
        // command of a double entry makes their table, which would stay in the document.
        Measure("journal of transactions (inside every report)", runs, [&] {
            JournalTransactions journal(logic);
            JournalTransactionsParam &options = journal.Param();
            options.addOpeningAmounts = true;
            options.addTransactions = true;
            options.addSegmenti = true;
            options.addSeparateLineForCostCenters = true;
            options.addAccountInfo = true;
            options.includiAnnoPrecedente = true;
            journal.CreateJournal(logic);
            const int rows = journal.GetRighe().GetCount();
            // Two sides of each transaction at least.
            return report({rows >= 2 * transactions, rows, QStringLiteral("rows")});
        });
    }
    if (wanted("accounting")) {
        Measure("accounting report, 3-month periods, totals", runs, [&] {
            ProspettoParam params;
            params.apriDialogoImpostazioni = false;
            params.tipoProspetto = 0;
            params.paramContiPeriodo.tipoSuddivisione = 1;
            params.paramContiPeriodo.contiPeriodiNrMesi = 3;
            params.paramContiPeriodo.colonnaTotalePeriodi = true;
            AccountingReportDoppia accounting(logic, params);
            const bool done = accounting.Esegui();
            const int rows =
                accounting.GetTabellaConti() ? accounting.GetTabellaConti()->GetRowCount() : -1;
            return report({done && rows >= bigdatabook::Counts().accounts, rows,
                           QStringLiteral("rows")});
        });
    }
    const QString keep = qEnvironmentVariable("KIV_BENCH_KEEP");
    if (wanted("balance")) {
        Measure("classic balance sheet (computed, printed)", runs, [&] {
            DoppiaBaseStampaCreator creator(logic, document);
            Report::DocumentNode output;
            Report::CssStyleSheet styles;
            const bool done = creator.CreaReport(&output, &styles, QSizeF(595, 842),
                                                 QMarginsF(28, 28, 28, 28));
            const int nodes = output.GetChildren().size();
            if (done && !keep.isEmpty()) {
                Report::ReportExporterTool exporter(&output, &styles);
                exporter.ExportHtml(QDir(keep).filePath(QStringLiteral("balance.html")));
            }
            return report({done && nodes > 0, nodes, QStringLiteral("nodes")});
        });
    }
    if (wanted("vat")) {
        Measure("VAT summary", runs, [&] {
            auto *table =
                qobject_cast<KDTabDati *>(logic->CreateVatSummaryTable(RiassuntoIva_Parametri()));
            const int rows = table ? table->GetRowCount() : -1;
            return report({rows > 0, rows, QStringLiteral("rows")});
        });
    }
    if (wanted("xml")) {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("document.xml"));
        Measure("XML form of the whole document, to a file", runs, [&] {
            // The book was rechecked on opening, as the export's own recheck would do.
            ArchiviaToNormale driver(document, 2);
            driver.Opzioni()->ricalcolaTutto = false;
            QSaveFile file(name);
            const bool done = file.open(QIODevice::WriteOnly) && driver.Esegui(file) &&
                              file.commit();
            const qint64 bytes = done ? QFileInfo(name).size() : -1;
            return report({done && bytes > 0, bytes, QStringLiteral("bytes")});
        });
    }
    if (wanted("groups")) {
        const int questions = user.questions;
        const bool added = logic->AddMissingSections();
        std::printf("  sections added to the chart: %s\n", added ? "yes" : "no");
        // Without sections the report by groups has nothing to show and its time means
        // nothing: a chart that takes none fails the run.
        ok = ok && added && user.questions == questions + 1;
        Measure("enhanced balance sheet by groups", runs, [&] {
            DoppiaBaseStampa2JCCreator creator(logic);
            Report::DocumentNode output;
            Report::CssStyleSheet styles;
            const bool done = creator.CreaReport(&output, &styles, QSizeF(595, 842),
                                                 QMarginsF(28, 28, 28, 28));
            const int nodes = output.GetChildren().size();
            if (done && !keep.isEmpty()) {
                Report::ReportExporterTool exporter(&output, &styles);
                exporter.ExportHtml(QDir(keep).filePath(QStringLiteral("groups.html")));
            }
            return report({done && nodes > 0, nodes, QStringLiteral("nodes")});
        });
    }

    // The sections and the report tables are not the user's to keep.
    document->SetModified(false);
    manager->Release(document, false);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    kiv::SetUserDialogs(installed);
    ok = ok && user.unexpected == 0;
    std::printf("  peak resident memory %ld MB (goal 240 MB)\n", usage.ru_maxrss / 1024);
    if (!ok)
        std::printf("  A REPORT OR A CHECK FAILED\n");
    return ok ? 0 : 4;
}

} // namespace

int main(int argc, char **argv)
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QStringList args = app.arguments().mid(1);
    const bool writeOnly = args.value(0) == QLatin1String("--write");
    if (writeOnly)
        args.removeFirst();
    QString only;
    int runs = 5;
    QString folder;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--only"))
            only = args.value(++i);
        else if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.value(++i).toInt());
        else
            folder = args.at(i);
    }
    if (folder.isEmpty())
        folder = qEnvironmentVariable("KIV_TEST_DATA");
    if (folder.isEmpty())
        folder = QStringLiteral("bigdata");
    QDir().mkpath(folder);
    const QString book = QDir(folder).filePath(bigdatabook::BookName(QStringLiteral("std")));
    if (!writeOnly && !QFile::exists(book)) {
        std::printf("generating %s\n", qPrintable(book));
        std::fflush(stdout);
        if (QProcess::execute(app.applicationFilePath(), {QStringLiteral("--write"), folder}) != 0)
            return 1;
    }

    QTemporaryDir settingsDir;
    if (!settingsDir.isValid() || !CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    ImpostazioniBase *settings = ToolMgr::GetImpostazioni();
    settings->SetStoreFile(settingsDir.filePath(QStringLiteral("settings.ini")));
    settings->SetDefaults();
    settings->CheckForProgramUpdate = false;
    RegisterContDoppia();
    const int status = writeOnly ? Generate(folder) : Run(book, only, runs);
    DeleteAppGlobals();
    return status;
}
