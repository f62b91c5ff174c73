// The report by groups on the large book of bigledger.h (1,000 accounts, 100,000
// transactions) with heading rows added to its chart, saved, opened again and rechecked: the
// series computation by quarters (once with the journal a new object builds, once again on
// the same object without it), the sections tree built over the accounts report table and
// written as report nodes, and the loading of 1,000 custom rows into that table. Prints the
// median of several runs in milliseconds, by the wall clock and in processor time.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "callgrindmarks.h"
#include "columnids.h"
#include "contdoppia.h"
#include "documentnode.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportdatiserie.h"
#include "reportitembase.h"
#include "reportsezioni.h"

#include <QByteArray>
#include <QDomDocument>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 5;
constexpr int kOptionsColumn = 15000;

// A heading before the accounts, one before the subgroups and one before the top groups;
// the accounts then sit in one default section, the groups in two more.
void AddHeadings(ContDoppia *logic)
{
    const ListaRighe &chart = logic->GetTabConti()->GetRighe();
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    const auto heading = [&rows](const char *type, const char *text) {
        TipoRiga row;
        row.SetCampo(kiv::col::Accounts::Section, QString::fromLatin1(type));
        row.SetCampo(kiv::col::Accounts::Description, QString::fromLatin1(text));
        rows.AppendRiga(row, true);
    };
    for (int i = 0; i < chart.GetCount(); ++i) {
        if (i == 0)
            heading("*", "Accounts");
        else if (i == bigledger::Accounts)
            heading("*", "Groups");
        else if (i == bigledger::Accounts + bigledger::SubGroups)
            heading("**", "Top groups");
        rows.AppendRiga(chart.At(i), true);
    }
    logic->GetTabConti()->SetRighe(rows);
    logic->RebuildAccountIndexes(true);
}

// 1,000 custom rows for table 151, one per account, each naming its account and description.
QDomDocument CustomRows(const KDTabDati *table)
{
    QDomDocument document;
    QDomElement list = document.createElement(QStringLiteral("customRigaList"));
    document.appendChild(list);
    const auto child = [&document](QDomElement &parent, const char *name, const QString &text) {
        QDomElement element = document.createElement(QString::fromLatin1(name));
        element.appendChild(document.createTextNode(text));
        parent.appendChild(element);
    };
    int added = 0;
    for (int i = 0; i < table->GetRowCount() && added < 1000; ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        const QString account = row.GetCampo(kiv::col::Accounts::Account);
        if (account.isEmpty())
            continue;
        QDomElement entry = document.createElement(QStringLiteral("customRiga"));
        child(entry, "tabId", QStringLiteral("151"));
        child(entry, "opzioni", QStringLiteral("XL;G2"));
        child(entry, "parametro1", account);
        child(entry, "parametro2", QString());
        child(entry, "sezione", QString());
        child(entry, "descrizione", row.GetCampo(kiv::col::Accounts::Description));
        list.appendChild(entry);
        ++added;
    }
    return document;
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
        AddHeadings(logic);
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

    ReportBilancioPerGruppi_Parametri options(logic, kOptionsColumn);
    options.paramContiPeriodo.tipoSuddivisione = 1;
    options.paramContiPeriodo.contiPeriodiNrMesi = 3;
    options.paramContiPeriodo.maxNrPeriodi = 12;
    options.paramContiPeriodo.colonnaTotalePeriodi = true;

    // "tree" as argument: only the tree, many times, for a profiler; "calcola N": only the
    // computation without its journal, N times, the only part a callgrind run started with
    // --instr-atstart=no counts.
    const bool treeOnly = argc > 1 && qstrcmp(argv[1], "tree") == 0;
    if (argc > 2 && qstrcmp(argv[1], "calcola") == 0) {
        ReportCalcolaSerie calc(logic, &options);
        calc.Calcola();
        BENCH_START_COUNTING();
        for (int run = QByteArray(argv[2]).toInt(); run > 0; --run) {
            calc.calcolato = false;
            calc.Calcola();
        }
        BENCH_STOP_COUNTING();
        manager->Release(opened, false);
        return 0;
    }
    // A new object builds its journal in its first computation.
    const auto firstMs = bench::MedianWallCpu(treeOnly ? 1 : kRuns, [&] {
        ReportCalcolaSerie calc(logic, &options);
        calc.Calcola();
    });
    ReportCalcolaSerie calc(logic, &options);
    calc.Calcola();
    const auto againMs = bench::MedianWallCpu(treeOnly ? 1 : kRuns, [&] {
        calc.calcolato = false;
        calc.Calcola();
    });

    KDTabDati *table = calc.GetTabellaConti();
    if (!table)
        return 4;

    // Each run's tree and report are kept, so that neither their release nor the count below
    // is timed.
    ReportDatiBase headings;
    headings.SetTabella(table);
    ReportDatiSerie dati(logic, &options.parametriStile, &options.paramContiPeriodo);
    dati.SetTabella(table);
    dati.SetListaColonne(calc.GetColonneBilancio());
    ReportSezioni builder(kiv::col::Accounts::Section, kOptionsColumn);
    std::vector<std::unique_ptr<ReportItemBase>> roots;
    std::vector<std::unique_ptr<Report::DocumentNode>> reports;
    const auto treeMs = bench::MedianWallCpu(treeOnly ? 300 : kRuns, [&] {
        roots.push_back(std::make_unique<ReportItemBase>());
        ReportItemBase &root = *roots.back();
        root.SetDati(&headings);
        builder.CreaItems(table, &root);
        QList<IReportItem *> pending{&root};
        while (!pending.isEmpty()) {
            IReportItem *item = pending.takeLast();
            if (item->GetTipoItem() == 2)
                item->SetDati(&dati);
            for (int i = 0; i < item->GetNumeroItems(); ++i)
                pending.append(item->GetItem(i));
        }
        reports.push_back(std::make_unique<Report::DocumentNode>());
        builder.CreaReport(reports.back().get(), &root);
    });
    int printedRows = 0;
    QList<const Report::BaseNode *> nodes{reports.back().get()};
    while (!nodes.isEmpty()) {
        const Report::BaseNode *node = nodes.takeLast();
        const QString section = node->GetAttribute(QStringLiteral("data-test-section"));
        if (node->GetTag() == QLatin1String("tr") && (section.startsWith(QLatin1String("CONTO_")) ||
                                                      section.startsWith(QLatin1String("GRUPPO_"))))
            ++printedRows;
        for (const Report::BaseNode *child : node->GetChildren())
            nodes.append(child);
    }
    reports.clear();
    roots.clear();

    options.customRigaList = CustomRows(table);
    const auto loadMs = bench::MedianWallCpu(kRuns, [&] { options.CaricaOpzioniRighe(table); });
    int withOptions = 0;
    for (int i = 0; i < table->GetRowCount(); ++i)
        withOptions += table->GetRighe().At(i).GetCampo(kOptionsColumn).isEmpty() ? 0 : 1;

    std::printf("report table rows %d, series %d, account and group rows printed %d, rows given "
                "options %d\n",
                table->GetRowCount(), int(calc.Calcolatore().GetSerie().size()), printedRows,
                withOptions);
    const auto line = [](const char *what, const std::pair<double, double> &ms) {
        std::printf("%s: wall %.1f ms, processor %.1f ms\n", what, ms.first, ms.second);
    };
    line("ReportCalcolaSerie::Calcola with its journal", firstMs);
    line("ReportCalcolaSerie::Calcola without the journal", againMs);
    line("CreaItems and CreaReport over table 151", treeMs);
    line("CaricaOpzioniRighe with 1,000 entries", loadMs);
    manager->Release(opened, false);
    return 0;
}
