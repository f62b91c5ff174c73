// Cross rates through a third currency and the rate of a transaction currency.
#include "storicocambi.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "contadatibase.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "tiporiga.h"

namespace {

using SC = StoricoCambi;

constexpr int RateDecimals = 12;

CDecimal ReadValue(const QString &text)
{
    return CStringW(text).ConvToDecimal();
}

// A value of a leg where an empty text reads as 1.
CDecimal ReadOrOne(const QString &text)
{
    CDecimal value;
    if (text.isEmpty())
        value.Uno();
    else
        value = ReadValue(text);
    return value;
}

// Every computed rate keeps 12 decimals, with the caller's rounding method only: rounded to the
// decimals of amounts a cross rate such as 1 Y = 0.0063 X would become 0.01, a rate far off the
// two it comes from.
QString Write(const CDecimal &value, int method)
{
    CStringW text;
    text.SetDecimal(value, CArrotonda(RateDecimals, method), false);
    return text;
}

// V of the cross rate from the two legs' values, by which legs state their rate in the
// direction of the result.
CDecimal CrossValue(const CDecimal &r1, const CDecimal &r2, const CDecimal &a1, const CDecimal &a2,
                    bool e1, bool e2)
{
    if (e1 && e2)
        return r1 * r2 / (a1 * a2);
    if (e1)
        return r1 * a2 / (r2 * a1);
    if (e2)
        return r2 * a1 / (r1 * a2);
    return a1 * a2 / (r1 * r2);
}

using PairFinder = bool (*)(const ListaRighe &, const QString &, const QString &, const QString &,
                            TipoRiga &);

// The scan shared by the exact and the valid-at legs. Exact: candidates are the rows at the
// date, the first leg the candidate itself. Valid at: candidates are the undated rows, the
// first leg the latest row of the candidate's own pair and direction on or before the date.
bool FindLegs(const ListaRighe &rows, const QString &date, const QString &x, const QString &y,
              TipoRiga &leg1, TipoRiga &leg2, bool validAt)
{
    if (x.isEmpty() || y.isEmpty())
        return false;
    const PairFinder find =
        validAt ? &SC::Cambio_Storico_TrovaRigaDivise : &SC::Cambio_TrovaRigaDivise;
    const QString candidateDate = validAt ? QString() : date;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &candidate = rows.At(i);
        if (!candidate.IsCampoEqual(SC::Date, candidateDate))
            continue;
        // The candidate succeeds when the currency at its other end links to y.
        TipoRiga second;
        bool linked = false;
        if (candidate.IsCampoEqual(SC::CurrencyReference, x))
            linked = find(rows, date, y, candidate.GetCampo(SC::Currency), second);
        if (!linked && candidate.IsCampoEqual(SC::Currency, x))
            linked = find(rows, date, y, candidate.GetCampo(SC::CurrencyReference), second);
        if (!linked)
            continue;

        TipoRiga first = candidate;
        if (validAt) {
            TipoRiga latest;
            if (SC::Cambio_Storico_TrovaRigaDiretta(rows, date,
                                                    candidate.GetCampo(SC::CurrencyReference),
                                                    candidate.GetCampo(SC::Currency), latest))
                first = latest;
        }
        SC::Cambio_OrientaRiga(x, first);
        leg1 = first;
        leg2 = second;
        return true;
    }
    return false;
}

bool FindCross(const ListaRighe &rows, const QString &date, const QString &x, const QString &y,
               TipoRiga &out, const CArrotonda &rounding, bool validAt)
{
    if (x.isEmpty() || y.isEmpty())
        return false;
    TipoRiga leg1;
    TipoRiga leg2;
    if (!FindLegs(rows, date, x, y, leg1, leg2, validAt))
        return false;
    return SC::Cambio_CalcolaIncrociato(out, leg1, leg2, x, y, rounding);
}

// Without a rates table a multi-currency accounting has one foreign currency: the second
// currency of its basic data, at its fixed rate. The out row is emptied in every case.
bool SecondCurrencyRow(const ContaDatiBase &data, const QString &currency, TipoRiga &out)
{
    out = TipoRiga();
    if (!data.MultiValuta)
        return false;
    // An accounting without a second currency has no rate to give: an empty code must not
    // come back as a fixed rate without a value.
    if (data.Divisa2.isEmpty() || currency.toUpper() != data.Divisa2)
        return false;
    out.SetCampo(SC::IsFixed, QStringLiteral("1"));
    out.SetCampo(SC::CurrencyReference, data.DivisaBase);
    out.SetCampo(SC::Currency, data.Divisa2);
    out.SetCampo(SC::Multiplier, data.Divisa2_Molt);
    out.SetCampo(SC::Rate, data.Divisa2_Cambio);
    out.SetCampo(SC::RateOpening, data.Divisa2_Cambio);
    return true;
}

} // namespace

bool StoricoCambi::Cambio_NormalizzaRiga(const CArrotonda &rounding, const QString &currency,
                                         TipoRiga &row)
{
    if (!row.IsCampoEqual(Currency, currency) && !row.IsCampoEqual(CurrencyReference, currency))
        return false;
    const QString multiplierText = row.GetCampo(Multiplier);
    if (!multiplierText.isEmpty() && ReadValue(multiplierText).IsSpecial())
        return false;

    if (row.IsCampoEqual(Currency, currency))
        Cambio_OrientaRiga(currency, row);
    const QString oriented = row.GetCampo(Multiplier);
    if (!oriented.isEmpty()) {
        const CDecimal m = ReadValue(oriented).Abs();
        CDecimal rate = ReadValue(row.GetCampo(Rate));
        CDecimal opening = ReadValue(row.GetCampo(RateOpening));
        if (!m.IsZero()) {
            rate /= m;
            opening /= m;
        }
        row.SetCampo(Rate, Write(rate, rounding.method));
        row.SetCampo(RateOpening, Write(opening, rounding.method));
    }
    row.RemoveCampo(Multiplier);
    return true;
}

bool StoricoCambi::Cambio_CalcolaIncrociato(TipoRiga &out, const TipoRiga &leg1,
                                            const TipoRiga &leg2, const QString &x,
                                            const QString &y, const CArrotonda &rounding)
{
    TipoRiga first = leg1;
    if (!Cambio_OrientaRiga(x, first))
        return false;
    const QString z = first.GetCampo(Currency);
    TipoRiga second = leg2;
    if (!Cambio_OrientaRiga(z, second) || !second.IsCampoEqual(Currency, y))
        return false;

    TipoRiga result = first;
    result.SetCampo(CrossCurrency, z);
    TipoRiga perUnit1 = first;
    Cambio_NormalizzaRiga(rounding, z, perUnit1);
    TipoRiga perUnit2 = second;
    Cambio_NormalizzaRiga(rounding, z, perUnit2);
    result.SetCampo(CrossRate1, perUnit1.GetCampo(Rate));
    result.SetCampo(CrossRateOpening1, perUnit1.GetCampo(RateOpening));
    result.SetCampo(CrossRate2, perUnit2.GetCampo(Rate));
    result.SetCampo(CrossRateOpening2, perUnit2.GetCampo(RateOpening));

    result.SetCampo(Currency, y);
    result.RemoveCampo(RateMin);
    result.RemoveCampo(RateMax);
    if (first.GetCampo(IsFixed).isEmpty() || second.GetCampo(IsFixed).isEmpty())
        result.RemoveCampo(IsFixed);

    // Here a zero multiplier stays 0: a leg that says "0 units" states no rate.
    const QString m1Text = first.GetCampo(Multiplier);
    const QString m2Text = second.GetCampo(Multiplier);
    const CDecimal m1 = ReadOrOne(m1Text);
    const CDecimal m2 = ReadOrOne(m2Text);
    const CDecimal a1 = m1.Abs();
    const CDecimal a2 = m2.Abs();

    CDecimal s;
    s.Uno();
    const bool withMultiplier = !m1Text.isEmpty() && !m2Text.isEmpty();
    if (withMultiplier) {
        if (m1.Segno() < 0 && m2.Segno() < 0)
            s.NegativoInPlace();
        const bool same1 = m1.Segno() == s.Segno();
        const bool same2 = m2.Segno() == s.Segno();
        if (same1 && same2)
            s *= (a1 < a2) ? a2 : a1;
        else if (same1)
            s *= a1;
        else if (same2)
            s *= a2;
    }
    const bool e1 = m1.Segno() == s.Segno();
    const bool e2 = m2.Segno() == s.Segno();

    const CDecimal absS = s.Abs();
    const CDecimal rate = CrossValue(ReadOrOne(first.GetCampo(Rate)),
                                     ReadOrOne(second.GetCampo(Rate)), a1, a2, e1, e2) *
                          absS;
    // A zero or non-numeric leg leaves an infinite, undefined or zero rate: no rate at all,
    // which must not come back as a found one.
    if (rate.IsSpecial() || rate.IsZero())
        return false;
    const CDecimal opening = CrossValue(ReadOrOne(first.GetCampo(RateOpening)),
                                        ReadOrOne(second.GetCampo(RateOpening)), a1, a2, e1, e2) *
                             absS;

    if (withMultiplier)
        result.SetCampo(Multiplier, Write(s, rounding.method));
    else
        result.RemoveCampo(Multiplier);
    result.SetCampo(Rate, Write(rate, rounding.method));
    result.SetCampo(RateOpening, Write(opening, rounding.method));
    out = result;
    return true;
}

bool StoricoCambi::Cambio_TrovaRigheIncrociate(const ListaRighe &rows, const QString &date,
                                               const QString &x, const QString &y, TipoRiga &leg1,
                                               TipoRiga &leg2)
{
    return FindLegs(rows, date, x, y, leg1, leg2, false);
}

bool StoricoCambi::Cambio_Storico_TrovaRigheIncrociate(const ListaRighe &rows, const QString &date,
                                                       const QString &x, const QString &y,
                                                       TipoRiga &leg1, TipoRiga &leg2)
{
    return FindLegs(rows, date, x, y, leg1, leg2, true);
}

bool StoricoCambi::Cambio_TrovaCambioIncrociato(const ListaRighe &rows, const QString &date,
                                                const QString &x, const QString &y, TipoRiga &out,
                                                const CArrotonda &rounding)
{
    return FindCross(rows, date, x, y, out, rounding, false);
}

bool StoricoCambi::Cambio_Storico_TrovaCambioIncrociato(const ListaRighe &rows, const QString &date,
                                                        const QString &x, const QString &y,
                                                        TipoRiga &out, const CArrotonda &rounding)
{
    return FindCross(rows, date, x, y, out, rounding, true);
}

bool StoricoCambi::Cambio_TrovaRiga(const ContaDatiBase &datiBaseConta, KDTabDati *tabCambi,
                                    const QString &divisaMov, TipoRiga &laRigaCambio)
{
    if (!tabCambi)
        return SecondCurrencyRow(datiBaseConta, divisaMov, laRigaCambio);
    const ListaRighe &rows = tabCambi->GetRighe();
    const QString &base = datiBaseConta.DivisaBase;
    return Cambio_TrovaRigaDivise(rows, QString(), QString(), divisaMov, laRigaCambio) ||
           Cambio_TrovaRigaDivise(rows, QString(), base, divisaMov, laRigaCambio) ||
           Cambio_TrovaCambioIncrociato(rows, QString(), base, divisaMov, laRigaCambio,
                                        datiBaseConta.DecimaliImportiDivisa);
}

bool StoricoCambi::Cambio_Storico_TrovaRiga(const ContaDatiBase &datiBaseConta, KDTabDati *tabCambi,
                                            const QString &dataMov, const QString &divisaMov,
                                            TipoRiga &laRigaCambioStorico)
{
    if (!tabCambi)
        return SecondCurrencyRow(datiBaseConta, divisaMov, laRigaCambioStorico);
    const ListaRighe &rows = tabCambi->GetRighe();
    const QString &base = datiBaseConta.DivisaBase;
    return Cambio_Storico_TrovaRigaDivise(rows, dataMov, QString(), divisaMov,
                                          laRigaCambioStorico) ||
           Cambio_Storico_TrovaRigaDivise(rows, dataMov, base, divisaMov, laRigaCambioStorico) ||
           Cambio_Storico_TrovaCambioIncrociato(rows, dataMov, base, divisaMov, laRigaCambioStorico,
                                                datiBaseConta.DecimaliImportiDivisa);
}
