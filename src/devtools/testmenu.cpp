#include "testmenu.h"

#include "appglobals.h"
#include "apptext.h"
#include "columnids.h"
#include "contdoppia.h"
#include "gruppoundo.h"
#include "kdtabdati.h"
#include "kdwindowmangager.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdatawindow.h"
#include "msgmgr.h"
#include "operazioneundo.h"
#include "storiaundo.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"
#include "waittool.h"
#include "waittooloperation.h"

#include <QAction>

#include <memory>

namespace {

// The cells of the Totals table that hold the accounting's result: total expenses and the
// difference that should be zero.
constexpr int kTotalExpensesRow = 3;
constexpr int kDifferenceRow = 6;

} // namespace

TestMenu::TestMenu(KDWindowMangager *windowManager, QWidget *parent)
    : QMenu(parent), m_windowManager(windowManager)
{
    setTitle(QStringLiteral("Test"));
    QAction *fill = addAction(QStringLiteral("Riempi importi moneta mancanti"));
    connect(fill, &QAction::triggered, this, &TestMenu::toolRiempiImportiMonetaMancanti);
}

QString TestMenu::DifferenceMessage()
{
    return QStringLiteral("Vi è una differenza del risultato contabile dopo l'inserimento degli "
                          "importi in moneta.");
}

void TestMenu::testConta() {}
void TestMenu::testCompare() {}
void TestMenu::testAnalizzaTraduzioni() {}
void TestMenu::testAnalizzaTraduzioniAffiancate() {}
void TestMenu::testAnalizzaErroriTraduzioni() {}
void TestMenu::testEsempiCfg() {}
void TestMenu::testConvertiEsempi() {}
void TestMenu::testApplicaScript() {}
void TestMenu::testSpareOne() {}
void TestMenu::testSpareTwo() {}

void TestMenu::toolRiempiImportiMonetaMancanti()
{
    using namespace kiv::col;
    KivDataWindow *window = m_windowManager ? m_windowManager->currentKivWindow() : nullptr;
    KivCartella *document = window ? window->GetCartella() : nullptr;
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    if (!document || !manager)
        return;
    // Held for the run, so that nothing the recheck or a message does can close it under us.
    document->IncRefCount();
    auto group = std::make_unique<GruppoUndo>(document, AppText(AppText::UNDO_MODIFICA));

    auto *logic = qobject_cast<ContDoppia *>(document->GetAction());
    KDTabDati *moves = logic ? logic->GetTabMovimenti() : nullptr;
    KDTabDati *totals = logic ? logic->GetTabTotali() : nullptr;
    // Only a book with several currencies has amounts in currency to fill; in any other book
    // the column would receive values nobody sees.
    if (logic && moves && totals && logic->GetDatiBaseConta().MultiValuta) {
        const QString base = logic->GetDatiBaseConta().DivisaBase;
        QString expensesBefore;
        QString differenceBefore;
        totals->GetCampo(kTotalExpensesRow, Totals::Balance, expensesBefore);
        totals->GetCampo(kDifferenceRow, Totals::Balance, differenceBefore);

        WaitToolOperation progress(QStringLiteral("Riempi importi moneta mancanti"),
                                   moves->GetRowCount());
        for (int i = 0; i < moves->GetRowCount(); ++i) {
            TipoRiga row;
            moves->GetRiga(i, row);
            TipoMovDoppia record;
            logic->ReadTransactionRow(i, row, record);
            if (record.amountCurrency.isEmpty() && !record.amount.isEmpty() &&
                record.currency.isEmpty()) {
                const bool foreignAccount =
                    (!record.debitCurrency.isEmpty() && record.debitCurrency != base) ||
                    (!record.creditCurrency.isEmpty() && record.creditCurrency != base);
                OperazioneUndo *operation =
                    group->AddOperation(OperazioneUndo::RIGHE_MODIFICATE, moves, i, 1);
                operation->SetTableModified(moves->IsModified());
                operation->AddSavedRow(row, i);
                // The row is replaced with the one cell changed. Through the cell setter the
                // accounting would complete the row as it does a typed cell: the amount in
                // currency would recompute the amount from a rate the row does not have, and
                // clear it.
                TipoRiga changed = row;
                if (foreignAccount)
                    changed.SetCampo(Transactions::ExchangeCurrency, base);
                else
                    changed.SetCampo(Transactions::AmountCurrency, record.amount);
                moves->SetRiga(i, changed);
            }
            WaitTool *tool = WaitTool::Instance();
            if (tool && !tool->Step(1))
                break;
        }

        logic->RecheckAll();

        QString expensesAfter;
        QString differenceAfter;
        totals->GetCampo(kTotalExpensesRow, Totals::Balance, expensesAfter);
        totals->GetCampo(kDifferenceRow, Totals::Balance, differenceAfter);
        if (expensesAfter != expensesBefore || differenceAfter != differenceBefore) {
            if (MsgMgr *messages = ToolMgr::GetMsgMgr()) {
                messages->SetMsgDisplay(true);
                messages->AddMessageText(DifferenceMessage(), document);
            }
        }
        progress.End();
    }

    // A run that changed nothing leaves no step: the history refuses an empty group.
    document->GetStoriaUndo().AddGroup(group.release());
    // The window still holds the document, so this only gives back the run's own hold.
    manager->Release(document, false);
}
