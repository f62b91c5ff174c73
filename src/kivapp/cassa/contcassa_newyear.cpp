/*
 * Carries account balances from one year to the next. CreateNewYear works on a copy of the book:
 * it empties Transactions, turns balances into openings, rechecks, and moves the year in saved
 * report headers. TakeBalancesFromFile instead refreshes the book already open from a previous
 * one, matching rows by account id, and can record an undo step first. In both, Categories receive
 * the prior balance but no opening, while Accounts receive both.
 */
#include "contcassa.h"

#include "appglobals.h"
#include "cdate.h"
#include "classelistapreferiti.h"
#include "columnids.h"
#include "contamsg.h"
#include "contatext.h"
#include "gruppoundo.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "msgmgr.h"
#include "reportsempliceopzioni.h"
#include "storiaundo.h"
#include "tableresetguard.h"
#include "tipocontincassa.h"
#include "tiporiga.h"

#include <QFileInfo>

#include <memory>

using namespace kiv::col;

namespace {

const QString kEnhancedSimple = QStringLiteral("ReportEnhancedSemplice");

} // namespace

ContCassa *ContCassa::CreateNewYear()
{
    auto *logic = qobject_cast<ContCassa *>(CreateNewYearCopy());
    if (!logic)
        return nullptr;
    if (KDTabDati *transactions = logic->GetTabMovimenti()) {
        kiv::TableResetGuard reset(transactions);
        // The guard lives only inside this block, so it is gone before the balances are touched.
        // The appended empty row keeps the table from being left without rows.
        transactions->SetRighe(ListaRighe());
        transactions->AppendEmptyRow();
    }
    // The balances must be moved before RecheckAll, because NewYearBalances removes the Balance
    // values and leaves them to be worked out again.
    NewYearBalances(logic->GetTabCategorie(), false);
    NewYearBalances(logic->GetTabConti(), true);
    logic->RecheckAll();
    logic->UpdateCompositionsForNewYear();
    return logic;
}

void ContCassa::NewYearBalances(KDTabDati *table, bool setOpening)
{
    if (!table)
        return;
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        TipoContiCassa record;
        // Read before the columns are removed below: the record supplies the old balance that is
        // written back as Prior and Opening.
        ReadAccountRow(table, i, row, record);
        for (const int column : {CashAccounts::Balance, CashAccounts::Opening, CashAccounts::Prior})
            row.RemoveCampo(column);
        // An account closing at 250.00 gets Prior 250.00 and Opening 250.00, a category at 250.00
        // only the Prior. Rows without an account id or without a balance just have the three
        // columns cleared.
        if (!record.account.isEmpty() && !record.balance.isEmpty()) {
            row.SetCampo(CashAccounts::Prior, record.balance);
            if (setOpening)
                row.SetCampo(CashAccounts::Opening, record.balance);
        }
        rows.SetRiga(i, row);
    }
    kiv::TableResetGuard reset(table);
    table->SetRighe(rows);
}

void ContCassa::TakeBalancesFromFile(ContCassa *previous, int tableId, bool recordUndo)
{
    if (!previous)
        return;
    const bool accounts = tableId == kiv::tab::Accounts;
    KDTabDati *source = accounts ? previous->GetTabConti() : previous->GetTabCategorie();
    KDTabDati *target = accounts ? m_tabConti : m_tabCategorie;
    if (!source || !target)
        return;
    // The book is open and may hold earlier edits of these rows: without a step of its own an
    // undo of one of them would quietly put back part of the old balances.
    if (KivCartella *document = recordUndo ? GetDocument() : nullptr) {
        StoriaUndo &history = document->GetStoriaUndo();
        if (history.IsRecording()) {
            auto step = std::make_unique<GruppoUndo>(
                document, ContaText(ContaText::UNDO_RIPRENDISALDIAPERTURA));
            // The table is recorded before its first change, so that the step holds the old
            // balances.
            document->RecordTableForUndo(step.get(), target, false, false);
            history.AddGroup(step.release());
        }
    }
    {
        ListaRighe rows = target->GetRighe();
        // Prior is emptied in whichever table is updated, Opening only for Accounts further down,
        // so an account missing from the previous book does not keep an old figure.
        rows.RemoveCampoAll(CashAccounts::Prior);
        kiv::TableResetGuard reset(target);
        target->SetRighe(rows);
    }
    if (accounts) {
        for (int i = 0; i < target->GetRowCount(); ++i) {
            if (target->GetRighe().At(i).GetCampo(CashAccounts::Opening).isEmpty())
                continue;
            QString empty;
            target->SetCampo(i, CashAccounts::Opening, empty);
        }
    }
    // Done before the FindRiga calls below, which look accounts up by id, because the rows were
    // replaced as a whole above.
    target->RebuildKeyIndexes(false);
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (int i = 0; i < source->GetRowCount(); ++i) {
        const TipoRiga row = source->GetRighe().At(i);
        TipoContiCassa record;
        previous->ReadAccountRow(source, i, row, record);
        if (record.account.isEmpty() || record.balance.isEmpty())
            continue;
        int found = -1;
        // An account of the previous book that does not exist here is reported and skipped. The
        // message carries row -1, as there is no target row to attach it to.
        if (!target->FindRiga(CashAccounts::Account, record.account, found) || found < 0) {
            if (messages)
                messages->AddMsgTextRow(ContaMsg(ContaMsg::CONTONONTR), record.account, target,
                                        -1, 0);
            continue;
        }
        QString prior = record.balance;
        target->SetCampo(found, CashAccounts::Prior, prior);
        if (accounts) {
            QString opening = record.balance;
            target->SetCampo(found, CashAccounts::Opening, opening);
        }
    }
    UpdateTotals(true);
}

void ContCassa::UpdateCompositionsForNewYear()
{
    if (KivCartella *document = GetDocument()) {
        const int year = CDate::GetAnno(GetDatiBaseConta().DataFine);
        const QString from = QString::number(year);
        const QString to = QString::number(year + 1);
        ClasseListaPreferiti list(document, kEnhancedSimple);
        const QStringList names = list.GetListaPreferitiContenuti();
        for (const QString &name : names) {
            ReportSempliceOpzioni options;
            if (!list.GetParametriDelPreferito(name, options))
                continue;
            options.periodo.Reset();
            // Without a year in the end date the headers keep their texts: replacing "0" by
            // "1" would change any number they hold.
            if (year > 0) {
                // With an end date in 2024, a header "Balance 2024" becomes "Balance 2025". Only
                // the first match in each text is replaced, so a header naming the year twice
                // keeps the second as it was.
                for (QString *text :
                     {&options.csIntestazione1, &options.csIntestazione2, &options.csIntestazione3,
                      &options.csIntestazione4, &options.csInt_Conti_Importo1,
                      &options.csInt_Conti_Importo2, &options.csInt_Conti_Importo1Periodo,
                      &options.csInt_Conti_Importo2Periodo, &options.csInt_Cat_Prec})
                    *text = CStringW::ReplaceFirst(*text, from, to);
            }
            list.SalvaFavorito(name, options);
        }
        // Saved once after the loop rather than for each favourite, and not at all if there is
        // none.
        if (!names.isEmpty())
            list.SalvaInSyskey(document, kEnhancedSimple);
    }
    ContBase::UpdateCompositionsForNewYear();
}
