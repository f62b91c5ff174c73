// Report style settings: defaults and the order of the saved element, the standard set of
// styles and their parameters two levels deep, reading by name that never creates or removes
// a style, labels that keep the language they were saved in, parameter objects that survive
// a read, copies, and saved settings that are damaged.
#include "kivtest.h"

#include "datistilereport.h"
#include "paramstyle.h"
#include "recordingsheet.h"
#include "stylebuilder.h"
#include "stylecolor2.h"

#include <QDomDocument>

#include <typeinfo>

namespace {

// Walks the direct children in document order and skips text and comments. The order is part of
// the result, so a comparison with a list also fails when an element has only moved. A null
// element gives an empty list.
QStringList ChildNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

QDomElement Parse(const QString &xml)
{
    static QList<QDomDocument> keep; // the elements must outlive this call
    QDomDocument document;
    // Text that is not well formed gives a null element instead of a failure. The damaged settings
    // rely on this: LeggiDaXml then receives a null node and changes nothing.
    if (!document.setContent(xml))
        return QDomElement();
    // A QDomDocument is a handle to a shared tree, so the copy in the list keeps the tree alive
    // once the local handle is gone. The list only grows until the process ends.
    keep.append(document);
    return document.documentElement();
}

// Default settings hold no styles and reading creates none, so a slot that needs styles starts
// from here. Each call gives a separate object that a slot may change freely.
DatiStileReport Standard()
{
    DatiStileReport settings;
    settings.RegistraStiliStandard();
    return settings;
}

// Every parameter a freshly made style of the same kind holds is still held.
QString MissingParameters(const DatiStileReport &settings)
{
    // The expected ids come from a freshly registered set and not from a fixed list, so a
    // parameter added to a style is covered at once. The result is empty when nothing is lost,
    // otherwise it names the first loss. Parameters beyond the fresh set are not reported.
    const DatiStileReport fresh = Standard();
    for (int id : fresh.GetBuilders().keys()) {
        const IStyleBuilder *style = settings.GetBuilder(id);
        // A missing style has to be reported before its parameters are read, since the pointer is
        // null then. For a parameter, value() gives a null pointer when the key is absent, so an
        // absent key and a null entry both count as lost.
        if (!style)
            return QStringLiteral("style %1 gone").arg(id);
        for (int parameter : fresh.GetBuilder(id)->GetParameters().keys())
            if (!style->GetParameters().value(parameter))
                return QStringLiteral("style %1 lost parameter %2").arg(id).arg(parameter);
    }
    return QString();
}

// Builds settings with a single builder entry and nothing else, so the other settings are missing
// from the element and keep what they had before the read.
QString StyleXml(const QString &builderContent)
{
    return QStringLiteral("<datiStileReport><buildersList><builder>%1</builder></buildersList>"
                          "</datiStileReport>")
        .arg(builderContent);
}

} // namespace

// Each slot builds its own settings, so the slots can run alone or in another order. The only
// thing they share is the list of documents that Parse keeps alive.
class TestDatiStileReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void newSettingsWriteTheirDefaults()
    {
        const DatiStileReport settings;
        const QDomElement element = settings.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("datiStileReport"));
        const QStringList order = {
            "stileSelezionato", "csFileStileEsterno", "rimuoviFormattazioneBase",
            "rimuoviEsclusioneRighe", "csOrientamento", "csOrientamentoAuto",
            "stampaMessaggiErrore", "nZoom", "visualizzaCentesimi", "visualizzaImportiZero",
            "visualizzaInRossoNegativi", "dividiPerMille", "csFormatoNumeroNegativo",
            "csFormatoZero", "visualizzaImportiDivisaBase", "buildersList",
            "ParametriDlgCC_default"};
        QCOMPARE(ChildNames(element), order);
        // text() is empty for a missing element as well as for an empty one. The order compared
        // just before proves that each element exists, so an empty text here means that it was
        // written empty.
        const auto text = [&](const char *name) {
            return element.firstChildElement(QLatin1String(name)).text();
        };
        QCOMPARE(text("stileSelezionato"), QStringLiteral("0"));
        QCOMPARE(text("rimuoviFormattazioneBase"), QStringLiteral("1"));
        // A bool that is false is written as an element without text, one that is true as "1". The
        // read side follows the same rule.
        QCOMPARE(text("rimuoviEsclusioneRighe"), QString());
        QCOMPARE(text("csOrientamento"), QStringLiteral("auto"));
        QCOMPARE(text("csOrientamentoAuto"), QStringLiteral("portrait"));
        QCOMPARE(text("nZoom"), QStringLiteral("100"));
        QCOMPARE(text("visualizzaCentesimi"), QStringLiteral("1"));
        QCOMPARE(text("visualizzaImportiZero"), QStringLiteral("1"));
        QCOMPARE(text("csFormatoNumeroNegativo"), QStringLiteral("-100.00"));
        QCOMPARE(text("csFormatoZero"), QStringLiteral("-.-"));
        // Without registered styles the list element is still written, only without children.
        QVERIFY(!element.firstChildElement(QStringLiteral("buildersList")).hasChildNodes());
    }

    void standardSetTwoLevelsDeep()
    {
        const DatiStileReport settings = Standard();
        QCOMPARE(settings.stileSelezionato, 2);
        // typeid looks through the base pointer at the object that was really made, so this fails
        // if another style class is registered under id 2.
        QVERIFY(typeid(*settings.GetBuilder(2)) == typeid(StyleColor2));
        const QDomElement list = settings.ScriviInXml().firstChildElement(QStringLiteral("buildersList"));
        QStringList ids;
        QDomElement second;
        for (QDomElement builder = list.firstChildElement(); !builder.isNull();
             builder = builder.nextSiblingElement()) {
            // Each builder is checked for the same shape, while the one with id 2 is remembered
            // for the look at its inside further down.
            QCOMPARE(builder.tagName(), QStringLiteral("builder"));
            QCOMPARE(ChildNames(builder), (QStringList{"id", "styleBuilder"}));
            ids << builder.firstChildElement(QStringLiteral("id")).text();
            if (ids.last() == QLatin1String("2"))
                second = builder;
        }
        QCOMPARE(ids, (QStringList{"0", "1", "2", "3", "4", "5"}));
        // Two elements of the same name are nested here: the outer one holds a single child, and
        // that inner one holds the "style" entries.
        const QDomElement outer = second.firstChildElement(QStringLiteral("styleBuilder"));
        QCOMPARE(ChildNames(outer), QStringList{"styleBuilder"});
        const QDomElement inner = outer.firstChildElement();
        QStringList parameterIds;
        for (QDomElement style = inner.firstChildElement(); !style.isNull();
             style = style.nextSiblingElement()) {
            QCOMPARE(ChildNames(style), (QStringList{"id", "parameter"}));
            parameterIds << style.firstChildElement(QStringLiteral("id")).text();
            const QDomElement parameter = style.firstChildElement(QStringLiteral("parameter"));
            QCOMPARE(ChildNames(parameter), QStringList{"paramStyle"});
            QCOMPARE(ChildNames(parameter.firstChildElement()),
                     (QStringList{"name", "value", "type", "defaultValue"}));
        }
        // The ids run in numeric order. Sorted as texts they would come out as 1, 100, 2, 50, 500,
        // 700.
        QCOMPARE(parameterIds, (QStringList{"1", "2", "50", "100", "500", "700"}));
        // Follows the first style entry, id 1, through "parameter" down to its "paramStyle", the
        // level that holds name, value, type and default value.
        const QDomElement colour = inner.firstChildElement().firstChildElement(QStringLiteral("parameter"))
                                       .firstChildElement();
        QCOMPARE(colour.firstChildElement(QStringLiteral("name")).text(),
                 QStringLiteral("Groups and totals: Text and border: Color"));
        QCOMPARE(colour.firstChildElement(QStringLiteral("value")).text(), QStringLiteral("#0066CC"));
        QCOMPARE(colour.firstChildElement(QStringLiteral("type")).text(), QStringLiteral("5"));
    }

    void writeThenReadKeepsEverything()
    {
        DatiStileReport settings = Standard();
        // The values differ from the defaults checked above, for example zoom 85 against 100 and
        // landscape against portrait, so a field that is not written or not read shows up in the
        // comparison.
        settings.stileSelezionato = 4;
        settings.csFileStileEsterno = QStringLiteral("C:/styles/m\u00fcller.css");
        settings.rimuoviFormattazioneBase = false;
        settings.rimuoviEsclusioneRighe = true;
        settings.stampaMessaggiErrore = true;
        settings.csOrientamento = QStringLiteral("landscape");
        settings.csOrientamentoAuto = QStringLiteral("landscape");
        settings.nZoom = 85;
        settings.visualizzaCentesimi = false;
        settings.visualizzaImportiZero = false;
        settings.visualizzaInRossoNegativi = true;
        settings.dividiPerMille = true;
        settings.csFormatoNumeroNegativo = QStringLiteral("(100.00)");
        settings.csFormatoZero = QStringLiteral("0.00");
        settings.visualizzaImportiDivisaBase = true;
        settings.GetBuilder(3)->SetParameterValue(201, QStringLiteral("dotted"));
        settings.GetBuilder(5)->SetParameterValue(700, QStringLiteral("td { color: red }"));
        // This writes through the pointer in the parameter map and not through SetParameterValue.
        // The map refers to the style's own objects, so the change has to be saved like the
        // others.
        settings.GetBuilder(1)->GetParameters().value(1)->value = QStringLiteral("#abcdef");
        settings.lastPage = 3;
        settings.csDescrizioneParametri = QStringLiteral("mine");

        // The target needs the registered styles before it reads. Values for a style it does not
        // hold would be dropped.
        DatiStileReport read = Standard();
        read.LeggiDaXml(settings.ScriviInXml());
        // The base fields are not read back.
        QCOMPARE(read.lastPage, 0);
        QCOMPARE(read.csDescrizioneParametri, QString());
        // Both base fields are set by hand after the check that reading left them alone, so the
        // comparison that follows depends on the stored fields and the styles.
        read.lastPage = settings.lastPage;
        read.csDescrizioneParametri = settings.csDescrizioneParametri;
        QVERIFY(read == settings);
        QCOMPARE(read.GetBuilder(3)->GetParameterValue(201), QStringLiteral("dotted"));
        QCOMPARE(read.GetBuilder(1)->GetParameterValue(1), QStringLiteral("#abcdef"));

        // Copies hold styles of their own.
        DatiStileReport copy = settings;
        QVERIFY(copy == settings);
        // Different addresses show that the styles were cloned. With shared pointers the change to
        // "none" below would also reach the source, and both objects would still compare equal.
        QVERIFY(copy.GetBuilder(3) != settings.GetBuilder(3));
        copy.GetBuilder(3)->SetParameterValue(201, QStringLiteral("none"));
        QVERIFY(copy != settings);
        QCOMPARE(settings.GetBuilder(3)->GetParameterValue(201), QStringLiteral("dotted"));
        // Assignment goes over an object that already holds styles with other values: parameter
        // 201 is "none" in the copy and has to become "dotted" again.
        copy = settings;
        QVERIFY(copy == settings);
    }

    void readingByName()
    {
        DatiStileReport settings = Standard();
        settings.nZoom = 70;
        // The settings element sits one level below the node passed in, so it is found by name.
        // nZoom is not in it and keeps 70.
        settings.LeggiDaXml(Parse(QStringLiteral("<x><datiStileReport><csFormatoZero>n/a"
                                                 "</csFormatoZero></datiStileReport></x>")));
        QCOMPARE(settings.nZoom, 70);
        QCOMPARE(settings.csFormatoZero, QStringLiteral("n/a"));
        settings.LeggiDaXml(Parse(QStringLiteral("<datiStileReport><nZoom>abc</nZoom>"
                                                 "<rimuoviFormattazioneBase/></datiStileReport>")));
        // A number that is present but cannot be read becomes 0 and does not keep the old 70. Only
        // a missing element leaves the value alone.
        QCOMPARE(settings.nZoom, 0);
        QVERIFY(!settings.rimuoviFormattazioneBase);
        // A null node changes nothing.
        const DatiStileReport before = settings;
        settings.LeggiDaXml(QDomNode());
        QVERIFY(settings == before);
    }

    void parametersWithOrWithoutParamStyle()
    {
        DatiStileReport withLevel = Standard();
        DatiStileReport flat = Standard();
        const QString content = QStringLiteral(
            "<name>Gruppi</name><value>#111111</value><type>5</type><defaultValue>#222222</defaultValue>");
        // The inner arg() fills in the parameter before StyleXml wraps the result. This is the
        // nesting that ScriviInXml writes.
        withLevel.LeggiDaXml(Parse(StyleXml(QStringLiteral(
            "<id>2</id><styleBuilder><styleBuilder><style><id>1</id><parameter><paramStyle>%1"
            "</paramStyle></parameter></style></styleBuilder></styleBuilder>").arg(content))));
        // One "styleBuilder" level and no "paramStyle".
        flat.LeggiDaXml(Parse(StyleXml(QStringLiteral(
            "<id>2</id><styleBuilder><style><id>1</id><parameter>%1</parameter></style>"
            "</styleBuilder>").arg(content))));
        // The arguments are name, value, type and default value. All four differ from the standard
        // parameter or are compared with it as a whole, so both layouts must fill the same object
        // completely.
        const ParamStyle expected(QStringLiteral("Gruppi"), QStringLiteral("#111111"), 5,
                                  QStringLiteral("#222222"));
        QCOMPARE(*withLevel.GetBuilder(2)->GetParameters().value(1), expected);
        QCOMPARE(*flat.GetBuilder(2)->GetParameters().value(1), expected);
    }

    // A label saved in German keeps being shown and saved in German by an English program.
    void savedLabelKeepsItsLanguage()
    {
        DatiStileReport settings = Standard();
        settings.LeggiDaXml(Parse(StyleXml(QStringLiteral(
            "<id>0</id><styleBuilder><styleBuilder><style><id>100</id><parameter><paramStyle>"
            "<name>Bericht: Schriftart</name><value>times, serif</value><type>6</type>"
            "<defaultValue>arial, helvetica, sans-serif</defaultValue></paramStyle></parameter>"
            "</style></styleBuilder></styleBuilder>"))));
        QCOMPARE(settings.GetBuilder(0)->GetParameters().value(100)->name,
                 QStringLiteral("Bericht: Schriftart"));
        // A second write and read shows that the label is saved as it was read and not replaced by
        // the program's own text on the way out.
        DatiStileReport again = Standard();
        again.LeggiDaXml(settings.ScriviInXml());
        QCOMPARE(again.GetBuilder(0)->GetParameters().value(100)->name,
                 QStringLiteral("Bericht: Schriftart"));
        QCOMPARE(again.GetBuilder(0)->GetParameterValue(100), QStringLiteral("times, serif"));
        // Labels of parameters the element does not name stay as constructed.
        QCOMPARE(again.GetBuilder(0)->GetParameters().value(50)->name,
                 QStringLiteral("Report: Header: Alignment"));
    }

    // The style page holds the parameter objects while a composition may be loaded.
    void heldParametersSurviveReading()
    {
        DatiStileReport settings = Standard();
        // The pointer is taken before the read. Reading therefore has to write into the existing
        // objects; replacing them would leave such a pointer dangling.
        ParamStyle *held = settings.GetBuilder(2)->GetParameters().value(1);
        DatiStileReport saved = Standard();
        saved.GetBuilder(2)->SetParameterValue(1, QStringLiteral("#00ff00"));
        settings.LeggiDaXml(saved.ScriviInXml());
        QCOMPARE(settings.GetBuilder(2)->GetParameters().value(1), held);
        QCOMPARE(held->value, QStringLiteral("#00ff00"));
        QCOMPARE(held->name, QStringLiteral("Groups and totals: Text and border: Color"));
    }

    // Damaged settings: no crash, and every parameter a style reads is still there.
    void damagedSettings_data()
    {
        QTest::addColumn<QString>("xml");
        // The number of parameters style 2 holds after the read. A registered style 2 has 6, so a
        // higher number means that entries were added.
        QTest::addColumn<int>("builderTwoParameters");
        QTest::newRow("empty element") << "<datiStileReport/>" << 6;
        QTest::newRow("no builders list")
            << "<datiStileReport><stileSelezionato>1</stileSelezionato></datiStileReport>" << 6;
        QTest::newRow("nZoom abc") << "<datiStileReport><nZoom>abc</nZoom></datiStileReport>" << 6;
        QTest::newRow("builder without id")
            << StyleXml("<styleBuilder><style><id>77</id><parameter/></style></styleBuilder>") << 6;
        QTest::newRow("builder without styleBuilder") << StyleXml("<id>2</id>") << 6;
        // No style has id 9, so the entry must not create one. The slot checks that the ids are
        // still 0 to 5.
        QTest::newRow("id 9")
            << StyleXml("<id>9</id><styleBuilder><style><id>77</id><parameter/></style></styleBuilder>")
            << 6;
        // An unknown parameter id inside a known style is added and not dropped: 6 + 1 = 7.
        QTest::newRow("style 999 added")
            << StyleXml("<id>2</id><styleBuilder><style><id>999</id><parameter><value>v</value>"
                        "</parameter></style></styleBuilder>")
            << 7;
        QTest::newRow("style without parameter")
            << StyleXml("<id>2</id><styleBuilder><style><id>1</id></style></styleBuilder>") << 6;
        QTest::newRow("type missing")
            << StyleXml("<id>2</id><styleBuilder><style><id>1</id><parameter><value>#0000ff"
                        "</value></parameter></style></styleBuilder>")
            << 6;
        QString many;
        // The ids run from 1000 to 10999, above the highest standard id 700. None falls on an
        // existing parameter, and the count becomes 6 + 10000 = 10006.
        for (int i = 0; i < 10000; ++i)
            many += QStringLiteral("<style><id>%1</id><parameter><value>x</value></parameter></style>")
                        .arg(1000 + i);
        QTest::newRow("10000 styles")
            << StyleXml(QStringLiteral("<id>2</id><styleBuilder>%1</styleBuilder>").arg(many)) << 10006;
        // This text is not well formed, so Parse gives a null element and even the complete nZoom
        // before the cut is not read.
        QTest::newRow("cut in the middle")
            << "<datiStileReport><nZoom>55</nZoom><buildersList><builder><id>2</id><style" << 6;
    }
    void damagedSettings()
    {
        QFETCH(QString, xml);
        QFETCH(int, builderTwoParameters);
        DatiStileReport settings = Standard();
        settings.LeggiDaXml(Parse(xml));
        const QString missing = MissingParameters(settings);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QCOMPARE(settings.GetBuilders().keys(), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(settings.GetBuilder(2)->GetParameters().size(), builderTwoParameters);
        // Every style still writes its rules.
        for (IStyleBuilder *style : settings.GetBuilders()) {
            // Each style gets a sheet of its own, so the number of added rules is counted for one
            // style at a time.
            kivtest::RecordingSheet sheet;
            style->AddStyles(&sheet);
            QVERIFY(sheet.added.size() >= 43);
        }
        // What was read is written back, added parameters included.
        DatiStileReport again = Standard();
        again.LeggiDaXml(settings.ScriviInXml());
        QCOMPARE(again.GetBuilder(2)->GetParameters().size(), builderTwoParameters);
    }

    void idThatIsNoNumberReadsAsZero()
    {
        DatiStileReport settings = Standard();
        settings.LeggiDaXml(Parse(StyleXml(
            "<id>x</id><styleBuilder><style><id>500</id><parameter><name>Options</name>"
            "<value>-nobackground</value><type>4</type></parameter></style></styleBuilder>")));
        // The text "x" converts to 0, so the entry goes to style 0, and the same parameter of
        // style 1 stays empty.
        QCOMPARE(settings.GetBuilder(0)->GetParameterValue(500), QStringLiteral("-nobackground"));
        QCOMPARE(settings.GetBuilder(1)->GetParameterValue(500), QString());
    }

    void typeMissingGivesZero()
    {
        DatiStileReport settings = Standard();
        settings.LeggiDaXml(Parse(StyleXml(
            "<id>2</id><styleBuilder><style><id>1</id><parameter><value>#0000ff</value>"
            "</parameter></style></styleBuilder>")));
        const ParamStyle *p = settings.GetBuilder(2)->GetParameters().value(1);
        // An entry that is present replaces the whole parameter: the type becomes 0 and the label
        // empty, although a fresh style has both. This differs from the settings outside the
        // styles, where a missing element keeps the old value.
        QCOMPARE(p->type, 0);
        QCOMPARE(p->value, QStringLiteral("#0000ff"));
        QCOMPARE(p->name, QString());
        // The style still writes the value into its rules.
        kivtest::RecordingSheet sheet;
        settings.GetBuilder(2)->AddStyles(&sheet);
        // The value of parameter 1 has to arrive as the text colour of this rule even with type 0,
        // so the rules depend on the value and not on the type.
        QCOMPARE(sheet.Rule(QStringLiteral("thead td.thead-firstrow"))
                     ->GetProperty(Report::CssStyle::PropColor),
                 QStringLiteral("#0000ff"));
    }

    void clearBuilders()
    {
        DatiStileReport settings = Standard();
        settings.ClearBuilders();
        QVERIFY(settings.GetBuilders().isEmpty());
        QVERIFY(!settings.ScriviInXml().firstChildElement(QStringLiteral("buildersList")).hasChildNodes());
        // Reading creates none.
        settings.LeggiDaXml(Standard().ScriviInXml());
        QVERIFY(settings.GetBuilders().isEmpty());
        // The selected id is read independently of the styles, so it can be 2 while no style with
        // that id is held.
        QCOMPARE(settings.stileSelezionato, 2);
    }
};

QTEST_GUILESS_MAIN(TestDatiStileReport)

#include "tst_datistilereport.moc"
