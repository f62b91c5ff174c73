/*
 * Assembles a tabbed dialog whose pages each get a pointer to the options object or to one of its
 * members, so that object must outlive the dialog.
 */
#include "dlgreportsemplice.h"

#include "contbase.h"
#include "kivcartella.h"
#include "reportsempliceopzioni.h"
#include "tabmargini.h"
#include "tabreportsemplice.h"
#include "tabselezionaperiodo.h"
#include "tabstile.h"
#include "tabtesti.h"

DlgReportSemplice::DlgReportSemplice(ContBase *document, ReportSempliceOpzioni *opzioni,
                                     QWidget *parent)
    : DlgTabBase(parent), opzioni(opzioni)
{
    setWindowTitle(GetTitle());
    // Without options the dialog keeps its title but has no pages: the pages below need addresses
    // of members, which a null pointer cannot give.
    if (!opzioni)
        return;
    auto *base = new TabReportSemplice(opzioni, this);
    AddTabUsingTitle(base);
    auto *periodo = new TabSelezionaPeriodo(&opzioni->periodo,
                                            GetPeriodoContabilitaDefault(document, false), this);
    AddTabUsingTitle(periodo);
    connect(periodo, &TabSelezionaPeriodo::periodoChanged, base,
            &TabReportSemplice::AggiornaDatiDialog);
    // Without a document the style page gets an empty file name.
    const KivCartella *file = document ? document->GetDocument() : nullptr;
    AddTabUsingTitle(
        new TabStile(&opzioni->parametriStile, file ? file->GetFileName() : QString(), this));
    auto *testi = new TabTesti(&opzioni->ccTestiOri, &opzioni->ccTesti, this);
    testi->SetChiaviModificabili(false);
    AddTabUsingTitle(testi);
    AddTabUsingTitle(new TabMargini(&opzioni->ccMargini, this));
}

QString DlgReportSemplice::GetTitle()
{
    return tr("Enhanced statement");
}
