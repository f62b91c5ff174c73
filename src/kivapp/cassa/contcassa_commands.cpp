/*
 * Adapts cell handling, favourites and data takeover to the cash book. GetRowText, CheckCellEdit,
 * IsSpecialColumn, HandleCellHook and GetPreferiti treat their own tables, columns or names and
 * pass the rest to ContBase, while HasParts and IsPartSeparator answer entirely by themselves.
 * Account and category cells get the same treatment in the tables accepted by
 * IsTransactionLikeTable. TakeDataFrom fits data merged from another file to the settings of this
 * document and then rechecks everything.
 */
#include "contcassa.h"

#include "columnids.h"
#include "contatext.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "ipreferiti.h"
#include "kivpairmodel.h"
#include "langmoduleinfo.h"
#include "listarighe.h"
#include "strueseguimacro.h"
#include "strutabella.h"
#include "struvista.h"
#include "tabledefiners.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

bool IsIncomeOrExpenses(int columnId)
{
    return columnId == CashTransactions::Income || columnId == CashTransactions::Expenses;
}

bool IsAccountOrCategory(int columnId)
{
    return columnId == CashTransactions::Account || columnId == CashTransactions::Category;
}

// Whether the column is visible in the view the table shows now.
bool IsShown(const KDTabDati *table, int columnId)
{
    TipoDefCampo definition;
    // A column missing from the current view counts as not shown.
    return table->GetStruttura().GetColonne().GetDefCampo(columnId, definition) &&
           definition.Visible;
}

} // namespace

// The tables whose rows have an account and a category cell to complete. IsPartSeparator and
// CheckCellEdit deliberately test for narrower sets.
bool ContCassa::IsTransactionLikeTable(int tableId) const
{
    return tableId == kiv::tab::Transactions || tableId == kiv::tab::Budget ||
           IsTransactionsMemorizedRows(tableId);
}

bool ContCassa::GetRowText(QString &out, int tableId, int row, int columnId)
{
    // The text shown on an amount cell names the shortcut for inverting the amount, put in place
    // of the text's placeholder.
    if (tableId == kiv::tab::Transactions && IsIncomeOrExpenses(columnId)) {
        out = ContaText(ContaText::TXT_INVERIIMPORTO).GetText().arg(GetShortcutText(4));
        return true;
    }
    return ContBase::GetRowText(out, tableId, row, columnId);
}

// Inverts the amount of a transaction or budget row: income 100 with no expenses has a net amount
// of 100, becomes -100 and goes back as expenses 100. Other columns, other tables and requests
// without a view go to ContBase. The result is true only when a changed row was really replaced.
bool ContCassa::CheckCellEdit(StruEseguiMacro &request)
{
    KDTabDati *table = request.tableId == kiv::tab::Transactions ? m_tabMovimenti
                       : request.tableId == kiv::tab::Budget     ? m_tabBudget
                                                                 : nullptr;
    if (!table || !request.view || !IsIncomeOrExpenses(request.columnId))
        return ContBase::CheckCellEdit(request);
    TipoRiga row;
    if (!table->GetRiga(request.row, row))
        return false;
    CStringW amount(NetAmount(row.GetCampo(CashTransactions::Income),
                              row.GetCampo(CashTransactions::Expenses)));
    if (!amount.isEmpty())
        amount.InvertiSegno();
    // The inverted amount goes back as income when positive and as expense otherwise, as far
    // as the view shows the two columns.
    const TipoRiga before = row;
    // The comparison with the untouched copy keeps a row that would come out the same, such as one
    // without an amount, from being replaced for nothing.
    if (!SplitIncomeExpense(row, amount, QString(), IsShown(table, CashTransactions::Income),
                            IsShown(table, CashTransactions::Expenses)) ||
        row == before)
        return false;
    // The change goes through the document, not straight into the table; without a document
    // nothing is changed.
    return GetDocument() && GetDocument()->ReplaceRow(table, request.row, row);
}

bool ContCassa::IsSpecialColumn(int tableId, int row, int columnId)
{
    if (IsTransactionLikeTable(tableId) && IsAccountOrCategory(columnId))
        return true;
    if ((tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories) &&
        columnId == Base::Section)
        return true;
    return ContBase::IsSpecialColumn(tableId, row, columnId);
}

bool ContCassa::HasParts(int tableId, int columnId)
{
    if (IsTransactionLikeTable(tableId))
        return IsAccountOrCategory(columnId);
    return tableId == kiv::tab::VatCodes && columnId == VatCodes::VatAccount;
}

// The separator is read from a newly made account field type, so it follows that type's setting
// instead of being fixed here.
bool ContCassa::IsPartSeparator(int tableId, int /*row*/, int columnId, QChar c)
{
    return tableId == kiv::tab::Transactions && IsAccountOrCategory(columnId) &&
           c == NewTipoCampoConto().separator;
}

// Fills the model with the proposals for a cell; without a model there is nothing to do. The typed
// text is turned to upper case before the accounts or section codes are looked up.
void ContCassa::HandleCellHook(int tableId, int row, int columnId, const QString &text,
                               int cursorPosition, bool filter, KivPairModel *model)
{
    if (!model)
        return;
    const QString upper = text.toUpper();
    if (IsTransactionLikeTable(tableId) && IsAccountOrCategory(columnId)) {
        // An account is one of the accounts; a category one of the categories or, for a
        // transfer, of the accounts.
        GetSmartFillAccount(upper, cursorPosition, true, columnId == CashTransactions::Category,
                            model);
        return;
    }
    if ((tableId == kiv::tab::Accounts || tableId == kiv::tab::Categories) &&
        columnId == Base::Section) {
        // What was typed narrows the section codes only when the caller asks for filtering.
        FillSectionCodeList(filter ? upper : QString(), model);
        return;
    }
    ContBase::HandleCellHook(tableId, row, columnId, text, cursorPosition, filter, model);
}

// Between two plain cash books, the cash account takes its id, description and opening from the
// other file, and its remaining cells stay as they are. The cleaning that follows runs in every
// case, even without another file.
bool ContCassa::TakeDataFrom(KivCartella *other)
{
    auto *merged = other ? qobject_cast<ContCassa *>(other->GetAction()) : nullptr;
    if (merged && IsCassaSemplice() && merged->IsCassaSemplice()) {
        const int own = FindCashAccountRow();
        const int theirs = merged->FindCashAccountRow();
        if (own >= 0 && theirs >= 0) {
            ListaRighe rows = m_tabConti->GetRighe();
            const TipoRiga &source = merged->GetTabConti()->GetRighe().At(theirs);
            for (int column : {CashAccounts::Account, CashAccounts::Description,
                               CashAccounts::Opening})
                rows.SetCampo(own, column, source.GetCampo(column));
            m_tabConti->SetRighe(rows);
        }
    }
    // The settings of this document decide: data for a feature it does not use is removed before
    // the recheck.
    if (!m_datiBase.ConIva)
        RemoveVatData();
    if (!m_datiBase.MultiValuta) {
        for (KDTabDati *table : {m_tabCategorie, m_tabConti}) {
            if (!table)
                continue;
            ListaRighe rows = table->GetRighe();
            if (table == m_tabCategorie)
                rows.RemoveCampoAll(CashAccounts::OpeningCurrency2);
            for (int column : {CashAccounts::IncomeCurrency2, CashAccounts::ExpensesCurrency2,
                               CashAccounts::BalanceCurrency2})
                rows.RemoveCampoAll(column);
            table->SetRighe(rows);
        }
    }
    // Last, so that the recheck works on the rows as they stand after the removals.
    AddUndoTableStructures(nullptr);
    RecheckAll();
    return true;
}

IPreferiti ContCassa::GetPreferiti(const QString &name)
{
    // QT_TRANSLATE_NOOP merely marks the literal for the translation tools. The translation
    // happens in the return below, and without a language the English text is used.
    const char *title = nullptr;
    if (name == QLatin1String("ReportEnhancedSemplice"))
        title = QT_TRANSLATE_NOOP("ContCassa", "Enhanced Report");
    else if (name == QLatin1String("ReportEnhancedSempliceGruppiJC"))
        title = QT_TRANSLATE_NOOP("ContCassa", "Enhanced Report with groups");
    if (!title)
        return ContBase::GetPreferiti(name);
    LangModuleInfo *language = Language();
    return IPreferiti(GetDocument(), name,
                      language ? language->Translate("ContCassa", title)
                               : QString::fromLatin1(title));
}
