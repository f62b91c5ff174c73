/*
 * Provides the two dialogs that prepare a new document and the class through which the document
 * manager runs them. In the first, the choice of group fills the kinds and the choice of kind
 * fills the templates; the row of each widget is the index into the list it was filled from, so
 * widget and list must be refilled together. The second edits a copy of the creation parameters
 * and writes back only the fields it shows. NewFileDialogsWidgets executes them modally and
 * touches the caller's variables only after Ok.
 */
#include "dlgnuovofile.h"

#include "gruppiapplicazioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Columns of the pick lists that the catalogue functions fill.
constexpr int ValueKey = 1;
constexpr int TextKey = 3;
// The creation option byte that asks for the address columns in the accounts table.
constexpr int AddressColumnsOption = 1;

QDialogButtonBox *AddButtons(QDialog *dialog, QLayout *layout)
{
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(box);
    // accept() is virtual, so the connection through QDialog still reaches
    // DlgKivCartellaImpostazioniNuova::accept().
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

} // namespace

DlgKivCartellaCreaNuova::DlgKivCartellaCreaNuova(const ListaContCampo &templates,
                                                 QWidget *parent)
    : DlgBase(parent), m_lines(templates)
{
    setObjectName(QStringLiteral("DlgKivCartellaCreaNuova"));
    setWindowTitle(tr("Create new file"));
    // Every country of the catalogue: the templates are offered whatever country they serve.
    ListaContCampo countries;
    GruppiApplicazioni::ListaNazioni(m_lines, countries);
    QStringList codes;
    for (int i = 0; i < countries.GetCount(); ++i)
        codes.append(countries.At(i)[ValueKey]);
    // Joined in the form that kindChanged() passes on as the country filter: codes A and B give
    // "A;B". It must be ready before the first groupChanged() at the end of this constructor.
    m_countries = codes.join(QLatin1Char(';'));

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_group = new QComboBox(this);
    m_kind = new QComboBox(this);
    form->addRow(tr("&Group"), m_group);
    form->addRow(tr("&Type"), m_kind);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("&Template"), this));
    m_templateList = new QListWidget(this);
    layout->addWidget(m_templateList);
    AddButtons(this, layout);

    ListaContCampo groups;
    GruppiApplicazioni::ListaGruppi(groups);
    // The group number goes into the item data, from where groupChanged() takes it.
    for (int i = 0; i < groups.GetCount(); ++i)
        m_group->addItem(groups.At(i)[TextKey], groups.At(i).GetInt(ValueKey));
    // Connected after the groups are added, since the first item added to an empty combo becomes
    // current and emits the signal. The first fill is therefore the explicit call below.
    connect(m_group, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgKivCartellaCreaNuova::groupChanged);
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DlgKivCartellaCreaNuova::kindChanged);
    groupChanged();
}

void DlgKivCartellaCreaNuova::groupChanged()
{
    m_kinds.Clear();
    GruppiApplicazioni::TipiDelGruppo(m_group->currentData().toInt(), m_kinds);
    // clear() and the first addItem() change the current index; with the signal blocked the
    // templates are listed once, by the call at the end, when all the kinds are in.
    const QSignalBlocker blocker(m_kind);
    m_kind->clear();
    for (int i = 0; i < m_kinds.GetCount(); ++i)
        m_kind->addItem(m_kinds.At(i)[TextKey]);
    kindChanged();
}

void DlgKivCartellaCreaNuova::kindChanged()
{
    const IdApplicazione kind = GetKind();
    GruppiApplicazioni::ListaEsempi(kind.GetGroup(), kind.GetNumber(), m_countries, m_lines,
                                    m_templates);
    m_templateList->clear();
    for (int i = 0; i < m_templates.GetCount(); ++i)
        m_templateList->addItem(m_templates.At(i)[TextKey]);
    // Selects the first entry; with no entries there is no current row, and GetTemplateFile()
    // returns an empty name.
    m_templateList->setCurrentRow(0);
}

QString DlgKivCartellaCreaNuova::GetTemplateFile() const
{
    const int row = m_templateList->currentRow();
    if (row < 0 || row >= m_templates.GetCount())
        return QString();
    return m_templates.At(row)[ValueKey];
}

IdApplicazione DlgKivCartellaCreaNuova::GetKind() const
{
    // The index is -1 when the group has no kinds; a default IdApplicazione is returned then, and
    // kindChanged() asks for the templates with that.
    const int row = m_kind->currentIndex();
    if (row < 0 || row >= m_kinds.GetCount())
        return IdApplicazione();
    return IdApplicazione::FromString(m_kinds.At(row)[ValueKey]);
}

DlgKivCartellaImpostazioniNuova::DlgKivCartellaImpostazioniNuova(const ParametriNuovoFile &params,
                                                                 QWidget *parent,
                                                                 bool hideDecimals)
    : DlgBase(parent), m_params(params)
{
    setObjectName(QStringLiteral("DlgKivCartellaImpostazioniNuova"));
    setWindowTitle(tr("Outline to create new file"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_decimals = new QSpinBox(this);
    // Parameters outside 0 to 4 are brought into the range when the value is set.
    m_decimals->setRange(0, 4);
    m_decimals->setValue(params.decimaliImporti);
    m_foreignDecimals = new QSpinBox(this);
    m_foreignDecimals->setRange(0, 4);
    m_foreignDecimals->setValue(params.decimaliImportiDivisa);
    // The labels are made by hand so that they can be hidden together with their fields; the buddy
    // makes the underlined letter lead to the field.
    auto *decimalsLabel = new QLabel(tr("&Decimal points for amounts"), this);
    decimalsLabel->setBuddy(m_decimals);
    auto *foreignLabel = new QLabel(tr("Decimal points for amounts in &foreign currency"), this);
    foreignLabel->setBuddy(m_foreignDecimals);
    form->addRow(decimalsLabel, m_decimals);
    form->addRow(foreignLabel, m_foreignDecimals);
    m_addressColumns = new QCheckBox(tr("&Addresses columns in the accounts table"), this);
    m_addressColumns->setChecked(params.GetOpzione(AddressColumnsOption) != 0);
    form->addRow(m_addressColumns);
    layout->addLayout(form);
    AddButtons(this, layout);

    // What is hidden here also decides what accept() leaves alone.
    decimalsLabel->setVisible(!hideDecimals);
    m_decimals->setVisible(!hideDecimals);
    const bool foreign = !hideDecimals && GruppiApplicazioni::HasForeignCurrency(params.tipoFile);
    foreignLabel->setVisible(foreign);
    m_foreignDecimals->setVisible(foreign);
    m_addressColumns->setVisible(GruppiApplicazioni::HasAddressColumnsOption(params.tipoFile));
}

void DlgKivCartellaImpostazioniNuova::accept()
{
    // isHidden() tells only whether the field itself was hidden. isVisible() would also be false
    // while the dialog is not on screen, and the values would then be skipped. Hidden fields leave
    // their parameters as they came in.
    if (!m_decimals->isHidden())
        m_params.decimaliImporti = m_decimals->value();
    if (!m_foreignDecimals->isHidden())
        m_params.decimaliImportiDivisa = m_foreignDecimals->value();
    // Stored as 1 or 0, so another non-zero value that came in becomes 1 if the box stays checked.
    if (!m_addressColumns->isHidden())
        m_params.SetOpzione(AddressColumnsOption, m_addressColumns->isChecked() ? 1 : 0);
    DlgBase::accept();
}

bool NewFileDialogsWidgets::ChooseNewFile(const ListaContCampo &templates, QString &templateFile,
                                          IdApplicazione &kind, QLocale &locale)
{
    DlgKivCartellaCreaNuova dialog(templates, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after Ok; on Cancel the three output arguments keep what they held.
    templateFile = dialog.GetTemplateFile();
    kind = dialog.GetKind();
    locale = dialog.GetLocale();
    return true;
}

bool NewFileDialogsWidgets::EditNewFileParams(ParametriNuovoFile &params, bool hideDecimals)
{
    DlgKivCartellaImpostazioniNuova dialog(params, QApplication::activeWindow(), hideDecimals);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    params = dialog.GetParams();
    return true;
}
