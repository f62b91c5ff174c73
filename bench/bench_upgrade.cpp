// Opening a large book written by an old version, and the account cards of a whole chart for
// printing. The book is bigledger.h's (about 1,000 accounts, 100,000 transactions in francs and
// dollars, with VAT), saved once, then copied with the saving version in its header and
// records rewritten to 5.0.0 so that every upgrade step group runs inside the open; the old
// copy also holds the enhanced-report settings of version 6, which the upgrade converts.
// Prints the medians of five runs in milliseconds: the open of the current file, the open of
// the old one (the open's limit is 6000 ms), and PreparePrintData over the cards of 1,000
// accounts (all of them, with the accounts without transactions).
//
//   bench_upgrade            every figure
//   KIV_BENCH_RUNS=n, KIV_BENCH_CARDS=n   fewer runs or cards (one pass over the
//                                         transactions indexes them for all cards)
#include "benchutil.h"
#include "kivclock.h"
#include "appglobals.h"
#include "bigledger.h"
#include "classelistapreferiti.h"
#include "contdoppia.h"
#include "cprogrversion.h"
#include "filecartella.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "reportbilancioopzioni2_versione6.h"
#include "schedaconto_parametri.h"
#include "tiporiga.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <cstdio>

namespace {

// KIV_BENCH_RUNS overrides the number of runs.
int Runs()
{
    const int runs = qEnvironmentVariableIntValue("KIV_BENCH_RUNS");
    return runs > 0 ? runs : 5;
}

ContDoppia *LogicOf(KivCartella *document)
{
    return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
}

bool WriteBook(const QString &path)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    ContDoppia *logic = bigledger::NewBook();
    if (!logic)
        return false;
    KivCartella *document = logic->GetDocument();
    logic->WritePrintSettings();
    logic->RecheckAll();
    // The settings version 6 kept of the enhanced report by groups.
    document->EnsureSystemTable();
    ReportBilancioOpzioni2_Versione6 old(document);
    old.conData = true;
    old.csIntestazione3 = QStringLiteral("Bilancio");
    ClasseListaPreferiti list;
    list.SalvaFavorito(QStringLiteral("Bilancio"), old);
    list.SalvaInSyskey(document, QStringLiteral("ReportEnhancedGruppi"));
    const bool ok = FileCartella::SaveAs(*document, path, false, false);
    manager->Release(document, false);
    return ok;
}

// Records store texts as UTF-16 units, each complemented, little-endian.
QByteArray StoredText(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const quint16 unit = static_cast<quint16>(~c.unicode());
        out.append(static_cast<char>(unit & 0xFF));
        out.append(static_cast<char>(unit >> 8));
    }
    return out;
}

// A copy of the book whose last- and max-saved versions read 5.0.0.
bool WriteOldCopy(const QString &from, const QString &to)
{
    const QString current = GetProgramVersionString();
    const QString old = QStringLiteral("5.0.0");
    QFile in(from);
    if (current.size() != old.size() || !in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    if (!bytes.contains(StoredText(current)))
        return false;
    bytes.replace(StoredText(current), StoredText(old));
    QFile out(to);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(bytes) == bytes.size();
}

double OpenMs(const QString &path, QString *lastSaved)
{
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    QElapsedTimer timer;
    timer.start();
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (!LogicOf(opened))
        return -1;
    if (lastSaved)
        *lastSaved = opened->GetVersionLastSaved();
    manager->Release(opened, false);
    return ms;
}

// KIV_BENCH_CARDS overrides the number of account cards.
int Cards()
{
    const int cards = qEnvironmentVariableIntValue("KIV_BENCH_CARDS");
    return cards > 0 ? cards : 1000;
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
    QTemporaryDir dir;
    const QString book = dir.filePath(QStringLiteral("bigledger.ac2"));
    const QString oldBook = dir.filePath(QStringLiteral("bigledger-5.0.0.ac2"));
    QElapsedTimer written;
    written.start();
    if (!WriteBook(book) || !WriteOldCopy(book, oldBook))
        return 2;
    std::fprintf(stderr, "books written in %.1f ms\n", written.nsecsElapsed() / 1e6);

    QVector<double> current, old, print;
    QString oldVersion;
    for (int run = 0; run < Runs(); ++run) {
        current.append(OpenMs(book, nullptr));
        old.append(OpenMs(oldBook, &oldVersion));
        std::fprintf(stderr, "run %d: open %.1f ms, old open %.1f ms\n", run, current.last(),
                     old.last());
        ToolMgr::GetMsgMgr()->ClearList(false);
    }
    if (current.contains(-1) || old.contains(-1))
        return 3;

    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *opened = manager->ApriFile(book, QString(), false, false, false, false, true);
    ContDoppia *logic = LogicOf(opened);
    if (!logic)
        return 3;
    logic->RecheckAll();
    const ListaRighe &accounts = logic->GetTabConti()->GetRighe();
    int cards = 0, rows = 0;
    for (int run = 0; run < Runs(); ++run) {
        SchedaConto_Parametri params;
        cards = 0;
        for (int r = 0; r < accounts.GetCount() && cards < Cards(); ++r) {
            const QString id = accounts.At(r).GetCampo(1011);
            // The chart's ids are unique: each gives one card.
            if (!id.isEmpty()) {
                params.listaConti.AggiungiVoce(id);
                ++cards;
            }
        }
        params.includiContiSenzaMovimenti = true;
        QElapsedTimer timer;
        timer.start();
        const KDTabDati *table = logic->PreparePrintData(params);
        print.append(timer.nsecsElapsed() / 1e6);
        std::fprintf(stderr, "run %d: print data %.1f ms\n", run, print.last());
        rows = table ? table->GetRowCount() : -1;
    }
    manager->Release(opened, false);

    using bench::Median;
    std::printf("book %.1f MB; median of %d runs, wall ms\n", QFile(book).size() / 1e6, Runs());
    std::printf("  open, current version       %9.1f\n", Median(current));
    std::printf("  open, saved by %s        %9.1f  (limit 6000; upgrade %.1f)\n",
                qPrintable(oldVersion), Median(old), Median(old) - Median(current));
    std::printf("  PreparePrintData, %d cards %9.1f  (%d rows)\n", cards, Median(print), rows);
    DeleteAppGlobals();
    return 0;
}
