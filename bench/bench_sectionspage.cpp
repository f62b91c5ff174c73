// The "Sections" page of the balance sheet by groups on the large book of bigledger.h, its
// chart kept with its three group levels (1,000 accounts into 50 subgroups into 10 top groups
// into ALL) under one heading and one section, so that a top group reaches 100 accounts
// through its subgroups. The sections tree is built by the report and not timed. Timed, median
// of several runs in milliseconds (wall clock and processor time): opening the page (model,
// expansion, hidden-row pass, column sizing), one click of "Hide child rows" on a top group
// with its refresh and the click back, and a hidden-row pass over the whole tree alone, also
// on a chart twice as large, to show that the pass grows with the rows and not faster.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "reportsezionimodelindex.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tiporiga.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeView>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr int kOptionsColumn = 15000;

// The book's chart under "*" and section "1", copied times times (ids made unique).
void ThreeLevelChart(ContDoppia *logic, int times)
{
    const ListaRighe &current = logic->GetTabConti()->GetRighe();
    QVector<TipoRiga> chart;
    const auto text = [&chart](const char *section, const char *description) {
        TipoRiga row;
        row.SetCampo(4, QString::fromLatin1(section));
        row.SetCampo(1012, QString::fromLatin1(description));
        chart.append(row);
    };
    text("*", "Accounts");
    text("1", "All accounts");
    for (int copy = 0; copy < times; ++copy) {
        const QString suffix = copy == 0 ? QString() : QStringLiteral("_%1").arg(copy);
        for (int i = 0; i < current.GetCount(); ++i) {
            TipoRiga row = current.At(i);
            for (int column : {1010, 1011, 1014}) {
                if (!row.GetCampo(column).isEmpty())
                    row.SetCampo(column, row.GetCampo(column) + suffix);
            }
            chart.append(row);
        }
    }
    logic->GetTabConti()->SetRighe(bigledger::Rows(chart));
    logic->RebuildAccountIndexes(true);
}

struct Book
{
    explicit Book(int times)
    {
        logic = bigledger::NewBook();
        if (!logic)
            return;
        ThreeLevelChart(logic, times);
        logic->RecheckAll();
        parameters = std::make_unique<ReportBilancioPerGruppi_Parametri>(logic, kOptionsColumn);
        sections =
            std::make_unique<ReportSezioniDoppiaGruppi>(logic, parameters.get(), kOptionsColumn);
        sections->Crea();
    }
    ~Book()
    {
        sections.reset();
        if (logic)
            ToolMgr::GetCartMgr()->Release(logic->GetDocument(), false);
    }
    ContDoppia *logic = nullptr;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> parameters;
    std::unique_ptr<ReportSezioniDoppiaGruppi> sections;
};

QModelIndex Find(const ReportSezioniModelIndex &model, const QString &group,
                 const QModelIndex &parent = QModelIndex())
{
    for (int i = 0; i < model.rowCount(parent); ++i) {
        const QModelIndex index = model.index(i, 0, parent);
        const IReportItem *item = model.GetItemDaIndice(index);
        if (item->GetTipoItem() == 3 && item->GetDescrizioneCompleta().startsWith(group + ' '))
            return index;
        const QModelIndex below = Find(model, group, index);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

int CountHidden(const QTreeView &tree, const QAbstractItemModel &model,
                const QModelIndex &parent = QModelIndex())
{
    int hidden = 0;
    for (int i = 0; i < model.rowCount(parent); ++i) {
        hidden += tree.isRowHidden(i, parent) ? 1 : 0;
        hidden += CountHidden(tree, model, model.index(i, 0, parent));
    }
    return hidden;
}

void Line(const char *what, const std::pair<double, double> &ms)
{
    std::printf("%s: wall %.2f ms, processor %.2f ms\n", what, ms.first, ms.second);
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

    for (int times : {1, 2}) {
        Book book(times);
        if (!book.logic)
            return 2;
        IReportItem *root = book.sections->GetRoot();
        std::printf("chart rows %d\n", book.logic->GetTabConti()->GetRowCount());

        std::vector<std::unique_ptr<TabDoppiabaseStampaSezioniJC>> pages;
        const auto openMs = bench::MedianWallCpu(kRuns, [&] {
            pages.push_back(std::make_unique<TabDoppiabaseStampaSezioniJC>(
                book.logic, book.parameters.get(), root, nullptr));
        });
        pages.resize(1);
        TabDoppiabaseStampaSezioniJC &page = *pages.front();
        auto *tree = page.findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
        auto *box = page.findChild<QCheckBox *>(QStringLiteral("hideChildsCheckBox"));
        const QModelIndex top = Find(*page.GetModello(), QStringLiteral("T0"));
        if (!tree || !box || !top.isValid())
            return 3;
        tree->setCurrentIndex(top);
        const int hiddenBefore = CountHidden(*tree, *page.GetModello());
        QVector<double> onWall, onCpu, offWall, offCpu;
        int hiddenOn = 0;
        for (int run = 0; run < kRuns; ++run) {
            const auto on = bench::MedianWallCpu(1, [&] { box->click(); });
            hiddenOn = CountHidden(*tree, *page.GetModello());
            const auto off = bench::MedianWallCpu(1, [&] { box->click(); });
            onWall << on.first;
            onCpu << on.second;
            offWall << off.first;
            offCpu << off.second;
        }
        const auto passMs = bench::MedianWallCpu(
            kRuns, [&] { page.AggiornaRigheNascoste(QModelIndex(), QModelIndex()); });

        std::printf("hidden rows %d, with T0's child rows hidden %d\n", hiddenBefore, hiddenOn);
        Line("Opening the page", openMs);
        Line("Hide child rows on T0, with refresh",
             {bench::Median(onWall), bench::Median(onCpu)});
        Line("Show them again", {bench::Median(offWall), bench::Median(offCpu)});
        Line("Hidden-row pass over the whole tree", passMs);
        pages.clear();
    }
    return 0;
}
