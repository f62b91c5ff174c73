#include "contcassa.h"

#include "columnids.h"
#include "cstringw.h"
#include "tabledefiners.h"
#include "tiporiga.h"

using namespace kiv::col;

QString ContCassa::NetAmount(const QString &income, const QString &expenses) const
{
    // Income minus expenses; a lone expense is negative and a zero result empty.
    CStringW net(income);
    net.ImportoSottrai(expenses, ColumnContext().amountRounding);
    return net;
}

bool ContCassa::SplitIncomeExpense(TipoRiga &row, const QString &income, const QString &expenses,
                                   bool incomeShown, bool expensesShown) const
{
    if (!incomeShown && !expensesShown)
        return false;
    CStringW net(NetAmount(income, expenses));
    QString newIncome = net;
    QString newExpenses;
    if (expensesShown) {
        if (!incomeShown) {
            // Everything goes to the one column shown, with the sign of an expense.
            if (!net.isEmpty())
                net.InvertiSegno();
            newExpenses = net;
            newIncome.clear();
        } else if (net.GetSegno() < 0) {
            net.SetPositivo();
            newExpenses = net;
            newIncome.clear();
        }
    }
    row.SetCampo(CashTransactions::Income, newIncome);
    row.SetCampo(CashTransactions::Expenses, newExpenses);
    return true;
}

bool ContCassa::CalculatedColumns(TipoRiga &row, int rowIndex) const
{
    Q_UNUSED(rowIndex);
    const QString net =
        NetAmount(row.GetCampo(CashTransactions::Income), row.GetCampo(CashTransactions::Expenses));
    const QString categoryId = NewTipoCampoConto().GetPartByIndex(
        row.GetCampo(CashTransactions::Category), 0);
    if (GetDatiBaseConta().ConIva &&
        !GetTextNotBracketed(row.GetCampo(Transactions::VatCode)).isEmpty()) {
        // Stand-in (issue 31): with a VAT code the account and the category register the two
        // amounts of the row's VAT split, which come with the VAT postings; until then the
        // row keeps the amounts it has rather than get ones without VAT.
        return false;
    }
    const struct
    {
        int column;
        const QString &value;
    } columns[] = {{CashTransactions::Amount, net},
                   {CashTransactions::AccountAmount, net},
                   {CashTransactions::CategoryAmount, net},
                   {Transactions::VatContraAccount, categoryId}};
    bool changed = false;
    for (const auto &c : columns) {
        if (row.GetCampo(c.column) != c.value) {
            row.SetCampo(c.column, c.value);
            changed = true;
        }
    }
    return changed;
}
