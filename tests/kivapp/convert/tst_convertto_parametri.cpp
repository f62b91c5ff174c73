// The export options: the defaults of each format, the letters and names of external commands,
// and the stored element "ArchiviaOpzioni" written and read back.
#include "kivtest.h"

#include "convertto_parametri.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

namespace {

using Flags = QMap<QString, bool>;

// Gathers the six switches that differ between formats, so one comparison covers them all. Map
// equality looks at keys as well as values, so a switch added here needs the same name in the
// expected maps of formatDefaults_data.
Flags Switches(const ConvertTo_Parametri &p)
{
    return {{"conIndice", p.conIndice},
            {"includiFieldList", p.includiFieldList},
            {"soloColonneVisibili", p.soloColonneVisibili},
            {"useStyleSheet", p.useStyleSheet},
            {"shellExecute", p.shellExecute},
            {"esportaComeDati", p.esportaComeDati}};
}

// Gives a null element when the text is not well formed.
QDomElement Parse(const QString &text)
{
    // One document serves all calls, which keeps the returned element's owner alive after the
    // return. The next call replaces the content, so use a result before parsing again.
    static QDomDocument document;
    if (!document.setContent(text))
        return QDomElement();
    return document.documentElement();
}

} // namespace

// Qt Test runs the private slots one after another; a slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once for each row.
class TestConvertToParametri : public QObject
{
    Q_OBJECT
private slots:
    void formatDefaults_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<Flags>("expected");
        // The common defaults: no index, no field list, visible columns only, style sheet,
        // open afterwards, not data only.
        const Flags common{{"conIndice", false},           {"includiFieldList", false},
                           {"soloColonneVisibili", true},  {"useStyleSheet", true},
                           {"shellExecute", true},         {"esportaComeDati", false}};
        // Each format starts from a copy and changes only what sets it apart, so a new common
        // default is entered once.
        Flags html = common;
        html["conIndice"] = true;
        Flags xml = common;
        xml["includiFieldList"] = true;
        xml["soloColonneVisibili"] = false;
        xml["useStyleSheet"] = false;
        // Starts from the XML set, not the common one: field list on, all columns, no style sheet.
        // Only opening the file afterwards differs, so a change to the XML set moves this format
        // too.
        Flags excel = xml;
        excel["shellExecute"] = false;
        Flags text = common;
        text["soloColonneVisibili"] = false;
        text["esportaComeDati"] = true;
        QTest::newRow("1 XHTML") << 1 << html;
        QTest::newRow("2 XML") << 2 << xml;
        QTest::newRow("3 SpreadsheetML") << 3 << excel;
        QTest::newRow("5 PDF") << 5 << common;
        QTest::newRow("6 text") << 6 << text;
        QTest::newRow("7 OpenDocument") << 7 << common;
    }
    void formatDefaults()
    {
        QFETCH(int, formato);
        // QFETCH is a macro, and the comma in QMap<QString, bool> would split its argument in two;
        // the alias Flags avoids that.
        QFETCH(Flags, expected);
        // The constructor alone has to set every default from the format code; nothing else is
        // called before the checks.
        const ConvertTo_Parametri p(formato);
        QCOMPARE(p.tipoFormato, formato);
        QCOMPARE(Switches(p), expected);
        // Fields every format shares.
        QCOMPARE(p.maxNrPeriodi, 36);
        QCOMPARE(p.formatoPagina, QStringLiteral("A4"));
        QCOMPARE(p.primaRiga, -1);
        QCOMPARE(p.ultimaColonna, -1);
        QVERIFY(p.includiStat);
        QVERIFY(p.ricalcolaTutto);
        QVERIFY(p.conProprieta);
        QVERIFY(!p.senzaListe);
        QCOMPARE(p.riservatoIntero, 100);
    }

    // Each row names a command key, its letters and only the flags expected to change. An upper
    // case letter switches on and a lower case one off, and the key decides what a letter means:
    // "b" clears includiStat under export_include but esportaComeDati under export_op_txt.
    void commandParameters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<Flags>("changed");
        // Visible columns are already on in a format 1 record, so "D" confirms that value while
        // "a" turns the style sheet off.
        QTest::newRow("a then D: style sheet off, visible columns on")
            << "export_op_html" << "aD"
            << Flags{{"useStyleSheet", false}, {"soloColonneVisibili", true}};
        QTest::newRow("B and b: lower case wins") << "export_include" << "Bb"
                                                   << Flags{{"includiStat", false}};
        QTest::newRow("recheck off") << "export_include" << "a"
                                     << Flags{{"ricalcolaTutto", false}};
        // The key selects the letter table, not the record's own format: the test applies these
        // letters to an XHTML record and they still take effect.
        QTest::newRow("xml letters, also for another format")
            << "export_op_xml" << "BC"
            << Flags{{"includiViewList", true}, {"esportaComeDati", true}};
        QTest::newRow("excel letters") << "export_op_excel" << "Ad"
                                       << Flags{{"creaNomiCelle", true}, {"proteggiTabelle", false}};
        QTest::newRow("text letters") << "export_op_txt" << "b"
                                      << Flags{{"esportaComeDati", false}};
        // The empty map means that nothing may change: unknown letters are passed over, not
        // reported or mapped to a neighbour.
        QTest::newRow("letters outside the table") << "export_op_txt" << "XyZ!" << Flags{};
    }
    void commandParameters()
    {
        QFETCH(QString, key);
        QFETCH(QString, letters);
        QFETCH(Flags, changed);
        // An XHTML record: esportaComeDati on first, so that "b" has something to clear.
        ConvertTo_Parametri p(1);
        p.esportaComeDati = true;
        // Reads many more flags than a row names, so a letter that touches a neighbouring flag is
        // noticed as well.
        auto all = [](const ConvertTo_Parametri &r) {
            return Flags{{"useStyleSheet", r.useStyleSheet},
                         {"useInternalStyleSheet", r.useInternalStyleSheet},
                         {"embedStyleSheet", r.embedStyleSheet},
                         {"soloColonneVisibili", r.soloColonneVisibili},
                         {"conTableBorder", r.conTableBorder},
                         {"conTitoliColonne", r.conTitoliColonne},
                         {"conSaltoPagina", r.conSaltoPagina},
                         {"esportaComeDati", r.esportaComeDati},
                         {"creaNomiCelle", r.creaNomiCelle},
                         {"creaNomiTabelle", r.creaNomiTabelle},
                         {"usaNomiXML", r.usaNomiXML},
                         {"proteggiTabelle", r.proteggiTabelle},
                         {"includiViewList", r.includiViewList},
                         {"includiStat", r.includiStat},
                         {"ricalcolaTutto", r.ricalcolaTutto}};
        };
        // Taken before the letters are applied; taken later, it would already contain the changes
        // and hide a wrong one. A misspelt flag name in a data row adds an extra entry here and
        // makes the comparison fail.
        Flags expected = all(p);
        for (auto it = changed.cbegin(); it != changed.cend(); ++it)
            expected[it.key()] = it.value();
        p.LeggiDaParametriComando({{key, letters}});
        QCOMPARE(all(p), expected);
    }

    void commandNames()
    {
        ConvertTo_Parametri p(2);
        p.csFileName = QStringLiteral("Books.xml");
        p.csFileNameStyleSheet = QStringLiteral("old.xsl");
        // A key that carries no name must leave both names as they were, rather than empty them.
        p.LeggiDaParametriComando({{"cmd_op", "x"}});
        QCOMPARE(p.csFileName, QStringLiteral("Books.xml"));
        QCOMPARE(p.csFileNameStyleSheet, QStringLiteral("old.xsl"));
        // The names are taken over as given; nothing in this test creates a file missing.xsl, and
        // the name is still kept.
        p.LeggiDaParametriComando({{"cmd_p1", "out.xml"}, {"export_ss", "missing.xsl"}});
        QCOMPARE(p.csFileName, QStringLiteral("out.xml"));
        QCOMPARE(p.csFileNameStyleSheet, QStringLiteral("missing.xsl"));
    }

    // Every stored field comes back; the selection, the title and the other unstored fields
    // keep the values of the record read into.
    void xmlRoundTrip()
    {
        // The values are chosen to differ from the format 1 defaults wherever formatDefaults shows
        // them, such as 12 periods against 36 and A5 against A4. A field dropped on the way would
        // come back as its default and be noticed.
        ConvertTo_Parametri written(1);
        // The ampersand and the blanks check that text survives being placed in an element.
        written.csFileName = QStringLiteral("a & b.html");
        written.csIntestazione1 = QStringLiteral("Left");
        written.csIntestazione2 = QStringLiteral("Right");
        written.csIntestazione3 = QStringLiteral("Third");
        written.shellExecute = false;
        written.conTitoliColonne = false;
        written.conTableBorder = false;
        written.useStyleSheet = false;
        written.useInternalStyleSheet = false;
        written.embedStyleSheet = true;
        written.csFileNameStyleSheet = QStringLiteral("s.css");
        written.includiFieldList = true;
        written.soloColonneVisibili = false;
        written.esportaComeDati = true;
        written.conSaltoPagina = true;
        written.maxNrPeriodi = 12;
        written.includiStyleList = true;
        written.includiViewList = true;
        written.creaNomiCelle = true;
        written.creaNomiTabelle = false;
        written.usaNomiXML = false;
        written.proteggiTabelle = false;
        written.numerazionePagineProgressiva = false;
        written.formatoPagina = QStringLiteral("A5");
        written.conNumeroPagina = false;
        written.conData = false;
        written.includiStat = false;
        written.ricalcolaTutto = false;
        // No element in the order below bears this field's name, yet the value has to come back,
        // so it is checked by itself at the end.
        written.lastPage = 3;
        // Not stored.
        written.soloSelezione = true;
        written.primaRiga = 4;
        written.csTitolo = QStringLiteral("Title");
        // Format 1 starts with the index on, so finding it still on after reading shows that this
        // value was not carried over.
        written.conIndice = false;

        const QDomElement element = written.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("ArchiviaOpzioni"));
        QStringList children;
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        const QStringList order{
            "csFileName", "csIntestazione1", "csIntestazione2", "csIntestazione3",
            "shellExecute", "conTitoliColonne", "conTableBorder", "useStyleSheet",
            "useInternalStyleSheet", "embedStyleSheet", "csFileNameStyleSheet",
            "includiFieldList", "soloColonneVisibili", "esportaComeDati", "conSaltoPagina",
            "maxNrPeriodi", "includiStyleList", "includiViewList", "creaNomiCelle",
            "creaNomiTabelle", "usaNomiXML", "proteggiTabelle", "numerazionePagineProgressiva",
            "formatoPagina", "conNumeroPagina", "conData", "includiStat", "ricalcolaTutto",
            "ParametriDlgCC_default"};
        // Names and order are both compared, so a field added to the writer has to be entered in
        // the list at the same place.
        QCOMPARE(children, order);
        // A switch that is off is stored as an empty element and one that is on as "1"; the
        // element itself is written in both cases.
        QCOMPARE(element.firstChildElement("shellExecute").text(), QString());
        QCOMPARE(element.firstChildElement("embedStyleSheet").text(), QStringLiteral("1"));
        QCOMPARE(element.firstChildElement("maxNrPeriodi").text(), QStringLiteral("12"));

        // A fresh record whose unstored fields hold values of their own, so that the two origins
        // can be told apart after reading.
        ConvertTo_Parametri read(1);
        read.soloSelezione = false;
        read.primaRiga = 9;
        read.csTitolo = QStringLiteral("Mine");
        read.LeggiDaXml(element);
        // Built from the written record, with the unstored fields put back to what the reading
        // record held.
        ConvertTo_Parametri expected = written;
        expected.soloSelezione = false;
        expected.primaRiga = 9;
        expected.csTitolo = QStringLiteral("Mine");
        expected.conIndice = true;
        QDomDocument a, b;
        // Elements have to be put into a document to be turned into text, and they are imported
        // because they come from another one. The two texts cover the stored fields only, hence
        // the separate checks that follow.
        a.appendChild(a.importNode(read.ScriviInXml(), true));
        b.appendChild(b.importNode(expected.ScriviInXml(), true));
        QCOMPARE(a.toString(), b.toString());
        QCOMPARE(read.lastPage, 3);
        QCOMPARE(read.soloSelezione, false);
        QCOMPARE(read.primaRiga, 9);
        QCOMPARE(read.csTitolo, QStringLiteral("Mine"));
        QCOMPARE(read.conIndice, true);
    }

    void xmlReading()
    {
        // Keys directly under the node, without an "ArchiviaOpzioni" child.
        ConvertTo_Parametri p(2);
        p.LeggiDaXml(Parse("<Composition><shellExecute/><csFileName>k.xml</csFileName>"
                           "<maxNrPeriodi>x</maxNrPeriodi></Composition>"));
        // An empty element switches off a flag that is on by default in format 2.
        QVERIFY(!p.shellExecute);
        QCOMPARE(p.csFileName, QStringLiteral("k.xml"));
        // Text that is no number reads as 0; it does not keep the default of 36.
        QCOMPARE(p.maxNrPeriodi, 0);
        // Missing elements leave the fields; a null node changes nothing.
        QVERIFY(p.includiFieldList);
        QVERIFY(p.includiStat);
        p.LeggiDaXml(QDomNode());
        QCOMPARE(p.csFileName, QStringLiteral("k.xml"));
        // Wrapped in its own element.
        ConvertTo_Parametri q(2);
        q.LeggiDaXml(Parse("<Stored><ArchiviaOpzioni><includiStat/>"
                           "<conData>0</conData></ArchiviaOpzioni></Stored>"));
        // An empty element reads as off, whereas one holding "0" reads as on. Off therefore has to
        // be written as an empty element, as ScriviInXml does.
        QVERIFY(!q.includiStat);
        QVERIFY(q.conData);
    }
};

// Runs with a core application only, so nothing tested here may need widgets or a screen.
QTEST_GUILESS_MAIN(TestConvertToParametri)

#include "tst_convertto_parametri.moc"
