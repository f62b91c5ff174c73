#pragma once

#include "dlgbase.h"
#include "lockstatus.h"
#include "ui_dlgbloccaregistrazioni.h"

#include <QString>

#include <functional>

// Asks up to which date the transactions are locked and for the lock's password, and shows
// the state of the last lock. OK closes only on a date the lock accepts and on a password
// that fits: with a lock password the user types it into the confirmation field and the
// verifier checks it; without one the two fields must agree (both may stay empty). The stored
// password never reaches the dialog. A state with row errors or a broken chain leaves only
// Cancel and Help. GUI thread only.
class DlgBloccaRegistrazioni : public DlgBase, protected Ui::DlgBloccaRegistrazioni
{
    Q_OBJECT
public:
    using Verifier = std::function<bool(const QString &typed)>;

    // status and defaultDate ("yyyyMMdd", shown without a lock) are copied; verifier tells
    // whether a text is the lock password and is asked only when hasPassword.
    DlgBloccaRegistrazioni(const LockStatus &status, const QString &defaultDate, bool hasPassword,
                           Verifier verifier, QWidget *parent = nullptr);
    ~DlgBloccaRegistrazioni() override;

    // The date field as "yyyyMMdd"; empty for an empty field or a text that is no date.
    [[nodiscard]] QString GetDataBlocco() const;
    // An empty date shows the default date.
    void SetDataBlocco(const QString &date);
    // What the lock keeps as its password: the confirmation field.
    [[nodiscard]] QString GetPasswordConfirmation() const;

public slots:
    void accept() override;

protected slots:
    void AggiornaDatiDialog();
    void CompletaData();
    bool LeggiDatiDialog();
    bool VerificaDatiDialog();

private:
    void MostraErrore(const QString &text);

    LockStatus m_status;
    QString m_defaultDate;
    bool m_hasPassword = false;
    Verifier m_verifier;
    int m_completing = 0;
};
