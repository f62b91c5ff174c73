// Rate proposals of a transaction row: the rate valid at the row's date in the rates table,
// then the rate of the closest earlier row in the same currency and multiplier, each with
// the text saying where it comes from; the proposed rate text keeps at least six decimals.
#include "cambitext.h"
#include "columnids.h"
#include "cstringw.h"
#include "kivpairmodel.h"
#include "kivtest.h"
#include "readerfixture.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

namespace {

// The expected date is converted by CStringW itself, so no display format is written into the
// tests. The input is the stored form, eight digits as in 20240301.
QString DisplayDate(const char *date)
{
    CStringW text(QString::fromLatin1(date));
    text.ConvSNumToDate();
    return text;
}

// Without a date the text has one place, for the table name; with a date it has two. The
// two-argument arg() fills both in one pass, so a percent sequence inside the table name could not
// be taken for the date's place.
QString FromTable(KDTabDati *table, const char *date = nullptr)
{
    if (!date)
        return CambiText(CambiText::CAMBIODATABELLA).GetText().arg(table->GetDisplayName());
    return CambiText(CambiText::CAMBIODATABELLAALLADATA)
        .GetText()
        .arg(table->GetDisplayName(), DisplayDate(date));
}

// Joins each proposal as "rate | description", so that one comparison checks the number of
// proposals, their order and both texts.
QStringList Pairs(const KivPairModel &list)
{
    QStringList out;
    for (int i = 0; i < list.rowCount(); ++i)
        out << list.kivGetKey(i) + QLatin1String(" | ") + list.kivGetValue(i);
    return out;
}

// The defaults give multiplier "1" and an empty value date. A test about matching rows has to pass
// another multiplier explicitly, as a difference there keeps a row from being proposed.
TipoRiga Transaction(const char *currency, const char *date, const char *rate,
                     const char *multiplier = "1", const char *valueDate = "")
{
    return Row({{Transactions::Date, date},
                {Transactions::DateValue, valueDate},
                {Transactions::ExchangeCurrency, currency},
                {Transactions::ExchangeRate, rate},
                {Transactions::ExchangeMultiplier, multiplier}});
}

} // namespace

class TestRateProposals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    // Runs before each test function and each of its data rows. The books are locals of the tests,
    // so they are gone before cleanup() destroys the globals they work with.
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void rateTexts_data();
    void rateTexts();
    void noCurrencyNoProposal();
    void historyRateAtTheRowsDate_data();
    void historyRateAtTheRowsDate();
    void closestEarlierRow();
    void sameDateWinsAtOnce();
    void otherMultiplierNeverProposed();
    void rowWithoutDate();
    void withoutTables();

private:
    std::unique_ptr<Globals> m_globals;
};

// Trailing zeros go only as far as the sixth decimal: 1.2345678900 loses two zeros and keeps eight
// decimals, 0.90000000 stops at 0.900000. A shorter text is not padded.
void TestRateProposals::rateTexts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("ten decimals") << "1.2345678900"
                                  << "1.23456789";
    QTest::newRow("eight zeros keep six") << "0.90000000"
                                          << "0.900000";
    QTest::newRow("fewer than six decimals kept") << "1.25"
                                                  << "1.25";
    QTest::newRow("whole") << "150"
                           << "150";
}

void TestRateProposals::rateTexts()
{
    QFETCH(QString, stored);
    QFETCH(QString, proposed);
    Book book;
    QVERIFY(book.logic);
    KDTabDati *rates = book.logic->GetTabCambi();
    // The undated row with rate 1 competes with the dated one appended below. The row dated 1
    // March has to win for a transaction of 15 March, or every case would show 1.
    Book::SetRows(rates, {Row({{ExchangeRates::Currency, "NZD"},
                               {ExchangeRates::Multiplier, "1"},
                               {ExchangeRates::Rate, "1"}})});
    TipoRiga rateRow = Row({{ExchangeRates::Currency, "NZD"},
                            {ExchangeRates::Multiplier, "1"},
                            {ExchangeRates::Date, "20240301"}});
    rateRow.SetCampo(ExchangeRates::Rate, stored);
    Book::AppendRow(rates, rateRow);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // The only transaction is the edited one, so no earlier row can add a second proposal.
    Book::SetRows(transactions, {Transaction("NZD", "20240315", "")});

    KivPairModel list;
    book.logic->FillExchangeRateProposals(0, list);
    QCOMPARE(Pairs(list),
             QStringList{proposed + QLatin1String(" | ") + FromTable(rates, "20240301")});
}

void TestRateProposals::noCurrencyNoProposal()
{
    Book book;
    QVERIFY(book.logic);
    // Row 0 has a currency and a rate, but the row asked about is row 1, whose currency is empty.
    // It must match neither the rates table nor row 0.
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Transaction("USD", "20240310", "1.31"), Transaction("", "20240315", "")});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(1, list);
    QCOMPARE(list.rowCount(), 0);
}

void TestRateProposals::historyRateAtTheRowsDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("valueDate");
    QTest::addColumn<QString>("expected");
    // USD: 0.80 undated, 0.90 from 1 March 2024. Looked up with date and currency swapped,
    // nothing would be proposed.
    QTest::newRow("15 March: dated") << "20240315"
                                     << ""
                                     << "0.90 | 1";
    QTest::newRow("15 February: current, undated") << "20240215"
                                                   << ""
                                                   << "0.80 | 0";
    // By its date alone this row would get 0.90, valid from 1 March; the value date of 15 February
    // lies before that, so the undated 0.80 applies.
    QTest::newRow("value date counts first") << "20240315"
                                             << "20240215"
                                             << "0.80 | 0";
}

void TestRateProposals::historyRateAtTheRowsDate()
{
    QFETCH(QString, date);
    QFETCH(QString, valueDate);
    QFETCH(QString, expected);
    Book book;
    QVERIFY(book.logic);
    KDTabDati *rates = book.logic->GetTabCambi();
    TipoRiga row = Transaction("USD", "", "");
    row.SetCampo(Transactions::Date, date);
    row.SetCampo(Transactions::DateValue, valueDate);
    Book::SetRows(book.logic->GetTabMovimenti(), {row});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(0, list);
    // The last character of the expected text is a flag, not part of the rate: 1 asks for the
    // description with the date of 1 March, 0 for the one without a date. It is cut off before the
    // description is appended.
    const QString description =
        expected.endsWith(QLatin1Char('1')) ? FromTable(rates, "20240301") : FromTable(rates);
    QCOMPARE(Pairs(list), QStringList{expected.left(expected.size() - 1) + description});
}

void TestRateProposals::closestEarlierRow()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // 12 March stands above 10 March: the later date wins, not the row nearer the end.
    // Rows after the edited one and rows dated later do not count.
    Book::SetRows(transactions,
                  {Transaction("USD", "20240312", "1.32"), Transaction("USD", "20240310", "1.31"),
                   Transaction("EUR", "20240314", "0.81", "-1"),
                   Transaction("USD", "20240320", "1.40"), Transaction("USD", "20240315", ""),
                   Transaction("USD", "20240318", "1.35")});
    KivPairModel list;
    // Row 4 is the edited one. The EUR row of 14 March would be the closest by date, so it shows
    // that currency and multiplier are compared before the date.
    book.logic->FillExchangeRateProposals(4, list);
    // The rates table's proposal comes first, the earlier row's second. The outer parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(
        Pairs(list),
        (QStringList{QLatin1String("0.90 | ") + FromTable(book.logic->GetTabCambi(), "20240301"),
                     QLatin1String("1.32 | ") + FromTable(transactions, "20240312")}));
}

void TestRateProposals::sameDateWinsAtOnce()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    Book::SetRows(transactions,
                  {Transaction("USD", "20240315", "1.33"), Transaction("USD", "20240312", "1.32"),
                   Transaction("USD", "20240315", "1.34"), Transaction("USD", "20240315", "")});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(3, list);
    // The count is checked before entry 1 is read. Entry 0 is the proposal of the rates table.
    QCOMPARE(list.rowCount(), 2);
    // Met first from the end of the table.
    QCOMPARE(list.kivGetKey(1), QStringLiteral("1.34"));
    QCOMPARE(list.kivGetValue(1), FromTable(transactions, "20240315"));
}

void TestRateProposals::otherMultiplierNeverProposed()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // Row 0 differs by multiplier 100, row 1 by an empty one: empty is not taken as 1. What
    // remains is the proposal of the rates table.
    Book::SetRows(transactions,
                  {Transaction("USD", "20240310", "125", "100"),
                   Transaction("USD", "20240311", "1.3", ""), Transaction("USD", "20240315", "")});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(2, list);
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.kivGetKey(0), QStringLiteral("0.90"));
}

void TestRateProposals::rowWithoutDate()
{
    Book book;
    QVERIFY(book.logic);
    KDTabDati *transactions = book.logic->GetTabMovimenti();
    // Without a date every matching row counts and the latest date wins...
    Book::SetRows(transactions,
                  {Transaction("USD", "20240312", "1.32"), Transaction("USD", "20240320", "1.36"),
                   Transaction("USD", "", "")});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(2, list);
    QCOMPARE(Pairs(list),
             (QStringList{QLatin1String("0.80 | ") + FromTable(book.logic->GetTabCambi()),
                          QLatin1String("1.36 | ") + FromTable(transactions, "20240320")}));

    // ...unless a row without date is met first from the end: it wins at once.
    Book::AppendRow(transactions, Transaction("USD", "", "1.37"));
    // The appended row has index 3, below the edited row 2, and still counts because the edited
    // row has no date. A new list keeps the entries of the first call out of the count.
    KivPairModel again;
    book.logic->FillExchangeRateProposals(2, again);
    QCOMPARE(again.rowCount(), 2);
    QCOMPARE(again.kivGetKey(1), QStringLiteral("1.37"));
    QCOMPARE(again.kivGetValue(1), FromTable(transactions));
}

void TestRateProposals::withoutTables()
{
    Book book(110);
    QVERIFY(book.logic);
    // This kind of book has no rates table. Row 0 would match in currency and multiplier, yet it
    // is not proposed either: without the table the list stays empty.
    QVERIFY(!book.logic->GetTabCambi());
    Book::SetRows(book.logic->GetTabMovimenti(),
                  {Transaction("USD", "20240310", "1.31"), Transaction("USD", "20240315", "")});
    KivPairModel list;
    book.logic->FillExchangeRateProposals(1, list);
    QCOMPARE(list.rowCount(), 0);
}

// Runs without a GUI application, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestRateProposals)
#include "tst_rateproposals.moc"
