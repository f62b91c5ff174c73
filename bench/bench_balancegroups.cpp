// The balance sheet by groups on the large book of bigledger.h (1,000 accounts, 100,000
// transactions) with its chart arranged in sections as that report wants it (SectionChart),
// saved, opened again and rechecked: Crea of a new object (with the journal it builds) and
// again on the same object (without it), CreaStampa, the layout and PDF of the report, and a
// full walk of the sections model (every index, both columns, display role). Prints the
// median of several runs in milliseconds, by the wall clock and in processor time.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "filecartella.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportexportertool.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "reportsezionimodelindex.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kOptionsColumn = 15000;

int Walk(const ReportSezioniModelIndex &model, const QModelIndex &parent)
{
    int visited = 0;
    const int rows = model.rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < model.columnCount(parent); ++c) {
            const QModelIndex index = model.index(r, c, parent);
            visited += model.data(index, Qt::DisplayRole).toString().isNull() ? 0 : 1;
            if (c == 0)
                visited += Walk(model, index);
        }
    }
    return visited;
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
        bigledger::SectionChart(logic);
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

    ReportBilancioPerGruppi_Parametri options(logic, kOptionsColumn);
    // A new object builds its journal in its first Crea; the objects are kept so that their
    // release is not timed.
    std::vector<std::unique_ptr<ReportSezioniDoppiaGruppi>> fresh;
    const auto firstMs = bench::MedianWallCpu(kRuns, [&] {
        fresh.push_back(
            std::make_unique<ReportSezioniDoppiaGruppi>(logic, &options, kOptionsColumn));
        fresh.back()->Crea();
    });
    fresh.clear();
    ReportSezioniDoppiaGruppi report(logic, &options, kOptionsColumn);
    if (!report.Crea())
        return 4;
    const auto againMs = bench::MedianWallCpu(kRuns, [&] {
        report.GetSerie()->calcolato = false;
        report.Crea();
    });

    // The series computation alone, on the same journal: what Crea adds is the rest.
    const auto seriesMs = bench::MedianWallCpu(kRuns, [&] {
        report.GetSerie()->calcolato = false;
        report.GetSerie()->Calcola();
    });

    std::vector<std::unique_ptr<Report::DocumentNode>> documents;
    std::vector<std::unique_ptr<Report::CssStyleSheet>> sheets;
    const auto printMs = bench::MedianWallCpu(kRuns, [&] {
        documents.push_back(std::make_unique<Report::DocumentNode>());
        sheets.push_back(std::make_unique<Report::CssStyleSheet>());
        report.CreaStampa(documents.back().get(), sheets.back().get(), {0, 0, 0, 0});
    });
    int pdfBytes = 0;
    const QString pdf = dir.filePath(QStringLiteral("groups.pdf"));
    const auto pdfMs = bench::MedianWallCpu(kRuns, [&] {
        Report::ReportExporterTool exporter(documents.back().get(), sheets.back().get());
        exporter.ExportPdf(pdf);
    });
    pdfBytes = int(QFileInfo(pdf).size());
    documents.clear();
    sheets.clear();

    ReportItemBase *root = report.GetRoot();
    ReportSezioniModelIndex model(root->GetParametri(), root, nullptr);
    int visited = 0;
    const auto walkMs = bench::MedianWallCpu(kRuns, [&] { visited = Walk(model, QModelIndex()); });
    // The first walk of a model indexes the tree's shape; a new model each time shows that.
    int visitedNew = 0;
    const auto walkNewMs = bench::MedianWallCpu(kRuns, [&] {
        ReportSezioniModelIndex once(root->GetParametri(), root, nullptr);
        visitedNew = Walk(once, QModelIndex());
    });

    std::printf("report table rows %d, messages %d, model cells visited %d (new model %d), PDF "
                "%d bytes\n",
                report.GetSerie()->GetTabellaConti()->GetRowCount(), int(report.GetErrori().size()),
                visited, visitedNew, pdfBytes);
    const auto line = [](const char *what, const std::pair<double, double> &ms) {
        std::printf("%s: wall %.1f ms, processor %.1f ms\n", what, ms.first, ms.second);
    };
    line("Crea of a new object, with its journal", firstMs);
    line("Crea again, without the journal", againMs);
    line("  of which the series computation", seriesMs);
    line("CreaStampa", printMs);
    line("Layout and PDF", pdfMs);
    line("Model walk (indexed)", walkMs);
    line("Model walk of a new model", walkNewMs);
    manager->Release(opened, false);
    return 0;
}
