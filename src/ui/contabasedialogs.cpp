#include "contabasedialogs.h"

#include "contadatibase.h"
#include "contbase.h"
#include "datibasecartella.h"
#include "datiselezionaperiodo.h"
#include "dlgcontbaseimpostazionibase.h"
#include "dlginputboxlista.h"
#include "listacontcampo.h"
#include "listaconti.h"
#include "parametrinuovofile.h"
#include "riassuntoiva_parametri.h"
#include "schedaconto_parametri.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

ContaBaseDialogs *installedDialogs = nullptr;

QString DialogText(const char *text)
{
    return QCoreApplication::translate("ContaBaseDialogs", text);
}

// A date as the tables store it, or nothing.
bool IsStoredDateOrEmpty(const QString &text)
{
    return text.isEmpty() ||
           (text.size() == 8 && QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid());
}

QLineEdit *NewDateEdit(const QString &value, QWidget *parent)
{
    auto *edit = new QLineEdit(value, parent);
    edit->setPlaceholderText(QStringLiteral("yyyymmdd"));
    edit->setMaxLength(8);
    return edit;
}

// The form's rows, then Ok and Cancel.
QFormLayout *Frame(DlgBase *dialog, const QString &title)
{
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return form;
}

// A refused entry keeps the dialog open on the field.
void Refuse(QWidget *field)
{
    kiv::GetUserDialogs().Beep();
    field->setFocus();
}

} // namespace

ContaBaseDialogs *SetContaBaseDialogs(ContaBaseDialogs *dialogs)
{
    ContaBaseDialogs *previous = installedDialogs;
    installedDialogs = dialogs;
    return previous;
}

ContaBaseDialogs &GetContaBaseDialogs()
{
    static ContaBaseDialogs widgets;
    return installedDialogs ? *installedDialogs : widgets;
}

bool ContaBaseDialogs::EditAccountCards(ContBase &cont, SchedaConto_Parametri &params,
                                        QWidget *parent)
{
    DlgSchedaConto dialog(&cont, params, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::EditJournalPeriod(ContBase &cont, DatiSelezionaPeriodo &period,
                                         int &dateColumn, QWidget *parent)
{
    DlgGiornalePerPeriodo dialog(&cont, period, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dateColumn = dialog.GetDateColumn();
    return true;
}

bool ContaBaseDialogs::EditVatReport(ContBase &cont, RiassuntoIva_Parametri &params,
                                     QWidget *parent)
{
    DlgRiassuntoIva dialog(&cont, params, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::EditLock(LockDialogRequest &request, QWidget *parent)
{
    DlgBloccaRegistrazioni dialog(request, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::EditCopyOptions(bool &keepOpenings, bool &keepTransactions,
                                       bool &keepRecurring, QWidget *parent)
{
    DlgContaCopia dialog(keepOpenings, keepTransactions, keepRecurring, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::EditBasicSettings(ContBase &cont, DatiBaseCartella &base,
                                         ContaDatiBase &data, QWidget *parent)
{
    std::unique_ptr<DlgContBaseImpostazioniBase> dialog;
    if (cont.IsContDoppia())
        dialog = std::make_unique<DlgDoppiaBaseImpostazioniBase>(base, data, &cont, parent);
    else
        dialog = std::make_unique<DlgContBaseImpostazioniBase>(base, data, &cont, parent);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    // A stored page the dialog could not open on stays as it was unless the user moved on.
    if (dialog->GetCurrentTab() != dialog->GetPaginaIniziale())
        base.lastPage = dialog->GetCurrentTab();
    return true;
}

bool ContaBaseDialogs::ChooseFromList(const QString &title, const ListaContCampo &entries,
                                      QString &key, QWidget *parent)
{
    DlgInputBoxLista dialog(title, QString(), QString(), parent);
    dialog.SetValueEditVisible(false);
    dialog.SetListaValori(entries);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    key = dialog.GetChiaveSelezionata();
    return true;
}

DlgSchedaConto::DlgSchedaConto(ContBase *cont, SchedaConto_Parametri &params, QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    QFormLayout *form = Frame(this, DialogText("Account cards"));
    // The list offers the accounts and categories the document holds now; those chosen last
    // time stay chosen, ids the tables no longer hold are dropped.
    const ListaConti previous = params.listaConti;
    ListaConti &list = params.listaConti;
    list.Svuota();
    if (cont) {
        const OpzioniListaConti options;
        list.CaricaConti(cont->GetTabConti(), options);
        list.CaricaConti(cont->GetTabCategorie(), options);
    }
    list.SelezionaDaLista(previous.GetEntries(), true);
    QStringList ids;
    const ListaContCampo &entries = list.GetEntries();
    for (int i = 0; i < entries.GetCount(); ++i) {
        if (entries.At(i).Valore(ListaConti::KeySelezionato) == QLatin1String("1"))
            ids << entries.At(i).Valore(ListaConti::KeyId);
    }
    m_ids = new QPlainTextEdit(ids.join(QLatin1Char('\n')), this);
    form->addRow(DialogText("Accounts"), m_ids);
    m_withoutMovements = new QCheckBox(DialogText("Include accounts without transactions"), this);
    m_withoutMovements->setChecked(params.includiContiSenzaMovimenti);
    form->addRow(m_withoutMovements);
}

void DlgSchedaConto::accept()
{
    ListaContCampo typed;
    const QStringList lines = m_ids->toPlainText().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        ContCampo entry;
        entry.SetString(ListaConti::KeyId, line.trimmed());
        if (!entry.Valore(ListaConti::KeyId).isEmpty())
            typed.Append(entry);
    }
    ListaConti &list = m_params.listaConti;
    list.SelezionaTipo(0, false);
    list.SelezionaDaLista(typed, true);
    if (list.GetEntries().FindByValue(ListaConti::KeySelezionato, QStringLiteral("1")) < 0) {
        (void)kiv::GetUserDialogs().Ask(DialogText("No account selected.\nSelect at least one "
                                                   "account."),
                                        kiv::UserDialogs::Ok, kiv::UserDialogs::Ok, QString(),
                                        kiv::UserDialogs::Information);
        m_ids->setFocus();
        return;
    }
    list.RimuoviNonSelezionati();
    m_params.includiContiSenzaMovimenti = m_withoutMovements->isChecked();
    DlgBase::accept();
}

DlgGiornalePerPeriodo::DlgGiornalePerPeriodo(ContBase * /*cont*/, DatiSelezionaPeriodo &period,
                                             QWidget *parent)
    : DlgBase(parent), m_period(period), m_dateColumn(period.ncdCampoPerSort)
{
    QFormLayout *form = Frame(this, DialogText("Journal by period"));
    m_start = NewDateEdit(period.GetDataInizio(), this);
    m_end = NewDateEdit(period.GetDataFine(), this);
    m_column = new QLineEdit(QString::number(period.ncdCampoPerSort), this);
    form->addRow(DialogText("Start date"), m_start);
    form->addRow(DialogText("End date"), m_end);
    form->addRow(DialogText("Date column"), m_column);
}

void DlgGiornalePerPeriodo::accept()
{
    const QString start = m_start->text().trimmed();
    const QString end = m_end->text().trimmed();
    if (!IsStoredDateOrEmpty(start))
        return Refuse(m_start);
    if (!IsStoredDateOrEmpty(end) || (!start.isEmpty() && !end.isEmpty() && end < start))
        return Refuse(m_end);
    bool number = false;
    const int column = m_column->text().trimmed().toInt(&number);
    if (!number || column <= 0)
        return Refuse(m_column);
    if (start.isEmpty() && end.isEmpty())
        m_period.Reset();
    else
        m_period.SetPeriodo(start, end);
    m_dateColumn = column;
    DlgBase::accept();
}

DlgRiassuntoIva::DlgRiassuntoIva(ContBase * /*cont*/, RiassuntoIva_Parametri &params,
                                 QWidget *parent)
    : DlgBase(parent), m_params(params)
{
    QFormLayout *form = Frame(this, DialogText("VAT report"));
    m_code = new QLineEdit(params.singoloCodice ? params.csSingoloCodice : QString(), this);
    form->addRow(DialogText("Only the VAT code"), m_code);
}

void DlgRiassuntoIva::accept()
{
    const QString code = m_code->text().trimmed();
    m_params.singoloCodice = !code.isEmpty();
    m_params.csSingoloCodice = code;
    DlgBase::accept();
}

DlgBloccaRegistrazioni::DlgBloccaRegistrazioni(LockDialogRequest &request, QWidget *parent)
    : DlgBase(parent), m_request(request)
{
    QFormLayout *form = Frame(this, DialogText("Lock transactions"));
    m_date = NewDateEdit(request.date, this);
    form->addRow(DialogText("Lock up to"), m_date);
    if (request.hasPassword) {
        m_current = new QLineEdit(this);
        m_current->setEchoMode(QLineEdit::Password);
        form->addRow(DialogText("Current password"), m_current);
    }
    m_new = new QLineEdit(this);
    m_new->setEchoMode(QLineEdit::Password);
    form->addRow(DialogText("New password"), m_new);
}

void DlgBloccaRegistrazioni::accept()
{
    const QString date = m_date->text().trimmed();
    if (date.isEmpty() || !IsStoredDateOrEmpty(date))
        return Refuse(m_date);
    QString password = m_new->text();
    if (m_current) {
        // Whoever locks again must know the password, or a new lock could drop it.
        const QString current = m_current->text();
        if (!m_request.verifyPassword || !m_request.verifyPassword(current))
            return Refuse(m_current);
        if (password.isEmpty())
            password = current;
    }
    m_request.date = date;
    m_request.password = password;
    DlgBase::accept();
}

DlgContaCopia::DlgContaCopia(bool &keepOpenings, bool &keepTransactions, bool &keepRecurring,
                             QWidget *parent)
    : DlgBase(parent), m_openings(keepOpenings), m_transactions(keepTransactions),
      m_recurring(keepRecurring)
{
    QFormLayout *form = Frame(this, DialogText("Create copy"));
    m_openingsBox = new QCheckBox(DialogText("Keep opening balances"), this);
    m_transactionsBox = new QCheckBox(DialogText("Keep transactions"), this);
    m_recurringBox = new QCheckBox(DialogText("Keep recurring transactions"), this);
    m_openingsBox->setChecked(keepOpenings);
    m_transactionsBox->setChecked(keepTransactions);
    m_recurringBox->setChecked(keepRecurring);
    form->addRow(m_openingsBox);
    form->addRow(m_transactionsBox);
    form->addRow(m_recurringBox);
}

void DlgContaCopia::accept()
{
    m_openings = m_openingsBox->isChecked();
    m_transactions = m_transactionsBox->isChecked();
    m_recurring = m_recurringBox->isChecked();
    DlgBase::accept();
}
