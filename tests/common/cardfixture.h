/*
 * Builds a complete small accounting in memory and owns it for the length of a test. Accounting
 * asks the cartella manager for a new document and reaches the ledger behind it as logic; Fill
 * then sets the base data and loads rates, VAT codes, accounts and transactions, each table from
 * literal Row values through FillTable, and finishes with the account indexes. Fill never asks for
 * a recalculation: balances and registered amounts are typed in as results, so a changed
 * transaction needs its balances changed by hand too. Callers construct, call Fill, check its
 * result, and use the pointers only while the fixture lives.
 */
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
#include "columnids.h"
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

// Makes a row from column number and text pairs, applied in the order given. Every value goes in
// as text, amounts as "100.00" and dates as year, month, day without separators ("20260105"). A
// column that is not listed is not touched, which is how a group row goes without an account and a
// split row without one of its sides.
inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// Replaces the whole content of a table, so filling it a second time gives the same rows again and
// not a doubled list. The table must not be null: Fill tests each pointer before it gets here.
inline void FillTable(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list = table->GetRighe();
    list.RemoveAll();
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    // The rows were gathered in a local list, so they have to be handed back to the table before
    // its key indexes are rebuilt; in the other order the indexes would be built from the previous
    // rows.
    table->SetRighe(list);
    table->RebuildKeyIndexes(true);
}

// A new document of the manager, given back when the fixture goes.
class Accounting
{
public:
    // The kind is the middle number of the application id, so the default gives 100.130. Nothing
    // is reported when creation fails: document and logic simply stay null, and the first call to
    // Fill returns false. The document has none of the fixture's rows until Fill runs.
    explicit Accounting(int kind = 130)
    {
        ParametriNuovoFile params(IdApplicazione(100, kind, 100));
        // Two decimals, in step with the rounding that Fill sets and with the amounts written in
        // the rows.
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        // The cast gives null when the document's action is not a double-entry one. The document
        // is still held in that case, and the destructor still gives it back.
        if (document)
            logic = qobject_cast<ContDoppia *>(document->GetAction());
    }
    // Gives the document back to the manager it came from. The logic pointer is not released
    // separately, since it was obtained from the document; neither pointer may be kept beyond the
    // fixture.
    ~Accounting()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would hold the same document pointer, and both destructors would release it.
    Accounting(const Accounting &) = delete;
    Accounting &operator=(const Accounting &) = delete;

    // The fixture's rows; false when the document lacks a table the kind should have.
    bool Fill()
    {
        // Logic is tested first because the table calls go through it. Only the accounts and
        // transactions tables are required; rates and VAT codes are filled further down just where
        // the file has them. Leaving here changes nothing in the document.
        if (!logic || !logic->GetTabConti() || !logic->GetTabMovimenti())
            return false;
        // Taken by reference, so the basic currency and the roundings are set in the document's
        // own data and not in a copy.
        ContaDatiBase &data = logic->DatiBaseConta();
        data.DivisaBase = QStringLiteral("CHF");
        data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
        data.DecimaliImportiDivisa2 = CArrotonda(2, CArrotonda::ARROT_HALF_EVEN);
        // This follows from the kind of file and is read, not set. It decides below whether the
        // currency columns are written at all, so the same rows also serve a kind without foreign
        // currencies.
        const bool multi = data.MultiValuta;

        // One euro is 1.5 francs, both at the opening and during the year. The bank account
        // therefore agrees in both currencies with no exchange difference: 100.00 EUR is 150.00 at
        // the opening, the sale of 20.00 EUR adds 30.00, and 120.00 EUR is 180.00 at the end.
        if (KDTabDati *rates = logic->GetTabCambi())
            FillTable(rates, {Row({{kiv::col::ExchangeRates::Currency, "EUR"},
                                   {kiv::col::ExchangeRates::Description, "Euro"},
                                   {kiv::col::ExchangeRates::Multiplier, "1"},
                                   {kiv::col::ExchangeRates::Rate, "1.5"},
                                   {kiv::col::ExchangeRates::RateOpening, "1.5"}})});
        // The code points to account 1170, which must exist in the chart below. At 8% a net
        // purchase of 100.00 carries 8.00 of VAT, the figures used by the purchase row and by the
        // balance of 1170.
        if (KDTabDati *codes = logic->GetTabCodiciIva())
            FillTable(codes, {Row({{kiv::col::VatCodes::VatCode, "V8"},
                                   {kiv::col::VatCodes::Description, "Purchases 8%"},
                                   {kiv::col::VatCodes::VatRate, "8.00"},
                                   {kiv::col::VatCodes::VatAccount, "1170"}})});

        // Built apart from the other accounts because its currency amounts differ from its franc
        // amounts; the chf helper would copy the francs into the currency columns.
        TipoRiga bank = Row({{kiv::col::Accounts::Account, "1010"},
                             {kiv::col::Accounts::Description, "Bank EUR"},
                             {kiv::col::Accounts::BClass, "1"},
                             {kiv::col::Accounts::Gr, "10"},
                             {kiv::col::Accounts::Opening, "150.00"},
                             {kiv::col::Accounts::Balance, "180.00"}});
        if (multi) {
            bank.SetCampo(kiv::col::Accounts::Currency, QStringLiteral("EUR"));
            bank.SetCampo(kiv::col::Accounts::OpeningCurrency, QStringLiteral("100.00"));
            bank.SetCampo(kiv::col::Accounts::BalanceCurrency, QStringLiteral("120.00"));
        }
        // Completes an account kept in the basic currency. The row comes in by value, so the
        // helper changes its own copy and returns it. Rows without an account number pass through
        // unchanged, as do all rows in a file without foreign currencies.
        auto chf = [multi](TipoRiga row) {
            if (multi && !row.GetCampo(kiv::col::Accounts::Account).isEmpty()) {
                row.SetCampo(kiv::col::Accounts::Currency, QStringLiteral("CHF"));
                // Account currency and basic currency are the same here, so both columns carry the
                // same figure: Cash has 1130.00 in each, and 1000.00 in each for the opening.
                row.SetCampo(kiv::col::Accounts::BalanceCurrency,
                             row.GetCampo(kiv::col::Accounts::Balance));
                row.SetCampo(kiv::col::Accounts::OpeningCurrency,
                             row.GetCampo(kiv::col::Accounts::Opening));
            }
            return row;
        };
        // Credit balances are negative. A quick check after a change: the balances of the numbered
        // accounts add up to 1150.00, the same as the openings of 1000.00 and 150.00, because each
        // transaction adds as much as it takes away. The cost centre .P1 stays out of that sum,
        // and it has neither a class nor a group. Group rows carry no stored balance.
        FillTable(logic->GetTabConti(),
                  {
                      chf(Row({{kiv::col::Accounts::Account, "1000"},
                               {kiv::col::Accounts::Description, "Cash"},
                               {kiv::col::Accounts::BClass, "1"},
                               {kiv::col::Accounts::Gr, "10"},
                               {kiv::col::Accounts::Opening, "1000.00"},
                               {kiv::col::Accounts::Balance, "1130.00"}})),
                      bank,
                      chf(Row({{kiv::col::Accounts::Account, "1100"},
                               {kiv::col::Accounts::Description, "Receivables"},
                               {kiv::col::Accounts::BClass, "1"},
                               {kiv::col::Accounts::Gr, "11"}})),
                      chf(Row({{kiv::col::Accounts::Account, "1170"},
                               {kiv::col::Accounts::Description, "VAT recoverable"},
                               {kiv::col::Accounts::BClass, "1"},
                               {kiv::col::Accounts::Gr, "11"},
                               {kiv::col::Accounts::Balance, "8.00"}})),
                      Row({{kiv::col::Accounts::Group, "10"},
                           {kiv::col::Accounts::Description, "Liquid assets"},
                           {kiv::col::Accounts::Gr, "1A"}}),
                      Row({{kiv::col::Accounts::Group, "11"},
                           {kiv::col::Accounts::Description, "Claims"},
                           {kiv::col::Accounts::Gr, "1A"}}),
                      Row({{kiv::col::Accounts::Group, "1A"},
                           {kiv::col::Accounts::Description, "Current assets"},
                           {kiv::col::Accounts::Gr, "TOP"}}),
                      chf(Row({{kiv::col::Accounts::Account, "2000"},
                               {kiv::col::Accounts::Description, "Payables"},
                               {kiv::col::Accounts::BClass, "2"},
                               {kiv::col::Accounts::Gr, "20"},
                               {kiv::col::Accounts::Balance, "-108.00"}})),
                      Row({{kiv::col::Accounts::Group, "20"},
                           {kiv::col::Accounts::Description, "Liabilities"},
                           {kiv::col::Accounts::Gr, "TOP"}}),
                      chf(Row({{kiv::col::Accounts::Account, "3000"},
                               {kiv::col::Accounts::Description, "Sales"},
                               {kiv::col::Accounts::BClass, "4"},
                               {kiv::col::Accounts::Gr, "30"},
                               {kiv::col::Accounts::Balance, "-170.00"}})),
                      chf(Row({{kiv::col::Accounts::Account, "3010"},
                               {kiv::col::Accounts::Description, "Other revenue"},
                               {kiv::col::Accounts::BClass, "4"},
                               {kiv::col::Accounts::Gr, "30"},
                               {kiv::col::Accounts::Balance, "-40.00"}})),
                      Row({{kiv::col::Accounts::Group, "30"},
                           {kiv::col::Accounts::Description, "Revenue"},
                           {kiv::col::Accounts::Gr, "PL"}}),
                      chf(Row({{kiv::col::Accounts::Account, "4000"},
                               {kiv::col::Accounts::Description, "Purchases"},
                               {kiv::col::Accounts::BClass, "3"},
                               {kiv::col::Accounts::Gr, "40"},
                               {kiv::col::Accounts::Balance, "150.00"}})),
                      Row({{kiv::col::Accounts::Group, "40"},
                           {kiv::col::Accounts::Description, "Expenses"},
                           {kiv::col::Accounts::Gr, "PL"}}),
                      Row({{kiv::col::Accounts::Group, "PL"},
                           {kiv::col::Accounts::Description, "Profit and loss"},
                           {kiv::col::Accounts::Gr, "TOP"}}),
                      chf(Row({{kiv::col::Accounts::Account, ".P1"},
                               {kiv::col::Accounts::Description, "Project 1"},
                               {kiv::col::Accounts::Balance, "70.00"}})),
                      Row({{kiv::col::Accounts::Group, "TOP"},
                           {kiv::col::Accounts::Description, "Balance"}}),
                  });

        // What a recalculation leaves in a row: the amounts registered on the debit
        // and credit account; the currency columns in a multi-currency file.
        auto mov = [multi](TipoRiga row, const char *currency, const char *amountCurrency) {
            // Amount remains in francs in every file; the two text arguments are used only where
            // the currency columns exist.
            if (multi) {
                row.SetCampo(kiv::col::Transactions::ExchangeCurrency,
                             QString::fromLatin1(currency));
                row.SetCampo(kiv::col::Transactions::AmountCurrency,
                             QString::fromLatin1(amountCurrency));
            }
            return row;
        };
        // Amount and both registered amounts are in francs, the 20.00 EUR at 1.5. The minus sign
        // in "-P1" makes the cost centre go down: 100.00 from the cash sale less 30.00 here leaves
        // the 70.00 stored on .P1.
        TipoRiga eur = mov(Row({{kiv::col::Transactions::Date, "20260215"},
                                {kiv::col::Transactions::Description, "Sale in EUR"},
                                {kiv::col::Transactions::AccountDebit, "1010"},
                                {kiv::col::Transactions::AccountCredit, "3000"},
                                {kiv::col::Transactions::Amount, "30.00"},
                                {kiv::col::Transactions::DebitAmountRegistered, "30.00"},
                                {kiv::col::Transactions::CreditAmountRegistered, "30.00"},
                                {kiv::col::Transactions::Cc1, "-P1"}}),
                           "EUR", "20.00");
        // The only transaction with a rate; the franc rows leave that column unset.
        if (multi)
            eur.SetCampo(kiv::col::Transactions::ExchangeRate, QStringLiteral("1.5"));
        // The registered amounts differ because the price includes VAT: 4000 takes the net 100.00,
        // 2000 the full 108.00, and the 8.00 between them is what 1170 holds.
        TipoRiga vat = mov(Row({{kiv::col::Transactions::Date, "20260301"},
                                {kiv::col::Transactions::Description, "Purchase goods"},
                                {kiv::col::Transactions::AccountDebit, "4000"},
                                {kiv::col::Transactions::AccountCredit, "2000"},
                                {kiv::col::Transactions::Amount, "108.00"},
                                {kiv::col::Transactions::DebitAmountRegistered, "100.00"},
                                {kiv::col::Transactions::CreditAmountRegistered, "108.00"}}),
                           "CHF", "108.00");
        // The VAT columns are written only where the file works with VAT. Rate and account repeat
        // those of code V8 above and have to change together with it.
        if (data.ConIva) {
            vat.SetCampo(kiv::col::Transactions::VatCode, QStringLiteral("V8"));
            vat.SetCampo(kiv::col::Transactions::VatRate, QStringLiteral("8.00"));
            vat.SetCampo(kiv::col::Transactions::VatAccount, QStringLiteral("1170"));
            vat.SetCampo(kiv::col::Transactions::VatPosted, QStringLiteral("8.00"));
        }
        // Position matters, since the rows are known by their index from 0: eur is row 5 and vat
        // row 6. The split sale is three rows of one date, a debit of 100.00 against credits of
        // 60.00 and 40.00. Each of them names one account only, yet both registered amounts are
        // filled.
        FillTable(logic->GetTabMovimenti(),
                  {
                      mov(Row({{kiv::col::Transactions::Date, "20260105"},
                               {kiv::col::Transactions::Description, "Cash sale"},
                               {kiv::col::Transactions::AccountDebit, "1000"},
                               {kiv::col::Transactions::AccountCredit, "3000"},
                               {kiv::col::Transactions::Amount, "100.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "100.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "100.00"},
                               {kiv::col::Transactions::Cc1, "P1"}}),
                          "CHF", "100.00"),
                      mov(Row({{kiv::col::Transactions::Date, "20260110"},
                               {kiv::col::Transactions::Description, "Split sale"},
                               {kiv::col::Transactions::AccountDebit, "1000"},
                               {kiv::col::Transactions::Amount, "100.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "100.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "100.00"}}),
                          "CHF", "100.00"),
                      mov(Row({{kiv::col::Transactions::Date, "20260110"},
                               {kiv::col::Transactions::AccountCredit, "3000"},
                               {kiv::col::Transactions::Amount, "60.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "60.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "60.00"}}),
                          "CHF", "60.00"),
                      mov(Row({{kiv::col::Transactions::Date, "20260110"},
                               {kiv::col::Transactions::AccountCredit, "3010"},
                               {kiv::col::Transactions::Amount, "40.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "40.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "40.00"}}),
                          "CHF", "40.00"),
                      mov(Row({{kiv::col::Transactions::Date, "20260210"},
                               {kiv::col::Transactions::Description, "Office supplies"},
                               {kiv::col::Transactions::AccountDebit, "4000"},
                               {kiv::col::Transactions::AccountCredit, "1000"},
                               {kiv::col::Transactions::Amount, "50.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "50.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "50.00"}}),
                          "CHF", "50.00"),
                      eur,
                      vat,
                      mov(Row({{kiv::col::Transactions::Date, "20260320"},
                               {kiv::col::Transactions::Description, "Refund"},
                               {kiv::col::Transactions::AccountDebit, "1000"},
                               {kiv::col::Transactions::AccountCredit, "3000"},
                               {kiv::col::Transactions::Amount, "-20.00"},
                               {kiv::col::Transactions::DebitAmountRegistered, "-20.00"},
                               {kiv::col::Transactions::CreditAmountRegistered, "-20.00"}}),
                          "CHF", "-20.00"),
                  });
        // Comes last, when accounts and transactions are both in place. FillTable has rebuilt only
        // the key indexes of the single tables.
        logic->RebuildAccountIndexes(true);
        // Also true when the file has no rates or VAT codes table.
        return true;
    }

    // Held from construction to destruction; null when the manager could not make the document.
    KivCartella *document = nullptr;
    // Belongs with document and is null whenever that is null, or when its action is of another
    // type.
    ContDoppia *logic = nullptr;
};

} // namespace cardtest
