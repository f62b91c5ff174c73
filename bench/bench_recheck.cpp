// The full recheck of a multi-currency double-entry book with VAT: 1,000 accounts in a group
// hierarchy and 100,000 transactions (bigledger.h), saved and opened again through the file
// format so that the recheck runs on a loaded document, as after opening a file. Prints the
// median of several runs in milliseconds; the program's own limit is 8000 ms.
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRuns = 5;

using bench::Median;

} // namespace

int main(int argc, char *argv[])
{
    // As the program does at start-up.
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    // KIV_BENCH_MESSAGES=1 prints the messages of the rows with problems, to find them.
    ToolMgr::GetMsgMgr()->SetMsgDisplay(qEnvironmentVariableIsSet("KIV_BENCH_MESSAGES"));
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        KivCartella *document = logic->GetDocument();
        logic->WritePrintSettings();
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 2;
        manager->Release(document, false);
    }

    QElapsedTimer timer;
    timer.start();
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    const double loadMs = timer.nsecsElapsed() / 1e6;
    auto *logic = opened ? qobject_cast<ContDoppia *>(opened->GetAction()) : nullptr;
    if (!logic)
        return 3;

    QVector<double> recheckMs;
    QVector<double> recalcMs;
    for (int run = 0; run < kRuns; ++run) {
        ToolMgr::GetMsgMgr()->ClearList(false);
        timer.restart();
        logic->RecheckAll();
        recheckMs.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        logic->Recalculate();
        recalcMs.append(timer.nsecsElapsed() / 1e6);
    }
    std::printf("recheck of %d accounts, %d transactions (loaded in %.1f ms)\n",
                logic->GetTabConti()->GetRowCount(), logic->GetTabMovimenti()->GetRowCount(),
                loadMs);
    std::printf("  RecheckAll      %9.1f ms  (limit 8000 ms)\n", Median(recheckMs));
    std::printf("  Recalculate     %9.1f ms\n", Median(recalcMs));
    // The generated rows are all complete and balanced: any problem is a fault to find.
    const auto problems = [](const KDTabDati *table) {
        int count = 0;
        for (int i = 0; table && i < table->GetRowCount(); ++i)
            count += table->GetStatoRiga(i) != 0 ? 1 : 0;
        return count;
    };
    const QString difference = logic->GetDatiBaseConta().DifferenzaDareAvere;
    std::printf("  difference debit-credit: %s\n",
                difference.isEmpty() ? "0.00" : qPrintable(difference));
    std::printf("  rows with problems: %d transactions, %d accounts; %d messages\n",
                problems(logic->GetTabMovimenti()), problems(logic->GetTabConti()),
                int(ToolMgr::GetMsgMgr()->GetMessageIds(opened).size()));

    manager->Release(opened, false);
    DeleteAppGlobals();
    return 0;
}
