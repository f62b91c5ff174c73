// The unpaged outputs: XHTML and Excel-HTML markup (head, fixed rules, escaping, cells,
// links, the "zero" rows Excel leaves empty), the tab-separated clipboard text, and files
// written whole or not at all.
#include "kivtest.h"
#include "scripttexts.h"

#include "cssstylesheet.h"
#include "documentnode.h"
#include "reporthtmlout.h"
#include "tablecellnode.h"
#include "tablenode.h"
#include "tablerownode.h"
#include "textnode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Report;

namespace {

// A document "A<B" with one table: a row of a blank cell, "A & B" over three columns and
// "x"; a row of class "zero" holding "5".
void BuildDocument(DocumentNode &document)
{
    document.SetTitle(QStringLiteral("A<B"));
    auto *table = new TableNode(QStringLiteral("list"));
    auto *row = new TableRowNode();
    row->AddCell(QStringLiteral("   "));
    row->AddCell(QStringLiteral("A & B"), QString(), 3);
    row->AddCell(QStringLiteral("x"));
    table->AddChild(row);
    auto *zero = new TableRowNode(QStringLiteral("zero"));
    zero->AddCell(QStringLiteral("5"));
    table->AddChild(zero);
    document.AddChild(table);
}

QString Html(bool excel, CssStyleSheet *sheet)
{
    DocumentNode document;
    BuildDocument(document);
    std::unique_ptr<ReportHtmlOut> out(excel ? new ReportExcelOut : new ReportHtmlOut);
    if (!out->Write(&document, sheet))
        return QString();
    return out->GetText();
}

} // namespace

class ReportHtmlOutTest : public QObject
{
    Q_OBJECT

private slots:
    void headAndEnd()
    {
        const QString html = Html(false, nullptr);
        const QString head = QStringLiteral(
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html>\n<head>\n<title>A&lt;B</title>\n"
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\n"
            "<meta http-equiv=\"Content-Language\" content=\"en\" />\n"
            "</head>\n\n<body>");
        QVERIFY2(html.startsWith(head), qPrintable(html));
        QVERIFY(html.endsWith(QStringLiteral("</body></html>\n")));
        // No style sheet: no style element and no fixed rules.
        QVERIFY(!html.contains(QStringLiteral("<style")));
        QVERIFY(!html.contains(QStringLiteral("border-collapse")));
    }

    void styleRules()
    {
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("td.amount { text-align: right }"));
        const QString html = Html(false, &sheet);
        const QString style = QStringLiteral("<style type=\"text/css\">\n"
                                             "table{border-collapse:collapse;}\n"
                                             "td{vertical-align: top;}\n"
                                             "caption{text-align: left;}\n");
        QVERIFY2(html.contains(style), qPrintable(html));
        QVERIFY2(html.contains(QStringLiteral("   td.amount{\n      text-align:right;\n   }\n")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("   }\n\n</style></head>\n")));
    }

    void cells()
    {
        const QString html = Html(false, nullptr);
        // A blank text is a non-breaking space. The cell's text is a span element: its start
        // tag opens a new line one level (three blanks) deeper, and the cell's end tag, after
        // an end tag, goes on a new line at the cell's level.
        const QRegularExpression blank(
            QStringLiteral("\n( *)<td>\n( *)<span>&nbsp;</span>\n( *)</td>"));
        QRegularExpressionMatch match = blank.match(html);
        QVERIFY2(match.hasMatch(), qPrintable(html));
        QCOMPARE(match.captured(2), match.captured(1) + QStringLiteral("   "));
        QCOMPARE(match.captured(3), match.captured(1));
        QVERIFY(html.contains(QStringLiteral("<td colspan=\"3\">")));
        QVERIFY(html.contains(QStringLiteral("<span>A &amp; B</span>")));
        QCOMPARE(html.count(QStringLiteral("colspan")), 1);
        QVERIFY(html.contains(QStringLiteral("<span>x</span>")));
        QVERIFY(html.contains(QStringLiteral("<table class=\"list\">")));
        // The HTML writes the cells of a "zero" row.
        QVERIFY(html.contains(QStringLiteral("<span>5</span>")));
    }

    // The page header ("Acme Ltd", "Year 2024") and footer: a file of the report's body alone
    // leaves both out; one that leaves the preview starts its body with the header, once, and
    // still has no footer (page numbers mean nothing in one long page).
    void pageHeaderOnRequest_data()
    {
        QTest::addColumn<bool>("excel");
        QTest::newRow("html") << false;
        QTest::newRow("excel") << true;
    }
    void pageHeaderOnRequest()
    {
        QFETCH(bool, excel);
        for (const bool with : {false, true}) {
            DocumentNode document;
            BuildDocument(document);
            document.AddToHeader(new TextNode(QStringLiteral("Acme Ltd")));
            document.AddToHeader(new TextNode(QStringLiteral("Year 2024")));
            document.AddToFooter(new TextNode(QStringLiteral("Page 1")));
            std::unique_ptr<ReportHtmlOut> out(excel ? new ReportExcelOut : new ReportHtmlOut);
            out->SetWithPageHeader(with);
            QVERIFY(out->Write(&document, nullptr));
            const QString html = out->GetText();
            QCOMPARE(html.count(QStringLiteral("Acme Ltd")), with ? 1 : 0);
            QCOMPARE(html.count(QStringLiteral("Year 2024")), with ? 1 : 0);
            QVERIFY(!html.contains(QStringLiteral("Page 1")));
            QVERIFY(!html.contains(QStringLiteral("phead")));
            if (with) {
                // Right after the body's start tag, before the report's table.
                const int body = html.indexOf(QStringLiteral("<body>"));
                QVERIFY(body >= 0);
                QVERIFY(html.indexOf(QStringLiteral("Acme Ltd")) > body);
                QVERIFY(html.indexOf(QStringLiteral("Year 2024")) <
                        html.indexOf(QStringLiteral("<table")));
            }
        }
    }

    void excelLeavesZeroRowsEmpty()
    {
        const QString html = Html(true, nullptr);
        QVERIFY2(html.contains(QStringLiteral("<tr class=\"zero\"></tr>")), qPrintable(html));
        QVERIFY(!html.contains(QStringLiteral("<span>5</span>")));
        QVERIFY(html.contains(QStringLiteral("<span>A &amp; B</span>")));
    }

    void urlLinkWrapsTheContent()
    {
        DocumentNode document;
        TextNode *text = document.AddText(QStringLiteral("Site"));
        text->SetUrlLink(QStringLiteral("https://example.org/?a=1&b=\"2\""));
        text->SetAttribute(QStringLiteral("title"), QStringLiteral("x<y"));
        ReportHtmlOut out;
        QVERIFY(out.Write(&document, nullptr));
        const QString html = out.GetText();
        QVERIFY2(html.contains(QStringLiteral(
                     "<a href=\"https://example.org/?a=1&amp;b=&quot;2&quot;\">Site</a></span>")),
                 qPrintable(html));
        QVERIFY(html.contains(QStringLiteral("title=\"x&lt;y\"")));
    }

    void writtenFileIsWellFormedUtf8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.html"));
        DocumentNode document;
        BuildDocument(document);
        document.AddParagraph(QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442 & co"));
        document.AddLineBreak();
        CssStyleSheet sheet;
        sheet.ParseText(QStringLiteral("td.amount { text-align: right }"));
        ReportHtmlOut out;
        QVERIFY(out.Write(&document, &sheet));
        QVERIFY(out.SaveToFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("<!DOCTYPE")); // no byte order mark
        QVERIFY(bytes.contains("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 &amp; co"));
        QVERIFY(bytes.contains("<br />"));
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("xmllint is not installed: scripts/install-deps.sh installs it for the tests");
        QProcess lint;
        lint.setProcessChannelMode(QProcess::MergedChannels);
        lint.start(xmllint, {QStringLiteral("--noout"), path});
        QVERIFY(lint.waitForFinished(-1));
        QVERIFY2(lint.exitCode() == 0, lint.readAll().constData());
    }

    // The unpaged outputs are Unicode: every script comes back unchanged from the XHTML
    // file, the Excel file and the clipboard text.
    void everyScriptUnchanged_data()
    {
        QTest::addColumn<QString>("text");
        for (const kivtest::ScriptText &entry : kivtest::ScriptTexts())
            QTest::newRow(entry.name) << entry.text;
    }
    void everyScriptUnchanged()
    {
        QFETCH(QString, text);
        QTemporaryDir dir;
        auto document = [&text] {
            auto *built = new DocumentNode;
            built->SetTitle(text);
            auto *table = new TableNode;
            auto *row = new TableRowNode;
            row->AddCell(text);
            table->AddChild(row);
            built->AddChild(table);
            return std::unique_ptr<DocumentNode>(built);
        };
        const QByteArray utf8 = text.toUtf8();
        for (bool excel : {false, true}) {
            std::unique_ptr<DocumentNode> built = document();
            std::unique_ptr<ReportHtmlOut> out(excel ? new ReportExcelOut : new ReportHtmlOut);
            const QString path =
                dir.filePath(excel ? QStringLiteral("t.xls") : QStringLiteral("t.html"));
            QVERIFY(out->Write(built.get(), nullptr));
            QVERIFY(out->SaveToFile(path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // The title and the cell.
            QVERIFY2(bytes.count(utf8) >= 2, bytes.constData());
        }
        std::unique_ptr<DocumentNode> built = document();
        ReportClipboardOut clipboard;
        QVERIFY(clipboard.Write(built.get(), nullptr));
        QVERIFY(clipboard.GetPlainText().contains(text));
        QVERIFY(clipboard.GetHtmlText().contains(text));
    }

    void savingFailsWhole()
    {
        QTemporaryDir dir;
        DocumentNode document;
        BuildDocument(document);
        ReportHtmlOut out;
        QVERIFY(out.Write(&document, nullptr));
        QVERIFY(!out.SaveToFile(dir.filePath(QStringLiteral("missing/report.html"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing"))));
        // An output with nothing written writes nothing and answers true.
        ReportHtmlOut empty;
        QVERIFY(empty.WriteToDevice(nullptr));
    }

    void plainTextAndClipboard()
    {
        DocumentNode document;
        BuildDocument(document);
        ReportClipboardOut out;
        QVERIFY(out.Write(&document, nullptr));
        QVERIFY(!out.HasError());
        const QString text = out.GetPlainText();
        // Every cell ends with a tab, the blank one is empty, "&" stays; the rows end with
        // CR LF, and so do the table parts and the body around them.
        QVERIFY2(text.startsWith(QStringLiteral("\tA & B\tx\t\r\n5\t\r\n")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(out.GetHtmlText().contains(QStringLiteral("A &amp; B")));

        QVERIFY(out.CopyToClipboard());
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasText());
        QVERIFY(data->hasHtml());
        QCOMPARE(data->text(), text);
        QCOMPARE(data->html(), out.GetHtmlText());
    }
};

QTEST_MAIN(ReportHtmlOutTest)
#include "tst_reporthtmlout.moc"
