#pragma once

#include "cb_archiviato.h"

// The enhanced balance sheet of an accounting as the document archive writes it: the
// composition named by the archive's options loaded into the report's own creator and built
// for the archive's page size. A double entry uses its enhanced balance sheet; the other
// accountings the creator of the enhanced reports' factory (none: nothing is written).
[[nodiscard]] CB_ArchiviaTo::CreaReportBilancio EnhancedBalanceSheetArchive();
// Installs it into the archive, as the program does at start.
void InstallEnhancedBalanceSheetArchive();
