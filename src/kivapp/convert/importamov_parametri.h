#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of an import of transactions, remembered per source file in the document's key
// store under the section below, and the facts of the running import that are never stored:
// the file, the row count, the date range and what a bank-statement reader found.
//
// Numbered form only: the stored options under keys base+1000 to base+1007 (1006 unused),
// each absent when false or empty; reading sets every stored option, an absent key giving
// false or empty. Value type; GUI thread only.
class ImportaMov_Parametri : public ParametriDlgCC
{
public:
    static const QString Sezione; // "IMPORTACONTA_MOV"

    ImportaMov_Parametri() = default;
    ImportaMov_Parametri(const ImportaMov_Parametri &) = default;
    ImportaMov_Parametri &operator=(const ImportaMov_Parametri &) = default;
    ~ImportaMov_Parametri() override = default;

    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    // Forgets what a statement reader found: the row count and the status 0, every statement
    // text empty. The stored options, the file, the first document number and the date range
    // stay.
    void AzzeraDatiEstratto();
    // Closing balance minus opening balance as an amount text rounded with the given decimals
    // and rounding method; empty when the difference is zero.
    [[nodiscard]] QString DifferenzaSaldi(int decimals, int rounding) const;
    // The opening balance when it or its date is set; else, with a closing balance, the
    // closing balance minus the entries total (rounded, empty when zero); else empty.
    [[nodiscard]] QString SaldoApertura(int decimals, int rounding) const;

    bool operator==(const ImportaMov_Parametri &other) const;
    bool operator!=(const ImportaMov_Parametri &other) const { return !(*this == other); }

    // Not stored.
    QString nomeFile;
    int numRows = 0;
    // Stored: the account that completes rows lacking one.
    QString destAccount;
    // Not stored: the first document number of completed rows and the range of dates to
    // import, inclusive.
    QString startDoc;
    QString startDate;
    QString endDate;
    // Stored; no import interprets it.
    bool excludeCopies = false;
    // Stored: a text file without byte-order mark is read as UTF-8.
    bool utf8 = true;
    bool autocompleteRows = true;
    bool groupByInvoice = false;
    // Stored: the account that takes balance differences.
    QString roundAccount;
    // Stored; no import interprets it.
    bool autocompleteContraAccount = false;

    // What a statement reader found; not stored. Balances are signed amount texts, dates
    // eight digits.
    QString statementOpeningBalance;
    QString statementOpeningDate;
    QString statementClosingBalance;
    QString statementClosingDate;
    QString statementEntriesTotal;
    QString statementCurrency;
    QString statementAccountId;
    QString statementIban;
    QString statementOwner;
    QString statementCreationDate;
    QString statementMessageId;
    int statementStatus = 0;
};

QDebug operator<<(QDebug debug, const ImportaMov_Parametri &record);
