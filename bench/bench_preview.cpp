// The print preview of the Transactions table of the large book of bigledger.h (1,000
// accounts, 100,000 transactions), phase by phase: building the report tree and style sheet
// from the table, laying all pages out on the preview's PDF-format printer, and opening the
// preview window until its first page is shown (which builds and lays out again, then draws
// the pages). Prints milliseconds (median of three runs for the first two phases, one run for
// the window), the page count and the peak resident memory. Runs on the offscreen platform.
//
//   bench_preview                     the three phases
//   bench_preview --window            the window alone, in a fresh process: its first page,
//                                     then every page laid out behind it, then every page
//                                     scrolled to and painted, with the time and the peak
//                                     resident memory of each, and the resident memory once
//                                     the window is closed
//   bench_preview --first-page        the window until its first page is shown, nothing more
//                                     (for profilers)
//   bench_preview --qt-pdf FILE FROM TO  pages FROM to TO of the table as the preview lays
//                                     them out and prints them, into the PDF FILE (to compare
//                                     the pages of one measuring thread with those of several)
//   --measuring-threads=N             after any of them: the table's body measured on N threads
//                                     (1: the layout's thread alone; default: the processors
//                                     the process may run on, at most 8)
//   --measure-every-text              after any of them: texts are measured also where a bound
//                                     of their width shows they cannot widen their column (to
//                                     compare: --first-page prints the first page's column
//                                     widths to the bit)
//   bench_preview --screenshots DIR   the preview of a two-page Accounts table, single page
//                                     and facing pages, as PNG files in DIR
//   bench_preview --scripts DIR       the preview of accounts described in many scripts, as
//                                     preview-scripts.png, and the same table written to
//                                     scripts.pdf in DIR (pdftoppm makes its picture)
#include "benchutil.h"

#include "abstractview.h"
#include "appglobals.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "dlgprintpreview2.h"
#include "documentnode.h"
#include "docview.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "pageview.h"
#include "parametrinuovofile.h"
#include "printerpage.h"
#include "reportpdfout.h"
#include "reportqtout.h"
#include "tableview.h"
#include "tabreportcreator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>

#include <cstdio>
#include <malloc.h>

namespace {

ContDoppia *NewBook(KivCartella *&document)
{
    ContDoppia *logic = bigledger::NewBook();
    document = logic ? logic->GetDocument() : nullptr;
    return logic;
}

StruVista CurrentView(KDTabDati *table)
{
    StruVista view;
    table->GetStruttura().GetView(0, view);
    view.RemoveHidden();
    return view;
}

int Phases(ContDoppia *logic)
{
    KDTabDati *table = logic->GetTabMovimenti();
    TabReportCreator creator(table, VistaStampa(CurrentView(table)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QSizeF a4(595.28, 841.89);
    const QMarginsF margins = Report::PrinterMargin(&printer);

    const double buildMs = bench::MedianMs(3, [&] {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        creator.CreaReport(&document, &sheet, a4, margins);
    });
    std::printf("rows %d\nbuild report tree: %.0f ms\n", table->GetRowCount(), buildMs);
    std::fflush(stdout);

    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    creator.CreaReport(&document, &sheet, a4, margins);
    int pages = 0;
    const double layoutMs = bench::MedianMs(3, [&] {
        Report::ReportQtOut out(document.GetTitle(), a4.width(), a4.height());
        out.Layout(&document, &sheet, &printer);
        pages = out.GetPageCount();
    });
    std::printf("lay out all pages: %.0f ms, %d pages\n", layoutMs, pages);
    std::fflush(stdout);

    QElapsedTimer timer;
    timer.start();
    DlgPrintPreview2 preview(&creator, nullptr);
    preview.show();
    QCoreApplication::processEvents();
    std::printf("preview shows first page: %.0f ms (page %d of %d)\n",
                double(timer.nsecsElapsed()) / 1e6, preview.GetPreview()->currentPage(),
                preview.GetPreview()->pageCount());
    std::printf("peak memory: %ld kB\n", bench::StatusKb("VmHWM"));
    return pages > 0 ? 0 : 1;
}

int Screenshots(ContDoppia *logic, const QString &folder)
{
    KDTabDati *table = logic->GetTabConti();
    // The first rows of the chart, as many as fill two pages.
    TabReportCreator creator(table, VistaStampa(CurrentView(table), 0, 39));
    creator.SetSoloSelezione(true);
    DlgPrintPreview2 preview(&creator, nullptr);
    preview.resize(1400, 900);
    preview.show();
    QCoreApplication::processEvents();
    std::printf("%d pages\n", preview.GetPreview()->pageCount());
    const bool single = preview.grab().save(QDir(folder).filePath(QStringLiteral("preview-single-page.png")));
    preview.findChild<QAction *>(QStringLiteral("facingModeAction"))->trigger();
    preview.findChild<QAction *>(QStringLiteral("fitPageAction"))->trigger();
    QCoreApplication::processEvents();
    const bool facing = preview.grab().save(QDir(folder).filePath(QStringLiteral("preview-facing-pages.png")));
    return single && facing ? 0 : 1;
}

// The first accounts of the chart renamed in the scripts the PDF and the preview must print.
int Scripts(ContDoppia *logic, const QString &folder)
{
    static const char *const texts[] = {
        "Łódź Spółka z o.o.", "Žluťoučký kůň",    "Őrült Ügyvéd", "İstanbul Ağır",
        "Ελληνικά",           "Кириллица",        "עברית",        "ｱｲｳ 漢字 한국어",
        "Tiếng Việt",         "€ £ ¥ ₹ ₿"};
    KDTabDati *table = logic->GetTabConti();
    int row = 0;
    for (const char *text : texts) {
        QString description = QString::fromUtf8(text);
        table->SetCampo(row++, 1012, description);
    }
    TabReportCreator creator(table, VistaStampa(CurrentView(table), 0, row - 1));
    creator.SetSoloSelezione(true);
    {
        Report::DocumentNode document;
        Report::CssStyleSheet sheet;
        const QSizeF a4(595.28, 841.89);
        creator.CreaReport(&document, &sheet, a4, QMarginsF());
        Report::ReportPdfOut pdf;
        pdf.SetPageSize(a4.width(), a4.height());
        if (!pdf.Write(&document, &sheet) ||
            !pdf.SaveToFile(QDir(folder).filePath(QStringLiteral("scripts.pdf"))))
            return 1;
    }
    DlgPrintPreview2 preview(&creator, nullptr);
    preview.resize(1100, 800);
    preview.show();
    QCoreApplication::processEvents();
    return preview.grab().save(QDir(folder).filePath(QStringLiteral("preview-scripts.png"))) ? 0
                                                                                             : 1;
}

int QtPdf(ContDoppia *logic, const QString &path, int from, int to)
{
    KDTabDati *table = logic->GetTabMovimenti();
    TabReportCreator creator(table, VistaStampa(CurrentView(table)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setCreator(QStringLiteral("bench"));
    const QSizeF a4(595.28, 841.89);
    Report::DocumentNode document;
    Report::CssStyleSheet sheet;
    creator.CreaReport(&document, &sheet, a4, Report::PrinterMargin(&printer));
    Report::ReportQtOut out(document.GetTitle(), a4.width(), a4.height());
    if (!out.Layout(&document, &sheet, &printer))
        return 1;
    printer.setFromTo(from, to);
    out.PaintDocument(&printer);
    std::printf("%d pages laid out, %d to %d printed\n", out.GetPageCount(), from, to);
    return 0;
}

// The window as the user opens it: the first page shown, then the rest laid out behind it
// while the event loop runs; the memory is the process's own peak, nothing else having run.
int Window(ContDoppia *logic, bool firstPageOnly)
{
    KDTabDati *table = logic->GetTabMovimenti();
    TabReportCreator creator(table, VistaStampa(CurrentView(table)));
    const long before = bench::StatusKb("VmHWM");
    QElapsedTimer timer;
    timer.start();
    DlgPrintPreview2 preview(&creator, nullptr);
    preview.show();
    QCoreApplication::processEvents();
    std::printf("book loaded: peak %ld kB\n", before);
    std::printf("preview shows first page: %.0f ms (page %d of %d), peak %ld kB\n",
                double(timer.nsecsElapsed()) / 1e6, preview.GetPreview()->currentPage(),
                preview.GetPreview()->pageCount(), bench::StatusKb("VmHWM"));
    std::printf("body cells measured without views: %lld\n",
                (long long)Report::TableView::PlainCellsMeasured());
    std::printf("texts measured: %lld, left unmeasured by their bound: %lld\n",
                (long long)Report::TableView::PlainTextsMeasured(),
                (long long)Report::TableView::PlainTextsBounded());
    std::fflush(stdout);
    if (firstPageOnly) {
        const Report::ReportQtOut *out = preview.GetOutput();
        const Report::DocView *view = out ? out->GetView() : nullptr;
        QList<const Report::AbstractView *> pending;
        if (view && view->GetPageCount() > 0)
            pending.append(view->GetPage(1));
        while (!pending.isEmpty()) {
            const Report::AbstractView *next = pending.takeFirst();
            if (!next)
                continue;
            if (const auto *table = dynamic_cast<const Report::TableView *>(next)) {
                std::printf("first page's table, column widths:");
                for (int c = 0; c < table->GetColumnCount(); ++c)
                    std::printf(" %a", double(table->GetColumnWidth(c)));
                std::printf("\n");
                continue;
            }
            for (const Report::AbstractView *child : next->GetChildren())
                pending.append(child);
        }
        return preview.GetPreview()->pageCount() > 0 ? 0 : 1;
    }
    int reported = 0;
    while (preview.IsLayingOutBehind()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        const int laidOut = preview.GetOutput() ? preview.GetOutput()->GetPageCount() : 0;
        if (laidOut >= reported + 1000) {
            reported = laidOut - laidOut % 1000;
            // In use against free: what the layout holds, apart from what the heap keeps.
            const struct mallinfo2 heap = mallinfo2();
            std::printf("  %d pages: %.0f ms, resident %ld kB, views alive %d, heap in use "
                        "%zu kB, free %zu kB\n",
                        laidOut, double(timer.nsecsElapsed()) / 1e6, bench::StatusKb("VmRSS"),
                        Report::AbstractView::LiveCount(), heap.uordblks / 1024,
                        heap.fordblks / 1024);
            std::fflush(stdout);
        }
    }
    const int pages = preview.GetPreview()->pageCount();
    std::printf("every page laid out and shown: %.0f ms, %d pages, peak %ld kB, resident %ld kB\n",
                double(timer.nsecsElapsed()) / 1e6, pages, bench::StatusKb("VmHWM"),
                bench::StatusKb("VmRSS"));
    if (const Report::ReportQtOut *out = preview.GetOutput())
        std::printf("pages kept as recordings: %d, %lld kB; views alive %d; layout messages "
                    "%d\n",
                    out->GetRecordedPageCount(), (long long)(out->GetRecordedBytes() / 1024),
                    Report::AbstractView::LiveCount(), int(out->GetMessages().size()));
    std::fflush(stdout);
    // Scrolled through from the first page to the last, each page painted.
    QElapsedTimer scrolling;
    scrolling.start();
    for (int page = 1; page <= pages; ++page) {
        preview.GetPreview()->setCurrentPage(page);
        preview.GetPreview()->viewport()->repaint();
    }
    QCoreApplication::processEvents();
    std::printf("scrolled through every page: %.0f ms, %d pages painted, peak %ld kB, "
                "resident %ld kB\n",
                double(scrolling.nsecsElapsed()) / 1e6, preview.GetPreview()->GetPaintedPageCount(),
                bench::StatusKb("VmHWM"), bench::StatusKb("VmRSS"));
    preview.reject();
    QCoreApplication::processEvents();
    std::printf("preview closed: resident %ld kB\n", bench::StatusKb("VmRSS"));
    return pages > 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartella *document = nullptr;
    ContDoppia *logic = NewBook(document);
    int result = 1;
    if (logic) {
        QStringList args = app.arguments().mid(1);
        for (int i = args.size() - 1; i >= 0; --i) {
            const QString prefix = QStringLiteral("--measuring-threads=");
            if (args.at(i) == QLatin1String("--measure-every-text")) {
                Report::TableView::SetPlainTextBounding(false);
                args.removeAt(i);
            } else if (args.at(i).startsWith(prefix)) {
                Report::TableView::SetMeasuringThreads(args.at(i).mid(prefix.size()).toInt());
                args.removeAt(i);
            }
        }
        std::printf("body measured on %d threads\n", Report::TableView::MeasuringThreads());
        if (args.value(0) == QLatin1String("--screenshots"))
            result = Screenshots(logic, args.value(1));
        else if (args.value(0) == QLatin1String("--window") ||
                 args.value(0) == QLatin1String("--first-page"))
            result = Window(logic, args.value(0) == QLatin1String("--first-page"));
        else if (args.value(0) == QLatin1String("--qt-pdf"))
            result = QtPdf(logic, args.value(1), args.value(2).toInt(), args.value(3).toInt());
        else if (args.value(0) == QLatin1String("--scripts"))
            result = Scripts(logic, args.value(1));
        else
            result = Phases(logic);
    }
    if (document)
        ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    return result;
}
