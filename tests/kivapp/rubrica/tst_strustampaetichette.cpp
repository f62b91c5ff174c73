// The label layout record: its defaults, Reset, the XML form (element order, decimal and
// empty forms, font-size fallbacks, the element found below a node or as the node), the
// numbered form (columns base + 10 .. 30, margins to the nearest hundredth), the default
// label texts and the conversion of the field lists of older files.
#include "kivtest.h"

#include "contcampo.h"
#include "strustampaetichette.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

namespace {

// Every persisted field away from its default.
StruStampaEtichette Changed()
{
    // Fields left at their defaults here, such as rigaInizio, nrCopie and the selected rows, are
    // not part of the XML; xmlRoundTrip relies on that split.
    StruStampaEtichette layout;
    layout.isCenterTextOriz = false;
    layout.isCenterTextVert = false;
    layout.isCorpoAuto = false;
    layout.defaultFontSize = 14;
    layout.minFontSize = 6;
    layout.isLandscape = true;
    layout.nrLabelOriz = 2;
    layout.nrLabelVert = 7;
    layout.warnError = false;
    layout.direzioneDiStampa = 1;
    // Margins are hundredths of a centimetre. 12.5 and 28.25 are exact in binary, so six decimals
    // bring them back unchanged in XML, while the numbered form has to round them to 13 and 28.
    layout.margineFoglioDx = 12.5;
    layout.margineFoglioSx = 1;
    layout.margineFoglioAlto = 750;
    layout.margineFoglioBasso = 300;
    layout.margineLabelDx = 50;
    // Zero counts as a changed value because label margins start at 10. It also covers the special
    // form of zero: an empty XML element, and no column in the numbered form.
    layout.margineLabelSx = 0;
    layout.margineLabelAlto = 28.25;
    layout.margineLabelBasso = 7;
    layout.campiLabel.SetInt(1, 1024);
    layout.campiLabel.SetInt(2, 1310);
    layout.testoLabel = QStringLiteral("<1024>\n<1011> x");
    layout.preservaLineFeeds = true;
    layout.lastPage = 2;
    layout.csDescrizioneParametri = QStringLiteral("mine");
    return layout;
}

// The record's XML in a document of its own.
QDomDocument Written(const StruStampaEtichette &layout)
{
    // A node has to belong to the document it is appended to, hence importNode. Its true argument
    // copies the whole subtree; without it the record's element would arrive without children.
    QDomDocument document;
    document.appendChild(document.importNode(layout.ScriviInXml(), true));
    return document;
}

QString ChildText(const QDomDocument &document, const QString &name)
{
    // A missing child gives a null element whose text is also empty, so an empty result does not
    // prove that the element exists. The name list in xmlElementOrder settles that.
    return document.documentElement().firstChildElement(name).text();
}

// A record read from an element "StruStampaEtichette" holding the one child.
StruStampaEtichette ReadOne(const QString &name, const QString &text)
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("StruStampaEtichette"));
    document.appendChild(root);
    QDomElement child = document.createElement(name);
    child.appendChild(document.createTextNode(text));
    root.appendChild(child);
    // The record starts from its defaults and a missing child changes nothing, so a difference
    // from a new record comes from the one element given.
    StruStampaEtichette layout;
    layout.LeggiDaXml(document);
    return layout;
}

} // namespace

// QCOMPARE picks up this overload to print both records when they differ. Qt Test releases the
// returned buffer with delete[], so it has to be a qstrdup copy, not a pointer into the temporary
// byte array.
char *toString(const StruStampaEtichette &layout)
{
    QString text;
    QDebug(&text) << layout;
    return qstrdup(text.toUtf8().constData());
}

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot of the same name. Every test builds its own records, so none depends on the
// order of the slots.
class TestLabelLayoutRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void newObject()
    {
        const StruStampaEtichette layout;
        QCOMPARE(layout.nrLabelOriz, 3);
        QCOMPARE(layout.nrLabelVert, 8);
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing against
        // 0.0, so these margins must be exactly zero.
        for (double margin : {layout.margineFoglioDx, layout.margineFoglioSx,
                              layout.margineFoglioAlto, layout.margineFoglioBasso})
            QCOMPARE(margin, 0.0);
        for (double margin : {layout.margineLabelDx, layout.margineLabelSx, layout.margineLabelAlto,
                              layout.margineLabelBasso})
            QCOMPARE(margin, 10.0);
        QVERIFY(layout.isCenterTextOriz);
        QVERIFY(layout.isCenterTextVert);
        QVERIFY(layout.isCorpoAuto);
        QCOMPARE(layout.defaultFontSize, 12);
        QCOMPARE(layout.minFontSize, 8);
        QVERIFY(!layout.isLandscape);
        QCOMPARE(layout.direzioneDiStampa, 0);
        QCOMPARE(layout.rigaInizio, 0);
        QCOMPARE(layout.colonnaInizio, 0);
        QCOMPARE(layout.nrCopie, 1);
        QVERIFY(!layout.soloRigheSelezionate);
        QCOMPARE(layout.rigaSelezionataDa, -1);
        QCOMPARE(layout.rigaSelezionataA, -1);
        QVERIFY(layout.warnError);
        QCOMPARE(layout.testoLabel, QString());
        QCOMPARE(layout.campiLabel.count(), 0);
        QVERIFY(!layout.preservaLineFeeds);
        QCOMPARE(layout.lastPage, 0);
        QVERIFY(layout.apriDialogoImpostazioni);
        QVERIFY(!layout.soloLettura);
    }

    // Reset brings every field of its own back but leaves the text and the base fields.
    void resetKeepsTheText()
    {
        StruStampaEtichette layout = Changed();
        layout.ImpostaTestoIndirizzi();
        // Set after ImpostaTestoIndirizzi, because that call empties the field list. In the other
        // order Reset would have no list entry to clear.
        layout.campiLabel.SetInt(1, 1009);
        layout.rigaInizio = 2;
        layout.nrCopie = 3;
        layout.Reset();

        // Built from a new record, so whatever is not set again below has to be back at its
        // default after Reset, including the field list, rigaInizio and nrCopie.
        StruStampaEtichette expected;
        expected.ImpostaTestoIndirizzi();
        expected.lastPage = 2;
        expected.csDescrizioneParametri = QStringLiteral("mine");
        QCOMPARE(layout, expected);
    }

    void xmlRoundTrip()
    {
        const StruStampaEtichette written = Changed();
        StruStampaEtichette reader;
        // These six values describe a single print run and differ from the defaults, so a reader
        // that reset or overwrote them would be noticed.
        reader.rigaInizio = 4;
        reader.colonnaInizio = 1;
        reader.nrCopie = 5;
        reader.soloRigheSelezionate = true;
        reader.rigaSelezionataDa = 3;
        reader.rigaSelezionataA = 9;
        reader.LeggiDaXml(Written(written));

        // The expected record is the written one with the reader's own six values put back:
        // reading replaces what is stored and leaves the rest alone.
        StruStampaEtichette expected = written;
        expected.rigaInizio = 4;
        expected.colonnaInizio = 1;
        expected.nrCopie = 5;
        expected.soloRigheSelezionate = true;
        expected.rigaSelezionataDa = 3;
        expected.rigaSelezionataA = 9;
        QCOMPARE(reader, expected);
    }

    void xmlElementOrder()
    {
        const QDomDocument document = Written(Changed());
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("StruStampaEtichette"));
        QStringList names;
        // The walk visits direct child elements only, so the nested ContCampo and its cc elements
        // do not enter the list.
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names << e.tagName();
        // Comparing the whole list catches a missing, an added and a swapped element alike. A new
        // persisted field needs its name here at the position where it is written.
        QCOMPARE(names, QStringList({"margineFoglioDx",   "margineFoglioSx",
                                     "margineFoglioAlto", "margineFoglioBasso",
                                     "margineLabelDx",    "margineLabelSx",
                                     "margineLabelAlto",  "margineLabelBasso",
                                     "nrLabelOriz",       "nrLabelVert",
                                     "direzioneDiStampa", "isCenterTextOriz",
                                     "isCenterTextVert",  "isCorpoAuto",
                                     "defaultFontSize",   "minFontSize",
                                     "isLandscape",       "warnError",
                                     "campiLabel",        "testoLabel",
                                     "preservaLineFeeds", "ParametriDlgCC_default"}));
        // The field list as the ContCampo form, one "cc" per key.
        const QDomElement fields =
            root.firstChildElement(QStringLiteral("campiLabel")).firstChildElement();
        QCOMPARE(fields.tagName(), QStringLiteral("ContCampo"));
        // Changed sets keys 1 and 2, hence two entries.
        QCOMPARE(fields.elementsByTagName(QStringLiteral("cc")).count(), 2);
        QCOMPARE(ChildText(document, QStringLiteral("isLandscape")), QStringLiteral("1"));
        // A false flag is written as an empty element and a true one as 1, the same way zero is
        // written for numbers.
        QCOMPARE(ChildText(document, QStringLiteral("isCorpoAuto")), QString());
        QCOMPARE(ChildText(document, QStringLiteral("nrLabelVert")), QStringLiteral("7"));
        QCOMPARE(ChildText(document, QStringLiteral("testoLabel")),
                 QStringLiteral("<1024>\n<1011> x"));
    }

    // Margins go through a decimal of six places; whole 1 to 7, 10, 100, 1000 keep their
    // digits and zero is an empty element.
    void marginForms_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QString();
        QTest::newRow("12.5") << 12.5 << QStringLiteral("12.500000");
        QTest::newRow("10") << 10.0 << QStringLiteral("10");
        QTest::newRow("7") << 7.0 << QStringLiteral("7");
        // Being whole is not enough for the short form: 750 is outside the listed values, so it
        // gets its six decimals.
        QTest::newRow("750") << 750.0 << QStringLiteral("750.000000");
    }

    void marginForms()
    {
        QFETCH(double, margin);
        QFETCH(QString, text);
        StruStampaEtichette layout;
        layout.margineLabelSx = margin;
        const QDomDocument document = Written(layout);
        QCOMPARE(ChildText(document, QStringLiteral("margineLabelSx")), text);
        StruStampaEtichette reader;
        // 99 occurs in no row. In the zero row this shows that an empty element sets the margin to
        // 0, unlike a missing element, which would leave 99.
        reader.margineLabelSx = 99;
        reader.LeggiDaXml(document);
        QCOMPARE(reader.margineLabelSx, margin);
    }

    void fontSizeFallbacks_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("defaultSize");
        QTest::addColumn<int>("minSize");
        // Each row changes one element but checks both sizes, so a fallback that touched the other
        // size would fail as well.
        QTest::newRow("default 0") << "defaultFontSize"
                                   << "0" << 12 << 8;
        QTest::newRow("default negative") << "defaultFontSize"
                                          << "-3" << 12 << 8;
        QTest::newRow("default 9") << "defaultFontSize"
                                   << "9" << 9 << 8;
        QTest::newRow("min letters") << "minFontSize"
                                     << "abc" << 12 << 8;
        // Empty is how zero is written, so it has to take the same fallback as 0.
        QTest::newRow("min empty") << "minFontSize"
                                   << "" << 12 << 8;
        // 5 is below the default of 8 and is still accepted: the fallback is for values that are
        // not positive, not a lower limit of 8.
        QTest::newRow("min 5") << "minFontSize"
                               << "5" << 12 << 5;
    }

    void fontSizeFallbacks()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(int, defaultSize);
        QFETCH(int, minSize);
        const StruStampaEtichette layout = ReadOne(element, text);
        QCOMPARE(layout.defaultFontSize, defaultSize);
        QCOMPARE(layout.minFontSize, minSize);
    }

    // Below a node or the element itself: the same record; a missing child changes nothing.
    void elementFoundEitherWay()
    {
        const QDomDocument document = Written(Changed());
        StruStampaEtichette fromParent;
        // The document node is the parent case, where the element is searched for among the
        // children; the call with documentElement() below passes the element itself.
        fromParent.LeggiDaXml(document);
        StruStampaEtichette fromElement;
        fromElement.LeggiDaXml(document.documentElement());
        QCOMPARE(fromElement, fromParent);
        QCOMPARE(fromParent, Changed());

        QDomDocument empty;
        empty.appendChild(empty.createElement(QStringLiteral("StruStampaEtichette")));
        StruStampaEtichette reader = Changed();
        reader.LeggiDaXml(empty);
        StruStampaEtichette untouched = Changed();
        untouched.campiLabel = ContCampo(); // the field list is always read afresh
        QCOMPARE(reader, untouched);
        // With a null node no element is found and nothing is touched, not even the field list,
        // which an element without children does clear.
        StruStampaEtichette nullRead = Changed();
        nullRead.LeggiDaXml(QDomNode());
        QCOMPARE(nullRead, Changed());
    }

    void numberedForm()
    {
        StruStampaEtichette layout = Changed();
        ContCampo fields;
        // Column 5 lies outside the range used with base 100. It must survive, since several
        // records can share one container if their bases differ enough.
        fields.SetString(5, QStringLiteral("kept"));
        layout.ScriviInContCampo(fields, 100);
        const auto at = [&fields](int column) { return fields[column]; };
        QCOMPARE(at(101), QStringLiteral("2"));  // lastPage
        QCOMPARE(at(110), QStringLiteral("13")); // 12.5 to the nearest hundredth
        QCOMPARE(at(111), QStringLiteral("1"));
        QCOMPARE(at(112), QStringLiteral("750"));
        QCOMPARE(at(113), QStringLiteral("300"));
        QCOMPARE(at(114), QStringLiteral("50"));
        QCOMPARE(at(115), QString()); // 0 has no column
        QCOMPARE(at(116), QStringLiteral("28"));
        QCOMPARE(at(117), QStringLiteral("7"));
        QCOMPARE(at(118), QStringLiteral("2"));
        QCOMPARE(at(119), QStringLiteral("7"));
        // Offsets 20 to 23 stay empty although direzioneDiStampa is 1 here: the print direction is
        // not stored in this form.
        for (int unused = 120; unused <= 123; ++unused)
            QCOMPARE(at(unused), QString());
        QCOMPARE(at(124), QString()); // centring off
        QCOMPARE(at(125), QString());
        QCOMPARE(at(126), QString());
        QCOMPARE(at(127), QStringLiteral("14"));
        QCOMPARE(at(128), QStringLiteral("6"));
        QCOMPARE(at(129), QStringLiteral("1"));
        QCOMPARE(at(130), QString());
        QCOMPARE(at(5), QStringLiteral("kept"));
        // The highest column is 129, not 130, because a false warnError leaves no entry at offset
        // 30.
        QCOMPARE(fields.GetMaxColonna(), 129);

        // Read back: margins as written, the XML-only fields as the reader had them.
        StruStampaEtichette reader;
        // The reader starts with warnError true and margineLabelSx 10, so the missing columns must
        // actively turn them into false and 0.
        reader.LeggiDaContCampo(fields, 100);
        QCOMPARE(reader.margineFoglioDx, 13.0);
        QCOMPARE(reader.margineLabelSx, 0.0);
        QCOMPARE(reader.margineLabelAlto, 28.0);
        QCOMPARE(reader.nrLabelOriz, 2);
        QCOMPARE(reader.nrLabelVert, 7);
        QVERIFY(!reader.isCenterTextOriz);
        QVERIFY(!reader.isCorpoAuto);
        QVERIFY(reader.isLandscape);
        QVERIFY(!reader.warnError);
        QCOMPARE(reader.defaultFontSize, 14);
        QCOMPARE(reader.minFontSize, 6);
        QCOMPARE(reader.lastPage, 2);
        // Still the reader's default although the written record had 1, as this form does not
        // carry the field.
        QCOMPARE(reader.direzioneDiStampa, 0);
        QCOMPARE(reader.testoLabel, QString());
        QVERIFY(!reader.preservaLineFeeds);
    }

    // A margin typed as 0.29 cm is held as 28.999999... hundredths; it must stay 29 however
    // often it is saved.
    void marginKeepsItsHundredths_data()
    {
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("stored");
        // The product is computed at run time on purpose: it lands just under 29, so truncating
        // would store 28, and the user would lose a hundredth.
        QTest::newRow("0.29 cm") << 0.29 * 100 << QStringLiteral("29");
        QTest::newRow("0.57 cm") << 0.57 * 100 << QStringLiteral("57");
        QTest::newRow("just below half") << 28.49 << QStringLiteral("28");
        // Halves go up, so 28.5 becomes 29 while 28.49 in the row above becomes 28.
        QTest::newRow("half") << 28.5 << QStringLiteral("29");
    }

    void marginKeepsItsHundredths()
    {
        QFETCH(double, margin);
        QFETCH(QString, stored);
        StruStampaEtichette layout;
        layout.margineFoglioSx = margin;
        ContCampo fields;
        layout.ScriviInContCampo(fields, 0);
        // With base 0 the offset is the column itself: 11 holds margineFoglioSx.
        QCOMPARE(fields[11], stored);
        StruStampaEtichette again;
        again.LeggiDaContCampo(fields, 0);
        ContCampo second;
        again.ScriviInContCampo(second, 0);
        // After the first save the margin is a whole number, so a second save has nothing left to
        // round. Comparing the whole containers extends this to the other columns.
        QCOMPARE(second, fields);
    }

    // Missing columns read as 0; font sizes of 0 or less become 12 and 8.
    void emptyNumberedForm()
    {
        // Starting from changed values shows that reading overwrites them: the label count goes
        // from 2 to 0, with no fallback to 3, and the font sizes go from 14 and 6 to 12 and 8.
        StruStampaEtichette layout = Changed();
        layout.LeggiDaContCampo(ContCampo(), 0);
        QCOMPARE(layout.nrLabelOriz, 0);
        QCOMPARE(layout.margineLabelDx, 0.0);
        QVERIFY(!layout.isCenterTextOriz);
        QVERIFY(!layout.warnError);
        QCOMPARE(layout.defaultFontSize, 12);
        QCOMPARE(layout.minFontSize, 8);
        ContCampo negative;
        // With base 0, columns 27 and 28 are the default and the minimum font size.
        negative.SetInt(27, -4);
        negative.SetInt(28, -1);
        layout.LeggiDaContCampo(negative, 0);
        QCOMPARE(layout.defaultFontSize, 12);
        QCOMPARE(layout.minFontSize, 8);
    }

    void defaultTexts()
    {
        StruStampaEtichette layout;
        // Both values are set first so that the call has something to clear. Old field codes and
        // the line feed flag must not outlive a newly set text.
        layout.campiLabel.SetInt(1, 1024);
        layout.preservaLineFeeds = true;
        layout.ImpostaTestoIndirizzi();
        QCOMPARE(layout.testoLabel, QStringLiteral("<1024>\n<1011> <1009>\n<1012>\n<1014>\n"
                                                   "<1015>\n<1016>\n<1017> <1018>\n<1020>"));
        QCOMPARE(layout.campiLabel.count(), 0);
        QVERIFY(!layout.preservaLineFeeds);

        // Set again because the first call cleared them.
        layout.campiLabel.SetInt(1, 1024);
        layout.preservaLineFeeds = true;
        layout.ImpostaTestoCampi();
        // This text ends with a line end, the address text above does not; the comparison is
        // exact, so that difference has to stay.
        QCOMPARE(layout.testoLabel, QStringLiteral("<1010>\n<1011>\n<1012>\n<1013>\n<1014>\n"
                                                   "<1015>\n<1016>\n<1017>\n<1018>\n"));
        QCOMPARE(layout.campiLabel.count(), 0);
        QVERIFY(!layout.preservaLineFeeds);
    }

    void fieldListToText_data()
    {
        QTest::addColumn<QVector<int>>("codes"); // keys 1, 2, 3 ...
        QTest::addColumn<QString>("text");
        // 1310 becomes a line end and 1300 a space, while other codes become the number in angle
        // brackets. So 1024, 1310, 1011, 1300, 1009 gives <1024>, a line end, <1011>, a space and
        // <1009>.
        QTest::newRow("name lines") << QVector<int>{1024, 1310, 1011, 1300, 1009}
                                    << QStringLiteral("<1024>\n<1011> <1009>");
        // Codes after the 0 are dropped, but the line end already produced by 1310 stays.
        QTest::newRow("stops at 0")
            << QVector<int>{1024, 1310, 0, 1300, 1009} << QStringLiteral("<1024>\n");
        // 1320 gives a line end just as 1310 does.
        QTest::newRow("second line end")
            << QVector<int>{1012, 1320, 1018} << QStringLiteral("<1012>\n<1018>");
        QTest::newRow("empty") << QVector<int>{} << QString();
        // The conversion starts at key 1 and stops at the first 0, so 1024 under key 2 is never
        // reached.
        QTest::newRow("key 1 missing") << QVector<int>{0, 1024} << QString();
    }

    void fieldListToText()
    {
        QFETCH(QVector<int>, codes);
        QFETCH(QString, text);
        StruStampaEtichette layout;
        // An old text must be replaced even when the list is empty and the result is an empty
        // string.
        layout.testoLabel = QStringLiteral("old");
        for (int i = 0; i < codes.size(); ++i)
            layout.campiLabel.SetInt(i + 1, codes.at(i));
        // Unlike the two default texts, the conversion leaves the field list as it was.
        const ContCampo before = layout.campiLabel;
        layout.ConvertiCampiInTesto();
        QCOMPARE(layout.testoLabel, text);
        QCOMPARE(layout.campiLabel, before);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc output
// is included after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestLabelLayoutRecord)
#include "tst_strustampaetichette.moc"
