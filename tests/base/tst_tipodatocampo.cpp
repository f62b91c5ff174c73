// Field types: typed input to stored form, the checks of stored values against a column's
// limits, and the edit, display and interchange forms. Expected values are worked out by
// hand from the stored forms (amounts "-1234.50", dates "yyyyMMdd", times "hhmmsszzz").
// No locale record is installed, so the decimal point is ".", the group separator "'" and
// the date order "dd.mm.yy".
#include "kivtest.h"
#include "kivtestrunner.h"

#include "appmsg.h"
#include "cdecimal.h"
#include "nomicampo.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"

#include <QCoreApplication>

#include <functional>
#include <limits>

namespace {

// Sets the decimals alone; the rounding mode stays the constructor's, which is half-up.
TipoDatoCampo MakeType(int datatype, int decimals = 0)
{
    TipoDatoCampo type(datatype);
    type.Rounding.decimals = decimals;
    return type;
}

} // namespace

// Follows a value from what the user types to the stored form. ParseInput does not judge limits;
// that is left to CheckValue, as the last test here shows by calling one after the other.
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

// MaxLength is the default that depends on the type in these rows; the other defaults are compared
// with fixed values in the test itself.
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
    // Together these defaults mean no restriction: no minimum length, no bounds and no
    // upper-casing, with rounding to whole numbers half-up.
    QCOMPARE(type.MinLength, 0);
    QCOMPARE(type.Rounding, CArrotonda(0, CArrotonda::ARROT_HALF_UP));
    QCOMPARE(type.AllCaps, false);
    QVERIFY(type.MinValue.isEmpty());
    QVERIFY(type.MaxValue.isEmpty());
    // Without an argument the type is Text.
    QCOMPARE(TipoDatoCampo().Datatype, int(TipoDatoCampo::Text));
}

// Each row gives a type, the typed text and the stored form expected from it. An empty stored form
// stands for no value, and for False in a True/False column.
void TestTipoDatoCampoInput::parseInput_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // The enumerators are copied into int variables because the column is declared as int, and Qt
    // Test rejects a streamed value whose type differs from its column's.
    const int text = TipoDatoCampo::Text;
    const int number = TipoDatoCampo::Number;
    const int amount = TipoDatoCampo::Amount;
    const int date = TipoDatoCampo::Date;
    const int time = TipoDatoCampo::Time;
    const int boolean = TipoDatoCampo::TrueFalse;

    // The tab and the line break are dropped without a blank in their place, so the letters around
    // them join.
    QTest::newRow("text: control characters removed") << text << "a\tb\nc"
                                                      << "abc";
    QTest::newRow("text: empty stays empty") << text << ""
                                             << "";
    // The letter is replaced by three zeros written after the digits: 12 followed by 000.
    QTest::newRow("amount: 12m is twelve thousand") << amount << "12m"
                                                    << "12000";
    // The "m" is expanded before the number is read: 1.5 followed by three zeros.
    QTest::newRow("amount: 1.5m stays 1.5") << amount << "1.5m"
                                            << "1.5000";
    // Expansion repeats for each letter: 1, then 000, then 000.
    QTest::newRow("amount: 1mm is a million") << amount << "1mm"
                                              << "1000000";
    // Only the first 10 of 12 letters are expanded (30 zeros); the two left end the number.
    QTest::newRow("amount: at most 10 expansions")
        << amount << "1mmmmmmmmmmmm" << QString(QLatin1Char('1') + QString(30, QLatin1Char('0')));
    // The capital is not expanded and ends the number, leaving the digits before it.
    QTest::newRow("amount: upper-case M is no thousand") << amount << "12M"
                                                         << "12";
    // Stored amounts carry no grouping, so the separator disappears while the decimals stay as
    // typed, trailing zero included.
    QTest::newRow("amount: group separator dropped") << amount << "1'234.50"
                                                     << "1234.50";
    QTest::newRow("number: m works as well") << number << "3m"
                                             << "3000";
    QTest::newRow("amount: empty stays empty") << amount << ""
                                               << "";
    // The groups are read as day, month and year and written back as yyyyMMdd.
    QTest::newRow("date: day month year") << date << "31.12.2013"
                                          << "20131231";
    // One-digit days and months are padded with a zero, and the year 04 is taken as 2004.
    QTest::newRow("date: two-digit year") << date << "1.3.04"
                                          << "20040301";
    // Eight digits without separators are split by position in the same order: 01, 03, 2004.
    QTest::newRow("date: without separators") << date << "01032004"
                                              << "20040301";
    // Read by the first characters of each group, these would be 20.01.2005 and 01.07.2025:
    // kept as typed, they are refused as no date.
    QTest::newRow("date: year first in a day-first form") << date << "2024-01-05"
                                                          << "2024-01-05";
    QTest::newRow("date: a day of three digits") << date << "011.07.2025"
                                                 << "011.07.2025";
    // The missing seconds and milliseconds are filled with zeros to reach the nine digits of
    // hhmmsszzz.
    QTest::newRow("time: hours and minutes") << time << "12:30"
                                             << "123000000";
    // Each part is padded by itself: 03, 21, 04 and 555.
    QTest::newRow("time: with milliseconds") << time << "3:21:4.555"
                                             << "032104555";
    // Blanks around the word are ignored before it is compared with No.
    QTest::newRow("true/false: no between blanks") << boolean << " no "
                                                   << "";
    QTest::newRow("true/false: No in capitals") << boolean << "NO"
                                                << "";
    QTest::newRow("true/false: 0") << boolean << "0"
                                   << "";
    QTest::newRow("true/false: 00") << boolean << "00"
                                    << "";
    // A leading zero is enough for false, whatever follows it.
    QTest::newRow("true/false: starts with 0") << boolean << "0x"
                                               << "";
    // The word No must be the entire text; with more words after it the value counts as true.
    QTest::newRow("true/false: No way is true") << boolean << "No way"
                                                << "1";
    QTest::newRow("true/false: 1") << boolean << "1"
                                   << "1";
    // Blanks alone count as nothing typed.
    QTest::newRow("true/false: blanks only") << boolean << "   "
                                             << "";
    QTest::newRow("true/false: empty") << boolean << ""
                                       << "";
    // A number outside the known types yields an empty text instead of passing the input through.
    QTest::newRow("unknown type gives nothing") << 9 << "abc"
                                                << "";
}

void TestTipoDatoCampoInput::parseInput()
{
    QFETCH(int, datatype);
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    const TipoDatoCampo type(datatype);
    QCOMPARE(type.ParseInput(typed, nullptr), stored);
}

// Compares through CDecimal, so trailing zeros do not matter: the stored "1.5000" equals 1.5. The
// table of parseInput pins the exact text instead.
void TestTipoDatoCampoInput::thousandsGiveTheNumberNotTheText()
{
    // The stored form of the expansions, read as amounts: 12000 and 1.5 (not 1500).
    const TipoDatoCampo amount(TipoDatoCampo::Amount);
    QCOMPARE(CDecimal(amount.ParseInput(QStringLiteral("12m"))), CDecimal("12000"));
    QCOMPARE(CDecimal(amount.ParseInput(QStringLiteral("1.5m"))), CDecimal("1.5"));

    // Typed, then checked as the table does for a column of 2 decimals.
    QString value = amount.ParseInput(QStringLiteral("1.5m"));
    // CheckValue takes the text by reference and rewrites it. Rounding to the column's two
    // decimals turns "1.5000" into "1.50", and the return value 0 means accepted.
    QCOMPARE(MakeType(TipoDatoCampo::Amount, 2).CheckValue(value), 0);
    QCOMPARE(value, QStringLiteral("1.50"));
}

// Covers CheckValue, which both judges and normalises. An accepted value may be rewritten to its
// stored form, while a refused number, date or time keeps the text it came with, so the caller can
// still show it.
class TestTipoDatoCampoCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkValue_data();
    void checkValue();
    void typedGarbageInATimeIsRefused();
};

// A row describes a column (type, decimals, bounds, lengths, upper-casing), then the value, the
// text expected afterwards and the return code. The last two are both needed because CheckValue
// answers in two ways.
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
    // Stands for a bound that is not set.
    const QString none;
    // The strings grow from one another, and the number in each name is its count of digits. They
    // are used to step just inside and just outside the length limit.
    const QString digits24 = QStringLiteral("123456789012345678901234");
    const QString digits25 = digits24 + QLatin1Char('5');
    const QString digits26 = digits25 + QLatin1Char('6');
    const QString digits28 = digits26 + QStringLiteral("78");
    const QString digits29 = digits28 + QLatin1Char('9');

    // Text: cut to MaxLength, then (from MinLength on) upper-cased and compared by code.
    QTest::newRow("text: below MinValue after upper-casing")
        << text << 0 << "X" << none << 0 << 256 << true << "abcdef"
        << "ABCDEF" << 4;
    // Three characters are fewer than MinLength 5, so neither upper-casing nor the bound applies.
    // Upper-cased, it would be "ABC", which lies below "X" and would give 4.
    QTest::newRow("text: shorter than MinLength passes as it is")
        << text << 0 << "X" << none << 5 << 256 << true << "abc"
        << "abc" << 0;
    // Cutting is silent: the code is 0 although three characters are lost.
    QTest::newRow("text: cut to MaxLength")
        << text << 0 << none << none << 0 << 3 << false << "abcdef"
        << "abc" << 0;
    // Zero means no limit. 300 characters are used because they would exceed the default of 256.
    QTest::newRow("text: MaxLength 0 cuts nothing")
        << text << 0 << none << none << 0 << 0 << false << QString(300, QLatin1Char('a'))
        << QString(300, QLatin1Char('a')) << 0;
    // By code "Z" comes after "M", giving 5, and the refused text is left alone.
    QTest::newRow("text: above MaxValue") << text << 0 << none << "M" << 0 << 256 << false << "Zed"
                                          << "Zed" << 5;
    // Passes because upper-casing comes before the comparison: "CAT" lies between "B" and "M",
    // whereas "cat" would be above "M" by character code.
    QTest::newRow("text: within bounds") << text << 0 << "B"
                                         << "M" << 0 << 256 << true << "cat"
                                         << "CAT" << 0;
    // An empty value is accepted before the bounds are looked at; otherwise it would be below "X".
    QTest::newRow("text: empty passes") << text << 0 << "X" << none << 0 << 256 << false << ""
                                        << "" << 0;

    // Numbers: zero empties, bounds as amounts, rounding to the column's decimals.
    QTest::newRow("amount: zero with decimals empties")
        << amount << 2 << none << none << 0 << 256 << false << "0.00"
        << "" << 0;
    // The sign of a zero is ignored, so it empties like any other zero.
    QTest::newRow("amount: negative zero empties")
        << amount << 2 << none << none << 0 << 256 << false << "-0"
        << "" << 0;
    // The refused value stays "-5" and is not written as "-5.00".
    QTest::newRow("amount: below MinValue 0")
        << amount << 2 << "0" << none << 0 << 256 << false << "-5"
        << "-5" << 4;
    // The third decimal, 7, raises 56 to 57.
    QTest::newRow("amount: 1234.567 half-up to 1234.57")
        << amount << 2 << none << none << 0 << 256 << false << "1234.567"
        << "1234.57" << 0;
    // Rounding also fills up missing decimals, so values in a column share one form.
    QTest::newRow("amount: decimals written out")
        << amount << 2 << none << none << 0 << 256 << false << "7"
        << "7.00" << 0;
    // An exact half goes up: 2.5 becomes 3, where rounding to the even neighbour would give 2.
    QTest::newRow("number: 2.5 half-up to 3")
        << number << 0 << none << none << 0 << 256 << false << "2.5"
        << "3" << 0;
    // Bounds compare as numbers: "100.00" equals "100", "9" is below "10".
    QTest::newRow("amount: at MaxValue")
        << amount << 2 << none << "100" << 0 << 256 << false << "100.00"
        << "100.00" << 0;
    // One cent over the bound is enough for code 5.
    QTest::newRow("amount: just above MaxValue")
        << amount << 2 << none << "100" << 0 << 256 << false << "100.01"
        << "100.01" << 5;
    // Compared as texts, "9" would come after "10" and pass.
    QTest::newRow("amount: bounds as numbers, not texts")
        << amount << 0 << "10" << none << 0 << 256 << false << "9"
        << "9" << 4;
    // Neither "x" nor "y" can be read as an amount, so both bounds are ignored instead of refusing
    // the value.
    QTest::newRow("amount: a bound that is no number bounds nothing")
        << amount << 0 << "x"
        << "y" << 0 << 256 << false << "-9"
        << "-9" << 0;
    // Length limit: 27 characters with decimals, 28 without, one more when negative.
    QTest::newRow("amount: 24 digits and 2 decimals fit (27)")
        << amount << 2 << none << none << 0 << 256 << false << digits24 << QString(digits24 + ".00")
        << 0;
    // Rounding would add a point and two zeros: 25 + 3 is 28 characters, one over the 27 allowed.
    // The value comes back without the decimals.
    QTest::newRow("amount: 25 digits and 2 decimals are too long (28)")
        << amount << 2 << none << none << 0 << 256 << false << digits25 << digits25 << 5;
    // Here the decimals are already present, 26 + 3 characters, and the limit applies in the same
    // way.
    QTest::newRow("amount: 26 digits and 2 decimals are too long (29)")
        << amount << 2 << none << none << 0 << 256 << false << QString(digits26 + ".00")
        << QString(digits26 + ".00") << 5;
    // The code follows the sign: a negative amount that is too long is reported as below the
    // minimum, a positive one as above the maximum.
    QTest::newRow("amount: the same negative gives 4")
        << amount << 2 << none << none << 0 << 256 << false << QString("-" + digits26 + ".00")
        << QString("-" + digits26 + ".00") << 4;
    // The minus sign has its own place: 1 + 24 + 3 is 28 characters, which a positive amount with
    // decimals could not have.
    QTest::newRow("amount: negative 24 digits and 2 decimals fit (28)")
        << amount << 2 << none << none << 0 << 256 << false << QString("-" + digits24)
        << QString("-" + digits24 + ".00") << 0;
    QTest::newRow("number: 28 digits without decimals fit")
        << number << 0 << none << none << 0 << 256 << false << digits28 << digits28 << 0;
    // One digit over the limit for numbers without decimals.
    QTest::newRow("number: 29 digits without decimals are too long")
        << number << 0 << none << none << 0 << 256 << false << digits29 << digits29 << 5;
    // 10^40 needs 43 digits at 2 decimals: it cannot be rounded, which must not read as 0.
    QTest::newRow("amount: beyond 34 digits is too long, not zero")
        << amount << 2 << none << none << 0 << 256 << false << "1E40"
        << "1E40" << 5;
    // Also too large to round, but the sign still selects code 4.
    QTest::newRow("amount: negative beyond 34 digits")
        << amount << 2 << none << none << 0 << 256 << false << "-1E40"
        << "-1E40" << 4;
    // The stored form has no exponent, so the value is written out and then given its two
    // decimals.
    QTest::newRow("amount: exponent form written plainly")
        << amount << 2 << none << none << 0 << 256 << false << "1E3"
        << "1000.00" << 0;
    // A text that is no number is refused with "Must be a numeric value" instead of being
    // emptied: an import or a script would otherwise lose what it wrote.
    QTest::newRow("amount: abc is refused")
        << amount << 2 << none << none << 0 << 256 << false << "abc"
        << "abc" << 7;
    // The whole text has to be a number. ConvertStoredText is more tolerant and keeps the number
    // at the start, as the "12.50 CHF" row further down shows.
    QTest::newRow("amount: trailing letters are refused")
        << amount << 2 << none << none << 0 << 256 << false << "12abc"
        << "12abc" << 7;
    // Infinity and NaN get the same code as ordinary words, so a stored value is a finite number.
    QTest::newRow("number: infinity is refused")
        << number << 0 << none << none << 0 << 256 << false << "Infinity"
        << "Infinity" << 7;
    QTest::newRow("number: NaN is refused")
        << number << 0 << none << none << 0 << 256 << false << "NaN"
        << "NaN" << 7;

    // Dates are validated and normalised by the date rules.
    QTest::newRow("date: valid") << date << 0 << none << none << 0 << 256 << false << "20131231"
                                 << "20131231" << 0;
    // The day is checked against the length of its month, not merely against 31.
    QTest::newRow("date: 31 February")
        << date << 0 << none << none << 0 << 256 << false << "20130231"
        << "20130231" << 6;
    QTest::newRow("date: month 13") << date << 0 << none << none << 0 << 256 << false << "20131301"
                                    << "20131301" << 6;
    // Eight zeros mean no date; they are emptied and accepted, not reported as invalid.
    QTest::newRow("date: all zeros empties")
        << date << 0 << none << none << 0 << 256 << false << "00000000"
        << "" << 0;

    // Times: 24:00 is the end of the day, anything after it is not.
    QTest::newRow("time: end of day")
        << time << 0 << none << none << 0 << 256 << false << "240000000"
        << "240000000" << 0;
    // Hour 24 is allowed with the remaining parts at zero only; the next row shows that even
    // milliseconds count.
    QTest::newRow("time: a minute past 24")
        << time << 0 << none << none << 0 << 256 << false << "240100000"
        << "240100000" << 8;
    QTest::newRow("time: 5 ms past 24")
        << time << 0 << none << none << 0 << 256 << false << "240000005"
        << "240000005" << 8;
    QTest::newRow("time: 25 hours") << time << 0 << none << none << 0 << 256 << false << "256000000"
                                    << "256000000" << 8;
    // Seconds end at 59, so 12:30:60 is not carried over to 12:31.
    QTest::newRow("time: 60 seconds")
        << time << 0 << none << none << 0 << 256 << false << "123060000"
        << "123060000" << 8;
    // Midnight at the start of the day is stored as an empty value, so it cannot be told from no
    // time at all. The end of the day, 240000000, keeps its text.
    QTest::newRow("time: midnight empties")
        << time << 0 << none << none << 0 << 256 << false << "000000000"
        << "" << 0;
    // The last millisecond of the day, the largest time below 24:00.
    QTest::newRow("time: valid with milliseconds")
        << time << 0 << none << none << 0 << 256 << false << "235959999"
        << "235959999" << 0;
    // A time holding anything but digits would be emptied or kept as some other time.
    QTest::newRow("time: letters are refused")
        << time << 0 << none << none << 0 << 256 << false << "abc"
        << "abc" << 8;
    // The check expects the nine digits of the stored form, so typed text has to go through
    // ParseInput first.
    QTest::newRow("time: a typed form is refused")
        << time << 0 << none << none << 0 << 256 << false << "12:30"
        << "12:30" << 8;

    // True/False: trailing zeros do not count.
    QTest::newRow("bool: 10 is true") << boolean << 0 << none << none << 0 << 5 << false << "10"
                                      << "1" << 0;
    // False is stored as an empty text, not as "0".
    QTest::newRow("bool: 0 is false") << boolean << 0 << none << none << 0 << 5 << false << "0"
                                      << "" << 0;
    // Blanks at both ends are ignored, and zeros alone mean false however many there are.
    QTest::newRow("bool: 00 between blanks is false")
        << boolean << 0 << none << none << 0 << 5 << false << " 00 "
        << "" << 0;
    // A text that is not made of zeros is true and is normalised to "1".
    QTest::newRow("bool: abc is true") << boolean << 0 << none << none << 0 << 5 << false << "abc"
                                       << "1" << 0;

    // Code 1 is returned for a type that does not exist, and the value is left untouched.
    QTest::newRow("unknown type") << 6 << 0 << none << none << 0 << 256 << false << "x"
                                  << "x" << 1;
    // An empty value passes even here, so it takes a non-empty one to report an unknown type.
    QTest::newRow("unknown type, empty value") << -1 << 0 << none << none << 0 << 256 << false << ""
                                               << "" << 0;
}

// QFETCH makes a local copy of the value, which CheckValue may change freely without altering the
// data row.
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

    // The call must come before the comparison of the text, because it is the call that rewrites
    // value.
    QCOMPARE(type.CheckValue(value), code);
    QCOMPARE(value, expected);
}

// Runs the two steps a typed time goes through, so the check sees what ParseInput really delivers
// and not a text made up for the test.
void TestTipoDatoCampoCheck::typedGarbageInATimeIsRefused()
{
    // The typed-time conversion copies letters like digits ("24:ab" gives "24ab00000"); the
    // check must not take that for 24:00.
    const TipoDatoCampo time(TipoDatoCampo::Time);
    QString value = time.ParseInput(QStringLiteral("24:ab"));
    // Pins the input of the check. If ParseInput began to refuse letters by itself, this line
    // would fail and show that the case below no longer tests anything.
    QCOMPARE(value, QStringLiteral("24ab00000"));
    QCOMPARE(time.CheckValue(value), int(TipoDatoCampo::ErrInvalidTime));
    // The refusal leaves the text as it was, instead of cutting it to its digits.
    QCOMPARE(value, QStringLiteral("24ab00000"));
}

// Covers the ways out of the stored form: EditText for changing a value, DisplayText for showing
// it by a format, and the conversions used for exchange with other data.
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

// Edit texts have to be readable by ParseInput again, so they keep precision and leave out
// grouping.
void TestTipoDatoCampoShow::editText_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("text") << int(TipoDatoCampo::Text) << "a b"
                          << "a b";
    // Zeros are cut back to six decimals: 12.345 followed by eight zeros keeps three of them.
    QTest::newRow("amount keeps up to 6 zeros") << int(TipoDatoCampo::Amount) << "12.34500000000"
                                                << "12.345000";
    // With fewer than six decimals nothing is removed, and nothing is added either.
    QTest::newRow("amount shorter keeps its zeros") << int(TipoDatoCampo::Amount) << "12.50"
                                                    << "12.50";
    QTest::newRow("number without grouping") << int(TipoDatoCampo::Number) << "1234567.5"
                                             << "1234567.5";
    QTest::newRow("date with four-digit year") << int(TipoDatoCampo::Date) << "20131231"
                                               << "31.12.2013";
    // The milliseconds are written because they are not zero; the next row leaves them out.
    QTest::newRow("time with milliseconds") << int(TipoDatoCampo::Time) << "123000500"
                                            << "12:30:00.500";
    QTest::newRow("time without milliseconds") << int(TipoDatoCampo::Time) << "123000000"
                                               << "12:30:00";
    // The stored "1" is shown as a word that ParseInput turns back into "1".
    QTest::newRow("true") << int(TipoDatoCampo::TrueFalse) << "1"
                          << "Yes";
    QTest::newRow("empty") << int(TipoDatoCampo::Amount) << ""
                           << "";
    // As with ParseInput, an unknown type gives an empty text.
    QTest::newRow("unknown type") << 7 << "abc"
                                  << "";
}

void TestTipoDatoCampoShow::editText()
{
    QFETCH(int, datatype);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    QCOMPARE(TipoDatoCampo(datatype).EditText(stored, nullptr), shown);
}

// The rows show which part of a format each type uses: amounts take grouping and decimals, numbers
// the decimals alone, and dates and times the entire mask.
void TestTipoDatoCampoShow::displayText_data()
{
    QTest::addColumn<int>("datatype");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("shown");

    // The comma in the mask asks for grouping, but the character written is the apostrophe of the
    // default settings. The half in .555 is rounded up to .56.
    QTest::newRow("amount grouped, decimals from the mask")
        << int(TipoDatoCampo::Amount) << "1234567.555"
        << "#,##0.00"
        << "1'234'567.56";
    // With the same value and mask as above, a Number is rounded but not grouped.
    QTest::newRow("number plain, decimals from the mask")
        << int(TipoDatoCampo::Number) << "1234567.555"
        << "#,##0.00"
        << "1234567.56";
    // 0.001 rounds to 0.00, and a zero is shown as an empty cell.
    QTest::newRow("amount rounding to zero shows nothing") << int(TipoDatoCampo::Amount) << "0.001"
                                                           << "#,##0.00"
                                                           << "";
    // In a date mask mm is the month; in the time format further down the same letters are the
    // minutes.
    QTest::newRow("date by mask") << int(TipoDatoCampo::Date) << "20040301"
                                  << "yyyy-mm-dd"
                                  << "2004-03-01";
    // The 59 seconds are cut off, not rounded up to 12:31.
    QTest::newRow("time without format is hh:mm") << int(TipoDatoCampo::Time) << "123059000"
                                                  << ""
                                                  << "12:30";
    QTest::newRow("time by format") << int(TipoDatoCampo::Time) << "123059000"
                                    << "hh:mm:ss"
                                    << "12:30:59";
    QTest::newRow("true shows Yes") << int(TipoDatoCampo::TrueFalse) << "1"
                                    << ""
                                    << "Yes";
    // A column of False values looks empty, although BoolText does have the word No.
    QTest::newRow("false shows nothing, never No") << int(TipoDatoCampo::TrueFalse) << ""
                                                   << ""
                                                   << "";
    // Display does not filter control characters; that happens on input and in the conversions.
    QTest::newRow("text unchanged") << int(TipoDatoCampo::Text) << "x\ty"
                                    << ""
                                    << "x\ty";
}

void TestTipoDatoCampoShow::displayText()
{
    QFETCH(int, datatype);
    QFETCH(QString, stored);
    QFETCH(QString, format);
    QFETCH(QString, shown);

    // The two decimals and the half-up mode apply to all rows, including the types that do not
    // round.
    TipoDatoCampo type(datatype);
    type.Rounding = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    QCOMPARE(type.DisplayText(stored, format, nullptr), shown);
}

// Compares three readings of one input: ToXmlValue, ConvertStoredText and
// ConvertStoredTextLenient. The rows are chosen where the three part ways, above all for dates and
// times.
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

    QTest::newRow("date stored") << date << "20131231"
                                 << "2013-12-31"
                                 << "20131231"
                                 << "20131231";
    // The XML form is written from stored values only; anything else gives nothing.
    QTest::newRow("date in ISO form") << date << "2013-12-31"
                                      << ""
                                      << "20131231"
                                      << "20131231";
    // Year and month do not make a date, and even the lenient conversion does not fill in a day.
    QTest::newRow("date too short") << date << "2013-12"
                                    << ""
                                    << ""
                                    << "";
    // In the XML form the milliseconds follow a point, and the nine digits are split by colons.
    QTest::newRow("time stored") << time << "123000500"
                                 << "12:30:00.500"
                                 << "123000500"
                                 << "123000500";
    // Already in XML form, so ToXmlValue gives nothing, while both conversions turn it into stored
    // digits.
    QTest::newRow("time in XML form") << time << "12:30:00.000"
                                      << ""
                                      << "123000000"
                                      << "123000000";
    // The one row in this table where the two conversions differ: the strict one refuses a time
    // without seconds, the lenient one fills them with zeros.
    QTest::newRow("time without seconds only reads leniently") << time << "12:30"
                                                               << ""
                                                               << ""
                                                               << "123000000";
    // Both conversions skip the leading blank and stop at the text after the number. ToXmlValue
    // passes amounts through without looking at them.
    QTest::newRow("amount cut after its number") << amount << " 12.50 CHF"
                                                 << " 12.50 CHF"
                                                 << "12.50"
                                                 << "12.50";
    QTest::newRow("text loses control characters") << text << "a\tb"
                                                   << "a\tb"
                                                   << "ab"
                                                   << "ab";
    // Unlike typed input, where "no" is false, a conversion takes a text such as this one as true.
    QTest::newRow("any text is true") << boolean << "no"
                                      << "no"
                                      << "1"
                                      << "1";
    // An unknown type is passed through, control characters included, whereas ParseInput would
    // give an empty text.
    QTest::newRow("unknown type unchanged") << 8 << "x\ty"
                                            << "x\ty"
                                            << "x\ty"
                                            << "x\ty";
    QTest::newRow("empty") << date << ""
                           << ""
                           << ""
                           << "";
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

// Tests the column definition built around a field type: its messages and names, the constructors,
// and SetAttribute, which sets members by number from a text. Many tests compare whole
// definitions, so they also notice a change in a member they do not name.
class TestTipoDefCampo : public QObject
{
    Q_OBJECT

private slots:
    void errorMessage_data();
    void errorMessage();
    void refusedAmountNamesItsReason();
    void typeNames();
    void boolTexts();
    void placeholder();
    void fromNames();
    void setName();
    void setAttribute_data();
    void setAttribute();
    void ignoredAttributesChangeNothing_data();
    void ignoredAttributesChangeNothing();
    void flagsByPresence_data();
    void flagsByPresence();
    void protectionsByNumber();
    void properties();
    void copyDisplayAttributes();
};

// Links a code of CheckValue to the number, key and text of its message. The two numberings are
// unrelated: code 4 gives message 25 and code 5 gives message 24, so neither can be computed from
// the other.
void TestTipoDefCampo::errorMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("appMsg");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("1 unknown type") << 1 << 30 << "ERR_SCONOSCIUTOCAMPODATI"
                                    << "Error: unknown column type";
    QTest::newRow("2 column not found")
        << 2 << 31 << "ERR_LOCKCOL"
        << "Column not found: probably relates to a file created with a previous version";
    QTest::newRow("4 below minimum") << 4 << 25 << "ERR_INFERIOREMIN"
                                     << "Lower value has reached minimum allowed";
    QTest::newRow("5 above maximum") << 5 << 24 << "ERR_SUPERIOREMAX"
                                     << "Upper value has reached maximum allowed";
    QTest::newRow("6 invalid date") << 6 << 27 << "ERR_DATAINESATTA"
                                    << "Invalid date";
    QTest::newRow("7 not a number") << 7 << 29 << "ERR_VALNUMERICO"
                                    << "Must be a numeric value";
    QTest::newRow("8 invalid time") << 8 << 28 << "ERR_ORAINESATTA"
                                    << "Invalid time";
    QTest::newRow("9 too long") << 9 << 26 << "ERR_MAXLUNCAMPO"
                                << "Row length has reached maximum allowed: data not saved";
    // 0 is what CheckValue returns on success, so callers have to test for it first; asked for a
    // message, it yields the undefined error.
    QTest::newRow("0 is no code") << 0 << 11 << "ERR_SCONOSCIUTO"
                                  << "Undefined error";
    // 3 is a gap in the codes and gets the same fallback, as does a negative number.
    QTest::newRow("3 is no code") << 3 << 11 << "ERR_SCONOSCIUTO"
                                  << "Undefined error";
    QTest::newRow("negative") << -4 << 11 << "ERR_SCONOSCIUTO"
                              << "Undefined error";
}

void TestTipoDefCampo::errorMessage()
{
    QFETCH(int, code);
    QFETCH(int, appMsg);
    QFETCH(QString, key);
    QFETCH(QString, text);

    // The message is compared in three ways: as a whole, by its id and by its text. A renumbered
    // entry and a reworded one therefore fail at different lines.
    const MsgBase message = TipoDefCampo::ErrorMessage(code);
    QCOMPARE(message, MsgBase(AppMsg(appMsg)));
    // The id is the key with the prefix "AppMsg::". The explicit QString gives QCOMPARE the same
    // type on both sides.
    QCOMPARE(message.GetMsgId(), QString(QStringLiteral("AppMsg::") + key));
    QCOMPARE(message.GetSourceText(), text);
}

// Joins the two halves tested separately above: the code returned by CheckValue is handed straight
// to ErrorMessage.
void TestTipoDefCampo::refusedAmountNamesItsReason()
{
    // What the table reports when a script writes a word into an amount column: the cell
    // keeps its value and the user reads why.
    TipoDatoCampo amount(TipoDatoCampo::Amount);
    amount.Rounding.decimals = 2;
    QString value = QStringLiteral("abc");
    const int code = amount.CheckValue(value);
    QCOMPARE(code, 7);
    QCOMPARE(value, QStringLiteral("abc"));
    QCOMPARE(TipoDefCampo::ErrorMessage(code).GetSourceText(),
             QStringLiteral("Must be a numeric value"));
}

// The position in both lists is the type number. The names differ for type 0 (Text, String) and
// type 5 (True/False, Bool), so one list cannot replace the other.
void TestTipoDefCampo::typeNames()
{
    const QStringList names = {"Text", "Number", "Amount", "Date", "Time", "True/False"};
    const QStringList xmlNames = {"String", "Number", "Amount", "Date", "Time", "Bool"};
    for (int type = 0; type < 6; ++type) {
        QCOMPARE(TipoDefCampo::TypeName(type), names.at(type));
        QCOMPARE(TipoDefCampo::XmlTypeName(type), xmlNames.at(type));
    }
    // Outside 0 to 5 the two functions answer differently: TypeName gives an empty text,
    // XmlTypeName the word Error.
    QVERIFY(TipoDefCampo::TypeName(6).isEmpty());
    QVERIFY(TipoDefCampo::TypeName(-1).isEmpty());
    QCOMPARE(TipoDefCampo::XmlTypeName(6), QStringLiteral("Error"));
    QCOMPARE(TipoDefCampo::XmlTypeName(-1), QStringLiteral("Error"));
}

void TestTipoDefCampo::boolTexts()
{
    QCOMPARE(TipoDefCampo::BoolText(true), QStringLiteral("Yes"));
    QCOMPARE(TipoDefCampo::BoolText(false), QStringLiteral("No"));
    // The texts a True/False column reads back: its own false text is false.
    const TipoDatoCampo boolean(TipoDatoCampo::TrueFalse);
    // Guards the round trip: if the word for false were changed without ParseInput knowing it, it
    // would be read back as true.
    QVERIFY(boolean.ParseInput(TipoDefCampo::BoolText(false)).isEmpty());
    QCOMPARE(boolean.ParseInput(TipoDefCampo::BoolText(true)), QStringLiteral("1"));
}

void TestTipoDefCampo::placeholder()
{
    const TipoDefCampo missing(true);
    QCOMPARE(missing.Valid, false);
    QCOMPARE(missing.Visible, false);
    QCOMPARE(missing.Protected, true);
    QCOMPARE(missing.System, true);
    QCOMPARE(missing.SystemProtected, true);
    QCOMPARE(missing.Number, 0);

    const TipoDefCampo plain;
    QCOMPARE(plain.Valid, true);
    QCOMPARE(plain.Visible, true);
    QCOMPARE(plain.Protected, false);
    QCOMPARE(plain.DatoCampo, TipoDatoCampo(TipoDatoCampo::Text));
    QCOMPARE(TipoDefCampo(false), plain);
    // Inequality is tested too, so that a comparison which overlooked these flags would fail.
    QVERIFY(missing != plain);
}

void TestTipoDefCampo::fromNames()
{
    TipoDatoCampo amount(TipoDatoCampo::Amount);
    amount.Rounding.decimals = 2;
    amount.SetMinValue(QStringLiteral("0"));

    // One text serves as header, description and source of both identifiers. In the identifier
    // blanks vanish, the next word gets a capital, " (" becomes one underscore and the closing
    // bracket at the end is dropped.
    const TipoDefCampo byName(QStringLiteral("Saldo iniziale (CHF)"), 1010, amount, 350.9);
    QCOMPARE(byName.Name, QStringLiteral("SaldoIniziale_CHF"));
    QCOMPARE(byName.XmlName, QStringLiteral("SaldoIniziale_CHF"));
    QCOMPARE(byName.Header1, QStringLiteral("Saldo iniziale (CHF)"));
    QCOMPARE(byName.Description, QStringLiteral("Saldo iniziale (CHF)"));
    QVERIFY(byName.Header2.isEmpty());
    QCOMPARE(byName.Number, 1010);
    // The fraction of 350.9 is cut off, not rounded to 351.
    QCOMPARE(byName.Width, 350);
    // The alignment comes from the type: 1 for this amount, 0 for the text column below.
    QCOMPARE(byName.Alignment, 1);
    QCOMPARE(byName.DatoCampo, amount);
    QCOMPARE(byName.Visible, true);

    // With a NomiCampo the four texts are taken as given, each into its own member, so Name and
    // XmlName may differ.
    NomiCampo names;
    names.Name = QStringLiteral("Descrizione");
    names.XmlName = QStringLiteral("Description");
    names.Header = QStringLiteral("Descr.");
    names.Description = QStringLiteral("Text of the row");
    const TipoDatoCampo text(TipoDatoCampo::Text);
    const TipoDefCampo byNames(names, 1004, text, 600.0);
    QCOMPARE(byNames.Name, names.Name);
    QCOMPARE(byNames.XmlName, names.XmlName);
    QCOMPARE(byNames.Header1, names.Header);
    QCOMPARE(byNames.Description, names.Description);
    QCOMPARE(byNames.Number, 1004);
    QCOMPARE(byNames.Width, 600);
    QCOMPARE(byNames.Alignment, 0);
    QCOMPARE(byNames.DatoCampo, text);

    // A width no int can hold is clamped rather than converted undefined.
    const TipoDefCampo huge(QStringLiteral("x"), 1, text, 1e12);
    // 1e12 is far above the largest qint32, and the clamp stops exactly at that limit.
    QCOMPARE(huge.Width, std::numeric_limits<qint32>::max());
}

// The second argument of SetName decides whether XmlName follows the new name. SetXmlName works
// the other way round and leaves Name alone.
void TestTipoDefCampo::setName()
{
    TipoDefCampo definition;
    definition.XmlName = QStringLiteral("Kept");
    // A letter directly after a digit gets a capital as well, so "1abc" becomes "1Abc".
    definition.SetName(QStringLiteral("conto 1abc"), false);
    QCOMPARE(definition.Name, QStringLiteral("Conto1Abc"));
    QCOMPARE(definition.XmlName, QStringLiteral("Kept"));
    definition.SetName(QStringLiteral("Saldo iniziale (CHF)"), true);
    QCOMPARE(definition.Name, QStringLiteral("SaldoIniziale_CHF"));
    QCOMPARE(definition.XmlName, QStringLiteral("SaldoIniziale_CHF"));
    definition.SetXmlName(QStringLiteral("a.-b"));
    // The two signs between the letters collapse into a single underscore.
    QCOMPARE(definition.XmlName, QStringLiteral("A_B"));
    QCOMPARE(definition.Name, QStringLiteral("SaldoIniziale_CHF"));
}

namespace {

// Reads a member by its name in text form, so a data row can say which member an attribute is
// expected to change.
QVariant Member(const TipoDefCampo &d, const QString &member)
{
    // Static, so the table is built on the first call and reused. The QVariant return type lets
    // members of different types share one signature.
    static const QHash<QString, std::function<QVariant(const TipoDefCampo &)>> readers = {
        {"Header1", [](const TipoDefCampo &x) { return QVariant(x.Header1); }},
        {"Header2", [](const TipoDefCampo &x) { return QVariant(x.Header2); }},
        {"Description", [](const TipoDefCampo &x) { return QVariant(x.Description); }},
        {"Name", [](const TipoDefCampo &x) { return QVariant(x.Name); }},
        {"XmlName", [](const TipoDefCampo &x) { return QVariant(x.XmlName); }},
        {"WidthPx", [](const TipoDefCampo &x) { return QVariant(x.WidthPx); }},
        {"Style", [](const TipoDefCampo &x) { return QVariant(x.Style); }},
        {"MinValue", [](const TipoDefCampo &x) { return QVariant(x.DatoCampo.MinValue); }},
        {"MaxValue", [](const TipoDefCampo &x) { return QVariant(x.DatoCampo.MaxValue); }},
        {"MinLength", [](const TipoDefCampo &x) { return QVariant(x.DatoCampo.MinLength); }},
        {"MaxLength", [](const TipoDefCampo &x) { return QVariant(x.DatoCampo.MaxLength); }},
        {"Format", [](const TipoDefCampo &x) { return QVariant(x.Format); }},
        {"Width", [](const TipoDefCampo &x) { return QVariant(x.Width); }},
        {"Property101", [](const TipoDefCampo &x) { return QVariant(x.GetProperty(101)); }},
    };
    const auto reader = readers.value(member);
    // A name missing from the table yields an empty function, and calling that would throw. The
    // invalid QVariant returned instead compares as an empty text, so member names in the rows
    // must match the keys exactly.
    return reader ? reader(d) : QVariant();
}

} // namespace

// Attribute numbers arrive with a text value, which is converted to the member's own type. Numbers
// 6, 8, 11, 12 and 15 set flags and have their own tests below.
void TestTipoDefCampo::setAttribute_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("1 header") << 1 << "Debit"
                              << "Header1" << QVariant("Debit");
    QTest::newRow("2 second header") << 2 << "CHF"
                                     << "Header2" << QVariant("CHF");
    QTest::newRow("3 description") << 3 << "Debit amount"
                                   << "Description" << QVariant("Debit amount");
    // Goes through the same conversion to an identifier as SetName, so the text is not stored as
    // given.
    QTest::newRow("4 name as identifier") << 4 << "Saldo iniziale (CHF)"
                                          << "Name" << QVariant("SaldoIniziale_CHF");
    QTest::newRow("5 XML name as identifier") << 5 << "a.-b"
                                              << "XmlName" << QVariant("A_B");
    QTest::newRow("7 pixel width") << 7 << "120"
                                   << "WidthPx" << QVariant(120);
    // A text that is no number gives 0 and no error.
    QTest::newRow("7 pixel width not a number") << 7 << "wide"
                                                << "WidthPx" << QVariant(0);
    QTest::newRow("9 style") << 9 << "1024"
                             << "Style" << QVariant(1024);
    QTest::newRow("13 minimum") << 13 << "-5.00"
                                << "MinValue" << QVariant("-5.00");
    QTest::newRow("14 maximum") << 14 << "100"
                                << "MaxValue" << QVariant("100");
    QTest::newRow("16 minimum length") << 16 << "3"
                                       << "MinLength" << QVariant(3);
    // The leading blank does not disturb the conversion to a number.
    QTest::newRow("17 maximum length") << 17 << " 40"
                                       << "MaxLength" << QVariant(40);
    QTest::newRow("18 format") << 18 << "#,##0.00"
                               << "Format" << QVariant("#,##0.00");
    QTest::newRow("19 width") << 19 << "350"
                              << "Width" << QVariant(350);
    // 101 has no member of its own; the text is kept as a property and read back with GetProperty.
    QTest::newRow("101 property") << 101 << "M"
                                  << "Property101" << QVariant("M");
    // An empty text clears the header instead of being ignored.
    QTest::newRow("1 emptied") << 1 << ""
                               << "Header1" << QVariant(QString());
}

void TestTipoDefCampo::setAttribute()
{
    QFETCH(int, attribute);
    QFETCH(QString, value);
    QFETCH(QString, member);
    QFETCH(QVariant, expected);

    TipoDefCampo definition(QStringLiteral("Start"), 1000, TipoDatoCampo(TipoDatoCampo::Amount),
                            200);
    // Gives the header a known content, so that the row which empties it shows a real change.
    definition.Header1 = QStringLiteral("Old");
    definition.SetAttribute(attribute, value);
    // Both sides are compared as text, which lets numbers and strings share this line: 120 is
    // compared as "120".
    QCOMPARE(Member(definition, member).toString(), expected.toString());
}

// Numbers that stand for nothing settable here. They must be ignored without an error and without
// leaving a trace.
void TestTipoDefCampo::ignoredAttributesChangeNothing_data()
{
    QTest::addColumn<int>("attribute");

    QTest::newRow("10") << 10;
    QTest::newRow("0") << 0;
    QTest::newRow("20") << 20;
    QTest::newRow("100") << 100;
    QTest::newRow("beyond the map's columns") << 32701;
}

void TestTipoDefCampo::ignoredAttributesChangeNothing()
{
    QFETCH(int, attribute);

    const TipoDefCampo before(QStringLiteral("Start"), 1000, TipoDatoCampo(TipoDatoCampo::Amount),
                              200);
    TipoDefCampo after = before;
    // "7" is usable both as a text and as a number, so it would show up if some member accepted
    // it.
    after.SetAttribute(attribute, QStringLiteral("7"));
    // Equality of the whole definition covers the members and the properties in one step.
    QCOMPARE(after, before);
}

void TestTipoDefCampo::flagsByPresence_data()
{
    QTest::addColumn<int>("attribute");

    QTest::newRow("6 visible") << 6;
    QTest::newRow("8 wrap text") << 8;
    QTest::newRow("15 exclude from print") << 15;
}

void TestTipoDefCampo::flagsByPresence()
{
    QFETCH(int, attribute);

    // Rows hold only 6, 8 and 15, so the last branch stands for 15. A new row would need its own
    // case here.
    const auto flag = [attribute](const TipoDefCampo &d) {
        return attribute == 6 ? d.Visible : attribute == 8 ? d.WrapText : d.ExcludeFromPrint;
    };
    TipoDefCampo definition;
    // Starts by clearing the flag, because Visible is true in a new definition and setting it
    // first would prove nothing.
    definition.SetAttribute(attribute, QString());
    QCOMPARE(flag(definition), false);
    // "0" is present: it sets the flag.
    definition.SetAttribute(attribute, QStringLiteral("0"));
    QCOMPARE(flag(definition), true);
    definition.SetAttribute(attribute, QString());
    QCOMPARE(flag(definition), false);
    // The content is irrelevant for these three attributes: a word sets the flag just as "0" does.
    definition.SetAttribute(attribute, QStringLiteral("yes"));
    QCOMPARE(flag(definition), true);
}

// Unlike the flags above, attributes 11 and 12 read the text as a number: "1" and "2" set them,
// "0" clears, and "yes" clears as well because it is not a number.
void TestTipoDefCampo::protectionsByNumber()
{
    TipoDefCampo definition;
    definition.SetAttribute(11, QStringLiteral("1"));
    definition.SetAttribute(12, QStringLiteral("2"));
    QCOMPARE(definition.SystemProtected, true);
    QCOMPARE(definition.AppProtected, true);
    definition.SetAttribute(11, QStringLiteral("0"));
    definition.SetAttribute(12, QStringLiteral("yes"));
    QCOMPARE(definition.SystemProtected, false);
    QCOMPARE(definition.AppProtected, false);
    // Protected is a separate flag, and neither attribute touches it.
    QCOMPARE(definition.Protected, false);
}

void TestTipoDefCampo::properties()
{
    TipoDefCampo definition;
    definition.SetAttribute(TipoDefCampo::PropPeriodBegin, QStringLiteral("20240101"));
    definition.SetAttribute(TipoDefCampo::PropPeriodEnd, QStringLiteral("20241231"));
    // Written through the named constants and read by number, which fixes 103 and 104 as the
    // values of the two constants.
    QCOMPARE(definition.GetProperty(103), QStringLiteral("20240101"));
    QCOMPARE(definition.GetProperty(104), QStringLiteral("20241231"));
    // A property that was not set reads as an empty text.
    QVERIFY(definition.GetProperty(105).isEmpty());

    // A copy carries the properties; the copies then differ only where changed.
    TipoDefCampo copy = definition;
    QCOMPARE(copy, definition);
    // An empty text removes the content of the property. The original must keep its own, so
    // changing the copy may not reach shared data.
    copy.SetAttribute(103, QString());
    QVERIFY(copy.GetProperty(103).isEmpty());
    QCOMPARE(definition.GetProperty(103), QStringLiteral("20240101"));
    // Properties take part in the comparison of definitions.
    QVERIFY(copy != definition);
}

// The source gets values that differ from the target's, so a member that was copied, or wrongly
// left out, becomes visible in the comparison.
void TestTipoDefCampo::copyDisplayAttributes()
{
    TipoDefCampo source(QStringLiteral("Source"), 2001, TipoDatoCampo(TipoDatoCampo::Date), 250);
    source.Header1 = QStringLiteral("H1");
    source.Header2 = QStringLiteral("H2");
    source.Description = QStringLiteral("D");
    source.Format = QStringLiteral("dd.mm.yyyy");
    source.Style = 0x400;
    source.SetAttribute(101, QStringLiteral("M"));
    source.Alignment = 2;
    source.WidthPx = 77;
    source.WidthPercent = 12.5;
    source.Protected = true;
    source.Visible = false;
    source.System = true;
    source.SystemProtected = true;
    source.AppProtected = true;
    source.WrapText = true;
    source.ExcludeFromPrint = true;

    // Kept constant as the reference for what must stay, while the copying is done on duplicates
    // of it.
    const TipoDefCampo target(QStringLiteral("Target"), 3001, TipoDatoCampo(TipoDatoCampo::Amount),
                              400);

    TipoDefCampo copied = target;
    // With false as second argument the visibility stays the target's, although the source is
    // hidden.
    copied.CopyDisplayAttributes(source, false);
    QCOMPARE(copied.Header1, source.Header1);
    QCOMPARE(copied.Header2, source.Header2);
    QCOMPARE(copied.Description, source.Description);
    QCOMPARE(copied.Format, source.Format);
    QCOMPARE(copied.Style, source.Style);
    QCOMPARE(copied.Properties, source.Properties);
    QCOMPARE(copied.Alignment, 2);
    QCOMPARE(copied.WidthPx, 77);
    QCOMPARE(copied.WidthPercent, 12.5);
    // The width belongs to the display and comes from the source: 250 replaces 400.
    QCOMPARE(copied.Width, 250);
    // Of the protection flags this one is copied; SystemProtected and AppProtected are not, as the
    // lines further down check.
    QCOMPARE(copied.Protected, true);
    // Identity, type and the program's flags stay the target's.
    QCOMPARE(copied.Visible, true);
    QCOMPARE(copied.Name, target.Name);
    QCOMPARE(copied.XmlName, target.XmlName);
    // The number must stay, since the column keeps its own identity under the copied appearance.
    QCOMPARE(copied.Number, 3001);
    QCOMPARE(copied.DatoCampo, target.DatoCampo);
    QCOMPARE(copied.System, false);
    QCOMPARE(copied.SystemProtected, false);
    QCOMPARE(copied.AppProtected, false);
    QCOMPARE(copied.WrapText, false);
    QCOMPARE(copied.ExcludeFromPrint, false);

    TipoDefCampo withVisible = target;
    withVisible.CopyDisplayAttributes(source, true);
    // The same copy with true takes the visibility over as well, and the column becomes hidden.
    QCOMPARE(withVisible.Visible, false);
}

// Written by hand because the file holds four test classes, whereas the Qt macros build a main for
// one. The application object is created first and lives until the run ends, and the result of the
// run becomes the exit code.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestTipoDatoCampoInput, TestTipoDatoCampoCheck,
                                   TestTipoDatoCampoShow, TestTipoDefCampo>(argc, argv);
}

#include "tst_tipodatocampo.moc"
