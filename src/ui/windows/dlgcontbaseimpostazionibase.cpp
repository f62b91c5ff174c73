/*
 * Builds a tabbed settings dialog whose set of pages depends on the accounting data and on whether
 * the file is a double entry. Both public constructors set the object name and title and then call
 * AggiungiPagine, which adds the pages and selects the starting one. The pages receive pointers to
 * the caller's data, so edits go there and not into members of the dialog.
 */
#include "dlgcontbaseimpostazionibase.h"

#include "contadatibase.h"
#include "contbase.h"
#include "datibasecartella.h"
#include "tabcontbasebase.h"
#include "tabcontbasemulti.h"
#include "tabkivcartella.h"
#include "tabtesti.h"

#include <QTabWidget>

DlgContBaseImpostazioniBase::DlgContBaseImpostazioniBase(DatiBaseCartella &datiBase,
                                                         ContaDatiBase &datiConta, ContBase *cont,
                                                         QWidget *parent)
    : DlgTabBase(parent)
{
    setObjectName(QStringLiteral("DlgContBaseImpostazioniBase"));
    setWindowTitle(GetTitle());
    AggiungiPagine(datiBase, datiConta, cont, false);
}

// Adds no pages, because the derived constructor calls AggiungiPagine itself; going through the
// public constructor would add them twice, first with the wrong currency page.
DlgContBaseImpostazioniBase::DlgContBaseImpostazioniBase(DoubleEntry, QWidget *parent)
    : DlgTabBase(parent)
{
}

// The order of the calls is the order of the tabs, and lastPage is an index into it, so moving or
// inserting a page changes which one a stored number opens. With ConDivisa2 set but MultiValuta
// not, a double entry gets a currency page and other files get none.
void DlgContBaseImpostazioniBase::AggiungiPagine(DatiBaseCartella &datiBase,
                                                 ContaDatiBase &datiConta, ContBase *cont,
                                                 bool doubleEntry)
{
    AddTabUsingTitle(new TabContBaseBase(&datiBase, &datiConta, this));
    AddTabUsingTitle(new TabContBaseOpzioni(&datiConta, cont, this));
    AddTabUsingTitle(new TabContBaseIndirizzi(&datiBase, &datiConta, this));
    // The file type decides; the creation option "with currency 2" alone matters only to a
    // double entry, whose VAT report then keeps amounts in the currency set on this page.
    if (datiConta.MultiValuta || (doubleEntry && datiConta.ConDivisa2)) {
        if (doubleEntry)
            AddTabUsingTitle(new TabDoppiaBaseMulti(&datiConta, cont, this));
        else
            AddTabUsingTitle(new TabContBaseMulti(&datiConta, cont, this));
    }
    if (datiConta.ConIva)
        AddTabUsingTitle(new TabContBaseIva(&datiConta, cont, this));
    AddTabUsingTitle(new TabKivCartellaVaria(&datiBase, this));
    AddTabUsingTitle(new TabKivCartellaPassword(&datiBase, this));
    // This page works on the key list and the value list of datiBase through their addresses.
    auto *texts =
        new TabKivCartellaTesti(&datiBase.varLibereChiave, &datiBase.varLibereValore, this);
    texts->SetChiaviModificabili(true);
    AddTabUsingTitle(texts);
    // A stored page that no longer exists (another file kind, a damaged file) opens the first.
    paginaIniziale =
        datiBase.lastPage >= 0 && datiBase.lastPage < tabWidget->count() ? datiBase.lastPage : 0;
    // Must follow the last added page, as the range test uses the final tab count: with six tabs,
    // a stored 5 opens the last one, while 6 or -1 opens the first.
    SetCurrentTab(paginaIniziale);
}

QString DlgContBaseImpostazioniBase::GetTitle()
{
    return tr("File and accounting properties");
}

DlgDoppiaBaseImpostazioniBase::DlgDoppiaBaseImpostazioniBase(DatiBaseCartella &datiBase,
                                                             ContaDatiBase &datiConta,
                                                             ContBase *cont, QWidget *parent)
    : DlgContBaseImpostazioniBase(DoubleEntry{}, parent)
{
    // Name and title are set here because a virtual call made while the base is being constructed
    // would not reach this class's GetTitle.
    setObjectName(QStringLiteral("DlgDoppiaBaseImpostazioniBase"));
    setWindowTitle(GetTitle());
    AggiungiPagine(datiBase, datiConta, cont, true);
}

QString DlgDoppiaBaseImpostazioniBase::GetTitle()
{
    return tr("File and accounting properties");
}
