#include "dlgdatitab.h"

#include "defstrutdatiexport.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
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
    QObject::connect(browse, &QPushButton::clicked, dialog, [edit, save]() {
        const QString dir = QFileInfo(edit->text()).path();
        const QString filter = QObject::tr("Text (*.txt *.csv);;All files (*)");
        const QString chosen =
            save ? kiv::GetUserDialogs().ChooseSaveFile(QObject::tr("File"), dir, filter)
                 : kiv::GetUserDialogs().ChooseOpenFile(QObject::tr("File"), dir, filter);
        if (!chosen.isEmpty())
            edit->setText(chosen);
    });
    row->addWidget(edit);
    row->addWidget(browse);
    form->addRow(QObject::tr("&File"), row);
    return edit;
}

// The three text formats, codes 1 to 3, by the names of their file types.
QComboBox *AddFormatRow(QDialog *dialog, QFormLayout *form, int formato)
{
    auto *combo = new QComboBox(dialog);
    combo->setObjectName(QStringLiteral("cbxFormat"));
    combo->addItem(QObject::tr("Text"), 1);
    combo->addItem(QObject::tr("Ascii"), 2);
    combo->addItem(QObject::tr("Csv"), 3);
    combo->setCurrentIndex(qMax(0, combo->findData(formato)));
    form->addRow(QObject::tr("F&ormat"), combo);
    return combo;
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
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace

DlgDatiTabExport::DlgDatiTabExport(DefStrutDatiExport &options, QWidget *parent)
    : DlgBase(parent), m_options(options)
{
    setObjectName(QStringLiteral("DlgDatiTabExport"));
    setWindowTitle(tr("Export rows to txt"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_file = AddFileRow(this, form, options.csFileName, true);
    m_format = AddFormatRow(this, form, options.formato);
    m_display = AddFlag(this, form, tr("&Display file immediately"), options.apriDopoExport);
    m_selection = AddFlag(this, form, tr("&Selected rows only"), options.soloSelezione);
    m_visible = AddFlag(this, form, tr("&Visible columns only"), options.soloColonneVisibili);
    m_header = AddFlag(this, form, tr("Co&lumn header"), options.conTitoliColonne);
    m_unicode = AddFlag(this, form, tr("&Unicode (Utf-8)"), options.unicode);
    layout->addLayout(form);
    AddButtons(this, layout);
}

void DlgDatiTabExport::accept()
{
    m_options.csFileName = m_file->text().trimmed();
    m_options.formato = m_format->currentData().toInt();
    m_options.apriDopoExport = m_display->isChecked();
    m_options.soloSelezione = m_selection->isChecked();
    m_options.soloColonneVisibili = m_visible->isChecked();
    m_options.conTitoliColonne = m_header->isChecked();
    m_options.unicode = m_unicode->isChecked();
    DlgBase::accept();
}

DlgDatiTabImport::DlgDatiTabImport(DefStrutDatiExport &options, QWidget *parent)
    : DlgBase(parent), m_options(options)
{
    setObjectName(QStringLiteral("DlgDatiTabImport"));
    setWindowTitle(tr("Import rows"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_file = AddFileRow(this, form, options.csFileName, false);
    m_format = AddFormatRow(this, form, options.formato);
    m_clipboard = AddFlag(this, form, tr("&Import data from clipboard"), options.daClipboard);
    m_autocomplete = AddFlag(this, form, tr("&Autocomplete values"), options.autocompleta);
    m_header = AddFlag(this, form, tr("Co&lumn headers"), options.conTitoliColonne);
    m_unicode = AddFlag(this, form, tr("&Unicode (Utf-8)"), options.unicode);
    layout->addLayout(form);
    AddButtons(this, layout);
}

void DlgDatiTabImport::accept()
{
    m_options.csFileName = m_file->text().trimmed();
    m_options.formato = m_format->currentData().toInt();
    m_options.daClipboard = m_clipboard->isChecked();
    m_options.autocompleta = m_autocomplete->isChecked();
    m_options.conTitoliColonne = m_header->isChecked();
    m_options.unicode = m_unicode->isChecked();
    DlgBase::accept();
}

DlgConvertToBase::DlgConvertToBase(const QString &title, QString &fileName, bool &openAfter,
                                   QWidget *parent)
    : DlgBase(parent), m_fileName(fileName), m_openAfter(openAfter)
{
    setObjectName(QStringLiteral("DlgConvertToBase"));
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    m_file = AddFileRow(this, form, fileName, true);
    m_open = AddFlag(this, form, tr("&Display file immediately"), openAfter);
    layout->addLayout(form);
    AddButtons(this, layout);
}

void DlgConvertToBase::accept()
{
    m_fileName = m_file->text().trimmed();
    m_openAfter = m_open->isChecked();
    DlgBase::accept();
}
