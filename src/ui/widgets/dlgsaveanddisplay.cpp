/*
 * Collects the target of an export. SetFileName strips the base directory for the field and
 * GetFileName puts it back, so the browse dialog and the caller work with full names while the
 * user sees a short one.
 */
#include "dlgsaveanddisplay.h"

#include "apptext.h"
#include "tipofile.h"
#include "userdialogs.h"

DlgSaveAndDisplay::DlgSaveAndDisplay(const QString &fileName, const QString &filter,
                                     const QString &baseDir, QWidget *parent)
    : DlgBase(parent), m_baseDir(baseDir), m_filter(filter)
{
    setupUi(this);
    displayAfterSaveCheckBox->setChecked(true);
    // Goes through the setter, which needs m_baseDir; the initializer list has set it by now.
    SetFileName(fileName);
    connect(fileNameButton, &QPushButton::clicked, this, &DlgSaveAndDisplay::BrowseFile);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgSaveAndDisplay::helpRequested);
}

QString DlgSaveAndDisplay::GetFileName() const
{
    return TipoFile::AggiungiPath(fileNameEdit->text(), m_baseDir);
}

bool DlgSaveAndDisplay::IsDisplayChecked() const
{
    return displayAfterSaveCheckBox->isChecked();
}

void DlgSaveAndDisplay::SetFileName(const QString &fileName)
{
    fileNameEdit->setText(TipoFile::RimuoviPath(fileName, m_baseDir));
}

void DlgSaveAndDisplay::BrowseFile()
{
    // Through the program's dialog seam, so that tests script the choice.
    const QString chosen = kiv::GetUserDialogs().ChooseSaveFile(
        AppText(AppText::CAPTION_SALVA_FILE).GetText(), GetFileName(), m_filter);
    // An empty choice is a cancelled dialog and keeps the typed name.
    if (!chosen.isEmpty())
        SetFileName(chosen);
}
