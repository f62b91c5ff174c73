// Numbers read whole from an outside text: the stored form, a grouped form and the program's
// number settings. Every text either gives exactly the number it writes or nothing.
#include "formanumero.h"

#include "applocaleinfo.h"
#include "kivtest.h"

#include <QLocale>
#include <QScopeGuard>

class TestFormaNumero : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void leggi_data();
    void leggi();
    void groupingNeverMeetsThePoint();
    void locale_data();
    void locale();
};

void TestFormaNumero::leggi_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("stored");
    const QString plain = QStringLiteral(".");
    const QString none;
    // The stored form.
    QTest::newRow("digits") << plain << none << "1234.56" << true << "1234.56";
    QTest::newRow("blanks around") << plain << none << "  -12.5\t" << true << "-12.5";
    QTest::newRow("leading point") << plain << none << ".25" << true << "0.25";
    QTest::newRow("negative leading point") << plain << none << "-.25" << true << "-0.25";
    QTest::newRow("trailing point") << plain << none << "7." << true << "7";
    QTest::newRow("zero") << plain << none << "0" << true << "0";
    QTest::newRow("blank text") << plain << none << "   " << true << "";
    QTest::newRow("minus alone") << plain << none << "-" << false << "";
    QTest::newRow("point alone") << plain << none << "." << false << "";
    QTest::newRow("plus") << plain << none << "+7.5" << false << "";
    QTest::newRow("trailing minus") << plain << none << "5-" << false << "";
    QTest::newRow("double minus") << plain << none << "--5" << false << "";
    QTest::newRow("exponent") << plain << none << "1e3" << false << "";
    QTest::newRow("letters after") << plain << none << "12abc" << false << "";
    QTest::newRow("second point") << plain << none << "1.2.3" << false << "";
    QTest::newRow("comma") << plain << none << "1,5" << false << "";
    QTest::newRow("inner blank") << plain << none << "1 000" << false << "";
    QTest::newRow("brackets") << plain << none << "(100)" << false << "";
    QTest::newRow("hexadecimal") << plain << none << "0x10" << false << "";
    QTest::newRow("NaN") << plain << none << "NaN" << false << "";
    QTest::newRow("Infinity") << plain << none << "Infinity" << false << "";
    QTest::newRow("full-width digits") << plain << none << "\uFF11\uFF12" << false << "";
    QTest::newRow("Arabic-Indic digits") << plain << none << "\u0661\u0662" << false << "";
    QTest::newRow("superscript two") << plain << none << "1\u00B2" << false << "";
    QTest::newRow("minus sign character") << plain << none << "\u22125" << false << "";
    // Grouped with the apostrophe: groups of three behind a first group of one to three.
    const QString apostrophe = QStringLiteral("'");
    QTest::newRow("one group") << plain << apostrophe << "1'234.56" << true << "1234.56";
    QTest::newRow("three groups") << plain << apostrophe << "-12'345'678" << true << "-12345678";
    QTest::newRow("group of two") << plain << apostrophe << "1'23" << false << "";
    QTest::newRow("group of four") << plain << apostrophe << "1'2345" << false << "";
    QTest::newRow("first group of four") << plain << apostrophe << "1234'567" << false << "";
    QTest::newRow("leading separator") << plain << apostrophe << "'123" << false << "";
    QTest::newRow("separator before point") << plain << apostrophe << "1'.5" << false << "";
    QTest::newRow("separator in decimals") << plain << apostrophe << "1.234'5" << false << "";
    QTest::newRow("ungrouped") << plain << apostrophe << "1234567.8" << true << "1234567.8";
    // Two grouping characters allowed, but one number uses one of them.
    const QString two = QStringLiteral("' ");
    QTest::newRow("mixed separators") << plain << two << "1'234 567" << false << "";
    QTest::newRow("blank groups") << plain << two << "1 234 567" << true << "1234567";
    // The decimal comma with point grouping.
    const QString comma = QStringLiteral(",");
    const QString point = QStringLiteral(".");
    QTest::newRow("decimal comma") << comma << point << "1.234,56" << true << "1234.56";
    QTest::newRow("decimal comma, no groups") << comma << point << "-0,5" << true << "-0.5";
    // A point that cannot group is the decimal point the text means.
    QTest::newRow("point as decimals") << comma << point << "1234.56" << true << "1234.56";
    QTest::newRow("point with one decimal") << comma << point << "1.5" << true << "1.5";
    QTest::newRow("zero, point, three decimals") << comma << point << "0.500" << true << "0.500";
    QTest::newRow("point after the comma") << comma << point << "1.234,5.6" << false << "";
    QTest::newRow("two points that cannot group") << comma << point << "1.2.3" << false << "";
    QTest::newRow("two decimal commas") << comma << point << "1,2,3" << false << "";
}

void TestFormaNumero::leggi()
{
    QFETCH(QString, point);
    QFETCH(QString, groups);
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, stored);
    const kiv::FormaNumero form(point.at(0), groups);
    QString result = QStringLiteral("stale");
    QCOMPARE(form.Leggi(text, result), read);
    QCOMPARE(result, stored);
}

// A grouping character that is also the decimal point is no grouping character: "1.234" is
// one and a quarter thousandths more than one, never one thousand two hundred thirty-four.
void TestFormaNumero::groupingNeverMeetsThePoint()
{
    const kiv::FormaNumero form(QLatin1Char('.'), QStringLiteral(".'"));
    QCOMPARE(form.GroupSeparators(), QStringLiteral("'"));
    QString stored;
    QVERIFY(form.Leggi(QStringLiteral("1.234"), stored));
    QCOMPARE(stored, QStringLiteral("1.234"));
}

void TestFormaNumero::locale_data()
{
    QTest::addColumn<QString>("locale"); // empty: no locale record
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("groups");
    QTest::newRow("no record") << QString() << "." << QStringLiteral("'\u2019");
    QTest::newRow("Swiss German") << "de_CH"
                                  << "." << QStringLiteral("'\u2019");
    QTest::newRow("German") << "de_DE"
                            << ","
                            << ".";
    QTest::newRow("French") << "fr_FR"
                            << "," << QStringLiteral(" \u00A0\u202F");
    QTest::newRow("English") << "en_US"
                             << "."
                             << ",";
}

// The program's number settings: their decimal point and group separator, the two
// apostrophes and the three blanks taken for one another.
void TestFormaNumero::locale()
{
    QFETCH(QString, locale);
    QFETCH(QString, point);
    QFETCH(QString, groups);
    const auto drop = qScopeGuard([]() { DeleteAppLocaleInfo(); });
    if (!locale.isEmpty()) {
        QVERIFY(CreateAppLocaleInfo());
        GetAppLocaleInfo()->Leggi(QLocale(locale));
    }
    const kiv::FormaNumero form = kiv::FormaNumero::Locale();
    QCOMPARE(QString(form.DecimalPoint()), point);
    QCOMPARE(form.GroupSeparators(), groups);
}

QTEST_GUILESS_MAIN(TestFormaNumero)

#include "tst_formanumero.moc"
