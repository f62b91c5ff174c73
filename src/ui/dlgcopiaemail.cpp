/*
 * Builds a form with two radio buttons and a delimiter list, and hands the choice back through two
 * references. The constructor sets the widgets from the caller's values, and accept() alone writes
 * them, so the variables must outlive the dialog and stay unchanged after Cancel.
 */
#include "dlgcopiaemail.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DlgCopiaEmail::DlgCopiaEmail(QString &delimiter, bool &selectedOnly, QWidget *parent)
    : DlgBase(parent), m_delimiter(delimiter), m_selectedOnly(selectedOnly)
{
    setObjectName(QStringLiteral("DlgCopiaEmail"));
    setWindowTitle(tr("Copy email list"));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Copy"), this);
    group->setObjectName(QStringLiteral("copyGroupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    // The two buttons exclude each other because they share the group box as parent.
    m_all = new QRadioButton(tr("&All emails"), group);
    m_all->setObjectName(QStringLiteral("copyallRadioButton"));
    m_selected = new QRadioButton(tr("&Selected emails"), group);
    m_selected->setObjectName(QStringLiteral("copyselectedRadioButton"));
    groupLayout->addWidget(m_all);
    groupLayout->addWidget(m_selected);
    layout->addWidget(group);

    auto *form = new QFormLayout();
    m_delimiters = new QComboBox(this);
    m_delimiters->setObjectName(QStringLiteral("delimiterComboBox"));
    // The translated text is only for display. The delimiter itself is the item's data, which is
    // what the constructor searches and accept() reads.
    m_delimiters->addItem(tr("Semicolon"), QStringLiteral(";"));
    m_delimiters->addItem(tr("Comma"), QStringLiteral(","));
    m_delimiters->addItem(tr("Space"), QStringLiteral(" "));
    m_delimiters->addItem(tr("Carriage return"), QStringLiteral("\n"));
    // A delimiter the list does not know shows, and becomes, the first one.
    m_delimiters->setCurrentIndex(qMax(0, m_delimiters->findData(delimiter)));
    form->addRow(tr("&Delimiter"), m_delimiters);
    layout->addLayout(form);

    if (selectedOnly) {
        m_selected->setChecked(true);
    } else {
        m_all->setChecked(true);
        // A false value on entry locks the choice to all rows; a true one still lets the user
        // switch to all.
        m_selected->setEnabled(false);
    }

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Only the caption changes; the button keeps its Ok role and so still emits accepted.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Copy"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgCopiaEmail::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgCopiaEmail::helpRequested);
    layout->addWidget(buttons);
}

void DlgCopiaEmail::accept()
{
    // Both values are written before the base class closes the dialog, so they are ready when
    // exec() returns.
    m_delimiter = m_delimiters->currentData().toString();
    m_selectedOnly = m_selected->isChecked();
    DlgBase::accept();
}
