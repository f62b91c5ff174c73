/*
 * Loads three sort keys into three matching groups of controls and reads them back on OK. The
 * constructor gathers the form's widgets into arrays by key number, puts one shared column list
 * behind the combos and fills the controls last, once the connections exist. A change of column
 * then runs through that key's slot to UpdateNumber, which sets the number check box. After a
 * cancel m_keys still holds what the caller passed in.
 */
#include "dlgordinarighe.h"

#include "kivpairmodel.h"

DlgOrdinaRighe::DlgOrdinaRighe(const StruCampiChiaviSort &keys, const StruVista &view,
                               QWidget *parent)
    : DlgBase(parent), m_view(view), m_keys(keys)
{
    setupUi(this);
    m_field = {fieldComboBox, fieldComboBox_2, fieldComboBox_3};
    m_ascending = {ascendingRadioButton, ascendingRadioButton_2, ascendingRadioButton_3};
    m_descending = {descendingRadioButton, descendingRadioButton_2, descendingRadioButton_3};
    m_asNumber = {compairAsNumberCheckBox, compairAsNumberCheckBox_2, compairAsNumberCheckBox_3};

    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgOrdinaRighe::helpRequested);
    connect(this, &QDialog::accepted, this, &DlgOrdinaRighe::LeggiDatiDialog);

    // One model behind the three combos: an empty pair for "no key", then the columns.
    m_columns = new KivPairModel(this);
    // The blank pair takes row 0, so view column i sits in row i + 1, an offset UpdateNumber
    // relies on. Its empty key reads back as 0 through toInt().
    m_columns->kivAddPair(QString(), QString());
    for (int i = 0; i < m_view.GetCount(); ++i) {
        const TipoDefCampo &column = m_view.At(i);
        m_columns->kivAddPair(QString::number(column.Number),
                              column.Name.isEmpty() ? QStringLiteral(" ") : column.Name);
    }
    for (QComboBox *combo : m_field) {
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
        // The lookup goes by column number, not by position. A column that is not in the view also
        // shows the blank entry, and OK then stores 0 for that key.
        const int row = m_columns->kivFindRowFromKey(QString::number(m_keys.colonna[k]));
        // Key 0 is the empty pair's text "", never "0": it shows the blank entry.
        m_field[size_t(k)]->setCurrentIndex(m_keys.colonna[k] != 0 && row > 0 ? row : 0);
        m_ascending[size_t(k)]->setChecked(m_keys.ascendente[k]);
        m_descending[size_t(k)]->setChecked(!m_keys.ascendente[k]);
    }
    selectionOnlyCheckBox->setChecked(m_keys.soloSelezionate);
    // The user can turn the caller's restriction to the selection off, but cannot turn it on.
    selectionOnlyCheckBox->setEnabled(m_keys.soloSelezionate);
    // Called directly because setCurrentIndex emits nothing when the index stays the same, as for
    // a key left on row 0.
    AggiornaNumericCheckBox();
    AggiornaNumericCheckBox_2();
    AggiornaNumericCheckBox_3();
}

void DlgOrdinaRighe::UpdateNumber(int key)
{
    const int row = m_field[size_t(key)]->currentIndex();
    bool text = false;
    // Row 3 of the combo is column 2 of the view. The blank row leaves text false, which disables
    // the box.
    if (row > 0 && m_view.IsValidIndex(row - 1))
        text = m_view.GetDefCampoAt(row - 1).DatoCampo.Datatype == TipoDatoCampo::Text;
    // Checked at every change of column: a flag of the caller is not shown.
    m_asNumber[size_t(key)]->setChecked(true);
    m_asNumber[size_t(key)]->setEnabled(text);
}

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

bool DlgOrdinaRighe::LeggiDatiDialog()
{
    for (int k = 0; k < 3; ++k) {
        m_keys.colonna[k] = m_columns->kivGetKey(m_field[size_t(k)]->currentIndex()).toInt();
        m_keys.ascendente[k] = m_ascending[size_t(k)]->isChecked();
        // The enabled state carries the column type: UpdateNumber ticks the box for a number
        // column too, and without this test that tick would be stored.
        m_keys.alfanumerico[k] =
            m_asNumber[size_t(k)]->isEnabled() && m_asNumber[size_t(k)]->isChecked();
    }
    m_keys.soloSelezionate = selectionOnlyCheckBox->isEnabled() && selectionOnlyCheckBox->isChecked();
    return true;
}
