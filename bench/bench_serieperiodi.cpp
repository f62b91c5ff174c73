// The column report by quarters on a large book: the series calculator over the journal of
// bigledger.h's book (1,000 accounts in 60 groups, 100,000 transactions), after a recheck
// and one build of the journal. Two runs, each the median of five: every quarter of the year
// with its previous quarter and the difference of the two (12 series, 8 walks of the journal
// and 4 differences), and twelve months as plain series (12 walks); each fills table 151,
// totals its groups, defines its columns and builds its views. Prints milliseconds of wall
// clock and of this thread's processor time (on a shared machine the wall clock also counts
// the waits for a core); the journal build is printed apart, since the reports build it once
// per run too.
//
//   bench_serieperiodi              both runs, medians
//   bench_serieperiodi --repeat N   the quarters N times after the set-up, for a profiler
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "calcolaserieperiodi.h"
#include "cdate.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listacolonnereport.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <ctime>

namespace {

constexpr int kRuns = 5;

DatiSelezionaPeriodo Months(int firstMonth, int months)
{
    DatiSelezionaPeriodo period;
    const QString start = CDate::ComponiData(2024, firstMonth, 1);
    period.SetPeriodo(start, CDate::GetFineMese(CDate::AggiungiMesi(start, months - 1)));
    return period;
}

ListaColonneReport Columns(std::initializer_list<const char *> kinds)
{
    ListaColonneReport list;
    for (const char *kind : kinds)
        list.colonne.append(ColonnaReport::CreaColonna(QString::fromLatin1(kind),
                                                       QStringLiteral("BALANCE"), nullptr, true));
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    KivCartella *document = logic->GetDocument();
    logic->RecheckAll();

    CalcolaSeriePeriodi calculator(logic);
    calculator.Journal().Param().addOpeningAmounts = true;
    calculator.Journal().Param().addTransactions = true;
    QElapsedTimer timer;
    timer.start();
    calculator.Journal().CreateJournal(logic);
    const double journalMs = timer.nsecsElapsed() / 1e6;
    const int journalRows = calculator.Journal().GetRighe().GetCount();

    const auto byQuarters = [&] {
        calculator.Reset();
        for (int q = 0; q < 4; ++q)
            calculator.AggiungiSerie(
                Months(1 + 3 * q, 3),
                Columns({"ACTUAL", "ACTUAL_PREVPERIOD", "ACTUAL_DIFF_PREVPERIOD"}), {}, false,
                false, 0, {});
        calculator.Calcola();
    };
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--repeat")) {
        for (int i = arguments.at(2).toInt(); i > 0; --i)
            byQuarters();
        ToolMgr::GetCartMgr()->Release(document, false);
        DeleteAppGlobals();
        return 0;
    }
    const std::pair<double, double> quarters = bench::MedianWallCpu(kRuns, byQuarters);
    const int quarterSeries = calculator.GetSerie().size();
    const std::pair<double, double> months = bench::MedianWallCpu(kRuns, [&] {
        calculator.Reset();
        for (int m = 1; m <= 12; ++m)
            calculator.AggiungiSerie(Months(m, 1), Columns({"ACTUAL"}), {}, false, false, 0, {});
        calculator.Calcola();
    });
    const int monthSeries = calculator.GetSerie().size();
    const KDTabDati *table = calculator.GetTabConti();

    std::printf("column report on %d accounts, %d transactions: %d journal rows, %d table rows\n",
                bigledger::Accounts, bigledger::Transactions, journalRows,
                table ? table->GetRowCount() : 0);
    std::printf("  CreateJournal (apart) %9.1f ms wall\n", journalMs);
    std::printf("  quarters, %2d series   %9.1f ms wall %9.1f ms cpu  (aim < 1000 ms)\n",
                quarterSeries, quarters.first, quarters.second);
    std::printf("  months, %2d series     %9.1f ms wall %9.1f ms cpu\n", monthSeries, months.first,
                months.second);

    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
