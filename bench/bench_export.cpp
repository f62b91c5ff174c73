// The export of bench/bigledger.h's book of 100,000 transactions: the program's XML form of the
// Transactions table alone and of the whole document, and the text export of Transactions.
// Targets: under 1 s for each XML export (the file format saves the same book in about 0.3 s),
// under 0.5 s for the text. Each figure is the median of three runs, wall clock and this
// thread's processor time (the machine may be shared); the output goes to a file as the
// program writes it, through a temporary file that replaces the target at the end.
#include "appglobals.h"
#include "archiviato.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "convertto_parametri.h"
#include "convtotxt.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTextCodec>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRuns = 3;

qint64 RunDriver(ArchiviaTo &driver, const QString &name)
{
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || !driver.Esegui(file) || !file.commit())
        return -1;
    return QFileInfo(name).size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    CreateAppGlobals();
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContDoppia *ledger = bigledger::NewBook();
    if (!ledger) {
        std::fprintf(stderr, "cannot build the big book\n");
        return 1;
    }
    KivCartella *document = ledger->GetDocument();
    KDTabDati *transactions = document->GetTabDati(103);
    if (!transactions) {
        std::fprintf(stderr, "the book has no Transactions table\n");
        return 1;
    }

    // BENCH_EXPORT_KEEP=folder keeps a copy of each output there, written under a fixed clock,
    // so that the files of two builds can be compared byte for byte.
    const QString keep = qEnvironmentVariable("BENCH_EXPORT_KEEP");
    std::unique_ptr<kiv::ScopedFixedClock> clock;
    if (!keep.isEmpty()) {
        clock = std::make_unique<kiv::ScopedFixedClock>(
            QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)));
        QDir().mkpath(keep);
    }
    const auto kept = [&keep](const QString &name) {
        if (keep.isEmpty())
            return;
        const QString copy = QDir(keep).filePath(QFileInfo(name).fileName());
        QFile::remove(copy);
        QFile::copy(name, copy);
    };
    // The book as the user has it: rechecked once, so the calculated columns hold values.
    ledger->RecheckAll();
    QTemporaryDir folder;
    // BENCH_EXPORT_ONLY=table, document or text runs that export alone (for a profiler).
    const QByteArray only = qgetenv("BENCH_EXPORT_ONLY");
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only == name; };
    if (qEnvironmentVariableIsSet("BENCH_EXPORT_DETAIL")) {
        for (KivDataUnit *unit = document->NextDataUnit(nullptr); unit;
             unit = document->NextDataUnit(unit)) {
            if (unit->IsTabDati())
                std::printf("table %d %s: %d rows, stored rows %d\n", unit->GetId(),
                            qPrintable(unit->GetXmlName()),
                            static_cast<KDTabDati *>(unit)->GetRowCount(),
                            int(unit->IsPersistentRows()));
        }
    }
    // Part of the whole-document export: the document's file information, built by the
    // accounting's logic, as an export without a recheck of its own builds it.
    const double info = bench::MedianMs(kRuns, [&]() {
        if (wanted("document"))
            (void)document->BuildExportFileInfoTable(false);
    });
    qint64 tableBytes = 0;
    const auto table = bench::MedianWallCpu(kRuns, [&]() {
        if (!wanted("table"))
            return;
        ArchiviaToSingolaTabella driver(transactions, 2);
        driver.Opzioni()->ricalcolaTutto = false;
        tableBytes = RunDriver(driver, folder.filePath(QStringLiteral("table.xml")));
        kept(folder.filePath(QStringLiteral("table.xml")));
    });
    qint64 documentBytes = 0;
    const auto whole = bench::MedianWallCpu(kRuns, [&]() {
        if (!wanted("document"))
            return;
        ArchiviaToNormale driver(document, 2);
        driver.Opzioni()->ricalcolaTutto = false;
        documentBytes = RunDriver(driver, folder.filePath(QStringLiteral("document.xml")));
        kept(folder.filePath(QStringLiteral("document.xml")));
    });
    qint64 textBytes = 0;
    const auto text = bench::MedianWallCpu(kRuns, [&]() {
        if (!wanted("text"))
            return;
        const QString name = folder.filePath(QStringLiteral("table.txt"));
        QSaveFile file(name);
        if (!file.open(QIODevice::WriteOnly))
            return;
        QTextStream out(&file);
        out.setCodec(QTextCodec::codecForName("UTF-8"));
        ConvToTxt writer(ConvertTo_Parametri(6), 1);
        (void)writer.ScriviTabella(out, transactions, 0);
        out.flush();
        if (file.commit())
            textBytes = QFileInfo(name).size();
        kept(name);
    });

    std::printf("XML form of Transactions (%d rows): %.0f ms wall, %.0f ms cpu (%lld bytes)\n",
                transactions->GetRowCount(), table.first, table.second,
                static_cast<long long>(tableBytes));
    std::printf("XML form of the whole document: %.0f ms wall, %.0f ms cpu (%lld bytes), of "
                "which the file information alone %.0f ms\n",
                whole.first, whole.second, static_cast<long long>(documentBytes), info);
    std::printf("text export of Transactions: %.0f ms wall, %.0f ms cpu (%lld bytes)\n",
                text.first, text.second, static_cast<long long>(textBytes));
    ToolMgr::GetCartMgr()->Release(document, false);
    DeleteAppGlobals();
    const bool failed = (wanted("table") && tableBytes <= 0) ||
                        (wanted("document") && documentBytes <= 0) ||
                        (wanted("text") && textBytes <= 0);
    return failed ? 1 : 0;
}
