// The enhanced balance sheet's creator on the large book of bigledger.h (1,000 accounts,
// 100,000 transactions), saved, opened again and rechecked (not timed): the whole build the
// print preview asks for (CreaReport: computation with the journal, checks and print) over the
// whole year and over one quarter, and the creator's own composition work (store and load of
// its options). Prints the median of several runs in milliseconds.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiabasestampacreator.h"
#include "filecartella.h"
#include "ipreferiti.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 5;

// Wall and processor milliseconds.
std::pair<double, double> BuildMs(DoppiaBaseStampaCreator &creator, int &nodes)
{
    return bench::MedianWallCpu(kRuns, [&] {
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        creator.CreaReport(&report, &styles, QSizeF(595, 842), QMarginsF(28, 28, 28, 28));
        nodes = report.GetChildren().size();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        KivCartella *document = logic->GetDocument();
        logic->RecheckAll();
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 2;
        manager->Release(document, false);
    }
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    ContDoppia *logic = opened ? qobject_cast<ContDoppia *>(opened->GetAction()) : nullptr;
    if (!logic)
        return 3;
    logic->RecheckAll();

    DoppiaBaseStampaCreator creator(logic, opened);
    int yearNodes = 0;
    const auto yearMs = BuildMs(creator, yearNodes);
    int quarterNodes = 0;
    creator.GetOpzioni().periodo.SetPeriodo(QStringLiteral("20240401"),
                                            QStringLiteral("20240630"));
    const auto quarterMs = BuildMs(creator, quarterNodes);

    IPreferiti store = logic->GetPreferiti(QStringLiteral("ReportEnhancedSemplice"));
    const double saveMs = bench::MedianMs(kRuns, [&] {
        (void)creator.SalvaPreferito(&store, QStringLiteral("Quarter"));
    });
    const double loadMs = bench::MedianMs(kRuns, [&] {
        (void)creator.CaricaPreferito(&store, QStringLiteral("Quarter"));
    });

    std::printf("messages %d\n", ToolMgr::GetMsgMgr()->GetMessageCount());
    std::printf("CreaReport, whole year %.1f ms wall, %.1f ms cpu (%d top nodes)\n",
                yearMs.first, yearMs.second, yearNodes);
    std::printf("CreaReport, one quarter %.1f ms wall, %.1f ms cpu (%d top nodes)\n",
                quarterMs.first, quarterMs.second, quarterNodes);
    std::printf("composition save %.2f ms, load %.2f ms\n", saveMs, loadMs);
    manager->Release(opened, false);
    return 0;
}
