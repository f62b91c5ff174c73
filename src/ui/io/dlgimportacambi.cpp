/*
 * Offers a list of dates and a pair of radio buttons as the options of an import. The dialog works
 * on its own copy of the parameters, so the caller's record is not touched; CmOk reads the choices
 * into that copy before closing. ImpostaRadio sets the two buttons and can also leave both off.
 */
#include "dlgimportacambi.h"

#include "kivpairmodel.h"
#include "listacontcampo.h"

namespace kiv {

void ImpostaRadio(QAbstractButton *first, bool firstOn, QAbstractButton *second, bool secondOn)
{
    // An exclusive button refuses to be unchecked: both off needs the exclusion lifted.
    first->setAutoExclusive(false);
    second->setAutoExclusive(false);
    first->setChecked(firstOn);
    second->setChecked(secondOn);
    // Turning the exclusion back on unchecks nothing, so false and false leave both buttons clear
    // until the user clicks one.
    first->setAutoExclusive(true);
    second->setAutoExclusive(true);
}

} // namespace kiv

DlgImportaCambi::DlgImportaCambi(const ImportaCambi_Parametri &params, const ListaContCampo &dates,
                                 QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    setupUi(this);
    m_dates = new KivPairModel(this);
    listaDateListView->setModel(m_dates);
    listaDateListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listaDateListView->setModelColumn(1);
    listaDateListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list must be filled before AggiornaDatiDialog runs, which selects its row 0.
    m_dates->kivFillListaCc(dates, nullptr);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaCambi::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaCambi::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaCambi::helpRequested);
    AggiornaDatiDialog();
}

void DlgImportaCambi::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_params.nomeFile);
    kiv::ImpostaRadio(opSostCambiRadioButton, m_params.opSostCambi, opAddRigheRadioButton,
                      m_params.opAddRighe);
    // The first date is offered whatever date the options held.
    listaDateListView->setCurrentIndex(m_dates->index(0, 1));
}

bool DlgImportaCambi::LeggiDatiDialog()
{
    // With an empty list the current index is not valid, and dataCambi becomes empty.
    const QModelIndex current = listaDateListView->currentIndex();
    m_params.dataCambi = current.isValid() ? m_dates->kivGetKey(current.row()) : QString();
    m_params.opSostCambi = opSostCambiRadioButton->isChecked();
    m_params.opAddRighe = opAddRigheRadioButton->isChecked();
    return true;
}

void DlgImportaCambi::CmOk()
{
    (void)LeggiDatiDialog();
    accept();
}
