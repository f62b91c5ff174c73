#pragma once

#include "dlgbase.h"
#include "lockstatus.h"

#include <QString>

#include <functional>

class ContBase;
class ContaDatiBase;
class DatiBaseCartella;
class DatiSelezionaPeriodo;
class ListaContCampo;
class ParametriNuovoFile;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class RiassuntoIva_Parametri;
class SchedaConto_Parametri;

// What the lock dialog is opened with and what it gives back. The stored password never
// travels: the dialog learns only whether there is one and checks what the user types
// through the verifier.
struct LockDialogRequest
{
    LockStatus status;
    // The earliest transaction date, stored form; empty without dated transactions.
    QString earliestDate;
    bool hasPassword = false;
    std::function<bool(const QString &typed)> verifyPassword;
    // In: the proposed lock date (may be empty). Out: the date to lock up to.
    QString date;
    // Out: the password the lock keeps (empty: none).
    QString password;
};

// The dialogs that the accounting window's commands open on records. The window asks the
// installed instance, so tests put their own answers in place of the widgets. Each answers
// true when the user accepted; only then do the values passed in hold the user's choice.
// The default opens the program's dialogs over parent. Not owned; GUI thread only.
class ContaBaseDialogs
{
public:
    virtual ~ContaBaseDialogs() = default;

    virtual bool EditAccountCards(ContBase &cont, SchedaConto_Parametri &params, QWidget *parent);
    // The journal's period; sortColumn, the column id the journal's rows are sorted by (0:
    // none).
    virtual bool EditJournalPeriod(ContBase &cont, DatiSelezionaPeriodo &period, int &sortColumn,
                                   QWidget *parent);
    virtual bool EditVatReport(ContBase &cont, RiassuntoIva_Parametri &params, QWidget *parent);
    virtual bool EditLock(LockDialogRequest &request, QWidget *parent);
    // What a copy of the document keeps.
    virtual bool EditCopyOptions(bool &keepOpenings, bool &keepTransactions, bool &keepRecurring,
                                 QWidget *parent);
    // The file and accounting properties, on copies of the document's base data and of the
    // accounting data.
    virtual bool EditBasicSettings(ContBase &cont, DatiBaseCartella &base, ContaDatiBase &data,
                                   QWidget *parent);
    // One entry of a list of keys (key 1) and texts (key 3); key receives the chosen one.
    virtual bool ChooseFromList(const QString &title, const ListaContCampo &entries, QString &key,
                                QWidget *parent);
};

// Installs the dialogs the accounting window asks from now on and returns the ones installed
// before (null for the built-in default). Null installs the default again.
ContaBaseDialogs *SetContaBaseDialogs(ContaBaseDialogs *dialogs);
[[nodiscard]] ContaBaseDialogs &GetContaBaseDialogs();
