// Renaming an account and the information list on the generated multi-currency book of
// bench/bigledger.h (1,000 accounts, 100,000 transactions), with one account made the debit of
// every fifth transaction (20,000 rows): the rename across all tables, its undo, and the
// document information list with the account hashes (no recheck). Prints the median of
// several runs in milliseconds, wall clock and the thread's processor time.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "storiaundo.h"
#include "strufileinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVector>

#include <cstdio>
#include <ctime>
#include <functional>
#include <utility>

namespace {

constexpr int kRuns = 5;
const QString kAccount = QStringLiteral("1004");
const QString kRenamed = QStringLiteral("1004X");
const QString kOther = QStringLiteral("1008");

double ThreadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int RowsUsing(KDTabDati *moves, const QString &account)
{
    int count = 0;
    const ListaRighe &rows = moves->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(1350) == account || rows.At(i).GetCampo(1351) == account)
            ++count;
    }
    return count;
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
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 1;
    KivCartella *document = logic->GetDocument();
    // Account 1004 (class 1, francs) becomes the debit of every fifth transaction and the
    // account of no other one.
    KDTabDati *moves = logic->GetTabMovimenti();
    {
        ListaRighe rows = moves->GetRighe();
        for (int t = 0; t < rows.GetCount(); ++t) {
            if (t % 5 == 0) {
                rows.SetCampo(t, 1350, kAccount);
                if (rows.At(t).GetCampo(1351) == kAccount)
                    rows.SetCampo(t, 1351, kOther);
            } else {
                for (int column : {1350, 1351}) {
                    if (rows.At(t).GetCampo(column) == kAccount)
                        rows.SetCampo(t, column, kOther);
                }
            }
        }
        moves->SetRighe(rows);
    }
    logic->RecheckAll();
    int accountRow = -1;
    if (!logic->FindAccount(kAccount, accountRow))
        return 1;
    std::printf("account %s used by %d of %d transactions\n", qPrintable(kAccount),
                RowsUsing(moves, kAccount), moves->GetRowCount());

    StoriaUndo &history = document->GetStoriaUndo();
    bool ok = true;
    const auto timed = [](const std::function<void()> &setup, const std::function<void()> &work) {
        QVector<double> ms;
        QVector<double> cpu;
        for (int run = 0; run < kRuns; ++run) {
            setup();
            const double cpuStart = ThreadCpuMs();
            QElapsedTimer timer;
            timer.start();
            work();
            ms.append(double(timer.nsecsElapsed()) / 1e6);
            cpu.append(ThreadCpuMs() - cpuStart);
        }
        return std::make_pair(bench::Median(ms), bench::Median(cpu));
    };
    const auto rename = [&] {
        ok = logic->SetCellWithParts(kiv::tab::Accounts, accountRow, 1011, kRenamed) && ok;
    };
    const auto undo = [&] { ok = history.Undo() && ok; };
    // Each rename is taken back before the next one; the first finds nothing to take back.
    bool renamedBefore = false;
    const auto renameFigure = timed(
        [&] {
            if (renamedBefore)
                undo();
            renamedBefore = true;
        },
        rename);
    undo();
    const auto undoFigure = timed(rename, undo);
    int renamedRows = 0;
    rename();
    renamedRows = RowsUsing(moves, kRenamed);
    undo();
    const bool restored = RowsUsing(moves, kAccount) == renamedRows;
    int items = 0;
    const auto infoFigure = timed([] {}, [&] {
        StruFileInfo info(document);
        document->BuildFileInfo(info);
        items = info.GetRighe().GetCount();
    });

    const auto line = [](const char *name, const std::pair<double, double> &figure) {
        std::printf("  %-34s %9.1f ms  (processor %.1f ms)\n", name, figure.first, figure.second);
    };
    line("rename (all tables, one undo step)", renameFigure);
    line("undo of the rename", undoFigure);
    line("information list with hashes", infoFigure);
    std::printf("  %d rows renamed, %d information rows\n", renamedRows, items);
    if (!ok || !restored || renamedRows != 20000) {
        std::printf("  FAILED: a rename or its undo did not succeed\n");
        return 2;
    }
    manager->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
