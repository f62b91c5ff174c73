#pragma once

#include "carrotonda.h"
#include "riassuntoiva_parametri.h"

#include <QString>

class ContBase;

// The VAT summary of an accounting into its VatReport table (111), from the transactions with
// a VAT code and the VAT codes.
//
// Stand-in until issue 58 (VAT summary) brings the whole summary with its levels and options:
// this one builds the default grouping only, which is what the Swiss VAT returns read: per VAT
// code of the table (in table order) its transactions of the period (by date) and a total row
// "_c_" + code, the codes under "_due_" (Total due:) or "_rec_" (Total recoverable:) by the
// code's IsDue, and "_tot_" (Overall total) at the end. Totals sum VatTaxable, VatAmount,
// VatPosted, VatRecoverable, VatDue and the amount columns; VatBalance is recoverable minus due,
// running over the transactions of a code. Rate and account levels, user groups, single codes
// or groups, the second currency and keeping empty groups are not made; includiMov and the
// period are honoured. A code that no transaction reached has no row.
//
// Lives for one request; owns a copy of the options; the document is not owned. GUI thread.
class RiassuntoIva
{
public:
    // code, when not empty, replaces the options' csSingoloCodice.
    RiassuntoIva(ContBase *document, const RiassuntoIva_Parametri &options, const QString &code);
    virtual ~RiassuntoIva();

    // Replaces the rows of the VatReport table; false, changing nothing, without the
    // Transactions, VatCodes or VatReport table.
    bool computeVatSummary();

private:
    ContBase *m_document = nullptr;
    RiassuntoIva_Parametri m_options;
    CArrotonda m_rounding;
};
