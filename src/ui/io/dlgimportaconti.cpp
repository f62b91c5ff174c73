/*
 * Shows four options of an account import as check boxes. Values go from m_params to the boxes
 * through AggiornaDatiDialog and come back through LeggiDatiDialog, which CmOk calls, so until OK
 * m_params still holds what the caller passed.
 */
#include "dlgimportaconti.h"

DlgImportaConti::DlgImportaConti(const ImportaConti_Parametri &params, bool nascondiSaldoApertura,
                                 QWidget *parent)
    : DlgBase(parent), m_params(params), m_nascondiSaldoApertura(nascondiSaldoApertura)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaConti::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaConti::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaConti::helpRequested);
    AggiornaDatiDialog();
}

void DlgImportaConti::AggiornaDatiDialog()
{
    fileNameLabel->setText(m_params.nomeFile);
    opCentriCostoCheckBox->setChecked(m_params.opCentriCosto);
    opAggNuoviCheckBox->setChecked(m_params.opAggNuovi);
    opSostDescrizioneCheckBox->setChecked(m_params.opSostDescrizione);
    // Hidden, the box keeps its state: the flag goes back as it came.
    opSostSaldoAperCheckBox->setChecked(m_params.opSostSaldoAper);
    opSostSaldoAperCheckBox->setVisible(!m_nascondiSaldoApertura);
}

bool DlgImportaConti::LeggiDatiDialog()
{
    m_params.opCentriCosto = opCentriCostoCheckBox->isChecked();
    m_params.opAggNuovi = opAggNuoviCheckBox->isChecked();
    m_params.opSostDescrizione = opSostDescrizioneCheckBox->isChecked();
    // Read even when the box is hidden: the user could not toggle it, so it still holds the value
    // AggiornaDatiDialog set.
    m_params.opSostSaldoAper = opSostSaldoAperCheckBox->isChecked();
    return true;
}

// The boxes must be read before accept(), because the caller takes m_params once the dialog has
// closed.
void DlgImportaConti::CmOk()
{
    (void)LeggiDatiDialog();
    accept();
}
