// A large income & expense accounting with VAT, generated from a seed and not stored: 20
// accounts and 180 categories under groups, three VAT codes and 100,000 transactions between
// a random account and a random category (one in five with a VAT code, half of them refunds
// entered with the minus form of the code; one in fifty a transfer between two accounts).
// Every row is complete, so the accounts-categories difference must come out empty. Saves the
// book once, then prints the median of three runs of each phase in milliseconds: open through
// the document manager, full recheck, the batch recalculation, the account card of the busiest
// category and the journal; the resident memory after the first open and recheck; and the
// number of messages the recheck posted (none expected); and digests of the journal's rows and
// of the report, to compare the output of two builds.
//
//   bench_cassa            every phase, medians
//   bench_cassa --repeat PHASE N [TRANSACTIONS]
//        opens and rechecks the book once (of TRANSACTIONS transactions, 100,000 unless
//        given), then runs PHASE ("report" or "journal") N times, for a profiler to see that
//        phase alone; under valgrind --tool=callgrind --instr-atstart=no only that phase is
//        instrumented
//   KIV_BENCH_PIPELINE=FROM,BATCH,WORKERS,WAVE   the journal's worker settings for the run
//        (JournalFileBuilder::SetPipeline), to compare them
#include "appglobals.h"
#include "benchutil.h"
#include "callgrindmarks.h"
#include "columnids.h"
#include "contcassa.h"
#include "cssstylesheet.h"
#include "documentnode.h"
#include "reportsemplice.h"
#include "reportsempliceopzioni.h"
#include "htmlvisitor.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "journalfilebuilder.h"
#include "journaltransactions.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "schedaconto_parametri.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <ctime>
#include <random>

using namespace kiv::col;

namespace {

constexpr int kAccounts = 20;
constexpr int kCategories = 180;
int kTransactions = 100000;
constexpr int kRuns = 3;

QString Amount(int cents)
{
    return QString::number(cents / 100) + QLatin1Char('.') +
           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

QString AccountId(int a)
{
    return QString::number(1000 + 10 * a);
}

QString CategoryId(int c)
{
    return QString::number(3000 + 10 * c);
}

void Fill(ContCassa *logic, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> account(0, kAccounts - 1);
    std::uniform_int_distribution<int> category(0, kCategories - 1);
    std::uniform_int_distribution<int> cents(1, 999999);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> percent(0, 99);
    ContaDatiBase &data = logic->DatiBaseConta();
    data.DataInizio = QStringLiteral("20260101");
    data.DataFine = QStringLiteral("20261231");

    QVector<TipoRiga> accounts;
    for (int a = 0; a < kAccounts; ++a) {
        TipoRiga row;
        row.SetCampo(CashAccounts::Account, AccountId(a));
        row.SetCampo(CashAccounts::Description, QStringLiteral("Account %1").arg(a));
        row.SetCampo(CashAccounts::Opening, Amount(cents(random)));
        row.SetCampo(CashAccounts::Gr, QStringLiteral("1"));
        accounts.append(row);
    }
    accounts.append(TipoRiga());
    TipoRiga group;
    group.SetCampo(CashAccounts::Group, QStringLiteral("1"));
    accounts.append(group);
    QVector<TipoRiga> categories;
    for (int c = 0; c < kCategories; ++c) {
        TipoRiga row;
        row.SetCampo(Categories::Category, CategoryId(c));
        row.SetCampo(Categories::Description, QStringLiteral("Category %1").arg(c));
        row.SetCampo(Categories::Gr, QString::number(3 + c % 2));
        categories.append(row);
    }
    // The VAT accounts: ids that no account has.
    for (const char *id : {"2200", "2210"}) {
        TipoRiga row;
        row.SetCampo(Categories::Category, QLatin1String(id));
        categories.append(row);
    }
    for (const char *id : {"3", "4"}) {
        TipoRiga row;
        row.SetCampo(Categories::Group, QLatin1String(id));
        categories.append(row);
    }
    QVector<TipoRiga> codes;
    for (const auto &code : {std::make_pair("S8", true), std::make_pair("P8", false),
                             std::make_pair("P25", false)}) {
        TipoRiga row;
        row.SetCampo(VatCodes::VatCode, QLatin1String(code.first));
        row.SetCampo(VatCodes::VatRate, code.first[1] == '8' ? QStringLiteral("8")
                                                             : QStringLiteral("2.5"));
        if (code.second)
            row.SetCampo(VatCodes::IsDue, QStringLiteral("1"));
        row.SetCampo(VatCodes::VatAccount, code.second ? QStringLiteral("2200")
                                                       : QStringLiteral("2210"));
        codes.append(row);
    }
    QVector<TipoRiga> moves;
    moves.reserve(kTransactions);
    for (int i = 0; i < kTransactions; ++i) {
        TipoRiga row;
        row.SetCampo(Transactions::Date, QStringLiteral("2026%1%2")
                                             .arg(month(random), 2, 10, QLatin1Char('0'))
                                             .arg(day(random), 2, 10, QLatin1Char('0')));
        row.SetCampo(Transactions::Description, QStringLiteral("Row %1").arg(i));
        const int a = account(random);
        row.SetCampo(CashTransactions::Account, AccountId(a));
        const int kind = percent(random);
        if (kind < 2) {
            row.SetCampo(CashTransactions::Category, AccountId((a + 1) % kAccounts));
        } else {
            row.SetCampo(CashTransactions::Category, CategoryId(category(random)));
        }
        const bool income = kind % 2 == 1;
        if (kind >= 2 && kind < 22) {
            // Due VAT on an expense, or recoverable VAT on an income, is a refund: entered with
            // the minus form of the code, as a user does, so the rows stay plausible.
            const bool due = kind < 12;
            const QString code = due ? QStringLiteral("S8")
                                     : (kind < 17 ? QStringLiteral("P8") : QStringLiteral("P25"));
            row.SetCampo(Transactions::VatCode,
                         due == income ? code : QStringLiteral("-") + code);
        }
        row.SetCampo(income ? CashTransactions::Income : CashTransactions::Expenses,
                     Amount(cents(random)));
        moves.append(row);
    }
    logic->GetTabConti()->SetRighe(Rows(accounts));
    logic->GetTabCategorie()->SetRighe(Rows(categories));
    logic->GetTabCodiciIva()->SetRighe(Rows(codes));
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
}

void DumpMap(QString &text, const char *name, const ContCampo &map)
{
    text += QLatin1String(name);
    for (int c = map.GetNextColonna(0); c != 0; c = map.GetNextColonna(c))
        text += QStringLiteral(" %1=%2").arg(c).arg(map.Valore(c));
    text += QLatin1Char(';');
}

// Everything the rows hold, in their order, as one digest.
QByteArray RowsDigest(const ListaRighe &rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(rows.GetCount()) + '/' +
                 QByteArray::number(rows.GetContatore()) + '\n');
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        QString text = QStringLiteral("#%1 p%2 s%3 y%4 o%5 i%6,%7,%8 f%9 t[%10] ")
                           .arg(row.GetNumero())
                           .arg(row.GetProtezione())
                           .arg(row.GetStato())
                           .arg(row.GetStile())
                           .arg(row.GetRigaOrigine())
                           .arg(row.GetIntero1())
                           .arg(row.GetIntero2())
                           .arg(row.GetIntero3())
                           .arg(row.GetFlag())
                           .arg(row.GetTesto());
        DumpMap(text, "v", row.CampiValori());
        DumpMap(text, "s", row.CampiSecondari());
        DumpMap(text, "3", row.GetCampi3());
        DumpMap(text, "4", row.GetCampi4());
        hash.addData(text.toUtf8() + '\n');
    }
    return hash.result().toHex().left(16);
}

QByteArray ReportDigest(Report::DocumentNode &report)
{
    QString html;
    {
        QTextStream out(&html);
        Report::HtmlVisitor visitor(out, false);
        report.Accept(&visitor);
    }
    return QCryptographicHash::hash(html.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContCassa();
    const QList<QByteArray> pipeline = qgetenv("KIV_BENCH_PIPELINE").split(',');
    if (pipeline.size() == 4)
        JournalFileBuilder::SetPipeline(pipeline[0].toInt(), pipeline[1].toInt(),
                                        pipeline[2].toInt(), pipeline[3].toInt());
    const QStringList args = app.arguments().mid(1);
    const bool repeat = args.value(0) == QLatin1String("--repeat");
    const QString phase = args.value(1);
    const int repeatRuns = args.value(2).toInt();
    if (repeat && args.size() > 3)
        kTransactions = args.value(3).toInt();
    if (repeat && (repeatRuns < 1 || kTransactions < 1 ||
                   (phase != QLatin1String("report") && phase != QLatin1String("journal")))) {
        std::fprintf(stderr, "usage: bench_cassa [--repeat report|journal N [TRANSACTIONS]]\n");
        return 5;
    }
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cash.ac2"));
    {
        ParametriNuovoFile params(IdApplicazione(110, 110, 100));
        params.decimaliImporti = 2;
        KivCartella *document = manager->CreaKivCartella(params, false);
        auto *logic = document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
        if (!logic)
            return 2;
        Fill(logic, 20261214u);
        // Completes every row (VAT columns, amounts registered) as typing would.
        ToolMgr::GetMsgMgr()->ClearList(true);
        logic->RecheckAll();
        std::printf("generated: difference '%s', %d messages\n",
                    qPrintable(logic->GetDatiBaseConta().DifferenzaMovimenti),
                    ToolMgr::GetMsgMgr()->GetMessageCount());
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 3;
        manager->Release(document, false);
        // The generator's memory, freed, would stay resident beside the book opened below and
        // count in its figure.
        malloc_trim(0);
    }

    KivCartella *document = nullptr;
    const double openMs = bench::MedianMs(kRuns, [&]() {
        if (document)
            manager->Release(document, false);
        document = manager->ApriFile(path, QString(), false, false, false, false, true);
    });
    auto *logic = document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    if (!logic)
        return 4;
    if (repeat) {
        logic->RecheckAll();
        ReportSempliceOpzioni reportOptions(document);
        ReportSemplice simple(logic, &reportOptions);
        // The digest is made of one run more, outside the timing and the counting.
        QByteArray digest;
        double ms = 0;
        double fastest = 0;
        for (int run = 0; run <= repeatRuns; ++run) {
            const bool last = run == repeatRuns;
            QElapsedTimer timer;
            timer.start();
            if (!last)
                BENCH_START_COUNTING();
            if (phase == QLatin1String("report")) {
                Report::DocumentNode report;
                Report::CssStyleSheet styles;
                simple.Crea(&report, &styles, {0, 0, 0, 0});
                if (!last)
                    BENCH_STOP_COUNTING();
                if (last)
                    digest = ReportDigest(report) + ' ' + RowsDigest(simple.GetVoci());
            } else {
                JournalTransactions builder(logic);
                builder.Param().addOpeningAmounts = true;
                builder.Param().addTransactions = true;
                builder.Param().addAccountInfo = true;
                builder.CreateJournal(logic);
                if (!last)
                    BENCH_STOP_COUNTING();
                if (last)
                    digest = RowsDigest(builder.GetRighe());
            }
            if (!last) {
                const double runMs = double(timer.nsecsElapsed()) / 1e6;
                ms += runMs;
                fastest = run == 0 ? runMs : std::min(fastest, runMs);
            }
        }
        std::printf("%s x%d on %d transactions: %.0f ms each, fastest %.0f ms, digest %s\n",
                    qPrintable(phase), repeatRuns, kTransactions, ms / repeatRuns, fastest,
                    digest.constData());
        manager->Release(document, false);
        DeleteAppGlobals();
        return 0;
    }
    const auto recheck = bench::MedianWallCpu(kRuns, [&]() { logic->RecheckAll(); });
    const long resident = bench::StatusKb("VmRSS");
    const double recalcMs = bench::MedianMs(kRuns, [&]() { logic->Recalculate(); });
    QHash<QString, int> uses;
    QString busiest;
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < moves.GetCount(); ++i) {
        const QString category = moves.At(i).GetCampo(CashTransactions::Category);
        if (++uses[category] > uses.value(busiest))
            busiest = category;
    }
    int cardRows = 0;
    const auto card = bench::MedianWallCpu(kRuns, [&]() {
        SchedaConto_Parametri params;
        params.csConto = busiest;
        KDTabDati *table = logic->CallBuildAccountCard(params);
        cardRows = table ? table->GetRowCount() : -1;
    });
    int journalRows = 0;
    QByteArray journalDigest;
    const auto journal = bench::MedianWallCpu(kRuns, [&]() {
        JournalTransactions builder(logic);
        builder.Param().addOpeningAmounts = true;
        builder.Param().addTransactions = true;
        builder.CreateJournal(logic);
        journalRows = builder.GetRighe().GetCount();
    });
    {
        JournalTransactions builder(logic);
        builder.Param().addOpeningAmounts = true;
        builder.Param().addTransactions = true;
        builder.CreateJournal(logic);
        journalDigest = RowsDigest(builder.GetRighe());
    }
    // The income and expense report, journal included; the journal above is its larger part.
    ReportSempliceOpzioni reportOptions(document);
    ReportSemplice simple(logic, &reportOptions);
    bool made = true;
    QByteArray reportDigest;
    const auto simpleReport = bench::MedianWallCpu(kRuns, [&]() {
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        made = simple.Crea(&report, &styles, {0, 0, 0, 0}) && made;
    });
    {
        Report::DocumentNode report;
        Report::CssStyleSheet styles;
        simple.Crea(&report, &styles, {0, 0, 0, 0});
        reportDigest = ReportDigest(report) + ' ' + RowsDigest(simple.GetVoci());
    }
    std::printf("transactions %d, accounts %d, categories %d\n", kTransactions, kAccounts,
                kCategories);
    std::printf("open %.0f ms, recheck %.0f ms (processor %.0f ms), recalculate %.1f ms, "
                "resident %ld kB (peak %ld kB)\n",
                openMs, recheck.first, recheck.second, recalcMs, resident, bench::StatusKb("VmHWM"));
    std::printf("card of %s: %.0f ms (processor %.0f ms), %d rows; journal: %.0f ms "
                "(processor %.0f ms), %d rows\n",
                qPrintable(busiest), card.first, card.second, cardRows, journal.first,
                journal.second, journalRows);
    std::printf("income and expense report: %.0f ms (processor %.0f ms)%s, estate change %s, "
                "result %s\n",
                simpleReport.first, simpleReport.second, made ? "" : " (stopped)",
                qPrintable(simple.GetVariazionePatrimonio()), qPrintable(simple.GetRisultato()));
    std::printf("digests: journal %s, report %s\n", journalDigest.constData(),
                reportDigest.constData());
    std::printf("difference after recheck '%s'\n",
                qPrintable(logic->GetDatiBaseConta().DifferenzaMovimenti));
    manager->Release(document, false);
    DeleteAppGlobals();
    return 0;
}
