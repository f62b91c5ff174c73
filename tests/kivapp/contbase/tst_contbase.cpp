// The accounting logic base: basic data from the new-file parameters, rounding, creation
// options, attaching the tables of a loaded file, the merge checks and the column and value
// helpers shared by every accounting.

#include "columnids.h"
#include "contbasefixture.h"
#include "datiselezionaperiodo.h"

#include "kivtest.h"
#include "msgmgr.h"
#include "msgmgrmessage.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodefcampo.h"
#include "tiporiga.h"

#include <QTest>

#include <memory>

using namespace kiv::col;

namespace {

// The message manager of the document layer for the length of one test.
class MessageCapture
{
public:
    // The manager is handed over by address, so it has to live as long as it is installed. Being a
    // member of this object guarantees that, because the destructor withdraws the pointer before
    // the member is destroyed.
    MessageCapture() { kiv::SetDocumentMsgMgr(&manager); }
    // Withdrawing sets the pointer to null and does not restore an earlier manager. Two captures
    // must therefore not overlap: the end of the inner one would leave the outer one without
    // messages.
    ~MessageCapture() { kiv::SetDocumentMsgMgr(nullptr); }
    // A copy would clear the global pointer in its own destructor while the first object still
    // expects to receive messages.
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    MsgMgr manager;
};

// Builds a row from pairs of column id and text. Columns that are not named stay unset, and the
// tests read those back as empty strings.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// Fills a table directly through SetRighe, without going through ImportDataUnit. The merge tests
// rely on this: the starting rows are put in place here, and only the later import is what they
// examine.
void SetRows(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

// Returns one entry per row in row order, with an empty string for an unset cell. Comparing the
// result with a literal list therefore checks the number and the order of the rows as well as the
// values.
QStringList ColumnValues(const KDTabDati *table, int id)
{
    QStringList values;
    for (int row = 0; row < table->GetRowCount(); ++row)
        values.append(table->GetRighe().At(row).GetCampo(id));
    return values;
}

// The column name is derived from the id, so id 4100 gives "C4100". Distinct ids thus get distinct
// names, and a test needs to state nothing but the id.
TipoDefCampo TextColumn(int id)
{
    return TipoDefCampo(QStringLiteral("C") + QString::number(id), id,
                        TipoDatoCampo(TipoDatoCampo::Text), 100);
}

// A structure of the given columns in views 1 and 15.
StruTabella Structure(std::initializer_list<int> ids)
{
    StruVista view;
    for (int id : ids)
        view.InsertColumn(TextColumn(id));
    // One StruVista is stored twice and only its Number changes in between, so both views hold the
    // same columns in the same order. Without the change of number the second call would not give
    // a separate view 1.
    view.Number = 15;
    StruTabella structure;
    structure.StoreView(view);
    view.Number = 1;
    structure.StoreView(view);
    return structure;
}

// Lists the column ids in the order of the view, so that one comparison finds a missing, an
// additional or a misplaced column.
QVector<int> Ids(const StruVista &view)
{
    QVector<int> ids;
    for (int i = 0; i < view.GetCount(); ++i)
        ids.append(view.At(i).Number);
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first, to fill the table for the test of the same name. Tests that need an accounting file
// create it as a local object, so no rows, options or attached tables pass from one test to the
// next.
class TestContBase : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void amountRounding();
    void creationOptions();
    void kindTests_data();
    void kindTests();
    void attach_data();
    void attach();
    void attachSetsGroupKeys();
    void mergeAccounts();
    void mergeVatCodes();
    void mergeLockedTransactions();
    void accountTables();
    void memorizedTransactions();
    void costCenterPrefix_data();
    void costCenterPrefix();
    void removeCalculatedFields();
    void addColumnIfMissing();
    void userAmountColumns();
    void removeObsoleteVatColumns();
    void removeData();
    void removeView15();
    void resetPeriodColumns();
};

// Options 1, 3 and 5 are switched on while 2 and 4 are left as the default creation has them.
// Reading back true, false, true, false, true shows that each option reaches its own flag and not
// its neighbour's.
void TestContBase::construction()
{
    ParametriNuovoFile params = TestAccountingFile::DefaultCreation();
    params.decimaliImporti = 3;
    params.arrotondamento = CArrotonda::ARROT_HALF_UP;
    params.SetOpzione(1, 1); // address columns
    params.SetOpzione(3, 1); // DATEV columns
    params.SetOpzione(5, 1); // Budget table
    // The parameters have to be complete at this point, because the logic takes its basic data
    // from them while the file is being built.
    TestAccountingFile file({}, params);
    const ContaDatiBase &data = file.logic->GetDatiBaseConta();

    QCOMPARE(file.document.GetMainTableId(), kiv::tab::Transactions);
    QCOMPARE(data.ConIndirizziInTabConti, true);
    QCOMPARE(data.ConCentriDiCosto, false);
    QCOMPARE(data.ConColonneDatev, true);
    QCOMPARE(data.ConDivisa2, false);
    QCOMPARE(data.ConTabBudget, true);
    // Both currencies get the 3 decimals and the rounding mode of the parameters, even though the
    // second currency is switched off in this file.
    QCOMPARE(data.DecimaliImportiDivisa, CArrotonda(3, CArrotonda::ARROT_HALF_UP));
    QCOMPARE(data.DecimaliImportiDivisa2, CArrotonda(3, CArrotonda::ARROT_HALF_UP));
    // The three settings that start true.
    QCOMPARE(data.DataRegistrazioneObbligatoria, true);
    QCOMPARE(data.CambioValidoDivisaBase, true);
    QCOMPARE(data.usaSegnoMenoComeSeparatoreSegmenti, true);
    QCOMPARE(data.DeveRicalcolareTotali, false);
    QCOMPARE(data.DataInizio, QString());
    QVERIFY(file.logic->GetRigheAnnoPrecedente().GetCount() == 0);
    // Creating the logic does not attach tables. The references stay null until AttachDataUnits
    // has run, so code that runs earlier must expect null here.
    QVERIFY(!file.logic->GetTabConti());
    QVERIFY(!file.logic->GetTabMovimenti());
}

// One call has to update three places: the mode in the document's basic data, stored as an int,
// and the rounding of both currencies. The number of decimals is not part of the change and stays
// at 2.
void TestContBase::amountRounding()
{
    TestAccountingFile file;
    file.logic->SetArrotondaSu05(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4);
    const ContaDatiBase &data = file.logic->GetDatiBaseConta();
    QCOMPARE(file.document.GetDatiBase().arrotonda, int(CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
    QCOMPARE(data.DecimaliImportiDivisa, CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
    QCOMPARE(data.DecimaliImportiDivisa2, CArrotonda(2, CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4));
}

// The way back from construction: the flags of an existing file are written into a parameter
// object. Flags 2 and 4 are set here, so the options must read 0, 1, 0, 1, 0.
void TestContBase::creationOptions()
{
    TestAccountingFile file;
    ContaDatiBase &data = file.logic->DatiBaseConta();
    data.ConCentriDiCosto = true;
    data.ConDivisa2 = true;
    // This value must come out in decimaliImporti. The similarly named decimaliImportiDivisa is a
    // different parameter and is preset to 7 below, so that writing to the wrong one would show.
    data.DecimaliImportiDivisa.decimals = 4;

    ParametriNuovoFile out;
    // GetOptions has to write zeros as well as ones. If it only set the options that are on, this
    // 1 would survive and claim address columns the file does not have.
    out.SetOpzione(1, 1); // overwritten: the file has no address columns
    out.nazione = 41;     // not an option: left as it is
    out.decimaliImportiDivisa = 7;
    file.logic->GetOptions(out);
    QCOMPARE(out.GetOpzione(1), 0);
    QCOMPARE(out.GetOpzione(2), 1);
    QCOMPARE(out.GetOpzione(3), 0);
    QCOMPARE(out.GetOpzione(4), 1);
    QCOMPARE(out.GetOpzione(5), 0);
    QCOMPARE(out.decimaliImporti, 4);
    QCOMPARE(out.nazione, 41);
    QCOMPARE(out.decimaliImportiDivisa, 7);
}

// The last column is the expected answer of KindQuery. It is true for double entry and for income
// and expense as long as there are no address columns, and false for the plain cash book.
void TestContBase::kindTests_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("incomeExpense");
    QTest::addColumn<bool>("addressColumns");
    QTest::addColumn<bool>("doubleEntry");
    QTest::addColumn<bool>("cashFamily");
    QTest::addColumn<bool>("plainCash");
    QTest::addColumn<bool>("canAddAddresses");

    const int d = ContaDatiBase::KindDoubleEntry;
    const int c = ContaDatiBase::KindCashBook;
    QTest::newRow("double entry") << d << false << false << true << false << false << true;
    // Differs from the row above only in the address columns, so the change of the last value from
    // true to false can come from nothing else.
    QTest::newRow("double entry with addresses")
        << d << false << true << true << false << false << false;
    QTest::newRow("plain cash book") << c << false << false << false << true << true << false;
    QTest::newRow("income and expense") << c << true << false << false << true << false << true;
    // The income and expense flag is on without a cash accounting. It must not make the file count
    // as cash by itself, which is why both cash answers are false. The cast makes the value an int
    // like the column, since Qt Test checks the type of each value in a row.
    QTest::newRow("neither") << int(ContaDatiBase::KindNone) << true << false << false << false
                             << false << true;
}

void TestContBase::kindTests()
{
    QFETCH(int, kind);
    QFETCH(bool, incomeExpense);
    QFETCH(bool, addressColumns);
    QFETCH(bool, doubleEntry);
    QFETCH(bool, cashFamily);
    QFETCH(bool, plainCash);
    QFETCH(bool, canAddAddresses);

    TestAccounting::Kind k;
    k.accounting = kind;
    k.incomeExpense = incomeExpense;
    TestAccountingFile file(k);
    // Set on the finished file, not through the creation parameters, so the queries must look at
    // the current basic data whenever they are asked.
    file.logic->DatiBaseConta().ConIndirizziInTabConti = addressColumns;
    QCOMPARE(file.logic->IsContDoppia(), doubleEntry);
    QCOMPARE(file.logic->IsTipoCassa(), cashFamily);
    QCOMPARE(file.logic->IsCassaSemplice(), plainCash);
    // This expectation is computed, not listed in the table: both conditions are needed. The row
    // "neither" has the flag but no cash accounting, so false and true gives false.
    QCOMPARE(file.logic->IsEntrateUscite(), cashFamily && incomeExpense);
    QCOMPARE(file.logic->KindQuery(), canAddAddresses);
}

// Each row lists the tables present in the file and whether AttachDataUnits should call that set
// complete. What is required grows with the options: VAT asks for VatReport, the budget option for
// Budget, and several currencies in double entry for ExchangeRates. Most incomplete rows leave out
// a single table, so that a failure points to one rule.
void TestContBase::attach_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("budgetOption");
    QTest::addColumn<QVector<int>>("tables");
    QTest::addColumn<bool>("complete");

    const int d = ContaDatiBase::KindDoubleEntry;
    const int c = ContaDatiBase::KindCashBook;
    QTest::newRow("double entry") << d << false << false << false
                                  << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions,
                                                  kiv::tab::AccountCard, kiv::tab::Totals}
                                  << true;
    QTest::newRow("double entry without Totals")
        << d << false << false << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard} << false;
    // The counterpart of the row above: Totals is back and AccountCard is gone, so both tables are
    // shown to be required on their own.
    QTest::newRow("double entry without AccountCard")
        << d << false << false << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Totals} << false;
    QTest::newRow("VAT file complete")
        << d << true << false << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals,   kiv::tab::VatCodes,     kiv::tab::VatReport}
        << true;
    QTest::newRow("VAT file without VatReport")
        << d << true << false << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals, kiv::tab::VatCodes}
        << false;
    // The tables are those of the complete double entry row. Only the budget option differs, and
    // it alone turns the result to false.
    QTest::newRow("budget option without Budget")
        << d << false << false << true
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals}
        << false;
    QTest::newRow("budget option with Budget")
        << d << false << false << true
        << QVector<int>{kiv::tab::Budget, kiv::tab::Accounts, kiv::tab::Transactions,
                        kiv::tab::AccountCard, kiv::tab::Totals}
        << true;
    QTest::newRow("multi-currency without ExchangeRates")
        << d << false << true << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals}
        << false;
    QTest::newRow("multi-currency with ExchangeRates")
        << d << false << true << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals, kiv::tab::ExchangeRates}
        << true;
    // The multi-currency flag is on and ExchangeRates is absent, yet the result is true: the
    // demand for exchange rates made in double entry does not hold for a cash book. Totals is not
    // required here either.
    QTest::newRow("cash book") << c << false << true << false
                               << QVector<int>{kiv::tab::Accounts, kiv::tab::Categories,
                                               kiv::tab::Transactions, kiv::tab::AccountCard}
                               << true;
    // Totals is present but does not make up for Categories, which a cash book needs where double
    // entry does without.
    QTest::newRow("cash book without Categories")
        << c << false << false << false
        << QVector<int>{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::AccountCard,
                        kiv::tab::Totals}
        << false;
}

// Checks two separate things for every row: the answer about completeness and the table references
// themselves. An incomplete file still gets its existing tables attached.
void TestContBase::attach()
{
    QFETCH(int, kind);
    QFETCH(bool, vat);
    QFETCH(bool, multi);
    QFETCH(bool, budgetOption);
    QFETCH(QVector<int>, tables);
    QFETCH(bool, complete);

    TestAccounting::Kind k;
    k.accounting = kind;
    k.vat = vat;
    k.multiCurrency = multi;
    TestAccountingFile file(k);
    // The budget option is set on the basic data before attaching, because that is when it decides
    // whether Budget is required.
    file.logic->DatiBaseConta().ConTabBudget = budgetOption;
    for (int id : tables)
        file.AddTable(id);

    QCOMPARE(file.logic->AttachDataUnits(), complete);
    // The adjustment runs exactly once per attach, and also when a required table is absent and
    // the result is false.
    QCOMPARE(file.logic->adjustCalls, 1);
    // Compares the reference held by the logic with what the document returns for the same id, so
    // rows without a given table are checked too. A failed QVERIFY2 only leaves the lambda, not
    // the test, so the remaining tables are still compared. The id is given as the message to tell
    // them apart.
    const auto attached = [&](int id, KDTabDati *reference) {
        QVERIFY2(reference == file.document.GetTabDati(id), QByteArray::number(id).constData());
    };
    attached(kiv::tab::Budget, file.logic->GetTabBudget());
    attached(kiv::tab::Accounts, file.logic->GetTabConti());
    attached(kiv::tab::Categories, file.logic->GetTabCategorie());
    attached(kiv::tab::Transactions, file.logic->GetTabMovimenti());
    attached(kiv::tab::VatCodes, file.logic->GetTabCodiciIva());
    attached(kiv::tab::ExchangeRates, file.logic->GetTabCambi());
    attached(kiv::tab::AccountCard, file.logic->GetTabSchedaConto());
    attached(kiv::tab::VatReport, file.logic->GetTabRiassuntoIva());
    attached(kiv::tab::Totals, file.logic->GetTabTotali());
}

// Attaching also prepares the key columns. In a cash book both Accounts and Categories are keyed
// by their group column, while Transactions keeps key column 0.
void TestContBase::attachSetsGroupKeys()
{
    TestAccounting::Kind k;
    k.accounting = ContaDatiBase::KindCashBook;
    TestAccountingFile file(k);
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *categories = file.AddTable(kiv::tab::Categories);
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    file.AddTable(kiv::tab::AccountCard);
    // The four tables added above are the full set for a cash book, so true is expected here.
    QVERIFY(file.logic->AttachDataUnits());
    QCOMPARE(accounts->GetKeyColumn(), Accounts::Group);
    QCOMPARE(categories->GetKeyColumn(), Categories::Group);
    QCOMPARE(transactions->GetKeyColumn(), 0);
}

// Tests which rows of an incoming Accounts table are taken over. A row is left out when its
// account or its group already exists in the target, and a row with neither is always new.
void TestContBase::mergeAccounts()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    // False is expected because only one of the required tables exists. The call is still needed
    // to attach Accounts to the logic before the import.
    QVERIFY(!file.logic->AttachDataUnits());
    accounts->SetKeyColumn2(Accounts::Account);
    SetRows(accounts, {Row({{Accounts::Account, "1000"}}), Row({{Accounts::Group, "G1"}})});

    KDTabDati incoming(&file.document, kiv::tab::Accounts);
    // Traced row by row: account 1000 exists, so it is left out; group G1 exists, so it is left
    // out; the text row has no key and is added; 2000 is new and is added; 3000 is a new account
    // but carries the existing group G1, so it is left out. Two of five rows arrive.
    SetRows(&incoming,
            {Row({{Accounts::Account, "1000"}, {Accounts::Description, "already there"}}),
             Row({{Accounts::Group, "G1"}, {Accounts::Description, "group already there"}}),
             Row({{Accounts::Description, "text only"}}), Row({{Accounts::Account, "2000"}}),
             Row({{Accounts::Account, "3000"}, {Accounts::Group, "G1"}})});
    QVERIFY(accounts->ImportDataUnit(&incoming, false));

    // The first two entries are the original rows and the last two the imported ones. The empty
    // descriptions at the start show that a skipped row does not overwrite the text of the
    // existing one.
    QCOMPARE(ColumnValues(accounts, Accounts::Account), (QStringList{"1000", "", "", "2000"}));
    QCOMPARE(ColumnValues(accounts, Accounts::Description), (QStringList{"", "", "text only", ""}));
}

void TestContBase::mergeVatCodes()
{
    // Declared before the file so that it is destroyed after it. The message manager is then still
    // installed while the document is being taken down.
    MessageCapture messages;
    TestAccountingFile file;
    KDTabDati *codes = file.AddTable(kiv::tab::VatCodes);
    codes->SetKeyColumn2(VatCodes::VatCode);
    SetRows(codes, {Row({{VatCodes::VatCode, "V8"},
                         {VatCodes::VatRate, "8.00"},
                         {VatCodes::VatAccount, "2200"},
                         {VatCodes::IsDue, "1"}})});

    KDTabDati incoming(&file.document, kiv::tab::VatCodes);
    // The first row agrees with the existing V8 in rate, account and due flag, so it is a plain
    // duplicate and is dropped although its description differs. The second has 7.70 in place of
    // 8.00: the same code with other values is added and reported.
    SetRows(&incoming, {Row({{VatCodes::VatCode, "V8"},
                             {VatCodes::VatRate, "8.00"},
                             {VatCodes::VatAccount, "2200"},
                             {VatCodes::IsDue, "1"},
                             {VatCodes::Description, "same"}}),
                        Row({{VatCodes::VatCode, "V8"},
                             {VatCodes::VatRate, "7.70"},
                             {VatCodes::VatAccount, "2200"},
                             {VatCodes::IsDue, "1"},
                             {VatCodes::Description, "other"}})});
    QVERIFY(codes->ImportDataUnit(&incoming, false));

    QCOMPARE(ColumnValues(codes, VatCodes::Description), (QStringList{"", "other"}));
    // One message for two incoming rows: the exact duplicate is dropped silently, and only the
    // conflicting code is reported.
    QCOMPARE(messages.manager.GetMessageCount(), 1);
    const MsgMgrMessage message =
        messages.manager.GetMessage(messages.manager.GetMessageIds().constFirst());
    QCOMPARE(message.type, 1);
    QCOMPARE(message.extraText, QStringLiteral("V8"));
    // The message holds the general data unit type. The cast gives both sides of QCOMPARE the same
    // pointer type, which its template requires.
    QCOMPARE(message.table, static_cast<KivDataUnit *>(codes));
    // At that moment the table held only its original row, so the count is 1, which is also the
    // index the added row then receives.
    QCOMPARE(message.row, 1); // the row count when the row was checked
    QCOMPARE(message.column, 0);
    QCOMPARE(message.msgId, QStringLiteral("ContaMsg::MERGE_CODIVAUGUALEVALORIDIVERSI"));
}

// Tests that a transaction locked in another file does not bring its lock along. Protection mark 2
// stands for the locked row here: the mark and the four lock columns are cleared on arrival, and
// everything else is kept.
void TestContBase::mergeLockedTransactions()
{
    TestAccountingFile file;
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    SetRows(transactions, {Row({{Transactions::Date, "20240101"}})});

    TipoRiga locked = Row({{Transactions::Date, "20240102"},
                           {Transactions::LockNumber, "1"},
                           {Transactions::LockProgressive, "ab12"},
                           {Transactions::LockAmount, "10.00"},
                           {Transactions::LockLine, "cd34"}});
    locked.SetProtezione(2);
    // Copied from the locked row before the mark is changed, so both rows carry the same lock
    // values. The mark alone decides whether they are cleared.
    TipoRiga protectedRow = locked;
    protectedRow.SetProtezione(1);
    KDTabDati incoming(&file.document, kiv::tab::Transactions);
    SetRows(&incoming, {locked, protectedRow});
    QVERIFY(transactions->ImportDataUnit(&incoming, false));
    // One existing row plus two imported ones. Index 1 is the formerly locked row and index 2 the
    // one with mark 1, in the order of the incoming table.
    QCOMPARE(transactions->GetRowCount(), 3);

    // A row with another mark keeps its lock values.
    QCOMPARE(transactions->GetRighe().At(2).GetCampo(Transactions::LockProgressive),
             QStringLiteral("ab12"));
    QCOMPARE(transactions->GetRighe().At(2).GetProtezione(), 1);

    // A locked row arrives unlocked and without its lock values.
    QCOMPARE(transactions->GetRighe().At(1).GetProtezione(), 0);
    for (int id : {Transactions::LockNumber, Transactions::LockProgressive,
                   Transactions::LockAmount, Transactions::LockLine})
        QCOMPARE(transactions->GetRighe().At(1).GetCampo(id), QString());
    // The other table is left as it was.
    QCOMPARE(incoming.GetRighe().At(0).GetProtezione(), 2);
    QCOMPARE(incoming.GetRighe().At(0).GetCampo(Transactions::LockProgressive),
             QStringLiteral("ab12"));
    // The date shows that the row was stripped of its lock columns only and not emptied.
    QCOMPARE(transactions->GetRighe().At(1).GetCampo(Transactions::Date),
             QStringLiteral("20240102"));
}

void TestContBase::accountTables()
{
    TestAccountingFile file;
    file.AddTable(kiv::tab::Accounts);
    file.AddTable(kiv::tab::Categories);
    file.AddTable(kiv::tab::Transactions);
    // The return value is not checked, because this set of tables is not complete. The test needs
    // only the references that attaching sets.
    file.logic->AttachDataUnits();
    QCOMPARE(file.logic->GetTabellaConti(kiv::tab::Accounts),
             file.document.GetTabDati(kiv::tab::Accounts));
    QCOMPARE(file.logic->GetTabellaConti(kiv::tab::Categories),
             file.document.GetTabDati(kiv::tab::Categories));
    // Makes sure the Transactions table exists. The null expected below then means that the id is
    // not one of an account table, not that the table is absent.
    QVERIFY(file.document.GetTabDati(kiv::tab::Transactions));
    QCOMPARE(file.logic->GetTabellaConti(kiv::tab::Transactions),
             static_cast<KDTabDati *>(nullptr));
}

// The answer depends on two things: the id must be that of a memorized rows table present in the
// document, and its source must be Transactions.
void TestContBase::memorizedTransactions()
{
    TestAccountingFile file;
    QVERIFY(!file.logic->IsTransactionsMemorizedRows(kiv::tab::MemorizedRows));
    KDTabDati *memorized = file.AddTable(kiv::tab::MemorizedRows);
    memorized->SetMemorizedSourceId(kiv::tab::Transactions);
    QVERIFY(file.logic->IsTransactionsMemorizedRows(kiv::tab::MemorizedRows));
    // Transactions is the source of the memorized rows but does not hold memorized rows itself, so
    // asking about its own id gives false.
    QVERIFY(!file.logic->IsTransactionsMemorizedRows(kiv::tab::Transactions));
    // Changing the source afterwards changes the answer at once, so it must be read from the table
    // on each call and not remembered.
    memorized->SetMemorizedSourceId(kiv::tab::Accounts);
    QVERIFY(!file.logic->IsTransactionsMemorizedRows(kiv::tab::MemorizedRows));
}

// Only the first character counts. The three prefixes are point, comma and semicolon, and whether
// anything follows does not matter.
void TestContBase::costCenterPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("prefixed");
    QTest::newRow("point") << ".CC1" << true;
    QTest::newRow("comma") << ",P7" << true;
    QTest::newRow("semicolon") << ";X" << true;
    QTest::newRow("prefix alone") << "." << true;
    QTest::newRow("account") << "1000" << false;
    // The point is in second place behind the minus. A caller that accepts a leading sign has to
    // remove it before asking.
    QTest::newRow("minus") << "-.CC1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestContBase::costCenterPrefix()
{
    QFETCH(QString, text);
    QFETCH(bool, prefixed);
    QCOMPARE(ContBase::HasCostCenterPrefix(text), prefixed);
}

// The range from CalculatedFirst to CalculatedLast is cleared including its upper end. The fields
// one below and one above it are filled to catch a limit that is off by one.
void TestContBase::removeCalculatedFields()
{
    TipoRiga row = Row({{Transactions::Date, "20240101"},
                        {Transactions::CalculatedFirst - 1, "a"},
                        {Transactions::AccountDebit, "b"},
                        {1420, "c"},
                        {Transactions::CalculatedLast, "d"},
                        {Transactions::CalculatedLast + 1, "e"}});
    ContBase::RemoveCalculatedFields(row);
    QCOMPARE(row.GetCampo(Transactions::CalculatedFirst - 1), QStringLiteral("a"));
    QCOMPARE(row.GetCampo(Transactions::CalculatedLast + 1), QStringLiteral("e"));
    QCOMPARE(row.GetCampo(Transactions::Date), QStringLiteral("20240101"));
    for (int id : {Transactions::AccountDebit, 1420, Transactions::CalculatedLast})
        QVERIFY2(row.GetCampo(id).isEmpty(), QByteArray::number(id).constData());
}

// Tests where a new column goes: directly after the given column, or at the end when that column
// is not in the list. The column list and every view must change alike.
void TestContBase::addColumnIfMissing()
{
    TestAccountingFile file;
    KDTabDati *table = file.AddTable(kiv::tab::Transactions);
    table->SetStruttura(
        Structure({Transactions::Date, Transactions::Doc, Transactions::Description}));

    ContBase::AddColumnIfMissing(table, TextColumn(Transactions::VatAmountType),
                                 Transactions::Date);
    // There is no column 999 in this structure, so the new column is appended after Description.
    ContBase::AddColumnIfMissing(table, TextColumn(Accounts::BankClearing), 999);
    // VatAmountType already stands after Date. Asking for it after Description must neither add it
    // twice nor move it.
    ContBase::AddColumnIfMissing(table, TextColumn(Transactions::VatAmountType),
                                 Transactions::Description); // already there
    // A null table is accepted and ignored, so callers may pass a table that the file does not
    // have.
    ContBase::AddColumnIfMissing(nullptr, TextColumn(VatReport::VatDue), Transactions::Date);

    const QVector<int> expected{Transactions::Date, Transactions::VatAmountType, Transactions::Doc,
                                Transactions::Description, Accounts::BankClearing};
    const StruTabella &structure = table->GetStruttura();
    QCOMPARE(Ids(structure.GetColonne()), expected);
    for (int i = 0; i < structure.GetViewCount(); ++i)
        QCOMPARE(Ids(structure.ViewAt(i)), expected);
}

void TestContBase::userAmountColumns()
{
    TestAccountingFile file;
    StruVista columns;
    const auto add = [&](int id, int type) {
        QVERIFY(columns.InsertColumn(TipoDefCampo(QString::number(id), id, TipoDatoCampo(type), 10)));
    };
    // 4100 is inserted before 4097 on purpose: a result sorted by id would be 4097, 4100 and would
    // not match the expected order.
    add(4100, TipoDatoCampo::Amount);
    add(Transactions::AmountCurrency, TipoDatoCampo::Amount); // a fixed column, below 4096
    // 4096 is the first user id, so it passes the limit and is left out only because of its type.
    // The same holds for 4098, which is a number and not an amount.
    add(4096, TipoDatoCampo::Text);
    add(4097, TipoDatoCampo::Amount);
    add(4098, TipoDatoCampo::Number);

    // Only user columns (4096 and up) of type Amount, in the order of the list.
    QCOMPARE(file.logic->GetUserAmountColumns(&columns), (QVector<int>{4100, 4097}));
    // Without a column list the result is an empty vector, so the caller needs no check of its
    // own.
    QVERIFY(file.logic->GetUserAmountColumns(nullptr).isEmpty());

    // The table's own field list answers as the per-column question does.
    KDTabDati *table = file.AddTable(kiv::tab::Transactions);
    StruTabella structure;
    structure.StoreView(columns);
    table->SetStruttura(structure);
    // Confirms that all five columns reached the table. Otherwise the loop below could run over an
    // empty list and pass without testing anything.
    QCOMPARE(table->GetStruttura().GetColonne().GetCount(), 5);
    for (int id : file.logic->GetUserAmountColumns(&table->GetStruttura().GetColonne()))
        QVERIFY(ContBase::IsUserAmountColumn(table, id));
    QVERIFY(!ContBase::IsUserAmountColumn(table, 4096));
}

// The two columns are removed from Transactions, VatReport and AccountCard together, or kept in
// all three. What decides is whether a transaction row has a value in them.
void TestContBase::removeObsoleteVatColumns()
{
    for (bool used : {false, true}) {
        TestAccountingFile file;
        KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
        KDTabDati *report = file.AddTable(kiv::tab::VatReport);
        KDTabDati *card = file.AddTable(kiv::tab::AccountCard);
        for (KDTabDati *table : {transactions, report, card})
            table->SetStruttura(Structure({Transactions::Date, Transactions::VatPercentCC,
                                           Transactions::VatCommissionCC, Transactions::VatCode}));
        // Only VatCommissionCC of the second row is filled in the used case. One value in one of
        // the two columns is enough to keep both, and it must be found beyond the first row.
        SetRows(transactions, {Row({{Transactions::Date, "20240101"}}),
                               Row({{Transactions::Date, "20240102"},
                                    {Transactions::VatCommissionCC, used ? "X" : ""}})});
        // The removal works on the attached tables, so the rows and structures have to be in place
        // and attached first.
        file.logic->AttachDataUnits();
        file.logic->RemoveObsoleteVatColumns();

        const QVector<int> expected =
            used ? QVector<int>{Transactions::Date, Transactions::VatPercentCC,
                                Transactions::VatCommissionCC, Transactions::VatCode}
                 : QVector<int>{Transactions::Date, Transactions::VatCode};
        for (KDTabDati *table : {transactions, report, card}) {
            QCOMPARE(Ids(table->GetStruttura().GetColonne()), expected);
            for (int i = 0; i < table->GetStruttura().GetViewCount(); ++i)
                QCOMPARE(Ids(table->GetStruttura().ViewAt(i)), expected);
        }
    }
}

// Three removals run one after another on the same rows. Each must empty its own columns and leave
// those of the others, so the fields are checked between the calls.
void TestContBase::removeData()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *transactions = file.AddTable(kiv::tab::Transactions);
    KDTabDati *budget = file.AddTable(kiv::tab::Budget);
    SetRows(accounts, {Row({{Accounts::Section, "1"},
                            {Accounts::Account, "1000"},
                            {Accounts::VatCode, "V8"},
                            {Accounts::GrVat, "x"},
                            {Accounts::Salutation, "Mr"},
                            {Accounts::Company, "Firm"},
                            {Accounts::LastName, "Smith"},
                            {Accounts::Code, "K1"},
                            {Accounts::AddressReserved, "a"},
                            {Accounts::Notes, "note"},
                            {Accounts::RecurringAmount, "5.00"},
                            {Accounts::BankClearing, "clr"}})});
    SetRows(transactions, {Row({{Transactions::Date, "20240101"},
                                {Transactions::VatCode, "V8"},
                                {Transactions::VatCommissionCC, "y"},
                                {Transactions::VatAccountAmountCurrency, "z"},
                                {Transactions::Description, "kept"}})});
    SetRows(budget, {Row({{Budget::VatCode, "V8"},
                          {Budget::VatAmountType, "1"},
                          {Budget::Description, "kept"}})});
    file.logic->AttachDataUnits();
    // These three start with values other than empty and zero, so that the reset by RemoveVatData
    // can be seen.
    file.logic->DatiBaseConta().ContoIva = QStringLiteral("2200");
    file.logic->DatiBaseConta().RoundingIva = QStringLiteral("0.05");
    file.logic->DatiBaseConta().CC2_RegIva_usaImporto = 2;

    file.logic->RemoveVatData();
    QCOMPARE(file.logic->GetDatiBaseConta().ContoIva, QString());
    QCOMPARE(file.logic->GetDatiBaseConta().RoundingIva, QString());
    QCOMPARE(file.logic->GetDatiBaseConta().CC2_RegIva_usaImporto, 0);
    // A list with one empty string, not an empty list: the cell is cleared, but the row stays in
    // the table.
    QCOMPARE(ColumnValues(accounts, Accounts::VatCode), QStringList{""});
    QCOMPARE(ColumnValues(accounts, Accounts::GrVat), QStringList{""});
    QCOMPARE(ColumnValues(accounts, Accounts::Account), QStringList{"1000"});
    for (int id : {Transactions::VatCode, Transactions::VatCommissionCC,
                   Transactions::VatAccountAmountCurrency})
        QCOMPARE(ColumnValues(transactions, id), QStringList{""});
    QCOMPARE(ColumnValues(transactions, Transactions::Description), QStringList{"kept"});
    QCOMPARE(ColumnValues(budget, Budget::VatAmountType), QStringList{""});
    QCOMPARE(ColumnValues(budget, Budget::Description), QStringList{"kept"});

    file.logic->RemoveAddressData();
    for (int id : {Accounts::Salutation, Accounts::AddressReserved, Accounts::Notes,
                   Accounts::RecurringAmount, Accounts::BankClearing})
        QCOMPARE(ColumnValues(accounts, id), QStringList{""});
    // Company, LastName and Code are not cleared with the address data. Anyone extending the list
    // of removed columns has to keep these three out of it.
    QCOMPARE(ColumnValues(accounts, Accounts::Company), QStringList{"Firm"});
    QCOMPARE(ColumnValues(accounts, Accounts::LastName), QStringList{"Smith"});
    QCOMPARE(ColumnValues(accounts, Accounts::Code), QStringList{"K1"});

    // Shows that the section survived the two removals before, so it is the next call that empties
    // it.
    QCOMPARE(ColumnValues(accounts, Accounts::Section), QStringList{"1"});
    file.logic->RemoveSectionData();
    QCOMPARE(ColumnValues(accounts, Accounts::Section), QStringList{""});
    QCOMPARE(ColumnValues(accounts, Accounts::Account), QStringList{"1000"});
}

// A cash book is used because it attaches Categories besides Accounts, and view 15 has to go from
// both. View 1 has the same columns and must remain, so the removal goes by the view number.
void TestContBase::removeView15()
{
    TestAccounting::Kind k;
    k.accounting = ContaDatiBase::KindCashBook;
    TestAccountingFile file(k);
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *categories = file.AddTable(kiv::tab::Categories);
    accounts->SetStruttura(Structure({Accounts::Group, Accounts::Account}));
    categories->SetStruttura(Structure({Categories::Group, Categories::Category}));
    file.logic->AttachDataUnits();
    file.logic->RimuoviVista15();
    for (KDTabDati *table : {accounts, categories}) {
        QVERIFY(!table->GetStruttura().HasView(15));
        QVERIFY(table->GetStruttura().HasView(1));
    }
}

void TestContBase::resetPeriodColumns()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    StruTabella structure = Structure(
        {Accounts::Account, Accounts::PeriodBegin, Accounts::PeriodTotal, Accounts::Budget});
    // All three columns get the same header and period attributes. If Budget is left alone by the
    // reset, that is because of its column id and not because it was set up differently.
    for (int id : {Accounts::PeriodBegin, Accounts::PeriodTotal, Accounts::Budget}) {
        structure.SetHeader2All(id, QStringLiteral("Jan"));
        structure.SetColumnAttributeAll(id, TipoDefCampo::PropPeriodBegin,
                                        QStringLiteral("20240101"));
        structure.SetColumnAttributeAll(id, TipoDefCampo::PropPeriodFreq, QStringLiteral("M"));
    }
    accounts->SetStruttura(structure);
    SetRows(accounts, {Row({{Accounts::Account, "1000"},
                            {Accounts::PeriodBegin, "1.00"},
                            {Accounts::PeriodTotal, "2.00"},
                            {Accounts::Budget, "3.00"}})});
    // The period the columns were computed for was written into the table's properties; the
    // reset must forget it, or a later view would title the emptied columns with it.
    DatiSelezionaPeriodo january;
    january.SetPeriodo(QStringLiteral("20240101"), QStringLiteral("20240131"));
    january.csPeriodID = QStringLiteral("2024M01");
    january.ScriviInProprietaTabella(accounts);
    // Checks that the start date really was written, so that finding the property empty after the
    // reset proves something.
    QCOMPARE(accounts->GetProperty(4), QStringLiteral("20240101"));
    file.logic->AttachDataUnits();
    file.logic->ResetPeriodColumns();

    // The properties written for the period must all be empty again, including key 4, which held
    // the start date above.
    for (int key : {1, 4, 5, 8})
        QCOMPARE(accounts->GetProperty(key), QString());
    QCOMPARE(ColumnValues(accounts, Accounts::PeriodBegin), QStringList{""});
    QCOMPARE(ColumnValues(accounts, Accounts::PeriodTotal), QStringList{""});
    // Budget is not a period column for this purpose: its amount stays, as does its second header
    // line further down.
    QCOMPARE(ColumnValues(accounts, Accounts::Budget), QStringList{"3.00"});
    const StruTabella &after = accounts->GetStruttura();
    // Collects the general column list and each view, since every one of them holds its own
    // definition of a column. A reset that reached only the list would leave "Jan" in the views.
    // The pointers refer to the table's structure, which must not be changed while they are in
    // use.
    QVector<const StruVista *> lists{&after.GetColonne()};
    for (int i = 0; i < after.GetViewCount(); ++i)
        lists.append(&after.ViewAt(i));
    for (const StruVista *list : lists) {
        for (int id : {Accounts::PeriodBegin, Accounts::PeriodTotal}) {
            const TipoDefCampo d = list->GetDefCampoById(id);
            QCOMPARE(d.Header2, QString());
            QCOMPARE(d.GetProperty(TipoDefCampo::PropPeriodBegin), QString());
            QCOMPARE(d.GetProperty(TipoDefCampo::PropPeriodFreq), QString());
        }
        QCOMPARE(list->GetDefCampoById(Accounts::Budget).Header2, QStringLiteral("Jan"));
    }
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestContBase)
#include "tst_contbase.moc"
