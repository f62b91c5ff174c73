// The import of a large text table of transactions: the 100,000 transactions of the book of
// bigledger.h written as a TAB-separated text with a header line, imported into a new book
// with the same chart (options accepted unchanged, rows completed). Prints the time of the
// reading, of the mapping and conversion, of the completion and of the append with its
// postings, then of the whole import in one run, and the peak memory. Target: under 3000 ms
// for the whole import.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contatext.h"
#include "contdoppia.h"
#include "defstrutdatiexport.h"
#include "importamov.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "listacontcampo.h"
#include "msgmgr.h"
#include "tipodefcampo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The input columns of the table that some row fills, as a text table with their XML names.
bool WriteText(KDTabDati *table, const QString &path)
{
    const StruVista &columns = table->GetStruttura().GetColonne();
    const ListaRighe &rows = table->GetRighe();
    QVector<int> ids;
    QStringList header;
    for (int c = 0; c < columns.GetCount(); ++c) {
        const TipoDefCampo &definition = columns.At(c);
        if (definition.SystemProtected || definition.XmlName.isEmpty())
            continue;
        bool used = false;
        for (int r = 0; r < rows.GetCount() && !used; ++r)
            used = !rows.At(r).GetCampo(definition.Number).isEmpty();
        if (!used)
            continue;
        ids.append(definition.Number);
        header << definition.XmlName;
    }
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 0; r < rows.GetCount(); ++r) {
        QStringList cells;
        for (int id : ids)
            cells << rows.At(r).GetCampo(id);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

double Ms(QElapsedTimer &timer)
{
    const double ms = timer.nsecsElapsed() / 1e6;
    timer.restart();
    return ms;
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
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transactions.txt"));
    {
        ContDoppia *source = bigledger::NewBook();
        if (!source || !WriteText(source->GetTabMovimenti(), path))
            return 2;
        manager->Release(source->GetDocument(), false);
    }

    // The steps one by one.
    double readMs = 0;
    double convertMs = 0;
    double completeMs = 0;
    double appendMs = 0;
    int rows = 0;
    {
        ContDoppia *logic = bigledger::NewBook(20261213, 0);
        if (!logic)
            return 3;
        KDTabDati *table = logic->GetTabMovimenti();
        ImportaMov importer(logic, path, false);
        QElapsedTimer timer;
        timer.start();
        ListaContCampo text;
        if (!importer.LeggiTesto(text))
            return 4;
        readMs = Ms(timer);
        ContCampo mapping;
        MappaIntestazioni(table, text, mapping);
        ConvertiInRighe(text, mapping, importer.righe);
        ConvertiValoriRighe(table, 1, importer.righe);
        convertMs = Ms(timer);
        logic->NotifyRowsChanged(table->GetId(), importer.righe);
        completeMs = Ms(timer);
        logic->GetDocument()->AppendRows(table, importer.righe, true,
                                         ContaText(ContaText::UNDO_IMPORTAMOVIMENTI));
        appendMs = Ms(timer);
        rows = table->GetRowCount();
        manager->Release(logic->GetDocument(), false);
    }

    // The whole import as the command runs it, without the dialog.
    double wholeMs = 0;
    int imported = 0;
    {
        ContDoppia *logic = bigledger::NewBook(20261213, 0);
        if (!logic)
            return 5;
        const int before = logic->GetTabMovimenti()->GetRowCount();
        QElapsedTimer timer;
        timer.start();
        {
            ImportaMov importer(logic, path, false);
            if (!importer.ImportaMovimenti(false))
                return 6;
        }
        wholeMs = Ms(timer);
        imported = logic->GetTabMovimenti()->GetRowCount() - before;
        manager->Release(logic->GetDocument(), false);
    }

    std::printf("import of %d transactions (%d in the step run)\n", imported, rows);
    std::printf("  read text            %8.1f ms\n", readMs);
    std::printf("  map and convert      %8.1f ms\n", convertMs);
    std::printf("  completion           %8.1f ms\n", completeMs);
    std::printf("  append and postings  %8.1f ms\n", appendMs);
    std::printf("  whole import         %8.1f ms (target < 3000 ms)\n", wholeMs);
    std::printf("  peak memory          %8ld kB\n", bench::StatusKb("VmHWM"));
    DeleteAppGlobals();
    return 0;
}
