/*
 * Offers three independent check boxes whose states the caller reads through const getters once
 * the dialog has run.
 */
#include "dlgcontacopia.h"

DlgContaCopia::DlgContaCopia(QWidget *parent) : DlgBase(parent)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgContaCopia::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgContaCopia::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgContaCopia::helpRequested);
    AggiornaDatiDialog();
}

bool DlgContaCopia::KeepOpeningBalances() const
{
    return keepOpeningBalancesCheckBox->isChecked();
}

bool DlgContaCopia::KeepTransactions() const
{
    return keepTransactionsCheckBox->isChecked();
}

bool DlgContaCopia::KeepRecurringTransactions() const
{
    return keepRecurringTransactionsCheckBox->isChecked();
}

// Called from the constructor after setupUi, so the unticked start holds whatever state the form
// file gives the boxes.
void DlgContaCopia::AggiornaDatiDialog()
{
    keepOpeningBalancesCheckBox->setChecked(false);
    keepTransactionsCheckBox->setChecked(false);
    keepRecurringTransactionsCheckBox->setChecked(false);
}

// There is nothing to transfer or refuse, since the getters read the boxes directly.
bool DlgContaCopia::LeggiDatiDialog()
{
    return true;
}
