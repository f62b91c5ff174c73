// Table layout: a generated table of 5,000 rows × 8 columns with a border grid and a header
// row repeated on every page, laid out into A4 pages on the recording device of the tests
// (fixed metrics) and on the Qt device over a PDF-format printer (real font metrics).
// Prints ms and pages for each, and the peak resident memory after each.
#include "benchreporttable.h"
#include "benchutil.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "docview.h"
#include "fakedevice.h"
#include "layoutcontext.h"
#include "qtdevice.h"
#include "tablenode.h"
#include "tablerownode.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <cstdio>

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
    const QSizeF a4(595.28, 841.89);

    Report::DocView view(&document, &sheet);
    int pages = 0;
    const double fakeMs = bench::MedianMs(3, [&] {
        FakeDevice device;
        Report::LayoutContext context;
        view.Layout(&device, &context, a4, 0);
        pages = view.GetPageCount();
    });
    std::printf("fake device: %d pages, layout %.1f ms (%.3f ms per page)\n", pages, fakeMs,
                fakeMs / pages);
    std::printf("peak resident memory: %ld kB\n", bench::StatusKb("VmHWM"));

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
    const double qtMs = bench::MedianMs(3, [&] {
        Report::QtDevice device(&printer);
        Report::LayoutContext context;
        view.Layout(&device, &context, a4, 0);
        pages = view.GetPageCount();
        view.ClearPages(); // the pages hold fonts of this device
    });
    std::printf("Qt device over a PDF printer (%d dpi): %d pages, layout %.1f ms (%.3f ms per "
                "page)\n",
                printer.logicalDpiX(), pages, qtMs, qtMs / pages);
    std::printf("peak resident memory: %ld kB\n", bench::StatusKb("VmHWM"));
    return 0;
}
