// Greater-or-equal of decimal amounts as amount filters use it, and the period record of the
// report series.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "cdecimal.h"
#include "strudateperiodo.h"

// Each comparison row is checked as a >= b and as b <= a, so a row states the answer for both
// operators.
class TestDecimalOrder : public QObject
{
    Q_OBJECT
private slots:
    void greaterOrEqual_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("expected");

        QTest::newRow("equal") << "4568.45" << "4568.45" << true;
        // Amounts compare by value and not by the number of decimals written, so 2.5 and 2.50
        // count as equal.
        QTest::newRow("decimals do not count") << "2.5" << "2.50" << true;
        QTest::newRow("negative, decimals do not count") << "-34" << "-34.000" << true;
        QTest::newRow("one and minus zero") << "1" << "-0" << true;
        // This row and the next swap the operands. As both answers are true, the two zeros are
        // equal and the sign does not order them.
        QTest::newRow("zero and minus zero") << "0" << "-0" << true;
        QTest::newRow("minus zero and zero") << "-0" << "0" << true;
        QTest::newRow("greater") << "1.75" << "1" << true;
        QTest::newRow("smaller") << "1" << "1.75" << false;
        // An empty text is read as the amount 0 and not as "no number". An empty amount therefore
        // passes ">= 0" but fails ">= 0.01" in the next row.
        QTest::newRow("empty is zero") << "" << "0" << true;
        QTest::newRow("empty is below a cent") << "" << "0.01" << false;
        QTest::newRow("infinity above finite") << "+Infinity" << "5" << true;
        QTest::newRow("infinity and itself") << "+Infinity" << "+Infinity" << true;
        QTest::newRow("minus infinity below zero") << "-Infinity" << "0" << false;
        // A text that is no number must never pass ">= 0.01" nor be passed.
        QTest::newRow("no number on the left") << "abc" << "0.01" << false;
        QTest::newRow("no number on the right") << "0" << "abc" << false;
        // In IEEE 754 arithmetic a signalling NaN raises an invalid operation when used. Here the
        // comparison must simply answer false.
        QTest::newRow("signalling NaN") << "sNaN" << "1" << false;
        QTest::newRow("negative NaN") << "-NaN" << "1" << false;
        // Even a NaN against a NaN gives false, unlike two equal numbers or two infinities.
        QTest::newRow("two NaNs") << "NaN" << "NaN" << false;
    }

    void greaterOrEqual()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, expected);
        const CDecimal a(left), b(right);
        QCOMPARE(a >= b, expected);
        // Less-or-equal is the mirror: b <= a exactly when a >= b.
        QCOMPARE(b <= a, expected);
        // Neither operand changes.
        QCOMPARE(a.ToQString(true), CDecimal(left).ToQString(true));
        // The operands are compared as text with freshly read amounts, because a NaN compared as a
        // number would not match even itself.
        QCOMPARE(b.ToQString(true), CDecimal(right).ToQString(true));
    }

    void nanIsNeitherSideOfANumber()
    {
        // With no NaN, exactly one of a < b and a >= b holds; with one, neither >= nor <=.
        const CDecimal nan(QStringLiteral("1,5"));
        // The comma is not taken as a decimal point, so "1,5" is no number at all; it is not cut
        // down to 1.
        QVERIFY(nan.IsNaN());
        // Because both comparisons fail, !(a >= b) must not be rewritten as a < b in code that may
        // meet a NaN.
        QVERIFY(!(nan >= CDecimal()) && !(nan <= CDecimal()));
        QVERIFY(!(CDecimal() >= nan) && !(CDecimal() <= nan));
        // Infinity is an ordinary ordered value, so a check with IsNaN() lets it through.
        QVERIFY(!CDecimal(QStringLiteral("Infinity")).IsNaN());
        QVERIFY(!CDecimal().IsNaN());
    }

    void periodRecord_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");

        // The record neither swaps nor checks its dates: a start after the end stays as given.
        QTest::newRow("start after end") << "20240131" << "20240101";
        QTest::newRow("empty") << "" << "";
        // Blanks and impossible dates are kept letter by letter, so whoever uses the record must
        // check them.
        QTest::newRow("no dates") << " x " << "2024-13-45";
    }

    void periodRecord()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        const StruDatePeriodo period(start, end);
        QCOMPARE(period.dataInizio, start);
        QCOMPARE(period.dataFine, end);
        StruDatePeriodo copy = period;
        // The copy is changed to show that it has its own text and the period does not follow it.
        copy.dataInizio.append(QLatin1Char('9'));
        QCOMPARE(period.dataInizio, start);
        QVERIFY(StruDatePeriodo().dataInizio.isEmpty() && StruDatePeriodo().dataFine.isEmpty());
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    // A further test class in this program has to be added to this list, or its slots do not run.
    return kivtest::RunTestClasses<TestDecimalOrder>(argc, argv);
}

#include "tst_decimalorder.moc"
