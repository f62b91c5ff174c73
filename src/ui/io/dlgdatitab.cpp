/*
 * Two dialogs edit the options for writing a table's rows to a text file and for reading rows in.
 * Each one copies the caller's record, fills its widgets from the copy, and on acceptance reads
 * the widgets into the copy and assigns the copy to the caller's record. Both share the format
 * list at the top, in which a format is stored as a number and shown by its name. A rejected
 * dialog leaves the caller's record as it was.
 */
#include "dlgdatitab.h"

#include "defstrutdatiexport.h"
#include "filetypefilter.h"
#include "kivpairmodel.h"
#include "tipofile.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The three text formats by the names of their file types: format 1 is file type 3 (Text),
// 2 is type 4 (Ascii), 3 is type 5 (Csv).
constexpr int kFirstTextType = 2;

KivPairModel *FormatModel(QObject *parent)
{
    auto *model = new KivPairModel(parent);
    // Keys are the format numbers as text: format 3 gets the key "3" and the name of file type 2 +
    // 3 = 5.
    for (int format = 1; format <= 3; ++format)
        model->kivAddPair(QString::number(format), FileTypeFilter(kFirstTextType + format).name);
    return model;
}

// Format 0 shows the first format, so that it reads back as Text; a number without an
// entry leaves the combo without a selection.
void ShowFormat(QComboBox *combo, const KivPairModel *model, int format)
{
    const int row = format == 0 ? 0 : model->kivFindRowFromKey(QString::number(format));
    combo->setCurrentIndex(row);
}

int ReadFormat(const QComboBox *combo, const KivPairModel *model)
{
    // toInt() gives 0 for a key that is not a number; the browse methods raise that 0 to format 1.
    return model->kivGetKey(combo->currentIndex()).toInt();
}

} // namespace

DlgDatiTabExport::DlgDatiTabExport(DefStrutDatiExport &options, QWidget *parent)
    : DlgDatiTabExport(options, QString(), parent)
{
}

// m_target is a reference, so the caller's record must outlive the dialog; m_options is the copy
// the widgets work on.
DlgDatiTabExport::DlgDatiTabExport(DefStrutDatiExport &options, const QString &folder,
                                   QWidget *parent)
    : DlgBase(parent),
      m_target(options),
      m_options(std::make_unique<DefStrutDatiExport>(options)),
      m_folder(folder)
{
    setupUi(this);
    m_formats = FormatModel(this);
    formatComboBox->setModel(m_formats);
    formatComboBox->setModelColumn(1);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgDatiTabExport::helpRequested);
    connect(fileNameButton, &QPushButton::clicked, this, &DlgDatiTabExport::CmBrowseFile);
    // accept() emits accepted before exec() returns, so the caller finds its record already
    // updated after exec().
    connect(this, &QDialog::accepted, this, &DlgDatiTabExport::LeggiDatiDialog);
    AggiornaDatiDlg();
}

// Defined here because unique_ptr needs the full DefStrutDatiExport to delete it, and the header
// only declares that class.
DlgDatiTabExport::~DlgDatiTabExport() = default;

DefStrutDatiExport DlgDatiTabExport::GetDefStrutDatiExport() const
{
    return *m_options;
}

void DlgDatiTabExport::AggiornaDatiDlg()
{
    ShowFormat(formatComboBox, m_formats, m_options->formato);
    fileNameEdit->setText(m_options->csFileName);
    unicodeCheckBox->setChecked(m_options->unicode);
    visibleColumnsCheckBox->setChecked(m_options->soloColonneVisibili);
    columnHeaderCheckBox->setChecked(m_options->conTitoliColonne);
    displayFileImmediatelyCheckBox->setChecked(m_options->apriDopoExport);
    // The command sets it only when more than one cell is selected.
    selectionOnlyCheckBox->setChecked(m_options->soloSelezione);
    // Disabled when the options arrive with the flag off: the user can give up the limit to the
    // selection but cannot ask for it.
    selectionOnlyCheckBox->setEnabled(m_options->soloSelezione);
}

void DlgDatiTabExport::CmBrowseFile()
{
    // Format 3 gives 2 + 3 = type 5; a format of 0 is raised to 1 and gives type 3.
    const FileTypeFilter type(kFirstTextType + qMax(1, ReadFormat(formatComboBox, m_formats)));
    QString name = TipoFile::AggiungiPath(fileNameEdit->text(), m_folder);
    const QString extension = type.GetFirstExtension();
    // The proposed name takes the extension of the chosen format, unless the type has none.
    if (!extension.isEmpty())
        TipoFile::CambiaEstensione(name, extension);
    const QString chosen = kiv::GetUserDialogs().ChooseSaveFile(
        windowTitle(), name, FileTypeFilterString(type, true));
    // An empty string means that no file was chosen; the field then keeps its text.
    if (!chosen.isEmpty())
        fileNameEdit->setText(TipoFile::RimuoviPath(chosen, m_folder));
}

bool DlgDatiTabExport::LeggiDatiDialog()
{
    m_options->formato = ReadFormat(formatComboBox, m_formats);
    m_options->csFileName = fileNameEdit->text();
    m_options->unicode = unicodeCheckBox->isChecked();
    m_options->soloColonneVisibili = visibleColumnsCheckBox->isChecked();
    m_options->conTitoliColonne = columnHeaderCheckBox->isChecked();
    m_options->apriDopoExport = displayFileImmediatelyCheckBox->isChecked();
    m_options->soloSelezione = selectionOnlyCheckBox->isChecked();
    // Assigning the whole copy keeps the fields that have no widget here, since the copy started
    // from the same record.
    m_target = *m_options;
    return true;
}

DlgDatiTabImport::DlgDatiTabImport(DefStrutDatiExport &options, QWidget *parent)
    : DlgDatiTabImport(options, QString(), parent)
{
}

DlgDatiTabImport::DlgDatiTabImport(DefStrutDatiExport &options, const QString &folder,
                                   QWidget *parent)
    : DlgBase(parent),
      m_target(options),
      m_options(std::make_unique<DefStrutDatiExport>(options)),
      m_folder(folder)
{
    setupUi(this);
    m_formats = FormatModel(this);
    formatComboBox->setModel(m_formats);
    formatComboBox->setModelColumn(1);
    // Runs before toggled is connected, so AggiornaDatiDlg has to call CmImportFromCliboardToggled
    // itself.
    AggiornaDatiDlg();
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgDatiTabImport::helpRequested);
    connect(fileNameButton, &QPushButton::clicked, this, &DlgDatiTabImport::CmBrowseFile);
    connect(this, &QDialog::accepted, this, &DlgDatiTabImport::LeggiDatiDialog);
    connect(importFromClipboardCheckBox, &QCheckBox::toggled, this,
            &DlgDatiTabImport::CmImportFromCliboardToggled);
}

DlgDatiTabImport::~DlgDatiTabImport() = default;

DefStrutDatiExport DlgDatiTabImport::GetDefStrutDatiExport() const
{
    return *m_options;
}

void DlgDatiTabImport::AggiornaDatiDlg()
{
    ShowFormat(formatComboBox, m_formats, m_options->formato);
    fileNameEdit->setText(m_options->csFileName);
    unicodeCheckBox->setChecked(m_options->unicode);
    autocompleteValuesCheckBox->setChecked(m_options->autocompleta);
    columnHeaderCheckBox->setChecked(m_options->conTitoliColonne);
    importFromClipboardCheckBox->setChecked(m_options->daClipboard);
    // setChecked() emits nothing when the box already has that state, so the file widgets are set
    // directly.
    CmImportFromCliboardToggled(m_options->daClipboard);
}

void DlgDatiTabImport::CmImportFromCliboardToggled(bool checked)
{
    fileNameEdit->setEnabled(!checked);
    fileNameButton->setEnabled(!checked);
}

void DlgDatiTabImport::CmBrowseFile()
{
    const FileTypeFilter type(kFirstTextType + qMax(1, ReadFormat(formatComboBox, m_formats)));
    // Without a document folder the chooser starts in the user's documents folder, but the result
    // is still shortened with the empty m_folder, not with this fallback.
    const QString folder =
        m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           : m_folder;
    const QString name = TipoFile::AggiungiPath(fileNameEdit->text(), folder);
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(
        windowTitle(), name, FileTypeFilterString(type, true));
    if (!chosen.isEmpty())
        fileNameEdit->setText(TipoFile::RimuoviPath(chosen, m_folder));
}

bool DlgDatiTabImport::LeggiDatiDialog()
{
    m_options->formato = ReadFormat(formatComboBox, m_formats);
    m_options->csFileName = fileNameEdit->text();
    m_options->unicode = unicodeCheckBox->isChecked();
    m_options->daClipboard = importFromClipboardCheckBox->isChecked();
    m_options->autocompleta = autocompleteValuesCheckBox->isChecked();
    m_options->conTitoliColonne = columnHeaderCheckBox->isChecked();
    m_target = *m_options;
    return true;
}
