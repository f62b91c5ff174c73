// The exporter tool: the layout size from the style sheet's @page rule, page numbering of
// the exported file, files that are written whole or not at all (a cancelled layout writes
// nothing), and the error text of a failed export kept for the caller's message.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "fieldnode.h"
#include "reportexportertool.h"
#include "reportpdfout.h"
#include "sectionnode.h"
#include "waittool.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;

namespace {

// Blocks 100 high, each showing its page number.
void AddNumberedBlocks(DocumentNode &document, int count)
{
    // The height does not come from here: it needs the caller's sheet to hold "div.h { height: 100
    // }". With a layout 100 high, each block then fills one page, so the count of blocks is the
    // count of pages. Each node is handed to its parent and not deleted here.
    for (int i = 0; i < count; ++i) {
        auto *block = new SectionNode(QStringLiteral("h"));
        block->AddChild(new FieldNode(QStringLiteral("page-nr")));
        document.AddChild(block);
    }
}

// An unreadable file and an empty one both give an empty array. The callers compare with text that
// is not empty, so either case fails their check.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test makes its own document, sheet and temporary directory, so no state passes between
// tests. The tool is given plain pointers to the document and the sheet, so both are declared
// before it and are destroyed after it.
class ReportExporterToolTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by the "_data" suffix, and the column names and types must
    // match the QFETCH lines there.
    void layoutSizeFromTheSheet_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        // 297 × 210 mm and 210 × 297 mm at 72 / 25.4 points per millimetre.
        QTest::newRow("A4 landscape") << "@page { size: A4 landscape }" << 841.8898 << 595.2756;
        // Without an @page rule the size is A4 portrait: 210 × 72 / 25.4 = 595.2756 wide.
        QTest::newRow("no @page") << "div { color: red }" << 595.2756 << 841.8898;
        // A5 is 148 × 210 mm, so the width is 148 × 72 / 25.4 = 419.5276.
        QTest::newRow("A5") << "@page { size: A5 }" << 419.5276 << 595.2756;
    }
    void layoutSizeFromTheSheet()
    {
        QFETCH(QString, css);
        QFETCH(double, width);
        QFETCH(double, height);
        CssStyleSheet sheet;
        sheet.ParseText(css);
        DocumentNode document;
        ReportExporterTool tool(&document, &sheet);
        // The expected sizes are rounded to four decimals, so they are compared with a tolerance.
        QVERIFY2(qAbs(tool.GetLayoutSize().width() - width) < 0.01,
                 qPrintable(QString::number(tool.GetLayoutSize().width())));
        QVERIFY(qAbs(tool.GetLayoutSize().height() - height) < 0.01);
        // A size set by hand takes the place of the one from the sheet.
        tool.SetLayoutSize(QSizeF(200, 100));
        QCOMPARE(tool.GetLayoutSize(), QSizeF(200, 100));
    }

    void landscapePagesInThePdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("wide.pdf"));
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("@page { size: A4 landscape }"));
        DocumentNode document;
        document.AddParagraph(QStringLiteral("Wide"));
        ReportExporterTool tool(&document, &sheet);
        QVERIFY(tool.ExportPdf(path));
        QVERIFY(tool.GetLastError().isEmpty());
        // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset
        // the search as they could when decoded as UTF-8.
        const QString data = QString::fromLatin1(ReadFile(path));
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral("/MediaBox \\[ 0 0 ([0-9.]+) ([0-9.]+) \\]"))
                .match(data);
        QVERIFY(box.hasMatch());
        // 297 × 210 mm.
        QVERIFY2(qAbs(box.captured(1).toDouble() - 841.89) < 0.01, qPrintable(box.captured(0)));
        QVERIFY2(qAbs(box.captured(2).toDouble() - 595.28) < 0.01, qPrintable(box.captured(0)));
    }

    // The file names the program as its windows are captioned ("Kivano"), with the version.
    void pdfCreatorIsTheCaptionAndVersion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("made.pdf"));
        CssStyleSheet sheet;
        DocumentNode document;
        document.SetTitle(QStringLiteral("Ledger"));
        document.AddParagraph(QStringLiteral("Made"));
        ReportExporterTool tool(&document, &sheet);
        QVERIFY(tool.ExportPdf(path));
        // libharu writes an information text as UTF-16BE with its byte order mark, in hex.
        const auto pdfText = [](const QString &text) -> QByteArray {
            // Each UTF-16 unit becomes four upper-case hex digits. "L" is 4c, padded to 004C, so
            // "Ledger" gives <FEFF004C00650064006700650072>. Without the padding the digits of
            // neighbouring characters would run together.
            QByteArray hex("<FEFF");
            for (const QChar c : text)
                hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
            return hex + '>';
        };
        const QByteArray data = ReadFile(path);
        QVERIFY(data.contains("/Title " + pdfText(QStringLiteral("Ledger"))));
        const QRegularExpressionMatch creator =
            QRegularExpression(QStringLiteral("/Creator (<[0-9A-F]+>)"))
                .match(QString::fromLatin1(data));
        QVERIFY(creator.hasMatch());
        // The expected text holds the version number, so it has to change together with the
        // program's version.
        QCOMPARE(creator.captured(1), QString::fromLatin1(pdfText(QStringLiteral("Kivano 7.0.6"))));
    }

    void numberingOfTheFirstPage()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // A missing tool fails the test instead of skipping it, so the numbering cannot go
        // unchecked unnoticed.
        if (pdftotext.isEmpty())
            QFAIL("poppler-utils are not installed: scripts/install-deps.sh installs them for the "
                  "tests");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("numbers.pdf"));
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100 }"));
        DocumentNode document;
        AddNumberedBlocks(document, 2);
        ReportExporterTool tool(&document, &sheet, QSizeF(200, 100));
        // The first page takes this number and the next ones count on from it, each behind the
        // prefix: two pages give B-5 and B-6.
        tool.SetStartNumbering(5);
        tool.SetPrefixNumbering(QStringLiteral("B-"));
        QVERIFY(tool.ExportPdf(path));
        QProcess process;
        process.start(pdftotext, {path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(-1));
        // pdftotext ends each page with a form feed, so the split leaves an empty part after the
        // last page, which must not count as a third one.
        const QStringList pages = QString::fromUtf8(process.readAllStandardOutput())
                                      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages[0].trimmed(), QStringLiteral("B-5"));
        QCOMPARE(pages[1].trimmed(), QStringLiteral("B-6"));
    }

    void failedExportsKeepTheirErrorText()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        DocumentNode document;
        document.AddParagraph(QStringLiteral("x"));
        ReportExporterTool tool(&document, &sheet);
        // The directory "missing" is never created, so the file cannot be opened for writing.
        QVERIFY(!tool.ExportHtml(dir.filePath(QStringLiteral("missing/report.html"))));
        QVERIFY(!tool.GetLastError().isEmpty());
        QVERIFY(!tool.ExportExcel(dir.filePath(QStringLiteral("missing/report.xls"))));
        QVERIFY(!tool.GetLastError().isEmpty());
        // The same tool goes on after two failures, and a successful export has to clear the error
        // text they left.
        QVERIFY(tool.ExportHtml(dir.filePath(QStringLiteral("report.html"))));
        QVERIFY(tool.GetLastError().isEmpty());

        // libharu's smallest page is 3 points wide: the PDF error text reaches the caller
        // after the output is gone, and the old file stays.
        const QString path = dir.filePath(QStringLiteral("old.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-old");
        // Closing flushes the old content to disk before the export and the comparison look at the
        // file.
        old.close();
        tool.SetLayoutSize(QSizeF(1, 842));
        QVERIFY(!tool.ExportPdf(path));
        QCOMPARE(tool.GetLastError(), QStringLiteral("HPDF Error no 4180, 0"));
        QCOMPARE(ReadFile(path), QByteArray("%PDF-old"));
        // Each export has its own output: the error does not carry over.
        tool.SetLayoutSize(QSizeF(200, 100));
        QVERIFY(tool.ExportPdf(path));
        // The old content starts with "%PDF-old", so this prefix shows that the file was really
        // replaced.
        QVERIFY(ReadFile(path).startsWith("%PDF-1."));
    }

    void cancelledPdfWritesNothing()
    {
        qint64 now = 0;
        // Each reading of this clock is 1000 later than the last (1000, 2000, 3000), so time moves
        // on without real waiting. The lambda holds a reference to "now", which therefore has to
        // outlive the wait tool. The exporter is not handed the wait tool; it has to exist while
        // the exports run.
        WaitTool waitTool([&now] { return now += 1000; });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-old");
        old.close();
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100 }"));
        DocumentNode document;
        AddNumberedBlocks(document, 40);
        // The user cancels as soon as the layout reports progress.
        connect(&waitTool, &WaitTool::stateChanged, &waitTool, [&](const QString &, int progress) {
            // A state with progress 0 is let through, so the cancel falls after work has begun.
            // The second condition keeps later states from cancelling again.
            if (progress > 0 && !waitTool.IsCanceled())
                waitTool.Cancel();
        });
        ReportExporterTool tool(&document, &sheet, QSizeF(200, 100));
        QVERIFY(!tool.ExportPdf(path));
        // A cancelled export returns false just as a failed one does. The caller tells them apart
        // by this flag and the empty error text.
        QVERIFY(tool.WasCancelled());
        QVERIFY(tool.GetLastError().isEmpty());
        QCOMPARE(ReadFile(path), QByteArray("%PDF-old"));
        // The second run uses a path without an old file: there, nothing at all may be left
        // behind.
        QVERIFY(!tool.ExportPdf(dir.filePath(QStringLiteral("new.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.pdf"))));

        // A cancelled print prints nothing.
        QPrinter printer(QPrinter::HighResolution);
        // Printing to a PDF file needs no real printer, and the file's existence shows whether
        // anything was printed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(!tool.Print(&printer));
        QVERIFY(tool.WasCancelled());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("printed.pdf"))));
    }

    void cancelAsTheLayoutIsAnnouncedWritesNothing()
    {
        // The cancel arrives while the operation is announced, before any layout listens.
        WaitTool waitTool;
        // Both ends are the same object in one thread, so Cancel runs inside the emission, before
        // the code that emitted the signal goes on.
        connect(&waitTool, &WaitTool::started, &waitTool, &WaitTool::Cancel);
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100 }"));
        DocumentNode document;
        AddNumberedBlocks(document, 40);
        ReportExporterTool tool(&document, &sheet, QSizeF(200, 100));
        QVERIFY(!tool.ExportPdf(dir.filePath(QStringLiteral("new.pdf"))));
        QVERIFY(tool.WasCancelled());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("new.pdf"))));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(!tool.Print(&printer));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("printed.pdf"))));
    }

    void printsWholeReports()
    {
        QTemporaryDir dir;
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100 }"));
        DocumentNode document;
        AddNumberedBlocks(document, 3);
        ReportExporterTool tool(&document, &sheet, QSizeF(200, 100));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QVERIFY(tool.Print(&printer));
        QVERIFY(!tool.WasCancelled());
        // Qt's PDF writer names each page object "/Type /Page" followed by a line end.
        const QByteArray data = ReadFile(dir.filePath(QStringLiteral("printed.pdf")));
        // The line end in the searched text matters: without it the "/Type /Pages" object of the
        // page tree would be counted too.
        QCOMPARE(data.count("/Type /Page\n"), 3);
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output has to be included below it.
QTEST_MAIN(ReportExporterToolTest)
#include "tst_reportexportertool.moc"
