/*
 * Assembles three tab pages over one set of report parameters: the cash book gives the limits of
 * the period page, and a change there reaches the subdivision page through a signal.
 */
#include "dlgcontcassaprospetto.h"

#include "contcassa.h"
#include "datiselezionaperiodo.h"
#include "prospettoparam.h"
#include "tabcontcassaprospetto.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"

DlgContCassaProspetto::DlgContCassaProspetto(ContCassa *document, ProspettoParam *parametri,
                                             QWidget *parent)
    : DlgTabBase(parent)
{
    setWindowTitle(GetTitle());
    // Without parameters the dialog keeps its title but gets no pages, since two of them are
    // handed the address of a part of these parameters.
    if (!parametri)
        return;
    // Only the limits of the period page.
    const DatiSelezionaPeriodo limiti = GetPeriodoContabilitaDefault(document, false);
    AddTabUsingTitle(new TabContCassaProspetto(document, parametri, this));
    auto *period = new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo, limiti, this);
    AddTabUsingTitle(period);
    auto *subdivision =
        new TabSelezionaSuddivisionePeriodo(document, &parametri->paramContiPeriodo, this);
    subdivision->LimitaTipiIntestazioneSegmento();
    AddTabUsingTitle(subdivision);
    // "Whole year" is offered only for the whole period: it follows the period page at once.
    connect(period, &TabSelezionaPeriodo::periodoChanged, subdivision,
            &TabSelezionaSuddivisionePeriodo::AbilitaPeriodoAnnoCompleto);
}

QString DlgContCassaProspetto::GetTitle()
{
    return tr("Accounting report");
}
