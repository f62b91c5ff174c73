// Typed input per table and column, the column queries, the key-action hints and key actions,
// the completion lists and the identifiers of exported rows.
#include "appglobals.h"
#include "columnids.h"
#include "contbasefixture.h"
#include "kivcartella.h"
#include "kivpairmodel.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tiporiga.h"

#include <QTest>

using namespace kiv::col;

namespace {

// Builds a row from pairs of column id and UTF-8 text. Columns that are not named stay unset, so
// Row({}) is an empty row.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// Replaces the whole content of the table, so a test can call it again to start over with other
// rows.
void SetRows(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

TestAccounting::Kind KindOf(int accounting, bool vat = false, bool multiCurrency = false)
{
    TestAccounting::Kind kind;
    kind.accounting = accounting;
    kind.vat = vat;
    kind.multiCurrency = multiCurrency;
    return kind;
}

// GetCampo writes into its last argument. The text starts empty, and the tests compare an unset
// cell with an empty string.
QString Cell(const KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// The digits 1000 in their full-width forms, as East Asian input methods produce them. The first
// character is wrapped in a QString so that the plus signs join text.
const QString kFullWidth1000 =
    QString(QChar(0xFF11)) + QChar(0xFF10) + QChar(0xFF10) + QChar(0xFF10);

// A multi-currency double entry whose kind computes the basic amount after the VAT key
// action and takes one more unsigned amount column.
class CurrencyAccounting final : public ContBase
{
public:
    // The options are set directly in the base data, after the base constructor has run, so they
    // apply whatever the creation parameters say.
    CurrencyAccounting(KivCartella *document, const ParametriNuovoFile &creation)
        : ContBase(document, creation)
    {
        m_datiBase.TipoContabilita = ContaDatiBase::KindDoubleEntry;
        m_datiBase.ConIva = true;
        m_datiBase.MultiValuta = true;
    }

    // Adds one column and passes every other id on to the base class, whose own unsigned columns
    // therefore stay in force.
    bool IsUnsignedAmountColumn(int columnId) const override
    {
        return columnId == Transactions::DebitAmountRegistered ||
               ContBase::IsUnsignedAmountColumn(columnId);
    }

    // Records what the caller passed and then writes a text that no real calculation would give.
    // Finding "basic 55.00" in the table proves that the hook ran after the currency amount was
    // raised and that its change to the row was stored.
    void UpdateAmountsAfterVat(KDTabDati *, int row, TipoRiga &values) override
    {
        seenRow = row;
        seenBasic = values.HasCampo(Transactions::Amount);
        values.SetCampo(Transactions::Amount,
                        QStringLiteral("basic ") + values.GetCampo(Transactions::AmountCurrency));
    }

    // Both start values are the opposite of what the test expects, so the checks fail if the hook
    // is never called.
    int seenRow = -1;
    bool seenBasic = true;
};

} // namespace

class TestContBaseInput : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void adjustCellInput_data();
    void adjustCellInput();
    void fullWidthPunctuation();
    void cleanAccountId_data();
    void cleanAccountId();
    void columnKind_data();
    void columnKind();
    void columnKindOfDerivedTables();
    void smartFillColumns();
    void idValues();
    void keyActionHints();
    void fileInfoRows_data();
    void fileInfoRows();
    void incrementDate();
    void progressiveNumber();
    void invertSign();
    void applyVatToAmount_data();
    void applyVatToAmount();
    void kindHooks();
    void completionLists();
    void dateProposals();
};

void TestContBaseInput::initTestCase()
{
    KIV_TEST_INIT();
}

// Qt Test calls this before every test function and every data row, so each row works with newly
// created globals.
void TestContBaseInput::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

// The shortcut provider is set through a static function and would outlive the test that installed
// it, so it is cleared here each time.
void TestContBaseInput::cleanup()
{
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
}

// Each row gives the kind of accounting, the cost-centre sign option, the place of the cell, the
// typed text and the text to be stored.
void TestContBaseInput::adjustCellInput_data()
{
    QTest::addColumn<int>("accounting");
    QTest::addColumn<bool>("ccSignIsAmountSign");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const int de = ContaDatiBase::KindDoubleEntry;
    const int cb = ContaDatiBase::KindCashBook;

    QTest::newRow("account trimmed")
        << de << false << kiv::tab::Accounts << Accounts::Account << "  1000 "
        << "1000";
    // A leading minus and a bracket are both dropped from an account id.
    QTest::newRow("account minus and bracket")
        << de << false << kiv::tab::Accounts << Accounts::Account << "-[1000"
        << "1000";
    QTest::newRow("account full width")
        << de << false << kiv::tab::Accounts << Accounts::Account << kFullWidth1000 << "1000";
    // The category column follows the same rule as an account id, and blanks in the middle go as
    // well as those at the ends.
    QTest::newRow("account inner blank")
        << de << false << kiv::tab::Categories << Categories::Category << "10 00"
        << "1000";
    // In the Accounts table a leading point is part of the id and stays; only the minus behind it
    // goes.
    QTest::newRow("cost centre minus dropped")
        << de << false << kiv::tab::Accounts << Accounts::Account << ".-1"
        << ".1";
    QTest::newRow("Gr colons removed") << de << false << kiv::tab::Accounts << Accounts::Gr << "a:b"
                                       << "ab";
    // Cleaning depends on the column: a description keeps even its outer blanks.
    QTest::newRow("description untouched")
        << de << false << kiv::tab::Accounts << Accounts::Description << "  a b "
        << "  a b ";
    QTest::newRow("VAT code brackets")
        << de << false << kiv::tab::VatCodes << VatCodes::VatCode << "[V80]"
        << "V80";
    QTest::newRow("VAT Gr colons") << de << false << kiv::tab::VatCodes << VatCodes::Gr << "a:b"
                                   << "ab";
    // When every typed character is one that gets removed, an empty text is left, not an error.
    QTest::newRow("VAT code emptied")
        << de << false << kiv::tab::VatCodes << VatCodes::VatCode << " -["
        << "";
    // Amounts of a double entry carry no sign, so the minus is removed.
    QTest::newRow("double-entry amount")
        << de << false << kiv::tab::Transactions << Transactions::Amount << "-500"
        << "500";
    QTest::newRow("currency amount")
        << de << false << kiv::tab::Transactions << Transactions::AmountCurrency << "-500"
        << "500";
    // A cash-book income may be negative, so the sign stays.
    QTest::newRow("cash-book income")
        << cb << false << kiv::tab::Transactions << CashTransactions::Income << "-500"
        << "-500";
    // In the transactions an account loses the leading separator too: " ;1 000" becomes "1000".
    // This differs from the Accounts table, where ".-1" keeps its point.
    QTest::newRow("double-entry debit account")
        << de << false << kiv::tab::Transactions << Transactions::AccountDebit << " ;1 000"
        << "1000";
    QTest::newRow("cash-book account")
        << cb << false << kiv::tab::Transactions << CashTransactions::Account << ".10 0"
        << "100";
    // With the option set, the sign of a cost centre belongs to the amount, so a transaction loses
    // both the minus and the prefix character.
    QTest::newRow("cc sign is amount sign")
        << de << true << kiv::tab::Transactions << Transactions::Cc1 << "-.CC1"
        << "CC1";
    // In the budget the option has a weaker effect: a text that starts with a minus stays whole,
    // prefix included, while ",CC2" in the next row loses its comma.
    QTest::newRow("budget keeps the sign")
        << de << true << kiv::tab::Budget << Budget::Cc1 << "-.CC1"
        << "-.CC1";
    QTest::newRow("budget strips the prefix")
        << de << true << kiv::tab::Budget << Budget::Cc2 << ",CC2"
        << "CC2";
    // Without the option a cost centre is stored exactly as typed.
    QTest::newRow("cc without the option")
        << de << false << kiv::tab::Transactions << Transactions::Cc3 << "-;CC3"
        << "-;CC3";
    QTest::newRow("rate currency")
        << de << false << kiv::tab::ExchangeRates << ExchangeRates::Currency << " U SD "
        << "USD";
    // The account card has no input rule for this column, so even the blanks stay.
    QTest::newRow("other table") << de << false << kiv::tab::AccountCard << AccountCard::Doc
                                 << " 1 0 "
                                 << " 1 0 ";
}

// Every row builds its own accounting file and sets the option before the call, since
// AdjustCellInput works on the logic's current options.
void TestContBaseInput::adjustCellInput()
{
    QFETCH(int, accounting);
    QFETCH(bool, ccSignIsAmountSign);
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, typed);
    TestAccountingFile file(KindOf(accounting));
    file.logic->DatiBaseConta().segnoCCisSegnoImporto = ccSignIsAmountSign;
    // Changes the text in place, which is why the fetched variable itself is compared afterwards.
    file.logic->AdjustCellInput(table, column, typed);
    QTEST(typed, "stored");
}

void TestContBaseInput::fullWidthPunctuation()
{
    // Eight characters in, eight out: the full-width minus, 1, comma, 2, colon and semicolon each
    // get their ASCII form, and both the ideographic full stop (U+3002) and the full-width one
    // (U+FF0E) become a point.
    QString text = QString(QChar(0xFF0D)) + QChar(0xFF11) + QChar(0xFF0C) + QChar(0xFF12) +
                   QChar(0xFF1A) + QChar(0xFF1B) + QChar(0x3002) + QChar(0xFF0E);
    ContBase::NormalizeFullWidthText(text);
    QCOMPARE(text, QStringLiteral("-1,2:;.."));
    // An empty text must pass through unchanged.
    QString empty;
    ContBase::NormalizeFullWidthText(empty);
    QCOMPARE(empty, QString());
}

void TestContBaseInput::cleanAccountId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("clean");
    // The mixed prefix and both brackets go, and exactly one minus stands before what is left:
    // ".,-[10]" gives "-10".
    QTest::newRow("mixed prefix, negative") << ".,-[10]" << true << "-10";
    // If nothing is left after the cleaning, the result is empty and not a lone minus, even when a
    // negative id is asked for.
    QTest::newRow("minus only, negative") << "-" << true << "";
    QTest::newRow("plain") << "[1000]" << false << "1000";
    QTest::newRow("empty") << "" << true << "";
}

void TestContBaseInput::cleanAccountId()
{
    QFETCH(QString, text);
    QFETCH(bool, negative);
    QTEST(CleanAccountIdText(text, negative), "clean");
}

// The kinds expected here are 1 for an account, 2 to 4 for the three cost centres, 5 for a VAT
// code, 6 for a VAT rate, 7 for a link and 0 for anything else.
void TestContBaseInput::columnKind_data()
{
    QTest::addColumn<int>("accounting");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kind");
    const int de = ContaDatiBase::KindDoubleEntry;
    const int cb = ContaDatiBase::KindCashBook;
    QTest::newRow("account card cc2") << de << kiv::tab::AccountCard << AccountCard::Cc2 << 3;
    // The test adds no ExchangeRates table, so the answer is 0 although the currency identifies a
    // rate.
    QTest::newRow("missing table") << de << kiv::tab::ExchangeRates << ExchangeRates::Currency << 0;
    QTest::newRow("account id") << de << kiv::tab::Accounts << Accounts::Account << 1;
    // Only the account id counts as an account; the group column beside it does not.
    QTest::newRow("account group") << de << kiv::tab::Accounts << Accounts::Group << 0;
    QTest::newRow("transaction VAT account")
        << de << kiv::tab::Transactions << Transactions::VatAccount << 1;
    QTest::newRow("cc1") << de << kiv::tab::Transactions << Transactions::Cc1 << 2;
    QTest::newRow("cc3") << de << kiv::tab::Budget << Budget::Cc3 << 4;
    QTest::newRow("link") << de << kiv::tab::Transactions << Transactions::DocLink << 7;
    QTest::newRow("VAT code") << de << kiv::tab::Transactions << Transactions::VatCode << 5;
    QTest::newRow("VAT rate") << de << kiv::tab::Transactions << Transactions::VatRate << 6;
    QTest::newRow("debit account")
        << de << kiv::tab::Transactions << Transactions::AccountDebit << 1;
    // The column id comes from the account card but is asked of the Transactions table, which has
    // to know it as an account too.
    QTest::newRow("contra account")
        << de << kiv::tab::Transactions << AccountCard::ContraAccount << 1;
    QTest::newRow("double-entry 1357")
        << de << kiv::tab::Transactions << Transactions::AccountCreditDes << 0;
    // Transactions have different columns in a cash book, so the kind of accounting takes part in
    // the answer.
    QTest::newRow("cash-book account")
        << cb << kiv::tab::Transactions << CashTransactions::Account << 1;
    QTest::newRow("cash-book 1351")
        << cb << kiv::tab::Transactions << CashTransactions::Income << 0;
    // The VatCodes table holds an account of its own, which is kind 1 just as in the transactions.
    QTest::newRow("code's account") << de << kiv::tab::VatCodes << VatCodes::VatAccount << 1;
    QTest::newRow("code") << de << kiv::tab::VatCodes << VatCodes::VatCode << 5;
    QTest::newRow("code's rate") << de << kiv::tab::VatCodes << VatCodes::VatRate << 6;
    QTest::newRow("code's group") << de << kiv::tab::VatCodes << VatCodes::Group << 0;
}

void TestContBaseInput::columnKind()
{
    QFETCH(int, accounting);
    QFETCH(int, table);
    QFETCH(int, column);
    TestAccountingFile file(KindOf(accounting));
    // Five tables are added and the rates are left out, which the "missing table" row relies on.
    for (const int id : {kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Budget,
                         kiv::tab::VatCodes, kiv::tab::AccountCard})
        file.AddTable(id);
    QTEST(file.logic->GetColumnKind(table, column), "kind");
}

// Memorized rows have no column kinds of their own. The answer follows the source table set on the
// copy, so the same table answers differently once its source changes.
void TestContBaseInput::columnKindOfDerivedTables()
{
    TestAccountingFile file;
    KDTabDati *copy = file.AddTable(kiv::tab::MemorizedRows);
    copy->SetMemorizedSourceId(kiv::tab::VatCodes);
    QCOMPARE(file.logic->GetColumnKind(kiv::tab::MemorizedRows, VatCodes::VatCode), 5);
    copy->SetMemorizedSourceId(kiv::tab::Accounts);
    QCOMPARE(file.logic->GetColumnKind(kiv::tab::MemorizedRows, Accounts::Account), 1);
    // A column that is no identifier in the source is none in the copy either.
    QCOMPARE(file.logic->GetColumnKind(kiv::tab::MemorizedRows, Accounts::Phone), 0);
}

// The order matters here: the first half must run while there is no VatCodes table, because adding
// it changes the answer for the VAT code columns.
void TestContBaseInput::smartFillColumns()
{
    TestAccountingFile file;
    file.AddTable(kiv::tab::Accounts);
    file.AddTable(kiv::tab::Transactions);
    (void)file.logic->AttachDataUnits();
    ContBase *logic = file.logic;
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Accounts, 0, Accounts::Gr));
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Accounts, 0, Accounts::Address2));
    // Accounts and Categories differ: the address is a fill column only in the accounts.
    QVERIFY(!logic->IsSpecialColumn(kiv::tab::Categories, 0, Categories::Address2));
    QVERIFY2(!logic->IsSpecialColumn(kiv::tab::Accounts, 0, Accounts::VatCode),
             "no VatCodes table");
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Transactions, 0, Transactions::DocProtocol));
    // Neither Budget nor ExchangeRates is added in this test, so for these tables the answer does
    // not need the table to exist.
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Budget, 0, Budget::Repeat));
    QVERIFY(!logic->IsSpecialColumn(kiv::tab::Transactions, 0, Transactions::Amount));
    // Here too the answer comes before the VatCodes table exists. Only the columns that refer to a
    // code depend on it.
    QVERIFY(logic->IsSpecialColumn(kiv::tab::VatCodes, 0, VatCodes::AmountType));
    QVERIFY(!logic->IsSpecialColumn(kiv::tab::VatCodes, 0, VatCodes::VatCode));
    QVERIFY(logic->IsSpecialColumn(kiv::tab::ExchangeRates, 0, ExchangeRates::Date));
    QVERIFY(!logic->IsSpecialColumn(kiv::tab::AccountCard, 0, AccountCard::Date));

    // The new table is followed by another AttachDataUnits call. After that the account's VatCode
    // column, refused above, counts as special.
    file.AddTable(kiv::tab::VatCodes);
    (void)file.logic->AttachDataUnits();
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Accounts, 0, Accounts::VatCode));
    QVERIFY(logic->IsSpecialColumn(kiv::tab::Transactions, 0, Transactions::VatCode));
    // A copy of the transactions answers as the transactions do, for example for the VAT extra
    // information.
    KDTabDati *copy = file.AddTable(kiv::tab::MemorizedRows);
    copy->SetMemorizedSourceId(kiv::tab::Transactions);
    QVERIFY(logic->IsSpecialColumn(kiv::tab::MemorizedRows, 0, Transactions::VatExtraInfo));
    copy->SetMemorizedSourceId(kiv::tab::Accounts);
    // The country column of copied account rows is not a fill column.
    QVERIFY(!logic->IsSpecialColumn(kiv::tab::MemorizedRows, 0, Accounts::Country));
}

// CheckCellWithParts needs two things: a column that holds an identifier and a cell that is
// filled. The first row has only an account and the second only a group, so each row can be asked
// for the part it lacks.
void TestContBaseInput::idValues()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *rates = file.AddTable(kiv::tab::ExchangeRates);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}}),
                       Row({{Accounts::Group, "G1"}})});
    SetRows(rates, {Row({{ExchangeRates::Currency, "EUR"}})});
    ContBase *logic = file.logic;
    QVERIFY(logic->CheckCellWithParts(kiv::tab::Accounts, 0, Accounts::Account));
    QVERIFY(!logic->CheckCellWithParts(kiv::tab::Accounts, 0, Accounts::Group));
    QVERIFY(logic->CheckCellWithParts(kiv::tab::Accounts, 1, Accounts::Group));
    QVERIFY2(!logic->CheckCellWithParts(kiv::tab::Accounts, 0, Accounts::Description),
             "a description is no id");
    QVERIFY(logic->CheckCellWithParts(kiv::tab::ExchangeRates, 0, ExchangeRates::Currency));
    // The rate's reference currency was not filled in, so this cell holds no identifier.
    QVERIFY(
        !logic->CheckCellWithParts(kiv::tab::ExchangeRates, 0, ExchangeRates::CurrencyReference));
    QVERIFY2(!logic->CheckCellWithParts(kiv::tab::VatCodes, 0, VatCodes::VatCode),
             "no VatCodes table");
}

// The hint for a VAT code depends on the code's amount type, so the row's code is looked up in the
// VatCodes table. The three transactions use one code of each type.
void TestContBaseInput::keyActionHints()
{
    TestAccountingFile file(KindOf(ContaDatiBase::KindDoubleEntry, true));
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    KDTabDati *codes = file.AddTable(kiv::tab::VatCodes);
    (void)file.logic->AttachDataUnits();
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "0"}}),
         Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "2"}})});
    SetRows(transactions,
            {Row({{Transactions::VatCode, "V0"}}), Row({{Transactions::VatCode, "V1"}}),
             Row({{Transactions::VatCode, "V2"}})});
    // Only shortcut kind 4 gives "F6". A hint built with another kind would show "?" and fail the
    // comparison.
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 4 ? QStringLiteral("F6") : QStringLiteral("?"); });
    ContBase *logic = file.logic;
    // The old text shows that a hint is replaced and not appended to.
    QString hint = QStringLiteral("old");
    QVERIFY(logic->GetRowText(hint, kiv::tab::Transactions, 0, Transactions::DateValue));
    QCOMPARE(hint, QStringLiteral("F6 Key = increase date by a day"));
    QVERIFY(logic->GetRowText(hint, kiv::tab::Transactions, 0, Transactions::DateDocument));
    QCOMPARE(hint, QStringLiteral("F6 Key = set date doc same as date"));
    QVERIFY(logic->GetRowText(hint, kiv::tab::Transactions, 0, Transactions::VatCode));
    QCOMPARE(hint, QStringLiteral("F6 Key = add the VAT/Sales tax to the transaction's amount"));
    // The code of the second row has amount type 1, so the hint speaks of subtracting where the
    // first row speaks of adding.
    QVERIFY(logic->GetRowText(hint, kiv::tab::Transactions, 1, Transactions::VatCode));
    QCOMPARE(hint,
             QStringLiteral("F6 Key = subtract the VAT/Sales tax from the transaction's amount"));
    // Amount type 2 has no key action. The call returns false and also empties the text, so no
    // hint from the cell before stays behind.
    QVERIFY(!logic->GetRowText(hint, kiv::tab::Transactions, 2, Transactions::VatCode));
    QCOMPARE(hint, QString());
    // The last call has just emptied the text, so it is filled again to show that a table without
    // hints clears it too.
    hint = QStringLiteral("old");
    QVERIFY(!logic->GetRowText(hint, kiv::tab::Budget, 0, Budget::Date));
    QCOMPARE(hint, QString());
    QVERIFY(!logic->GetRowText(hint, kiv::tab::Transactions, 0, Transactions::Amount));
}

// The prefix P is the name passed by the test. An expected "-" means that no identifier is
// produced.
void TestContBaseInput::fileInfoRows_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("account") << kiv::tab::Accounts << "1000"
                             << ""
                             << "P_1000";
    // The leading comma of the id becomes a 2 of its own: ",CC" gives "P_2_CC".
    QTest::newRow("cost centre 2") << kiv::tab::Accounts << ",CC"
                                   << ""
                                   << "P_2_CC";
    // Two leading colons become "44", so the number of colons can still be read from the
    // identifier.
    QTest::newRow("segment level 2") << kiv::tab::Categories << "::S"
                                     << ""
                                     << "P_44_S";
    // Without an id the group is used, with the word Group before it, which keeps a group G1 apart
    // from an account G1.
    QTest::newRow("group") << kiv::tab::Accounts << ""
                           << "G1"
                           << "P_Group_G1";
    QTest::newRow("empty row") << kiv::tab::Accounts << ""
                               << ""
                               << "-";
    QTest::newRow("VAT code") << kiv::tab::VatCodes << "V80"
                              << ""
                              << "P_V80";
    QTest::newRow("VAT group") << kiv::tab::VatCodes << ""
                               << "T"
                               << "P_Group_T";
    // The Transactions table gives no identifier, even with the cell filled.
    QTest::newRow("other table") << kiv::tab::Transactions << "1"
                                 << ""
                                 << "-";
}

void TestContBaseInput::fileInfoRows()
{
    QFETCH(int, table);
    QFETCH(QString, id);
    QFETCH(QString, group);
    TestAccountingFile file;
    KDTabDati *data = file.AddTable(table);
    TipoRiga row;
    // The cell is left unset instead of being given an empty text. The Accounts columns are used
    // for Categories and VatCodes rows as well, so the test relies on these tables sharing the
    // column ids.
    if (!id.isEmpty())
        row.SetCampo(Accounts::Account, id);
    if (!group.isEmpty())
        row.SetCampo(Accounts::Group, group);
    ListaRighe rows;
    rows.AppendRiga(row, true);
    data->SetRighe(rows);
    // The preset text must survive when the call produces nothing. The return value is then
    // checked against whether the text has changed.
    QString out = QStringLiteral("-");
    const bool produced = file.logic->CheckFileInfoRow(data, 0, QStringLiteral("P"), out);
    QTEST(out, "identifier");
    QCOMPARE(produced, out != QLatin1String("-"));

    KDTabDati *rates = file.AddTable(kiv::tab::ExchangeRates);
    SetRows(rates,
            {Row({{ExchangeRates::Currency, "USD"}, {ExchangeRates::CurrencyReference, "CHF"}})});
    // A rate is named by both currencies, the reference first. The text still holds the earlier
    // result, so this also shows that it is replaced.
    QVERIFY(file.logic->CheckFileInfoRow(rates, 0, QStringLiteral("P"), out));
    QCOMPARE(out, QStringLiteral("P_CHF_USD"));
}

// IncrementDate looks upwards from the given row for the nearest date in the column and writes the
// next day into that row.
void TestContBaseInput::incrementDate()
{
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    (void)file.logic->AttachDataUnits();
    // A leap day, three rows above the target: the day after 20240229 is 20240301.
    SetRows(transactions, {Row({{Transactions::Date, "20240229"}}), Row({}), Row({}), Row({})});
    QVERIFY(file.logic->IncrementDate(transactions, 3, Transactions::Date, QString()));
    QCOMPARE(Cell(transactions, 3, Transactions::Date), QStringLiteral("20240301"));
    // The date at the current row itself counts.
    QVERIFY(file.logic->IncrementDate(transactions, 3, Transactions::Date, QString()));
    QCOMPARE(Cell(transactions, 3, Transactions::Date), QStringLiteral("20240302"));

    // 21 rows: the date 20 rows above the current one is beyond reach.
    ListaRighe rows;
    // The only date is in row 0. From row 20 it is 20 rows away and not found; from row 19 it is
    // 19 rows away and found. The current row and the 19 above it are thus searched, 20 rows in
    // all.
    rows.AppendRiga(Row({{Transactions::DateExpiration, "20241231"}}), true);
    for (int i = 0; i < 20; ++i)
        rows.AppendRiga(TipoRiga(), true);
    transactions->SetRighe(rows);
    // When no date is found the call returns false and leaves the cell empty.
    QVERIFY(!file.logic->IncrementDate(transactions, 20, Transactions::DateExpiration, QString()));
    QCOMPARE(Cell(transactions, 20, Transactions::DateExpiration), QString());
    // The step also crosses the year: 20241231 becomes 20250101.
    QVERIFY(file.logic->IncrementDate(transactions, 19, Transactions::DateExpiration, QString()));
    QCOMPARE(Cell(transactions, 19, Transactions::DateExpiration), QStringLiteral("20250101"));
}

// The number is split into a series text and a counter. The next number is one more than the
// highest counter of the series, which is either typed or taken from the nearest filled cell
// above.
void TestContBaseInput::progressiveNumber()
{
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    (void)file.logic->AttachDataUnits();
    SetRows(transactions, {Row({}), Row({})});
    // With no value in the column at all, counting starts at a plain 1.
    QVERIFY(
        file.logic->NextProgressiveNumber(transactions, 0, Transactions::DocProtocol, QString()));
    QCOMPARE(Cell(transactions, 0, Transactions::DocProtocol), QStringLiteral("1"));

    SetRows(transactions,
            {Row({{Transactions::DocProtocol, "B8"}}), Row({{Transactions::DocProtocol, "A3"}}),
             Row({{Transactions::DocProtocol, "B9"}}), Row({})});
    // From the nearest value above, the highest of its series.
    QVERIFY(
        file.logic->NextProgressiveNumber(transactions, 3, Transactions::DocProtocol, QString()));
    // The nearest value above is B9, so the series is B with the counters 8 and 9. The counter is
    // raised as a number, which gives B10, and A3 plays no part.
    QCOMPARE(Cell(transactions, 3, Transactions::DocProtocol), QStringLiteral("B10"));
    // A typed series overrides the B10 that the cell holds by now. " a " is trimmed and matched
    // without regard to case, so A3 leads to A4.
    QVERIFY(file.logic->NextProgressiveNumber(transactions, 3, Transactions::DocProtocol,
                                              QStringLiteral(" a ")));
    QCOMPARE(Cell(transactions, 3, Transactions::DocProtocol), QStringLiteral("A4"));
}

// An empty text means that the stored amount is inverted. A typed text takes its place, as it
// would while the cell is still being edited.
void TestContBaseInput::invertSign()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::Opening, "150.00"}})});
    QVERIFY(file.logic->InvertAmountSign(kiv::tab::Accounts, 0, QString(), Accounts::Opening));
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("-150.00"));
    // The result comes from the typed "-20" and not from the stored -150.00. It is written as
    // "20", with no decimals added.
    QVERIFY(file.logic->InvertAmountSign(kiv::tab::Accounts, 0, QStringLiteral("-20"),
                                         Accounts::Opening));
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("20"));
    // The file has no Categories table, so the call has to return false.
    QVERIFY(!file.logic->InvertAmountSign(kiv::tab::Categories, 0, QString(), Categories::Opening));
}

// All codes have a rate of 8 percent. They are given in lower case although the table holds them
// in upper case, so the lookup must ignore case.
void TestContBaseInput::applyVatToAmount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("result");
    // Type 0: the amount is net, the VAT is added; type 1: the VAT it holds is taken out.
    QTest::newRow("add") << "v0"
                         << "100.00" << true << "108.00";
    // 108.00 holds 8 parts of 108 as VAT: 108.00 * 8 / 108 = 8.00, which leaves 100.00.
    QTest::newRow("subtract") << "v1"
                              << "108.00" << true << "100.00";
    // The VAT takes the sign of the amount: -100.00 and 8 percent of it, -8.00, give -108.00.
    QTest::newRow("negative keeps its sign") << "v0"
                                             << "-100.00" << true << "-108.00";
    // Amount type 2 is not changed by the key action, so the call reports false and the amount
    // stays.
    QTest::newRow("VAT amount") << "v2"
                                << "100.00" << false << "100.00";
    QTest::newRow("no amount") << "v0"
                               << "" << false << "";
    // An unknown code must leave the amount alone too.
    QTest::newRow("unknown code") << "x"
                                  << "100.00" << false << "100.00";
}

void TestContBaseInput::applyVatToAmount()
{
    QFETCH(QString, code);
    QFETCH(QString, amount);
    TestAccountingFile file(KindOf(ContaDatiBase::KindDoubleEntry, true));
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    KDTabDati *codes = file.AddTable(kiv::tab::VatCodes);
    (void)file.logic->AttachDataUnits();
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "0"}}),
         Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "2"}})});
    TipoRiga row;
    // Without an amount the cell is not set at all, which is the "no amount" case.
    if (!amount.isEmpty())
        row.SetCampo(Transactions::Amount, amount);
    ListaRighe rows;
    rows.AppendRiga(row, true);
    transactions->SetRighe(rows);
    QTEST(file.logic->ApplyVatToAmount(transactions, 0, code), "applied");
    QTEST(Cell(transactions, 0, Transactions::Amount), "result");
    QFETCH(bool, applied);
    // The code is stored, in upper case, only if the VAT was applied. After a refusal the cell
    // stays empty, so the row never shows a code that did not act on its amount.
    QCOMPARE(Cell(transactions, 0, Transactions::VatCode), applied ? code.toUpper() : QString());
}

// The document is put together by hand here because it needs the CurrencyAccounting logic defined
// above.
void TestContBaseInput::kindHooks()
{
    KivCartella document(TestAccountingFile::DefaultCreation());
    auto owned =
        std::make_unique<CurrencyAccounting>(&document, TestAccountingFile::DefaultCreation());
    // The plain pointer has to be taken before the move, since the unique pointer is empty
    // afterwards. The document owns the logic from then on.
    CurrencyAccounting *logic = owned.get();
    document.SetAction(std::move(owned));
    // Both tables are handed to the document before AttachDataUnits is called, so that the logic
    // can find them there.
    auto *transactions = new KDTabDati(&document, kiv::tab::Transactions);
    document.AddDataUnit(transactions);
    auto *codes = new KDTabDati(&document, kiv::tab::VatCodes);
    document.AddDataUnit(codes);
    (void)logic->AttachDataUnits();

    QString typed = QStringLiteral("-7");
    // This column is unsigned only through the override above, while the currency amount below is
    // unsigned through the base class.
    logic->AdjustCellInput(kiv::tab::Transactions, Transactions::DebitAmountRegistered, typed);
    QCOMPARE(typed, QStringLiteral("7"));
    typed = QStringLiteral("-7");
    logic->AdjustCellInput(kiv::tab::Transactions, Transactions::AmountCurrency, typed);
    QCOMPARE(typed, QStringLiteral("7"));

    // The currency amount gets the VAT; the basic amount is the kind's to compute again.
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "10"}, {VatCodes::AmountType, "0"}})});
    // The basic amount of 45.00 is out of date as soon as the currency amount changes from 50.00
    // to 50.00 + 10 percent = 55.00.
    SetRows(transactions,
            {Row({{Transactions::AmountCurrency, "50.00"}, {Transactions::Amount, "45.00"}})});
    QVERIFY(logic->ApplyVatToAmount(transactions, 0, QStringLiteral("V0")));
    QCOMPARE(logic->seenRow, 0);
    QVERIFY2(!logic->seenBasic, "the old basic amount is removed first");
    QCOMPARE(Cell(transactions, 0, Transactions::AmountCurrency), QStringLiteral("55.00"));
    QCOMPARE(Cell(transactions, 0, Transactions::Amount), QStringLiteral("basic 55.00"));
}

// Fills two lists and checks keys and words by position, so a changed order fails as well as a
// changed word.
void TestContBaseInput::completionLists()
{
    TestAccountingFile file;
    KivPairModel repeat;
    file.logic->FillRepeatList(&repeat);
    // Six units and the empty key, which stands for "Don't repeat" and comes last.
    QCOMPARE(repeat.rowCount(), 7);
    // The plain words of the units, not the names of period kinds ("1 Month", "Yearly").
    const QStringList keys{"M", "3M", "6M", "Y", "D", "W", ""};
    const QStringList words{"Month", "Quarter", "Semester", "Year", "Day", "Week", "Don't repeat"};
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(repeat.kivGetKey(i), keys.at(i));
        QCOMPARE(repeat.kivGetValue(i), words.at(i));
    }

    KivPairModel types;
    // Switched on beforehand so that the check below shows that filling the list switches it off
    // again. These keys are bare numbers and need their words beside them.
    types.kivSetKeyOnly(true);
    file.logic->FillAmountTypeList(&types);
    QVERIFY(!types.kivIsKeyOnly());
    QCOMPARE(types.rowCount(), 3);
    QCOMPARE(types.kivGetKey(2), QStringLiteral("2"));
    QCOMPARE(types.kivGetValue(1), QStringLiteral("Transaction amount is net of VAT/Sales tax"));
}

// A typed day and month are completed with a year. The year comes from the nearest date above the
// row or, if there is none, from the start of the accounting.
void TestContBaseInput::dateProposals()
{
    // The proposals below rely on this mask: day first, a point as separator and a two-digit year.
    QCOMPARE(GetLocaleDateMask(false), QStringLiteral("dd.mm.yy"));
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    (void)file.logic->AttachDataUnits();
    SetRows(transactions, {Row({{Transactions::Date, "20240115"}}), Row({})});
    KivPairModel list;
    ContaDatiBase data;
    // Row 1 has 20240115 above it, so "1.3" becomes "1.3.24".
    file.logic->FillSmartFillDate(transactions, data, QStringLiteral("1.3"), 1, Transactions::Date,
                                  &list);
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.kivGetKey(0), QStringLiteral("1.3.24"));
    QVERIFY(list.kivIsKeyOnly());

    // The user's separator; the year from the start of the accounting without a date above.
    KivPairModel other;
    data.DataInizio = QStringLiteral("20230101");
    // Row 0 has a 2024 date of its own, but it does not count here, so the year is 23 from the
    // start date.
    file.logic->FillSmartFillDate(transactions, data, QStringLiteral("05/6"), 0, Transactions::Date,
                                  &other);
    QCOMPARE(other.rowCount(), 1);
    // The typed part stays as it is, with its leading zero and its slash. Only the point and the
    // year are appended.
    QCOMPARE(other.kivGetKey(0), QStringLiteral("05/6.23"));
}

// Each of these test files has its own main function, so each one is built as a separate program.
QTEST_GUILESS_MAIN(TestContBaseInput)
#include "tst_contbase_input.moc"
