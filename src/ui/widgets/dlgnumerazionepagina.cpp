/*
 * Carries the start number and the prefix between the caller and two form fields, which hold the
 * sole copy of both values.
 */
#include "dlgnumerazionepagina.h"

DlgNumerazionePagina::DlgNumerazionePagina(QWidget *parent) : DlgBase(parent)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this,
            &DlgNumerazionePagina::helpRequested);
}

void DlgNumerazionePagina::SetNumeroIniziale(int number)
{
    // QSpinBox pulls a number outside its range to the nearest bound, so the value read back can
    // differ.
    startPageNumberingSpinBox->setValue(number);
}

void DlgNumerazionePagina::SetPrefisso(const QString &prefix)
{
    prefixPageNumberLineEdit->setText(prefix);
}

int DlgNumerazionePagina::GetNumeroIniziale() const
{
    return startPageNumberingSpinBox->value();
}

QString DlgNumerazionePagina::GetPrefisso() const
{
    return prefixPageNumberLineEdit->text();
}
