#include "calcoloivariga.h"

#include "appextention.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contbase.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "tiporiga.h"

using namespace kiv::col;

namespace {

QString Round(const CDecimal &value, int decimals, int rounding)
{
    return CStringW().SetDecimal(value, CArrotonda(decimals, rounding), false);
}

// Rounded to a whole multiple of the minimum (when it is a positive amount), then to the
// amount decimals.
QString RoundMin(const CDecimal &value, int decimals, int rounding, const QString &minimum)
{
    return CStringW().SetDecimalStep(value, CArrotonda(decimals, rounding), minimum, false);
}

CDecimal Dec(const QString &text)
{
    return CStringW(text).ConvToDecimal();
}

QString Negative(const QString &text)
{
    return CStringW(text).SetNegativo();
}

const CDecimal &Hundred()
{
    static const CDecimal hundred(QStringLiteral("100"));
    return hundred;
}

// 1 + rate / 100 as the VAT on a gross amount divides by it. A book has a handful of rates
// and every VAT row divides by one of them: the last few are kept with the texts they came
// from, which saves a division and two readings per row. The value depends on the text alone.
const CDecimal &GrossDivisor(const QString &rate)
{
    struct Kept
    {
        QString rate;
        CDecimal divisor;
    };
    constexpr int kKept = 8;
    thread_local Kept kept[kKept];
    thread_local int count = 0;
    thread_local int next = 0;
    for (int i = 0; i < count; ++i) {
        if (kept[i].rate == rate)
            return kept[i].divisor;
    }
    CDecimal d;
    d.Uno();
    d += Dec(rate) / Hundred();
    Kept &slot = kept[next];
    next = (next + 1) % kKept;
    count = qMin(count + 1, kKept);
    slot.rate = rate;
    slot.divisor = d;
    return slot.divisor;
}

// The columns written, in the order they are compared and written.
constexpr int kColumns[] = {Transactions::VatRate,
                            Transactions::VatRateEffective,
                            Transactions::VatTaxable,
                            Transactions::VatAmount,
                            Transactions::VatPosted,
                            Transactions::VatNonDeductible,
                            Transactions::VatAccount,
                            Transactions::VatPercentNonDeductible,
                            Transactions::VatAmountType,
                            Transactions::AmountWithVat,
                            Transactions::AmountWithoutVat,
                            Transactions::VatSignNegative,
                            Transactions::VatGreaterThanAmount,
                            Transactions::VatIsDue,
                            Transactions::VatRoundMin,
                            Transactions::VatCommissionCC,
                            Transactions::VatRateOnGross};

constexpr int ColumnBound(bool lowest)
{
    int bound = kColumns[0];
    for (const int column : kColumns)
        bound = lowest ? (column < bound ? column : bound) : (column > bound ? column : bound);
    return bound;
}
constexpr int kFirstColumn = ColumnBound(true);
constexpr int kLastColumn = ColumnBound(false);

} // namespace

CalcoloIvaRiga::CalcoloIvaRiga(ContBase *logic) : m_logic(logic)
{
    const KivCartella *document = logic ? logic->GetDocument() : nullptr;
    if (document) {
        m_decimals = document->GetDatiBase().decimaliImporto;
        m_rounding = document->GetDatiBase().arrotonda;
    }
}

void CalcoloIvaRiga::calcolaCommissioneCC(const QString &amount, const QString &percentage,
                                          QString &net, QString &commission, int decimals,
                                          int rounding)
{
    net = amount;
    commission.clear();
    if (amount.isEmpty() || percentage.isEmpty())
        return;
    const CDecimal p = Dec(percentage);
    if (!(p > CDecimal()))
        return;
    const CDecimal hundred(QStringLiteral("100"));
    CDecimal q;
    q.Uno();
    q -= p / hundred;
    const CDecimal a = Dec(amount);
    const CDecimal gross = q > CDecimal() ? a / q : CDecimal();
    net = Round(gross, decimals, rounding);
    commission = Round(gross - a, decimals, rounding);
}

void CalcoloIvaRiga::calcolaIvaDaImporto(const QString &gross, const QString &rate, QString &vat,
                                         QString &taxable, int decimals, int rounding,
                                         const QString &minimum)
{
    vat.clear();
    taxable = gross;
    if (gross.isEmpty() || rate.isEmpty())
        return;
    CDecimal d = GrossDivisor(rate);
    if (d.IsZero())
        return;
    d.AbsInPlace();
    const CDecimal g = Dec(gross);
    vat = RoundMin(g - g / d, decimals, rounding, minimum);
    taxable = Round(g - Dec(vat), decimals, rounding);
}

void CalcoloIvaRiga::calcolaIvaDaImponibile(const QString &taxable, const QString &rate,
                                            QString &vat, QString &gross, int decimals,
                                            int rounding, const QString &minimum)
{
    vat.clear();
    gross = taxable;
    if (taxable.isEmpty() || rate.isEmpty())
        return;
    const CDecimal f = (Dec(rate) / CDecimal(QStringLiteral("100"))).Abs();
    if (f.IsZero())
        return;
    const CDecimal n = Dec(taxable);
    vat = RoundMin(n * f, decimals, rounding, minimum);
    gross = Round(n + Dec(vat), decimals, rounding);
}

void CalcoloIvaRiga::calcolaImponibileDaIva(const QString &vat, const QString &rate,
                                            QString &taxable, QString &gross, int decimals,
                                            int rounding, const QString &minimum)
{
    taxable.clear();
    gross.clear();
    if (vat.isEmpty() || rate.isEmpty())
        return;
    const CDecimal f = (Dec(rate) / CDecimal(QStringLiteral("100"))).Abs();
    if (f.IsZero())
        return;
    const CDecimal v = Dec(vat);
    taxable = RoundMin(v / f, decimals, rounding, minimum);
    gross = Round(v + Dec(taxable), decimals, rounding);
}

void CalcoloIvaRiga::calcolaIvaContabilizzata(const QString &vat, const QString &nonDeductible,
                                              QString &posted, int decimals, int rounding,
                                              const QString &minimum)
{
    posted = vat;
    if (vat.isEmpty() || nonDeductible.isEmpty())
        return;
    const CDecimal n = Dec(nonDeductible).Abs();
    if (n.IsZero())
        return;
    const CDecimal hundred(QStringLiteral("100"));
    const CDecimal x = Dec(vat) * (hundred - n) / hundred;
    posted = x.IsZero() ? QString() : RoundMin(x, decimals, rounding, minimum);
}

void CalcoloIvaRiga::calcolaPercentualeEffettiva(const QString &onGross, const QString &rate,
                                                 QString &effective)
{
    effective = rate;
    if (onGross.isEmpty() || rate.isEmpty())
        return;
    const CDecimal r = Dec(rate);
    const CDecimal hundred(QStringLiteral("100"));
    if (!(r < hundred) || r <= CDecimal()) {
        effective.clear();
        return;
    }
    effective = (r / (hundred - r) * hundred).ToQString();
}

bool CalcoloIvaRiga::ReadCode(const QString &code, const TipoRiga *row)
{
    KDTabDati *codes = m_logic ? m_logic->GetTabCodiciIva() : nullptr;
    if (!codes || !m_logic->GetDocument())
        return false;
    QString id = ContBase::GetTextNotBracketed(code);
    if (id.isEmpty())
        return false;
    bSegnoMeno = StripMinusSign(id);
    csVatCode = id;
    if (!codes->FindRiga(VatCodes::VatCode, id, nRowCodice)) {
        bCodiceNonTrovato = true;
        return false;
    }
    const ContaDatiBase &data = m_logic->GetDatiBaseConta();
    const auto cell = [&](int column) {
        QString text;
        codes->GetCampo(nRowCodice, column, text);
        return text;
    };
    if (row)
        csCreditCardPercent = row->GetCampo(Transactions::VatPercentCC);
    csVatRate = cell(VatCodes::VatRate);
    csRateOnGross = cell(VatCodes::VatRateOnGross);
    csVatAccount = cell(VatCodes::VatAccount);
    if (csVatAccount.isEmpty())
        csVatAccount = data.ContoIva;
    csIsDue = cell(VatCodes::IsDue);
    bIvaDovuta = !csIsDue.isEmpty();
    csRoundMin = cell(VatCodes::RoundMin);
    if (csRoundMin.isEmpty())
        csRoundMin = data.RoundingIva;
    QString amountType;
    if (row) {
        csVatPercentNonDeductible = row->GetCampo(Transactions::VatPercentNonDeductible);
        amountType = row->GetCampo(Transactions::VatAmountType);
    }
    if (!row || !data.utenteModificaIvaImportoBaseIs)
        amountType = cell(VatCodes::AmountType);
    csVatAmountType = amountType;
    if (!amountType.isEmpty())
        nTipoImporto = CStringW::ToInt(amountType);
    csEffectiveRate = csVatRate;
    if (!csRateOnGross.isEmpty())
        calcolaPercentualeEffettiva(csRateOnGross, csVatRate, csEffectiveRate);
    return true;
}

bool CalcoloIvaRiga::LeggiCodiceIva(const TipoRiga &row)
{
    return ReadCode(row.GetCampo(Transactions::VatCode), &row);
}

bool CalcoloIvaRiga::LeggiCodiceIvaDaCodice(const QString &code)
{
    return ReadCode(code, nullptr);
}

bool CalcoloIvaRiga::CalcolaImporto(const QString &amount)
{
    if (!m_logic)
        return false;
    const int dec = m_decimals;
    const int rnd = m_rounding;
    csAmount = CStringW(amount).SetPositivo();
    const QString &in = csAmount;
    const QString &rate = csEffectiveRate;
    QString gross;
    switch (nTipoImporto) {
    case 0:
        calcolaCommissioneCC(in, csCreditCardPercent, gross, csCommission, dec, rnd);
        calcolaIvaDaImporto(gross, rate, csVatAmount, csVatTaxable, dec, rnd, csRoundMin);
        break;
    case 1:
        csVatTaxable = in;
        calcolaIvaDaImponibile(in, rate, csVatAmount, gross, dec, rnd, csRoundMin);
        break;
    case 2:
        csVatAmount = in;
        calcolaImponibileDaIva(in, rate, csVatTaxable, gross, dec, rnd, csRoundMin);
        break;
    default:
        break;
    }
    // Each amount is read once: the same text reads as the same number.
    const CDecimal inValue = Dec(in);
    const CDecimal vatValue = Dec(csVatAmount);
    if (inValue < vatValue) {
        csVatAmount.clear();
        csVatTaxable.clear();
        bIvaMaggioreImporto = true;
        csVatGreater = QStringLiteral("1");
        return false;
    }
    calcolaIvaContabilizzata(csVatAmount, csVatPercentNonDeductible, csVatPosted, dec, rnd,
                             csRoundMin);
    CStringW nonDeductible(csVatAmount);
    nonDeductible.ImportoSottrai(csVatPosted, CArrotonda(dec, rnd));
    csVatNonDeductible = nonDeductible;

    CDecimal grossValue;
    if (nTipoImporto == 1) {
        csGross = Round(inValue + vatValue, dec, rnd);
        grossValue = Dec(csGross);
    } else if (nTipoImporto == 2) {
        csGross = csVatAmount;
        grossValue = vatValue;
    } else {
        csGross = in;
        grossValue = inValue;
    }
    csGrossMinusPosted = Round(grossValue - Dec(csVatPosted), dec, rnd);

    if (bIvaDovuta != bSegnoMeno) {
        bIvaNegata = true;
        csVatNegated = QStringLiteral("1");
        csVatRate = Negative(csVatRate);
        csVatAmount = Negative(csVatAmount);
        csVatPosted = Negative(csVatPosted);
        csVatNonDeductible = Negative(csVatNonDeductible);
    }
    csVatRateEffective = csVatRate;
    if (!csVatAmount.isEmpty() && !csVatTaxable.isEmpty()) {
        csVatRateEffective = Round(Dec(csVatAmount) / Dec(csVatTaxable) * Hundred(), 2, rnd);
    }
    if (bSegnoMeno)
        csVatTaxable = Negative(csVatTaxable);
    return true;
}

bool CalcoloIvaRiga::Calcola(TipoRiga &row, const QString &amount)
{
    if (LeggiCodiceIva(row) && CalcolaImporto(amount)) {
        ScriviColonne(row);
        return true;
    }
    if (bIvaMaggioreImporto)
        csVatGreater = QStringLiteral("1");
    CancellaColonne(row);
    return false;
}

bool CalcoloIvaRiga::ScriviColonne(TipoRiga &row)
{
    const QString *values[] = {&csVatRate,          &csVatRateEffective,
                               &csVatTaxable,       &csVatAmount,
                               &csVatPosted,        &csVatNonDeductible,
                               &csVatAccount,       &csVatPercentNonDeductible,
                               &csVatAmountType,    &csGross,
                               &csGrossMinusPosted, &csVatNegated,
                               &csVatGreater,       &csIsDue,
                               &csRoundMin,         &csCommission,
                               &csRateOnGross};
    static_assert(sizeof(values) / sizeof(values[0]) == sizeof(kColumns) / sizeof(kColumns[0]),
                  "one value per column");
    bool differs = false;
    for (std::size_t i = 0; i < sizeof(kColumns) / sizeof(kColumns[0]) && !differs; ++i)
        differs = row.GetCampo(kColumns[i]) != *values[i];
    bRigaModificata = differs;
    if (!differs)
        return false;
    for (std::size_t i = 0; i < sizeof(kColumns) / sizeof(kColumns[0]); ++i) {
        if (values[i]->isEmpty())
            row.RemoveCampo(kColumns[i]);
        else
            row.SetCampo(kColumns[i], *values[i]);
    }
    return true;
}

bool CalcoloIvaRiga::CancellaColonne(TipoRiga &row)
{
    // The percentage and the amount type are the user's input where the user may set the
    // amount type per transaction: they stay while the row has a VAT code.
    const bool userType = m_logic && m_logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs;
    const bool withoutCode = row.GetCampo(Transactions::VatCode).isEmpty();
    const bool clearType = !userType || withoutCode;
    const bool clearPercentage = userType && withoutCode;
    bool holds = row.GetCampo(Transactions::VatGreaterThanAmount) != csVatGreater;
    // Most rows have no VAT at all: one look at the range of the VAT columns tells so, before
    // each column is looked up.
    const bool anyVatColumn =
        row.CampiValori().HasValueBetween(kFirstColumn, kLastColumn) ||
        row.CampiSecondari().HasValueBetween(kFirstColumn, kLastColumn);
    for (const int column : kColumns) {
        if (!anyVatColumn)
            break;
        if (holds)
            break;
        if (column == Transactions::VatGreaterThanAmount ||
            (column == Transactions::VatAmountType && !clearType) ||
            (column == Transactions::VatPercentNonDeductible && !clearPercentage))
            continue;
        holds = row.HasCampo(column);
    }
    bRigaModificata = holds;
    if (!holds)
        return false;
    for (const int column :
         {Transactions::VatRate, Transactions::VatRateEffective, Transactions::VatTaxable,
          Transactions::VatAmount, Transactions::VatCommissionCC, Transactions::VatAccount,
          Transactions::VatSignNegative})
        row.RemoveCampo(column);
    if (clearType)
        row.RemoveCampo(Transactions::VatAmountType);
    if (clearPercentage)
        row.RemoveCampo(Transactions::VatPercentNonDeductible);
    if (csVatGreater.isEmpty())
        row.RemoveCampo(Transactions::VatGreaterThanAmount);
    else
        row.SetCampo(Transactions::VatGreaterThanAmount, csVatGreater);
    // The non-deductible VAT goes with the VAT it was part of: left alone it would still be
    // reported for a row that has no VAT any more.
    for (const int column :
         {Transactions::VatPosted, Transactions::VatNonDeductible, Transactions::VatIsDue,
          Transactions::VatRoundMin, Transactions::VatRateOnGross, Transactions::AmountWithVat,
          Transactions::AmountWithoutVat})
        row.RemoveCampo(column);
    return true;
}
