// Texts kept inside the options of a report element (the alternative text DES, the
// percentage group "%") may hold the entry separator ";" and any other character: written
// into the options text and read back, from the flag list, from the element parameters and
// through the stored XML of the balance sheet by groups, they come back whole and add no
// option of their own. Options texts written before, without escapes, read as they did.
#include "kivtest.h"

#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "tristatetest.h"
#include "variabileflags.h"

#include <QDomDocument>
#include <QTest>

namespace {

// The texts of the round trips, each with what makes it awkward.
void AwkwardTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("separator") << QStringLiteral("Cash; XS");
    QTest::newRow("separator at the end") << QStringLiteral("Cash;");
    QTest::newRow("separator only") << QStringLiteral(";");
    QTest::newRow("separators doubled") << QStringLiteral("a;;b;;");
    QTest::newRow("equals") << QStringLiteral("a=b=c");
    QTest::newRow("comma") << QStringLiteral("Rent, heating, water");
    QTest::newRow("double quotes") << QStringLiteral("The \"main\" account");
    QTest::newRow("single quote") << QStringLiteral("Owner's equity");
    QTest::newRow("newline") << QStringLiteral("First line\nsecond line");
    QTest::newRow("backslash") << QStringLiteral("C:\\Books\\2026");
    QTest::newRow("backslash at the end") << QStringLiteral("ends with \\");
    QTest::newRow("backslash before separator") << QStringLiteral("a\\;b");
    QTest::newRow("two backslashes") << QStringLiteral("a\\\\b");
    QTest::newRow("all of them")
        << QStringLiteral("Cash; XS=1, \"quoted\"\nnext \\; and \\\\ done;");
    QTest::newRow("flag-like text") << QStringLiteral("XS;PB;G2");
}

} // namespace

class TestReportOptionTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    // A text value among other flags comes back from the options text, and the other flags
    // keep their values: the text adds none of its own.
    void flagListTextValueRoundTrip_data() { AwkwardTexts(); }
    void flagListTextValueRoundTrip()
    {
        QFETCH(QString, text);
        VariabileFlags flags(QStringLiteral("XL;G2"));
        flags.SetStringFlag("DES", text);
        const QString stored = flags.GetTesto();
        const VariabileFlags reread(stored);
        QVERIFY2(reread.GetStringFlag("DES") == text, qPrintable(stored));
        // Three entries, as written: DES, XL and G2.
        QCOMPARE(reread.GetEntries().size(), 3);
        QVERIFY(reread.GetBooleanFlag("XL"));
        int level = 0;
        QVERIFY(reread.GetIntFlag("G", level));
        QCOMPARE(level, 2);
        QVERIFY(!reread.GetBooleanFlag("XS"));
        QVERIFY(!reread.GetBooleanFlag("PB"));
        // Written again, the text is the same.
        QCOMPARE(reread.GetTesto(), stored);
    }

    // The alternative text and the percentage group of an element, as the sections dialog
    // sets them: "Cash; XS" stays the text and hides no section.
    void elementTextsRoundTrip_data() { AwkwardTexts(); }
    void elementTextsRoundTrip()
    {
        QFETCH(QString, text);
        ParametriReport written;
        written.SetNuovaPagina(TriStateBool(true));
        written.SetDescrizione(TriStateQString(text));
        written.SetGruppoPercentuale(TriStateQString(text));
        const QString stored = written.GetTestoFlags();

        ParametriReport reread(stored);
        QCOMPARE(reread.GetDescrizione(), TriStateQString(text));
        QCOMPARE(reread.GetGruppoPercentuale(), TriStateQString(text));
        QCOMPARE(reread.GetNuovaPagina(), TriStateBool(true));
        QCOMPARE(reread.GetEscludiSezione(), TriStateBool());
        QCOMPARE(reread.GetEscludiRiga(), TriStateBool());
        QCOMPARE(reread.GetLivello(), TriStateInt());
        // Own flags over base flags, as the sections tree loads them from its two columns.
        ParametriReport withBase;
        withBase.SetTestoFlagsEBase(stored, stored);
        QCOMPARE(withBase.GetDescrizione(), TriStateQString(text));
        QCOMPARE(withBase.GetParametriBase()->GetDescrizione(), TriStateQString(text));
    }

    // The report flags of the balance sheet by groups travel in its stored XML.
    void storedOptionsRoundTrip_data() { AwkwardTexts(); }
    void storedOptionsRoundTrip()
    {
        QFETCH(QString, text);
        ParametriReport element;
        element.SetDescrizione(TriStateQString(text));
        ReportBilancioPerGruppi_Parametri options;
        options.SetTestoFlagsReport(element.GetTestoFlags());

        QDomDocument document;
        document.appendChild(document.importNode(options.ScriviInXml(), true));
        const QString xml = document.toString();
        QDomDocument parsed;
        QVERIFY(parsed.setContent(xml));
        ReportBilancioPerGruppi_Parametri reread;
        reread.LeggiDaXml(parsed.documentElement());
        const ParametriReport back(reread.GetTestoFlagsReport());
        QVERIFY2(back.GetDescrizione() == TriStateQString(text), qPrintable(xml));
        QCOMPARE(back.GetEscludiSezione(), TriStateBool());
    }

    // Options texts of files written before escapes existed: every separator separates, and
    // a backslash that escapes nothing is a backslash.
    void earlierTextsReadAsBefore_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("entries");
        QTest::newRow("text then flag") << "DES=Cash; XS" << "Cash" << true << 2;
        QTest::newRow("flags around the text") << "XS;DES=Sales, net;G1" << "Sales, net" << true
                                               << 3;
        QTest::newRow("path") << "DES=C:\\Books" << "C:\\Books" << false << 1;
        QTest::newRow("backslashes inside") << "DES=C:\\Books\\Old;PB" << "C:\\Books\\Old"
                                            << false << 2;
        QTest::newRow("empty entries") << ";;DES=x;;" << "x" << false << 1;
    }
    void earlierTextsReadAsBefore()
    {
        QFETCH(QString, stored);
        QFETCH(QString, description);
        QFETCH(bool, hidden);
        QFETCH(int, entries);
        const ParametriReport reread(stored);
        QCOMPARE(reread.GetDescrizione(), TriStateQString(description));
        QCOMPARE(reread.GetEscludiSezione(), hidden ? TriStateBool(true) : TriStateBool());
        QCOMPARE(reread.GetFlags().GetEntries().size(), entries);
    }

    // Texts without a separator or a backslash are written as they always were, so that a
    // file stays the same for a program that knows no escapes.
    void plainTextsWrittenAsBefore()
    {
        VariabileFlags flags;
        flags.SetStringFlag("DES", QStringLiteral("Sales, net = \"gross\" less VAT"));
        flags.SetStringFlag("%", QStringLiteral("C:\\Books"));
        flags.SetBooleanFlag("XL", true);
        QCOMPARE(flags.GetTesto(),
                 QStringLiteral("XL;%=C:\\Books;DES=Sales, net = \"gross\" less VAT"));
    }
};

QTEST_GUILESS_MAIN(TestReportOptionTexts)

#include "tst_reportoptiontexts.moc"
