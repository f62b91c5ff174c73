// Table layout: a generated table of 5,000 rows × 8 columns with a border grid and a header
// row repeated on every page, laid out into A4 pages on the recording device of the tests
// (fixed metrics) and on the Qt device over a PDF-format printer (real font metrics).
// Prints ms and pages for each, and the peak resident memory after each.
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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString PeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QString text = QString::fromLatin1(status.readAll());
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s*(\\d+ kB)")).match(text);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
}

Report::TableNode *MakeTable()
{
    const QStringList words = {"Saldo", "conto",    "cassa",  "IVA",     "ricavi",
                               "costi", "bilancio", "totale", "Fattura", "Banca"};
    auto *table = new Report::TableNode(QStringLiteral("journal"));
    for (int c = 0; c < 8; ++c)
        table->AddColumn(c >= 5 ? QStringLiteral("amount") : QString());
    auto *header = new Report::TableRowNode;
    for (const char *title :
         {"Date", "Doc", "Description", "Account", "Contra", "Debit", "Credit", "Balance"})
        header->AddCell(QString::fromLatin1(title));
    table->AddHeaderRow(header);
    for (int r = 0; r < 5000; ++r) {
        auto *row = new Report::TableRowNode;
        row->AddCell(QStringLiteral("2026-%1-%2")
                         .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                         .arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        row->AddCell(QString::number(1000 + r));
        QString text;
        for (int w = 0; w < 2 + r % 6; ++w)
            text += words.at((r + w * 3) % words.size()) + QLatin1Char(' ');
        row->AddCell(text.trimmed());
        row->AddCell(QString::number(1000 + (r * 7) % 900));
        row->AddCell(QString::number(2000 + (r * 11) % 900));
        row->AddCell(QString::number((r * 37) % 100000 / 100.0, 'f', 2));
        row->AddCell(r % 3 ? QString() : QString::number((r * 53) % 100000 / 100.0, 'f', 2));
        row->AddCell(QString::number((r * 97) % 1000000 / 100.0, 'f', 2));
        table->AddChild(row);
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    Report::DocumentNode document(QStringLiteral("bench"));
    document.AddChild(MakeTable());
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
    std::printf("peak resident memory: %s\n", qPrintable(PeakMemory()));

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
    std::printf("peak resident memory: %s\n", qPrintable(PeakMemory()));
    return 0;
}
