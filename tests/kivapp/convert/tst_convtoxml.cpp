// The converter base and the document's XML form: the XML helpers, the head, the tables with
// their field lists, rows and options, escaping of every text (checked by xmllint as an outside
// reader and read back through QXmlQuery), and the columns and rows an export takes.
#include "kivtest.h"

#include "cprogrversion.h"
#include "converttabellatohtml.h"
#include "convtoexcel.h"
#include "convtoxml.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "stileriga.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QUrl>
#include <QXmlQuery>

namespace {

constexpr int kName = 1001;
constexpr int kDay = 1002;
constexpr int kAmount = 1003;

TipoDefCampo XmlColumn(const QString &name, int id, int type)
{
    TipoDefCampo column(name, id, TipoDatoCampo(type), 30);
    return column;
}

// A table of the document with one view (number 1) over the columns.
KDTabDati *AddTable(KivCartella &document, int id, const QString &name,
                    const QVector<TipoDefCampo> &columns, bool withView = true)
{
    auto *table = new KDTabDati(&document, id);
    table->SetIdName(name);
    table->SetPersistent(true);
    table->SetPersistentRows(true);
    StruVista view;
    view.Number = 1;
    view.XmlName = QStringLiteral("Base");
    view.Name = QStringLiteral("Base");
    for (const TipoDefCampo &column : columns)
        view.InsertColumn(column);
    StruTabella structure;
    if (withView)
        structure.StoreView(view);
    else
        structure.AppendColumnsAll(view);
    table->SetStruttura(structure);
    document.AddDataUnit(table);
    return table;
}

void SetRows(KDTabDati *table, const QVector<QMap<int, QString>> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const auto &cells : rows) {
        TipoRiga row;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            row.SetCampo(it.key(), it.value());
        list.AppendRiga(row, false);
    }
    table->SetRighe(list);
}

// The whole file the converter writes for the tables, as the export driver drives it.
QByteArray Export(ConvertTabellaTo &converter, KivCartella *document,
                  const QVector<KDTabDati *> &tables)
{
    for (KDTabDati *table : tables) {
        QString text;
        QTextStream out(&text);
        if (!converter.ScriviTabella(out, table, 0))
            return QByteArray("failed");
        out.flush();
        converter.AggiungiTesto(text);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!converter.ScriviFile(buffer, document))
        return QByteArray("failed");
    return buffer.data();
}

QString Helper(const std::function<void(QTextStream &)> &write)
{
    QString text;
    QTextStream out(&text);
    write(out);
    out.flush();
    return text;
}

QStringList Query(const QString &path, const QString &expression)
{
    QXmlQuery query;
    query.setQuery(QStringLiteral("doc('%1')%2")
                       .arg(QUrl::fromLocalFile(path).toString(), expression));
    QStringList result;
    if (!query.isValid() || !query.evaluateTo(&result))
        return {QStringLiteral("query failed")};
    return result;
}

} // namespace

class TestConvToXml : public QObject
{
    Q_OBJECT
private slots:
    // The driver hands over texts of any length, cut wherever it flushes: the file holds
    // them in order as UTF-8, a surrogate pair cut between two texts written whole.
    // Written as they come (straight to the device from the start) or kept until the end,
    // the bytes are the same.
    void textsWrittenInOrderAsUtf8_data()
    {
        QTest::addColumn<bool>("streamed");
        QTest::newRow("kept") << false;
        QTest::newRow("streamed") << true;
    }
    void textsWrittenInOrderAsUtf8()
    {
        QFETCH(bool, streamed);
        ConvertTabellaTo converter{ConvertTo_Parametri(2)};
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        converter.AggiungiTesto(QString::fromUtf8("\xc3\xa9t\xc3\xa9 "));
        if (streamed)
            QVERIFY(converter.IniziaScrittura(buffer, nullptr));
        converter.AggiungiTesto(QString());
        converter.AggiungiTesto(QStringLiteral("a") + QChar(0xD83D));
        converter.AggiungiTesto(QChar(0xDE00) + QStringLiteral("b"));
        converter.AggiungiTesto(QString(3 << 20, QLatin1Char('x')));
        QVERIFY(converter.ScriviFile(buffer, nullptr));
        // U+1F600 is F0 9F 98 80 in UTF-8.
        const QByteArray expected = QByteArray("\xc3\xa9t\xc3\xa9 a\xf0\x9f\x98\x80" "b") +
                                    QByteArray(3 << 20, 'x');
        QCOMPARE(buffer.data().size(), expected.size());
        QVERIFY(buffer.data() == expected);
    }

    // Every kind of character, one, two, three and four bytes long, and halves of surrogate
    // pairs standing alone (which Qt writes in its own way): straight to the device or kept,
    // each text comes out as Qt's own conversion writes it.
    void streamedTextsAreQtsUtf8()
    {
        const QString texts[] = {
            QString::fromUtf8("plain <ascii> & \"quotes\"\n"),
            QString::fromUtf8("Z\xc3\xbcrich \xc3\x9f \xd0\x96 \xe2\x82\xac \xe4\xb8\xad "
                              "\xef\xbf\xbd \xf0\x9d\x84\x9e \xf4\x8f\xbf\xbf"),
            QStringLiteral("lone ") + QChar(0xDC00) + QStringLiteral(" low"),
            QStringLiteral("high ") + QChar(0xD800) + QStringLiteral(" alone"),
            QString(QChar(0x7F)) + QChar(0x80) + QChar(0x7FF) + QChar(0x800) + QChar(0xFFFF),
        };
        QByteArray expected;
        for (const QString &text : texts)
            expected += text.toUtf8();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ConvertTabellaTo converter{ConvertTo_Parametri(2)};
        QVERIFY(converter.IniziaScrittura(buffer, nullptr));
        for (const QString &text : texts)
            converter.AggiungiTesto(text);
        QVERIFY(converter.ScriviFile(buffer, nullptr));
        QVERIFY(buffer.data() == expected);
    }

    // A driver that hands every text over may let a long table go in slices: the file is
    // the same, byte for byte, as the one written from the whole text, for each writer that
    // slices. 30,000 rows of about 60 characters each are well past one slice.
    void slicedHandoverWritesTheSameBytes_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("xhtml") << 1;
        QTest::newRow("xml") << 2;
        QTest::newRow("spreadsheet") << 3;
    }
    void slicedHandoverWritesTheSameBytes()
    {
        QFETCH(int, format);
        KivCartella document;
        document.SetVersionCreated(QStringLiteral("6.0.5"));
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text),
                                     XmlColumn("Day", kDay, TipoDatoCampo::Date)});
        QVector<QMap<int, QString>> rows;
        for (int r = 0; r < 30000; ++r) {
            // A character outside the basic plane in every row: slices may end anywhere.
            const QString name =
                QStringLiteral("Row %1 ").arg(r) + QString::fromUtf8("\xf0\x9f\x98\x80 & <x>");
            rows.append({{kName, name}, {kDay, QStringLiteral("20240131")}});
        }
        SetRows(table, rows);
        const auto write = [&](bool sliced) {
            std::unique_ptr<ConvertTabellaTo> converter;
            const ConvertTo_Parametri options(format);
            if (format == 1)
                converter = std::make_unique<ConvertTabellaToHtml>(options);
            else if (format == 2)
                converter = std::make_unique<ConvToXml>(options);
            else
                converter = std::make_unique<ConvToExcel>(options);
            converter->ConsegnaParziale(sliced);
            return Export(*converter, &document, {table, table});
        };
        const QByteArray whole = write(false);
        QVERIFY(whole.size() > 3 * (1 << 20));
        QVERIFY(whole.count("\xf0\x9f\x98\x80") >= 60000);
        const QByteArray sliced = write(true);
        QCOMPARE(sliced.size(), whole.size());
        QVERIFY(sliced == whole);
        if (format == 2) {
            // Straight to the device, as the export driver writes the XML form.
            ConvToXml converter{ConvertTo_Parametri(format)};
            QVERIFY(converter.ScriveInOrdine());
            converter.ConsegnaParziale(true);
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(converter.IniziaScrittura(buffer, &document));
            for (int i = 0; i < 2; ++i) {
                QString text;
                QTextStream out(&text);
                QVERIFY(converter.ScriviTabella(out, table, 0));
                out.flush();
                converter.AggiungiTesto(text);
            }
            QVERIFY(converter.ScriviFile(buffer, &document));
            QCOMPARE(buffer.data().size(), whole.size());
            QVERIFY(buffer.data() == whole);
        }
    }

    void helpers()
    {
        QCOMPARE(ConvertTabellaTo::RiferimentoFoglioStile(QStringLiteral("C:\\styles\\a.xsl")),
                 QStringLiteral("\"file:///C:/styles/a.xsl\""));
        QCOMPARE(ConvertTabellaTo::RiferimentoFoglioStile(QStringLiteral("http://h/a.xsl")),
                 QStringLiteral("\"http://h/a.xsl\""));
        QCOMPARE(ConvertTabellaTo::RiferimentoFoglioStile(QString()), QStringLiteral("\"\""));
        using C = ConvertTabellaTo;
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElemento(o, "Tag", QString(), true); }),
                 QStringLiteral("<Tag/>\n"));
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElemento(o, "Tag", QString(), false); }),
                 QString());
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElemento(o, QString(), "x", true); }),
                 QString());
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElemento(o, "T", "a<b", false); }),
                 QStringLiteral("<T>a&lt;b</T>\n"));
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElementoInt(o, "N", 0, false); }),
                 QString());
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElementoInt(o, "N", 0, true); }),
                 QStringLiteral("<N>0</N>\n"));
        QCOMPARE(Helper([](QTextStream &o) { C::ScriviElementoInt(o, "N", -3, false); }),
                 QStringLiteral("<N>-3</N>\n"));
        QCOMPARE(Helper([](QTextStream &o) {
                     C::ApriElemento(o, "A");
                     C::ElementoVuoto(o, "B");
                     C::ChiudiElemento(o, "A");
                 }),
                 QStringLiteral("<A>\n<B/>\n</A>\n"));
        // Every character XML cannot carry becomes U+FFFD; a surrogate pair stays.
        const QString pair = QString::fromUcs4(U"\U0001F600");
        QCOMPARE(ConvertTabellaTo::TestoXml(QStringLiteral("a\x01") + QChar(0xFFFE) + pair +
                                            QChar(0xD800) + QStringLiteral("\t'\"")),
                 QStringLiteral("a\uFFFD\uFFFD") + pair +
                     QStringLiteral("\uFFFD\t&apos;&quot;"));
    }

    // The form of one table with the defaults of format 2, line by line.
    void defaultForm()
    {
        KivCartella document;
        document.SetVersionCreated(QStringLiteral("6.0.5"));
        KDTabDati *table = AddTable(document, 7, QStringLiteral("Tab"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text),
                                     XmlColumn("Day", kDay, TipoDatoCampo::Date)});
        SetRows(table, {{{kName, "A & B"}, {kDay, "20240131"}}});
        ConvToXml converter{ConvertTo_Parametri(2)};
        const QString text = QString::fromUtf8(Export(converter, &document, {table}));
        const QString head = QStringLiteral("<?xml version=\"1.0\"?>\n"
                                            "<AC2 version=\"1.0\">\n"
                                            "<DocumentProperties><Version>%1</Version>\n"
                                            "<VersionCreated>6.0.5</VersionCreated>\n"
                                            "\n"
                                            "</DocumentProperties>\n"
                                            "<Table ID=\"Tab\">\n"
                                            "<Name>Tab</Name>\n"
                                            "<IDNumber>7</IDNumber>\n"
                                            "<Header>Tab</Header>\n"
                                            "<FieldList>\n"
                                            "<Field ID=\"Name\">\n"
                                            "<Sequence>1</Sequence>\n"
                                            "<Number>1001</Number>\n"
                                            "<Name>Name</Name>\n"
                                            "<Datatype>String</Datatype>\n")
                                 .arg(GetProgramVersionString());
        QVERIFY2(text.startsWith(head), qPrintable(text.left(600)));
        QVERIFY(text.contains(QLatin1String("<Field ID=\"Day\">\n<Sequence>2</Sequence>\n"
                                            "<Number>1002</Number>\n<Name>Day</Name>\n"
                                            "<Datatype>Date</Datatype>\n")));
        QVERIFY(!text.contains(QLatin1String("<ViewList>")));
        QVERIFY(!text.contains(QLatin1String("<Styles>")));
        QVERIFY(text.endsWith(QLatin1String("</FieldList>\n"
                                            "<RowList>\n"
                                            "<Row ID=\"1\">\n"
                                            "<Name>A &amp; B</Name>\n"
                                            "<Day>2024-01-31</Day>\n"
                                            "</Row>\n"
                                            "</RowList>\n"
                                            "</Table>\n"
                                            "</AC2>")));
        // A stored date that names no day is left out, like an empty value.
        SetRows(table, {{{kName, "x"}, {kDay, "20241340"}}, {{kDay, "00010101"}}});
        ConvToXml again{ConvertTo_Parametri(2)};
        const QString dates = QString::fromUtf8(Export(again, &document, {table}));
        QVERIFY(dates.contains(QLatin1String("<Row ID=\"1\">\n<Name>x</Name>\n</Row>\n")));
        QVERIFY(dates.contains(QLatin1String("<Row ID=\"2\">\n<Day>0001-01-01</Day>\n</Row>\n")));
        SetRows(table, {{{kName, "A & B"}, {kDay, "20240131"}}});
        // The stored rows are as they were.
        QString day;
        QVERIFY(table->GetCampo(0, kDay, day));
        QCOMPARE(day, QStringLiteral("20240131"));
    }

    void options()
    {
        KivCartella document;
        KDTabDati *one = AddTable(document, 8, QStringLiteral("One"),
                                  {XmlColumn("Only", kName, TipoDatoCampo::Text)});
        QVector<QMap<int, QString>> rows;
        for (int i = 1; i <= 7; ++i)
            rows.append({{kName, QStringLiteral("r%1").arg(i)}});
        SetRows(one, rows);

        // One column: no field list, the cells all the same.
        {
            ConvToXml converter{ConvertTo_Parametri(2)};
            const QString text = QString::fromUtf8(Export(converter, &document, {one}));
            QVERIFY(!text.contains(QLatin1String("<FieldList>")));
            QVERIFY(text.contains(QLatin1String("<Row ID=\"7\">\n<Only>r7</Only>\n</Row>\n")));
        }
        // A selection from the fifth row: the IDs stay the rows' indexes in the table.
        {
            ConvertTo_Parametri p(2);
            p.soloSelezione = true;
            p.primaRiga = 4;
            p.ultimaRiga = 40;
            ConvToXml converter(p);
            const QString text = QString::fromUtf8(Export(converter, &document, {one}));
            QVERIFY(text.contains(QLatin1String("<RowList>\n<Row ID=\"5\">\n<Only>r5</Only>")));
            QCOMPARE(text.count(QLatin1String("<Row ID=")), 3);
            QCOMPARE(p.primaRiga, 4); // the caller's record is not touched
        }
        // Styles: twenty, from Default (10 points) to s14bi, each "<Style  ID=".
        {
            ConvertTo_Parametri p(2);
            p.includiStyleList = true;
            ConvToXml converter(p);
            const QString text = QString::fromUtf8(Export(converter, &document, {}));
            QCOMPARE(text.count(QLatin1String("<Style  ID=\"")), 20);
            QCOMPARE(text.count(QLatin1String("<Style")), 21);
            QVERIFY(text.contains(QLatin1String(
                "<Styles>\n<Style  ID=\"Default\">\n<Size>10</Size>\n</Style>\n"
                "<Style  ID=\"s0b\">\n<Size>10</Size>\n<Bold>1</Bold>\n</Style>\n")));
            QVERIFY(text.contains(QLatin1String("<Style  ID=\"s8\">\n<Size>8</Size>\n")));
            QVERIFY(text.endsWith(QLatin1String(
                "<Style  ID=\"s14bi\">\n<Size>14</Size>\n<Bold>1</Bold>\n<Italic>1</Italic>\n"
                "</Style>\n</Styles>\n</AC2>")));
        }
        // Data only: the table right after the root, holding its rows alone.
        {
            ConvertTo_Parametri p(2);
            p.esportaComeDati = true;
            ConvToXml converter(p);
            const QString text = QString::fromUtf8(Export(converter, &document, {one}));
            QVERIFY(text.startsWith(QLatin1String(
                "<?xml version=\"1.0\"?>\n<AC2 version=\"1.0\">\n<Table ID=\"One\">\n<RowList>\n")));
            QVERIFY(!text.contains(QLatin1String("<Name>")));
        }
        // No table: head and tail; a style sheet named gives its processing instruction.
        {
            ConvertTo_Parametri p(2);
            p.esportaComeDati = true;
            p.csFileNameStyleSheet = QStringLiteral("C:\\x&y.xsl");
            ConvToXml converter(p);
            QCOMPARE(QString::fromUtf8(Export(converter, &document, {})),
                     QStringLiteral("<?xml version=\"1.0\"?>\n"
                                    "<?xml-stylesheet type=\"text/xsl\" "
                                    "href=\"file:///C:/x&amp;y.xsl\"?>\n"
                                    "<AC2 version=\"1.0\">\n</AC2>"));
        }
    }

    // Row members: a unit with a quote escaped, base row 0 not written, the other row fields.
    void rowsAndAttributes()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 9, QStringLiteral("Rows"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text),
                                     XmlColumn("Amount", kAmount, TipoDatoCampo::Amount)});
        table->SetProperty(10, QStringLiteral("A\"B"));
        table->SetProperty(1, QStringLiteral("2024"));
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        TipoRiga first;
        first.SetCampo(kAmount, QStringLiteral("12.50"));
        first.SetRigaOrigine(0);
        first.SetStile(StileRiga::MakeCode(120, true, false));
        first.SetFlag(1);
        first.SetStato(2);
        first.SetCampo(3, QStringLiteral("SECTION_HEADER"));
        list.AppendRiga(first, true);
        TipoRiga second;
        second.SetCampo(kName, QStringLiteral("x"));
        list.AppendRiga(second, true);
        table->SetRighe(list);

        ConvToXml converter{ConvertTo_Parametri(2)};
        const QString text = QString::fromUtf8(Export(converter, &document, {table}));
        QVERIFY(text.contains(QLatin1String("<Table ID=\"Rows\" Unit=\"A&quot;B\" Period=\"2024\">\n")));
        QVERIFY2(text.contains(QLatin1String("<Row ID=\"1\">\n<Unique>1</Unique>\n"
                                             "<NewPage>1</NewPage>\n"
                                             "<Error>2</Error>\n<Style>s12b</Style>\n"
                                             "<SectionHeader>1</SectionHeader>\n"
                                             "<Amount>12.50</Amount>\n</Row>\n")),
                 qPrintable(text));
        QVERIFY(text.contains(QLatin1String("<Row ID=\"2\">\n<Unique>2</Unique>\n<Name>x</Name>\n</Row>\n")));
    }

    // The base row of a row: the table engine keeps -1 for none, and the XML form writes it
    // only from 1 on, so a row with base row 0 or none carries no BaseRow element.
    void baseRowWrittenFromOne_data()
    {
        QTest::addColumn<int>("baseRow");
        QTest::addColumn<QString>("element");
        QTest::newRow("none") << -1 << QString();
        QTest::newRow("zero") << 0 << QString();
        QTest::newRow("one") << 1 << QStringLiteral("<BaseRow>1</BaseRow>\n");
        QTest::newRow("twelve") << 12 << QStringLiteral("<BaseRow>12</BaseRow>\n");
    }
    void baseRowWrittenFromOne()
    {
        QFETCH(int, baseRow);
        QFETCH(QString, element);
        KivCartella document;
        KDTabDati *table = AddTable(document, 9, QStringLiteral("Rows"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text)});
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        TipoRiga row;
        row.SetCampo(kName, QStringLiteral("x"));
        row.SetRigaOrigine(baseRow);
        list.AppendRiga(row, true);
        table->SetRighe(list);

        ConvToXml converter{ConvertTo_Parametri(2)};
        const QString text = QString::fromUtf8(Export(converter, &document, {table}));
        const QString expected = QStringLiteral("<Row ID=\"1\">\n<Unique>1</Unique>\n") + element +
                                 QStringLiteral("<Name>x</Name>\n</Row>\n");
        QVERIFY2(text.contains(expected), qPrintable(text));
        QCOMPARE(text.count(QLatin1String("<BaseRow>")), element.isEmpty() ? 0 : 1);
    }

    // Texts holding markup characters, line breaks, a control character and other scripts:
    // xmllint accepts the file and QXmlQuery reads the same values back (the control as U+FFFD).
    void awkwardTextsReadBack()
    {
        KivCartella document;
        const QString nasty = QStringLiteral("& < > \" ' \u00e9\u4e2d\u0416");
        TipoDefCampo column = XmlColumn("Notes", kName, TipoDatoCampo::Text);
        column.Name = nasty;
        column.Header1 = nasty;
        column.Description = QStringLiteral("line\nbreak");
        KDTabDati *table = AddTable(document, 11, nasty,
                                    {column, XmlColumn("Day", kDay, TipoDatoCampo::Date)});
        table->SetXmlName(QStringLiteral("T&\"<x>"));
        table->SetProperty(10, nasty);
        const QStringList cells{nasty, QStringLiteral("two\nlines\r\nand CR"),
                                QStringLiteral("ctl\x01here")};
        QVector<QMap<int, QString>> rows;
        for (const QString &cell : cells)
            rows.append({{kName, cell}});
        SetRows(table, rows);

        ConvertTo_Parametri p(2);
        p.includiViewList = true;
        p.includiStyleList = true;
        ConvToXml converter(p);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("awkward.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Export(converter, &document, {table}));
        }
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("xmllint is not installed: scripts/install-deps.sh installs it for the tests");
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), path});
        QVERIFY(lint.waitForFinished(-1));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());

        QCOMPARE(Query(path, "/AC2/Table/@ID/string()"), QStringList{"T&\"<x>"});
        QCOMPARE(Query(path, "/AC2/Table/@Unit/string()"), QStringList{nasty});
        QCOMPARE(Query(path, "/AC2/Table/Name/string()"), QStringList{nasty});
        QCOMPARE(Query(path, "/AC2/Table/FieldList/Field[1]/Header1/string()"),
                 QStringList{nasty});
        // An XML reader turns CR LF into LF.
        QCOMPARE(Query(path, "/AC2/Table/RowList/Row/Notes/string()"),
                 (QStringList{nasty, QStringLiteral("two\nlines\nand CR"),
                              QStringLiteral("ctl\uFFFDhere")}));
        QCOMPARE(Query(path, "/AC2/Table/ViewList/View/FieldList/Field[1]/Description/string()"),
                 QStringList{QStringLiteral("line\nbreak")});
    }

    // A user column may be named with a digit first; XML names may not start so, and a file
    // with such a tag is refused by every reader. The tag gets a leading underscore.
    void digitFirstColumnNameStaysWellFormed()
    {
        KivCartella document;
        KDTabDati *table = AddTable(document, 12, QStringLiteral("Years"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text),
                                     XmlColumn("2024", kAmount, TipoDatoCampo::Text)});
        SetRows(table, {{{kName, "a"}, {kAmount, "x"}}});
        ConvertTo_Parametri p(2);
        ConvToXml converter(p);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("years.xml"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Export(converter, &document, {table}));
        }
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        if (xmllint.isEmpty())
            QFAIL("xmllint is not installed: scripts/install-deps.sh installs it for the tests");
        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), path});
        QVERIFY(lint.waitForFinished(-1));
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
        QCOMPARE(Query(path, "/AC2/Table/RowList/Row/_2024/string()"), QStringList{"x"});
        QCOMPARE(Query(path, "/AC2/Table/RowList/Row/Name/string()"), QStringList{"a"});
    }

    // The columns an export takes through a view, visible ones only or all of the table.
    void columnsToExport()
    {
        KivCartella document;
        TipoDefCampo hidden = XmlColumn("Hidden", kAmount, TipoDatoCampo::Amount);
        hidden.Visible = false;
        KDTabDati *table = AddTable(document, 12, QStringLiteral("Cols"),
                                    {XmlColumn("Name", kName, TipoDatoCampo::Text), hidden,
                                     XmlColumn("Day", kDay, TipoDatoCampo::Date)});
        // A second view showing Day first with its own header; it is not the current one.
        StruTabella structure = table->GetStruttura();
        StruVista second;
        second.Number = 2;
        TipoDefCampo day = XmlColumn("Day", kDay, TipoDatoCampo::Date);
        day.Header1 = QStringLiteral("When");
        second.InsertColumn(day);
        second.InsertColumn(XmlColumn("Name", kName, TipoDatoCampo::Text));
        structure.InsertViewAt(1, second);
        table->SetStruttura(structure);
        auto ids = [](const StruVista &columns) {
            QList<int> list;
            for (int i = 0; i < columns.GetCount(); ++i)
                list << columns.At(i).Number;
            return list;
        };
        ConvertTo_Parametri visible(1);
        QCOMPARE(ids(ConvToXml(visible).ColonneDaEsportare(table, 0)), (QList<int>{kName, kDay}));
        QCOMPARE(ids(ConvToXml(visible).ColonneDaEsportare(table, 2)), (QList<int>{kDay, kName}));
        QCOMPARE(ids(ConvToXml(visible).ColonneDaEsportare(table, 99)), (QList<int>{kName, kDay}));
        QCOMPARE(ids(ConvToXml(visible).ColonneDaEsportare(nullptr, 0)), QList<int>());
        ConvertTo_Parametri all(2);
        const StruVista every = ConvToXml(all).ColonneDaEsportare(table, 2);
        QCOMPARE(ids(every), (QList<int>{kName, kAmount, kDay}));

        // Without views the table's column list stands for any view.
        KDTabDati *bare = AddTable(document, 13, QStringLiteral("Bare"),
                                   {XmlColumn("Name", kName, TipoDatoCampo::Text), hidden},
                                   false);
        QCOMPARE(bare->GetStruttura().GetViewCount(), 0);
        QCOMPARE(ids(ConvToXml(all).ColonneDaEsportare(bare, 5)), (QList<int>{kName, kAmount}));
        QCOMPARE(ids(ConvToXml(visible).ColonneDaEsportare(bare, 5)), QList<int>{kName});

        // NomeTabella: the XML name, period and unit.
        table->SetProperty(1, QStringLiteral("2024"));
        table->SetProperty(10, QStringLiteral("EUR"));
        QCOMPARE(ConvToXml(all).NomeTabella(*table, true), QStringLiteral("Cols_2024_EUR"));
    }
};

QTEST_GUILESS_MAIN(TestConvToXml)
#include "tst_convtoxml.moc"
