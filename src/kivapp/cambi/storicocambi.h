#pragma once

#include "columnids.h"
#include "kivaction.h"

#include <QString>

class CArrotonda;
class ContaDatiBase;
class KDTabDati;
class KivCartella;
class ListaContCampo;
class ListaRighe;
class ParametriNuovoFile;
class TipoCambiConta;
class TipoRiga;

// The exchange rates: the logic of the exchange-rate history document, and the rate engine
// that every multi-currency accounting uses.
//
// As a document kind it owns nothing: its one table of rate rows (ExchangeRates, id 105)
// belongs to the document and is only referred to here. Owned by its document, GUI thread.
//
// The rate engine is a set of static operations over the rows of any ExchangeRates table
// (this document's or a double-entry accounting's). A rate row with Currency C, reference
// currency R, Multiplier M (empty reads 1) and Rate r states:
//   M > 0   M units of C are worth r units of R;
//   M < 0   |M| units of R are worth r units of C.
// An undated row holds the current rate, a dated row the rate valid from its date
// ("yyyyMMdd"). Currencies and dates compare as exact texts. The lookups report nothing:
// false leaves the out row as it was. Numbers are read as decimals; a rate, multiplier or
// amount that is not a number makes a conversion fail, never a silent empty success.
//
// Argument order of the pair lookups: rows, DATE, REFERENCE currency, CURRENCY, out row.
// All three are texts, so a call with another order compiles and finds the wrong rate.
class StoricoCambi final : public KivAction
{
    Q_OBJECT
public:
    // Columns of a rate row, and the fields only a computed cross rate carries.
    enum Colonna : int
    {
        Currency = kiv::col::ExchangeRates::Currency,
        Description = kiv::col::ExchangeRates::Description,
        Rounding = kiv::col::ExchangeRates::Rounding,
        Multiplier = kiv::col::ExchangeRates::Multiplier,
        Rate = kiv::col::ExchangeRates::Rate,
        RateOpening = kiv::col::ExchangeRates::RateOpening,
        RateMin = kiv::col::ExchangeRates::RateMin,
        RateMax = kiv::col::ExchangeRates::RateMax,
        CurrencyReference = kiv::col::ExchangeRates::CurrencyReference,
        Date = kiv::col::ExchangeRates::Date,
        IsFixed = kiv::col::ExchangeRates::IsFixed,
        Country = kiv::col::ExchangeRates::Country,
        DecimalPoints = kiv::col::ExchangeRates::DecimalPoints,
        CrossCurrency = kiv::col::ExchangeRates::CrossCurrency,
        CrossRate1 = kiv::col::ExchangeRates::CrossRate1,
        CrossRate2 = kiv::col::ExchangeRates::CrossRate2,
        CrossRateOpening1 = kiv::col::ExchangeRates::CrossRateOpening1,
        CrossRateOpening2 = kiv::col::ExchangeRates::CrossRateOpening2,
    };

    // The document's start table becomes 105; the table itself comes later.
    StoricoCambi(KivCartella *document, const ParametriNuovoFile &params);
    ~StoricoCambi() override;

    // ---- The history document ---------------------------------------------------------
    // A new document: its rates table, display position 1; true.
    bool CreateDataUnits() override;
    // Typed text of the rates table loses its surrounding blanks, whatever the column: a
    // currency code with a blank would never match in a lookup.
    void AdjustCellInput(int tableId, int columnId, QString &text) override;
    // An opened file: its table 105; false when it has none.
    bool AttachDataUnits() override;

    // The rates table of a new document, not yet added to it (the caller does that).
    [[nodiscard]] KDTabDati *CreaTabellaCambi();
    [[nodiscard]] KDTabDati *GetTabCambi() const { return m_tabCambi; }

    // Sort the table by CurrencyReference, Currency, Date / by Date, CurrencyReference,
    // Currency, as one undo step "Sort rows". False without a table.
    bool OrdinaRighePerDivisa();
    bool OrdinaRighePerData();
    // Appends, after a bold title row, a copy dated `date` of every undated rate row, as one
    // undo step "Insert/Add rows"; the copies are unprotected. False, with nothing changed,
    // when no row qualifies, without a table, and for a text that is no date ("yyyyMMdd").
    bool CreaNuovaSerie(const QString &date);

    // ---- Lists for dialogs ---------------------------------------------------------------
    // The list emptied, then one entry per distinct Date of the rows that have a Currency:
    // column 1 the date, 3 the text shown, 4 the sort key; newest first, the undated series
    // ("Most recent exchange rates") before all. Always true.
    static bool Cambio_ListaSerie(const ListaRighe &rows, ListaContCampo &list);
    // Adds each currency not yet listed (1 the code, 3 code and description, 4 the code),
    // and one empty entry when a row has no reference currency; sorted by code. Always true.
    static bool Cambio_ListaDivise(const ListaRighe &rows, ListaContCampo &list);
    // The rows of the currency list file "exchange.ac2" in the program's examples folder,
    // which must be a history document. False (rows empty, message 3 when asked) otherwise.
    static bool Cambio_CaricaFileDivise(ListaRighe &rows, bool showMessage);

    // ---- Pair lookups ----------------------------------------------------------------
    // The rate of the pair at exactly `date` (empty: the undated rate): the identity row
    // when both currencies are equal, else the direct row, else the inverse row turned
    // round. The first matching row in table order wins.
    [[nodiscard]] static bool Cambio_TrovaRigaDivise(const ListaRighe &rows, const QString &date,
                                                     const QString &reference,
                                                     const QString &currency, TipoRiga &out);
    // The same, for the rate valid at `date`: the latest row dated on or before it, else the
    // undated row.
    [[nodiscard]] static bool Cambio_Storico_TrovaRigaDivise(const ListaRighe &rows,
                                                             const QString &date,
                                                             const QString &reference,
                                                             const QString &currency,
                                                             TipoRiga &out);
    [[nodiscard]] static bool Cambio_TrovaRigaDiretta(const ListaRighe &rows, const QString &date,
                                                      const QString &reference,
                                                      const QString &currency, TipoRiga &out);
    [[nodiscard]] static bool Cambio_TrovaRigaInversa(const ListaRighe &rows, const QString &date,
                                                      const QString &reference,
                                                      const QString &currency, TipoRiga &out);
    [[nodiscard]] static bool Cambio_Storico_TrovaRigaDiretta(const ListaRighe &rows,
                                                              const QString &date,
                                                              const QString &reference,
                                                              const QString &currency,
                                                              TipoRiga &out);
    [[nodiscard]] static bool Cambio_Storico_TrovaRigaInversa(const ListaRighe &rows,
                                                              const QString &date,
                                                              const QString &reference,
                                                              const QString &currency,
                                                              TipoRiga &out);
    // Makes `currency` the row's reference currency without changing what the row states
    // (an inverse row gets its Multiplier sign inverted, "-1" for an empty or zero one).
    // False, the row unchanged, when it is neither of the row's currencies.
    static bool Cambio_OrientaRiga(const QString &currency, TipoRiga &row);

    // ---- Conversions (out cleared first; a zero result is the empty text) -----------------
    // An amount of the row's reference currency into its currency. An empty amount: true,
    // out empty. An empty, zero or non-numeric Rate, a non-numeric Multiplier or amount:
    // false.
    [[nodiscard]] static bool Cambio_ConvertiInDivisa(const CArrotonda &rounding,
                                                      const TipoRiga &rateRow,
                                                      const QString &amount, QString &out);
    // An amount of the row's currency into its reference currency; the same rules.
    [[nodiscard]] static bool Cambio_ConvertiInRiferimento(const CArrotonda &rounding,
                                                           const TipoRiga &rateRow,
                                                           const QString &amount, QString &out);
    // The Rate (12 decimals, the rounding's method) with which ConvertiInRiferimento turns
    // currencyAmount into referenceAmount under the multiplier. An empty amount: true, rate
    // empty; a zero or non-numeric amount or multiplier: false.
    [[nodiscard]] static bool Cambio_CalcolaCambio(const CArrotonda &rounding,
                                                   const QString &multiplier, QString &rate,
                                                   const QString &referenceAmount,
                                                   const QString &currencyAmount);
    // The DecimalPoints of the currency's first undated row; false for an empty currency or
    // when there is no such row.
    [[nodiscard]] static bool Cambio_TrovaDecimaliDivisa(const ListaRighe &rows,
                                                         const QString &currency, QString &out);

    // ---- Checks of rate rows -------------------------------------------------------------
    // The check of one row of the table (see TipoCambiConta); false only without a table.
    static bool LeggiRigaCambio(KDTabDati *table, int rowIndex, const TipoRiga &row,
                                TipoCambiConta &out);
    // Posts "Exchange rate without date not found" at the row's Date when the check found
    // that; always true.
    static bool Cambio_SegnalaErrore(KDTabDati *table, const TipoCambiConta &check);

    // ---- Rates of a transaction currency ------------------------------------------------
    // The current rate of `divisaMov` against the accounting's base currency: a row without
    // reference currency, else direct or inverse against the base, else a cross rate. Without
    // a table, a multi-currency accounting knows only its second currency, at a fixed rate.
    [[nodiscard]] static bool Cambio_TrovaRiga(const ContaDatiBase &datiBaseConta,
                                               KDTabDati *tabCambi, const QString &divisaMov,
                                               TipoRiga &laRigaCambio);
    // The same for the rate valid at the transaction date.
    [[nodiscard]] static bool Cambio_Storico_TrovaRiga(const ContaDatiBase &datiBaseConta,
                                                       KDTabDati *tabCambi, const QString &dataMov,
                                                       const QString &divisaMov,
                                                       TipoRiga &laRigaCambioStorico);

    // ---- Cross rates ------------------------------------------------------------------
    // The two rows of a rate from x to y through a third currency, at exactly `date`.
    [[nodiscard]] static bool Cambio_TrovaRigheIncrociate(const ListaRighe &rows,
                                                          const QString &date, const QString &x,
                                                          const QString &y, TipoRiga &leg1,
                                                          TipoRiga &leg2);
    // The same, valid at `date`: each leg the latest of its pair on or before it.
    [[nodiscard]] static bool Cambio_Storico_TrovaRigheIncrociate(const ListaRighe &rows,
                                                                  const QString &date,
                                                                  const QString &x,
                                                                  const QString &y, TipoRiga &leg1,
                                                                  TipoRiga &leg2);
    // The cross rate from x (reference) to y (currency); the rounding gives the method.
    // False, out unchanged, when no legs are found or no rate can be computed from them.
    [[nodiscard]] static bool Cambio_TrovaCambioIncrociato(const ListaRighe &rows,
                                                           const QString &date, const QString &x,
                                                           const QString &y, TipoRiga &out,
                                                           const CArrotonda &rounding);
    [[nodiscard]] static bool Cambio_Storico_TrovaCambioIncrociato(const ListaRighe &rows,
                                                                   const QString &date,
                                                                   const QString &x,
                                                                   const QString &y, TipoRiga &out,
                                                                   const CArrotonda &rounding);
    // The cross-rate row of two legs that share a currency. Rates and multipliers are
    // written with 12 decimals. False, out unchanged, when the legs do not link x to y or a
    // leg's zero or non-numeric value leaves no finite, non-zero rate.
    [[nodiscard]] static bool Cambio_CalcolaIncrociato(TipoRiga &out, const TipoRiga &leg1,
                                                       const TipoRiga &leg2, const QString &x,
                                                       const QString &y,
                                                       const CArrotonda &rounding);
    // Orients the row to `currency`, then folds the multiplier into Rate and RateOpening
    // (12 decimals, the rounding's method) and drops it: per-unit figures for display,
    // without the direction. False, the row unchanged, when the currency is not the row's
    // or its multiplier is no number.
    static bool Cambio_NormalizzaRiga(const CArrotonda &rounding, const QString &currency,
                                      TipoRiga &row);

private:
    bool SortTable(int key1, int key2, int key3);

    // Owned by the document, which deletes its tables before this logic.
    KDTabDati *m_tabCambi = nullptr;
};

// Installs the exchange-rate history logic in the catalogue of document kinds, so that the
// document manager can create and open rate-history files. The program calls it once at
// start, before any document is opened; calling it again changes nothing.
void RegisterStoricoCambi();
