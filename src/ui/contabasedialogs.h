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
    // The journal's period; dateColumn, the column id of the date the journal selects by.
    virtual bool EditJournalPeriod(ContBase &cont, DatiSelezionaPeriodo &period, int &dateColumn,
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

// TODO(issue 67): the account-card options with the account pick list, the period page and
// the print layout. Here: the ids of the cards, one a line, chosen from the document's
// accounts, categories and cost centres (other ids are dropped; none chosen keeps the dialog
// open with a notice), and whether accounts without transactions are kept.
class DlgSchedaConto : public DlgBase
{
    Q_OBJECT
public:
    DlgSchedaConto(ContBase *cont, SchedaConto_Parametri &params, QWidget *parent = nullptr);
    void accept() override;

private:
    SchedaConto_Parametri &m_params;
    QPlainTextEdit *m_ids = nullptr;
    QCheckBox *m_withoutMovements = nullptr;
};

// TODO(issue 67): the journal's period page and the list of date columns. Here: start and
// end date of the period (both empty: the whole accounting) and the date column's id.
class DlgGiornalePerPeriodo : public DlgBase
{
    Q_OBJECT
public:
    DlgGiornalePerPeriodo(ContBase *cont, DatiSelezionaPeriodo &period, QWidget *parent = nullptr);
    void accept() override;
    [[nodiscard]] int GetDateColumn() const { return m_dateColumn; }

private:
    DatiSelezionaPeriodo &m_period;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_end = nullptr;
    QLineEdit *m_column = nullptr;
    int m_dateColumn = 0;
};

// TODO(issue 67): the VAT report options with its pages. Here: the single VAT code (empty:
// every code).
class DlgRiassuntoIva : public DlgBase
{
    Q_OBJECT
public:
    DlgRiassuntoIva(ContBase *cont, RiassuntoIva_Parametri &params, QWidget *parent = nullptr);
    void accept() override;

private:
    RiassuntoIva_Parametri &m_params;
    QLineEdit *m_code = nullptr;
};

// TODO(issue 67): the lock dialog with the lock state. Here: the lock date, the current
// password when the lock has one (checked before Ok closes) and a new password (empty keeps
// the current one).
class DlgBloccaRegistrazioni : public DlgBase
{
    Q_OBJECT
public:
    DlgBloccaRegistrazioni(LockDialogRequest &request, QWidget *parent = nullptr);
    void accept() override;

private:
    LockDialogRequest &m_request;
    QLineEdit *m_date = nullptr;
    QLineEdit *m_current = nullptr;
    QLineEdit *m_new = nullptr;
};

// TODO(issue 67): the copy options with their texts. Here: the three keep options.
class DlgContaCopia : public DlgBase
{
    Q_OBJECT
public:
    DlgContaCopia(bool &keepOpenings, bool &keepTransactions, bool &keepRecurring,
                  QWidget *parent = nullptr);
    void accept() override;

private:
    bool &m_openings;
    bool &m_transactions;
    bool &m_recurring;
    QCheckBox *m_openingsBox = nullptr;
    QCheckBox *m_transactionsBox = nullptr;
    QCheckBox *m_recurringBox = nullptr;
};
