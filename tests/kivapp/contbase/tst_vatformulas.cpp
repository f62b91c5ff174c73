// The VAT formulas on amount texts against the plain decimal computation they replace for the
// usual texts: seeded random amounts and rates, every rounding method, exact rounding ties at
// the amount decimals and two decimals further (where the older methods round first), large
// amounts, many decimals, negative amounts and texts the integer way does not read.
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringw.h"
#include "kivtest.h"

#include <QRandomGenerator>
#include <QTest>

#include <iterator>

namespace {

// ---- The decimal computation, as the formulas made it before they counted in integers ----

QString PlainRound(const CDecimal &value, int decimals, int rounding)
{
    // The one place where the reference results become text, so taxable amount, difference and
    // percentage all share the same rounding and formatting.
    return CStringW().SetDecimal(value, CArrotonda(decimals, rounding), false);
}

// Reference for calcolaIvaDaImporto. The VAT is g - g / d with d = 1 + rate / 100, and the taxable
// amount is what remains after the rounded VAT. For 108.54 at 8 %: d = 1.08, g / d = 100.50, VAT
// 8.04, taxable 100.50.
void PlainVatFromGross(const QString &gross, const QString &rate, QString &vat, QString &taxable,
                       int decimals, int rounding, const QString &minimum)
{
    vat.clear();
    // Set before the early returns: without a usable rate the whole gross amount is taxable and
    // the VAT text stays empty.
    taxable = gross;
    if (gross.isEmpty() || rate.isEmpty())
        return;
    CDecimal d;
    d.Uno();
    d += CDecimal(rate) / CDecimal(QStringLiteral("100"));
    // A rate of -100 makes d zero; returning here avoids the division below.
    if (d.IsZero())
        return;
    // Rates below -100 would give a negative divisor. At -150 %, d is -0.5 and counts as 0.5.
    d.AbsInPlace();
    const CDecimal g(gross);
    // The minimum takes part in rounding the VAT only; the taxable amount below is rounded to the
    // decimals alone.
    vat = CStringW().SetDecimalStep(g - g / d, CArrotonda(decimals, rounding), minimum, false);
    // This subtracts the VAT as written, not the unrounded one, so the taxable amount follows from
    // the figure shown. A VAT that rounds to zero is an empty text, which has to count as 0 here.
    taxable = PlainRound(g - CDecimal(vat), decimals, rounding);
}

// Reference for calcolaDifferenza. Rounding happens once, after the subtraction, and an empty text
// on either side stands for zero.
QString PlainDifference(const QString &a, const QString &b, int decimals, int rounding)
{
    return PlainRound(CDecimal(a) - CDecimal(b), decimals, rounding);
}

// Reference for calcolaPercentualeRisultante, with two decimals fixed. It divides without looking
// at the divisor, so callers have to keep a zero taxable amount away.
QString PlainPercentage(const QString &vat, const QString &taxable, int rounding)
{
    return PlainRound(CDecimal(vat) / CDecimal(taxable) * CDecimal(QStringLiteral("100")), 2,
                      rounding);
}

// ---- Inputs --------------------------------------------------------------------------------

// The four methods and one number that is none (it rounds half-even).
const int kMethods[] = {CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4,
                        CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4, CArrotonda::ARROT_HALF_EVEN,
                        CArrotonda::ARROT_HALF_UP, 7};

// units / 10^decimals as the usual text: "0.05", "12", "1234.500".
QString UnitsText(quint64 units, int decimals, bool negative = false)
{
    QString digits = QString::number(units);
    if (decimals > 0) {
        // Pads until one digit is left for the place before the point: 5 with two decimals becomes
        // "005" and then "0.05". Without the padding the insert position would be zero or
        // negative.
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals - digits.size() + 1, QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
    }
    // The sign is added whatever the units are, so 0 with two decimals and negative set gives
    // "-0.00", one more form the formulas must read.
    return negative ? QLatin1Char('-') + digits : digits;
}

// Draws the number of digits first and the value second, so short amounts come up as often as long
// ones; a plain draw below 10^18 would hardly ever give a few cents. With three digits the result
// is 0 to 999. The power of ten fits in 64 bits up to 19 digits, so maxDigits must not go beyond
// that.
quint64 RandomUnits(QRandomGenerator &random, int maxDigits)
{
    const int digits = random.bounded(1, maxDigits + 1);
    quint64 limit = 1;
    for (int i = 0; i < digits; ++i)
        limit *= 10;
    return random.generate64() % limit;
}

// Four draws in twelve go to the special kinds; the other eight give up to ten digits with no more
// than three decimals. The upper bound of bounded() is excluded, here and in all the draws below.
QString RandomAmount(QRandomGenerator &random)
{
    switch (random.bounded(12)) {
    case 0:
        return UnitsText(RandomUnits(random, 18), random.bounded(0, 5)); // very large
    case 1:
        return UnitsText(RandomUnits(random, 9), random.bounded(5, 9)); // many decimals
    case 2:
        return UnitsText(RandomUnits(random, 8), 2, true); // negative
    case 3:
        return QStringLiteral("0");
    default:
        return UnitsText(RandomUnits(random, 10), random.bounded(0, 4));
    }
}

// Six draws in ten are rates from 0.1 to 39, with one decimal or none. The others reach for the
// edges, among them a rate of zero, which the first case can produce.
QString RandomRate(QRandomGenerator &random)
{
    switch (random.bounded(10)) {
    case 0:
        return UnitsText(RandomUnits(random, 6), random.bounded(0, 8)); // odd decimals
    case 1:
        // Whole rates from -1 to -999. They include -100, where the divisor is zero, and the rates
        // below it, where the divisor's sign is dropped.
        return UnitsText(random.bounded(1, 1000), 0, true); // negative
    case 2:
        return UnitsText(random.bounded(100000, 1000000), 2); // 1000 % and more
    case 3:
        return QStringLiteral("7.7");
    default:
        return UnitsText(random.bounded(1, 40), random.bounded(0, 2));
    }
}

// Rate r with a gross amount whose VAT, g * r / (100 + r), lies exactly halfway between two
// units of 10^-place: g = (2k + 1) * (100 + r) / (2r) / 10^place, a short decimal for these
// rates.
QString TieGross(QRandomGenerator &random, int rate, int place)
{
    // An odd number of half units lies between two units; an even one would be a whole unit and no
    // tie.
    const qint64 odd = 2 * random.bounded(0, 100000) + 1;
    // (100 + r) / (2r) = 50 / r + 1 / 2, written in units of 10^-2.
    const qint64 factor = 5000 / rate + 50;
    // For rate 8 the factor is 625 + 50 = 675. With odd = 1 and place = 2 this gives 675 at four
    // decimals, 0.0675, whose VAT is 0.0675 * 8 / 108 = 0.005.
    return UnitsText(quint64(odd * factor), place + 2);
}

// Each rate divides 5000 without remainder, which TieGross needs for its integer division. A rate
// of 3 would be cut off there and the amount would miss the tie.
const int kTieRates[] = {2, 4, 5, 8, 10, 20, 25, 50};

// Signs, missing digits on one side of the point, an exponent, blanks, a comma, a negative zero,
// leading zeros and a number beyond the signed 64-bit range. oddTexts combines each of them with
// each other and with itself.
const char *const kOddTexts[] = {"", "+5", "5.", ".5", "1e2", " 5", "5 ", "1,5", "-0", "00.10",
                                 "0.0", "12345678901234567890"};

} // namespace

// handTies compares with results worked out by hand, so it would also notice an error that the
// formulas and the plain functions have in common. The other tests compare CalcoloIvaRiga with the
// plain functions or with the CStringW amount helpers on many inputs.
class TestVatFormulas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void handTies_data();
    void handTies();
    void vatFromGross_data();
    void vatFromGross();
    void vatFromGrossTies_data();
    void vatFromGrossTies();
    void difference_data();
    void difference();
    void percentage_data();
    void percentage();
    void oddTexts();
};

void TestVatFormulas::initTestCase()
{
    // Qt Test calls initTestCase once before the first test, so this setup is done before any
    // formula runs.
    KIV_TEST_INIT();
}

void TestVatFormulas::handTies_data()
{
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("taxable");
    // 0.0675 * 8 / 108 = 0.005: half-even keeps 0.00 (no text), half-up makes 0.01.
    QTest::newRow("half a cent, half-even")
        << "0.0675" << "8" << 2 << int(CArrotonda::ARROT_HALF_EVEN) << "" << "0.07";
    // The taxable amount starts from the rounded VAT: 0.0675 - 0.01 = 0.0575 gives 0.06, while the
    // half-even row subtracts nothing and gets 0.07.
    QTest::newRow("half a cent, half-up")
        << "0.0675" << "8" << 2 << int(CArrotonda::ARROT_HALF_UP) << "0.01" << "0.06";
    // 1.0125 * 25 / 125 = 0.2025, 1.0125 - 0.202 = 0.8105 -> 0.810 (even) / 0.811.
    QTest::newRow("half a mill, half-even")
        << "1.0125" << "25" << 3 << int(CArrotonda::ARROT_HALF_EVEN) << "0.202" << "0.810";
    // Half-up makes 0.203 of the VAT, and 1.0125 - 0.203 = 0.8095 is a tie again, which goes up to
    // 0.810. Both methods reach the same taxable amount by different ways.
    QTest::newRow("half a mill, half-up")
        << "1.0125" << "25" << 3 << int(CArrotonda::ARROT_HALF_UP) << "0.203" << "0.810";
    // 108.54 * 8 / 108 = 8.04: no tie at all.
    QTest::newRow("exact VAT") << "108.54" << "8" << 2 << int(CArrotonda::ARROT_HALF_UP)
                               << "8.04" << "100.50";
    // 100 * 7.7 / 107.7 = 7.149489..., 92.850510... -> 92.85.
    QTest::newRow("endless fraction") << "100.00" << "7.7" << 2 << int(CArrotonda::ARROT_HALF_UP)
                                      << "7.15" << "92.85";
    // 0.67 * 1 / 101 = 0.0066336... : the older method rounds to 0.0066 first, then 0.01.
    QTest::newRow("older method, two steps")
        << "0.67" << "1" << 2 << int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4) << "0.01"
        << "0.66";
    // 0.49995 * 1 / 101 = 0.00495: the older method makes 0.0050 (half-even) and then 0.01;
    // 0.49995 - 0.01 = 0.48995 -> 0.4900 -> 0.49. Rounded once, 0.00495 is no VAT at all.
    QTest::newRow("older method, tie two decimals further")
        << "0.49995" << "1" << 2 << int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4) << "0.01"
        << "0.49";
    // 0.00495 lies below half a cent, so one rounding gives zero and an empty text. The taxable
    // amount is then 0.49995, rounded to 0.50.
    QTest::newRow("same amount rounded once")
        << "0.49995" << "1" << 2 << int(CArrotonda::ARROT_HALF_UP) << "" << "0.50";
}

void TestVatFormulas::handTies()
{
    QFETCH(QString, gross);
    QFETCH(QString, rate);
    QFETCH(int, decimals);
    QFETCH(int, method);
    QString vat;
    QString taxable;
    CalcoloIvaRiga::calcolaIvaDaImporto(gross, rate, vat, taxable, decimals, method, QString());
    // QTEST compares with the column of that name in the current row, so the expected values need
    // no QFETCH.
    QTEST(vat, "vat");
    QTEST(taxable, "taxable");
}

void TestVatFormulas::vatFromGross_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed is a row of its own, so a failure names the seed and that row can be run alone.
    for (const quint32 seed : {1u, 2u, 3u, 17u, 2026u, 65537u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestVatFormulas::vatFromGross()
{
    QFETCH(quint32, seed);
    // The generator depends on the seed alone. An added, removed or reordered draw in the loop or
    // in the helpers changes all the inputs after it.
    QRandomGenerator random(seed);
    for (int step = 0; step < 4000; ++step) {
        const QString gross = RandomAmount(random);
        const QString rate = RandomRate(random);
        // One step in ten uses eight decimals, the others none to four.
        const int decimals = random.bounded(10) == 0 ? 8 : random.bounded(0, 5);
        const int method = kMethods[random.bounded(int(std::size(kMethods)))];
        // An empty minimum is the usual case; one step in ten rounds the VAT with 0.05.
        const QString minimum = random.bounded(10) == 0 ? QStringLiteral("0.05") : QString();
        QString vat;
        QString taxable;
        CalcoloIvaRiga::calcolaIvaDaImporto(gross, rate, vat, taxable, decimals, method, minimum);
        QString plainVat;
        QString plainTaxable;
        PlainVatFromGross(gross, rate, plainVat, plainTaxable, decimals, method, minimum);
        // A failed QVERIFY2 leaves the slot at once, so this text has to carry all that is needed
        // to repeat the single step.
        const QString where = QStringLiteral("seed %1 step %2: %3 at %4 %, %5 decimals, method %6")
                                  .arg(seed)
                                  .arg(step)
                                  .arg(gross, rate)
                                  .arg(decimals)
                                  .arg(method);
        QVERIFY2(vat == plainVat, qPrintable(where + QStringLiteral(": VAT %1, decimal way %2")
                                                         .arg(vat, plainVat)));
        // Checked separately from the VAT: the taxable amount has a rounding of its own and can
        // differ while the VAT agrees.
        QVERIFY2(taxable == plainTaxable,
                 qPrintable(where + QStringLiteral(": taxable %1, decimal way %2")
                                        .arg(taxable, plainTaxable)));
    }
}

void TestVatFormulas::vatFromGrossTies_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {5u, 6u, 7u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestVatFormulas::vatFromGrossTies()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    int ties = 0;
    for (int step = 0; step < 3000; ++step) {
        const int rate = kTieRates[random.bounded(int(std::size(kTieRates)))];
        const int decimals = random.bounded(0, 4);
        // A tie at the decimals, or two decimals further where the older methods round first.
        const int place = decimals + (random.bounded(2) == 0 ? 0 : 2);
        const QString gross = TieGross(random, rate, place);
        const int method = kMethods[random.bounded(int(std::size(kMethods)))];
        const QString rateText = QString::number(rate);
        // The exact VAT is a half unit of 10^-place.
        CDecimal exact = CDecimal(gross) * CDecimal(rateText) / CDecimal(QString::number(100 + rate));
        // Checks the input before the formula is judged. A half unit of 10^-place ends with a 5
        // one decimal further, so at place + 1 decimals nothing is left to round and the method
        // does not matter: 0.0675 at 8 % with place 2 gives 0.005.
        const QString atPlace = CStringW().SetDecimal(exact, CArrotonda(place + 1, method), false);
        QVERIFY2(atPlace.endsWith(QLatin1Char('5')), qPrintable(gross + QLatin1Char(' ') + atPlace));
        ++ties;
        QString vat;
        QString taxable;
        CalcoloIvaRiga::calcolaIvaDaImporto(gross, rateText, vat, taxable, decimals, method,
                                            QString());
        QString plainVat;
        QString plainTaxable;
        PlainVatFromGross(gross, rateText, plainVat, plainTaxable, decimals, method, QString());
        const QString where =
            QStringLiteral("seed %1 step %2: %3 at %4 %, %5 decimals, method %6")
                .arg(seed)
                .arg(step)
                .arg(gross, rateText)
                .arg(decimals)
                .arg(method);
        QVERIFY2(vat == plainVat, qPrintable(where + QStringLiteral(": VAT %1, decimal way %2")
                                                         .arg(vat, plainVat)));
        QVERIFY2(taxable == plainTaxable,
                 qPrintable(where + QStringLiteral(": taxable %1, decimal way %2")
                                        .arg(taxable, plainTaxable)));
    }
    // The counter goes up only after an amount has proved to be a tie, so it shows that the loop
    // ran to its end on real ties. The number has to change together with the loop's limit.
    QCOMPARE(ties, 3000);
}

void TestVatFormulas::difference_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {11u, 12u, 13u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestVatFormulas::difference()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    for (int step = 0; step < 4000; ++step) {
        // One text in eight is empty, which the row calculations treat as zero.
        const QString a = random.bounded(8) == 0 ? QString() : RandomAmount(random);
        // Besides empty texts, some steps use the same text on both sides, so that the difference
        // is exactly zero.
        const QString b = random.bounded(8) == 0   ? QString()
                          : random.bounded(8) == 0 ? a
                                                   : RandomAmount(random);
        const int decimals = random.bounded(10) == 0 ? 8 : random.bounded(0, 5);
        const int method = kMethods[random.bounded(int(std::size(kMethods)))];
        QString result;
        CalcoloIvaRiga::calcolaDifferenza(a, b, result, decimals, method);
        const QString plain = PlainDifference(a, b, decimals, method);
        // The amount helpers the row totals used before give the same texts.
        CStringW less(a);
        less.ImportoSottrai(b, CArrotonda(decimals, method));
        // Ties the reference to the older helper first. If this fails, the two decimal ways
        // disagree and the comparison with calcolaDifferenza below says nothing.
        QCOMPARE(plain, QString(less));
        QString sum;
        // There is no plain function for sums, so the ImportoAddiziona helper serves as the
        // reference for calcolaSomma.
        CalcoloIvaRiga::calcolaSomma(a, b, sum, decimals, method);
        CStringW more(a);
        more.ImportoAddiziona(b, CArrotonda(decimals, method));
        QVERIFY2(sum == QString(more),
                 qPrintable(QStringLiteral("seed %1 step %2: %3 + %4 at %5 decimals, method "
                                           "%6: %7, decimal way %8")
                                .arg(seed)
                                .arg(step)
                                .arg(a, b)
                                .arg(decimals)
                                .arg(method)
                                .arg(sum, QString(more))));
        QVERIFY2(result == plain,
                 qPrintable(QStringLiteral("seed %1 step %2: %3 - %4 at %5 decimals, method "
                                           "%6: %7, decimal way %8")
                                .arg(seed)
                                .arg(step)
                                .arg(a, b)
                                .arg(decimals)
                                .arg(method)
                                .arg(result, plain)));
    }
}

void TestVatFormulas::percentage_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {21u, 22u, 23u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestVatFormulas::percentage()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    for (int step = 0; step < 4000; ++step) {
        QString vat;
        QString taxable;
        // One step in four is an exact tie, one divides a varied amount by a small taxable one,
        // and the other two use ordinary amounts with two decimals.
        switch (random.bounded(4)) {
        case 0: {
            // 100 * vat / taxable = (2k + 1) / 200, halfway between two hundredths; or
            // (2k + 1) / 20000, halfway between two units the older methods round to first.
            const quint64 w = random.bounded(1, 100000);
            // The factor w cancels out and only varies the size of the amounts. With odd = 7, w =
            // 3 and scale 20000 it is 21 of 60000, which is 0.035 %, halfway between 0.03 and
            // 0.04.
            const quint64 odd = 2 * quint64(random.bounded(0, 50000)) + 1;
            const quint64 scale = random.bounded(2) == 0 ? 20000 : 2000000;
            const int decimals = random.bounded(0, 3);
            // Both texts get the same number of decimals, so the point moves in both and the
            // percentage stays the tie that was built.
            vat = UnitsText(odd * w, decimals, random.bounded(4) == 0);
            taxable = UnitsText(scale * w, decimals);
            break;
        }
        case 1:
            vat = RandomAmount(random);
            // Adding 1 keeps the divisor from being zero. With up to six decimals it can be as
            // small as 0.000001, which gives very large percentages.
            taxable = UnitsText(RandomUnits(random, 3) + 1, random.bounded(0, 7));
            break;
        default:
            vat = UnitsText(RandomUnits(random, 8), 2, random.bounded(5) == 0);
            taxable = UnitsText(RandomUnits(random, 10) + 1, 2, random.bounded(5) == 0);
            break;
        }
        // PlainPercentage has no check of its own, so a zero divisor has to be stopped before both
        // computations.
        if (CDecimal(taxable).IsZero())
            continue;
        const int method = kMethods[random.bounded(int(std::size(kMethods)))];
        QString result;
        CalcoloIvaRiga::calcolaPercentualeRisultante(vat, taxable, result, method);
        const QString plain = PlainPercentage(vat, taxable, method);
        QVERIFY2(result == plain,
                 qPrintable(QStringLiteral("seed %1 step %2: %3 of %4, method %5: %6, decimal "
                                           "way %7")
                                .arg(seed)
                                .arg(step)
                                .arg(vat, taxable)
                                .arg(method)
                                .arg(result, plain)));
    }
}

void TestVatFormulas::oddTexts()
{
    // Texts the integer way does not read go the decimal way: the results still agree.
    for (const char *first : kOddTexts) {
        // Twelve texts on each side and five methods make 720 combinations, each at two decimals.
        // The texts take both roles, so each is read as amount and as rate.
        for (const char *second : kOddTexts) {
            const QString a = QString::fromLatin1(first);
            const QString b = QString::fromLatin1(second);
            for (const int method : kMethods) {
                QString vat;
                QString taxable;
                QString plainVat;
                QString plainTaxable;
                CalcoloIvaRiga::calcolaIvaDaImporto(a, b, vat, taxable, 2, method, QString());
                // As a rate, the empty text takes the early return: the VAT stays empty and the
                // taxable amount is the gross text exactly as given, blanks or plus sign included.
                PlainVatFromGross(a, b, plainVat, plainTaxable, 2, method, QString());
                QCOMPARE(vat, plainVat);
                QCOMPARE(taxable, plainTaxable);
                QString difference;
                CalcoloIvaRiga::calcolaDifferenza(a, b, difference, 2, method);
                QCOMPARE(difference, PlainDifference(a, b, 2, method));
                QString sum;
                CalcoloIvaRiga::calcolaSomma(a, b, sum, 2, method);
                CStringW more(a);
                more.ImportoAddiziona(b, CArrotonda(2, method));
                QCOMPARE(sum, QString(more));
                // As divisors, an empty text, a zero in any spelling and a special decimal value
                // have no percentage to compare. The first operand needs no such check.
                if (!b.isEmpty() && !CDecimal(b).IsZero() && !CDecimal(b).IsSpecial()) {
                    QString percentage;
                    CalcoloIvaRiga::calcolaPercentualeRisultante(a, b, percentage, method);
                    QCOMPARE(percentage, PlainPercentage(a, b, method));
                }
            }
        }
    }
}

// Each test source has its own main and becomes a program of its own, so the helpers above can
// stay in an unnamed namespace without clashing with other tests.
QTEST_GUILESS_MAIN(TestVatFormulas)
#include "tst_vatformulas.moc"
