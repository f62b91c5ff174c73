#include "contcassa.h"

#include "calcoloivariga.h"
#include "cdecimal.h"
#include "columnids.h"
#include "storicocambi.h"
#include "tipomovcassa.h"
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

bool ContCassa::CalculatedColumns(TipoRiga &row, int rowIndex)
{
    Q_UNUSED(rowIndex);
    const QString net =
        NetAmount(row.GetCampo(CashTransactions::Income), row.GetCampo(CashTransactions::Expenses));
    const QString categoryId = NewTipoCampoConto().GetPartByIndex(
        row.GetCampo(CashTransactions::Category), 0);
    QString accountAmount = net;
    QString categoryAmount = net;
    bool vatChanged = false;
    if (GetDatiBaseConta().ConIva) {
        CalcoloIvaRiga vat(this);
        const bool applies = vat.Calcola(row, net);
        vatChanged = vat.bRigaModificata;
        if (applies && !net.isEmpty()) {
            // The account moves by the gross amount and the category by the net one when the
            // VAT goes the way the money does (due VAT on income, recoverable VAT on an
            // expense); the other way round the two change places. Either way account,
            // category and VAT account add up to nothing.
            const bool negative = CStringW(net).GetSegno() < 0;
            const bool sameWay = vat.bIvaNegata != negative;
            CStringW gross(sameWay ? vat.csGross : vat.csGrossMinusPosted);
            CStringW rest(sameWay ? vat.csGrossMinusPosted : vat.csGross);
            if (negative) {
                gross.SetNegativo();
                rest.SetNegativo();
            }
            accountAmount = gross;
            categoryAmount = rest;
        }
    }
    const struct
    {
        int column;
        const QString &value;
    } columns[] = {{CashTransactions::Amount, net},
                   {CashTransactions::AccountAmount, accountAmount},
                   {CashTransactions::CategoryAmount, categoryAmount},
                   {Transactions::VatContraAccount, categoryId}};
    bool changed = vatChanged;
    for (const auto &c : columns) {
        if (row.GetCampo(c.column) != c.value) {
            if (c.value.isEmpty())
                row.RemoveCampo(c.column);
            else
                row.SetCampo(c.column, c.value);
            changed = true;
        }
    }
    return changed;
}

bool ContCassa::AccountAmountSigned(const TipoMovCassa &record, QString &text)
{
    QString id;
    QString segments;
    return record.GetSidePosting(0, id, text, segments);
}

bool ContCassa::CategoryAmountSigned(const TipoMovCassa &record, QString &text)
{
    QString id;
    QString segments;
    return record.GetSidePosting(1, id, text, segments);
}

namespace {

// The accounting's second currency as a rate row of the rate engine: Multiplier units of the
// second currency are worth Rate units of the basic currency (a negative multiplier the
// other way round).
TipoRiga Currency2RateRow(const ContaDatiBase &data)
{
    TipoRiga rateRow;
    rateRow.SetCampo(StoricoCambi::Multiplier, data.Divisa2_Molt);
    rateRow.SetCampo(StoricoCambi::Rate, data.Divisa2_Cambio);
    return rateRow;
}

QString RoundCurrency2(const QString &amount, const CArrotonda &rounding)
{
    CStringW rounded;
    rounded.SetDecimal(CStringW(amount).ConvToDecimal(), rounding, false);
    return rounded;
}

bool HasUsableRate(const ContaDatiBase &data)
{
    return !data.Divisa2_Cambio.isEmpty() &&
           !CStringW(data.Divisa2_Cambio).ConvToDecimal().IsZero();
}

} // namespace

QString ContCassa::ToCurrency2(const QString &amount) const
{
    const ContaDatiBase &data = GetDatiBaseConta();
    if (!data.MultiValuta || amount.isEmpty())
        return QString();
    QString out;
    if (!data.Divisa2.isEmpty() && data.Divisa2 == data.DivisaBase) {
        out = RoundCurrency2(amount, data.DecimaliImportiDivisa2);
    } else if (!HasUsableRate(data) ||
               !StoricoCambi::Cambio_ConvertiInDivisa(data.DecimaliImportiDivisa2,
                                                       Currency2RateRow(data), amount, out)) {
        return QString();
    }
    return out;
}

QString ContCassa::AmountCurrency2Of(const TipoRiga &row) const
{
    if (!GetDatiBaseConta().MultiValuta)
        return QString();
    // Converted without its sign and given it back, so that an expense is the income of the
    // same size with a minus, whatever way the rounding of a tie goes.
    CStringW amount(row.GetCampo(CashTransactions::AccountAmount));
    const bool negative = amount.GetSegno() < 0;
    amount.SetPositivo();
    CStringW converted(ToCurrency2(amount));
    if (negative && !converted.isEmpty())
        converted.SetNegativo();
    return converted;
}

bool ContCassa::RefreshAmountCurrency2(ListaRighe &rows, int i) const
{
    const TipoRiga &row = rows.At(i);
    if (row.GetProtezione() == TipoRiga::PROT_BLOCCATA)
        return false;
    const QString amount = AmountCurrency2Of(row);
    if (row.IsCampoEqual(CashTransactions::AmountCurrency2, amount))
        return false;
    if (amount.isEmpty())
        rows.RemoveCampoAt(i, CashTransactions::AmountCurrency2);
    else
        rows.SetCampo(i, CashTransactions::AmountCurrency2, amount);
    return true;
}

QString ContCassa::FromCurrency2(const QString &amount) const
{
    const ContaDatiBase &data = GetDatiBaseConta();
    if (!data.MultiValuta || amount.isEmpty())
        return QString();
    const CArrotonda rounding = ColumnContext().amountRounding;
    QString out;
    if (!data.Divisa2.isEmpty() && data.Divisa2 == data.DivisaBase) {
        out = RoundCurrency2(amount, rounding);
    } else if (!HasUsableRate(data) ||
               !StoricoCambi::Cambio_ConvertiInRiferimento(rounding, Currency2RateRow(data),
                                                           amount, out)) {
        return QString();
    }
    return out;
}
