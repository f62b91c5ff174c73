/*
 * Prompts for a file name that is typed or picked. The text field is the state everything shares:
 * Browse joins its content with directoryBase to find where the chooser starts and writes the
 * choice back with that folder taken off, and GetFileName reads it. filtro and directoryBase are
 * read at each click, so they may be set after construction.
 */
#include "inputfiledialog.h"

#include "filetypefilter.h"
#include "tipofile.h"
#include "userdialogs.h"

#include "ui_kivinputfiledlg.h"

InputFileDialog::InputFileDialog(QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
      filtro(FileTypeFilterString(FileTypeFilter(0), false)),
      ui(std::make_unique<Ui::KivInputFileDlg>())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->browseButton, &QPushButton::clicked, this, &InputFileDialog::browseFile);
}

InputFileDialog::~InputFileDialog() = default;

// Returns the field as it stands; a typed name gets no path handling.
QString InputFileDialog::GetFileName() const
{
    return ui->fileLineEdit->text();
}

void InputFileDialog::browseFile()
{
    const QString start = TipoFile::AggiungiPath(ui->fileLineEdit->text(), directoryBase);
    // Through the injectable dialogs, so that tests script the choice.
    const QString chosen =
        kiv::GetUserDialogs().ChooseOpenFile(ui->textLabel->text(), start, filtro);
    // An empty answer keeps the name already in the field.
    if (!chosen.isEmpty())
        ui->fileLineEdit->setText(TipoFile::RimuoviPath(chosen, directoryBase));
}
