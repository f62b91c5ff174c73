/*
 * Builds the dialogs that set the options for exporting, importing and converting table rows. The
 * export and import dialogs edit a private copy of the caller's record: AggiornaDatiDlg shows it
 * in the widgets, and LeggiDatiDialog, run by the accepted signal, reads the widgets back and then
 * assigns the whole copy to the caller's record. The conversion dialog keeps no copy and writes
 * its two references in accept(). The formats are held as pairs of number and name, so a format is
 * found by its key and not by its place in the combo.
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
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStandardPaths>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A file line with its browse button; the button asks through the program's dialogs.
QLineEdit *AddFileRow(QDialog *dialog, QFormLayout *form, const QString &name, bool save)
{
    auto *row = new QHBoxLayout();
    auto *edit = new QLineEdit(name, dialog);
    edit->setObjectName(QStringLiteral("edtFile"));
    auto *browse = new QPushButton(QObject::tr("..."), dialog);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    // The dialog is the context object, so the connection ends with it and the captured edit
    // pointer is not used after the line is gone.
    QObject::connect(browse, &QPushButton::clicked, dialog, [edit, save]() {
        // Taken from the text at the moment of the click, so a path typed by hand is followed. A
        // bare name such as "rows.txt" gives ".", the current directory.
        const QString dir = QFileInfo(edit->text()).path();
        const QString filter = QObject::tr("Text (*.txt *.csv);;All files (*)");
        const QString chosen =
            save ? kiv::GetUserDialogs().ChooseSaveFile(QObject::tr("File"), dir, filter)
                 : kiv::GetUserDialogs().ChooseOpenFile(QObject::tr("File"), dir, filter);
        // An empty answer means that nothing was chosen, and the line keeps its text.
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    row->addWidget(edit);
    row->addWidget(browse);
    form->addRow(QObject::tr("&File"), row);
    return edit;
}

QCheckBox *AddFlag(QDialog *dialog, QFormLayout *form, const QString &text, bool checked)
{
    auto *box = new QCheckBox(text, dialog);
    box->setChecked(checked);
    form->addRow(QString(), box);
    return box;
}

void AddButtons(QDialog *dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    // QDialog::accept is virtual, so Ok reaches DlgConvertToBase::accept, which stores the values.
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace

namespace {

// The three text formats by the names of their file types: format 1 is file type 3 (Text),
// 2 is type 4 (Ascii), 3 is type 5 (Csv).
constexpr int kFirstTextType = 2;

KivPairModel *FormatModel(QObject *parent)
{
    // The parent owns the model. Its keys are the format numbers as text, "1" to "3", and the
    // names come from the file types one step further on in numbering than kFirstTextType.
    auto *model = new KivPairModel(parent);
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
    // toInt() gives 0 for a key that is not a number, which is why the browse slots raise the
    // result to at least 1.
    return model->kivGetKey(combo->currentIndex()).toInt();
}

// Carries the widgets from AddFileGrid to the constructors, which keep the pointers. The dialog
// owns the widgets, so nothing is to be deleted through this struct.
struct FileControls
{
    QLineEdit *edit = nullptr;
    QPushButton *browse = nullptr;
    QComboBox *format = nullptr;
};

// The texts come translated in the dialog's own context.
struct FileTexts
{
    QString file;
    QString browse;
    QString format;
};

// Shared by the export and import dialogs, so a change to the layout or to an object name affects
// both. The model must exist before the call, because the combo is attached to it here.
FileControls AddFileGrid(QDialog *dialog, QVBoxLayout *layout, KivPairModel *formats,
                         const FileTexts &texts)
{
    FileControls controls;
    auto *grid = new QGridLayout;
    auto *fileLabel = new QLabel(texts.file, dialog);
    fileLabel->setObjectName(QStringLiteral("fileNameLabel"));
    controls.edit = new QLineEdit(dialog);
    controls.edit->setObjectName(QStringLiteral("fileNameEdit"));
    // The buddy makes the label's shortcut key move the focus to the edit line.
    fileLabel->setBuddy(controls.edit);
    controls.browse = new QPushButton(texts.browse, dialog);
    controls.browse->setObjectName(QStringLiteral("fileNameButton"));
    auto *formatLabel = new QLabel(texts.format, dialog);
    formatLabel->setObjectName(QStringLiteral("fileNameLabel_2"));
    controls.format = new QComboBox(dialog);
    controls.format->setObjectName(QStringLiteral("formatComboBox"));
    controls.format->setModel(formats);
    // Column 1 holds the format's name. The key stays out of sight and is read through the model
    // by ReadFormat.
    controls.format->setModelColumn(1);
    formatLabel->setBuddy(controls.format);
    grid->addWidget(fileLabel, 0, 0);
    grid->addWidget(controls.edit, 0, 1);
    grid->addWidget(controls.browse, 0, 2);
    grid->addWidget(formatLabel, 1, 0);
    grid->addWidget(controls.format, 1, 1);
    // The grid was created without a parent; adding it here gives it to the dialog's layout.
    layout->addLayout(grid);
    return controls;
}

// Parent and layout are separate arguments because a box can belong to the dialog itself or to a
// group box inside it.
QCheckBox *AddOption(QWidget *parent, QLayout *layout, const QString &text, const char *name)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

// Only builds the buttons. Each dialog connects them itself, since its help signal and its order
// of set-up are its own.
QDialogButtonBox *AddHelpButtons(DlgBase *dialog, QVBoxLayout *layout)
{
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    return buttons;
}

} // namespace

DlgDatiTabExport::DlgDatiTabExport(DefStrutDatiExport &options, QWidget *parent)
    : DlgDatiTabExport(options, QString(), parent)
{
}

// The record is copied into m_options for editing, while m_target refers to the caller's record
// and is written on acceptance. The caller's record must therefore outlive the dialog.
DlgDatiTabExport::DlgDatiTabExport(DefStrutDatiExport &options, const QString &folder,
                                   QWidget *parent)
    : DlgBase(parent),
      m_target(options),
      m_options(std::make_unique<DefStrutDatiExport>(options)),
      m_folder(folder)
{
    setObjectName(QStringLiteral("DlgDatiTabExport"));
    setWindowTitle(tr("Export rows to txt"));
    resize(400, 268);
    auto *layout = new QVBoxLayout(this);
    m_formats = FormatModel(this);
    const FileControls file = AddFileGrid(
        this, layout, m_formats, {tr("&File name"), tr("&Browse..."), tr("Fo&rmat")});
    m_file = file.edit;
    m_browse = file.browse;
    m_format = file.format;
    m_display = AddOption(this, layout, tr("&Display file immediately"),
                          "displayFileImmediatelyCheckBox");
    auto *group = new QGroupBox(tr("Options"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    m_selection = AddOption(group, groupLayout, tr("&Selected rows only"), "selectionOnlyCheckBox");
    m_visible =
        AddOption(group, groupLayout, tr("&Visible columns only"), "visibleColumnsCheckBox");
    m_header = AddOption(group, groupLayout, tr("Co&lumn header"), "columnHeaderCheckBox");
    m_unicode = AddOption(group, groupLayout, tr("&Unicode (Utf-8)"), "unicodeCheckBox");
    layout->addWidget(group);
    layout->addStretch();
    QDialogButtonBox *buttons = AddHelpButtons(this, layout);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgDatiTabExport::helpRequested);
    connect(m_browse, &QPushButton::clicked, this, &DlgDatiTabExport::CmBrowseFile);
    // The accepted signal comes before exec() returns, so the caller finds its record filled in.
    // Cancel does not emit it, and the record stays as it was.
    connect(this, &QDialog::accepted, this, &DlgDatiTabExport::LeggiDatiDialog);
    // Comes last because it writes to the widgets and the format model created above.
    AggiornaDatiDlg();
}

// Defined here, where DefStrutDatiExport is complete: the unique_ptr needs the full type to delete
// it, and the header only declares the class.
DlgDatiTabExport::~DlgDatiTabExport() = default;

// Returns the working copy, which holds the opening values until the dialog is accepted and the
// user's choice after that.
DefStrutDatiExport DlgDatiTabExport::GetDefStrutDatiExport() const
{
    return *m_options;
}

void DlgDatiTabExport::AggiornaDatiDlg()
{
    ShowFormat(m_format, m_formats, m_options->formato);
    m_file->setText(m_options->csFileName);
    m_unicode->setChecked(m_options->unicode);
    m_visible->setChecked(m_options->soloColonneVisibili);
    m_header->setChecked(m_options->conTitoliColonne);
    m_display->setChecked(m_options->apriDopoExport);
    // The command sets it only when more than one cell is selected.
    m_selection->setChecked(m_options->soloSelezione);
    // The box can be cleared but not set by a user who came without a selection.
    m_selection->setEnabled(m_options->soloSelezione);
}

void DlgDatiTabExport::CmBrowseFile()
{
    // The file type follows the format now shown in the combo, not the one in the record. Format 3
    // gives type 5; without a usable format, 0 is raised to 1 and gives type 3.
    const FileTypeFilter type(kFirstTextType + qMax(1, ReadFormat(m_format, m_formats)));
    QString name = TipoFile::AggiungiPath(m_file->text(), m_folder);
    // The extension is changed only in the proposed name. The edit line stays as typed until a
    // file is chosen.
    const QString extension = type.GetFirstExtension();
    if (!extension.isEmpty())
        TipoFile::CambiaEstensione(name, extension);
    const QString chosen = kiv::GetUserDialogs().ChooseSaveFile(
        windowTitle(), name, FileTypeFilterString(type, true));
    if (!chosen.isEmpty())
        m_file->setText(TipoFile::RimuoviPath(chosen, m_folder));
}

// Called through the accepted signal, which ignores the result.
bool DlgDatiTabExport::LeggiDatiDialog()
{
    m_options->formato = ReadFormat(m_format, m_formats);
    m_options->csFileName = m_file->text();
    m_options->unicode = m_unicode->isChecked();
    m_options->soloColonneVisibili = m_visible->isChecked();
    m_options->conTitoliColonne = m_header->isChecked();
    m_options->apriDopoExport = m_display->isChecked();
    m_options->soloSelezione = m_selection->isChecked();
    // Assigned in one go after all the widgets are read. Fields without a widget here, such as
    // autocompleta and daClipboard, keep the values they came with.
    m_target = *m_options;
    return true;
}

DlgDatiTabImport::DlgDatiTabImport(DefStrutDatiExport &options, QWidget *parent)
    : DlgDatiTabImport(options, QString(), parent)
{
}

// Works on a copy as the export dialog does, so the caller's record must outlive this dialog too.
DlgDatiTabImport::DlgDatiTabImport(DefStrutDatiExport &options, const QString &folder,
                                   QWidget *parent)
    : DlgBase(parent),
      m_target(options),
      m_options(std::make_unique<DefStrutDatiExport>(options)),
      m_folder(folder)
{
    setObjectName(QStringLiteral("DlgDatiTabImport"));
    setWindowTitle(tr("Import rows"));
    resize(417, 245);
    auto *layout = new QVBoxLayout(this);
    m_formats = FormatModel(this);
    const FileControls file = AddFileGrid(
        this, layout, m_formats, {tr("&File name"), tr("&Browse..."), tr("Fo&rmat")});
    m_file = file.edit;
    m_browse = file.browse;
    m_format = file.format;
    auto *group = new QGroupBox(tr("Options"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto *groupLayout = new QVBoxLayout(group);
    m_clipboard = AddOption(group, groupLayout, tr("&Import data from clipboard"),
                            "importFromClipboardCheckBox");
    m_autocomplete =
        AddOption(group, groupLayout, tr("&Autocomplete values"), "autocompleteValuesCheckBox");
    m_header = AddOption(group, groupLayout, tr("Co&lumn headers"), "columnHeaderCheckBox");
    m_unicode = AddOption(group, groupLayout, tr("&Unicode (Utf-8)"), "unicodeCheckBox");
    layout->addWidget(group);
    layout->addStretch();
    QDialogButtonBox *buttons = AddHelpButtons(this, layout);
    // Runs before the connections below, so setting the clipboard box here does not yet reach its
    // slot; AggiornaDatiDlg calls the slot itself.
    AggiornaDatiDlg();
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &DlgDatiTabImport::helpRequested);
    connect(m_browse, &QPushButton::clicked, this, &DlgDatiTabImport::CmBrowseFile);
    connect(this, &QDialog::accepted, this, &DlgDatiTabImport::LeggiDatiDialog);
    connect(m_clipboard, &QCheckBox::toggled, this,
            &DlgDatiTabImport::CmImportFromCliboardToggled);
}

// Needs the complete record type for the unique_ptr, as in the export dialog.
DlgDatiTabImport::~DlgDatiTabImport() = default;

DefStrutDatiExport DlgDatiTabImport::GetDefStrutDatiExport() const
{
    return *m_options;
}

void DlgDatiTabImport::AggiornaDatiDlg()
{
    ShowFormat(m_format, m_formats, m_options->formato);
    m_file->setText(m_options->csFileName);
    m_unicode->setChecked(m_options->unicode);
    m_autocomplete->setChecked(m_options->autocompleta);
    m_header->setChecked(m_options->conTitoliColonne);
    m_clipboard->setChecked(m_options->daClipboard);
    // Called directly because toggled is emitted only when the state changes: a box that was
    // already clear and stays clear would send nothing.
    CmImportFromCliboardToggled(m_options->daClipboard);
}

void DlgDatiTabImport::CmImportFromCliboardToggled(bool checked)
{
    // With the clipboard as source the file controls are only disabled. The name stays in the
    // line, is still read back on acceptance, and is usable again when the box is cleared.
    m_file->setEnabled(!checked);
    m_browse->setEnabled(!checked);
}

void DlgDatiTabImport::CmBrowseFile()
{
    // Same rule as for the export: format 2 gives type 4, and no usable format falls back to type
    // 3.
    const FileTypeFilter type(kFirstTextType + qMax(1, ReadFormat(m_format, m_formats)));
    // The documents folder serves only as the starting point of the file dialog. The chosen path
    // is shortened against m_folder, not against this fallback.
    const QString folder =
        m_folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           : m_folder;
    // The name is proposed with its extension unchanged, unlike in the export, because here it
    // stands for a file to be read.
    const QString name = TipoFile::AggiungiPath(m_file->text(), folder);
    const QString chosen = kiv::GetUserDialogs().ChooseOpenFile(
        windowTitle(), name, FileTypeFilterString(type, true));
    if (!chosen.isEmpty())
        m_file->setText(TipoFile::RimuoviPath(chosen, m_folder));
}

bool DlgDatiTabImport::LeggiDatiDialog()
{
    m_options->formato = ReadFormat(m_format, m_formats);
    m_options->csFileName = m_file->text();
    m_options->unicode = m_unicode->isChecked();
    m_options->daClipboard = m_clipboard->isChecked();
    m_options->autocompleta = m_autocomplete->isChecked();
    m_options->conTitoliColonne = m_header->isChecked();
    // The fields that only the export shows, such as soloSelezione and apriDopoExport, pass
    // through unchanged in the copy.
    m_target = *m_options;
    return true;
}

// Keeps references to the caller's two variables, which must outlive the dialog. They are read
// here to fill the widgets and written only in accept().
DlgConvertToBase::DlgConvertToBase(const QString &title, QString &fileName, bool &openAfter,
                                   QWidget *parent)
    : DlgBase(parent), m_fileName(fileName), m_openAfter(openAfter)
{
    setObjectName(QStringLiteral("DlgConvertToBase"));
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    // The last argument makes the browse button ask for a file to save instead of one to open.
    m_file = AddFileRow(this, form, fileName, true);
    m_open = AddFlag(this, form, tr("&Display file immediately"), openAfter);
    layout->addLayout(form);
    AddButtons(this, layout);
}

void DlgConvertToBase::accept()
{
    // Blanks around the typed name are removed, so " rows.xml " is returned as "rows.xml". Both
    // values are set before the base class closes the dialog.
    m_fileName = m_file->text().trimmed();
    m_openAfter = m_open->isChecked();
    DlgBase::accept();
}
