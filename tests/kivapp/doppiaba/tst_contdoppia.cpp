// The double-entry document: the kind flags of each double-entry kind, the tables a new file
// gets for every kind and option, the rows of the Totals table, the columns that differ by
// kind, the tables a loaded file must have, and a new file saved and opened again through the
// document manager.
#include "columnids.h"
#include "contdoppia.h"

#include "appglobals.h"
#include "filecartella.h"
#include "gruppiapplicazioni.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivdataunit.h"
#include "kivtest.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "parametrinuovofile.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kiv::col;

namespace {

// Option bytes of the new-file parameters.
constexpr int OptionAddressColumns = 1;
// Position of the option in the parameters, passed to SetOpzione(); with the value 1 the new file
// gets the Budget table.
constexpr int OptionBudgetTable = 5;

using Ids = QVector<int>;

// Builds the parameters of a new file: the number is the middle part of the id and picks the kind,
// while the outer parts stay at 100. Both options are written even when off, so a case doesn't
// depend on their defaults.
ParametriNuovoFile Params(int number, bool budget = false, bool address = false)
{
    ParametriNuovoFile params(IdApplicazione(100, number, 100));
    params.decimaliImporti = 2;
    params.SetOpzione(OptionBudgetTable, budget ? 1 : 0);
    params.SetOpzione(OptionAddressColumns, address ? 1 : 0);
    return params;
}

// The document's tables in their order, without the engine's own system-key store.
Ids TableIds(const KivCartella *document)
{
    // Positions are kept, so comparing the result checks the order of the tables as well as their
    // presence.
    Ids ids;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const int id = document->DataUnitAt(i)->GetId();
        // The system-key store is no accounting table; left in, it would have to stand in every
        // expected list.
        if (id != KivDataUnit::ID_SYSTEMTABLE)
            ids.append(id);
    }
    return ids;
}

// Gives the columns in structure order, hidden ones included, so that a test can check both the
// set and the sequence.
Ids ColumnIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.append(list.At(i).Number);
    return ids;
}

// As ColumnIds(), but without the hidden columns: what is left keeps its relative order, which is
// the order a view shows.
Ids VisibleIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (list.At(i).Visible)
            ids.append(list.At(i).Number);
    }
    return ids;
}

// A view's number is not its position: the numbers 1, 12, 17 can stand at positions 0, 1, 2. Other
// calls name a view by its number, so this list is what ties the two together.
Ids ViewNumbers(const StruTabella &structure)
{
    Ids ids;
    for (int i = 0; i < structure.GetViewCount(); ++i)
        ids.append(structure.ViewAt(i).Number);
    return ids;
}

// Looks a view up by its number and not by position, and returns it by value, so a test can hold
// it or change nothing in the table through it.
StruVista View(const KDTabDati *table, int number)
{
    StruVista view;
    table->GetStruttura().GetView(number, view);
    return view;
}

// Takes the definition from the table's own column list. A view has its own definition of the same
// column, which may differ in visibility or width; use View() for that.
TipoDefCampo Column(const KDTabDati *table, int id)
{
    return table->GetStruttura().GetColonne().GetDefCampoById(id);
}

// A new document of the manager, given back when the test ends.
class NewDocument
{
public:
    // A failed creation leaves document null; Logic() then returns null too, so one check of
    // Logic() at the start of a test covers both.
    explicit NewDocument(const ParametriNuovoFile &params)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(params, false))
    {
    }
    // A failed check returns from the test function, so the release sits here and not at the end
    // of each test. It has to happen before cleanup() deletes the globals, which holds because the
    // object is local to the test.
    ~NewDocument()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would release the same document a second time, so copying is ruled out.
    NewDocument(const NewDocument &) = delete;
    NewDocument &operator=(const NewDocument &) = delete;

    // The cast gives null for an action of another class, so a non-null result proves that the
    // document exists and that its kind was given the double-entry logic.
    [[nodiscard]] ContDoppia *Logic() const
    {
        return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    }

    // Owned through the manager and given back in the destructor; tests read it but must not
    // release it.
    KivCartella *document = nullptr;
};

} // namespace

// Qt Test runs the slots in the order they are declared and pairs each with the one of the same
// name ending in _data, once for each of its rows. init() and cleanup() surround each run, so
// every row works on fresh globals.
class TestContDoppia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void kindFlags_data();
    void kindFlags();
    void tableSets_data();
    void tableSets();
    void totalsRows();
    void tableProperties();
    void accountsColumns_data();
    void accountsColumns();
    void accountsViews();
    void budgetColumns();
    void datevColumnsWithOption();
    void transactionsColumns();
    void totalsColumns();
    void otherViews();
    void mergeIntoAccounts();
    void accountCardColumns_data();
    void accountCardColumns();
    void attachRequiresTables_data();
    void attachRequiresTables();
    void savedAndOpenedAgain_data();
    void savedAndOpenedAgain();
    void newFileOfAnotherKind_data();
    void newFileOfAnotherKind();

private:
    // Lives as long as the test object and is deleted with its files at the end. The files of all
    // rows share it, so their names have to differ.
    QTemporaryDir m_dir;
};

// Runs once before the tests. If the temporary directory could not be made, the failure here keeps
// the other tests from running at all.
void TestContDoppia::initTestCase()
{
    KIV_TEST_INIT();
    QVERIFY(m_dir.isValid());
}

// Globals first, since the message manager is reached through them; then the registration, which
// has to be in place before a test creates its document, or Logic() would give null.
void TestContDoppia::init()
{
    QVERIFY(CreateAppGlobals());
    ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
    RegisterContDoppia();
}

// Undoes init() in full: the registration would otherwise outlast the globals, so an empty value
// is put in its place. Documents have already been released by then, as they are local to the
// tests.
void TestContDoppia::cleanup()
{
    DeleteAppGlobals();
    GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
}

// The flags combine freely: 110 has VAT only, 120 currencies only, 130 both and 100 neither. 140
// and 150 are further numbers for the same pairs as 120 and 130.
void TestContDoppia::kindFlags_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<bool>("multiCurrency");
    QTest::newRow("100 plain") << 100 << false << false;
    QTest::newRow("110 VAT") << 110 << true << false;
    QTest::newRow("120 currencies") << 120 << false << true;
    QTest::newRow("130 currencies and VAT") << 130 << true << true;
    QTest::newRow("140 as 120") << 140 << false << true;
    QTest::newRow("150 as 130") << 150 << true << true;
}

// Checks what the kind number alone decides. VAT and currencies differ from row to row; the
// double-entry type, the main table and the state of the second currency have to be the same for
// each.
void TestContDoppia::kindFlags()
{
    QFETCH(int, number);
    QFETCH(bool, vat);
    QFETCH(bool, multiCurrency);
    NewDocument file(Params(number));
    QVERIFY2(file.Logic(), "the catalogue of kinds gives double-entry kinds this logic");
    const ContaDatiBase &data = file.Logic()->GetDatiBaseConta();
    QCOMPARE(data.ConIva, vat);
    QCOMPARE(data.MultiValuta, multiCurrency);
    QCOMPARE(data.TipoContabilita, int(ContaDatiBase::KindDoubleEntry));
    QVERIFY(file.Logic()->IsContDoppia());
    QCOMPARE(file.document->GetMainTableId(), kiv::tab::Transactions);
    // A new file starts with the second-currency figures marked as not up to date, also for kinds
    // without currencies.
    QCOMPARE(file.Logic()->IsCurrency2InfoUpToDate(), false);
}

// Optional tables have fixed places: Budget goes before Accounts, VatCodes and ExchangeRates
// follow Totals in that order, and VatReport comes after AccountCard. So 110 ends with AccountCard
// and VatReport, while 120 ends with AccountCard.
void TestContDoppia::tableSets_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("budget");
    QTest::addColumn<Ids>("expected");
    QTest::newRow("100") << 100 << false
                         << Ids{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Totals,
                                kiv::tab::AccountCard};
    QTest::newRow("100 budget") << 100 << true
                                << Ids{kiv::tab::Budget, kiv::tab::Accounts, kiv::tab::Transactions,
                                       kiv::tab::Totals, kiv::tab::AccountCard};
    QTest::newRow("110") << 110 << false
                         << Ids{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Totals,
                                kiv::tab::VatCodes, kiv::tab::AccountCard,  kiv::tab::VatReport};
    QTest::newRow("120") << 120 << false
                         << Ids{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Totals,
                                kiv::tab::ExchangeRates, kiv::tab::AccountCard};
    QTest::newRow("130") << 130 << false
                         << Ids{kiv::tab::Accounts, kiv::tab::Transactions,  kiv::tab::Totals,
                                kiv::tab::VatCodes, kiv::tab::ExchangeRates, kiv::tab::AccountCard,
                                kiv::tab::VatReport};
    // The fullest set, with eight tables: the four of kind 100, the two for VAT, the one for
    // currencies and the Budget.
    QTest::newRow("130 budget") << 130 << true
                                << Ids{kiv::tab::Budget,       kiv::tab::Accounts,
                                       kiv::tab::Transactions, kiv::tab::Totals,
                                       kiv::tab::VatCodes,     kiv::tab::ExchangeRates,
                                       kiv::tab::AccountCard,  kiv::tab::VatReport};
    QTest::newRow("140 as 120") << 140 << false
                                << Ids{kiv::tab::Accounts, kiv::tab::Transactions, kiv::tab::Totals,
                                       kiv::tab::ExchangeRates, kiv::tab::AccountCard};
    QTest::newRow("150 as 130") << 150 << false
                                << Ids{kiv::tab::Accounts,      kiv::tab::Transactions,
                                       kiv::tab::Totals,        kiv::tab::VatCodes,
                                       kiv::tab::ExchangeRates, kiv::tab::AccountCard,
                                       kiv::tab::VatReport};
}

// First compares the tables with the expected list, then the logic's own table pointers with what
// the document finds by id.
void TestContDoppia::tableSets()
{
    QFETCH(int, number);
    QFETCH(bool, budget);
    QFETCH(Ids, expected);
    NewDocument file(Params(number, budget));
    QVERIFY(file.Logic());
    QCOMPARE(TableIds(file.document), expected);

    // The references of the logic point at the document's own tables.
    ContDoppia *logic = file.Logic();
    // All eight pointers are compared in each row, including those of tables the kind does not
    // have: there too the logic and the document have to give the same answer.
    QCOMPARE(logic->GetTabConti(), file.document->GetTabDati(kiv::tab::Accounts));
    QCOMPARE(logic->GetTabMovimenti(), file.document->GetTabDati(kiv::tab::Transactions));
    QCOMPARE(logic->GetTabTotali(), file.document->GetTabDati(kiv::tab::Totals));
    QCOMPARE(logic->GetTabSchedaConto(), file.document->GetTabDati(kiv::tab::AccountCard));
    QCOMPARE(logic->GetTabBudget(), file.document->GetTabDati(kiv::tab::Budget));
    QCOMPARE(logic->GetTabCodiciIva(), file.document->GetTabDati(kiv::tab::VatCodes));
    QCOMPARE(logic->GetTabCambi(), file.document->GetTabDati(kiv::tab::ExchangeRates));
    QCOMPARE(logic->GetTabRiassuntoIva(), file.document->GetTabDati(kiv::tab::VatReport));
    // Attaching once more to a complete document succeeds; attachRequiresTables() covers the case
    // where a table is gone.
    QVERIFY(logic->AttachDataUnits());
}

// The rows of Totals are made with the file and carry the group structure the accounts are summed
// in, so their order, texts and links are all fixed here.
void TestContDoppia::totalsRows()
{
    NewDocument file(Params(100));
    QVERIFY(file.Logic());
    KDTabDati *totals = file.document->GetTabDati(kiv::tab::Totals);
    QVERIFY(totals);

    // One expected row: its own group, its text and the group it is added into.
    struct Expected
    {
        const char *group;
        const char *description;
        const char *gr;
    };
    // Gr names the Group of another row: "1" and "2" go into "01", "3" and "4" into "02", and "01"
    // and "02" both into "00", whose own Gr is empty. Groups "5" to "9" are added into nothing and
    // stand alone.
    const Expected expected[] = {
        {"1", "Total Assets", "01"},
        {"2", "Total Liabilities", "01"},
        {"01", "Net Profit(+) Loss(-) from Balance Sheet", "00"},
        {"3", "Total Expenses", "02"},
        {"4", "Total Revenue", "02"},
        {"02", "Loss(+)  Profit(-) from Profit & Loss Statement", "00"},
        {"00", "Difference should be = 0 (or empty)", ""},
        {"5", "Total off balance sheet: Assets", ""},
        {"6", "Total off balance sheet: Liabilities", ""},
        {"7", "Total class 7", ""},
        {"8", "Total class 8", ""},
        {"9", "Total class 9", ""},
    };
    // Checked before the loop, which reads exactly 12 rows by index.
    QCOMPARE(totals->GetRowCount(), 12);
    // The values are gathered in lists and compared afterwards, so that a failure tells the index
    // of the first row that differs.
    QStringList groups, descriptions, grs, keep, expectedGroups, expectedDescriptions, expectedGrs;
    QVector<int> styles;
    for (int i = 0; i < 12; ++i) {
        const TipoRiga &row = totals->GetRighe().At(i);
        groups << row.GetCampo(Totals::Group);
        descriptions << row.GetCampo(Totals::Description);
        grs << row.GetCampo(Totals::Gr);
        // Three cells are joined so that one comparison checks all of them: the flag "1" with two
        // empty amounts gives "1", while an opening of "0.00" would already give "10.00".
        keep << row.GetCampo(Totals::ReportKeepRows) + row.GetCampo(Totals::Opening) +
                    row.GetCampo(Totals::Balance);
        styles << row.GetStile();
        expectedGroups << QLatin1String(expected[i].group);
        expectedDescriptions << QLatin1String(expected[i].description);
        expectedGrs << QLatin1String(expected[i].gr);
    }
    QCOMPARE(groups, expectedGroups);
    QCOMPARE(descriptions, expectedDescriptions);
    QCOMPARE(grs, expectedGrs);
    // "Keep rows" on every row, and no amounts yet.
    QCOMPARE(keep, QStringList(QVector<QString>(12, QStringLiteral("1")).toList()));
    // Default size with the bold bit.
    QCOMPARE(styles, QVector<int>(12, 1024));

    // The group is the table's key: each group is found at its row.
    int found = -1;
    // Keys are compared as text: "02" is found at index 5 and is not taken for "2", which stands
    // at index 1.
    QVERIFY(totals->FindRiga(Totals::Group, QStringLiteral("02"), found));
    QCOMPARE(found, 5);
    QVERIFY(totals->FindRiga(Totals::Group, QStringLiteral("9"), found));
    QCOMPARE(found, 11);
    QCOMPARE(totals->GetKeyColumn2(), Totals::Group);

    // Fixed rows: the user can neither add nor delete one.
    QVERIFY(totals->IsProtected());
    // The protection is tried from both sides: adding an empty row is refused, deleting reports 0
    // rows, and the count afterwards shows that neither call changed the table.
    QVERIFY(!totals->AppendEmptyRowUndo(nullptr, -1));
    QCOMPARE(file.document->DeleteRows(totals, 0, 1, false), 0);
    QCOMPARE(totals->GetRowCount(), 12);
}

// Uses kind 130 with the budget option, since that file has all the tables listed below, and
// compares the fixed properties each of them gets on creation.
void TestContDoppia::tableProperties()
{
    NewDocument file(Params(130, true));
    QVERIFY(file.Logic());
    // The short names stand for these getters: number for GetDisplayGroup(), mode for
    // GetHeaderLines(), rows for GetRowCount() and rowsStored for IsPersistentRows().
    struct Expected
    {
        int id;
        const char *name;
        int number;
        int mode;
        int rows;
        bool rowsStored;
    };
    // Most tables start with one row. Totals has its 12 fixed rows, and the account card starts
    // empty: it is the one table here whose rows are not stored.
    const Expected expected[] = {
        {kiv::tab::Accounts, "Accounts", 1, 2, 1, true},
        {kiv::tab::Transactions, "Transactions", 3, 1, 1, true},
        {kiv::tab::Budget, "Budget", 4, 1, 1, true},
        {kiv::tab::Totals, "Totals", 5, 2, 12, true},
        {kiv::tab::ExchangeRates, "ExchangeRates", 7, 2, 1, true},
        {kiv::tab::AccountCard, "AccountCard", 8, 2, 0, false},
    };
    for (const Expected &e : expected) {
        const KDTabDati *table = file.document->GetTabDati(e.id);
        QVERIFY2(table, QByteArray::number(e.id).constData());
        // Each value is prefixed with the table's id, so that a failure names the table.
        const QString where = QString::number(e.id) + QLatin1Char(':');
        QCOMPARE(where + table->GetXmlName(), where + QLatin1String(e.name));
        // Both sides become text so that the prefix can go in front; with the prefix, a wrong
        // number of the table with id 5 would read as "5:3" against "5:4".
        QCOMPARE(where + QString::number(table->GetDisplayGroup()),
                 where + QString::number(e.number));
        QCOMPARE(where + QString::number(table->GetStruttura().GetHeaderLines()),
                 where + QString::number(e.mode));
        QCOMPARE(where + QString::number(table->GetRowCount()), where + QString::number(e.rows));
        // The flag is printed as 1 or 0. Stored rows and a stored table are two things: the
        // account card is kept in the file by the check below, only without its rows.
        QCOMPARE(where + QString::number(table->IsPersistentRows()),
                 where + QString::number(e.rowsStored));
        QCOMPARE(where + QString::number(table->IsPersistent()), where + QStringLiteral("1"));
        QCOMPARE(where + QString::number(table->GetStruttura().GetCurrentView()),
                 where + QStringLiteral("1"));
    }
    // The key column is what a lookup of a single row goes by: the account in Accounts and the
    // currency in ExchangeRates, as the group is in Totals.
    QCOMPARE(file.document->GetTabDati(kiv::tab::Accounts)->GetKeyColumn2(), Accounts::Account);
    QCOMPARE(file.document->GetTabDati(kiv::tab::ExchangeRates)->GetKeyColumn2(),
             ExchangeRates::Currency);
    // The card holds the id of the table its movements come from.
    QCOMPARE(file.document->GetTabDati(kiv::tab::AccountCard)->GetFirstInteger(),
             kiv::tab::Transactions);

    // Without currencies the account card keeps the default mode.
    NewDocument plain(Params(100));
    QCOMPARE(plain.document->GetTabDati(kiv::tab::AccountCard)->GetStruttura().GetHeaderLines(), 1);
}

// Both kinds are listed in full, since a column in the wrong place is as much an error as a
// missing one. Kind 130 adds the VAT columns after Disable, the currency columns around the base
// amounts and the second-currency block before Budget.
void TestContDoppia::accountsColumns_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Ids>("expected");
    // The three leading columns are the same for both kinds, and the rest of each list is appended
    // to them.
    const Ids base{Accounts::Index, Accounts::SysCod, Accounts::Section};
    QTest::newRow("100") << 100 << base + Ids{Accounts::Group,        Accounts::Account,
                                              Accounts::Description,  Accounts::Disable,
                                              Accounts::VatNumber,    Accounts::FiscalNumber,
                                              Accounts::BClass,       Accounts::Gr,
                                              Accounts::Gr1,          Accounts::Gr2,
                                              Accounts::Opening,      Accounts::Debit,
                                              Accounts::Credit,       Accounts::Balance,
                                              Accounts::Budget,       Accounts::BudgetDifference,
                                              Accounts::Prior,        Accounts::PriorDifference,
                                              Accounts::PeriodBegin,  Accounts::PeriodDebit,
                                              Accounts::PeriodCredit, Accounts::PeriodTotal,
                                              Accounts::PeriodEnd};
    QTest::newRow("130") << 130
                         << base + Ids{Accounts::Group,
                                       Accounts::Account,
                                       Accounts::Description,
                                       Accounts::Disable,
                                       Accounts::VatCode,
                                       Accounts::GrVat,
                                       Accounts::VatNumber,
                                       Accounts::FiscalNumber,
                                       Accounts::BClass,
                                       Accounts::Gr,
                                       Accounts::Gr1,
                                       Accounts::Gr2,
                                       Accounts::Currency,
                                       Accounts::OpeningCurrency,
                                       Accounts::Opening,
                                       Accounts::Debit,
                                       Accounts::Credit,
                                       Accounts::DebitCurrency,
                                       Accounts::CreditCurrency,
                                       Accounts::BalanceCurrency,
                                       Accounts::Balance,
                                       Accounts::BalanceCalculated,
                                       Accounts::ExchangeDifference,
                                       Accounts::OpeningCurrency2,
                                       Accounts::DebitCurrency2,
                                       Accounts::CreditCurrency2,
                                       Accounts::BalanceCurrency2,
                                       Accounts::BalanceCalculatedCurrency2,
                                       Accounts::Budget,
                                       Accounts::BudgetDifference,
                                       Accounts::Prior,
                                       Accounts::PriorDifference,
                                       Accounts::PeriodBegin,
                                       Accounts::PeriodDebit,
                                       Accounts::PeriodCredit,
                                       Accounts::PeriodTotal,
                                       Accounts::PeriodEnd};
}

// Compares the whole column list first, then samples the properties of single columns that differ
// by kind or limit what the user can type.
void TestContDoppia::accountsColumns()
{
    QFETCH(int, number);
    QFETCH(Ids, expected);
    NewDocument file(Params(number));
    QVERIFY(file.Logic());
    const KDTabDati *accounts = file.document->GetTabDati(kiv::tab::Accounts);
    QCOMPARE(ColumnIds(accounts->GetStruttura().GetColonne()), expected);

    // Only a file without currencies lets the user type the opening in base currency.
    const bool multi = number == 130;
    // In kind 130 the base-currency opening is closed to the user; in kind 100 it is open, as
    // there is no other opening column.
    QCOMPARE(Column(accounts, Accounts::Opening).SystemProtected, multi);
    if (multi) {
        // With currencies the opening is typed in the account's own currency instead, so this
        // column has to stay open where the base one is closed.
        QCOMPARE(Column(accounts, Accounts::OpeningCurrency).SystemProtected, false);
        QCOMPARE(Column(accounts, Accounts::OpeningCurrency).DatoCampo.Datatype,
                 int(TipoDatoCampo::Amount));
    }
    const TipoDefCampo bclass = Column(accounts, Accounts::BClass);
    // A class is a single character, which fits the class digits used as groups in Totals.
    QCOMPARE(bclass.DatoCampo.MaxLength, 1);
    QCOMPARE(bclass.DatoCampo.AllCaps, true);
    QCOMPARE(bclass.Alignment, 2);
    QCOMPARE(bclass.Header1, QStringLiteral("BClass"));
    QCOMPARE(Column(accounts, Accounts::Debit).Header1, QStringLiteral("Debit"));
    QCOMPARE(Column(accounts, Accounts::Debit).Description,
             QStringLiteral("Total debit transactions"));
    const TipoDefCampo disable = Column(accounts, Accounts::Disable);
    // The limits are kept as text, so the range 0 to 2 is compared as strings and not as numbers.
    QCOMPARE(disable.DatoCampo.MinValue, QStringLiteral("0"));
    QCOMPARE(disable.DatoCampo.MaxValue, QStringLiteral("2"));
    QCOMPARE(disable.Visible, false);
    // The two decimals come from decimaliImporti in Params(): amount columns follow the decimals
    // chosen for the file.
    QCOMPARE(Column(accounts, Accounts::Balance).DatoCampo.Rounding.decimals, 2);
}

// Kind 130 with address columns gives the longest list of views. For several of them the test
// compares exactly which columns are visible, so a column shown by mistake fails as well as one
// that is hidden.
void TestContDoppia::accountsViews()
{
    NewDocument file(Params(130, false, true));
    QVERIFY(file.Logic());
    const KDTabDati *accounts = file.document->GetTabDati(kiv::tab::Accounts);
    // The order is the one in which the views are kept, not the order of their numbers: 17 and 19
    // stand before 13, and 21, which shows the address columns, is last.
    QCOMPARE(ViewNumbers(accounts->GetStruttura()), (Ids{1, 12, 17, 19, 13, 14, 18, 16, 21}));
    QVERIFY(View(accounts, 1).GetDefCampoById(Accounts::Section).Visible);
    QCOMPARE(VisibleIds(View(accounts, 12)),
             (Ids{Accounts::Account, Accounts::Description, Accounts::Opening, Accounts::Debit,
                  Accounts::Credit, Accounts::Balance}));
    // Sets the balance in the account's currency beside the booked and the calculated balance in
    // base currency, with the difference between them as the last column.
    QCOMPARE(VisibleIds(View(accounts, 17)),
             (Ids{Accounts::Account, Accounts::Description, Accounts::Currency,
                  Accounts::BalanceCurrency, Accounts::Balance, Accounts::BalanceCalculated,
                  Accounts::ExchangeDifference}));
    // The same kind of table for the second currency, from opening to calculated balance; it has
    // no base-currency amount in it.
    QCOMPARE(VisibleIds(View(accounts, 19)),
             (Ids{Accounts::Account, Accounts::Description, Accounts::OpeningCurrency2,
                  Accounts::DebitCurrency2, Accounts::CreditCurrency2, Accounts::BalanceCurrency2,
                  Accounts::BalanceCalculatedCurrency2}));
    QCOMPARE(VisibleIds(View(accounts, 18)),
             (Ids{Accounts::Account, Accounts::Description, Accounts::Disable, Accounts::VatCode,
                  Accounts::GrVat, Accounts::VatNumber, Accounts::FiscalNumber}));
    // Kept in a variable because several checks read it; it is a copy, so the base view looked up
    // below is independent of it.
    const StruVista print = View(accounts, 16);
    QCOMPARE(VisibleIds(print),
             (Ids{Accounts::Group, Accounts::Account, Accounts::Description, Accounts::Balance}));
    // Visible and printed are separate settings: Group is among the visible columns of this view
    // and yet left out of the printed page.
    QCOMPARE(print.GetDefCampoById(Accounts::Group).ExcludeFromPrint, true);
    QCOMPARE(print.GetDefCampoById(Accounts::Description).Width, 900);
    QCOMPARE(print.GetDefCampoById(Accounts::Balance).Width, 320);
    // The print view's widths belong to that view alone.
    QCOMPARE(View(accounts, 1).GetDefCampoById(Accounts::Description).Width, 600);
    // The address columns follow the account columns.
    QCOMPARE(ColumnIds(accounts->GetStruttura().GetColonne()).last(), Accounts::Notes);
    // The address columns belong to this view, which in turn hides the amounts.
    QVERIFY(View(accounts, 21).GetDefCampoById(Accounts::Town).Visible);
    QVERIFY(!View(accounts, 21).GetDefCampoById(Accounts::Balance).Visible);
}

// The Budget table is made like Transactions, but with columns of its own for the end date and the
// repetition and without the lock columns. Each difference is checked in both tables.
void TestContDoppia::budgetColumns()
{
    NewDocument file(Params(100, true));
    QVERIFY(file.Logic());
    const KDTabDati *budget = file.document->GetTabDati(kiv::tab::Budget);
    const KDTabDati *transactions = file.document->GetTabDati(kiv::tab::Transactions);
    const StruVista &columns = budget->GetStruttura().GetColonne();
    QVERIFY(columns.HasColumn(Budget::DateEnd));
    QVERIFY(columns.HasColumn(Budget::Repeat));
    // Each lock column has to be missing in the budget and present in the transactions; the second
    // half keeps the first from passing merely because an id exists nowhere. The id is the
    // message, as the loop would hide which one failed.
    for (int lock :
         {Budget::LockNumber, Budget::LockProgressive, Budget::LockAmount, Budget::LockLine}) {
        QVERIFY2(!columns.HasColumn(lock), QByteArray::number(lock).constData());
        QVERIFY2(transactions->GetStruttura().GetColonne().HasColumn(lock),
                 QByteArray::number(lock).constData());
    }
    QVERIFY(!transactions->GetStruttura().GetColonne().HasColumn(Budget::DateEnd));
    // The Lock view has nothing to show in the budget: it shows what the base view shows.
    QCOMPARE(VisibleIds(View(budget, 13)), VisibleIds(View(budget, 1)));
    // View 13 is still listed for the budget, though its lock columns are gone; the comparison
    // above settles what it shows.
    QCOMPARE(ViewNumbers(budget->GetStruttura()), (Ids{1, 15, 12, 13}));
    // For the transactions the Lock view does its work: it shows a column that the base view keeps
    // hidden.
    QVERIFY(View(transactions, 13).GetDefCampoById(Transactions::LockProgressive).Visible);
    QVERIFY(!View(transactions, 1).GetDefCampoById(Transactions::LockProgressive).Visible);
}

// The columns depend on the option alone: both files are of kind 100, and only the one with option
// 3 set reports them.
void TestContDoppia::datevColumnsWithOption()
{
    NewDocument plain(Params(100));
    QVERIFY(plain.Logic());
    QVERIFY(!plain.Logic()->HasDatevColumns());

    // Params() sets only the options for budget and address, so this one is added to the returned
    // object before the file is created.
    ParametriNuovoFile params = Params(100);
    params.SetOpzione(3, 1); // with DATEV columns
    NewDocument file(params);
    QVERIFY(file.Logic());
    QVERIFY(file.Logic()->HasDatevColumns());
}

// The order of the transaction columns is checked in blocks found by their first column, so
// columns in between that are not named here can change without breaking the test.
void TestContDoppia::transactionsColumns()
{
    NewDocument file(Params(130));
    QVERIFY(file.Logic());
    const KDTabDati *transactions = file.document->GetTabDati(kiv::tab::Transactions);
    const Ids ids = ColumnIds(transactions->GetStruttura().GetColonne());
    const int debit = ids.indexOf(Transactions::AccountDebit);
    // Also makes the next lines meaningful: indexOf() gives -1 for a missing column, and -1 cannot
    // be greater than a position that is itself -1 or more.
    QVERIFY(debit > ids.indexOf(Transactions::Notes));
    // Nine columns in a row: both accounts with their descriptions, then the amount in currency,
    // the rate with its parts and the base amount. The VAT code has to stand directly behind them,
    // at debit + 9.
    QCOMPARE(ids.mid(debit, 9), (Ids{Transactions::AccountDebit, Transactions::AccountDebitDes,
                                     Transactions::AccountCredit, Transactions::AccountCreditDes,
                                     Transactions::AmountCurrency, Transactions::ExchangeCurrency,
                                     Transactions::ExchangeRate, Transactions::ExchangeMultiplier,
                                     Transactions::Amount}));
    // VAT, then cost centres, expiry and lock.
    QCOMPARE(ids.at(debit + 9), Transactions::VatCode);
    QCOMPARE(ids.mid(ids.indexOf(Transactions::Cc1), 6),
             (Ids{Transactions::Cc1, Transactions::Cc1Des, Transactions::Cc2, Transactions::Cc2Des,
                  Transactions::Cc3, Transactions::Cc3Des}));
    // Runs from the expiry date to the end of the list, so it also proves that nothing follows the
    // lock columns.
    QCOMPARE(
        ids.mid(ids.indexOf(Transactions::DateExpiration)),
        (Ids{Transactions::DateExpiration, Transactions::DatePayment, Transactions::LockNumber,
             Transactions::LockAmount, Transactions::LockProgressive, Transactions::LockLine}));

    const TipoDefCampo rate = Column(transactions, Transactions::ExchangeRate);
    QCOMPARE(rate.DatoCampo.Datatype, int(TipoDatoCampo::Number));
    // A rate keeps more than it shows: 12 decimals in the value, 6 in the display format. Rounding
    // the value to the format would change the converted amounts.
    QCOMPARE(rate.DatoCampo.Decimals(), 12);
    QCOMPARE(rate.DatoCampo.MinValue, QStringLiteral("0"));
    QCOMPARE(rate.Format, QStringLiteral("0.000000"));
    QCOMPARE(rate.Width, 220);
    // The multiplier is hidden and closed to the user, but it has to exist beside the rate.
    const TipoDefCampo multiplier = Column(transactions, Transactions::ExchangeMultiplier);
    QCOMPARE(multiplier.Visible, false);
    QCOMPARE(multiplier.SystemProtected, true);
    QCOMPARE(multiplier.Format, QStringLiteral("0.00"));
    const TipoDefCampo currency = Column(transactions, Transactions::ExchangeCurrency);
    QCOMPARE(currency.Alignment, 2);
    QCOMPARE(currency.DatoCampo.AllCaps, true);
    // The blank at the end is part of the header text, and the comparison is exact.
    QCOMPARE(Column(transactions, Transactions::AccountDebit).Header1,
             QStringLiteral("Debit A/C "));
    QCOMPARE(Column(transactions, Transactions::AccountDebit).Description,
             QStringLiteral("Debit account"));
    // The description beside an account number is not typed by the user, so its column is closed.
    QCOMPARE(Column(transactions, Transactions::AccountDebitDes).SystemProtected, true);
    // Amounts have zero as their lower limit: which account is debited and which credited is told
    // by the two account columns, not by a sign.
    QCOMPARE(Column(transactions, Transactions::Amount).DatoCampo.MinValue, QStringLiteral("0"));
    QCOMPARE(Column(transactions, Transactions::Amount).DatoCampo.Datatype,
             int(TipoDatoCampo::Amount));

    // Without currencies there are no currency columns.
    NewDocument plain(Params(100));
    const StruVista &columns =
        plain.document->GetTabDati(kiv::tab::Transactions)->GetStruttura().GetColonne();
    // The VAT code is in the list as well, because kind 100 has neither currencies nor VAT.
    for (int id :
         {Transactions::ExchangeCurrency, Transactions::AmountCurrency, Transactions::ExchangeRate,
          Transactions::ExchangeMultiplier, Transactions::VatCode})
        QVERIFY2(!columns.HasColumn(id), QByteArray::number(id).constData());
}

// Covers the columns and views of Totals, while totalsRows() covers its contents. The list is that
// of kind 100, which has no currency columns.
void TestContDoppia::totalsColumns()
{
    NewDocument file(Params(100));
    QVERIFY(file.Logic());
    const KDTabDati *totals = file.document->GetTabDati(kiv::tab::Totals);
    QCOMPARE(ColumnIds(totals->GetStruttura().GetColonne()),
             (Ids{Totals::Index, Totals::SysCod, Totals::Section, Totals::Group,
                  Totals::Description, Totals::Gr, Totals::Opening, Totals::Balance,
                  Totals::ReportTotalsOnly, Totals::ReportKeepRows, Totals::ReportWithMovements}));
    // The group is the key of the table and the target of the Gr links, so the user cannot change
    // it.
    const TipoDefCampo group = Column(totals, Totals::Group);
    QCOMPARE(group.Header1, QStringLiteral("Group"));
    QCOMPARE(group.SystemProtected, true);
    QCOMPARE(group.DatoCampo.AllCaps, true);
    QCOMPARE(group.Width, 150);
    // In contrast to the group, the text of a total may be edited: nothing looks a row up by it.
    QCOMPARE(Column(totals, Totals::Description).SystemProtected, false);
    QCOMPARE(Column(totals, Totals::Description).Width, 800);
    QCOMPARE(Column(totals, Totals::Gr).Alignment, 2);
    // The three report flags are yes/no columns that are hidden by default without being system
    // columns, so a view can show them, as view 12 does.
    for (int id : {Totals::ReportTotalsOnly, Totals::ReportKeepRows, Totals::ReportWithMovements}) {
        const TipoDefCampo flag = Column(totals, id);
        QCOMPARE(flag.DatoCampo.Datatype, int(TipoDatoCampo::TrueFalse));
        QVERIFY2(!flag.System && !flag.Visible, QByteArray::number(id).constData());
    }
    QCOMPARE(ViewNumbers(totals->GetStruttura()), (Ids{1, 12}));
    // Shows everything except the three leading internal columns, which makes it the place where
    // the report flags can be seen.
    QCOMPARE(VisibleIds(View(totals, 12)),
             (Ids{Totals::Group, Totals::Description, Totals::Gr, Totals::Opening, Totals::Balance,
                  Totals::ReportTotalsOnly, Totals::ReportKeepRows, Totals::ReportWithMovements}));
}

// Views of the exchange rates, the transactions and the VAT report, in a file of kind 130 because
// it has all three tables.
void TestContDoppia::otherViews()
{
    NewDocument file(Params(130));
    QVERIFY(file.Logic());
    const KDTabDati *rates = file.document->GetTabDati(kiv::tab::ExchangeRates);
    QCOMPARE(ViewNumbers(rates->GetStruttura()), (Ids{1, 13, 12}));
    // The date of a rate is hidden in the base view and shown in view 13, so the two differ in
    // whether rates are seen by date.
    QVERIFY(!View(rates, 1).GetDefCampoById(ExchangeRates::Date).Visible);
    QVERIFY(View(rates, 13).GetDefCampoById(ExchangeRates::Date).Visible);
    // The view with number 12 has to show the limits, the fixed flag and the decimals along with
    // the date; the id in the message names the column that is missing.
    for (int id : {ExchangeRates::IsFixed, ExchangeRates::RateMin, ExchangeRates::RateMax,
                   ExchangeRates::Date, ExchangeRates::DecimalPoints})
        QVERIFY2(View(rates, 12).GetDefCampoById(id).Visible, QByteArray::number(id).constData());

    const KDTabDati *transactions = file.document->GetTabDati(kiv::tab::Transactions);
    QCOMPARE(ViewNumbers(transactions->GetStruttura()), (Ids{1, 14, 15, 12, 13}));
    // The base view shows the VAT code and rate; the complete VAT view the VAT amount too.
    QVERIFY(View(transactions, 1).GetDefCampoById(Transactions::VatCode).Visible);
    QVERIFY(!View(transactions, 1).GetDefCampoById(Transactions::VatAmount).Visible);
    QVERIFY(View(transactions, 14).GetDefCampoById(Transactions::VatAmount).Visible);
    // Page settings belong to the view: the wide VAT view is printed in landscape.
    QCOMPARE(View(transactions, 14).DatiStampa.stampaOrizzontale, true);
    QVERIFY(View(transactions, 15).GetDefCampoById(Transactions::Cc2).Visible);
    QVERIFY(View(transactions, 12).GetDefCampoById(Transactions::DateExpiration).Visible);

    // The VAT report is built on the transaction columns without accounts and amounts.
    const KDTabDati *report = file.document->GetTabDati(kiv::tab::VatReport);
    const StruVista &reportColumns = report->GetStruttura().GetColonne();
    // These are asked of view 1 of the report: the transaction columns stay hidden there, while
    // the checks below look at the table's column list, where the report's own columns are added.
    for (int id :
         {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount,
          Transactions::ExchangeCurrency, Transactions::AmountCurrency, Transactions::ExchangeRate})
        QVERIFY2(!View(report, 1).GetDefCampoById(id).Visible, QByteArray::number(id).constData());
    QVERIFY(reportColumns.HasColumn(VatReport::VatDue));
    QVERIFY(reportColumns.HasColumn(Transactions::Date));
}

// Imports rows into an accounts table that already has one account and one group, and checks which
// rows arrive and that the existing ones are left as they were.
void TestContDoppia::mergeIntoAccounts()
{
    NewDocument file(Params(100));
    QVERIFY(file.Logic());
    KDTabDati *accounts = file.document->GetTabDati(kiv::tab::Accounts);
    // Neither of the two own rows gets a description. That is what lets the last check notice an
    // overwritten row.
    ListaRighe own;
    TipoRiga account;
    account.SetCampo(Accounts::Account, QStringLiteral("1000"));
    own.AppendRiga(account, true);
    TipoRiga group;
    group.SetCampo(Accounts::Group, QStringLiteral("G1"));
    own.AppendRiga(group, true);
    // Replaces the rows the table had, including the empty one a new file starts with, so the
    // count begins at two.
    accounts->SetRighe(own);

    // A duplicate account and a row with an existing group are dropped; a new account and a
    // row with neither come in.
    KDTabDati incoming(file.document, kiv::tab::Accounts);
    // The first two incoming rows repeat a key of the own rows and carry a telling description;
    // the third has an account number that is not there yet.
    ListaRighe rows;
    TipoRiga duplicate;
    duplicate.SetCampo(Accounts::Account, QStringLiteral("1000"));
    duplicate.SetCampo(Accounts::Description, QStringLiteral("duplicate"));
    rows.AppendRiga(duplicate, true);
    TipoRiga sameGroup;
    sameGroup.SetCampo(Accounts::Group, QStringLiteral("G1"));
    sameGroup.SetCampo(Accounts::Description, QStringLiteral("same group"));
    rows.AppendRiga(sameGroup, true);
    TipoRiga fresh;
    fresh.SetCampo(Accounts::Account, QStringLiteral("2000"));
    fresh.SetCampo(Accounts::Description, QStringLiteral("new"));
    rows.AppendRiga(fresh, true);
    incoming.SetRighe(rows);
    // Dropping duplicates is no failure: the import returns true though two of the three rows are
    // left out.
    QVERIFY(accounts->ImportDataUnit(&incoming, false));

    QStringList descriptions;
    for (int row = 0; row < accounts->GetRowCount(); ++row)
        descriptions << accounts->GetRighe().At(row).GetCampo(Accounts::Description);
    // The two empty texts are the own rows, still without "duplicate" or "same group"; the third
    // is the new account, added at the end.
    QCOMPARE(descriptions, (QStringList{QString(), QString(), QStringLiteral("new")}));
}

// The inserted columns are those the card has beyond the transactions. Kind 100 needs five; kind
// 130 adds debit, credit and balance once for the account's currency and once for the second
// currency, eleven in all.
void TestContDoppia::accountCardColumns_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Ids>("inserted");
    QTest::addColumn<Ids>("views");
    QTest::newRow("100") << 100
                         << Ids{AccountCard::ContraAccount, AccountCard::ContraAccountDes,
                                AccountCard::Debit, AccountCard::Credit, AccountCard::Balance}
                         << Ids{1, 15, 12};
    QTest::newRow("130") << 130 << Ids{AccountCard::ContraAccount,
                                       AccountCard::ContraAccountDes,
                                       AccountCard::Debit,
                                       AccountCard::Credit,
                                       AccountCard::Balance,
                                       AccountCard::DebitCurrency,
                                       AccountCard::CreditCurrency,
                                       AccountCard::BalanceCurrency,
                                       AccountCard::DebitCurrency2,
                                       AccountCard::CreditCurrency2,
                                       AccountCard::BalanceCurrency2}
                         << Ids{1, 16, 17, 18, 14, 15, 12};
}

// The card is built on the transaction columns with a block of its own placed after Notes. The
// test checks where the block stands, that the user cannot type in it and that the Transactions
// table is not changed by it.
void TestContDoppia::accountCardColumns()
{
    QFETCH(int, number);
    QFETCH(Ids, inserted);
    QFETCH(Ids, views);
    NewDocument file(Params(number));
    QVERIFY(file.Logic());
    const KDTabDati *card = file.document->GetTabDati(kiv::tab::AccountCard);
    const Ids ids = ColumnIds(card->GetStruttura().GetColonne());
    // The anchor for the positions below; the check for more than 0 also rules out the -1 of a
    // missing column.
    const int notes = ids.indexOf(AccountCard::Notes);
    QVERIFY(notes > 0);
    // Taken by the length of the expected list, so the same line serves both kinds: 5 columns for
    // 100 and 11 for 130.
    QCOMPARE(ids.mid(notes + 1, inserted.size()), inserted);
    // The accounts and the cost centres come after the inserted columns.
    QCOMPARE(ids.at(notes + 1 + inserted.size()), AccountCard::AccountDebit);
    // The last inserted column is at notes + size, so a greater index means that the cost centres
    // start behind the whole block.
    QVERIFY(ids.indexOf(AccountCard::Cc1) > notes + inserted.size());
    for (int id : inserted)
        QVERIFY2(Column(card, id).SystemProtected, QByteArray::number(id).constData());
    // The card uses the column ids of Transactions. The accounts and the amount are still in its
    // structure but hidden, since debit, credit and contra account take their place on a card.
    for (int id : {Transactions::AccountDebit, Transactions::AccountCredit, Transactions::Amount})
        QVERIFY2(!Column(card, id).Visible, QByteArray::number(id).constData());
    // Kind 130 puts 16, 17, 18 and 14 between the first view and 15; the views shared with kind
    // 100 keep their order.
    QCOMPARE(ViewNumbers(card->GetStruttura()), views);
    QCOMPARE(Column(card, AccountCard::ContraAccount).Width, 150);
    QCOMPARE(Column(card, AccountCard::Debit).Width, 220);
    // The transactions keep their own columns.
    QVERIFY(!file.document->GetTabDati(kiv::tab::Transactions)
                 ->GetStruttura()
                 .GetColonne()
                 .HasColumn(AccountCard::ContraAccount));
}

// Each row names one table to remove, where 0 stands for none. A table is only required if the
// kind or an option asks for it, so the rows for VAT, currencies and budget use a file that has
// that feature.
void TestContDoppia::attachRequiresTables_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("budget");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("attached");
    QTest::newRow("nothing removed") << 130 << true << 0 << true;
    QTest::newRow("Totals") << 100 << false << kiv::tab::Totals << false;
    QTest::newRow("Accounts") << 100 << false << kiv::tab::Accounts << false;
    QTest::newRow("Transactions") << 100 << false << kiv::tab::Transactions << false;
    QTest::newRow("AccountCard") << 100 << false << kiv::tab::AccountCard << false;
    QTest::newRow("VatReport with VAT") << 110 << false << kiv::tab::VatReport << false;
    QTest::newRow("VatCodes with VAT") << 110 << false << kiv::tab::VatCodes << false;
    QTest::newRow("Budget with the option") << 100 << true << kiv::tab::Budget << false;
    QTest::newRow("ExchangeRates with currencies")
        << 120 << false << kiv::tab::ExchangeRates << false;
    // Kind 140 has currencies just as 120 does, so it needs the same table.
    QTest::newRow("ExchangeRates of 140") << 140 << false << kiv::tab::ExchangeRates << false;
}

// Starts from a complete new file, takes one table out and attaches the logic again: a single
// missing table is enough to make AttachDataUnits() return false.
void TestContDoppia::attachRequiresTables()
{
    QFETCH(int, number);
    QFETCH(bool, budget);
    QFETCH(int, removed);
    QFETCH(bool, attached);
    NewDocument file(Params(number, budget));
    QVERIFY(file.Logic());
    // The check on the removal matters: if it failed unnoticed, a row expecting false would blame
    // the attaching.
    if (removed)
        QVERIFY(file.document->RemoveDataUnit(file.document->GetTabDati(removed)));
    QCOMPARE(file.Logic()->AttachDataUnits(), attached);
}

// From the plainest file to the fullest: kind 100 without options, VAT with a budget, and
// currencies with VAT, budget and address columns.
void TestContDoppia::savedAndOpenedAgain_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("budget");
    QTest::addColumn<bool>("address");
    QTest::newRow("100") << 100 << false << false;
    QTest::newRow("110 budget") << 110 << true << false;
    QTest::newRow("130 budget address") << 130 << true << true;
}

// Records what a new file looks like, saves and closes it, opens the file and compares table by
// table. It has to be loaded as the same kind, with the same tables in the same order.
void TestContDoppia::savedAndOpenedAgain()
{
    QFETCH(int, number);
    QFETCH(bool, budget);
    QFETCH(bool, address);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    // The flags enter the name as 1 or 0, so each row writes its own file in the shared directory:
    // the last one is "new130_11.ac2", the first "new100_00.ac2".
    const QString path = TipoFile::NormalizzaPath(
        m_dir.filePath(QStringLiteral("new%1_%2%3.ac2").arg(number).arg(budget).arg(address)));

    // What the new document holds, kept apart: saved, it stands for its file, so the file must
    // be read again once it is closed.
    Ids tables;
    // Structures are stored by value: pointers into the document would dangle once it is released
    // at the end of the block below.
    QVector<StruTabella> structures;
    QStringList names;
    QVector<int> rowCounts;
    ContaDatiBase data;
    {
        NewDocument created(Params(number, budget, address));
        QVERIFY(created.Logic());
        data = created.Logic()->GetDatiBaseConta();
        // This list sets the index for the three others: entry i of structures, names and
        // rowCounts belongs to table i.
        tables = TableIds(created.document);
        for (int id : tables) {
            const KDTabDati *table = created.document->GetTabDati(id);
            structures.append(table->GetStruttura());
            names.append(table->GetXmlName());
            rowCounts.append(table->GetRowCount());
        }
        // Has to happen inside the block, as the document is given back when it ends.
        QVERIFY(FileCartella::SaveAs(*created.document, path, false, false));
    }
    // The release must really have closed the document. Only with no document left is the next
    // open sure to read the file.
    QCOMPARE(manager->GetDocuments().size(), 0);

    // This document comes from opening and not from creation, so no NewDocument holds it; the test
    // gives it back itself in its last line.
    KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
    QVERIFY2(opened, qPrintable(path));
    auto *logic = qobject_cast<ContDoppia *>(opened->GetAction());
    QVERIFY(logic);
    QCOMPARE(logic->GetDatiBaseConta().ConIva, data.ConIva);
    QCOMPARE(logic->GetDatiBaseConta().MultiValuta, data.MultiValuta);
    // Compared before the loop, so that a missing or moved table is reported as such and not as a
    // difference in its contents.
    QCOMPARE(TableIds(opened), tables);
    for (int i = 0; i < tables.size(); ++i) {
        const KDTabDati *after = opened->GetTabDati(tables.at(i));
        QVERIFY2(after, QByteArray::number(tables.at(i)).constData());
        // Views, their order, the current view and the mode come back as they were. The
        // file keeps no field list of its own: the reader rebuilds it from the views, so only
        // its columns are compared.
        const StruTabella &read = after->GetStruttura();
        const StruTabella &written = structures.at(i);
        // Equal lists of numbers also mean equal counts, so the loop can use the same index on
        // both structures.
        QCOMPARE(ViewNumbers(read), ViewNumbers(written));
        for (int v = 0; v < written.GetViewCount(); ++v)
            QCOMPARE(read.ViewAt(v), written.ViewAt(v));
        QCOMPARE(read.GetCurrentView(), written.GetCurrentView());
        QCOMPARE(read.GetHeaderLines(), written.GetHeaderLines());
        QCOMPARE(ColumnIds(read.GetColonne()), ColumnIds(written.GetColonne()));
        QCOMPARE(after->GetXmlName(), names.at(i));
        // The row count alone is compared here; for the account card, whose rows are not stored,
        // it is 0 on both sides.
        QCOMPARE(after->GetRowCount(), rowCounts.at(i));
    }
    // A sample of the contents: row 2 is the group "01", as in a new file, so the rows of Totals
    // came back in their order.
    QCOMPARE(logic->GetTabTotali()->GetRighe().At(2).GetCampo(Totals::Group), QStringLiteral("01"));
    // The protection must be there after loading too, or the fixed rows could be deleted in a file
    // that was opened instead of created.
    QVERIFY(logic->GetTabTotali()->IsProtected());
    manager->Release(opened, false);
}

// The open file has group 100 and number 100. Each row changes just one of the two, so both have
// to be compared before a file is taken as the same kind.
void TestContDoppia::newFileOfAnotherKind_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    QTest::newRow("group 130") << 130 << 100;
    QTest::newRow("cash book") << 110 << 100;
    QTest::newRow("double entry with VAT") << 100 << 110;
}

// Asking the logic of one kind for a new file of another has to give null and leave no trace: no
// further document in the manager and the tables of the open file unchanged.
void TestContDoppia::newFileOfAnotherKind()
{
    QFETCH(int, group);
    QFETCH(int, number);
    NewDocument file(Params(100));
    QVERIFY(file.Logic());
    // Counts the test's own document too, so the comparison is with the state before the request
    // and not with zero.
    const int open = ToolMgr::GetCartMgr()->GetDocuments().size();
    ParametriNuovoFile requested(IdApplicazione(group, number, 100));
    // The null pointer is cast because QCOMPARE needs the same type on both sides.
    QCOMPARE(file.Logic()->CreateNewFileFrom(requested), static_cast<KivCartella *>(nullptr));
    QCOMPARE(ToolMgr::GetCartMgr()->GetDocuments().size(), open);
    QCOMPARE(TableIds(file.document), (Ids{kiv::tab::Accounts, kiv::tab::Transactions,
                                           kiv::tab::Totals, kiv::tab::AccountCard}));
}

// Starts the tests with a core application only, so nothing in them may need a window. The
// included moc file below is needed because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_GUILESS_MAIN(TestContDoppia)

#include "tst_contdoppia.moc"
