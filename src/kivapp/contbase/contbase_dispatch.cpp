/*
 * Base answers for reading rows into records and for second-currency amounts: the readers report
 * failure, the creators return null, and the conversion empties its output.
 */
#include "contbase.h"

#include "tipocontibase.h"
#include "tipomovbase.h"

bool ContBase::DispatchReadAccountRow(KDTabDati * /*table*/, int index, const TipoRiga & /*row*/,
                                      TipoContiBase &record)
{
    record.Reset(index);
    return false;
}

std::unique_ptr<TipoContiBase> ContBase::NewTipoConti() const
{
    return nullptr;
}

bool ContBase::DispatchReadTransactionRow(int index, const TipoRiga & /*row*/, TipoMovBase *record)
{
    // The record may be null here; the account reader takes a reference instead.
    if (record)
        record->Reset(index);
    return false;
}

std::unique_ptr<TipoMovBase> ContBase::NewTipoMov() const
{
    return nullptr;
}

void ContBase::RefreshCurrency2Info() {}

bool ContBase::BaseAmountToCurrency2(const QString & /*amount*/, QString &out) const
{
    out.clear();
    return false;
}
