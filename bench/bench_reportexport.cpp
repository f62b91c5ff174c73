// Report export: the generated table of 5,000 rows × 8 columns of the table layout benchmark,
// written to a PDF file (layout on the PDF device, painting, saving) and to an XHTML file.
// Prints ms, pages per second and the file sizes.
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

#include <cstdio>

namespace {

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
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("bench.pdf"));
    const QString htmlPath = dir.filePath(QStringLiteral("bench.html"));

    int pages = 0;
    const double pdfMs = bench::MedianMs(3, [&] {
        Report::ReportPdfOut out;
        out.Write(&document, &sheet);
        out.SaveToFile(pdfPath);
        pages = out.GetPagesWritten();
    });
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
