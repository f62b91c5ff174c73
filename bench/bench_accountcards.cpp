// The account-cards dialog on the standard large book (bigledger.h: 1,000 accounts): built,
// "Select all", the alphabetic order switched on and off, and OK, as one run; then the user's
// selection of every row and its clearing, which mark and unmark each entry once. Prints the
// medians of several runs in milliseconds; the target of the first is 100 ms.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "dlgschedaconto.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listaconti.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    int entries = 0;
    const double ms = bench::MedianMs(5, [&]() {
        SchedaConto_Parametri params;
        DlgSchedaConto dialog(logic, params);
        dialog.findChild<QPushButton *>(QStringLiteral("selectAllButton"))->click();
        auto *order = dialog.findChild<QCheckBox *>(QStringLiteral("orderCheckBox"));
        order->click();
        order->click();
        dialog.accept();
        entries = params.listaConti.GetCount();
    });
    {
        // Where the time of one run goes.
        QElapsedTimer timer;
        timer.start();
        SchedaConto_Parametri params;
        DlgSchedaConto dialog(logic, params);
        const qint64 built = timer.nsecsElapsed();
        dialog.findChild<QPushButton *>(QStringLiteral("selectAllButton"))->click();
        const qint64 all = timer.nsecsElapsed();
        auto *order = dialog.findChild<QCheckBox *>(QStringLiteral("orderCheckBox"));
        order->click();
        order->click();
        const qint64 ordered = timer.nsecsElapsed();
        dialog.accept();
        const qint64 accepted = timer.nsecsElapsed();
        std::printf("built %.1f, select all %.1f, order twice %.1f, OK %.1f ms\n", built / 1e6,
                    (all - built) / 1e6, (ordered - all) / 1e6, (accepted - ordered) / 1e6);
    }
    {
        // Opened again with every account chosen last time.
        SchedaConto_Parametri chosen;
        {
            DlgSchedaConto first(logic, chosen);
            first.findChild<QPushButton *>(QStringLiteral("selectAllButton"))->click();
            first.accept();
        }
        const double reopenMs = bench::MedianMs(5, [&]() {
            SchedaConto_Parametri copy = chosen;
            DlgSchedaConto dialog(logic, copy);
        });
        std::printf("opened with %d accounts chosen last time: %.1f ms\n",
                    chosen.listaConti.GetCount(), reopenMs);
    }
    // A user's change of the selection over every row: each entry is written once.
    SchedaConto_Parametri params;
    DlgSchedaConto dialog(logic, params);
    auto *list = dialog.findChild<QListView *>(QStringLiteral("accountsList"));
    const double selectMs = bench::MedianMs(5, [&]() {
        list->selectAll();
        list->clearSelection();
    });
    list->selectAll();
    int marked = 0;
    for (int i = 0; i < params.listaConti.GetCount(); ++i)
        marked += params.listaConti.GetEntries().At(i).Valore(ListaConti::KeySelezionato) ==
                          QLatin1String("1")
                      ? 1
                      : 0;
    std::printf("marked by the user's selection of every row: %d\n", marked);
    std::printf("account cards dialog, %d entries: %.1f ms (target 100 ms)\n", entries, ms);
    std::printf("select and clear all rows by the user: %.1f ms\n", selectMs);
    ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    DeleteAppGlobals();
    return ms < 100 ? 0 : 2;
}
