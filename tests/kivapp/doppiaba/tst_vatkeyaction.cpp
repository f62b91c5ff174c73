// The VAT key action on a transaction in a foreign currency of a multi-currency book: the
// currency amount gets the VAT at the foreign-currency rounding, and the basic amount is
// computed again from it at the row's rate.

#include "carrotonda.h"
#include "columnids.h"
#include "kivtest.h"
#include "readerfixture.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

using namespace readertest;

class TestVatKeyAction : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    void currencyAmountGetsVatAndBasicAmountFollows()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        KDTabDati *codes = book.logic->GetTabCodiciIva();
        KDTabDati *transactions = book.logic->GetTabMovimenti();
        QVERIFY(codes && transactions);
        // Whole units abroad, cents at home: 100.00 + 7.7 % is 107.70, which the foreign
        // rounding makes 108; at the row's rate of 0.80 francs a dollar that is 86.40 francs
        // (107.70 at the document's two decimals would have given 86.16).
        book.logic->DatiBaseConta().DecimaliImportiDivisa = CArrotonda(0, CArrotonda::ARROT_HALF_UP);
        Book::SetRows(codes, {Row({{VatCodes::VatCode, "V77"},
                                   {VatCodes::VatRate, "7.7"},
                                   {VatCodes::AmountType, "0"}})});
        Book::SetRows(transactions, {Row({{Transactions::Date, "20240215"},
                                          {Transactions::AccountDebit, "1020"},
                                          {Transactions::AccountCredit, "3000"},
                                          {Transactions::ExchangeCurrency, "USD"},
                                          {Transactions::AmountCurrency, "100"},
                                          {Transactions::ExchangeRate, "0.80"},
                                          {Transactions::ExchangeMultiplier, "1"},
                                          {Transactions::Amount, "80.00"}})});
        QVERIFY(book.logic->ApplyVatToAmount(transactions, 0, QStringLiteral("v77")));
        TipoRiga row;
        QVERIFY(transactions->GetRiga(0, row));
        QCOMPARE(row.GetCampo(Transactions::VatCode), QStringLiteral("V77"));
        QCOMPARE(row.GetCampo(Transactions::AmountCurrency), QStringLiteral("108"));
        QCOMPARE(row.GetCampo(Transactions::Amount), QStringLiteral("86.40"));
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_MAIN(TestVatKeyAction)

#include "tst_vatkeyaction.moc"
