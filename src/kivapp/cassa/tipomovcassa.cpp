/*
 * Clears a cash book row record for reuse and turns its stored account and category results into
 * signed postings, relying on the found flags, the unsigned amounts and the separate sign flags
 * that the reader fills in.
 */
#include "tipomovcassa.h"

#include "cdecimal.h"
#include "cstringw.h"

void TipoMovCassa::Reset(int index)
{
    // The shared part goes first; the fields below belong to this class, and one left out would
    // carry over from the previous row.
    TipoMovBase::Reset(index);
    // Field by field: the record is reset for every row a recheck reads.
    for (QString *text : {&income, &expenses, &amount, &accountAmount, &amountCurrency2,
                          &accountAmountCurrency2, &transactionBalance, &accountId, &accountText,
                          &accountSegments, &categoryId, &categoryText, &categorySegments,
                          &categoryAmount})
        text->clear();
    accountMissingSegments.clear();
    categoryMissingSegments.clear();
    accountAmountNegative = false;
    errSaldoOperazioneCassaNonZero = false;
    errDivisa2NonCorrisponde = false;
    accountRow = -1;
    accountFound = false;
    errContoNonTrovato = false;
    errRipartizioneContoNonTrovata = false;
    categoryRow = -1;
    categoryTable = 0;
    categoryAmountNegative = false;
    categoryFound = false;
    errCategoriaNonTrovata = false;
    errRipartizioneCategoriaNonTrovata = false;
}

QString TipoMovCassa::GetRowAmount() const
{
    return transactionBalance;
}

bool TipoMovCassa::GetSidePosting(int side, QString &id, QString &amount, QString &text) const
{
    TipoMovBase::GetSidePosting(side, id, amount, text);
    const bool account = side == 0;
    const bool found = account ? accountFound : categoryFound;
    const QString &value = account ? accountAmount : categoryAmount;
    // Any side other than 0 takes the category values above, so the side itself is checked here.
    if (!found || ignored || value.isEmpty() || (side != 0 && side != 1))
        return false;
    // The amount is kept without its sign, so the sign is put back on a copy and the record stays
    // unchanged.
    CStringW signedValue(value);
    if (account ? accountAmountNegative : categoryAmountNegative)
        signedValue.SetNegativo();
    id = account ? accountId : categoryId;
    amount = signedValue;
    text = account ? accountSegments : categorySegments;
    return true;
}
