// The balance sheet on the large book of bigledger.h (1,000 accounts, 100,000 transactions),
// saved, opened again and rechecked: the computation (journal included), the journal build
// alone with the options the computation sets, the print into a report document, and the
// layout of that report written to PDF. Prints the median of several runs in milliseconds and
// the number of pages.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "callgrindmarks.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "filecartella.h"
#include "journaltransactions.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "reportbilancioopzioni.h"
#include "reportexportertool.h"
#include "rilasciorighe.h"
#include "stampabilancio.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 5;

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
    ContDoppia *logic = opened ? qobject_cast<ContDoppia *>(opened->GetAction()) : nullptr;
    if (!logic)
        return 3;
    logic->RecheckAll();

    ReportBilancioOpzioni options(opened);
    options.csIntestazione1 = QStringLiteral("Big ledger");
    options.conNumeriPagina = true;
    StampaBilancio sheet(logic, &options);
    // "dump FILE": the computed rows, class totals and results, cell by cell, for comparing the
    // output of two builds text for text.
    if (argc > 2 && qstrcmp(argv[1], "dump") == 0) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly))
            return 5;
        const auto line = [&out](const ContCampo &cells) {
            QString text;
            for (const ContCampoVoce &cell : cells)
                text += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
            out.write(text.toUtf8() + '\n');
        };
        for (int run = 0; run < 2; ++run) {
            sheet.Calcola();
            for (int i = 0; i < sheet.GetRighe().GetCount(); ++i)
                line(sheet.GetRighe().At(i).CampiValori());
            for (int k = 0; k < 10; ++k)
                line(sheet.GetTotaleClasse(k));
            for (const ContCampo *cells : {&sheet.GetBase(), &sheet.GetUtile(), &sheet.GetPerdita(),
                                           &sheet.GetDifferenza(), &sheet.GetRisultatoCE()})
                line(*cells);
            for (const MsgBase &message : sheet.GetMessaggi())
                out.write(message.GetMsgId().toUtf8() + '\n');
        }
        manager->Release(opened, false);
        return 0;
    }
    // "calcola N": only the computation, N times, for a profiler (with callgrind and
    // --instr-atstart=no only these runs are counted).
    if (argc > 2 && qstrcmp(argv[1], "calcola") == 0) {
        BENCH_START_COUNTING();
        for (int run = QByteArray(argv[2]).toInt(); run > 0; --run)
            sheet.Calcola();
        BENCH_STOP_COUNTING();
        manager->Release(opened, false);
        return 0;
    }
    // The journal of a calculation is freed beside the program once the calculation is done; a
    // user calculates again later, not the same millisecond, so each run starts once it is.
    const double calcolaMs = bench::MedianMs(
        kRuns, [&] { sheet.Calcola(); }, [] { kiv::WaitForReleasedRows(); });

    // The build alone on a new journal each run, and apart the freeing of its rows (a
    // computation after the first frees the previous journal first).
    QVector<double> journalRuns;
    QVector<double> freeRuns;
    for (int run = 0; run < kRuns; ++run) {
        auto journal = std::make_unique<JournalTransactions>(logic);
        QElapsedTimer timer;
        timer.start();
        JournalTransactionsParam &param = journal->Param();
        param.addOpeningAmounts = true;
        param.addTransactions = true;
        param.addSegmenti = false;
        param.addSeparateLineForCostCenters = false;
        param.addBudget = false;
        param.addAccountInfo = true;
        param.includiAnnoPrecedente = true;
        journal->CreateJournal(logic);
        journalRuns.append(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        journal.reset();
        freeRuns.append(double(timer.nsecsElapsed()) / 1e6);
    }
    const double journalMs = bench::Median(journalRuns);

    // Stampa clears the period columns at its end, so each run prints after a fresh
    // computation; only the print is timed.
    QVector<double> stampaMs;
    for (int run = 0; run < kRuns; ++run) {
        sheet.Calcola();
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        stampaMs << bench::MedianMs(1, [&] { sheet.Stampa(&report, &styles, {0, 0, 0, 0}); });
    }

    const QString pdf = dir.filePath(QStringLiteral("balance.pdf"));
    bool written = true;
    const double pdfMs = bench::MedianMs(kRuns, [&] {
        sheet.Calcola();
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        sheet.Stampa(&report, &styles, {0, 0, 0, 0});
        Report::ReportExporterTool exporter(&report, &styles);
        written = exporter.ExportPdf(pdf) && written;
    });
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString pages = QString::fromUtf8(info.readAll()).section(QStringLiteral("Pages:"), 1).section(
        QLatin1Char('\n'), 0, 0).trimmed();

    std::printf("rows %d, messages %d\n", sheet.GetRighe().GetCount(),
                int(sheet.GetMessaggi().size()));
    for (const MsgBase &message : sheet.GetMessaggi())
        std::printf("  %s\n", qPrintable(message.GetMsgId()));
    if (!sheet.GetMessaggi().isEmpty()) {
        const int b = sheet.GetColonnaBase(sheet.GetSerieCorrente());
        std::printf("  D %s, R %s\n", qPrintable(sheet.GetDifferenza().Valore(b + 3)),
                    qPrintable(sheet.GetRisultatoCE().Valore(b + 3)));
        for (int k = 0; k < 10; ++k)
            std::printf("  T%d balance %s movement %s\n", k,
                        qPrintable(sheet.GetTotaleClasse(k).Valore(b + 3)),
                        qPrintable(sheet.GetTotaleClasse(k).Valore(b + 4)));
    }
    std::printf("StampaBilancio::Calcola (journal included) %.1f ms\n", calcolaMs);
    std::printf("journal alone %.1f ms\n", journalMs);
    std::printf("journal freed %.1f ms\n", bench::Median(freeRuns));
    std::printf("StampaBilancio::Stampa %.1f ms\n", bench::Median(stampaMs));
    std::printf("computation, print, layout and PDF %.1f ms, %s pages%s\n", pdfMs,
                qPrintable(pages), written ? "" : " (PDF failed)");
    manager->Release(opened, false);
    return 0;
}
