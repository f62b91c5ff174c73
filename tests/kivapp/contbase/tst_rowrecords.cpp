// Row records and the row helpers they are read with: bracketed and negative ids, the date
// and lock checks of transaction rows, cost centres, the VAT-code comparison, account rows
// and the account-row amounts.
#include "columnids.h"
#include "contamsg.h"
#include "contbasefixture.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "tipocontibase.h"
#include "tipomovbase.h"
#include "tiporiga.h"
#include "tiporigacodiva.h"

#include <QTest>

using namespace kiv::col;

namespace {

// Builds a row from (column id, UTF-8 text) pairs. Columns left out of the list are not set at
// all, so a test row holds just the cells that matter to its check.
TipoRiga Row(std::initializer_list<std::pair<int, const char *>> values)
{
    TipoRiga row;
    for (const auto &value : values)
        row.SetCampo(value.first, QString::fromUtf8(value.second));
    return row;
}

// Tests call this again on the tables of VatBook to put their own rows in place of the prepared
// ones. The position in the list becomes the row index that the lookups report, so reordering the
// rows of a test changes its expected indexes.
void SetRows(KDTabDati *table, std::initializer_list<TipoRiga> rows)
{
    ListaRighe list;
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    table->SetRighe(list);
}

// The shared part of a transaction record; the kinds of accounting give the amount.
class TestMov final : public TipoMovBase
{
public:
    // Empty on purpose: where a test needs an amount on the record, it sets fields such as
    // cc[0].ccAmount or vatPostedCurrency by hand after the reading.
    QString GetRowAmount() const override { return QString(); }
};

// A VAT accounting with an account 1000, cost centre .100, VAT account 2200 and the VAT
// code V1 (8%, due, VAT account 2200).
struct VatBook
{
    // The tables are added first, then the data units are attached, and the rows come last; the
    // other tests that build their own accounting keep the same order.
    VatBook() : file(Kind())
    {
        accounts = file.AddTable(kiv::tab::Accounts);
        file.AddTable(kiv::tab::Transactions);
        codes = file.AddTable(kiv::tab::VatCodes);
        (void)file.logic->AttachDataUnits();
        // The order gives the row indexes: 1000 is row 0, .100 is row 1 and 2200 is row 2.
        // negativeCostCentre() expects cost centre .100 in row 1.
        SetRows(accounts, {Row({{Accounts::Account, "1000"}}), Row({{Accounts::Account, ".100"}}),
                           Row({{Accounts::Account, "2200"}})});
        // V1 is row 0 of the VAT codes, the index vatCodeLookup() expects. Transaction rows that
        // repeat 8.00, due and 2200 agree with it and raise no difference error.
        SetRows(codes, {Row({{VatCodes::VatCode, "V1"},
                             {VatCodes::VatRate, "8.00"},
                             {VatCodes::IsDue, "1"},
                             {VatCodes::VatAccount, "2200"}})});
    }
    // Static because the constructor calls it to initialise file, before the members of VatBook
    // exist.
    static TestAccounting::Kind Kind()
    {
        TestAccounting::Kind kind;
        kind.vat = true;
        return kind;
    }
    // Returns a reference, so a test can switch a setting between two readings and the next Read()
    // works with it, as negativeCostCentre() does.
    ContaDatiBase &Data() { return file.logic->DatiBaseConta(); }
    // The whole shared reading of a transaction row.
    void Read(const TipoRiga &row, TestMov &mov)
    {
        // Reset comes first because tests read several rows into the same record: flags and state
        // of the previous row must not survive. The order after it is fixed too: the columns are
        // read, then the posting flags are set, and CompleteState closes the reading.
        mov.Reset(0);
        QVERIFY(mov.ReadCommonColumns(row, *file.logic));
        mov.SetPostingFlags(row, true);
        QVERIFY(mov.CompleteState(row, *file.logic));
    }

    // Declared before the two table pointers, which are filled from its AddTable in the
    // constructor body. VatBook does not delete those tables itself.
    TestAccountingFile file;
    KDTabDati *accounts = nullptr;
    KDTabDati *codes = nullptr;
};

} // namespace

// Tests of helpers that work on single rows, cells or texts. Qt Test pairs a slot with the slot of
// the same name plus _data and runs it once for each data row. The class has no members: a test
// that needs an accounting builds its own, so the order of the tests does not matter.
class TestRowHelpers : public QObject
{
    Q_OBJECT
private slots:
    void brackets_data();
    void brackets();
    void amountInAccountRow_data();
    void amountInAccountRow();
    void removeLockValues();
    void accountRow_data();
    void accountRow();
    void vatCodeRow();
    void readVatCodeRowNeedsSetting();
    void rounding_data();
    void rounding();
    void lookups();
    void periods_data();
    void periods();
};

void TestRowHelpers::brackets_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unbracketed");
    QTest::addColumn<QString>("notBracketed");
    QTest::addColumn<QString>("bracketed");
    // BracketText does not look for brackets that are already there: "[1000]" becomes "[[1000]]".
    // GetTextNotBracketed gives nothing for a bracketed text, while UnbracketText gives what is
    // inside.
    QTest::newRow("bracketed id") << "[1000]"
                                  << "1000"
                                  << ""
                                  << "[[1000]]";
    // The marker for all is the exception to unbracketing: the result is empty and not "*", so the
    // star cannot be taken for an id.
    QTest::newRow("all") << "[*]"
                         << ""
                         << ""
                         << "[[*]]";
    QTest::newRow("plain id") << "1000"
                              << "1000"
                              << "1000"
                              << "[1000]";
    // An empty text stays empty in all three helpers; in particular BracketText does not make "[]"
    // of it.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
}

void TestRowHelpers::brackets()
{
    QFETCH(QString, text);
    QFETCH(QString, unbracketed);
    QFETCH(QString, notBracketed);
    QFETCH(QString, bracketed);
    QCOMPARE(ContBase::UnbracketText(text), unbracketed);
    QCOMPARE(ContBase::GetTextNotBracketed(text), notBracketed);
    QCOMPARE(ContBase::BracketText(text), bracketed);
    QCOMPARE(ContBase::AllText(), QStringLiteral("[*]"));
}

// The kind chooses the cells: 1 changes the balance together with debit or credit, 2 the period
// begin, 3 the period debit or credit. The expected texts follow the column order of the loop in
// amountInAccountRow().
void TestRowHelpers::amountInAccountRow_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("add");
    QTest::addColumn<QStringList>("expected"); // 1025, 1026, 1027, 1030, 1031, 1032
    // Every row starts from balance 100, debit 100: -50 credited makes balance 100 - 50.
    QTest::newRow("movement, negative, add")
        << "-50" << 1 << true << QStringList{"50.00", "100", "50.00", "", "", ""};
    QTest::newRow("movement, positive, add")
        << "20" << 1 << true << QStringList{"120.00", "120.00", "", "", "", ""};
    // Subtracting 20 lowers the debit, 100 - 20 = 80, and leaves the credit empty: a positive
    // amount stays on the debit side even when it is taken away.
    QTest::newRow("movement, positive, subtract")
        << "20" << 1 << false << QStringList{"80.00", "80.00", "", "", "", ""};
    // The opening amount keeps its sign in one cell, -7.50. Balance and debit still read "100"
    // without decimals, which shows that these cells were not rewritten.
    QTest::newRow("opening, negative, add")
        << "-7.5" << 2 << true << QStringList{"100", "100", "", "-7.50", "", ""};
    // In the period columns a negative amount goes to the credit side without its sign: -3 becomes
    // 3.00, and the balance is left alone.
    QTest::newRow("period, negative, add")
        << "-3" << 3 << true << QStringList{"100", "100", "", "", "", "3.00"};
    // A kind that is not known changes no cell, but the call still returns true, because the table
    // itself is accepted.
    QTest::newRow("unknown kind") << "5" << 9 << true << QStringList{"100", "100", "", "", "", ""};
}

void TestRowHelpers::amountInAccountRow()
{
    QFETCH(QString, amount);
    QFETCH(int, kind);
    QFETCH(bool, add);
    QFETCH(QStringList, expected);
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    (void)file.logic->AttachDataUnits();
    SetRows(
        accounts,
        {Row({{Accounts::Account, "1000"}, {Accounts::Balance, "100"}, {Accounts::Debit, "100"}})});

    QVERIFY(file.logic->SetAmountInAccountRow(amount, kiv::tab::Accounts, 0, add, kind));
    QStringList actual;
    for (int column : {Accounts::Balance, Accounts::Debit, Accounts::Credit, Accounts::PeriodBegin,
                       Accounts::PeriodDebit, Accounts::PeriodCredit}) {
        // A new string for each column, so the text of one cell cannot stand in for the next one;
        // a cell that was not written must give an empty text.
        QString text;
        accounts->GetCampo(0, column, text);
        actual << text;
    }
    QCOMPARE(actual, expected);
    QVERIFY2(!file.logic->SetAmountInAccountRow(amount, kiv::tab::Transactions, 0, add, kind),
             "only Accounts and Categories hold account amounts");
}

// The lock cells of an ordinary row go away and its account stays. A row marked with SetIntero1(2)
// is refused: the call returns false and the cell keeps its "7".
void TestRowHelpers::removeLockValues()
{
    TipoRiga locked = Row({{Accounts::Currency, "7"},
                           {Accounts::OpeningCurrency, "h1"},
                           {Accounts::BalanceCurrency, "h2"},
                           {Accounts::BalanceCalculated, "d"},
                           {Accounts::Account, "x"}});
    QVERIFY(ContBase::RemoveLockValues(locked));
    QCOMPARE(locked, Row({{Accounts::Account, "x"}}));

    TipoRiga generated = Row({{Accounts::Currency, "7"}});
    generated.SetIntero1(2);
    QVERIFY(!ContBase::RemoveLockValues(generated));
    QCOMPARE(generated.GetCampo(Accounts::Currency), QStringLiteral("7"));
}

void TestRowHelpers::accountRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("grRow");
    // Rows: 0 group G1, 1 group G1 again, 2 account 1000 in G1, 3 account 1000 again,
    // 4 group G2 in itself, 5 opening only, 6 account with a minus, 7 group and account,
    // 8 cost centre .P in a missing group.
    QTest::newRow("duplicate group") << 0 << 2 << "errGruppoDoppio" << -1;
    // Rows 0 and 1 both hold group G1, and the expected group row is 1: with a duplicate group,
    // the lookup gives the later row.
    QTest::newRow("duplicate account, group found") << 2 << 2 << "errContoDoppio" << 1;
    // G2 is found in the very row that refers to it, so grRow is the row itself, 4, and the error
    // is about the self-reference and not about a missing group.
    QTest::newRow("group in itself") << 4 << 2 << "errGruppoEGrUguale" << 4;
    QTest::newRow("opening without account") << 5 << 2 << "errAperturaSenzaConto" << -1;
    QTest::newRow("minus in account") << 6 << 2 << "errSegnoMenoNelConto" << -1;
    QTest::newRow("group and account") << 7 << 2 << "errContoENomeGruppo" << -1;
    // The cost centre itself is valid; the error comes from its group GX, which no row defines, so
    // grRow stays -1.
    QTest::newRow("group missing") << 8 << 2 << "errGruppoNonTrovato" << -1;
}

void TestRowHelpers::accountRow()
{
    QFETCH(int, row);
    QFETCH(int, state);
    QFETCH(QString, flags);
    QFETCH(int, grRow);
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Group, "G1"}}), Row({{Accounts::Group, "G1"}}),
                       Row({{Accounts::Account, "1000"}, {Accounts::Gr, "G1"}}),
                       Row({{Accounts::Account, "1000"}}),
                       Row({{Accounts::Group, "G2"}, {Accounts::Gr, "G2"}}),
                       Row({{Accounts::Opening, "5"}}), Row({{Accounts::Account, "10-1"}}),
                       Row({{Accounts::Group, "G3"}, {Accounts::Account, "3000"}}),
                       Row({{Accounts::Account, ".P"}, {Accounts::Gr, "GX"}})});
    TipoRiga source;
    QVERIFY(accounts->GetRiga(row, source));
    TipoContiBase record;
    QVERIFY(file.logic->ReadAccountRowBase(accounts, row, source, record));

    // The names of all flags that are set are joined into one text, so a flag too many fails the
    // test just as a missing one does. With two flags, the expected text would have to follow the
    // order of these checks.
    QStringList set;
    if (record.errContoDoppio)
        set << "errContoDoppio";
    if (record.errContoENomeGruppo)
        set << "errContoENomeGruppo";
    if (record.errGruppoDoppio)
        set << "errGruppoDoppio";
    if (record.errGruppoNonTrovato)
        set << "errGruppoNonTrovato";
    if (record.errGruppoEGrUguale)
        set << "errGruppoEGrUguale";
    if (record.errAperturaSenzaConto)
        set << "errAperturaSenzaConto";
    if (record.errSegnoMenoNelConto)
        set << "errSegnoMenoNelConto";
    QCOMPARE(set.join(QLatin1Char(',')), flags);
    QCOMPARE(record.state, state);
    QCOMPARE(record.rowIndex, row);
    QCOMPARE(record.grRow, grRow);
    if (row == 8) {
        QVERIFY2(record.isCostCentre1 && !record.isAccount, "a '.' id is cost centre 1");
    }

    // The record still holds state 2 from the reading above. Without a table the call must fail
    // and also clear the record, so that no old error is left in it.
    QVERIFY(!file.logic->ReadAccountRowBase(nullptr, row, source, record));
    QCOMPARE(record.state, 0);
}

// Follows the VAT account of a code row through four cases: bracketed, found, found in another
// currency, and not found.
void TestRowHelpers::vatCodeRow()
{
    TestAccounting::Kind kind;
    kind.vat = true;
    // The currency check of the VAT account needs this together with the basic currency CHF set
    // below; account 2200 is in CHF and 2300 in EUR.
    kind.multiCurrency = true;
    TestAccountingFile file(kind);
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *codes = file.AddTable(kiv::tab::VatCodes);
    (void)file.logic->AttachDataUnits();
    file.logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
    SetRows(accounts, {Row({{Accounts::Account, "2200"}, {Accounts::Currency, "CHF"}}),
                       Row({{Accounts::Account, "2300"}, {Accounts::Currency, "EUR"}})});
    SetRows(codes, {Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatAccount, "[2200]"}}),
                    Row({{VatCodes::VatCode, "V2"}, {VatCodes::VatAccount, "2200"}}),
                    Row({{VatCodes::VatCode, "V3"}, {VatCodes::VatAccount, "2300"}}),
                    Row({{VatCodes::VatCode, "V4"}, {VatCodes::VatAccount, "9999"}})});

    // All four readings use the same record, so each one must also undo the results of the one
    // before.
    const auto read = [&](int index, TipoRigaCodIva &record) {
        TipoRiga row;
        QVERIFY(codes->GetRiga(index, row));
        QVERIFY(file.logic->ReadVatCodeRowBase(index, row, record));
    };
    TipoRigaCodIva record;
    // "[2200]" counts as no account although 2200 exists: the text is empty, nothing is looked up,
    // the row is -1 and this is no error.
    read(0, record);
    QCOMPARE(record.vatAccountText, QString());
    QCOMPARE(record.vatAccountRow, -1);
    QCOMPARE(record.state, 0);

    read(1, record);
    QCOMPARE(record.vatAccount, QStringLiteral("2200"));
    QCOMPARE(record.vatAccountTable, kiv::tab::Accounts);
    QCOMPARE(record.vatAccountRow, 0);
    QCOMPARE(record.state, 0);

    read(2, record);
    QVERIFY2(record.errContoIvaNonInDivisaBase, "2300 is kept in EUR, the basic currency is CHF");
    QCOMPARE(record.state, 2);

    // Account 9999 does not exist, so there is no currency to compare. The currency error of the
    // previous reading has to be gone, and only the missing account is reported.
    read(3, record);
    QVERIFY(record.errContoIvaNonTrovato);
    QVERIFY(!record.errContoIvaNonInDivisaBase);
    QCOMPARE(record.state, 2);
}

// Values of the VAT code are copied into the transaction row only when the setting
// utenteModificaIvaImportoBaseIs is on. The row has "-V1", so this also covers finding the code
// without its leading minus.
void TestRowHelpers::readVatCodeRowNeedsSetting()
{
    VatBook book;
    SetRows(book.codes, {Row({{VatCodes::VatCode, "V1"},
                              {VatCodes::VatPercentNonDeductible, "50"},
                              {VatCodes::AmountType, "1"}})});
    TipoRiga row =
        Row({{Transactions::VatCode, "-V1"}, {Transactions::VatPercentNonDeductible, "10"}});
    const TipoRiga before = row;
    // With the setting off the call returns false, and the comparison with the copy made before
    // shows that the row was not touched.
    QVERIFY(!book.file.logic->ReadVatCodeRow(row, true, true));
    QCOMPARE(row, before);

    book.Data().utenteModificaIvaImportoBaseIs = true;
    // Now the code's values win over those typed in the row: 10 percent non-deductible becomes 50,
    // and the amount type, which the row did not have, is filled in.
    QVERIFY(book.file.logic->ReadVatCodeRow(row, true, true));
    QCOMPARE(row.GetCampo(Transactions::VatPercentNonDeductible), QStringLiteral("50"));
    QCOMPARE(row.GetCampo(Transactions::VatAmountType), QStringLiteral("1"));
}

void TestRowHelpers::rounding_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("currency");
    // Basic currency: 2 decimals half-even; foreign currency: 3 decimals half-up.
    QTest::newRow("tie to even") << "10.125"
                                 << "10.12"
                                 << "10.125";
    // With two decimals this is no tie, -1.0005 is simply nearer to -1.00. With three decimals it
    // lies midway between -1.000 and -1.001, and half-up goes away from zero.
    QTest::newRow("negative tie, four decimals") << "-1.0005"
                                                 << "-1.00"
                                                 << "-1.001";
    QTest::newRow("whole") << "7"
                           << "7.00"
                           << "7.000";
    // An empty amount stays empty and is not turned into 0.00, so a cell without amount can be
    // told from a zero.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestRowHelpers::rounding()
{
    QFETCH(QString, amount);
    QFETCH(QString, basic);
    QFETCH(QString, currency);
    TestAccountingFile file;
    // Only the rounding of foreign currency amounts is changed here; the basic currency keeps the
    // one the test accounting comes with. Different settings show that each function uses its own.
    file.logic->DatiBaseConta().DecimaliImportiDivisa = CArrotonda(3, CArrotonda::ARROT_HALF_UP);
    QCOMPARE(file.logic->RoundAmountToString(amount), basic);
    QCOMPARE(file.logic->RoundCurrencyAmountToString(amount), currency);
}

// Id "B" is in both tables, and in row 1 of both, so only the returned table number shows which
// table was searched first.
void TestRowHelpers::lookups()
{
    TestAccountingFile file;
    KDTabDati *accounts = file.AddTable(kiv::tab::Accounts);
    KDTabDati *categories = file.AddTable(kiv::tab::Categories);
    (void)file.logic->AttachDataUnits();
    SetRows(accounts, {Row({{Accounts::Account, "A"}, {Accounts::Description, "account A"}}),
                       Row({{Accounts::Account, "B"}})});
    SetRows(categories,
            {Row({{Categories::Category, "X"}}),
             Row({{Categories::Category, "B"}, {Categories::Description, "category B"}})});

    // Neither start value is a possible result, so a call that forgot to write table or row would
    // be noticed.
    int table = -5, row = -5;
    QVERIFY(file.logic->FindAccountOrCategory(QStringLiteral("B"), table, row));
    QVERIFY2(table == kiv::tab::Categories && row == 1, "Categories are searched first");
    QVERIFY(file.logic->FindAccountOrCategory(QStringLiteral("A"), table, row));
    QVERIFY2(table == kiv::tab::Accounts && row == 0, "then Accounts");
    QVERIFY(!file.logic->FindAccountOrCategory(QStringLiteral("Z"), table, row));
    QVERIFY2(table == 0 && row == -1, "not found");
    QVERIFY(!ContBase::FindIdInTable(nullptr, QStringLiteral("A"), row));
    QCOMPARE(row, -1);

    // The return value tells whether the target changed: true when "old" becomes "account A",
    // false when the same text is copied again. Row -1 stands for no account; it empties the
    // description, which is again a change.
    TipoRiga target = Row({{Accounts::Description, "old"}});
    QVERIFY(
        file.logic->CopyAccountDescription(0, kiv::tab::Accounts, target, Accounts::Description));
    QCOMPARE(target.GetCampo(Accounts::Description), QStringLiteral("account A"));
    QVERIFY2(
        !file.logic->CopyAccountDescription(0, kiv::tab::Accounts, target, Accounts::Description),
        "the same description again changes nothing");
    QVERIFY(
        file.logic->CopyAccountDescription(-1, kiv::tab::Accounts, target, Accounts::Description));
    QCOMPARE(target.GetCampo(Accounts::Description), QString());

    // A table that holds no accounts gives false, and the text passed in is cleared, so a caller
    // that ignores the result does not go on with an old value.
    QString text = QStringLiteral("stale");
    QVERIFY(!file.logic->GetAccountCell(kiv::tab::Transactions, 0, Accounts::Account, text));
    QCOMPARE(text, QString());
}

void TestRowHelpers::periods_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // The accounting runs from 15 February to 20 November 2026; a code counts its periods
    // from the start: the first quarter ends with April, the second month is March.
    QTest::newRow("no code") << ""
                             << "20260215"
                             << "20261120";
    // The quarter consists of February, March and April. It starts on the 15th and not on the 1st,
    // because a period does not reach back before the start of the accounting.
    QTest::newRow("first quarter") << "1Q"
                                   << "20260215"
                                   << "20260430";
    // The second month is a whole calendar month, 1 to 31 March; it is not counted as 30 days from
    // 15 February.
    QTest::newRow("second month") << "2M"
                                  << "20260301"
                                  << "20260331";
}

void TestRowHelpers::periods()
{
    QFETCH(QString, code);
    QFETCH(QString, start);
    QFETCH(QString, end);
    TestAccountingFile file;
    file.logic->DatiBaseConta().DataInizio = QStringLiteral("20260215");
    file.logic->DatiBaseConta().DataFine = QStringLiteral("20261120");
    QCOMPARE(file.logic->GetStartPeriod(code), start);
    QCOMPARE(file.logic->GetEndPeriod(code), end);
}

// Tests of the transaction record. Each test makes its own VatBook, changes settings or rows where
// needed and reads rows through VatBook::Read(); generatedRow() alone stops after the common
// columns. In the expected results state 0 means nothing found, 1 a warning and 2 an error.
class TestTransactionRecord : public QObject
{
    Q_OBJECT
private slots:
    void vatCodeLookup_data();
    void vatCodeLookup();
    void vatAccountSegments_data();
    void vatAccountSegments();
    void lockDate_data();
    void lockDate();
    void missingDate_data();
    void missingDate();
    void negativeCostCentre();
    void generatedRow();
    void vatValuesCompared_data();
    void vatValuesCompared();
    void amountGetters();
    void calculatedAmounts();
};

void TestTransactionRecord::vatCodeLookup_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("vatCode");
    QTest::addColumn<int>("vatCodeRow");
    QTest::addColumn<bool>("notFound");
    QTest::newRow("bracketed is not looked up") << "[V1]"
                                                << "" << -1 << false;
    // Brackets switch the lookup off altogether, so even a code that does not exist is no error.
    QTest::newRow("bracketed unknown is not looked up") << "[V9]"
                                                        << "" << -1 << false;
    QTest::newRow("leading minus looked up without it") << "-V1"
                                                        << "V1" << 0 << false;
    QTest::newRow("plain") << "V1"
                           << "V1" << 0 << false;
    // The code that was not found stays in vatCode, with row -1; only the bracketed forms leave
    // vatCode empty.
    QTest::newRow("unknown") << "V9"
                             << "V9" << -1 << true;
}

void TestTransactionRecord::vatCodeLookup()
{
    QFETCH(QString, column);
    QFETCH(QString, vatCode);
    QFETCH(int, vatCodeRow);
    QFETCH(bool, notFound);
    VatBook book;
    // Rate, due flag and VAT account repeat those of V1, so that a row whose code is found shows
    // no difference and the state depends on the lookup alone.
    TipoRiga row = Row({{Transactions::Date, "20260105"},
                        {Transactions::VatAccount, "2200"},
                        {Transactions::DateExpiration, "8.00"},
                        {Transactions::VatIsDue, "1"}});
    row.SetCampo(Transactions::VatCode, column);
    row.SetCampo(Transactions::VatRate, QStringLiteral("8.00"));
    TestMov mov;
    book.Read(row, mov);
    // The record keeps both forms: vatCodeColumn is the cell as it was typed, such as "-V1", and
    // vatCode is the id used for the lookup, "V1".
    QCOMPARE(mov.vatCodeColumn, column);
    QCOMPARE(mov.vatCode, vatCode);
    QCOMPARE(mov.vatCodeRow, vatCodeRow);
    QCOMPARE(mov.errCodiceIvaNonTrovato, notFound);
    QCOMPARE(mov.errDatiIvaDiversiDaRigaCodice, false);
    QCOMPARE(mov.state, notFound ? 2 : 0);
}

void TestTransactionRecord::vatAccountSegments_data()
{
    QTest::addColumn<bool>("minusSeparator");
    QTest::addColumn<QString>("vatAccount");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("no segment") << false << "2200" << QStringList();
    QTest::newRow("segment present") << false << "2200:S1" << QStringList();
    QTest::newRow("first segment missing") << false << "2200:S9" << QStringList{":S9"};
    // The number of colons gives the level of a segment: S1 is found as ":S1", T9 on the second
    // level is looked for as "::T9", and only the missing one is listed.
    QTest::newRow("second level missing") << false << "2200:S1:T9" << QStringList{"::T9"};
    // The accounts of this test do contain a row ":*", and still the marker is reported as
    // missing.
    QTest::newRow("not-assigned marker") << false << "2200:*" << QStringList{":*"};
    QTest::newRow("both missing") << false << "2200:S8:T9" << QStringList{":S8", "::T9"};
    QTest::newRow("bracketed is no account") << false << "[2200:S9]" << QStringList();
    // The minus separates segments only when the setting is on. The missing segment is listed with
    // a colon all the same, in the form the accounts use.
    QTest::newRow("minus as separator") << true << "2200-S9" << QStringList{":S9"};
}

void TestTransactionRecord::vatAccountSegments()
{
    QFETCH(bool, minusSeparator);
    QFETCH(QString, vatAccount);
    QFETCH(QStringList, missing);
    VatBook book;
    book.Data().usaSegnoMenoComeSeparatoreSegmenti = minusSeparator;
    // These rows take the place of those of VatBook: 2200 moves to row 0, and 1000 and .100 are
    // gone.
    SetRows(book.accounts, {Row({{Accounts::Account, "2200"}}), Row({{Accounts::Account, ":S1"}}),
                            Row({{Accounts::Account, ":*"}})});
    // A row without VAT code: only the VAT account is read and looked up.
    TipoRiga row = Row({{Transactions::Date, "20260105"}, {Transactions::Description, "x"}});
    row.SetCampo(Transactions::VatAccount, vatAccount);
    TestMov mov;
    book.Read(row, mov);
    // The flag and the list must agree: the flag is set exactly when at least one segment is
    // listed.
    QCOMPARE(mov.errRipartizioneContoIvaNonTrovata, !missing.isEmpty());
    QCOMPARE(mov.vatAccountMissingSegments, missing);
    // Reported, but no change of the row's state.
    QCOMPARE(mov.state, 0);
}

void TestTransactionRecord::lockDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("lockNumber");
    QTest::addColumn<bool>("ignored");
    // The lock date itself is still locked: 31 January is ignored and 1 February is the first day
    // that counts.
    QTest::newRow("on the lock date") << "20260131"
                                      << "" << true;
    QTest::newRow("before the lock date") << "20260101"
                                          << "" << true;
    // A row with a lock number is exempt: it has the same date as the first case, but it is
    // neither ignored nor in error.
    QTest::newRow("on the lock date, locked row") << "20260131"
                                                  << "12" << false;
    QTest::newRow("after the lock date") << "20260201"
                                         << "" << false;
}

void TestTransactionRecord::lockDate()
{
    QFETCH(QString, date);
    QFETCH(QString, lockNumber);
    QFETCH(bool, ignored);
    VatBook book;
    book.Data().BloccoRegistrazioni_ActualDate = QStringLiteral("20260131");
    // "100" finds cost centre .100 of VatBook, so the row has content and no error of its own; the
    // state comes from the date alone.
    TipoRiga row = Row({{Transactions::Cc1, "100"}});
    row.SetCampo(Transactions::Date, date);
    row.SetCampo(Transactions::LockNumber, lockNumber);
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.errDataInferioreDataBloccoConta, ignored);
    QCOMPARE(mov.ignored, ignored);
    QCOMPARE(mov.state, ignored ? 2 : 0);
    // The flag is the one the row checks post as accounting message 49.
    QCOMPARE(ContaMsg(49).GetMsgId(), QStringLiteral("ContaMsg::errDataInferioreDataBloccoConta"));
}

void TestTransactionRecord::missingDate_data()
{
    QTest::addColumn<bool>("dateRequired");
    QTest::addColumn<QString>("lockDate");
    QTest::addColumn<bool>("ignored");
    QTest::newRow("neither") << false << "" << false;
    QTest::newRow("date required") << true << "" << true;
    // A lock date is enough to make the date necessary, even if the setting does not require one;
    // without either, a row without date is accepted.
    QTest::newRow("lock date set") << false << "20251231" << true;
}

void TestTransactionRecord::missingDate()
{
    QFETCH(bool, dateRequired);
    QFETCH(QString, lockDate);
    QFETCH(bool, ignored);
    VatBook book;
    book.Data().DataRegistrazioneObbligatoria = dateRequired;
    book.Data().BloccoRegistrazioni_ActualDate = lockDate;
    TestMov mov;
    // The cost centre is what gives the row content, while the date is left out.
    book.Read(Row({{Transactions::Cc1, "100"}}), mov);
    QVERIFY(mov.hasContent);
    QCOMPARE(mov.errNessunaDataRegistrazione, ignored);
    QCOMPARE(mov.ignored, ignored);
    QCOMPARE(mov.state, ignored ? 2 : 0);
}

// A cost centre cell is typed without its prefix: "-100" in the first column becomes id .100 with
// the negative flag, and "9" in the third becomes ;9. The bracketed "[,7]" gives no id and no
// error.
void TestTransactionRecord::negativeCostCentre()
{
    VatBook book;
    const TipoRiga row = Row({{Transactions::Date, "20260105"},
                              {Transactions::Cc1, "-100"},
                              {Transactions::Cc2, "[,7]"}});
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.cc[0].ccId, QStringLiteral(".100"));
    QVERIFY(mov.cc[0].ccNegative);
    QCOMPARE(mov.cc[0].ccRow, 1);
    QCOMPARE(mov.cc[0].ccTable, kiv::tab::Accounts);
    QVERIFY(mov.cc[0].ccValid);
    QCOMPARE(mov.cc[1].ccId, QString());
    QVERIFY(!mov.errCC2NonTrovato);
    QCOMPARE(mov.state, 0);

    // With this setting the minus before the cost centre has no effect, so the same row now gives
    // a warning, state 1, instead of state 0.
    book.Data().segnoCCisSegnoImporto = true;
    book.Read(row, mov);
    QVERIFY(mov.wrnCCSegnoMenoNonUsato);
    QCOMPARE(mov.state, 1);

    // The accounts have no ;9, so this is an error and the state goes to 2. The setting is still
    // on, but without a minus it does not matter here.
    book.Read(Row({{Transactions::Date, "20260105"}, {Transactions::Cc3, "9"}}), mov);
    QCOMPARE(mov.cc[2].ccId, QStringLiteral(";9"));
    QVERIFY(mov.errCC3NonTrovato);
    QVERIFY(mov.cc[2].ccError);
    QVERIFY(!mov.cc[2].ccValid);
    QCOMPARE(mov.state, 2);
}

// For a row marked with SetIntero1(2) the date and the system code are read, but not the VAT code
// or the cost centre. "V9" and "nowhere" do not exist and would be errors on an ordinary row; here
// they must leave state 0.
void TestTransactionRecord::generatedRow()
{
    VatBook book;
    TipoRiga row = Row({{Transactions::Date, "20260105"},
                        {Transactions::SysCod, "Totals"},
                        {Transactions::VatCode, "V9"},
                        {Transactions::Cc1, "nowhere"}});
    row.SetIntero1(2);
    TestMov mov;
    // Reset gives the record its row index; 3 is used because a default of 0 or -1 could not pass
    // for it.
    mov.Reset(3);
    QVERIFY(mov.ReadCommonColumns(row, *book.file.logic));
    QCOMPARE(mov.date, QStringLiteral("20260105"));
    QCOMPARE(mov.sysCod, QStringLiteral("Totals"));
    QCOMPARE(mov.vatCodeColumn, QString());
    QVERIFY(!mov.errCodiceIvaNonTrovato);
    QVERIFY(!mov.errCC1NonTrovato);
    QCOMPARE(mov.state, 0);
    QCOMPARE(mov.rowIndex, 3);
}

void TestTransactionRecord::vatValuesCompared_data()
{
    QTest::addColumn<QString>("codeAccount");
    QTest::addColumn<QString>("rowAccount");
    QTest::addColumn<QString>("rowRate");
    QTest::addColumn<bool>("different");
    // The code has no VAT account of its own, so the one of the accounting, 2200, is compared with
    // the row.
    QTest::newRow("account from the accounting's VAT account") << ""
                                                               << "2200"
                                                               << "8.00" << false;
    // The sign of the rate and the brackets around the account are left out of the comparison:
    // -8.00 equals 8.00 and "[2200]" equals 2200.
    QTest::newRow("negative rate and bracketed account") << "2200"
                                                         << "[2200]"
                                                         << "-8.00" << false;
    QTest::newRow("other rate") << "2200"
                                << "2200"
                                << "7.70" << true;
    // The account taken from the accounting is really compared: 2200 against 1000 is a difference,
    // although the code itself names no account.
    QTest::newRow("other account") << ""
                                   << "1000"
                                   << "8.00" << true;
}

void TestTransactionRecord::vatValuesCompared()
{
    QFETCH(QString, codeAccount);
    QFETCH(QString, rowAccount);
    QFETCH(QString, rowRate);
    QFETCH(bool, different);
    VatBook book;
    book.Data().ContoIva = QStringLiteral("2200");
    TipoRiga code =
        Row({{VatCodes::VatCode, "V1"}, {VatCodes::VatRate, "8.00"}, {VatCodes::IsDue, "1"}});
    code.SetCampo(VatCodes::VatAccount, codeAccount);
    // Replaces V1 of VatBook, because the account of the code has to vary from case to case.
    SetRows(book.codes, {code});
    TipoRiga row = Row({{Transactions::Date, "20260105"},
                        {Transactions::VatCode, "V1"},
                        {Transactions::VatIsDue, "1"}});
    row.SetCampo(Transactions::VatRate, rowRate);
    row.SetCampo(Transactions::VatAccount, rowAccount);
    TestMov mov;
    book.Read(row, mov);
    QCOMPARE(mov.errDatiIvaDiversiDaRigaCodice, different);
    QCOMPARE(mov.state, different ? 2 : 0);
}

// The record holds amounts without sign, and the getters put the sign back: the cell -12.50 is
// kept as 12.50 and given out as -12.50.
void TestTransactionRecord::amountGetters()
{
    VatBook book;
    TestMov mov;
    book.Read(Row({{Transactions::Date, "20260105"},
                   {Transactions::VatAccount, "2200"},
                   {Transactions::VatPosted, "-12.50"},
                   {Transactions::VatSignNegative, "1"},
                   {Transactions::Cc1, "-100"}}),
              mov);
    QVERIFY(mov.vatAccountValid);
    QCOMPARE(mov.vatPosted, QStringLiteral("12.50"));
    mov.vatPostedCurrency = mov.vatPosted;
    QString amount, currency;
    QVERIFY(mov.GetVatAccountAmounts(amount, currency));
    QCOMPARE(amount, QStringLiteral("-12.50"));
    QCOMPARE(currency, QStringLiteral("-12.50"));

    // The cost centre was typed as "-100", so its amount 30 comes back as -30. No currency amount
    // was set for it, and that result is empty instead of zero.
    mov.cc[0].ccAmount = QStringLiteral("30");
    QVERIFY(mov.GetCc1Amounts(amount, currency));
    QCOMPARE(amount, QStringLiteral("-30"));
    QCOMPARE(currency, QString());
    QVERIFY2(!mov.GetCc2Amounts(amount, currency), "no second cost centre on the row");

    // An ignored row gives no amounts: the getter that succeeded above now returns false and
    // leaves the amount empty, although the VAT account is still valid.
    mov.ignored = true;
    QVERIFY(!mov.GetVatAccountAmounts(amount, currency));
    QCOMPARE(amount, QString());
}

void TestTransactionRecord::calculatedAmounts()
{
    VatBook book;
    TestMov mov;
    book.Read(Row({{Transactions::Date, "20260105"},
                   {Transactions::VatAccount, "2200"},
                   {Transactions::VatPosted, "4.00"},
                   {Transactions::Cc1, "-100"}}),
              mov);
    mov.vatPostedCurrency = mov.vatPosted;
    mov.cc[0].ccAmount = QStringLiteral("30.00");
    mov.cc[0].ccAmountCurrency = QStringLiteral("27.00");

    // The target starts with an old amount for the second cost centre, to show that amounts which
    // no longer apply are removed and not just left unwritten.
    TipoRiga target = Row({{AccountCard::Cc2Amount, "stale"}});
    QVERIFY(book.file.logic->SetCalculatedRowAmounts(target, mov));
    QCOMPARE(target.GetCampo(Transactions::VatAccountAmount), QStringLiteral("4.00"));
    QCOMPARE(target.GetCampo(AccountCard::Cc1Amount), QStringLiteral("-30.00"));
    // VatBook turns on VAT but not multi-currency, so the 27.00 set on the record must not reach
    // the row.
    QVERIFY2(!target.HasCampo(AccountCard::Cc1AmountCurrency),
             "currency amounts only in a multi-currency accounting");
    QVERIFY2(!target.HasCampo(AccountCard::Cc2Amount),
             "no second cost centre: its amount is removed");
    QVERIFY2(!book.file.logic->SetCalculatedRowAmounts(target, mov),
             "the same amounts again change nothing");
}

// Both test classes run in one program, and the combined call gives the exit code. A new test
// class must be added to this list, or its tests do not run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestRowHelpers, TestTransactionRecord>(argc, argv);
}

#include "tst_rowrecords.moc"
