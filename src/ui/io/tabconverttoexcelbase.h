#pragma once

#include "tabwidgetbase.h"
#include "ui_tabconverttoexcelbase.h"

#include <QString>

class ConvertTo_Parametri;
class KivCartella;
class QLineEdit;

// The "Base" page of the Excel exports: the output file, whether it opens once written, the
// names and protection written into the workbook, and whether only the table view's selected
// block goes out. Fills from the export options when built and on the dialog's refresh, writes
// them back on OK; refuses nothing. The options and the document are borrowed. Child of its
// dialog; GUI thread only.
class TabConvertToExcelBase : public TabWidgetBase, protected Ui::TabConvertToExcelBase
{
    Q_OBJECT
public:
    TabConvertToExcelBase(KivCartella *document, ConvertTo_Parametri *params, QWidget *parent);

    // The accounting's exports have no selection.
    void NascondiSoloSelezione();

protected slots:
    void AggiornaDatiDialog() override;
    void CmButtonSfoglia();
    bool LeggiDatiDialog() override;

private:
    KivCartella *m_document;
    ConvertTo_Parametri *m_params;
    QString m_filter;
};

namespace kiv {
// The browse of an option page's file name: the chooser starts on the typed name made
// absolute against the document's folder; a file chosen inside that folder is written back
// relative to it, one elsewhere in full; a cancelled chooser keeps the text. Output files are
// chosen with the save chooser, files that are read (existing true) with the open one.
void SfogliaNomeFile(QLineEdit *edit, const KivCartella *document, const QString &caption,
                     const QString &filter, bool existing = false);
// "&Export selection only": checked and enabled only when the table view has a selection.
void ImpostaSoloSelezione(QWidget *checkBox, bool soloSelezione);
} // namespace kiv
