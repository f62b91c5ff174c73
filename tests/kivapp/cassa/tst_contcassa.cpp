// The cash-book document: the kind flags of the eight kinds, the tables a new file gets, every
// column set against its transcription (data-driven), the cash account row of a plain cash
// book, the views, the second-currency columns, the Budget table, and a new file saved and
// opened again through the document manager.
#include "columnids.h"
#include "contcassa.h"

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
#include "storiaundo.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipodatocampo.h"
#include "tipodefcampo.h"
#include "tipofile.h"
#include "tipocontincassa.h"
#include "tipomovcassa.h"
#include "tiporiga.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace kiv::col;

namespace {

// Option bytes of the new-file parameters.
constexpr int OptionAddressColumns = 1;
constexpr int OptionBudgetTable = 5;

using Ids = QVector<int>;

// Parameters for one kind, named by its group and number. The decimals are fixed at 2, which is
// why the expected amounts in this file read like "-20.00". The budget flag comes before the
// address flag, so asking for addresses alone needs an explicit false first: Params(110, 110,
// false, true).
ParametriNuovoFile Params(int group, int number, bool budget = false, bool address = false)
{
    ParametriNuovoFile params(IdApplicazione(group, number, 100));
    params.decimaliImporti = 2;
    params.SetOpzione(OptionBudgetTable, budget ? 1 : 0);
    params.SetOpzione(OptionAddressColumns, address ? 1 : 0);
    return params;
}

// Keeps the order in which the document holds its tables, so a comparison with a list checks the
// order too. System tables are left out, and the expected lists name only the cash book's own
// tables.
Ids TableIds(const KivCartella *document)
{
    Ids ids;
    for (int i = 0; i < document->GetDataUnitCount(); ++i) {
        const int id = document->DataUnitAt(i)->GetId();
        if (id != KivDataUnit::ID_SYSTEMTABLE)
            ids.append(id);
    }
    return ids;
}

// Keeps the order of the list. The tests rely on this when they use indexOf() and the entry after
// it to check which column stands next to which.
Ids ColumnIds(const StruVista &list)
{
    Ids ids;
    for (int i = 0; i < list.GetCount(); ++i)
        ids.append(list.At(i).Number);
    return ids;
}

// Sorted, so that a comparison says which views exist without depending on the order in which they
// were added to the table.
Ids SortedViewNumbers(const StruTabella &structure)
{
    Ids ids;
    for (int i = 0; i < structure.GetViewCount(); ++i)
        ids.append(structure.ViewAt(i).Number);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Gives back a copy of the view, which stays valid and unchanged when the table's structure is
// modified afterwards.
StruVista View(const KDTabDati *table, int number)
{
    StruVista view;
    table->GetStruttura().GetView(number, view);
    return view;
}

// False for a hidden column and also for one the view does not have. A test that means "present
// but hidden" has to add a HasColumn() check, as newIncomeExpense does for AccountDes.
bool IsVisible(const StruVista &view, int id)
{
    TipoDefCampo definition;
    return view.GetDefCampo(id, definition) && definition.Visible;
}

// A column as the transcription writes it: id, XML name, type, width and its attributes as
// letters in this order: S system, P protected, H hidden, R right-aligned, U typed in capitals
// (the id flag of id-like columns).
QString Describe(const TipoDefCampo &d)
{
    QString type;
    switch (d.DatoCampo.Datatype) {
    case TipoDatoCampo::Text:
        type = QStringLiteral("Text");
        break;
    case TipoDatoCampo::Number:
        type = QStringLiteral("Number");
        break;
    case TipoDatoCampo::Amount:
        type = QStringLiteral("Amount");
        break;
    // A type outside the three used by the transcription appears as its number, so the comparison
    // fails with a readable difference instead of passing unnoticed.
    default:
        type = QString::number(d.DatoCampo.Datatype);
    }
    // The letters are appended in a fixed order, S P H R U, and the expected strings have to
    // follow it: "SPH" matches a protected hidden system column, "SHP" would never match.
    QString flags;
    if (d.System)
        flags += QLatin1Char('S');
    if (d.SystemProtected)
        flags += QLatin1Char('P');
    if (!d.Visible)
        flags += QLatin1Char('H');
    if (d.Alignment == 2)
        flags += QLatin1Char('R');
    if (d.DatoCampo.AllCaps)
        flags += QLatin1Char('U');
    // For example "1026 Income Amount 200 SP": column 1026 named Income, an amount 200 wide,
    // system and protected. A column without flags would end in a space, since the separator
    // before the letters is part of the pattern.
    return QStringLiteral("%1 %2 %3 %4 %5").arg(d.Number).arg(d.XmlName, type).arg(d.Width).arg(flags);
}

// Describes the columns named in only, in the order of list and not in the order of only. A column
// that is not named is skipped without notice, so accountColumnSets also compares the total number
// of columns.
QStringList Describe(const StruVista &list, const Ids &only)
{
    QStringList out;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (only.contains(list.At(i).Number))
            out << Describe(list.At(i));
    }
    return out;
}

// The properties the tests expect of a kind: income & expense, VAT, second currency. They are
// worked out here from group and number, apart from the document's own flags, so that kindFlags
// can compare the two.
struct Kind
{
    bool ie;
    bool vat;
    bool c2;
};

// For example 130/150 gives {false, true, true}: a plain cash book with VAT and second currency.
// Group 135 is not handled here; kindFlags turns it into 130/110 first, because 135/100 would come
// out without VAT.
Kind KindOf(int group, int number)
{
    return {group == 110, number == 110 || number == 150, number == 140 || number == 150};
}

// The transcription of the Accounts and Categories column list, in order (without the base
// columns and the address columns).
QStringList ExpectedAccountColumns(const Kind &k, bool categories)
{
    // In the Accounts of a plain cash book the grouping columns are protected and hidden. The
    // extra letters go between S and U to keep the order of Describe: "SPHU" there, "SU" in the
    // other tables.
    const bool pcAccounts = !k.ie && !categories;
    const QString groupExtra = pcAccounts ? QStringLiteral("PH") : QString();
    QStringList l;
    l << QStringLiteral("1010 Group Text 130 S%1U").arg(groupExtra);
    l << (categories ? QStringLiteral("1011 Category Text 130 SU")
                     : QStringLiteral("1011 Account Text 130 SU"));
    // Only the Categories of a plain cash book have the second category column, and it is hidden.
    if (categories && !k.ie)
        l << QStringLiteral("1350 Category2 Text 130 SHU");
    l << QStringLiteral("1012 Description Text 600 S");
    l << QStringLiteral("1021 Disable Number 100 SH");
    // The VAT columns belong between Disable and Gr; appended at the end of the list they would
    // fail the comparison, which is sensitive to order.
    if (k.vat) {
        l << QStringLiteral("1042 VatCode Text 125 SHU");
        l << QStringLiteral("1017 GrVat Text 150 SHRU");
        l << QStringLiteral("1040 VatNumber Text 250 SH");
        l << QStringLiteral("1041 FiscalNumber Text 250 SH");
    }
    l << (pcAccounts ? QStringLiteral("1014 Gr Text 120 SPHRU") : QStringLiteral("1014 Gr Text 120 SRU"));
    // Categories have no opening amount, and so no second-currency one either; currency2Columns
    // checks that.
    if (!categories)
        l << QStringLiteral("1024 Opening Amount 250 S");
    l << QStringLiteral("1026 Income Amount 200 SP") << QStringLiteral("1027 Expenses Amount 200 SP")
      << QStringLiteral("1025 Balance Amount 200 SP") << QStringLiteral("1035 Budget Amount 200 SH")
      << QStringLiteral("1036 BudgetDifference Amount 200 SPH")
      << QStringLiteral("1037 Prior Amount 250 SH")
      << QStringLiteral("1038 PriorDifference Amount 250 SPH")
      << QStringLiteral("1030 PeriodBegin Amount 250 SPH")
      << QStringLiteral("1031 PeriodIncome Amount 250 SPH")
      << QStringLiteral("1032 PeriodExpenses Amount 250 SPH")
      << QStringLiteral("1034 PeriodTotal Amount 250 SPH")
      << QStringLiteral("1033 PeriodEnd Amount 250 SPH");
    return l;
}

// The filter passed to Describe. It holds the ids of all kinds together, so a column that turns up
// in a kind where it does not belong, such as 1350 in Accounts, is still described and breaks the
// comparison.
const Ids kAccountOwnIds{1010, 1011, 1350, 1012, 1021, 1042, 1017, 1040, 1041, 1014, 1024, 1026,
                         1027, 1025, 1035, 1036, 1037, 1038, 1030, 1031, 1032, 1034, 1033};

// The transcription of the cash book's own transaction columns, in order.
QStringList ExpectedTransactionColumns(const Kind &k, bool withBalance)
{
    // For a plain cash book with balance the ids run 1351, 1352, 1350, 1356, 1353. Income &
    // expense puts 1357 and 1358 before 1350, which makes seven. The balance depends on the
    // argument alone and not on the kind.
    QStringList l;
    l << QStringLiteral("1351 Income Amount 220 S") << QStringLiteral("1352 Expenses Amount 220 S");
    if (k.ie)
        l << QStringLiteral("1357 Account Text 170 SRU")
          << QStringLiteral("1358 AccountDes Text 300 SPH");
    l << QStringLiteral("1350 Category Text 170 SRU")
      << QStringLiteral("1356 CategoryDes Text 300 SPH");
    if (withBalance)
        l << QStringLiteral("1353 Balance Amount 200 SP");
    return l;
}

// Includes the account columns 1357 and 1358 for every kind, so that finding them in a plain cash
// book makes the comparison fail instead of being filtered out.
const Ids kTransactionOwnIds{1351, 1352, 1357, 1358, 1350, 1356, 1353};

// The eight kinds that drive the data tables of the column and flag tests; the name becomes part
// of each data row's tag. Group 135 stays out, because KindOf cannot describe it, and kindFlags
// adds it by hand.
const struct
{
    const char *name;
    int group;
    int number;
} kKinds[] = {
    {"110/100 income & expense", 110, 100},        {"110/110 with VAT", 110, 110},
    {"110/140 with currency 2", 110, 140},         {"110/150 with currency 2 and VAT", 110, 150},
    {"130/100 cash book", 130, 100},               {"130/110 with VAT", 130, 110},
    {"130/140 with currency 2", 130, 140},         {"130/150 with currency 2 and VAT", 130, 150},
};

// Owns a new document for the length of a scope. The destructor releases it even when a failed
// QVERIFY leaves the test function early, and before cleanup() deletes the globals that hold the
// manager.
class NewDocument
{
public:
    explicit NewDocument(const ParametriNuovoFile &params)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(params, false))
    {
    }
    ~NewDocument()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    // A copy would hold the same pointer, and both destructors would release the document.
    NewDocument(const NewDocument &) = delete;
    NewDocument &operator=(const NewDocument &) = delete;

    // Null when the document was not created and also when its logic is of another class, so a
    // single QVERIFY on it covers both.
    [[nodiscard]] ContCassa *Logic() const
    {
        return document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    }
    // Uses document without checking it, so a test verifies Logic() first. For a table the file
    // does not have, the result is null, which the tests use to check that a table is absent.
    [[nodiscard]] KDTabDati *Table(int id) const { return document->GetTabDati(id); }

    KivCartella *document = nullptr;
};

} // namespace

class TestContCassa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KIV_TEST_INIT();
        // Without a usable temporary directory savedAndOpenedAgain could not write its files, so
        // the run stops here with a clear cause.
        QVERIFY(m_dir.isValid());
    }
    void init()
    {
        // The globals are built anew for each test function and each data row. The document
        // manager comes from them, so every case starts with no open documents.
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContCassa();
        // Registering twice changes nothing.
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Puts an empty entry in place of the cash-book logic, so that the next init() registers
        // it from a clean state.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void kindFlags_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        for (const auto &k : kKinds)
            QTest::newRow(k.name) << k.group << k.number;
        // The expected values of this kind are those of 130/110, although its own number, 100,
        // would otherwise mean no VAT.
        QTest::newRow("135/100 as 130/110") << 135 << 100;
    }
    void kindFlags()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        // Addresses are asked for in every kind, so that the check on ConIndirizziInTabConti below
        // can tell a refused request from one never made.
        NewDocument file(Params(group, number, false, true));
        QVERIFY2(file.Logic(), "the catalogue of kinds gives cash-book kinds this logic");
        // Only the expectation is rewritten; the document above was created as 135/100. KindOf
        // then gives a plain cash book with VAT and without second currency.
        if (group == 135) {
            group = 130;
            number = 110;
        }
        const Kind k = KindOf(group, number);
        const ContaDatiBase &data = file.Logic()->GetDatiBaseConta();
        QCOMPARE(data.TipoContabilita, int(ContaDatiBase::KindCashBook));
        QCOMPARE(data.EntrateUscite, k.ie);
        QCOMPARE(data.ConIva, k.vat);
        QCOMPARE(data.MultiValuta, k.c2);
        QVERIFY(data.segnoCCisSegnoImporto);
        // A new file has nothing outstanding to recalculate.
        QVERIFY(!data.DeveRicalcolareTotali);
        // A plain cash book never has address columns, even when asked for.
        QCOMPARE(data.ConIndirizziInTabConti, k.ie);
        QCOMPARE(file.Logic()->IsCassaSemplice(), !k.ie);
        QCOMPARE(file.document->GetMainTableId(), kiv::tab::Transactions);
    }

    void tableSets_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("budget");
        QTest::addColumn<Ids>("expected");
        // Short names only to keep the rows readable. The expected lists are in document order:
        // Budget stands first when asked for, and the two VAT tables close the list in the VAT
        // kinds.
        const int C = kiv::tab::Categories, A = kiv::tab::Accounts, T = kiv::tab::Transactions,
                  K = kiv::tab::AccountCard, B = kiv::tab::Budget, V = kiv::tab::VatCodes,
                  R = kiv::tab::VatReport;
        QTest::newRow("130/100") << 130 << 100 << false
                                 << Ids{C, A, T, K};
        QTest::newRow("110/100 budget")
            << 110 << 100 << true << Ids{B, C, A, T, K};
        QTest::newRow("130/150") << 130 << 150 << false
                                 << Ids{C, A, T, K, V,
                                        R};
        QTest::newRow("110/140") << 110 << 140 << false
                                 << Ids{C, A, T, K};
        QTest::newRow("110/110 budget")
            << 110 << 110 << true
            << Ids{B, C, A, T, K, V, R};
    }
    void tableSets()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(bool, budget);
        QFETCH(Ids, expected);
        NewDocument file(Params(group, number, budget));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        QCOMPARE(TableIds(file.document), expected);
        // Each getter of the logic has to return the very table the document holds. For the
        // optional tables both sides are null when the table is missing, so the same lines check
        // absence as well as presence.
        QCOMPARE(logic->GetTabConti(), file.Table(kiv::tab::Accounts));
        QCOMPARE(logic->GetTabCategorie(), file.Table(kiv::tab::Categories));
        QCOMPARE(logic->GetTabMovimenti(), file.Table(kiv::tab::Transactions));
        QCOMPARE(logic->GetTabSchedaConto(), file.Table(kiv::tab::AccountCard));
        QCOMPARE(logic->GetTabBudget(), file.Table(kiv::tab::Budget));
        QCOMPARE(logic->GetTabCodiciIva(), file.Table(kiv::tab::VatCodes));
        QCOMPARE(logic->GetTabRiassuntoIva(), file.Table(kiv::tab::VatReport));
        // Attaching again on a document that is already set up has to succeed with this set of
        // tables, with or without Budget and VAT.
        QVERIFY(logic->AttachDataUnits());
        // Names and table numbers of the table list.
        QCOMPARE(file.Table(kiv::tab::Categories)->GetXmlName(), QStringLiteral("Categories"));
        QCOMPARE(file.Table(kiv::tab::Accounts)->GetXmlName(), QStringLiteral("Accounts"));
        QCOMPARE(file.Table(kiv::tab::Transactions)->GetXmlName(), QStringLiteral("Transactions"));
        QCOMPARE(file.Table(kiv::tab::AccountCard)->GetXmlName(), QStringLiteral("AccountCard"));
        // The display groups do not follow the order of the tables in the document: Categories
        // comes before Accounts there, but has group 2 against 1.
        QCOMPARE(file.Table(kiv::tab::Accounts)->GetDisplayGroup(), 1);
        QCOMPARE(file.Table(kiv::tab::Categories)->GetDisplayGroup(), 2);
        QCOMPARE(file.Table(kiv::tab::Transactions)->GetDisplayGroup(), 3);
        QCOMPARE(file.Table(kiv::tab::AccountCard)->GetDisplayGroup(), 8);
        // The account card keeps the id of the Transactions table in its first integer, which ties
        // it to the table its rows come from.
        QCOMPARE(file.Table(kiv::tab::AccountCard)->GetFirstInteger(), kiv::tab::Transactions);
        if (budget) {
            QCOMPARE(file.Table(kiv::tab::Budget)->GetXmlName(), QStringLiteral("Budget"));
            QCOMPARE(file.Table(kiv::tab::Budget)->GetDisplayGroup(), 4);
        }
    }

    // Every column list against its transcription, for every kind.
    void accountColumnSets_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("tableId");
        // Eight kinds with two tables each give 16 rows, tagged for example "110/110 with VAT
        // Categories".
        for (const auto &k : kKinds) {
            QTest::addRow("%s Accounts", k.name) << k.group << k.number << kiv::tab::Accounts;
            QTest::addRow("%s Categories", k.name) << k.group << k.number << kiv::tab::Categories;
        }
    }
    void accountColumnSets()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(int, tableId);
        NewDocument file(Params(group, number));
        QVERIFY(file.Logic());
        const Kind k = KindOf(group, number);
        const bool categories = tableId == kiv::tab::Categories;
        // Tests the definition list itself and not the table of the document. The second-currency
        // columns are added to the tables separately, so they do not show up here, not even for
        // the numbers 140 and 150.
        const StruVista list = file.Logic()->DefineAccountColumns(tableId);
        QCOMPARE(list.Number, 1);
        QCOMPARE(list.XmlName, QStringLiteral("Base"));
        // The base columns first, then only the transcribed ones.
        const Ids ids = ColumnIds(list);
        QCOMPARE(ids.mid(0, 3), (Ids{Base::Index, Base::SysCod, Base::Section}));
        // Catches a column that is neither a base column nor in kAccountOwnIds, which the filtered
        // comparison below would miss. For the Accounts of 130/100 the transcription has 18
        // columns, so the list has 21; with VAT it has 25.
        QCOMPARE(ids.size(), 3 + ExpectedAccountColumns(k, categories).size());
        QCOMPARE(Describe(list, kAccountOwnIds), ExpectedAccountColumns(k, categories));
        // Section shows in Categories and in the accounts of an income & expense accounting.
        QCOMPARE(IsVisible(list, Base::Section), categories || k.ie);
        // Amounts take the document's decimals; the Disable range is 0 to 2.
        TipoDefCampo balance;
        QVERIFY(list.GetDefCampo(CashAccounts::Balance, balance));
        // The 2 comes from Params. It shows that the definition takes over the decimals of the
        // document.
        QCOMPARE(balance.DatoCampo.Rounding.decimals, 2);
        TipoDefCampo disable;
        QVERIFY(list.GetDefCampo(CashAccounts::Disable, disable));
        QCOMPARE(disable.DatoCampo.MinValue, QStringLiteral("0"));
        QCOMPARE(disable.DatoCampo.MaxValue, QStringLiteral("2"));
    }

    void transactionColumnSets_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("withBalance");
        QTest::addColumn<bool>("budget");
        // The two flags are used in opposite pairs: with balance and no budget, as for
        // Transactions, and without balance but with budget, as for the Budget table.
        for (const auto &k : kKinds) {
            QTest::addRow("%s with balance", k.name) << k.group << k.number << true << false;
            QTest::addRow("%s budget", k.name) << k.group << k.number << false << true;
        }
    }
    void transactionColumnSets()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(bool, withBalance);
        QFETCH(bool, budget);
        NewDocument file(Params(group, number));
        QVERIFY(file.Logic());
        const Kind k = KindOf(group, number);
        const StruVista list = file.Logic()->DefineCashTransactionColumns(withBalance, budget);
        const QStringList expected = ExpectedTransactionColumns(k, withBalance);
        QCOMPARE(Describe(list, kTransactionOwnIds), expected);
        // The cash book's columns stand together after the date columns and before the VAT
        // (VAT kinds) or the cost-centre columns.
        const Ids ids = ColumnIds(list);
        const int first = ids.indexOf(CashTransactions::Income);
        QVERIFY(first > ids.indexOf(Transactions::Date));
        // If the cash book's columns stand without a gap, this is the first column after them. For
        // 130/100 with balance the block has five columns, so the next one is at first + 5; for
        // 110/100 it has seven.
        const int next = ids.at(first + expected.size());
        // In the VAT kinds the column after the block only has to lie in the VAT range, 1100 to
        // 1199; without VAT it has to be exactly the first cost-centre column.
        if (k.vat)
            QVERIFY2(next >= 1100 && next < 1200, qPrintable(QString::number(next)));
        else
            QCOMPARE(next, int(Transactions::Cc1));
        QVERIFY(ids.indexOf(Transactions::Cc1) > first);
        // The expiration columns come after the cost centres in every kind.
        QVERIFY(ids.indexOf(Transactions::DateExpiration) > ids.indexOf(Transactions::Cc1));
        // The lock columns only without the budget flag.
        for (int lock : {1050, 1051, 1052, 1053})
            QCOMPARE(ids.contains(lock), !budget);
        QCOMPARE(ids.contains(Transactions::VatCode), k.vat);
    }

    // "Cash book": the cash account between two empty rows, closed to new rows.
    void newPlainCashBook()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        QCOMPARE(accounts->GetRowCount(), 3);
        const ListaRighe &rows = accounts->GetRighe();
        QVERIFY(rows.At(0).GetCampo(CashAccounts::Account).isEmpty());
        // Protection 4 on the outer two rows and 0 on the cash account between them: the user can
        // edit the account's row, while the frame around it stays.
        QCOMPARE(rows.At(0).GetProtezione(), 4);
        // The account's row is marked by its system code, and "AAAA" is the id it starts with.
        // transactionRecords relies on this id for rows of a plain cash book that name no account.
        QCOMPARE(rows.At(1).GetCampo(Base::SysCod), QStringLiteral("ACCOUNT"));
        QCOMPARE(rows.At(1).GetCampo(CashAccounts::Account), QStringLiteral("AAAA"));
        QCOMPARE(rows.At(1).GetCampo(CashAccounts::Description), QStringLiteral("Account"));
        QCOMPARE(rows.At(1).GetProtezione(), 0);
        QVERIFY(rows.At(2).GetCampo(CashAccounts::Account).isEmpty());
        QCOMPARE(rows.At(2).GetProtezione(), 4);
        QVERIFY(accounts->IsProtected());
        // Index 1, because the empty row comes first. Code that assumed row 0 would address that
        // empty row instead.
        QCOMPARE(logic->FindCashAccountRow(), 1);
        QCOMPARE(logic->CashAccountId(), QStringLiteral("AAAA"));
        QCOMPARE(logic->CashAccountField(CashAccounts::Description), QStringLiteral("Account"));

        const StruVista accountsBase = View(accounts, 1);
        // A single account needs no grouping, so the group columns and Section are hidden in its
        // base view. Categories, checked below, keeps its Section visible.
        QVERIFY(!IsVisible(accountsBase, CashAccounts::Group));
        QVERIFY(!IsVisible(accountsBase, CashAccounts::Gr));
        QVERIFY(!IsVisible(accountsBase, Base::Section));
        QVERIFY(IsVisible(View(file.Table(kiv::tab::Categories), 1), Base::Section));
        // Categories starts with one row and is not protected, so the user can add categories;
        // only the Accounts table is closed.
        QCOMPARE(file.Table(kiv::tab::Categories)->GetRowCount(), 1);
        QVERIFY(!file.Table(kiv::tab::Categories)->IsProtected());

        const StruVista transactions = View(file.Table(kiv::tab::Transactions), 1);
        for (int id : {CashTransactions::Income, CashTransactions::Expenses,
                       CashTransactions::Category, CashTransactions::CategoryDes,
                       CashTransactions::Balance})
            QVERIFY2(IsVisible(transactions, id), qPrintable(QString::number(id)));
        // The account columns are missing altogether, not just hidden: in a plain cash book each
        // transaction belongs to the one cash account.
        QVERIFY(!transactions.HasColumn(CashTransactions::Account));
        QVERIFY(!transactions.HasColumn(CashTransactions::AccountDes));
    }

    // "Income & Expense accounting": one empty Accounts row that accepts new rows.
    void newIncomeExpense()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        QCOMPARE(accounts->GetRowCount(), 1);
        QVERIFY(!accounts->IsProtected());
        // There is no cash account row in this kind. The index is -1 and the id is empty, so
        // callers have to test for that before they use the row.
        QCOMPARE(logic->FindCashAccountRow(), -1);
        QVERIFY(logic->CashAccountId().isEmpty());
        QVERIFY(IsVisible(View(accounts, 1), Base::Section));
        QVERIFY(IsVisible(View(accounts, 1), CashAccounts::Group));
        const StruVista transactions = View(file.Table(kiv::tab::Transactions), 1);
        QVERIFY(IsVisible(transactions, CashTransactions::Account));
        // The account's description is there for the user to show, but hidden at first; the two
        // checks together tell that from a missing column.
        QVERIFY(transactions.HasColumn(CashTransactions::AccountDes));
        QVERIFY(!IsVisible(transactions, CashTransactions::AccountDes));
        // The running balance column is absent in an income & expense accounting, where the
        // transactions can belong to several accounts.
        QVERIFY(!transactions.HasColumn(CashTransactions::Balance));
        QCOMPARE(file.Table(kiv::tab::Transactions)->GetRowCount(), 1);
    }

    // 130/150: plain cash book with VAT and the second currency.
    void plainCashBookWithVatAndCurrency2()
    {
        NewDocument file(Params(130, 150));
        QVERIFY(file.Logic());
        QVERIFY(file.Table(kiv::tab::VatCodes));
        QVERIFY(file.Table(kiv::tab::VatReport));
        const StruVista base = View(file.Table(kiv::tab::Transactions), 1);
        // The base view shows the VAT columns needed for entry; the VAT amount checked after them
        // is hidden there.
        for (int id : {Transactions::VatCode, Transactions::VatRate,
                       Transactions::VatPercentNonDeductible, Transactions::VatPosted})
            QVERIFY2(IsVisible(base, id), qPrintable(QString::number(id)));
        QVERIFY(!IsVisible(base, Transactions::VatAmount));
        QVERIFY(base.HasColumn(CashTransactions::Balance));
        QVERIFY(!base.HasColumn(CashTransactions::Account));
        // Both currency columns are present because this kind has a running balance. An income &
        // expense file gets only the amount, as currency2Columns shows.
        QVERIFY(base.HasColumn(CashTransactions::AmountCurrency2));
        QVERIFY(base.HasColumn(CashTransactions::BalanceCurrency2));
        // The VAT columns of Accounts are there, hidden.
        const StruVista accounts = View(file.Table(kiv::tab::Accounts), 1);
        QVERIFY(accounts.HasColumn(CashAccounts::VatCode));
        QVERIFY(!IsVisible(accounts, CashAccounts::VatCode));
        // The VAT report hides the cash book's amounts and category.
        const StruVista report = file.Table(kiv::tab::VatReport)->GetStruttura().GetColonne();
        for (int id : {CashTransactions::Category, CashTransactions::Income,
                       CashTransactions::Expenses})
            QVERIFY2(!IsVisible(report, id), qPrintable(QString::number(id)));
    }

    // The second-currency columns where the transcription puts them.
    void currency2Columns_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        // One kind of each group: the first without VAT and without running balance, the second
        // with both, which covers the two branches on plain below.
        QTest::newRow("110/140") << 110 << 140;
        QTest::newRow("130/150") << 130 << 150;
    }
    void currency2Columns()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        NewDocument file(Params(group, number));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const bool plain = group == 130;
        // Only number 150 has VAT here, so the second currency alone must not bring in the VAT
        // tables.
        QCOMPARE(file.Table(kiv::tab::VatCodes) != nullptr, number == 150);
        QVERIFY(!file.Table(kiv::tab::Accounts)->IsProtected() || plain);

        const StruVista accounts = file.Table(kiv::tab::Accounts)->GetStruttura().GetColonne();
        const Ids a = ColumnIds(accounts);
        // The currency column stands directly after the amount it belongs to. Looking at the next
        // position checks this whatever columns come before.
        QCOMPARE(a.at(a.indexOf(CashAccounts::Opening) + 1), int(CashAccounts::OpeningCurrency2));
        const int afterPrior = a.indexOf(CashAccounts::PriorDifference) + 1;
        // Income, expenses and balance in second currency have to follow the prior-year difference
        // as one block of three, in this order.
        QCOMPARE(a.mid(afterPrior, 3), (Ids{1056, 1057, 1058}));
        QCOMPARE(Describe(accounts, {1055, 1056, 1057, 1058}),
                 (QStringList{QStringLiteral("1055 OpeningCurrency2 Amount 250 SP"),
                              QStringLiteral("1056 IncomeCurrency2 Amount 250 SP"),
                              QStringLiteral("1057 ExpensesCurrency2 Amount 250 SP"),
                              QStringLiteral("1058 BalanceCurrency2 Amount 250 SP")}));
        const Ids c = ColumnIds(file.Table(kiv::tab::Categories)->GetStruttura().GetColonne());
        // Categories have no opening amount, so the opening in second currency is left out and
        // only the block of three is added.
        QVERIFY(!c.contains(1055));
        QCOMPARE(c.mid(c.indexOf(CashAccounts::PriorDifference) + 1, 3), (Ids{1056, 1057, 1058}));

        // The Currency2 views.
        const StruVista accountsView = View(file.Table(kiv::tab::Accounts), 19);
        QCOMPARE(accountsView.XmlName, QStringLiteral("Currency2"));
        // Collects the visible columns in the order of the view, so the comparison checks both
        // which columns the Currency2 view shows and their sequence.
        Ids visible;
        for (int i = 0; i < accountsView.GetCount(); ++i) {
            if (accountsView.At(i).Visible)
                visible << accountsView.At(i).Number;
        }
        QCOMPARE(visible, (Ids{1011, 1012, 1055, 1056, 1057, 1058}));

        const StruVista transactions =
            file.Table(kiv::tab::Transactions)->GetStruttura().GetColonne();
        const Ids t = ColumnIds(transactions);
        QCOMPARE(t.at(t.indexOf(CashTransactions::Expenses) + 1),
                 int(CashTransactions::AmountCurrency2));
        // A balance in second currency needs a running balance to follow, so it exists only in the
        // plain cash book.
        QCOMPARE(t.contains(CashTransactions::BalanceCurrency2), plain);
        if (plain)
            QCOMPARE(t.at(t.indexOf(CashTransactions::Balance) + 1),
                     int(CashTransactions::BalanceCurrency2));
        QCOMPARE(Describe(transactions, {1360}),
                 QStringList{QStringLiteral("1360 AmountCurrency2 Amount 220 SP")});
        const StruVista currency2 = View(file.Table(kiv::tab::Transactions), 19);
        // In this view the second-currency amount takes the place of the amounts in base currency,
        // which are hidden.
        QVERIFY(!IsVisible(currency2, CashTransactions::Income));
        QVERIFY(!IsVisible(currency2, CashTransactions::Expenses));
        QVERIFY(!IsVisible(currency2, CashTransactions::Balance));
        QVERIFY(IsVisible(currency2, CashTransactions::AmountCurrency2));
        const Ids card = ColumnIds(file.Table(kiv::tab::AccountCard)->GetStruttura().GetColonne());
        // The account card gets both currency columns in either group, also where the Transactions
        // table has no balance.
        QCOMPARE(card.at(card.indexOf(CashTransactions::Expenses) + 1), 1360);
        QCOMPARE(card.at(card.indexOf(CashTransactions::Balance) + 1), 1361);
        // The base view stays current.
        QCOMPARE(file.Table(kiv::tab::Accounts)->GetStruttura().GetCurrentView(), 1);
        QCOMPARE(file.Table(kiv::tab::Transactions)->GetStruttura().GetCurrentView(), 1);
    }

    // Adding the second-currency columns again changes no table.
    void currency2ColumnsTwiceEqualsOnce()
    {
        NewDocument file(Params(130, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const Ids tables = TableIds(file.document);
        // The starting point matters: in a file that already had the columns, the first call would
        // add nothing and the comparison below would prove little.
        QVERIFY(!ColumnIds(logic->GetTabConti()->GetStruttura().GetColonne()).contains(1055));
        logic->AddCurrency2Columns(false);
        QVERIFY(ColumnIds(logic->GetTabConti()->GetStruttura().GetColonne()).contains(1055));
        // Copies of the structures after the first call, in the order of tables. They have to be
        // values, since the second call works on the same live tables.
        QVector<StruTabella> once;
        for (int id : tables)
            once << file.Table(id)->GetStruttura();
        logic->AddCurrency2Columns(false);
        for (int i = 0; i < tables.size(); ++i) {
            const StruTabella &twice = file.Table(tables.at(i))->GetStruttura();
            QCOMPARE(ColumnIds(twice.GetColonne()), ColumnIds(once.at(i).GetColonne()));
            QCOMPARE(twice.GetViewCount(), once.at(i).GetViewCount());
            // Compares the views position by position, so a repeated, lost or reordered view is
            // noticed as well as a changed column in one.
            for (int v = 0; v < twice.GetViewCount(); ++v)
                QCOMPARE(twice.ViewAt(v), once.at(i).ViewAt(v));
        }
    }

    // Added with undo, the columns are one undo step that takes them away again.
    void currency2ColumnsUndone()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        StoriaUndo &history = file.document->GetStoriaUndo();
        // Sets the depth of the history before the steps are counted, so that the count below
        // starts from a known limit.
        history.SetMaxUndo(30);
        const int steps = history.GetUndoCount();
        const Ids before = ColumnIds(logic->GetTabConti()->GetStruttura().GetColonne());
        const Ids transactionsBefore =
            ColumnIds(logic->GetTabMovimenti()->GetStruttura().GetColonne());
        logic->AddCurrency2Columns(true);
        // Several tables are changed, but the count grows by one only: a single undo has to take
        // back everything.
        QCOMPARE(history.GetUndoCount(), steps + 1);
        QCOMPARE(history.UndoCaption(), QStringLiteral("Add currency2"));
        QVERIFY(ColumnIds(logic->GetTabConti()->GetStruttura().GetColonne()).contains(1058));
        QVERIFY(history.Undo());
        QCOMPARE(ColumnIds(logic->GetTabConti()->GetStruttura().GetColonne()), before);
        QCOMPARE(ColumnIds(logic->GetTabMovimenti()->GetStruttura().GetColonne()),
                 transactionsBefore);
        // Nothing to add a second time: no step.
        logic->AddCurrency2Columns(true);
        logic->AddCurrency2Columns(true);
        QCOMPARE(history.GetUndoCount(), steps + 1);
    }

    // The views of each table, by number and what they show.
    void views()
    {
        // VAT and addresses together give the largest set of views in Accounts; without the
        // address option view 21 has no reason to exist.
        NewDocument file(Params(110, 110, false, true));
        QVERIFY(file.Logic());
        const KDTabDati *accounts = file.Table(kiv::tab::Accounts);
        QCOMPARE(SortedViewNumbers(accounts->GetStruttura()), (Ids{1, 13, 14, 16, 18, 21}));
        // The address option gives both tables the Address view, though only Accounts has
        // the address columns.
        QCOMPARE(SortedViewNumbers(file.Table(kiv::tab::Categories)->GetStruttura()),
                 (Ids{1, 13, 14, 16, 18, 21}));
        QCOMPARE(accounts->GetStruttura().GetCurrentView(), 1);
        QCOMPARE(View(accounts, 1).XmlName, QStringLiteral("Base"));
        const StruVista budget = View(accounts, 13);
        QCOMPARE(budget.XmlName, QStringLiteral("Budget"));
        // The Budget view hides the income of the year and the grouping and shows the difference
        // from the budget, which the base definition keeps hidden.
        QVERIFY(!IsVisible(budget, CashAccounts::Income));
        QVERIFY(!IsVisible(budget, CashAccounts::Group));
        QVERIFY(IsVisible(budget, CashAccounts::BudgetDifference));
        const StruVista previous = View(accounts, 14);
        QCOMPARE(previous.XmlName, QStringLiteral("Previous"));
        QVERIFY(IsVisible(previous, CashAccounts::PriorDifference));
        QVERIFY(!IsVisible(previous, CashAccounts::Gr));
        const StruVista other = View(accounts, 18);
        QCOMPARE(other.XmlName, QStringLiteral("Other"));
        for (int id : {CashAccounts::Disable, CashAccounts::VatCode, CashAccounts::VatNumber,
                       CashAccounts::FiscalNumber, CashAccounts::GrVat})
            QVERIFY2(IsVisible(other, id), qPrintable(QString::number(id)));
        for (int id : {CashAccounts::Opening, CashAccounts::Balance, CashAccounts::Income,
                       CashAccounts::Expenses, CashAccounts::Gr})
            QVERIFY2(!IsVisible(other, id), qPrintable(QString::number(id)));
        const StruVista print = View(accounts, 16);
        QCOMPARE(print.XmlName, QStringLiteral("Print"));
        TipoDefCampo d;
        QVERIFY(print.GetDefCampo(CashAccounts::Description, d));
        // The Print view has widths of its own: the description goes from 600 to 900 and the
        // balance from 200 to 320, while the base view keeps the transcribed widths.
        QCOMPARE(d.Width, 900);
        QVERIFY(print.GetDefCampo(CashAccounts::Balance, d));
        QCOMPARE(d.Width, 320);
        QVERIFY(!IsVisible(print, CashAccounts::Opening));
        QCOMPARE(View(accounts, 21).XmlName, QStringLiteral("Address"));
        // Category2 shows in Other of a plain cash book's Categories.
        {
            // A second document is open beside the first for this block only. It is released at
            // the closing brace, and the checks after it go back to the VAT file.
            NewDocument plain(Params(130, 100));
            QVERIFY(IsVisible(View(plain.Table(kiv::tab::Categories), 18), Categories::Category2));
            QCOMPARE(SortedViewNumbers(plain.Table(kiv::tab::Transactions)->GetStruttura()),
                     (Ids{1, 12, 15, 16}));
            QCOMPARE(SortedViewNumbers(plain.Table(kiv::tab::AccountCard)->GetStruttura()), Ids{1});
        }

        const KDTabDati *transactions = file.Table(kiv::tab::Transactions);
        // View numbers belong to their table: 13 is CompleteVat here but Budget in Accounts. A
        // view therefore has to be looked up with its own table's numbers.
        QCOMPARE(SortedViewNumbers(transactions->GetStruttura()), (Ids{1, 12, 13, 15, 16}));
        const StruVista complete = View(transactions, 13);
        QCOMPARE(complete.XmlName, QStringLiteral("CompleteVat"));
        for (int id : {1111, 1115, 1100, 1112, 1119, 1114, 1116, 1126, 1117, 1118})
            QVERIFY2(IsVisible(complete, id), qPrintable(QString::number(id)));
        QCOMPARE(View(transactions, 16).XmlName, QStringLiteral("CostCenters"));
        QVERIFY(IsVisible(View(transactions, 16), Transactions::Cc2));
        QCOMPARE(View(transactions, 12).XmlName, QStringLiteral("ExpirationDate"));
        QVERIFY(IsVisible(View(transactions, 12), Transactions::DatePayment));
        QCOMPARE(View(transactions, 15).XmlName, QStringLiteral("Lock"));
        QVERIFY(IsVisible(View(transactions, 15), Transactions::LockProgressive));
        const KDTabDati *card = file.Table(kiv::tab::AccountCard);
        // Without VAT the account card of the plain cash book has the base view only, as checked
        // above; here it also has the views 12, 14 and 16.
        QCOMPARE(SortedViewNumbers(card->GetStruttura()), (Ids{1, 12, 14, 16}));
        QCOMPARE(View(card, 14).XmlName, QStringLiteral("Vat"));
        QVERIFY(IsVisible(View(card, 14), Transactions::VatPosted));
    }

    // The Budget table exists only with its option, without lock columns and Balance.
    void budgetTable()
    {
        {
            NewDocument without(Params(130, 100, false));
            QVERIFY(!without.Table(kiv::tab::Budget));
        }
        NewDocument file(Params(130, 110, true));
        const KDTabDati *budget = file.Table(kiv::tab::Budget);
        QVERIFY(budget);
        const Ids ids = ColumnIds(budget->GetStruttura().GetColonne());
        // The cast gives all elements of the braced list the same type, int, which the range-based
        // loop needs to deduce it.
        for (int id : {1050, 1051, 1052, 1053, int(CashTransactions::Balance)})
            QVERIFY2(!ids.contains(id), qPrintable(QString::number(id)));
        QVERIFY(ids.contains(CashTransactions::Income));
        // View 15, the Lock view of Transactions, is missing: the Budget table has no lock columns
        // to show in it.
        QCOMPARE(SortedViewNumbers(budget->GetStruttura()), (Ids{1, 12, 13, 16}));
        QVERIFY(IsVisible(View(budget, 1), Transactions::VatCode));

        // Without VAT only the Transactions base view shows the category's description; the
        // Budget's keeps the column as defined, hidden.
        NewDocument plain(Params(130, 100, true));
        QVERIFY(IsVisible(View(plain.Table(kiv::tab::Transactions), 1),
                          CashTransactions::CategoryDes));
        QVERIFY(!IsVisible(View(plain.Table(kiv::tab::Budget), 1), CashTransactions::CategoryDes));
    }

    void savedAndOpenedAgain_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("budget");
        // Between them the rows cover both groups, files with and without VAT and second currency,
        // and the optional Budget table.
        QTest::newRow("130/100") << 130 << 100 << false;
        QTest::newRow("110/150 budget") << 110 << 150 << true;
        QTest::newRow("130/150") << 130 << 150 << false;
    }
    void savedAndOpenedAgain()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        QFETCH(bool, budget);
        KivCartMgr *manager = ToolMgr::GetCartMgr();
        // The name contains group, number and budget flag, for example cash130_100_0.ac2, because
        // all data rows share one directory and would otherwise write over each other's file.
        const QString path = TipoFile::NormalizzaPath(
            m_dir.filePath(QStringLiteral("cash%1_%2_%3.ac2").arg(group).arg(number).arg(budget)));
        Ids tables;
        QVector<StruTabella> structures;
        QVector<ListaRighe> accountRows;
        {
            // The block ends the life of the created document before the file is opened, so what
            // is read later can only come from the disk.
            NewDocument created(Params(group, number, budget));
            QVERIFY(created.Logic());
            tables = TableIds(created.document);
            for (int id : tables)
                structures.append(created.Table(id)->GetStruttura());
            // A value typed in, to come back too.
            KDTabDati *categories = created.Table(kiv::tab::Categories);
            // The rows are edited in copies: the cell goes into the row, the row back into the
            // list and the list back into the table. Leaving out one of these steps would lose the
            // value.
            ListaRighe rows = categories->GetRighe();
            TipoRiga row = rows.At(0);
            row.SetCampo(Categories::Category, QStringLiteral("3000"));
            row.SetCampo(Categories::Description, QStringLiteral("Sales"));
            rows.SetRiga(0, row);
            categories->SetRighe(rows);
            QVERIFY(FileCartella::SaveAs(*created.document, path, false, false));
        }
        // Confirms that the saved document is really closed. Otherwise the manager could still
        // have it when the same path is opened.
        QCOMPARE(manager->GetDocuments().size(), 0);

        KivCartella *opened = manager->ApriFile(path, QString(), false, false, false, false, true);
        QVERIFY2(opened, qPrintable(path));
        auto *logic = qobject_cast<ContCassa *>(opened->GetAction());
        QVERIFY(logic);
        // The kind has to come back from the file alone, because no parameters are given when it
        // is opened.
        const Kind k = KindOf(group, number);
        QCOMPARE(logic->GetDatiBaseConta().EntrateUscite, k.ie);
        QCOMPARE(logic->GetDatiBaseConta().ConIva, k.vat);
        QCOMPARE(logic->GetDatiBaseConta().MultiValuta, k.c2);
        QCOMPARE(TableIds(opened), tables);
        for (int i = 0; i < tables.size(); ++i) {
            const StruTabella &read = opened->GetTabDati(tables.at(i))->GetStruttura();
            const StruTabella &written = structures.at(i);
            QCOMPARE(SortedViewNumbers(read), SortedViewNumbers(written));
            for (int v = 0; v < written.GetViewCount(); ++v) {
                StruVista view;
                // Each view is looked up by its number and not by its position, so only the
                // content of the view counts here, not the order in which the file returns the
                // views.
                read.GetView(written.ViewAt(v).Number, view);
                QCOMPARE(view, written.ViewAt(v));
            }
            QCOMPARE(read.GetCurrentView(), written.GetCurrentView());
            QCOMPARE(ColumnIds(read.GetColonne()), ColumnIds(written.GetColonne()));
        }
        const ListaRighe &categories = logic->GetTabCategorie()->GetRighe();
        QCOMPARE(categories.At(0).GetCampo(Categories::Category), QStringLiteral("3000"));
        QCOMPARE(categories.At(0).GetCampo(Categories::Description), QStringLiteral("Sales"));
        // Only the plain cash book has a fixed cash account. Its three rows and the protection of
        // the table have to survive saving, or the user could add accounts after opening the file
        // again.
        if (group == 130) {
            QCOMPARE(logic->CashAccountId(), QStringLiteral("AAAA"));
            QCOMPARE(logic->GetTabConti()->GetRowCount(), 3);
            QVERIFY(logic->GetTabConti()->IsProtected());
        }
        // This document was opened through the manager and not through NewDocument, so it has to
        // be released by hand while the globals still exist.
        manager->Release(opened, false);
    }

    // The net amount of a row, document decimals (2): 10.00 - 30.00 = -20.00.
    void netAmount_data()
    {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("net");
        QTest::newRow("both") << "10.00" << "30.00" << "-20.00";
        QTest::newRow("only expenses") << "" << "5" << "-5.00";
        // A missing side counts as zero, and the result is always written with the document's
        // decimals: "7.5" becomes "7.50".
        QTest::newRow("only income") << "7.5" << "" << "7.50";
        QTest::newRow("none") << "" << "" << "";
        // 12.00 - 12.00 gives an empty string and not "0.00", the same as when nothing was
        // entered.
        QTest::newRow("zero is empty") << "12.00" << "12.00" << "";
    }
    void netAmount()
    {
        QFETCH(QString, income);
        QFETCH(QString, expenses);
        QFETCH(QString, net);
        NewDocument file(Params(130, 100));
        QVERIFY(file.Logic());
        QCOMPARE(file.Logic()->NetAmount(income, expenses), net);
    }

    // The four cases of the split, by the columns shown (net 10.00 - 30.00 = -20.00 and
    // 30.00 - 10.00 = 20.00).
    void splitIncomeExpense_data()
    {
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<bool>("incomeShown");
        QTest::addColumn<bool>("expensesShown");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("newIncome");
        QTest::addColumn<QString>("newExpenses");
        // Income is the only column shown, so the whole net stays in it with its sign: -20.00.
        QTest::newRow("only income shown keeps the sign")
            << "10.00" << "30.00" << true << false << true << "-20.00" << "";
        QTest::newRow("both shown, negative to expenses")
            << "10.00" << "30.00" << true << true << true << "" << "20.00";
        QTest::newRow("only expenses shown") << "10.00" << "30.00" << false << true << true << ""
                                             << "20.00";
        // A positive net in the Expenses column has to change sign, because an expense lowers the
        // result: 30.00 - 10.00 = 20.00 of income is the same as -20.00 of expenses.
        QTest::newRow("only expenses shown, positive net")
            << "30.00" << "10.00" << false << true << true << "" << "-20.00";
        QTest::newRow("both shown, positive stays income")
            << "30.00" << "10.00" << true << true << true << "20.00" << "";
        // With neither column shown there is nowhere to put the net. The row keeps both amounts,
        // and the call returns false.
        QTest::newRow("neither shown") << "10.00" << "30.00" << false << false << false << "10.00"
                                       << "30.00";
        // The net is zero, which is written as empty, so both fields lose their 10.00. That is a
        // change, and the call returns true.
        QTest::newRow("zero net empties both")
            << "10.00" << "10.00" << true << true << true << "" << "";
    }
    void splitIncomeExpense()
    {
        QFETCH(QString, income);
        QFETCH(QString, expenses);
        QFETCH(bool, incomeShown);
        QFETCH(bool, expensesShown);
        QFETCH(bool, changed);
        QFETCH(QString, newIncome);
        QFETCH(QString, newExpenses);
        NewDocument file(Params(110, 100));
        QVERIFY(file.Logic());
        TipoRiga row;
        row.SetCampo(CashTransactions::Income, income);
        row.SetCampo(CashTransactions::Expenses, expenses);
        // The amounts are given twice, in the row and as arguments: the net is worked out from the
        // arguments, and the row receives the result.
        QCOMPARE(file.Logic()->SplitIncomeExpense(row, income, expenses, incomeShown, expensesShown),
                 changed);
        QCOMPARE(row.GetCampo(CashTransactions::Income), newIncome);
        QCOMPARE(row.GetCampo(CashTransactions::Expenses), newExpenses);
    }

    // The calculated columns of a row without VAT: all three amounts are Income - Expenses
    // (10.00 - 30.00 = -20.00), the category id its first part (segments after "-", the default separator).
    void calculatedColumns()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        TipoRiga row;
        row.SetCampo(CashTransactions::Income, QStringLiteral("10.00"));
        row.SetCampo(CashTransactions::Expenses, QStringLiteral("30.00"));
        row.SetCampo(CashTransactions::Category, QStringLiteral("3000-A1"));
        // The return value says whether a field of the row was changed, so a second call on the
        // same values has to return false, as checked below.
        QVERIFY(logic->CalculatedColumns(row, 0));
        for (int column : {int(CashTransactions::Amount), int(CashTransactions::AccountAmount),
                           int(CashTransactions::CategoryAmount)})
            QCOMPARE(row.GetCampo(column), QStringLiteral("-20.00"));
        // The part after the first "-" is dropped: "3000-A1" leaves "3000".
        QCOMPARE(row.GetCampo(Transactions::VatContraAccount), QStringLiteral("3000"));
        // Nothing to change the second time.
        QVERIFY(!logic->CalculatedColumns(row, 0));
        row.SetCampo(CashTransactions::Expenses, QString());
        // With the expense gone, the columns have to be worked out again instead of keeping the
        // old -20.00: 10.00 - nothing = 10.00.
        QVERIFY(logic->CalculatedColumns(row, 0));
        QCOMPARE(row.GetCampo(CashTransactions::AccountAmount), QStringLiteral("10.00"));
        // An empty row registers nothing.
        row.SetCampo(CashTransactions::Income, QString());
        // Emptying the row is a change too, since the amounts of the earlier calculation have to
        // be cleared; the call returns true for it.
        QVERIFY(logic->CalculatedColumns(row, 0));
        QVERIFY(row.GetCampo(CashTransactions::CategoryAmount).isEmpty());
    }

    // An id may stand in only one of Accounts and Categories: "1000" in both marks both rows.
    void duplicateIdAcrossTables()
    {
        NewDocument file(Params(110, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        const auto fill = [](KDTabDati *table, const QStringList &ids) {
            // A new file starts with one row in these tables, so rows are appended until there is
            // one for each id.
            while (table->GetRowCount() < ids.size())
                table->AppendEmptyRow();
            ListaRighe rows = table->GetRighe();
            for (int i = 0; i < ids.size(); ++i) {
                TipoRiga row = rows.At(i);
                // Serves for both tables, because the category column of Categories has the same
                // id, 1011, as the account column of Accounts.
                row.SetCampo(CashAccounts::Account, ids.at(i));
                rows.SetRiga(i, row);
            }
            table->SetRighe(rows);
            // The rows were replaced as a whole, so the key indexes are rebuilt for lookups by id
            // to find the new values.
            table->RebuildKeyIndexes(true);
        };
        KDTabDati *accounts = logic->GetTabConti();
        KDTabDati *categories = logic->GetTabCategorie();
        fill(accounts, {QStringLiteral("1000"), QStringLiteral("1020")});
        fill(categories, {QStringLiteral("1000"), QStringLiteral("3000")});

        // Reads one row into a fresh record and returns the duplicate flag and the state as
        // values, because the record itself is gone when the lambda returns.
        const auto read = [&](KDTabDati *table, int index) {
            std::unique_ptr<TipoContiBase> record = logic->NewTipoConti();
            logic->DispatchReadAccountRow(table, index, table->GetRighe().At(index), *record);
            return std::make_pair(record->errContoDoppio, record->state);
        };
        // The logic has to create its own record class and not the base one. The temporary pointer
        // lives until the end of this statement, which is long enough for the cast.
        QVERIFY(dynamic_cast<TipoContiCassa *>(logic->NewTipoConti().get()));
        // The id "1000" is in both tables, so each of the two rows is an error with state 2.
        // "1020" and "3000" are there once and give state 0.
        QCOMPARE(read(accounts, 0), std::make_pair(true, 2));
        QCOMPARE(read(categories, 0), std::make_pair(true, 2));
        QCOMPARE(read(accounts, 1), std::make_pair(false, 0));
        QCOMPARE(read(categories, 1), std::make_pair(false, 0));
    }

    // Transaction rows read into records. The calculated columns are written as the row's
    // calculation gives them: AccountAmount and CategoryAmount both Income - Expenses.
    void transactionRecords_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("income");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("calculated");
        QTest::addColumn<QString>("accountId");
        // The table in which the category was found: 101 for an id from Categories, 100 for one
        // from Accounts, 0 when there is none.
        QTest::addColumn<int>("categoryTable");
        QTest::addColumn<bool>("accountNegative");
        // The sign on the category's side as the record holds it. It follows the row's amount for
        // a real category, but is turned around when the category is an account: -50.00 in the
        // transfer gives false here.
        QTest::addColumn<bool>("categoryNegative");
        QTest::addColumn<bool>("categoryNotFound");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("state");
        // Cash account +100.00, category 300 -100.00 (a category counts against the
        // account): balance 0, empty.
        QTest::newRow("plain cash book income") << 130 << "" << "300" << "100.00" << ""
                                                << "100.00" << "AAAA" << 101 << false << false
                                                << false << "" << 0;
        // The cash account is no category: only the account's +100.00 is registered.
        QTest::newRow("plain cash book, category is the cash account")
            << 130 << "" << "AAAA" << "100.00" << "" << "100.00" << "AAAA" << 0 << false << false
            << true << "100.00" << 2;
        // Bank 1020 -50.00 and cash 1000 +50.00 (the sign of an account as category is
        // inverted): balance 0.
        QTest::newRow("transfer between accounts")
            << 110 << "1020" << "1000" << "" << "50.00" << "-50.00" << "1020" << 100 << true
            << false << false << "" << 0;
        // A bracketed category is a remark: no category, no error; 1020 +10.00.
        QTest::newRow("bracketed category") << 110 << "1020" << "[1000]" << "10.00" << ""
                                            << "10.00" << "1020" << 0 << false << false << false
                                            << "10.00" << 0;
        // An unknown id is an error, unlike the bracketed remark above: nothing offsets the
        // account's +10.00, so the balance is 10.00 in both cases, but here the state is 2.
        QTest::newRow("category not found") << 110 << "1020" << "9999" << "10.00" << ""
                                            << "10.00" << "1020" << 0 << false << false << true
                                            << "10.00" << 2;
    }
    void transactionRecords()
    {
        QFETCH(int, group);
        QFETCH(QString, account);
        QFETCH(QString, category);
        QFETCH(QString, income);
        QFETCH(QString, expenses);
        QFETCH(QString, calculated);
        QFETCH(QString, accountId);
        QFETCH(int, categoryTable);
        QFETCH(bool, accountNegative);
        QFETCH(bool, categoryNegative);
        QFETCH(bool, categoryNotFound);
        QFETCH(QString, balance);
        QFETCH(int, state);
        NewDocument file(Params(group, 100));
        ContCassa *logic = file.Logic();
        QVERIFY(logic);
        // Writes one cell, first appending rows until the index exists, and rebuilds the key
        // indexes, because the reader below has to find accounts and categories by their id.
        const auto set = [](KDTabDati *table, int index, int column, const QString &value) {
            while (table->GetRowCount() <= index)
                table->AppendEmptyRow();
            ListaRighe rows = table->GetRighe();
            TipoRiga row = rows.At(index);
            row.SetCampo(column, value);
            rows.SetRiga(index, row);
            table->SetRighe(rows);
            table->RebuildKeyIndexes(true);
        };
        // Only income & expense needs accounts of its own. The plain cash book already has "AAAA",
        // and its Accounts table is closed to new rows.
        if (group == 110) {
            set(logic->GetTabConti(), 0, CashAccounts::Account, QStringLiteral("1000"));
            set(logic->GetTabConti(), 1, CashAccounts::Account, QStringLiteral("1020"));
        }
        set(logic->GetTabCategorie(), 0, Categories::Category, QStringLiteral("300"));

        // The row is handed to the reader directly and never put in the Transactions table, so
        // nothing fills its calculated columns; the test writes them itself further down.
        TipoRiga row;
        row.SetCampo(Transactions::Date, QStringLiteral("20260105"));
        row.SetCampo(CashTransactions::Account, account);
        row.SetCampo(CashTransactions::Category, category);
        row.SetCampo(CashTransactions::Income, income);
        row.SetCampo(CashTransactions::Expenses, expenses);
        row.SetCampo(CashTransactions::Amount, calculated);
        row.SetCampo(CashTransactions::AccountAmount, calculated);
        row.SetCampo(CashTransactions::CategoryAmount, calculated);

        // The unique_ptr keeps ownership; record is only a typed pointer to the same object and
        // must not be used after base is gone.
        std::unique_ptr<TipoMovBase> base = logic->NewTipoMov();
        auto *record = dynamic_cast<TipoMovCassa *>(base.get());
        QVERIFY(record);
        QVERIFY(logic->DispatchReadTransactionRow(0, row, record));
        // In the plain cash book the account field is empty, and the record still names "AAAA":
        // the reader puts in the cash account.
        QCOMPARE(record->accountId, accountId);
        QVERIFY(record->accountFound);
        // The record holds the amount without its sign, which is in a separate flag: "-50.00"
        // becomes "50.00" with accountAmountNegative true.
        QCOMPARE(record->accountAmount, QStringLiteral("%1").arg(calculated).remove(QLatin1Char('-')));
        QCOMPARE(record->accountAmountNegative, accountNegative);
        QCOMPARE(record->categoryTable, categoryTable);
        QCOMPARE(record->categoryFound, categoryTable != 0);
        // Without a category there is no amount on that side, so its sign says nothing and is not
        // compared.
        if (categoryTable != 0)
            QCOMPARE(record->categoryAmountNegative, categoryNegative);
        QCOMPARE(record->errCategoriaNonTrovata, categoryNotFound);
        // What remains when account and category are set against each other: empty when they
        // cancel out, otherwise the account's amount that has no counterpart.
        QCOMPARE(record->GetRowAmount(), balance);
        QVERIFY(record->hasContent);
        QCOMPARE(record->state, state);
    }

private:
    // One directory for the whole run, shared by all data rows; QTemporaryDir deletes it with its
    // files when the test object is destroyed.
    QTemporaryDir m_dir;
};

// Runs with a QCoreApplication only, so the tests here need no display; code that requires a GUI
// application cannot be tested in this program.
QTEST_GUILESS_MAIN(TestContCassa)

#include "tst_contcassa.moc"
