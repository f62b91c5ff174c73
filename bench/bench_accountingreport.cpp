// The accounting report and the balance and card queries on a large book (bigledger.h: 1,000
// accounts, 100,000 transactions), saved, opened again and rechecked so that they run on a
// loaded document: the double-entry report by quarters with a total column and over the whole
// period, the row selection alone, and on a journal built once the index by account that the
// first query makes, then the balance of one account, of a group, and the card of the busiest
// account. The journal build is timed apart, as every report run builds its own, and the
// freeing of its rows apart from the build. Prints the median of several runs in milliseconds.
#include "accountingreportvarianti.h"
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "callgrindmarks.h"
#include "columnids.h"
#include "contcampo.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "prospettoparam.h"
#include "queryconti.h"
#include "rilasciorighe.h"
#include "tiporiga.h"

#include <QFile>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 5;

QString Balance(const ContCampo &sums)
{
    QString text;
    sums.GetString(QueryConti::ColSaldo, text);
    return text.isEmpty() ? QStringLiteral("none") : text;
}

// The report marks the rows it keeps in this column.
constexpr int KeepRowsColumn = 1019;

ContDoppia *LogicOf(KivCartella *document)
{
    return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
}

// The account the most transaction rows post to, debit or credit.
QString BusiestAccount(const KDTabDati *transactions)
{
    QHash<QString, int> counts;
    const ListaRighe &rows = transactions->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        for (int column : {kiv::col::Transactions::AccountDebit,
                           kiv::col::Transactions::AccountCredit}) {
            const QString id = rows.At(i).GetCampo(column);
            if (!id.isEmpty())
                ++counts[id];
        }
    }
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (busiest.isEmpty() || it.value() > counts.value(busiest) ||
            (it.value() == counts.value(busiest) && it.key() < busiest))
            busiest = it.key();
    }
    return busiest;
}

ProspettoParam Quarters()
{
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = 1;
    parameters.paramContiPeriodo.contiPeriodiNrMesi = 3;
    parameters.paramContiPeriodo.maxNrPeriodi = 12;
    parameters.paramContiPeriodo.colonnaTotalePeriodi = true;
    return parameters;
}

ProspettoParam WholePeriod()
{
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = 0;
    return parameters;
}

// The journal options the report sets before every build.
void BuildJournal(JournalTransactions &journal, ContBase *accounting)
{
    journal.Reset();
    JournalTransactionsParam &options = journal.Param();
    options.addOpeningAmounts = true;
    options.addTransactions = true;
    options.addSegmenti = true;
    options.addSeparateLineForCostCenters = true;
    options.addBudget = false;
    options.addAccountInfo = true;
    options.includiAnnoPrecedente = true;
    journal.CreateJournal(accounting);
}

// Every cell of every row of the table, one row a line, for comparing the output of two
// builds text for text.
void DumpTable(QFile &out, const KDTabDati *table)
{
    if (!table) {
        out.write("no table\n");
        return;
    }
    const ListaRighe &rows = table->GetRighe();
    out.write(QStringLiteral("table %1 \"%2\", %3 rows\n")
                  .arg(table->GetId())
                  .arg(table->GetName())
                  .arg(rows.GetCount())
                  .toUtf8());
    QString properties;
    for (const ContCampoVoce &cell : table->GetProperties())
        properties += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
    out.write(properties.toUtf8() + '\n');
    for (int i = 0; i < rows.GetCount(); ++i) {
        QString line;
        for (const ContCampoVoce &cell : rows.At(i).CampiValori())
            line += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
        out.write(line.toUtf8());
        out.write("\n");
    }
}

QueryContiOpzioni Selector(const QString &selector, bool carryForward = false)
{
    QueryContiOpzioni options;
    options.selettore = selector;
    options.rigaRiporto = carryForward;
    options.rigaTotali = carryForward;
    return options;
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

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    {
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
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    ToolMgr::GetMsgMgr()->ClearList(false);
    logic->RecheckAll();
    const QString busiest = BusiestAccount(logic->GetTabMovimenti());

    bool ok = true;
    // "dump FILE": the tables of the report by quarters and over the whole period, cell by cell.
    if (argc > 2 && qstrcmp(argv[1], "dump") == 0) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly))
            return 5;
        for (const ProspettoParam &parameters : {Quarters(), WholePeriod()}) {
            AccountingReportDoppia report(logic, parameters);
            ok = report.Esegui() && ok;
            DumpTable(out, report.GetTabellaConti());
            DumpTable(out, report.Calcolatore().GetTabCategorie());
        }
        opened->SetModified(false);
        manager->Release(opened, false);
        DeleteAppGlobals();
        return ok ? 0 : 4;
    }
    // "esegui N" as arguments: only the report by quarters, N times, for a profiler (with
    // callgrind, --toggle-collect='JournalTransactions::CreateJournal*' leaves the journal
    // build out of the count).
    if (argc > 2 && qstrcmp(argv[1], "esegui") == 0) {
        BENCH_START_COUNTING();
        for (int run = QByteArray(argv[2]).toInt(); run > 0; --run) {
            AccountingReportDoppia report(logic, Quarters());
            ok = report.Esegui() && ok;
        }
        BENCH_STOP_COUNTING();
        opened->SetModified(false);
        manager->Release(opened, false);
        DeleteAppGlobals();
        return ok ? 0 : 4;
    }
    // "index N": the index by account of a journal built once, made N times.
    if (argc > 2 && qstrcmp(argv[1], "index") == 0) {
        JournalTransactions journal(logic);
        BuildJournal(journal, logic);
        BENCH_START_COUNTING();
        for (int run = QByteArray(argv[2]).toInt(); run > 0; --run) {
            QVector<int> none;
            QueryConti(&journal).queryAccountBalance(Selector(QStringLiteral("0")), none);
        }
        BENCH_STOP_COUNTING();
        opened->SetModified(false);
        manager->Release(opened, false);
        DeleteAppGlobals();
        return 0;
    }
    int quarterRows = 0;
    const auto quarters = [&] {
        AccountingReportDoppia report(logic, Quarters());
        ok = report.Esegui() && ok;
        quarterRows = report.GetTabellaConti() ? report.GetTabellaConti()->GetRowCount() : 0;
    };
    // A report's journal is freed beside the program once the report is destroyed; a user
    // runs the next report after reading this one, not the same millisecond, so each run starts
    // once the previous journal is freed.
    const auto previousFreed = [] { kiv::WaitForReleasedRows(); };
    const auto quartersMs = bench::MedianWallCpu(kRuns, quarters, previousFreed);
    int wholeRows = 0;
    const double wholeMs = bench::MedianMs(
        kRuns,
        [&] {
            AccountingReportDoppia report(logic, WholePeriod());
            ok = report.Esegui() && ok;
            wholeRows = report.GetTabellaConti() ? report.GetTabellaConti()->GetRowCount() : 0;
        },
        previousFreed);

    // The row selection alone, on a freshly computed quarterly table each run, marked as a run
    // of the report marks it.
    QVector<double> selectionMs;
    for (int run = 0; run < kRuns; ++run) {
        AccountingReportDoppia report(logic, Quarters());
        ok = report.ComputeReport() && ok;
        KDTabDati *accounts = report.GetTabellaConti();
        if (!accounts) {
            ok = false;
            break;
        }
        ListaRighe rows = accounts->GetRighe();
        rows.RemoveCampoAll(KeepRowsColumn);
        accounts->SetRighe(rows);
        report.PreparaRighe(accounts, true, false,
                            !report.GetParametri().opzioneEscludiGruppiSenzaConti, false, true);
        QElapsedTimer timer;
        timer.start();
        report.CompilaRighe(accounts);
        selectionMs.append(double(timer.nsecsElapsed()) / 1e6);
    }

    // The build alone, on a new journal each run, and apart the freeing of its rows: a report
    // frees its journal when it is destroyed, inside its run, while a journal built again on
    // the same object frees the previous rows first.
    QVector<double> buildMs;
    QVector<double> buildCpuMs;
    QVector<double> freeMs;
    QVector<double> freeCpuMs;
    for (int run = 0; run < kRuns; ++run) {
        auto built = std::make_unique<JournalTransactions>(logic);
        QElapsedTimer timer;
        timer.start();
        double cpu = bench::CpuMs();
        BuildJournal(*built, logic);
        buildMs.append(double(timer.nsecsElapsed()) / 1e6);
        buildCpuMs.append(bench::CpuMs() - cpu);
        timer.restart();
        cpu = bench::CpuMs();
        built.reset();
        freeMs.append(double(timer.nsecsElapsed()) / 1e6);
        freeCpuMs.append(bench::CpuMs() - cpu);
    }
    const std::pair<double, double> journalMs{bench::Median(buildMs), bench::Median(buildCpuMs)};
    JournalTransactions journal(logic);
    BuildJournal(journal, logic);
    // The first query on a journal makes the index by account that the later ones use: a new
    // query object each run makes it again.
    const auto firstQuery = [&] {
        QVector<int> none;
        QueryConti(&journal).queryAccountBalance(Selector(QStringLiteral("0")), none);
    };
    const auto indexMs = bench::MedianWallCpu(kRuns, firstQuery);
    const QueryConti query(&journal);
    // Index made here, outside the timings of the queries.
    (void)query.GetSaldi(Selector(QStringLiteral("0")));

    ContCampo accountSums;
    const double balanceMs =
        bench::MedianMs(kRuns, [&] { accountSums = query.GetSaldi(Selector(busiest)); });
    ContCampo groupSums;
    const QString group = QStringLiteral("Gr=T3");
    const double groupMs =
        bench::MedianMs(kRuns, [&] { groupSums = query.GetSaldi(Selector(group)); });
    ListaRighe card;
    const double cardMs =
        bench::MedianMs(kRuns, [&] { card = query.SchedaConto(Selector(busiest, true)); });

    std::printf("accounting report on %d accounts, %d transactions (saved, reopened, rechecked; "
                "journal %d rows)\n",
                logic->GetTabConti()->GetRowCount(), logic->GetTabMovimenti()->GetRowCount(),
                journal.GetRighe().GetCount());
    std::printf("  Esegui by quarters with total   %9.1f ms  (limit 18000 ms, target 240 ms; "
                "table 151 %d rows)\n",
                quartersMs.first, quarterRows);
    std::printf("    processor %.1f ms; less one journal build %.1f ms, less its freeing too "
                "%.1f ms\n",
                quartersMs.second, quartersMs.second - journalMs.second,
                quartersMs.second - journalMs.second - bench::Median(freeCpuMs));
    std::printf("  Esegui whole period             %9.1f ms  (target 240 ms; table 151 %d rows)\n",
                wholeMs, wholeRows);
    std::printf("  CompilaRighe alone (quarters)   %9.1f ms\n",
                selectionMs.isEmpty() ? -1.0 : bench::Median(selectionMs));
    std::printf("  Journal build alone             %9.1f ms  (processor %.1f ms)\n",
                journalMs.first, journalMs.second);
    std::printf("  Journal freed                   %9.1f ms  (processor %.1f ms)\n",
                bench::Median(freeMs), bench::Median(freeCpuMs));
    std::printf("  Index by account (first query)  %9.1f ms  (once per journal; processor %.1f "
                "ms)\n",
                indexMs.first, indexMs.second);
    std::printf("  GetSaldi \"%s\"               %9.1f ms  (target 10 ms; balance %s)\n",
                qPrintable(busiest), balanceMs,
                qPrintable(Balance(accountSums)));
    std::printf("  GetSaldi \"%s\"                %9.1f ms  (target 10 ms; balance %s)\n",
                qPrintable(group), groupMs, qPrintable(Balance(groupSums)));
    std::printf("  SchedaConto \"%s\"            %9.1f ms  (target 30 ms; %d card rows)\n",
                qPrintable(busiest), cardMs, card.GetCount());
    if (!ok)
        std::printf("  A REPORT RUN FAILED\n");

    opened->SetModified(false);
    manager->Release(opened, false);
    DeleteAppGlobals();
    return ok ? 0 : 4;
}
