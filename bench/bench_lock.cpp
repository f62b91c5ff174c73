// The transaction lock on the generated multi-currency book of bench/bigledger.h (1,000
// accounts, 100,000 transactions): locking every transaction (the lock alone, and the lock
// command with its row check and verification first), verifying the chain, and removing the
// lock. MD5 and SHA-1 chains. Prints the median of several runs in milliseconds.
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "lockstatus.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVector>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace {

constexpr int kRuns = 5;
const QString kDate = QStringLiteral("20991231");

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    KivCartella *document = logic->GetDocument();
    // The generator leaves the VAT data of the rows to the recheck, as a file has them after
    // its first recheck; the lock command's row check refuses a book without them.
    logic->RecheckAll();
    const int rows = logic->GetTabMovimenti()->GetRowCount();
    std::printf("lock of %d transactions\n", rows);

    for (int method : {0, 2}) {
        DatiBaseCartella data = document->GetDatiBase();
        data.hashMethod = method;
        document->SetDatiBase(data, nullptr);
        bool ok = true;
        LockStatus status;

        // Each figure times the operation alone, the state it needs made untimed: the wall
        // clock and the thread's processor time, which a busy machine disturbs less.
        const auto timed = [](const std::function<void()> &setup,
                              const std::function<void()> &work) {
            QVector<double> ms;
            QVector<double> cpu;
            for (int run = 0; run < kRuns; ++run) {
                setup();
                const double cpuStart = bench::CpuMs();
                QElapsedTimer timer;
                timer.start();
                work();
                ms.append(double(timer.nsecsElapsed()) / 1e6);
                cpu.append(bench::CpuMs() - cpuStart);
            }
            return std::make_pair(bench::Median(ms), bench::Median(cpu));
        };
        const auto unlocked = [&] { logic->RemoveLock(false); };
        const auto locked = [&] {
            logic->RemoveLock(false);
            logic->SetLock(kDate, QString());
        };
        const auto setLock =
            timed(unlocked, [&] { ok = logic->SetLock(kDate, QString()) && ok; });
        const auto verify = timed([] {}, [&] {
            status = LockStatus();
            ok = logic->VerifyLock(status) && ok;
        });
        const auto remove = timed(locked, [&] { ok = logic->RemoveLock(true) && ok; });
        // The command: the row check and a verification of the (empty) chain, then the lock.
        const auto command =
            timed(unlocked, [&] { ok = logic->LockTransactions(kDate, QString()) && ok; });
        logic->RemoveLock(false);
        const auto line = [](const char *name, const std::pair<double, double> &figure) {
            std::printf("    %-26s %9.1f ms  (processor %.1f ms)\n", name, figure.first,
                        figure.second);
        };
        std::printf("  %s\n", method == 0 ? "MD5" : "SHA-1");
        line("SetLock (all rows)", setLock);
        line("VerifyLock", verify);
        line("RemoveLock (with undo)", remove);
        line("LockTransactions", command);
        if (!ok || status.lastNumber != rows) {
            std::printf("  FAILED: a lock or a verification did not succeed\n");
            return 2;
        }
    }
    manager->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
