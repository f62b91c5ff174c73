/*
 * Sets up a tabbed option dialog in one pass: the base page, then the period, then the split into
 * columns, with the period page signalling the split page when the period changes.
 */
#include "dlgdoppiabaseprospetto.h"

#include "contdoppia.h"
#include "datiselezionaperiodo.h"
#include "prospettoparam.h"
#include "tabdoppiabaseprospetto.h"
#include "tabselezionaperiodo.h"
#include "tabselezionasuddivisioneperiodo.h"

DlgDoppiabaseProspetto::DlgDoppiabaseProspetto(ContDoppia *document, ProspettoParam *parametri,
                                               QWidget *parent)
    : DlgTabBase(parent), parametri(parametri)
{
    setWindowTitle(GetTitle());
    // Leaves a dialog with a title and no pages when there are no parameters; this must come
    // before the pages, because the addresses passed to two of them lie inside that object.
    if (!parametri)
        return;
    // Only the limits of the period page.
    const DatiSelezionaPeriodo limiti = GetPeriodoContabilitaDefault(document, false);
    AddTabUsingTitle(new TabDoppiabaseProspetto(document, parametri, this));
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

QString DlgDoppiabaseProspetto::GetTitle()
{
    return tr("Accounting report");
}
