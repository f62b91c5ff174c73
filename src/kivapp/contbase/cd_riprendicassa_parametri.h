#pragma once

#include "parametridlgcc.h"

#include <QString>

class QDebug;

// The options of taking the transactions of a cash book over into another accounting: the
// dates the book spans, the period and the destination account chosen, the document number to
// start from, and how the movements are summed. The new year of a double-entry accounting
// reads it as well. Keys base+1001 to base+1006; the file dates and the suggested number are
// worked out afresh on every run and never stored. Value type, GUI thread only.
class CD_RiprendiCassa_Parametri : public ParametriDlgCC
{
public:
    CD_RiprendiCassa_Parametri() = default;
    CD_RiprendiCassa_Parametri(const CD_RiprendiCassa_Parametri &) = default;
    CD_RiprendiCassa_Parametri &operator=(const CD_RiprendiCassa_Parametri &) = default;
    ~CD_RiprendiCassa_Parametri() override = default;

    // A missing key gives an empty text, false, or a grouping of 0.
    void LeggiDaContCampo(const ContCampo &fields, int base) override;
    void ScriviInContCampo(ContCampo &fields, int base) const override;

    bool operator==(const CD_RiprendiCassa_Parametri &other) const;
    bool operator!=(const CD_RiprendiCassa_Parametri &other) const { return !(*this == other); }

    // The earliest and the latest transaction date of the cash book.
    QString fileDateMin;
    QString fileDateMax;
    // The transactions taken over, both dates included.
    QString startDate;
    QString endDate;
    // Upper case, without surrounding blanks.
    QString destAccount;
    // Without surrounding blanks.
    QString startDoc;
    // The first document number proposed.
    QString nextDoc;
    bool oneTransactionPerAccount = true;
    // Months summed into one transaction: 0 none, 1, 3, 6 or 12.
    int groupMonths = 1;
};

QDebug operator<<(QDebug debug, const CD_RiprendiCassa_Parametri &record);
