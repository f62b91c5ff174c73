// The XML form of single values: one child element per value, how readers treat empty and
// missing elements, and the single declaration of a written document.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cdecimal.h"
#include "xmlserialiser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomProcessingInstruction>
#include <QTest>

namespace {

// Checks how XmlSerialiser turns single values into child elements and back, and how it writes a
// whole document. Writer tests build an empty tree with MakeDocument, append values below its root
// and inspect the resulting nodes in memory. Reader tests parse literal XML and run tables in
// which a variable is preset, read into and compared, so a value that was reset can be told from
// one left alone. The second class adds unreadable texts, doubles and the exact bytes WriteDoc
// gives. Apart from this shared fragment, each test builds its own data, so the order of tests
// does not matter. main runs both classes in one program.
const char *const Body =
    "<string><value1>Testo &lt;\xc3\xa9\xc3\xbc\xc3\xa8&gt;</value1><value2></value2>"
    "<value3/></string>";

// The name passed to the QDomDocument constructor only sets the document type, it does not create
// an element. The root is therefore appended by hand; without it documentElement() would be null
// and the writer tests would have no real parent to write below.
QDomDocument MakeDocument(const QString &name)
{
    QDomDocument document(name);
    document.appendChild(document.createElement(name));
    return document;
}

} // namespace

// Qt Test runs each private slot as a test of its own, so a new check needs only a new slot here.
// QCOMPARE and QVERIFY leave the slot at the first failure: in the table loops below, the rows
// after a failing one are not tried.
class TestXmlSerialiser : public QObject
{
    Q_OBJECT

private slots:
    void WriteDoc()
    {
        // The same body under a full declaration, one without an encoding, and none at all.
        // Whatever the source had, the written text must hold exactly one declaration: neither a
        // second one put before the document's own, nor none when it had none.
        const QByteArray sources[] = {
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + Body,
            QByteArray("<?xml version=\"1.0\" ?>") + Body,
            QByteArray(Body),
        };
        for (const QByteArray &source : sources) {
            QDomDocument document;
            QVERIFY2(document.setContent(source), source.constData());
            const QString written = QString::fromUtf8(XmlSerialiser::WriteDoc(document));
            QCOMPARE(written.count(QLatin1String("<?xml")), 1);
            // The searched text matches both the opening and the closing tag, so two hits mean
            // that the element was written once, with its content between the tags.
            QCOMPARE(written.count(QLatin1String("value1>")), 2);
        }
    }

    void BoolToXml()
    {
        QDomDocument document = MakeDocument(QStringLiteral("bool"));
        QDomElement root = document.documentElement();
        XmlSerialiser::BoolToXml(QStringLiteral("bool-1"), true, root);
        XmlSerialiser::BoolToXml(QStringLiteral("bool-2"), false, root);

        const QDomElement first = root.firstChildElement(QStringLiteral("bool-1"));
        QCOMPARE(first.isNull(), false);
        QCOMPARE(first.text().isEmpty(), false);
        // False still gets an element, but one without text. XmlToBool below expects an empty
        // element to read as false and a missing one to leave the variable alone, so leaving the
        // element out would lose the false.
        const QDomElement second = root.firstChildElement(QStringLiteral("bool-2"));
        QCOMPARE(second.isNull(), false);
        QCOMPARE(second.text().isEmpty(), true);

        // A null node as parent has no result to compare: the call only has to return without
        // crashing. The other writer tests end in the same way.
        XmlSerialiser::BoolToXml(QStringLiteral("valueX"), false, QDomNode());
    }

    void DecimalToXml()
    {
        QDomDocument document = MakeDocument(QStringLiteral("decimal"));
        QDomElement root = document.documentElement();
        XmlSerialiser::DecimalToXml(QStringLiteral("dec-1"), CDecimal(1.25), root);
        XmlSerialiser::DecimalToXml(QStringLiteral("dec-2"), CDecimal(-5.0), root);
        XmlSerialiser::DecimalToXml(QStringLiteral("dec-3"), CDecimal(0.0), root);

        const struct
        {
            const char *name;
            const char *expected;
        } rows[] = {{"dec-1", "1.25"}, {"dec-2", "-5.00"}, {"dec-3", "0"}};
        for (const auto &row : rows) {
            const QDomElement element = root.firstChildElement(QLatin1String(row.name));
            QCOMPARE(element.isNull(), false);
            // The text is parsed back before the comparison, so the rows fix the value and not its
            // spelling: -5.0 is compared with a decimal made from "-5.00".
            CDecimal read;
            read.SetQString(element.text());
            QCOMPARE(read, CDecimal(row.expected));
        }

        XmlSerialiser::DecimalToXml(QStringLiteral("valueX"), CDecimal(), QDomNode());
    }

    void StringToXml()
    {
        QDomDocument document = MakeDocument(QStringLiteral("string"));
        QDomElement root = document.documentElement();
        // Contains the characters XML reserves for markup, both kinds of quote and accented
        // letters in UTF-8. The comparison below is made on the tree in memory, where text() gives
        // the unescaped string; no serialised output is involved.
        const QString marked = QString::fromUtf8("Testo <\xc3\xa9\xc3\xbc\xc3\xa8> :?-&%\"'");
        XmlSerialiser::StringToXml(QStringLiteral("string-1"), QStringLiteral("Testo 1"), root);
        XmlSerialiser::StringToXml(QStringLiteral("string-2"), marked, root);

        const QDomElement first = root.firstChildElement(QStringLiteral("string-1"));
        QCOMPARE(first.isNull(), false);
        QCOMPARE(first.text(), QStringLiteral("Testo 1"));
        const QDomElement second = root.firstChildElement(QStringLiteral("string-2"));
        QCOMPARE(second.isNull(), false);
        QCOMPARE(second.text(), marked);

        XmlSerialiser::StringToXml(QStringLiteral("valueX"), QStringLiteral("test"), QDomNode());
    }

    void liToXml()
    {
        QDomDocument document = MakeDocument(QStringLiteral("long"));
        QDomElement root = document.documentElement();
        XmlSerialiser::LongToXml(QStringLiteral("long-1"), 1003, root);
        XmlSerialiser::LongToXml(QStringLiteral("long-2"), -34, root);
        XmlSerialiser::LongToXml(QStringLiteral("long-3"), 0, root);

        const struct
        {
            const char *name;
            int expected;
        } rows[] = {{"long-1", 1003}, {"long-2", -34}, {"long-3", 0}};
        for (const auto &row : rows) {
            const QDomElement element = root.firstChildElement(QLatin1String(row.name));
            QCOMPARE(element.isNull(), false);
            // toInt() gives 0 for an empty text as well, so the long-3 row holds whether zero is
            // written as a digit or as an empty element.
            QCOMPARE(element.text().toInt(), row.expected);
        }

        XmlSerialiser::LongToXml(QStringLiteral("valueX"), 1003, QDomNode());
    }

    void XmlToBool()
    {
        QDomDocument document;
        QCOMPARE(document.setContent(
                     QByteArray("<int><value1>1</value1><value2></value2><value3/></int>")),
                 true);
        // The first child is the root element only because this source starts with it. With an XML
        // declaration in front, the first child would be the declaration's node; XmlToString,
        // whose source has one, uses documentElement() instead.
        const QDomNode parent = document.firstChild();

        // For the elements that exist, the starting value is the opposite of the expected one, so
        // a reader that did nothing would fail. valueX does not exist and is tried with both
        // values, since either must survive the call.
        const struct
        {
            const char *name;
            bool before;
            bool expected;
        } rows[] = {{"value1", false, true},
                    {"value2", true, false},
                    {"value3", true, false},
                    {"valueX", true, true},
                    {"valueX", false, false}};
        for (const auto &row : rows) {
            bool value = row.before;
            XmlSerialiser::XmlToBool(parent, QLatin1String(row.name), value);
            QCOMPARE(value, row.expected);
        }

        bool value = false;
        XmlSerialiser::XmlToBool(parent, QStringLiteral("valueX"), value);
        XmlSerialiser::XmlToBool(QDomNode(), QStringLiteral("valueX"), value);
    }

    void XmlToDecimal()
    {
        // The numbers are put in as CDecimal itself spells them, so the reader gets the class's
        // own text form. The two-argument arg() replaces both markers in one pass.
        const QString text =
            QStringLiteral("<decimal><value1>%1</value1><value2>%2</value2><value3></value3>"
                           "<value4 /></decimal>")
                .arg(CDecimal(25.99).ToQString(), CDecimal(-0.01).ToQString());
        QDomDocument document;
        QCOMPARE(document.setContent(text), true);
        const QDomNode parent = document.firstChild();

        const struct
        {
            const char *name;
            double before;
            double expected;
        } rows[] = {{"value1", 999.99, 25.99}, {"value2", 999.99, -0.01},
                    {"value3", 999.99, 0},     {"value4", 999.99, 0},
                    {"valueX", 0, 0},          {"valueX", 234.56, 234.56}};
        // Empty elements in either spelling turn 999.99 into zero, while the missing valueX keeps
        // 234.56: empty means zero, absent means no change.
        for (const auto &row : rows) {
            CDecimal value(row.before);
            XmlSerialiser::XmlToDecimal(parent, QLatin1String(row.name), value);
            QCOMPARE(value, CDecimal(row.expected));
        }

        CDecimal value;
        XmlSerialiser::XmlToDecimal(parent, QStringLiteral("valueX"), value);
        XmlSerialiser::XmlToDecimal(QDomNode(), QStringLiteral("value1"), value);
    }

    void XmlToString()
    {
        const QByteArray tail = QByteArray(Body);
        QDomDocument document(QStringLiteral("string"));
        QCOMPARE(document.setContent(QByteArray("<?xml version=\"1.0\" ?>") + tail), true);
        // A second setContent() replaces the tree of the first, so the rows below read the
        // document that names its encoding; the first parse only shows that the shorter
        // declaration is accepted too.
        QCOMPARE(
            document.setContent(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + tail),
            true);
        const QDomNode parent = document.documentElement();

        // QString compares null and empty as equal, so the rows expecting QString() accept either.
        // What they rule out is the old "xxx" surviving an element that is present but empty.
        const struct
        {
            const char *name;
            QString before;
            QString expected;
        } rows[] = {
            {"value1", QStringLiteral("xxx"),
             QString::fromUtf8("Testo <\xc3\xa9\xc3\xbc\xc3\xa8>")},
            {"value2", QStringLiteral("xxx"), QString()},
            {"value3", QStringLiteral("xxx"), QString()},
            {"valueX", QStringLiteral(""), QString()},
            {"valueX", QStringLiteral("xxx"), QStringLiteral("xxx")},
        };
        for (const auto &row : rows) {
            QString value = row.before;
            XmlSerialiser::XmlToString(parent, QLatin1String(row.name), value);
            QCOMPARE(value, row.expected);
        }

        QString value;
        XmlSerialiser::XmlToString(parent, QStringLiteral("valueX"), value);
        XmlSerialiser::XmlToString(QDomNode(), QStringLiteral("value1"), value);
    }

    void XmlToli()
    {
        QDomDocument document;
        QCOMPARE(document.setContent(QByteArray("<long><value1>1204</value1><value2>-34</value2>"
                                                "<value3></value3><value4 /></long>")),
                 true);
        const QDomNode parent = document.firstChild();

        // The preset 999 must give way to 0 for the two empty elements, while the missing valueX
        // must keep -234. XmlToi below runs the same table through XmlToInt.
        const struct
        {
            const char *name;
            qint32 before;
            qint32 expected;
        } rows[] = {{"value1", 999, 1204}, {"value2", 999, -34}, {"value3", 999, 0},
                    {"value4", 999, 0},    {"valueX", 0, 0},     {"valueX", -234, -234}};
        for (const auto &row : rows) {
            qint32 value = row.before;
            XmlSerialiser::XmlToLong(parent, QLatin1String(row.name), value);
            QCOMPARE(value, row.expected);
        }

        qint32 value = 0;
        XmlSerialiser::XmlToLong(parent, QStringLiteral("valueX"), value);
        XmlSerialiser::XmlToLong(QDomNode(), QStringLiteral("value1"), value);
    }

    void XmlToi()
    {
        QDomDocument document;
        QCOMPARE(document.setContent(QByteArray("<int><value1>1204</value1><value2>-34</value2>"
                                                "<value3></value3><value4 /></int>")),
                 true);
        const QDomNode parent = document.firstChild();

        const struct
        {
            const char *name;
            int before;
            int expected;
        } rows[] = {{"value1", 999, 1204}, {"value2", 999, -34}, {"value3", 999, 0},
                    {"value4", 999, 0},    {"valueX", 0, 0},     {"valueX", -234, -234}};
        for (const auto &row : rows) {
            int value = row.before;
            XmlSerialiser::XmlToInt(parent, QLatin1String(row.name), value);
            QCOMPARE(value, row.expected);
        }

        int value = 0;
        XmlSerialiser::XmlToInt(parent, QStringLiteral("valueX"), value);
        XmlSerialiser::XmlToInt(QDomNode(), QStringLiteral("value1"), value);
    }
};

// What the checks above leave open: the double reader, texts that are no number, the exact
// head of a written document and elements written straight below a document node.
class TestXmlSerialiserEdges : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first to fill the table, then runs the test of the same
    // name once for each row.
    void unreadableTextsGiveZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QStringLiteral("abc");
        // A leading number must not be taken on its own: the result is 0, not 12.
        QTest::newRow("number then letters") << QStringLiteral("12abc");
        // This is one more than the largest qint32, 2147483647. The integer readers must give 0
        // rather than wrap round to -2147483648.
        QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648");
    }
    void unreadableTextsGiveZero()
    {
        QFETCH(QString, text);
        QDomDocument document = MakeDocument(QStringLiteral("r"));
        QDomElement root = document.documentElement();
        XmlSerialiser::StringToXml(QStringLiteral("v"), text, root);

        // The preset 77 is neither the expected zero nor a number found in the rows, so both an
        // untouched variable and a partly read text would show.
        qint32 number = 77;
        XmlSerialiser::XmlToLong(root, QStringLiteral("v"), number);
        QCOMPARE(number, 0);
        int integer = 77;
        XmlSerialiser::XmlToInt(root, QStringLiteral("v"), integer);
        QCOMPARE(integer, 0);
        // The row is recognised by its first character, and only the 32-bit one starts with 2. A
        // new row starting with 2 would skip the decimal and double checks below as well.
        if (text.startsWith(QLatin1Char('2')))
            return; // a long number is a valid decimal
        CDecimal amount(QStringLiteral("77"));
        XmlSerialiser::XmlToDecimal(root, QStringLiteral("v"), amount);
        QVERIFY2(!amount.IsSpecial(), "an unreadable text must not leave NaN behind");
        QCOMPARE(amount, CDecimal());
        double real = 77;
        XmlSerialiser::XmlToDouble(root, QStringLiteral("v"), real);
        QCOMPARE(real, 0.0);
    }

    void doubleGoesThroughADecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("expected");
        QTest::newRow("fraction") << QStringLiteral("25.99") << 1.0 << 25.99;
        QTest::newRow("negative, trailing zero") << QStringLiteral("-0.10") << 1.0 << -0.1;
        QTest::newRow("empty element is zero") << QString() << 5.5 << 0.0;
    }
    void doubleGoesThroughADecimal()
    {
        QFETCH(QString, text);
        QFETCH(double, before);
        QFETCH(double, expected);
        QDomDocument document = MakeDocument(QStringLiteral("r"));
        QDomElement root = document.documentElement();
        XmlSerialiser::StringToXml(QStringLiteral("v"), text, root);
        double value = before;
        XmlSerialiser::XmlToDouble(root, QStringLiteral("v"), value);
        // QCOMPARE on doubles allows a small relative difference, enough for values such as 25.99
        // that binary cannot hold exactly. Against 0.0 that allowance shrinks to nothing, so the
        // empty row needs a true zero.
        QCOMPARE(value, expected);
        // The second read asks for an element that was never written; the presets 1.0 and 5.5 are
        // not zero, so a reset to zero would be noticed.
        double untouched = before;
        XmlSerialiser::XmlToDouble(root, QStringLiteral("missing"), untouched);
        QCOMPARE(untouched, before);
    }

    void emptyTextWritesNoTextNode()
    {
        QDomDocument document = MakeDocument(QStringLiteral("r"));
        QDomElement root = document.documentElement();
        const QDomElement empty =
            XmlSerialiser::AppendElement(root, QStringLiteral("e"), QString());
        QCOMPARE(empty.hasChildNodes(), false);
        // A zero decimal is written as an element without children. It still reads back as zero,
        // because XmlToDecimal expects an empty element to mean that.
        const QDomElement zero = XmlSerialiser::DecimalToXml(QStringLiteral("z"), CDecimal(), root);
        QCOMPARE(zero.hasChildNodes(), false);
        const QDomElement full =
            XmlSerialiser::AppendElement(root, QStringLiteral("f"), QStringLiteral("x"));
        QCOMPARE(full.firstChild().isText(), true);
        // Comparing QDomNode objects asks whether they refer to the same node, not whether their
        // contents match, so this proves the element was attached to root itself.
        QCOMPARE(full.parentNode() == root, true);
        QCOMPARE(full.text(), QStringLiteral("x"));
    }

    void elementBelowTheDocumentNode()
    {
        // The document node itself is the parent, as when a record is written on its own.
        QDomDocument document(QStringLiteral("n"));
        // This document has a type name but no root element, so the written element becomes the
        // root. A document can hold only one, hence the single write here.
        const QDomElement element = XmlSerialiser::LongToXml(QStringLiteral("n"), -7, document);
        QCOMPARE(element.isNull(), false);
        QCOMPARE(document.documentElement().tagName(), QStringLiteral("n"));
        QCOMPARE(document.documentElement().text(), QStringLiteral("-7"));
    }

    void writtenDocumentHead_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("expected");
        // Plain declaration without a line break, then one space of indent per level.
        QTest::newRow("no declaration")
            << QByteArray("<a><b>x</b><c/></a>")
            << QByteArray("<?xml version=\"1.0\" ?><a>\n <b>x</b>\n <c/>\n</a>\n");
        // The double quotes of the source come back as single ones and a line break follows,
        // unlike the declaration added in the first row, which is directly followed by the root.
        // The rows compare whole byte strings, so any change in spacing or quoting fails them.
        QTest::newRow("own declaration kept")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b>x</b></a>")
            << QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<a>\n <b>x</b>\n</a>\n");
        QTest::newRow("accents as UTF-8")
            << QByteArray("<a>\xc3\xa9</a>")
            << QByteArray("<?xml version=\"1.0\" ?><a>\xc3\xa9</a>\n");
    }
    void writtenDocumentHead()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, expected);
        QDomDocument document;
        QVERIFY2(document.setContent(source), source.constData());
        QCOMPARE(XmlSerialiser::WriteDoc(document), expected);
    }

    void declarationLaterInTheTreeIsNoHead()
    {
        // Only the first child counts: a comment before the root means no own declaration.
        QDomDocument document;
        QVERIFY(document.setContent(QByteArray("<!--c--><a/>")));
        const QByteArray written = XmlSerialiser::WriteDoc(document);
        QCOMPARE(written.startsWith("<?xml version=\"1.0\" ?><!--c-->"), true);
        QCOMPARE(written.count("<?xml"), 1);
    }
};

// Written by hand because the QTEST_MAIN macros run a single class. The application object is
// created before any test runs, and the runner's result becomes the exit code, which is how a
// failure reaches the caller.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestXmlSerialiser, TestXmlSerialiserEdges>(argc, argv);
}

#include "tst_xmlserialiser.moc"
