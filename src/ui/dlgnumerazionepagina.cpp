#include "dlgnumerazionepagina.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

DlgNumerazionePagina::DlgNumerazionePagina(QWidget *parent) : DlgBase(parent)
{
    setWindowTitle(tr("Page numbering"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_start = new QSpinBox(this);
    m_start->setRange(0, 999999999);
    m_start->setValue(1);
    form->addRow(tr("Start number"), m_start);
    m_prefix = new QLineEdit(this);
    form->addRow(tr("Prefix"), m_prefix);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DlgNumerazionePagina::SetNumeroIniziale(int number)
{
    m_start->setValue(number);
}

void DlgNumerazionePagina::SetPrefisso(const QString &prefix)
{
    m_prefix->setText(prefix);
}

int DlgNumerazionePagina::GetNumeroIniziale() const
{
    return m_start->value();
}

QString DlgNumerazionePagina::GetPrefisso() const
{
    return m_prefix->text();
}
