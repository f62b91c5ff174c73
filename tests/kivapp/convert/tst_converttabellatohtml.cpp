// The XHTML page writer: the head with its style sheets, the page header, the table of
// contents, the tables with their classes, the split into parts, data-only pages, escaping of
// every text, and validity: every page is checked by xmllint against the XHTML 1.0 Strict
// DTD, resolved offline through the system's XML catalog.
#include "kivtest.h"

#include "convfixture.h"
#include "htmlstylesheetfixture.h"
#include "converttabellatohtml.h"
#include "msgmgr.h"
#include "stileriga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace convfixture;

namespace {

// These numbers tie values to columns: Column() receives one as the column's id, and the row maps
// in the tests use the same number as the key of the cell's text.
constexpr int kName = 1001;
constexpr int kNumber = 1002;
constexpr int kAmount = 1003;


// A table "Tab" of a Text, a Number and an Amount column, with the rows' values.
KDTabDati *Tabella(KivCartella &document, const QVector<QMap<int, QString>> &rows,
                   int width = 30)
{
    // One width goes to all three columns, so each takes an equal share of the table: 30 of 90
    // gives the 33% that defaultPage() expects, and 0 of 0 is the case widthsAndStyles() covers.
    TipoDefCampo number = Column("Number", kNumber, TipoDatoCampo::Number, width);
    number.DatoCampo.SetDecimals(2);
    TipoDefCampo amount = Column("Amount", kAmount, TipoDatoCampo::Amount, width);
    amount.DatoCampo.SetDecimals(2);
    KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                {Column("Name", kName, TipoDatoCampo::Text, width), number,
                                 amount});
    // A key left out of a row's map leaves that cell empty. The tests use this to get blank cells
    // without storing empty strings.
    SetRows(table, rows);
    return table;
}

} // namespace

// Each test builds a document in memory, exports it through a converter to a byte array, and
// checks both fragments of the markup and the validity of the whole page. Qt Test runs init()
// before every test function and cleanup() after it, so messages never carry over from one test to
// the next. The temporary directory is shared by all tests, which is why the pages have different
// file names.
class TestConvertTabellaToHtml : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A new manager for each test makes the message count start from zero, which the counts in
        // styleSheets() depend on.
        m_msgs = std::make_unique<MsgMgr>();
        m_msgs->SetMsgDisplay(false);
        // Only a raw pointer is handed over; the test object stays the owner through m_msgs.
        kiv::SetDocumentMsgMgr(m_msgs.get());
    }

    void cleanup()
    {
        // The pointer is withdrawn before the manager is destroyed. In the opposite order the
        // registered pointer would dangle for a moment.
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgs.reset();
    }

    // Code 1's defaults: head, style sheet, index, the table with its classes; a valid page.
    void defaultPage()
    {
        KivCartella document;
        // The first row has no Amount and the second has only an Amount, so one small table shows
        // filled and empty cells, a negative and a positive value.
        KDTabDati *table = Tabella(document, {{{kName, "a"}, {kNumber, "-12.50"}},
                                              {{kAmount, "3.00"}}});
        ConvertTo_Parametri options(1);
        options.csIntestazione1 = QStringLiteral("Books");
        ConvertTabellaToHtml converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        const QString text = QString::fromUtf8(bytes);
        // Xmllint() gives back an empty string for a valid page. Comparing with QString() rather
        // than testing a flag makes a failure print the text it returned.
        QCOMPARE(Xmllint(bytes, m_dir.filePath("default.html"), true), QString());
        QVERIFY2(text.startsWith(QLatin1String(
                     "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
                     "<html lang=\"en\">\n<head>\n"
                     "<meta content=\"text/html; charset=UTF-8\" http-equiv=\"content-type\"/>\n"
                     "<title>Books</title>\n")),
                 qPrintable(text.left(400)));
        const int from = text.indexOf(QLatin1String("<style type=\"text/css\">"));
        // The 9 is the length of "</style>" plus its line feed, so the slice compared next runs
        // from the opening tag to the end of the closing line.
        const int to = text.indexOf(QLatin1String("</style>\n")) + 9;
        QCOMPARE(text.mid(from, to - from), QString::fromLatin1(htmlfixture::StyleSheet));
        // This is one unbroken string on purpose: it fixes the order of header, index, top link,
        // caption and table, and that nothing comes between them. The heading "Books" turns up in
        // the h1, in the caption and, joined to the table's name, in the summary "Books Tab".
        QVERIFY(text.contains(QLatin1String(
            "</style>\n</head>\n<body>\n<div id=\"header\">\n<a id=\"gototop\"></a>\n<h1>\n"
            "<span class=\"heading1\">Books</span>\n</h1>\n</div>\n<div id=\"mainContent\">\n"
            "<h2>Index</h2><ul><li><a href=\"#Tab\">Tab</a></li>\n</ul>\n"
            "<div class=\"top\"><a href=\"#gototop\">^</a></div><div id=\"Tab\">\n\n\n"
            "<p class=\"STable_caption\">\n<span class=\"heading1\">Books</span>\n"
            "<span class=\"h_tableheader\">Tab</span>\n</p>\n"
            "<table id=\"Table_Tab\" summary=\"Books Tab\" class=\"STable\" border=\"1\">\n"
            "<colgroup>\n<col class=\"Name SNoWrap\" width=\"33%\"/>\n")));
        QVERIFY(text.contains(QLatin1String(
            "<thead>\n<tr class=\"SHeading\"><th scope=\"col\" class=\"Name\">Name</th>\n")));
        // Number -12.50: its type, its alignment (right, as every column but text) and the
        // minus class; the empty Amount of the same row only the column's name.
        QVERIFY2(text.contains(QLatin1String(
                     "<tr class=\" SDefault\">\n"
                     "<td> <div class=\"Name   STText SALeft SNoWrap\">a</div></td>\n"
                     "<td> <div class=\"Number   STNumeric SARight SMinus\">-12.50</div></td>\n"
                     "<td class=\"Amount\">&nbsp;</td>\n</tr>\n")),
                 qPrintable(text.mid(text.indexOf(QLatin1String("<tbody>")))));
        QVERIFY(text.contains(QLatin1String(
            "<td> <div class=\"Amount   STAmount SARight\">3.00</div></td>\n")));
        // The class [^"]* cannot cross a quote, so the search stays inside one class attribute. An
        // SNoWrap on a later text cell does not count as a match.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("STAmount[^\"]*SNoWrap"))));
        QVERIFY(text.endsWith(QLatin1String("</tbody>\n</table>\n</div>\n"
                                            "<!-- end mainContent -->\n</div>\n"
                                            "<div id=\"footer\">\n</div>\n</body></html>")));
    }

    // Widths 0; a row style of 120 points, bold and italic; a column style.
    void widthsAndStyles()
    {
        KivCartella document;
        KDTabDati *table = Tabella(document, {{{kName, "a"}}}, 0);
        ListaRighe rows = table->GetRighe();
        TipoRiga row = rows.At(0);
        // The row is a local object, so its new style takes effect only after it is written back
        // into the list and the list is handed back to the table.
        row.SetStile(StileRiga::MakeCode(120, true, true));
        rows.SetRiga(0, row);
        table->SetRighe(rows);
        ConvertTabellaToHtml converter{ConvertTo_Parametri(1)};
        const QString text = QString::fromUtf8(Export(converter, &document, {table}));
        // Three widths of 0 add up to 0, which leaves no total to take a share of. Each of the
        // three columns must then read 0%.
        QCOMPARE(text.count(QLatin1String("width=\"0%\"/>")), 3);
        QVERIFY(text.contains(QLatin1String("<tr class=\"Style120 SBold SItalic\">\n")));
        // SDefault stands where SBold would be when the style is not bold, and italic is added
        // after it. Code 0 has no size, so its string begins with a space, the same one seen in
        // the plain rows of defaultPage().
        QCOMPARE(ConvertTabellaToHtml::ClassiStile(StileRiga::MakeCode(80, false, true)),
                 QStringLiteral("Style80 SDefault SItalic"));
        QCOMPARE(ConvertTabellaToHtml::ClassiStile(0), QStringLiteral(" SDefault"));
    }

    // Data only: no style sheet, header, index, top links or caption; the table stays whole.
    void dataOnly()
    {
        KivCartella document;
        KDTabDati *table = Tabella(document, {{{kName, "a"}}});
        ConvertTo_Parametri options(1);
        options.esportaComeDati = true;
        // A heading is set even here, so that the missing header and caption come from the
        // data-only option and not from an empty heading.
        options.csIntestazione1 = QStringLiteral("Books");
        ConvertTabellaToHtml converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        const QString text = QString::fromUtf8(bytes);
        QCOMPARE(Xmllint(bytes, m_dir.filePath("data.html"), true), QString());
        for (const char *absent : {"<style", "id=\"header\"", "Index", "gototop", "STable_caption"})
            QVERIFY2(!text.contains(QLatin1String(absent)), absent);
        // The ids and the column heads must survive, as they are what a reader of the data can
        // find the table by.
        for (const char *present : {"<div id=\"Tab\">", "<table id=\"Table_Tab\"", "<colgroup>",
                                    "<thead>"})
            QVERIFY2(text.contains(QLatin1String(present)), present);
    }

    // Split at the second section header and at a page mark: parts with ids of their own and
    // a rule between them; a subheading without tables leaves no empty list.
    void parts()
    {
        KivCartella document;
        // Key 3 is not among the table's column ids; its value marks the row as a section header.
        // The first row is such a header but opens no new part, since nothing precedes it. The
        // fifth one does, which gives rows 1 to 4 and rows 5 to 6: two tables with one rule
        // between them.
        KDTabDati *table = Tabella(document, {{{kName, "1"}, {3, "SECTION_HEADER"}},
                                              {{kName, "2"}},
                                              {{kName, "3"}},
                                              {{kName, "4"}},
                                              {{kName, "5"}, {3, "SECTION_HEADER"}},
                                              {{kName, "6"}}});
        ConvertTo_Parametri options(1);
        options.conSaltoPagina = true;
        ConvertTabellaToHtml converter(options);
        // Both headings are announced before the export, so the table falls under the second and
        // the first has no entries. The strict DTD demands at least one li in a ul, so a list
        // opened for the first group would make the page invalid.
        converter.InizioSezione(QStringLiteral("First group"));
        converter.InizioSezione(QStringLiteral("Empty group"));
        const QByteArray bytes = Export(converter, &document, {table});
        const QString text = QString::fromUtf8(bytes);
        QCOMPARE(Xmllint(bytes, m_dir.filePath("parts.html"), true), QString());
        QCOMPARE(text.count(QLatin1String("<hr/>")), 1);
        QCOMPARE(text.count(QLatin1String("<table ")), 2);
        QVERIFY(text.contains(QLatin1String("<div id=\"Tab\">")));
        // The second part repeats the top link and takes the id Tab_2, because an id may occur
        // only once in a valid page. The index still links to the first part alone.
        QVERIFY(text.contains(QLatin1String("</tbody>\n</table>\n</div>\n<hr/><div class=\"top\">"
                                            "<a href=\"#gototop\">^</a></div><div id=\"Tab_2\">")));
        QVERIFY(text.contains(QLatin1String("<table id=\"Table_Tab_2\"")));
        QVERIFY(text.contains(QLatin1String("<h2>Index</h2><h2>First group</h2>\n"
                                            "<h2>Empty group</h2>\n"
                                            "<ul><li><a href=\"#Tab\">Tab</a></li>\n</ul>\n")));
        // Rows 1 to 4 in the first part, 5 and 6 in the second.
        QVERIFY(text.indexOf(QLatin1String(">4</div>")) < text.indexOf(QLatin1String("<hr/>")));
        QVERIFY(text.indexOf(QLatin1String(">5</div>")) > text.indexOf(QLatin1String("<hr/>")));
    }

    // Markup, quotes, line breaks, a control character and right-to-left marks in every
    // text; a table written twice; a table without rows; a 200-character name.
    void awkwardTexts()
    {
        KivCartella document;
        // The character after \x01 must not be a hexadecimal digit, or the compiler would read it
        // as part of the escape; "y" ends it.
        const QString nasty = QStringLiteral("<b>& \"q\" 'a'\u200f\u05d0\u200e\nx\x01y</b>");
        TipoDefCampo column = Column("Name", kName, TipoDatoCampo::Text);
        column.Header1 = nasty;
        column.Header2 = nasty;
        column.Properties.SetString(TipoDefCampo::PropPeriod, nasty);
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                    {column, Column("Other", kNumber, TipoDatoCampo::Text)});
        // The name changes after the table was added as "Tab". The links checked below still point
        // to #Tab, while their text shows the new name, so the ids do not follow the displayed
        // name.
        table->SetName(nasty);
        SetRows(table, {{{kName, nasty}}});
        KDTabDati *empty = AddTable(document, 8, QString(200, QChar(0x05d0)),
                                    {Column("Name", kName, TipoDatoCampo::Text)});
        // An XML id may not begin with a digit or hold spaces or quotes. This name breaks all
        // three rules, and validation fails if it reaches an id attribute as it stands.
        empty->SetXmlName(QStringLiteral("2024 \"x\""));
        ConvertTo_Parametri options(1);
        options.csIntestazione1 = nasty;
        options.csIntestazione2 = nasty;
        options.csTitolo = nasty;
        ConvertTabellaToHtml converter(options);
        // The same pointer is passed twice, so the second copy needs an id of its own, Tab_2, for
        // the page to remain valid.
        const QByteArray bytes = Export(converter, &document, {table, table, empty});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("awkward.html"), true), QString());
        const QString text = QString::fromUtf8(bytes);
        QVERIFY(text.contains(QLatin1String("<li><a href=\"#Tab\">&lt;b&gt;&amp; \"q\"")));
        QVERIFY(text.contains(QLatin1String("<li><a href=\"#Tab_2\">")));
        QVERIFY(!text.contains(QLatin1String("<b>")));
        // XML 1.0 does not allow the character U+0001 even as an escaped reference, so it has to
        // be replaced, here by U+FFFD.
        QVERIFY(text.contains(QChar(QChar::ReplacementCharacter)));
    }

    // A style sheet linked, embedded, missing and binary.
    void styleSheets()
    {
        KivCartella document;
        KDTabDati *table = Tabella(document, {{{kName, "a"}}});
        ConvertTo_Parametri options(1);
        options.useInternalStyleSheet = false;
        options.csFileNameStyleSheet = QStringLiteral("C:\\styles\\a&b.css");
        {
            ConvertTabellaToHtml converter(options);
            const QByteArray bytes = Export(converter, &document, {table});
            QCOMPARE(Xmllint(bytes, m_dir.filePath("linked.html"), true), QString());
            QVERIFY(bytes.contains("<link rel=\"stylesheet\" type=\"text/css\" "
                                   "href=\"file:///C:/styles/a&amp;b.css\"/>\n</head>"));
        }
        options.embedStyleSheet = true;
        const QString sheet = m_dir.filePath("own.css");
        {
            // The inner block closes the file, and so flushes it, before the converter reads it.
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The ">" must arrive unescaped, or the selector would change its meaning. The "]]>"
            // in the comment would end a character-data section too early if copied unchanged.
            file.write("td > div { color: red; }\n/* ]]> </style> */\n");
        }
        options.csFileNameStyleSheet = sheet;
        {
            ConvertTabellaToHtml converter(options);
            const QByteArray bytes = Export(converter, &document, {table});
            QCOMPARE(Xmllint(bytes, m_dir.filePath("embedded.html"), true), QString());
            QVERIFY(bytes.contains("td > div { color: red; }\n"));
            // A browser reads the page as HTML, where "</style>" ends the style element even
            // inside the character-data marks: the sheet's own one is escaped.
            QCOMPARE(bytes.count("</style"), 1);
            QVERIFY(bytes.contains("<\\/style>"));
        }
        {
            QFile file(sheet);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("\x00\x01\xff\xfe<x>&", 8));
            ConvertTabellaToHtml converter(options);
            const QByteArray bytes = Export(converter, &document, {table});
            QCOMPARE(Xmllint(bytes, m_dir.filePath("binary.html"), true), QString());
        }
        // None of the pages so far may have raised a message, so the count of 1 checked after the
        // next export belongs to the missing sheet.
        QCOMPARE(m_msgs->GetMessageCount(), 0);
        options.csFileNameStyleSheet = m_dir.filePath("missing.css");
        ConvertTabellaToHtml converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("missing.html"), true), QString());
        // A missing sheet is reported once, with the name as given in the options, and the page is
        // still written and valid.
        QCOMPARE(m_msgs->GetMessageCount(), 1);
        const MsgMgrMessage message = m_msgs->GetMessage(m_msgs->GetMessageIds().first());
        QCOMPARE(message.text, QStringLiteral("File not found"));
        QCOMPARE(message.extraText, options.csFileNameStyleSheet);

        // The sheet's name comes from the options stored in the document: only a style sheet
        // file of a sheet's size is copied into the page, never any other file it names.
        const QString secret = m_dir.filePath("notes.txt");
        {
            QFile file(secret);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("secret-content");
        }
        const QString big = m_dir.filePath("big.css");
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(2 * 1024 * 1024, 'a'));
        }
        // Each name exists but must be refused for its own reason: the first does not end in .css,
        // the second has the ending but holds 2,097,152 bytes, and /dev/zero is a device whose
        // content never ends, so reading it to the end would never finish.
        for (const QString &name : {secret, big, QStringLiteral("/dev/zero")}) {
            // Emptying the list in each round lets the count of 1 below stand for this name alone.
            m_msgs->ClearList(true);
            options.csFileNameStyleSheet = name;
            ConvertTabellaToHtml refused(options);
            const QByteArray page = Export(refused, &document, {table});
            // Not even an empty style element may be left behind by a refused sheet.
            QVERIFY2(!page.contains("secret-content") && !page.contains("aaaaaaaaaa") &&
                         !page.contains("<style"),
                     qPrintable(name));
            QCOMPARE(Xmllint(page, m_dir.filePath("refused.html"), true), QString());
            QCOMPARE(m_msgs->GetMessageCount(), 1);
            QCOMPARE(m_msgs->GetMessage(m_msgs->GetMessageIds().first()).extraText, name);
        }
    }

    // A cancel stops the rows.
    void cancel()
    {
        KivCartella document;
        KDTabDati *table = Tabella(document, {{{kName, "first"}}, {{kName, "second"}}});
        WaitTool tool;
        WaitToolOperation outer(2);
        // The cancel comes before the export starts, while the outer operation is still open, so
        // not even the first row may be written.
        tool.Cancel();
        ConvertTabellaToHtml converter{ConvertTo_Parametri(1)};
        const QByteArray bytes = Export(converter, &document, {table});
        QVERIFY(!bytes.contains("first"));
        // Stopping early must still close the elements already opened, otherwise the page would
        // not parse.
        QCOMPARE(Xmllint(bytes, m_dir.filePath("cancel.html"), true), QString());
    }

private:
    // The directory and the pages written into it are removed when the test object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<MsgMgr> m_msgs;
};

QTEST_GUILESS_MAIN(TestConvertTabellaToHtml)
#include "tst_converttabellatohtml.moc"
