// A foreign-currency transaction of a multi-currency book that lacks its basic amount or its
// amount in the foreign currency: the reader flags the missing one, the row is an error, the
// message is posted on the missing amount's column and the information panel tells it in red.
#include "columnids.h"
#include "contamsg.h"
#include "infomessages.h"
#include "kivtest.h"
#include "readerfixture.h"
#include "tipomovdoppia.h"

#include <QTest>

using namespace kiv::col;
using namespace readertest;

namespace {

// USD on 15 February 2024: 1 dollar is worth 0.80 francs (the fixture's current rate).
TipoRiga UsdRow(const char *amountCurrency, const char *amount, const char *rate)
{
    return Row({{Transactions::Date, "20240215"},
                {Transactions::AccountDebit, "1020"},
                {Transactions::AccountCredit, "1000"},
                {Transactions::ExchangeCurrency, "USD"},
                {Transactions::AmountCurrency, amountCurrency},
                {Transactions::Amount, amount},
                {Transactions::ExchangeRate, rate},
                {Transactions::ExchangeMultiplier, "1"}});
}

QString Missing(const TipoMovDoppia &record)
{
    QStringList set;
    if (record.errMancaImportoInDivisaBase)
        set << QStringLiteral("basic");
    if (record.errMancaImportoInDivisa)
        set << QStringLiteral("foreign");
    return set.join(QLatin1Char(' '));
}

QStringList RedLines(const InfoMessages &info)
{
    QStringList out;
    for (const InfoMessageEntry &entry : info.GetEntries()) {
        if (entry.kind == InfoMessageEntry::Error)
            out << entry.description;
    }
    return out;
}

const QString BasicMissing = QStringLiteral("Basic currency amount missing");
const QString ForeignMissing = QStringLiteral("Foreign currency amount missing");

} // namespace

class TestMissingAmounts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    // Which amount a row lacks, whatever the rest of it says. 125.00 USD at 0.80 is 100.00
    // francs (125 x 0.80 = 100.00).
    void flagsOfTheReader_data()
    {
        QTest::addColumn<TipoRiga>("row");
        QTest::addColumn<bool>("validBackwards");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("state");
        QTest::newRow("both amounts") << UsdRow("125.00", "100.00", "0.80") << false << "" << 0;
        QTest::newRow("no francs") << UsdRow("125.00", "", "0.80") << false << "basic" << 2;
        QTest::newRow("no francs, no rate") << UsdRow("125.00", "", "") << false << "basic" << 2;
        QTest::newRow("no dollars") << UsdRow("", "100.00", "0.80") << false << "foreign" << 2;
        // Without a rate nothing converts either way, so no rate check tells anything: the
        // missing amount is the only hint the row gets.
        QTest::newRow("no dollars, no rate, rate valid backwards")
            << UsdRow("", "100.00", "") << true << "foreign" << 2;
        QTest::newRow("no amounts at all") << UsdRow("", "", "0.80") << false << "" << 0;
        // Francs are the basic currency: their two amounts are compared, none is foreign.
        QTest::newRow("francs without basic amount")
            << Row({{Transactions::Date, "20240215"},
                    {Transactions::AccountDebit, "1000"},
                    {Transactions::ExchangeCurrency, "CHF"},
                    {Transactions::AmountCurrency, "100.00"}})
            << false << "" << 2;
        // A currency the rates do not know is told as such, not as a missing amount.
        QTest::newRow("unknown currency") << Row({{Transactions::Date, "20240215"},
                                                  {Transactions::ExchangeCurrency, "XYZ"},
                                                  {Transactions::Amount, "10.00"}})
                                          << false << "" << 2;
    }
    void flagsOfTheReader()
    {
        QFETCH(TipoRiga, row);
        QFETCH(bool, validBackwards);
        QFETCH(QString, missing);
        QFETCH(int, state);
        Book book;
        QVERIFY(book.logic);
        book.logic->DatiBaseConta().CambioValidoDivisaBase = validBackwards;
        TipoMovDoppia record;
        QVERIFY(book.logic->ReadTransactionRow(0, row, record));
        QCOMPARE(Missing(record), missing);
        QCOMPARE(record.state, state);
    }

    // Each message on the column of the amount that is missing, as an error.
    void messagesOnTheMissingColumn()
    {
        Book book;
        QVERIFY(book.logic);
        KDTabDati *transactions = book.logic->GetTabMovimenti();
        book.logic->DatiBaseConta().CambioValidoDivisaBase = true;
        TipoMovDoppia record;
        QVERIFY(book.logic->ReadTransactionRow(4, UsdRow("", "100.00", ""), record));
        book.logic->PostTransactionRowMessages(transactions, record);
        QCOMPARE(RowMessages(book.document, transactions, 4),
                 QStringList{Expected(ContaMsg(ContaMsg::errMancaImportoInDivisa),
                                      Transactions::AmountCurrency, 2)});

        book.logic->DatiBaseConta().CambioValidoDivisaBase = false;
        QVERIFY(book.logic->ReadTransactionRow(4, UsdRow("125.00", "", ""), record));
        book.logic->PostTransactionRowMessages(transactions, record);
        QVERIFY2(RowMessages(book.document, transactions, 4)
                     .contains(Expected(ContaMsg(ContaMsg::errMancaImportoInDivisaBase),
                                        Transactions::Amount, 2)),
                 qPrintable(RowMessages(book.document, transactions, 4).join(QLatin1Char('|'))));
    }

    // The information panel of the row shows the missing amount in red.
    void informationLines_data()
    {
        QTest::addColumn<TipoRiga>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("no francs") << UsdRow("125.00", "", "") << BasicMissing;
        QTest::newRow("no dollars") << UsdRow("", "100.00", "") << ForeignMissing;
    }
    void informationLines()
    {
        QFETCH(TipoRiga, row);
        QFETCH(QString, line);
        Book book;
        QVERIFY(book.logic);
        book.logic->DatiBaseConta().CambioValidoDivisaBase = true;
        Book::SetRows(book.logic->GetTabMovimenti(), {row});
        InfoMessages info;
        QVERIFY(book.logic->CollectRowInfo(info, kiv::tab::Transactions, 0,
                                           Transactions::Amount));
        const QStringList red = RedLines(info);
        QVERIFY2(red.contains(line), qPrintable(red.join(QLatin1Char('|'))));
        QCOMPARE(red.count(BasicMissing) + red.count(ForeignMissing), 1);
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_GUILESS_MAIN(TestMissingAmounts)

#include "tst_missingamounts.moc"
