/*
 * Builds a tree of option pages over one parameters object and watches them for changes that
 * affect the amounts. The constructor creates the pages, then wires their signals: the period page
 * drives the subdivision page, and five pages report to one slot that lowers a flag. The caller
 * reads that flag to decide whether to compute again. The parameters object is required, as pages
 * are given addresses inside it; the document and the root item may be null.
 */
#include "dlgdoppiabasestampa_2jc.h"

#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "ireportitem.h"
#include "kivcartella.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportbilanciotext.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampapagina.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tablayout.h"
#include "tabmargini.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"
#include "tabstampacolonnepages.h"
#include "tabstile.h"
#include "tabstilenumeri.h"
#include "tabtesti.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("DlgDoppiabaseStampa_2JC", text);
}

} // namespace

DlgDoppiabaseStampa_2JC::DlgDoppiabaseStampa_2JC(ContBase *document,
                                                 ReportBilancioPerGruppi_Parametri *parametri,
                                                 IReportItem *root, QWidget *parent)
    : DlgTreeTabBase(parent), m_documento(document), m_parametri(parametri)
{
    setWindowTitle(GetTitle());
    KivCartella *file = document ? document->GetDocument() : nullptr;
    const QString fileName = file ? file->GetFileName() : QString();

    // The order of the AddTab calls must follow the Pagina enum, and groups take no number: the
    // pages of this group are 0 to 2, Sections and Rows 3 and 4, Columns 5. A page inserted in
    // between shifts the later ones, so the enum must change with it.
    BeginGroup(Tr("Page"));
    AddTab(new TabDoppiabaseStampaPagina(parametri, this), Tr("Header And Footer"));
    AddTab(new TabLayout(parametri, this), Tr("Layout"));
    AddTab(new TabMargini(&parametri->ccMargini, this), Tr("Margins"));
    EndGroup();

    BeginGroup(Tr("Chart of accounts"));
    auto *sezioni = new TabDoppiabaseStampaSezioniJC(document, parametri, root, this);
    AddTab(sezioni, Tr("Sections"));
    // With no root item the rows page gets null instead of the root's parameters.
    AddTab(new TabDoppiabaseStampaIncludi(parametri, root ? root->GetParametri() : nullptr, this),
           Tr("Rows"));
    EndGroup();

    auto *colonne = new TabDoppiabaseStampaColonneDefault(document, parametri, this);
    AddTab(colonne, Tr("Columns"));
    auto *suddivisione =
        new TabSelezionaSuddivisionePeriodo(document, &parametri->paramContiPeriodo, this);
    AddTab(suddivisione, Tr("Subdivision"));
    auto *periodo = new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo,
                                            GetPeriodoContabilitaDefault(document, false), this);
    AddTab(periodo, Tr("Period"));

    BeginGroup(Tr("Style"));
    AddTab(new TabStile(&parametri->parametriStile, fileName, this), Tr("General"));
    AddTab(new TabStileNumeri(&parametri->parametriStile, this), Tr("Number Formats"));
    EndGroup();

    auto *testi = new TabTesti(&parametri->ccTestiOri, &parametri->ccTesti, this);
    testi->SetChiaviModificabili(false);
    AddTab(testi, Tr("Texts"));

    connect(periodo, &TabSelezionaPeriodo::periodoChanged, suddivisione,
            &TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto);
    // What the amounts of the report depend on: a change of these makes the caller compute
    // them again.
    connect(sezioni, &TabDoppiabaseStampaSezioniJC::listaColonneChanged, this,
            &DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale);
    // The signal is declared by the base class of the columns page, hence the different class name
    // in the connection.
    connect(colonne, &TabStampaColonne::listaColonneChanged, this,
            &DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale);
    connect(suddivisione, &TabSelezionaSuddivisionePeriodo::suddivisioneChanged, this,
            &DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale);
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, this,
            &DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale);
    connect(testi, &TabTesti::testoChanged, this,
            &DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale);
}

QString DlgDoppiabaseStampa_2JC::GetTitle()
{
    return ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION2).GetText();
}

void DlgDoppiabaseStampa_2JC::AggiornaColonneGiornale()
{
    // The flag only goes from true to false: nothing in the class raises it again, so a setting
    // changed and then put back still counts as a change.
    m_colonneAggiornate = false;
}
