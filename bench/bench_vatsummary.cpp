// The VAT summary of the standard book (1,000 accounts, 100,000 transactions, about one in five
// with a VAT code), rechecked first so that the VAT columns are written: with the default
// options (every VAT transaction kept under its totals) and with "abCdefg" (totals per code
// only, as the XML archive asks for the VAT returns). Prints the median of several runs in
// milliseconds (wall clock and this thread's processor time), and the median of each phase
// of the run (wall clock).
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contdoppia.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "riassuntoiva.h"
#include "riassuntoiva_parametri.h"

#include <QCoreApplication>
#include <QVector>

#include <cstdio>

namespace {

constexpr int kRuns = 5;

void Measure(const char *name, ContDoppia *logic, const RiassuntoIva_Parametri &options)
{
    bool ok = true;
    QVector<QVector<double>> phases;
    const auto [ms, cpu] = bench::MedianWallCpu(kRuns, [&] {
        RiassuntoIva summary(logic, options, QString());
        ok = summary.computeVatSummary() && ok;
        phases.append(summary.PhaseMs());
    });
    std::printf("%-28s %8.1f ms wall, %8.1f ms processor  (%d rows)%s\n", name, ms, cpu,
                logic->GetTabRiassuntoIva()->GetRowCount(), ok ? "" : "  FAILED");
    static const char *const names[] = {"1-2 prepare",  "3-4 codes, top rows", "5 select",
                                        "6 VAT numbers", "7 VAT amounts",       "8-9 rows",
                                        "10 totals",    "11 balance",          "12 protect, store"};
    for (int p = 0; p < 9; ++p) {
        QVector<double> values;
        for (const QVector<double> &run : phases)
            values.append(run.value(p));
        std::printf("    %-24s %8.2f ms\n", names[p], bench::Median(values));
    }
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
    logic->RecheckAll();
    int withVat = 0;
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < moves.GetCount(); ++i)
        withVat += moves.At(i).GetCampo(kiv::col::Transactions::VatCode).isEmpty() ? 0 : 1;
    std::printf("%d transactions, %d with a VAT code\n", moves.GetCount(), withVat);

    Measure("default options", logic, RiassuntoIva_Parametri());
    RiassuntoIva_Parametri totalsOnly;
    totalsOnly.LeggiDaParametriComando({{QStringLiteral("vat_op"), QStringLiteral("abCdefg")}});
    Measure("\"abCdefg\" (totals only)", logic, totalsOnly);

    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    DeleteAppGlobals();
    return 0;
}
