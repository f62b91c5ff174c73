// Field types: typed input to stored form, the checks of stored values against a column's
// limits, and the edit, display and interchange forms. Expected values are worked out by
// hand from the stored forms (amounts "-1234.50", dates "yyyyMMdd", times "hhmmsszzz").
// No locale record is installed, so the decimal point is ".", the group separator "'" and
// the date order "dd.mm.yy".
#include "kivtest.h"

#include "cdecimal.h"
#include "tipodatocampo.h"

#include <QCoreApplication>

namespace {

TipoDatoCampo MakeType(int datatype, int decimals = 0)
{
    TipoDatoCampo type(datatype);
    type.Rounding.decimals = decimals;
    return type;
}

} // namespace

class TestTipoDatoCampoInput : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data();
    void defaults();
    void parseInput_data();
    void parseInput();
    void thousandsGiveTheNumberNotTheText();
};

void TestTipoDatoCampoInput::defaults_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("text keeps 256 characters") << int(TipoDatoCampo::Text) << 256;
    QTest::newRow("amount") << int(TipoDatoCampo::Amount) << 256;
    QTest::newRow("true/false keeps 5") << int(TipoDatoCampo::TrueFalse) << 5;
}

void TestTipoDatoCampoInput::defaults()
{
    QFETCH(int, datatype);
    QFETCH(int, maxLength);

    const TipoDatoCampo type(datatype);
    QCOMPARE(type.Datatype, datatype);
    QCOMPARE(type.MaxLength, maxLength);
    QCOMPARE(type.MinLength, 0);
    QCOMPARE(type.Rounding, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    QCOMPARE(type.AllCaps, false);
    QVERIFY(type.MinValue.isEmpty());
    QVERIFY(type.MaxValue.isEmpty());
    QCOMPARE(TipoDatoCampo().Datatype, int(TipoDatoCampo::Text));
}

void TestTipoDatoCampoInput::parseInput_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    const int text = TipoDatoCampo::Text;
    const int number = TipoDatoCampo::Number;
    const int amount = TipoDatoCampo::Amount;
    const int date = TipoDatoCampo::Date;
    const int time = TipoDatoCampo::Time;
    const int boolean = TipoDatoCampo::TrueFalse;

    QTest::newRow("text: control characters removed") << text << "a\tb\nc" << "abc";
    QTest::newRow("text: empty stays empty") << text << "" << "";
    QTest::newRow("amount: 12m is twelve thousand") << amount << "12m" << "12000";
    // The "m" is expanded before the number is read: 1.5 followed by three zeros.
    QTest::newRow("amount: 1.5m stays 1.5") << amount << "1.5m" << "1.5000";
    QTest::newRow("amount: 1mm is a million") << amount << "1mm" << "1000000";
    // Only the first 10 of 12 letters are expanded (30 zeros); the two left end the number.
    QTest::newRow("amount: at most 10 expansions")
        << amount << "1mmmmmmmmmmmm" << QString(QLatin1Char('1') + QString(30, QLatin1Char('0')));
    QTest::newRow("amount: upper-case M is no thousand") << amount << "12M" << "12";
    QTest::newRow("amount: group separator dropped") << amount << "1'234.50" << "1234.50";
    QTest::newRow("number: m works as well") << number << "3m" << "3000";
    QTest::newRow("amount: empty stays empty") << amount << "" << "";
    QTest::newRow("date: day month year") << date << "31.12.2013" << "20131231";
    QTest::newRow("date: two-digit year") << date << "1.3.04" << "20040301";
    QTest::newRow("time: hours and minutes") << time << "12:30" << "123000000";
    QTest::newRow("time: with milliseconds") << time << "3:21:4.555" << "032104555";
    QTest::newRow("true/false: no between blanks") << boolean << " no " << "";
    QTest::newRow("true/false: No in capitals") << boolean << "NO" << "";
    QTest::newRow("true/false: 0") << boolean << "0" << "";
    QTest::newRow("true/false: 00") << boolean << "00" << "";
    QTest::newRow("true/false: starts with 0") << boolean << "0x" << "";
    QTest::newRow("true/false: No way is true") << boolean << "No way" << "1";
    QTest::newRow("true/false: 1") << boolean << "1" << "1";
    QTest::newRow("true/false: blanks only") << boolean << "   " << "";
    QTest::newRow("true/false: empty") << boolean << "" << "";
    QTest::newRow("unknown type gives nothing") << 9 << "abc" << "";
}

void TestTipoDatoCampoInput::parseInput()
{
    QFETCH(int, datatype);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    const TipoDatoCampo type(datatype);
    QCOMPARE(type.ParseInput(typed, nullptr), stored);
}

void TestTipoDatoCampoInput::thousandsGiveTheNumberNotTheText()
{
    // The stored form of the expansions, read as amounts: 12000 and 1.5 (not 1500).
    const TipoDatoCampo amount(TipoDatoCampo::Amount);
    QCOMPARE(CDecimal(amount.ParseInput(QStringLiteral("12m"))), CDecimal("12000"));
    QCOMPARE(CDecimal(amount.ParseInput(QStringLiteral("1.5m"))), CDecimal("1.5"));

    // Typed, then checked as the table does for a column of 2 decimals.
    QString value = amount.ParseInput(QStringLiteral("1.5m"));
    QCOMPARE(MakeType(TipoDatoCampo::Amount, 2).CheckValue(value), 0);
    QCOMPARE(value, QStringLiteral("1.50"));
}

class TestTipoDatoCampoCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkValue_data();
    void checkValue();
    void typedGarbageInATimeIsRefused();
};

void TestTipoDatoCampoCheck::checkValue_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("minValue");
    QTest::addColumn<QString>("maxValue");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("allCaps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("code");

    const int text = TipoDatoCampo::Text;
    const int number = TipoDatoCampo::Number;
    const int amount = TipoDatoCampo::Amount;
    const int date = TipoDatoCampo::Date;
    const int time = TipoDatoCampo::Time;
    const int boolean = TipoDatoCampo::TrueFalse;
    const QString none;
    const QString digits24 = QStringLiteral("123456789012345678901234");
    const QString digits25 = digits24 + QLatin1Char('5');
    const QString digits26 = digits25 + QLatin1Char('6');
    const QString digits28 = digits26 + QStringLiteral("78");
    const QString digits29 = digits28 + QLatin1Char('9');

    // Text: cut to MaxLength, then (from MinLength on) upper-cased and compared by code.
    QTest::newRow("text: below MinValue after upper-casing")
        << text << 0 << "X" << none << 0 << 256 << true << "abcdef" << "ABCDEF" << 4;
    QTest::newRow("text: shorter than MinLength passes as it is")
        << text << 0 << "X" << none << 5 << 256 << true << "abc" << "abc" << 0;
    QTest::newRow("text: cut to MaxLength")
        << text << 0 << none << none << 0 << 3 << false << "abcdef" << "abc" << 0;
    QTest::newRow("text: MaxLength 0 cuts nothing")
        << text << 0 << none << none << 0 << 0 << false << QString(300, QLatin1Char('a'))
        << QString(300, QLatin1Char('a')) << 0;
    QTest::newRow("text: above MaxValue")
        << text << 0 << none << "M" << 0 << 256 << false << "Zed" << "Zed" << 5;
    QTest::newRow("text: within bounds")
        << text << 0 << "B" << "M" << 0 << 256 << true << "cat" << "CAT" << 0;
    QTest::newRow("text: empty passes")
        << text << 0 << "X" << none << 0 << 256 << false << "" << "" << 0;

    // Numbers: zero empties, bounds as amounts, rounding to the column's decimals.
    QTest::newRow("amount: zero with decimals empties")
        << amount << 2 << none << none << 0 << 256 << false << "0.00" << "" << 0;
    QTest::newRow("amount: negative zero empties")
        << amount << 2 << none << none << 0 << 256 << false << "-0" << "" << 0;
    QTest::newRow("amount: below MinValue 0")
        << amount << 2 << "0" << none << 0 << 256 << false << "-5" << "-5" << 4;
    QTest::newRow("amount: 1234.567 half-up to 1234.57")
        << amount << 2 << none << none << 0 << 256 << false << "1234.567" << "1234.57" << 0;
    QTest::newRow("amount: decimals written out")
        << amount << 2 << none << none << 0 << 256 << false << "7" << "7.00" << 0;
    QTest::newRow("number: 2.5 half-up to 3")
        << number << 0 << none << none << 0 << 256 << false << "2.5" << "3" << 0;
    // Bounds compare as numbers: "100.00" equals "100", "9" is below "10".
    QTest::newRow("amount: at MaxValue")
        << amount << 2 << none << "100" << 0 << 256 << false << "100.00" << "100.00" << 0;
    QTest::newRow("amount: just above MaxValue")
        << amount << 2 << none << "100" << 0 << 256 << false << "100.01" << "100.01" << 5;
    QTest::newRow("amount: bounds as numbers, not texts")
        << amount << 0 << "10" << none << 0 << 256 << false << "9" << "9" << 4;
    QTest::newRow("amount: a bound that is no number bounds nothing")
        << amount << 0 << "x" << "y" << 0 << 256 << false << "-9" << "-9" << 0;
    // Length limit: 27 characters with decimals, 28 without, one more when negative.
    QTest::newRow("amount: 24 digits and 2 decimals fit (27)")
        << amount << 2 << none << none << 0 << 256 << false << digits24
        << QString(digits24 + ".00") << 0;
    QTest::newRow("amount: 25 digits and 2 decimals are too long (28)")
        << amount << 2 << none << none << 0 << 256 << false << digits25 << digits25 << 5;
    QTest::newRow("amount: 26 digits and 2 decimals are too long (29)")
        << amount << 2 << none << none << 0 << 256 << false << QString(digits26 + ".00")
        << QString(digits26 + ".00") << 5;
    QTest::newRow("amount: the same negative gives 4")
        << amount << 2 << none << none << 0 << 256 << false << QString("-" + digits26 + ".00")
        << QString("-" + digits26 + ".00") << 4;
    QTest::newRow("amount: negative 24 digits and 2 decimals fit (28)")
        << amount << 2 << none << none << 0 << 256 << false << QString("-" + digits24)
        << QString("-" + digits24 + ".00") << 0;
    QTest::newRow("number: 28 digits without decimals fit")
        << number << 0 << none << none << 0 << 256 << false << digits28 << digits28 << 0;
    QTest::newRow("number: 29 digits without decimals are too long")
        << number << 0 << none << none << 0 << 256 << false << digits29 << digits29 << 5;
    // 10^40 needs 43 digits at 2 decimals: it cannot be rounded, which must not read as 0.
    QTest::newRow("amount: beyond 34 digits is too long, not zero")
        << amount << 2 << none << none << 0 << 256 << false << "1E40" << "1E40" << 5;
    QTest::newRow("amount: negative beyond 34 digits")
        << amount << 2 << none << none << 0 << 256 << false << "-1E40" << "-1E40" << 4;
    QTest::newRow("amount: exponent form written plainly")
        << amount << 2 << none << none << 0 << 256 << false << "1E3" << "1000.00" << 0;
    // A text that is no number is refused with "Must be a numeric value" instead of being
    // emptied: an import or a script would otherwise lose what it wrote.
    QTest::newRow("amount: abc is refused")
        << amount << 2 << none << none << 0 << 256 << false << "abc" << "abc" << 7;
    QTest::newRow("amount: trailing letters are refused")
        << amount << 2 << none << none << 0 << 256 << false << "12abc" << "12abc" << 7;
    QTest::newRow("number: infinity is refused")
        << number << 0 << none << none << 0 << 256 << false << "Infinity" << "Infinity" << 7;
    QTest::newRow("number: NaN is refused")
        << number << 0 << none << none << 0 << 256 << false << "NaN" << "NaN" << 7;

    // Dates are validated and normalised by the date rules.
    QTest::newRow("date: valid")
        << date << 0 << none << none << 0 << 256 << false << "20131231" << "20131231" << 0;
    QTest::newRow("date: 31 February")
        << date << 0 << none << none << 0 << 256 << false << "20130231" << "20130231" << 6;
    QTest::newRow("date: month 13")
        << date << 0 << none << none << 0 << 256 << false << "20131301" << "20131301" << 6;
    QTest::newRow("date: all zeros empties")
        << date << 0 << none << none << 0 << 256 << false << "00000000" << "" << 0;

    // Times: 24:00 is the end of the day, anything after it is not.
    QTest::newRow("time: end of day")
        << time << 0 << none << none << 0 << 256 << false << "240000000" << "240000000" << 0;
    QTest::newRow("time: a minute past 24")
        << time << 0 << none << none << 0 << 256 << false << "240100000" << "240100000" << 8;
    QTest::newRow("time: 5 ms past 24")
        << time << 0 << none << none << 0 << 256 << false << "240000005" << "240000005" << 8;
    QTest::newRow("time: 25 hours")
        << time << 0 << none << none << 0 << 256 << false << "256000000" << "256000000" << 8;
    QTest::newRow("time: 60 seconds")
        << time << 0 << none << none << 0 << 256 << false << "123060000" << "123060000" << 8;
    QTest::newRow("time: midnight empties")
        << time << 0 << none << none << 0 << 256 << false << "000000000" << "" << 0;
    QTest::newRow("time: valid with milliseconds")
        << time << 0 << none << none << 0 << 256 << false << "235959999" << "235959999" << 0;
    // A time holding anything but digits would be emptied or kept as some other time.
    QTest::newRow("time: letters are refused")
        << time << 0 << none << none << 0 << 256 << false << "abc" << "abc" << 8;
    QTest::newRow("time: a typed form is refused")
        << time << 0 << none << none << 0 << 256 << false << "12:30" << "12:30" << 8;

    // True/False: trailing zeros do not count.
    QTest::newRow("bool: 10 is true")
        << boolean << 0 << none << none << 0 << 5 << false << "10" << "1" << 0;
    QTest::newRow("bool: 0 is false")
        << boolean << 0 << none << none << 0 << 5 << false << "0" << "" << 0;
    QTest::newRow("bool: 00 between blanks is false")
        << boolean << 0 << none << none << 0 << 5 << false << " 00 " << "" << 0;
    QTest::newRow("bool: abc is true")
        << boolean << 0 << none << none << 0 << 5 << false << "abc" << "1" << 0;

    QTest::newRow("unknown type")
        << 6 << 0 << none << none << 0 << 256 << false << "x" << "x" << 1;
    QTest::newRow("unknown type, empty value")
        << -1 << 0 << none << none << 0 << 256 << false << "" << "" << 0;
}

void TestTipoDatoCampoCheck::checkValue()
{
    QFETCH(int, datatype);
    QFETCH(int, decimals);
    QFETCH(QString, minValue);
    QFETCH(QString, maxValue);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    QFETCH(bool, allCaps);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QFETCH(int, code);

    TipoDatoCampo type = MakeType(datatype, decimals);
    type.SetMinValue(minValue);
    type.SetMaxValue(maxValue);
    type.MinLength = minLength;
    type.MaxLength = maxLength;
    type.AllCaps = allCaps;

    QCOMPARE(type.CheckValue(value), code);
    QCOMPARE(value, expected);
}

void TestTipoDatoCampoCheck::typedGarbageInATimeIsRefused()
{
    // The typed-time conversion copies letters like digits ("24:ab" gives "24ab00000"); the
    // check must not take that for 24:00.
    const TipoDatoCampo time(TipoDatoCampo::Time);
    QString value = time.ParseInput(QStringLiteral("24:ab"));
    QCOMPARE(value, QStringLiteral("24ab00000"));
    QCOMPARE(time.CheckValue(value), int(TipoDatoCampo::ErrInvalidTime));
    QCOMPARE(value, QStringLiteral("24ab00000"));
}

class TestTipoDatoCampoShow : public QObject
{
    Q_OBJECT

private slots:
    void editText_data();
    void editText();
    void displayText_data();
    void displayText();
    void storedForms_data();
    void storedForms();
};

void TestTipoDatoCampoShow::editText_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("text") << int(TipoDatoCampo::Text) << "a b" << "a b";
    QTest::newRow("amount keeps up to 6 zeros")
        << int(TipoDatoCampo::Amount) << "12.34500000000" << "12.345000";
    QTest::newRow("amount shorter keeps its zeros") << int(TipoDatoCampo::Amount) << "12.50"
                                                    << "12.50";
    QTest::newRow("number without grouping") << int(TipoDatoCampo::Number) << "1234567.5"
                                             << "1234567.5";
    QTest::newRow("date with four-digit year") << int(TipoDatoCampo::Date) << "20131231"
                                               << "31.12.2013";
    QTest::newRow("time with milliseconds") << int(TipoDatoCampo::Time) << "123000500"
                                            << "12:30:00.500";
    QTest::newRow("time without milliseconds") << int(TipoDatoCampo::Time) << "123000000"
                                               << "12:30:00";
    QTest::newRow("true") << int(TipoDatoCampo::TrueFalse) << "1" << "Yes";
    QTest::newRow("empty") << int(TipoDatoCampo::Amount) << "" << "";
    QTest::newRow("unknown type") << 7 << "abc" << "";
}

void TestTipoDatoCampoShow::editText()
{
    QFETCH(int, datatype);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QCOMPARE(TipoDatoCampo(datatype).EditText(stored, nullptr), shown);
}

void TestTipoDatoCampoShow::displayText_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount grouped, decimals from the mask")
        << int(TipoDatoCampo::Amount) << "1234567.555" << "#,##0.00" << "1'234'567.56";
    QTest::newRow("number plain, decimals from the mask")
        << int(TipoDatoCampo::Number) << "1234567.555" << "#,##0.00" << "1234567.56";
    QTest::newRow("amount rounding to zero shows nothing")
        << int(TipoDatoCampo::Amount) << "0.001" << "#,##0.00" << "";
    QTest::newRow("date by mask") << int(TipoDatoCampo::Date) << "20040301" << "yyyy-mm-dd"
                                  << "2004-03-01";
    QTest::newRow("time without format is hh:mm")
        << int(TipoDatoCampo::Time) << "123059000" << "" << "12:30";
    QTest::newRow("time by format") << int(TipoDatoCampo::Time) << "123059000" << "hh:mm:ss"
                                    << "12:30:59";
    QTest::newRow("true shows Yes") << int(TipoDatoCampo::TrueFalse) << "1" << "" << "Yes";
    QTest::newRow("false shows nothing, never No")
        << int(TipoDatoCampo::TrueFalse) << "" << "" << "";
    QTest::newRow("text unchanged") << int(TipoDatoCampo::Text) << "x\ty" << "" << "x\ty";
}

void TestTipoDatoCampoShow::displayText()
{
    QFETCH(int, datatype);
    QFETCH(QString, stored);
    QFETCH(QString, format);
    QFETCH(QString, shown);

    TipoDatoCampo type(datatype);
    type.Rounding = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    QCOMPARE(type.DisplayText(stored, format, nullptr), shown);
}

void TestTipoDatoCampoShow::storedForms_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("lenient");

    const int text = TipoDatoCampo::Text;
    const int amount = TipoDatoCampo::Amount;
    const int date = TipoDatoCampo::Date;
    const int time = TipoDatoCampo::Time;
    const int boolean = TipoDatoCampo::TrueFalse;

    QTest::newRow("date stored") << date << "20131231" << "2013-12-31" << "20131231"
                                 << "20131231";
    // The XML form is written from stored values only; anything else gives nothing.
    QTest::newRow("date in ISO form") << date << "2013-12-31" << "" << "20131231"
                                      << "20131231";
    QTest::newRow("date too short") << date << "2013-12" << "" << "" << "";
    QTest::newRow("time stored") << time << "123000500" << "12:30:00.500" << "123000500"
                                 << "123000500";
    QTest::newRow("time in XML form") << time << "12:30:00.000" << "" << "123000000"
                                      << "123000000";
    QTest::newRow("time without seconds only reads leniently")
        << time << "12:30" << "" << "" << "123000000";
    QTest::newRow("amount cut after its number") << amount << " 12.50 CHF" << " 12.50 CHF"
                                                 << "12.50" << "12.50";
    QTest::newRow("text loses control characters") << text << "a\tb" << "a\tb" << "ab" << "ab";
    QTest::newRow("any text is true") << boolean << "no" << "no" << "1" << "1";
    QTest::newRow("unknown type unchanged") << 8 << "x\ty" << "x\ty" << "x\ty" << "x\ty";
    QTest::newRow("empty") << date << "" << "" << "" << "";
}

void TestTipoDatoCampoShow::storedForms()
{
    QFETCH(int, datatype);
    QFETCH(QString, input);
    QFETCH(QString, xml);
    QFETCH(QString, converted);
    QFETCH(QString, lenient);

    const TipoDatoCampo type(datatype);
    QCOMPARE(type.ToXmlValue(input), xml);
    QCOMPARE(type.ConvertStoredText(input), converted);
    QCOMPARE(type.ConvertStoredTextLenient(input), lenient);
    // A converted value is in stored form: converting it again changes nothing.
    QCOMPARE(type.ConvertStoredText(converted), converted);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    int status = 0;
    {
        TestTipoDatoCampoInput t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestTipoDatoCampoCheck t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestTipoDatoCampoShow t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_tipodatocampo.moc"
