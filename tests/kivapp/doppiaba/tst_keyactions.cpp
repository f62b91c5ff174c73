// The key action of a cell in a double-entry book: the row completed from an earlier
// description, the account swap, the sign of openings and the four currency actions, which
// typing in the cells must leave exactly as the key action does.

#include "columnids.h"
#include "doppiatext.h"
#include "kivtest.h"
#include "listarighe.h"
#include "readerfixture.h"
#include "storiaundo.h"
#include "strueseguimacro.h"

#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace kiv::col;
using namespace readertest;

namespace {

StruEseguiMacro Request(int table, int row, int column, const QString &text)
{
    StruEseguiMacro request;
    request.kind = 1;
    request.tableId = table;
    request.row = row;
    request.columnId = column;
    request.inputText = text;
    return request;
}

QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// The earlier transactions the descriptions are looked up in.
QVector<TipoRiga> EarlierTransactions()
{
    return {
        Row({{Transactions::Description, "rental car"},
             {Transactions::AccountDebit, "3000"},
             {Transactions::AccountCredit, "1000"},
             {Transactions::Amount, "50.00"}}),
        Row({{Transactions::Description, "Rent"},
             {Transactions::AccountDebit, "3000"},
             {Transactions::AccountCredit, "1000"},
             {Transactions::Amount, "100.00"}}),
        Row({{Transactions::Description, "Rent"},
             {Transactions::AccountDebit, "3000"},
             {Transactions::AccountCredit, "2000"},
             {Transactions::Amount, "200.00"},
             {Transactions::Cc1, ".P1"},
             {4100, "user value"}}),
        Row({{Transactions::Description, "Repairs"},
             {Transactions::AccountDebit, "3000"},
             {Transactions::AccountCredit, "1000"},
             {Transactions::Amount, "30.00"}}),
        Row({}),
    };
}

// A row in dollars of 125.00 on the dollar account.
TipoRiga DollarRow()
{
    return Row({{Transactions::Date, "20240115"},
                {Transactions::AccountDebit, "1020"},
                {Transactions::AccountCredit, "4000"},
                {Transactions::ExchangeCurrency, "USD"},
                {Transactions::AmountCurrency, "125.00"},
                {Transactions::ExchangeRate, "0.80"},
                {Transactions::ExchangeMultiplier, "1"},
                {Transactions::Amount, "100.00"}});
}

// Only dollars, at the multiplier given.
QVector<TipoRiga> DollarRates(const char *multiplier, const char *rate)
{
    return {Row({{ExchangeRates::Currency, "USD"},
                 {ExchangeRates::Multiplier, multiplier},
                 {ExchangeRates::Rate, rate}})};
}

// The fixture's accounts and two more: 1060 in yen and 1095 without a currency.
void AddYenAndBareAccounts(Book &book)
{
    Book::AppendRow(
        book.logic->GetTabConti(),
        Row({{Accounts::Account, "1060"}, {Accounts::BClass, "1"}, {Accounts::Currency, "JPY"}}));
    Book::AppendRow(book.logic->GetTabConti(),
                    Row({{Accounts::Account, "1095"}, {Accounts::BClass, "1"}}));
}

// How the exchange columns of a row get completed: the row pasted or imported whole (the
// completion hook of a changed row), or its cells typed one after the other.
enum class Entry
{
    Pasted,
    CurrencyAmountFirst,
    AmountFirst,
    CurrencyAmountOnly
};

// A transaction of 15 March 2024 (dollars then at 0.90) between the given accounts, with its
// own currency, currency amount and amount where given, entered as the entry says.
void EnterRow(Book &book, Entry entry, const QString &debit, const QString &credit,
              const QString &currency, const QString &amountCurrency, const QString &amount,
              const QString &multiplier = QString())
{
    KDTabDati *moves = book.logic->GetTabMovimenti();
    TipoRiga row = Row({{Transactions::Date, "20240315"}});
    row.SetCampo(Transactions::AccountDebit, debit);
    row.SetCampo(Transactions::AccountCredit, credit);
    row.SetCampo(Transactions::ExchangeCurrency, currency);
    row.SetCampo(Transactions::ExchangeMultiplier, multiplier);
    if (entry == Entry::Pasted) {
        row.SetCampo(Transactions::AmountCurrency, amountCurrency);
        row.SetCampo(Transactions::Amount, amount);
        Book::SetRows(moves, {row});
        book.logic->NotifyRowChanged(kiv::tab::Transactions, 0);
        return;
    }
    Book::SetRows(moves, {row});
    QString text;
    if (entry == Entry::AmountFirst) {
        text = amount;
        QVERIFY(moves->SetCampo(0, Transactions::Amount, text));
    }
    text = amountCurrency;
    QVERIFY(moves->SetCampo(0, Transactions::AmountCurrency, text));
    if (entry == Entry::CurrencyAmountFirst) {
        text = amount;
        QVERIFY(moves->SetCampo(0, Transactions::Amount, text));
    }
}

} // namespace

class TestKeyActions : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_globals = std::make_unique<Globals>(); }
    void cleanup() { m_globals.reset(); }

    // "ren" matches "rental car" and both "Rent" (any case); "Rent" sorts first (R before
    // r), and of the two the later row 2 is taken: its accounts, amount, cost centre and
    // user column; a typed amount stays.
    void descriptionCompletesFromTheEarliestSortingMatch_data()
    {
        QTest::addColumn<QString>("typedAmount");
        QTest::addColumn<QString>("amount");
        QTest::newRow("nothing typed") << "" << "200.00";
        QTest::newRow("amount typed") << "75.00" << "75.00";
    }

    void descriptionCompletesFromTheEarliestSortingMatch()
    {
        QFETCH(QString, typedAmount);
        QFETCH(QString, amount);
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, EarlierTransactions());
        if (!typedAmount.isEmpty())
            QVERIFY(moves->SetCampo(4, Transactions::Amount, typedAmount));
        StruEseguiMacro request = Request(kiv::tab::Transactions, 4, Transactions::Description,
                                          QStringLiteral("ren"));
        QVERIFY(book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(moves, 4, Transactions::Description), QStringLiteral("Rent"));
        QCOMPARE(Cell(moves, 4, Transactions::AccountCredit), QStringLiteral("2000"));
        QCOMPARE(Cell(moves, 4, Transactions::Amount), amount);
        QCOMPARE(Cell(moves, 4, Transactions::Cc1), QStringLiteral(".P1"));
        QCOMPARE(Cell(moves, 4, 4100), QStringLiteral("user value"));

        // Nothing begins with "xyz": the row stays.
        const TipoRiga before = moves->GetRighe().At(4);
        request = Request(kiv::tab::Transactions, 4, Transactions::Description,
                          QStringLiteral("xyz"));
        QVERIFY(!book.logic->CheckCellEdit(request));
        QVERIFY(moves->GetRighe().At(4) == before);
    }

    // Nothing typed matches every row, also one without a description, which then sorts
    // first. The editor gives an empty text once something was typed and erased, a null
    // one before: both must behave alike.
    void emptyTextMatchesRowsWithoutDescription_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("null") << QString();
        QTest::newRow("typed and erased") << QStringLiteral("");
    }

    void emptyTextMatchesRowsWithoutDescription()
    {
        QFETCH(QString, typed);
        ListaRighe rows;
        rows.AppendRiga(Row({{Transactions::Description, "Rent"},
                             {Transactions::Amount, "10.00"}}),
                        true);
        rows.AppendRiga(Row({{Transactions::Amount, "20.00"}}), true);
        rows.AppendRiga(Row({{Transactions::Description, "Repairs"},
                             {Transactions::Amount, "30.00"}}),
                        true);
        TipoRiga found;
        QVERIFY(ContBase::FindRowByDescription(rows, -1, typed, found));
        QCOMPARE(found.GetCampo(Transactions::Amount), QStringLiteral("20.00"));
    }

    // The row itself is never its own source, and in Budget the Transactions are searched
    // with none excluded.
    void ownRowExcludedBudgetSearchesTransactions()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, EarlierTransactions());
        // Typing "Repairs" over row 3 itself finds nothing else.
        StruEseguiMacro own = Request(kiv::tab::Transactions, 3, Transactions::Description,
                                      QStringLiteral("Repa"));
        QVERIFY(!book.logic->CheckCellEdit(own));

        book.logic->AddBudgetTable();
        KDTabDati *budget = book.logic->GetTabBudget();
        QVERIFY(budget);
        QVERIFY(book.logic->GetDatiBaseConta().ConTabBudget);
        Book::SetRows(budget, {Row({{Transactions::Description, "x"}}),
                               Row({{Transactions::Description, "Repairs"}})});
        StruEseguiMacro request =
            Request(kiv::tab::Budget, 0, Transactions::Description, QStringLiteral("REP"));
        QVERIFY(book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(budget, 0, Transactions::Description), QStringLiteral("Repairs"));
        QCOMPARE(Cell(budget, 0, Transactions::Amount), QStringLiteral("30.00"));
        QCOMPARE(moves->GetRighe().At(3).GetCampo(Transactions::Description),
                 QStringLiteral("Repairs"));
        QCOMPARE(Cell(moves, 4, Transactions::Description), QString());
    }

    // In several currencies a typed amount and amount in currency stay, the currency, rate
    // and multiplier come from the earlier row.
    void currencyColumnsOfTheEarlierRow()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        TipoRiga earlier = DollarRow();
        earlier.SetCampo(Transactions::Description, QStringLiteral("Sale abroad"));
        Book::SetRows(moves, {earlier, Row({{Transactions::Date, "20240120"}})});
        TipoRiga typed = moves->GetRighe().At(1);
        typed.SetCampo(Transactions::Amount, QStringLiteral("40.00"));
        typed.SetCampo(Transactions::AmountCurrency, QStringLiteral("50.00"));
        moves->SetRiga(1, typed);
        StruEseguiMacro request =
            Request(kiv::tab::Transactions, 1, Transactions::Description, QStringLiteral("sale"));
        QVERIFY(book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(moves, 1, Transactions::Amount), QStringLiteral("40.00"));
        QCOMPARE(Cell(moves, 1, Transactions::AmountCurrency), QStringLiteral("50.00"));
        QCOMPARE(Cell(moves, 1, Transactions::ExchangeCurrency), QStringLiteral("USD"));
        QCOMPARE(Cell(moves, 1, Transactions::ExchangeRate), QStringLiteral("0.80"));
        QCOMPARE(Cell(moves, 1, Transactions::AccountDebit), QStringLiteral("1020"));
    }

    // In a multi-currency book the opening in basic currency is computed: only the one in
    // the account's currency takes the sign action.
    void openingSignInSeveralCurrencies()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        KDTabDati *accounts = book.logic->GetTabConti();
        QString openingText = QStringLiteral("100.00");
        QVERIFY(accounts->SetCampo(1, Accounts::OpeningCurrency, openingText));
        const TipoRiga before = accounts->GetRighe().At(1);
        StruEseguiMacro basic = Request(kiv::tab::Accounts, 1, Accounts::Opening, QString());
        QVERIFY(!book.logic->CheckCellEdit(basic));
        QVERIFY(accounts->GetRighe().At(1) == before);
        StruEseguiMacro foreign =
            Request(kiv::tab::Accounts, 1, Accounts::OpeningCurrency, QString());
        QVERIFY(book.logic->CheckCellEdit(foreign));
        QCOMPARE(Cell(accounts, 1, Accounts::OpeningCurrency), QStringLiteral("-100.00"));

        // Without currencies the opening itself.
        Book plain(100);
        StruEseguiMacro opening =
            Request(kiv::tab::Accounts, 0, Accounts::Opening, QStringLiteral("250"));
        QVERIFY(plain.logic->CheckCellEdit(opening));
        QCOMPARE(Cell(plain.logic->GetTabConti(), 0, Accounts::Opening), QStringLiteral("-250"));
    }

    // The common actions by column: the next day after the date above, the next document
    // number (the view goes back to the row), the next progressive number; VAT only in a
    // VAT accounting; other cells have none.
    void commonActionsByColumn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("resultRow");
        QTest::newRow("date") << 100 << int(Transactions::Date) << true << "20240111" << -1;
        QTest::newRow("value date") << 100 << int(Transactions::DateValue) << true << "20240121"
                                    << -1;
        QTest::newRow("document number") << 100 << int(Transactions::Doc) << true << "13" << 1;
        QTest::newRow("protocol number") << 100 << int(Transactions::DocProtocol) << true << "8"
                                         << 1;
        QTest::newRow("VAT code without VAT") << 100 << int(Transactions::VatCode) << false << ""
                                              << -1;
        QTest::newRow("notes") << 100 << int(Transactions::Notes) << false << "" << -1;
    }

    void commonActionsByColumn()
    {
        QFETCH(int, kind);
        QFETCH(int, column);
        QFETCH(bool, handled);
        QFETCH(QString, value);
        QFETCH(int, resultRow);
        QVERIFY(m_globals->ok);
        Book book(kind);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {Row({{Transactions::Date, "20240110"},
                                   {Transactions::DateValue, "20240120"},
                                   {Transactions::Doc, "12"},
                                   {Transactions::DocProtocol, "7"},
                                   {Transactions::Description, "first"}}),
                              Row({{Transactions::Description, "second"}})});
        StruEseguiMacro request = Request(kiv::tab::Transactions, 1, column, QString());
        QCOMPARE(book.logic->CheckCellEdit(request), handled);
        QCOMPARE(Cell(moves, 1, column), value);
        QCOMPARE(request.resultRow, resultRow);
    }

    // A request that is not the view's key action does nothing.
    void onlyKeyActionRequests()
    {
        QVERIFY(m_globals->ok);
        Book book(100);
        StruEseguiMacro request =
            Request(kiv::tab::Accounts, 0, Accounts::Opening, QStringLiteral("250"));
        request.kind = 0;
        QVERIFY(!book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(book.logic->GetTabConti(), 0, Accounts::Opening), QString());
    }

    // The text being typed counts as the cell's value: debit 1000 / credit 3000 with 1020
    // typed in the debit becomes debit 3000 / credit 1020.
    void swapAccounts_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::newRow("typing in the debit") << int(Transactions::AccountDebit) << "1020"
                                             << "3000"
                                             << "1020";
        QTest::newRow("typing in the credit") << int(Transactions::AccountCredit) << "2000"
                                              << "2000"
                                              << "1000";
        QTest::newRow("nothing typed") << int(Transactions::AccountDebit) << ""
                                       << "3000"
                                       << "1000";
    }

    void swapAccounts()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QVERIFY(m_globals->ok);
        Book book(100);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {Row({{Transactions::AccountDebit, "1000"},
                                   {Transactions::AccountCredit, "3000"},
                                   {Transactions::Amount, "10.00"}})});
        StruEseguiMacro request = Request(kiv::tab::Transactions, 0, column, typed);
        QVERIFY(book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(moves, 0, Transactions::AccountDebit), debit);
        QCOMPARE(Cell(moves, 0, Transactions::AccountCredit), credit);
    }

    // The rate engine's direction: with multiplier -1, 1 franc is worth the rate in dollars
    // (125.00 / 1.25 = 100.00 francs); with multiplier 1, 1 dollar is worth the rate in
    // francs (125.00 x 0.80 = 100.00). The rate typed keeps 12 decimals.
    void currencyKeyActions_data()
    {
        QTest::addColumn<QByteArray>("historyMultiplier");
        QTest::addColumn<QByteArray>("historyRate");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("currency");
        QTest::newRow("rate, inverse") << QByteArray("-1") << QByteArray("1.30")
                                       << int(Transactions::ExchangeRate) << "1.25"
                                       << "100.00"
                                       << "1.250000000000"
                                       << "-1"
                                       << "USD";
        QTest::newRow("rate, direct") << QByteArray("1") << QByteArray("0.90")
                                      << int(Transactions::ExchangeRate) << "0.80"
                                      << "100.00"
                                      << "0.800000000000"
                                      << "1"
                                      << "USD";
        // 125.00 / 100 = 1.25 dollars a franc; 100 / 125.00 = 0.80 francs a dollar.
        QTest::newRow("amount, inverse") << QByteArray("-1") << QByteArray("1.30")
                                         << int(Transactions::Amount) << "-100"
                                         << "100.00"
                                         << "1.250000000000"
                                         << "-1"
                                         << "USD";
        QTest::newRow("amount, direct") << QByteArray("1") << QByteArray("0.90")
                                        << int(Transactions::Amount) << "-100"
                                        << "100.00"
                                        << "0.800000000000"
                                        << "1"
                                        << "USD";
        // The history's rate at the row's date: 125.00 x 0.90 = 112.50.
        QTest::newRow("currency in lower case") << QByteArray("1") << QByteArray("0.90")
                                                << int(Transactions::ExchangeCurrency) << "usd"
                                                << "112.50"
                                                << "0.90"
                                                << "1"
                                                << "USD";
        QTest::newRow("basic currency") << QByteArray("1") << QByteArray("0.90")
                                        << int(Transactions::ExchangeCurrency) << "CHF"
                                        << "125.00"
                                        << "1"
                                        << ""
                                        << "CHF";
    }

    void currencyKeyActions()
    {
        QFETCH(QByteArray, historyMultiplier);
        QFETCH(QByteArray, historyRate);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, multiplier);
        QFETCH(QString, currency);
        QVERIFY(m_globals->ok);
        Book book(130);
        Book::SetRows(book.logic->GetTabCambi(),
                      DollarRates(historyMultiplier.constData(), historyRate.constData()));
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {DollarRow()});
        StruEseguiMacro request = Request(kiv::tab::Transactions, 0, column, typed);
        QVERIFY(book.logic->CheckCellEdit(request));
        QCOMPARE(Cell(moves, 0, Transactions::Amount), amount);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeRate), rate);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeMultiplier), multiplier);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeCurrency), currency);
        QCOMPARE(Cell(moves, 0, Transactions::AmountCurrency), QStringLiteral("125.00"));
    }

    // A refund in dollars (-125.00): the basic amount typed, with or without its minus, takes
    // the foreign amount's sign, so -125.00 / -100.00 = 1.25 dollars a franc; typed in the
    // cell or through the key action alike.
    void amountOfARefundKeepsItsSign()
    {
        QVERIFY(m_globals->ok);
        for (const char *typed : {"100", "-100"}) {
            Book book(130);
            Book::SetRows(book.logic->GetTabCambi(), DollarRates("-1", "1.30"));
            KDTabDati *moves = book.logic->GetTabMovimenti();
            TipoRiga refund = DollarRow();
            refund.SetCampo(Transactions::AmountCurrency, QStringLiteral("-125.00"));
            refund.SetCampo(Transactions::ExchangeMultiplier, QStringLiteral("-1"));
            refund.SetCampo(Transactions::ExchangeRate, QStringLiteral("1.30"));
            refund.SetCampo(Transactions::Amount, QStringLiteral("-96.15"));
            Book::SetRows(moves, {refund, refund});
            StruEseguiMacro request =
                Request(kiv::tab::Transactions, 0, Transactions::Amount, QString::fromLatin1(typed));
            QVERIFY(book.logic->CheckCellEdit(request));
            QCOMPARE(Cell(moves, 0, Transactions::Amount), QStringLiteral("-100.00"));
            QCOMPARE(Cell(moves, 0, Transactions::ExchangeRate), QStringLiteral("1.250000000000"));
            QCOMPARE(Cell(moves, 0, Transactions::AmountCurrency), QStringLiteral("-125.00"));
            QString cell = QString::fromLatin1(typed);
            QVERIFY(moves->SetCampo(1, Transactions::Amount, cell));
            QCOMPARE(Cell(moves, 1, Transactions::Amount), QStringLiteral("-100.00"));
            QCOMPARE(Cell(moves, 1, Transactions::ExchangeRate), QStringLiteral("1.250000000000"));
        }
    }

    // A currency the history lacks: false, the row as it was.
    void unknownCurrencyLeavesTheRow()
    {
        QVERIFY(m_globals->ok);
        Book book(130);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {DollarRow()});
        const TipoRiga before = moves->GetRighe().At(0);
        StruEseguiMacro request =
            Request(kiv::tab::Transactions, 0, Transactions::ExchangeCurrency, "xyz");
        QVERIFY(!book.logic->CheckCellEdit(request));
        QVERIFY(moves->GetRighe().At(0) == before);
        TipoRiga copy = before;
        QVERIFY(!book.logic->SetCurrencyAndAmount(copy, 0, QString()));
    }

    // Typing in the cell (the row handler) and the key action with the same text leave the
    // same row.
    void typingEqualsKeyAction_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("rate") << int(Transactions::ExchangeRate) << "1.25";
        QTest::newRow("amount") << int(Transactions::Amount) << "90";
        QTest::newRow("currency") << int(Transactions::ExchangeCurrency) << "EUR";
        QTest::newRow("basic currency") << int(Transactions::ExchangeCurrency) << "CHF";
    }

    void typingEqualsKeyAction()
    {
        QFETCH(int, column);
        QFETCH(QString, text);
        QVERIFY(m_globals->ok);
        Book book(130);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {DollarRow(), DollarRow()});
        StruEseguiMacro request = Request(kiv::tab::Transactions, 0, column, text);
        QVERIFY(book.logic->CheckCellEdit(request));
        QVERIFY(moves->SetCampo(1, column, text));
        const TipoRiga keyed = moves->GetRighe().At(0);
        const TipoRiga typed = moves->GetRighe().At(1);
        for (int id : {Transactions::Amount, Transactions::AmountCurrency,
                       Transactions::ExchangeRate, Transactions::ExchangeMultiplier,
                       Transactions::ExchangeCurrency})
            QCOMPARE(typed.GetCampo(id), keyed.GetCampo(id));
    }

    // The hints: the swap on both accounts; the currency hints only with currencies.
    void hints()
    {
        QVERIFY(m_globals->ok);
        Book multi(130);
        Book plain(100);
        QString out;
        const auto hint = [](int code) {
            return DoppiaText(code).GetText().arg(ContBase::GetShortcutText(4));
        };
        QVERIFY(multi.logic->GetRowText(out, kiv::tab::Transactions, 0,
                                        Transactions::AccountCredit));
        QCOMPARE(out, hint(DoppiaText::TXT_F6_SWAPCONTI));
        QVERIFY(multi.logic->GetRowText(out, kiv::tab::Transactions, 0, Transactions::Amount));
        QCOMPARE(out, hint(DoppiaText::TXT_F6_CALCCAMBIO));
        QVERIFY(multi.logic->GetRowText(out, kiv::tab::Transactions, 0,
                                        Transactions::ExchangeRate));
        QCOMPARE(out, hint(DoppiaText::TXT_F6_CALCIMP));
        QVERIFY(multi.logic->GetRowText(out, kiv::tab::Transactions, 0,
                                        Transactions::AmountCurrency));
        QCOMPARE(out, hint(DoppiaText::TXT_F6_CAMBIOAUT));
        QVERIFY(!plain.logic->GetRowText(out, kiv::tab::Transactions, 0, Transactions::Amount));
        QVERIFY(out.isEmpty());
        QVERIFY(!plain.logic->GetRowText(out, kiv::tab::ExchangeRates, 0, 1010));
        // Without currencies only the swap and the common actions.
        StruEseguiMacro request =
            Request(kiv::tab::Transactions, 0, Transactions::ExchangeRate, QStringLiteral("1"));
        QVERIFY(!plain.logic->CheckCellEdit(request));
    }

    // Seeded: any sequence of key actions on the transactions, undone step by step, gives
    // back the rows and the balances of the start; every row keeps debit and credit equal
    // (one amount for both sides).
    void undoOfEveryKeyActionGivesTheStart()
    {
        QVERIFY(m_globals->ok);
        const quint32 seed = 20261214;
        QRandomGenerator random(seed);
        Book book(130);
        KDTabDati *moves = book.logic->GetTabMovimenti();
        Book::SetRows(moves, {DollarRow(), DollarRow(), EarlierTransactions().at(1),
                              EarlierTransactions().at(2), Row({})});
        book.logic->RecheckAll();
        const ListaRighe startRows = moves->GetRighe();
        const ListaRighe startAccounts = book.logic->GetTabConti()->GetRighe();
        StoriaUndo &history = book.document->GetStoriaUndo();
        const int columns[] = {Transactions::AccountDebit, Transactions::AccountCredit,
                               Transactions::Amount,       Transactions::ExchangeRate,
                               Transactions::ExchangeCurrency, Transactions::AmountCurrency,
                               Transactions::Description};
        const char *texts[] = {"", "1020", "re", "1.1", "usd", "eur", "CHF", "77"};
        // Within the history's 20 steps, so that every one can be undone.
        int steps = 0;
        for (int i = 0; i < 18; ++i) {
            StruEseguiMacro request =
                Request(kiv::tab::Transactions, random.bounded(moves->GetRowCount()),
                        columns[random.bounded(int(std::size(columns)))],
                        QLatin1String(texts[random.bounded(int(std::size(texts)))]));
            if (book.logic->CheckCellEdit(request))
                ++steps;
        }
        QVERIFY2(steps > 5, qPrintable(QString::number(steps)));
        while (history.Undo()) {
        }
        QVERIFY2(moves->GetRighe() == startRows, qPrintable(QString::number(seed)));
        QVERIFY(book.logic->GetTabConti()->GetRighe() == startAccounts);
    }

    // A row in a foreign currency with both amounts and no rate: the rate follows from the two
    // amounts at the multiplier of the rate table, rate = amount / currency amount x m for
    // m > 0 and currency amount / amount x |m| for m < 0, with 12 decimals rounded half up,
    // and the amount in francs stays as typed. Typed in turn, that is what typing the amount
    // after the currency amount gives; typing the currency amount last converts it at the
    // table's rate instead, as its own key action does, and the amount follows.
    void rateFromBothAmounts_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("ownMultiplier");
        QTest::addColumn<QString>("amountCurrency");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("finalAmount");
        QTest::addColumn<QString>("finalCurrency");
        const struct
        {
            const char *name;
            const char *debit;
            const char *currency;
            const char *ownMultiplier;
            const char *amountCurrency;
            const char *amount;
            const char *rate;
            const char *multiplier;
            const char *finalCurrency;
            // Typing the currency amount last: the table's rate and the amount it gives.
            const char *tableRate;
            const char *tableAmount;
        } cases[] = {
            // 170.00 / 200.00 x 1 = 0.85; 200.00 x 0.90 = 180.00.
            {"dollars, multiplier 1", "1020", "", "", "200.00", "170.00", "0.850000000000", "1",
             "USD", "0.90", "180.00"},
            // 200.00 / 170.00 x 1 = 1.1764705882352...; 200.00 / 1.25 = 160.00.
            {"euros, multiplier -1", "1030", "", "", "200.00", "170.00", "1.176470588235", "-1",
             "EUR", "1.25", "160.00"},
            // Yen quoted per 100: 126.00 / 20000.00 x 100 = 0.63; 20000.00 x 0.60 / 100 = 120.00.
            {"yen quoted per 100", "1060", "", "", "20000.00", "126.00", "0.630000000000", "100",
             "JPY", "0.60", "120.00"},
            // The row's own currency, with a stale multiplier 1: the table's 100 counts.
            {"yen of the row, its multiplier stale", "1000", "JPY", "1", "20000.00", "126.00",
             "0.630000000000", "100", "JPY", "0.60", "120.00"},
        };
        for (const auto &c : cases) {
            for (const Entry entry :
                 {Entry::Pasted, Entry::CurrencyAmountFirst, Entry::AmountFirst}) {
                const bool amountLast = entry != Entry::AmountFirst;
                const char *how = entry == Entry::Pasted ? "pasted"
                                  : amountLast           ? "currency amount, then amount"
                                                         : "amount, then currency amount";
                QTest::newRow(qPrintable(
                    QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(how))))
                    << int(entry) << c.debit << c.currency << c.ownMultiplier << c.amountCurrency
                    << c.amount << (amountLast ? c.rate : c.tableRate) << c.multiplier
                    << (amountLast ? c.amount : c.tableAmount) << c.finalCurrency;
            }
        }
    }

    void rateFromBothAmounts()
    {
        QFETCH(int, entry);
        QFETCH(QString, debit);
        QFETCH(QString, currency);
        QFETCH(QString, ownMultiplier);
        QFETCH(QString, amountCurrency);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, multiplier);
        QFETCH(QString, finalAmount);
        QFETCH(QString, finalCurrency);
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        AddYenAndBareAccounts(book);
        EnterRow(book, Entry(entry), debit, QStringLiteral("4000"), currency, amountCurrency,
                 amount, ownMultiplier);
        if (QTest::currentTestFailed())
            return;
        KDTabDati *moves = book.logic->GetTabMovimenti();
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeCurrency), finalCurrency);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeRate), rate);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeMultiplier), multiplier);
        QCOMPARE(Cell(moves, 0, Transactions::Amount), finalAmount);
        QCOMPARE(Cell(moves, 0, Transactions::AmountCurrency), amountCurrency);
    }

    // A row without a currency of its own takes the debit account's; the credit account's
    // when the debit account is in francs, has no currency, is missing or unknown. 200.00 of
    // the currency on 15 March 2024: dollars at 0.90 (m 1) give 180.00 francs, euros at 1.25
    // (m -1) 200.00 / 1.25 = 160.00, yen at 0.60 per 100 give 1.20, Australian dollars at 2.00
    // give 400.00, francs themselves at rate 1 and no multiplier 200.00.
    void currencyOfARowWithoutOne_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("amount");
        const struct
        {
            const char *name;
            const char *debit;
            const char *credit;
            const char *own;
            const char *currency;
            const char *rate;
            const char *multiplier;
            const char *amount;
        } cases[] = {
            {"debit in dollars, credit in francs", "1020", "4000", "", "USD", "0.90", "1",
             "180.00"},
            {"debit in francs, credit in euros", "1000", "1030", "", "EUR", "1.25", "-1", "160.00"},
            {"debit without currency, credit in euros", "1095", "1030", "", "EUR", "1.25", "-1",
             "160.00"},
            {"debit unknown, credit in euros", "1999", "1030", "", "EUR", "1.25", "-1", "160.00"},
            {"dollars against euros: the debit's", "1020", "1030", "", "USD", "0.90", "1",
             "180.00"},
            {"euros against dollars: the debit's", "1030", "1020", "", "EUR", "1.25", "-1",
             "160.00"},
            {"only a credit account, in yen", "", "1060", "", "JPY", "0.60", "100", "1.20"},
            {"only a credit account, in francs", "", "2000", "", "CHF", "1", "", "200.00"},
            {"both in francs", "1000", "2000", "", "CHF", "1", "", "200.00"},
            {"the row's own currency first", "1020", "1030", "AUD", "AUD", "2.00", "1", "400.00"},
        };
        for (const auto &c : cases) {
            for (const Entry entry : {Entry::Pasted, Entry::CurrencyAmountOnly}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(c.name), entry == Entry::Pasted
                                               ? QStringLiteral("pasted")
                                               : QStringLiteral("currency amount typed"))))
                    << int(entry) << c.debit << c.credit << c.own << c.currency << c.rate
                    << c.multiplier << c.amount;
            }
        }
    }

    void currencyOfARowWithoutOne()
    {
        QFETCH(int, entry);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        QFETCH(QString, own);
        QFETCH(QString, currency);
        QFETCH(QString, rate);
        QFETCH(QString, multiplier);
        QFETCH(QString, amount);
        QVERIFY(m_globals->ok);
        Book book(130);
        QVERIFY(book.logic);
        AddYenAndBareAccounts(book);
        EnterRow(book, Entry(entry), debit, credit, own, QStringLiteral("200.00"), QString());
        if (QTest::currentTestFailed())
            return;
        KDTabDati *moves = book.logic->GetTabMovimenti();
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeCurrency), currency);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeRate), rate);
        QCOMPARE(Cell(moves, 0, Transactions::ExchangeMultiplier), multiplier);
        QCOMPARE(Cell(moves, 0, Transactions::Amount), amount);
        QCOMPARE(Cell(moves, 0, Transactions::AmountCurrency), QStringLiteral("200.00"));
    }

private:
    std::unique_ptr<Globals> m_globals;
};

QTEST_MAIN(TestKeyActions)

#include "tst_keyactions.moc"
