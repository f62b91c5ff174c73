// The pair lookups of the rate engine (identity, direct, inverse, at a date and valid at a
// date), the argument order they own, the orientation of a row, the conversions and the
// computed rate, the decimals of a currency, and the check of single rate rows with the
// message it leads to.
#include "kivtest.h"

#include "appglobals.h"
#include "cambimsg.h"
#include "carrotonda.h"
#include "cdecimal.h"
#include "kdtabdati.h"
#include "msgmgr.h"
#include "ratefixture.h"
#include "storicocambi.h"
#include "tipocambiconta.h"

#include <QHash>
#include <QTest>

#include <memory>

namespace {

using SC = StoricoCambi;

const QString CHF = QStringLiteral("CHF");
const QString EUR = QStringLiteral("EUR");
const QString USD = QStringLiteral("USD");

// Dates of one pair: D1 before D2.
const QString D1 = QStringLiteral("20240131");
// Dates are yyyymmdd text, so their order as text is also their order in time. The dates written
// out in the tests rely on this: 20240415 falls between D1 and D2, 20231231 before both.
const QString D2 = QStringLiteral("20240630");

QString Field(const TipoRiga &row, int column)
{
    return row.GetCampo(column);
}

// The table a row check works on: no document, only rows.
std::unique_ptr<KDTabDati> TableOf(const ListaRighe &rows)
{
    // The caller owns the table. A row check and any message it leads to refer to it by plain
    // pointer, so it has to stay alive for the whole test.
    auto table = std::make_unique<KDTabDati>(nullptr, kiv::tab::ExchangeRates);
    table->SetRighe(rows);
    return table;
}

// The three flags at the end are plain bools, so a swapped pair would still compile: keep the
// order missing, repeated, other multiplier. In the expected values below, stato is 0 with no flag
// set, 1 for a repeated rate or another multiplier, and 2 as soon as the undated rate is missing.
TipoCambiConta Check(int riga, int stato, bool missing, bool repeated, bool otherMultiplier)
{
    TipoCambiConta check;
    check.riga = riga;
    check.stato = stato;
    check.mancaCambioSenzaData = missing;
    check.cambioDoppio = repeated;
    check.moltiplicatoreDiverso = otherMultiplier;
    return check;
}

} // namespace

// QtTest calls this to print both values when a QCOMPARE of two checks fails. It stands outside
// the unnamed namespace so that lookup by argument type can find it. QtTest frees the result with
// delete[], which is why the text is copied with qstrdup.
char *toString(const TipoCambiConta &check)
{
    QString text;
    // The temporary QDebug ends with this statement and has then written everything into text, so
    // the next line reads it complete.
    QDebug(&text) << check;
    return qstrdup(text.toUtf8().constData());
}

// QtTest pairs a slot with the _data slot of the same name and runs it once for each row that slot
// adds. init and cleanup surround each of these runs, but the _data slot itself runs before init,
// so test data must not depend on the application globals.
class TestStoricoCambiLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init()
    {
        // If this fails, QtTest does not run the test function for that row, so the tests can take
        // the globals for granted.
        QVERIFY(CreateAppGlobals());
        // Has to follow the creation of the globals, and is repeated because they are made anew
        // for each run. With display off, posted messages can still be read from the manager,
        // which missingUndatedRateIsPosted relies on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    }
    void cleanup() { DeleteAppGlobals(); }

    void identity_data();
    void identity();
    void inverseRowTurnedRound();
    void inverseMultiplier_data();
    void inverseMultiplier();
    void directWinsOverInverse_data();
    void directWinsOverInverse();
    void exactDate();
    void historic_data();
    void historic();
    void historicInverse();
    void notFoundLeavesOutRow();
    void argumentOrder_data();
    void argumentOrder();
    void orientation_data();
    void orientation();
    void conversions_data();
    void conversions();
    void conversionsAreInverse();
    void calculatedRate_data();
    void calculatedRate();
    void currencyDecimals();
    void rowCheck_data();
    void rowCheck();
    void rowCheckWithoutTable();
    void missingUndatedRateIsPosted();
};

// The table with its own CHF/CHF row holds rate 2 and multiplier 10, so a lookup that read the
// table for equal currencies would give itself away. Two empty currencies are equal too and get
// the same answer as CHF against CHF.
void TestStoricoCambiLookup::identity_data()
{
    QTest::addColumn<ListaRighe>("rows");
    QTest::addColumn<QString>("currency");
    const ListaRighe busy = Rows({RateRow().Cur("CHF").Ref("CHF").Rate("2").Mult("10"),
                                  RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Des("Euro")});
    QTest::newRow("CHF, empty table") << ListaRighe() << CHF;
    QTest::newRow("CHF, table with a CHF/CHF row of its own") << busy << CHF;
    QTest::newRow("two empty currencies") << busy << QString();
    QTest::newRow("two empty currencies, empty table") << ListaRighe() << QString();
}

// A currency against itself is rate 1 whatever the table holds. The out row starts with a
// description and a multiplier of 7; since all fields are compared, the lookup has to replace the
// row, not just set the three fields it knows.
void TestStoricoCambiLookup::identity()
{
    QFETCH(ListaRighe, rows);
    QFETCH(QString, currency);
    const ContCampo expected = RateRow()
                                   .Rate("1")
                                   .Set(SC::CurrencyReference, qPrintable(currency))
                                   .Set(SC::Currency, qPrintable(currency))
                                   .Fields();
    // With D1 the expected row is the same as without a date: the identity row does not carry the
    // date that was asked for.
    for (const QString &date : {QString(), D1}) {
        TipoRiga out = RateRow().Des("left over").Mult("7");
        QVERIFY(SC::Cambio_TrovaRigaDivise(rows, date, currency, currency, out));
        QCOMPARE(Fields(out), expected);
        out = RateRow().Des("left over");
        QVERIFY(SC::Cambio_Storico_TrovaRigaDivise(rows, date, currency, currency, out));
        QCOMPARE(Fields(out), expected);
    }
}

void TestStoricoCambiLookup::inverseRowTurnedRound()
{
    // Stored: 1 CHF = 0.95 EUR. Asked: EUR against CHF.
    const ListaRighe rows = Rows({RateRow().Cur("CHF").Ref("EUR").Rate("0.95")});
    TipoRiga out;
    // The reference comes first, then the currency: CHF, EUR asks for EUR priced in CHF. The one
    // row is stored the other way, so it is found by the inverse step. Turning it swaps the two
    // currencies and the sign of the multiplier but leaves the rate text at 0.95, so no division
    // costs any digits.
    QVERIFY(SC::Cambio_TrovaRigaDivise(rows, QString(), CHF, EUR, out));
    QCOMPARE(Fields(out), RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("-1").Fields());

    // -1: 1 CHF (reference) is worth 0.95 EUR (currency).
    QString converted;
    // With a negative multiplier the rate is the price of the reference, so going to the currency
    // multiplies: 100 * 0.95 / 1 = 95.00.
    QVERIFY(SC::Cambio_ConvertiInDivisa(CArrotonda(2, CArrotonda::ARROT_HALF_UP), out,
                                        QStringLiteral("100"), converted));
    QCOMPARE(converted, QStringLiteral("95.00"));
    // The way back divides: 95 * 1 / 0.95 = 100.00.
    QVERIFY(SC::Cambio_ConvertiInRiferimento(CArrotonda(2, CArrotonda::ARROT_HALF_UP), out,
                                             QStringLiteral("95"), converted));
    QCOMPARE(converted, QStringLiteral("100.00"));
}

// Turning a row flips the sign of its multiplier. An empty or zero one counts as 1 first, so it
// becomes -1; a bare minus before an empty text or a zero would lose the direction of the rate.
void TestStoricoCambiLookup::inverseMultiplier_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inverted");
    QTest::newRow("empty reads 1") << QString() << QStringLiteral("-1");
    QTest::newRow("zero reads 1") << QStringLiteral("0") << QStringLiteral("-1");
    QTest::newRow("zero with decimals") << QStringLiteral("0.00") << QStringLiteral("-1");
    QTest::newRow("-100 loses its sign") << QStringLiteral("-100") << QStringLiteral("100");
    QTest::newRow("100 gains one") << QStringLiteral("100") << QStringLiteral("-100");
    // The decimals survive because the sign is changed on the text, not on a number that is
    // written out again. This matters to the row check, which takes 100 and 100.00 for different
    // multipliers.
    QTest::newRow("text kept: 100.00") << QStringLiteral("100.00") << QStringLiteral("-100.00");
}

void TestStoricoCambiLookup::inverseMultiplier()
{
    QFETCH(QString, stored);
    QFETCH(QString, inverted);
    const ListaRighe rows = Rows(
        {RateRow().Cur("JPY").Ref("CHF").Rate("0.65").Set(SC::Multiplier, qPrintable(stored))});
    TipoRiga out;
    // Asking with JPY as reference while the row is stored with CHF as reference forces the
    // inverse path, the one that rewrites the multiplier.
    QVERIFY(SC::Cambio_TrovaRigaDivise(rows, QString(), QStringLiteral("JPY"), CHF, out));
    // Read with JPY as reference: the row now prices CHF in JPY.
    QCOMPARE(Field(out, SC::Multiplier), inverted);
    QCOMPARE(Field(out, SC::Currency), CHF);
    QCOMPARE(Field(out, SC::CurrencyReference), QStringLiteral("JPY"));
    QCOMPARE(Field(out, SC::Rate), QStringLiteral("0.65"));
}

// Both table orders are tried with both lookups, because a single scan that took the first row
// matching either way would pass with the direct row first and fail with the inverse one first.
void TestStoricoCambiLookup::directWinsOverInverse_data()
{
    QTest::addColumn<bool>("inverseFirst");
    QTest::addColumn<bool>("historic");
    QTest::newRow("inverse row first") << true << false;
    QTest::newRow("direct row first") << false << false;
    QTest::newRow("inverse row first, valid at") << true << true;
    QTest::newRow("direct row first, valid at") << false << true;
}

void TestStoricoCambiLookup::directWinsOverInverse()
{
    QFETCH(bool, inverseFirst);
    QFETCH(bool, historic);
    // The rates differ, 0.94 against 1.07, so the result shows which row was used. Both rows are
    // undated and so count as valid at D1 as well.
    const TipoRiga direct = RateRow().Cur("EUR").Ref("CHF").Rate("0.94");
    const TipoRiga inverse = RateRow().Cur("CHF").Ref("EUR").Rate("1.07");
    const ListaRighe rows = inverseFirst ? Rows({inverse, direct}) : Rows({direct, inverse});
    TipoRiga out;
    if (historic)
        QVERIFY(SC::Cambio_Storico_TrovaRigaDivise(rows, D1, CHF, EUR, out));
    else
        QVERIFY(SC::Cambio_TrovaRigaDivise(rows, QString(), CHF, EUR, out));
    // Comparing all fields also shows that the direct row comes back as stored, without a
    // multiplier of -1.
    QCOMPARE(Fields(out), Fields(direct));
}

// The lookup at a date matches the date text exactly, and an empty date matches the undated row,
// not just any row of the pair. The direct way is tried first and the inverse one when it finds
// nothing, both with the same date.
void TestStoricoCambiLookup::exactDate()
{
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.90"),
                                  RateRow().Cur("EUR").Ref("CHF").Rate("0.91").Date("20240131"),
                                  RateRow().Cur("EUR").Ref("CHF").Rate("0.92").Date("20240131"),
                                  RateRow().Cur("CHF").Ref("EUR").Rate("1.2").Date("20240301")});
    TipoRiga out;
    QVERIFY(SC::Cambio_TrovaRigaDivise(rows, QString(), CHF, EUR, out));
    QCOMPARE(Field(out, SC::Rate), QStringLiteral("0.90"));
    // Two rows of one pair and date: the first in table order.
    QVERIFY(SC::Cambio_TrovaRigaDivise(rows, D1, CHF, EUR, out));
    QCOMPARE(Field(out, SC::Rate), QStringLiteral("0.91"));
    // Only the inverse row has that date.
    QVERIFY(SC::Cambio_TrovaRigaDivise(rows, QStringLiteral("20240301"), CHF, EUR, out));
    QCOMPARE(Fields(out),
             RateRow().Cur("EUR").Ref("CHF").Rate("1.2").Mult("-1").Date("20240301").Fields());
    // An exact lookup never falls back to another date.
    out = TipoRiga();
    // A lookup of the rate valid at 20240215 would have taken the 0.91 row of 20240131; this one
    // has to fail. The out row was emptied just before, so the next line shows that the failure
    // wrote nothing.
    QVERIFY(!SC::Cambio_TrovaRigaDivise(rows, QStringLiteral("20240215"), CHF, EUR, out));
    QVERIFY(out.IsEmpty());
    // The one-way lookups are the two halves of the pair lookup. At D1 the pair has direct rows
    // alone, at 20240301 an inverse row alone, so each half succeeds on one date and the inverse
    // one fails on the other.
    QVERIFY(SC::Cambio_TrovaRigaDiretta(rows, D1, CHF, EUR, out));
    QVERIFY(!SC::Cambio_TrovaRigaInversa(rows, D1, CHF, EUR, out));
    QVERIFY(SC::Cambio_TrovaRigaInversa(rows, QStringLiteral("20240301"), CHF, EUR, out));
}

// The row valid at a date is the one with the latest date not after it, the date itself included.
// The undated row steps in when no dated row qualifies, and answers an empty date as well.
void TestStoricoCambiLookup::historic_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("rate");
    QTest::newRow("between D1 and D2: D1") << QStringLiteral("20240415") << QStringLiteral("1.1");
    QTest::newRow("at D1: D1") << D1 << QStringLiteral("1.1");
    QTest::newRow("before D1: undated") << QStringLiteral("20231231") << QStringLiteral("1.0");
    QTest::newRow("at D2: D2") << D2 << QStringLiteral("1.2");
    QTest::newRow("after D2: D2") << QStringLiteral("20250101") << QStringLiteral("1.2");
    QTest::newRow("empty date: undated") << QString() << QStringLiteral("1.0");
}

void TestStoricoCambiLookup::historic()
{
    QFETCH(QString, date);
    QFETCH(QString, rate);
    // D2 stands before D1 and the undated row last: table order decides nothing here. A
    // second row at D1 and one of another pair must not be taken.
    const ListaRighe rows = Rows({RateRow().Cur("USD").Ref("CHF").Rate("1.2").Date("20240630"),
                                  RateRow().Cur("USD").Ref("EUR").Rate("9").Date("20240401"),
                                  RateRow().Cur("USD").Ref("CHF").Rate("1.1").Date("20240131"),
                                  RateRow().Cur("USD").Ref("CHF").Rate("1.15").Date("20240131"),
                                  RateRow().Cur("USD").Ref("CHF").Rate("1.0")});
    TipoRiga out;
    QVERIFY(SC::Cambio_Storico_TrovaRigaDivise(rows, date, CHF, USD, out));
    QCOMPARE(Field(out, SC::Rate), rate);
    QCOMPARE(Field(out, SC::Currency), USD);
    TipoRiga direct;
    // No inverse row is stored here, so the direct lookup alone must give the same row as the pair
    // lookup for all the dates.
    QVERIFY(SC::Cambio_Storico_TrovaRigaDiretta(rows, date, CHF, USD, direct));
    QCOMPARE(Fields(direct), Fields(out));
}

void TestStoricoCambiLookup::historicInverse()
{
    // Only inverse rows; without an undated row nothing qualifies before D1.
    const ListaRighe rows = Rows({RateRow().Cur("CHF").Ref("USD").Rate("0.9").Date("20240131"),
                                  RateRow().Cur("CHF").Ref("USD").Rate("0.8").Date("20240630")});
    TipoRiga out;
    // Both rows lie before 20240701 and the later one is taken. The result keeps the date of the
    // stored row, 20240630, not the date asked for.
    QVERIFY(SC::Cambio_Storico_TrovaRigaDivise(rows, QStringLiteral("20240701"), CHF, USD, out));
    QCOMPARE(Fields(out),
             RateRow().Cur("USD").Ref("CHF").Rate("0.8").Mult("-1").Date("20240630").Fields());
    // 20240301 falls between the two rows, so the earlier one with 0.9 is valid.
    QVERIFY(SC::Cambio_Storico_TrovaRigaInversa(rows, QStringLiteral("20240301"), CHF, USD, out));
    QCOMPARE(Field(out, SC::Rate), QStringLiteral("0.9"));
    out = RateRow().Des("kept");
    QVERIFY(!SC::Cambio_Storico_TrovaRigaDivise(rows, QStringLiteral("20240101"), CHF, USD, out));
    // An empty date asks for the undated row. It does not mean the latest rate, so with dated rows
    // alone the lookup fails.
    QVERIFY(!SC::Cambio_Storico_TrovaRigaDivise(rows, QString(), CHF, USD, out));
    QCOMPARE(Fields(out), RateRow().Des("kept").Fields());
}

// A failed lookup returns false and leaves the caller's row as it was. The same row goes through
// all the failing calls and is compared once at the end, so a write by any of them would show.
void TestStoricoCambiLookup::notFoundLeavesOutRow()
{
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95")});
    const TipoRiga before = RateRow().Cur("XXX").Rate("3");
    TipoRiga out = before;
    QVERIFY(!SC::Cambio_TrovaRigaDivise(rows, QString(), CHF, USD, out));
    QVERIFY(!SC::Cambio_Storico_TrovaRigaDivise(rows, D2, CHF, USD, out));
    // An empty currency has no direct row, and one empty side no inverse one.
    QVERIFY(!SC::Cambio_TrovaRigaDivise(rows, QString(), CHF, QString(), out));
    // One side is filled here, so the rule for equal currencies does not apply. With both sides
    // empty the call would succeed, as identity shows.
    QVERIFY(!SC::Cambio_TrovaRigaDivise(rows, QString(), QString(), EUR, out));
    QCOMPARE(out, before);
}

void TestStoricoCambiLookup::argumentOrder_data()
{
    // Every pair lookup takes (rows, date, reference, currency, out). The table has one row,
    // USD priced in CHF at D1, stored directly or inversely; the three texts cannot be
    // mistaken for each other.
    QTest::addColumn<QString>("lookup");
    // Says how the single row is stored, and with it the multiplier to expect. The lookups for
    // both directions get a row of each kind; the one-way lookups get the kind they can find.
    QTest::addColumn<bool>("storedInverse");
    QTest::newRow("TrovaRigaDivise, direct row") << QStringLiteral("TrovaRigaDivise") << false;
    QTest::newRow("TrovaRigaDivise, inverse row") << QStringLiteral("TrovaRigaDivise") << true;
    QTest::newRow("Storico_TrovaRigaDivise, direct row")
        << QStringLiteral("Storico_TrovaRigaDivise") << false;
    QTest::newRow("Storico_TrovaRigaDivise, inverse row")
        << QStringLiteral("Storico_TrovaRigaDivise") << true;
    QTest::newRow("TrovaRigaDiretta") << QStringLiteral("TrovaRigaDiretta") << false;
    QTest::newRow("TrovaRigaInversa") << QStringLiteral("TrovaRigaInversa") << true;
    QTest::newRow("Storico_TrovaRigaDiretta")
        << QStringLiteral("Storico_TrovaRigaDiretta") << false;
    QTest::newRow("Storico_TrovaRigaInversa") << QStringLiteral("Storico_TrovaRigaInversa") << true;
}

// Date, reference and currency are all strings, so the compiler accepts them in any order. This
// test pins the order: the right one finds the row, a misplaced date finds nothing, and a swapped
// pair must not pass for the question asked.
void TestStoricoCambiLookup::argumentOrder()
{
    QFETCH(QString, lookup);
    QFETCH(bool, storedInverse);
    using Lookup =
        bool (*)(const ListaRighe &, const QString &, const QString &, const QString &, TipoRiga &);
    // The six lookups share one signature, so a pointer picked by name lets a single body check
    // them all. A lookup with another parameter list would no longer compile here.
    const QHash<QString, Lookup> lookups = {
        {QStringLiteral("TrovaRigaDivise"), &SC::Cambio_TrovaRigaDivise},
        {QStringLiteral("Storico_TrovaRigaDivise"), &SC::Cambio_Storico_TrovaRigaDivise},
        {QStringLiteral("TrovaRigaDiretta"), &SC::Cambio_TrovaRigaDiretta},
        {QStringLiteral("TrovaRigaInversa"), &SC::Cambio_TrovaRigaInversa},
        {QStringLiteral("Storico_TrovaRigaDiretta"), &SC::Cambio_Storico_TrovaRigaDiretta},
        {QStringLiteral("Storico_TrovaRigaInversa"), &SC::Cambio_Storico_TrovaRigaInversa},
    };
    // An unknown name yields a null pointer, so a misspelt name in the data fails at the next line
    // and not in a call through null.
    const Lookup find = lookups.value(lookup);
    QVERIFY(find);
    // What to expect is read from the name: an ending in Divise means both directions are tried, a
    // start with Storico that earlier dates count. A new key has to follow this pattern or the
    // checks below expect the wrong thing.
    const bool pair = lookup.endsWith(QLatin1String("Divise"));
    const bool validAt = lookup.startsWith(QLatin1String("Storico"));

    // 1 USD = 0.9 CHF, or the same read from the other side.
    const ListaRighe rows =
        storedInverse ? Rows({RateRow().Cur("CHF").Ref("USD").Rate("0.9").Date("20240131")})
                      : Rows({RateRow().Cur("USD").Ref("CHF").Rate("0.9").Date("20240131")});
    TipoRiga out;
    QVERIFY2(find(rows, D1, CHF, USD, out), "date, reference, currency");
    QCOMPARE(Field(out, SC::Currency), USD);
    QCOMPARE(Field(out, SC::CurrencyReference), CHF);
    QCOMPARE(Field(out, SC::Rate), QStringLiteral("0.9"));
    // The directly stored row has no multiplier and comes back so. The inverse one has none
    // either, which reads as 1 and becomes -1 when turned.
    QCOMPARE(Field(out, SC::Multiplier), storedInverse ? QStringLiteral("-1") : QString());
    // The date counts as a date: a later one finds the row only when the lookup asks what is
    // valid then.
    out = TipoRiga();
    // 20240215 is later than the row's date, so an exact lookup must fail and a valid-at lookup
    // succeed.
    QCOMPARE(find(rows, QStringLiteral("20240215"), CHF, USD, out), validAt);

    // The date in any other place finds nothing.
    out = TipoRiga();
    QVERIFY2(!find(rows, USD, CHF, D1, out), "currency, reference, date");
    QVERIFY2(!find(rows, CHF, D1, USD, out), "reference, date, currency");
    QVERIFY2(!find(rows, USD, D1, CHF, out), "currency, date, reference");
    // None of these calls passes the same text as reference and currency, since a pair lookup
    // would take that as identity and succeed without looking at the table.
    QVERIFY2(!find(rows, D1, USD, D1, out), "date twice");
    QVERIFY(out.IsEmpty());

    // Reference and currency swapped: a pair lookup answers the other question (CHF priced
    // in USD), a one-way lookup finds nothing; never USD priced in CHF.
    QCOMPARE(find(rows, D1, USD, CHF, out), pair);
    if (pair) {
        QCOMPARE(Field(out, SC::Currency), CHF);
        QCOMPARE(Field(out, SC::CurrencyReference), USD);
        // The roles are now exchanged: the row stored inversely answers this question directly and
        // keeps its empty multiplier, while the direct one has to be turned and gets -1.
        QCOMPARE(Field(out, SC::Multiplier), storedInverse ? QString() : QStringLiteral("-1"));
    }
}

// Orienting a row makes the given currency its reference. True means the row now has that
// reference, whether or not it had to be turned; false means the currency is on neither side.
void TestStoricoCambiLookup::orientation_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("result");
    QTest::addColumn<ContCampo>("expected");
    // orientation() builds the same row again as its input, so the two have to be changed
    // together. With -2 turning is visible in the multiplier, while the rate and the description
    // must stay as they are.
    const RateRow stored = RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("-2").Des("x");
    QTest::newRow("already the reference") << CHF << true << stored.Fields();
    QTest::newRow("the currency: turned")
        << EUR << true << RateRow().Cur("CHF").Ref("EUR").Rate("0.95").Mult("2").Des("x").Fields();
    QTest::newRow("neither: unchanged") << USD << false << stored.Fields();
}

void TestStoricoCambiLookup::orientation()
{
    QFETCH(QString, currency);
    QFETCH(bool, result);
    QFETCH(ContCampo, expected);
    TipoRiga row = RateRow().Cur("EUR").Ref("CHF").Rate("0.95").Mult("-2").Des("x");
    QCOMPARE(SC::Cambio_OrientaRiga(currency, row), result);
    QCOMPARE(Fields(row), expected);
}

// With a positive multiplier M, M units of the currency cost the rate in the reference: to
// currency = amount * M / rate, to reference = amount * rate / M. With a negative one, |M| units
// of the reference cost the rate in the currency, and the two formulas change places. An empty or
// zero M counts as 1.
void TestStoricoCambiLookup::conversions_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("toCurrency");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    // Takes plain literals to keep the cases on one line each. toCurrency picks the conversion, ok
    // is its return value, and expected is the text left in the out string.
    auto row = [](const char *name, const char *rate, const char *mult, const char *amount,
                  int decimals, bool toCurrency, bool ok, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(rate) << QString::fromLatin1(mult)
                            << QString::fromLatin1(amount) << decimals << toCurrency << ok
                            << QString::fromLatin1(expected);
    };
    // 1 USD = 1.5 CHF (reference CHF).
    row("M empty, 150 CHF = 100 USD", "1.5", "", "150", 2, true, true, "100.00");
    // 100 * 1.5 / 1 = 150.00.
    row("M empty, 100 USD = 150 CHF", "1.5", "", "100", 2, false, true, "150.00");
    // 100 JPY = 0.65 CHF.
    row("M 100, 13 CHF = 2000 JPY", "0.65", "100", "13", 2, true, true, "2000.00");
    // 2000 * 0.65 / 100 = 13.00.
    row("M 100, 2000 JPY = 13 CHF", "0.65", "100", "2000", 2, false, true, "13.00");
    // 100 CHF = 15000 JPY.
    row("M -100, 13 CHF = 1950 JPY", "15000", "-100", "13", 0, true, true, "1950");
    // 1950 * 100 / 15000 = 13.00; the negative multiplier makes this way the dividing one.
    row("M -100, 1950 JPY = 13 CHF", "15000", "-100", "1950", 2, false, true, "13.00");
    row("M 0 reads 1", "2", "0", "10", 2, true, true, "5.00");
    row("negative amount", "0.95", "-1", "-100", 2, true, true, "-95.00");
    row("rounded half-up, 10 / 3", "3", "", "10", 2, true, true, "3.33");
    // 20 / 3 = 6.67, which becomes 7 at zero decimals.
    row("rounded to whole units", "3", "", "20", 0, true, true, "7");
    row("empty amount: nothing to convert", "1.5", "", "", 2, true, true, "");
    // The rate is empty too, yet the call succeeds: an empty amount is settled before the rate is
    // looked at.
    row("empty amount, to reference", "", "", "", 2, false, true, "");
    // A result of zero is handed back as empty text, not as 0.00. So empty text alone does not
    // tell a zero from a failure; the return value does.
    row("zero result is empty", "1.5", "", "0", 2, true, true, "");
    // 0.001 * 1 is not zero, but it is after rounding to two decimals: the test for zero applies
    // to the rounded value.
    row("result rounding to zero is empty", "1", "", "0.001", 2, false, true, "");
    row("empty rate fails", "", "", "100", 2, true, false, "");
    row("empty rate fails, to reference", "", "", "100", 2, false, false, "");
    row("zero rate fails", "0", "", "100", 2, true, false, "");
    row("zero rate fails, to reference", "0.00", "", "100", 2, false, false, "");
    row("rate not a number", "abc", "", "100", 2, true, false, "");
    // The decimal sign is a point; a comma makes the text no number and the conversion fails.
    row("rate not a number, to reference", "1,5", "", "100", 2, false, false, "");
    row("multiplier not a number", "1.5", "x", "100", 2, true, false, "");
    row("amount not a number", "1.5", "", "12a", 2, false, false, "");
}

void TestStoricoCambiLookup::conversions()
{
    QFETCH(QString, rate);
    QFETCH(QString, multiplier);
    QFETCH(QString, amount);
    QFETCH(int, decimals);
    QFETCH(bool, toCurrency);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    TipoRiga row = RateRow().Cur("USD").Ref("CHF");
    row.SetCampo(SC::Rate, rate);
    row.SetCampo(SC::Multiplier, multiplier);
    // The out string is written on each path: a failure empties it as well, unlike the row
    // lookups, which leave their out row alone on failure.
    QString out = QStringLiteral("stale");
    const CArrotonda rounding(decimals, CArrotonda::ARROT_HALF_UP);
    const bool result = toCurrency ? SC::Cambio_ConvertiInDivisa(rounding, row, amount, out)
                                   : SC::Cambio_ConvertiInRiferimento(rounding, row, amount, out);
    QCOMPARE(result, ok);
    QCOMPARE(out, expected);
}

void TestStoricoCambiLookup::conversionsAreInverse()
{
    // There and back gives the amount again, for rows stated either way.
    const CArrotonda rounding(2, CArrotonda::ARROT_HALF_EVEN);
    const TipoRiga rows[] = {RateRow().Rate("1.0873"), RateRow().Rate("0.6512").Mult("100"),
                             RateRow().Rate("151.20").Mult("-100"),
                             RateRow().Rate("0.9314").Mult("-1")};
    for (const TipoRiga &row : rows) {
        for (const char *amount : {"1000.00", "-12.35", "0.05", "987654321.99"}) {
            QString there;
            QString back;
            // The first leg keeps ten decimals because rounding it to cents would lose the amount:
            // 0.05 at 0.6512 per 100 is 0.0003256, which two decimals turn into zero. The second
            // leg then rounds to cents and meets the starting amount.
            QVERIFY(SC::Cambio_ConvertiInRiferimento(CArrotonda(10, 3), row,
                                                     QString::fromLatin1(amount), there));
            QVERIFY(SC::Cambio_ConvertiInDivisa(rounding, row, there, back));
            QCOMPARE(CDecimal(back), CDecimal(QString::fromLatin1(amount)));
        }
    }
}

// The rate is solved from two amounts by the conversion formulas: with a positive M reference * M
// / currency, 13 * 100 / 2000 = 0.65; with a negative one currency * |M| / reference, 95 * 1 / 100
// = 0.95. The result is text with twelve decimals, trailing zeros included.
void TestStoricoCambiLookup::calculatedRate_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("referenceAmount");
    QTest::addColumn<QString>("currencyAmount");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expected");
    QTest::newRow("150 CHF for 100 USD: 1.5") << QString() << "150"
                                              << "100" << true << "1.500000000000";
    QTest::newRow("13 CHF for 2000 JPY at M 100: 0.65") << "100"
                                                        << "13"
                                                        << "2000" << true << "0.650000000000";
    QTest::newRow("100 CHF for 95 EUR at M -1: 0.95") << "-1"
                                                      << "100"
                                                      << "95" << true << "0.950000000000";
    QTest::newRow("1 for 3: twelve decimals") << "1"
                                              << "1"
                                              << "3" << true << "0.333333333333";
    QTest::newRow("M 0 reads 1") << "0"
                                 << "2"
                                 << "1" << true << "2.000000000000";
    // An amount not yet entered is no error: the call succeeds and the rate is empty. A zero
    // amount, in contrast, fails, on either side.
    QTest::newRow("empty reference amount") << QString() << QString() << "100" << true << QString();
    QTest::newRow("empty currency amount") << QString() << "100" << QString() << true << QString();
    QTest::newRow("zero reference amount") << QString() << "0"
                                           << "100" << false << QString();
    QTest::newRow("zero currency amount") << QString() << "100"
                                          << "0.00" << false << QString();
    QTest::newRow("amount not a number") << QString() << "1oo"
                                         << "100" << false << QString();
    QTest::newRow("multiplier not a number") << "ten"
                                             << "100"
                                             << "100" << false << QString();
}

void TestStoricoCambiLookup::calculatedRate()
{
    QFETCH(QString, multiplier);
    QFETCH(QString, referenceAmount);
    QFETCH(QString, currencyAmount);
    QFETCH(bool, ok);
    QFETCH(QString, expected);
    QString rate = QStringLiteral("stale");
    // The rounding's decimals are not used: a rate keeps twelve.
    QCOMPARE(SC::Cambio_CalcolaCambio(CArrotonda(2, CArrotonda::ARROT_HALF_UP), multiplier, rate,
                                      referenceAmount, currencyAmount),
             ok);
    QCOMPARE(rate, expected);
    // On failure, or with an amount left empty, there is no rate to convert back with.
    if (!ok || rate.isEmpty())
        return;
    // The rate found converts the currency amount back into the reference amount.
    TipoRiga row;
    row.SetCampo(SC::Rate, rate);
    row.SetCampo(SC::Multiplier, multiplier);
    QString back;
    QVERIFY(SC::Cambio_ConvertiInRiferimento(CArrotonda(2, CArrotonda::ARROT_HALF_UP), row,
                                             currencyAmount, back));
    // Compared as numbers, since the conversion writes 150.00 where the data has 150. The rounding
    // to two decimals also absorbs the cut-off rate: 3 * 0.333333333333 = 0.999999999999 becomes
    // 1.00.
    QCOMPARE(CDecimal(back), CDecimal(referenceAmount));
}

// The decimals belong to the currency, not to a pair, so the lookup takes no reference. For JPY it
// passes over the dated row with 4, although it comes first, and takes the first undated one: 0,
// not the 2 further down.
void TestStoricoCambiLookup::currencyDecimals()
{
    const ListaRighe rows =
        Rows({RateRow().Cur("JPY").Ref("CHF").Decimals("4").Date("20240101"),
              RateRow().Cur("JPY").Ref("EUR").Decimals("0"),
              RateRow().Cur("JPY").Ref("CHF").Decimals("2"), RateRow().Cur("EUR").Ref("CHF")});
    QString out;
    QVERIFY(SC::Cambio_TrovaDecimaliDivisa(rows, QStringLiteral("JPY"), out));
    QCOMPARE(out, QStringLiteral("0"));
    out = QStringLiteral("stale");
    // The row is found, so the call succeeds, and the old text is replaced by an empty one. False
    // is left for a currency without a row and for an empty currency.
    QVERIFY2(SC::Cambio_TrovaDecimaliDivisa(rows, EUR, out), "a row without decimals");
    QCOMPARE(out, QString());
    QVERIFY(!SC::Cambio_TrovaDecimaliDivisa(rows, USD, out));
    QVERIFY(!SC::Cambio_TrovaDecimaliDivisa(rows, QString(), out));
}

void TestStoricoCambiLookup::rowCheck_data()
{
    QTest::addColumn<ListaRighe>("rows");
    QTest::addColumn<int>("index");
    QTest::addColumn<TipoCambiConta>("expected");
    // Same pair and same missing date: both rows are marked as repeated, not just the second.
    const ListaRighe twoUndated = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
                                        RateRow().Cur("EUR").Ref("CHF").Rate("0.96")});
    QTest::newRow("two undated rows, first") << twoUndated << 0 << Check(0, 1, false, true, false);
    QTest::newRow("two undated rows, second") << twoUndated << 1 << Check(1, 1, false, true, false);

    // The undated EUR row is no help to the dated USD row: the undated rate has to exist for the
    // same pair.
    const ListaRighe datedAlone =
        Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
              RateRow().Cur("USD").Ref("CHF").Rate("0.9").Date("20240131")});
    QTest::newRow("dated without undated row")
        << datedAlone << 1 << Check(1, 2, true, false, false);
    QTest::newRow("its neighbour is fine") << datedAlone << 0 << Check(0, 0, false, false, false);

    // The multiplier of a dated row is compared with that of the undated row of its pair, as text.
    // So 100.00 is reported although it is the same number as 100. The dates differ, so none of
    // the rows counts as repeated.
    const ListaRighe multipliers =
        Rows({RateRow().Cur("JPY").Ref("CHF").Rate("0.65").Mult("100"),
              RateRow().Cur("JPY").Ref("CHF").Rate("0.66").Mult("100.00").Date("20240131"),
              RateRow().Cur("JPY").Ref("CHF").Rate("0.67").Mult("100").Date("20240229")});
    QTest::newRow("100 against 100.00: another multiplier")
        << multipliers << 1 << Check(1, 1, false, false, true);
    QTest::newRow("same multiplier text") << multipliers << 2 << Check(2, 0, false, false, false);
    QTest::newRow("the undated row itself") << multipliers << 0 << Check(0, 0, false, false, false);

    // The undated USD row has CHF as reference and does not count for USD against EUR, so the
    // undated rate is missing. The first two rows also repeat each other: both flags are set, and
    // stato takes the graver value, 2.
    const ListaRighe worst = Rows({RateRow().Cur("USD").Ref("EUR").Rate("1").Date("20240131"),
                                   RateRow().Cur("USD").Ref("EUR").Rate("1").Date("20240131"),
                                   RateRow().Cur("USD").Ref("CHF").Rate("1")});
    QTest::newRow("error wins over a warning") << worst << 0 << Check(0, 2, true, true, false);

    // The two rows are alike and would count as repeated if rows without a currency were compared
    // at all.
    const ListaRighe blank = Rows({RateRow().Des("note"), RateRow().Des("note")});
    QTest::newRow("no currency: nothing checked") << blank << 1 << Check(1, 0, false, false, false);
}

void TestStoricoCambiLookup::rowCheck()
{
    QFETCH(ListaRighe, rows);
    QFETCH(int, index);
    QFETCH(TipoCambiConta, expected);
    const auto table = TableOf(rows);
    // Filled with a wrong row number and all flags set, so a field that the check fails to reset
    // shows in the comparison.
    TipoCambiConta check = Check(99, 2, true, true, true);
    QVERIFY(SC::LeggiRigaCambio(table.get(), index, rows.At(index), check));
    QCOMPARE(check, expected);
}

void TestStoricoCambiLookup::rowCheckWithoutTable()
{
    TipoCambiConta check = Check(99, 2, true, true, true);
    // Without a table the call returns false, but the result is still usable: it has the row
    // number passed in and no finding, with nothing left of the old values.
    QVERIFY(!SC::LeggiRigaCambio(nullptr, 4, RateRow().Cur("EUR").Date("20240101"), check));
    QCOMPARE(check, Check(4, 0, false, false, false));
}

void TestStoricoCambiLookup::missingUndatedRateIsPosted()
{
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    const ListaRighe rows = Rows({RateRow().Cur("EUR").Ref("CHF").Rate("0.95"),
                                  RateRow().Cur("USD").Ref("CHF").Rate("0.9").Date("20240131")});
    // The message checked at the end points to this table, so it has to live until then.
    const auto table = TableOf(rows);

    // A row without that fault posts nothing.
    TipoCambiConta check;
    QVERIFY(SC::LeggiRigaCambio(table.get(), 0, rows.At(0), check));
    // Reporting a check without findings also returns true; that nothing was posted shows in the
    // message count alone.
    QVERIFY(SC::Cambio_SegnalaErrore(table.get(), check));
    QCOMPARE(messages->GetMessageCount(), 0);

    // Reuses the same check object, which now has to describe row 1.
    QVERIFY(SC::LeggiRigaCambio(table.get(), 1, rows.At(1), check));
    QCOMPARE(check.stato, 2);
    QVERIFY(SC::Cambio_SegnalaErrore(table.get(), check));
    QCOMPARE(messages->GetMessageCount(), 1);
    // Taking the first id needs a list that is not empty. The count was compared just before, and
    // a failed QCOMPARE leaves the function.
    const MsgMgrMessage message = messages->GetMessage(messages->GetMessageIds().constFirst());
    QCOMPARE(message.msgId, QStringLiteral("CambiMsg::errCambioAperturaNonTrovato"));
    QCOMPARE(message.text, QStringLiteral("Exchange rate without date not found"));
    // The cast gives both sides of QCOMPARE the same pointer type.
    QCOMPARE(message.table, static_cast<KivDataUnit *>(table.get()));
    // Row and column lead to the cell at fault: the dated row itself, in its date column, as the
    // row without a date does not exist.
    QCOMPARE(message.row, 1);
    QCOMPARE(message.column, kiv::col::ExchangeRates::Date);
    QCOMPARE(message.type, 2);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included after it because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestStoricoCambiLookup)
#include "tst_storicocambi_lookup.moc"
