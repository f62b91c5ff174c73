// The accounting report options: the option letters and texts of commands, the XML form
// with its key order, series and base element, and the numbered form.
#include "kivtest.h"

#include "contcampo.h"
#include "prospettoparam.h"

#include <QDomDocument>
#include <QDomElement>
#include <QTest>

// QCOMPARE finds this overload through the namespace of ProspettoParam and prints its text when
// two records differ. Qt Test frees the result with delete[], so it has to come from qstrdup().
char *toString(const ProspettoParam &record)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, and with that the text is
    // complete before the next line reads it.
    QDebug(&text) << record;
    return qstrdup(text.toUtf8().constData());
}

namespace {

// The five options in letter order A to E, each as 1 or 0.
QString Flags(const ProspettoParam &p)
{
    // The record from Filled() gives "11101": only D, the missing grouping report, is off.
    QString text;
    for (const bool flag : {p.opzioneSaldoZero, p.opzioneConMovimento, p.opzioneSoloTotali,
                            p.opzioneSegnalaMancaRagr, p.opzioneEscludiGruppiSenzaConti})
        text += flag ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

// Every field away from its reset value.
ProspettoParam Filled()
{
    // The index text contains <, & and > so that the XML round trip has to escape them. Option D
    // is set to false because its reset value is true. csCmdParam2 is not filled here; tests that
    // need it set it themselves.
    ProspettoParam p;
    p.csIndex = QStringLiteral("idx<&>");
    p.csFileProsp = QStringLiteral("C:/layouts/quarter.ac2");
    p.ncdGRConti = 1042;
    p.opzioneConMovimento = true;
    p.opzioneSaldoZero = true;
    p.opzioneEscludiGruppiSenzaConti = true;
    p.opzioneSoloTotali = true;
    p.opzioneSegnalaMancaRagr = false;
    p.tipoProspetto = 2;
    p.tabIdVisibile = 101;
    p.paramContiPeriodo.tipoSuddivisione = 1;
    p.paramContiPeriodo.maxNrPeriodi = 12;
    p.lastPage = 3;
    p.csDescrizioneParametri = QStringLiteral("by quarter");
    p.apriDialogoImpostazioni = false;
    return p;
}

} // namespace

// Some tests start from a fresh record and some from Filled(). A fresh record shows which values
// are reset values, a filled one shows which values a reader leaves alone.
class TestProspettoParam : public QObject
{
    Q_OBJECT
private slots:
    void optionLetters_data()
    {
        // A capital letter switches its option on and the small letter switches it off. In "Ab", A
        // goes on and b clears an option that was already off, so the reset "00010" becomes
        // "10010".
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("flags");
        // Reset: A-C and E off, D (report missing grouping) on.
        QTest::newRow("none") << "" << "00010";
        QTest::newRow("Ab") << "Ab" << "10010";
        // With both forms present the small letter decides, although the capital comes later in
        // the text.
        QTest::newRow("aA lower wins") << "aA" << "00010";
        QTest::newRow("all upper") << "ABCDE" << "11111";
        QTest::newRow("d clears") << "d" << "00000";
        QTest::newRow("unknown") << "xyZF" << "00010";
    }
    void optionLetters()
    {
        QFETCH(QString, letters);
        ProspettoParam p;
        // The argument is a map from command keys to texts, here with the single key cmd_op.
        p.LeggiDaParametriComando({{QStringLiteral("cmd_op"), letters}});
        QTEST(Flags(p), "flags");
    }

    void lettersLeaveAbsentOptionsAlone()
    {
        // Starting from "11101", the letter b turns off the second option only and gives "10101".
        // An option whose letter is absent is not put back to its reset value.
        ProspettoParam p = Filled();
        p.LeggiDaParametriComando({{QStringLiteral("cmd_op"), QStringLiteral("b")}});
        QCOMPARE(Flags(p), QStringLiteral("10101"));
    }

    void commandTexts()
    {
        ProspettoParam p = Filled();
        p.csCmdParam2 = QStringLiteral("keep");
        // An absent key and an empty text are different cases. Without cmd_p2 the field keeps
        // "keep"; the later call passes cmd_p2 with an empty text, and that clears it.
        p.LeggiDaParametriComando({{QStringLiteral("cmd_p1"), QStringLiteral("other.ac2")}});
        QCOMPARE(p.csFileProsp, QStringLiteral("other.ac2"));
        QCOMPARE(p.csCmdParam2, QStringLiteral("keep"));
        p.LeggiDaParametriComando({{QStringLiteral("cmd_p2"), QString()}});
        QCOMPARE(p.csFileProsp, QStringLiteral("other.ac2"));
        QCOMPARE(p.csCmdParam2, QString());
    }

    void xmlForm()
    {
        ProspettoParam p = Filled();
        p.csCmdParam2 = QStringLiteral("not stored");
        const QDomElement element = p.ScriviInXml();
        QCOMPARE(element.tagName(), QStringLiteral("ProspettoParam"));
        QStringList children;
        // The loop collects the child names in document order, so the comparison fails when a key
        // is moved as well as when one is missing or added.
        for (QDomElement c = element.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
            children << c.tagName();
        QCOMPARE(children,
                 QStringList({"tipoProspetto", "tabIdVisibile", "csIndex", "ncdGRConti",
                              "opzioneSaldoZero", "opzioneConMovimento", "opzioneSoloTotali",
                              "opzioneSegnalaMancaRagr", "opzioneEscludiGruppiSenzaConti",
                              "csFileProsp", "paramContiPeriodo", "ParametriDlgCC_default"}));
        QCOMPARE(element.firstChildElement("tabIdVisibile").text(), QStringLiteral("101"));
        QCOMPARE(element.firstChildElement("ncdGRConti").text(), QStringLiteral("1042"));
        QVERIFY(!element.firstChildElement("paramContiPeriodo")
                     .firstChildElement("SuddivisioneSerie_Parametri")
                     .isNull());

        // The element belongs to another QDomDocument, so a deep copy is imported before it is
        // attached. LeggiDaXml() is given the parent and has to find the ProspettoParam child
        // itself.
        QDomDocument holder;
        QDomElement root = holder.createElement(QStringLiteral("composition"));
        holder.appendChild(root);
        root.appendChild(holder.importNode(element, true));
        ProspettoParam back;
        back.LeggiDaXml(root);
        // The comparison is with a new Filled() and not with p, because p also holds the command
        // text that the XML leaves out.
        QCOMPARE(back, Filled());
        QCOMPARE(back.csCmdParam2, QString());
    }

    void missingKeysKeepResetValues()
    {
        QDomDocument holder;
        QVERIFY(holder.setContent(QByteArray(
            "<ProspettoParam><csIndex>X</csIndex><opzioneSaldoZero>1</opzioneSaldoZero>"
            "</ProspettoParam>")));
        // The record is filled before Reset(), so values found later for the absent keys come from
        // Reset() and not from the constructor.
        ProspettoParam p = Filled();
        p.Reset();
        p.LeggiDaXml(holder.documentElement());
        // The root has no "ProspettoParam" child: the keys come from the root itself.
        QCOMPARE(p.csIndex, QStringLiteral("X"));
        QVERIFY(p.opzioneSaldoZero);
        // 100 is the reset value; Filled() had set 101.
        QCOMPARE(p.tabIdVisibile, 100);
        QVERIFY(p.opzioneSegnalaMancaRagr);
        QCOMPARE(p.paramContiPeriodo, CreaListaSerie_Parametri());

        ProspettoParam untouched = Filled();
        // A null node must change nothing, not even back to reset values.
        untouched.LeggiDaXml(QDomNode());
        QCOMPARE(untouched, Filled());
    }

    void numberedForm()
    {
        const ProspettoParam p = Filled();
        ContCampo fields;
        // The second argument is a base number that is added to each key, so reading needs the
        // same 500 as writing.
        p.ScriviInContCampo(fields, 500);
        // 500+1 lastPage (base), 500+1001 .. 500+1011 own keys.
        QCOMPARE(fields.GetInt(501), 3);
        QString text;
        fields.GetString(1501, text);
        QCOMPARE(text, QStringLiteral("idx<&>"));
        QCOMPARE(fields.GetInt(1502), 1042);
        // The keys 1503 to 1507 hold the five options as 1 or 0, and the single 0 at 1506 is
        // option D.
        QCOMPARE(fields.GetInt(1503), 1);
        QCOMPARE(fields.GetInt(1504), 1);
        QCOMPARE(fields.GetInt(1505), 1);
        QCOMPARE(fields.GetInt(1506), 0);
        QCOMPARE(fields.GetInt(1507), 1);
        fields.GetString(1508, text);
        QCOMPARE(text, QStringLiteral("C:/layouts/quarter.ac2"));
        QCOMPARE(fields.GetInt(1509), 2);
        QCOMPARE(fields.GetInt(1510), 101);
        QCOMPARE(fields.GetInt(1511), 3);

        ProspettoParam back;
        back.LeggiDaContCampo(fields, 500);
        // The fields are compared one by one because the whole records differ: the series of p,
        // with 12 periods at most, is not written and comes back as the default one.
        QCOMPARE(back.csIndex, p.csIndex);
        QCOMPARE(back.csFileProsp, p.csFileProsp);
        QCOMPARE(Flags(back), Flags(p));
        QCOMPARE(back.ncdGRConti, 1042);
        QCOMPARE(back.tipoProspetto, 2);
        QCOMPARE(back.tabIdVisibile, 101);
        QCOMPARE(back.lastPage, 3);
        // The series has no numbered form.
        QCOMPARE(back.paramContiPeriodo, CreaListaSerie_Parametri());
    }
};

QTEST_GUILESS_MAIN(TestProspettoParam)
#include "tst_prospettoparam.moc"
