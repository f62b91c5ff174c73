#include "dlgselezionarighe.h"

#include "struvista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

DlgSelezionaRighe::DlgSelezionaRighe(const StruRigheEstrai &criteria, KDTabDati *table,
                                     const StruVista &view, QWidget *parent)
    : DlgBase(parent), m_criteria(criteria)
{
    Q_UNUSED(table)
    setWindowTitle(tr("Extract rows"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_column = new QComboBox(this);
    m_column->addItem(QString(), 0);
    for (int i = 0; i < view.GetCount(); ++i) {
        const TipoDefCampo &column = view.At(i);
        if (column.Valid)
            m_column->addItem(column.Header1.isEmpty() ? column.Name : column.Header1,
                              int(column.Number));
    }
    const int found = m_column->findData(criteria.colonna);
    m_column->setCurrentIndex(found >= 0 ? found : 0);
    form->addRow(tr("&Column"), m_column);
    m_condition = new QComboBox(this);
    for (int op = 0; op <= StruRigheEstrai::OP_NONVUOTO; ++op)
        m_condition->addItem(StruRigheEstrai::OperatorName(op), op);
    m_condition->setCurrentIndex(qBound(0, int(criteria.operatore), m_condition->count() - 1));
    form->addRow(tr("C&ondition"), m_condition);
    m_value = new QLineEdit(criteria.valore, this);
    form->addRow(tr("&Value"), m_value);
    m_matchCase = new QCheckBox(tr("&Match case"), this);
    form->addRow(m_matchCase);
    m_allRows = new QCheckBox(tr("&All rows"), this);
    m_allRows->setChecked(criteria.tutteLeRighe);
    form->addRow(m_allRows);
    m_selectedRows = new QCheckBox(tr("&Selected rows"), this);
    m_selectedRows->setChecked(criteria.righeSelezionate);
    form->addRow(m_selectedRows);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DlgSelezionaRighe::EnableSelectedRows(bool enabled)
{
    m_selectedRows->setEnabled(enabled);
    if (!enabled)
        m_selectedRows->setChecked(false);
}

StruRigheEstrai DlgSelezionaRighe::GetCriteri() const
{
    StruRigheEstrai criteria = m_criteria;
    criteria.colonna = m_column->currentData().toInt();
    criteria.operatore = m_condition->currentData().toInt();
    criteria.valore = m_value->text();
    criteria.ignoraMaiuscole = !m_matchCase->isChecked();
    criteria.tutteLeRighe = m_allRows->isChecked();
    criteria.righeSelezionate = m_selectedRows->isEnabled() && m_selectedRows->isChecked();
    return criteria;
}
