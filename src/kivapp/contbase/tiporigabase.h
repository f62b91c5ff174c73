#pragma once

#include <QString>

class QDebug;
class TipoRiga;

// The record of one row of an auxiliary table, read before the row is checked. The base
// keeps only the row read and the row state (0 no problem, 1 warning, 2 error). Owned by
// whoever reads rows into it and reused across rows through Reset. GUI thread.
class TipoRigaBase
{
public:
    TipoRigaBase() = default;
    TipoRigaBase(const TipoRigaBase &) = default;
    TipoRigaBase &operator=(const TipoRigaBase &) = default;
    virtual ~TipoRigaBase() = default;

    // State 0 and no row; a derived record also empties its own fields.
    virtual void Reset();
    // Resets and remembers the row index; the row is read by the caller's reader.
    virtual bool Init(int index, const TipoRiga &row);

    int state = 0;
    int rowIndex = -1;
};
