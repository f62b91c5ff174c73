#pragma once

#include "tipomovbase.h"

#include <QString>
#include <QStringList>

// One transaction-like row of a cash book as its reader fills it: the shared columns, the
// income, expenses and the amounts the row registers on its account and its category, where
// both were found, and one flag per problem. The account of a plain cash book is always its
// cash account. Reused across rows through Reset. GUI thread.
class TipoMovCassa : public TipoMovBase
{
public:
    // The shared part reset for the row, texts and lists emptied, flags cleared, rows -1 and
    // the category table 0. A field added below must be reset there too.
    void Reset(int index) override;
    // The transaction balance: what the row registers in all, zero (empty) when it balances.
    [[nodiscard]] QString GetRowAmount() const override;
    // Income minus expenses: what the row brings in (negative when it pays out).
    [[nodiscard]] QString GetImporto() const override;
    // The account (0) or the category (1) when found, with the amount registered there;
    // nothing for an ignored transaction or an empty amount.
    bool GetSidePosting(int side, QString &id, QString &amount, QString &text) const override;

    QString income;
    QString expenses;
    QString amount;               // 1359, the net amount
    QString accountAmount;        // 1354 without its sign
    bool accountAmountNegative = false;
    QString amountCurrency2;      // 1360
    QString accountAmountCurrency2;
    QString transactionBalance;   // empty when zero
    bool errSaldoOperazioneCassaNonZero = false;
    bool errDivisa2NonCorrisponde = false;

    QString accountId;
    QString accountText;
    QString accountSegments;
    int accountRow = -1;
    bool accountFound = false;
    bool errContoNonTrovato = false;
    bool errRipartizioneContoNonTrovata = false;
    QStringList accountMissingSegments;

    QString categoryId;
    QString categoryText;
    QString categorySegments;
    int categoryRow = -1;
    int categoryTable = 0;        // 101 Categories, 100 Accounts, 0 none
    QString categoryAmount;       // 1355 without its sign
    bool categoryAmountNegative = false;
    bool categoryFound = false;
    bool errCategoriaNonTrovata = false;
    bool errRipartizioneCategoriaNonTrovata = false;
    QStringList categoryMissingSegments;
};
