/*
 * Lets the user choose up to three sort keys, each with a column, a direction and a number flag,
 * and whether to sort only the selected rows. The constructor builds the controls, then
 * AggiornaDatiDlg() shows m_keys in them; LeggiDatiDialog() writes them back to m_keys when the
 * dialog is accepted. The arrays of controls and the arrays in m_keys share the index 0 to 2. A
 * change of column goes through UpdateNumber(), which sets the number box for the type of that
 * column.
 */
#include "dlgordinarighe.h"

#include "kivpairmodel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Object names of the three keys' controls: the first key has no suffix.
QString Named(const char *name, int key)
{
    // Named("fieldComboBox", 0) gives "fieldComboBox" and key 1 gives "fieldComboBox_2".
    const QString base = QLatin1String(name);
    return key == 0 ? base : base + QStringLiteral("_%1").arg(key + 1);
}

} // namespace

DlgOrdinaRighe::DlgOrdinaRighe(const StruCampiChiaviSort &keys, const StruVista &view,
                               QWidget *parent)
    : DlgBase(parent), m_view(view), m_keys(keys)
{
    setObjectName(QStringLiteral("DlgOrdinaRighe"));
    setWindowTitle(tr("Sort rows"));
    resize(424, 232);
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    const QString titles[3] = {tr("First key"), tr("Second key"), tr("Third key")};
    for (int k = 0; k < 3; ++k) {
        auto *group = new QGroupBox(titles[k], this);
        group->setObjectName(Named("keyGroupBox", k));
        auto *box = new QVBoxLayout(group);
        m_field[size_t(k)] = new QComboBox(group);
        m_field[size_t(k)]->setObjectName(Named("fieldComboBox", k));
        // Radio buttons with the same parent exclude each other, so the group box as parent keeps
        // the directions of the three keys independent.
        m_ascending[size_t(k)] = new QRadioButton(tr("Ascending"), group);
        m_ascending[size_t(k)]->setObjectName(Named("ascendingRadioButton", k));
        m_descending[size_t(k)] = new QRadioButton(tr("Descending"), group);
        m_descending[size_t(k)]->setObjectName(Named("descendingRadioButton", k));
        m_asNumber[size_t(k)] = new QCheckBox(tr("Number"), group);
        m_asNumber[size_t(k)]->setObjectName(Named("compairAsNumberCheckBox", k));
        box->addWidget(m_field[size_t(k)]);
        box->addWidget(m_ascending[size_t(k)]);
        box->addWidget(m_descending[size_t(k)]);
        box->addStretch();
        box->addWidget(m_asNumber[size_t(k)]);
        row->addWidget(group);
    }
    layout->addLayout(row);
    m_selectionOnly = new QCheckBox(tr("Sort selected rows only"), this);
    m_selectionOnly->setObjectName(QStringLiteral("selectionOnlyCheckBox"));
    layout->addWidget(m_selectionOnly);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgOrdinaRighe::helpRequested);
    // The signal is emitted while accept() runs, so m_keys is filled before exec() returns.
    connect(this, &QDialog::accepted, this, &DlgOrdinaRighe::LeggiDatiDialog);

    // One model behind the three combos: an empty pair for "no key", then the columns.
    m_columns = new KivPairModel(this);
    // This pair takes row 0, so the column at position i of the view is at row i + 1;
    // UpdateNumber() relies on that.
    m_columns->kivAddPair(QString(), QString());
    for (int i = 0; i < m_view.GetCount(); ++i) {
        const TipoDefCampo &column = m_view.At(i);
        // The key is the column's number, not its position, because m_keys refers to columns by
        // number.
        m_columns->kivAddPair(QString::number(column.Number),
                              column.Name.isEmpty() ? QStringLiteral(" ") : column.Name);
    }
    for (QComboBox *combo : m_field) {
        // The combos share the entries, but each keeps its own current row. Model column 1 shows
        // the name in place of the key.
        combo->setModel(m_columns);
        combo->setModelColumn(1);
    }
    connect(m_field[0], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DlgOrdinaRighe::AggiornaNumericCheckBox);
    connect(m_field[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DlgOrdinaRighe::AggiornaNumericCheckBox_2);
    connect(m_field[2], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DlgOrdinaRighe::AggiornaNumericCheckBox_3);
    AggiornaDatiDlg();
}

void DlgOrdinaRighe::AggiornaDatiDlg()
{
    for (int k = 0; k < 3; ++k) {
        // Any row not above 0 selects the blank entry, and the key is then stored as 0 on Ok.
        const int row = m_columns->kivFindRowFromKey(QString::number(m_keys.colonna[k]));
        // Key 0 is the empty pair's text "", never "0": it shows the blank entry.
        m_field[size_t(k)]->setCurrentIndex(m_keys.colonna[k] != 0 && row > 0 ? row : 0);
        m_ascending[size_t(k)]->setChecked(m_keys.ascendente[k]);
        m_descending[size_t(k)]->setChecked(!m_keys.ascendente[k]);
    }
    m_selectionOnly->setChecked(m_keys.soloSelezionate);
    // Can be switched off but not on: the box is enabled only if the caller asked for the selected
    // rows.
    m_selectionOnly->setEnabled(m_keys.soloSelezionate);
    // Called directly, as setCurrentIndex() emits nothing when the row stays the same, for example
    // for a blank key already at row 0.
    AggiornaNumericCheckBox();
    AggiornaNumericCheckBox_2();
    AggiornaNumericCheckBox_3();
}

void DlgOrdinaRighe::UpdateNumber(int key)
{
    const int row = m_field[size_t(key)]->currentIndex();
    bool text = false;
    // Row 3 of the combo is position 2 of the view; the blank row 0 has no column and counts as
    // not text.
    if (row > 0 && m_view.IsValidIndex(row - 1))
        text = m_view.GetDefCampoAt(row - 1).DatoCampo.Datatype == TipoDatoCampo::Text;
    // Checked at every change of column: a flag of the caller is not shown.
    m_asNumber[size_t(key)]->setChecked(true);
    // Only text columns leave the choice open; for the others the box is checked but greyed.
    m_asNumber[size_t(key)]->setEnabled(text);
}

// One slot for each combo, since the signal carries the new row but not the key it belongs to.
void DlgOrdinaRighe::AggiornaNumericCheckBox()
{
    UpdateNumber(0);
}

void DlgOrdinaRighe::AggiornaNumericCheckBox_2()
{
    UpdateNumber(1);
}

void DlgOrdinaRighe::AggiornaNumericCheckBox_3()
{
    UpdateNumber(2);
}

// The result is true in every case, and the connection to accepted() ignores it.
bool DlgOrdinaRighe::LeggiDatiDialog()
{
    for (int k = 0; k < 3; ++k) {
        // The blank entry has an empty key, which toInt() turns into 0, the value for no key.
        m_keys.colonna[k] = m_columns->kivGetKey(m_field[size_t(k)]->currentIndex()).toInt();
        m_keys.ascendente[k] = m_ascending[size_t(k)]->isChecked();
        // A greyed box counts as false although it is shown checked: a numeric column gives false,
        // a text column gives true or false as the user left the box.
        m_keys.alfanumerico[k] =
            m_asNumber[size_t(k)]->isEnabled() && m_asNumber[size_t(k)]->isChecked();
    }
    m_keys.soloSelezionate = m_selectionOnly->isEnabled() && m_selectionOnly->isChecked();
    return true;
}
