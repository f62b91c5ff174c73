/*
 * Lets the user choose which email addresses to copy and what separates them, with all widgets
 * built in code. The constructor lays out the controls, loads the delimiter table into
 * m_separatori and then has AggiornaDatiDialog turn it into the combo box's model and preselect
 * the caller's values. On acceptance LeggiDatiDialog writes the choices back through the two
 * references, which must therefore stay valid as long as the dialog.
 */
#include "dlgcopiaemail.h"

#include "contcampo.h"
#include "kivpairmodel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

DlgCopiaEmail::DlgCopiaEmail(QString &delimiter, bool &selectedOnly, QWidget *parent)
    : DlgBase(parent), m_delimiter(delimiter), m_selectedOnly(selectedOnly)
{
    setObjectName(QStringLiteral("DlgCopiaEmail"));
    setWindowTitle(tr("Copy email list"));
    resize(299, 233);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *group = new QGroupBox(tr("Copy"), this);
    group->setObjectName(QStringLiteral("copyGroupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    m_all = new QRadioButton(tr("&All emails"), group);
    m_all->setObjectName(QStringLiteral("copyallRadioButton"));
    m_selected = new QRadioButton(tr("&Selected emails"), group);
    m_selected->setObjectName(QStringLiteral("copyselectedRadioButton"));
    groupLayout->addWidget(m_all);
    groupLayout->addWidget(m_selected);
    layout->addWidget(group);

    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("&Delimiter"), this);
    label->setObjectName(QStringLiteral("delimiterLabel"));
    m_delimiters = new QComboBox(this);
    m_delimiters->setObjectName(QStringLiteral("delimiterComboBox"));
    label->setBuddy(m_delimiters);
    row->addWidget(label);
    row->addWidget(m_delimiters, 1);
    layout->addLayout(row);
    layout->addStretch();

    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    setTabOrder(m_all, m_selected);
    setTabOrder(m_selected, m_delimiters);
    setTabOrder(m_delimiters, buttons);

    // Has to run before AggiornaDatiDialog, which fills the model from this list.
    CaricaListaSeparatori();
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgCopiaEmail::accept);
    // Slots run in the order they were connected, so accept() comes first; exec() still returns
    // only after this slot, and the caller then finds its values updated.
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgCopiaEmail::LeggiDatiDialog);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgCopiaEmail::helpRequested);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Copy"));
    AggiornaDatiDialog();
}

void DlgCopiaEmail::CaricaListaSeparatori()
{
    m_separatori.Clear();
    // Each key is the delimiter text itself, so the value handed back can be put between addresses
    // as it is; the names are only marked here and translated by tr() in the loop.
    const struct
    {
        const char *key;
        const char *text;
    } delimiters[] = {{";", QT_TR_NOOP("Semicolon")},
                      {",", QT_TR_NOOP("Comma")},
                      {" ", QT_TR_NOOP("Space")},
                      {"\n", QT_TR_NOOP("Carriage return")}};
    for (const auto &delimiter : delimiters) {
        ContCampo record;
        record.SetString(1, QString::fromLatin1(delimiter.key));
        record.SetString(3, tr(delimiter.text));
        m_separatori.Append(record);
    }
}

void DlgCopiaEmail::AggiornaDatiDialog()
{
    // On the first call m_model is null and the delete does nothing; on a later call it removes
    // the old model before the combo box gets the new one.
    delete m_model;
    m_model = new KivPairModel(this);
    m_model->kivFillListaCc(m_separatori, nullptr);
    m_delimiters->setModel(m_model);
    m_delimiters->setModelColumn(1);
    // A negative row, for a key that was not found, is raised to 0, so an entry is selected.
    m_delimiters->setCurrentIndex(qMax(0, m_model->kivFindRowFromKey(m_delimiter)));
    // The incoming flag also tells whether the selected-rows choice is available: true preselects
    // it and leaves both open, false leaves only "All emails" usable.
    if (m_selectedOnly) {
        m_selected->setChecked(true);
    } else {
        m_all->setChecked(true);
        m_selected->setEnabled(false);
    }
}

bool DlgCopiaEmail::LeggiDatiDialog()
{
    const int row = m_delimiters->currentIndex();
    // Without a current entry the index is -1, and the key becomes an empty string instead of a
    // lookup with an invalid row.
    const QString key = row >= 0 ? m_model->kivGetKey(row) : QString();
    if (m_delimiter != key)
        m_delimiter = key;
    m_selectedOnly = m_selected->isChecked();
    return true;
}
