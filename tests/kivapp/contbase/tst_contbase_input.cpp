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

#include <QtTest>

using namespace kiv::col;

namespace {

TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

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

QString Cell(const KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

const QString kFullWidth1000 =
    QString(QChar(0xFF11)) + QChar(0xFF10) + QChar(0xFF10) + QChar(0xFF10);

// A multi-currency double entry whose kind computes the basic amount after the VAT key
// action and takes one more unsigned amount column.
class CurrencyAccounting final : public ContBase
{
public:
    CurrencyAccounting(KivCartella *document, const ParametriNuovoFile &creation)
        : ContBase(document, creation)
    {
        m_datiBase.TipoContabilita = ContaDatiBase::KindDoubleEntry;
        m_datiBase.ConIva = true;
        m_datiBase.MultiValuta = true;
    }

    bool IsUnsignedAmountColumn(int columnId) const override
    {
        return columnId == 1353 || ContBase::IsUnsignedAmountColumn(columnId);
    }

    void UpdateAmountsAfterVat(KDTabDati *, int row, TipoRiga &values) override
    {
        seenRow = row;
        seenBasic = values.HasCampo(Transactions::Amount);
        values.SetCampo(Transactions::Amount,
                        QStringLiteral("basic ") + values.GetCampo(Transactions::AmountCurrency));
    }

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

void TestContBaseInput::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
}

void TestContBaseInput::cleanup()
{
    ContBase::SetShortcutTextProvider({});
    DeleteAppGlobals();
}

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

    QTest::newRow("account trimmed") << de << false << 100 << 1011 << "  1000 "
                                     << "1000";
    QTest::newRow("account minus and bracket") << de << false << 100 << 1011 << "-[1000"
                                               << "1000";
    QTest::newRow("account full width") << de << false << 100 << 1011 << kFullWidth1000 << "1000";
    QTest::newRow("account inner blank") << de << false << 101 << 1011 << "10 00"
                                         << "1000";
    QTest::newRow("cost centre minus dropped") << de << false << 100 << 1011 << ".-1"
                                               << ".1";
    QTest::newRow("Gr colons removed") << de << false << 100 << 1014 << "a:b"
                                       << "ab";
    QTest::newRow("description untouched") << de << false << 100 << 1012 << "  a b "
                                           << "  a b ";
    QTest::newRow("VAT code brackets") << de << false << 110 << 1011 << "[V80]"
                                       << "V80";
    QTest::newRow("VAT Gr colons") << de << false << 110 << 1013 << "a:b"
                                   << "ab";
    QTest::newRow("VAT code emptied") << de << false << 110 << 1011 << " -["
                                      << "";
    QTest::newRow("double-entry amount") << de << false << 103 << 1352 << "-500"
                                         << "500";
    QTest::newRow("currency amount") << de << false << 103 << 1371 << "-500"
                                     << "500";
    QTest::newRow("cash-book income") << cb << false << 103 << 1351 << "-500"
                                      << "-500";
    QTest::newRow("double-entry debit account") << de << false << 103 << 1350 << " ;1 000"
                                                << "1000";
    QTest::newRow("cash-book account") << cb << false << 103 << 1357 << ".10 0"
                                       << "100";
    QTest::newRow("cc sign is amount sign") << de << true << 103 << 1020 << "-.CC1"
                                            << "CC1";
    QTest::newRow("budget keeps the sign") << de << true << 106 << 1020 << "-.CC1"
                                           << "-.CC1";
    QTest::newRow("budget strips the prefix") << de << true << 106 << 1021 << ",CC2"
                                              << "CC2";
    QTest::newRow("cc without the option") << de << false << 103 << 1022 << "-;CC3"
                                           << "-;CC3";
    QTest::newRow("rate currency") << de << false << 105 << 1010 << " U SD "
                                   << "USD";
    QTest::newRow("other table") << de << false << 120 << 1011 << " 1 0 "
                                 << " 1 0 ";
}

void TestContBaseInput::adjustCellInput()
{
    QFETCH(int, accounting);
    QFETCH(bool, ccSignIsAmountSign);
    QFETCH(int, table);
    QFETCH(int, column);
    QFETCH(QString, typed);
    TestAccountingFile file(KindOf(accounting));
    file.logic->DatiBaseConta().segnoCCisSegnoImporto = ccSignIsAmountSign;
    file.logic->AdjustCellInput(table, column, typed);
    QTEST(typed, "stored");
}

void TestContBaseInput::fullWidthPunctuation()
{
    QString text = QString(QChar(0xFF0D)) + QChar(0xFF11) + QChar(0xFF0C) + QChar(0xFF12) +
                   QChar(0xFF1A) + QChar(0xFF1B) + QChar(0x3002) + QChar(0xFF0E);
    ContBase::NormalizeFullWidthText(text);
    QCOMPARE(text, QStringLiteral("-1,2:;.."));
    QString empty;
    ContBase::NormalizeFullWidthText(empty);
    QCOMPARE(empty, QString());
}

void TestContBaseInput::cleanAccountId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("negative");
    QTest::addColumn<QString>("clean");
    QTest::newRow("mixed prefix, negative") << ".,-[10]" << true << "-10";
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

void TestContBaseInput::columnKind_data()
{
    QTest::addColumn<int>("accounting");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kind");
    const int de = ContaDatiBase::KindDoubleEntry;
    const int cb = ContaDatiBase::KindCashBook;
    QTest::newRow("account card cc2") << de << 120 << 1021 << 3;
    QTest::newRow("missing table") << de << 105 << 1010 << 0;
    QTest::newRow("account id") << de << 100 << 1011 << 1;
    QTest::newRow("account group") << de << 100 << 1010 << 0;
    QTest::newRow("transaction VAT account") << de << 103 << 1114 << 1;
    QTest::newRow("cc1") << de << 103 << 1020 << 2;
    QTest::newRow("cc3") << de << 106 << 1022 << 4;
    QTest::newRow("link") << de << 103 << 1027 << 7;
    QTest::newRow("VAT code") << de << 103 << 1111 << 5;
    QTest::newRow("VAT rate") << de << 103 << 1112 << 6;
    QTest::newRow("debit account") << de << 103 << 1350 << 1;
    QTest::newRow("contra account") << de << 103 << 1355 << 1;
    QTest::newRow("double-entry 1357") << de << 103 << 1357 << 0;
    QTest::newRow("cash-book account") << cb << 103 << 1357 << 1;
    QTest::newRow("cash-book 1351") << cb << 103 << 1351 << 0;
    QTest::newRow("code's account") << de << 110 << 1017 << 1;
    QTest::newRow("code") << de << 110 << 1011 << 5;
    QTest::newRow("code's rate") << de << 110 << 1016 << 6;
    QTest::newRow("code's group") << de << 110 << 1010 << 0;
}

void TestContBaseInput::columnKind()
{
    QFETCH(int, accounting);
    QFETCH(int, table);
    QFETCH(int, column);
    TestAccountingFile file(KindOf(accounting));
    for (const int id : {100, 103, 106, 110, 120})
        file.AddTable(id);
    QTEST(file.logic->GetColumnKind(table, column), "kind");
}

void TestContBaseInput::columnKindOfDerivedTables()
{
    TestAccountingFile file;
    KDTabDati *copy = file.AddTable(1001);
    copy->SetMemorizedSourceId(110);
    QCOMPARE(file.logic->GetColumnKind(1001, Accounts::Account), 5);
    copy->SetMemorizedSourceId(100);
    QCOMPARE(file.logic->GetColumnKind(1001, Accounts::Account), 1);
    QCOMPARE(file.logic->GetColumnKind(1001, Accounts::Phone), 0);
}

void TestContBaseInput::smartFillColumns()
{
    TestAccountingFile file;
    file.AddTable(100);
    file.AddTable(103);
    (void)file.logic->AttachDataUnits();
    ContBase *logic = file.logic;
    QVERIFY(logic->IsSpecialColumn(100, 0, Accounts::Gr));
    QVERIFY(logic->IsSpecialColumn(100, 0, Accounts::Address2));
    QVERIFY(!logic->IsSpecialColumn(101, 0, Categories::Address2));
    QVERIFY2(!logic->IsSpecialColumn(100, 0, Accounts::VatCode), "no VatCodes table");
    QVERIFY(logic->IsSpecialColumn(103, 0, Transactions::DocProtocol));
    QVERIFY(logic->IsSpecialColumn(106, 0, Budget::Repeat));
    QVERIFY(!logic->IsSpecialColumn(103, 0, Transactions::Amount));
    QVERIFY(logic->IsSpecialColumn(110, 0, VatCodes::AmountType));
    QVERIFY(!logic->IsSpecialColumn(110, 0, VatCodes::VatCode));
    QVERIFY(logic->IsSpecialColumn(105, 0, ExchangeRates::Date));
    QVERIFY(!logic->IsSpecialColumn(120, 0, Transactions::Date));

    file.AddTable(110);
    (void)file.logic->AttachDataUnits();
    QVERIFY(logic->IsSpecialColumn(100, 0, Accounts::VatCode));
    QVERIFY(logic->IsSpecialColumn(103, 0, Transactions::VatCode));
    KDTabDati *copy = file.AddTable(1001);
    copy->SetMemorizedSourceId(103);
    QVERIFY(logic->IsSpecialColumn(1001, 0, Accounts::Country));
    copy->SetMemorizedSourceId(100);
    QVERIFY(!logic->IsSpecialColumn(1001, 0, Accounts::Country));
}

void TestContBaseInput::idValues()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(100);
    KDTabDati *rates = file.AddTable(105);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::Description, "Cash"}}),
                       Row({{Accounts::Group, "G1"}})});
    SetRows(rates, {Row({{ExchangeRates::Currency, "EUR"}})});
    ContBase *logic = file.logic;
    QVERIFY(logic->CheckCellWithParts(100, 0, Accounts::Account));
    QVERIFY(!logic->CheckCellWithParts(100, 0, Accounts::Group));
    QVERIFY(logic->CheckCellWithParts(100, 1, Accounts::Group));
    QVERIFY2(!logic->CheckCellWithParts(100, 0, Accounts::Description), "a description is no id");
    QVERIFY(logic->CheckCellWithParts(105, 0, ExchangeRates::Currency));
    QVERIFY(!logic->CheckCellWithParts(105, 0, ExchangeRates::CurrencyReference));
    QVERIFY2(!logic->CheckCellWithParts(110, 0, VatCodes::VatCode), "no VatCodes table");
}

void TestContBaseInput::keyActionHints()
{
    TestAccountingFile file(KindOf(ContaDatiBase::KindDoubleEntry, true));
    KDTabDati *transactions = file.AddTable(103);
    KDTabDati *codes = file.AddTable(110);
    (void)file.logic->AttachDataUnits();
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "0"}}),
         Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "2"}})});
    SetRows(transactions,
            {Row({{Transactions::VatCode, "V0"}}), Row({{Transactions::VatCode, "V1"}}),
             Row({{Transactions::VatCode, "V2"}})});
    ContBase::SetShortcutTextProvider(
        [](int kind) { return kind == 4 ? QStringLiteral("F6") : QStringLiteral("?"); });
    ContBase *logic = file.logic;
    QString hint = QStringLiteral("old");
    QVERIFY(logic->GetRowText(hint, 103, 0, Transactions::DateValue));
    QCOMPARE(hint, QStringLiteral("F6 Key = increase date by a day"));
    QVERIFY(logic->GetRowText(hint, 103, 0, Transactions::DateDocument));
    QCOMPARE(hint, QStringLiteral("F6 Key = set date doc same as date"));
    QVERIFY(logic->GetRowText(hint, 103, 0, Transactions::VatCode));
    QCOMPARE(hint, QStringLiteral("F6 Key = add the VAT/Sales tax to the transaction's amount"));
    QVERIFY(logic->GetRowText(hint, 103, 1, Transactions::VatCode));
    QCOMPARE(hint,
             QStringLiteral("F6 Key = subtract the VAT/Sales tax from the transaction's amount"));
    QVERIFY(!logic->GetRowText(hint, 103, 2, Transactions::VatCode));
    QCOMPARE(hint, QString());
    hint = QStringLiteral("old");
    QVERIFY(!logic->GetRowText(hint, 106, 0, Budget::Date));
    QCOMPARE(hint, QString());
    QVERIFY(!logic->GetRowText(hint, 103, 0, Transactions::Amount));
}

void TestContBaseInput::fileInfoRows_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("identifier");
    QTest::newRow("account") << 100 << "1000"
                             << ""
                             << "P_1000";
    QTest::newRow("cost centre 2") << 100 << ",CC"
                                   << ""
                                   << "P_2_CC";
    QTest::newRow("segment level 2") << 101 << "::S"
                                     << ""
                                     << "P_44_S";
    QTest::newRow("group") << 100 << ""
                           << "G1"
                           << "P_Group_G1";
    QTest::newRow("empty row") << 100 << ""
                               << ""
                               << "-";
    QTest::newRow("VAT code") << 110 << "V80"
                              << ""
                              << "P_V80";
    QTest::newRow("VAT group") << 110 << ""
                               << "T"
                               << "P_Group_T";
    QTest::newRow("other table") << 103 << "1"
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
    if (!id.isEmpty())
        row.SetCampo(Accounts::Account, id);
    if (!group.isEmpty())
        row.SetCampo(Accounts::Group, group);
    ListaRighe rows;
    rows.AppendRiga(row, true);
    data->SetRighe(rows);
    QString out = QStringLiteral("-");
    const bool produced = file.logic->CheckFileInfoRow(data, 0, QStringLiteral("P"), out);
    QTEST(out, "identifier");
    QCOMPARE(produced, out != QLatin1String("-"));

    KDTabDati *rates = file.AddTable(105);
    SetRows(rates,
            {Row({{ExchangeRates::Currency, "USD"}, {ExchangeRates::CurrencyReference, "CHF"}})});
    QVERIFY(file.logic->CheckFileInfoRow(rates, 0, QStringLiteral("P"), out));
    QCOMPARE(out, QStringLiteral("P_CHF_USD"));
}

void TestContBaseInput::incrementDate()
{
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(103);
    (void)file.logic->AttachDataUnits();
    SetRows(transactions, {Row({{Transactions::Date, "20240229"}}), Row({}), Row({}), Row({})});
    QVERIFY(file.logic->IncrementDate(transactions, 3, 1010, QString()));
    QCOMPARE(Cell(transactions, 3, Transactions::Date), QStringLiteral("20240301"));
    // The date at the current row itself counts.
    QVERIFY(file.logic->IncrementDate(transactions, 3, 1010, QString()));
    QCOMPARE(Cell(transactions, 3, Transactions::Date), QStringLiteral("20240302"));

    // 21 rows: the date 20 rows above the current one is beyond reach.
    ListaRighe rows;
    rows.AppendRiga(Row({{Transactions::DateExpiration, "20241231"}}), true);
    for (int i = 0; i < 20; ++i)
        rows.AppendRiga(TipoRiga(), true);
    transactions->SetRighe(rows);
    QVERIFY(!file.logic->IncrementDate(transactions, 20, 1016, QString()));
    QCOMPARE(Cell(transactions, 20, Transactions::DateExpiration), QString());
    QVERIFY(file.logic->IncrementDate(transactions, 19, 1016, QString()));
    QCOMPARE(Cell(transactions, 19, Transactions::DateExpiration), QStringLiteral("20250101"));
}

void TestContBaseInput::progressiveNumber()
{
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(103);
    (void)file.logic->AttachDataUnits();
    SetRows(transactions, {Row({}), Row({})});
    QVERIFY(file.logic->NextProgressiveNumber(transactions, 0, 1019, QString()));
    QCOMPARE(Cell(transactions, 0, Transactions::DocProtocol), QStringLiteral("1"));

    SetRows(transactions,
            {Row({{Transactions::DocProtocol, "B8"}}), Row({{Transactions::DocProtocol, "A3"}}),
             Row({{Transactions::DocProtocol, "B9"}}), Row({})});
    // From the nearest value above, the highest of its series.
    QVERIFY(file.logic->NextProgressiveNumber(transactions, 3, 1019, QString()));
    QCOMPARE(Cell(transactions, 3, Transactions::DocProtocol), QStringLiteral("B10"));
    QVERIFY(file.logic->NextProgressiveNumber(transactions, 3, 1019, QStringLiteral(" a ")));
    QCOMPARE(Cell(transactions, 3, Transactions::DocProtocol), QStringLiteral("A4"));
}

void TestContBaseInput::invertSign()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(100);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Account, "1000"}, {Accounts::Opening, "150.00"}})});
    QVERIFY(file.logic->InvertAmountSign(100, 0, QString(), 1024));
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("-150.00"));
    QVERIFY(file.logic->InvertAmountSign(100, 0, QStringLiteral("-20"), 1024));
    QCOMPARE(Cell(accounts, 0, Accounts::Opening), QStringLiteral("20"));
    QVERIFY(!file.logic->InvertAmountSign(101, 0, QString(), 1024));
}

void TestContBaseInput::applyVatToAmount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("result");
    // Type 0: the amount is net, the VAT is added; type 1: the VAT it holds is taken out.
    QTest::newRow("add") << "v0"
                         << "100.00" << true << "108.00";
    QTest::newRow("subtract") << "v1"
                              << "108.00" << true << "100.00";
    QTest::newRow("negative keeps its sign") << "v0"
                                             << "-100.00" << true << "-108.00";
    QTest::newRow("VAT amount") << "v2"
                                << "100.00" << false << "100.00";
    QTest::newRow("no amount") << "v0"
                               << "" << false << "";
    QTest::newRow("unknown code") << "x"
                                  << "100.00" << false << "100.00";
}

void TestContBaseInput::applyVatToAmount()
{
    QFETCH(QString, code);
    QFETCH(QString, amount);
    TestAccountingFile file(KindOf(ContaDatiBase::KindDoubleEntry, true));
    KDTabDati *transactions = file.AddTable(103);
    KDTabDati *codes = file.AddTable(110);
    (void)file.logic->AttachDataUnits();
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "0"}}),
         Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "1"}}),
         Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatRate, "8"}, {VatCodes::AmountType, "2"}})});
    TipoRiga row;
    if (!amount.isEmpty())
        row.SetCampo(Transactions::Amount, amount);
    ListaRighe rows;
    rows.AppendRiga(row, true);
    transactions->SetRighe(rows);
    QTEST(file.logic->ApplyVatToAmount(transactions, 0, code), "applied");
    QTEST(Cell(transactions, 0, Transactions::Amount), "result");
    QFETCH(bool, applied);
    QCOMPARE(Cell(transactions, 0, Transactions::VatCode), applied ? code.toUpper() : QString());
}

void TestContBaseInput::kindHooks()
{
    KivCartella document(TestAccountingFile::DefaultCreation());
    auto owned =
        std::make_unique<CurrencyAccounting>(&document, TestAccountingFile::DefaultCreation());
    CurrencyAccounting *logic = owned.get();
    document.SetAction(std::move(owned));
    auto *transactions = new KDTabDati(&document, 103);
    document.AddDataUnit(transactions);
    auto *codes = new KDTabDati(&document, 110);
    document.AddDataUnit(codes);
    (void)logic->AttachDataUnits();

    QString typed = QStringLiteral("-7");
    logic->AdjustCellInput(103, Transactions::DebitAmountRegistered, typed);
    QCOMPARE(typed, QStringLiteral("7"));
    typed = QStringLiteral("-7");
    logic->AdjustCellInput(103, Transactions::AmountCurrency, typed);
    QCOMPARE(typed, QStringLiteral("7"));

    // The currency amount gets the VAT; the basic amount is the kind's to compute again.
    SetRows(
        codes,
        {Row({{VatCodes::VatCode, "V0"}, {VatCodes::VatRate, "10"}, {VatCodes::AmountType, "0"}})});
    SetRows(transactions,
            {Row({{Transactions::AmountCurrency, "50.00"}, {Transactions::Amount, "45.00"}})});
    QVERIFY(logic->ApplyVatToAmount(transactions, 0, QStringLiteral("V0")));
    QCOMPARE(logic->seenRow, 0);
    QVERIFY2(!logic->seenBasic, "the old basic amount is removed first");
    QCOMPARE(Cell(transactions, 0, Transactions::AmountCurrency), QStringLiteral("55.00"));
    QCOMPARE(Cell(transactions, 0, Transactions::Amount), QStringLiteral("basic 55.00"));
}

void TestContBaseInput::completionLists()
{
    TestAccountingFile file;
    KivPairModel repeat;
    file.logic->FillRepeatList(&repeat);
    QCOMPARE(repeat.rowCount(), 7);
    const QStringList keys{"M", "3M", "6M", "Y", "D", "W", ""};
    for (int i = 0; i < keys.size(); ++i) {
        QCOMPARE(repeat.kivGetKey(i), keys.at(i));
        QVERIFY2(!repeat.kivGetValue(i).isEmpty(), qPrintable(keys.at(i)));
    }
    QCOMPARE(repeat.kivGetValue(6), QStringLiteral("Don't repeat"));

    KivPairModel types;
    types.kivSetKeyOnly(true);
    file.logic->FillAmountTypeList(&types);
    QVERIFY(!types.kivIsKeyOnly());
    QCOMPARE(types.rowCount(), 3);
    QCOMPARE(types.kivGetKey(2), QStringLiteral("2"));
    QCOMPARE(types.kivGetValue(1), QStringLiteral("Transaction amount is net of VAT/Sales tax"));
}

void TestContBaseInput::dateProposals()
{
    QCOMPARE(GetLocaleDateMask(false), QStringLiteral("dd.mm.yy"));
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(103);
    (void)file.logic->AttachDataUnits();
    SetRows(transactions, {Row({{Transactions::Date, "20240115"}}), Row({})});
    KivPairModel list;
    ContaDatiBase data;
    file.logic->FillSmartFillDate(transactions, data, QStringLiteral("1.3"), 1, 1010, &list);
    QCOMPARE(list.rowCount(), 1);
    QCOMPARE(list.kivGetKey(0), QStringLiteral("1.3.24"));
    QVERIFY(list.kivIsKeyOnly());

    // The user's separator; the year from the start of the accounting without a date above.
    KivPairModel other;
    data.DataInizio = QStringLiteral("20230101");
    file.logic->FillSmartFillDate(transactions, data, QStringLiteral("05/6"), 0, 1010, &other);
    QCOMPARE(other.rowCount(), 1);
    QCOMPARE(other.kivGetKey(0), QStringLiteral("05/6.23"));
}

QTEST_GUILESS_MAIN(TestContBaseInput)
#include "tst_contbase_input.moc"
