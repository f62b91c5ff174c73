/*
 * Asks for the names of a new column or a new view and writes them into a record the caller owns.
 * Both dialogs work alike: OK runs LeggiDatiDialog, which checks the two names against the given
 * column list or table, fills the record only when both pass, and then accepts. Neither dialog
 * adds the record to the list or table; the caller does that after an accepted exec, as
 * AggiungiVista does for views. The objects behind the pointers must therefore outlive the dialog.
 */
#include "dlgnuovocampo.h"

#include "appglobals.h"
#include "cstringw.h"
#include "kivcombobox.h"
#include "kivpairmodel.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Drops the text when there is no message manager; the dialog then stays open without a reason
// shown.
void PostMessage(const QString &text)
{
    if (MsgMgr *messages = ToolMgr::GetMsgMgr())
        messages->AddMessageText(text);
}

QLineEdit *AddRow(QGridLayout *grid, const QString &label, const QString &objectName,
                  QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    auto *caption = new QLabel(label, parent);
    // The buddy makes the & shortcut in the caption move the focus to the edit.
    caption->setBuddy(edit);
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// Leaves the signals to the caller, as each dialog connects accepted to its own check instead of
// QDialog::accept.
QDialogButtonBox *AddButtons(QDialog *dialog, QVBoxLayout *layout)
{
    layout->addStretch(1);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    return buttons;
}

} // namespace

// ---- New column ------------------------------------------------------------------------------

DlgNuovoCampo::DlgNuovoCampo(TipoDefCampo *column, StruVista *columns, QWidget *parent)
    : DlgBase(parent), m_column(column), m_columns(columns)
{
    setObjectName(QStringLiteral("DlgNuovoCampo"));
    resize(314, 172);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    m_name = AddRow(grid, tr("&Name"), QStringLiteral("nameLineEdit"), this);
    m_xmlName = AddRow(grid, tr("Name &Xml"), QStringLiteral("xmlNameLineEdit"), this);
    m_type = new KivComboBox(this);
    m_type->setObjectName(QStringLiteral("dataTypeComboBox"));
    auto *typeLabel = new QLabel(tr("&Data type"), this);
    typeLabel->setBuddy(m_type);
    grid->addWidget(typeLabel, 2, 0);
    grid->addWidget(m_type, 2, 1);
    layout->addLayout(grid);
    m_buttons = AddButtons(this, layout);
    setWindowTitle(GetDlgTitle());
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgNuovoCampo::LeggiDatiDialog);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgNuovoCampo::helpRequested);
    m_types = new KivPairModel(this);
    // The type number as text is the key in both directions: AggiornaDatiDialog looks up "2" for
    // type 2, and LeggiDatiDialog turns the key back into 2.
    for (int type = 0; type <= 5; ++type)
        m_types->kivAddPair(QString::number(type), TipoDefCampo::TypeName(type));
    m_type->setPairModel(m_types);
    connect(m_name, &QLineEdit::editingFinished, this, &DlgNuovoCampo::NameChanged);
    // Comes last, since it looks up the column's type in the model filled above.
    AggiornaDatiDialog();
}

QString DlgNuovoCampo::GetDlgTitle() const
{
    return tr("New column [%1]").arg(m_columns ? m_columns->Name : QString());
}

void DlgNuovoCampo::AggiornaDatiDialog()
{
    if (!m_column)
        return;
    const int row = m_types->kivFindRowFromKey(QString::number(m_column->DatoCampo.Datatype));
    m_type->setCurrentIndex(row);
    m_xmlName->setText(m_column->XmlName);
    m_name->setText(m_column->Name);
    // Selected, so that typing replaces the proposed name at once.
    m_name->selectAll();
    m_name->setFocus(Qt::OtherFocusReason);
}

// Proposes the typed name as the Xml name, once. Typing "Total" puts "Total" there and clears
// m_autoFill, so a later change to "Total net" leaves the Xml name alone. An empty text or the
// name the column came with doesn't use up the one chance.
void DlgNuovoCampo::NameChanged()
{
    const QString text = m_name->text();
    if (!m_autoFill || text.isEmpty() || (m_column && text == m_column->Name))
        return;
    m_xmlName->setText(text);
    m_autoFill = false;
}

// Both checks come before the first write, so a refusal leaves the column as it was.
bool DlgNuovoCampo::LeggiDatiDialog()
{
    if (!m_column || !m_columns)
        return false;
    // Checked in the form they are stored: two typed spellings of one identifier would
    // otherwise give two columns with one name.
    const QString name = CStringW::ToIdentifier(m_name->text());
    if (!m_columns->IsNameFree(name, m_column->Number)) {
        PostMessage(tr("Name is empty or already exists"));
        return false;
    }
    const QString xmlName = CStringW::ToIdentifier(m_xmlName->text());
    if (!m_columns->IsXmlNameFree(xmlName, m_column->Number)) {
        PostMessage(tr("Name Xml is empty or already exists"));
        return false;
    }
    m_column->Name = name;
    m_column->XmlName = xmlName;
    // The heading and description keep the text as typed, while the name is stored in identifier
    // form.
    m_column->Header1 = m_name->text();
    m_column->Description = m_name->text();
    // With no row chosen the type falls back to 0.
    const int type = m_type->currentIndex() >= 0 ? m_type->currentKey().toInt() : 0;
    // A copy, so that parts of the data type not set below keep their values; SetDatoCampo hands
    // it back at the end.
    TipoDatoCampo data = m_column->DatoCampo;
    data.Datatype = type;
    // Starting layout by type: numbers and amounts get width 250 and two decimals, times and
    // true/false values 100, the others 300. Alignment is set for the first group and otherwise
    // stays as given.
    switch (type) {
    case TipoDatoCampo::Number:
    case TipoDatoCampo::Amount:
        m_column->Width = 250;
        m_column->Alignment = 1;
        data.SetDecimals(2);
        break;
    case TipoDatoCampo::Time:
    case TipoDatoCampo::TrueFalse:
        m_column->Width = 100;
        break;
    default:
        m_column->Width = 300;
        break;
    }
    m_column->SetDatoCampo(data);
    accept();
    return true;
}

// ---- New view --------------------------------------------------------------------------------

DlgNuovaVista::DlgNuovaVista(StruVista *view, StruTabella *table, QWidget *parent)
    : DlgBase(parent), m_view(view), m_table(table)
{
    setObjectName(QStringLiteral("DlgNuovaVista"));
    resize(301, 207);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    m_name = AddRow(grid, tr("&View name"), QStringLiteral("nameLineEdit"), this);
    m_xmlName = AddRow(grid, tr("View name &Xml"), QStringLiteral("xmlNameLineEdit"), this);
    layout->addLayout(grid);
    m_buttons = AddButtons(this, layout);
    setWindowTitle(GetDlgTitle());
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DlgNuovaVista::LeggiDatiDialog);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &DlgNuovaVista::helpRequested);
    connect(m_name, &QLineEdit::editingFinished, this, &DlgNuovaVista::NameChanged);
    AggiornaDatiDialog();
}

QString DlgNuovaVista::GetDlgTitle() const
{
    return tr("New view");
}

void DlgNuovaVista::AggiornaDatiDialog()
{
    // Both fields start empty: the copied view's names are taken already.
}

// Works as in DlgNuovoCampo. The name compared with is that of the copied view, which is taken
// already and so of no use as a proposal.
void DlgNuovaVista::NameChanged()
{
    const QString text = m_name->text();
    if (!m_autoFill || text.isEmpty() || (m_view && text == m_view->Name))
        return;
    m_xmlName->setText(text);
    m_autoFill = false;
}

// The view name is kept as typed, but the Xml name is turned into an identifier, which matters
// because NameChanged copies the typed text there unconverted. The view is written only after both
// names pass.
bool DlgNuovaVista::LeggiDatiDialog()
{
    if (!m_view || !m_table)
        return false;
    const QString name = m_name->text();
    if (!m_table->IsViewNameFree(name, m_view->Number)) {
        PostMessage(tr("Name is empty or already exists"));
        return false;
    }
    const QString xmlName = CStringW::ToIdentifier(m_xmlName->text());
    if (!m_table->IsViewXmlNameFree(xmlName, m_view->Number)) {
        PostMessage(tr("Name Xml is empty or already exists"));
        return false;
    }
    m_view->SetName(name, false);
    m_view->SetXmlName(xmlName);
    accept();
    return true;
}
