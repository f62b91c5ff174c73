#pragma once

#include "dlgtreetabbase.h"

class ContBase;
class ReportBilancioPerGruppi_Parametri;
class ReportItemBase;

// The option dialog of the cash book's enhanced statement with groups: a tree of pages for
// the page decorations, the sections, rows and columns of the accounts and of the categories,
// the subdivision, the period, the style and the texts. The pages work directly on the
// parameters and section trees they are given (not owned). A new period reaches the
// subdivision page and the header page at once. Whether any page changed what the amounts
// are computed from is remembered, so that the creator computes them again only then.
// Lives for one edit; GUI thread only.
class DlgReportSempliceGruppi : public DlgTreeTabBase
{
    Q_OBJECT
public:
    DlgReportSempliceGruppi(ContBase *document, ReportBilancioPerGruppi_Parametri *parametri,
                            ReportItemBase *alberoConti, ReportItemBase *alberoCategorie,
                            QWidget *parent = nullptr);

    QString GetTitle() override;
    // False once a page changed the columns, the subdivision, the period or the texts.
    [[nodiscard]] bool IsAggiornato() const { return aggiornato; }

public slots:
    void AggiornaColonneGiornale();

private:
    ReportBilancioPerGruppi_Parametri *parametri; // not owned
    bool aggiornato = true;
};
