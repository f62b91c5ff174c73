// The archive of a whole accounting over bench/bigledger.h's book (1,000 accounts, 100,000
// transactions) with the default items: monthly accounts by periods, quarterly VAT reports,
// one card per account and the file information, each block timed alone and then the whole
// run, written as XHTML. Targets: the whole run under 10 s, each account card
// well under 6 s. Then the PDF of a 10,000-row Transactions table: pages per second, target
// under 5 s. Each figure is the median of three runs, wall clock and this thread's processor
// time (the machine may be shared).
#include "appglobals.h"
#include "archiviato.h"
#include "benchutil.h"
#include "bigledger.h"
#include "cb_archiviato.h"
#include "contdoppia.h"
#include "convtopdf.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "reportpdfout.h"
#include "schedaconto_parametri.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

int kRuns = 3;

// One archive run with only the given blocks on (all of them when the list is empty).
bool Archivia(KivCartella *document, const QList<int> &only, int format = 1,
              QByteArray *written = nullptr)
{
    CB_ArchiviaTo driver(document, format);
    driver.ImpostaNomeFileDefault();
    CB_ArchiviaTo_parametri *params = driver.GetParametri();
    params->ricalcolaTutto = false;
    if (!only.isEmpty()) {
        params->includiStat = false;
        for (CB_ArchiviaTo_parametri::Item &item : params->exportItemList)
            item.print = only.contains(item.id);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool ok = driver.Esegui(buffer);
    if (written)
        *written = buffer.data();
    return ok;
}

void Riga(const char *label, const std::pair<double, double> &ms)
{
    std::printf("%-40s %10.1f ms wall %10.1f ms cpu\n", label, ms.first, ms.second);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "pdfcards": the account cards of every account as one PDF, one run, alone (a file name
    // after it keeps the PDF there, to compare its words and boxes between two builds).
    // "pdfcards-small": the same over a book of 10,000 transactions, for an instruction
    // count under a profiler where wall times swing.
    // "1" as the argument: one run per figure instead of the median of three; "only" and
    // block ids (10003 the cards, 100 103 110 105 111 the tables): only those blocks, for a
    // profiler.
    const bool only = argc > 1 && QByteArray(argv[1]) == "only";
    QList<int> onlyIds;
    for (int i = 2; only && i < argc; ++i)
        onlyIds.append(QByteArray(argv[i]).toInt());
    const bool smallCards = argc > 1 && QByteArray(argv[1]) == "pdfcards-small";
    const bool pdfCards = smallCards || (argc > 1 && QByteArray(argv[1]) == "pdfcards");
    if (argc > 1 && !only && QByteArray(argv[1]) != "card" && !pdfCards)
        kRuns = qMax(1, QByteArray(argv[1]).toInt());
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    CreateAppGlobals();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *ledger =
        smallCards ? bigledger::NewBook(20261213, 10000) : bigledger::NewBook();
    if (!ledger) {
        std::fprintf(stderr, "cannot build the big book\n");
        return 1;
    }
    KivCartella *document = ledger->GetDocument();
    ledger->RecheckAll();

    bool ok = true;
    if (pdfCards) {
        // 5: the PDF converter.
        QByteArray pdf;
        Riga("account cards (10003) as PDF", bench::MedianWallCpu(1, [&] {
                 ok = Archivia(document, {10003}, 5, &pdf);
             }));
        if (argc > 2) {
            QFile file(QString::fromLocal8Bit(argv[2]));
            ok = file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && ok;
        }
        ToolMgr::GetCartMgr()->Release(document, false);
        DeleteAppGlobals();
        return ok ? 0 : 1;
    }
    if (only) {
        Riga("the blocks given", bench::MedianWallCpu(3, [&] {
                 ok = Archivia(document, onlyIds);
             }));
        ToolMgr::GetCartMgr()->Release(document, false);
        DeleteAppGlobals();
        return ok ? 0 : 1;
    }
    // One card built alone, as the account window builds it: always the median of three.
    // "card" and an account id as the arguments: only that card, the median of nine, for a
    // profiler.
    const bool cardOnly = argc > 2 && QByteArray(argv[1]) == "card";
    const QString cardId = cardOnly ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1100");
    int cardRows = 0;
    const auto one = bench::MedianWallCpu(cardOnly ? 9 : 3, [&] {
        SchedaConto_Parametri params = ledger->GetDatiBaseConta().schedaContoTutte;
        params.csConto = cardId;
        KDTabDati *card = ledger->CallBuildAccountCard(params);
        ok = card != nullptr && ok;
        cardRows = card ? card->GetRowCount() : 0;
    });
    Riga(qPrintable(QStringLiteral("one account card (%1), alone").arg(cardId)), one);
    std::printf("%-40s %10d rows\n", "", cardRows);
    if (cardOnly) {
        ToolMgr::GetCartMgr()->Release(document, false);
        DeleteAppGlobals();
        return ok ? 0 : 1;
    }
    const auto timed = [&](const char *label, const QList<int> &only) {
        const auto ms = bench::MedianWallCpu(kRuns, [&] { ok = Archivia(document, only) && ok; });
        Riga(label, ms);
        return ms;
    };
    timed("tables (100, 103, 110, 105, 111)", {100, 103, 110, 105, 111});
    timed("accounts by periods (10001)", {10001});
    timed("VAT report periods (10005)", {10005});
    const auto cards = timed("account cards (10003)", {10003});
    std::printf("%-40s %10.2f ms wall per card\n", "", cards.first / bigledger::Accounts);
    timed("file information (10000)", {10000});
    timed("whole archive, default items", {});
    ToolMgr::GetCartMgr()->Release(document, false);

    ContDoppia *small = bigledger::NewBook(20261213, 10000);
    KivCartella *smallDocument = small ? small->GetDocument() : nullptr;
    KDTabDati *transactions = smallDocument ? smallDocument->GetTabDati(103) : nullptr;
    if (!transactions) {
        std::fprintf(stderr, "cannot build the 10,000-row book\n");
        return 1;
    }
    small->RecheckAll();
    int pages = 0;
    const auto pdf = bench::MedianWallCpu(kRuns, [&] {
        ConvertTo_Parametri options(5);
        options.conCopertina = false;
        ConvToPdf converter(options);
        QTextStream none;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ok = converter.ScriviTabella(none, transactions, 0) &&
             converter.ScriviFile(buffer, smallDocument) && ok;
        pages = converter.Output().GetPagesWritten();
    });
    Riga("PDF of 10,000 transactions", pdf);
    std::printf("%-40s %10d pages, %.1f pages/s\n", "", pages, pages / (pdf.first / 1000.0));
    ToolMgr::GetCartMgr()->Release(smallDocument, false);
    DeleteAppGlobals();
    return ok ? 0 : 1;
}
