/*
 * Carries the style sheet and table layout choices of the Html export between the borrowed
 * parameters and the page's widgets. Each widget maps to one field, in the same order when filling
 * and when reading, so a new option needs a line in both methods. The browse button changes only
 * the style sheet name box, and the options get the name in LeggiDatiDialog.
 */
#include "tabconverttohtmloptions.h"

#include "apptext.h"
#include "convertto_parametri.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "tabconverttoexcelbase.h"

TabConvertToHtmlOptions::TabConvertToHtmlOptions(KivCartella *document, ConvertTo_Parametri *params,
                                                 QWidget *parent)
    : TabWidgetBase(parent), m_document(document), m_params(params)
{
    setupUi(this);
    m_filter = FileTypeFilterString(FileTypeFilter(8), true);
    connect(fileNameButton, &QPushButton::clicked, this, &TabConvertToHtmlOptions::CmButtonSfoglia);
    AggiornaDatiDialog();
}

void TabConvertToHtmlOptions::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    // The style sheet fields are shown as stored, with no check that they agree: a file name stays
    // visible even when useStyleSheet is false.
    useStylesheetCheckBox->setChecked(m_params->useStyleSheet);
    usePredefinedStylesheetCheckBox->setChecked(m_params->useInternalStyleSheet);
    fileNameEdit->setText(m_params->csFileNameStyleSheet);
    includeStylesheetCheckBox->setChecked(m_params->embedStyleSheet);
    exportVisibleColumnsCheckBox->setChecked(m_params->soloColonneVisibili);
    tableWithBordersCheckBox->setChecked(m_params->conTableBorder);
    columnsWithHeadersCheckBox->setChecked(m_params->conTitoliColonne);
    preservePageBreaksCheckBox->setChecked(m_params->conSaltoPagina);
    exportAsDataCheckBox->setChecked(m_params->esportaComeDati);
}

bool TabConvertToHtmlOptions::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->useStyleSheet = useStylesheetCheckBox->isChecked();
    m_params->useInternalStyleSheet = usePredefinedStylesheetCheckBox->isChecked();
    // The Xml page keeps its style sheet name in this same field, so pages given the same options
    // object would share it.
    m_params->csFileNameStyleSheet = fileNameEdit->text();
    m_params->embedStyleSheet = includeStylesheetCheckBox->isChecked();
    m_params->soloColonneVisibili = exportVisibleColumnsCheckBox->isChecked();
    m_params->conTableBorder = tableWithBordersCheckBox->isChecked();
    m_params->conTitoliColonne = columnsWithHeadersCheckBox->isChecked();
    m_params->conSaltoPagina = preservePageBreaksCheckBox->isChecked();
    m_params->esportaComeDati = exportAsDataCheckBox->isChecked();
    return true;
}

void TabConvertToHtmlOptions::CmButtonSfoglia()
{
    kiv::SfogliaNomeFile(fileNameEdit, m_document,
                         AppText(AppText::CAPTION_SELEZIONA_FILE).GetText(), m_filter);
}
