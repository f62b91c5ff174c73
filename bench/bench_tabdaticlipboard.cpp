// The table view's clipboard and style commands on a large book: every row of the
// Transactions table of bigledger.h's book (100,000 transactions) copied to the clipboard and
// pasted into the empty Transactions table of a second book; then a change of the default
// row style with the zoom at 120 % and the zoom at 140 %, as a view redoes its row heights and
// column widths. Prints milliseconds (the paste and the style changes once each: they change
// the book; the copy as the median of three runs). Run offscreen:
//
//   QT_QPA_PLATFORM=offscreen bench_tabdaticlipboard
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "impostazionibase.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "tabdatiview.h"
#include "areaselezione.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMimeData>

#include <cstdio>

namespace {

KivCartella *NewBook()
{
    ParametriNuovoFile params(IdApplicazione(100, 130, 100));
    params.decimaliImporti = 2;
    return ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
}

// Checksums of the clipboard's formats, to compare the texts of two builds byte for byte.
void PrintClipboardSums(const char *what)
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    std::printf("%s:", what);
    for (const QString &format : mime->formats()) {
        const QByteArray sum =
            QCryptographicHash::hash(mime->data(format), QCryptographicHash::Md5).toHex();
        std::printf(" %s=%s", qPrintable(format), sum.left(12).constData());
    }
    std::printf("\n");
}

double Ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();

    KivCartella *source = NewBook();
    KivCartella *target = NewBook();
    auto *sourceLogic = source ? qobject_cast<ContDoppia *>(source->GetAction()) : nullptr;
    auto *targetLogic = target ? qobject_cast<ContDoppia *>(target->GetAction()) : nullptr;
    if (!sourceLogic || !targetLogic)
        return 1;
    bigledger::Fill(sourceLogic);
    bigledger::Fill(targetLogic);
    targetLogic->GetTabMovimenti()->SetRighe(bigledger::Rows({}));
    targetLogic->Recalculate();

    KivTableModel from(sourceLogic->GetTabMovimenti());
    KivTableModel into(targetLogic->GetTabMovimenti());
    const int lastColumn = from.columnCount() - 1;
    const double copyMs = bench::MedianMs(3, [&] {
        from.CopyToClipboard(0, from.getLastVisibleRow(), 0, lastColumn);
    });
    PrintClipboardSums("copied");
    QElapsedTimer timer;
    timer.start();
    QModelIndex last;
    into.PasteFromClipboard(into.index(0, into.NextVisibleColumn(-1)), AreaSelezione(), &last,
                            false);
    const double pasteMs = Ms(timer);
    std::printf("copy %d rows: %.0f ms\n", from.getLastVisibleRow(), copyMs);
    std::printf("paste into the empty table: %.0f ms (%d rows now)\n", pasteMs,
                targetLogic->GetTabMovimenti()->GetRowCount());
    into.CopyToClipboard(0, into.getLastVisibleRow(), 0, into.columnCount() - 1);
    PrintClipboardSums("pasted rows copied again");

    ImpostazioniBase *settings = GetImpostazioniBase();
    TabDatiView view(sourceLogic->GetTabMovimenti());
    view.resize(1200, 800);
    for (const int zoom : {120, 140}) {
        if (settings)
            settings->Zoom = zoom;
        DatiBaseCartella data = source->GetDatiBase();
        data.stileDefault = data.stileDefault == 120 ? 100 : 120;
        timer.restart();
        source->SetDatiBase(data, nullptr);
        view.defaultFontChanged();
        std::printf("default style change at zoom %d: %.0f ms\n", zoom, Ms(timer));
    }

    ToolMgr::GetCartMgr()->Release(source, false);
    ToolMgr::GetCartMgr()->Release(target, false);
    DeleteAppGlobals();
    return 0;
}
