/*
 * Builds the tree of option pages for a grouped statement, all working on one parameter object and
 * two item trees passed in by the caller. Each page gets a pointer to the whole parameters or to
 * the part it edits. Once the pages exist, the constructor connects them: a new period reaches the
 * subdivision and header pages, and a change of columns, subdivision, period or texts clears the
 * aggiornato flag.
 */
#include "dlgreportsemplicegruppi.h"

#include "contbase.h"
#include "kivcartella.h"
#include "parametrireport.h"
#include "reportbilanciopergruppi_parametri.h"
#include "reportitembase.h"
#include "tabdoppiabasestampaincludi.h"
#include "tabdoppiabasestampapagina.h"
#include "tablayout.h"
#include "tabmargini.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"
#include "tabstampacolonnepages.h"
#include "tabstile.h"
#include "tabstilenumeri.h"
#include "tabtesti.h"

#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

namespace {

// TODO(issue 64): stand-in until issue 64 brings the sections page; it only names the tree
// it would edit, and the tree's options still travel through the creator unchanged.
class TabSezioniProvvisoria final : public TabWidgetBase
{
public:
    // The description is read once, here; a null tree gives an empty label.
    TabSezioniProvvisoria(ReportItemBase *albero, QWidget *parent)
        : TabWidgetBase(parent), m_albero(albero)
    {
        setObjectName(QStringLiteral("TabDoppiabaseStampaSezioniJC"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(m_albero ? m_albero->GetDescrizione() : QString(), this));
        layout->addStretch();
    }
    // The page has nothing to edit, so there is nothing to refresh and reading it just returns
    // true.
    void AggiornaDatiDialog() override {}
    bool LeggiDatiDialog() override { return true; }

private:
    ReportItemBase *m_albero; // not owned
};

} // namespace

// Inside the body parametri means the argument, which hides the member of the same name; both hold
// the same pointer.
DlgReportSempliceGruppi::DlgReportSempliceGruppi(ContBase *document,
                                                 ReportBilancioPerGruppi_Parametri *parametri,
                                                 ReportItemBase *alberoConti,
                                                 ReportItemBase *alberoCategorie, QWidget *parent)
    : DlgTreeTabBase(parent), parametri(parametri)
{
    setWindowTitle(GetTitle());
    // The pages below take addresses inside parametri, so without it the dialog stays empty, with
    // only its title set.
    if (!parametri)
        return;
    // May be null; it is needed only for the file name given to the general style page, which then
    // gets an empty string.
    const KivCartella *file = document ? document->GetDocument() : nullptr;

    BeginGroup(tr("Page"));
    // Kept in a variable because the period page's signal is connected to it further down.
    auto *pagina = new TabDoppiabaseStampaPagina(parametri, this);
    AddTab(pagina, tr("Header And Footer"));
    AddTab(new TabLayout(parametri, this), tr("Layout"));
    AddTab(new TabMargini(&parametri->ccMargini, this), tr("Margins"));
    EndGroup();

    BeginGroup(tr("Accounts"));
    AddTab(new TabSezioniProvvisoria(alberoConti, this), tr("Sections"));
    // A missing tree passes null for its own parameters, while the report's parameters are passed
    // in either case.
    AddTab(new TabDoppiabaseStampaIncludi(
               parametri, alberoConti ? alberoConti->GetParametri() : nullptr, this),
           tr("Rows"));
    auto *colonneConti = new TabContBaseStampaColonneConti(document, parametri, this);
    AddTab(colonneConti, tr("Columns"));
    EndGroup();

    BeginGroup(tr("Categories"));
    // The first two pages repeat those of the accounts on the category tree; the columns come from
    // a page class of their own.
    AddTab(new TabSezioniProvvisoria(alberoCategorie, this), tr("Sections"));
    AddTab(new TabDoppiabaseStampaIncludi(
               parametri, alberoCategorie ? alberoCategorie->GetParametri() : nullptr, this),
           tr("Rows"));
    auto *colonneCategorie = new TabContCassaStampaColonneCategorie(document, parametri, this);
    AddTab(colonneCategorie, tr("Columns"));
    EndGroup();

    // This page gets the whole of paramContiPeriodo and the period page gets the periodo inside
    // it, so both work on the same period data. Keep the two pointers on the same object if either
    // changes.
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
        // A protected slot cannot be named by pointer from here, so it is called by its name. The
        // name is looked up only at run time: renaming the slot would still compile, but the call
        // would no longer find it. The direct connection finishes the call before the signal's
        // next receiver runs.
        QMetaObject::invokeMethod(suddivisione, "AbilitaPeriodoAnnoCompleto", Qt::DirectConnection);
    });
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, pagina,
            &TabDoppiabaseStampaPagina::AggiornaDatiPeriodo);

    // From here on every connection leads to the same slot, which takes no arguments, so whatever
    // the signals carry is dropped.
    connect(colonneConti, &TabStampaColonne::listaColonneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(colonneCategorie, &TabStampaColonne::listaColonneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(suddivisione, &TabSelezionaSuddivisionePeriodo::suddivisioneChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    // Qt calls receivers in the order they were connected, so on a new period the subdivision and
    // header pages react first and the flag is cleared last.
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
    connect(testi, &TabTesti::testoChanged, this,
            &DlgReportSempliceGruppi::AggiornaColonneGiornale);
}

QString DlgReportSempliceGruppi::GetTitle()
{
    return tr("Enhanced statement with groups");
}

// Only marks the state as out of date; nothing is recomputed here, so several signals in a row
// cost nothing extra.
void DlgReportSempliceGruppi::AggiornaColonneGiornale()
{
    aggiornato = false;
}
