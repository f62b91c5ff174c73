#include "contcassa.h"

#include "columnids.h"
#include "cstringw.h"
#include "tabledefiners.h"
#include "kdtabdati.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"

using namespace kiv::col;

bool ContCassa::DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                       TipoContiBase &record)
{
    auto *cassa = dynamic_cast<TipoContiCassa *>(&record);
    if (!cassa)
        return ContBase::DispatchReadAccountRow(table, index, row, record);
    return ReadAccountRow(table, index, row, *cassa);
}

std::unique_ptr<TipoContiBase> ContCassa::NewTipoConti() const
{
    return std::make_unique<TipoContiCassa>();
}

bool ContCassa::ReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                               TipoContiCassa &record)
{
    ReadAccountRowBase(table, index, row, record);
    // An id names either an account or a category: a transaction's category is looked up in
    // both tables, so the same id in both would make its postings ambiguous.
    if (!record.account.isEmpty() && table) {
        KDTabDati *other = nullptr;
        if (table == GetTabConti())
            other = GetTabCategorie();
        else if (table == GetTabCategorie())
            other = GetTabConti();
        int found = -1;
        if (other && FindIdInTable(other, record.account, found))
            record.errContoDoppio = true;
    }
    SetAccountErrorState(record);
    return true;
}

bool ContCassa::DispatchReadTransactionRow(int index, const TipoRiga &row, TipoMovBase *record)
{
    auto *cassa = dynamic_cast<TipoMovCassa *>(record);
    if (!cassa)
        return ContBase::DispatchReadTransactionRow(index, row, record);
    return ReadTransactionRow(index, row, *cassa);
}

std::unique_ptr<TipoMovBase> ContCassa::NewTipoMov() const
{
    return std::make_unique<TipoMovCassa>();
}

namespace {

// Reads a calculated amount column: the amount without its sign, and whether it had one.
QString Unsigned(const TipoRiga &row, int column, bool &negative)
{
    CStringW text(row.GetCampo(column));
    negative = text.GetSegno() < 0;
    text.SetPositivo();
    return text;
}

} // namespace

QString ContCassa::TransactionAccountId(const QString &accountText,
                                        const TipoCampoConParti &parts)
{
    return GetTextNotBracketed(parts.GetPartByIndex(GetTextNotBracketed(accountText), 0));
}

bool ContCassa::HasTransactionAccount(const QString &accountText, const TipoCampoConParti &parts)
{
    // The first part runs up to the first separator (also one inside a remark), else up to
    // the remark, else to the end; it starts as the text does, which is not bracketed.
    if (accountText.isEmpty() || accountText.at(0) == QLatin1Char('['))
        return false;
    int end = accountText.indexOf(parts.separator);
    if (end < 0 && !parts.remarkChar.isNull())
        end = accountText.indexOf(parts.remarkChar);
    return end != 0;
}

bool ContCassa::ReadTransactionRow(int index, const TipoRiga &row, TipoMovCassa &record)
{
    record.Reset(index);
    record.ReadCommonColumns(row, *this);
    // A summary row of an account card posts nothing.
    if (IsGeneratedRow(row))
        return true;

    const ContaDatiBase &data = GetDatiBaseConta();
    const bool vat = data.ConIva;
    const CArrotonda rounding = ColumnContext().amountRounding;
    const TipoCampoConParti parts = NewTipoCampoConto();

    record.income = row.GetCampo(CashTransactions::Income);
    record.expenses = row.GetCampo(CashTransactions::Expenses);
    record.amount = row.GetCampo(CashTransactions::Amount);
    record.accountAmount =
        Unsigned(row, CashTransactions::AccountAmount, record.accountAmountNegative);
    record.categoryAmount =
        Unsigned(row, CashTransactions::CategoryAmount, record.categoryAmountNegative);

    record.categoryText = row.GetCampo(CashTransactions::Category);
    record.categorySegments = GetTextNotBracketed(record.categoryText);
    record.categoryId = GetTextNotBracketed(parts.GetPartByIndex(record.categorySegments, 0));
    record.accountText = GetTextNotBracketed(row.GetCampo(CashTransactions::Account));
    record.accountSegments = record.accountText;
    record.accountId = TransactionAccountId(record.accountText, parts);
    // Every transaction of a plain cash book is on its cash account, whatever the row holds.
    if (IsCassaSemplice() && !row.IsEmpty())
        record.accountId = CashAccountId();

    if (data.MultiValuta && IsCassaSemplice()) {
        record.amountCurrency2 = row.GetCampo(CashTransactions::AmountCurrency2);
        record.accountAmountCurrency2 = ToCurrency2(record.accountAmount);
        CStringW typed(record.amountCurrency2);
        typed.SetPositivo();
        // Nothing typed in the second currency is nothing to compare.
        record.errDivisa2NonCorrisponde = !record.amountCurrency2.isEmpty() &&
                                          QString(typed) != record.accountAmountCurrency2;
        // With the rate valid from the basic currency too, an amount typed in the second
        // currency is right when it gives back the row's amount.
        if (record.errDivisa2NonCorrisponde && data.CambioValidoDivisaBase) {
            CStringW net(record.income);
            net.ImportoSottrai(record.expenses, rounding);
            if (QString(net) == FromCurrency2(record.amountCurrency2))
                record.errDivisa2NonCorrisponde = false;
        }
    }

    if (!record.accountId.isEmpty()) {
        if (FindAccount(record.accountId, record.accountRow))
            record.accountFound = true;
        else
            record.errContoNonTrovato = true;
    }
    record.errRipartizioneContoNonTrovata =
        CheckAccountSegments(record.accountSegments, record.accountMissingSegments);

    if (!record.categoryId.isEmpty()) {
        int table = 0;
        int found = -1;
        if (!FindAccountOrCategory(record.categoryId, table, found) ||
            (table == kiv::tab::Accounts && IsCassaSemplice())) {
            // A plain cash book has one account: a category naming it moves nothing.
            record.errCategoriaNonTrovata = true;
        } else {
            record.categoryRow = found;
            record.categoryTable = table;
            record.categoryFound = true;
            // A transfer between two accounts: the other account moves the other way.
            if (table == kiv::tab::Accounts)
                record.categoryAmountNegative = !record.categoryAmountNegative;
        }
    }
    record.errRipartizioneCategoriaNonTrovata =
        CheckAccountSegments(record.categorySegments, record.categoryMissingSegments);

    const bool vatPosting = vat && !record.vatPosted.isEmpty();
    const int usage[3] = {data.CC1_RegIva_usaImporto, data.CC2_RegIva_usaImporto,
                          data.CC3_RegIva_usaImporto};
    for (int k = 0; k < 3; ++k) {
        TipoMovBase::CentroCosto &centre = record.cc[k];
        if (centre.ccRow < 0)
            continue;
        // The cost centre moves as the account does; a minus typed on it is not used.
        if (data.segnoCCisSegnoImporto)
            centre.ccNegative = record.accountAmountNegative;
        if (vatPosting && usage[k] == 1)
            centre.ccAmount = record.amountWithVat;
        else if (vatPosting && usage[k] == 2)
            centre.ccAmount = record.amountWithoutVat;
        else
            centre.ccAmount = CStringW(record.amount).SetPositivo();
        centre.ccAmount = CStringW(centre.ccAmount).SetPositivo();
    }

    // The side of the VAT as the code gives it, before the VAT account's table turns it.
    const bool vatDue = record.vatOnCredit;
    if (vat && !record.ignored && !record.vatAccount.isEmpty()) {
        record.wrnContoIvaUsatoAncheNellaReg = record.vatAccount == record.accountId ||
                                               record.vatAccount == record.categoryId;
        // A VAT account among the categories registers the VAT as the categories do.
        if (record.vatAccountTable == kiv::tab::Categories)
            record.vatOnCredit = !record.vatOnCredit;
    }
    record.SetPostingFlags(row, vat);

    // What the row registers in all: what goes to Accounts minus what goes to Categories,
    // the account, the category and the VAT account each by its table.
    CStringW balance;
    const auto add = [&](const QString &amount, int tableId) {
        if (amount.isEmpty())
            return;
        balance.ImportoOperazione(amount, rounding, tableId == kiv::tab::Categories ? 2 : 1);
    };
    QString amount;
    if (AccountAmountSigned(record, amount))
        add(amount, kiv::tab::Accounts);
    if (CategoryAmountSigned(record, amount))
        add(amount, record.categoryTable);
    QString amountCurrency;
    if (vat && record.GetVatAccountAmounts(amount, amountCurrency))
        add(amount, record.vatAccountTable);
    record.transactionBalance = balance;
    if (IsCassaSemplice() && vatPosting && !record.transactionBalance.isEmpty())
        record.errSaldoOperazioneCassaNonZero = true;

    // VAT that goes against the money: due VAT on an expense, recoverable VAT on an income.
    if (vat && !record.ignored && !record.vatCode.isEmpty() && record.categoryFound &&
        !record.categoryAmount.isEmpty() && vatPosting && !record.vatNoWarning) {
        const bool inCategories = record.categoryTable == kiv::tab::Categories;
        const bool negative = record.categoryAmountNegative;
        if (vatDue)
            record.wrnPossibileErrRegIvaDovuta = inCategories ? negative : !negative;
        else
            record.wrnPossibileErrRegIvaRecuperabile = inCategories ? !negative : negative;
    }

    record.hasContent = !record.categoryText.isEmpty() || !record.accountId.isEmpty() ||
                        !record.accountAmount.isEmpty() || !record.amountCurrency2.isEmpty();
    if (record.errSaldoOperazioneCassaNonZero || record.errCategoriaNonTrovata ||
        record.errContoNonTrovato || record.errDivisa2NonCorrisponde)
        record.state = 2;
    record.CompleteState(row, *this);
    return true;
}
