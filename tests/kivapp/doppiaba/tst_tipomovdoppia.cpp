// The double-entry transaction reader: the rate checks of foreign and basic-currency rows
// against the rate valid at the row's date, the accounts and the currency each side is posted
// in, the signed amount of the row, the messages on their columns, the record's amount
// getters and dispatch; then the conversions and the second currency.
#include "columnids.h"
#include "contamsg.h"
#include "doppiamsg.h"
#include "kivtest.h"
#include "readerfixture.h"
#include "tipomovdoppia.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

namespace {

// A USD row dated 15 February 2024, before the dated USD rate: the current 0.80 applies.
TipoRiga UsdRow(const char *amountCurrency, const char *amount, const char *rate,
                const char *multiplier = "1")
{
    // The registered debit and credit amounts are left out, so this row suits the rate checks and
    // the messages. Tests of posted amounts, such as accountSides and rowAmount, build their rows
    // in full, because the amount of each side comes from those two columns.
    return Row({{Transactions::Date, "20240215"},
                {Transactions::AccountDebit, "1020"},
                {Transactions::AccountCredit, "1000"},
                {Transactions::ExchangeCurrency, "USD"},
                {Transactions::AmountCurrency, amountCurrency},
                {Transactions::Amount, amount},
                {Transactions::ExchangeRate, rate},
                {Transactions::ExchangeMultiplier, multiplier}});
}

// Turns the rate and account flags of a record into one text that a data row can state in full.
// Comparing the whole text means that an extra flag fails a test just as a missing one does, and
// an empty text asserts that none of the listed flags is set. The flags for VAT, cost centres and
// missing segments are not in the list, so the tests about those look at the record's fields
// directly.
QString Flags(const TipoMovDoppia &r)
{
    QStringList set;
    // The order of this table is the order of the names in the result. An expected text with two
    // flags has to name them in this order, and a new entry in the middle changes such texts.
    const std::pair<bool, const char *> flags[] = {
        {r.errCambioInferioreAlMinimo, "min"},
        {r.errCambioSuperioreAlMassimo, "max"},
        {r.errCambioInesatto, "inexact"},
        {r.errDivisaMovNonTrovata, "currency"},
        {r.errImportoDivisaBaseDiverso, "baseAmounts"},
        {r.errCambioDivisaBase, "baseRate"},
        {r.wrnCambioDiversoDaCambioFisso, "notFixed"},
        {r.wrnMoltDiversoDaTabCambio, "multiplier"},
        {r.errContoDareNonTrovato, "debitMissing"},
        {r.errContoDareNonInDivisaReg, "debitCurrency"},
        {r.errContoAvereNonTrovato, "creditMissing"},
        {r.errContoAvereNonInDivisaReg, "creditCurrency"},
        {r.wrnContoDareSenzaClasse, "debitNoClass"},
        {r.wrnContoAvereSenzaClasse, "creditNoClass"},
    };
    for (const auto &flag : flags) {
        if (flag.first)
            set << QLatin1String(flag.second);
    }
    // One blank separates the names, so a single flag comes out bare, as "inexact", and two would
    // come out as "min currency".
    return set.join(QLatin1Char(' '));
}

// A record of some other kind of accounting.
class OtherRecord final : public TipoMovBase
{
public:
    // An empty text is enough: dispatchByRecordKind uses this record only as a kind that the
    // double-entry reader does not know, and never asks for its amount.
    QString GetRowAmount() const override { return QString(); }
};

} // namespace

// Reads rows into records and compares the results, mostly in pairs: a slot ending in _data fills
// a table, and Qt Test runs the slot of the same name once for each row of it. Each test that
// needs accounting data makes its own Book, so settings and rows changed by one data row do not
// reach the next. The tests that follow held amounts work on a bare record without a Book and set
// its fields by hand.
class TestTipoMovDoppia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // Qt Test calls init before and cleanup after every data row, not just once per function, so
    // each row starts with new Globals. The Book of a test is a local variable and is gone before
    // cleanup drops the Globals it was made under.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void rateChecks_data();
    void rateChecks();
    void rateValidAtTheRowsDate_data();
    void rateValidAtTheRowsDate();
    void exactBackConversionAccepted_data();
    void exactBackConversionAccepted();
    void accountSides_data();
    void accountSides();
    void segmentsOfTheAccounts();
    void costCentres_data();
    void costCentres();
    void vatOfTheRow_data();
    void vatOfTheRow();
    void rowAmount_data();
    void rowAmount();
    void generatedRowReadNoFurther();
    void typedAmountLosesItsSign_data();
    void typedAmountLosesItsSign();
    void messagesOnTheirColumns();
    void dispatchByRecordKind();
    void conversions_data();
    void conversions();
    void computedRate_data();
    void computedRate();
    void secondCurrency_data();
    void secondCurrency();
    void creditAmountsFollowTheRecord();
    void creditAmountsTakeHeldTexts_data();
    void creditAmountsTakeHeldTexts();
    void vatAmountsFollowTheRecord();

private:
    // Owned here and alive exactly from init to cleanup. Keeping a Book in a member as well would
    // let it outlive these Globals, so the tests keep theirs local.
    std::unique_ptr<Globals> m_globals;
};

// Each row gives a transaction, the franc value that the reader must compute from the currency
// amount, the flags it must raise and the resulting state. In these rows a state of 0 goes with no
// flag, 1 with a warning and 2 with an error. The franc value is expected even where the check
// fails, since it comes from the row's own amount and rate and not from the typed francs.
void TestTipoMovDoppia::rateChecks_data()
{
    // The column names have to match the QFETCH names in rateChecks, and the values streamed into
    // each row follow the order in which the columns are added.
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("baseFromCurrency");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("state");

    // 1 USD is worth 0.80 francs: 125 x 0.80 / 1 = 100.00.
    QTest::newRow("USD 125.00 = 100.00 at 0.80") << UsdRow("125.00", "100.00", "0.80") << "100.00"
                                                 << "" << 0;
    // One cent off is already an error. The row fails in the other direction too: 100.01 / 0.80 =
    // 125.0125 rounds to 125.01 and not to the 125.00 typed, so accepting an exact back conversion
    // could not rescue it.
    QTest::newRow("USD 125.00 against 100.01") << UsdRow("125.00", "100.01", "0.80") << "100.00"
                                               << "inexact" << 2;
    // A dollar amount with neither rate nor franc amount would post no francs at all.
    QTest::newRow("USD 125.00 without rate or francs")
        << UsdRow("125.00", "", "", "1") << "" << "inexact" << 2;
    // Multiplier -1: 1 franc is worth 1.25 euros: 125 / 1.25 = 100.00.
    QTest::newRow("EUR multiplier -1 at 1.25") << Row({{Transactions::Date, "20240215"},
                                                       {Transactions::ExchangeCurrency, "EUR"},
                                                       {Transactions::AmountCurrency, "125.00"},
                                                       {Transactions::Amount, "100.00"},
                                                       {Transactions::ExchangeRate, "1.25"},
                                                       {Transactions::ExchangeMultiplier, "-1"}})
                                               << "100.00"
                                               << "" << 0;
    // 15000 JPY x 0.54 / 100 = 81.00: consistent, but below the minimum 0.55.
    QTest::newRow("JPY below the minimum") << Row({{Transactions::Date, "20240215"},
                                                   {Transactions::ExchangeCurrency, "JPY"},
                                                   {Transactions::AmountCurrency, "15000.00"},
                                                   {Transactions::Amount, "81.00"},
                                                   {Transactions::ExchangeRate, "0.54"},
                                                   {Transactions::ExchangeMultiplier, "100"}})
                                           << "81.00"
                                           << "min" << 2;
    // 15000 x 0.66 / 100 = 99.00, above the maximum 0.65.
    QTest::newRow("JPY above the maximum") << Row({{Transactions::Date, "20240215"},
                                                   {Transactions::ExchangeCurrency, "JPY"},
                                                   {Transactions::AmountCurrency, "15000.00"},
                                                   {Transactions::Amount, "99.00"},
                                                   {Transactions::ExchangeRate, "0.66"},
                                                   {Transactions::ExchangeMultiplier, "100"}})
                                           << "99.00"
                                           << "max" << 2;
    // The limit itself is allowed: 15000 x 0.55 / 100 = 82.50 at exactly the minimum raises
    // nothing. A comparison that also refused equality would fail here while the two rows above
    // still passed.
    QTest::newRow("JPY at the limit") << Row({{Transactions::Date, "20240215"},
                                              {Transactions::ExchangeCurrency, "JPY"},
                                              {Transactions::AmountCurrency, "15000.00"},
                                              {Transactions::Amount, "82.50"},
                                              {Transactions::ExchangeRate, "0.55"},
                                              {Transactions::ExchangeMultiplier, "100"}})
                                      << "82.50"
                                      << "" << 0;
    // 125 x 80 / 100 = 100.00, but the table says multiplier 1.
    QTest::newRow("multiplier other than the table's")
        << UsdRow("125.00", "100.00", "80", "100") << "100.00"
        << "multiplier" << 1;
    // At its own 2.50: 40 x 2.50 = 100.00; at the fixed 2.00 it would be 80.00.
    QTest::newRow("GBP not at its fixed rate") << Row({{Transactions::Date, "20240215"},
                                                       {Transactions::ExchangeCurrency, "GBP"},
                                                       {Transactions::AmountCurrency, "40.00"},
                                                       {Transactions::Amount, "100.00"},
                                                       {Transactions::ExchangeRate, "2.50"},
                                                       {Transactions::ExchangeMultiplier, "1"}})
                                               << "100.00"
                                               << "notFixed" << 1;
    // The fixed rate is compared as a number and not as text, so 2.0 counts as the fixed 2.00. The
    // amounts agree as well: 50.00 x 2.0 = 100.00.
    QTest::newRow("GBP at its fixed rate, written otherwise")
        << Row({{Transactions::Date, "20240215"},
                {Transactions::ExchangeCurrency, "GBP"},
                {Transactions::AmountCurrency, "50.00"},
                {Transactions::Amount, "100.00"},
                {Transactions::ExchangeRate, "2.0"},
                {Transactions::ExchangeMultiplier, "1"}})
        << "100.00"
        << "" << 0;
    // From here on the rows are in francs, the basic currency. No rate table is needed for them,
    // so this row has no date and no multiplier, and the computed franc value is simply the
    // currency amount.
    QTest::newRow("francs both, rate 1") << Row({{Transactions::ExchangeCurrency, "CHF"},
                                                 {Transactions::AmountCurrency, "100.00"},
                                                 {Transactions::Amount, "100.00"},
                                                 {Transactions::ExchangeRate, "1"}})
                                         << "100.00"
                                         << "" << 0;
    // Read together with the row for 0.9 below, this pins the rate check for the basic currency:
    // 1.5 passes as 1, while 0.9 is refused. The rate does not enter the amount either, or 100.00
    // would have become 150.00.
    QTest::newRow("francs both, rate 1.5 reads as 1")
        << Row({{Transactions::ExchangeCurrency, "CHF"},
                {Transactions::AmountCurrency, "100.00"},
                {Transactions::Amount, "100.00"},
                {Transactions::ExchangeRate, "1.5"}})
        << "100.00"
        << "" << 0;
    // The two amounts agree, so the rate is the only thing wrong, and the computed value stays
    // 100.00 and not 90.00.
    QTest::newRow("francs both, rate 0.9") << Row({{Transactions::ExchangeCurrency, "CHF"},
                                                   {Transactions::AmountCurrency, "100.00"},
                                                   {Transactions::Amount, "100.00"},
                                                   {Transactions::ExchangeRate, "0.9"}})
                                           << "100.00"
                                           << "baseRate" << 2;
    // Both amounts are in francs and have to be equal. The computed value follows the currency
    // amount, 100.00, and not the 90.00 in the other column. The missing rate raises no baseRate
    // flag, so an empty rate is accepted for the basic currency.
    QTest::newRow("francs, two amounts") << Row({{Transactions::ExchangeCurrency, "CHF"},
                                                 {Transactions::AmountCurrency, "100.00"},
                                                 {Transactions::Amount, "90.00"}})
                                         << "100.00"
                                         << "baseAmounts" << 2;
    // An amount alone is not taken to be in francs: without a currency the row is an error and
    // nothing is computed.
    QTest::newRow("amount without currency") << Row({{Transactions::Amount, "90.00"}}) << ""
                                             << "currency" << 2;
    // Without a known currency there is no conversion, so the computed value is empty. Only the
    // currency flag is expected: the rate checks must not add errors that merely follow from the
    // first one.
    QTest::newRow("unknown currency") << Row({{Transactions::Date, "20240215"},
                                              {Transactions::ExchangeCurrency, "XYZ"},
                                              {Transactions::AmountCurrency, "1.00"}})
                                      << ""
                                      << "currency" << 2;
}

// Reads each row with a fresh Book and compares the complete outcome: computed value, set of flags
// and state.
void TestTipoMovDoppia::rateChecks()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, baseFromCurrency);
    QFETCH(QString, flags);
    QFETCH(int, state);
    Book book;
    QVERIFY(book.logic);
    TipoMovDoppia record;
    // The return value is true for the faulty rows too. It tells that the row was read, while the
    // flags and the state tell what was found in it.
    QVERIFY(book.logic->ReadTransactionRow(3, row, record));
    // The reader stores the row index it was given. The record is later the only thing that
    // PostTransactionRowMessages gets besides the table, so the index has to travel inside it.
    QCOMPARE(record.rowIndex, 3);
    QCOMPARE(record.baseFromCurrency, baseFromCurrency);
    QCOMPARE(Flags(record), flags);
    QCOMPARE(record.state, state);
}

// The three dates lie well after the start of the dated rate, on that very day and on the day
// before, so an error of one day in the comparison shows up. 2024 is a leap year, which makes 29
// February the last day before 1 March.
void TestTipoMovDoppia::rateValidAtTheRowsDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("tableRate");
    QTest::addColumn<QString>("flags");
    // USD has 0.80 undated and 0.90 from 1 March 2024; the row says 0.90 and 100.00 = 90.00.
    // Looked up with currency and date swapped, no rate would be found at all.
    QTest::newRow("15 March: the dated rate") << "20240315"
                                              << "0.90"
                                              << "";
    // The start date is included: a rate dated 1 March is valid for a row of 1 March.
    QTest::newRow("1 March: from that day") << "20240301"
                                            << "0.90"
                                            << "";
    // The row is checked at its own rate; the table's only gives the limits and warnings.
    QTest::newRow("29 February: the current rate") << "20240229"
                                                   << "0.80"
                                                   << "";
}

// Checks the lookup twice: through the record that ReadTransactionRow fills, and directly through
// FindRateRowAtDate.
void TestTipoMovDoppia::rateValidAtTheRowsDate()
{
    QFETCH(QString, date);
    QFETCH(QString, tableRate);
    QFETCH(QString, flags);
    Book book;
    QVERIFY(book.logic);
    // 100.00 x 0.90 = 90.00 holds at the row's own rate. The flags therefore stay empty for 29
    // February as well, where the table answers 0.80; taking the table's rate for the check would
    // give 80.00 and raise the inexact flag.
    TipoRiga row = UsdRow("100.00", "90.00", "0.90");
    // Replaces the date of 15 February that UsdRow puts in every row.
    row.SetCampo(Transactions::Date, date);
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    QCOMPARE(record.tableRate, tableRate);
    QCOMPARE(record.tableMultiplier, QStringLiteral("1"));
    QCOMPARE(Flags(record), flags);

    TipoRiga found;
    QVERIFY(book.logic->FindRateRowAtDate(QStringLiteral("USD"), date, found));
    QCOMPARE(found.GetCampo(Accounts::Gr), tableRate);
    // Currency and date are both QString, so the compiler accepts them in either order. This call
    // fixes the order as currency first, then date: the swapped pair has to find nothing.
    QVERIFY(!book.logic->FindRateRowAtDate(date, QStringLiteral("USD"), found));
}

// The same row is read under both values of one setting, and only the flag may differ.
void TestTipoMovDoppia::exactBackConversionAccepted_data()
{
    QTest::addColumn<bool>("validBackwards");
    QTest::addColumn<QString>("flags");
    QTest::newRow("accepted when the back conversion holds") << true << "";
    QTest::newRow("refused without") << false << "inexact";
}

// Tests the setting that lets a row pass when its francs, converted back at the row's rate, give
// the currency amount exactly.
void TestTipoMovDoppia::exactBackConversionAccepted()
{
    QFETCH(bool, validBackwards);
    QFETCH(QString, flags);
    Book book;
    QVERIFY(book.logic);
    // The setting has to be in place before the row is read, because the flags are decided during
    // the reading and not when they are looked at.
    book.logic->DatiBaseConta().CambioValidoDivisaBase = validBackwards;
    // 10.00 AUD at 2.00 francs each is 20.00 francs, not the 19.99 typed; but
    // 19.99 / 2.00 = 9.995 gives back exactly 10.00 AUD.
    const TipoRiga row = Row({{Transactions::Date, "20240215"},
                              {Transactions::ExchangeCurrency, "AUD"},
                              {Transactions::AmountCurrency, "10.00"},
                              {Transactions::Amount, "19.99"},
                              {Transactions::ExchangeRate, "2.00"},
                              {Transactions::ExchangeMultiplier, "1"}});
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    // Both conversions are filled in under either setting. The setting decides only whether
    // agreement in the second one, 9.995 rounded to 10.00, is enough to accept the row.
    QCOMPARE(record.baseFromCurrency, QStringLiteral("20.00"));
    QCOMPARE(record.currencyFromBase, QStringLiteral("10.00"));
    QCOMPARE(Flags(record), flags);
}

// Every row is the same USD transaction, 125.00 USD = 100.00 francs, with other accounts. An
// account in the row's currency gets 125.00, an account in francs gets 100.00, and an account in a
// third currency gets nothing and raises an error. The two last columns are the amounts in the
// currency of the debit and of the credit account.
void TestTipoMovDoppia::accountSides_data()
{
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("debitAmountCurrency");
    QTest::addColumn<QString>("creditAmountCurrency");

    // Both registered amounts are filled, so an empty expected amount further down comes from the
    // account being refused or left out and not from missing input.
    const TipoRiga usd = Row({{Transactions::Date, "20240215"},
                              {Transactions::ExchangeCurrency, "USD"},
                              {Transactions::AmountCurrency, "125.00"},
                              {Transactions::Amount, "100.00"},
                              {Transactions::DebitAmountRegistered, "100.00"},
                              {Transactions::CreditAmountRegistered, "100.00"},
                              {Transactions::ExchangeRate, "0.80"},
                              {Transactions::ExchangeMultiplier, "1"}});
    // The variants are copies of the constant row above, so a change to one of them cannot leak
    // into the next.
    TipoRiga eurDebit = usd;
    eurDebit.SetCampo(Transactions::AccountDebit, QStringLiteral("1030"));
    eurDebit.SetCampo(Transactions::AccountCredit, QStringLiteral("1000"));
    // The sides are judged separately: 1030 is refused on the debit side, while the credit side
    // keeps its 100.00.
    QTest::newRow("EUR debit account on a USD row") << eurDebit << "debitCurrency" << 2 << ""
                                                    << "100.00";
    // The mirror case, which would catch flags or amounts mixed up between the two sides: now the
    // debit side keeps 125.00 and the credit side is empty.
    TipoRiga eurCredit = usd;
    eurCredit.SetCampo(Transactions::AccountDebit, QStringLiteral("1020"));
    eurCredit.SetCampo(Transactions::AccountCredit, QStringLiteral("1030"));
    QTest::newRow("EUR credit account on a USD row")
        << eurCredit << "creditCurrency" << 2 << "125.00"
        << "";
    // Two ways to end up with no amount. Account 9999 does not exist and is an error. The
    // bracketed [1000] leads to no amount either, yet it raises no flag: it is reported neither as
    // missing nor as foreign, although account 1000 without brackets is used in other rows.
    TipoRiga missing = usd;
    missing.SetCampo(Transactions::AccountDebit, QStringLiteral("9999"));
    missing.SetCampo(Transactions::AccountCredit, QStringLiteral("[1000]"));
    QTest::newRow("missing debit, bracketed credit") << missing << "debitMissing" << 2 << ""
                                                     << "";
    // An account without a class gives only a warning, state 1, and still gets its 100.00. A
    // warning must not stop the posting.
    TipoRiga noClass = usd;
    noClass.SetCampo(Transactions::AccountDebit, QStringLiteral("1020"));
    noClass.SetCampo(Transactions::AccountCredit, QStringLiteral("1090"));
    QTest::newRow("credit account without class") << noClass << "creditNoClass" << 1 << "125.00"
                                                  << "100.00";
    // The part after the colon is cut off before the account is looked up, so 1020:P1 gets the
    // 125.00 of account 1020. Flags does not list missing segments, so this row tells nothing
    // about whether P1 is found; segmentsOfTheAccounts covers that.
    TipoRiga segmented = usd;
    segmented.SetCampo(Transactions::AccountDebit, QStringLiteral("1020:P1"));
    segmented.SetCampo(Transactions::AccountCredit, QStringLiteral("1000"));
    QTest::newRow("segments leave the account") << segmented << "" << 0 << "125.00"
                                                << "100.00";
}

// Checks flags, state and the currency amounts of both sides, then how the side's summary fields
// follow from the detailed flags.
void TestTipoMovDoppia::accountSides()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, flags);
    QFETCH(int, state);
    QFETCH(QString, debitAmountCurrency);
    QFETCH(QString, creditAmountCurrency);
    Book book;
    QVERIFY(book.logic);
    // The segments in these rows are written with a colon. The setting is fixed here so that the
    // result does not depend on what the Book starts with.
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    QCOMPARE(Flags(record), flags);
    QCOMPARE(record.state, state);
    QCOMPARE(record.debitAmountCurrency, debitAmountCurrency);
    QCOMPARE(record.creditAmountCurrency, creditAmountCurrency);
    // A side is valid only if its account has a row in the table and its currency fits. For 1030
    // the row exists but the currency flag makes the side invalid; for 9999 there is no row at
    // all, so the side is invalid without that flag.
    QCOMPARE(record.debitValid, record.debitRow >= 0 && !record.errContoDareNonInDivisaReg);
    // The error field of a side follows the currency flag alone. A missing account leaves it
    // false, so code that wants to know whether a side can be posted has to ask for its validity
    // and not for the absence of this error.
    QCOMPARE(record.debitError, record.errContoDareNonInDivisaReg);
    QCOMPARE(record.creditError, record.errContoAvereNonInDivisaReg);
    QCOMPARE(record.hasContent, true);
}

// Follows a row whose accounts carry segments from the reading to the message, with one segment
// that exists and one that does not.
void TestTipoMovDoppia::segmentsOfTheAccounts()
{
    Book book;
    QVERIFY(book.logic);
    // Has to be set before the reading, which is where the account texts are split.
    book.logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    KDTabDati *accounts = book.logic->GetTabConti();
    // Segments live in the accounts table too, under a key that starts with colons: one colon for
    // the first level, two for the second. Adding :P1 makes the first level known on both sides
    // and leaves ::Q7 unknown.
    Book::AppendRow(accounts,
                    Row({{Accounts::Account, ":P1"}, {Accounts::Description, "Project 1"}}));
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // The debit segment exists; of the credit's, the second level does not.
    const TipoRiga row = Row({{Transactions::Date, "20240215"},
                              {Transactions::AccountDebit, "1000:P1"},
                              {Transactions::AccountCredit, "2000:P1:Q7"},
                              {Transactions::Amount, "10.00"},
                              {Transactions::DebitAmountRegistered, "10.00"},
                              {Transactions::CreditAmountRegistered, "10.00"},
                              {Transactions::ExchangeCurrency, "CHF"},
                              {Transactions::AmountCurrency, "10.00"}});
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(2, row, record));
    // The record keeps the bare account, without any segment, so later lookups by debitAccount and
    // creditAccount work on plain account numbers.
    QCOMPARE(record.debitAccount, QStringLiteral("1000"));
    QCOMPARE(record.creditAccount, QStringLiteral("2000"));
    QCOMPARE(record.errRipartizioneContoDareNonTrovata, false);
    QCOMPARE(record.errRipartizioneContoAvereNonTrovata, true);
    // The list holds only what was not found, in the form of the table's key. The colons matter:
    // ::Q7 says that the second level is missing, and :P1 is not listed because it was found.
    QCOMPARE(record.creditMissingSegments, QStringList{QStringLiteral("::Q7")});
    // A missing segment is told but changes nothing else: the row still posts.
    QCOMPARE(record.state, 0);
    // Both sides are posted, so they cancel out and the row's amount is empty. With the credit
    // side refused because of its segment, 10.00 would be left here.
    QCOMPARE(record.GetRowAmount(), QString());
    book.logic->PostTransactionRowMessages(transactions, record);
    // The message carries severity 2 although the state of the record is 0. The state is therefore
    // no summary of all the messages of a row. The missing segment and not the whole account is
    // the text of the message, and it goes on the account column of its side.
    QCOMPARE(RowMessages(book.document, transactions, 2),
             QStringList{Expected(DoppiaMsg(DoppiaMsg::errRipartizioneContoAvereNonTrovata),
                                  Transactions::AccountCredit, 2, QStringLiteral("::Q7"))});
}

// Each row sets a cost centre, the setting for the amount it takes and a VAT code. In the data,
// usage 0 takes the row's amount, 1 the amount with VAT and 2 the amount without it. The centre
// always gets its francs; the amount in its own currency is either known or left empty with a
// flag.
void TestTipoMovDoppia::costCentres_data()
{
    QTest::addColumn<QString>("centre");
    QTest::addColumn<int>("usage");
    QTest::addColumn<QString>("vatCode");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("amountCurrency");
    QTest::addColumn<QString>("flag");
    // A USD row: 125.00 USD = 100.00 francs; with VAT 110.00 gross and 100.00 net.
    QTest::newRow("centre in francs") << "PCHF" << 0 << ""
                                      << "100.00"
                                      << "100.00"
                                      << "";
    // The centre's currency is the row's, so the typed 125.00 is taken over and nothing has to be
    // converted.
    QTest::newRow("centre in the row's currency") << "PUSD" << 0 << ""
                                                  << "100.00"
                                                  << "125.00"
                                                  << "";
    // Neither francs nor the row's dollars fit a centre in euros. The francs are still filled in,
    // but the currency amount stays empty and the centre is invalid.
    QTest::newRow("centre in another currency") << "PEUR" << 0 << ""
                                                << "100.00"
                                                << ""
                                                << "currency";
    QTest::newRow("gross amount, centre in francs") << "PCHF" << 1 << "V80"
                                                    << "110.00"
                                                    << "110.00"
                                                    << "";
    // The row's amount without VAT is 100.50, which differs from its plain amount of 100.00. A
    // reader that took the wrong column would show up here; with 100.00 in both columns it would
    // pass.
    QTest::newRow("net amount, centre in francs") << "PCHF" << 2 << "V80"
                                                  << "100.50"
                                                  << "100.50"
                                                  << "";
    // The amount with VAT exists in francs only: the row says that 100.00 francs are 125.00 USD,
    // but has no dollar figure for the 110.00. The currency amount therefore stays empty, and the
    // flag tells that the row cannot be split for this centre.
    QTest::newRow("VAT split in a foreign centre") << "PUSD" << 1 << "V80"
                                                   << "110.00"
                                                   << ""
                                                   << "split";
    // The same centre and VAT code as above, but with the row's own amount, for which the dollar
    // figure is known. VAT alone does not make a foreign centre fail; only the choice of an amount
    // with or without VAT does.
    QTest::newRow("foreign centre, row amount") << "PUSD" << 0 << "V80"
                                                << "100.00"
                                                << "125.00"
                                                << "";
}

// Adds a VAT code, a VAT account and three cost centres to the Book, then reads a USD row that
// uses one of the centres.
void TestTipoMovDoppia::costCentres()
{
    QFETCH(QString, centre);
    QFETCH(int, usage);
    QFETCH(QString, vatCode);
    QFETCH(QString, amount);
    QFETCH(QString, amountCurrency);
    QFETCH(QString, flag);
    Book book;
    QVERIFY(book.logic);
    // Like the other settings it is read while the row is read, so it has to be set first.
    book.logic->DatiBaseConta().CC1_RegIva_usaImporto = usage;
    Book::SetRows(book.logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "V80"},
                                                       {VatCodes::VatRate, "10.00"},
                                                       {VatCodes::VatAccount, "1170"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    // The VAT account is needed by the rows with a VAT code. It is in francs, so it causes no
    // currency error of its own that could be mistaken for one of the centre.
    Book::AppendRow(
        accounts,
        Row({{Accounts::Account, "1170"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}}));
    // Cost centres are kept in the accounts table under a key with a leading dot, one centre for
    // each currency case. The transaction names them without the dot, as PCHF.
    Book::AppendRow(accounts, Row({{Accounts::Account, ".PCHF"}, {Accounts::Currency, "CHF"}}));
    Book::AppendRow(accounts, Row({{Accounts::Account, ".PUSD"}, {Accounts::Currency, "USD"}}));
    Book::AppendRow(accounts, Row({{Accounts::Account, ".PEUR"}, {Accounts::Currency, "EUR"}}));
    TipoRiga row = UsdRow("125.00", "100.00", "0.80");
    row.SetCampo(Transactions::Cc1, centre);
    // The VAT columns are filled only together with a code. Rows without one stay plain, so that
    // usage 0 is tested both with and without VAT.
    if (!vatCode.isEmpty()) {
        row.SetCampo(Transactions::VatCode, vatCode);
        row.SetCampo(Transactions::VatAccount, QStringLiteral("1170"));
        row.SetCampo(Transactions::VatPosted, QStringLiteral("10.00"));
        row.SetCampo(Transactions::AmountWithVat, QStringLiteral("110.00"));
        row.SetCampo(Transactions::AmountWithoutVat, QStringLiteral("100.50"));
    }
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    // Index 0 belongs to the column Cc1, the only centre column that the row fills.
    const TipoMovBase::CentroCosto &cc = record.cc[0];
    // The reader adds the dot itself, which turns the PCHF of the row into the key .PCHF that the
    // lookup needs.
    QCOMPARE(cc.ccId, QLatin1Char('.') + centre);
    QVERIFY(cc.ccRow >= 0);
    QCOMPARE(cc.ccAmount, amount);
    QCOMPARE(cc.ccAmountCurrency, amountCurrency);
    // Each flag is compared in both directions, so a row that expects one of them also proves that
    // the other one stays off.
    QCOMPARE(record.errCC1NonInDivisaReg, flag == QLatin1String("currency"));
    QCOMPARE(record.errCC1RegConIvaNonScomponibile, flag == QLatin1String("split"));
    // The centre is valid only without either flag, even though its francs are filled in both
    // cases. Code that posts has to look at ccValid and not at whether ccAmount holds a text.
    QCOMPARE(cc.ccValid, flag.isEmpty());
    // The state is compared only for rows with a flag. For the accepted centres it is left open
    // and not claimed to be 0.
    if (!flag.isEmpty())
        QCOMPARE(record.state, 2);
}

// The variants start from one balanced row in francs: 100.00 and 8.00 of VAT in debit against
// 108.00 in credit. The flags column names only the flags collected in vatOfTheRow, and messages
// lists only the double-entry messages, so a row may well have a state above 0 with an empty list.
void TestTipoMovDoppia::vatOfTheRow_data()
{
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("messages");

    // Recoverable VAT (code without minus, posted on the debit side) from a liability to a
    // revenue account: most likely entered the wrong way round.
    const TipoRiga recoverable = Row({{Transactions::Date, "20240215"},
                                      {Transactions::AccountDebit, "2000"},
                                      {Transactions::AccountCredit, "4000"},
                                      {Transactions::VatCode, "V80"},
                                      {Transactions::VatAccount, "1170"},
                                      {Transactions::VatPosted, "8.00"},
                                      {Transactions::Amount, "108.00"},
                                      {Transactions::DebitAmountRegistered, "100.00"},
                                      {Transactions::CreditAmountRegistered, "108.00"},
                                      {Transactions::ExchangeCurrency, "CHF"},
                                      {Transactions::AmountCurrency, "108.00"}});
    // The warning raises the state to 1 but puts no double-entry message on the row, hence the
    // empty list.
    QTest::newRow("recoverable VAT from class 2 to class 4")
        << recoverable << "recoverable" << 1 << QStringList();
    // V90 differs from V80 in the test's code table only by its NoWarning mark, so the missing
    // warning can come from nothing else.
    TipoRiga silenced = recoverable;
    silenced.SetCampo(Transactions::VatCode, QStringLiteral("V90"));
    QTest::newRow("the code says no warning") << silenced << "" << 0 << QStringList();
    // The negative sign turns the VAT into VAT that is posted on the credit side. With the same
    // two accounts the recoverable warning must now disappear.
    TipoRiga due = recoverable;
    due.SetCampo(Transactions::VatSignNegative, QStringLiteral("1"));
    QTest::newRow("due VAT the same way is plausible") << due << "" << 0 << QStringList();
    // VAT on the debit side needs a debit account to belong to. With that account gone the message
    // goes to the VAT code column, and the recoverable warning gives way to this one.
    TipoRiga noDebit = recoverable;
    noDebit.RemoveCampo(Transactions::AccountDebit);
    QTest::newRow("VAT on the debit side without debit account")
        << noDebit << "vatNoDebit" << 1
        << QStringList{Expected(DoppiaMsg(DoppiaMsg::wrnIvaInDareSenzaContoDare),
                                Transactions::VatCode, 1)};
    // A dollar account on a row in francs is also outside the row's currency.
    TipoRiga foreignDebit = recoverable;
    // Account 1020 breaks two rules at once: it is not in the row's currency, and it carries VAT
    // without being in the basic currency. Both errors are expected on the same column, the
    // currency error first. The recoverable warning remains beside them, and the state takes the
    // worse value, 2.
    foreignDebit.SetCampo(Transactions::AccountDebit, QStringLiteral("1020"));
    QTest::newRow("VAT on a foreign debit account")
        << foreignDebit << "recoverable debitVatForeign" << 2
        << QStringList{Expected(DoppiaMsg(DoppiaMsg::errContoDareNonInDivisaReg),
                                Transactions::AccountDebit, 2, QStringLiteral("1020")),
                       Expected(DoppiaMsg(DoppiaMsg::errContoDareConIvaNonInDivisaBase),
                                Transactions::AccountDebit, 2, QStringLiteral("1020"))};
    // The error about the currency of the VAT account is not among the named flags. The test
    // checks it apart, by comparing the account with 1171, and here it shows only in the state.
    TipoRiga foreignVatAccount = recoverable;
    foreignVatAccount.SetCampo(Transactions::VatAccount, QStringLiteral("1171"));
    QTest::newRow("VAT account in dollars")
        << foreignVatAccount << "recoverable" << 2 << QStringList();
    // 125.00 USD at 0.80 = 100.00, with a code whose amounts are net of VAT.
    const TipoRiga net = Row({{Transactions::Date, "20240215"},
                              {Transactions::AccountDebit, "1020"},
                              {Transactions::AccountCredit, "1000"},
                              {Transactions::VatCode, "V81"},
                              {Transactions::ExchangeCurrency, "USD"},
                              {Transactions::AmountCurrency, "125.00"},
                              {Transactions::Amount, "100.00"},
                              {Transactions::ExchangeRate, "0.80"},
                              {Transactions::ExchangeMultiplier, "1"}});
    // The mirror of the foreign debit account: due VAT falls on the credit side, so the euro
    // account 1030 gets both errors there. No recoverable flag is expected, because the VAT is not
    // recoverable.
    TipoRiga dueForeignCredit = due;
    dueForeignCredit.SetCampo(Transactions::AccountCredit, QStringLiteral("1030"));
    QTest::newRow("due VAT on a foreign credit account")
        << dueForeignCredit << "creditVatForeign" << 2
        << QStringList{Expected(DoppiaMsg(DoppiaMsg::errContoAvereNonInDivisaReg),
                                Transactions::AccountCredit, 2, QStringLiteral("1030")),
                       Expected(DoppiaMsg(DoppiaMsg::errContoAvereConIvaNonInDivisaBase),
                                Transactions::AccountCredit, 2, QStringLiteral("1030"))};
    // The mirror of the missing debit account. The rule follows the side of the VAT: with due VAT
    // it is the credit account that has to be there.
    TipoRiga dueNoCredit = due;
    dueNoCredit.RemoveCampo(Transactions::AccountCredit);
    QTest::newRow("due VAT without credit account")
        << dueNoCredit << "vatNoCredit" << 1
        << QStringList{Expected(DoppiaMsg(DoppiaMsg::wrnIvaInAvereSenzaContoAvere),
                                Transactions::VatCode, 1)};
    // The state is 2 although the message is posted with severity 1, so neither of the two can be
    // derived from the other. V81 is the code whose AmountType is set in the test's code table.
    QTest::newRow("foreign row with a net-amount code")
        << net << "netForeign" << 2
        << QStringList{Expected(DoppiaMsg(DoppiaMsg::wrnIvaBaseImponibileConImportoNonInDivisaBase),
                                Transactions::VatCode, 1)};
}

// Reads the row with three VAT codes and two VAT accounts added to the Book, compares the VAT
// flags and the state, and then posts the messages.
void TestTipoMovDoppia::vatOfTheRow()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, flags);
    QFETCH(int, state);
    QFETCH(QStringList, messages);
    Book book;
    QVERIFY(book.logic);
    KDTabDati *codes = book.logic->GetTabCodiciIva();
    QVERIFY(codes);
    // The three codes cover the cases of the data: V80 is the normal one, V90 is silenced, and V81
    // takes its amounts without VAT. SetRows gives the table exactly these rows, so every code in
    // the data has to be defined here.
    Book::SetRows(codes, {Row({{VatCodes::VatCode, "V80"},
                               {VatCodes::VatRate, "8.00"},
                               {VatCodes::VatAccount, "1170"}}),
                          Row({{VatCodes::VatCode, "V90"},
                               {VatCodes::VatRate, "8.00"},
                               {VatCodes::VatAccount, "1170"},
                               {VatCodes::NoWarning, "1"}}),
                          Row({{VatCodes::VatCode, "V81"},
                               {VatCodes::VatRate, "8.00"},
                               {VatCodes::AmountType, "1"}})});
    KDTabDati *accounts = book.logic->GetTabConti();
    Book::AppendRow(
        accounts,
        Row({{Accounts::Account, "1170"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}}));
    // This second VAT account is in dollars and differs from 1170 in nothing else, so the error it
    // causes can only be about its currency.
    Book::AppendRow(
        accounts,
        Row({{Accounts::Account, "1171"}, {Accounts::BClass, "1"}, {Accounts::Currency, "USD"}}));
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    // Does for the VAT flags what Flags does for the others. The order of the tests below is the
    // order of the names, so "recoverable debitVatForeign" has to be written that way in the data.
    QStringList set;
    if (record.wrnPossibileErrRegIvaRecuperabile)
        set << QStringLiteral("recoverable");
    // No data row expects this name. It is collected all the same, so that the warning fails a
    // test if it appears where it should not.
    if (record.wrnPossibileErrRegIvaDovuta)
        set << QStringLiteral("due");
    if (record.wrnIvaInDareSenzaContoDare)
        set << QStringLiteral("vatNoDebit");
    if (record.errContoDareConIvaNonInDivisaBase)
        set << QStringLiteral("debitVatForeign");
    if (record.wrnIvaBaseImponibileConImportoNonInDivisaBase)
        set << QStringLiteral("netForeign");
    if (record.wrnIvaInAvereSenzaContoAvere)
        set << QStringLiteral("vatNoCredit");
    if (record.errContoAvereConIvaNonInDivisaBase)
        set << QStringLiteral("creditVatForeign");
    QCOMPARE(set.join(QLatin1Char(' ')), flags);
    // True only for the rows with account 1171. Rows with 1170 or with no VAT account at all have
    // to leave the flag off.
    QCOMPARE(record.errContoIvaNonInDivisaBase,
             row.GetCampo(Transactions::VatAccount) == QLatin1String("1171"));
    // Every row here differs from its code's stored VAT values: that alone is an error.
    QCOMPARE(record.state, qMax(state, record.errDatiIvaDiversiDaRigaCodice ? 2 : 0));

    // The double-entry messages of the row, on their columns; the shared ones come first.
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    book.logic->PostTransactionRowMessages(transactions, record);
    // A message id starts with the name of its catalogue followed by two colons. Cutting at the
    // first colon gives the name, and any double-entry message can serve for that; this one is not
    // expected to be posted.
    const QString doppia =
        DoppiaMsg(DoppiaMsg::errContoDareNonTrovato).GetMsgId().section(QLatin1Char(':'), 0, 0);
    QStringList posted;
    // The shared messages of the row are passed over here, so the data does not have to list them.
    // The order is kept, and the comparison below checks it.
    for (const QString &line : RowMessages(book.document, transactions, 0)) {
        if (line.startsWith(doppia + QLatin1String("::")))
            posted << line;
    }
    QCOMPARE(posted, messages);
}

// For each row the three expected texts are the net amount of the row and the amounts of its debit
// and credit side. An empty text for a side means that nothing is posted there.
void TestTipoMovDoppia::rowAmount_data()
{
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("rowAmount");
    QTest::addColumn<QString>("debit");
    QTest::addColumn<QString>("credit");
    // With a debit account only, the row's amount is the debit amount with its own sign.
    QTest::newRow("debit only") << Row({{Transactions::Date, "20240215"},
                                        {Transactions::AccountDebit, "1000"},
                                        {Transactions::Amount, "80.00"},
                                        {Transactions::DebitAmountRegistered, "80.00"},
                                        {Transactions::ExchangeCurrency, "CHF"},
                                        {Transactions::AmountCurrency, "80.00"}})
                                << "80.00"
                                << "80.00"
                                << "";
    // The registered credit amount is stored without a sign; the minus is added when the amount is
    // asked for. The row's amount is then the credit side's -80.00.
    QTest::newRow("credit only") << Row({{Transactions::Date, "20240215"},
                                         {Transactions::AccountCredit, "1000"},
                                         {Transactions::Amount, "80.00"},
                                         {Transactions::CreditAmountRegistered, "80.00"},
                                         {Transactions::ExchangeCurrency, "CHF"},
                                         {Transactions::AmountCurrency, "80.00"}})
                                 << "-80.00"
                                 << ""
                                 << "-80.00";
    // With both sides posted the row is balanced in itself: 80.00 and -80.00 cancel out. The
    // result is an empty text and not 0.00.
    QTest::newRow("both sides") << Row({{Transactions::Date, "20240215"},
                                        {Transactions::AccountDebit, "1000"},
                                        {Transactions::AccountCredit, "2000"},
                                        {Transactions::Amount, "80.00"},
                                        {Transactions::DebitAmountRegistered, "80.00"},
                                        {Transactions::CreditAmountRegistered, "80.00"},
                                        {Transactions::ExchangeCurrency, "CHF"},
                                        {Transactions::AmountCurrency, "80.00"}})
                                << ""
                                << "80.00"
                                << "-80.00";
    // The euro account 1030 does not fit the USD row, so the credit side does not count, and the
    // row behaves like one with a debit side only. Its amount is 100.00, which shows that a credit
    // account typed into the row is not enough: it has to be valid.
    QTest::newRow("credit side refused") << Row({{Transactions::Date, "20240215"},
                                                 {Transactions::AccountDebit, "1020"},
                                                 {Transactions::AccountCredit, "1030"},
                                                 {Transactions::Amount, "100.00"},
                                                 {Transactions::DebitAmountRegistered, "100.00"},
                                                 {Transactions::CreditAmountRegistered, "100.00"},
                                                 {Transactions::ExchangeCurrency, "USD"},
                                                 {Transactions::AmountCurrency, "125.00"},
                                                 {Transactions::ExchangeRate, "0.80"},
                                                 {Transactions::ExchangeMultiplier, "1"}})
                                         << "100.00"
                                         << "100.00"
                                         << "";
    // A negative amount can reach a row through an import or an old file: each side keeps
    // its own sign, so the two postings still balance.
    QTest::newRow("negative amount") << Row({{Transactions::Date, "20240215"},
                                             {Transactions::AccountDebit, "1000"},
                                             {Transactions::AccountCredit, "2000"},
                                             {Transactions::Amount, "-20.00"},
                                             {Transactions::DebitAmountRegistered, "-20.00"},
                                             {Transactions::CreditAmountRegistered, "-20.00"},
                                             {Transactions::ExchangeCurrency, "CHF"},
                                             {Transactions::AmountCurrency, "-20.00"}})
                                     << ""
                                     << "-20.00"
                                     << "20.00";
}

// Reads the row, asks for the three amounts, then marks the record as ignored and asks again.
void TestTipoMovDoppia::rowAmount()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, rowAmount);
    QFETCH(QString, debit);
    QFETCH(QString, credit);
    Book book;
    QVERIFY(book.logic);
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(0, row, record));
    QCOMPARE(record.GetRowAmount(), rowAmount);
    QString amount, amountCurrency;
    // The return value tells whether the side has anything to post, and it has to agree with the
    // expected text.
    QCOMPARE(record.GetDebitAccountAmounts(amount, amountCurrency), !debit.isEmpty());
    QCOMPARE(amount, debit);
    // The same variables are used again on purpose. In the row with a debit side only, amount
    // still holds 80.00 from the call before, so the getter has to empty it when it returns false.
    QCOMPARE(record.GetCreditAccountAmounts(amount, amountCurrency), !credit.isEmpty());
    QCOMPARE(amount, credit);

    // An ignored row posts nothing.
    record.ignored = true;
    // The flag is set on a record that is already filled, so the getters have to look at it on
    // each call. The amounts are still in the record and must not come out.
    QVERIFY(!record.GetDebitAccountAmounts(amount, amountCurrency));
    QVERIFY(!record.GetCreditAccountAmounts(amount, amountCurrency));
    QCOMPARE(amount, QString());
}

// Proves that the reader stops early for such a row: date and sysCod are taken over, everything
// after them is left untouched.
void TestTipoMovDoppia::generatedRowReadNoFurther()
{
    Book book;
    QVERIFY(book.logic);
    // Account 9999 and currency XYZ both raise errors in other tests. If the reader went on to
    // look at them here, the flags and the state could not stay empty.
    TipoRiga row = Row({{Transactions::Date, "20240215"},
                        {Transactions::SysCod, "S1"},
                        {Transactions::AccountDebit, "9999"},
                        {Transactions::Amount, "5.00"},
                        {Transactions::ExchangeCurrency, "XYZ"}});
    row.SetIntero1(2);
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(1, row, record));
    QCOMPARE(record.date, QStringLiteral("20240215"));
    QCOMPARE(record.sysCod, QStringLiteral("S1"));
    QCOMPARE(record.debitAccount, QString());
    QCOMPARE(record.amount, QString());
    QCOMPARE(Flags(record), QString());
    QCOMPARE(record.state, 0);
}

// Each row is a column, the text typed into it and the value that must be in the table afterwards.
void TestTipoMovDoppia::typedAmountLosesItsSign_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The side of a double-entry amount is its account column, never a sign.
    QTest::newRow("Amount -500") << Transactions::Amount << "-500"
                                 << "500";
    // Every leading minus goes, not just the first: removing one from --12.5 would leave -12.5,
    // still negative.
    QTest::newRow("AmountCurrency --12.5") << Transactions::AmountCurrency << "--12.5"
                                           << "12.5";
    // The control case: a value without a sign in another column comes through unchanged.
    QTest::newRow("ExchangeRate keeps what it is given") << Transactions::ExchangeRate << "1.25"
                                                         << "1.25";
}

// Works through the table's SetCampo, as typing does. A row built in memory keeps its sign, which
// is how rowAmount can test an amount of -20.00.
void TestTipoMovDoppia::typedAmountLosesItsSign()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // Gives the table a row at index 0 whose amounts are empty, so the value read back can only be
    // the one typed.
    Book::SetRows(transactions, {UsdRow("", "", "")});
    QString text = typed;
    QVERIFY(transactions->SetCampo(0, column, text));
    TipoRiga row;
    QVERIFY(transactions->GetRiga(0, row));
    // The values are compared as decimals, because the table may store 500 with other decimals
    // than were typed. The text is checked for the minus separately.
    QCOMPARE(CStringW(row.GetCampo(column)).ConvToDecimal(), CStringW(stored).ConvToDecimal());
    QVERIFY2(!row.GetCampo(column).startsWith(QLatin1Char('-')), qPrintable(row.GetCampo(column)));
}

// Reads and posts four different rows at the same index with the same record. Each list has to
// hold the messages of the last row alone, so this also checks that the reader resets the record
// and that posting replaces the earlier messages of the row.
void TestTipoMovDoppia::messagesOnTheirColumns()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // Inexact and below the minimum: only the inexact rate is told. The debit account is
    // unknown, the credit account in euros on a yen row.
    const TipoRiga bad = Row({{Transactions::Date, "20240215"},
                              {Transactions::AccountDebit, "9999"},
                              {Transactions::AccountCredit, "1030"},
                              {Transactions::ExchangeCurrency, "JPY"},
                              {Transactions::AmountCurrency, "15000.00"},
                              {Transactions::Amount, "10000.00"},
                              {Transactions::ExchangeRate, "0.54"},
                              {Transactions::ExchangeMultiplier, "100"}});
    TipoMovDoppia record;
    QVERIFY(book.logic->ReadTransactionRow(5, bad, record));
    book.logic->PostTransactionRowMessages(transactions, record);
    // The order is part of the check: first the rate, then the debit account, then the credit
    // account. 15000 x 0.54 / 100 is 81.00 and not 10000.00, and one message for the rate is
    // enough. The account messages carry the account number as their text, the rate message none.
    const QStringList expected = {
        Expected(ContaMsg(ContaMsg::errCambioInesatto), Transactions::ExchangeRate, 2),
        Expected(DoppiaMsg(DoppiaMsg::errContoDareNonTrovato), Transactions::AccountDebit, 2,
                 QStringLiteral("9999")),
        Expected(DoppiaMsg(DoppiaMsg::errContoAvereNonInDivisaReg), Transactions::AccountCredit, 2,
                 QStringLiteral("1030")),
    };
    QCOMPARE(RowMessages(book.document, transactions, 5), expected);

    const TipoRiga currencyMissing = Row({{Transactions::Date, "20240215"},
                                          {Transactions::AccountDebit, "1090"},
                                          {Transactions::ExchangeCurrency, "XYZ"},
                                          {Transactions::AmountCurrency, "1.00"}});
    // The record still holds the flags of the previous row at this point. The inexact rate and
    // both account errors must be gone after this reading.
    QVERIFY(book.logic->ReadTransactionRow(5, currencyMissing, record));
    book.logic->PostTransactionRowMessages(transactions, record);
    // An unknown currency does not stop the check of the accounts: account 1090 without a class is
    // reported beside it, with severity 1. No rate message is expected, since there is no rate to
    // compare with.
    QCOMPARE(RowMessages(book.document, transactions, 5),
             (QStringList{Expected(ContaMsg(ContaMsg::errDivisaMovNonTrovata),
                                   Transactions::ExchangeCurrency, 2, QStringLiteral("XYZ")),
                          Expected(DoppiaMsg(DoppiaMsg::wrnContoDareSenzaClasse),
                                   Transactions::AccountDebit, 1, QStringLiteral("1090"))}));

    // Two independent faults in a row in francs: 100.00 against 90.00, and a rate of 0.9. That
    // 100.00 x 0.9 happens to give 90.00 does not excuse the row, because no conversion takes
    // place in the basic currency.
    const TipoRiga francs = Row({{Transactions::Date, "20240215"},
                                 {Transactions::AccountDebit, "1000"},
                                 {Transactions::ExchangeCurrency, "CHF"},
                                 {Transactions::AmountCurrency, "100.00"},
                                 {Transactions::Amount, "90.00"},
                                 {Transactions::ExchangeRate, "0.9"}});
    QVERIFY(book.logic->ReadTransactionRow(5, francs, record));
    book.logic->PostTransactionRowMessages(transactions, record);
    // Each fault has its own column: the differing amounts are told on the currency amount, the
    // rate on the rate column.
    QCOMPARE(RowMessages(book.document, transactions, 5),
             (QStringList{Expected(ContaMsg(ContaMsg::errImportoDivisaBaseDiverso),
                                   Transactions::AmountCurrency, 2),
                          Expected(ContaMsg(ContaMsg::errCambioDivisaBase),
                                   Transactions::ExchangeRate, 2)}));

    // A correct row comes last, so that the empty list proves that the old messages are taken away
    // and not merely overwritten by new ones.
    const TipoRiga good = UsdRow("125.00", "100.00", "0.80");
    QVERIFY(book.logic->ReadTransactionRow(5, good, record));
    book.logic->PostTransactionRowMessages(transactions, record);
    QCOMPARE(RowMessages(book.document, transactions, 5), QStringList());
}

// Goes through the base classes only, as code that does not know the kind of accounting would. The
// accounting makes a record of its own kind and recognises it again when it comes back for
// reading.
void TestTipoMovDoppia::dispatchByRecordKind()
{
    Book book;
    QVERIFY(book.logic);
    // Holding the object by its base class makes the calls below depend on virtual dispatch.
    ContBase *accounting = book.logic;
    std::unique_ptr<TipoMovBase> record = accounting->NewTipoMov();
    // A failed check leaves the function, so the static cast further down can rely on the type
    // established here.
    QVERIFY(dynamic_cast<TipoMovDoppia *>(record.get()));
    const TipoRiga row = UsdRow("125.00", "100.01", "0.80");
    // True although the row has an error: the result says that the kind of record was right, and
    // the state says how the row turned out.
    QVERIFY(accounting->DispatchReadTransactionRow(2, row, record.get()));
    QCOMPARE(record->state, 2);
    QCOMPARE(static_cast<TipoMovDoppia *>(record.get())->errCambioInesatto, true);

    // Without a record the call returns false and must not touch the pointer.
    QVERIFY(!accounting->DispatchReadTransactionRow(2, row, nullptr));
    OtherRecord other;
    // A value that could come from an earlier row, set to see whether it survives.
    other.date = QStringLiteral("left over");
    // The record is of another kind and is refused, but not left as it was: its old date is
    // cleared and its row index is set. A caller that ignores the result therefore gets an empty
    // record for row 4 and no data from another row.
    QVERIFY(!accounting->DispatchReadTransactionRow(4, row, &other));
    QCOMPARE(other.date, QString());
    QCOMPARE(other.rowIndex, 4);
}

void TestTipoMovDoppia::conversions_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("converted");
    QTest::addColumn<QString>("foreignOf100");
    QTest::addColumn<QString>("atOpening");
    // m > 0: francs = foreign x rate / m; foreign = francs x m / rate.
    // At the opening rate 2.5: 125 x 2.5 = 312.50; m 100: 15000 x 2.5 / 100 = 375.00;
    // m -1: 125 / 2.5 = 50.00.
    QTest::newRow("m 1, 0.80") << "1"
                               << "0.80"
                               << "125.00"
                               << "100.00" << true << "125.00"
                               << "312.50";
    // An empty multiplier has to give the same figures as the row above it.
    QTest::newRow("m empty reads 1") << ""
                                     << "0.80"
                                     << "125.00"
                                     << "100.00" << true << "125.00"
                                     << "312.50";
    // 100 x 100 / 0.60 = 16666.666... -> 16666.67.
    QTest::newRow("m 100, 0.60") << "100"
                                 << "0.60"
                                 << "15000.00"
                                 << "90.00" << true << "16666.67"
                                 << "375.00";
    // m < 0: francs = foreign x |m| / rate; foreign = francs x rate / |m|.
    QTest::newRow("m -1, 1.25") << "-1"
                                << "1.25"
                                << "125.00"
                                << "100.00" << true << "125.00"
                                << "50.00";
    // Without a rate the conversion to francs reports failure and empties its result. The opening
    // amount is still found, because the opening rate is set later in the test and does not need
    // the current one.
    QTest::newRow("no rate") << "1"
                             << ""
                             << "125.00"
                             << "" << false << ""
                             << "312.50";
    // Zero is treated like a missing rate. This matters for the conversion into the foreign
    // currency, which would have to divide by it when the multiplier is positive.
    QTest::newRow("zero rate") << "1"
                               << "0"
                               << "125.00"
                               << "" << false << ""
                               << "312.50";
}

// Runs one rate row through the conversion in both directions and then at the opening rate. The
// order counts, because the last call changes the rate row.
void TestTipoMovDoppia::conversions()
{
    QFETCH(QString, multiplier);
    QFETCH(QString, rate);
    QFETCH(QString, foreign);
    QFETCH(QString, base);
    QFETCH(bool, converted);
    QFETCH(QString, foreignOf100);
    QFETCH(QString, atOpening);
    Book book;
    QVERIFY(book.logic);
    TipoRiga rateRow;
    rateRow.SetCampo(ExchangeRates::Multiplier, multiplier);
    rateRow.SetCampo(ExchangeRates::Rate, rate);
    // The starting text shows whether the result is written in the failing cases too: an expected
    // empty text cannot come from a variable that was left alone.
    QString out = QStringLiteral("stale");
    QCOMPARE(book.logic->ConvertToBase(rateRow, foreign, out), converted);
    QCOMPARE(out, base);
    // The result is the second argument here, but the third in ConvertToBase. All of them are
    // texts, so a mix-up would compile. This call also returns true in the rows without a usable
    // rate, where only the empty result tells that nothing was converted.
    QVERIFY(book.logic->ConvertToCurrency(rateRow, out, QStringLiteral("100.00")));
    QCOMPARE(out, foreignOf100);
    // An empty amount converts to an empty text and counts as success, even where the rate is
    // missing or zero. The amount is therefore looked at before the rate.
    QVERIFY(book.logic->ConvertToBase(rateRow, QString(), out));
    QCOMPARE(out, QString());

    // The opening conversion takes RateOpening in place of Rate, in the row itself.
    rateRow.SetCampo(ExchangeRates::RateOpening, QStringLiteral("2.5"));
    QVERIFY(book.logic->ConvertToBaseAtOpeningRate(rateRow, foreign, out));
    QCOMPARE(out, atOpening);
    // The rate row is an in and out argument: after the call its Rate holds the opening rate. Code
    // that still needs the current rate has to keep a copy of the row first.
    QCOMPARE(rateRow.GetCampo(ExchangeRates::Rate), QStringLiteral("2.5"));
}

// The rate is expected with twelve decimals throughout, so that 1.00 / 3.00 keeps enough digits to
// convert back.
void TestTipoMovDoppia::computedRate_data()
{
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("base");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("rate");
    // m > 0: francs / foreign x m; m < 0: foreign / francs x |m|.
    QTest::newRow("125 USD for 100") << "1"
                                     << "125.00"
                                     << "100.00" << true << "0.800000000000";
    QTest::newRow("m -1") << "-1"
                          << "125.00"
                          << "100.00" << true << "1.250000000000";
    // 90.00 / 15000.00 = 0.006 for one unit, times 100 gives 0.6: the rate is quoted for a hundred
    // units, as the multiplier says.
    QTest::newRow("m 100") << "100"
                           << "15000.00"
                           << "90.00" << true << "0.600000000000";
    QTest::newRow("thirds") << "1"
                            << "3.00"
                            << "1.00" << true << "0.333333333333";
    // An empty amount is no failure: there is nothing to compute yet, and the rate comes out
    // empty.
    QTest::newRow("empty amount") << "1"
                                  << ""
                                  << "3.00" << true << "";
    // A zero amount is different from an empty one: there is an amount, but no rate can turn
    // nothing into 3.00. The call fails instead of dividing by zero.
    QTest::newRow("zero amount") << "1"
                                 << "0"
                                 << "3.00" << false << "";
}

// Works out a rate from two amounts, the reverse of what the conversions test does with a given
// rate.
void TestTipoMovDoppia::computedRate()
{
    QFETCH(QString, multiplier);
    QFETCH(QString, foreign);
    QFETCH(QString, base);
    QFETCH(bool, ok);
    QFETCH(QString, rate);
    Book book;
    QVERIFY(book.logic);
    QString out = QStringLiteral("stale");
    // The result is the first argument here. It has to be written in every case, since an old rate
    // left in it after a failure would look like an answer.
    QCOMPARE(book.logic->ComputeRate(out, multiplier, foreign, base), ok);
    QCOMPARE(out, rate);
}

// The expected amounts have three decimals where the typed ones have two, which shows that the
// second currency's own rounding is used even when the number is only taken over.
void TestTipoMovDoppia::secondCurrency_data()
{
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("amountCurrency");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");
    // EUR is m -1 at 1.25 euros per franc: 100 francs are 125 euros.
    QTest::newRow("USD row into EUR") << "EUR"
                                      << "USD"
                                      << "125.00"
                                      << "100.00"
                                      << "125.000";
    // The row is already in the second currency, so its own amount is taken, written with three
    // decimals.
    QTest::newRow("EUR row keeps its amount") << "EUR"
                                              << "EUR"
                                              << "50.00"
                                              << "40.00"
                                              << "50.000";
    // The second currency is the basic one, so the row's francs are the answer and no rate is
    // needed.
    QTest::newRow("second currency is the basic one") << "CHF"
                                                      << "USD"
                                                      << "125.00"
                                                      << "100.00"
                                                      << "100.000";
    QTest::newRow("no second currency") << ""
                                        << "USD"
                                        << "125.00"
                                        << "100.00"
                                        << "";
    // The francs are there and could be converted, yet the result is empty: a row without an
    // amount in its currency gets none in the second currency either.
    QTest::newRow("row without currency amount") << "EUR"
                                                 << "USD"
                                                 << ""
                                                 << "100.00"
                                                 << "";
}

// Sets a second currency, brings the values derived from it up to date and then computes the
// amount of a row.
void TestTipoMovDoppia::secondCurrency()
{
    QFETCH(QString, second);
    QFETCH(QString, currency);
    QFETCH(QString, amountCurrency);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    Book book;
    QVERIFY(book.logic);
    // A reference, not a copy: the settings are changed in the accounting itself, and the values
    // that UpdateCurrency2Info derives can be read here afterwards.
    ContaDatiBase &data = book.logic->DatiBaseConta();
    data.Divisa2 = second;
    data.DecimaliImportiDivisa2 = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    // Changing the settings alone does not refresh the derived rate and multiplier. The accounting
    // can tell that they are behind, and stays so until the update below. This holds for the row
    // without a second currency too.
    QCOMPARE(book.logic->IsCurrency2InfoUpToDate(), false);
    book.logic->UpdateCurrency2Info();
    QCOMPARE(book.logic->IsCurrency2InfoUpToDate(), true);
    if (second == QLatin1String("EUR")) {
        // The multiplier and the rate of the second currency are copied from the rate table into
        // the settings, here 1.25 euros for one franc.
        QCOMPARE(data.Divisa2_Molt, QStringLiteral("-1"));
        QCOMPARE(data.Divisa2_Cambio, QStringLiteral("1.25"));
    } else if (second == data.DivisaBase) {
        // For the basic currency no rate is kept at all, so an empty rate here does not mean that
        // something is missing.
        QCOMPARE(data.Divisa2_Cambio, QString());
    }
    QString out = QStringLiteral("stale");
    // Returns true in every row, including those with an empty result. A caller has to look at the
    // text to know whether there is an amount.
    QVERIFY(book.logic->ComputeCurrency2Amount(currency, amountCurrency, amount, out));
    QCOMPARE(out, expected);
}

// The credit side's amounts are asked several times per row and kept between the asks: through
// a seeded run of changed, shared, emptied and copied amounts they stay the negation of what the
// record holds at each ask (a minus added, or taken off a negative amount).
void TestTipoMovDoppia::creditAmountsFollowTheRecord()
{
    // A fixed seed gives the same run each time, and the context of a failed check names the seed
    // and the step, so a failure can be repeated.
    const quint32 seed = 20261214;
    QRandomGenerator random(seed);
    // The list mixes no text, both signs and different numbers of decimals, because the negation
    // works on the text and must keep its digits as they are.
    const QStringList texts = {QString(),
                               QStringLiteral("10.00"),
                               QStringLiteral("-3.50"),
                               QStringLiteral("0.01"),
                               QStringLiteral("-0.01"),
                               QStringLiteral("1234.5")};
    // The expected result, worked out anew on each call and without any memory: 10.00 gives
    // -10.00, -3.50 gives 3.50, and an empty text stays empty and does not become a lone minus.
    const auto negation = [](const QString &text) {
        if (text.isEmpty())
            return QString();
        return text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text;
    };
    // One record lives through the whole run. Whatever it keeps from one ask to the next is
    // carried along, which is what this test wants to catch when it goes stale.
    TipoMovDoppia record;
    // The record is never read from a row, so the side has to be declared valid by hand; rowAmount
    // shows that a refused credit side gives no amounts.
    record.creditValid = true;
    for (int step = 0; step < 3000; ++step) {
        switch (random.bounded(5)) {
        case 0:
            // Copying from the list shares the text's data, so the same address can come back
            // several steps later.
            record.creditAmount = texts.at(random.bounded(texts.size()));
            break;
        case 1:
            record.creditAmountCurrency = texts.at(random.bounded(texts.size()));
            break;
        case 2:
            // A text made anew with the value of the last one.
            record.creditAmount =
                QString(record.creditAmount.constData(), record.creditAmount.size());
            break;
        case 3: {
            // In place: the record's text is written, not replaced.
            if (!record.creditAmount.isEmpty())
                record.creditAmount[record.creditAmount.size() - 1] = QLatin1Char('7');
            break;
        }
        default: {
            // Copies the record there and back. The copy is gone at the end of the block, so
            // anything the record holds afterwards must not point into it.
            const TipoMovDoppia copy = record;
            record = copy;
            break;
        }
        }
        // A marker that is no amount, to see that both texts are written when the side is posted,
        // even if one of the two amounts is empty.
        QString amount = QStringLiteral("x");
        QString amountCurrency = QStringLiteral("x");
        const bool posted = record.GetCreditAccountAmounts(amount, amountCurrency);
        const QString context = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
        // One amount is enough for the side to be posted. The other one then has to come out
        // empty, which the two checks below cover.
        QCOMPARE(posted, !record.creditAmount.isEmpty() || !record.creditAmountCurrency.isEmpty());
        if (!posted)
            continue;
        QVERIFY2(amount == negation(record.creditAmount), qPrintable(context));
        QVERIFY2(amountCurrency == negation(record.creditAmountCurrency), qPrintable(context));
    }
}

// Each seed is a row of its own, so a failure names the run it belongs to and the other runs still
// take place.
void TestTipoMovDoppia::creditAmountsTakeHeldTexts_data()
{
    QTest::addColumn<quint32>("seed");
    for (const quint32 seed : {1u, 77u, 20261215u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestTipoMovDoppia::creditAmountsTakeHeldTexts()
{
    // A held text that is the negation is shared instead of a new text; any other held text
    // (another number, the amount itself, a double minus, no text) changes nothing of the
    // result, which is always the negation.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QStringList texts = {QString(),           QStringLiteral("10.00"),
                               QStringLiteral("-3.50"), QStringLiteral("0.01"),
                               QStringLiteral("-0.01"), QStringLiteral("1234.5"),
                               QStringLiteral("7")};
    const auto negation = [](const QString &text) {
        if (text.isEmpty())
            return QString();
        return text.startsWith(QLatin1Char('-')) ? text.mid(1) : QLatin1Char('-') + text;
    };
    // Makes the five kinds of held text for an amount. For 10.00 they are -10.00, 10.00 itself,
    // --10.00, -10.000 and no text. The fourth is the same number as the negation but another
    // text, so it must not be taken over. For an empty amount some of the kinds still give a text,
    // which must then be left unused.
    const auto heldFor = [&](const QString &text, int kind) -> QString {
        switch (kind) {
        case 0:
            return negation(text); // made anew: equal, not the same data
        case 1:
            return text;
        case 2:
            return QStringLiteral("--") + text;
        case 3:
            return negation(text) + QLatin1Char('0');
        default:
            return QString();
        }
    };
    for (int step = 0; step < 2000; ++step) {
        // Unlike the run above, every step starts with a new record, so nothing kept from an
        // earlier ask can take part in the result.
        TipoMovDoppia record;
        record.creditValid = true;
        record.creditAmount = texts.at(random.bounded(texts.size()));
        // In about one step of three the two amounts share one text, a case in which the result
        // for one amount could be mistaken for that of the other.
        record.creditAmountCurrency = random.bounded(3) == 0
                                          ? record.creditAmount
                                          : texts.at(random.bounded(texts.size()));
        const QString held = heldFor(record.creditAmount, random.bounded(5));
        const QString heldCurrency = heldFor(record.creditAmountCurrency, random.bounded(5));
        // One step in four passes no held texts, so both ways of calling are compared with the
        // same expectation.
        const bool withHeld = random.bounded(4) != 0;
        const QString context = QStringLiteral("seed %1 step %2: %3 / %4 held %5 / %6")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(record.creditAmount, record.creditAmountCurrency, held,
                                         heldCurrency);
        // This getter hands out pointers where GetCreditAccountAmounts fills texts of the caller.
        // The record and the held texts stay in place until the end of the step, so whatever the
        // pointers refer to is still there when it is compared.
        const QString *amount = nullptr;
        const QString *amountCurrency = nullptr;
        const bool posted =
            withHeld ? record.CreditAccountAmounts(amount, amountCurrency, &held, &heldCurrency)
                     : record.CreditAccountAmounts(amount, amountCurrency);
        QVERIFY2(posted ==
                     (!record.creditAmount.isEmpty() || !record.creditAmountCurrency.isEmpty()),
                 qPrintable(context));
        // With nothing to post both pointers stay null. A caller has to check the result before it
        // follows them.
        if (!posted) {
            QVERIFY2(!amount && !amountCurrency, qPrintable(context));
            continue;
        }
        QVERIFY2(*amount == negation(record.creditAmount), qPrintable(context));
        QVERIFY2(*amountCurrency == negation(record.creditAmountCurrency), qPrintable(context));
        // Beyond the right value, the text has to use the very data of the held one, which is seen
        // by comparing addresses. This is asked only for amounts without a minus; for an amount
        // such as -3.50 the value is checked above, but sharing is not required.
        if (withHeld && !record.creditAmount.startsWith(QLatin1Char('-')) &&
            !record.creditAmount.isEmpty() && held == negation(record.creditAmount))
            QVERIFY2(amount->constData() == held.constData(), qPrintable(context));
        // The copying reader gives the same texts.
        QString copied = QStringLiteral("x");
        QString copiedCurrency = QStringLiteral("x");
        QVERIFY(record.GetCreditAccountAmounts(copied, copiedCurrency));
        QVERIFY2(copied == *amount && copiedCurrency == *amountCurrency, qPrintable(context));
    }
}

void TestTipoMovDoppia::vatAmountsFollowTheRecord()
{
    // The VAT amounts of a row, negated when the VAT falls on the credit side, stay right
    // while the record's texts and side change under them.
    const quint32 seed = 20261216;
    // The same kind of seeded run as for the credit amounts, with the side of the VAT as one more
    // thing that changes.
    QRandomGenerator random(seed);
    const QStringList texts = {QString(), QStringLiteral("8.00"), QStringLiteral("0.01"),
                               QStringLiteral("1234.5")};
    // The list has no negative amounts, so the expected text is just the amount with a minus in
    // front, and an empty amount stays empty.
    const auto negative = [](const QString &text) {
        return text.isEmpty() ? QString() : QLatin1Char('-') + text;
    };
    TipoMovDoppia record;
    // Set by hand, since no row is read here that could establish that the VAT account is valid.
    record.vatAccountValid = true;
    for (int step = 0; step < 3000; ++step) {
        switch (random.bounded(6)) {
        case 0:
            record.vatPosted = texts.at(random.bounded(texts.size()));
            break;
        case 1:
            record.vatPostedCurrency = texts.at(random.bounded(texts.size()));
            break;
        case 2:
            // Both amounts now share one text. The next change in place to vatPosted must not show
            // in the other one, nor in its result.
            record.vatPostedCurrency = record.vatPosted;
            break;
        case 3:
            // Writes the first character in place, so that 8.00 becomes 9.00. The emptiness check
            // is needed because there is no character 0 to write otherwise.
            if (!record.vatPosted.isEmpty())
                record.vatPosted[0] = QLatin1Char('9');
            break;
        case 4:
            // Only the side changes here, while both texts stay the same. A kept result that
            // depended on the texts alone would come back with the wrong sign.
            record.vatOnCredit = !record.vatOnCredit;
            break;
        default: {
            // The copy has to carry the texts and the side together, and the record must not
            // depend on it once the block ends.
            const TipoMovDoppia copy = record;
            record = copy;
            break;
        }
        }
        QString amount = QStringLiteral("x");
        QString amountCurrency = QStringLiteral("x");
        const bool posted = record.GetVatAccountAmounts(amount, amountCurrency);
        const QString context = QStringLiteral("seed %1 step %2").arg(seed).arg(step);
        QVERIFY2(posted == (!record.vatPosted.isEmpty() || !record.vatPostedCurrency.isEmpty()),
                 qPrintable(context));
        if (!posted) {
            // When nothing is posted the markers have to be gone too: the getter empties both
            // texts and does not leave the caller's old values in them.
            QVERIFY2(amount.isEmpty() && amountCurrency.isEmpty(), qPrintable(context));
            continue;
        }
        // On the debit side the amounts come out as they are stored, on the credit side with a
        // minus. The two amounts always follow the same side.
        const QString expected = record.vatOnCredit ? negative(record.vatPosted) : record.vatPosted;
        const QString expectedCurrency = record.vatOnCredit ? negative(record.vatPostedCurrency)
                                                            : record.vatPostedCurrency;
        QVERIFY2(amount == expected, qPrintable(context + QLatin1Char(' ') + amount));
        QVERIFY2(amountCurrency == expectedCurrency,
                 qPrintable(context + QLatin1Char(' ') + amountCurrency));
    }
}

// The tests need no windows, so the main function made here sets up an application object without
// a GUI. The moc file has to be included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestTipoMovDoppia)
#include "tst_tipomovdoppia.moc"
