#pragma once

#include "prospettoeditors.h"

// The accounting windows' report run over the report engine of the two accounting kinds:
// the double entry answers its accounts report table (tableId 100), the cash book its
// accounts or categories report table (100 or 101). A run the engine refuses (cancelled, no
// series, no journal) answers null, so the window beeps instead of showing an older table.
[[nodiscard]] AccountingReportRun AccountingReportEngine();
// Installs the engine as the windows' report run; the program does it at start.
void InstallAccountingReportEngine();
