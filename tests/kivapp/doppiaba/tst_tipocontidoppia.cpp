// The double-entry account reader: base classes against the Totals groups, the account's
// currency with its opening and balance valued in francs at the opening and current rates,
// fixed rates, the flags and state of each problem, the messages on their columns, and the
// reader chosen through the accounting's dispatch.
#include "columnids.h"
#include "contamsg.h"
#include "doppiamsg.h"
#include "kivtest.h"
#include "readerfixture.h"
#include "tipocontidoppia.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

// Most tests hand a row straight to ReadAccountRow and look at the record it fills; the table
// passed along gives the context, such as the other accounts. The messages are a second step,
// posted from the record that was read.
class TestTipoContiDoppia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void currencyValues_data();
    void currencyValues();
    void baseCurrencyRoundedToDocumentDecimals_data();
    void baseCurrencyRoundedToDocumentDecimals();
    void flagsAndState_data();
    void flagsAndState();
    void withoutCurrenciesNoCurrencyValues();
    void messagesOnTheirColumns();
    void resetClearsEverything();
    void queries();
    void dispatchByRecordKind();

private:
    std::unique_ptr<Globals> m_globals;
};

void TestTipoContiDoppia::currencyValues_data()
{
    // Amounts and rates are compared as text, so the number of decimals counts too, and "" stands
    // for a value that is left empty.
    QTest::addColumn<TipoRiga>("row");
    QTest::addColumn<QString>("openingBase");
    QTest::addColumn<QString>("balanceCalculated");
    QTest::addColumn<QString>("exchangeDifference");
    QTest::addColumn<QString>("rateOpening");
    QTest::addColumn<bool>("fixed");

    // 120.00 USD x 0.75 = 90.00; 250.00 USD x 0.80 = 200.00; 210.00 - 200.00 = 10.00. The
    // balance must be valued at the current rate, not at the opening rate used just before
    // (250 x 0.75 would give 187.50).
    QTest::newRow("USD: opening at 0.75, balance at 0.80")
        << Row({{Accounts::Account, "1020"},
                {Accounts::BClass, "1"},
                {Accounts::Balance, "210.00"},
                {Accounts::Currency, "USD"},
                {Accounts::OpeningCurrency, "120.00"},
                {Accounts::BalanceCurrency, "250.00"}})
        << "90.00"
        << "200.00"
        << "10.00"
        << "0.75" << false;
    // m -1: 1 franc is worth the rate in euros: 120 / 1.20 = 100.00; 125 / 1.25 = 100.00;
    // 90 - 100 = -10.00.
    QTest::newRow("EUR, multiplier -1") << Row({{Accounts::Account, "1030"},
                                                {Accounts::BClass, "1"},
                                                {Accounts::Balance, "90.00"},
                                                {Accounts::Currency, "EUR"},
                                                {Accounts::OpeningCurrency, "120.00"},
                                                {Accounts::BalanceCurrency, "125.00"}})
                                        << "100.00"
                                        << "100.00"
                                        << "-10.00"
                                        << "1.20" << false;
    // A fixed rate is its own opening rate: 50 x 2.00 = 100.00 for both.
    QTest::newRow("GBP fixed, no opening rate of its own")
        << Row({{Accounts::Account, "1040"},
                {Accounts::BClass, "1"},
                {Accounts::Balance, "100.00"},
                {Accounts::Currency, "GBP"},
                {Accounts::OpeningCurrency, "50.00"},
                {Accounts::BalanceCurrency, "50.00"}})
        << "100.00"
        << "100.00"
        << ""
        << "2.00" << true;
    // Without amounts in the currency the two values in francs stay empty, and the whole balance
    // becomes the difference: 5.00 less nothing is 5.00. The opening rate is filled in all the
    // same.
    QTest::newRow("USD, nothing in the currency") << Row({{Accounts::Account, "1020"},
                                                          {Accounts::BClass, "1"},
                                                          {Accounts::Balance, "5.00"},
                                                          {Accounts::Currency, "USD"}})
                                                  << ""
                                                  << ""
                                                  << "5.00"
                                                  << "0.75" << false;
}

void TestTipoContiDoppia::currencyValues()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, openingBase);
    QFETCH(QString, balanceCalculated);
    QFETCH(QString, exchangeDifference);
    QFETCH(QString, rateOpening);
    QFETCH(bool, fixed);
    // The Book is built anew for each data row, so nothing a row changes in it reaches the next.
    Book book;
    QVERIFY(book.logic);
    TipoContiDoppia record;
    QVERIFY(book.logic->ReadAccountRow(book.logic->GetTabConti(), 4, row, record));
    // The index is the caller's and is only carried into the record; the row itself is never put
    // in the table here.
    QCOMPARE(record.rowIndex, 4);
    QCOMPARE(record.openingBase, openingBase);
    QCOMPARE(record.balanceCalculated, balanceCalculated);
    // A difference of zero is expected as empty text, not "0.00": in the GBP row 100.00 - 100.00
    // gives "".
    QCOMPARE(record.exchangeDifference, exchangeDifference);
    QCOMPARE(record.rateOpening, rateOpening);
    QCOMPARE(record.isFixedRate, fixed);
    QCOMPARE(record.errCambioNonTrovato, false);
    QCOMPARE(record.state, 0);
}

void TestTipoContiDoppia::baseCurrencyRoundedToDocumentDecimals_data()
{
    QTest::addColumn<int>("currencyDecimals");
    QTest::addColumn<QString>("openingBase");
    QTest::addColumn<QString>("balanceCalculated");
    // Typed with three decimals in a currency column, kept in francs at the document's two.
    QTest::newRow("currency 3 decimals, document 2") << 3 << "100.13"
                                                     << "-0.01";
    // Rounding happens only when the two settings differ. With two decimals on both sides the
    // typed 100.125 keeps its third decimal, although the document has two.
    QTest::newRow("same decimals: kept as typed") << 2 << "100.125"
                                                  << "-0.005";
}

void TestTipoContiDoppia::baseCurrencyRoundedToDocumentDecimals()
{
    QFETCH(int, currencyDecimals);
    QFETCH(QString, openingBase);
    QFETCH(QString, balanceCalculated);
    Book book;
    QVERIFY(book.logic);
    // This has to be set before the row is read, since the values in francs are worked out during
    // the read. Half-up goes away from zero on both sides: 100.125 becomes 100.13 and -0.005
    // becomes -0.01.
    book.logic->DatiBaseConta().DecimaliImportiDivisa =
        CArrotonda(currencyDecimals, CArrotonda::ARROT_HALF_UP);
    TipoContiDoppia record;
    // CHF is the base currency, so the amounts in the currency columns are already francs and no
    // rate is applied. There is deliberately no Balance cell.
    const TipoRiga row = Row({{Accounts::Account, "1000"},
                              {Accounts::BClass, "1"},
                              {Accounts::Currency, "CHF"},
                              {Accounts::OpeningCurrency, "100.125"},
                              {Accounts::BalanceCurrency, "-0.005"}});
    QVERIFY(book.logic->ReadAccountRow(book.logic->GetTabConti(), 0, row, record));
    QCOMPARE(record.openingBase, openingBase);
    QCOMPARE(record.balanceCalculated, balanceCalculated);
    // An account in the base currency has no exchange difference. Treated like a foreign one, the
    // missing balance less -0.01 would have given 0.01.
    QCOMPARE(record.exchangeDifference, QString());
    QCOMPARE(record.state, 0);
}

void TestTipoContiDoppia::flagsAndState_data()
{
    QTest::addColumn<TipoRiga>("row");
    // Holds the numbers that flagsAndState assigns to the record's flags, separated by spaces;
    // "dup" is a marker for that test and not a flag.
    QTest::addColumn<QString>("flags");
    // The state is 0 for a clean row, 1 when there is only a warning (40 and 41) and 2 for an
    // error.
    QTest::addColumn<int>("state");

    QTest::newRow("plain CHF account")
        << Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}})
        << "" << 0;
    QTest::newRow("unknown currency")
        << Row({{Accounts::Account, "1099"}, {Accounts::BClass, "1"}, {Accounts::Currency, "XYZ"}})
        << "33" << 2;
    // A missing currency is an error only once there is an amount that needs it; the next row, the
    // same without the opening, is clean.
    QTest::newRow("no currency, opening in currency") << Row({{Accounts::Account, "1099"},
                                                              {Accounts::BClass, "1"},
                                                              {Accounts::OpeningCurrency, "10.00"}})
                                                      << "33" << 2;
    QTest::newRow("no currency, no opening")
        << Row({{Accounts::Account, "1099"}, {Accounts::BClass, "1"}}) << "" << 0;
    // The opening is valued at the opening rate, so an opening amount is what makes the missing
    // rate an error. The next row has only a balance in the same currency and passes.
    QTest::newRow("opening in a currency without opening rate")
        << Row({{Accounts::Account, "1099"},
                {Accounts::BClass, "1"},
                {Accounts::Currency, "CAD"},
                {Accounts::OpeningCurrency, "10.00"}})
        << "34" << 2;
    QTest::newRow("balance in a currency without opening rate")
        << Row({{Accounts::Account, "1099"},
                {Accounts::BClass, "1"},
                {Accounts::Currency, "CAD"},
                {Accounts::BalanceCurrency, "10.00"}})
        << "" << 0;
    QTest::newRow("class 3 in USD: warning")
        << Row({{Accounts::Account, "3099"}, {Accounts::BClass, "3"}, {Accounts::Currency, "USD"}})
        << "40" << 1;
    // The fixed rate is what spares this row the warning: USD in class 3 just above gets flag 40,
    // while GBP in class 4 does not.
    QTest::newRow("class 4 at a fixed rate counts as francs")
        << Row({{Accounts::Account, "4099"}, {Accounts::BClass, "4"}, {Accounts::Currency, "GBP"}})
        << "" << 0;
    QTest::newRow("group with a class")
        << Row({{Accounts::Group, "G1"}, {Accounts::BClass, "1"}}) << "36" << 2;
    // The leading dot makes the account a cost centre, which may not have a class. The currency is
    // CHF so that class 3 does not add warning 40.
    QTest::newRow("cost centre with a class")
        << Row({{Accounts::Account, ".P1"}, {Accounts::BClass, "3"}, {Accounts::Currency, "CHF"}})
        << "35" << 2;
    // A class is valid when the Totals table has a group for it. This row and the next differ only
    // in the class, so 5 against 12 decides between no flag and flag 37.
    QTest::newRow("class 5 is a Totals group")
        << Row({{Accounts::Account, "5000"}, {Accounts::BClass, "5"}, {Accounts::Currency, "CHF"}})
        << "" << 0;
    QTest::newRow("class 12 is not")
        << Row({{Accounts::Account, "5000"}, {Accounts::BClass, "12"}, {Accounts::Currency, "CHF"}})
        << "37" << 2;
    // The missing class matters once the account has a balance, and then only as a warning; the
    // next row has no amount and stays clean.
    QTest::newRow("balance without class") << Row({{Accounts::Account, "1099"},
                                                   {Accounts::Balance, "1.00"},
                                                   {Accounts::Currency, "CHF"}})
                                           << "41" << 1;
    QTest::newRow("without class and amounts")
        << Row({{Accounts::Account, "1099"}, {Accounts::Currency, "CHF"}}) << "" << 0;
    // The row is the same as the plain CHF account above. What makes it an error is that
    // flagsAndState first appends a copy to the table.
    QTest::newRow("common error: duplicate account")
        << Row({{Accounts::Account, "1000"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}})
        << "dup" << 2;
}

void TestTipoContiDoppia::flagsAndState()
{
    QFETCH(TipoRiga, row);
    QFETCH(QString, flags);
    QFETCH(int, state);
    Book book;
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    if (flags == QLatin1String("dup")) {
        // The copy has to be in the table before the read, because the duplicate is found by
        // comparing with the accounts there.
        Book::AppendRow(accounts, row);
        // A duplicate sets none of the seven flags collected below, so no flag is expected, while
        // the state must still be 2.
        flags.clear();
    }
    TipoContiDoppia record;
    // The index is one past the last row, so the row read is never taken for one already in the
    // table, the appended copy included.
    QVERIFY(book.logic->ReadAccountRow(accounts, accounts->GetRowCount(), row, record));
    // The numbers are added in ascending order, so data rows with several flags would have to list
    // them that way. Comparing the joined text also catches a flag that is set but not expected.
    QStringList set;
    if (record.errDivisaContoNonTrovata)
        set << QStringLiteral("33");
    if (record.errCambioNonTrovato)
        set << QStringLiteral("34");
    if (record.errCCeClasse)
        set << QStringLiteral("35");
    if (record.errClasseENomeGruppo)
        set << QStringLiteral("36");
    if (record.errClasseNonTrovata)
        set << QStringLiteral("37");
    if (record.wrnContoClasse34NonInDivisaBase)
        set << QStringLiteral("40");
    if (record.wrnContoNormaleSenzaClasse)
        set << QStringLiteral("41");
    QCOMPARE(set.join(QLatin1Char(' ')), flags);
    QCOMPARE(record.state, state);
    // The number is kept even when the class is refused: the rows with class 12 set flag 37 and
    // still carry 12.
    QCOMPARE(record.bClassNumber, CStringW::ToInt(row.GetCampo(Accounts::BClass)));
}

void TestTipoContiDoppia::withoutCurrenciesNoCurrencyValues()
{
    // This kind of accounting has no currencies. The row has an unknown currency and amounts in
    // it, which would set errDivisaContoNonTrovata in the default Book; here these columns are
    // ignored, so the fields stay empty and the state is 0.
    Book book(110);
    QVERIFY(book.logic);
    TipoContiDoppia record;
    const TipoRiga row = Row({{Accounts::Account, "1020"},
                              {Accounts::BClass, "1"},
                              {Accounts::Currency, "XYZ"},
                              {Accounts::OpeningCurrency, "120.00"},
                              {Accounts::BalanceCurrency, "250.00"}});
    QVERIFY(book.logic->ReadAccountRow(book.logic->GetTabConti(), 1, row, record));
    QCOMPARE(record.currency, QString());
    QCOMPARE(record.openingCurrency, QString());
    QCOMPARE(record.errDivisaContoNonTrovata, false);
    QCOMPARE(record.state, 0);

    // Without a table the read fails, but the record is cleared all the same, so account 1020 from
    // the read above must be gone.
    QVERIFY(!book.logic->ReadAccountRow(nullptr, 1, row, record));
    QCOMPARE(record.account, QString());
}

void TestTipoContiDoppia::messagesOnTheirColumns()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *accounts = book.logic->GetTabConti();
    // One row collects several problems at once: an account together with a group, class 12 on a
    // group row and not in Totals, its own group in Gr, and an unknown currency.
    const TipoRiga bad = Row({{Accounts::Group, "G1"},
                              {Accounts::Account, "1099"},
                              {Accounts::BClass, "12"},
                              {Accounts::Gr, "G1"},
                              {Accounts::Currency, "XYZ"},
                              {Accounts::OpeningCurrency, "5.00"}});
    TipoContiDoppia record;
    QVERIFY(book.logic->ReadAccountRow(accounts, 7, bad, record));
    // The messages are made from the flags in the record, so the row has to be read first.
    book.logic->PostAccountRowMessages(accounts, record);
    // The lists are compared in order, so the sequence of the messages counts as well as their
    // number. Class 12 and Gr each get two messages on the same column. The level is 2 for an
    // error and 1 for a warning, as in the state.
    const QStringList expected = {
        Expected(DoppiaMsg(DoppiaMsg::errDivisaContoNonTrovata), Accounts::Currency, 2,
                 QStringLiteral("XYZ")),
        Expected(ContaMsg(ContaMsg::errContoENomeGruppo), Accounts::Group, 2,
                 QStringLiteral("1099")),
        Expected(DoppiaMsg(DoppiaMsg::errClasseENomeGruppo), Accounts::BClass, 2,
                 QStringLiteral("G1")),
        Expected(DoppiaMsg(DoppiaMsg::errClasseNonTrovata), Accounts::BClass, 2,
                 QStringLiteral("12")),
        Expected(ContaMsg(ContaMsg::errGruppoEGrUguale), Accounts::Gr, 2, QStringLiteral("G1")),
        // G1 is the row's own group, but this row is not in the table.
        Expected(ContaMsg(ContaMsg::errGruppoNonTrovato), Accounts::Gr, 2, QStringLiteral("G1")),
    };
    QCOMPARE(RowMessages(book.document, accounts, 7), expected);

    // A corrected row loses its messages; the warning of a class-less balance comes alone.
    const TipoRiga warned = Row(
        {{Accounts::Account, "1099"}, {Accounts::Balance, "3.00"}, {Accounts::Currency, "CHF"}});
    // Record and index are the same as before on purpose: a flag that survived the read, or an old
    // message left on row 7, would show up in the comparison.
    QVERIFY(book.logic->ReadAccountRow(accounts, 7, warned, record));
    book.logic->PostAccountRowMessages(accounts, record);
    QCOMPARE(RowMessages(book.document, accounts, 7),
             QStringList{
                 Expected(DoppiaMsg(DoppiaMsg::wrnContoNormaleSenzaClasse), Accounts::BClass, 1)});

    const TipoRiga good =
        Row({{Accounts::Account, "1099"}, {Accounts::BClass, "1"}, {Accounts::Currency, "CHF"}});
    QVERIFY(book.logic->ReadAccountRow(accounts, 7, good, record));
    book.logic->PostAccountRowMessages(accounts, record);
    // A row without problems still has to be posted, since it is the posting that takes away the
    // earlier warning.
    QCOMPARE(RowMessages(book.document, accounts, 7), QStringList());
}

void TestTipoContiDoppia::resetClearsEverything()
{
    Book book;
    QVERIFY(book.logic);
    TipoContiDoppia record;
    // The row fills as many fields as possible and is wrong in several ways, so that Reset has
    // something to clear; the check on the state below makes sure of it.
    QVERIFY(book.logic->ReadAccountRow(book.logic->GetTabConti(), 2,
                                       Row({{Accounts::Group, "G"},
                                            {Accounts::Account, "3099"},
                                            {Accounts::BClass, "12"},
                                            {Accounts::Currency, "USD"},
                                            {Accounts::OpeningCurrency, "1.00"},
                                            {Accounts::BalanceCurrency, "2.00"}}),
                                       record));
    QVERIFY(record.state != 0);
    record.Reset(9);
    // A record that was never read, reset with the same index, gives the state to compare with.
    TipoContiDoppia fresh;
    fresh.Reset(9);
    QCOMPARE(record.rowIndex, 9);
    // The row of the class goes back to -1, because 0 is a valid row index.
    QCOMPARE(record.bClassRow, -1);
    QCOMPARE(record.bClassNumber, 0);
    QCOMPARE(record.isFixedRate, false);
    QStringList texts = {record.bClass,
                         record.currency,
                         record.openingBase,
                         record.openingCurrency,
                         record.balanceCurrency,
                         record.balanceCalculated,
                         record.exchangeDifference,
                         record.rate,
                         record.rateOpening,
                         record.multiplier,
                         record.account,
                         record.group};
    // Once the empty texts are taken out, whatever Reset forgot remains in the list and is shown
    // by the failed comparison.
    texts.removeAll(QString());
    QCOMPARE(texts, QStringList());
    QCOMPARE(record.errClasseNonTrovata || record.errClasseENomeGruppo ||
                 record.wrnContoClasse34NonInDivisaBase || record.errContoENomeGruppo,
             false);
    QCOMPARE(record.state, fresh.state);
}

void TestTipoContiDoppia::queries()
{
    // The record is filled by hand and not by a read, so each answer depends on the one field just
    // set.
    TipoContiDoppia record;
    QCOMPARE(record.HasBalance(), false);
    record.balanceCurrency = QStringLiteral("1.00");
    QCOMPARE(record.HasBalance(), true);
    // A balance in the currency is neither an opening nor a movement, so with an empty row the
    // answer is still no.
    QCOMPARE(record.HasOpeningOrMovements(TipoRiga()), false);
    // Movements are looked up in the row passed in, whereas the opening in the currency, set next,
    // comes from the record and is enough with an empty row.
    QCOMPARE(record.HasOpeningOrMovements(Row({{Accounts::Credit, "4.00"}})), true);
    record.openingCurrency = QStringLiteral("1.00");
    QCOMPARE(record.HasOpeningOrMovements(TipoRiga()), true);
}

void TestTipoContiDoppia::dispatchByRecordKind()
{
    Book book;
    QVERIFY(book.logic);
    // Everything goes through the base class pointer, as in code that does not know which
    // accounting it has; the virtual calls must lead to the double-entry record and reader.
    ContBase *accounting = book.logic;
    std::unique_ptr<TipoContiBase> record = accounting->NewTipoConti();
    QVERIFY(dynamic_cast<TipoContiDoppia *>(record.get()));
    const TipoRiga row =
        Row({{Accounts::Account, "1099"}, {Accounts::BClass, "12"}, {Accounts::Currency, "CHF"}});
    QVERIFY(accounting->DispatchReadAccountRow(book.logic->GetTabConti(), 3, row, *record));
    // The flag belongs to the double-entry record, so finding it set for class 12 shows that the
    // double-entry reader ran and not just the common one.
    QCOMPARE(static_cast<TipoContiDoppia *>(record.get())->errClasseNonTrovata, true);

    // A record of another kind is only reset.
    TipoContiBase plain;
    plain.account = QStringLiteral("left over");
    // The plain record cannot hold the double-entry values, so the dispatch returns false. It
    // still clears the old account and sets the index to 3, so the caller is not left with data of
    // another row.
    QVERIFY(!accounting->DispatchReadAccountRow(book.logic->GetTabConti(), 3, row, plain));
    QCOMPARE(plain.account, QString());
    QCOMPARE(plain.rowIndex, 3);
}

QTEST_GUILESS_MAIN(TestTipoContiDoppia)
#include "tst_tipocontidoppia.moc"
