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
