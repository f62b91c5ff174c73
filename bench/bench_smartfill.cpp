// The completion lists of a large double-entry book (bigledger.h: 1,000 accounts, 100,000
// transactions) with the account "330000" added and "LimitSmartFill" at 1024: the three
// description lists (typed "", "a" and "!$#£") and the four account lists ("", "0", "it" and
// "!$#£") of the large-document timing test. Prints the median of several runs in
// milliseconds; the program's own limits are 400 ms for the three description lists and
// 200 ms for the four account lists together.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Adds one account to a generated book, then times two batches of completion queries on the same
// ContDoppia and prints each batch's median with the sizes of its lists. A batch is timed as a
// whole, so its figure covers all its texts together; a last loop times each description text
// alone, to show which one costs most. The account and the limit have to be set before the first
// query. All queries fill the one KivPairModel, which is emptied before each of them so that its
// row count belongs to a single text.
constexpr int kRuns = 7;
constexpr int kLimit = 1024;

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
    {
        // The new row goes into a copy of the chart, which SetRighe then hands back whole. The
        // indexes are rebuilt after that, so that they take in account 330000.
        ListaRighe accounts = logic->GetTabConti()->GetRighe();
        TipoRiga row;
        row.SetCampo(1011, QStringLiteral("330000"));
        row.SetCampo(1012, QStringLiteral("Added account"));
        row.SetCampo(1013, QStringLiteral("3"));
        accounts.AppendRiga(row, true);
        logic->GetTabConti()->SetRighe(accounts);
        logic->RebuildAccountIndexes(true);
    }
    // Set from the same constant that the heading prints, so the reported limit is the one the
    // queries ran with.
    ToolMgr::GetImpostazioni()->LimitSmartFill = kLimit;

    const QStringList descriptionTexts = {QString(), QStringLiteral("a"),
                                          QStringLiteral("!$#\u00a3")};
    const QStringList accountTexts = {QString(), QStringLiteral("0"), QStringLiteral("it"),
                                      QStringLiteral("!$#\u00a3")};
    KivPairModel list;
    QVector<int> descriptionCounts;
    QVector<int> accountCounts;
    const double descriptions = bench::MedianMs(kRuns, [&]() {
        // Each run records its sizes afresh. Without this the seven runs would pile up 21 values,
        // and the printout, which reads the first three, would show the first run instead of the
        // last.
        descriptionCounts.clear();
        for (const QString &text : descriptionTexts) {
            list.kivClear();
            logic->GetSmartFillDescription(text, &list, -1);
            descriptionCounts.append(list.rowCount());
        }
    });
    const double accounts = bench::MedianMs(kRuns, [&]() {
        accountCounts.clear();
        for (const QString &text : accountTexts) {
            list.kivClear();
            logic->GetSmartFillAccount(text, 0, true, false, &list);
            accountCounts.append(list.rowCount());
        }
    });
    std::printf("smart fill over %d accounts + 1, %d transactions, LimitSmartFill %d\n",
                bigledger::Accounts, bigledger::Transactions, kLimit);
    std::printf("  3 description lists %8.1f ms  (limit 400 ms)  sizes %d %d %d\n", descriptions,
                descriptionCounts.value(0), descriptionCounts.value(1), descriptionCounts.value(2));
    std::printf("  4 account lists     %8.1f ms  (limit 200 ms)  sizes %d %d %d %d\n", accounts,
                accountCounts.value(0), accountCounts.value(1), accountCounts.value(2),
                accountCounts.value(3));
    // These are new runs, seven for each text, made after the batches. The figures need not add up
    // to the batch figure, since a sum of medians is not the median of the sums.
    for (const QString &text : descriptionTexts) {
        const double ms = bench::MedianMs(kRuns, [&]() {
            list.kivClear();
            logic->GetSmartFillDescription(text, &list, -1);
        });
        std::printf("    description \"%s\" %8.1f ms\n", qPrintable(text), ms);
    }
    manager->Release(document, false);
    return 0;
}
