#pragma once

class ReportBilancioPerGruppi_Parametri;
class QString;

namespace Report {
class DocumentNode;
}

// The footer both printed statements share: an empty left box, the print date when asked and
// the page number between dashes when asked.
void AggiungiPiePaginaReport(Report::DocumentNode *report, bool conData, bool conNumeriPagina);

// The page header both balance sheets by groups share: the four header lines that are not
// empty, then the period's text when the options ask for it and there is one.
void AggiungiIntestazioniPaginaGruppi(Report::DocumentNode *report,
                                      const ReportBilancioPerGruppi_Parametri &parametri,
                                      const QString &testoPeriodo);
