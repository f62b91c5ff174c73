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
    if (!parametri)
        return;
    // Only the limits of the period page.
    const DatiSelezionaPeriodo limiti = GetPeriodoContabilitaDefault(document, false);
    AddTabUsingTitle(new TabContCassaProspetto(document, parametri, this));
    AddTabUsingTitle(
        new TabSelezionaPeriodo(&parametri->paramContiPeriodo.periodo, limiti, this));
    auto *subdivision =
        new TabSelezionaSuddivisionePeriodo(document, &parametri->paramContiPeriodo, this);
    subdivision->LimitaTipiIntestazioneSegmento();
    AddTabUsingTitle(subdivision);
}

QString DlgContCassaProspetto::GetTitle()
{
    return tr("Accounting report");
}
