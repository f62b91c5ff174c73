// The VAT summary options: the option letters and texts of external commands, the XML form
// with its period and base element, and the numbered form that keeps nothing.
#include "kivtest.h"

#include "columnids.h"
#include "contcampo.h"
#include "riassuntoiva_parametri.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

// Checks how RiassuntoIva_Parametri is read from command parameters, carried through XML and
// reset, and that its numbered form stores nothing. Filled supplies a record whose eight options
// are the reverse of the defaults, so a field lost on the way shows up, and Flags condenses those
// options into a string for comparison. Holder turns XML text into the element handed to
// LeggiDaXml. QCOMPARE finds this toString by argument-dependent lookup to print records that
// differ; the text comes from qstrdup because Qt Test releases it with delete[].
char *toString(const RiassuntoIva_Parametri &record)
{
    QString text;
    QDebug(&text) << record;
    return qstrdup(text.toUtf8().constData());
}

namespace {

// The eight options in letter order A to H, each as 1 or 0.
QString Flags(const RiassuntoIva_Parametri &p)
{
    QString text;
    // includiConti comes before includiCodici here, as B and C do among the letters, while the XML
    // form writes them the other way round. A default record gives 10110000.
    for (const bool flag : {p.includiMov, p.includiConti, p.includiCodici, p.includiPerc,
                            p.gruppiUtente, p.singoloCodice, p.singoloGruppo, p.tieniGruppiVuoti})
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Flags of this record is 01001111, the exact reverse of the default. csOrdinamento is left unset,
// because the XML form does not carry it; tests that need it set it themselves.
RiassuntoIva_Parametri Filled()
{
    RiassuntoIva_Parametri p;
    p.includiMov = false;
    p.includiCodici = false;
    p.includiConti = true;
    p.includiPerc = false;
    p.gruppiUtente = true;
    p.singoloCodice = true;
    p.singoloGruppo = true;
    p.tieniGruppiVuoti = true;
    p.csSingoloCodice = QStringLiteral("V81");
    // The characters <, > and & must be escaped in XML, so this text comes back intact only if
    // writing and reading treat them properly.
    p.csSingoloGruppo = QStringLiteral("G<1>&");
    p.periodo.SetPeriodo(QStringLiteral("20100401"), QStringLiteral("20100630"));
    p.periodo.ncdCampoPerSort = kiv::col::VatReport::Cc1;
    // Differs from 0, the value after Reset, and from the 5 offered by the numbered form, so both
    // tests can tell whether it was touched.
    p.lastPage = 2;
    p.csDescrizioneParametri = QStringLiteral("second quarter");
    p.apriDialogoImpostazioni = false;
    return p;
}

// A text that does not parse gives no node at all, as callers hand it on.
struct Holder
{
    // When parsing fails, the document is replaced by an empty one, which drops anything read
    // before the error. documentElement() then returns a null element.
    explicit Holder(const QByteArray &xml)
    {
        if (!document.setContent(xml))
            document = QDomDocument();
    }
    operator QDomElement() const { return document.documentElement(); }
    QDomDocument document;
};

} // namespace

// The tests share no state: each makes its own records, so they can run alone or in a different
// order.
class TestRiassuntoIvaParametri : public QObject
{
    Q_OBJECT
private slots:
    // The column "given" separates a command without vat_op from one where its text is empty; both
    // are expected to leave the defaults.
    void optionLetters_data()
    {
        QTest::addColumn<bool>("given");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("flags");
        // Defaults A to H: transactions, codes and percentages on, the rest off.
        QTest::newRow("defaults") << false << ""
                                  << "10110000";
        // A capital switches its option on and a small letter switches it off: A, B and H give 1,
        // c to g give 0, hence 11000001.
        QTest::newRow("ABcdefgH") << true << "ABcdefgH"
                                  << "11000001";
        // With both forms of A present the option ends up off whatever their order in the text
        // suggests; the options not named keep their defaults, hence 00110000.
        QTest::newRow("lower case wins") << true << "aA"
                                         << "00110000";
        QTest::newRow("empty") << true << ""
                               << "10110000";
        // Letters outside A to H change nothing and raise no error.
        QTest::newRow("unknown letters") << true << "xyZ"
                                         << "10110000";
    }
    void optionLetters()
    {
        QFETCH(bool, given);
        QFETCH(QString, letters);
        RiassuntoIva_Parametri p;
        ParametriDlgCC::ParametriComando command;
        if (given)
            command.insert(QStringLiteral("vat_op"), letters);
        p.LeggiDaParametriComando(command);
        QTEST(Flags(p), "flags");
    }

    // A key changes just its own field, and a key that is absent leaves its field as it was. A key
    // that is present with a null text clears the field, as vat_sort does here.
    void commandTexts()
    {
        RiassuntoIva_Parametri p = Filled();
        p.csOrdinamento = QStringLiteral("date");
        p.LeggiDaParametriComando({{QStringLiteral("vat_text"), QStringLiteral("M77")},
                                   {QStringLiteral("vat_sort"), QString()},
                                   {QStringLiteral("period_begin"), QStringLiteral("2011-01-01")}});
        QCOMPARE(p.csSingoloCodice, QStringLiteral("M77"));
        QCOMPARE(p.csSingoloGruppo, QStringLiteral("G<1>&"));
        QCOMPARE(p.csOrdinamento, QString());
        // The command writes the date with dashes, and the period holds it as eight digits.
        QCOMPARE(p.periodo.GetDataInizio(), QStringLiteral("20110101"));
        // The end comes from Filled and stays, even though the new start lies after it.
        QCOMPARE(p.periodo.GetDataFine(), QStringLiteral("20100630"));
        // The second call works on top of the first one's result: M77 survives because vat_text is
        // not given again.
        p.LeggiDaParametriComando({{QStringLiteral("group_text"), QStringLiteral("G2")}});
        QCOMPARE(p.csSingoloGruppo, QStringLiteral("G2"));
        QCOMPARE(p.csSingoloCodice, QStringLiteral("M77"));
    }

    void xmlForm()
    {
        RiassuntoIva_Parametri p = Filled();
        // Set so that the check on the record read back can show that the sort order is not
        // stored.
        p.csOrdinamento = QStringLiteral("date");
        const QDomElement element = p.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("RiassuntoIvaParametri"));
        QStringList children;
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        // This order is part of the stored form. The base class's element comes last, after the
        // period.
        QCOMPARE(children, QStringList({"includiMov", "includiCodici", "includiConti",
                                        "includiPerc", "singoloCodice", "singoloGruppo",
                                        "gruppiUtente", "csSingoloCodice", "csSingoloGruppo",
                                        "tieniGruppiVuoti", "periodo", "ParametriDlgCC_default"}));
        // The period writes an element of its own inside "periodo"; periodWithoutItsOwnElement
        // covers the flatter form.
        QVERIFY(!element.firstChildElement("periodo")
                     .firstChildElement("DatiSelezionaPeriodo")
                     .isNull());

        QDomDocument holder;
        // The flag true copies the whole subtree. LeggiDaXml is given the parent node and finds
        // the parameters' element beneath it.
        holder.appendChild(holder.importNode(element, true));
        RiassuntoIva_Parametri back;
        back.LeggiDaXml(holder);
        RiassuntoIva_Parametri expected = Filled();
        QCOMPARE(back, expected);
        QCOMPARE(back.csOrdinamento, QString());
        QCOMPARE(back.periodo.ncdCampoPerSort, kiv::col::VatReport::Cc1);
    }

    // Here the period's fields stand directly in "periodo" and still have to be read. The end date
    // is missing from the text and comes out empty.
    void periodWithoutItsOwnElement()
    {
        const Holder stored(
            "<holder><RiassuntoIvaParametri><periodo><periodoSpecificato>1</periodoSpecificato>"
            "<csPeriodo_DataInizio>20100101</csPeriodo_DataInizio></periodo>"
            "</RiassuntoIvaParametri></holder>");
        RiassuntoIva_Parametri p;
        p.LeggiDaXml(stored);
        QVERIFY(p.periodo.periodoSpecificato);
        QCOMPARE(p.periodo.GetDataInizio(), QStringLiteral("20100101"));
        QCOMPARE(p.periodo.GetDataFine(), QString());
    }

    void missingChildrenLeaveFields_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("empty element") << QByteArray("<RiassuntoIvaParametri/>");
        QTest::newRow("unknown children")
            << QByteArray("<RiassuntoIvaParametri><x>1</x><y><z/></y></RiassuntoIvaParametri>");
        QTest::newRow("not XML") << QByteArray("<RiassuntoIvaParametri><includiMov>");
    }
    // Starting from Filled instead of a default record makes a silent fall back to defaults
    // visible. A null node must leave the record alone too.
    void missingChildrenLeaveFields()
    {
        QFETCH(QByteArray, xml);
        const Holder stored(xml);
        RiassuntoIva_Parametri p = Filled();
        p.LeggiDaXml(stored);
        QCOMPARE(p, Filled());
        p.LeggiDaXml(QDomNode());
        QCOMPARE(p, Filled());
    }

    void numberedFormKeepsNothing()
    {
        const RiassuntoIva_Parametri p = Filled();
        ContCampo fields;
        p.ScriviInContCampo(fields, 0);
        QCOMPARE(fields.count(), 0);
        // Offers a value under a number that a reader might take for the page; lastPage must
        // remain 2 and not become 5.
        fields.SetString(1, QStringLiteral("5"));
        RiassuntoIva_Parametri back = p;
        back.LeggiDaContCampo(fields, 0);
        QCOMPARE(back.lastPage, 2);
    }

    // Reset puts the options, the period, the page and the dialog switch back, but the texts
    // entered by the user outlast it.
    void resetKeepsTheTexts()
    {
        RiassuntoIva_Parametri p = Filled();
        p.csOrdinamento = QStringLiteral("date");
        p.Reset();
        QCOMPARE(Flags(p), QStringLiteral("10110000"));
        QCOMPARE(p.csSingoloCodice, QStringLiteral("V81"));
        QCOMPARE(p.csSingoloGruppo, QStringLiteral("G<1>&"));
        QCOMPARE(p.csOrdinamento, QStringLiteral("date"));
        QVERIFY(!p.periodo.periodoSpecificato);
        QCOMPARE(p.lastPage, 0);
        QVERIFY(p.apriDialogoImpostazioni);
    }
};

QTEST_GUILESS_MAIN(TestRiassuntoIvaParametri)
#include "tst_riassuntoiva_parametri.moc"
