#pragma once

// A small double-entry accounting built in code for the account-card and information-panel
// tests: a multi-currency file with VAT (kind 100.130), basic currency CHF and one foreign
// currency EUR, accounts in three group levels, one cost centre and one VAT code.
//
// Accounts (Group 1010 / Account 1011, Gr 1014, BClass 1013):
//   1000 Cash            Gr 10  CHF  Opening 1000.00
//   1010 Bank EUR        Gr 10  EUR  Opening 150.00 (EUR 100.00)
//   1100 Receivables     Gr 11
//   1170 VAT recoverable Gr 11
//   2000 Payables        Gr 20
//   3000 Sales           Gr 30
//   3010 Other revenue   Gr 30
//   4000 Purchases       Gr 40
//   .P1  Project 1 (cost centre 1)
//   groups 10, 11 -> 1A -> TOP; 20 -> TOP; 30, 40 -> PL -> TOP
//
// Transactions (row: date, debit / credit, amount):
//   0  2026-01-05  1000 / 3000  100.00  Cc1 P1      "Cash sale"
//   1  2026-01-10  1000 / -     100.00              "Split sale"   (three rows, one date)
//   2  2026-01-10  -    / 3000   60.00
//   3  2026-01-10  -    / 3010   40.00
//   4  2026-02-10  4000 / 1000   50.00              "Office supplies"
//   5  2026-02-15  1010 / 3000   30.00  EUR 20.00  Cc1 -P1   "Sale in EUR"
//   6  2026-03-01  4000 / 2000  108.00  VAT V8 8.00 on 1170   "Purchase goods"
//   7  2026-03-20  1000 / 3000  -20.00              "Refund"
//
// The stored balances are those the transactions give, worked out by hand:
//   1000: 1000 + 100 + 100 - 50 - 20 (refund: a negative debit) = 1130.00
//   1010: 150 + 30 = 180.00, in EUR 100 + 20 = 120.00
//   1170: 8.00; 2000: -108.00; 3000: -100 - 60 - 30 + 20 = -170.00; 3010: -40.00
//   4000: 50 + 100 = 150.00; .P1: 100 - 30 = 70.00

#include "appglobals.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <initializer_list>
#include <utility>

namespace cardtest {

using Cells = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

inline void FillTable(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
    table->RebuildKeyIndexes(true);
}

// A new document of the manager, given back when the fixture goes.
class Accounting
{
public:
    explicit Accounting(int kind = 130)
    {
        ParametriNuovoFile params(IdApplicazione(100, kind, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        if (document)
            logic = qobject_cast<ContDoppia *>(document->GetAction());
    }
    ~Accounting()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    Accounting(const Accounting &) = delete;
    Accounting &operator=(const Accounting &) = delete;

    // The fixture's rows; false when the document lacks a table the kind should have.
    bool Fill()
    {
        if (!logic || !logic->GetTabConti() || !logic->GetTabMovimenti())
            return false;
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DivisaBase = QStringLiteral("CHF");
        data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
        data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
        const bool multi = data.MultiValuta;

        if (KDTabDati *rates = logic->GetTabCambi())
            FillTable(
                rates,
                {Row({{1010, "EUR"}, {1011, "Euro"}, {1013, "1"}, {1014, "1.5"}, {1015, "1.5"}})});
        if (KDTabDati *codes = logic->GetTabCodiciIva())
            FillTable(
                codes,
                {Row({{1011, "V8"}, {1012, "Purchases 8%"}, {1016, "8.00"}, {1017, "1170"}})});

        TipoRiga bank = Row({{1011, "1010"},
                             {1012, "Bank EUR"},
                             {1013, "1"},
                             {1014, "10"},
                             {1024, "150.00"},
                             {1025, "180.00"}});
        if (multi) {
            bank.SetCampo(1050, QStringLiteral("EUR"));
            bank.SetCampo(1051, QStringLiteral("100.00"));
            bank.SetCampo(1052, QStringLiteral("120.00"));
        }
        auto chf = [multi](TipoRiga row) {
            if (multi && !row.GetCampo(1011).isEmpty()) {
                row.SetCampo(1050, QStringLiteral("CHF"));
                row.SetCampo(1052, row.GetCampo(1025));
                row.SetCampo(1051, row.GetCampo(1024));
            }
            return row;
        };
        FillTable(logic->GetTabConti(),
                  {
                      chf(Row({{1011, "1000"},
                               {1012, "Cash"},
                               {1013, "1"},
                               {1014, "10"},
                               {1024, "1000.00"},
                               {1025, "1130.00"}})),
                      bank,
                      chf(Row({{1011, "1100"}, {1012, "Receivables"}, {1013, "1"}, {1014, "11"}})),
                      chf(Row({{1011, "1170"},
                               {1012, "VAT recoverable"},
                               {1013, "1"},
                               {1014, "11"},
                               {1025, "8.00"}})),
                      Row({{1010, "10"}, {1012, "Liquid assets"}, {1014, "1A"}}),
                      Row({{1010, "11"}, {1012, "Claims"}, {1014, "1A"}}),
                      Row({{1010, "1A"}, {1012, "Current assets"}, {1014, "TOP"}}),
                      chf(Row({{1011, "2000"},
                               {1012, "Payables"},
                               {1013, "2"},
                               {1014, "20"},
                               {1025, "-108.00"}})),
                      Row({{1010, "20"}, {1012, "Liabilities"}, {1014, "TOP"}}),
                      chf(Row({{1011, "3000"},
                               {1012, "Sales"},
                               {1013, "4"},
                               {1014, "30"},
                               {1025, "-170.00"}})),
                      chf(Row({{1011, "3010"},
                               {1012, "Other revenue"},
                               {1013, "4"},
                               {1014, "30"},
                               {1025, "-40.00"}})),
                      Row({{1010, "30"}, {1012, "Revenue"}, {1014, "PL"}}),
                      chf(Row({{1011, "4000"},
                               {1012, "Purchases"},
                               {1013, "3"},
                               {1014, "40"},
                               {1025, "150.00"}})),
                      Row({{1010, "40"}, {1012, "Expenses"}, {1014, "PL"}}),
                      Row({{1010, "PL"}, {1012, "Profit and loss"}, {1014, "TOP"}}),
                      chf(Row({{1011, ".P1"}, {1012, "Project 1"}, {1025, "70.00"}})),
                      Row({{1010, "TOP"}, {1012, "Balance"}}),
                  });

        // What a recalculation leaves in a row: the amounts registered on the debit (1353)
        // and credit (1354) account; the currency columns in a multi-currency file.
        auto mov = [multi](TipoRiga row, const char *currency, const char *amountCurrency) {
            if (multi) {
                row.SetCampo(1370, QString::fromLatin1(currency));
                row.SetCampo(1371, QString::fromLatin1(amountCurrency));
            }
            return row;
        };
        TipoRiga eur = mov(Row({{1010, "20260215"},
                                {1012, "Sale in EUR"},
                                {1350, "1010"},
                                {1351, "3000"},
                                {1352, "30.00"},
                                {1353, "30.00"},
                                {1354, "30.00"},
                                {1020, "-P1"}}),
                           "EUR", "20.00");
        if (multi)
            eur.SetCampo(1372, QStringLiteral("1.5"));
        TipoRiga vat = mov(Row({{1010, "20260301"},
                                {1012, "Purchase goods"},
                                {1350, "4000"},
                                {1351, "2000"},
                                {1352, "108.00"},
                                {1353, "100.00"},
                                {1354, "108.00"}}),
                           "CHF", "108.00");
        if (data.ConIva) {
            vat.SetCampo(1111, QStringLiteral("V8"));
            vat.SetCampo(1112, QStringLiteral("8.00"));
            vat.SetCampo(1114, QStringLiteral("1170"));
            vat.SetCampo(1117, QStringLiteral("8.00"));
        }
        FillTable(logic->GetTabMovimenti(), {
                                                mov(Row({{1010, "20260105"},
                                                         {1012, "Cash sale"},
                                                         {1350, "1000"},
                                                         {1351, "3000"},
                                                         {1352, "100.00"},
                                                         {1353, "100.00"},
                                                         {1354, "100.00"},
                                                         {1020, "P1"}}),
                                                    "CHF", "100.00"),
                                                mov(Row({{1010, "20260110"},
                                                         {1012, "Split sale"},
                                                         {1350, "1000"},
                                                         {1352, "100.00"},
                                                         {1353, "100.00"},
                                                         {1354, "100.00"}}),
                                                    "CHF", "100.00"),
                                                mov(Row({{1010, "20260110"},
                                                         {1351, "3000"},
                                                         {1352, "60.00"},
                                                         {1353, "60.00"},
                                                         {1354, "60.00"}}),
                                                    "CHF", "60.00"),
                                                mov(Row({{1010, "20260110"},
                                                         {1351, "3010"},
                                                         {1352, "40.00"},
                                                         {1353, "40.00"},
                                                         {1354, "40.00"}}),
                                                    "CHF", "40.00"),
                                                mov(Row({{1010, "20260210"},
                                                         {1012, "Office supplies"},
                                                         {1350, "4000"},
                                                         {1351, "1000"},
                                                         {1352, "50.00"},
                                                         {1353, "50.00"},
                                                         {1354, "50.00"}}),
                                                    "CHF", "50.00"),
                                                eur,
                                                vat,
                                                mov(Row({{1010, "20260320"},
                                                         {1012, "Refund"},
                                                         {1350, "1000"},
                                                         {1351, "3000"},
                                                         {1352, "-20.00"},
                                                         {1353, "-20.00"},
                                                         {1354, "-20.00"}}),
                                                    "CHF", "-20.00"),
                                            });
        logic->RebuildAccountIndexes(true);
        return true;
    }

    KivCartella *document = nullptr;
    ContDoppia *logic = nullptr;
};

} // namespace cardtest
