/*
 * Holds one process-wide pointer to the installed dialogs, null until one is set, and answers "not
 * accepted" for implementations without a flat-rate dialog.
 */
#include "ivachdialoghi.h"

bool ResocontoIvaChDialoghi::ModificaParametriASaldo(ResocontoIvaChASaldoParam &,
                                                     const DatiSelezionaPeriodo &,
                                                     const bool (&)[4], IReportPlugin *, QWidget *)
{
    return false;
}

namespace {
ResocontoIvaChDialoghi *g_dialoghi = nullptr;
} // namespace

ResocontoIvaChDialoghi *SetResocontoIvaChDialoghi(ResocontoIvaChDialoghi *dialogs)
{
    ResocontoIvaChDialoghi *previous = g_dialoghi;
    g_dialoghi = dialogs;
    // Lets the caller put the earlier dialogs back afterwards.
    return previous;
}

ResocontoIvaChDialoghi *GetResocontoIvaChDialoghi()
{
    return g_dialoghi;
}
