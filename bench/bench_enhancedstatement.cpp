// The cash book's enhanced statements on a large income & expense book generated from a seed
// and not stored: 20 accounts under one group and 1,040 categories in 40 groups, each group
// into income or expenses and those into the result, under three sections; 100,000
// transactions between a random account and a random category over 2024. Loaded and
// rechecked (not timed), then prints the median of three runs in milliseconds: the plain
// statement's report, the statement with groups subdivided by quarters (the first build,
// which computes the series, and a later one, which does not), its option dialog accepted at
// once with an own text on every row (the series computed again, then the write-back of the
// sections), and the composition of those 1,000-odd custom rows saved and read back.
//
//   bench_enhancedstatement
#include "appglobals.h"
#include "applocaleinfo.h"
#include "benchutil.h"
#include "columnids.h"
#include "contcassa.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "idapplicazione.h"
#include "ipreferiti.h"
#include "ireportitem.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportcalcolaserie.h"
#include "reportitembase.h"
#include "reportsemplicecreator.h"
#include "reportsemplicegruppicreator.h"
#include "reportsezionisemplicegruppi.h"
#include "tiporiga.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <random>

using namespace kiv::col;

namespace {

// Fill builds the whole book in memory and rechecks it, then main times two report creators on it.
// The second creator is kept through all later steps, so state carries over: the first build
// leaves the series computed for the next one, and the dialog leaves the custom rows that the
// composition step saves. The steps cannot be reordered or run alone without changing what they
// measure. The dialog is driven by a timer, with no user present.
constexpr int kAccounts = 20;
constexpr int kGroups = 40;
// Category codes are 3000 + group * 100 + index, so this has to stay at or below 100 or the codes
// of neighbouring groups would overlap. The last code is 3000 + 39 * 100 + 25 = 6925.
constexpr int kPerGroup = 26;
constexpr int kTransactions = 100000;
constexpr int kRuns = 3;

TipoRiga Row(std::initializer_list<std::pair<int, QString>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, cell.second);
    return row;
}

ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

void Fill(ContCassa *cont)
{
    cont->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    cont->DatiBaseConta().DataFine = QStringLiteral("20241231");
    QVector<TipoRiga> accounts{Row({{Accounts::Section, QStringLiteral("*")},
                                    {Accounts::Description, QStringLiteral("Assets")}}),
                               Row({{Accounts::Section, QStringLiteral("1")},
                                    {Accounts::Description, QStringLiteral("Liquidity")}})};
    for (int i = 0; i < kAccounts; ++i)
        accounts << Row({{Accounts::Account, QString::number(1000 + i)},
                         {Accounts::Description, QStringLiteral("Account %1").arg(i)},
                         {Accounts::Gr, QStringLiteral("LIQ")},
                         {Accounts::Opening, QStringLiteral("1000.00")}});
    // Totals chain upwards through the Gr column: the 20 accounts go into LIQ, and LIQ goes into
    // TA, which has no group above it.
    accounts << Row({{Accounts::Group, QStringLiteral("LIQ")},
                     {Accounts::Gr, QStringLiteral("TA")}})
             << Row({{Accounts::Group, QStringLiteral("TA")}});
    cont->GetTabConti()->SetRighe(Rows(accounts));

    QVector<TipoRiga> categories{Row({{Categories::Section, QStringLiteral("*")},
                                      {Categories::Description, QStringLiteral("Result")}})};
    for (int side = 0; side < 2; ++side) {
        const QString top = side == 0 ? QStringLiteral("IN") : QStringLiteral("EX");
        categories << Row(
            {{Categories::Section, side == 0 ? QStringLiteral("4") : QStringLiteral("3")},
             {Categories::Description,
              side == 0 ? QStringLiteral("Income") : QStringLiteral("Expenses")}});
        // Side 0 takes groups 0 to 19 for income and side 1 groups 20 to 39 for expenses, which
        // needs an even kGroups. Category 3 of group 7 gets code 3703 and Gr G7; G7 goes into IN,
        // and IN into RES.
        for (int g = side * kGroups / 2; g < (side + 1) * kGroups / 2; ++g) {
            for (int c = 0; c < kPerGroup; ++c)
                categories << Row(
                    {{Categories::Category, QString::number(3000 + g * 100 + c)},
                     {Categories::Description, QStringLiteral("Category %1.%2").arg(g).arg(c)},
                     {Categories::Gr, QStringLiteral("G%1").arg(g)}});
            categories << Row(
                {{Categories::Group, QStringLiteral("G%1").arg(g)}, {Categories::Gr, top}});
        }
        categories << Row({{Categories::Group, top}, {Categories::Gr, QStringLiteral("RES")}});
    }
    categories << Row({{Categories::Group, QStringLiteral("RES")}});
    cont->GetTabCategorie()->SetRighe(Rows(categories));

    // The engine is used directly with a remainder and no distribution: the standard fixes the
    // output of mt19937, so the book is the same with every standard library.
    std::mt19937 random(20241231);
    QVector<TipoRiga> moves;
    moves.reserve(kTransactions);
    for (int i = 0; i < kTransactions; ++i) {
        // Offsets 0 to 364 run from 1 January to 30 December, as 2024 is a leap year; all fall
        // within the accounting period set above.
        const int day = int(random() % 365);
        const QDate date = QDate(2024, 1, 1).addDays(day);
        const int group = int(random() % kGroups);
        // Has to match the code formula of the categories table, otherwise transactions would name
        // categories that don't exist.
        const int category = 3000 + group * 100 + int(random() % kPerGroup);
        // From 100 to 100099 cents, that is 1.00 to 1000.99. The padding below keeps the cents at
        // two digits: 12305 becomes "123.05".
        const int cents = 100 + int(random() % 100000);
        const QString amount = QString::number(cents / 100) + QLatin1Char('.') +
                               QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
        moves << Row(
            {{Transactions::Date, date.toString(QStringLiteral("yyyyMMdd"))},
             {CashTransactions::Account, QString::number(1000 + int(random() % kAccounts))},
             {CashTransactions::Category, QString::number(category)},
             {group < kGroups / 2 ? CashTransactions::Income : CashTransactions::Expenses,
              amount}});
    }
    cont->GetTabMovimenti()->SetRighe(Rows(moves));
    // Last, because it has to see all three tables filled.
    cont->RecheckAll();
}

// Visits a parent before its children, and accepts a null item, so callers need not check the
// roots or the children they pass.
void EveryItem(IReportItem *item, const std::function<void(IReportItem *)> &visit)
{
    if (!item)
        return;
    visit(item);
    for (int i = 0; i < item->GetNumeroItems(); ++i)
        EveryItem(item->GetItem(i), visit);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    CreateAppLocaleInfo();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContCassa();
    ParametriNuovoFile params(IdApplicazione(110, 100, 100));
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    auto *cont = document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    if (!cont)
        return 1;
    Fill(cont);
    // Each call gets a new output tree and style sheet, so runs don't pile up nodes in one
    // document. Freeing the tree is part of the measured time.
    const auto build = [](IReportCreator &creator) {
        Report::DocumentNode output;
        Report::CssStyleSheet sheet;
        (void)creator.CreaReport(&output, &sheet, QSizeF(595, 842), QMarginsF(20, 20, 20, 20));
    };

    ReportSempliceCreator plain(cont, document);
    const double plainMs = bench::MedianMs(kRuns, [&] { build(plain); });

    ReportSempliceGruppiCreator groups(cont);
    // A reference into the creator's own parameters: the two settings below apply to every later
    // build, to the dialog and to the saved composition.
    CreaListaSerie_Parametri &series = groups.GetParametriGruppi().paramContiPeriodo;
    series.tipoSuddivisione = 1;
    series.contiPeriodiNrMesi = 3;
    const double firstMs = bench::MedianMs(kRuns, [&] {
        // Clearing the flag makes each run compute the series again. Without it only the first of
        // the three runs would, and the median would show the reuse that the next measurement is
        // for.
        groups.GetReport()->GetSerie()->calcolato = false;
        build(groups);
    });
    const double againMs = bench::MedianMs(kRuns, [&] { build(groups); });

    IPreferiti store = cont->GetPreferiti(QStringLiteral("ReportEnhancedSempliceGruppiJC"));
    int rows = 0;
    const double dialogMs = bench::MedianMs(kRuns, [&] {
        // Queued before the call below, which blocks in the dialog's own event loop; that loop
        // then fires the timer. The texts are set first and the dialog accepted last, so the
        // write-back finds every edit. Without the accept the loop would go on waiting and the
        // benchmark would not end.
        QTimer::singleShot(0, [&] {
            rows = 0;
            // The casts give both roots one common type, which the braced list needs in order to
            // be looped over.
            for (IReportItem *root :
                 {static_cast<IReportItem *>(groups.GetReport()->GetRootConti()),
                  static_cast<IReportItem *>(groups.GetReport()->GetRootCategorie())}) {
                EveryItem(root, [&rows](IReportItem *item) {
                    // Items with a negative row number are passed over, so they get no text and
                    // are not counted.
                    if (item->GetRiga() < 0)
                        return;
                    item->SetDescrizione(QStringLiteral("Own text"));
                    ++rows;
                });
            }
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        QString name = QStringLiteral("Bench");
        (void)groups.ModificaPreferito(&store, name, nullptr);
    });
    // Counts the entries the dialog left in the parameters. Printed beside the number of rows
    // edited, it shows whether the edits arrived there.
    int custom = 0;
    for (QDomElement entry =
             groups.GetParametriGruppi().customRigaList.documentElement().firstChildElement();
         !entry.isNull(); entry = entry.nextSiblingElement())
        ++custom;
    const double compositionMs = bench::MedianMs(kRuns, [&] {
        (void)store.SalvaPreferito(QStringLiteral("Copy"), groups.GetParametriGruppi());
        // A new parameters object for each run, so the reading fills an object that holds nothing
        // from the run before.
        ReportBilancioPerGruppi_Parametri back(cont, 15000);
        (void)store.GetParametriPreferito(QStringLiteral("Copy"), back);
    });

    std::printf("enhanced statement, whole year:                %8.1f ms\n", plainMs);
    std::printf("with groups by quarters, computing:            %8.1f ms\n", firstMs);
    std::printf("with groups by quarters, computed once:        %8.1f ms\n", againMs);
    std::printf("dialog accepted (%d rows edited, %d custom): %8.1f ms\n", rows, custom, dialogMs);
    std::printf("composition of the custom rows saved and read: %8.1f ms\n", compositionMs);
    ToolMgr::GetCartMgr()->Release(document, false);
    // Torn down in the reverse order of creation, after the document has been released through the
    // manager.
    DeleteAppLocaleInfo();
    DeleteAppGlobals();
    return 0;
}
