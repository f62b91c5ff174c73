// A small report styled by each predefined style, with the row formatting of a table and a
// page format, laid out and written to PDF through the report exporter: the engine resolves
// the styles' rules on the report's cells, and the files pass pdfinfo and qpdf.
#include "kivtest.h"

#include "csscolor.h"
#include "cssstyle.h"
#include "cssstylesheet.h"
#include "datistilereport.h"
#include "documentnode.h"
#include "formatopagina.h"
#include "istylebuilder.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "paragraphnode.h"
#include "reportexportertool.h"
#include "styletable.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "tiporiga.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;

namespace {

// Lays out one small report under six style ids and checks both the styles resolved on its cells
// and the PDF written from it. Build fills a Report1 with the document and with pointers to the
// cells of interest. eachStyleToPdf assembles the style sheet, exports through ReportExporterTool
// and then uses those pointers as keys for GetStyle. The finished file goes to pdfinfo and qpdf
// through RunTool, so both programs must be installed.
struct Run
{
    // Stays at -1 when the program could not be started; a crash gives the same value, so callers
    // need to compare with 0 alone.
    int exitCode = -1;
    QString output;
};

// Blocks without a time limit, since -1 switches off the timeout of waitForFinished. A program
// that cannot start makes that call return false, and the caller gets -1 with an empty output.
Run RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Merging stderr into the output lets the failure text of a check show what the tool
    // complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(-1))
        return run;
    // QProcess defines exitCode() only after a normal exit, so a crash is mapped to -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// The cells the checks look at.
struct Report1
{
    // The pointers below are null until Build has run and refer to cells inside this document's
    // tree.
    DocumentNode document;
    TableCellNode *groupDescription = nullptr;
    TableCellNode *groupAmount = nullptr;
    TableCellNode *accountPercentage = nullptr;
    TableCellNode *formatted = nullptr;
};

// The class names given to rows and cells are what the style sheet's rules select on; a misspelt
// one would leave its cell without the expected rule and fail the checks.
void Build(Report1 &report)
{
    report.document.AddToHeader(new ParagraphNode(QStringLiteral("Muster AG")));
    report.document.AddToFooter(new ParagraphNode(QStringLiteral("page"), QStringLiteral("pagenr")));
    report.document.AddParagraph(QStringLiteral("Balance sheet 2026"), QStringLiteral("header1"));
    auto *table = new TableNode(QStringLiteral("sectionBalance"));
    table->AddColumn(QStringLiteral("description"));
    table->AddColumn(QStringLiteral("amount"));
    table->AddColumn(QStringLiteral("percentage"));
    auto *head = new TableRowNode;
    head->AddCell(QStringLiteral("Description"), QStringLiteral("description thead-firstrow"));
    head->AddCell(QStringLiteral("Amount"), QStringLiteral("amount thead-firstrow"));
    head->AddCell(QStringLiteral("%"), QStringLiteral("percentage thead-firstrow"));
    table->AddHeaderRow(head);
    auto *account = new TableRowNode(QStringLiteral("account level2"));
    account->AddCell(QStringLiteral("Cash"), QStringLiteral("description"));
    account->AddCell(QStringLiteral("1'200.00"), QStringLiteral("amount"));
    report.accountPercentage = account->AddCell(QStringLiteral("60.00"), QStringLiteral("percentage"));
    table->AddChild(account);
    // The class rs1144 ties this row to the row format 1144 that eachStyleToPdf puts into its
    // list. Both places must use the same number.
    auto *formatted = new TableRowNode(QStringLiteral("account level2 rs1144"));
    report.formatted = formatted->AddCell(QStringLiteral("Bank"), QStringLiteral("description"));
    formatted->AddCell(QStringLiteral("800.00"), QStringLiteral("amount"));
    formatted->AddCell(QStringLiteral("40.00"), QStringLiteral("percentage"));
    table->AddChild(formatted);
    auto *group = new TableRowNode(QStringLiteral("group level1 has-childs"));
    report.groupDescription = group->AddCell(QStringLiteral("Total assets"), QStringLiteral("description"));
    report.groupAmount = group->AddCell(QStringLiteral("2'000.00"), QStringLiteral("amount"));
    group->AddCell(QStringLiteral("100.00"), QStringLiteral("percentage"));
    table->AddChild(group);
    report.document.AddChild(table);
}

} // namespace

class TestReportStylesPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // Ids 0 to 5 become separate data rows, so a failure names its style, for example "style 3".
    void eachStyleToPdf_data()
    {
        QTest::addColumn<int>("styleId");
        for (int id = 0; id <= 5; ++id)
            QTest::newRow(qPrintable(QStringLiteral("style %1").arg(id))) << id;
    }
    void eachStyleToPdf()
    {
        QFETCH(int, styleId);
        // The tools are looked up before anything is built, and a missing one fails the test
        // instead of skipping the PDF checks.
        const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
        const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (qpdf.isEmpty() || pdfinfo.isEmpty())
            QFAIL("qpdf and poppler-utils are not installed: scripts/install-deps.sh installs them");

        DatiStileReport settings;
        // The standard styles have to be registered before GetBuilder is asked for one by id.
        settings.RegistraStiliStandard();
        const IStyleBuilder *style = settings.GetBuilder(styleId);
        QVERIFY(style);

        KDTabDati rows(nullptr, 100);
        ListaRighe list;
        // Three rows with the codes 0, 1144 and 0: the middle one supplies the format for the
        // report's rs1144 row.
        for (int code : {0, 1144, 0}) {
            TipoRiga row;
            row.SetStile(code);
            list.AppendRiga(row, true);
        }
        rows.SetRighe(list);

        Report1 report;
        Build(report);
        CssStyleSheet sheet;
        FormatoPagina format;
        // The row formats are added after the style's own rules. In CSS the later of two rules
        // with equal weight wins, so moving StyleTable up could let the style override a row's
        // format.
        style->AddPageStyle(&sheet, format);
        style->AddStyles(&sheet);
        style->SetPortrait(&sheet);
        style->SetZoom(&sheet, settings.nZoom);
        StyleTable(rows).AddStyles(&sheet);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        ReportExporterTool exporter(&report.document, &sheet);
        QVERIFY2(exporter.ExportPdf(path), qPrintable(exporter.GetLastError()));

        // 120 % of the body's 10pt, bold, in every style.
        const CssStyle *formatted = sheet.GetStyle(report.formatted);
        // QCOMPARE compares floats with a relative tolerance, so rounding in 10 * 1.2 does no
        // harm.
        QCOMPARE(formatted->GetFontSize().Value(), 12.0f);
        QCOMPARE(formatted->GetProperty(CssStyle::PropFontWeight), QStringLiteral("bold"));
        const CssStyle *amount = sheet.GetStyle(report.groupAmount);
        const CssStyle *groupCell = sheet.GetStyle(report.groupDescription);
        if (styleId == 3) // StyleClassic1
            QCOMPARE(amount->GetProperty(CssStyle::PropBorderBottomStyle), QStringLiteral("double"));
        if (styleId == 2) { // StyleColor2, in the engine's colour notation
            // Passing the value through CssColor brings it into one notation, whichever way the
            // rule spelt the colour.
            QCOMPARE(CssColor(groupCell->GetProperty(CssStyle::PropBackgroundColor)).GetName(),
                     QStringLiteral("#e0eff6"));
            QCOMPARE(CssColor(amount->GetProperty(CssStyle::PropBackgroundColor)).GetName(),
                     QStringLiteral("#e0eff6"));
        }
        // The base sheet aligns every amount and percentage to the right.
        QCOMPARE(sheet.GetStyle(report.accountPercentage)->GetProperty(CssStyle::PropTextAlign),
                 QStringLiteral("right"));

        const Run info = RunTool(pdfinfo, {path});
        QVERIFY2(info.exitCode == 0, qPrintable(info.output));
        // The newline after the 1 matters: without it, a report of 10 or 12 pages would match too.
        QVERIFY2(info.output.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info.output));
        // qpdf exits with 0 when it finds neither errors nor warnings, so a mere warning about the
        // file's structure fails here as well.
        const Run check = RunTool(qpdf, {QStringLiteral("--check"), path});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    }
};

QTEST_GUILESS_MAIN(TestReportStylesPdf)

#include "tst_reportstylespdf.moc"
