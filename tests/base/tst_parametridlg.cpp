// Parameter records: the base fields, their numbered and XML forms, storage in a system-key
// store, and a small record of our own built on them the way every concrete record is.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cdecimal.h"
#include "contcampo.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "parametridlgcc.h"
#include "parametridlgxml.h"
#include "xmlserialiser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>
#include <QTextStream>

#include <memory>

namespace {

// A record as the report and import records are built: own fields, an element named after
// it with the base element as its last child, numbered keys from base+2, command keys, and
// a reset that restores the base first.
class RecordProva : public ParametriDlgXML
{
public:
    // The call to the virtual Reset resolves to RecordProva's own override, because the object
    // already has this type when the body of its constructor runs. An override in a class derived
    // from this one would not be reached from here.
    RecordProva() { Reset(); }

    // A key changes its field just by being present: contains() is asked first because value()
    // also returns an empty text for a missing key, which would wipe the field. The fields without
    // a command key, importo and dettaglio, are left alone.
    void LeggiDaParametriComando(const ParametriComando &parameters) override
    {
        if (parameters.contains(QStringLiteral("cmd_account")))
            conto = parameters.value(QStringLiteral("cmd_account"));
        // toInt() gives 0 for a text that is no number, so a present but empty cmd_level sets the
        // level to 0, not to the default 1.
        if (parameters.contains(QStringLiteral("cmd_level")))
            livello = parameters.value(QStringLiteral("cmd_level")).toInt();
    }
    // The base class takes base+1 for lastPage, so the record's own keys start at base+2. With
    // base 20 the page is read from 21, livello from 22 and conto from 23. importo and dettaglio
    // have no number and keep what they held.
    void LeggiDaContCampo(const ContCampo &fields, int base) override
    {
        ParametriDlgXML::LeggiDaContCampo(fields, base);
        livello = static_cast<int>(fields.GetLong(base + 2));
        fields.GetString(base + 3, conto);
    }
    // Must use the same numbers as LeggiDaContCampo. importo and dettaglio are not written, so a
    // record that went through the numbered form has lost both.
    void ScriviInContCampo(ContCampo &fields, int base) const override
    {
        ParametriDlgXML::ScriviInContCampo(fields, base);
        fields.SetInt(base + 2, livello);
        fields.SetString(base + 3, conto);
    }
    // The values set here repeat the member initialisers, and the two must agree: several tests
    // take a freshly built record as the expected result.
    void Reset() override
    {
        ParametriDlgXML::Reset();
        conto.clear();
        importo = CDecimal();
        dettaglio = true;
        livello = 1;
    }
    // Takes either the parent of a RecordProva element or that element itself. Children that are
    // missing leave their fields as they were, so a caller who wants defaults for them has to
    // start from a reset record.
    void LeggiDaXml(const QDomNode &node) override
    {
        // A null node is no error: the record stays as it is, base fields included.
        if (node.isNull())
            return;
        // For a document <composizioni><RecordProva>... the root is passed and the child is found
        // here. When the RecordProva element itself is passed there is no such child, and the node
        // is read directly.
        QDomNode source = node.firstChildElement(QStringLiteral("RecordProva"));
        if (source.isNull())
            source = node;
        // The fields are looked up right below source. A conto nested in some other child, such as
        // <gruppo><conto>wrong</conto></gruppo>, does not count.
        XmlSerialiser::XmlToString(source, QStringLiteral("conto"), conto);
        XmlSerialiser::XmlToDecimal(source, QStringLiteral("importo"), importo);
        XmlSerialiser::XmlToBool(source, QStringLiteral("dettaglio"), dettaglio);
        XmlSerialiser::XmlToInt(source, QStringLiteral("livello"), livello);
        // The base must be given source, not node: its element is a child of RecordProva, so from
        // the outer node it would not be found and the four base fields would silently keep their
        // old values.
        ParametriDlgXML::LeggiDaXml(source);
    }
    // Returns an element that is not yet part of the caller's document. The tag names are the ones
    // LeggiDaXml looks for, so a name changed here has to change there too.
    QDomElement ScriviInXml() const override
    {
        QDomElement element = NuovoElemento(QStringLiteral("RecordProva"));
        XmlSerialiser::StringToXml(QStringLiteral("conto"), conto, element);
        XmlSerialiser::DecimalToXml(QStringLiteral("importo"), importo, element);
        XmlSerialiser::BoolToXml(QStringLiteral("dettaglio"), dettaglio, element);
        XmlSerialiser::LongToXml(QStringLiteral("livello"), livello, element);
        // The qualified name is needed: a plain ScriviInXml() would call this override again
        // without end.
        const QDomElement base = ParametriDlgXML::ScriviInXml();
        // Appending after the own fields makes the base element the last child, the order that
        // ownFieldsThenBaseElementLast checks.
        if (!base.isNull())
            element.appendChild(base);
        return element;
    }

    // Compares the four base fields through the base operator and then the own ones. A new field
    // has to be added here as well, or the round-trip tests would pass while losing it.
    bool operator==(const RecordProva &other) const
    {
        return ParametriDlgXML::operator==(other) && conto == other.conto &&
               importo == other.importo && dettaglio == other.dettaglio && livello == other.livello;
    }

    // The one text field that travels in all three forms: cmd_account, key base+3 and XML.
    QString conto;
    // Travels in XML alone, as does dettaglio.
    CDecimal importo;
    bool dettaglio = true;
    // Read from cmd_level, from key base+2 and from XML; its default is 1, so a reader that
    // wrongly gives 0 for a missing element is noticed.
    int livello = 1;
};

// QCOMPARE finds this overload by the argument's type and prints its text when two records differ.
// Qt Test frees the result with delete[], hence the copy made by qstrdup.
char *toString(const RecordProva &record)
{
    // The flags print as 1 or 0. conto and importo are filled in by one arg() call with two texts,
    // so a "%6" inside conto would not be taken for the place of importo. The temporary from
    // toUtf8() lives to the end of the whole expression, long enough for qstrdup to copy it.
    return qstrdup(QStringLiteral("RecordProva(lastPage %1, \"%2\", open %3, read-only %4, "
                                  "conto \"%5\", importo %6, dettaglio %7, livello %8)")
                       .arg(record.lastPage)
                       .arg(record.csDescrizioneParametri)
                       .arg(record.apriDialogoImpostazioni)
                       .arg(record.soloLettura)
                       .arg(record.conto, record.importo.ToQString(true))
                       .arg(record.dettaglio)
                       .arg(record.livello)
                       .toUtf8()
                       .constData());
}

// The element as one line of XML, as a caller's document would hold it.
QString Flat(const QDomNode &node)
{
    QString text;
    QTextStream stream(&text);
    // Indent -1 adds no white space at all; with 0 or more, line breaks would enter the text and
    // the exact comparisons would fail.
    node.save(stream, -1);
    return text;
}

// All eight fields differ from their reset values, so a field that is dropped on the way falls
// back to its default and the comparison fails. Tests also call this again to get an untouched
// copy to compare with.
RecordProva FilledRecord()
{
    RecordProva record;
    record.lastPage = 3;
    // Holds characters that XML must escape and a letter outside ASCII, given as its two UTF-8
    // bytes, to catch a wrong escape or encoding.
    record.csDescrizioneParametri = QString::fromUtf8("Saldi <2024> & \"citt\xc3\xa0\"");
    record.apriDialogoImpostazioni = false;
    record.soloLettura = true;
    record.conto = QStringLiteral("1020");
    record.importo = CDecimal(QStringLiteral("-1234.50"));
    record.dettaglio = false;
    record.livello = -2;
    return record;
}

// A caller stores the element in its own document and reads it back from there.
QDomDocument StoreInDocument(const QDomElement &element)
{
    // The document gets a type declaration of the same name, so its written form has one before
    // the root element.
    QDomDocument document(QStringLiteral("composizioni"));
    QDomElement root = document.createElement(QStringLiteral("composizioni"));
    document.appendChild(root);
    // importNode makes a copy that belongs to this document and leaves the original where it was.
    // Without true just the element and its attributes would be copied, and the fields below it
    // would be missing.
    root.appendChild(document.importNode(element, true));
    return document;
}

} // namespace

// Covers the base record by itself: defaults, XML form, numbered form, copying and command keys.
// RecordProva steps in where a derived class matters, as for a null node or a copy.
class TestParametriDlg : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndReset()
    {
        ParametriDlgXML record;
        QCOMPARE(record.lastPage, 0);
        QCOMPARE(record.csDescrizioneParametri, QString());
        QCOMPARE(record.apriDialogoImpostazioni, true);
        QCOMPARE(record.soloLettura, false);

        // Each of the four fields is moved away from its default first, so a field that Reset
        // forgets makes the comparison below fail.
        record.lastPage = 4;
        record.csDescrizioneParametri = QStringLiteral("x");
        record.apriDialogoImpostazioni = false;
        record.soloLettura = true;
        record.Reset();
        QCOMPARE(record, ParametriDlgXML());
    }

    void baseElementHasTheFourChildrenInOrder_data()
    {
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("openSettings");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("expected");
        // False is written as an empty element, not as 0, because the reader takes any text in a
        // flag, even "0", as true.
        QTest::newRow("defaults")
            << 0 << QString() << true << false
            << QStringLiteral("<ParametriDlgCC_default><lastPage>0</lastPage>"
                              "<csDescrizioneParametri/><apriDialogoImpostazioni>1"
                              "</apriDialogoImpostazioni><soloLettura/></ParametriDlgCC_default>");
        QTest::newRow("negative page, markup in the description, read-only")
            << -3 << QStringLiteral("a<b&c") << false << true
            << QStringLiteral("<ParametriDlgCC_default><lastPage>-3</lastPage>"
                              "<csDescrizioneParametri>a&lt;b&amp;c</csDescrizioneParametri>"
                              "<apriDialogoImpostazioni/><soloLettura>1</soloLettura>"
                              "</ParametriDlgCC_default>");
    }
    void baseElementHasTheFourChildrenInOrder()
    {
        QFETCH(int, lastPage);
        QFETCH(QString, description);
        QFETCH(bool, openSettings);
        QFETCH(bool, readOnly);
        QFETCH(QString, expected);
        ParametriDlgXML record;
        record.lastPage = lastPage;
        record.csDescrizioneParametri = description;
        record.apriDialogoImpostazioni = openSettings;
        record.soloLettura = readOnly;
        // The element is compared as one line of text, which fixes the tag names, the order and
        // the form of the flags together. A change to any of them would alter what stored
        // documents look like.
        const QDomElement element = record.ScriviInXml();
        QCOMPARE(element.isNull(), false);
        QCOMPARE(Flat(element), expected);
    }

    // The element in the caller's document keeps all four fields, and so does its file
    // form written and parsed again.
    void baseRoundTrip()
    {
        ParametriDlgXML record;
        record.lastPage = 7;
        record.csDescrizioneParametri = QString::fromUtf8("Conti \xc3\xa9 <x> \"q\" 'a'");
        record.apriDialogoImpostazioni = false;
        record.soloLettura = true;

        const QDomDocument document = StoreInDocument(record.ScriviInXml());
        ParametriDlgXML read;
        // The root is passed, so the base element is found as its child.
        read.LeggiDaXml(document.documentElement());
        QCOMPARE(read, record);

        QDomDocument parsed;
        QVERIFY(parsed.setContent(XmlSerialiser::WriteDoc(document)));
        ParametriDlgXML again;
        // This time the base element itself is passed, and its fields are found right below the
        // node. Both ways in have to give the same record.
        again.LeggiDaXml(parsed.documentElement().firstChildElement());
        QCOMPARE(again, record);
    }

    void readingTheBaseElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("lastPage");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("openSettings");
        QTest::addColumn<bool>("readOnly");
        // Every row starts from a record holding lastPage 9, "old", true, true.
        QTest::newRow("empty elements give false and an empty text")
            << QStringLiteral("<p><ParametriDlgCC_default><lastPage>0</lastPage>"
                              "<csDescrizioneParametri/><apriDialogoImpostazioni/>"
                              "<soloLettura></soloLettura></ParametriDlgCC_default></p>")
            << 0 << QString() << false << false;
        // Without a ParametriDlgCC_default child the node itself is searched. The three fields it
        // does not hold keep the starting values.
        QTest::newRow("no base child: fields right below the node")
            << QStringLiteral("<p><lastPage>5</lastPage></p>") << 5 << QStringLiteral("old") << true
            << true;
        QTest::newRow("no field at all leaves everything")
            << QStringLiteral("<p><other>1</other></p>") << 9 << QStringLiteral("old") << true
            << true;
        QTest::newRow("page abc reads as 0") << QStringLiteral("<p><lastPage>abc</lastPage></p>")
                                             << 0 << QStringLiteral("old") << true << true;
        QTest::newRow("page -3") << QStringLiteral("<p><lastPage>-3</lastPage></p>") << -3
                                 << QStringLiteral("old") << true << true;
        // A flag is judged by whether the element has text. The starting value is also true, so
        // what this row rules out is reading "0" as false.
        QTest::newRow("the text 0 is still true")
            << QStringLiteral("<p><ParametriDlgCC_default><soloLettura>0</soloLettura>"
                              "</ParametriDlgCC_default></p>")
            << 9 << QStringLiteral("old") << true << true;
        // Once the base child is found the search stays inside it: the page is 2, and the 1 beside
        // it is not read.
        QTest::newRow("the base child wins over fields beside it")
            << QStringLiteral("<p><lastPage>1</lastPage><ParametriDlgCC_default><lastPage>2"
                              "</lastPage></ParametriDlgCC_default></p>")
            << 2 << QStringLiteral("old") << true << true;
    }
    void readingTheBaseElement()
    {
        QFETCH(QString, xml);
        QFETCH(int, lastPage);
        QFETCH(QString, description);
        QFETCH(bool, openSettings);
        QFETCH(bool, readOnly);
        QDomDocument document;
        QVERIFY2(document.setContent(xml), qPrintable(xml));
        // apriDialogoImpostazioni is not set below because a new record already has it true, so
        // both flags start true and a false result can come just from the XML.
        ParametriDlgXML record;
        record.lastPage = 9;
        record.csDescrizioneParametri = QStringLiteral("old");
        record.soloLettura = true;
        record.LeggiDaXml(document.documentElement());
        QCOMPARE(record.lastPage, lastPage);
        QCOMPARE(record.csDescrizioneParametri, description);
        QCOMPARE(record.apriDialogoImpostazioni, openSettings);
        QCOMPARE(record.soloLettura, readOnly);
    }

    void nullNodeChangesNothing()
    {
        RecordProva record = FilledRecord();
        record.LeggiDaXml(QDomNode());
        QCOMPARE(record, FilledRecord());
    }

    // A base other than 0 shows that the keys are offset: with base 20 the page has to be found
    // under 21.
    void numberedForm_data()
    {
        QTest::addColumn<int>("base");
        QTest::newRow("base 0") << 0;
        QTest::newRow("base 20") << 20;
    }
    void numberedForm()
    {
        QFETCH(int, base);
        ParametriDlgXML record;
        record.lastPage = 6;
        record.csDescrizioneParametri = QStringLiteral("d");
        record.apriDialogoImpostazioni = false;
        record.soloLettura = true;

        ContCampo fields;
        record.ScriviInContCampo(fields, base);
        // One key for four changed fields: the description and the flags are not written, which is
        // why a record needs its XML form to be kept whole.
        QCOMPARE(fields.count(), 1);
        QCOMPARE(fields.GetLong(base + 1), 6L);

        // Only lastPage travels: the description and both flags keep the reader's values.
        ParametriDlgXML read;
        read.LeggiDaContCampo(fields, base);
        QCOMPARE(read.lastPage, 6);
        QCOMPARE(read.csDescrizioneParametri, QString());
        QCOMPARE(read.apriDialogoImpostazioni, true);
        QCOMPARE(read.soloLettura, false);

        // Page 0 leaves the key out, and a missing key reads as 0 whatever was there.
        record.lastPage = 0;
        ContCampo none;
        record.ScriviInContCampo(none, base);
        QCOMPARE(none.count(), 0);
        read.LeggiDaContCampo(none, base);
        QCOMPARE(read.lastPage, 0);
    }

    // Page 2 is used because page 0 would write no key anyway and the test would prove nothing.
    // With base 32700 the key is 32701, too high to be kept; with base -1 it is 0, too low. Either
    // way the value is dropped without an error.
    void numberedKeysOutsideTheRangeAreNotKept()
    {
        ParametriDlgCC record;
        record.lastPage = 2;
        ContCampo fields;
        record.ScriviInContCampo(fields, 32700);
        QCOMPARE(fields.count(), 0);
        record.ScriviInContCampo(fields, -1); // key 0
        QCOMPARE(fields.count(), 0);
    }

    void numberTooLargeForThePageReadsAsZero()
    {
        ContCampo fields;
        fields.SetString(1, QStringLiteral("4294967297")); // 2^32 + 1 must not wrap to 1
        ParametriDlgCC record;
        // Starting from 5 shows that the 0 comes from reading: a reader that merely skipped the
        // bad number would leave 5.
        record.lastPage = 5;
        record.LeggiDaContCampo(fields, 0);
        QCOMPARE(record.lastPage, 0);
    }

    void copiesShareNothing()
    {
        const RecordProva original = FilledRecord();
        RecordProva copy(original);
        QCOMPARE(copy, original);
        // Writing to the copy's text must not reach the original, although Qt strings share their
        // data until one of them is changed.
        copy.csDescrizioneParametri = QStringLiteral("changed");
        copy.lastPage = 11;
        QCOMPARE(original, FilledRecord());

        RecordProva assigned;
        assigned = original;
        QCOMPARE(assigned, original);
    }

    void commandParameters()
    {
        RecordProva record;
        // The call goes through a reference to the lowest base class, as from code that does not
        // know the concrete record, so it proves that the override is reached.
        ParametriDlgCC &base = record;
        ParametriDlgCC::ParametriComando parameters;
        parameters.insert(QStringLiteral("cmd_account"), QString());
        parameters.insert(QStringLiteral("cmd_unknown"), QStringLiteral("x"));
        record.conto = QStringLiteral("1000");
        base.LeggiDaParametriComando(parameters);
        QCOMPARE(record.conto, QString()); // present with an empty value: it counts
        // cmd_level is not among the parameters, so the level keeps its default.
        QCOMPARE(record.livello, 1);

        // Copying into the base type cuts off RecordProva's own part and its overrides. The base
        // reads none of these keys, so the record has to stay equal.
        ParametriDlgXML plain = FilledRecord();
        const ParametriDlgXML before = plain;
        plain.LeggiDaParametriComando(parameters);
        QCOMPARE(plain, before);
    }
};

// A record written to XML and read back is equal, through the base class's slots too, and
// elements the reader does not know are skipped without costing the known ones.
class TestParametriRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void writtenAndReadBackIsEqual_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("defaults") << false;
        QTest::newRow("every field set") << true;
    }
    void writtenAndReadBackIsEqual()
    {
        QFETCH(bool, filled);
        const RecordProva record = filled ? FilledRecord() : RecordProva();
        // Writing through the base reference must still give the RecordProva element with its own
        // fields, which depends on ScriviInXml being virtual.
        const ParametriDlgXML &asBase = record;
        const QDomDocument document = StoreInDocument(asBase.ScriviInXml());

        QDomDocument parsed;
        QVERIFY(parsed.setContent(XmlSerialiser::WriteDoc(document)));
        RecordProva read;
        // In the row "defaults" conto is written as an empty element and the page as 0. Values
        // left over here show whether the reader really applies them instead of skipping them.
        read.conto = QStringLiteral("garbage");
        read.lastPage = 99;
        ParametriDlgXML &readAsBase = read;
        readAsBase.LeggiDaXml(parsed.documentElement());
        QCOMPARE(read, record);
    }

    void ownFieldsThenBaseElementLast()
    {
        // The record is a temporary that is gone after this statement, while the element remains
        // usable.
        const QDomElement element = FilledRecord().ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("RecordProva"));
        QStringList names;
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            names << child.tagName();
        QCOMPARE(names, QStringList({"conto", "importo", "dettaglio", "livello",
                                     "ParametriDlgCC_default"}));
        // The amount keeps its two decimals and a point as separator, whatever the locale:
        // "-1234.50", not "-1234.5".
        QCOMPARE(element.firstChildElement(QStringLiteral("importo")).text(),
                 QStringLiteral("-1234.50"));
    }

    void unknownElementsAreIgnored()
    {
        // Written by a later version: new fields between and after the known ones, a
        // nested unknown element, and an unknown field inside the base element.
        const QString xml = QString::fromUtf8(
            "<composizione><RecordProva>"
            "<nuovoCampo>7</nuovoCampo><conto>2000</conto>"
            "<gruppo><conto>wrong</conto><livello>99</livello></gruppo>"
            "<importo>15.75</importo><dettaglio/><livello>4</livello>"
            "<ParametriDlgCC_default><lastPage>2</lastPage><colore>red</colore>"
            "<csDescrizioneParametri>Perdite e profitti</csDescrizioneParametri>"
            "<apriDialogoImpostazioni/><soloLettura>1</soloLettura></ParametriDlgCC_default>"
            "<ancoraUno attributo=\"x\"><lastPage>8</lastPage></ancoraUno>"
            "</RecordProva></composizione>");
        QDomDocument document;
        QVERIFY(document.setContent(xml));

        RecordProva read;
        read.LeggiDaXml(document.documentElement());

        RecordProva expected;
        expected.conto = QStringLiteral("2000");
        expected.importo = CDecimal(QStringLiteral("15.75"));
        expected.dettaglio = false;
        // The 99 in <gruppo> comes before the real livello, so a search at any depth that took the
        // first match would give 99. The same goes for lastPage: 2 inside the base element counts,
        // the 8 in <ancoraUno> does not.
        expected.livello = 4;
        expected.lastPage = 2;
        expected.csDescrizioneParametri = QStringLiteral("Perdite e profitti");
        expected.apriDialogoImpostazioni = false;
        expected.soloLettura = true;
        QCOMPARE(read, expected);
    }

    void olderElementLeavesMissingFields()
    {
        // Written before "livello" and the base element existed.
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<RecordProva><conto>3000</conto><importo/></RecordProva>")));
        RecordProva read = FilledRecord();
        read.LeggiDaXml(document.documentElement());
        RecordProva expected = FilledRecord();
        expected.conto = QStringLiteral("3000");
        // Missing and empty differ: <importo/> is there without text and sets the amount to zero,
        // while the absent livello keeps -2 and the absent base element keeps its four fields.
        expected.importo = CDecimal();
        QCOMPARE(read, expected);
    }

    // A dropped scratch document must not take the element with it: the record's element is
    // used long after ScriviInXml returned, and built upon by the subclass.
    void elementOutlivesTheWriter()
    {
        QDomElement element;
        {
            // The record ends with this block. The element is a counted handle on its node, so the
            // copy outside has to keep working without the record.
            const RecordProva record = FilledRecord();
            element = record.ScriviInXml();
        }
        // Adding a child needs the document behind the element to create new nodes, so this would
        // fail if that had gone. The added "extra" is then unknown to the reader and ignored.
        XmlSerialiser::BoolToXml(QStringLiteral("extra"), true, element);
        QCOMPARE(element.lastChildElement().tagName(), QStringLiteral("extra"));
        RecordProva read;
        read.LeggiDaXml(element);
        QCOMPARE(read, FilledRecord());
    }
};

// The record as the row (section, group, empty key) of a document's system-key store.
class TestParametriInDocumento : public QObject
{
    Q_OBJECT

private slots:
    void rowStoreRoundTrip()
    {
        ListaRighe rows;
        RecordProva record = FilledRecord();
        // The result tells whether the store changed: true for the first save, false below when
        // the same content is saved again.
        QCOMPARE(record.SalvaInListaRighe(rows, "CONTA", "RIPORTASALDI", QString()), true);
        QCOMPARE(rows.GetCount(), 1);
        // The same record again changes nothing.
        QCOMPARE(record.SalvaInListaRighe(rows, "CONTA", "RIPORTASALDI", QString()), false);

        RecordProva read;
        QCOMPARE(read.LeggiDaListaRighe(rows, "CONTA", "RIPORTASALDI", QString()), true);
        // The numbered form keeps lastPage and the record's own numbered fields only.
        QCOMPARE(read.lastPage, record.lastPage);
        QCOMPARE(read.conto, record.conto);
        QCOMPARE(read.livello, record.livello);
        QCOMPARE(read.csDescrizioneParametri, QString());

        // No row exists for this other group, so reading gives false and must not touch the
        // record, not even to reset it.
        RecordProva untouched = FilledRecord();
        QCOMPARE(untouched.LeggiDaListaRighe(rows, "CONTA", "RIPRENDISALDI", QString()), false);
        QCOMPARE(untouched, FilledRecord());
    }

    void documentStore()
    {
        RecordProva record = FilledRecord();
        // Without a document both directions answer false and the record stays whole.
        QCOMPARE(record.SalvaInDocumento(nullptr, "CONTA", "RIPORTASALDI"), false);
        QCOMPARE(record.LeggiDaDocumento(nullptr, "CONTA", "RIPORTASALDI"), false);
        QCOMPARE(record, FilledRecord());

        KivCartella document;
        // A new document has no system-key table yet. Saving does not create one: it answers
        // false, and the caller has to call EnsureSystemTable first.
        QCOMPARE(record.SalvaInDocumento(&document, "CONTA", "RIPORTASALDI"), false);
        QCOMPARE(record.LeggiDaDocumento(&document, "CONTA", "RIPORTASALDI"), false);

        document.EnsureSystemTable();
        // The table exists now but holds no row for these keys, so this is still false and the
        // record is unchanged.
        QCOMPARE(record.LeggiDaDocumento(&document, "CONTA", "RIPORTASALDI"), false);
        QCOMPARE(record, FilledRecord());
        QCOMPARE(record.SalvaInDocumento(&document, "CONTA", "RIPORTASALDI"), true);
        QCOMPARE(record.SalvaInDocumento(&document, "CONTA", "RIPORTASALDI"), false);
        // Two saves under the same keys leave one row, so the second did not append a duplicate.
        QCOMPARE(document.GetSystemTable()->GetRighe().GetCount(), 1);

        RecordProva read;
        QCOMPARE(read.LeggiDaDocumento(&document, "CONTA", "RIPORTASALDI"), true);
        QCOMPARE(read.lastPage, 3);
        QCOMPARE(read.conto, QStringLiteral("1020"));
        QCOMPARE(read.livello, -2);
        RecordProva other;
        QCOMPARE(other.LeggiDaDocumento(&document, "CONTA", "RIPRENDISALDI"), false);
        QCOMPARE(other, RecordProva());
    }
};

// QTEST_MAIN serves a single test class. This file has three, so main creates the application
// object itself and passes them to the runner, whose result becomes the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestParametriDlg, TestParametriRoundTrip,
                                   TestParametriInDocumento>(argc, argv);
}

#include "tst_parametridlg.moc"
