/*
 * Asks which rows to extract: all of them, the selected ones, or those that match a column, a
 * condition and a value. The constructor builds the widgets and ends with AggiornaDatiDlg, which
 * fills them from the dialog's own copy of the criteria; accepting the dialog runs
 * LeggiDatiDialog, which writes them back to that copy. Positions in the two combo boxes carry
 * meaning: the column list is shifted by one for its blank first entry, and the condition's index
 * serves as the operator code.
 */
#include "dlgselezionarighe.h"

#include "kdtabdati.h"
#include "kivcartella.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

// The table may be null; the document is then null too, and values are later parsed without
// language information.
DlgSelezionaRighe::DlgSelezionaRighe(const StruRigheEstrai &criteria, KDTabDati *table,
                                     const StruVista &view, QWidget *parent)
    : DlgBase(parent),
      m_criteria(criteria),
      m_document(table ? table->GetDocument() : nullptr),
      m_view(view)
{
    setObjectName(QStringLiteral("DlgSelezionaRighe"));
    setWindowTitle(tr("Extract rows"));
    resize(425, 278);
    auto *layout = new QVBoxLayout(this);
    m_allRows = new QRadioButton(tr("&All rows"), this);
    m_allRows->setObjectName(QStringLiteral("allRowsRadioButton"));
    m_selectedRows = new QRadioButton(tr("&Selected rows"), this);
    m_selectedRows->setObjectName(QStringLiteral("selectedRowsRadioButton"));
    m_filterRows = new QRadioButton(tr("&Filter by value"), this);
    m_filterRows->setObjectName(QStringLiteral("filterRowsRadioButton"));
    layout->addWidget(m_allRows);
    layout->addWidget(m_selectedRows);
    layout->addWidget(m_filterRows);

    m_filterGroup = new QGroupBox(this);
    m_filterGroup->setObjectName(QStringLiteral("filterRowsGroupBox"));
    auto *grid = new QGridLayout(m_filterGroup);
    grid->setContentsMargins(grid->contentsMargins().left(), grid->contentsMargins().top(), 0,
                             grid->contentsMargins().bottom());
    m_field = new QComboBox(m_filterGroup);
    m_field->setObjectName(QStringLiteral("fieldComboBox"));
    m_condition = new QComboBox(m_filterGroup);
    m_condition->setObjectName(QStringLiteral("conditionComboBox"));
    m_value = new QLineEdit(m_filterGroup);
    m_value->setObjectName(QStringLiteral("valueLineEdit"));
    m_matchCase = new QCheckBox(tr("&Match case"), m_filterGroup);
    m_matchCase->setObjectName(QStringLiteral("matchCaseCheckBox"));
    m_invert = new QCheckBox(tr("&Invert result"), m_filterGroup);
    m_invert->setObjectName(QStringLiteral("invertResultCheckBox"));
    const struct
    {
        const char *name;
        QString text;
        QWidget *field;
    } labels[] = {{"fieldLabel", tr("&Column"), m_field},
                  {"conditionLabel", tr("&Condition"), m_condition},
                  {"valueLabel", tr("&Value"), m_value}};
    int row = 0;
    for (const auto &entry : labels) {
        auto *label = new QLabel(entry.text, m_filterGroup);
        label->setObjectName(QLatin1String(entry.name));
        // The buddy makes the label's mnemonic move the focus to its field, as Alt+V does for the
        // value.
        label->setBuddy(entry.field);
        grid->addWidget(label, row, 0);
        grid->addWidget(entry.field, row, 1);
        ++row;
    }
    // The loop above fills rows 0 to 2, so the check boxes start at row 3; another label entry
    // would have to move them down.
    grid->addWidget(m_matchCase, 3, 1);
    grid->addWidget(m_invert, 4, 1);
    layout->addWidget(m_filterGroup);
    layout->addStretch();
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // Each call places its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(m_allRows, m_selectedRows);
    setTabOrder(m_selectedRows, m_filterRows);
    setTabOrder(m_filterRows, m_field);
    setTabOrder(m_field, m_condition);
    setTabOrder(m_condition, m_value);
    setTabOrder(m_value, m_matchCase);
    setTabOrder(m_matchCase, m_invert);
    setTabOrder(m_invert, buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgSelezionaRighe::helpRequested);
    // toggled is emitted only when the state changes, so AggiornaDatiDlg also calls
    // EnableFilterOptions itself.
    connect(m_filterRows, &QRadioButton::toggled, this, &DlgSelezionaRighe::EnableFilterOptions);
    // The criteria are read after the dialog has been accepted, so the method's bool result is
    // ignored and cannot keep the dialog open.
    connect(this, &QDialog::accepted, this, &DlgSelezionaRighe::LeggiDatiDialog);
    // Must come last, since it writes to all the widgets created above.
    AggiornaDatiDlg();
}

void DlgSelezionaRighe::AggiornaDatiDlg()
{
    m_field->clear();
    // The blank entry stands for no column, which puts column i of the view at index i + 1.
    m_field->addItem(QString());
    int selected = 0;
    for (int i = 0; i < m_view.GetCount(); ++i) {
        const TipoDefCampo &column = m_view.At(i);
        m_field->addItem(column.Name.isEmpty() ? QStringLiteral(" ") : column.Name);
        // The first match wins: a column at view position 2 selects index 3. A colonna of 0, or a
        // number the view lacks, leaves the blank entry selected.
        if (m_criteria.colonna != 0 && column.Number == m_criteria.colonna && selected == 0)
            selected = i + 1;
    }
    m_field->setCurrentIndex(selected);
    m_condition->clear();
    // Entries are added in code order because the index is used as the code, here and in
    // LeggiDatiDialog. That holds only while OP_NESSUNO is 0.
    for (int code = StruRigheEstrai::OP_NESSUNO; code <= StruRigheEstrai::OP_NONVUOTO; ++code)
        m_condition->addItem(StruRigheEstrai::OperatorName(code));
    // A code outside 0 to 10, such as 12, shows no condition and is read back as 0.
    m_condition->setCurrentIndex(m_criteria.operatore >= 0 && m_criteria.operatore <= 10
                                     ? m_criteria.operatore
                                     : -1);
    m_value->setText(m_criteria.valore);
    m_invert->setChecked(m_criteria.inverti);
    // Case matching is chosen anew each time.
    m_matchCase->setChecked(false);
    // When both flags are set, all rows takes precedence over the selected rows.
    if (m_criteria.tutteLeRighe || m_criteria.righeSelezionate) {
        m_filterRows->setChecked(false);
        m_allRows->setChecked(m_criteria.tutteLeRighe);
        m_selectedRows->setChecked(!m_criteria.tutteLeRighe && m_criteria.righeSelezionate);
        EnableFilterOptions(false);
    } else {
        // The direct call covers a button that was already checked, which emits no signal.
        m_filterRows->setChecked(true);
        EnableFilterOptions(true);
    }
}

void DlgSelezionaRighe::EnableFilterOptions(bool enabled)
{
    m_filterGroup->setEnabled(enabled);
}

// Changes only whether the button can be used; its checked state stays as it was.
void DlgSelezionaRighe::EnableSelectedRows(bool enabled)
{
    m_selectedRows->setEnabled(enabled);
}

bool DlgSelezionaRighe::LeggiDatiDialog()
{
    const int position = m_field->currentIndex();
    int id = 0;
    // Index 0 is the blank entry and -1 means nothing is selected; both give id 0, while index 3
    // asks for view position 2. The id is also reset when the lookup fails, as the call receives
    // it by reference.
    if (position < 1 || !m_view.ColumnIdAt(position - 1, id))
        id = 0;
    m_criteria.colonna = id;
    m_criteria.valore = m_value->text();
    // The stored flag is the opposite of the check box: ticking it turns ignoraMaiuscole off.
    m_criteria.ignoraMaiuscole = !m_matchCase->isChecked();
    m_criteria.inverti = m_invert->isChecked();
    // No condition, index -1, becomes code 0.
    m_criteria.operatore = qMax(0, m_condition->currentIndex());
    m_criteria.tutteLeRighe = m_allRows->isChecked();
    m_criteria.righeSelezionate = m_selectedRows->isChecked();
    // With a column chosen, the typed text is replaced by its parsed form. Without one, valore
    // stays as typed and numerico keeps the value it came in with.
    if (id > 0) {
        const TipoDefCampo column = m_view.GetDefCampoById(id);
        // A value the column cannot read is handed on as the conversion returns it.
        m_criteria.valore = column.DatoCampo.ParseInput(
            m_value->text(), m_document ? m_document->GetLanguageInfo() : nullptr);
        // Every type other than Text sets the flag, not just plain numbers.
        m_criteria.numerico = column.DatoCampo.Datatype != TipoDatoCampo::Text;
    }
    return true;
}
