/*
 * Lays five pages over one options object: the base page takes the whole object, the others the
 * address of the part they edit. The signal from the period page is what keeps the base page in
 * step with it.
 */
#include "dlgdoppiabasestampa.h"

#include "contdoppia.h"
#include "datiselezionaperiodo.h"
#include "kivcartella.h"
#include "reportbilancioopzioni.h"
#include "reportbilanciotext.h"
#include "tabdoppiabasestampa.h"
#include "tabmargini.h"
#include "tabselezionaperiodo.h"
#include "tabstile.h"
#include "tabtesti.h"

DlgDoppiabaseStampa::DlgDoppiabaseStampa(ContDoppia *document, ReportBilancioOpzioni *opzioni,
                                         QWidget *parent)
    : DlgTabBase(parent), opzioni(opzioni)
{
    setWindowTitle(GetTitle());
    if (!opzioni)
        return;
    // A missing document counts as one without foreign currencies.
    const bool foreign = document && document->GetDatiBaseConta().MultiValuta;
    auto *base = new TabDoppiabaseStampa(opzioni, foreign, this);
    AddTabUsingTitle(base);
    auto *period =
        new TabSelezionaPeriodo(&opzioni->periodo, GetPeriodoContabilitaDefault(document, false), this);
    // The base page derives row 4 and the current-year headers from the period.
    connect(period, &TabSelezionaPeriodo::periodoChanged, base,
            &TabDoppiabaseStampa::AggiornaDatiDialog);
    AddTabUsingTitle(period);
    // The style page needs only the file's name; without a document or a file it gets an empty
    // string.
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    AddTabUsingTitle(
        new TabStile(&opzioni->parametriStile, file ? file->GetFileName() : QString(), this));
    auto *texts = new TabTesti(&opzioni->ccTestiOri, &opzioni->ccTesti, this);
    texts->SetChiaviModificabili(false);
    AddTabUsingTitle(texts);
    AddTabUsingTitle(new TabMargini(&opzioni->ccMargini, this));
}

QString DlgDoppiabaseStampa::GetTitle()
{
    return ReportBilancioText(ReportBilancioText::REP_DIALOG_CAPTION).GetText();
}
