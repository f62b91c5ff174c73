/*
 * Runs the accounting window's modal dialogs and brings the user's choices back through the
 * reference arguments. Callers get the object through GetContaBaseDialogs, which answers with the
 * installed instance or, without one, a built-in one; the Edit and Choose methods are virtual, so
 * an installed object can answer without widgets. A run not ended by Accepted returns false before
 * any getter is read. Where a dialog is given the caller's record itself there is nothing to copy
 * back; the other results are fetched after acceptance.
 */
#include "contabasedialogs.h"

#include "contadatibase.h"
#include "contbase.h"
#include "datibasecartella.h"
#include "datiselezionaperiodo.h"
#include "dlgcontbaseimpostazionibase.h"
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
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

// Null stands for the built-in dialogs. Not owned, so an installed object must live until another
// one, or null, replaces it.
ContaBaseDialogs *installedDialogs = nullptr;

} // namespace

ContaBaseDialogs *SetContaBaseDialogs(ContaBaseDialogs *dialogs)
{
    // Handing the result back to this function restores the earlier state, even when it is null:
    // null installs the default again.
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
                                         int &sortColumn, QWidget *parent)
{
    DlgGiornalePerPeriodo dialog(&cont, period, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    period = dialog.GetPeriodo();
    // The dialog answers with a sort key, while the caller expects a column id.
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
    // Without a proposed date the dialog keeps the one it starts with.
    if (!request.date.isEmpty())
        dialog.SetDataBlocco(request.date);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    request.date = dialog.GetDataBlocco();
    request.password = dialog.GetPasswordConfirmation();
    return true;
}

bool ContaBaseDialogs::EditCopyOptions(bool &keepOpenings, bool &keepTransactions,
                                       bool &keepRecurring, QWidget *parent)
{
    DlgContaCopia dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    keepOpenings = dialog.KeepOpeningBalances();
    keepTransactions = dialog.KeepTransactions();
    keepRecurring = dialog.KeepRecurringTransactions();
    return true;
}

// Edits base and data in place. The page is remembered only if it moved: with lastPage 7 and a
// dialog that opened on 0, accepting on 0 keeps 7, accepting on 2 stores 2.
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
    // The dialog serves as a plain chooser here: its value field is hidden and only the selected
    // key is read.
    dialog.SetValueEditVisible(false);
    dialog.SetListaValori(entries);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    key = dialog.GetChiaveSelezionata();
    return true;
}
