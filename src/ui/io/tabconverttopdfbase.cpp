/*
 * Carries the Pdf export options between the borrowed parameters and the page's widgets. The page
 * size combo works on a model filled from the page's own list, and sizes are matched and stored by
 * key, not by row number. The dialogs can hide parts of the page through the three hiding methods,
 * without any change to what is filled or read.
 */
#include "tabconverttopdfbase.h"

#include "apptext.h"
#include "convertto_parametri.h"
#include "filetypefilter.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "tabconverttoexcelbase.h"

TabConvertToPdfBase::TabConvertToPdfBase(KivCartella *document, ConvertTo_Parametri *params,
                                         const ListaContCampo &pageSizes, QWidget *parent)
    : TabWidgetBase(parent), m_document(document), m_params(params), m_pageSizes(pageSizes)
{
    setupUi(this);
    m_filter = FileTypeFilterString(FileTypeFilter(10), true);
    connect(fileNameButton, &QPushButton::clicked, this, &TabConvertToPdfBase::CmButtonSfoglia);
    m_pageSizeModel = new KivPairModel(this);
    // The model has to be filled before AggiornaDatiDialog runs, because that looks up the stored
    // size in it.
    m_pageSizeModel->kivFillListaCc(m_pageSizes, nullptr);
    pageSizeComboBox->setModel(m_pageSizeModel);
    pageSizeComboBox->setModelColumn(1);
    AggiornaDatiDialog();
}

void TabConvertToPdfBase::NascondiIntestazioni()
{
    // Hides the whole group box with everything inside it, not single fields.
    fileCreationGroupBox->hide();
}

void TabConvertToPdfBase::NascondiRiavviaNumerazione()
{
    restartNumberingCheckBox->hide();
}

void TabConvertToPdfBase::NascondiSoloSelezione()
{
    exportSelectionOnlyCheckBox->hide();
}

void TabConvertToPdfBase::AggiornaDatiDialog()
{
    if (!m_params)
        return;
    fileNameEdit->setText(m_params->csFileName);
    displayFileImmediatelyCheckBox->setChecked(m_params->shellExecute);
    header1Edit->setText(m_params->csIntestazione1);
    header2Edit->setText(m_params->csIntestazione2);
    header3Edit->setText(m_params->csIntestazione3);
    includePageNumbersCheckBox->setChecked(m_params->conNumeroPagina);
    // setChecked emits toggled only on a change: the restart box follows explicitly.
    restartNumberingCheckBox->setEnabled(m_params->conNumeroPagina);
    // The box means the opposite of the field: numerazionePagineProgressiva true leaves it
    // unticked, and LeggiDatiDialog negates it again, so true comes back as true.
    restartNumberingCheckBox->setChecked(!m_params->numerazionePagineProgressiva);
    includeDateCheckBox->setChecked(m_params->conData);
    // A size the list does not have shows the first one.
    const int row = m_pageSizeModel->kivFindRowFromKey(m_params->formatoPagina);
    pageSizeComboBox->setCurrentIndex(row >= 0 ? row : 0);
    kiv::ImpostaSoloSelezione(exportSelectionOnlyCheckBox, m_params->soloSelezione);
}

bool TabConvertToPdfBase::LeggiDatiDialog()
{
    if (!m_params)
        return true;
    m_params->csFileName = fileNameEdit->text();
    m_params->shellExecute = displayFileImmediatelyCheckBox->isChecked();
    m_params->csIntestazione1 = header1Edit->text();
    m_params->csIntestazione2 = header2Edit->text();
    m_params->csIntestazione3 = header3Edit->text();
    m_params->conNumeroPagina = includePageNumbersCheckBox->isChecked();
    // Read even when page numbers are off and the box is disabled, so the choice is kept for when
    // they are turned on again.
    m_params->numerazionePagineProgressiva = !restartNumberingCheckBox->isChecked();
    m_params->conData = includeDateCheckBox->isChecked();
    const int row = pageSizeComboBox->currentIndex();
    // A stored size missing from the list was shown as the first row, so that row's key replaces
    // it here. With no current row at all, as with an empty list, the stored size becomes an empty
    // string.
    m_params->formatoPagina = row >= 0 ? m_pageSizeModel->kivGetKey(row) : QString();
    m_params->soloSelezione = exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToPdfBase::CmButtonSfoglia()
{
    kiv::SfogliaNomeFile(fileNameEdit, m_document, AppText(AppText::CAPTION_SALVA_FILE).GetText(),
                         m_filter);
}
