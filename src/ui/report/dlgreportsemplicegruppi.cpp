/*
 * Builds a tree of pages that edit one shared parameter object and wires their signals together.
 * Accounts and categories have parallel groups of pages; their section and row pages are of the
 * same classes and differ only in the tree they are handed. A new period is pushed to the pages
 * that depend on it, and changes to sections, columns, subdivision, period or texts all end in one
 * slot that lowers a flag.
 */
#include "dlgreportsemplicegruppi.h"

#include "contbase.h"
#include "kivcartella.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportitembase.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampasezionijc.h"
#include "tabdoppiabasestampapagina.h"
#include "tablayout.h"
#include "tabmargini.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"
#include "tabstampacolonnepages.h"
#include "tabstile.h"
#include "tabstilenumeri.h"
#include "tabtesti.h"

#include <QMetaObject>

DlgReportSempliceGruppi::DlgReportSempliceGruppi(ContBase *document,
                                                 ReportBilancioPerGruppi_Parametri *parametri,
                                                 ReportItemBase *alberoConti,
                                                 ReportItemBase *alberoCategorie, QWidget *parent)
    : DlgTreeTabBase(parent), parametri(parametri)
{
    setWindowTitle(GetTitle());
    // The pages take addresses inside the parameters, so without them the dialog stays empty,
    // nothing is connected and the flag keeps its initial true.
    if (!parametri)
        return;
    const KivCartella *file = document ? document->GetDocument() : nullptr;

    BeginGroup(tr("Page"));
    auto *pagina = new TabDoppiabaseStampaPagina(parametri, this);
    AddTab(pagina, tr("Header And Footer"));
    AddTab(new TabLayout(parametri, this), tr("Layout"));
    AddTab(new TabMargini(&parametri->ccMargini, this), tr("Margins"));
    EndGroup();

    BeginGroup(tr("Accounts"));
    auto *sezioniConti = new TabDoppiabaseStampaSezioniJC(document, parametri, alberoConti, this);
    AddTab(sezioniConti, tr("Sections"));
    // The row page works on the parameters of the tree itself, and gets null when there is no
    // tree.
    AddTab(new TabDoppiabaseStampaIncludi(
               parametri, alberoConti ? alberoConti->GetParametri() : nullptr, this),
           tr("Rows"));
    auto *colonneConti = new TabContBaseStampaColonneConti(document, parametri, this);
    AddTab(colonneConti, tr("Columns"));
    EndGroup();

    BeginGroup(tr("Categories"));
    auto *sezioniCategorie =
        new TabDoppiabaseStampaSezioniJC(document, parametri, alberoCategorie, this);
    AddTab(sezioniCategorie, tr("Sections"));
    AddTab(new TabDoppiabaseStampaIncludi(
               parametri, alberoCategorie ? alberoCategorie->GetParametri() : nullptr, this),
           tr("Rows"));
    auto *colonneCategorie = new TabContCassaStampaColonneCategorie(document, parametri, this);
    AddTab(colonneCategorie, tr("Columns"));
    EndGroup();

    // This page edits the whole paramContiPeriodo while the period page edits the period inside
    // it. Both look at the same data, which is why a new period has to be announced to this page
    // further down.
    auto *suddivisione =
        new TabSelezionaSuddivisionePeriodo(document, &parametri->paramContiPeriodo, this);
    AddTab(suddivisione, tr("Subdivision"));
    auto *periodo = new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo,
                                            GetPeriodoContabilitaDefault(document, false), this);
    AddTab(periodo, tr("Period"));

    BeginGroup(tr("Style"));
    AddTab(new TabStile(&parametri->parametriStile, file ? file->GetFileName() : QString(), this),
           tr("General"));
    AddTab(new TabStileNumeri(&parametri->parametriStile, this), tr("Number Formats"));
    EndGroup();

    auto *testi = new TabTesti(&parametri->ccTestiOri, &parametri->ccTesti, this);
    testi->SetChiaviModificabili(false);
    AddTab(testi, tr("Texts"));

    // The subdivision page's full-year choice is one of its protected slots.
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, suddivisione, [suddivisione] {
        // The slot is called by its name because it cannot be reached from here as a member
        // pointer. The compiler does not check that name: after a rename this still builds, but
        // the call fails at run time. The direct connection runs the slot before invokeMethod
        // returns.
        QMetaObject::invokeMethod(suddivisione, "AbilitaPeriodoAnnoCompleto", Qt::DirectConnection);
    });
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, pagina,
            &TabDoppiabaseStampaPagina::AggiornaDatiPeriodo);

    // An alternative text or a percentage base changes what the columns show.
    for (TabDoppiabaseStampaSezioniJC *sezioni : {sezioniConti, sezioniCategorie})
        connect(sezioni, &TabDoppiabaseStampaSezioniJC::listaColonneChanged, this,
                &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    // The signal is taken from TabStampaColonne, so both column pages must stay derived from that
    // class for these two connections to compile.
    connect(colonneConti, &TabStampaColonne::listaColonneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(colonneCategorie, &TabStampaColonne::listaColonneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(suddivisione, &TabSelezionaSuddivisionePeriodo::suddivisioneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(testi, &TabTesti::testoChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
}

QString DlgReportSempliceGruppi::GetTitle()
{
    return tr("Enhanced statement with groups");
}

// Lowers the flag and computes nothing itself, so any number of changes costs one assignment each.
// Nothing sets the flag back to true, so undoing a change by hand in a page still leaves it false.
void DlgReportSempliceGruppi::AggiornaColonneGiornale()
{
    aggiornato = false;
}
