/*
 * Asks for the first page number and a text to put before the page numbers. The caller sets the
 * initial values, runs the dialog and reads them back with the getters. These return what the
 * fields hold at that moment, after Cancel too, so the result of exec() decides whether they
 * count.
 */
#include "dlgnumerazionepagina.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

DlgNumerazionePagina::DlgNumerazionePagina(QWidget *parent) : DlgBase(parent)
{
    setObjectName(QStringLiteral("DlgNumerazionePagina"));
    setWindowTitle(tr("Page numbering"));
    resize(321, 134);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    m_start = new QSpinBox(this);
    m_start->setObjectName(QStringLiteral("startPageNumberingSpinBox"));
    // Set before any value, as a spin box stops at 99 by default and would cut larger numbers.
    m_start->setRange(0, 999999999);
    m_start->setValue(1);
    form->addRow(tr("&Start with"), m_start);
    m_prefix = new QLineEdit(this);
    m_prefix->setObjectName(QStringLiteral("prefixPageNumberLineEdit"));
    form->addRow(tr("&Add prefix"), m_prefix);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            &DlgNumerazionePagina::helpRequested);
    layout->addWidget(buttons);
}

void DlgNumerazionePagina::SetNumeroIniziale(int number)
{
    // The spin box brings the number into its range: -5 becomes 0.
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
    // Returned as typed, with leading and trailing spaces, which can be part of the prefix.
    return m_prefix->text();
}
