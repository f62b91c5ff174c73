/*
 * Carries row extraction criteria into a form and back. The constructor makes the connections
 * first and then loads the controls, so the filter button's toggling already switches the group of
 * filter options. Acceptance runs LeggiDatiDialog, which turns combo positions back into a column
 * id and an operator code and converts the typed value by the chosen column's type. After a cancel
 * m_criteria is still the caller's copy.
 */
#include "dlgselezionarighe.h"

#include "kdtabdati.h"
#include "kivcartella.h"

DlgSelezionaRighe::DlgSelezionaRighe(const StruRigheEstrai &criteria, KDTabDati *table,
                                     const StruVista &view, QWidget *parent)
    : DlgBase(parent),
      m_criteria(criteria),
      m_document(table ? table->GetDocument() : nullptr),
      m_view(view)
{
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgSelezionaRighe::helpRequested);
    connect(filterRowsRadioButton, &QRadioButton::toggled, this,
            &DlgSelezionaRighe::EnableFilterOptions);
    connect(this, &QDialog::accepted, this, &DlgSelezionaRighe::LeggiDatiDialog);
    AggiornaDatiDlg();
}

void DlgSelezionaRighe::AggiornaDatiDlg()
{
    fieldComboBox->clear();
    fieldComboBox->addItem(QString());
    int selected = 0;
    for (int i = 0; i < m_view.GetCount(); ++i) {
        const TipoDefCampo &column = m_view.At(i);
        fieldComboBox->addItem(column.Name.isEmpty() ? QStringLiteral(" ") : column.Name);
        // The first column with the wanted number wins. Entry 0 is the blank one, hence i + 1.
        if (m_criteria.colonna != 0 && column.Number == m_criteria.colonna && selected == 0)
            selected = i + 1;
    }
    fieldComboBox->setCurrentIndex(selected);
    conditionComboBox->clear();
    // The position in the combo doubles as the operator code, so the codes must be added in
    // ascending order from 0 without gaps.
    for (int code = StruRigheEstrai::OP_NESSUNO; code <= StruRigheEstrai::OP_NONVUOTO; ++code)
        conditionComboBox->addItem(StruRigheEstrai::OperatorName(code));
    // A code outside 0 to 10 leaves the combo without a choice (-1), which LeggiDatiDialog reads
    // back as 0.
    conditionComboBox->setCurrentIndex(m_criteria.operatore >= 0 && m_criteria.operatore <= 10
                                     ? m_criteria.operatore
                                     : -1);
    valueLineEdit->setText(m_criteria.valore);
    invertResultCheckBox->setChecked(m_criteria.inverti);
    // Case matching is chosen anew each time.
    matchCaseCheckBox->setChecked(false);
    // When both flags are set, tutteLeRighe wins over righeSelezionate.
    if (m_criteria.tutteLeRighe || m_criteria.righeSelezionate) {
        filterRowsRadioButton->setChecked(false);
        allRowsRadioButton->setChecked(m_criteria.tutteLeRighe);
        selectedRowsRadioButton->setChecked(!m_criteria.tutteLeRighe && m_criteria.righeSelezionate);
        EnableFilterOptions(false);
    } else {
        filterRowsRadioButton->setChecked(true);
        // Set directly as well, because toggled is not emitted when the button already had this
        // state.
        EnableFilterOptions(true);
    }
}

void DlgSelezionaRighe::EnableFilterOptions(bool enabled)
{
    filterRowsGroupBox->setEnabled(enabled);
}

void DlgSelezionaRighe::EnableSelectedRows(bool enabled)
{
    selectedRowsRadioButton->setEnabled(enabled);
}

bool DlgSelezionaRighe::LeggiDatiDialog()
{
    const int position = fieldComboBox->currentIndex();
    int id = 0;
    // Position 3 asks for view column 2. The blank entry or a failed lookup means no column, and
    // the value then stays as typed.
    if (position < 1 || !m_view.ColumnIdAt(position - 1, id))
        id = 0;
    m_criteria.colonna = id;
    m_criteria.valore = valueLineEdit->text();
    m_criteria.ignoraMaiuscole = !matchCaseCheckBox->isChecked();
    m_criteria.inverti = invertResultCheckBox->isChecked();
    m_criteria.operatore = qMax(0, conditionComboBox->currentIndex());
    m_criteria.tutteLeRighe = allRowsRadioButton->isChecked();
    m_criteria.righeSelezionate = selectedRowsRadioButton->isChecked();
    if (id > 0) {
        // The column's type decides how the text is read, so this must follow the lookup of the
        // id. Without a document the conversion gets a null language.
        const TipoDefCampo column = m_view.GetDefCampoById(id);
        // A value the column cannot read is handed on as the conversion returns it.
        m_criteria.valore = column.DatoCampo.ParseInput(
            valueLineEdit->text(), m_document ? m_document->GetLanguageInfo() : nullptr);
        m_criteria.numerico = column.DatoCampo.Datatype != TipoDatoCampo::Text;
    }
    return true;
}
