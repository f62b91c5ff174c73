// Report export: the generated table of 5,000 rows × 8 columns of the table layout benchmark,
// written to a PDF file (layout on the PDF device, painting, saving) and to an XHTML file.
// Prints ms, pages per second and the file sizes; the PDF painted on the layout's thread and
// on a thread of its own, alternately (KIV_BENCH_RUNS rounds, default 3).
#include "benchreporttable.h"
#include "benchutil.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "reporthtmlout.h"
#include "reportpdfout.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Report::DocumentNode document(QStringLiteral("bench"));
    document.AddChild(bench::MakeReportTable());
    Report::CssStyleSheet sheet;
    sheet.ParseText(QStringLiteral(
        "table { border: 1pt solid black; width: 100% } td { border: 0.5pt solid gray;"
        " font-size: 8 } col.amount { text-align: right } @page { margin: 15mm }"));
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("bench.pdf"));
    const QString htmlPath = dir.filePath(QStringLiteral("bench.html"));

    int pages = 0;
    const int runs = qEnvironmentVariableIsSet("KIV_BENCH_RUNS")
                         ? std::max(1, qEnvironmentVariableIntValue("KIV_BENCH_RUNS"))
                         : 3;
    std::vector<double> alone, shared;
    for (int run = 0; run < runs; ++run) {
        for (bool onThread : {false, true}) {
            (onThread ? shared : alone).push_back(bench::MedianMs(1, [&] {
                Report::ReportPdfOut out;
                out.SetPaintOnThread(onThread);
                out.Write(&document, &sheet);
                out.SaveToFile(pdfPath);
                pages = out.GetPagesWritten();
            }));
        }
    }
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    const double aloneMs = median(alone);
    const double pdfMs = median(shared);
    std::printf("PDF painted on the layout's thread: %.0f ms\n", aloneMs);
    const double htmlMs = bench::MedianMs(3, [&] {
        Report::ReportHtmlOut out;
        out.Write(&document, &sheet);
        out.SaveToFile(htmlPath);
    });
    std::printf("PDF:  %.0f ms, %d pages, %.1f pages/s, %lld bytes\n", pdfMs, pages,
                pdfMs > 0 ? pages * 1000.0 / pdfMs : 0.0,
                static_cast<long long>(QFileInfo(pdfPath).size()));
    std::printf("HTML: %.0f ms, %lld bytes\n", htmlMs,
                static_cast<long long>(QFileInfo(htmlPath).size()));
    return 0;
}
