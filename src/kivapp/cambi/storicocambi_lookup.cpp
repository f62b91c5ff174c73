// The pair lookups, conversions and row checks of the rate engine.
#include "storicocambi.h"

#include "appglobals.h"
#include "cambimsg.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "cstringtesto.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tipocambiconta.h"
#include "tiporiga.h"

#include <optional>

namespace {

using SC = StoricoCambi;

// Every computed rate keeps this many decimals, whatever the amounts' rounding.
constexpr int RateDecimals = 12;

bool IsPair(const TipoRiga &row, const QString &reference, const QString &currency)
{
    return row.IsCampoEqual(SC::Currency, currency) &&
           row.IsCampoEqual(SC::CurrencyReference, reference);
}

// The first row of the pair at exactly the date.
bool FindExact(const ListaRighe &rows, const QString &date, const QString &reference,
               const QString &currency, TipoRiga &out)
{
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (IsPair(row, reference, currency) && row.IsCampoEqual(SC::Date, date)) {
            out = row;
            return true;
        }
    }
    return false;
}

// The row of the pair with the latest Date on or before the date; an undated row counts as
// the earliest, so it is taken only when no dated row qualifies. Among equal dates the first
// row in table order stays.
bool FindValidAt(const ListaRighe &rows, const QString &date, const QString &reference,
                 const QString &currency, TipoRiga &out)
{
    int best = -1;
    QString bestDate;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (!IsPair(row, reference, currency))
            continue;
        const QString rowDate = row.GetCampo(SC::Date);
        if (CStringTesto::compareString(rowDate, date) > 0)
            continue;
        if (best < 0 || CStringTesto::compareString(rowDate, bestDate) > 0) {
            best = i;
            bestDate = rowDate;
        }
    }
    if (best < 0)
        return false;
    out = rows.At(best);
    return true;
}

void MakeIdentity(const QString &currency, TipoRiga &out)
{
    out = TipoRiga();
    out.SetCampo(SC::Rate, QStringLiteral("1"));
    out.SetCampo(SC::CurrencyReference, currency);
    out.SetCampo(SC::Currency, currency);
}

using Finder = bool (*)(const ListaRighe &, const QString &, const QString &, const QString &,
                        TipoRiga &);

// Identity, then direct, then inverse turned round; shared by the exact and the valid-at
// lookups, which differ only in how a row's date qualifies.
bool FindPair(const ListaRighe &rows, const QString &date, const QString &reference,
              const QString &currency, TipoRiga &out, Finder direct, Finder inverse)
{
    if (reference == currency) {
        MakeIdentity(reference, out);
        return true;
    }
    if (direct(rows, date, reference, currency, out))
        return true;
    return inverse(rows, date, reference, currency, out);
}

// A number read from a text; nullopt when the text is not one (or is infinite).
std::optional<CDecimal> ReadNumber(const QString &text)
{
    const CDecimal value = CStringW(text).ConvToDecimal();
    if (value.IsSpecial())
        return std::nullopt;
    return value;
}

// The multiplier of a conversion: an empty or zero text reads as 1.
std::optional<CDecimal> ReadConversionMultiplier(const QString &text)
{
    std::optional<CDecimal> value = ReadNumber(text);
    if (value && value->IsZero())
        value->Uno();
    return value;
}

// The Rate of a conversion: empty, zero and non-numeric rates convert nothing, in both
// directions a failure: an empty amount reported as a conversion into the reference currency
// would let a foreign amount stand without its base amount, unnoticed by the caller.
std::optional<CDecimal> ReadConversionRate(const TipoRiga &row)
{
    const std::optional<CDecimal> rate = ReadNumber(row.GetCampo(SC::Rate));
    if (!rate || rate->IsZero())
        return std::nullopt;
    return rate;
}

bool WriteResult(const CDecimal &value, const CArrotonda &rounding, QString &out)
{
    if (value.IsSpecial())
        return false;
    CStringW text;
    text.SetDecimal(value, rounding, false);
    out = text;
    return true;
}

// Both conversions: toCurrency turns a reference amount into the row's currency.
bool Convert(const CArrotonda &rounding, const TipoRiga &rateRow, const QString &amount,
             QString &out, bool toCurrency)
{
    out.clear();
    if (amount.isEmpty())
        return true;
    const std::optional<CDecimal> a = ReadNumber(amount);
    const std::optional<CDecimal> r = ReadConversionRate(rateRow);
    const std::optional<CDecimal> m = ReadConversionMultiplier(rateRow.GetCampo(SC::Multiplier));
    if (!a || !r || !m)
        return false;
    // Multiply before dividing: a / (r / M) would round the per-unit rate first.
    const CDecimal absM = m->Abs();
    const bool direct = m->Segno() > 0;
    CDecimal value;
    if (toCurrency)
        value = direct ? *a * absM / *r : *a * *r / absM;
    else
        value = direct ? *a * *r / absM : *a * absM / *r;
    return WriteResult(value, rounding, out);
}

} // namespace

bool StoricoCambi::Cambio_TrovaRigaDiretta(const ListaRighe &rows, const QString &date,
                                           const QString &reference, const QString &currency,
                                           TipoRiga &out)
{
    if (currency.isEmpty())
        return false;
    return FindExact(rows, date, reference, currency, out);
}

bool StoricoCambi::Cambio_TrovaRigaInversa(const ListaRighe &rows, const QString &date,
                                           const QString &reference, const QString &currency,
                                           TipoRiga &out)
{
    if (reference.isEmpty() || currency.isEmpty())
        return false;
    TipoRiga found;
    if (!FindExact(rows, date, currency, reference, found))
        return false;
    Cambio_OrientaRiga(reference, found);
    out = found;
    return true;
}

bool StoricoCambi::Cambio_Storico_TrovaRigaDiretta(const ListaRighe &rows, const QString &date,
                                                   const QString &reference,
                                                   const QString &currency, TipoRiga &out)
{
    if (currency.isEmpty())
        return false;
    return FindValidAt(rows, date, reference, currency, out);
}

bool StoricoCambi::Cambio_Storico_TrovaRigaInversa(const ListaRighe &rows, const QString &date,
                                                   const QString &reference,
                                                   const QString &currency, TipoRiga &out)
{
    if (reference.isEmpty() || currency.isEmpty())
        return false;
    TipoRiga found;
    if (!FindValidAt(rows, date, currency, reference, found))
        return false;
    Cambio_OrientaRiga(reference, found);
    out = found;
    return true;
}

bool StoricoCambi::Cambio_TrovaRigaDivise(const ListaRighe &rows, const QString &date,
                                          const QString &reference, const QString &currency,
                                          TipoRiga &out)
{
    return FindPair(rows, date, reference, currency, out, &Cambio_TrovaRigaDiretta,
                    &Cambio_TrovaRigaInversa);
}

bool StoricoCambi::Cambio_Storico_TrovaRigaDivise(const ListaRighe &rows, const QString &date,
                                                  const QString &reference, const QString &currency,
                                                  TipoRiga &out)
{
    return FindPair(rows, date, reference, currency, out, &Cambio_Storico_TrovaRigaDiretta,
                    &Cambio_Storico_TrovaRigaInversa);
}

bool StoricoCambi::Cambio_OrientaRiga(const QString &currency, TipoRiga &row)
{
    if (row.IsCampoEqual(CurrencyReference, currency))
        return true;
    if (!row.IsCampoEqual(Currency, currency))
        return false;

    // An empty or zero multiplier means 1, whose inverse is -1; any other keeps its digits.
    CStringW multiplier = row.GetCampo(Multiplier);
    if (multiplier.ConvToDecimal().IsZero())
        multiplier = QStringLiteral("-1");
    else
        multiplier.InvertiSegno();
    const QString reference = row.GetCampo(CurrencyReference);
    row.SetCampo(Multiplier, multiplier);
    row.SetCampo(CurrencyReference, currency);
    row.SetCampo(Currency, reference);
    return true;
}

bool StoricoCambi::Cambio_ConvertiInDivisa(const CArrotonda &rounding, const TipoRiga &rateRow,
                                           const QString &amount, QString &out)
{
    return Convert(rounding, rateRow, amount, out, true);
}

bool StoricoCambi::Cambio_ConvertiInRiferimento(const CArrotonda &rounding, const TipoRiga &rateRow,
                                                const QString &amount, QString &out)
{
    return Convert(rounding, rateRow, amount, out, false);
}

bool StoricoCambi::Cambio_CalcolaCambio(const CArrotonda &rounding, const QString &multiplier,
                                        QString &rate, const QString &referenceAmount,
                                        const QString &currencyAmount)
{
    rate.clear();
    if (referenceAmount.isEmpty() || currencyAmount.isEmpty())
        return true;
    const std::optional<CDecimal> b = ReadNumber(referenceAmount);
    const std::optional<CDecimal> c = ReadNumber(currencyAmount);
    const std::optional<CDecimal> m = ReadConversionMultiplier(multiplier);
    if (!b || !c || !m || b->IsZero() || c->IsZero())
        return false;
    const CDecimal value = m->Segno() > 0 ? *b * *m / *c : *c * m->Abs() / *b;
    return WriteResult(value, CArrotonda(RateDecimals, rounding.method), rate);
}

bool StoricoCambi::Cambio_TrovaDecimaliDivisa(const ListaRighe &rows, const QString &currency,
                                              QString &out)
{
    if (currency.isEmpty())
        return false;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.IsCampoEqual(Date, QString()) && row.IsCampoEqual(Currency, currency)) {
            out = row.GetCampo(DecimalPoints);
            return true;
        }
    }
    return false;
}

bool StoricoCambi::LeggiRigaCambio(KDTabDati *table, int rowIndex, const TipoRiga &row,
                                   TipoCambiConta &out)
{
    out.Init(rowIndex);
    if (!table)
        return false;

    const ListaRighe &rows = table->GetRighe();
    const QString currency = row.GetCampo(Currency);
    const QString date = row.GetCampo(Date);
    const QString reference = row.GetCampo(CurrencyReference);
    const QString multiplier = row.GetCampo(Multiplier);

    if (!date.isEmpty() && !currency.isEmpty()) {
        int undated = -1;
        if (!rows.FindValues3(Date, QString(), CurrencyReference, reference, Currency, currency,
                              undated))
            out.mancaCambioSenzaData = true;
        // As texts on purpose: "100" and "100.00" are the same number written differently,
        // which the accounting reports.
        else if (rows.At(undated).GetCampo(Multiplier) != multiplier)
            out.moltiplicatoreDiverso = true;
    }
    if (!currency.isEmpty() &&
        rows.CountValues3(Date, date, CurrencyReference, reference, Currency, currency, 2) >= 2)
        out.cambioDoppio = true;

    if (out.mancaCambioSenzaData)
        out.stato = TipoCambiConta::StatoErrore;
    else if (out.moltiplicatoreDiverso || out.cambioDoppio)
        out.stato = TipoCambiConta::StatoAvviso;
    return true;
}

bool StoricoCambi::Cambio_SegnalaErrore(KDTabDati *table, const TipoCambiConta &check)
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    if (check.mancaCambioSenzaData && messages)
        messages->AddMsgRowType2(CambiMsg(CambiMsg::errCambioAperturaNonTrovato), table, check.riga,
                                 Date);
    return true;
}
