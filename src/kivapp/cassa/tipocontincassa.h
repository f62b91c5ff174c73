#pragma once

#include "tipocontibase.h"

// One row of the Accounts or Categories table of a cash book as its reader fills it: the
// common account record, nothing of its own; the duplicate-id flag also covers an id that
// the other of the two tables holds. Reused across rows through Reset. GUI thread.
class TipoContiCassa : public TipoContiBase
{
};
