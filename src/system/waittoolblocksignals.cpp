/*
 * Brackets a scope with WaitTool's signal block, which also freezes the cursor.
 */
#include "waittoolblocksignals.h"

WaitToolBlockSignals::WaitToolBlockSignals()
{
    WaitTool::BlockSignals();
}

WaitToolBlockSignals::~WaitToolBlockSignals()
{
    WaitTool::UnblockSignals();
}
