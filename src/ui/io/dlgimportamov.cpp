/*
 * Connects the import code with its option dialogs and holds the dialog for transactions.
 * InstallImportOptionsDialogs registers one ImportOptionsDialogsWidgets object, whose methods open
 * a modal dialog and return true only when it was accepted. For transactions a replaceable hook is
 * asked first. DlgImportaMov edits its own copy of the options: the constructor fills the
 * controls, the grouping flag follows its box at once, and LeggiDatiDialog collects the rest on
 * OK.
 */
#include "dlgimportamov.h"

#include "dlgimportacambi.h"
#include "dlgimportacodiva.h"
#include "dlgimportaconti.h"
#include "listacontcampo.h"

#include "cd_riprendicassa_parametri.h"
#include "contbase.h"
#include "dlgdoppiariprendicassa.h"
#include "importamov.h"
#include "kivpairmodel.h"
#include "listaconti.h"
#include "periodoadvancedselector.h"
#include "tipofile.h"

#include <QApplication>

namespace {

// Returned by reference so that SetImportaMovDialog can exchange it. Being local to the function,
// it is created at first use, whatever the order in which other statics start.
ImportaMovDialog &DialogHook()
{
    static ImportaMovDialog hook;
    return hook;
}

// An empty entry, then the accounts and the categories: key the id, text the id, a blank and
// the description; cost centres only with them.
ListaContCampo ContiDelDocumento(const ContBase *cont, bool withCostCentres)
{
    ListaConti list;
    // The empty entry lets the user choose no account. Without a document it is the only one in
    // the list.
    list.AggiungiVoce(QString());
    if (cont) {
        OpzioniListaConti options;
        options.tabDopoId = false;
        options.senzaCentriCosto = !withCostCentres;
        list.CaricaConti(cont->GetTabConti(), options);
        list.CaricaConti(cont->GetTabCategorie(), options);
    }
    return list.GetEntries();
}

class ImportOptionsDialogsWidgets final : public kiv::ImportOptionsDialogs
{
public:
    bool EditImportaMov(ContBase &cont, ImportaMov_Parametri &params, bool conCompletamento,
                        bool conFatture) override
    {
        // A hook that is set replaces the dialog completely: it works on the caller's options
        // directly and its answer is passed on.
        if (const ImportaMovDialog &hook = DialogHook())
            return hook(cont, params, conCompletamento, conFatture);
        DlgImportaMov dialog(&cont, params, conCompletamento, conFatture,
                             QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The caller's options are written only here, after acceptance, so a cancelled dialog
        // leaves them untouched. The code for VAT codes, accounts and exchange rates does the
        // same.
        params = dialog.GetParametri();
        return true;
    }

    bool EditImportaCodIva(ContBase &, ImportaCodIva_Parametri &params) override
    {
        DlgImportaCodIva dialog(params, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        params = dialog.GetParametri();
        return true;
    }

    // The categories' openings are never replaced: their box is not offered.
    bool EditImportaConti(ContBase &, ImportaConti_Parametri &params, bool categorie) override
    {
        DlgImportaConti dialog(params, categorie, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        params = dialog.GetParametri();
        return true;
    }

    bool EditImportaCambi(ContBase &, ImportaCambi_Parametri &params,
                          const ListaContCampo &dates) override
    {
        DlgImportaCambi dialog(params, dates, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        params = dialog.GetParametri();
        return true;
    }

    // Unlike the other methods this one hands the dialog a pointer to the caller's options, so
    // nothing is copied back afterwards. The two models live on the stack and outlast the dialog,
    // which is declared after them.
    bool EditRiprendiCassa(ContBase &cont, CD_RiprendiCassa_Parametri &params) override
    {
        KivPairModel accounts;
        accounts.kivFillListaCc(ContiDelDocumento(&cont, true), nullptr);
        // The numbers the document's own number completion proposes, one for each series its
        // transactions use, as the transactions import offers them.
        KivPairModel numbers;
        cont.AddSmartFillRecurring(QString(), false, &numbers);
        // With no number proposed, "1" is offered as a start. The empty entry added next allows
        // going on without a number.
        if (numbers.rowCount() == 0)
            numbers.kivAddKey(QStringLiteral("1"));
        numbers.kivAddKey(QString());
        numbers.SortByKey();
        DlgDoppiaRiprendiCassa dialog(&params, &accounts, &numbers, QApplication::activeWindow());
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

DlgImportaMov::DlgImportaMov(ContBase *cont, const ImportaMov_Parametri &params,
                             bool conCompletamento, bool conFatture, QWidget *parent)
    : DlgBase(parent), m_params(params), m_conCompletamento(conCompletamento),
      m_conFatture(conFatture)
{
    setupUi(this);
    m_selector = new PeriodoAdvancedSelector(startDateEdit, endDateEdit, periodMonthComboBox,
                                             periodYearComboBox, this);
    // Neither option applies to these imports: never offered, never on.
    excludeCopiesCheckBox->hide();
    excludeCopiesCheckBox->setChecked(false);
    autocompleteContraAccountCheckBox->hide();
    // LeggiDatiDialog still reads this hidden box, so autocompleteContraAccount comes back false
    // whatever the caller passed.
    autocompleteContraAccountCheckBox->setChecked(false);
    autocompleteRowsCheckBox->setChecked(m_params.autocompleteRows);
    // Only the label is shortened; m_params keeps the full path.
    fileNameLabel->setText(TipoFile::AbbreviaPath(m_params.nomeFile, 60));
    numRowLabel_2->setText(QString::number(m_params.numRows));

    m_conti = ContiDelDocumento(cont, false);
    // The models are created only when completion is offered. Left null, they tell LeggiDatiDialog
    // that there is no choice to read.
    if (conCompletamento) {
        m_modelDest = new KivPairModel(this);
        m_modelDest->kivFillListaCc(m_conti, nullptr);
        destAccountComboBox->setModel(m_modelDest);
        destAccountComboBox->setModelColumn(1);
        const int row = m_modelDest->kivFindRowFromKey(m_params.destAccount);
        // An account that is not in the list falls back to the first row. The rounding account
        // below has no such fallback: not found, it leaves the box without a selection, which is
        // read back as empty.
        destAccountComboBox->setCurrentIndex(row >= 0 ? row : 0);
        m_modelDoc = new KivPairModel(this);
        if (cont)
            cont->AddSmartFillRecurring(QString(), false, m_modelDoc);
        if (m_modelDoc->rowCount() == 0)
            m_modelDoc->kivAddKey(QStringLiteral("1"));
        m_modelDoc->kivAddKey(QString());
        startDocComboBox->setModel(m_modelDoc);
        startDocComboBox->setModelColumn(0);
        startDocComboBox->setCurrentIndex(0);
    } else {
        completeTransactionsGroupBox->hide();
    }
    if (conFatture) {
        m_modelRound = new KivPairModel(this);
        m_modelRound->kivFillListaCc(m_conti, nullptr);
        roundAccountCombobox->setModel(m_modelRound);
        roundAccountCombobox->setModelColumn(1);
        roundAccountCombobox->setCurrentIndex(
            m_modelRound->kivFindRowFromKey(m_params.roundAccount));
        groupByInvoiceGroupBox->setChecked(m_params.groupByInvoice);
        // Called by hand because toggled is connected only further down, so setting the check
        // state above did not run it.
        CmdGroupBoxUpdateControls();
    } else {
        groupByInvoiceGroupBox->hide();
        // Cleared here because LeggiDatiDialog leaves both values alone when invoices are not
        // offered; options passed in from an earlier import would otherwise reach this one.
        m_params.groupByInvoice = false;
        m_params.roundAccount.clear();
    }
    m_selector->SetDates(m_params.startDate, m_params.endDate, QString(), QString());
    // Any change of the check state, by mouse or keyboard, decides the grouping.
    connect(groupByInvoiceGroupBox, &QGroupBox::toggled, this,
            &DlgImportaMov::CmdGroupBoxUpdateControls);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &DlgImportaMov::CmOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &DlgImportaMov::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgImportaMov::helpRequested);
}

void DlgImportaMov::AggiornaDatiDialog()
{
    // The constructor fills the controls.
}

void DlgImportaMov::CmdGroupBoxUpdateControls()
{
    m_params.groupByInvoice = groupByInvoiceGroupBox->isChecked();
    // The group box would disable its children with itself; only these two follow it.
    for (QWidget *child : groupByInvoiceGroupBox->findChildren<QWidget *>())
        child->setEnabled(true);
    // This must follow the loop, which enables every child, these two included.
    roundAccountLabel->setEnabled(m_params.groupByInvoice);
    roundAccountCombobox->setEnabled(m_params.groupByInvoice);
}

void DlgImportaMov::CmOk()
{
    if (LeggiDatiDialog())
        accept();
}

// Collects the controls into m_params and returns true in every case, so OK closes the dialog. The
// grouping flag is not read here, as CmdGroupBoxUpdateControls keeps it current.
bool DlgImportaMov::LeggiDatiDialog()
{
    m_params.autocompleteRows = autocompleteRowsCheckBox->isChecked();
    m_params.autocompleteContraAccount = autocompleteContraAccountCheckBox->isChecked();
    m_params.startDate = m_selector->GetStartDate();
    m_params.endDate = m_selector->GetEndDate();
    // Without completion offered the two stay empty: the rows must not be completed with an
    // account or numbered from a number the user did not see, as the options stored for the
    // file may still hold them from another import.
    const int row = destAccountComboBox->currentIndex();
    m_params.destAccount =
        m_modelDest && row >= 0 ? m_modelDest->kivGetKey(row).toUpper() : QString();
    // The text shown is taken, not a key, and the empty entry gives no starting number.
    m_params.startDoc = m_modelDoc ? startDocComboBox->currentText() : QString();
    if (m_modelRound) {
        const int row = roundAccountCombobox->currentIndex();
        m_params.roundAccount = row >= 0 ? m_modelRound->kivGetKey(row) : QString();
    }
    return true;
}

// Returns the hook that was set before, so that a caller can put it back later. Passing an empty
// one brings back DlgImportaMov.
ImportaMovDialog SetImportaMovDialog(ImportaMovDialog dialog)
{
    ImportaMovDialog previous = std::move(DialogHook());
    DialogHook() = std::move(dialog);
    return previous;
}

void InstallImportOptionsDialogs()
{
    // Static because its address is handed over and must stay valid after this function returns.
    // Calling the function again registers the same object.
    static ImportOptionsDialogsWidgets dialogs;
    (void)kiv::SetImportOptionsDialogs(&dialogs);
}
