/*
 * Clears a row record through the virtual Reset before storing its index.
 */
#include "tiporigabase.h"

#include "tiporiga.h"

void TipoRigaBase::Reset()
{
    state = 0;
    rowIndex = -1;
}

bool TipoRigaBase::Init(int index, const TipoRiga &row)
{
    Q_UNUSED(row)
    Reset();
    rowIndex = index;
    return true;
}
