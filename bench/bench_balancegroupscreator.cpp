// The creator of the balance sheet by groups on the large book of bigledger.h (loaded and
// rechecked, not timed). Timed, median of several runs in milliseconds (wall clock and
// processor time):
// - CreaReport with a quarterly subdivision on the book's chart arranged in sections
//   (SectionChart): the first build of a creator (series, journal, tree, layout nodes), and a
//   build again once the amounts are computed (tree and nodes only);
// - the creator's own work on the book's chart with its three group levels (1,061 rows, each
//   with an option of its own): the write-back of the tree's options into the parameters after
//   an accepted dialog, saving the composition and loading it again.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "doppiabasestampa2jccreator.h"
#include "ipreferiti.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "parametrireport.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsezionidoppiagruppi.h"
#include "tiporiga.h"
#include "tristate.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;

// The book's chart as generated (1,000 accounts, 50 subgroups, 10 top groups, ALL) under one
// heading and one section.
void OneSection(ContDoppia *logic)
{
    const ListaRighe &current = logic->GetTabConti()->GetRighe();
    QVector<TipoRiga> chart;
    for (const auto &text : {std::pair<const char *, const char *>{"*", "Accounts"},
                             std::pair<const char *, const char *>{"1", "All accounts"}}) {
        TipoRiga row;
        row.SetCampo(4, QString::fromLatin1(text.first));
        row.SetCampo(1012, QString::fromLatin1(text.second));
        chart.append(row);
    }
    for (int i = 0; i < current.GetCount(); ++i)
        chart.append(current.At(i));
    logic->GetTabConti()->SetRighe(bigledger::Rows(chart));
    logic->RebuildAccountIndexes(true);
}

void Quarterly(DoppiaBaseStampa2JCCreator &creator)
{
    CreaListaSerie_Parametri &series = creator.GetParametriGruppi().paramContiPeriodo;
    series.tipoSuddivisione = 1;
    series.contiPeriodiNrMesi = 3;
}

bool Build(DoppiaBaseStampa2JCCreator &creator)
{
    Report::DocumentNode output;
    Report::CssStyleSheet sheet;
    return creator.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF(28, 28, 28, 28));
}

void Line(const char *what, const std::pair<double, double> &ms)
{
    std::printf("%s: wall %.1f ms, processor %.1f ms\n", what, ms.first, ms.second);
}

int Count(IReportItem *item)
{
    int count = item->GetRiga() >= 0 ? 1 : 0;
    for (int i = 0; i < item->GetNumeroItems(); ++i)
        count += Count(item->GetItem(i));
    return count;
}

void EveryItem(IReportItem *item, const std::function<void(IReportItem *)> &visit)
{
    if (item->GetRiga() >= 0)
        visit(item);
    for (int i = 0; i < item->GetNumeroItems(); ++i)
        EveryItem(item->GetItem(i), visit);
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

    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 2;
        bigledger::SectionChart(logic);
        logic->RecheckAll();
        std::vector<std::unique_ptr<DoppiaBaseStampa2JCCreator>> creators;
        const auto firstMs = bench::MedianWallCpu(kRuns, [&] {
            creators.push_back(std::make_unique<DoppiaBaseStampa2JCCreator>(logic));
            Quarterly(*creators.back());
            Build(*creators.back());
        });
        DoppiaBaseStampa2JCCreator &creator = *creators.back();
        const auto againMs = bench::MedianWallCpu(kRuns, [&] { Build(creator); });
        const auto recomputeMs = bench::MedianWallCpu(kRuns, [&] {
            creator.GetSezioni()->GetSerie()->calcolato = false;
            Build(creator);
        });
        std::printf("sections chart: %d rows, %d columns of balance sheet\n",
                    logic->GetTabConti()->GetRowCount(),
                    int(creator.GetSezioni()->GetSerie()->GetColonneBilancio().size()));
        Line("CreaReport, quarterly, first build of a creator", firstMs);
        Line("CreaReport, quarterly, amounts kept", againMs);
        Line("CreaReport, quarterly, amounts computed again (same journal)", recomputeMs);
        creators.clear();
        manager->Release(logic->GetDocument(), false);
    }

    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return 3;
    OneSection(logic);
    logic->RecheckAll();
    DoppiaBaseStampa2JCCreator creator(logic);
    if (!Build(creator))
        return 4;
    IReportItem *root = creator.GetSezioni()->GetRoot();
    EveryItem(root, [](IReportItem *item) {
        item->GetParametri()->SetNuovaPagina(TriStateBool(true));
    });
    const auto writeMs = bench::MedianWallCpu(kRuns, [&] { creator.SalvaOpzioniAlbero(); });
    IPreferiti store = logic->GetPreferiti(QStringLiteral("ReportEnhancedGruppiJC"));
    const auto saveMs = bench::MedianWallCpu(
        kRuns, [&] { (void)store.SalvaPreferito(QStringLiteral("Bench"), creator.GetParametriGruppi()); });
    const auto loadMs = bench::MedianWallCpu(
        kRuns, [&] { (void)creator.CaricaPreferito(&store, QStringLiteral("Bench")); });
    std::printf("tree rows %d\n", Count(root));
    Line("Write-back of the tree's options", writeMs);
    Line("Saving the composition", saveMs);
    Line("Loading the composition", loadMs);
    manager->Release(logic->GetDocument(), false);
    return 0;
}
