// Chart of accounts in five levels (accounts, subgroups, class groups, balance sheet and
// profit and loss, top): building its group structure and totalling its groups, with
// 1,000 and with 100,000 accounts. Prints the median of several runs in milliseconds.
#include "benchutil.h"
#include "listarighe.h"
#include "strutotaligruppi.h"
#include "strutturapianoconti.h"

#include <QElapsedTimer>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Generates one chart for each size and times three jobs on it: building the group structure,
// totalling two amount columns with flags and styles, and totalling one column with the rows
// ordered by group. The chart is made outside the timing and stays const; the totalling jobs work
// on a copy of their own, so each run starts from rows without totals. Every job adds a piece of
// its result to sink, which main reads at the end so that the results are used.
constexpr int kRuns = 7;
// Fixed, so that repeated runs of the same program total the same amounts and their times can be
// compared.
constexpr unsigned kSeed = 20261213;
constexpr int kSubgroupsPerClass = 5;

// Column numbers of the chart. Account rows fill kAccount and kClass, group rows fill kGroup, and
// both kinds name the group they are totalled into in kGr.
constexpr int kGroup = 1010;
constexpr int kAccount = 1011;
constexpr int kClass = 1013;
constexpr int kGr = 1014;
constexpr int kOpening = 1024;
constexpr int kBalance = 1025;
constexpr int kFlags = 1019;

// Leaves the amount columns empty, since a group's amounts come from the totalling. An empty
// parent makes the row the top of the tree.
TipoRiga GroupRow(const QString &id, const QString &parent)
{
    TipoRiga row;
    row.SetCampo(kGroup, id);
    row.SetCampo(kGr, parent);
    return row;
}

// Accounts first, each subgroup's row after its accounts, as charts are usually written.
ListaRighe MakeChart(int accounts)
{
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> cents(-9999999, 9999999);
    const char *const classGroups[] = {"A", "L", "E", "I"};
    ListaRighe chart;
    chart.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int a = 0; a < accounts; ++a) {
        // Accounts go round the four classes, and every four accounts move on to the next
        // subgroup. For a = 6 the class index is 2 and the subgroup 1, which gives account 3006 of
        // class 3 in group E1.
        const int baseClass = a % 4;
        const int subgroup = (a / 4) % kSubgroupsPerClass;
        TipoRiga row;
        // Numbers stay unique at any size: 1000 is a multiple of 4, so the number modulo 4 gives
        // the class index, and within a class the numbers differ by a.
        row.SetCampo(kAccount, QString::number(1000 * (baseClass + 1) + a));
        row.SetCampo(kClass, QString::number(baseClass + 1));
        row.SetCampo(
            kGr, QStringLiteral("%1%2").arg(QLatin1String(classGroups[baseClass])).arg(subgroup));
        const int value = cents(random);
        // The amount is drawn in cents and written with two decimals, so 1205 becomes 12.05.
        row.SetCampo(
            kOpening,
            QString::number(value / 100) + QLatin1Char('.') +
                QString::number(std::abs(value % 100)).rightJustified(2, QLatin1Char('0')));
        row.SetCampo(kBalance, row.GetCampo(kOpening));
        chart.AppendRiga(row, true);
    }
    // Each class adds five subgroups and its own row, and three rows close the chart: 27 group
    // rows in all, so 1,000 accounts make 1,027 rows.
    for (int c = 0; c < 4; ++c) {
        const QString classGroup = QLatin1String(classGroups[c]);
        for (int s = 0; s < kSubgroupsPerClass; ++s)
            chart.AppendRiga(GroupRow(classGroup + QString::number(s), classGroup), true);
        chart.AppendRiga(GroupRow(classGroup, c < 2 ? QStringLiteral("BAL") : QStringLiteral("PL")),
                         true);
    }
    chart.AppendRiga(GroupRow(QStringLiteral("BAL"), QStringLiteral("00")), true);
    chart.AppendRiga(GroupRow(QStringLiteral("PL"), QStringLiteral("00")), true);
    // The top row has to stay last: the first totalling job reads its balance from the last row.
    chart.AppendRiga(GroupRow(QStringLiteral("00"), QString()), true);
    return chart;
}

double MedianMs(const std::function<void()> &work)
{
    return bench::MedianMs(kRuns, work);
}

// The rate counts accounts only, not the group rows: 100,000 accounts in 50 ms print as 2,000,000
// rows/s.
void Report(const char *name, int accounts, double ms)
{
    std::printf("%-40s %7d accounts %10.3f ms %14.0f rows/s\n", name, accounts, ms,
                accounts / (ms / 1000.0));
}

} // namespace

int main()
{
    int sink = 0;
    for (const int accounts : {1000, 100000}) {
        const ListaRighe chart = MakeChart(accounts);

        Report("chart structure", accounts, MedianMs([&] {
                   StrutturaPianoConti structure(kGroup, kGr, kClass, kAccount);
                   sink += structure.BuildChartStructure(chart) ? 1 : 0;
                   sink += structure.GetBalanceGroupRows().size();
               }));

        Report("group totals, two columns and flags", accounts, MedianMs([&] {
                   // The copy is made inside the timed work, so its cost is part of the figure.
                   ListaRighe rows(chart);
                   StruTotaliGruppi totals(2, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN));
                   totals.groupColumn = kGroup;
                   totals.parentColumn = kGr;
                   totals.flagsColumn = kFlags;
                   totals.styleRows = true;
                   totals.AggiungiColonna(kOpening);
                   totals.AggiungiColonna(kBalance);
                   totals.Totalizza(rows, nullptr);
                   sink += rows.At(rows.GetCount() - 1).GetCampo(kBalance).size();
               }));

        // This job has one amount column and no flags or styles, so its time less the previous one
        // is not the cost of the ordering.
        Report("group totals, then ordered by groups", accounts, MedianMs([&] {
                   ListaRighe rows(chart);
                   StruTotaliGruppi totals(2, CArrotonda(2, CArrotonda::ARROT_HALF_EVEN));
                   totals.groupColumn = kGroup;
                   totals.parentColumn = kGr;
                   totals.sortByGroups = true;
                   totals.AggiungiColonna(kBalance);
                   totals.Totalizza(rows, nullptr);
                   sink += rows.At(0).GetCampo(kBalance).size();
               }));
    }
    // sink starts at zero and only has counts and sizes added, so the comparison is false and the
    // exit code 0.
    return sink == -1 ? 1 : 0;
}
