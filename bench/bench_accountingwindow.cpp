// The accounting window's commands on a large book (bigledger.h: 1,000 accounts, 100,000
// transactions), saved and opened again so that they run on a loaded document shown in its
// window: the full recheck command, and the account card of the book's busiest account (given
// the id "330000") shown through the window's card command without its dialog, and of that the
// setting of the card's columns and widths (its amounts measured). Prints the median of several
// runs in milliseconds; the program's own limits are 8000 ms and 6000 ms.
#include "appglobals.h"
#include "benchutil.h"
#include "bigledger.h"
#include "columnids.h"
#include "contabasewindow.h"
#include "contdoppia.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivclock.h"
#include "msgmgr.h"
#include "schedaconto_parametri.h"
#include "tabdatiview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 3;
const QString CardAccount = QStringLiteral("330000");

// The account the most transaction rows post to, debit or credit.
QString BusiestAccount(const KDTabDati *transactions)
{
    QHash<QString, int> counts;
    const ListaRighe &rows = transactions->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        for (int column : {kiv::col::Transactions::AccountDebit,
                           kiv::col::Transactions::AccountCredit}) {
            const QString id = rows.At(i).GetCampo(column);
            if (!id.isEmpty())
                ++counts[id];
        }
    }
    QString busiest;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (busiest.isEmpty() || it.value() > counts.value(busiest) ||
            (it.value() == counts.value(busiest) && it.key() < busiest))
            busiest = it.key();
    }
    return busiest;
}

// The id in every cell of the columns that hold it.
void RenameInColumns(KDTabDati *table, const QVector<int> &columns, const QString &from,
                     const QString &to)
{
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        bool changed = false;
        for (int column : columns) {
            if (row.GetCampo(column) == from) {
                row.SetCampo(column, to);
                changed = true;
            }
        }
        if (changed)
            rows.SetRiga(i, row);
    }
    table->SetRighe(rows);
}

} // namespace

int main(int argc, char *argv[])
{
    kiv::PinLocalTimeZone();
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CreateAppGlobals())
        return 1;
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
    ContaBaseWindow::Register();
    KivCartMgr *manager = ToolMgr::GetCartMgr();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bigledger.ac2"));
    QString busiest;
    int busiestRows = 0;
    {
        ContDoppia *logic = bigledger::NewBook();
        if (!logic)
            return 1;
        KivCartella *document = logic->GetDocument();
        busiest = BusiestAccount(logic->GetTabMovimenti());
        RenameInColumns(logic->GetTabConti(), {kiv::col::Accounts::Account}, busiest, CardAccount);
        RenameInColumns(logic->GetTabMovimenti(),
                        {kiv::col::Transactions::AccountDebit,
                         kiv::col::Transactions::AccountCredit},
                        busiest, CardAccount);
        const ListaRighe &rows = logic->GetTabMovimenti()->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i)
            busiestRows += rows.At(i).GetCampo(kiv::col::Transactions::AccountDebit) == CardAccount ||
                                   rows.At(i).GetCampo(kiv::col::Transactions::AccountCredit) ==
                                       CardAccount
                               ? 1
                               : 0;
        logic->RecheckAll();
        logic->WritePrintSettings();
        if (!FileCartella::SaveAs(*document, path, false, false))
            return 2;
        manager->Release(document, false);
    }

    QMdiArea area;
    area.resize(1200, 800);
    KDWindowMangager windows(&area);
    QElapsedTimer timer;
    timer.start();
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    auto *window = opened ? qobject_cast<ContaBaseWindow *>(windows.showKivWindow(opened)) : nullptr;
    const double openMs = timer.nsecsElapsed() / 1e6;
    if (!window)
        return 3;
    manager->Release(opened, false);
    ContBase *cont = window->GetContBase();

    const double recheckMs = bench::MedianMs(kRuns, [&] {
        ToolMgr::GetMsgMgr()->ClearList(false);
        window->RicontrollaContabilita();
    });

    SchedaConto_Parametri params = cont->GetDatiBaseConta().schedaContoTutte;
    params.listaConti.Svuota();
    params.listaConti.AggiungiVoce(CardAccount);
    cont->DatiBaseConta().schedaContoTutte = params;
    bool shown = true;
    const double cardMs = bench::MedianMs(kRuns, [&] { shown = shown && window->SchedaContoVisualizza(0); });
    KDTabDati *card = cont->GetTabSchedaConto();
    // The part of showing the card that sets its columns' widths, its amounts measured.
    TabDatiView *cardView = window->currentTabDatiView();
    const double widthsMs = cardView && cardView->GetUnit() == card
                                ? bench::MedianMs(kRuns, [&] { cardView->aggiornaViste(); })
                                : -1;

    std::printf("accounting window on %d accounts, %d transactions (opened and shown in %.1f ms)\n",
                cont->GetTabConti()->GetRowCount(), cont->GetTabMovimenti()->GetRowCount(), openMs);
    std::printf("  Recheck accounting command  %9.1f ms  (limit 8000 ms)\n", recheckMs);
    std::printf("  Account card \"%s\"         %9.1f ms  (limit 6000 ms)\n", qPrintable(CardAccount),
                cardMs);
    std::printf("  card of account %s (now %s): %d transaction rows, card table %d rows%s\n",
                qPrintable(busiest), qPrintable(CardAccount), busiestRows,
                card ? card->GetRowCount() : 0, shown ? "" : ", NOT SHOWN");
    std::printf("  its columns and widths set  %9.1f ms\n", widthsMs);

    opened->SetModified(false);
    windows.closeAllSubWindows();
    DeleteAppGlobals();
    return shown ? 0 : 4;
}
