/*
 * Carries the Html export options between the borrowed parameters and the page's widgets. They are
 * shown on construction and on each refresh, and stored by LeggiDatiDialog. The browse button goes
 * through the helper shared with the Excel page and changes only the file name box.
 */
#include "tabconverttohtmlbase.h"

#include "apptext.h"
#include "convertto_parametri.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "tabconverttoexcelbase.h"

TabConvertToHtmlBase::TabConvertToHtmlBase(KivCartella *document, ConvertTo_Parametri *params,
                                           QWidget *parent)
    : TabWidgetBase(parent), m_document(document), m_params(params)
{
    setupUi(this);
    m_filter = FileTypeFilterString(FileTypeFilter(6), true);
    connect(fileNameButton, &QPushButton::clicked, this, &TabConvertToHtmlBase::CmButtonSfoglia);
    AggiornaDatiDialog();
}

void TabConvertToHtmlBase::NascondiSoloSelezione()
{
    // Hiding does not take the box out of the exchange: LeggiDatiDialog still reads the state that
    // the fill gave it.
    exportSelectionOnlyCheckBox->hide();
}

void TabConvertToHtmlBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    fileNameEdit->setText(m_params->csFileName);
    displayFileImmediatelyCheckBox->setChecked(m_params->shellExecute);
    header1Edit->setText(m_params->csIntestazione1);
    header2Edit->setText(m_params->csIntestazione2);
    header3Edit->setText(m_params->csIntestazione3);
    kiv::ImpostaSoloSelezione(exportSelectionOnlyCheckBox, m_params->soloSelezione);
}

// The name and the three headers are stored exactly as typed, without trimming or a check for
// empty text.
bool TabConvertToHtmlBase::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->csFileName = fileNameEdit->text();
    m_params->shellExecute = displayFileImmediatelyCheckBox->isChecked();
    m_params->csIntestazione1 = header1Edit->text();
    m_params->csIntestazione2 = header2Edit->text();
    m_params->csIntestazione3 = header3Edit->text();
    m_params->soloSelezione = exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToHtmlBase::CmButtonSfoglia()
{
    // The last argument is left at its default, so the save chooser opens and the file need not
    // exist yet.
    kiv::SfogliaNomeFile(fileNameEdit, m_document, AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                         m_filter);
}
