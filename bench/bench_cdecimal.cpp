// Amount throughput: text to CDecimal, sums, rounding and text again, the work a full
// recheck of a large book does per cell. Prints the median ns/op of several runs.
#include "carrotonda.h"
#include "cdecimal.h"

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Each step leaves its result for the next: parsing fills `amounts`, multiplying fills `rounded`,
// and a copy of those products feeds both rounding runs, whose output is then printed. The steps
// therefore have to stay in this order. Every measurement goes through MedianNsPerOp, which
// divides by kCount, so a new step has to do about kCount operations per run.
constexpr int kCount = 1000000;
constexpr int kRuns = 7;
constexpr unsigned kSeed = 20261213;

// Amounts as documents store them: up to seven integer digits, two decimals, some
// negative, a few without decimals and a few empty cells.
QVector<QString> MakeAmountTexts()
{
    // The fixed seed repeats the same texts on every run of one build. The distributions are
    // implementation-defined, so another standard library may give other amounts from the same
    // seed.
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> units(0, 9999999);
    std::uniform_int_distribution<int> cents(0, 99);
    std::uniform_int_distribution<int> kind(0, 19);
    QVector<QString> texts;
    texts.reserve(kCount);
    for (int i = 0; i < kCount; ++i) {
        // One draw of 0 to 19 sets the shape: 0 gives an empty cell, 1 and 2 no decimals, and 1,
        // 5, 9, 13 and 17 a minus sign. With k = 5, units 1234 and cents 7 the text is "-1234.07".
        const int k = kind(random);
        if (k == 0) {
            texts.append(QString());
            continue;
        }
        QString text = QString::number(units(random));
        if (k > 2)
            text += QLatin1Char('.') + QString::number(cents(random)).rightJustified(2, '0');
        if (k % 4 == 1)
            text.prepend(QLatin1Char('-'));
        texts.append(text);
    }
    return texts;
}

// Median of kRuns timings of `work`, which performs kCount operations.
double MedianNsPerOp(const std::function<void()> &work)
{
    QVector<double> nsPerOp;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        nsPerOp.append(double(timer.nsecsElapsed()) / kCount);
    }
    std::sort(nsPerOp.begin(), nsPerOp.end());
    // The middle of the sorted timings, index 3 of 7, so a slow first run doesn't move the figure.
    // kRuns has to stay odd for this to be the true median.
    return nsPerOp.at(kRuns / 2);
}

void Report(const char *name, double nsPerOp)
{
    std::printf("%-28s %9.1f ns/op %12.0f ops/s\n", name, nsPerOp, 1e9 / nsPerOp);
}

} // namespace

int main()
{
    const QVector<QString> texts = MakeAmountTexts();
    QVector<CDecimal> amounts(kCount);
    QVector<CDecimal> rounded(kCount);
    const CDecimal rate("1.0825");
    const CArrotonda cents(2, CArrotonda::ARROT_HALF_UP);
    const CArrotonda centsV4(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    qint64 printedChars = 0;
    CDecimal total;

    std::printf("%d amounts, median of %d runs, seed %u\n", kCount, kRuns, kSeed);

    Report("parse (SetQString)", MedianNsPerOp([&] {
               for (int i = 0; i < kCount; ++i)
                   amounts[i].SetQString(texts.at(i));
           }));
    Report("add (+=)", MedianNsPerOp([&] {
               total = CDecimal();
               for (const CDecimal &amount : qAsConst(amounts))
                   total += amount;
           }));
    Report("multiply (*)", MedianNsPerOp([&] {
               for (int i = 0; i < kCount; ++i)
                   rounded[i] = amounts.at(i) * rate;
           }));
    // The copy shares its data with `rounded` until the first write below, so the first rounding
    // run also pays for the detach. Both rounding steps reload from here, since rounding in place
    // would otherwise work on values already rounded.
    QVector<CDecimal> products = rounded;
    Report("round half-up (in place)", MedianNsPerOp([&] {
               for (int i = 0; i < kCount; ++i) {
                   rounded[i] = products.at(i);
                   rounded[i].ArrotondaInPlace(cents);
               }
           }));
    Report("round half-up V4 (in place)", MedianNsPerOp([&] {
               for (int i = 0; i < kCount; ++i) {
                   rounded[i] = products.at(i);
                   rounded[i].ArrotondaInPlace(centsV4);
               }
           }));
    Report("compare (<)", MedianNsPerOp([&] {
               int below = 0;
               for (int i = 1; i < kCount; ++i)
                   below += amounts.at(i - 1) < amounts.at(i);
               printedChars += below;
           }));
    Report("print (ToQString)", MedianNsPerOp([&] {
               for (const CDecimal &value : qAsConst(rounded))
                   printedChars += value.ToQString().size();
           }));
    Report("parse+add+round+print", MedianNsPerOp([&] {
               CDecimal sum;
               CDecimal value;
               for (const QString &text : texts) {
                   value.SetQString(text);
                   // Added before the next line rounds `value` in place, so the sum is of the
                   // amounts as parsed.
                   sum += value;
                   printedChars += value.ArrotondaInPlace(cents).ToQString().size();
               }
               total = sum;
           }));

    // Printed so the work cannot be optimised away.
    std::printf("total %s, %lld characters\n", qPrintable(total.ToQString(true)),
                static_cast<long long>(printedChars));
    return 0;
}
