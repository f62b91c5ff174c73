#pragma once

// The book "unittest/test_sbilanci_arrotondamento.ac2" of the self-tests: the small
// multi-currency book of cardfixture.h, eight further two-sided transactions (sixteen
// Transactions rows, none protected), and two openings whose balance depends on the rounding
// method.
//
// Amounts round "Commercial (compatible Version 4)" to 2 decimals: half-even to two extra
// decimals first, then half-up. Account 1030 keeps 100.00 XEU at the opening rate
// 0.10004999 (multiplier 1: one XEU is worth the rate in francs): 10.004999 becomes 10.0050,
// then 10.01 CHF, balanced by 2810 at -10.01; 1000.00 + 150.00 of cash and bank by 2800 at
// -1150.00. The stored Totals row "00" therefore has no opening. Rounded half-up at once,
// 10.004999 gives 10.00, and the openings leave 0.01.
#include "cardfixture.h"
#include "carrotonda.h"
#include "columnids.h"
#include "contdoppia.h"
#include "datibasecartella.h"
#include "filecartella.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "tiporiga.h"

#include <QString>

namespace sbilancitest {

inline const char *FixtureName()
{
    return "unittest/test_sbilanci_arrotondamento.ac2";
}

inline TipoRiga Movement(const char *date, const char *doc, const char *debit, const char *credit,
                         const char *amount, const char *text)
{
    return cardtest::Row({{kiv::col::Transactions::Date, date},
                          {kiv::col::Transactions::Doc, doc},
                          {kiv::col::Transactions::Description, text},
                          {kiv::col::Transactions::AccountDebit, debit},
                          {kiv::col::Transactions::AccountCredit, credit},
                          {kiv::col::Transactions::Amount, amount}});
}

// Saves the book under path; false when a table is missing or the file cannot be written.
inline bool WriteSbilanciArrotondamento(const QString &path)
{
    cardtest::Accounting book;
    if (!book.Fill() || !book.logic->GetTabCambi())
        return false;
    const CArrotonda rounding(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    DatiBaseCartella data = book.document->GetDatiBase();
    data.decimaliImporto = rounding.decimals;
    data.arrotonda = rounding.method;
    book.document->SetDatiBase(data, nullptr);
    book.logic->DatiBaseConta().DecimaliImportiDivisa = rounding;

    KDTabDati *rates = book.logic->GetTabCambi();
    ListaRighe rateRows = rates->GetRighe();
    rateRows.AppendRiga(cardtest::Row({{kiv::col::ExchangeRates::Currency, "XEU"},
                                       {kiv::col::ExchangeRates::Description, "Test unit"},
                                       {kiv::col::ExchangeRates::Multiplier, "1"},
                                       {kiv::col::ExchangeRates::Rate, "0.10004999"},
                                       {kiv::col::ExchangeRates::RateOpening, "0.10004999"}}),
                        true);
    rates->SetRighe(rateRows);
    rates->RebuildKeyIndexes(true);

    KDTabDati *accounts = book.logic->GetTabConti();
    ListaRighe accountRows = accounts->GetRighe();
    accountRows.AppendRiga(cardtest::Row({{kiv::col::Accounts::Account, "1030"},
                                          {kiv::col::Accounts::Description, "Test unit account"},
                                          {kiv::col::Accounts::BClass, "1"},
                                          {kiv::col::Accounts::Gr, "10"},
                                          {kiv::col::Accounts::Currency, "XEU"},
                                          {kiv::col::Accounts::OpeningCurrency, "100.00"}}),
                           true);
    accountRows.AppendRiga(cardtest::Row({{kiv::col::Accounts::Account, "2800"},
                                          {kiv::col::Accounts::Description, "Equity"},
                                          {kiv::col::Accounts::BClass, "2"},
                                          {kiv::col::Accounts::Gr, "20"},
                                          {kiv::col::Accounts::Currency, "CHF"},
                                          {kiv::col::Accounts::Opening, "-1150.00"},
                                          {kiv::col::Accounts::OpeningCurrency, "-1150.00"}}),
                           true);
    accountRows.AppendRiga(cardtest::Row({{kiv::col::Accounts::Account, "2810"},
                                          {kiv::col::Accounts::Description, "Test unit reserve"},
                                          {kiv::col::Accounts::BClass, "2"},
                                          {kiv::col::Accounts::Gr, "20"},
                                          {kiv::col::Accounts::Currency, "CHF"},
                                          {kiv::col::Accounts::Opening, "-10.01"},
                                          {kiv::col::Accounts::OpeningCurrency, "-10.01"}}),
                           true);
    accounts->SetRighe(accountRows);
    accounts->RebuildKeyIndexes(true);

    KDTabDati *movements = book.logic->GetTabMovimenti();
    ListaRighe rows = movements->GetRighe();
    const TipoRiga more[] = {
        Movement("20260401", "9", "1000", "3000", "12.35", "Sale April"),
        Movement("20260402", "10", "4000", "1000", "7.10", "Stamps"),
        Movement("20260403", "11", "1100", "3010", "250.00", "Invoice"),
        Movement("20260404", "12", "1000", "1100", "125.00", "Part payment"),
        Movement("20260405", "13", "2000", "1000", "54.00", "Supplier"),
        Movement("20260406", "14", "4000", "2000", "18.95", "Goods"),
        Movement("20260407", "15", "1000", "3000", "0.05", "Rounding"),
        Movement("20260408", "16", "4000", "1000", "3.30", "Bank fee"),
    };
    for (const TipoRiga &row : more)
        rows.AppendRiga(row, true);
    movements->SetRighe(rows);
    book.logic->RecheckAll();
    return FileCartella::SaveAs(*book.document, path, false, false);
}

} // namespace sbilancitest
