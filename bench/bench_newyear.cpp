// The new year of a multi-currency double-entry book with VAT: 1,000 accounts in a group
// hierarchy and 100,000 transactions (bigledger.h). Each run closes the year: a copy of the
// document, the carry forward of every balance into the openings and the recheck of the new
// document. Prints the median of several runs in milliseconds and the peak memory.
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "cd_riportasaldi_parametri.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    RegisterContCassa();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 2;
    KivCartella *document = logic->GetDocument();
    // The closed year as the user closes it: every balance computed and the exchange-rate
    // differences booked, so the openings balance once the result is allocated.
    logic->RecheckAll();
    logic->RecordExchangeDifferences(QStringLiteral("20241231"));
    logic->Recalculate();

    CD_RiportaSaldi_Parametri carry;
    CStringW result(logic->GetBalanceSheetResult());
    result.InvertiSegno();
    carry.totalAmountToAllocate = result;
    // The result goes to the first liability account, as a closing user gives it to equity.
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    for (int i = 0; i < chart.GetCount() && carry.accountToAllocate1.isEmpty(); ++i) {
        if (chart.At(i).GetCampo(1013) == QLatin1String("2"))
            carry.accountToAllocate1 = chart.At(i).GetCampo(1011);
    }
    carry.amountToAllocate1 = result;

    int openings = 0;
    const double ms = bench::MedianMs(3, [&] {
        ContDoppia *next = logic->CreateNewYear(carry);
        if (!next)
            return;
        openings = 0;
        const ListaRighe &rows = next->GetTabConti()->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i)
            openings += rows.At(i).GetCampo(1051).isEmpty() ? 0 : 1;
        manager->Release(next->GetDocument(), false);
    });
    std::printf("new year of %d accounts and %d transactions: %.0f ms (%d openings), peak %ld kB\n",
                bigledger::Accounts, bigledger::Transactions, ms, openings,
                bench::StatusKb("VmHWM"));
    manager->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
