#include "tipomovcassa.h"

#include "cstringw.h"

void TipoMovCassa::Reset(int index)
{
    TipoMovBase::Reset(index);
    TipoMovCassa fresh;
    static_cast<TipoMovBase &>(fresh) = static_cast<const TipoMovBase &>(*this);
    *this = fresh;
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
    if (!found || ignored || value.isEmpty() || (side != 0 && side != 1))
        return false;
    CStringW signedValue(value);
    if (account ? accountAmountNegative : categoryAmountNegative)
        signedValue.SetNegativo();
    id = account ? accountId : categoryId;
    amount = signedValue;
    text = account ? accountSegments : categorySegments;
    return true;
}
