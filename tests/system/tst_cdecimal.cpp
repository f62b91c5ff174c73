// Exact decimal amounts and their rounding rules: the fixed results of rounding, text,
// comparison and arithmetic, then the boundaries around them (34 digits, ties of both
// signs, the context's exponent limits, texts that are no number).
#include "kivtest.h"
#include "kivtestrunner.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "langmoduleinfo.h"

#include <QRandomGenerator>

#include <iterator>
#include <limits>

// Checks a decimal amount type against fixed expected texts and, with seeded random operands,
// against the decimal library itself. A slot ending in _data fills rows, and Qt Test runs the slot
// of the same name once per row, fetching the columns by name. Printed text is the main probe,
// because it shows digits, exponent and the sign of a zero, while == sees only the numeric value.
// The seeded tests print through QDebug, which also tells NaN from infinity. Tests build their own
// values, and main hands the classes to one runner.
class TestCDecimal : public QObject
{
    Q_OBJECT
private slots:
    void arrotonda()
    {
        // The results are compared by value, so trailing zeros do not matter: to one decimal the
        // amount becomes 13.0, which equals 13. What the rounded text looks like is checked by
        // getAsCStringArrotonda.
        CDecimal dec1("12.98765421");
        QCOMPARE(dec1.Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP)), CDecimal("13"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(1, CArrotonda::ARROT_HALF_UP)), CDecimal("13"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP)), CDecimal("12.99"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(3, CArrotonda::ARROT_HALF_UP)), CDecimal("12.988"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(4, CArrotonda::ARROT_HALF_UP)), CDecimal("12.9877"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(5, CArrotonda::ARROT_HALF_UP)), CDecimal("12.98765"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(6, CArrotonda::ARROT_HALF_UP)), CDecimal("12.987654"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(7, CArrotonda::ARROT_HALF_UP)), CDecimal("12.9876542"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(8, CArrotonda::ARROT_HALF_UP)), CDecimal("12.98765421"));
        // An exact tie at the third decimal. Half-up goes to 12.46; half-even chooses between
        // 12.45 and 12.46 and takes the even 6, so both methods agree here.
        dec1 = CDecimal("12.455");
        QCOMPARE(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_UP)), CDecimal("12.46"));
        QCOMPARE(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)), CDecimal("12.46"));
        // This tie tells the methods apart: half-even keeps 12.46 because 6 is even, where half-up
        // would give 12.47.
        dec1 = CDecimal("12.465");
        QCOMPARE(dec1.Arrotonda(CArrotonda(2, CArrotonda::ARROT_HALF_EVEN)), CDecimal("12.46"));
    }

    void comparators()
    {
        // Mixes values built from whole numbers with values built from doubles, so both kinds must
        // land on one common scale before they are compared.
        QVERIFY(CDecimal(1) < CDecimal(1.75));
        QVERIFY(CDecimal(1) > CDecimal(-1.75));
        // The literal -0 is an int and therefore plain zero. A signed zero can only come from text
        // or from a calculation, and comparisons_data covers that one.
        QVERIFY(CDecimal(1) != CDecimal(-0));
        QVERIFY(CDecimal(1) >= CDecimal(-0));
        QVERIFY(CDecimal(1) <= CDecimal(1.75));
        QVERIFY(CDecimal(1.00) == CDecimal(1));
        QVERIFY(CDecimal(1.75) == CDecimal(1.750000));
        // 4568.45 has no exact binary form, but both sides convert the same double in the same
        // way, so they must come out equal.
        QVERIFY(CDecimal(4568.45) >= CDecimal(4568.45));
        QVERIFY(CDecimal(-34) <= CDecimal(-34.000));
        QVERIFY(!(CDecimal(0.6666) > CDecimal(0.6666)));
        QVERIFY(!(CDecimal(2) < CDecimal(2)));
    }

    void importo()
    {
        // ImportoAddiziona and ImportoSottrai change the object they are called on as well as
        // returning the result. The starting amount is therefore set again before each call;
        // without that, the second check would start from 13.99 instead of 12.0.
        CDecimal dec1;
        dec1 = CDecimal("12.0");
        QCOMPARE(dec1.ImportoAddiziona(QStringLiteral("1.99")), CDecimal("13.99"));
        dec1 = CDecimal("12.0");
        QCOMPARE(dec1.ImportoSottrai(QStringLiteral("1.99")), CDecimal("10.01"));
        // The sign inside the text counts: adding -1.99 must equal subtracting 1.99, and
        // subtracting -1.99 must equal adding it. The same four combinations follow for a negative
        // starting amount.
        dec1 = CDecimal("12.0");
        QCOMPARE(dec1.ImportoAddiziona(QStringLiteral("-1.99")), CDecimal("10.01"));
        dec1 = CDecimal("12.0");
        QCOMPARE(dec1.ImportoSottrai(QStringLiteral("-1.99")), CDecimal("13.99"));
        dec1 = CDecimal("-12.0");
        QCOMPARE(dec1.ImportoAddiziona(QStringLiteral("1.99")), CDecimal("-10.01"));
        dec1 = CDecimal("-12.0");
        QCOMPARE(dec1.ImportoSottrai(QStringLiteral("1.99")), CDecimal("-13.99"));
        dec1 = CDecimal("-12.0");
        QCOMPARE(dec1.ImportoAddiziona(QStringLiteral("-1.99")), CDecimal("-13.99"));
        dec1 = CDecimal("-12.0");
        QCOMPARE(dec1.ImportoSottrai(QStringLiteral("-1.99")), CDecimal("-10.01"));
    }

    void mathOperators()
    {
        // The six decimals come from the conversion of a double, not from Abs: -2.33 is held as
        // -2.330000 and only the sign goes.
        QCOMPARE(CDecimal(-2.33).Abs().ToQString(false), QStringLiteral("2.330000"));
        QCOMPARE(CDecimal(2.33).Abs().ToQString(false), QStringLiteral("2.330000"));
        // -2.0 converts to plain -2 while 48.75 becomes 48.750000. The product adds the exponents
        // 0 and -6, so six decimals remain: -97.500000. The sum and the difference keep the
        // smaller exponent, again -6.
        QCOMPARE((CDecimal(-2.0) * CDecimal(48.75)).ToQString(false), QStringLiteral("-97.500000"));
        QCOMPARE((CDecimal(-2.0) + CDecimal(48.75)).ToQString(false), QStringLiteral("46.750000"));
        QCOMPARE((CDecimal(-2.0) - CDecimal(48.75)).ToQString(false), QStringLiteral("-50.750000"));
        // The quotient 0.0410256410256... repeats without end and is rounded to 34 significant
        // digits, the zeros in front not counted. The digits go on 4102|56, so the last kept 2
        // goes up to 3.
        QCOMPARE((CDecimal(-2.0) / CDecimal(48.75)).ToQString(false),
                 QStringLiteral("-0.04102564102564102564102564102564103"));
    }

    void getSetToFromXXX()
    {
        CDecimal dec;
        // Covers zero, both signs and one to four digits. The one object is reused, so digits left
        // from the previous value would show up at once.
        for (int i = -1010; i < 1010; ++i) {
            dec.SetLong(i);
            QCOMPARE(dec.GetAsLong(), i);
        }
        // Some whole doubles are held without decimals and others with six, as fromDouble_data
        // shows. Both forms must give back the same double.
        for (double i = -1010.0; i < 1010; i += 1.0) {
            dec.SetDouble(i);
            QCOMPARE(dec.GetAsDouble(), i);
        }
        // The fraction .9258 fits within the six decimals kept for a double. Adding 1.0 over and
        // over carries a tiny binary error along; QCOMPARE compares doubles with a relative
        // tolerance, which absorbs it.
        for (double i = -1010.9258; i < 1010; i += 1.0) {
            dec.SetDouble(i);
            QCOMPARE(dec.GetAsDouble(), i);
        }

        QString cs;
        // Without forcing, a zero prints as an empty text, whatever its sign or decimals. A null
        // QString equals an empty one, so this check does not tell the two apart.
        dec = CDecimal("-0.00");
        cs = dec.ToQString(false);
        QCOMPARE(cs, QString());
        // With zero forced, the decimals of the text it was read from are kept.
        dec = CDecimal("0.00");
        cs = dec.ToQString(true);
        QCOMPARE(cs, QStringLiteral("0.00"));
        dec = CDecimal("-1.01");
        cs = dec.ToQString(true);
        QCOMPARE(cs, QStringLiteral("-1.01"));
        dec = CDecimal("0.99");
        cs = dec.ToQString(true);
        QCOMPARE(cs, QStringLiteral("0.99"));
        dec = CDecimal("-3.33333");
        cs = dec.ToQString(true);
        QCOMPARE(cs, QStringLiteral("-3.33333"));
    }

    void getAsCStringArrotonda()
    {
        // The V4 methods may round twice: first half-even to two decimals more than asked, then to
        // the asked decimals by their own method. For two decimals the first step stops at four.
        // The plain methods round once, from the full value.
        const CArrotonda arrotHalfUp2dV4(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
        const CArrotonda arrotHalfUp2d(2, CArrotonda::ARROT_HALF_UP);
        const CArrotonda arrotHalfEven2dV4(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
        const CArrotonda arrotHalfEven2d(2, CArrotonda::ARROT_HALF_EVEN);
        CDecimal dec1;

        // The amount already has two decimals, so there is nothing to round and the four methods
        // must agree.
        dec1 = CDecimal("123.46");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("123.46"));

        // A tie after an odd digit: half-even goes up from 7 to the even 8, the same result as
        // half-up.
        dec1 = CDecimal("123.475");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("123.48"));

        // Half-up works on the magnitude: a negative tie moves away from zero, to -123.48 and not
        // to -123.47.
        dec1 = CDecimal("-123.475");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("-123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("-123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("-123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("-123.48"));

        // A tie after an even digit, where the methods part: half-up gives .47, half-even stays at
        // .46. With only three decimals the V4 methods have no first step to take.
        dec1 = CDecimal("123.465");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("123.46"));

        dec1 = CDecimal("-123.465");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("-123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("-123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("-123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("-123.46"));

        // The flag decides about a zero result: false gives an empty text, true gives the zero
        // with the decimals of the rule.
        dec1 = CDecimal("0");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral(""));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral(""));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral(""));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral(""));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, true), QStringLiteral("0.00"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, true), QStringLiteral("0.00"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, true), QStringLiteral("0.00"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, true), QStringLiteral("0.00"));

        // Just below a tie. In one step the value rounds down to 123.47. The V4 first step turns
        // it into 123.4750, an exact tie, and the second step then moves it to 123.48 under both
        // V4 methods, since 7 is odd.
        dec1 = CDecimal("123.4749999999999999999999999");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("123.48"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("123.47"));

        // The same effect after an even digit: the first step gives 123.4650. Half-up V4 then goes
        // to 123.47, but half-even V4 stays at the even 6 and so agrees with the one-step methods.
        dec1 = CDecimal("123.4649999999999999999999999");
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2dV4, false), QStringLiteral("123.47"));
        QCOMPARE(dec1.GetAsQString(arrotHalfUp2d, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2dV4, false), QStringLiteral("123.46"));
        QCOMPARE(dec1.GetAsQString(arrotHalfEven2d, false), QStringLiteral("123.46"));

        // Zero decimals leave no decimal point in the text. The tie between 6 and 7 goes to 7 for
        // half-up and to the even 6 for half-even.
        dec1 = CDecimal("6.5");
        QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP), false),
                 QStringLiteral("7"));
        QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4), false),
                 QStringLiteral("7"));
        QCOMPARE(dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_EVEN), false),
                 QStringLiteral("6"));
        QCOMPARE(
            dec1.GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4), false),
            QStringLiteral("6"));
        // More decimals than the amount has pad it with zeros; the value stays 6.5 under every
        // method.
        QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP), false),
                 QStringLiteral("6.500000000000"));
        QCOMPARE(
            dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4), false),
            QStringLiteral("6.500000000000"));
        QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN), false),
                 QStringLiteral("6.500000000000"));
        QCOMPARE(
            dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4), false),
            QStringLiteral("6.500000000000"));

        // The text has 35 digits, one more than a value can hold, so reading it already rounds it
        // to -2. The rounding to twelve decimals then has only zeros to add.
        dec1 = CDecimal("-1.9999999999999999999999999999999995");
        QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP), false),
                 QStringLiteral("-2.000000000000"));
        QCOMPARE(
            dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4), false),
            QStringLiteral("-2.000000000000"));
        QCOMPARE(dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN), false),
                 QStringLiteral("-2.000000000000"));
        QCOMPARE(
            dec1.GetAsQString(CArrotonda(12, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4), false),
            QStringLiteral("-2.000000000000"));
    }
};

// Ties of both signs, the two-step methods, exponents and the 34-digit edge under
// every method. Texts are printed with zero forced, so an empty text means NaN.
class TestCDecimalRounding : public QObject
{
    Q_OBJECT
private slots:
    void everyMethod_data()
    {
        // The method travels as a plain int, the type CArrotonda takes. The expected column holds
        // printed text, so a wrong exponent or a lost minus sign fails even where the numeric
        // value is right.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("expected");

        // One case, four rows, expected texts in the order half-up V4, half-up,
        // half-even V4, half-even.
        const auto addCase = [](const char *name, const char *value, int decimals,
                                const QStringList &expected) {
            // The order of this array must match the names below and the expected lists of the
            // cases. Swapping two entries would check one method against the results of another.
            static const int methods[] = {
                CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4, CArrotonda::ARROT_HALF_UP,
                CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4, CArrotonda::ARROT_HALF_EVEN};
            static const char *const methodNames[] = {"half-up V4", "half-up", "half-even V4",
                                                      "half-even"};
            // Each case must bring four expected texts, because expected.at(i) needs an entry for
            // every method. The row name joins case and method, which makes a failure readable
            // without looking up the index.
            for (int i = 0; i < 4; ++i) {
                QTest::addRow("%s, %s", name, methodNames[i])
                    << QString::fromLatin1(value) << decimals << methods[i] << expected.at(i);
            }
        };
        // Builds the expected list for cases where the four methods must agree.
        const auto all4 = [](const char *text) {
            const QString same = QString::fromLatin1(text);
            return QStringList{same, same, same, same};
        };

        // Half-up moves away from zero to -3. Half-even picks the even one of -2 and -3.
        addCase("negative tie, odd digit kept", "-2.5", 0, {"-3", "-3", "-2", "-2"});
        // Here 3 is odd, so half-even also moves to -4 and the methods agree.
        addCase("negative tie, even digit kept", "-3.5", 0, all4("-4"));
        // A negative value rounded to zero keeps its sign, so the text is -0 and not 0.
        addCase("negative tie to minus zero", "-0.5", 0, {"-1", "-1", "-0", "-0"});
        // The kept digits are 12. They are even, so half-even stays at -0.12 while half-up gives
        // -0.13.
        addCase("negative tie at cents", "-0.125", 2, {"-0.13", "-0.13", "-0.12", "-0.12"});
        addCase("negative tie at cents, zero kept", "-1.005", 2,
                {"-1.01", "-1.01", "-1.00", "-1.00"});
        // Negative decimals round to the left of the point: -2 means whole hundreds. 1250 is 12.5
        // hundreds, a tie between 12 and 13; 13 with exponent 2 prints as 1.3E+3.
        addCase("negative tie at hundreds", "-1250", -2,
                {"-1.3E+3", "-1.3E+3", "-1.2E+3", "-1.2E+3"});
        // The V4 first step makes -123.4750 of it, which then goes to the even 8; the one-step
        // methods see a value below the tie.
        addCase("negative just below a tie", "-123.4749999999999999999999999", 2,
                {"-123.48", "-123.47", "-123.48", "-123.47"});
        // The first step gives -123.4650. Only half-up V4 moves on to .47, since 6 is already even
        // for the other.
        addCase("negative just below a tie, odd cent", "-123.4649999999999999999999999", 2,
                {"-123.47", "-123.46", "-123.46", "-123.46"});
        // First step: -0.00495 to four decimals is -0.0050, an exact half cent.
        addCase("first step makes a half cent", "-0.0049500", 2,
                {"-0.01", "-0.00", "-0.00", "-0.00"});
        addCase("positive tie at hundreds", "1250", -2, {"1.3E+3", "1.3E+3", "1.2E+3", "1.2E+3"});
        // Padding changes the exponent and not the value, and no method has a digit to drop.
        addCase("more decimals pad zeros", "-6.5", 3, all4("-6.500"));
        // The result has coefficient 10 and exponent -8. Its leading digit stands at 10 to the
        // power of -7, below the -6 down to which the library prints plain decimals, hence 1.0E-7.
        addCase("tiny value, eight decimals", "0.0000001", 8, all4("1.0E-7"));
        // A zero shows its exponent too: twelve decimals print as 0E-12 rather than as a row of
        // zeros.
        addCase("zero, twelve decimals", "0", 12, all4("0E-12"));
        // 34 digits with just the asked decimals: the older methods' first step would
        // need 36 digits; it must not turn the amount into NaN.
        addCase("34 digits, already at cents", "12345678901234567890123456789012.34", 2,
                all4("12345678901234567890123456789012.34"));
        // 31 whole digits and three decimals fill the 34 digits exactly. Rounding to cents drops
        // one digit, and the tie after the even 4 separates half-up from half-even. Three decimals
        // are below the four of the V4 first step, so that step has nothing to do.
        addCase("34 digits, negative tie", "-1234567890123456789012345678901.245", 2,
                {"-1234567890123456789012345678901.25", "-1234567890123456789012345678901.25",
                 "-1234567890123456789012345678901.24", "-1234567890123456789012345678901.24"});
        // The kept 3 is odd, so half-even goes up as well.
        addCase("34 digits, positive tie", "1234567890123456789012345678901.235", 2,
                all4("1234567890123456789012345678901.24"));
        // To whole tens, 33 nines remain and the dropped 9 carries through all of them. The
        // coefficient becomes 1 followed by 33 zeros, which is 34 digits and still fits, with
        // exponent 1.
        addCase("34 digits rounded up to 35", "9999999999999999999999999999999999", -1,
                all4("1.000000000000000000000000000000000E+34"));
        // A coefficient of 35 digits cannot be held: NaN, never a cut value.
        addCase("decimals beyond 34 digits", "1234567890123456789012345678901234", 1, all4(""));
        // The target exponent is the negated number of decimals. The two ends of int are tried
        // because negating the smallest one does not fit an int; both must come out as NaN.
        addCase("largest decimals", "6.5", std::numeric_limits<int>::max(), all4(""));
        addCase("smallest decimals", "6.5", std::numeric_limits<int>::min(), all4(""));
        // A value that is no number cannot be rounded and must not turn into zero.
        addCase("NaN stays NaN", "abc", 2, all4(""));
        // An infinity has no digits at the asked decimals, so the result is NaN and not infinity.
        addCase("infinity gives NaN", "-Infinity", 2, all4(""));
    }

    void everyMethod()
    {
        // The names and types fetched here must match the columns of everyMethod_data; a mismatch
        // ends the test at run time, not when it is compiled.
        QFETCH(QString, value);
        QFETCH(int, decimals);
        QFETCH(int, method);
        QFETCH(QString, expected);

        const CDecimal amount(value);
        const CArrotonda rule(decimals, method);
        const CDecimal rounded = amount.Arrotonda(rule);
        QCOMPARE(rounded.ToQString(true), expected);
        // An empty text alone could also hide a finite value that failed to print. Here the value
        // must be special exactly where an empty text is expected.
        QCOMPARE(rounded.IsSpecial(), expected.isEmpty());
        // The in-place form works on a copy and must give the same text as the form that returns a
        // new value.
        CDecimal inPlace(amount);
        inPlace.ArrotondaInPlace(rule);
        QCOMPARE(inPlace.ToQString(true), expected);
        // The value rounded is left as it was.
        QCOMPARE(amount.ToQString(true), CDecimal(value).ToQString(true));
    }

    void unknownMethodRoundsHalfEven_data()
    {
        // One number above the known methods and one below them, so neither end is treated as a
        // known method by accident.
        QTest::addColumn<int>("method");
        QTest::newRow("7") << 7;
        QTest::newRow("-1") << -1;
    }

    void unknownMethodRoundsHalfEven()
    {
        QFETCH(int, method);
        // Both amounts are ties after an even digit, the case where half-even and half-up differ:
        // half-up would give 3 here and -0.13 below.
        QCOMPARE(CDecimal("2.5").GetAsQString(CArrotonda(0, method)), QStringLiteral("2"));
        QCOMPARE(CDecimal("-0.125").GetAsQString(CArrotonda(2, method)), QStringLiteral("-0.12"));
    }

    void roundingLeavesSharedArithmeticHalfEven()
    {
        // A half-up rounding must not leave its rounding behind for later sums.
        const CDecimal rounded =
            CDecimal("2.5").Arrotonda(CArrotonda(0, CArrotonda::ARROT_HALF_UP));
        // Confirms that a half-up rounding really took place: half-even would have given 2 and the
        // check on the sum would prove nothing.
        QCOMPARE(rounded.ToQString(), QStringLiteral("3"));
        // ...234 + 0.5 needs 35 digits; the tie goes to the even 4.
        CDecimal sum("1234567890123456789012345678901234");
        // If half-up were still in force, this tie would end in 5 instead of 4.
        sum += CDecimal("0.5");
        QCOMPARE(sum.ToQString(), QStringLiteral("1234567890123456789012345678901234"));
    }
};

// Text in and out, doubles and whole numbers.
class TestCDecimalConversions : public QObject
{
    Q_OBJECT
private slots:
    void fromText_data()
    {
        // The text goes through the QString forms of reading, the constructor and SetQString. The
        // C text constructor follows other rules for empty and long texts, see
        // cTextHasNoLengthLimit.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("printed"); // zero forced; empty means NaN

        // An empty text is read as the number zero without decimals, not as NaN.
        QTest::newRow("empty is zero") << ""
                                       << "0";
        // The euro sign ends the reading: 12 stands before it and is kept. In the next row nothing
        // stands before it, and that gives NaN although an empty text gives zero.
        QTest::newRow("trailing euro sign ends the text") << QStringLiteral("12\u20AC") << "12";
        QTest::newRow("leading euro sign leaves nothing") << QStringLiteral("\u20AC12") << "";
        // This letter does not end the text as the euro sign does; it is read along and makes the
        // whole text no number.
        QTest::newRow("Latin-1 letter is no digit") << QStringLiteral("12\u00E9") << "";
        // Reading knows no local number format: a decimal comma, a group separator or a blank in
        // front makes the text NaN. Such input has to be converted before it gets here.
        QTest::newRow("decimal comma") << "1,5"
                                       << "";
        QTest::newRow("group separator") << "1 000"
                                         << "";
        QTest::newRow("leading blank") << " 1"
                                       << "";
        QTest::newRow("two points") << "12.5.3"
                                    << "";
        QTest::newRow("letters") << "abc"
                                 << "";
        // An exponent is kept as written and not multiplied out: coefficient 1, exponent 3. A sum
        // with such a value must still line the digits up.
        QTest::newRow("exponent") << "1E3"
                                  << "1E+3";
        // Coefficient 15 with exponent -3 is printed in plain form, since its leading digit stands
        // well within the range for plain decimals.
        QTest::newRow("small exponent") << "-1.5e-2"
                                        << "-0.015";
        QTest::newRow("plus sign") << "+7.10"
                                   << "7.10";
        // The sign of a zero survives reading and printing, together with its two decimals.
        QTest::newRow("minus zero keeps decimals") << "-0.00"
                                                   << "-0.00";
        // The usual amounts, read by the short path, must print as the library reads them.
        QTest::newRow("amount") << "123.45"
                                << "123.45";
        QTest::newRow("negative amount, trailing zero kept") << "-0.50"
                                                             << "-0.50";
        // Leading zeros go, trailing ones stay: only the trailing zero says something about the
        // decimals.
        QTest::newRow("leading zeros dropped") << "007.10"
                                               << "7.10";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("zero with decimals") << "0.00"
                                            << "0.00";
        QTest::newRow("minus zero") << "-0"
                                    << "-0";
        // Seven digits need three groups of three, 1|000|000. The lower groups are all zero and
        // must still be written out.
        QTest::newRow("whole number, units of three digits") << "-1000000"
                                                             << "-1000000";
        // A point is accepted with digits on one side only. With no digit at all, as in the two
        // rows after these, the text is NaN.
        QTest::newRow("point without decimals") << "5."
                                                << "5";
        QTest::newRow("point without whole digits") << ".5"
                                                    << "0.5";
        QTest::newRow("minus alone") << "-"
                                     << "";
        QTest::newRow("point alone") << "."
                                     << "";
        // A sign is valid only in front of the digits.
        QTest::newRow("minus after digits") << "12-"
                                            << "";
        // Eighteen digits fit a signed 64-bit integer whatever they are, while nineteen may not:
        // the largest such integer is 9223372036854775807. The rows on both sides of that step
        // must read alike.
        QTest::newRow("18 digits") << "-123456789012.345678"
                                   << "-123456789012.345678";
        QTest::newRow("19 digits") << "1234567890123456789"
                                   << "1234567890123456789";
        // One character longer than the 20 of the usual amount form, though its value is just 1.
        QTest::newRow("21 characters of zeros") << "000000000000000000001"
                                                << "1";
        // Infinity also prints as an empty text, so an empty expected text stands for NaN or
        // infinity. IsSpecial is true for both.
        QTest::newRow("infinity") << "Inf"
                                  << "";
        QTest::newRow("signalling NaN") << "sNaN"
                                        << "";
        // 35 digits: the tie on the last 5 goes to the even neighbour, up here...
        QTest::newRow("35 digits, tie up") << "-1.9999999999999999999999999999999995"
                                           << "-2.000000000000000000000000000000000";
        // ...and down here.
        QTest::newRow("35 digits, tie down") << "1.0000000000000000000000000000000025"
                                             << "1.000000000000000000000000000000002";
        // 31 whole digits and three decimals are exactly 34, so nothing is rounded.
        QTest::newRow("34 digits kept") << "-9999999999999999999999999999999.999"
                                        << "-9999999999999999999999999999999.999";
        // 48 characters: the 48th, the 9, is never read.
        QTest::newRow("48 characters, last cut")
            << (QStringLiteral("1") + QString(46, QLatin1Char('0')) + QStringLiteral("9"))
            << "1.000000000000000000000000000000000E+46";
        // The text is 2 + 45 + 1 = 48 characters long. Without its last one only zeros remain, and
        // the zero keeps the 45 decimals that were read.
        QTest::newRow("48 characters, only zeros read")
            << (QStringLiteral("0.") + QString(45, QLatin1Char('0')) + QStringLiteral("1"))
            << ("0E-45");
        // One zero fewer makes 47 characters, so the final 1 is read and the value is not zero.
        QTest::newRow("47 characters read in full")
            << (QStringLiteral("0.") + QString(44, QLatin1Char('0')) + QStringLiteral("1"))
            << "1E-45";
        // The context's limits: 34 digits, exponents 6144 and -6143, clamping.
        QTest::newRow("largest exponent, clamped") << "1E+6144"
                                                   << "1.000000000000000000000000000000000E+6144";
        // One power of ten above the largest exponent. The row before still fits only because the
        // library pads the coefficient with 33 zeros and lowers the exponent to 6111.
        QTest::newRow("overflow is infinity") << "1E+6145"
                                              << "";
        // The smallest step is 33 digits below the exponent -6143, that is 10 to the power of
        // -6176.
        QTest::newRow("smallest subnormal") << "1E-6176"
                                            << "1E-6176";
        // A tenth of the smallest step rounds to zero, and the zero takes the lowest exponent,
        // -6176.
        QTest::newRow("underflow is zero") << "1E-6177"
                                           << "0E-6176";
    }

    void fromText()
    {
        QFETCH(QString, text);
        QFETCH(QString, printed);
        const CDecimal value(text);
        QCOMPARE(value.ToQString(true), printed);
        QCOMPARE(value.IsSpecial(), printed.isEmpty());
        // Starting from 99 shows whether SetQString replaces the value completely, above all where
        // the text is empty or no number.
        CDecimal set("99");
        set.SetQString(text);
        QCOMPARE(set.ToQString(true), printed);
    }

    // Seeded: every text of the amount form (sign, leading zeros, up to 20 characters) reads
    // through the short path exactly as the decimal library reads it, the digits, the
    // exponent and the sign of a zero included, and sums of such values agree too.
    void shortPathReadsAsTheLibrary()
    {
        // The fixed seed gives the same texts on every run, so a failure can be repeated.
        QRandomGenerator random(20261214);
        CDecimal sumShort;
        CDecimal sumLibrary;
        for (int n = 0; n < 20000; ++n) {
            QString text;
            if (random.bounded(2))
                text += QLatin1Char('-');
            // Up to 12 whole digits and 6 decimals, with sign and point, make at most 1 + 12 + 1 +
            // 6 = 20 characters, the longest text of the amount form.
            const int whole = 1 + random.bounded(12);
            // A zero comes up in about 40 percent of the draws (1/3 + 2/3 * 1/10), so leading
            // zeros and zero amounts are frequent.
            for (int i = 0; i < whole; ++i)
                text += QLatin1Char(char('0' + (random.bounded(3) == 0 ? 0 : random.bounded(10))));
            if (random.bounded(3)) {
                text += QLatin1Char('.');
                const int decimals = 1 + random.bounded(6);
                for (int i = 0; i < decimals; ++i)
                    text += QLatin1Char(char('0' + random.bounded(10)));
            }
            const QByteArray bytes = text.toLatin1();
            // The C text constructor is the reference here; the value under test goes through
            // SetQString from the same characters.
            const CDecimal library(bytes.constData());
            CDecimal viaText(QStringLiteral("99"));
            viaText.SetQString(text);
            // The text is passed as the failure message, since the row of a loop has no name of
            // its own.
            QVERIFY2(viaText.ToQString(true) == library.ToQString(true), bytes.constData());
            QCOMPARE(viaText.IsZero(), library.IsZero());
            // Two values may print alike and still be stored differently inside. Adding them up
            // lets such a difference show in the final totals.
            sumShort += viaText;
            sumLibrary += library;
        }
        QCOMPARE(sumShort.ToQString(true), sumLibrary.ToQString(true));
    }

    void overflowIsSignedInfinity()
    {
        const CDecimal positive(QStringLiteral("1E+6145"));
        const CDecimal negative(QStringLiteral("-1E+6145"));
        // An infinity prints as an empty text, so the sign can only be seen through Segno and
        // through comparisons.
        QCOMPARE(positive.Segno(), 1);
        QCOMPARE(negative.Segno(), -1);
        // The limit is the largest finite value, 34 nines. NaN would fail these checks too,
        // because every ordering with it is false.
        QVERIFY(negative < CDecimal("-9.999999999999999999999999999999999E+6144"));
        QVERIFY(positive > CDecimal("9.999999999999999999999999999999999E+6144"));
    }

    // The library counts an exponent in a 32-bit integer and copes with up to 1999999999;
    // beyond that its counter overflows before it looks (undefined behaviour, seen on an
    // imported description "1E12345678901"). Such a text is no number, like "abc", by every
    // way a text becomes a value; up to the bound the context's limits decide as ever.
    void exponentBeyondTheCounter_data()
    {
        // An empty printed text cannot tell an overflow to infinity from NaN, so a column of its
        // own says which rows are no number.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noNumber");
        QTest::addColumn<QString>("printed"); // zero forced; for a number only

        QTest::newRow("eleven digits") << "1E12345678901" << true << "";
        QTest::newRow("eleven digits, plus") << "-1E+12345678901" << true << "";
        QTest::newRow("eleven digits, negative") << "1E-12345678901" << true << "";
        // The first exponent past the bound 1999999999. It still fits a 32-bit integer, so the
        // rule must compare the number itself and not only count its digits.
        QTest::newRow("ten digits from 2") << "1E2000000000" << true << "";
        QTest::newRow("ten digits, negative from 2") << "1.5e-2147483648" << true << "";
        // Twenty nines do not fit a 64-bit integer either, so reading the exponent into a wider
        // type would not be enough.
        QTest::newRow("twenty digits") << "7E99999999999999999999" << true << "";
        QTest::newRow("zeros then eleven digits") << "1E+00000012345678901" << true << "";
        QTest::newRow("decimals then eleven digits") << "0.25E98765432101" << true << "";
        // This is still a number: it overflows to infinity, which prints as an empty text but is
        // not NaN.
        QTest::newRow("at the bound: overflow") << "1E1999999999" << false << "";
        QTest::newRow("at the bound: underflow") << "1E-1999999999" << false << "0E-6176";
        // Leading zeros do not count towards the size of the exponent; thirteen digits here mean
        // just 1.
        QTest::newRow("leading zeros: exponent 1") << "1E0000000000001" << false << "1E+1";
        QTest::newRow("leading zeros: exponent -1") << "1E-0000000000001" << false << "0.1";
        // An exponent of zeros only is 0 and leaves the amount as it is.
        QTest::newRow("zeros only") << "12.5E000000000000000" << false << "12.5";
        QTest::newRow("leading zeros, then the bound") << "5E-0001999999999" << false
                                                       << "0E-6176";
    }

    void exponentBeyondTheCounter()
    {
        QFETCH(QString, text);
        QFETCH(bool, noNumber);
        QFETCH(QString, printed);
        // The NaN that an ordinary word gives serves as the model: a refused exponent must show
        // the same sign and the same text.
        const CDecimal other(QStringLiteral("abc"));
        const QByteArray latin1 = text.toLatin1();
        CDecimal set(QStringLiteral("99"));
        set.SetQString(text);
        // Adding NaN to 2 gives NaN, so the sum shows whether the added text was refused.
        CDecimal added(QStringLiteral("2"));
        added.ImportoAddiziona(text);
        const CDecimal values[] = {CDecimal(text), set, CDecimal(latin1.constData()),
                                   CDecimalAmount(text).Value(), added};
        // Five ways from text to value: the QString and C text constructors, SetQString,
        // CDecimalAmount and ImportoAddiziona. A check of the exponent in only some of them would
        // be found here.
        for (const CDecimal &value : values) {
            if (noNumber) {
                QVERIFY2(value.IsNaN(), qPrintable(value.ToQString(true)));
                QCOMPARE(value.Segno(), other.Segno());
                QCOMPARE(value.ToQString(true), other.ToQString(true));
            } else {
                QVERIFY(!value.IsNaN());
            }
        }
        if (!noNumber)
            QCOMPARE(CDecimal(text).ToQString(true), printed);
    }

    void cTextHasNoLengthLimit()
    {
        // Not cut at 47 characters, unlike SetQString; 51 digits round to 34.
        const QByteArray digits = "1" + QByteArray(49, '0') + "7";
        // The coefficient is 1 followed by 49 zeros and a 7. Rounding to 34 digits drops the 7,
        // and the leading digit stands at 10 to the power of 50.
        QCOMPARE(CDecimal(digits.constData()).ToQString(),
                 QStringLiteral("1.000000000000000000000000000000000E+50"));
        // Only the QString form turns an empty text into zero.
        QVERIFY(CDecimal("").IsSpecial());
        // The cast picks the C text constructor; a null pointer must give a special value, not
        // zero and not a crash.
        QVERIFY(CDecimal(static_cast<const char *>(nullptr)).IsSpecial());
    }

    void notANumber()
    {
        const CDecimal nan(QStringLiteral("1,5"));
        QVERIFY(nan.IsSpecial());
        QVERIFY(!nan.IsZero());
        // Forcing zero has no effect on NaN; its text stays empty.
        QCOMPARE(nan.ToQString(true), QString());
        // The conversions answer 0 for NaN, so a caller who must tell it from a real zero has to
        // ask IsSpecial first.
        QCOMPARE(nan.GetAsLong(), 0);
        QCOMPARE(nan.GetAsDouble(), 0.0);
        // NaN is unequal to everything, itself included, and each ordering is false. Code that
        // takes !(a < b) to mean a >= b goes wrong as soon as one side is NaN.
        QVERIFY(!(nan == nan));
        QVERIFY(nan != nan);
        QVERIFY(!(nan == CDecimal()));
        QVERIFY(!(nan < CDecimal("1")));
        QVERIFY(!(nan > CDecimal("1")));
        QVERIFY(!(CDecimal("1") < nan));
        // One NaN operand makes the result NaN, so a bad text at the start of a calculation is
        // still visible at its end.
        QVERIFY((nan + CDecimal("1")).IsSpecial());
        QVERIFY((CDecimal("1") * nan).IsSpecial());
    }

    void fromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("printed"); // zero forced

        // A double that is not held exactly is taken over with six decimals.
        QTest::newRow("1.75") << 1.75 << "1.750000";
        QTest::newRow("-2.33") << -2.33 << "-2.330000";
        // Certain whole values keep no decimals, while others such as 8 and 1001 gain six. They
        // are equal in value, but the exponent goes on into results: 8.000000 + 1 gives 9.000000.
        QTest::newRow("-2 exactly") << -2.0 << "-2";
        QTest::newRow("7 exactly") << 7.0 << "7";
        QTest::newRow("8 gains decimals") << 8.0 << "8.000000";
        QTest::newRow("-10 exactly") << -10.0 << "-10";
        QTest::newRow("100 exactly") << 100.0 << "100";
        QTest::newRow("-1000 exactly") << -1000.0 << "-1000";
        QTest::newRow("1001 gains decimals") << 1001.0 << "1001.000000";
        QTest::newRow("zero") << 0.0 << "0";
        // The literal is a real negative zero of type double; its sign is dropped, unlike that of
        // the text -0.
        QTest::newRow("minus zero") << -0.0 << "0";
        // Less than half a millionth rounds to nothing. What remains is a zero with six decimals,
        // so IsZero is true although the double was not zero.
        QTest::newRow("below a millionth") << 1e-7 << "0.000000";
        // The double nearest to 0.1 is slightly larger; six decimals cut that binary remainder
        // off.
        QTest::newRow("binary 0.1") << 0.1 << "0.100000";
        // 21 whole digits and six decimals are 27 digits, so nothing is rounded.
        QTest::newRow("1e20") << 1e20 << "100000000000000000000.000000";
        // The exact binary value of 1e300 is 1000000000000000052504760255204420248...;
        // rounded to 34 digits. A cut at 47 characters would give about 1E+46.
        QTest::newRow("1e300, long text") << 1e300 << "1.000000000000000052504760255204420E+300";
        // Doubles that are no finite number must arrive as values without text, not as zero.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "";
    }

    void fromDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, printed);
        QCOMPARE(CDecimal(value).ToQString(true), printed);
        // SetDouble must replace the old value and agree with the constructor.
        CDecimal set("99");
        set.SetDouble(value);
        QCOMPARE(set.ToQString(true), printed);
    }

    void getAsLong_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected");

        // Out of range gives 0. Cutting to 32 bits would give -1294967296 instead, a believable
        // but wrong amount.
        QTest::newRow("beyond 32 bits") << "3000000000" << 0;
        // Whole numbers are rounded half-up by magnitude, so 2.5 gives 3 and -2.5 gives -3;
        // half-even would give 2 and -2.
        QTest::newRow("2.5 rounds up") << "2.5" << 3;
        QTest::newRow("-2.5 rounds away from zero") << "-2.5" << -3;
        QTest::newRow("0.4") << "0.4" << 0;
        QTest::newRow("-0.5") << "-0.5" << -1;
        QTest::newRow("positive exponent") << "1E+3" << 1000;
        // Rounding comes before the range check: 2147483647.4 rounds down into the range and is
        // kept, while .5 rounds up to 2147483648 and gives 0. The smallest value is checked in the
        // same way.
        QTest::newRow("largest") << "2147483647.4" << 2147483647;
        QTest::newRow("rounds past largest") << "2147483647.5" << 0;
        QTest::newRow("smallest") << "-2147483648.4" << std::numeric_limits<int>::min();
        QTest::newRow("rounds past smallest") << "-2147483648.5" << 0;
        // The exponent alone puts this far outside the range; the coefficient is just 1.
        QTest::newRow("huge") << "1E+40" << 0;
        QTest::newRow("infinity") << "-Inf" << 0;
    }

    void getAsLong()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        QCOMPARE(CDecimal(value).GetAsLong(), expected);
    }

    void setLongEdges()
    {
        CDecimal dec;
        // The smallest 32-bit value has no positive counterpart in that type, so code that simply
        // negates it to get the digits would overflow.
        dec.SetLong(std::numeric_limits<qint32>::min());
        QCOMPARE(dec.ToQString(), QStringLiteral("-2147483648"));
        QCOMPARE(dec.GetAsLong(), std::numeric_limits<qint32>::min());
        dec.SetLong(std::numeric_limits<qint32>::max());
        QCOMPARE(dec.GetAsLong(), std::numeric_limits<qint32>::max());
        dec.Uno();
        QCOMPARE(dec.ToQString(), QStringLiteral("1"));
        // Whole-number text follows the rounding of GetAsLong, half-up. The next check rounds to
        // zero, which gives an empty text as with any unforced zero.
        QCOMPARE(CDecimal("2.5").GetAsQStringInteger(), QStringLiteral("3"));
        QCOMPARE(CDecimal("0.4").GetAsQStringInteger(), QString());
    }

    void getAsDouble_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("expected");

        QTest::newRow("plain") << "-3.5" << -3.5;
        QTest::newRow("exponential") << "1.0E-7" << 1e-7;
        QTest::newRow("positive exponent") << "12E+3" << 12000.0;
        // 0.0 and -0.0 compare equal as doubles, so the sign of the result is not checked here.
        QTest::newRow("minus zero") << "-0.00" << 0.0;
        // Infinity becomes 0.0, as NaN does; the double does not show that anything was lost.
        QTest::newRow("infinity") << "Infinity" << 0.0;
    }

    void getAsDouble()
    {
        QFETCH(QString, value);
        QFETCH(double, expected);
        QCOMPARE(CDecimal(value).GetAsDouble(), expected);
    }

    void failureText()
    {
        // What a failed QCOMPARE prints: the plain text, and "" (not null) for zero/NaN.
        const auto text = [](const CDecimal &value) {
            // QTest::toString returns an array that the caller must free with delete[]. The bytes
            // are copied first, and a null pointer becomes the text (null), so it cannot pass for
            // an empty one.
            char *raw = QTest::toString(value);
            const QByteArray copy = raw ? QByteArray(raw) : QByteArray("(null)");
            delete[] raw;
            return copy;
        };
        QCOMPARE(text(CDecimal("-1.50")), QByteArray("-1.50"));
        QCOMPARE(text(CDecimal("-0.00")), QByteArray(""));
        QCOMPARE(text(CDecimal("abc")), QByteArray(""));
    }
};

// Exponents of results, signs, zeros, infinities and the six comparisons.
class TestCDecimalArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void amountsFromText()
    {
        // Amounts read from text compute with their digits and exponents:
        // 0.10 + 0.20 = 0.30; -999.999 + 1000 = 0.001; 123456789.12 - 0.12 = 123456789.00;
        // 1.5 * -0.20 = -0.300 (exponents -1 and -2 add up to -3).
        QCOMPARE((CDecimal(QStringLiteral("0.10")) + CDecimal(QStringLiteral("0.20"))).ToQString(),
                 QStringLiteral("0.30"));
        QCOMPARE(
            (CDecimal(QStringLiteral("-999.999")) + CDecimal(QStringLiteral("1000"))).ToQString(),
            QStringLiteral("0.001"));
        QCOMPARE((CDecimal(QStringLiteral("123456789.12")) - CDecimal(QStringLiteral("0.12")))
                     .ToQString(),
                 QStringLiteral("123456789.00"));
        QCOMPARE((CDecimal(QStringLiteral("1.5")) * CDecimal(QStringLiteral("-0.20"))).ToQString(),
                 QStringLiteral("-0.300"));
        // A zero counts as zero whatever its sign and its decimals.
        QVERIFY(CDecimal(QStringLiteral("-0.00")).IsZero());
        QVERIFY(CDecimal(QStringLiteral("2.50")) == CDecimal(QStringLiteral("2.5")));
    }

    // Seeded: sums, differences and roundings of random operands come out exactly as the
    // decimal library itself computes them (its text shows coefficient, exponent and the sign
    // of a zero): signed zeros, ties, 18 and 19 digit coefficients, far apart exponents,
    // results beyond 34 digits and special values included. Amounts of a few digits take an
    // integer path inside CDecimal; this catches any difference from the library.
    void integerPathsMatchTheLibrary()
    {
        decContext context;
        decContextDefault(&context, DEC_INIT_DECIMAL128);
        // With no traps set, invalid operations and overflow give NaN or infinity as a result and
        // raise no signal that would end the test.
        context.traps = 0;
        QRandomGenerator random(20261215);
        auto operand = [&random]() -> QByteArray {
            // Four of the 40 outcomes give special values or zeros; the others fall through to an
            // ordinary number.
            switch (random.bounded(40)) {
            case 0:
                return "NaN";
            case 1:
                return random.bounded(2) ? "Infinity" : "-Infinity";
            case 2:
                return random.bounded(2) ? "-0" : "0";
            // Zeros with exponents from -8 to 3 (the upper limit is exclusive). A zero still has a
            // say in the exponent of a sum: 5 + 0E-3 is 5.000.
            case 3:
                return QByteArray(random.bounded(2) ? "-0E" : "0E") +
                       QByteArray::number(random.bounded(-8, 4));
            default:
                break;
            }
            QByteArray text = random.bounded(2) ? "-" : "";
            // Mostly amounts; sometimes 17-20 digits around the integer path's limit.
            const int digits = random.bounded(5) ? 1 + random.bounded(12) : 17 + random.bounded(4);
            // The first digit is 1 to 9, so the number has exactly the drawn count of digits and
            // the cases around the limit really have 17 to 20.
            for (int i = 0; i < digits; ++i)
                text += char('0' + (i == 0 ? 1 + random.bounded(9) : random.bounded(10)));
            // Usually -8 to 2. One time in twenty the exponent lies far away, so that aligning two
            // operands needs more digits than a value can hold.
            int exponent = random.bounded(-8, 3);
            if (random.bounded(20) == 0)
                exponent = random.bounded(2) ? random.bounded(-1100, 1100) : random.bounded(20, 40);
            return text + 'E' + QByteArray::number(exponent);
        };
        auto libraryText = [](const decNumber &number) {
            // The library writes up to 14 characters beyond the digits, for sign, point, exponent
            // and the closing zero. A smaller buffer would be overrun.
            char text[DECNUMDIGITS + 14];
            decNumberToString(&number, text);
            return QByteArray(text);
        };
        // ToQString shows nothing for NaN and infinity, so the debug text is used. CDecimal( takes
        // 9 characters and the closing bracket one, hence 9 and size - 10. The QDebug object ends
        // with its statement, so the text is complete before it is cut.
        auto ourText = [](const CDecimal &value) {
            QString text;
            QDebug(&text).nospace() << value;
            return text.mid(9, text.size() - 10).toLatin1(); // inside "CDecimal(...)"
        };
        const int methods[] = {CArrotonda::ARROT_HALF_UP, CArrotonda::ARROT_HALF_EVEN,
                               CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4,
                               CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4};

        // These two totals live through the whole loop, so that coefficient, exponent and sign are
        // carried from one round to the next.
        CDecimal runningOurs;
        decNumber runningLibrary;
        decNumberZero(&runningLibrary);
        for (int n = 0; n < 30000; ++n) {
            const QByteArray leftText = operand();
            const QByteArray rightText = operand();
            decNumber left;
            decNumber right;
            decNumberFromString(&left, leftText.constData(), &context);
            decNumberFromString(&right, rightText.constData(), &context);
            // Both sides read the same bytes, so a difference further down comes from the
            // arithmetic and not from the operands.
            const CDecimal ourLeft(leftText.constData());
            const CDecimal ourRight(rightText.constData());
            const QByteArray what = leftText + " , " + rightText;

            decNumber sum;
            decNumberAdd(&sum, &left, &right, &context);
            QVERIFY2(ourText(ourLeft + ourRight) == libraryText(sum), what.constData());
            decNumber difference;
            decNumberSubtract(&difference, &left, &right, &context);
            QVERIFY2(ourText(ourLeft - ourRight) == libraryText(difference), what.constData());

            // A running total over all operands but the special ones, cancelling often.
            if (!decNumberIsSpecial(&left)) {
                // A special operand would stay in the total for good: after one NaN every later
                // comparison would be NaN against NaN and prove nothing.
                const bool subtract = random.bounded(2);
                if (subtract) {
                    runningOurs -= ourLeft;
                    decNumberSubtract(&runningLibrary, &runningLibrary, &left, &context);
                } else {
                    runningOurs += ourLeft;
                    decNumberAdd(&runningLibrary, &runningLibrary, &left, &context);
                }
                QVERIFY2(ourText(runningOurs) == libraryText(runningLibrary), what.constData());
            }

            const int decimals = random.bounded(7);
            const int method = methods[random.bounded(4)];
            // Works on copies of the operand and of the context. Setting the rounding on the
            // shared context would change the sums of the following rounds.
            decNumber rounded = left;
            decContext rounding = context;
            rounding.round = method == CArrotonda::ARROT_HALF_UP ||
                                     method == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4
                                 ? DEC_ROUND_HALF_UP
                                 : DEC_ROUND_HALF_EVEN;
            decNumber target;
            // The first step is needed only when more than two extra decimals are present. At two
            // decimals, exponent -5 is below -4 and is rounded first, while exponent -4 goes
            // straight to the final step.
            if ((method == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4 ||
                 method == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4) &&
                !decNumberIsSpecial(&rounded) && rounded.exponent < -decimals - 2) {
                decContext first = context;
                // The first step is half-even for both V4 methods; only the second step uses the
                // method's own rounding.
                first.round = DEC_ROUND_HALF_EVEN;
                decNumberFromInt32(&target, -decimals - 2);
                decNumberRescale(&rounded, &rounded, &target, &first);
            }
            // Rescaling takes its target exponent as a number of its own: -2 for two decimals. If
            // the new coefficient would need more than 34 digits, the library gives NaN, and
            // CDecimal must do the same.
            decNumberFromInt32(&target, -decimals);
            decNumberRescale(&rounded, &rounded, &target, &rounding);
            const QByteArray roundWhat = leftText + " to " + QByteArray::number(decimals) + " by " +
                                         QByteArray::number(int(method));
            QVERIFY2(ourText(ourLeft.Arrotonda(CArrotonda(decimals, method))) ==
                         libraryText(rounded),
                     roundWhat.constData());
        }
    }

    void resultExponents_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("expected"); // zero forced

        // The exponents are -2 and 0; the smaller one wins, so the sum has two decimals.
        QTest::newRow("sum keeps the smaller exponent") << "1.50"
                                                        << "+"
                                                        << "1"
                                                        << "2.50";
        // A sum that cancels out keeps its two decimals and is a positive zero.
        QTest::newRow("sum of opposite amounts") << "12.34"
                                                 << "+"
                                                 << "-12.34"
                                                 << "0.00";
        QTest::newRow("difference") << "1.5"
                                    << "-"
                                    << "1.25"
                                    << "0.25";
        QTest::newRow("product adds exponents") << "1.5"
                                                << "*"
                                                << "1.50"
                                                << "2.250";
        // 100 hundredths divided by 4 are 25 hundredths.
        QTest::newRow("exact quotient") << "1.00"
                                        << "/"
                                        << "4"
                                        << "0.25";
        // The quotient aims at the dividend's exponent minus the divisor's, here -2 - 0. Trailing
        // zeros are not stripped beyond that, so the result is 5.00 and not 5.
        QTest::newRow("quotient keeps dividend's exponent") << "10.00"
                                                            << "/"
                                                            << "2"
                                                            << "5.00";
        // 33 sixes and a rounded 7 make up the 34 digits.
        QTest::newRow("rounded quotient") << "2"
                                          << "/"
                                          << "3"
                                          << "0.6666666666666666666666666666666667";
        // The exact sum has 35 digits. Dropping the last zero loses no value, but the exponent
        // rises to 1 and the text turns exponential.
        QTest::newRow("sum beyond 34 digits") << "9999999999999999999999999999999999"
                                              << "+"
                                              << "1"
                                              << "1.000000000000000000000000000000000E+34";
        // The exact sum ends in 235.5. The last kept digit 5 is odd, so the tie goes up to 6.
        QTest::newRow("sum tie to odd goes up") << "1234567890123456789012345678901234"
                                                << "+"
                                                << "1.5"
                                                << "1234567890123456789012345678901236";
        // The result is an infinity, which prints as an empty text; divisionByZero checks its
        // sign.
        QTest::newRow("division by zero") << "1"
                                          << "/"
                                          << "0"
                                          << "";
        QTest::newRow("zero by zero") << "0"
                                      << "/"
                                      << "0.00"
                                      << "";
    }

    void resultExponents()
    {
        QFETCH(QString, left);
        QFETCH(QString, op);
        QFETCH(QString, right);
        QFETCH(QString, expected);

        const CDecimal a(left), b(right);
        // The compound operators change their left operand, so they work on a copy and a stays
        // available for the check at the end.
        CDecimal value, compound(a);
        if (op == QLatin1String("+")) {
            value = a + b;
            compound += b;
        } else if (op == QLatin1String("-")) {
            value = a - b;
            compound -= b;
        } else if (op == QLatin1String("*")) {
            value = a * b;
            compound *= b;
        } else {
            // Any operator text other than +, - and * ends up here and divides, so a new operator
            // in the rows needs a branch of its own.
            value = a / b;
            compound /= b;
        }
        QCOMPARE(value.ToQString(true), expected);
        QCOMPARE(compound.ToQString(true), expected);
        // The value form leaves its left operand alone.
        QCOMPARE(a.ToQString(true), CDecimal(left).ToQString(true));
    }

    void divisionByZero()
    {
        const CDecimal plus = CDecimal("5") / CDecimal("0");
        // The decimals of the zero divisor do not matter; the sign of the infinity follows the
        // operands.
        const CDecimal minus = CDecimal("-5") / CDecimal("0.00");
        const CDecimal none = CDecimal("0") / CDecimal("0");
        QVERIFY(plus.IsSpecial());
        QCOMPARE(plus.Segno(), 1);
        QCOMPARE(minus.Segno(), -1);
        // Being smaller than a huge negative number proves an infinity and rules out NaN, for
        // which the comparison would be false.
        QVERIFY(minus < CDecimal("-1E+6000"));
        QVERIFY(none.IsSpecial());
        // Zero by zero has no answer and is NaN, which is not even equal to itself.
        QVERIFY(!(none == none));
        QCOMPARE(plus.ToQString(true), QString());
    }

    void signs_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("segno");
        QTest::addColumn<QString>("negativo"); // zero forced
        QTest::addColumn<QString>("abs");

        QTest::newRow("positive") << "1.50" << 1 << "-1.50"
                                  << "1.50";
        QTest::newRow("negative") << "-3" << -1 << "3"
                                  << "3";
        QTest::newRow("positive exponent kept") << "5E+1" << 1 << "-5E+1"
                                                << "5E+1";
        // Changing the sign leaves a zero alone, the minus zero of the next row included. Abs does
        // take the minus from it and gives 0.00.
        QTest::newRow("zero unchanged") << "0.00" << 0 << "0.00"
                                        << "0.00";
        QTest::newRow("minus zero unchanged") << "-0.00" << 0 << "-0.00"
                                              << "0.00";
    }

    void signs()
    {
        QFETCH(QString, value);
        QFETCH(int, segno);
        QFETCH(QString, negativo);
        QFETCH(QString, abs);

        const CDecimal dec(value);
        QCOMPARE(dec.Segno(), segno);
        QCOMPARE(dec.IsZero(), segno == 0);
        QCOMPARE(dec.Negativo().ToQString(true), negativo);
        QCOMPARE(dec.Abs().ToQString(true), abs);
        CDecimal inPlace(dec);
        QCOMPARE(inPlace.NegativoInPlace().ToQString(true), negativo);
        // The copy was changed by the call before, so it is set back before the next in-place form
        // is tried.
        inPlace = dec;
        QCOMPARE(inPlace.AbsInPlace().ToQString(true), abs);
        QCOMPARE(dec.ToQString(true), CDecimal(value).ToQString(true));
    }

    void emptyAmountTextChangesNothing()
    {
        // Null and empty text both count as nothing to add. The trailing zero shows that the
        // exponent is left alone too, not just the value.
        CDecimal dec("-12.340");
        dec.ImportoAddiziona(QString());
        dec.ImportoSottrai(QStringLiteral(""));
        QCOMPARE(dec.ToQString(), QStringLiteral("-12.340"));
    }

    void comparisons_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // One number per row describes all six operators. NaN has no place in these rows, because
        // it has no order; notANumber covers it.
        QTest::addColumn<int>("order"); // -1 left smaller, 0 equal, 1 left greater

        QTest::newRow("trailing zeros") << "1.00"
                                        << "1" << 0;
        QTest::newRow("zero and minus zero") << "0"
                                             << "-0.00" << 0;
        QTest::newRow("negative amounts") << "-14"
                                          << "-12.50" << -1;
        // The values differ by 1 in the last of 34 digits. A comparison by way of double, with
        // about 16 digits, would call them equal.
        QTest::newRow("34th digit") << "1234567890123456789012345678901234"
                                    << "1234567890123456789012345678901235" << -1;
        QTest::newRow("exponential against plain") << "1E+3"
                                                   << "999.999999" << 1;
        QTest::newRow("infinity above the largest")
            << "Infinity"
            << "9.999999999999999999999999999999999E+6144" << 1;
        QTest::newRow("minus infinity below") << "-Infinity"
                                              << "-1" << -1;
    }

    void comparisons()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        const CDecimal a(left), b(right);
        QCOMPARE(a == b, order == 0);
        QCOMPARE(a != b, order != 0);
        QCOMPARE(a < b, order < 0);
        QCOMPARE(a > b, order > 0);
        QCOMPARE(a <= b, order <= 0);
        QCOMPARE(a >= b, order >= 0);
        // The operands are swapped here, so an operator that ignores its order of arguments fails.
        QCOMPARE(b<a, order> 0);
        QCOMPARE(b >= a, order <= 0);
    }
};

// Seeded: a division by a power of ten (100 for VAT rates) comes out exactly as the decimal
// library computes it, trailing zeros, exponent and the sign of a zero included; divisors that
// are no power of ten, long coefficients and special values too.
class TestCDecimalDivision : public QObject
{
    Q_OBJECT
private slots:
    void powersOfTenMatchTheLibrary()
    {
        decContext context;
        decContextDefault(&context, DEC_INIT_DECIMAL128);
        context.traps = 0;
        QRandomGenerator random(20261217);
        // Powers of ten in several forms, since equal divisors may need different exponents: 500 /
        // 100 is 5, but 500 / 1E+2 is 5.00, because the exponent aimed at is 0 - 2. 200, 3 and
        // 100.5 are no powers of ten, and both zeros divide as well.
        const QByteArray divisors[] = {"100", "1",     "10",     "1E+2", "-100", "1000.0",
                                       "0.01", "-0",   "0",      "1E+18", "1000000000000000000",
                                       "200",  "3",    "100.5",  "NaN",  "Infinity", "1E-5"};
        const auto dividend = [&random]() -> QByteArray {
            switch (random.bounded(20)) {
            case 0:
                return random.bounded(2) ? "-0.00" : "0";
            case 1:
                return "NaN";
            case 2:
                return "-Infinity";
            case 3:
                return "12345678901234567890123";
            default:
                break;
            }
            QByteArray text = random.bounded(3) == 0 ? "-" : "";
            // Mostly one to six digits; one time in six the upper limit is 18. Zeros in front are
            // allowed here.
            const int digits = 1 + random.bounded(random.bounded(6) == 0 ? 18 : 6);
            for (int i = 0; i < digits; ++i)
                text += char('0' + random.bounded(10));
            const int decimals = random.bounded(4);
            // The point is counted from the end, so -12345 with two decimals becomes -123.45. The
            // check on digits leaves at least one digit in front of it.
            if (decimals > 0 && decimals < digits)
                text.insert(text.size() - decimals, '.');
            if (random.bounded(10) == 0)
                text += 'E' + QByteArray::number(random.bounded(-30, 30));
            return text;
        };
        const auto textOf = [](const decNumber &number) {
            char text[DECNUMDIGITS + 14];
            decNumberToString(&number, text);
            return QByteArray(text);
        };
        // As in the arithmetic test, the debug text is used because it also names NaN and
        // infinity.
        const auto ourText = [](const CDecimal &value) {
            QString text;
            QDebug(&text).nospace() << value;
            return text.mid(9, text.size() - 10).toLatin1(); // inside "CDecimal(...)"
        };
        for (int n = 0; n < 20000; ++n) {
            const QByteArray a = dividend();
            const QByteArray &b = divisors[random.bounded(int(std::size(divisors)))];
            decNumber left;
            decNumber right;
            decNumber quotient;
            decNumberFromString(&left, a.constData(), &context);
            decNumberFromString(&right, b.constData(), &context);
            decNumberDivide(&quotient, &left, &right, &context);
            // The quotient is computed from the same two texts as the library's, so zero divisors,
            // NaN and infinities must match as well.
            const CDecimal ours = CDecimal(a.constData()) / CDecimal(b.constData());
            const QByteArray what = a + " / " + b;
            QVERIFY2(ourText(ours) == textOf(quotient), what.constData());
        }
    }
};

// Seeded: RoundedText gives what reading and rounding the text gives, for texts already in
// the rounded form (returned as they are) and for every other text: fewer or more decimals,
// leading zeros, zeros and negative zeros, many digits, exponents, words; every method, from
// no decimals to eight.
class TestCDecimalRoundedText : public QObject
{
    Q_OBJECT
private slots:
    void sameAsReadingAndRounding()
    {
        QRandomGenerator random(20261218);
        const int methods[] = {CArrotonda::ARROT_HALF_UP, CArrotonda::ARROT_HALF_EVEN,
                               CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4,
                               CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4};
        // Forms that look like amounts but may not be returned unchanged: a plus sign, a missing
        // digit beside the point, leading zeros, zeros, an exponent, more digits than usual, and
        // texts that are no number.
        const QString odd[] = {QStringLiteral("0"),      QStringLiteral("-0.00"),
                               QStringLiteral("0.00"),   QStringLiteral("007.50"),
                               QStringLiteral("1E+3"),   QStringLiteral("abc"),
                               QStringLiteral("+1.00"),  QStringLiteral(".50"),
                               QStringLiteral("12."),    QStringLiteral("-"),
                               QStringLiteral("0.0000001"),
                               QStringLiteral("12345678901234567.89")};
        // Counts the results that still share their data with the input, which means that the text
        // came back without a copy.
        int shared = 0;
        for (int n = 0; n < 20000; ++n) {
            const CArrotonda rule(random.bounded(9), methods[random.bounded(4)]);
            QString text;
            if (random.bounded(8) == 0) {
                text = odd[random.bounded(int(std::size(odd)))];
            } else {
                if (random.bounded(3) == 0)
                    text += QLatin1Char('-');
                const int whole = 1 + random.bounded(random.bounded(6) == 0 ? 17 : 5);
                // The first of several digits is rarely a zero, because a leading zero takes a
                // text out of the rounded form and would leave too few texts to return unchanged.
                for (int i = 0; i < whole; ++i)
                    text += QChar('0' + (i == 0 && whole > 1 && random.bounded(10) != 0
                                             ? 1 + random.bounded(9)
                                             : random.bounded(10)));
                // Mostly the rule's decimals, sometimes one more or fewer.
                int decimals = rule.decimals + (random.bounded(4) == 0 ? random.bounded(-1, 2) : 0);
                // For rules with no decimals the drawn count may be 0 or -1; the text then has no
                // point at all.
                if (decimals > 0) {
                    text += QLatin1Char('.');
                    for (int i = 0; i < decimals; ++i)
                        text += QChar('0' + random.bounded(10));
                }
            }
            const QString rounded = CDecimal::RoundedText(text, rule);
            // The long way is the reference: read, round, print. Zero is not forced, so a text of
            // zeros and a word that is no number follow the same rules for empty results.
            QVERIFY2(rounded == CDecimal(text).GetAsQString(rule),
                     qPrintable(text + QStringLiteral(" at ") + QString::number(rule.decimals)));
            shared += rounded.isSharedWith(text) ? 1 : 0;
        }
        // Equal results alone would also pass if every text took the long way. About 20000 * 7/8 *
        // 10/12 = 14583 texts carry the rule's decimals, so 5000 leaves room for zeros and leading
        // zeros among them.
        QVERIFY2(shared > 5000, qPrintable(QString::number(shared)));
    }
};

// Seeded: a CDecimalSum holds after every step exactly the CDecimal that the same += and -=
// give, coefficient, exponent and sign, while it stays an integer and after it has gone over
// to the library: usual amounts, amounts at the 18-digit limit, texts only the library reads
// (exponents, plus signs, no digit before the point, words), and terms so far apart that
// the integer would need more than 33 digits.
class TestCDecimalSum : public QObject
{
    Q_OBJECT
private slots:
    void sumsMatchCDecimal()
    {
        QRandomGenerator random(20261216);
        const auto operand = [&random]() -> QString {
            // Nine of 30 draws give a text from the list: an empty one, a signed zero, forms with
            // exponent or plus sign, a word, and values very small or very long that pull the
            // digits of a sum apart.
            switch (random.bounded(30)) {
            case 0:
                return QString();
            case 1:
                return QStringLiteral("-0.00");
            case 2:
                return QStringLiteral("1E3");
            case 3:
                return QStringLiteral("+5.5");
            case 4:
                return QStringLiteral(".25");
            case 5:
                return QStringLiteral("abc");
            case 6:
                return QStringLiteral("0.00000000000000001");
            case 7:
                return QStringLiteral("-999999999999999999");
            case 8:
                return QStringLiteral("1234567890123456789012345678901234567890");
            default:
                break;
            }
            QString text = random.bounded(3) == 0 ? QStringLiteral("-") : QString();
            const int whole = 1 + random.bounded(random.bounded(8) == 0 ? 16 : 7);
            for (int i = 0; i < whole; ++i)
                text += QChar('0' + random.bounded(10));
            const int decimals = random.bounded(5);
            if (decimals > 0) {
                text += QLatin1Char('.');
                for (int i = 0; i < decimals; ++i)
                    text += QChar('0' + random.bounded(10));
            }
            return text;
        };
        const auto textOf = [](const CDecimal &value) {
            QString text;
            QDebug(&text).nospace() << value;
            return text;
        };
        // Counts how the sums ended, as an integer or in the library, so that the test can prove
        // it exercised both.
        int stayedExact = 0;
        int wentOver = 0;
        for (int sequence = 0; sequence < 3000; ++sequence) {
            // Both totals start again at zero in each sequence, which gives the sum a new chance
            // to stay an integer.
            CDecimalSum sum;
            CDecimal expected;
            // Short sequences of usual amounts stay integers; a rare text ends that.
            const int length = 1 + random.bounded(25);
            for (int step = 0; step < length; ++step) {
                // Every third sequence draws all its texts from operand; the others do so one time
                // in four. The remaining texts are amounts such as -4321.57, with a second part
                // from 10 to 99 and so with exactly two decimals.
                const QString text = random.bounded(4) == 0 || sequence % 3 == 0
                                         ? operand()
                                         : QString::number(random.bounded(-99999, 99999)) +
                                               QStringLiteral(".") +
                                               QString::number(10 + random.bounded(90));
                const CDecimalAmount amount(text);
                // The amount must first read like the plain value, so that a later difference is
                // due to the adding.
                QCOMPARE(textOf(amount.Value()), textOf(CDecimal(text)));
                const bool subtract = random.bounded(2);
                const bool negated = random.bounded(2);
                // The negated term is 0 - x and not Negativo: for a zero the subtraction gives a
                // positive zero, while Negativo would leave the minus of -0.00 in place.
                const CDecimal term = negated ? CDecimal() - CDecimal(text) : CDecimal(text);
                // The flags are independent, so subtracting a negated amount occurs too and must
                // add it.
                if (subtract) {
                    sum.Subtract(amount, negated);
                    expected -= term;
                } else {
                    sum.Add(amount, negated);
                    expected += term;
                }
                const QString what = QStringLiteral("sequence %1 step %2 text %3")
                                         .arg(sequence)
                                         .arg(step)
                                         .arg(text);
                // Comparing after every step, and not just at the end, names the text with which
                // the two totals part.
                QVERIFY2(textOf(sum.Value()) == textOf(expected), qPrintable(what));
                QCOMPARE(sum.IsZero(), expected.IsZero());
            }
            (sum.IsExact() ? stayedExact : wentOver) += 1;
        }
        // Both ways were taken often.
        QVERIFY2(stayedExact > 500 && wentOver > 500,
                 qPrintable(QStringLiteral("%1 %2").arg(stayedExact).arg(wentOver)));
    }
};

// The rounding rule by itself: a pair of decimals and method, when two rules are equal, and how a
// V4 method maps to its plain counterpart.
class TestCArrotonda : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndEquality()
    {
        // A default rule rounds half-up to whole numbers.
        QCOMPARE(CArrotonda(), CArrotonda(0, CArrotonda::ARROT_HALF_UP));
        const CArrotonda odd(-3, 9); // stored as given, no check
        QCOMPARE(odd.decimals, -3);
        QCOMPARE(odd.method, 9);
        const CArrotonda rule(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
        // Each of the two fields alone must be enough to make rules differ, so one is changed at a
        // time.
        QVERIFY(rule == CArrotonda(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4));
        QVERIFY(rule != CArrotonda(0, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4));
        QVERIFY(rule != CArrotonda(2, CArrotonda::ARROT_HALF_UP));
        // The two operators must stay exact opposites; this catches a != that is true for equal
        // rules.
        QVERIFY(!(rule != CArrotonda(2, CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4)));
    }

    void methods_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("v4");
        QTest::addColumn<int>("converted");
        QTest::addColumn<QString>("name");

        // The methods are written as bare numbers on purpose of the check: renumbering the
        // constants would fail here. Methods 0 and 1 are the V4 ones and convert to 2 and 3.
        QTest::newRow("0") << 0 << true << 2 << "Banking (compatible Version 4)";
        QTest::newRow("1") << 1 << true << 3 << "Commercial/Arithmetic (compatible Version 4)";
        QTest::newRow("2") << 2 << false << 2 << "Banking (Half at even)";
        QTest::newRow("3") << 3 << false << 3 << "Commercial/Arithmetic (Half up)";
        // Unknown methods are passed through unchanged and have an empty name; they do not count
        // as V4.
        QTest::newRow("7") << 7 << false << 7 << "";
        QTest::newRow("-1") << -1 << false << -1 << "";
    }

    void methods()
    {
        QFETCH(int, method);
        QFETCH(bool, v4);
        QFETCH(int, converted);
        QFETCH(QString, name);
        const CArrotonda rule(4, method);
        QCOMPARE(rule.IsCompatibilityV4(), v4);
        QCOMPARE(CArrotonda::ConvertMethodV4(method), converted);
        // Only the method may change; the four decimals must come through the conversion.
        QCOMPARE(rule.WithoutCompatibility(), CArrotonda(4, converted));
        QCOMPARE(CArrotonda::GetMethodName(method), name);
        // The built-in English module answers with the source texts.
        LangModuleInfo english;
        QCOMPARE(CArrotonda::GetMethodName(method, &english), name);
    }
};

// A test class runs only if it is named in the list below. The moc file is included at the end
// because classes with Q_OBJECT that live in a source file need their generated code compiled
// together with them.
int main(int argc, char *argv[])
{
    // The application object is created first and stays alive until the tests have returned; the
    // tests need no window system.
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestCDecimal, TestCDecimalRounding, TestCDecimalConversions,
                                   TestCDecimalArithmetic, TestCDecimalDivision,
                                   TestCDecimalRoundedText, TestCDecimalSum, TestCArrotonda>(argc, argv);
}

#include "tst_cdecimal.moc"
