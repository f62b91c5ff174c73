#include "contdoppia.h"

#include "appextention.h"
#include "calcoloivariga.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "contdoppia_totalsbatch.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "storicocambi.h"
#include "tipocampoconparti.h"
#include "tipocontidoppia.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

#include <QScopedValueRollback>

namespace {

// Accounts columns.
constexpr int AccGroup = 1010;
constexpr int AccId = 1011;
constexpr int AccBClass = 1013;
constexpr int AccGr = 1014;
constexpr int AccOpening = 1024;
constexpr int AccBalance = 1025;
constexpr int AccDebit = 1026;
constexpr int AccCredit = 1027;
constexpr int AccBudget = 1035;
constexpr int AccPrior = 1037;
constexpr int AccVatCode = 1042;
constexpr int AccCurrency = 1050;
constexpr int AccOpeningCurrency = 1051;
constexpr int AccBalanceCurrency = 1052;
constexpr int AccDebitCurrency = 1060;
constexpr int AccCreditCurrency = 1061;

// Transactions columns.
constexpr int MovDate = 1010;
constexpr int MovCc1 = 1020;
constexpr int MovCc2 = 1021;
constexpr int MovCc3 = 1022;
constexpr int MovVatCode = 1111;
constexpr int MovVatPercentCC = 1113;
constexpr int MovVatPercentNonDeductible = 1116;
constexpr int MovVatAccountDes = 1120;
constexpr int MovVatContraAccount = 1123;
constexpr int MovVatAmountType = 1131;
constexpr int MovDebit = 1350;
constexpr int MovCredit = 1351;
constexpr int MovAmount = 1352;
constexpr int MovDebitAmount = 1353;
constexpr int MovCreditAmount = 1354;
constexpr int MovDebitDes = 1356;
constexpr int MovCreditDes = 1357;
constexpr int MovCurrency = 1370;
constexpr int MovAmountCurrency = 1371;
constexpr int MovRate = 1372;
constexpr int MovMultiplier = 1373;
constexpr int MovCardDebit = 1400;
constexpr int MovCardDebitCurrency = 1401;
constexpr int MovCardCredit = 1402;
constexpr int MovCardCreditCurrency = 1403;
constexpr int MovCc1Des = 1028;
constexpr int MovCc2Des = 1029;
constexpr int MovCc3Des = 1025;

constexpr int WholeRowRecheck = -1;
constexpr int WholeRowReplaced = -2;

// SetCampoChecked operations.
constexpr int OpSet = 0;
constexpr int OpAdd = 1;
constexpr int OpSubtract = 2;
constexpr int OpClear = 3;

bool IsPostedTransactionColumn(int c)
{
    switch (c) {
    case MovDate:
    case MovCc1:
    case MovCc2:
    case MovCc3:
    case MovVatCode:
    case MovVatPercentCC:
    case MovVatPercentNonDeductible:
    case MovVatAmountType:
    case MovDebit:
    case MovCredit:
    case MovAmount:
    case MovCurrency:
    case MovAmountCurrency:
    case MovRate:
    case WholeRowRecheck:
    case WholeRowReplaced:
        return true;
    default:
        return false;
    }
}

CArrotonda BaseRounding(const ContBase &logic)
{
    const KivCartella *document = logic.GetDocument();
    if (!document)
        return CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
    return CArrotonda(document->GetDatiBase().decimaliImporto, document->GetDatiBase().arrotonda);
}

// Stores the amount in the cell through the checked setter, so that the cell's own hooks
// run; an empty amount clears the cell.
void StoreAmount(KDTabDati *table, int row, int column, const QString &amount,
                 const CArrotonda &rounding)
{
    QString value = amount;
    table->SetCampoChecked(row, column, value, rounding.decimals, rounding.method,
                           value.isEmpty() ? OpClear : OpSet);
}

QString AddAmounts(const QString &a, const QString &b, const QString &c, const CArrotonda &rounding)
{
    CStringW total(a);
    total.ImportoOperazione(b, rounding, OpAdd);
    total.ImportoOperazione(c, rounding, OpSubtract);
    return total;
}

} // namespace

// ---- Row handlers -------------------------------------------------------------------------

void ContDoppia::TransactionRowChanged(bool add, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabMovimenti;
    if (!table || !IsPostedTransactionColumn(columnId))
        return;
    TipoRiga original;
    if (!table->GetRiga(rowIndex, original))
        return;
    TipoRiga copy = original;
    const bool complete = add && original.GetProtezione() != TipoRiga::PROT_BLOCCATA;
    if (complete) {
        // A locked row that is changed loses its lock.
        if (copy.HasCampo(1050)) {
            copy.RemoveCampo(1050);
            copy.RemoveCampo(1052);
            copy.RemoveCampo(1051);
            copy.RemoveCampo(1053);
        }
        if (m_datiBase.ConIva && (columnId == MovDebit || columnId == MovCredit)) {
            SetVatCodeFromAccounts(copy, rowIndex, true);
            ReadVatCodeRow(copy, true, true);
        }
        if (m_datiBase.MultiValuta)
            ApplyCurrencyColumnChange(copy, rowIndex, columnId);
        if (m_datiBase.ConIva && columnId == MovVatCode)
            ReadVatCodeRow(copy, true, true);
        UpdateAccountAmountColumns(copy, rowIndex);
    }

    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, copy, record);

    if (add)
        StoreCompletedRow(table, rowIndex, original, copy, record, complete);

    if (record.ignored)
        return;
    m_datiBase.DeveRicalcolareTotali = true;
    if (m_datiBase.ConIva)
        PostVatAccountAmount(record, add, 1);
    PostDebitAccountAmount(record, add, 1);
    PostCreditAccountAmount(record, add, 1);
    PostCc3Amount(record, add, 1);
    PostCc1Amount(record, add, 1);
    PostCc2Amount(record, add, 1);
}

void ContDoppia::BudgetRowChanged(bool add, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabBudget;
    if (!table || !IsPostedTransactionColumn(columnId) || columnId == MovVatAmountType)
        return;
    TipoRiga original;
    if (!table->GetRiga(rowIndex, original))
        return;
    TipoRiga copy = original;
    // The budget has no lock: the row is completed in both passes.
    if (m_datiBase.MultiValuta)
        ApplyCurrencyColumnChange(copy, rowIndex, columnId);
    if (m_datiBase.ConIva && (columnId == MovDebit || columnId == MovCredit)) {
        SetVatCodeFromAccounts(copy, rowIndex, true);
        ReadVatCodeRow(copy, true, true);
    }
    if (m_datiBase.ConIva && columnId == MovVatCode)
        ReadVatCodeRow(copy, true, true);
    UpdateAccountAmountColumns(copy, rowIndex);

    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, copy, record);

    // In the remove pass the completion only prepares the amounts that are taken out; the
    // stored row keeps its old values until the change itself replaces them.
    if (add)
        StoreCompletedRow(table, rowIndex, original, copy, record, true);

    if (record.ignored)
        return;
    const CArrotonda rounding = BaseRounding(*this);
    QString amount;
    QString amountCurrency;
    if (record.GetVatAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
    if (record.GetDebitAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
    if (record.GetCreditAccountAmounts(amount, amountCurrency))
        ApplyAmount(m_datiBase.BudgetDifferenzaDareAvere, amount, add, rounding);
}

void ContDoppia::StoreCompletedRow(KDTabDati *table, int rowIndex, const TipoRiga &original,
                                   TipoRiga &copy, const TipoMovDoppia &record, bool complete)
{
    PostTransactionRowMessages(table, record);
    bool stateChanged = false;
    if (record.state != copy.GetStato()) {
        copy.SetStato(record.state);
        stateChanged = true;
    }
    if (complete) {
        UpdateAccountCardAmountColumns(copy, record);
        CopyAccountDescription(record.debitRow, TabConti, copy, MovDebitDes);
        CopyAccountDescription(record.creditRow, TabConti, copy, MovCreditDes);
        CopyAccountDescription(record.vatAccountRow,
                               record.vatAccountTable ? record.vatAccountTable : TabConti, copy,
                               MovVatAccountDes);
        CopyAccountDescription(record.cc[0].ccRow, TabConti, copy, MovCc1Des);
        CopyAccountDescription(record.cc[1].ccRow, TabConti, copy, MovCc2Des);
        CopyAccountDescription(record.cc[2].ccRow, TabConti, copy, MovCc3Des);
    }
    // Compared as a whole: every completion step may have changed the copy.
    if (!stateChanged && copy == original)
        return;
    {
        QScopedValueRollback<bool> guard(m_writingOwnRow, true);
        table->SetRiga(rowIndex, copy);
    }
    if (stateChanged)
        table->NotifyViewHeaderDataChanged(Qt::Vertical, rowIndex, 1);
}

bool ContDoppia::AccountRowChanged(bool add, int rowIndex, int columnId)
{
    KDTabDati *table = m_tabConti;
    if (!table)
        return false;
    const bool multi = m_datiBase.MultiValuta;
    switch (columnId) {
    case AccGroup:
    case AccId:
    case AccBClass:
    case AccGr:
    case AccCurrency:
    case AccOpening:
    case AccOpeningCurrency:
    case WholeRowRecheck:
    case WholeRowReplaced:
        break;
    case AccBudget:
    case AccPrior:
        m_datiBase.DeveRicalcolareTotali = true;
        [[fallthrough]];
    default: {
        const bool user = IsUserAmountColumn(table, columnId);
        if (user)
            m_datiBase.DeveRicalcolareTotali = true;
        return user;
    }
    }
    // The basic opening of a multi-currency chart is derived from the currency opening, and
    // a chart without currencies has no currency opening.
    if ((columnId == AccOpening && multi) || (columnId == AccOpeningCurrency && !multi))
        return false;

    TipoRiga copy;
    if (!table->GetRiga(rowIndex, copy))
        return false;
    TipoContiDoppia record;
    ReadAccountRow(table, rowIndex, copy, record);
    m_datiBase.DeveRicalcolareTotali = true;
    const bool openingCounts = columnId != AccGroup && columnId != AccId && columnId != AccGr;

    if (add && columnId == AccId && rowIndex > 0) {
        TipoRiga withoutId = copy;
        withoutId.RemoveCampo(AccId);
        if (withoutId.IsEmpty()) {
            int above = rowIndex - 1;
            TipoRiga aboveRow;
            while (above >= 0) {
                table->GetRiga(above, aboveRow);
                if (!aboveRow.IsEmpty())
                    break;
                --above;
            }
            if (above >= 0 && !aboveRow.GetCampo(AccId).isEmpty() &&
                !aboveRow.GetCampo(AccBClass).isEmpty() && !aboveRow.GetCampo(AccGr).isEmpty()) {
                copy.CopyCampo(AccBClass, aboveRow);
                copy.CopyCampo(AccGr, aboveRow);
                copy.CopyCampo(AccCurrency, aboveRow);
                table->SetRiga(rowIndex, copy);
                table->GetRiga(rowIndex, copy);
                ReadAccountRow(table, rowIndex, copy, record);
            }
        }
    }

    const CArrotonda rounding = BaseRounding(*this);
    QString opening = record.opening;
    QString balance = record.balance;
    const QString openingCurrency = record.openingCurrency;
    const bool wholeRow = columnId == WholeRowRecheck || columnId == WholeRowReplaced;

    if (add && !multi && (columnId == AccOpening || wholeRow)) {
        balance = AddAmounts(opening, copy.GetCampo(AccDebit), copy.GetCampo(AccCredit), rounding);
        StoreAmount(table, rowIndex, AccBalance, balance, rounding);
    }
    if (add && multi && (columnId == AccCurrency || columnId == AccOpeningCurrency || wholeRow)) {
        opening = record.openingBase;
        QString balanceCurrency;
        if (record.errDivisaContoNonTrovata) {
            balance.clear();
        } else {
            balance =
                AddAmounts(opening, copy.GetCampo(AccDebit), copy.GetCampo(AccCredit), rounding);
            balanceCurrency =
                AddAmounts(openingCurrency, copy.GetCampo(AccDebitCurrency),
                           copy.GetCampo(AccCreditCurrency), m_datiBase.DecimaliImportiDivisa);
        }
        StoreAmount(table, rowIndex, AccOpening, opening, rounding);
        StoreAmount(table, rowIndex, AccBalance, balance, rounding);
        StoreAmount(table, rowIndex, AccBalanceCurrency, balanceCurrency,
                    m_datiBase.DecimaliImportiDivisa);
    }

    if (openingCounts) {
        if (record.bClassNumber >= 1 && record.bClassNumber <= 4)
            ApplyAmount(m_datiBase.DifferenzaSaldiIniziali, opening, add, rounding);
        if (record.isAccount && record.bClassRow >= 0) {
            AddToTotals(record.bClassNumber, opening, add, true);
            AddToTotals(record.bClassNumber, balance, add, false);
        }
    }

    if (add) {
        PostAccountRowMessages(table, record);
        if (record.state != table->GetStatoRiga(rowIndex))
            table->SetRowAttribute(rowIndex, record.state);
    }
    return true;
}

// ---- Posting primitives --------------------------------------------------------------------

void ContDoppia::PostAccountSide(const QString &amount, const QString &amountCurrency,
                                 int accountRow, int bClass, bool add, int kind)
{
    if (m_totalsBatch && kind == 1 && accountRow >= 0)
        m_totalsBatch->Post(accountRow, amount, add, 0);
    else
        SetAmountInAccountRow(amount, TabConti, accountRow, add, kind);
    if (kind != 1)
        return;
    AddToTotals(bClass, amount, add, false);
    ApplyAmount(m_datiBase.DifferenzaDareAvere, amount, add, BaseRounding(*this));
    if (m_datiBase.MultiValuta)
        PostCurrencyAmount(amountCurrency, TabConti, accountRow, add, 1);
}

void ContDoppia::PostVatAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    if (!record.GetVatAccountAmounts(amount, amountCurrency))
        return;
    // The record keeps no base class for the VAT account: it is read from its row.
    QString bClass;
    if (m_tabConti && record.vatAccountRow >= 0)
        m_tabConti->GetCampo(record.vatAccountRow, AccBClass, bClass);
    PostAccountSide(amount, amountCurrency, record.vatAccountRow, CStringW::ToInt(bClass), add,
                    kind);
}

void ContDoppia::PostDebitAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    if (record.GetDebitAccountAmounts(amount, amountCurrency))
        PostAccountSide(amount, amountCurrency, record.debitRow, record.debitBClass, add, kind);
}

void ContDoppia::PostCreditAccountAmount(const TipoMovDoppia &record, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    if (record.GetCreditAccountAmounts(amount, amountCurrency))
        PostAccountSide(amount, amountCurrency, record.creditRow, record.creditBClass, add, kind);
}

void ContDoppia::PostCostCentre(const TipoMovDoppia &record, int centre, bool add, int kind)
{
    QString amount;
    QString amountCurrency;
    const bool found = centre == 0   ? record.GetCc1Amounts(amount, amountCurrency)
                       : centre == 1 ? record.GetCc2Amounts(amount, amountCurrency)
                                     : record.GetCc3Amounts(amount, amountCurrency);
    if (!found)
        return;
    const TipoMovBase::CentroCosto &cc = record.cc[centre];
    if (m_totalsBatch && kind == 1 && cc.ccTable == TabConti && cc.ccRow >= 0)
        m_totalsBatch->Post(cc.ccRow, amount, add, 0);
    else
        SetAmountInAccountRow(amount, cc.ccTable, cc.ccRow, add, kind);
    if (m_datiBase.MultiValuta)
        PostCurrencyAmount(amountCurrency, cc.ccTable, cc.ccRow, add, kind);
}

void ContDoppia::PostCc1Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 0, add, kind);
}

void ContDoppia::PostCc2Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 1, add, kind);
}

void ContDoppia::PostCc3Amount(const TipoMovDoppia &record, bool add, int kind)
{
    PostCostCentre(record, 2, add, kind);
}

bool ContDoppia::PostCurrencyAmount(const QString &amountCurrency, int tableId, int row, bool add,
                                    int kind)
{
    if (amountCurrency.isEmpty() || kind != 1)
        return true;
    KDTabDati *table = GetTabellaConti(tableId);
    if (!table)
        return false;
    if (m_totalsBatch && tableId == TabConti && row >= 0 && row < table->GetRowCount()) {
        m_totalsBatch->Post(row, amountCurrency, add, 3);
        return true;
    }
    const CArrotonda base = BaseRounding(*this);
    const CArrotonda &currency = m_datiBase.DecimaliImportiDivisa;
    CStringW absolute(amountCurrency);
    const bool negative = absolute.GetSegno() < 0;
    absolute.SetPositivo();
    const int same = add ? OpAdd : OpSubtract;
    const int opposite = add ? OpSubtract : OpAdd;
    QString value = absolute;
    bool ok = table->SetCampoChecked(row, negative ? AccCreditCurrency : AccDebitCurrency, value,
                                     base.decimals, base.method, same);
    value = absolute;
    ok = table->SetCampoChecked(row, AccBalanceCurrency, value, currency.decimals, currency.method,
                                negative ? opposite : same) &&
         ok;
    return ok;
}

void ContDoppia::AddToTotals(int bClass, const QString &amount, bool add, bool opening)
{
    KDTabDati *totals = m_tabTotali;
    if (amount.isEmpty() || !totals)
        return;
    int rows[3] = {-1, -1, -1};
    switch (bClass) {
    case 1:
        rows[0] = 0;
        rows[1] = 2;
        rows[2] = 6;
        break;
    case 2:
        rows[0] = 1;
        rows[1] = 2;
        rows[2] = 6;
        break;
    case 3:
        rows[0] = 3;
        rows[1] = 5;
        rows[2] = 6;
        break;
    case 4:
        rows[0] = 4;
        rows[1] = 5;
        rows[2] = 6;
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        rows[0] = bClass + 2;
        break;
    default:
        return;
    }
    if (m_totalsBatch) {
        const CDecimal value(amount);
        for (const int row : rows) {
            if (row < 0)
                continue;
            CDecimal &sum = m_totalsBatch->sums[row][opening ? 0 : 1];
            if (add)
                sum += value;
            else
                sum -= value;
        }
        return;
    }
    const CArrotonda rounding = BaseRounding(*this);
    const int column = opening ? AccOpening : AccBalance;
    for (const int row : rows) {
        if (row < 0 || row >= totals->GetRowCount())
            continue;
        QString value = amount;
        totals->SetCampoChecked(row, column, value, rounding.decimals, rounding.method,
                                add ? OpAdd : OpSubtract);
    }
}

// ---- Row completion ------------------------------------------------------------------------

bool ContDoppia::UpdateAccountAmountColumns(TipoRiga &row, int /*rowIndex*/)
{
    const QString amount = RoundAmountToString(row.GetCampo(MovAmount));
    QString debitAmount = amount;
    QString creditAmount = amount;
    QString contra;
    bool rowChanged = false;
    if (m_datiBase.ConIva) {
        CalcoloIvaRiga vat(this);
        const bool computed = vat.Calcola(row, amount);
        rowChanged = vat.bRigaModificata;
        if (computed) {
            debitAmount = vat.csGross;
            creditAmount = vat.csGross;
            const TipoCampoConParti parts = NewTipoCampoConto();
            // The VAT comes off the side it is posted against: the credit side when its sign
            // was inverted (due VAT, or recoverable VAT on a code written with a minus), as the
            // reader, the card and the journal read column 1124. The minus on the code alone
            // says nothing of the side: a due sale would post twice its VAT out of balance.
            if (vat.bIvaNegata) {
                creditAmount = vat.csGrossMinusPosted;
                contra = parts.GetPartByIndex(row.GetCampo(MovCredit), 0);
            } else {
                debitAmount = vat.csGrossMinusPosted;
                contra = parts.GetPartByIndex(row.GetCampo(MovDebit), 0);
            }
            if (vat.csVatAmount.isEmpty() && contra.isEmpty()) {
                contra = parts.GetPartByIndex(row.GetCampo(MovDebit), 0);
                if (contra.isEmpty())
                    contra = parts.GetPartByIndex(row.GetCampo(MovCredit), 0);
            }
        }
    }
    const bool differs = !row.IsCampoEqual(MovDebitAmount, debitAmount) ||
                         !row.IsCampoEqual(MovCreditAmount, creditAmount) ||
                         !row.IsCampoEqual(MovVatContraAccount, contra);
    if (!rowChanged && !differs)
        return false;
    row.SetCampo(MovDebitAmount, debitAmount);
    row.SetCampo(MovCreditAmount, creditAmount);
    row.SetCampo(MovVatContraAccount, contra);
    return true;
}

bool ContDoppia::UpdateAccountCardAmountColumns(TipoRiga &row, const TipoMovDoppia &record) const
{
    bool changed = SetCalculatedRowAmounts(row, record);
    QString amount;
    QString amountCurrency;
    record.GetDebitAccountAmounts(amount, amountCurrency);
    changed = row.SetCampoIfChanged(MovCardDebit, amount) || changed;
    if (m_datiBase.MultiValuta)
        changed = row.SetCampoIfChanged(MovCardDebitCurrency, amountCurrency) || changed;
    amount.clear();
    amountCurrency.clear();
    record.GetCreditAccountAmounts(amount, amountCurrency);
    changed = row.SetCampoIfChanged(MovCardCredit, amount) || changed;
    if (m_datiBase.MultiValuta)
        changed = row.SetCampoIfChanged(MovCardCreditCurrency, amountCurrency) || changed;
    return changed;
}

bool ContDoppia::SetVatCodeFromAccounts(TipoRiga &row, int rowIndex, bool force)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    if (!force && !record.vatCode.isEmpty())
        return false;
    QString debitCode;
    QString creditCode;
    if (m_tabConti && record.debitRow >= 0)
        m_tabConti->GetCampo(record.debitRow, AccVatCode, debitCode);
    if (m_tabConti && record.creditRow >= 0)
        m_tabConti->GetCampo(record.creditRow, AccVatCode, creditCode);
    if (!debitCode.isEmpty() && !creditCode.isEmpty()) {
        // Two accounts with codes: which one applies is the user's choice.
        const bool had = row.HasCampo(MovVatCode);
        row.RemoveCampo(MovVatCode);
        return had;
    }
    const QString code = debitCode.isEmpty() ? creditCode : debitCode;
    if (code.isEmpty() || code == record.vatCode)
        return false;
    row.SetCampo(MovVatCode, code);
    return true;
}

void ContDoppia::CompleteExchangeColumnsOfRow(TipoRiga &row, int rowIndex)
{
    TipoMovDoppia record;
    ReadTransactionRow(rowIndex, row, record);
    CompleteExchangeColumns(row, record);
}

namespace {

QString ChooseCurrency(const TipoRiga &row, const TipoMovDoppia &record, const QString &base)
{
    QString currency = row.GetCampo(MovCurrency);
    if (currency.isEmpty() && record.debitRow >= 0)
        currency = record.debitCurrency;
    if ((currency.isEmpty() || currency == base) && record.creditRow >= 0 &&
        !record.creditCurrency.isEmpty())
        currency = record.creditCurrency;
    return currency;
}

} // namespace

void ContDoppia::CompleteExchangeColumns(TipoRiga &row, const TipoMovDoppia &record)
{
    const QString base = m_datiBase.DivisaBase;
    const QString currency = ChooseCurrency(row, record, base);
    QString rate;
    QString multiplier;
    QString amount;
    if (!currency.isEmpty()) {
        if (currency == base) {
            rate = QStringLiteral("1");
            amount = record.amountCurrency;
            if (BaseRounding(*this).decimals != m_datiBase.DecimaliImportiDivisa.decimals)
                amount = RoundAmountToString(amount);
        } else {
            TipoRiga rateRow;
            if (!FindRateRowAtDate(currency, record.date, rateRow))
                return;
            const QString ownRate = row.GetCampo(MovRate);
            if (!ownRate.isEmpty())
                rateRow.SetCampo(StoricoCambi::Rate, ownRate);
            ConvertToBase(rateRow, row.GetCampo(MovAmountCurrency), amount);
            multiplier = rateRow.GetCampo(StoricoCambi::Multiplier);
            rate = rateRow.GetCampo(StoricoCambi::Rate);
        }
    }
    row.SetCampo(MovCurrency, currency);
    row.SetCampo(MovRate, rate);
    row.SetCampo(MovMultiplier, multiplier);
    row.SetCampo(MovAmount, amount);
}

void ContDoppia::CompleteCurrencyFields(TipoRiga &row, const TipoMovDoppia &record)
{
    const QString base = m_datiBase.DivisaBase;
    const QString currency = ChooseCurrency(row, record, base);
    QString amountCurrency = row.GetCampo(MovAmountCurrency);
    QString amount = row.GetCampo(MovAmount);
    QString rate;
    QString multiplier;
    if (!currency.isEmpty() && currency == base) {
        rate = QStringLiteral("1");
        if (amount.isEmpty())
            amount = RoundAmountToString(record.amountCurrency);
        if (amountCurrency.isEmpty())
            amountCurrency = RoundCurrencyAmountToString(amount);
    } else if (!currency.isEmpty()) {
        TipoRiga rateRow;
        if (FindRateRowAtDate(currency, record.date, rateRow)) {
            multiplier = rateRow.GetCampo(StoricoCambi::Multiplier);
            const QString ownRate = row.GetCampo(MovRate);
            if (!ownRate.isEmpty()) {
                rateRow.SetCampo(StoricoCambi::Rate, ownRate);
                if (amount.isEmpty())
                    ConvertToBase(rateRow, amountCurrency, amount);
                rate = ownRate;
            } else if (!amount.isEmpty()) {
                ComputeRate(rate,
                            record.tableMultiplier.isEmpty() ? multiplier : record.tableMultiplier,
                            record.amountCurrency, amount);
            } else {
                rate = rateRow.GetCampo(StoricoCambi::Rate);
                ConvertToBase(rateRow, amountCurrency, amount);
            }
        }
    }
    row.SetCampo(MovAmountCurrency, amountCurrency);
    row.SetCampo(MovCurrency, currency);
    row.SetCampo(MovRate, rate);
    row.SetCampo(MovMultiplier, multiplier);
    row.SetCampo(MovAmount, amount);
}

void ContDoppia::ApplyCurrencyColumnChange(TipoRiga &row, int rowIndex, int columnId)
{
    switch (columnId) {
    case MovAmountCurrency:
        CompleteExchangeColumnsOfRow(row, rowIndex);
        break;
    case MovAmount: {
        // A basic amount typed against a foreign amount fixes the row's rate.
        const QString amount = row.GetCampo(MovAmount).trimmed();
        const QString currency = row.GetCampo(MovCurrency);
        if (amount.isEmpty() || row.GetCampo(MovRate).isEmpty() || currency.isEmpty() ||
            currency == m_datiBase.DivisaBase)
            break;
        QString rate;
        if (ComputeRate(rate, row.GetCampo(MovMultiplier), row.GetCampo(MovAmountCurrency),
                        amount) &&
            !rate.isEmpty())
            row.SetCampo(MovRate, rate);
        break;
    }
    case MovRate:
        if (!row.GetCampo(MovRate).trimmed().isEmpty())
            CompleteExchangeColumnsOfRow(row, rowIndex);
        break;
    case MovCurrency:
        if (!row.GetCampo(MovCurrency).isEmpty()) {
            // A new currency takes the rate of the table, not the old currency's.
            row.RemoveCampo(MovRate);
            CompleteExchangeColumnsOfRow(row, rowIndex);
        }
        break;
    default:
        break;
    }
}
