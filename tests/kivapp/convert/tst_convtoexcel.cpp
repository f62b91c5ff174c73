// The workbook writer: the head as the format's readers expect it, the information block that
// makes a sheet readable again as data, value types, styles, named ranges, the limits of the
// format (rows of a sheet, names of a workbook, length and uniqueness of sheet names) and
// awkward texts. Every file is checked by xmllint and read back through QDomDocument.
#include "kivtest.h"

#include "appmsg.h"
#include "convfixture.h"
#include "converttabellatohtml.h"
#include "convtoexcel.h"
#include "convtoods.h"
#include "msgmgr.h"
#include "stileriga.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace convfixture;

namespace {

// These numbers tie a value to its column: the same one goes into the column definition and is the
// key in the row maps given to SetRows. They have to differ within a table.
constexpr int kName = 1001;
constexpr int kText = 1002;
constexpr int kDay = 1003;
constexpr int kTime = 1004;
constexpr int kAmount = 1005;

// The attributes and text are kept as written, without conversion, so that the tests see the exact
// form of a number or date. A cell without a Data element gives an empty type and value.
struct Cella
{
    QString type;
    QString value;
    QString style;
};

// One worksheet read back: its name and its cells by sheet row and column.
struct Foglio
{
    QString name;
    // The elements themselves are kept, since the tests also read row attributes such as ss:Hidden
    // and ss:StyleID.
    QMap<int, QDomElement> rows;
    // Row first, then column, both counted from 1 as in ss:Index. Looking up a missing cell
    // through a const sheet gives an empty Cella, so a test for absence has to use contains.
    QMap<int, QMap<int, Cella>> cells;
    int columns = 0;
};

struct Cartella
{
    // Kept next to the sheets because their row elements belong to this tree, and because Nomi and
    // the tests look up further elements in it.
    QDomDocument dom;
    QVector<Foglio> sheets;
    QString error;
};

// Parses the workbook and sorts its cells by sheet, row and column. On a parse error the sheets
// stay empty and the error holds the message and line, so callers check the error before taking
// the first sheet.
Cartella Leggi(const QByteArray &bytes)
{
    Cartella book;
    QString message;
    int line = 0;
    // Namespace processing is off, so prefixed names stay whole and attributes can be asked for as
    // "ss:Name".
    if (!book.dom.setContent(bytes, false, &message, &line)) {
        book.error = QStringLiteral("%1 at line %2").arg(message).arg(line);
        return book;
    }
    const QDomNodeList sheets = book.dom.documentElement().elementsByTagName("Worksheet");
    for (int s = 0; s < sheets.size(); ++s) {
        Foglio sheet;
        const QDomElement element = sheets.at(s).toElement();
        sheet.name = element.attribute("ss:Name");
        const QDomElement table = element.firstChildElement("Table");
        sheet.columns = table.elementsByTagName("Column").size();
        for (QDomElement row = table.firstChildElement("Row"); !row.isNull();
             row = row.nextSiblingElement("Row")) {
            // The position comes from the attribute, not from counting, so gaps between rows are
            // kept. A row without ss:Index would land at 0, and a second one would replace it.
            const int r = row.attribute("ss:Index").toInt();
            sheet.rows.insert(r, row);
            for (QDomElement cell = row.firstChildElement("Cell"); !cell.isNull();
                 cell = cell.nextSiblingElement("Cell")) {
                const QDomElement data = cell.firstChildElement("Data");
                // An empty value has no cell in the file, and so none here either, which
                // valuesAndStyles uses for a date that is left out.
                sheet.cells[r].insert(cell.attribute("ss:Index").toInt(),
                                      {data.attribute("ss:Type"), data.text(),
                                       cell.attribute("ss:StyleID")});
            }
        }
        book.sheets.append(sheet);
    }
    return book;
}

// Gives every named range of the workbook in document order as name=reference, for example
// DB_Tab='Tab'!R1C2:R13C8, so that one list comparison checks names, targets and order.
QStringList Nomi(const Cartella &book)
{
    QStringList names;
    const QDomNodeList ranges = book.dom.documentElement().elementsByTagName("NamedRange");
    for (int i = 0; i < ranges.size(); ++i) {
        const QDomElement range = ranges.at(i).toElement();
        names << range.attribute("ss:Name") + QLatin1Char('=') + range.attribute("ss:RefersTo");
    }
    return names;
}

} // namespace

// The tests share only the temporary folder and the message manager. Documents, tables and
// converters are local to each test, so none relies on another having run before.
class TestConvToExcel : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. A new manager means that limits counts
    // only its own messages; with the display off they are collected without being shown.
    void init()
    {
        m_msgs = std::make_unique<MsgMgr>();
        m_msgs->SetMsgDisplay(false);
        kiv::SetDocumentMsgMgr(m_msgs.get());
    }

    void cleanup()
    {
        // The registered pointer goes first: resetting the manager before that would leave the
        // registration pointing at a destroyed object.
        kiv::SetDocumentMsgMgr(nullptr);
        m_msgs.reset();
    }

    // Code 3's defaults, one table of two Text columns and one row, line by line where the
    // format's readers depend on it, and read back through the information block.
    void defaultWorkbook()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                    {Column("Name", kName, TipoDatoCampo::Text, 220),
                                     Column("Text", kText, TipoDatoCampo::Text)});
        // The ampersand has to be escaped in the file and come back as a plain character when the
        // sheet is read.
        SetRows(table, {{{kName, "first"}, {kText, "A & B"}}});
        ConvToExcel converter{ConvertTo_Parametri(3)};
        const QByteArray bytes = Export(converter, &document, {table});
        const QString text = QString::fromUtf8(bytes);
        // The head is compared character by character, including the blanks before the line ends,
        // so even a change of white space in the writer shows up here.
        QVERIFY2(text.startsWith(QLatin1String(
                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<?mso-application progid=\"Excel.Sheet\"?>\n"
                     "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" \n"
                     "xmlns:o=\"urn:schemas-microsoft-com:office:office\" \n"
                     "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" \n"
                     "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\" \n"
                     "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" \n"
                     "xmlns:html=\"http://WWW.W3.ORG/TR/REC-html40\">\n"
                     "<DocumentProperties xmlns=\"urn:schemas-microsoft-com:office:office\">\n"
                     "<Author></Author>\n<Created></Created>\n<Company></Company>\n"
                     "<Version></Version>\n</DocumentProperties>\n")),
                 qPrintable(text.left(800)));
        // Eleven information rows and five information columns come before the data, hence row 12
        // and column 6. The other positions in these tests follow from these two numbers.
        QVERIFY(text.contains(QLatin1String(
            "<RowDataBegin dt:dt=\"float\">12</RowDataBegin>\n"
            "<ColumnDataBegin dt:dt=\"float\">6</ColumnDataBegin>"
            "<ColumnTableInfo dt:dt=\"float\">1</ColumnTableInfo>\n"
            "<UseNameXml dt:dt=\"boolean\">1</UseNameXml>\n"
            "</CustomDocumentProperties>\n")));
        // The style block depends on includiStyleList, which is left at its default here;
        // valuesAndStyles turns it on.
        QVERIFY(!text.contains(QLatin1String("<Styles>")));
        // The table's range: rows 1 to 1 + 12 = 13, columns 2 to 2 + 6 = 8.
        QVERIFY(text.contains(QLatin1String(
            "<Names>\n<NamedRange  ss:Name=\"DB_Tab\" ss:RefersTo=\"&apos;Tab&apos;!R1C2:R13C8\"/>\n"
            "</Names>\n<Worksheet  ss:Protected=\"1\" ss:Name=\"Tab\">\n<Table>\n\n"
            "<Column ss:Index=\"1\" ss:Hidden=\"1\"/>")));
        // 220 × 0.3 = 66; 30 × 0.3 = 9.
        QVERIFY(text.contains(QLatin1String("<Column ss:Index=\"6\" ss:Width=\"66.00\"/>\n"
                                            "<Column ss:Index=\"7\" ss:Width=\"9.00\"/>\n")));
        // A row without a style still carries the attribute, with an empty value. The count in
        // limits relies on this form.
        QVERIFY(text.contains(QLatin1String("<Row ss:Index=\"12\" ss:StyleID=\"\">\n")));
        // The split at 11 freezes the information rows, so that scrolling starts with the first
        // data row, 12.
        QVERIFY(text.contains(QLatin1String("<WorksheetOptions xmlns=\"urn:schemas-microsoft-com:"
                                            "office:excel\"><Selected/>\n<FreezePanes/>\n"
                                            "<FrozenNoSplit/>\n<SplitHorizontal>11</Split"
                                            "Horizontal>\n<TopRowBottomPane>11</TopRowBottom"
                                            "Pane>\n")));
        QVERIFY(text.endsWith(QLatin1String("</Worksheet>\n\n</Workbook>")));
        // Xmllint returns the complaints as text, so an empty string is the pass.
        QCOMPARE(Xmllint(bytes, m_dir.filePath("default.xls")), QString());

        const Cartella book = Leggi(bytes);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheets.size(), 1);
        const Foglio &sheet = book.sheets.first();
        // Five information columns and the two columns of the table.
        QCOMPARE(sheet.columns, 7);
        QCOMPARE(sheet.rows.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        QList<int> hidden;
        for (auto it = sheet.rows.cbegin(); it != sheet.rows.cend(); ++it) {
            if (it.value().attribute("ss:Hidden") == QLatin1String("1"))
                hidden << it.key();
        }
        // Of the eleven information rows, 1, 3, 4 and 6 stay visible; the data row 12 is not
        // hidden either.
        QCOMPARE(hidden, (QList<int>{2, 5, 7, 8, 9, 10, 11}));
        // The reader finds the layout in the custom properties, then the block.
        const QDomElement properties =
            book.dom.documentElement().firstChildElement("CustomDocumentProperties");
        // The positions are taken from the file, as a reader of the format would do, and only then
        // compared with the expected numbers. The cells below are found through them, so
        // properties that disagree with the sheet would show.
        const int dataRow = properties.firstChildElement("RowDataBegin").text().toInt();
        const int dataColumn = properties.firstChildElement("ColumnDataBegin").text().toInt();
        const int xmlNameRow = properties.firstChildElement("RowFieldNameXml").text().toInt();
        QCOMPARE(dataRow, 12);
        QCOMPARE(dataColumn, 6);
        // The column names stand in the same sheet columns as their data, so the data column
        // serves for both lookups.
        QCOMPARE(sheet.cells[xmlNameRow][dataColumn].value, QStringLiteral("Name"));
        QCOMPARE(sheet.cells[dataRow][dataColumn].value, QStringLiteral("first"));
        QCOMPARE(sheet.cells[dataRow][dataColumn + 1].value, QStringLiteral("A & B"));
        QCOMPARE(sheet.cells[dataRow][dataColumn + 1].type, QStringLiteral("String"));
        // Information cells: "TableInfo", the last column 2 + 5 = 7, the last row 1 + 11 = 12,
        // the table names, the data types; the row number 1, error 0, unique 1, base row 0.
        QCOMPARE(sheet.cells[1][1].value, QStringLiteral("TableInfo"));
        QCOMPARE(sheet.cells[1][2].value, QStringLiteral("Row"));
        QCOMPARE(sheet.cells[6][5].value, QStringLiteral("Base Row"));
        QCOMPARE(sheet.cells[3][1].value, QStringLiteral("7"));
        QCOMPARE(sheet.cells[3][1].type, QStringLiteral("Number"));
        QCOMPARE(sheet.cells[4][1].value, QStringLiteral("12"));
        QCOMPARE(sheet.cells[5][1].value, QStringLiteral("Tab"));
        // Row 11, the last one before the data, holds the type of each column; column 7 is the
        // second column of the table.
        QCOMPARE(sheet.cells[11][7].value, QStringLiteral("String"));
        QCOMPARE(sheet.cells[12][2].value, QStringLiteral("1"));
        QCOMPARE(sheet.cells[12][3].value, QStringLiteral("0"));
        QCOMPARE(sheet.cells[12][4].value, QStringLiteral("1"));
        QCOMPARE(sheet.cells[12][5].value, QStringLiteral("0"));
    }

    // Value types and row styles.
    void valuesAndStyles()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Values"),
                                    {Column("Day", kDay, TipoDatoCampo::Date),
                                     Column("Time", kTime, TipoDatoCampo::Time),
                                     Column("Amount", kAmount, TipoDatoCampo::Amount)});
        // The two dates lie on either side of the first day the sheet can show: 31 December 1899
        // gives no cell, 1 January 1900 does. The second row leaves time and amount out
        // altogether.
        SetRows(table, {{{kDay, "18991231"}, {kTime, "083000000"}, {kAmount, "-12.50"}},
                        {{kDay, "19000101"}}});
        ListaRighe rows = table->GetRighe();
        TipoRiga bold = rows.At(0);
        bold.SetStile(StileRiga::MakeCode(0, true, false));
        // The change goes back in two steps, the row into the list and the list into the table,
        // because both are held in local variables here.
        rows.SetRiga(0, bold);
        table->SetRighe(rows);
        ConvertTo_Parametri options(3);
        options.includiStyleList = true;
        ConvToExcel converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        const QString text = QString::fromUtf8(bytes);
        QCOMPARE(Xmllint(bytes, m_dir.filePath("values.xls")), QString());
        // Five sizes times four kinds, less the plain default.
        QCOMPARE(text.count(QLatin1String("<Style  ss:ID=")), 19);
        // The ID joins the size code and the letters of the kind: code 0 with bold gives s0b,
        // whose font size is 10 points.
        QVERIFY(text.contains(
            QLatin1String("<Style  ss:ID=\"s0b\"><Font  ss:Size=\"10\" ss:Bold=\"1\" /></Style>\n")));
        QVERIFY(text.contains(QLatin1String(
            "<Style  ss:ID=\"s14bi\"><Font  ss:Size=\"14\" ss:Bold=\"1\" ss:Italic=\"1\" />"
            "</Style>\n")));
        QVERIFY(text.contains(QLatin1String("<Style ss:ID=\"sAmount\"><NumberFormat "
                                            "ss:Format=\"Standard\" /></Style>\n")));
        // Sheet column 6 is the first table column, so Day takes the date style; Amount is the
        // third and stands in column 8.
        QVERIFY(text.contains(QLatin1String("<Column ss:Index=\"6\" ss:StyleID=\"sDate\"")));
        QVERIFY(text.contains(QLatin1String("<Column ss:Index=\"8\" ss:StyleID=\"sAmount\"")));

        const Cartella book = Leggi(bytes);
        const Foglio &sheet = book.sheets.first();
        // The style code 0, bold, not italic set on the first row arrives as the ID s0b, the one
        // defined in the style block.
        QCOMPARE(sheet.rows[12].attribute("ss:StyleID"), QStringLiteral("s0b"));
        QVERIFY(!sheet.cells[12].contains(6));
        // A time alone is written as a moment on 31 December 1899: 083000000 is read as hours,
        // minutes, seconds and thousandths, giving 08:30:00.000.
        QCOMPARE(sheet.cells[12][7].value, QStringLiteral("1899-12-31T08:30:00.000"));
        QCOMPARE(sheet.cells[12][7].type, QStringLiteral("DateTime"));
        QCOMPARE(sheet.cells[12][8].value, QStringLiteral("-12.50"));
        QCOMPARE(sheet.cells[12][8].type, QStringLiteral("Number"));
        // The second table row stands in sheet row 13, and a date alone is given the time of
        // midnight.
        QCOMPARE(sheet.cells[13][6].value, QStringLiteral("1900-01-01T00:00:00.000"));
        // Date columns are declared with the same DateTime type that their cells carry.
        QCOMPARE(sheet.cells[11][6].value, QStringLiteral("DateTime"));
        QCOMPARE(sheet.cells[11][8].value, QStringLiteral("Number"));
    }

    void nomeValido_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        // The markers first, then the identifier form, which starts every word after a
        // character that is no letter with a capital: "Tab_CC1_x" → "Tab_CC1_X".
        QTest::newRow("full stop") << "Tab_.x" << "Tab_CC1_X";
        // The sign gets a marker when it follows an underscore, so "_," becomes "_CC2_", and the x
        // after it is then raised to a capital.
        QTest::newRow("comma") << "Tab_,x" << "Tab_CC2_X";
        QTest::newRow("semicolon") << "Tab_;x" << "Tab_CC3_X";
        // Without an underscore in front, the stop gets no marker: it becomes an underscore and
        // both words start with a capital.
        QTest::newRow("plain stop") << "a.b" << "A_B";
        // A blank is dropped rather than replaced, and only the capital shows where the second
        // word starts.
        QTest::newRow("blanks") << "my table" << "MyTable";
    }

    void nomeValido()
    {
        QFETCH(QString, text);
        QFETCH(QString, name);
        const ConvToExcel converter{ConvertTo_Parametri(3)};
        QCOMPARE(converter.NomeValido(text), name);
    }

    // 70,000 rows with cell names: the sheet ends at row 65536 (65,525 data rows after the
    // eleven information rows, 70,000 − 65,525 = 4,475 left out and said so), the names at
    // 64,000 (said so too).
    void limits()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Big"),
                                    {Column("Key", kName, TipoDatoCampo::Text),
                                     Column("Amount", kAmount, TipoDatoCampo::Amount)});
        // Names for single cells need a text for each row; this column supplies it, so the first
        // row's cells are named after "k0".
        table->SetKeyColumn2(kName);
        QVector<QMap<int, QString>> rows;
        rows.reserve(70000);
        for (int i = 0; i < 70000; ++i)
            rows.append({{kName, QStringLiteral("k%1").arg(i)}, {kAmount, "1.00"}});
        SetRows(table, rows);
        ConvertTo_Parametri options(3);
        options.creaNomiCelle = true;
        ConvToExcel converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        // Without the limit, 70,000 rows would ask for more names than this, so the exact count
        // shows that writing stops at the limit and not before.
        QCOMPARE(bytes.count("<NamedRange "), 64000);
        QCOMPARE(bytes.count("<Row ss:Index=\"65536\" ss:StyleID=\"\">"), 1);
        QCOMPARE(bytes.count("<Row ss:Index=\"65537\""), 0);
        // Counts the data rows through their empty style attribute: 65,536 sheet rows less 11
        // information rows leaves 65,525.
        QCOMPARE(bytes.count("ss:StyleID=\"\">"), 65525);
        // The last row written is row 65,525 of the table.
        QVERIFY(bytes.contains("<Row ss:Index=\"65536\" ss:StyleID=\"\">\n<Cell ss:Index=\"2\">"
                               "<Data ss:Type=\"Number\">65525</Data>"));
        QStringList ids;
        for (const qulonglong id : m_msgs->GetMessageIds()) {
            const MsgMgrMessage message = m_msgs->GetMessage(id);
            ids << message.text;
        }
        // Each limit is reported once for the whole export, not once for every row or name left
        // out.
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids.contains(AppMsg(AppMsg::CONVTOEXCEL_RAGGIUNTOLIMITENAMEDRANGE).GetText()));
        QVERIFY2(ids.join('|').contains(QLatin1String("table Big has more rows than a "
                                                       "worksheet holds, 4475 rows left out")),
                 qPrintable(ids.join('|')));
        // The cell names: the information cells first, then per row; the row names are gone
        // from the table afterwards.
        const QByteArray head = bytes.left(bytes.indexOf("</Names>"));
        QVERIFY(head.contains("<NamedRange  ss:Name=\"_Key_Description\" "
                              "ss:RefersTo=\"&apos;Big&apos;!R2C6\"/>"));
        // Made of the table name, the row's key with a capital and the column name. The first data
        // row is sheet row 12, and Amount, the second column, is sheet column 7.
        QVERIFY(head.contains("<NamedRange  ss:Name=\"Big_K0_Amount\" "
                              "ss:RefersTo=\"&apos;Big&apos;!R12C7\"/>"));
        // The row names are set on the table during the export, so the field has to be empty again
        // once the writer is done.
        QVERIFY(table->GetRighe().At(0).GetCampo(1).isEmpty());
        QCOMPARE(Xmllint(bytes, m_dir.filePath("big.xls")), QString());
    }

    // Two tables of one name, and a name of 40 characters.
    void sheetNames()
    {
        KivCartella document;
        const QVector<TipoDefCampo> columns{Column("Key", kName, TipoDatoCampo::Text),
                                            Column("Amount", kAmount, TipoDatoCampo::Amount)};
        KDTabDati *first = AddTable(document, 7, QStringLiteral("Tab"), columns);
        KDTabDati *second = AddTable(document, 8, QStringLiteral("Tab"), columns);
        // Longer than the 31 characters a sheet name may have, and used twice, so shortening and
        // making unique have to work together.
        const QString forty(40, QLatin1Char('L'));
        KDTabDati *longer = AddTable(document, 9, forty, columns);
        KDTabDati *longerToo = AddTable(document, 10, forty, columns);
        for (KDTabDati *table : {first, second, longer, longerToo})
            SetRows(table, {{{kName, "a"}}});
        ConvToExcel converter{ConvertTo_Parametri(3)};
        const QByteArray bytes = Export(converter, &document, {first, second, longer, longerToo});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("names.xls")), QString());
        const Cartella book = Leggi(bytes);
        QCOMPARE(book.sheets.size(), 4);
        QCOMPARE(book.sheets.at(0).name, QStringLiteral("Tab"));
        // The second table of the same name gets a number; the first keeps its name unchanged.
        QCOMPARE(book.sheets.at(1).name, QStringLiteral("Tab_2"));
        QCOMPARE(book.sheets.at(2).name, QString(31, QLatin1Char('L')));
        // The number has to fit within the limit too, so the name is cut further: 29 letters and
        // the two characters of "_2" make 31.
        QCOMPARE(book.sheets.at(3).name, QString(29, QLatin1Char('L')) + QStringLiteral("_2"));
        // The range names follow the sheet names, already shortened and numbered, so they are as
        // unique as the sheets. The area is the same for all four, since each table has two
        // columns and one row.
        QCOMPARE(Nomi(book), (QStringList{"DB_Tab='Tab'!R1C2:R13C8",
                                          "DB_Tab_2='Tab_2'!R1C2:R13C8",
                                          "DB_" + QString(31, 'L') + "='" + QString(31, 'L') +
                                              "'!R1C2:R13C8",
                                          "DB_" + QString(29, 'L') + "_2='" +
                                              QString(29, 'L') + "_2'!R1C2:R13C8"}));
        // The information cells keep the table's own name.
        QCOMPARE(book.sheets.at(1).cells[5][1].value, QStringLiteral("Tab"));
        // All 40 letters are still here, so a table can be recognised by its full name although
        // its sheet name was cut.
        QCOMPARE(book.sheets.at(3).cells[5][1].value, forty);
    }

    // Texts with markup characters, line breaks, a control character, right-to-left marks and
    // a 200-character name; column widths 0; a free text in the hidden flag.
    void awkwardTexts()
    {
        KivCartella document;
        // XML 1.0 does not allow the character 1 even when escaped, so the writer has to replace
        // it; the other characters can all be kept.
        const QString nasty = QStringLiteral("& < > \" ' \u200f\u05d0\u200e line\nbreak \x01 end");
        TipoDefCampo column = Column("Notes", kName, TipoDatoCampo::Text, 0);
        column.Header1 = nasty;
        column.Description = nasty;
        // Property 200 ends up in the ss:Hidden attribute of the column, and its quotes and angle
        // brackets would break the tag if written as they are.
        column.Properties.SetString(200, QStringLiteral("\"<x>\""));
        TipoDefCampo other = Column("Other", kText, TipoDatoCampo::Text, 0);
        // The name is 200 Hebrew letters, each more than one byte in UTF-8, so the length limit
        // has to count characters.
        KDTabDati *table = AddTable(document, 11, QString(200, QChar(0x05d0)), {column, other});
        table->SetProperty(1, nasty);
        SetRows(table, {{{kName, nasty}, {kText, QString(200, QLatin1Char('x'))}}});
        ConvertTo_Parametri options(3);
        options.creaNomiCelle = true;
        options.includiStyleList = true;
        ConvToExcel converter(options);
        const QByteArray bytes = Export(converter, &document, {table});
        QCOMPARE(Xmllint(bytes, m_dir.filePath("awkward.xls")), QString());
        const Cartella book = Leggi(bytes);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QVERIFY(book.sheets.first().name.size() <= 31);
        const QString read = book.sheets.first().cells[12][6].value;
        // The control character comes back as the replacement character; everything else, the line
        // break and the direction marks included, is unchanged.
        QCOMPARE(read, QString(nasty).replace(QChar(1), QChar(QChar::ReplacementCharacter)));
        // A width of 0 is written as 0.00 and does not hide the column by itself; the hidden flag
        // comes from the property alone.
        QVERIFY(bytes.contains("<Column ss:Index=\"6\" ss:Hidden=\"&quot;&lt;x&gt;&quot;\" "
                               "ss:Width=\"0.00\"/>"));
    }

    // The writers only read the books: whatever rows a table holds, the three writers leave
    // every row as it was (the rows' names made for the cell names are gone again), and every
    // file they write stays well formed. Seeded, so a failure repeats.
    void exportsLeaveTheRowsAsTheyWere()
    {
        QRandomGenerator random(20261214);
        // Besides markup characters it holds a control character, a line break and the stop, comma
        // and semicolon that NomeValido treats specially, since these texts also serve as row
        // keys.
        const QString alphabet = QStringLiteral("ab <&>\"'\u00e9\x01\n.,;_");
        for (int round = 0; round < 20; ++round) {
            KivCartella document;
            KDTabDati *table = AddTable(document, 7, QStringLiteral("Round"),
                                        {Column("Key", kName, TipoDatoCampo::Text),
                                         Column("Text", kText, TipoDatoCampo::Text),
                                         Column("Day", kDay, TipoDatoCampo::Date),
                                         Column("Time", kTime, TipoDatoCampo::Time),
                                         Column("Amount", kAmount, TipoDatoCampo::Amount)});
            // Makes the random texts in the first column the source of the row names, so missing,
            // repeated and odd keys all reach the cell names.
            table->SetKeyColumn2(kName);
            QVector<QMap<int, QString>> rows;
            // The upper bound is not included, so a table has 0 to 39 rows; a table without rows
            // must also give a valid file.
            const int count = random.bounded(0, 40);
            for (int r = 0; r < count; ++r) {
                QMap<int, QString> row;
                QString text;
                for (int c = random.bounded(0, 8); c > 0; --c)
                    text += alphabet.at(random.bounded(alphabet.size()));
                // About one row in four has no key, and a third of the others share the key
                // "same", so empty and duplicate names both occur.
                if (random.bounded(4) != 0)
                    row.insert(kName, random.bounded(3) == 0 ? QStringLiteral("same") : text);
                row.insert(kText, text);
                // The years begin before 1900, which includes dates without a cell. Days stop at
                // 28, so every month and year gives a real date.
                if (random.bounded(2) == 0)
                    row.insert(kDay, QStringLiteral("%1%2%3")
                                         .arg(random.bounded(1890, 2100))
                                         .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
                                         .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0')));
                // Each part is padded with zeros to the fixed nine digits; 8:05 becomes 080500000
                // when the seconds are zero.
                if (random.bounded(2) == 0)
                    row.insert(kTime, QStringLiteral("%1%2%3%4")
                                          .arg(random.bounded(24), 2, 10, QLatin1Char('0'))
                                          .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                                          .arg(random.bounded(60), 2, 10, QLatin1Char('0'))
                                          .arg(random.bounded(1000), 3, 10, QLatin1Char('0')));
                if (random.bounded(2) == 0)
                    row.insert(kAmount, QStringLiteral("%1.%2")
                                            .arg(random.bounded(-5000, 5000))
                                            .arg(random.bounded(100), 2, 10, QLatin1Char('0')));
                rows.append(row);
            }
            SetRows(table, rows);
            // Taken before the first export, so that the comparison at the end of the round covers
            // all three writers together.
            const ListaRighe before = table->GetRighe();
            ConvertTo_Parametri options(3);
            options.creaNomiCelle = true;
            options.includiStyleList = true;
            // Rows count from 0 and the range leaves out the first and the last one, so it needs
            // at least three rows: with 3 it is row 1 alone. Smaller tables are exported whole.
            options.soloSelezione = count > 2 && random.bounded(2) == 0;
            options.primaRiga = 1;
            options.ultimaRiga = count - 2;
            ConvToExcel excel(options);
            const QByteArray workbook = Export(excel, &document, {table});
            QCOMPARE(Xmllint(workbook, m_dir.filePath("round.xls")), QString());
            const Cartella book = Leggi(workbook);
            QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
            // One data row per row of the range, from sheet row 12.
            const int written = options.soloSelezione ? count - 2 : count;
            // The information rows are there even for an empty table, which then gives exactly 11.
            QCOMPARE(book.sheets.first().rows.size(), 11 + written);
            ConvToOds ods(ConvertTo_Parametri(7));
            QCOMPARE(Xmllint(Export(ods, &document, {table}), m_dir.filePath("round.xml")),
                     QString());
            ConvertTo_Parametri page(1);
            // Adds the page breaks to the markup that is checked.
            page.conSaltoPagina = true;
            ConvertTabellaToHtml html(page);
            QCOMPARE(Xmllint(Export(html, &document, {table}), m_dir.filePath("round.html"), true),
                     QString());
            // The failure text names round and row; with the fixed seed that is enough to find the
            // same data again.
            for (int i = 0; i < before.GetCount(); ++i)
                QVERIFY2(table->GetRighe().At(i) == before.At(i),
                         qPrintable(QStringLiteral("round %1 row %2").arg(round).arg(i)));
        }
    }

private:
    // Lives as long as the test object and is removed with it. The rounds write to the same file
    // names, so only the files of the last round are left there during the run.
    QTemporaryDir m_dir;
    // Created by init and destroyed by cleanup, so it is null between tests.
    std::unique_ptr<MsgMgr> m_msgs;
};

// No graphical application is created, so the writers have to work without one.
QTEST_GUILESS_MAIN(TestConvToExcel)
#include "tst_convtoexcel.moc"
