/*
 * Offers adding new VAT codes or replacing the rows as two radio buttons, on a copy of the options
 * in m_params. The constructor connects the toggled slots before it loads the buttons, so every
 * change lands in m_params at once and OK has only to accept.
 */
#include "dlgimportacodiva.h"

#include "dlgimportacambi.h"

DlgImportaCodIva::DlgImportaCodIva(const ImportaCodIva_Parametri &params, QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    setupUi(this);
    connect(opAggNuoviRadioButton, &QRadioButton::toggled, this,
            &DlgImportaCodIva::CmAggiungiNuovi);
    connect(opRimpiazzaRigheRadioButton, &QRadioButton::toggled, this,
            &DlgImportaCodIva::CmRimpiazzaRighe);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaCodIva::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaCodIva::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaCodIva::helpRequested);
    AggiornaDatiDialog();
}

void DlgImportaCodIva::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_params.nomeFile);
    // The flags are read before the buttons change: each toggle writes its flag at once.
    const bool addNew = m_params.opAggNuovi;
    const bool replace = m_params.opRimpiazzaRighe;
    kiv::ImpostaRadio(opAggNuoviRadioButton, addNew, opRimpiazzaRigheRadioButton, replace);
    // The slots may have overwritten the flags while the buttons moved. Putting the saved values
    // back means that confirming without a change returns what the caller passed.
    m_params.opAggNuovi = addNew;
    m_params.opRimpiazzaRighe = replace;
}

void DlgImportaCodIva::CmAggiungiNuovi(bool checked)
{
    m_params.opAggNuovi = checked;
}

void DlgImportaCodIva::CmRimpiazzaRighe(bool checked)
{
    m_params.opRimpiazzaRighe = checked;
}

bool DlgImportaCodIva::LeggiDatiDialog()
{
    return true;
}
