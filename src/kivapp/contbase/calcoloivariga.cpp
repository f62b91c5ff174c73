#include "calcoloivariga.h"

#include "appextention.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "columnids.h"
#include "contbase.h"
#include "keptlast.h"
#include "cstringw.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "rowcolumns.h"
#include "tiporiga.h"

#include <array>
#include <iterator>
#include <limits>
#include <utility>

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
    thread_local kiv::KeptLast<QString, CDecimal, 8> kept;
    if (const CDecimal *divisor = kept.Find(rate))
        return *divisor;
    CDecimal d;
    d.Uno();
    d += Dec(rate) / Hundred();
    return kept.Keep(rate, d);
}

// ---- Amounts in whole units ----------------------------------------------------------------
//
// The VAT of a row from its gross amount divides by 1 + rate / 100 at 34 digits and rounds
// the result to the amount decimals. For the usual texts (digits, a point, digits) that
// rounding falls on the same unit as rounding the exact fraction: a fraction with denominator
// D that is not a rounding boundary lies at least 1 / (2 * 10^(decimals + 2) * D) from every
// boundary, far beyond the error of a 34-digit quotient for the magnitudes allowed below,
// and one that is a boundary has few enough digits for the division to be exact. So those
// rows are computed on integers, a few instructions instead of two decimal divisions; every
// other text, and every larger amount, goes the decimal way.

using Units = unsigned __int128;

// Products below this keep the error of a 34-digit quotient under a millionth of the
// smallest distance to a rounding boundary (see above).
constexpr Units kExactLimit = Units(10000000000ULL) * Units(1000000000000ULL); // 10^22
constexpr int kMaxUnitDecimals = 6;

constexpr Units PowerOfTen(int n)
{
    Units value = 1;
    for (int i = 0; i < n; ++i)
        value *= 10;
    return value;
}

// The usual amount text as its digits and its count of decimals, as the decimal reader
// takes it.
bool ReadUnits(const QString &text, quint64 &units, int &decimals, bool &negative)
{
    return ReadPlainAmountText(text, units, decimals, negative);
}

Units DivideRounded(Units numerator, Units denominator, bool halfEven)
{
    if (denominator == 1)
        return numerator;
    constexpr Units kWide = Units(std::numeric_limits<quint64>::max());
    if (numerator <= kWide && denominator <= kWide) {
        // The usual sizes: one 64-bit division instead of the 128-bit library routine.
        const quint64 n = quint64(numerator);
        const quint64 d = quint64(denominator);
        quint64 quotient = n / d;
        const quint64 rest = n % d;
        // rest < d, so comparing rest with d - rest needs no doubling that could overflow.
        if (rest > d - rest || (rest == d - rest && (!halfEven || (quotient & 1) != 0)))
            ++quotient;
        return quotient;
    }
    Units quotient = numerator / denominator;
    const Units rest = numerator % denominator;
    const Units other = denominator - rest;
    if (rest > other || (rest == other && (!halfEven || (quotient & 1) != 0)))
        ++quotient;
    return quotient;
}

// numerator / denominator (not negative) rounded to a whole unit as CDecimal rounds by the
// method: the older methods round half-even to two more decimals first; an unknown method
// rounds half-even.
Units RoundUnits(Units numerator, Units denominator, int method)
{
    switch (method) {
    case CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4:
    case CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4:
        return DivideRounded(DivideRounded(numerator * 100, denominator, true), 100,
                             method == CArrotonda::ARROT_HALF_EVEN_COMPATIBILITYV4);
    case CArrotonda::ARROT_HALF_UP:
        return DivideRounded(numerator, denominator, false);
    default:
        return DivideRounded(numerator, denominator, true);
    }
}

// The text CDecimal writes for units of 10^-decimals (decimals at most six): empty for zero.
QString UnitsText(Units units, int decimals, bool negative)
{
    if (units == 0)
        return QString();
    // Written backwards into the end of the buffer; 128 bits have at most 39 digits.
    QChar text[48];
    int first = int(std::size(text));
    int written = 0;
    const auto put = [&](unsigned digit) {
        if (written == decimals && decimals > 0)
            text[--first] = QLatin1Char('.');
        text[--first] = QLatin1Char(char('0' + digit));
        ++written;
    };
    // The usual amounts fit 64 bits, whose division by ten is a multiplication.
    while (units > Units(std::numeric_limits<quint64>::max())) {
        put(unsigned(units % 10));
        units /= 10;
    }
    for (quint64 rest = quint64(units); rest != 0; rest /= 10)
        put(unsigned(rest % 10));
    while (written <= decimals)
        put(0);
    if (negative)
        text[--first] = QLatin1Char('-');
    return QString(text + first, int(std::size(text)) - first);
}

// The VAT contained in a gross amount, and the taxable rest, rounded to the decimals; false
// when the texts or the sizes are not the ones proven alike to the decimal way.
bool VatFromGrossUnits(const QString &gross, const QString &rate, QString &vat, QString &taxable,
                       int decimals, int rounding)
{
    quint64 grossUnits = 0;
    quint64 rateUnits = 0;
    int grossDecimals = 0;
    int rateDecimals = 0;
    bool grossNegative = false;
    bool rateNegative = false;
    if (decimals < 0 || decimals > kMaxUnitDecimals ||
        !ReadUnits(gross, grossUnits, grossDecimals, grossNegative) || grossNegative ||
        !ReadUnits(rate, rateUnits, rateDecimals, rateNegative) || rateNegative ||
        rateUnits == 0 || grossDecimals > kMaxUnitDecimals || rateDecimals > kMaxUnitDecimals)
        return false;
    // gross * rate / (100 + rate), with rate = rateUnits / 10^rateDecimals.
    const Units divisor = Units(100) * PowerOfTen(rateDecimals) + rateUnits;
    if (Units(grossUnits) * divisor >= kExactLimit)
        return false;
    const Units vatUnits = RoundUnits(Units(grossUnits) * rateUnits * PowerOfTen(decimals),
                                      PowerOfTen(grossDecimals) * divisor, rounding);
    // gross - vat at the finer of the two scales, rounded to the decimals; the VAT rounded up
    // may exceed a tiny gross amount.
    const int scale = qMax(grossDecimals, decimals);
    const Units grossScaled = Units(grossUnits) * PowerOfTen(scale - grossDecimals);
    const Units vatScaled = vatUnits * PowerOfTen(scale - decimals);
    const bool negative = vatScaled > grossScaled;
    const Units difference = negative ? vatScaled - grossScaled : grossScaled - vatScaled;
    vat = UnitsText(vatUnits, decimals, false);
    taxable = UnitsText(RoundUnits(difference, PowerOfTen(scale - decimals), rounding), decimals,
                        negative);
    return true;
}

// VAT / taxable * 100 rounded to two decimals; false as above.
bool RatePercentUnits(const QString &vat, const QString &taxable, QString &effective, int rounding)
{
    quint64 vatUnits = 0;
    quint64 taxableUnits = 0;
    int vatDecimals = 0;
    int taxableDecimals = 0;
    bool vatNegative = false;
    bool taxableNegative = false;
    if (!ReadUnits(vat, vatUnits, vatDecimals, vatNegative) ||
        !ReadUnits(taxable, taxableUnits, taxableDecimals, taxableNegative) ||
        taxableUnits == 0 || vatDecimals > kMaxUnitDecimals ||
        taxableDecimals > kMaxUnitDecimals)
        return false;
    const Units numerator = Units(vatUnits) * PowerOfTen(taxableDecimals);
    if (numerator >= kExactLimit)
        return false;
    // Both roundings are symmetric about zero: the magnitude rounds, the sign follows.
    effective = UnitsText(RoundUnits(numerator * 10000, Units(taxableUnits) *
                                                            PowerOfTen(vatDecimals),
                                     rounding),
                          2, vatNegative != taxableNegative);
    return true;
}

// a - b (a + b with sum) rounded to the decimals; false as above.
bool DifferenceUnits(const QString &a, const QString &b, QString &difference, int decimals,
                     int rounding, bool sum = false)
{
    quint64 aUnits = 0;
    quint64 bUnits = 0;
    int aDecimals = 0;
    int bDecimals = 0;
    bool aNegative = false;
    bool bNegative = false;
    if (decimals < 0 || decimals > kMaxUnitDecimals)
        return false;
    if (a.isEmpty())
        aUnits = 0;
    else if (!ReadUnits(a, aUnits, aDecimals, aNegative) || aDecimals > kMaxUnitDecimals)
        return false;
    if (b.isEmpty())
        bUnits = 0;
    else if (!ReadUnits(b, bUnits, bDecimals, bNegative) || bDecimals > kMaxUnitDecimals)
        return false;
    const int scale = qMax(qMax(aDecimals, bDecimals), decimals);
    using Signed = __int128;
    const Signed aScaled = Signed(Units(aUnits) * PowerOfTen(scale - aDecimals));
    const Signed bScaled = Signed(Units(bUnits) * PowerOfTen(scale - bDecimals));
    const Signed bSigned = bNegative != sum ? -bScaled : bScaled;
    const Signed exact = (aNegative ? -aScaled : aScaled) - bSigned;
    const bool negative = exact < 0;
    difference = UnitsText(RoundUnits(Units(negative ? -exact : exact),
                                      PowerOfTen(scale - decimals), rounding),
                           decimals, negative);
    return true;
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
template <std::size_t... I> std::array<int, sizeof...(I)> ColumnArray(std::index_sequence<I...>)
{
    return {{kColumns[I]...}};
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
    if (minimum.isEmpty() && VatFromGrossUnits(gross, rate, vat, taxable, decimals, rounding))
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

void CalcoloIvaRiga::calcolaDifferenza(const QString &amount, const QString &less,
                                       QString &difference, int decimals, int rounding)
{
    if (!DifferenceUnits(amount, less, difference, decimals, rounding))
        difference = Round(Dec(amount) - Dec(less), decimals, rounding);
}

void CalcoloIvaRiga::calcolaSomma(const QString &amount, const QString &plus, QString &sum,
                                  int decimals, int rounding)
{
    if (!DifferenceUnits(amount, plus, sum, decimals, rounding, true))
        sum = Round(Dec(amount) + Dec(plus), decimals, rounding);
}

void CalcoloIvaRiga::calcolaPercentualeRisultante(const QString &vat, const QString &taxable,
                                                  QString &percentage, int rounding)
{
    if (!RatePercentUnits(vat, taxable, percentage, rounding))
        percentage = Round(Dec(vat) / Dec(taxable) * Hundred(), 2, rounding);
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
    // The code's cells and the row's in one walk over each.
    enum CodeColumn
    {
        KRate,
        KRateOnGross,
        KAccount,
        KIsDue,
        KRoundMin,
        KAmountType,
        KCount
    };
    static const kiv::RowColumns<KCount> codeColumns(
        {VatCodes::VatRate, VatCodes::VatRateOnGross, VatCodes::VatAccount, VatCodes::IsDue,
         VatCodes::RoundMin, VatCodes::AmountType});
    static const ContCampo noCells;
    const ListaRighe &codeRows = codes->GetRighe();
    std::array<const QString *, KCount> held;
    codeColumns.Read(codeRows.IsValidIndex(nRowCodice) ? codeRows.At(nRowCodice).CampiValori()
                                                       : noCells,
                     held);
    enum RowColumn
    {
        RPercentCC,
        RPercentNonDeductible,
        RAmountType,
        RCount
    };
    static const kiv::RowColumns<RCount> rowColumns(
        {Transactions::VatPercentCC, Transactions::VatPercentNonDeductible,
         Transactions::VatAmountType});
    std::array<const QString *, RCount> own;
    rowColumns.Read(row ? row->CampiValori() : noCells, own);
    if (row)
        csCreditCardPercent = *own[RPercentCC];
    csVatRate = *held[KRate];
    csRateOnGross = *held[KRateOnGross];
    csVatAccount = *held[KAccount];
    if (csVatAccount.isEmpty())
        csVatAccount = data.ContoIva;
    csIsDue = *held[KIsDue];
    bIvaDovuta = !csIsDue.isEmpty();
    csRoundMin = *held[KRoundMin];
    if (csRoundMin.isEmpty())
        csRoundMin = data.RoundingIva;
    QString amountType;
    if (row) {
        csVatPercentNonDeductible = *own[RPercentNonDeductible];
        amountType = *own[RAmountType];
    }
    if (!row || !data.utenteModificaIvaImportoBaseIs)
        amountType = *held[KAmountType];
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

    if (nTipoImporto == 1)
        csGross = Round(inValue + vatValue, dec, rnd);
    else if (nTipoImporto == 2)
        csGross = csVatAmount;
    else
        csGross = in;
    calcolaDifferenza(csGross, csVatPosted, csGrossMinusPosted, dec, rnd);

    if (bIvaDovuta != bSegnoMeno) {
        bIvaNegata = true;
        csVatNegated = QStringLiteral("1");
        csVatRate = Negative(csVatRate);
        // The posted VAT is most often the very text of the VAT: one negation serves both.
        const bool postedIsVat = csVatPosted.constData() == csVatAmount.constData() &&
                                 csVatPosted.size() == csVatAmount.size();
        csVatAmount = Negative(csVatAmount);
        csVatPosted = postedIsVat ? csVatAmount : Negative(csVatPosted);
        csVatNonDeductible = Negative(csVatNonDeductible);
    }
    csVatRateEffective = csVatRate;
    if (!csVatAmount.isEmpty() && !csVatTaxable.isEmpty())
        calcolaPercentualeRisultante(csVatAmount, csVatTaxable, csVatRateEffective, rnd);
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
    // The held values in one walk over the row's cells.
    constexpr std::size_t kCount = sizeof(kColumns) / sizeof(kColumns[0]);
    static const kiv::RowColumns<kCount> columns(ColumnArray(std::make_index_sequence<kCount>()));
    std::array<const QString *, kCount> held;
    columns.Read(row.CampiValori(), held);
    bool differs = false;
    for (std::size_t i = 0; i < kCount && !differs; ++i)
        differs = *held[i] != *values[i];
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
    // Most rows have no VAT at all: one look at the range of the VAT columns tells so, before
    // each column is looked up. Such a row holds no VAT-above-amount mark either.
    const bool anyVatColumn =
        row.CampiValori().HasValueBetween(kFirstColumn, kLastColumn) ||
        row.CampiSecondari().HasValueBetween(kFirstColumn, kLastColumn);
    if (!anyVatColumn && csVatGreater.isEmpty()) {
        bRigaModificata = false;
        return false;
    }
    const bool userType = m_logic && m_logic->GetDatiBaseConta().utenteModificaIvaImportoBaseIs;
    const bool withoutCode = row.GetCampo(Transactions::VatCode).isEmpty();
    const bool clearType = !userType || withoutCode;
    const bool clearPercentage = userType && withoutCode;
    bool holds = row.GetCampo(Transactions::VatGreaterThanAmount) != csVatGreater;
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
