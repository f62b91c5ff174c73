/*
 * Carries the Xml export options between the borrowed parameters and the page's widgets. The page
 * has two file names, the output file and a style sheet, each with its own button and filter, and
 * both go through the helper shared with the Excel page. Browsing changes only the text boxes, and
 * LeggiDatiDialog stores them with the check boxes.
 */
#include "tabconverttoxmlbase.h"

#include "apptext.h"
#include "convertto_parametri.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "tabconverttoexcelbase.h"

TabConvertToXmlBase::TabConvertToXmlBase(KivCartella *document, ConvertTo_Parametri *params,
                                         QWidget *parent)
    : TabWidgetBase(parent), m_document(document), m_params(params)
{
    // Two filters are kept because each browse button offers different file types.
    m_filter = FileTypeFilterString(FileTypeFilter(7), true);
    m_filterStylesheet = FileTypeFilterString(FileTypeFilter(9), true);
    setupUi(this);
    connect(fileNameButton, &QPushButton::clicked, this, &TabConvertToXmlBase::CmButtonSfoglia);
    connect(stylesheetButton, &QPushButton::clicked, this,
            &TabConvertToXmlBase::CmButtonStylesheetSfoglia);
    AggiornaDatiDialog();
}

void TabConvertToXmlBase::NascondiSoloSelezione()
{
    // The hidden box still takes part in filling and reading, so soloSelezione comes back as it
    // was.
    exportSelectionOnlyCheckBox->hide();
}

void TabConvertToXmlBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    fileNameEdit->setText(m_params->csFileName);
    displayFileImmediatelyCheckBox->setChecked(m_params->shellExecute);
    stylesheetEdit->setText(m_params->csFileNameStyleSheet);
    exportVisibleColumnsOnlyCheckBox->setChecked(m_params->soloColonneVisibili);
    includeViewListCheckBox->setChecked(m_params->includiViewList);
    exportAsDataCheckBox->setChecked(m_params->esportaComeDati);
    kiv::ImpostaSoloSelezione(exportSelectionOnlyCheckBox, m_params->soloSelezione);
}

// Neither file name is checked here: both are stored as typed, empty or not.
bool TabConvertToXmlBase::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->csFileName = fileNameEdit->text();
    m_params->shellExecute = displayFileImmediatelyCheckBox->isChecked();
    m_params->csFileNameStyleSheet = stylesheetEdit->text();
    m_params->soloColonneVisibili = exportVisibleColumnsOnlyCheckBox->isChecked();
    m_params->includiViewList = includeViewListCheckBox->isChecked();
    m_params->esportaComeDati = exportAsDataCheckBox->isChecked();
    m_params->soloSelezione = exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToXmlBase::CmButtonSfoglia()
{
    kiv::SfogliaNomeFile(fileNameEdit, m_document, AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                         m_filter);
}

void TabConvertToXmlBase::CmButtonStylesheetSfoglia()
{
    // The final true selects the open chooser, since this style sheet is an input. The Html
    // options page leaves it false for its own sheet and gets the save chooser.
    kiv::SfogliaNomeFile(stylesheetEdit, m_document,
                         AppText(AppText::CAPTION_SELEZIONA_FILE).GetText(), m_filterStylesheet,
                         true);
}
