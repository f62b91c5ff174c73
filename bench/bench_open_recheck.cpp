// The daily work on a large book, phase by phase: open the file through the document manager,
// recheck it, read every account balance, build the journal and its table, edit one amount and
// recalculate, save. The book is bigledger.h's (about 1,000 accounts, 100,000 transactions in
// francs and dollars, with VAT), saved once and opened again. Prints the median of five runs
// of each phase in milliseconds and the resident memory after the first open and recheck.
//
//   bench_open_recheck                      every phase, medians
//   bench_open_recheck --write BOOK [LEDGER BALANCES]
//        saves the book; with LEDGER also writes it as a plain-text ledger journal, and
//        BALANCES receives "account<TAB>balance" after a recheck for the accounts that no VAT
//        or currency row touches (those two programs compute alike)
//   bench_open_recheck --open BOOK          one open and recheck, for /usr/bin/time
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "cdecimal.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "journaltransactions.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kRuns = 5;

// Kilobytes from /proc/self/status: "VmRSS" now, "VmHWM" the peak.
long StatusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

ContDoppia *LogicOf(KivCartella *document)
{
    return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
}

bool WriteBook(const QString &path)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ParametriNuovoFile params(IdApplicazione(100, 130, 100));
    params.decimaliImporti = 2;
    params.decimaliImportiDivisa = 2;
    KivCartella *document = manager->CreaKivCartella(params, false);
    ContDoppia *logic = LogicOf(document);
    if (!logic)
        return false;
    bigledger::Fill(logic);
    logic->WritePrintSettings();
    logic->RecheckAll();
    const bool ok = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return ok;
}

QString Ledger(const QString &amount)
{
    return amount.isEmpty() ? QStringLiteral("0.00") : amount;
}

// The book as a ledger journal: one opening entry per account with an opening, one entry per
// transaction, dollars at the rate of the book. VAT is not split off: the accounts it touches
// are left out of the comparison.
bool WriteLedger(ContDoppia *logic, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const QString basic = logic->GetDatiBaseConta().DivisaBase;
    QHash<QString, QString> rates;
    const ListaRighe &rateRows = logic->GetTabCambi()->GetRighe();
    for (int r = 0; r < rateRows.GetCount(); ++r)
        rates.insert(rateRows.At(r).GetCampo(1010), rateRows.At(r).GetCampo(1014));
    const auto posting = [&](const QString &account, const QString &amount,
                             const QString &currency) {
        out << "    A" << account << "  " << amount << ' ' << currency;
        if (currency != basic)
            out << " @ " << rates.value(currency) << ' ' << basic;
        out << '\n';
    };
    const ListaRighe &accounts = logic->GetTabConti()->GetRighe();
    for (int r = 0; r < accounts.GetCount(); ++r) {
        const TipoRiga &row = accounts.At(r);
        const QString opening = row.GetCampo(1051);
        if (row.GetCampo(1011).isEmpty() || opening.isEmpty())
            continue;
        out << "2024/01/01 Opening\n";
        posting(row.GetCampo(1011), opening, row.GetCampo(1050));
        out << "    Equity:Opening\n\n";
    }
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int r = 0; r < moves.GetCount(); ++r) {
        const TipoRiga &row = moves.At(r);
        const QString date = row.GetCampo(1010);
        out << date.left(4) << '/' << date.mid(4, 2) << '/' << date.mid(6, 2) << ' '
            << row.GetCampo(1012) << '\n';
        const QString currency = row.GetCampo(1370);
        const QString amount = Ledger(row.GetCampo(1371));
        posting(row.GetCampo(1350), amount, currency);
        posting(row.GetCampo(1351), QLatin1Char('-') + amount, currency);
        out << '\n';
    }
    out.flush();
    return file.error() == QFileDevice::NoError;
}

// Balances after the recheck of the accounts kept in the basic currency that no row with a
// VAT code or another currency touches, nor any VAT code posts to.
bool WriteBalances(ContDoppia *logic, const QString &path)
{
    const QString basic = logic->GetDatiBaseConta().DivisaBase;
    QSet<QString> touched = {logic->GetDatiBaseConta().ContoUtiliDiCambio,
                             logic->GetDatiBaseConta().ContoPerditeDiCambio};
    const ListaRighe &codes = logic->GetTabCodiciIva()->GetRighe();
    for (int r = 0; r < codes.GetCount(); ++r)
        touched.insert(codes.At(r).GetCampo(1017));
    const ListaRighe &moves = logic->GetTabMovimenti()->GetRighe();
    for (int r = 0; r < moves.GetCount(); ++r) {
        const TipoRiga &row = moves.At(r);
        if (!row.GetCampo(1111).isEmpty() || row.GetCampo(1370) != basic) {
            touched.insert(row.GetCampo(1350));
            touched.insert(row.GetCampo(1351));
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&file);
    const ListaRighe &accounts = logic->GetTabConti()->GetRighe();
    int written = 0;
    for (int r = 0; r < accounts.GetCount(); ++r) {
        const TipoRiga &row = accounts.At(r);
        const QString id = row.GetCampo(1011);
        if (id.isEmpty() || touched.contains(id) || row.GetCampo(1050) != basic)
            continue;
        out << 'A' << id << '\t' << Ledger(row.GetCampo(1025)) << '\n';
        ++written;
    }
    out.flush();
    std::printf("%d accounts to compare, %d left out\n", written,
                int(accounts.GetCount()) - written);
    return file.error() == QFileDevice::NoError;
}

int Write(const QStringList &args)
{
    const QString book = args.value(0);
    if (book.isEmpty() || !WriteBook(book))
        return 2;
    if (args.size() < 3)
        return 0;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    logic->RecheckAll();
    const bool ok = WriteLedger(logic, args.at(1)) && WriteBalances(logic, args.at(2));
    manager->Release(opened, false);
    return ok ? 0 : 4;
}

int OpenOnce(const QString &book)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QElapsedTimer timer;
    timer.start();
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    const double openMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    logic->RecheckAll();
    std::printf("open %.1f ms, recheck %.1f ms, resident %ld kB (peak %ld kB)\n", openMs,
                timer.nsecsElapsed() / 1e6, StatusKb("VmRSS"), StatusKb("VmHWM"));
    manager->Release(opened, false);
    return 0;
}

int AllPhases()
{
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("bigledger.ac2"));
    if (!WriteBook(book))
        return 2;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QVector<double> open, recheck, balances, journal, journalTable, edit, recalc, save;
    long residentKb = -1;
    int accounts = 0, transactions = 0, journalRows = 0;
    QString difference;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
        ContDoppia *logic = LogicOf(opened);
        if (!logic)
            return 3;
        open.append(timer.nsecsElapsed() / 1e6);

        ToolMgr::GetMsgMgr()->ClearList(false);
        timer.restart();
        logic->RecheckAll();
        recheck.append(timer.nsecsElapsed() / 1e6);
        if (run == 0)
            residentKb = StatusKb("VmRSS");

        timer.restart();
        const ListaRighe &rows = logic->GetTabConti()->GetRighe();
        CDecimal total;
        for (int r = 0; r < rows.GetCount(); ++r)
            total += CDecimal(rows.At(r).GetCampo(1025));
        balances.append(timer.nsecsElapsed() / 1e6);
        accounts = rows.GetCount();
        transactions = logic->GetTabMovimenti()->GetRowCount();
        difference = logic->GetDatiBaseConta().DifferenzaDareAvere;

        {
            JournalTransactions builder(logic);
            builder.Param().addOpeningAmounts = true;
            builder.Param().addTransactions = true;
            builder.Param().addAccountInfo = true;
            timer.restart();
            builder.CreateJournal(logic);
            journal.append(timer.nsecsElapsed() / 1e6);
            journalRows = builder.GetRighe().GetCount();
            timer.restart();
            builder.CreateTable();
            journalTable.append(timer.nsecsElapsed() / 1e6);
        }

        // One amount of a transaction in francs changes, as a user's edit does.
        KDTabDati *moves = logic->GetTabMovimenti();
        int row = 0;
        while (row < moves->GetRowCount() && !moves->GetRighe().At(row).GetCampo(1111).isEmpty())
            ++row;
        QString amount = QStringLiteral("123.45");
        timer.restart();
        moves->SetCampo(row, 1371, amount);
        edit.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        logic->Recalculate();
        recalc.append(timer.nsecsElapsed() / 1e6);

        const QString copy = dir.filePath(QStringLiteral("saved%1.ac2").arg(run));
        timer.restart();
        const bool saved = FileCartella::SaveAs(*opened, copy, false, false);
        save.append(timer.nsecsElapsed() / 1e6);
        manager->Release(opened, false);
        if (!saved)
            return 4;
    }
    using bench::Median;
    std::printf("book of %d account rows, %d transactions, %.1f MB; median of %d runs\n",
                accounts, transactions, QFile(book).size() / 1e6, kRuns);
    std::printf("  open            %9.1f ms  (target 200)\n", Median(open));
    std::printf("  RecheckAll      %9.1f ms  (target 150)\n", Median(recheck));
    std::printf("  read balances   %9.1f ms\n", Median(balances));
    std::printf("  journal build   %9.1f ms  (%d rows)\n", Median(journal), journalRows);
    std::printf("  journal table   %9.1f ms  (build plus table target 300)\n",
                Median(journalTable));
    std::printf("  edit one amount %9.1f ms\n", Median(edit));
    std::printf("  Recalculate     %9.1f ms  (target 5)\n", Median(recalc));
    std::printf("  save            %9.1f ms  (target 250)\n", Median(save));
    std::printf("  resident after open and recheck %ld kB, peak %ld kB\n", residentKb,
                StatusKb("VmHWM"));
    std::printf("  difference debit-credit: %s\n", qPrintable(difference));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // As the program does at start-up.
    kiv::PinLocalTimeZone();
    QCoreApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    QStringList args = app.arguments().mid(1);
    int result = 0;
    if (args.value(0) == QLatin1String("--write"))
        result = Write(args.mid(1));
    else if (args.value(0) == QLatin1String("--open"))
        result = OpenOnce(args.value(1));
    else
        result = AllPhases();
    DeleteAppGlobals();
    return result;
}
