/*
 * Carries the Excel export options between the borrowed parameters and the page's widgets, and
 * holds two helpers that the Html, Pdf and Xml pages use as well. The constructor fills the page,
 * browsing changes only the text of the file name box, and LeggiDatiDialog is the step that stores
 * the widgets' state in the options. Without options, both filling and reading do nothing.
 */
#include "tabconverttoexcelbase.h"

#include "apptext.h"
#include "convertto_parametri.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "userdialogs.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace kiv {

// Without a document, the typed text goes to the chooser as it stands and the chosen path comes
// back whole.
void SfogliaNomeFile(QLineEdit *edit, const KivCartella *document, const QString &caption,
                     const QString &filter, bool existing)
{
    if (!edit)
        return;
    const QString start = document ? document->AggiungiPathCartella(edit->text()) : edit->text();
    const QString chosen = existing ? GetUserDialogs().ChooseOpenFile(caption, start, filter)
                                    : GetUserDialogs().ChooseSaveFile(caption, start, filter);
    if (chosen.isEmpty())
        return;
    edit->setText(document ? document->RimuoviPathCartella(chosen) : chosen);
}

// One flag sets both states: false leaves the box unticked and disabled, so it reads back as
// false, while true lets the user untick it. A widget that is not a button is only enabled or
// disabled.
void ImpostaSoloSelezione(QWidget *checkBox, bool soloSelezione)
{
    if (auto *box = qobject_cast<QAbstractButton *>(checkBox))
        box->setChecked(soloSelezione);
    if (checkBox)
        checkBox->setEnabled(soloSelezione);
}

} // namespace kiv

TabConvertToExcelBase::TabConvertToExcelBase(KivCartella *document, ConvertTo_Parametri *params,
                                             QWidget *parent)
    : TabWidgetBase(parent), m_document(document), m_params(params)
{
    setupUi(this);
    m_filter = FileTypeFilterString(FileTypeFilter(11), true);
    connect(fileNameButton, &QPushButton::clicked, this, &TabConvertToExcelBase::CmButtonSfoglia);
    // A virtual call inside a constructor runs this class's version, even when a derived object is
    // being built.
    AggiornaDatiDialog();
}

void TabConvertToExcelBase::NascondiSoloSelezione()
{
    // The box is hidden but still filled and read, so soloSelezione keeps its value.
    exportSelectionOnlyCheckBox->hide();
}

void TabConvertToExcelBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    fileNameEdit->setText(m_params->csFileName);
    displayFileImmediatelyCheckBox->setChecked(m_params->shellExecute);
    createCellNamesCheckBox->setChecked(m_params->creaNomiCelle);
    createTableNamesCheckBox->setChecked(m_params->creaNomiTabelle);
    useNamesXmlCheckBox->setChecked(m_params->usaNomiXML);
    protectTablesCheckBox->setChecked(m_params->proteggiTabelle);
    kiv::ImpostaSoloSelezione(exportSelectionOnlyCheckBox, m_params->soloSelezione);
}

// Stores the file name as typed, even when empty, and returns true in each case.
bool TabConvertToExcelBase::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->csFileName = fileNameEdit->text();
    m_params->shellExecute = displayFileImmediatelyCheckBox->isChecked();
    m_params->creaNomiCelle = createCellNamesCheckBox->isChecked();
    m_params->creaNomiTabelle = createTableNamesCheckBox->isChecked();
    m_params->usaNomiXML = useNamesXmlCheckBox->isChecked();
    m_params->proteggiTabelle = protectTablesCheckBox->isChecked();
    m_params->soloSelezione = exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToExcelBase::CmButtonSfoglia()
{
    kiv::SfogliaNomeFile(fileNameEdit, m_document, AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                         m_filter);
}
