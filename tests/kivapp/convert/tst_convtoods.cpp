// The OpenDocument spreadsheet content writer: namespaces, automatic styles of every table of
// the document, the information rows, value types and their forms, and a content that stays
// well formed without tables and with awkward texts (checked by xmllint and QDomDocument).
#include "kivtest.h"

#include "convfixture.h"
#include "convtoods.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTemporaryDir>
#include <QTest>

using namespace convfixture;

namespace {

// Builds small tables in memory, runs them through ConvToOds and examines the bytes that come out.
// Checks on the raw text fix what a parser would hide, such as indentation and attribute order.
// Checks on the parsed tree go through Leggi, and then through Celle for the cells of a row or
// Nomi for the style names. Every test makes its own document and converters, so the tests share
// only the temporary directory and can run in any order.
constexpr int kAmount = 1001;
constexpr int kDay = 1002;
constexpr int kTime = 1003;
constexpr int kFlag = 1004;
constexpr int kText = 1005;

// The caller passes an empty string and tests it afterwards: a parse failure leaves the parser's
// message there with the line number appended. The pointer must not be null, since the failure
// path writes through it.
QDomDocument Leggi(const QByteArray &bytes, QString *error)
{
    QDomDocument dom;
    int line = 0;
    // With namespace processing off, the prefix stays part of each name, which is the form the
    // lookups here use, such as "table:table-cell".
    if (!dom.setContent(bytes, false, error, &line))
        *error += QStringLiteral(" at line %1").arg(line);
    return dom;
}

// The cells of a row as "type:value" ("void" for a void cell, "-" for a cell with a style
// and no value).
QStringList Celle(const QDomElement &row)
{
    QStringList cells;
    // Only direct children are walked, one entry for each element, so a cell's index in the list
    // is its position in the row. A repeat count on a cell would not be expanded.
    for (QDomElement cell = row.firstChildElement("table:table-cell"); !cell.isNull();
         cell = cell.nextSiblingElement("table:table-cell")) {
        // A missing attribute reads as an empty string, which is how a cell with only a style ends
        // up as "-".
        const QString type = cell.attribute("office:value-type");
        if (type.isEmpty())
            cells << QStringLiteral("-");
        else if (type == QLatin1String("void"))
            cells << type;
        else
            cells << type + QLatin1Char(':') + cell.firstChildElement("text:p").text();
    }
    return cells;
}

// Searches at any depth and keeps document order, so comparing the result with a list also checks
// the order in which the styles are written.
QStringList Nomi(const QDomElement &parent, const char *tag)
{
    QStringList names;
    const QDomNodeList nodes = parent.elementsByTagName(QLatin1String(tag));
    for (int i = 0; i < nodes.size(); ++i)
        names << nodes.at(i).toElement().attribute("style:name");
    return names;
}

} // namespace

class TestConvToOds : public QObject
{
    Q_OBJECT
private slots:
    // One table of an Amount and a Date column with one row; a second table of the document
    // that is not exported still has its styles.
    void oneTable()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                    {Column("Amount", kAmount, TipoDatoCampo::Amount, 250),
                                     Column("Day", kDay, TipoDatoCampo::Date)});
        SetRows(table, {{{kAmount, "12.50"}, {kDay, "20240131"}}});
        AddTable(document, 8, QStringLiteral("Other"),
                 {Column("Flag", kFlag, TipoDatoCampo::TrueFalse),
                  Column("Text", kText, TipoDatoCampo::Text)});
        // This 7 is the export format, as the 2 and 6 passed by the other export tests are. It has
        // nothing to do with the table number 7 above.
        ConvToOds converter{ConvertTo_Parametri(7)};
        const QByteArray bytes = Export(converter, &document, {table});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("one.xml")), QString());
        const QString text = QString::fromUtf8(bytes);
        // The comparison is literal, so a change in the order of the namespaces or in the
        // indentation fails here even if the XML means the same.
        QVERIFY2(text.startsWith(QLatin1String(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<office:document-content"
                     " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                     " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
                     " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                     " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
                     " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                     " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
                     " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                     " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
                     " xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\""
                     " office:version=\"1.2\">\n"
                     "  <office:automatic-styles>\n"
                     "    <style:style style:name=\"Default1\" style:family=\"table-cell\">\n"
                     "      <style:table-cell-properties style:text-align-source=\"fix\" "
                     "style:repeat-content=\"false\"/>\n")),
                 qPrintable(text.left(1500)));
        QVERIFY(text.contains(QLatin1String(
            "    <number:time-style style:name=\"data-style-ora\" number:automatic-order=\"true\">\n"
            "      <number:hours number:style=\"long\"/>\n"
            "      <number:text>:</number:text>\n")));
        QString error;
        const QDomDocument dom = Leggi(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QDomElement styles = dom.documentElement().firstChildElement("office:automatic-styles");
        // Three fixed styles come first, then two for each column, the cell style and the "TS_"
        // column style: 3 + 4 columns x 2 = 11 names.
        QCOMPARE(Nomi(styles, "style:style"),
                 (QStringList{"Default1", "stileColonna1", "stileTabella1", "Tab_Amount",
                              "TS_Tab_Amount", "Tab_Day", "TS_Tab_Day", "Other_Flag",
                              "TS_Other_Flag", "Other_Text", "TS_Other_Text"}));
        QCOMPARE(Nomi(styles, "number:number-style"),
                 (QStringList{"data-style-importo", "data-style-numero"}));
        // 250 / 100 = 2.5 cm; 30 / 100 = 0.3 cm.
        QVERIFY(text.contains(QLatin1String("<style:style style:name=\"TS_Tab_Amount\" "
                                            "style:family=\"table-column\">\n"
                                            "      <style:table-column-properties "
                                            "fo:break-before=\"auto\" style:column-width=\"2.5cm\"/>")));
        // Day, Flag and Text are all added without a width, and the search covers the whole text,
        // so one of them is enough to satisfy it.
        QVERIFY(text.contains(QLatin1String("style:column-width=\"0.3cm\"")));
        QVERIFY(text.contains(QLatin1String(
            "<style:style style:name=\"Tab_Amount\" style:family=\"table-cell\" "
            "style:parent-style-name=\"Default1\" style:data-style-name=\"data-style-importo\">\n"
            "      <style:paragraph-properties fo:text-align=\"right\"/>")));

        const QDomNodeList sheets = dom.elementsByTagName("table:table");
        // Only tables handed to Export become sheets; the second table contributes its styles
        // alone.
        QCOMPARE(sheets.size(), 1);
        const QDomElement sheet = sheets.at(0).toElement();
        QCOMPARE(sheet.attribute("table:name"), QStringLiteral("Tab"));
        QCOMPARE(sheet.attribute("table:protected"), QStringLiteral("true"));
        // Column elements depend on includiFieldList, which is left at its default here; values()
        // turns it on and finds them.
        QCOMPARE(sheet.elementsByTagName("table:table-column").size(), 0);
        const QDomNodeList rows = sheet.elementsByTagName("table:table-row");
        // Rows 0 to 10 hold information about the table and the data starts at index 11, hence 11
        // + 1 = 12.
        QCOMPARE(rows.size(), 12);
        QCOMPARE(Celle(rows.at(0).toElement()),
                 (QStringList{"string:TableInfo", "string:Row", "string:Error", "string:Unique",
                              "string:Base Row", "string:Amount", "string:Day"}));
        // 2 columns + 5 = 7; 1 row + 11 = 12.
        QCOMPARE(Celle(rows.at(2).toElement()).mid(0, 2), (QStringList{"float:7", "void"}));
        QCOMPARE(Celle(rows.at(3).toElement()).first(), QStringLiteral("float:12"));
        // The last information row names the value type of each column, after five void cells that
        // stand under the fixed columns.
        QCOMPARE(Celle(rows.at(10).toElement()),
                 (QStringList{"void", "void", "void", "void", "void", "string:float",
                              "string:date"}));
        // Row 1, no error, unique number 1, no base row; the amount and the date.
        QCOMPARE(Celle(rows.at(11).toElement()),
                 (QStringList{"void", "float:1", "void", "float:1", "void", "float:12.50",
                              "date:2024-01-31"}));
        // Five fixed cells come before the table's own, so its second column is at index 5 + 1 =
        // 6.
        const QDomElement day = rows.at(11).toElement().elementsByTagName("table:table-cell")
                                    .at(6).toElement();
        // Celle reads only the displayed paragraph; the typed value is in this attribute and needs
        // its own check.
        QCOMPARE(day.attribute("office:date-value"), QStringLiteral("2024-01-31"));
        QCOMPARE(day.attribute("table:style-name"), QStringLiteral("Tab_Day"));
    }

    // Times, true/false values, empty values, text in UTF-8; the column elements.
    void values()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Values"),
                                    {Column("Time", kTime, TipoDatoCampo::Time),
                                     Column("Flag", kFlag, TipoDatoCampo::TrueFalse),
                                     Column("Text", kText, TipoDatoCampo::Text),
                                     Column("Amount", kAmount, TipoDatoCampo::Amount)});
        // The digits split as 08, 05, 09 and 250 milliseconds, giving PT08H05M09.250S. Each row
        // leaves some columns unset, to show what a missing value becomes.
        SetRows(table, {{{kTime, "080509250"}, {kText, QStringLiteral("Z\u00fcrich")}},
                        {{kFlag, "1"}}});
        ConvertTo_Parametri options(7);
        options.includiFieldList = true;
        ConvToOds converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("values.xml")), QString());
        QVERIFY(bytes.contains("office:time-value=\"PT08H05M09.250S\""));
        QVERIFY(bytes.contains("<text:p>Z\xc3\xbcrich</text:p>"));
        QString error;
        const QDomDocument dom = Leggi(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QDomNodeList rows = dom.elementsByTagName("table:table-row");
        // mid(5) drops the fixed cells. An unset flag is written as false, while an unset amount,
        // text or time gives a cell without a value.
        QCOMPARE(Celle(rows.at(11).toElement()).mid(5),
                 (QStringList{"time:PT08H05M09.250S", "boolean:false",
                              QStringLiteral("string:Z\u00fcrich"), "-"}));
        QCOMPARE(Celle(rows.at(12).toElement()).mid(5),
                 (QStringList{"-", "boolean:true", "-", "-"}));
        const QDomNodeList columns = dom.elementsByTagName("table:table-column");
        // Five fixed columns plus the table's four: index 4 is the last fixed one, 5 is Time and 8
        // is Amount.
        QCOMPARE(columns.size(), 9);
        QCOMPARE(columns.at(4).toElement().attribute("table:style-name"),
                 QStringLiteral("stileColonna1"));
        QCOMPARE(columns.at(5).toElement().attribute("table:style-name"),
                 QStringLiteral("TS_Values_Time"));
        QCOMPARE(columns.at(8).toElement().attribute("table:default-cell-style-name"),
                 QStringLiteral("Default1"));
        QCOMPARE(ConvToOds::ValoreOds(QString(), TipoDatoCampo::Time), QString());
        // A time that is not all digits gives an empty value, as an empty one does, rather than a
        // malformed duration.
        QCOMPARE(ConvToOds::ValoreOds(QStringLiteral("12ab"), TipoDatoCampo::Time), QString());
    }

    // Without tables, and with awkward texts: well formed all the same.
    void wellFormed()
    {
        KivCartella document;
        {
            ConvToOds converter{ConvertTo_Parametri(7)};
            const QByteArray bytes = Export(converter, &document, {});
            QCOMPARE(Xmllint(bytes, m_dir.filePath("empty.xml")), QString());
            // With no sheet to hold, the spreadsheet element closes itself but must still be
            // present in the body.
            QVERIFY(bytes.contains("<office:body>\n    <office:spreadsheet/>\n  </office:body>"));
        }
        // Holds markup characters, a right-to-left mark with a Hebrew letter, a line break and
        // U+0001, which XML 1.0 cannot carry. The space after \x01 ends the escape; without it the
        // "e" of "end" would be read as another hex digit.
        const QString nasty = QStringLiteral("& < > \" ' \u200f\u05d0 line\nbreak \x01 end");
        TipoDefCampo column = Column("Text", kText, TipoDatoCampo::Text);
        column.Header1 = nasty;
        KDTabDati *table = AddTable(document, 7, QString(200, QLatin1Char('n')),
                                    {column, Column("Flag", kFlag, TipoDatoCampo::TrueFalse)});
        // The XML name gets markup characters too, and the table name is 200 characters long.
        // Neither is compared afterwards; the file only has to stay well formed with them.
        table->SetXmlName(QStringLiteral("T\"<&"));
        SetRows(table, {{{kText, nasty}}});
        ConvToOds converter{ConvertTo_Parametri(7)};
        const QByteArray bytes = Export(converter, &document, {table});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("awkward.xml")), QString());
        QString error;
        const QDomDocument dom = Leggi(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QDomNodeList rows = dom.elementsByTagName("table:table-row");
        // Index 5 is the first column after the fixed cells. Only U+0001 changes, to U+FFFD; the
        // line break and the markup characters come back as they were. The copy is needed because
        // replace() works in place and the original is const.
        QCOMPARE(Celle(rows.at(11).toElement()).at(5),
                 QStringLiteral("string:") +
                     QString(nasty).replace(QChar(1), QChar(QChar::ReplacementCharacter)));
    }

private:
    // Each export checked by xmllint uses its own file name in here, so none overwrites another.
    // The directory is removed together with the test object.
    QTemporaryDir m_dir;
};

// Runs the tests on a core application without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestConvToOds)
#include "tst_convtoods.moc"
