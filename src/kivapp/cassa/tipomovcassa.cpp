#include "tipomovcassa.h"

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
