/*
 * Lets the user adjust the options of a transaction import, and connects that dialog to the import
 * code through an interface. Import code calls the registered object, which runs an installed hook
 * or else the dialog itself. Two groups of fields are built only on request, and accept copies
 * back just the fields that exist. A cancelled dialog leaves the parameters unchanged.
 */
#include "dlgimportamov.h"

#include "importamov.h"
#include "importamov_parametri.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The context string must match the one in the translation files; a text without a translation is
// returned as it is.
QString TrImportaMov(const char *text)
{
    return QCoreApplication::translate("DlgImportaMov", text);
}

ImportaMovDialog &DialogHook()
{
    static ImportaMovDialog hook;
    return hook;
}

class ImportOptionsDialogsWidgets final : public kiv::ImportOptionsDialogs
{
public:
    bool EditImportaMov(ContBase &cont, ImportaMov_Parametri &params, bool conCompletamento,
                        bool conFatture) override
    {
        // The hook takes over completely: its result is returned and no dialog is built.
        if (const ImportaMovDialog &hook = DialogHook())
            return hook(cont, params, conCompletamento, conFatture);
        // The active window becomes the parent, as the interface passes none; it may be null, and
        // the dialog then has no parent.
        DlgImportaMov dialog(&cont, params, conCompletamento, conFatture,
                             QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

DlgImportaMov::DlgImportaMov(ContBase * /*cont*/, ImportaMov_Parametri &params,
                             bool conCompletamento, bool conFatture, QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    setWindowTitle(TrImportaMov("Import transactions"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    // The file name and the row count are labels, shown for information and not written back by
    // accept.
    form->addRow(TrImportaMov("File"), new QLabel(params.nomeFile, this));
    form->addRow(TrImportaMov("Rows"), new QLabel(QString::number(params.numRows), this));
    m_startDate = new QLineEdit(params.startDate, this);
    form->addRow(TrImportaMov("&Start date (inclusive)"), m_startDate);
    m_endDate = new QLineEdit(params.endDate, this);
    form->addRow(TrImportaMov("&End date (inclusive)"), m_endDate);
    m_autocomplete = new QCheckBox(TrImportaMov("&Autocomplete values"), this);
    m_autocomplete->setChecked(params.autocompleteRows);
    form->addRow(m_autocomplete);
    // When this group is left out its pointers stay unset, which is how accept knows that there is
    // nothing to read.
    if (conCompletamento) {
        auto *group = new QGroupBox(TrImportaMov("Complete the transactions with"), this);
        auto *groupForm = new QFormLayout(group);
        m_startDoc = new QLineEdit(params.startDoc, group);
        groupForm->addRow(TrImportaMov("Initial document &number"), m_startDoc);
        m_destAccount = new QLineEdit(params.destAccount, group);
        groupForm->addRow(TrImportaMov("Destination accoun&t"), m_destAccount);
        layout->addWidget(group);
    }
    if (conFatture) {
        m_groupByInvoice =
            new QCheckBox(TrImportaMov("&Group transactions by invoice number"), this);
        m_groupByInvoice->setChecked(params.groupByInvoice);
        layout->addWidget(m_groupByInvoice);
        auto *roundForm = new QFormLayout;
        m_roundAccount = new QLineEdit(params.roundAccount, this);
        roundForm->addRow(TrImportaMov("Dest&ination account for balance differences"),
                          m_roundAccount);
        layout->addLayout(roundForm);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void DlgImportaMov::accept()
{
    // Dates are stored as typed, apart from the outer spaces; this dialog does not check their
    // form or order.
    m_params.startDate = m_startDate->text().trimmed();
    m_params.endDate = m_endDate->text().trimmed();
    m_params.autocompleteRows = m_autocomplete->isChecked();
    // Fields that were not built are skipped, so the caller's values survive. With conFatture
    // false, groupByInvoice and roundAccount come back just as they were passed in.
    if (m_startDoc)
        m_params.startDoc = m_startDoc->text().trimmed();
    if (m_destAccount)
        m_params.destAccount = m_destAccount->text().trimmed();
    if (m_groupByInvoice)
        m_params.groupByInvoice = m_groupByInvoice->isChecked();
    if (m_roundAccount)
        m_params.roundAccount = m_roundAccount->text().trimmed();
    // Comes last, so the parameters are complete when exec returns.
    DlgBase::accept();
}

// Hands back the earlier hook, so a caller can put it in again when finished; an empty one brings
// back the built-in dialog.
ImportaMovDialog SetImportaMovDialog(ImportaMovDialog dialog)
{
    ImportaMovDialog previous = std::move(DialogHook());
    DialogHook() = std::move(dialog);
    return previous;
}

void InstallImportOptionsDialogs()
{
    // Static because its address is handed over and must stay valid after this function returns. A
    // further call passes the same object again.
    static ImportOptionsDialogsWidgets dialogs;
    (void)kiv::SetImportOptionsDialogs(&dialogs);
}
