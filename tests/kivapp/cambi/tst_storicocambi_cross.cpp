// Cross rates through a third currency and the rate of a transaction currency: the worked
// readings of the computation, the legs found at a date and valid at a date, the fixed-rate
// and limit fields, the order of the three steps, the accounting without a rates table, the
// argument order of the lookup by date, and legs that give no rate.
#include "kivtest.h"

#include "carrotonda.h"
#include "cdecimal.h"
#include "contadatibase.h"
#include "kdtabdati.h"
#include "ratefixture.h"
#include "storicocambi.h"

#include <QTest>

#include <memory>

namespace {

using SC = StoricoCambi;

// Constructing a QString from QStringLiteral data needs no allocation, and the same objects serve
// as expected values and as arguments in all the tests.
const QString CHF = QStringLiteral("CHF");
const QString EUR = QStringLiteral("EUR");
const QString USD = QStringLiteral("USD");
// Dates are texts of year, month and day, so plain string comparison orders them in time. An empty
// text sorts before every date and stands for an undated row.
const QString D1 = QStringLiteral("20240131");

// Amounts of the accounting in whole cents: a cross rate must not be rounded to them.
ContaDatiBase Accounting(const QString &base)
{
    ContaDatiBase data;
    data.MultiValuta = true;
    data.DivisaBase = base;
    data.DecimaliImportiDivisa = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return data;
}

// The caller owns the table and must keep it alive during the lookup, because the functions under
// test get only a raw pointer.
std::unique_ptr<KDTabDati> TableOf(const ListaRighe &rows)
{
    auto table = std::make_unique<KDTabDati>(nullptr, kiv::tab::ExchangeRates);
    table->SetRighe(rows);
    return table;
}

// Compares a field as a number, so a check does not depend on how many decimals the text was
// written with. Checks that use GetCampo directly pin the exact text instead.
CDecimal Value(const TipoRiga &row, int column)
{
    return CDecimal(row.GetCampo(column));
}

CDecimal Dec(const char *text)
{
    return CDecimal(QString::fromLatin1(text));
}

// Two decimals are right for a converted amount but far too coarse for a rate. Passing this to the
// cross computation and still expecting 0.0063 shows that the rate does not take its precision
// from here.
const CArrotonda HalfUp(2, CArrotonda::ARROT_HALF_UP);

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with the one of
// the same name ending in _data, which supplies its rows. Renaming one of a pair without the other
// breaks the link.
class TestStoricoCambiCross : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }

    void transactionCurrencyThroughCross();
    void workedReadings_data();
    void workedReadings();
    void perUnitFields();
    void fixedAndLimits_data();
    void fixedAndLimits();
    void crossValidAtDate_data();
    void crossValidAtDate();
    void historicWithoutDateIsCurrent();
    void stepsInOrder();
    void emptyCurrencyIsIdentity();
    void withoutRatesTable_data();
    void withoutRatesTable();
    void storicoArgumentOrder();
    void crossArgumentOrder();
    void legsGivingNoRate_data();
    void legsGivingNoRate();
    void normalisation_data();
    void normalisation();
};

// No row links USD to the base CHF directly, so the lookup has to go through EUR, the currency
// both rows share.
void TestStoricoCambiCross::transactionCurrencyThroughCross()
{
    // 1 EUR = 0.95 CHF, 1 USD = 0.9 EUR: 1 USD = 0.855 CHF.
    const auto table = TableOf(Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Des("Euro"),
                                     RateRow().Cur("USD").Ref("EUR").Rate("0.9")}));
    const ContaDatiBase data = Accounting(CHF);
    TipoRiga out;
    QVERIFY(SC::Cambio_TrovaRiga(data, table.get(), USD, out));
    QCOMPARE(out.GetCampo(SC::Currency), USD);
    QCOMPARE(out.GetCampo(SC::CurrencyReference), CHF);
    QCOMPARE(out.GetCampo(SC::CrossCurrency), EUR);
    QCOMPARE(Value(out, SC::Rate), Dec("0.855"));
    // Neither leg has a Multiplier and the result is stated for 1 USD, so the field has to be
    // absent, not merely 1. The message prints the value if one turns up.
    QVERIFY2(!out.HasCampo(SC::Multiplier), qPrintable(out.GetCampo(SC::Multiplier)));
    // The rest is the first leg's.
    QCOMPARE(out.GetCampo(SC::Description), QStringLiteral("Euro"));

    // The converted amount comes out of the cross row like out of any other.
    QString chf;
    // 1000 USD x 0.855 = 855, written with the two decimals of HalfUp.
    QVERIFY(SC::Cambio_ConvertiInRiferimento(HalfUp, out, QStringLiteral("1000"), chf));
    QCOMPARE(chf, QStringLiteral("855.00"));

    // EUR has its own row against the base. That row must come back exactly as stored, with none
    // of the cross fields added.
    TipoRiga euro;
    QVERIFY(SC::Cambio_TrovaRiga(data, table.get(), EUR, euro));
    QCOMPARE(Fields(euro), RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Des("Euro").Fields());
}

// A positive Multiplier M means that M units of Currency are worth Rate units of
// CurrencyReference. A negative one means that |M| units of the reference are worth Rate units of
// Currency. A missing one counts as 1.
void TestStoricoCambiCross::workedReadings_data()
{
    // A test row must be streamed with the exact type of its column. That is why a RateRow is
    // converted to TipoRiga explicitly in the rows below.
    QTest::addColumn<TipoRiga>("leg1");
    QTest::addColumn<TipoRiga>("leg2");
    QTest::addColumn<QString>("multiplier"); // empty: no Multiplier field
    QTest::addColumn<QString>("rate");
    // X = CHF, Z = EUR, Y = JPY.
    const TipoRiga z09x = RateRow().Cur("EUR").Ref("CHF").Rate("0.9").Mult("1");
    // Per unit the rate is 0.9 x 0.7 / (1 x 100) = 0.0063. It is then scaled by the larger
    // multiplier, 100, which gives 0.63 for 100 Y.
    QTest::newRow("1 Z = 0.9 X, 100 Y = 0.7 Z: 100 Y = 0.63 X")
        << z09x << TipoRiga(RateRow().Cur("JPY").Ref("EUR").Rate("0.7").Mult("100"))
        << QStringLiteral("100") << QStringLiteral("0.63");
    // The numbers are those of the row above, but one leg lacks the Multiplier text. The result
    // then stays per unit, at 0.0063, and has no Multiplier field.
    QTest::newRow("first leg without Multiplier text: 1 Y = 0.0063 X")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.9"))
        << TipoRiga(RateRow().Cur("JPY").Ref("EUR").Rate("0.7").Mult("100")) << QString()
        << QStringLiteral("0.0063");
    // The second leg says 1 EUR = 200 JPY, so it divides: 0.9 / 200 = 0.0045. The multiplier of
    // the result is positive again, because the result is stated from the side of Y.
    QTest::newRow("1 Z = 200 Y stated inversely: 1 Y = 0.0045 X")
        << z09x << TipoRiga(RateRow().Cur("JPY").Ref("EUR").Rate("200").Mult("-1"))
        << QStringLiteral("1") << QStringLiteral("0.0045");
    // The same statements written from the other side: orientation gives the same legs.
    QTest::newRow("first leg stored the other way round")
        << TipoRiga(RateRow().Cur("CHF").Ref("EUR").Rate("0.9").Mult("-1"))
        << TipoRiga(RateRow().Cur("JPY").Ref("EUR").Rate("0.7").Mult("100"))
        << QStringLiteral("100") << QStringLiteral("0.63");
    // Turning a row round swaps its two currencies and flips the sign of its multiplier, so this
    // leg becomes the JPY against EUR row with 200 and -1 used above.
    QTest::newRow("second leg stored the other way round: 1 Y = 0.0045 X")
        << z09x << TipoRiga(RateRow().Cur("EUR").Ref("JPY").Rate("200").Mult("1"))
        << QStringLiteral("1") << QStringLiteral("0.0045");
    // Both legs inverse (1 X = 0.5 Z, 100 Z = 2 Y): S = -1 × max(1, 100) = -100,
    // V = 0.5 × 2 / (1 × 100) = 0.01, Rate = 0.01 × 100: 100 X = 1 Y.
    QTest::newRow("both legs inverse: -100, 1")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.5").Mult("-1"))
        << TipoRiga(RateRow().Cur("JPY").Ref("EUR").Rate("2").Mult("-100"))
        << QStringLiteral("-100") << QStringLiteral("1");
}

void TestStoricoCambiCross::workedReadings()
{
    QFETCH(TipoRiga, leg1);
    QFETCH(TipoRiga, leg2);
    QFETCH(QString, multiplier);
    QFETCH(QString, rate);
    const QString jpy = QStringLiteral("JPY");

    TipoRiga out;
    // The legs go in as the data row wrote them, some the other way round, so the computation has
    // to orient them itself. The first leg must contain X and the second Y.
    QVERIFY(SC::Cambio_CalcolaIncrociato(out, leg1, leg2, CHF, jpy, HalfUp));
    QCOMPARE(out.GetCampo(SC::Currency), jpy);
    QCOMPARE(out.GetCampo(SC::CurrencyReference), CHF);
    QCOMPARE(out.GetCampo(SC::CrossCurrency), EUR);
    QCOMPARE(Value(out, SC::Rate), CDecimal(rate));
    if (multiplier.isEmpty())
        QVERIFY(!out.HasCampo(SC::Multiplier));
    else
        QCOMPARE(Value(out, SC::Multiplier), CDecimal(multiplier));

    // Found in a table, at a date, the same legs give the same row.
    TipoRiga dated1 = leg1;
    // The legs are copied before they are dated, because the computation above has to work on
    // undated ones.
    dated1.SetCampo(SC::Date, D1);
    TipoRiga dated2 = leg2;
    dated2.SetCampo(SC::Date, D1);
    // The second leg is put first on purpose: the legs must be found by their currencies, not by
    // their position in the list.
    const ListaRighe rows = Rows({dated2, dated1});
    TipoRiga found;
    QVERIFY(SC::Cambio_TrovaCambioIncrociato(rows, D1, CHF, jpy, found, HalfUp));
    QCOMPARE(Value(found, SC::Rate), CDecimal(rate));
    QCOMPARE(found.GetCampo(SC::Date), D1);
    // Both rows are dated, so a search without a date must not pick them up.
    QVERIFY(!SC::Cambio_TrovaCambioIncrociato(rows, QString(), CHF, jpy, found, HalfUp));
}

// The cross row also records each leg's own rate, already divided by that leg's multiplier, next
// to the combined rate.
void TestStoricoCambiCross::perUnitFields()
{
    // 1 Z = 0.9 X (opening 0.8), 100 Y = 0.7 Z (opening 0.6).
    const TipoRiga leg1 = RateRow().Cur("EUR").Ref("CHF").Rate("0.9").Opening("0.8").Mult("1");
    const TipoRiga leg2 = RateRow().Cur("JPY").Ref("EUR").Rate("0.7").Opening("0.6").Mult("100");
    TipoRiga out;
    QVERIFY(SC::Cambio_CalcolaIncrociato(out, leg1, leg2, CHF, QStringLiteral("JPY"), HalfUp));
    QCOMPARE(Value(out, SC::CrossRate1), Dec("0.9"));
    QCOMPARE(Value(out, SC::CrossRateOpening1), Dec("0.8"));
    // The second leg is stated for 100 JPY, so its unit rate is 0.7 / 100 = 0.007, and its opening
    // rate 0.6 / 100 = 0.006.
    QCOMPARE(Value(out, SC::CrossRate2), Dec("0.007"));
    QCOMPARE(Value(out, SC::CrossRateOpening2), Dec("0.006"));
    // Opening: 0.8 × 0.6 / 100 × 100.
    QCOMPARE(Value(out, SC::RateOpening), Dec("0.48"));
    // The legs given are not changed.
    QCOMPARE(Fields(leg1),
             RateRow().Cur("EUR").Ref("CHF").Rate("0.9").Opening("0.8").Mult("1").Fields());
}

// A product of two rates is fixed only if neither factor can move, so the flag survives only when
// both legs carry it.
void TestStoricoCambiCross::fixedAndLimits_data()
{
    QTest::addColumn<bool>("fixed1");
    QTest::addColumn<bool>("fixed2");
    QTest::newRow("both fixed: kept") << true << true;
    QTest::newRow("first only: dropped") << true << false;
    QTest::newRow("second only: dropped") << false << true;
    QTest::newRow("neither") << false << false;
}

void TestStoricoCambiCross::fixedAndLimits()
{
    QFETCH(bool, fixed1);
    QFETCH(bool, fixed2);
    RateRow leg1 = RateRow().Cur("EUR").Ref("CHF").Rate("0.95");
    // The limits are set on the first leg because the result takes its remaining fields from that
    // leg. Limits on EUR against CHF say nothing about USD against CHF, so they must not come
    // along.
    leg1.Set(SC::RateMin, "0.9").Set(SC::RateMax, "1.0");
    RateRow leg2 = RateRow().Cur("USD").Ref("EUR").Rate("0.9");
    if (fixed1)
        leg1.Fixed();
    if (fixed2)
        leg2.Fixed();
    TipoRiga out;
    QVERIFY(SC::Cambio_CalcolaIncrociato(out, leg1, leg2, CHF, USD, HalfUp));
    // A field that is not set reads as an empty text, which is what the three rows without two
    // fixed legs expect.
    QCOMPARE(out.GetCampo(SC::IsFixed), fixed1 && fixed2 ? QStringLiteral("1") : QString());
    QVERIFY(!out.HasCampo(SC::RateMin));
    QVERIFY(!out.HasCampo(SC::RateMax));
}

// A date picks the latest rows that are not after it, and undated rows serve when there are none.
void TestStoricoCambiCross::crossValidAtDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rate");
    QTest::newRow("before the dated rows: undated legs, 0.95 x 0.9")
        << QStringLiteral("20231231") << QStringLiteral("0.855");
    QTest::newRow("at D1: dated legs, 0.96 x 0.8") << D1 << QStringLiteral("0.768");
    QTest::newRow("after D1: dated legs") << QStringLiteral("20240301") << QStringLiteral("0.768");
    QTest::newRow("no date: undated legs") << QString() << QStringLiteral("0.855");
}

void TestStoricoCambiCross::crossValidAtDate()
{
    QFETCH(QString, date);
    QFETCH(QString, rate);
    // The dated USD leg is stored as 1 EUR = 1.25 USD, so it divides: 0.96 / 1.25 = 0.768. The
    // undated legs multiply: 0.95 x 0.9 = 0.855.
    const auto table = TableOf(Rows(
        {RateRow().Cur("EUR").Ref("CHF").Rate("0.95"), RateRow().Cur("USD").Ref("EUR").Rate("0.9"),
         RateRow().Cur("EUR").Ref("CHF").Rate("0.96").Date("20240131"),
         RateRow().Cur("EUR").Ref("USD").Rate("1.25").Date("20240131")}));
    TipoRiga out;
    QVERIFY(SC::Cambio_Storico_TrovaRiga(Accounting(CHF), table.get(), date, USD, out));
    QCOMPARE(out.GetCampo(SC::Currency), USD);
    QCOMPARE(out.GetCampo(SC::CurrencyReference), CHF);
    QCOMPARE(Value(out, SC::Rate), CDecimal(rate));

    TipoRiga leg1;
    TipoRiga leg2;
    // The rate alone would not show which rows were used, so the first leg is fetched as well and
    // its date checked.
    QVERIFY(SC::Cambio_Storico_TrovaRigheIncrociate(table->GetRighe(), date, CHF, USD, leg1, leg2));
    QCOMPARE(leg1.GetCampo(SC::Currency), EUR);
    QCOMPARE(leg1.GetCampo(SC::CurrencyReference), CHF);
    // The empty date also compares as smaller than D1, so one condition covers both cases that
    // expect the undated leg.
    QCOMPARE(leg1.GetCampo(SC::Date), date < D1 ? QString() : D1);
}

// The historic lookup without a date must act exactly like the current one, in what it finds and
// also in what it leaves in the output row.
void TestStoricoCambiCross::historicWithoutDateIsCurrent()
{
    const auto table = TableOf(
        Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
              RateRow().Cur("USD").Ref("EUR").Rate("0.9"), RateRow().Cur("GBP").Ref("").Rate("1.1"),
              RateRow().Cur("CHF").Ref("JPY").Rate("160").Mult("-1000"),
              RateRow().Cur("EUR").Ref("CHF").Rate("0.97").Date("20240131")}));
    const ContaDatiBase data = Accounting(CHF);
    // The codes cover a direct row, a cross rate, a row without reference, a row stored the other
    // way round, the base itself, the empty code and an unknown one.
    for (const char *code : {"EUR", "USD", "GBP", "JPY", "CHF", "", "XXX"}) {
        const QString currency = QString::fromLatin1(code);
        // Both output rows start with the same content. A lookup that clears its row on failure
        // while the other leaves it alone is then caught by the comparison of fields.
        TipoRiga current = RateRow().Des("untouched");
        TipoRiga historic = RateRow().Des("untouched");
        const bool foundCurrent = SC::Cambio_TrovaRiga(data, table.get(), currency, current);
        const bool foundHistoric =
            SC::Cambio_Storico_TrovaRiga(data, table.get(), QString(), currency, historic);
        QCOMPARE(foundHistoric, foundCurrent);
        QCOMPARE(Fields(historic), Fields(current));
    }
}

void TestStoricoCambiCross::stepsInOrder()
{
    // A row without reference currency comes before a direct row against the base, and a
    // direct row before a cross rate.
    const ListaRighe rows = Rows({RateRow().Cur("USD").Ref("CHF").Rate("0.88"),
                                  RateRow().Cur("USD").Ref("").Rate("1.3"),
                                  RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
                                  RateRow().Cur("USD").Ref("EUR").Rate("0.9")});
    // The three ways give different rates, 1.3, 0.88 and 0.95 x 0.9 = 0.855, so the rate tells
    // which step answered.
    const auto table = TableOf(rows);
    TipoRiga out;
    QVERIFY(SC::Cambio_TrovaRiga(Accounting(CHF), table.get(), USD, out));
    QCOMPARE(out.GetCampo(SC::Rate), QStringLiteral("1.3"));

    // Row 1, the one without reference, is left out, so the direct row is next in line.
    auto noFree = TableOf(Rows({rows.At(0), rows.At(2), rows.At(3)}));
    QVERIFY(SC::Cambio_TrovaRiga(Accounting(CHF), noFree.get(), USD, out));
    QCOMPARE(out.GetCampo(SC::Rate), QStringLiteral("0.88"));
    // The output row is reused from the lookup above; a direct hit must not carry a cross
    // currency.
    QVERIFY(!out.HasCampo(SC::CrossCurrency));
}

// An empty currency is answered with a row that holds nothing but a rate of 1, even though the
// table has no such row. Without a table the empty code is not found, as the next test shows.
void TestStoricoCambiCross::emptyCurrencyIsIdentity()
{
    const auto table = TableOf(Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95")}));
    TipoRiga out;
    QVERIFY(SC::Cambio_TrovaRiga(Accounting(CHF), table.get(), QString(), out));
    QCOMPARE(Fields(out), RateRow().Rate("1").Fields());
}

// With no table the only source is the accounting's second currency, and only when it is
// multi-currency.
void TestStoricoCambiCross::withoutRatesTable_data()
{
    QTest::addColumn<bool>("multiCurrency");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    // Qt Test turns a plain literal into a QString here, which matches the column type.
    QTest::newRow("second currency, asked in lower case") << true << "USD"
                                                          << "usd" << true;
    QTest::newRow("second currency") << true << "USD"
                                     << "USD" << true;
    QTest::newRow("another currency") << true << "USD"
                                      << "EUR" << false;
    QTest::newRow("the base currency") << true << "USD"
                                       << "CHF" << false;
    // Both codes are empty and so equal, yet this must not count as a match.
    QTest::newRow("no second currency, empty code") << true << ""
                                                    << "" << false;
    QTest::newRow("not multi-currency") << false << "USD"
                                        << "USD" << false;
}

void TestStoricoCambiCross::withoutRatesTable()
{
    QFETCH(bool, multiCurrency);
    QFETCH(QString, second);
    QFETCH(QString, asked);
    QFETCH(bool, found);
    ContaDatiBase data = Accounting(CHF);
    data.MultiValuta = multiCurrency;
    data.Divisa2 = second;
    data.Divisa2_Molt = QStringLiteral("100");
    data.Divisa2_Cambio = QStringLiteral("88.5");
    // The row is built from the Divisa2 fields: it is marked as fixed, its reference is the base,
    // and the one rate fills both Rate and RateOpening. The code is USD in capitals even when
    // asked as usd.
    const ContCampo expected =
        RateRow().Fixed().Ref("CHF").Cur("USD").Mult("100").Rate("88.5").Opening("88.5").Fields();

    // Old content in the output row shows whether the lookup replaces it: on success the
    // description must be gone, and on a miss in a multi-currency accounting the row must be
    // empty.
    TipoRiga out = RateRow().Des("left over");
    QCOMPARE(SC::Cambio_TrovaRiga(data, nullptr, asked, out), found);
    TipoRiga historic = RateRow().Des("left over");
    QCOMPARE(SC::Cambio_Storico_TrovaRiga(data, nullptr, D1, asked, historic), found);
    // For an accounting that is not multi-currency only the return value is checked; the content
    // of the row is left open.
    if (found) {
        QCOMPARE(Fields(out), expected);
        QCOMPARE(Fields(historic), expected);
    } else if (multiCurrency) {
        QVERIFY(out.IsEmpty());
        QVERIFY(historic.IsEmpty());
    }
}

// Date and currency are both QString, so the compiler accepts them in either order. This test pins
// which comes first.
void TestStoricoCambiCross::storicoArgumentOrder()
{
    // (datiBaseConta, table, DATE, CURRENCY, out): only one dated USD row exists.
    const auto table =
        TableOf(Rows({RateRow().Cur("USD").Ref("CHF").Rate("0.9").Date("20240131")}));
    const ContaDatiBase data = Accounting(CHF);
    TipoRiga out;
    QVERIFY(SC::Cambio_Storico_TrovaRiga(data, table.get(), QStringLiteral("20240215"), USD, out));
    QCOMPARE(out.GetCampo(SC::Rate), QStringLiteral("0.9"));
    // The row still holds the hit from above and has to be emptied, or the check after the failed
    // lookup would prove nothing.
    out = TipoRiga();
    QVERIFY(!SC::Cambio_Storico_TrovaRiga(data, table.get(), USD, QStringLiteral("20240215"), out));
    QVERIFY(out.IsEmpty());
}

void TestStoricoCambiCross::crossArgumentOrder()
{
    // (rows, date, X the reference, Y the currency, ...): 1 EUR = 0.95 CHF, 1 USD = 0.9 EUR.
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
                                  RateRow().Cur("USD").Ref("EUR").Rate("0.9")});
    TipoRiga out;
    QVERIFY(SC::Cambio_TrovaCambioIncrociato(rows, QString(), CHF, USD, out, HalfUp));
    QCOMPARE(out.GetCampo(SC::Currency), USD);
    QCOMPARE(out.GetCampo(SC::CurrencyReference), CHF);
    QVERIFY(!out.HasCampo(SC::Multiplier));
    QCOMPARE(Value(out, SC::Rate), Dec("0.855"));

    // X and Y swapped: the same statement from the other side, 1 USD (reference) = 0.855 CHF.
    QVERIFY(SC::Cambio_TrovaCambioIncrociato(rows, QString(), USD, CHF, out, HalfUp));
    QCOMPARE(out.GetCampo(SC::Currency), CHF);
    QCOMPARE(out.GetCampo(SC::CurrencyReference), USD);
    QCOMPARE(out.GetCampo(SC::CrossCurrency), EUR);
    // Here the -1 is essential although no leg has a Multiplier: without it the row would read 1
    // CHF = 0.855 USD.
    QCOMPARE(Value(out, SC::Multiplier), Dec("-1"));
    QCOMPARE(Value(out, SC::Rate), Dec("0.855"));

    TipoRiga leg1;
    TipoRiga leg2;
    // The search returns both legs with the third currency as Currency, so the stored USD against
    // EUR row comes back turned round, with USD as its reference.
    QVERIFY(SC::Cambio_TrovaRigheIncrociate(rows, QString(), CHF, USD, leg1, leg2));
    QCOMPARE(leg1.GetCampo(SC::CurrencyReference), CHF);
    QCOMPARE(leg1.GetCampo(SC::Currency), EUR);
    QCOMPARE(leg2.GetCampo(SC::CurrencyReference), USD);
    QCOMPARE(leg2.GetCampo(SC::Currency), EUR);

    // A date where a currency belongs finds nothing.
    const TipoRiga before = RateRow().Des("kept");
    // The output row is reset before each group of calls, so the last check can show that the
    // failed ones left it untouched.
    out = before;
    QVERIFY(SC::Cambio_Storico_TrovaCambioIncrociato(rows, D1, CHF, USD, out, HalfUp));
    out = before;
    QVERIFY(!SC::Cambio_Storico_TrovaCambioIncrociato(rows, CHF, D1, USD, out, HalfUp));
    QVERIFY(!SC::Cambio_Storico_TrovaCambioIncrociato(rows, CHF, USD, D1, out, HalfUp));
    QVERIFY(!SC::Cambio_TrovaCambioIncrociato(rows, CHF, QString(), USD, out, HalfUp));
    QVERIFY(!SC::Cambio_Storico_TrovaRigheIncrociate(rows, USD, CHF, D1, leg1, leg2));
    QCOMPARE(out, before);
}

// Each row has one unusable number, and the whole computation must fail rather than return a zero
// or partial rate.
void TestStoricoCambiCross::legsGivingNoRate_data()
{
    QTest::addColumn<TipoRiga>("leg1");
    QTest::addColumn<TipoRiga>("leg2");
    const TipoRiga good1 = RateRow().Cur("EUR").Ref("CHF").Rate("0.95");
    const TipoRiga good2 = RateRow().Cur("USD").Ref("EUR").Rate("0.9");
    QTest::newRow("zero rate, legs stated alike")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0")) << good2;
    // The leg reads 1 EUR = 0 USD, so using it would mean dividing by zero.
    QTest::newRow("zero rate, dividing leg")
        << good1 << TipoRiga(RateRow().Cur("EUR").Ref("USD").Rate("0"));
    QTest::newRow("zero multiplier")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("0"))
        << TipoRiga(RateRow().Cur("USD").Ref("EUR").Rate("0.9").Mult("1"));
    QTest::newRow("rate not a number")
        << good1 << TipoRiga(RateRow().Cur("USD").Ref("EUR").Rate("n/a"));
    // A text that is not a number is an error. It must not be treated like a missing Multiplier,
    // which counts as 1.
    QTest::newRow("multiplier not a number")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("one")) << good2;
}

void TestStoricoCambiCross::legsGivingNoRate()
{
    QFETCH(TipoRiga, leg1);
    QFETCH(TipoRiga, leg2);
    const TipoRiga before = RateRow().Des("kept");
    TipoRiga out = before;
    QVERIFY(!SC::Cambio_CalcolaIncrociato(out, leg1, leg2, CHF, USD, HalfUp));
    QCOMPARE(out, before);

    // The accounting then finds no rate at all rather than an empty one.
    const auto table = TableOf(Rows({leg1, leg2}));
    // The two legs offer no direct row for USD against CHF, so the cross rate is the last resort
    // and its failure is the failure of the lookup. The output row again keeps its content.
    QVERIFY(!SC::Cambio_TrovaRiga(Accounting(CHF), table.get(), USD, out));
    QCOMPARE(out, before);
}

// Normalising orients a row so that the given currency is its reference, divides the rates by the
// size of the multiplier and removes the Multiplier field. Rates it rewrites have twelve decimals,
// although the rounding passed in has two.
void TestStoricoCambiCross::normalisation_data()
{
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<ContCampo>("expected");
    const TipoRiga jpy = RateRow().Cur("JPY").Ref("CHF").Rate("0.65").Opening("0.6").Mult("100");
    QTest::newRow("M 100: per unit") << jpy << CHF << true
                                     << RateRow()
                                            .Cur("JPY")
                                            .Ref("CHF")
                                            .Rate("0.006500000000")
                                            .Opening("0.006000000000")
                                            .Fields();
    // Asking for JPY swaps the two currencies. The rate is still 0.65 / 100 = 0.0065 and not its
    // reciprocal.
    QTest::newRow("turned first: -100") << jpy << QStringLiteral("JPY") << true
                                        << RateRow()
                                               .Cur("CHF")
                                               .Ref("JPY")
                                               .Rate("0.006500000000")
                                               .Opening("0.006000000000")
                                               .Fields();
    QTest::newRow("no Multiplier text: texts kept")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.95")) << CHF << true
        << RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Fields();
    // A multiplier of 0 cannot divide, so the rate keeps its value, but it is still written with
    // twelve decimals and the field is dropped.
    QTest::newRow("M 0: not divided, rewritten")
        << TipoRiga(RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("0")) << CHF << true
        << RateRow().Cur("EUR").Ref("CHF").Rate("0.950000000000").Fields();
    // USD is on neither side of the row, so the call returns false and the row must stay as it
    // was.
    QTest::newRow("not a currency of the row") << jpy << USD << false << Fields(jpy);
}

void TestStoricoCambiCross::normalisation()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, currency);
    QFETCH(bool, ok);
    QFETCH(ContCampo, expected);
    QCOMPARE(SC::Cambio_NormalizzaRiga(HalfUp, currency, row), ok);
    // The row was changed in place. Its fields are compared as texts, so the number of decimals
    // counts here.
    QCOMPARE(Fields(row), expected);
}

// Runs the tests with a core application and no GUI. The moc file has to be included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStoricoCambiCross)
#include "tst_storicocambi_cross.moc"
