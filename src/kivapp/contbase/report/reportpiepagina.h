#pragma once

namespace Report {
class DocumentNode;
}

// The footer both printed statements share: an empty left box, the print date when asked and
// the page number between dashes when asked.
void AggiungiPiePaginaReport(Report::DocumentNode *report, bool conData, bool conNumeriPagina);
