#pragma once

#include "dlgtreetabbase.h"

class ContBase;
class IReportItem;
class ReportBilancioPerGruppi_Parametri;
class TabDoppiabaseStampaSezioniJC;
class TabSelezionaPeriodo;
class TabSelezionaSuddivisionePeriodo;

// The option dialog of the balance sheet by groups ("Enhanced balance sheet per groups"): its
// eleven pages in a tree (page, chart of accounts, columns, subdivision, period, style, texts)
// over the caller's parameters and the live items of the caller's sections tree. It also
// remembers whether a page changed something the report's amounts depend on (columns,
// subdivision, period, texts), so that the caller knows whether the amounts must be computed
// again.
//
// None of the objects it works on is owned; they must outlive the dialog. GUI thread only.
class DlgDoppiabaseStampa_2JC : public DlgTreeTabBase
{
    Q_OBJECT
public:
    // The page numbers (SetCurrentTab, GetCurrentTab).
    enum Pagina : int
    {
        PaginaIntestazione = 0,
        PaginaLayout = 1,
        PaginaMargini = 2,
        PaginaSezioni = 3,
        PaginaRighe = 4,
        PaginaColonne = 5,
        PaginaSuddivisione = 6,
        PaginaPeriodo = 7,
        PaginaStile = 8,
        PaginaNumeri = 9,
        PaginaTesti = 10,
    };

    // root: the root item of the sections tree, may be null.
    DlgDoppiabaseStampa_2JC(ContBase *document, ReportBilancioPerGruppi_Parametri *parametri,
                            IReportItem *root, QWidget *parent);

    QString GetTitle() override;

    // True until a page signalled a change of columns, subdivision, period or texts.
    [[nodiscard]] bool IsColonneAggiornate() const { return m_colonneAggiornate; }

public slots:
    void AggiornaColonneGiornale();

private:
    ContBase *m_documento = nullptr;
    ReportBilancioPerGruppi_Parametri *m_parametri = nullptr;
    bool m_colonneAggiornate = true;
};
