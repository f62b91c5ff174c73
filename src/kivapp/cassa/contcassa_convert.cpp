/*
 * Turns a cash book into another cash book or a double-entry file, and a double-entry file into a
 * cash book. CreateNewFileFrom chooses the way by file group, and the two NewCashBook methods
 * create the document, fill it, clear what does not fit and end with a recheck that works out the
 * calculated values again. TakeOverDoubleEntry and CopyIntoDoubleEntry translate the rows: a
 * signed amount on an account and a category stands against a debit, a credit and an unsigned
 * amount. Row lists are built in full first and then put into the tables by ReplaceRows.
 */
#include "contcassa.h"

#include "accountingcreate.h"
#include "appglobals.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contdoppia.h"
#include "cstringw.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tableresetguard.h"
#include "tipocontincassa.h"
#include "tipocontidoppia.h"
#include "tipomovcassa.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

constexpr int GroupDoubleEntry = 100;
constexpr int GroupIncomeExpense = 110;
constexpr int GroupCashBook = 130;
// The empty rows around the cash account of a new plain cash book.
constexpr int ProtectionKeptFree = 4;

// v with one leading minus more: the opposite amount; empty stays empty.
QString Negated(const QString &amount)
{
    if (amount.isEmpty())
        return amount;
    CStringW value(amount);
    value.InvertiSegno();
    return value;
}

// 0 no account, 1 a balance account (Accounts), 2 an income or expense account (Categories).
int SideKind(int bClass)
{
    // Classes 3 and 4 are the income and expense side. Any other class above zero counts as a
    // balance account, and zero or less as no account.
    if (bClass == 3 || bClass == 4)
        return 2;
    return bClass > 0 ? 1 : 0;
}

// The rows replace the table's; a table is never left without a row.
void ReplaceRows(KDTabDati *table, ListaRighe rows)
{
    if (!table)
        return;
    // The list was passed by value, so the added empty row does not reach the caller's copy.
    if (rows.GetCount() == 0)
        rows.AppendRiga(TipoRiga(), true);
    kiv::TableResetGuard reset(table);
    table->SetRighe(rows);
    // The key indexes are rebuilt after the rows are in place, since the old ones describe the
    // replaced rows. Later lookups by id depend on this.
    table->RebuildKeyIndexes(true);
}

} // namespace

// The parameters are taken from this document, and the caller's contribute just the file type.
// Returns null without a document, for a group that is not handled, or when the creation fails.
KivCartella *ContCassa::CreateNewFileFrom(const ParametriNuovoFile &params)
{
    KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
    ParametriNuovoFile newParams;
    newParams.FromCartella(document, 0);
    newParams.tipoFile = params.tipoFile;
    const int group = params.tipoFile.GetGroup();
    if (group == GroupDoubleEntry) {
        // ContDoppia does the conversion itself; the balances of the two files are compared only
        // if it produced a document.
        KivCartella *created = ContDoppia::CreateFromCashBook(this, newParams, true);
        if (created)
            CompareDocumentBalances(this, qobject_cast<ContBase *>(created->GetAction()), true);
        return created;
    }
    if (group == GroupIncomeExpense || group == GroupCashBook)
        return NewCashBookFromCashBook(newParams, true);
    return nullptr;
}

// Copies the whole book first and then removes or fills in whatever differs between a plain book,
// which has one implied cash account, and a book with an accounts table. Returns null when there
// is no document to copy or none was created.
KivCartella *ContCassa::NewCashBookFromCashBook(const ParametriNuovoFile &params, bool showDialog)
{
    KivCartella *document = GetDocument();
    if (!document)
        return nullptr;
    ContCassa *logic = kiv::CreateAccountingDocument<ContCassa>(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    created->CopyPropertiesFrom(document, 0);
    created->CopyDataFrom(document, 0);
    // Rounding works on the copied rows and uses the decimals of the new document, so it has to
    // follow the copying.
    logic->RoundAmountColumns();

    const bool newPlain = logic->IsCassaSemplice();
    const bool thisPlain = IsCassaSemplice();
    KDTabDati *accounts = logic->GetTabConti();
    // Between two plain books the accounts table is taken over row by row, cash account included.
    if (newPlain && thisPlain && accounts && m_tabConti)
        ReplaceRows(accounts, m_tabConti->GetRighe());
    if (!newPlain && accounts) {
        // The former cash account becomes an ordinary account that can be deleted.
        ListaRighe rows = accounts->GetRighe();
        for (int i = 0; i < rows.GetCount(); ++i) {
            TipoRiga row = rows.At(i);
            // Just the protection of the rows around the cash account is lifted; other protections
            // stay. The system code goes from every row, so none is taken for the cash account any
            // more.
            if (row.GetProtezione() == ProtectionKeptFree)
                row.SetProtezione(TipoRiga::PROT_NESSUNA);
            row.RemoveCampo(Base::SysCod);
            rows.SetRiga(i, row);
        }
        ReplaceRows(accounts, rows);
    }
    KDTabDati *transactions = logic->GetTabMovimenti();
    // A plain book posts everything to its single cash account, so the accounts named by the rows
    // are dropped.
    if (newPlain && !thisPlain && transactions) {
        ListaRighe rows = transactions->GetRighe();
        rows.RemoveCampoAll(CashTransactions::Account);
        ReplaceRows(transactions, rows);
    }
    // The opposite case: what the plain book left implied must now be written on each posting row.
    if (!newPlain && thisPlain)
        logic->FillAccountFromCashAccount(this);
    // VAT and address data are removed only when the old book had them and the new one does not.
    if (!logic->GetDatiBaseConta().ConIva && m_datiBase.ConIva)
        logic->RemoveVatData();
    if (!logic->GetDatiBaseConta().ConIndirizziInTabConti && m_datiBase.ConIndirizziInTabConti)
        logic->RemoveAddressData();
    // The amounts must be in their final columns and the locks gone before the recheck calculates
    // from them.
    logic->RecomputeIncomeExpenseColumns();
    logic->RemoveLock(false);
    logic->RecheckAll();
    logic->AddUndoTableStructures(nullptr);
    return created;
}

// Writes the cash account of the source on the rows that carry an amount or a category, replacing
// any account there. Rows with text alone stay without an account, and nothing happens if the
// source has no cash account id.
void ContCassa::FillAccountFromCashAccount(ContCassa *source)
{
    const QString id = source ? source->CashAccountId() : QString();
    if (id.isEmpty() || !m_tabMovimenti)
        return;
    ListaRighe rows = m_tabMovimenti->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).HasCampo(CashTransactions::Income, CashTransactions::Expenses,
                                CashTransactions::Category))
            rows.SetCampo(i, CashTransactions::Account, id);
    }
    ReplaceRows(m_tabMovimenti, rows);
}

// Brings entered amounts to the decimals and rounding method of this document. Balances are not in
// the lists, because they are calculated again from these amounts.
void ContCassa::RoundAmountColumns()
{
    const KivCartella *document = GetDocument();
    if (!document)
        return;
    const CArrotonda rounding(document->GetDatiBase().decimaliImporto,
                              document->GetDatiBase().arrotonda);
    const auto round = [&rounding](KDTabDati *table, std::initializer_list<int> columns) {
        if (!table)
            return;
        ListaRighe rows = table->GetRighe();
        for (const int column : columns)
            rows.ReformatNumbers(column, rounding.decimals, rounding.method, false);
        table->SetRighe(rows);
    };
    round(m_tabCategorie, {CashAccounts::Budget, CashAccounts::Prior});
    round(m_tabConti, {CashAccounts::Opening, CashAccounts::Budget, CashAccounts::Prior});
    round(m_tabMovimenti, {CashTransactions::Income, CashTransactions::Expenses});
}

// Distributes the amounts again over the income and expenses columns that this book's table really
// has, which can differ from those of the book the rows came from. Locks, protection and system
// codes are cleared on the way.
void ContCassa::RecomputeIncomeExpenseColumns()
{
    if (!m_tabMovimenti)
        return;
    const StruVista &columns = m_tabMovimenti->GetStruttura().GetColonne();
    const bool incomeShown = columns.HasColumn(CashTransactions::Income);
    const bool expensesShown = columns.HasColumn(CashTransactions::Expenses);
    ListaRighe rows = m_tabMovimenti->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        RemoveLockValues(row);
        row.SetProtezione(TipoRiga::PROT_NESSUNA);
        row.RemoveCampo(Base::SysCod);
        const QString income = row.GetCampo(CashTransactions::Income);
        const QString expenses = row.GetCampo(CashTransactions::Expenses);
        // Rows without any amount are left alone and keep both cells as they are.
        if (!income.isEmpty() || !expenses.isEmpty())
            SplitIncomeExpense(row, income, expenses, incomeShown, expensesShown);
        rows.SetRiga(i, row);
    }
    ReplaceRows(m_tabMovimenti, rows);
}

// Creates the cash book, lets it fill itself from the double-entry file, and then clears locks and
// section data. The recheck follows these steps, since TakeOverDoubleEntry strips the calculated
// fields and something has to work them out again.
KivCartella *ContCassa::NewCashBookFromDoubleEntry(ContDoppia *source,
                                                   const ParametriNuovoFile &params,
                                                   bool showDialog)
{
    KivCartella *sourceDocument = source ? source->GetDocument() : nullptr;
    if (!sourceDocument)
        return nullptr;
    ContCassa *logic = kiv::CreateAccountingDocument<ContCassa>(params, showDialog);
    if (!logic)
        return nullptr;
    KivCartella *created = logic->GetDocument();
    created->CopyPropertiesFrom(sourceDocument, 0);
    logic->TakeOverDoubleEntry(source);
    logic->RemoveLock(false);
    logic->FreeLockedTransactions();
    logic->RemoveSectionData();
    logic->RecheckAll();
    logic->AddUndoTableStructures(nullptr);
    return created;
}

// Runs on the new cash book and fills it from the source. The single accounts table is divided
// into accounts and categories, and each transaction becomes one row, or two when both sides are
// categories. Without a source the book stays as it is and the result is still true.
bool ContCassa::TakeOverDoubleEntry(ContDoppia *source)
{
    if (!source)
        return true;
    if (m_tabCodiciIva && source->GetTabCodiciIva())
        ReplaceRows(m_tabCodiciIva, source->GetTabCodiciIva()->GetRighe());

    ListaRighe accounts;
    ListaRighe categories;
    if (KDTabDati *sourceAccounts = source->GetTabConti()) {
        // The target carries over from row to row: a row without an account, such as a title, goes
        // to the table of the last account above it, and rows before the first account go to the
        // accounts.
        ListaRighe *target = &accounts;
        for (int i = 0; i < sourceAccounts->GetRowCount(); ++i) {
            const TipoRiga original = sourceAccounts->GetRighe().At(i);
            TipoContiDoppia record;
            source->ReadAccountRow(sourceAccounts, i, original, record);
            TipoRiga row(original);
            RemoveCalculatedFields(row);
            row.RemoveCampo(Accounts::BClass);
            if (!record.account.isEmpty()) {
                const bool incomeOrExpense = record.bClassNumber == 3 || record.bClassNumber == 4;
                // Categories have no opening, so an income or expense account that has one is kept
                // among the accounts, where its opening is not lost. The same happens when this
                // book has no categories table.
                if (incomeOrExpense && row.GetCampo(Accounts::Opening).isEmpty() && m_tabCategorie) {
                    row.RemoveCampo(Accounts::Opening);
                    target = &categories;
                } else {
                    target = &accounts;
                }
            }
            target->AppendRiga(row, true);
        }
    }
    // Accounts and categories must be in place before the transactions are translated, because
    // sideKind below looks ids up in these new tables.
    ReplaceRows(m_tabConti, accounts);
    if (m_tabCategorie)
        ReplaceRows(m_tabCategorie, categories);

    ListaRighe transactions;
    KDTabDati *sourceTransactions = source->GetTabMovimenti();
    const StruVista *columns =
        m_tabMovimenti ? &m_tabMovimenti->GetStruttura().GetColonne() : nullptr;
    // Without a transactions table both flags are false.
    const bool incomeShown = columns && columns->HasColumn(CashTransactions::Income);
    const bool expensesShown = columns && columns->HasColumn(CashTransactions::Expenses);
    const int count = sourceTransactions ? sourceTransactions->GetRowCount() : 0;
    for (int i = 0; i < count; ++i) {
        const TipoRiga original = sourceTransactions->GetRighe().At(i);
        TipoRiga row(original);
        if (!m_datiBase.ConIva)
            row.RemoveCampo(Transactions::VatCode);
        RemoveCalculatedFields(row);
        TipoMovDoppia record;
        source->ReadTransactionRow(i, original, record);

        // Tells what kind of account one side has. If the record gives no class but names an
        // account, the account is looked up in this book: one found among the categories is taken
        // as class 3, thus kind 2, one among the accounts as class 1. An id not found leaves the
        // side as if it were empty.
        const auto sideKind = [this](int bClass, const QString &id) {
            if (bClass == 0 && !id.isEmpty()) {
                int table = 0;
                int found = -1;
                if (FindAccountOrCategory(id, table, found))
                    bClass = table == kiv::tab::Categories ? 3 : 1;
            }
            return SideKind(bClass);
        };
        const int d = sideKind(record.debitBClass, record.debitAccount);
        const int c = sideKind(record.creditBClass, record.creditAccount);
        const QString &x = record.amount;
        const QString &dt = record.debitText;
        const QString &ct = record.creditText;
        const bool vat = !record.vatPosted.isEmpty();
        QString account;
        QString category;
        QString amount;
        QString category2;
        QString amount2;
        // The amount is positive when the account is on the debit side and negative when on the
        // credit side. A debit to cash account 1000 and a credit to income account 4000 of 100
        // gives account 1000, category 4000 and 100; a debit to expense account 3000 and a credit
        // to 1000 gives account 1000, category 3000 and -100.
        if (d == 1 && c == 0) {
            account = dt;
            amount = x;
        } else if (d == 0 && c == 1) {
            account = ct;
            amount = Negated(x);
        } else if (d == 1 && c == 1) {
            // A transfer between two balance accounts has no natural category. The credit side
            // takes that place, unless the VAT is on the debit side; the side bearing the VAT thus
            // ends up as the category.
            if (vat && !record.vatOnCredit) {
                account = ct;
                category = dt;
                amount = Negated(x);
            } else {
                account = dt;
                category = ct;
                amount = x;
            }
        } else if (d == 1 && c == 2) {
            account = dt;
            category = ct;
            amount = x;
        } else if (d == 2 && c == 1) {
            account = ct;
            category = dt;
            amount = Negated(x);
        } else if (d == 0 && c == 2) {
            // With no balance account on either side, as in a transaction spread over several
            // rows, the account stays empty and the category alone carries the amount.
            category = ct;
            amount = x;
        } else if (d == 2 && c == 0) {
            category = dt;
            amount = Negated(x);
        } else if (d == 2 && c == 2) {
            // One row has room for a single category, so two are needed. The first takes the VAT
            // side, or the debit side when there is no VAT, with the amount of the row. The second
            // takes the other side with that side's own amount from the record, since it will have
            // no VAT code to derive it from.
            if (vat && record.vatOnCredit) {
                category = ct;
                amount = x;
                category2 = dt;
                amount2 = Negated(record.debitAmount);
            } else {
                category = dt;
                amount = Negated(x);
                category2 = ct;
                amount2 = record.creditAmount;
            }
        }

        if (!account.isEmpty() || !category.isEmpty()) {
            row.SetCampo(CashTransactions::Account, account);
            row.SetCampo(CashTransactions::Category, category);
            // The signed amount is passed as income, and the split puts it in the column that
            // suits its sign and the columns present.
            SplitIncomeExpense(row, amount, QString(), incomeShown, expensesShown);
        } else if (record.debitAccount.isEmpty() && record.creditAccount.isEmpty() && vat &&
                   !x.isEmpty()) {
            // A row that only carries VAT keeps its amount.
            SplitIncomeExpense(row, x, QString(), incomeShown, expensesShown);
        }
        transactions.AppendRiga(row, true);
        if (!category2.isEmpty()) {
            // The second row keeps the date, the texts and the other cells of the first. VAT code,
            // account and cost centres are removed, or they would be posted twice.
            TipoRiga second(row);
            for (const int column :
                 {Transactions::VatCode, CashTransactions::Account, Transactions::Cc1,
                  Transactions::Cc2, Transactions::Cc3, CashTransactions::Expenses})
                second.RemoveCampo(column);
            second.SetCampo(CashTransactions::Category, category2);
            second.SetCampo(CashTransactions::Income, amount2);
            transactions.AppendRiga(second, true);
        }
    }

    // The source's accounts table appears twice because its rows were divided between accounts and
    // categories, and both need its user columns. Pairs with a missing table are skipped.
    for (const std::pair<KDTabDati *, KDTabDati *> &pair :
         {std::make_pair(m_tabConti, source->GetTabConti()),
          std::make_pair(m_tabCategorie, source->GetTabConti()),
          std::make_pair(m_tabMovimenti, source->GetTabMovimenti()),
          std::make_pair(m_tabSchedaConto, source->GetTabSchedaConto()),
          std::make_pair(m_tabCodiciIva, source->GetTabCodiciIva()),
          std::make_pair(m_tabRiassuntoIva, source->GetTabRiassuntoIva())}) {
        if (pair.first && pair.second)
            pair.first->ImportUserColumns(pair.second);
    }
    ReplaceRows(m_tabMovimenti, transactions);
    return true;
}

// The way back: writes the rows of this book into an existing double-entry file. Accounts and
// categories are joined into one table, accounts first. Returns false only without a target, and
// does no recheck of its own.
bool ContCassa::CopyIntoDoubleEntry(ContDoppia *target)
{
    if (!target)
        return false;
    KDTabDati *vatCodes = target->GetTabCodiciIva();
    if (vatCodes && m_tabCodiciIva)
        ReplaceRows(vatCodes, m_tabCodiciIva->GetRighe());

    ListaRighe accounts;
    if (KDTabDati *cashAccounts = m_tabConti) {
        if (IsEntrateUscite()) {
            for (int i = 0; i < cashAccounts->GetRowCount(); ++i) {
                const TipoRiga source = cashAccounts->GetRighe().At(i);
                TipoContiCassa record;
                ReadAccountRow(cashAccounts, i, source, record);
                TipoRiga row(source);
                RemoveCalculatedFields(row);
                row.SetProtezione(TipoRiga::PROT_NESSUNA);
                row.RemoveCampo(Base::SysCod);
                // The class follows from the sign of the balance: "-500.00" gives class 2, while a
                // positive or empty balance gives class 1. Rows that are not accounts get no
                // class.
                if (record.isAccount)
                    row.SetCampo(Accounts::BClass,
                                 record.balance.startsWith(QLatin1Char('-')) ? QStringLiteral("2")
                                                                             : QStringLiteral("1"));
                accounts.AppendRiga(row, true);
            }
        } else {
            // A book without an accounts table of its own kind has just the cash account, so one
            // row is made from its id, description and opening.
            TipoRiga row;
            row.SetCampo(Accounts::Account, CashAccountId());
            row.SetCampo(Accounts::Description, CashAccountField(Accounts::Description));
            row.SetCampo(Accounts::Opening, CashAccountField(Accounts::Opening));
            row.SetCampo(Accounts::BClass, QStringLiteral("1"));
            accounts.AppendRiga(row, true);
        }
    }
    if (KDTabDati *categories = m_tabCategorie) {
        for (int i = 0; i < categories->GetRowCount(); ++i) {
            const TipoRiga source = categories->GetRighe().At(i);
            TipoContiCassa record;
            ReadAccountRow(categories, i, source, record);
            TipoRiga row(source);
            RemoveCalculatedFields(row);
            if (record.isAccount) {
                // A negative balance makes the category class 3; any other, an empty one included,
                // makes it class 4.
                row.SetCampo(Accounts::BClass, record.balance.startsWith(QLatin1Char('-'))
                                                   ? QStringLiteral("3")
                                                   : QStringLiteral("4"));
                // A category's amounts are the other way round from a double-entry account's.
                for (const int column : {Accounts::Budget, Accounts::Prior}) {
                    // Only cells that exist are inverted, so a budget of 1200 becomes -1200 and a
                    // missing one is not created.
                    if (row.HasCampo(column)) {
                        CStringW value(row.GetCampo(column));
                        value.InvertiSegno();
                        row.SetCampo(column, value);
                    }
                }
            }
            accounts.AppendRiga(row, true);
        }
    }

    ListaRighe transactions;
    if (KDTabDati *cashTransactions = m_tabMovimenti) {
        const bool plain = IsCassaSemplice();
        const QString cashAccount = CashAccountId();
        for (int i = 0; i < cashTransactions->GetRowCount(); ++i) {
            const TipoRiga source = cashTransactions->GetRighe().At(i);
            TipoMovCassa record;
            ReadTransactionRow(i, source, record);
            const QString categoryText = source.GetCampo(CashTransactions::Category);
            const QString accountText = source.GetCampo(CashTransactions::Account);
            const QString category = GetTextNotBracketed(categoryText);
            // In a plain book the cash account is implied, so it is written on rows that have an
            // amount or a category, and rows with text alone get no account.
            const bool posts = !record.amount.isEmpty() || !category.isEmpty();
            QString account;
            if (plain)
                account = posts ? cashAccount : QString();
            else
                account = GetTextNotBracketed(accountText);
            TipoRiga row(source);
            // The VAT setting of the target counts here, not that of this book.
            if (!target->GetDatiBaseConta().ConIva)
                row.RemoveCampo(Transactions::VatCode);
            RemoveCalculatedFields(row);
            const bool negative = record.amount.startsWith(QLatin1Char('-'));
            // The sign decides the sides: amount -40 on account 1000 and category 3000 becomes
            // debit 3000, credit 1000 and amount 40. The leading minus is cut off below because
            // the sides now express it.
            const QString debit = negative ? category : account;
            const QString credit = negative ? account : category;
            QString amount = record.amount;
            if (negative)
                amount.remove(0, 1);
            row.SetCampo(Transactions::AccountDebit, debit);
            row.SetCampo(Transactions::AccountCredit, credit);
            row.SetCampo(Transactions::Amount, amount);
            const int centres[3] = {Transactions::Cc1, Transactions::Cc2, Transactions::Cc3};
            // Each cost centre text is rewritten using the sign that was read for it in the
            // record; an empty one stays empty.
            for (int k = 0; k < 3; ++k) {
                const QString text = source.GetCampo(centres[k]);
                row.SetCampo(centres[k],
                            text.isEmpty() ? QString()
                                           : CleanAccountIdText(text, record.cc[k].ccNegative));
            }
            transactions.AppendRiga(row, true);
        }
    }

    // Accounts and categories both pass their user columns to the target's accounts table, since
    // their rows end up there together.
    for (const std::pair<KDTabDati *, KDTabDati *> &pair :
         {std::make_pair(target->GetTabConti(), m_tabConti),
          std::make_pair(target->GetTabConti(), m_tabCategorie),
          std::make_pair(target->GetTabMovimenti(), m_tabMovimenti),
          std::make_pair(target->GetTabSchedaConto(), m_tabSchedaConto),
          std::make_pair(target->GetTabCodiciIva(), m_tabCodiciIva),
          std::make_pair(target->GetTabRiassuntoIva(), m_tabRiassuntoIva)}) {
        if (pair.first && pair.second)
            pair.first->ImportUserColumns(pair.second);
    }
    // ReplaceRows skips a table the target does not have and leaves an empty row where a list came
    // out empty.
    ReplaceRows(target->GetTabConti(), accounts);
    ReplaceRows(target->GetTabMovimenti(), transactions);
    return true;
}
