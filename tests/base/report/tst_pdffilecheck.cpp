// A report PDF checked from outside: qpdf finds the file's structure sound and pdfinfo reads
// its pages and information entries. Both come with scripts/install-deps.sh.
#include "kivtest.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "imagenode.h"
#include "reportpdfout.h"
#include "sectionnode.h"
#include "textnode.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;

namespace {

// Writes small report PDFs into a temporary directory and has command-line tools judge them, so
// the expectations don't rest on the report library's own reading of its output. Both tests run
// the same way: build a document, pass it to Write, save the result to a path, then start tools on
// that path through one helper. The helper returns the exit code together with the printed text,
// which doubles as the failure message.
struct Run
{
    // Stays -1 when the tool never ran to an end, so a comparison with 0 or 3 can't pass by
    // accident.
    int exitCode = -1;
    QString output;
};

// Blocks until the tool ends, with no time limit. Error output is merged into the normal output,
// so qpdf's complaints reach the failure message.
Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    // A program that could not be started also ends up here, with an empty output.
    if (!process.waitForFinished(-1))
        return run;
    // QProcess's exit code is meaningful only after a normal exit, so a crash is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

class PdfFileCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void threePagesPassTheOutsideCheck()
    {
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        // A missing tool fails the test instead of skipping it.
        if (qpdf.isEmpty() || pdfinfo.isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs them "
                  "for the tests");

        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("logo.png"));
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The image node below gets only this path, so the picture has to exist as a file.
        QVERIFY(picture.save(png, "PNG"));

        // Three blocks of 100 on pages of 200 × 100: three pages.
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("div.h { height: 100 }"));
        DocumentNode document;
        auto *first = new SectionNode(QStringLiteral("h"));
        first->SetOutlineLevel(1);
        TextNode *jump = first->AddText(QStringLiteral("Go to the end"));
        // Points forward: the bookmark of this name is set on the third section.
        jump->SetLink(QStringLiteral("end"));
        first->AddChild(new ImageNode(png));
        document.AddChild(first);
        auto *second = new SectionNode(QStringLiteral("h"));
        second->SetOutlineLevel(2);
        // The same escapes are searched for in pdftotext's output below, so change both together.
        second->AddText(QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442")); // Привет
        TextNode *web = second->AddText(QStringLiteral(" site"));
        web->SetUrlLink(QStringLiteral("https://example.org/books"));
        document.AddChild(second);
        auto *third = new SectionNode(QStringLiteral("h"));
        third->SetOutlineLevel(1);
        third->SetBookmark(QStringLiteral("end"));
        third->AddText(QStringLiteral("The end"));
        document.AddChild(third);

        const QString path = dir.filePath(QStringLiteral("check.pdf"));
        ReportPdfOut out;
        // The height equals that of div.h, so the expected page count depends on both numbers.
        out.SetPageSize(200, 100);
        out.SetTitle(QStringLiteral("Outside check"));
        out.SetCreator(QStringLiteral("Kivano test"));
        out.SetCreationDate(QDateTime());
        QVERIFY(out.Write(&document, &sheet));
        QVERIFY2(out.SaveToFile(path), qPrintable(out.GetErrorText()));

        const Run check = RunTool(qpdf, {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        const Run info = RunTool(pdfinfo, {path});
        QVERIFY2(info.exitCode == 0, qPrintable(info.output));
        // The closing line break pins the whole number: "Pages:   3" matches, "Pages:   31" does
        // not.
        QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))),
                 qPrintable(info.output));
        QVERIFY(
            info.output.contains(QRegularExpression(QStringLiteral("Title:\\s+Outside check\\n"))));
        QVERIFY(
            info.output.contains(QRegularExpression(QStringLiteral("Creator:\\s+Kivano test\\n"))));
        // If pdftotext can't start, the output is empty and the search below fails.
        const Run text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY2(text.output.contains(QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442")),
                 qPrintable(text.output));
    }

    void protectedFilesOpenWithoutPassword()
    {
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        if (qpdf.isEmpty())
            QFAIL("qpdf is not installed: scripts/install-deps.sh installs them for the tests");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("protected.pdf"));
        DocumentNode document;
        ReportPdfOut out;
        out.SetProtection(true, true);
        // An empty document without a style sheet must still be written successfully.
        QVERIFY(out.Write(&document, nullptr));
        QVERIFY(out.SaveToFile(path));
        // qpdf answers 3 for an encrypted file that needs no password to open.
        QCOMPARE(RunTool(qpdf, {QStringLiteral("--requires-password"), path}).exitCode, 3);
        // No password is passed, so qpdf has to read the encrypted content without one.
        const Run check = RunTool(qpdf, {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }
};

// QImage needs no GUI application, so the test runs without a display.
QTEST_GUILESS_MAIN(PdfFileCheckTest)
#include "tst_pdffilecheck.moc"
