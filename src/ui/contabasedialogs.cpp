/*
 * Runs the modal dialogs of an accounting behind one replaceable object. Callers reach it through
 * GetContaBaseDialogs, which gives the installed object or else a built-in one. Each Edit or
 * Choose method opens its dialog and returns true only when the user accepts; several then copy
 * the choices into the caller's arguments. The basic settings dialog is also built here, and it
 * checks its dates before it writes to the data.
 */
#include "contabasedialogs.h"

#include "contadatibase.h"
#include "contbase.h"
#include "datiselezionaperiodo.h"
#include "dlgbloccaregistrazioni.h"
#include "dlgcontacopia.h"
#include "dlggiornaleperperiodo.h"
#include "dlginputboxlista.h"
#include "dlgschedaconto.h"
#include "listacontcampo.h"
#include "listaconti.h"
#include "parametrinuovofile.h"
#include "riassuntoiva_parametri.h"
#include "schedaconto_parametri.h"
#include "tabopzioniiva.h"
#include "tabselezionadalista.h"
#include "userdialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Not owned: whoever installs an object keeps it alive until it is replaced. Null selects the
// built-in dialogs.
ContaBaseDialogs *installedDialogs = nullptr;

QString DialogText(const char *text)
{
    return QCoreApplication::translate("ContaBaseDialogs", text);
}

// A date as the tables store it, or nothing.
bool IsStoredDateOrEmpty(const QString &text)
{
    // The length is checked as well as the calendar, so "20240230" is refused because the day does
    // not exist and "2024" because it is too short.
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
    // accept() is virtual, so Ok reaches a dialog's own override and its checks before anything
    // closes.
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

// Returns the previous object so that the caller can put it back afterwards.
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
    // Nothing is copied back here; the dialog was handed params itself.
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::EditJournalPeriod(ContBase &cont, DatiSelezionaPeriodo &period,
                                         int &sortColumn, QWidget *parent)
{
    DlgGiornalePerPeriodo dialog(&cont, period, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Both results are written only after acceptance, and the dialog's sort key is translated into
    // a column number for the caller.
    period = dialog.GetPeriodo();
    sortColumn = kiv::SortColumnOfKey(dialog.GetChiaveSort());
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
    DlgBloccaRegistrazioni dialog(request.status, request.earliestDate, request.hasPassword,
                                  request.verifyPassword, parent);
    // An empty date leaves the dialog's own initial date in place.
    if (!request.date.isEmpty())
        dialog.SetDataBlocco(request.date);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The request carries both input and answer: date and password are overwritten on Ok and keep
    // their old values on Cancel.
    request.date = dialog.GetDataBlocco();
    request.password = dialog.GetPasswordConfirmation();
    return true;
}

bool ContaBaseDialogs::EditCopyOptions(bool &keepOpenings, bool &keepTransactions,
                                       bool &keepRecurring, QWidget *parent)
{
    // The incoming values of the three flags are not shown to the user; they serve as output only.
    DlgContaCopia dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    keepOpenings = dialog.KeepOpeningBalances();
    keepTransactions = dialog.KeepTransactions();
    keepRecurring = dialog.KeepRecurringTransactions();
    return true;
}

bool ContaBaseDialogs::EditBasicSettings(ContBase &cont, ParametriNuovoFile & /*creation*/,
                                         ContaDatiBase &data, QWidget *parent)
{
    // The dialog writes into data from its own accept(), so after Cancel data is as before.
    DlgContBaseImpostazioniBase dialog(data, &cont, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool ContaBaseDialogs::ChooseFromList(const QString &title, const ListaContCampo &entries,
                                      QString &key, QWidget *parent)
{
    DlgInputBoxLista dialog(title, QString(), QString(), parent);
    // Without the value field the dialog is a plain choice from the list; the incoming key is not
    // preselected.
    dialog.SetValueEditVisible(false);
    dialog.SetListaValori(entries);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    key = dialog.GetChiaveSelezionata();
    return true;
}

// Keeps a reference to data, which must therefore outlive the dialog. The fields start with its
// current values.
DlgContBaseImpostazioniBase::DlgContBaseImpostazioniBase(ContaDatiBase &data, ContBase * /*cont*/,
                                                         QWidget *parent)
    : DlgBase(parent), m_data(data)
{
    QFormLayout *form = Frame(this, DialogText("Basic settings"));
    m_company = new QLineEdit(data.csAddressCompany, this);
    m_start = NewDateEdit(data.DataInizio, this);
    m_end = NewDateEdit(data.DataFine, this);
    form->addRow(DialogText("Company"), m_company);
    form->addRow(DialogText("Opening date"), m_start);
    form->addRow(DialogText("Closing date"), m_end);
}

// Checks everything before the first write, so a refused entry leaves the data untouched. Refuse
// returns without calling the base accept(), which is what keeps the dialog open.
void DlgContBaseImpostazioniBase::accept()
{
    const QString start = m_start->text().trimmed();
    const QString end = m_end->text().trimmed();
    if (!IsStoredDateOrEmpty(start))
        return Refuse(m_start);
    // Dates as yyyyMMdd sort as text in calendar order: an opening of 20250101 with a closing of
    // 20241231 is refused on the closing field. Equal dates pass, and an empty one is not
    // compared.
    if (!IsStoredDateOrEmpty(end) || (!start.isEmpty() && !end.isEmpty() && end < start))
        return Refuse(m_end);
    m_data.csAddressCompany = m_company->text();
    m_data.DataInizio = start;
    m_data.DataFine = end;
    DlgBase::accept();
}
