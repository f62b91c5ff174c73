// The double-entry accounting report: which rows of the accounts report stay under each
// report option (one table of options and the rows that remain), the shown-table and
// report-type rules of a run, and a cancelled run that leaves the last report as it was.
#include "accountingreportvarianti.h"
#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "waittool.h"
#include "contprosp1.h"
#include "filecartella.h"
#include "kivcartmgr.h"
#include "kivrubrica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QCoreApplication>
#include <QTest>

using namespace kiv::col;
using namespace journaltest;

namespace {

// A book saved in a folder, with the layout file "layout.ac2" beside it: groups L1 and L2
// and the account 9999. 1000 Cash (opening 1000, Gr L1), 4000 Sales (Gr L2), 5000 Other
// (Gr ZZ, nothing); 02-10 1000 / 4000 500, with the balances a recalculation stores.
class LayoutBook
{
public:
    LayoutBook()
    {
        file.SetAccounts({Account("1000", "Cash",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "L1"},
                                   {Accounts::Opening, "1000.00"},
                                   {Accounts::Balance, "1500.00"}}),
                          Account("4000", "Sales",
                                  {{Accounts::BClass, "4"},
                                   {Accounts::Gr, "L2"},
                                   {Accounts::Balance, "-500.00"}}),
                          Account("5000", "Other", {{Accounts::BClass, "3"}, {Accounts::Gr, "ZZ"}})});
        file.SetTransactions({Transaction("20240210", "1000", "4000", "500.00")});
        bookPath = folder.filePath(QStringLiteral("book.ac2"));
        saved = FileCartella::SaveAs(*file.document, bookPath, false, false);
        KivCartella *layout =
            ToolMgr::GetCartMgr()->CreaKivCartella(ParametriNuovoFile(IdApplicazione(100, 500, 100)),
                                                   false);
        if (!layout || !layout->GetTabDati(ContProsp1::TableId)) {
            saved = false;
            return;
        }
        JournalFile::Fill(layout->GetTabDati(ContProsp1::TableId),
                          {Row({{Accounts::Group, "L1"}, {Accounts::Description, "Layout one"}}),
                           Row({{Accounts::Group, "L2"}, {Accounts::Description, "Layout two"}}),
                           Row({{Accounts::Account, "9999"}, {Accounts::Description, "Listed"}})});
        saved = saved && FileCartella::SaveAs(*layout, folder.filePath(QStringLiteral("layout.ac2")),
                                              false, false);
        ToolMgr::GetCartMgr()->Release(layout, false);
    }

    QTemporaryDir folder;
    JournalFile file;
    QString bookPath;
    bool saved = false;
};

// Rows of the chart, blank lines included:
//   0 (empty)   1 1000 Cash, opening 1000, in G1        2 G1
//   3 (empty)   4 1010 +100 / -100, in GM                5 GM, "with movements"
//   6 (empty)   7 1020 +50 / -50, in GN                  8 GN
//   9 (empty)  10 3000 nothing, in GX                   11 GX
//  12 (empty)  13 2000 opening -1000, in GT             14 GT, "totals only"
//  15 4000 the other side of everything, in G4          16 G4
//  17 :A, a segment without group: +500 / -500 on 1000:A
// Balances: 1000 1000.00; 1010, 1020, 4000 and :A only movement; 2000 -1000.00.
class Book
{
public:
    Book()
    {
        file.SetAccounts({Row({}),
                          Account("1000", "Cash",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "G1"},
                                   {Accounts::Opening, "1000.00"}}),
                          Row({{Accounts::Group, "G1"}, {Accounts::Description, "Assets"}}),
                          Row({}),
                          Account("1010", "Clearing", {{Accounts::BClass, "1"}, {Accounts::Gr, "GM"}}),
                          Row({{Accounts::Group, "GM"},
                               {Accounts::Description, "Marked"},
                               {Accounts::ReportWithMovements, "1"}}),
                          Row({}),
                          Account("1020", "Other", {{Accounts::BClass, "1"}, {Accounts::Gr, "GN"}}),
                          Row({{Accounts::Group, "GN"}, {Accounts::Description, "Unmarked"}}),
                          Row({}),
                          Account("3000", "Rent", {{Accounts::BClass, "3"}, {Accounts::Gr, "GX"}}),
                          Row({{Accounts::Group, "GX"}, {Accounts::Description, "Nothing"}}),
                          Row({}),
                          Account("2000", "Equity",
                                  {{Accounts::BClass, "2"},
                                   {Accounts::Gr, "GT"},
                                   {Accounts::Opening, "-1000.00"}}),
                          Row({{Accounts::Group, "GT"},
                               {Accounts::Description, "Totals only"},
                               {Accounts::ReportTotalsOnly, "1"}}),
                          Account("4000", "Sales", {{Accounts::BClass, "4"}, {Accounts::Gr, "G4"}}),
                          Row({{Accounts::Group, "G4"}, {Accounts::Description, "Revenue"}}),
                          Account(":A", "North")});
        file.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
        file.SetTransactions({Transaction("20240210", "1010", "4000", "100.00"),
                              Transaction("20240310", "4000", "1010", "100.00"),
                              Transaction("20240215", "1020", "4000", "50.00"),
                              Transaction("20240315", "4000", "1020", "50.00"),
                              Transaction("20240401", "1000:A", "4000", "500.00"),
                              Transaction("20240402", "4000", "1000:A", "500.00")});
    }

    JournalFile file;
};

ProspettoParam Options()
{
    ProspettoParam parameters;
    parameters.ncdGRConti = Accounts::Gr;
    parameters.paramContiPeriodo.tipoSuddivisione = 0;
    return parameters;
}

// Sections "1" and "2" each end in the group that totals them out of the section (A, L);
// 1000 reaches A through A1, 1020 directly; the grand total 00 lies in a section of its own.
//   0 section 1    1 1000 opening 600, in A1    2 1010 opening 200, in A1    3 A1, in A
//   4 1020 in A    5 A, in 00                   6 section 2    7 2000 opening -800, in L
//   8 L, in 00     9 section *                 10 00
// 1000/1010 100.00 and 1020/2000 200.00 within 2024.
class SectionBook
{
public:
    SectionBook()
    {
        file.SetAccounts({Row({{Accounts::Section, "1"}, {Accounts::Description, "Assets"}}),
                          Account("1000", "Cash",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "A1"},
                                   {Accounts::Opening, "600.00"}}),
                          Account("1010", "Bank",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "A1"},
                                   {Accounts::Opening, "200.00"}}),
                          Row({{Accounts::Group, "A1"},
                               {Accounts::Description, "Liquid"},
                               {Accounts::Gr, "A"}}),
                          Account("1020", "Stock", {{Accounts::BClass, "1"}, {Accounts::Gr, "A"}}),
                          Row({{Accounts::Group, "A"},
                               {Accounts::Description, "Total assets"},
                               {Accounts::Gr, "00"}}),
                          Row({{Accounts::Section, "2"}, {Accounts::Description, "Liabilities"}}),
                          Account("2000", "Loan",
                                  {{Accounts::BClass, "2"},
                                   {Accounts::Gr, "L"},
                                   {Accounts::Opening, "-800.00"}}),
                          Row({{Accounts::Group, "L"},
                               {Accounts::Description, "Total liabilities"},
                               {Accounts::Gr, "00"}}),
                          Row({{Accounts::Section, "*"}, {Accounts::Description, "Difference"}}),
                          Row({{Accounts::Group, "00"}, {Accounts::Description, "Difference"}})});
        file.SetTransactions({Transaction("20240110", "1000", "1010", "100.00"),
                              Transaction("20240120", "1020", "2000", "200.00")});
    }

    JournalFile file;
};

// Each remaining row by its account, else its group; "" for a blank line.
QStringList Remaining(const KDTabDati *table)
{
    QStringList ids;
    for (int i = 0; i < table->GetRowCount(); ++i) {
        const TipoRiga &row = table->GetRighe().At(i);
        const QString account = row.GetCampo(Accounts::Account);
        ids << (account.isEmpty() ? row.GetCampo(Accounts::Group) : account);
    }
    return ids;
}

} // namespace

class TestAccountingReportDoppia : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContProsp1();
        RegisterKivRubrica();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContProsp1), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::KivRubrica), {});
    }

    void rowSelection_data();
    void rowSelection();
    void shownTableAndReportType();
    void cancelKeepsTheLastReport();
    void byBaseClasses();
    void byLayoutFile();
    void unusableLayoutFiles_data();
    void unusableLayoutFiles();
    void layoutAlreadyOpen();
    void groupingColumnNotFound();
    void balanceCheckViews();
    void rowPercentagesOfTheSection();
};

// With its balance checks the accounting report shows the check of each year of its journal
// beside its amounts: the journal's own balances and their differences to the chart, in four
// views per year named after the year (they used to be named by the journal's key, "C" and
// "P1"). Without them the table is as before.
void TestAccountingReportDoppia::balanceCheckViews()
{
    // 1000 Cash, opening 1000.00, stored balance 1500.00, prior year 900.00; 4000 Sales with
    // a stored balance of -400.00 that the one transaction (02-10 1000 / 4000 500.00) does
    // not give; no previous file, so the prior year "P1" comes from the Prior column.
    JournalFile file;
    file.SetAccounts({Account("1000", "Cash",
                              {{Accounts::BClass, "1"},
                               {Accounts::Opening, "1000.00"},
                               {Accounts::Balance, "1500.00"},
                               {Accounts::Prior, "900.00"}}),
                      Account("4000", "Sales",
                              {{Accounts::BClass, "4"}, {Accounts::Balance, "-400.00"}})});
    file.SetTransactions({Transaction("20240210", "1000", "4000", "500.00")});
    AccountingReportDoppia plain(file.Logic(), Options());
    QVERIFY(plain.Esegui());
    KDTabDati *table = file.document->GetTabDati(kiv::tab::AccountsReport);
    QVERIFY(table);
    QCOMPARE(table->GetStruttura().GetViewCount(), 3);
    QVERIFY(!table->GetStruttura().GetColonne().HasColumn(15050 + 3));

    AccountingReportDoppia report(file.Logic(), Options());
    report.SetControlliSaldi(true);
    QVERIFY(report.Esegui());
    QCOMPARE(file.document->GetTabDati(kiv::tab::AccountsReport), table);

    QStringList names;
    const StruTabella &structure = table->GetStruttura();
    for (int i = 0; i < structure.GetViewCount(); ++i)
        names << structure.ViewAt(i).Name;
    // The current year 2024 (base column 15050) and the prior year 2023 (15100), each named
    // by its year.
    for (const char *year : {"2024", "2023"}) {
        for (const char *prefix : {"JC Balances ", "Opening Difference Check ",
                                   "Balance Difference Check ", "Next Year Difference Check "})
            QVERIFY2(names.contains(QLatin1String(prefix) + QLatin1String(year)),
                     qPrintable(names.join(QLatin1Char('|'))));
    }

    int cash = -1;
    int sales = -1;
    QVERIFY(table->FindRiga(Accounts::Account, QStringLiteral("1000"), cash));
    QVERIFY(table->FindRiga(Accounts::Account, QStringLiteral("4000"), sales));
    const auto cell = [table](int row, int column) {
        QString text;
        table->GetCampo(row, column, text);
        return text;
    };
    constexpr int Current = 15050;
    constexpr int Prior = 15100;
    // JC balance of the current year: 1000.00 + 500.00 = 1500.00 on 1000, -500.00 on 4000.
    QCOMPARE(cell(cash, Current + 3), QStringLiteral("1500.00"));
    QCOMPARE(cell(sales, Current + 3), QStringLiteral("-500.00"));
    // Balance difference, stored balance minus JC balance: 1500.00 - 1500.00 = nothing on
    // 1000, -400.00 - (-500.00) = 100.00 on 4000.
    QCOMPARE(cell(cash, Current + 20), QString());
    QCOMPARE(cell(sales, Current + 20), QStringLiteral("100.00"));
    // The prior year's JC balance is its Prior amount.
    QCOMPARE(cell(cash, Prior + 3), QStringLiteral("900.00"));
    // The report's own amounts do not change: the series' balance (16000 + 3) of 1000 is
    // 1000.00 + 500.00.
    QCOMPARE(cell(cash, 16003), QStringLiteral("1500.00"));
}

void TestAccountingReportDoppia::rowSelection_data()
{
    QTest::addColumn<bool>("zeroBalance");
    QTest::addColumn<bool>("withMovements");
    QTest::addColumn<bool>("totalsOnly");
    QTest::addColumn<bool>("excludeEmptyGroups");
    QTest::addColumn<QStringList>("expected");
    // Groups are pre-marked; 1010 stays by its group's mark, :A as a segment with movement;
    // 1020 and 4000 (movement only, unmarked group), 3000 (nothing) and 2000 (totals-only
    // group) go. Every blank line has a kept row next to it.
    QTest::newRow("defaults") << false << false << false << false
                              << QStringList{"",  "1000", "G1", "",   "1010", "GM", "", "GN",
                                             "",  "GX",   "",   "GT", "G4",   ":A"};
    // Groups stay only by amounts of their own or a kept member: GN, GX and G4 go (no
    // balance, unmarked movement), GT stays by its opening. The blank lines between dropped
    // blocks go; the first one and the one under the kept GM block stay.
    QTest::newRow("exclude groups without accounts")
        << false << false << false << true
        << QStringList{"", "1000", "G1", "", "1010", "GM", "", "GT", ":A"};
    QTest::newRow("totals only") << false << false << true << false
                                 << QStringList{"", "G1", "", "GM", "", "GN", "", "GX", "", "GT",
                                                "G4"};
    QTest::newRow("zero balance") << true << false << false << false
                                  << QStringList{"",     "1000", "G1", "",   "1010", "GM",
                                                 "",     "1020", "GN", "",   "3000", "GX",
                                                 "",     "GT",   "4000", "G4", ":A"};
    QTest::newRow("with movements") << false << true << false << false
                                    << QStringList{"",   "1000", "G1", "", "1010", "GM",
                                                   "",   "1020", "GN", "", "GX",   "",
                                                   "GT", "4000", "G4", ":A"};
}

void TestAccountingReportDoppia::rowSelection()
{
    QFETCH(bool, zeroBalance);
    QFETCH(bool, withMovements);
    QFETCH(bool, totalsOnly);
    QFETCH(bool, excludeEmptyGroups);
    QFETCH(QStringList, expected);
    Book book;
    ProspettoParam parameters = Options();
    parameters.opzioneSaldoZero = zeroBalance;
    parameters.opzioneConMovimento = withMovements;
    parameters.opzioneSoloTotali = totalsOnly;
    parameters.opzioneEscludiGruppiSenzaConti = excludeEmptyGroups;
    AccountingReportDoppia report(book.file.Logic(), parameters);
    QVERIFY(report.Esegui());
    KDTabDati *table = report.GetTabellaConti();
    QVERIFY(table);
    QCOMPARE(Remaining(table), expected);
    // Every row left carries the keep mark.
    for (int i = 0; i < table->GetRowCount(); ++i)
        QVERIFY(!table->GetRighe().At(i).GetCampo(Accounts::ReportKeepRows).isEmpty());
}

void TestAccountingReportDoppia::shownTableAndReportType()
{
    Book book;
    const int chartRows = 18;
    ProspettoParam parameters = Options();
    parameters.tabIdVisibile = 101;
    std::unique_ptr<AccountingReport> shown = std::make_unique<AccountingReportDoppia>(
        book.file.Logic(), parameters);
    // Computed, but the rows are not selected.
    QVERIFY(shown->Esegui());
    QVERIFY(shown->GetTabellaConti());
    QVERIFY(shown->GetTabellaConti()->GetRowCount() >= chartRows);

    parameters.tabIdVisibile = 100;
    for (const int type : {3, -1}) {
        parameters.tipoProspetto = type;
        AccountingReportDoppia arranged(book.file.Logic(), parameters);
        QVERIFY(!arranged.Esegui());
        QVERIFY(!arranged.GetTabellaConti());
    }

    // Series options that form no series: false, no table.
    parameters.tipoProspetto = 0;
    parameters.paramContiPeriodo.contiPeriodiNrMesi = 0;
    AccountingReportDoppia invalid(book.file.Logic(), parameters);
    QVERIFY(!invalid.Esegui());
    QVERIFY(!invalid.GetTabellaConti());

    AccountingReportDoppia without(nullptr, Options());
    QVERIFY(!without.Esegui());
}

void TestAccountingReportDoppia::cancelKeepsTheLastReport()
{
    Book book;
    AccountingReportDoppia first(book.file.Logic(), Options());
    QVERIFY(first.Esegui());
    KDTabDati *table = book.file.document->GetTabDati(kiv::tab::AccountsReport);
    QVERIFY(table);
    const ListaRighe before = table->GetRighe();

    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    // The user cancels as soon as the run shows its progress: the computation stops after
    // the journal.
    const QMetaObject::Connection connection =
        connect(tool, &WaitTool::started, tool, &WaitTool::Cancel, Qt::DirectConnection);
    ProspettoParam parameters = Options();
    parameters.opzioneSaldoZero = true;
    AccountingReportDoppia cancelled(book.file.Logic(), parameters);
    const bool ran = cancelled.Esegui();
    disconnect(connection);
    QVERIFY(!ran);
    QVERIFY(!cancelled.GetTabellaConti());
    QCOMPARE(table->GetRighe(), before);
}

void TestAccountingReportDoppia::byBaseClasses()
{
    // 1000 Cash (class 1, opening 1000), 2000 Equity (2, -1000), 3000 Rent (3), 4000 Sales (4),
    // 1500 Loose (no class, opening 10); 02-10 1000 / 4000 500, 05-20 3000 / 1000 200.
    JournalFile file;
    file.SetAccounts({Account("1000", "Cash",
                              {{Accounts::BClass, "1"}, {Accounts::Opening, "1000.00"}}),
                      Account("1500", "Loose", {{Accounts::Opening, "10.00"}}),
                      Account("2000", "Equity",
                              {{Accounts::BClass, "2"}, {Accounts::Opening, "-1000.00"}}),
                      Account("3000", "Rent", {{Accounts::BClass, "3"}}),
                      Account("4000", "Sales", {{Accounts::BClass, "4"}})});
    file.SetTransactions({Transaction("20240210", "1000", "4000", "500.00"),
                          Transaction("20240520", "3000", "1000", "200.00")});
    ProspettoParam parameters = Options();
    parameters.tipoProspetto = 1;
    AccountingReportDoppia report(file.Logic(), parameters);
    QVERIFY(report.Esegui());
    KDTabDati *table = report.GetTabellaConti();
    QVERIFY(table);
    // Each account right above its class row of the Totals table; a new Totals table keeps
    // every row of its own ("Keep rows"), 5 to 9 included.
    QCOMPARE(Remaining(table), (QStringList{"1000", "1", "2000", "2", "01", "3000", "3", "4000",
                                            "4", "02", "00", "5", "6", "7", "8", "9"}));
    const auto balance = [table](int row) {
        return table->GetRighe().At(row).GetCampo(16003);
    };
    // 1: 1000 + 500 - 200 = 1300; 01: 1300 - 1000 = 300; 3: 200; 4: -500; 02: -300; 00: 0.
    QCOMPARE(balance(1), QStringLiteral("1300.00"));
    QCOMPARE(balance(4), QStringLiteral("300.00"));
    QCOMPARE(balance(6), QStringLiteral("200.00"));
    QCOMPARE(balance(9), QStringLiteral("-300.00"));
    QCOMPARE(balance(10), QString());
    QCOMPARE(table->GetRighe().At(0).GetCampo(Accounts::Gr), QStringLiteral("1"));
    QVERIFY(!file.document->GetTabDati(1002));

    // 1500 has a balance and no class: reported on its Accounts row (1), column Gr.
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QVector<MsgMgrMessage> missing;
    for (const qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == QLatin1String("DoppiaMsg::CONTOSENZARAGR"))
            missing.append(message);
    }
    QCOMPARE(missing.size(), 1);
    QCOMPARE(missing.at(0).extraText, QStringLiteral("1500"));
    QCOMPARE(missing.at(0).table, static_cast<KivDataUnit *>(file.Logic()->GetTabConti()));
    QCOMPARE(missing.at(0).row, 1);
    QCOMPARE(missing.at(0).column, int(Accounts::Gr));
}

void TestAccountingReportDoppia::byLayoutFile()
{
    LayoutBook book;
    QVERIFY(book.saved);
    ProspettoParam parameters = Options();
    parameters.tipoProspetto = 2;
    // A bare name is found beside the document.
    parameters.csFileProsp = QStringLiteral("layout.ac2");
    AccountingReportDoppia report(book.file.Logic(), parameters);
    QVERIFY(report.Esegui());
    KDTabDati *table = report.GetTabellaConti();
    // Accounts above their layout groups; 9999 has no amounts, 5000 no layout group.
    QCOMPARE(Remaining(table), (QStringList{"1000", "L1", "4000", "L2"}));
    // L1 totals 1000: 1000 + 500 = 1500; L2 totals 4000: -500.
    QCOMPARE(table->GetRighe().At(1).GetCampo(16003), QStringLiteral("1500.00"));
    QCOMPARE(table->GetRighe().At(3).GetCampo(16003), QStringLiteral("-500.00"));
    QVERIFY(!book.file.document->GetTabDati(1002));

    // The check leaves the work table in place.
    AccountingReportDoppia check(book.file.Logic(), parameters);
    QVERIFY(check.VerificaConti());
    QVERIFY(book.file.document->GetTabDati(1002));
}

void TestAccountingReportDoppia::unusableLayoutFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "nothere.ac2" << QByteArray() << "DoppiaMsg::PROSPNONTROVATO";
    QTest::newRow("empty") << "empty.ac2" << QByteArray("") << "";
    QTest::newRow("random bytes") << "random.ac2" << QByteArray("\x01\x02garbage\xff\xfe", 12)
                                  << "";
    QTest::newRow("a folder") << "folder.ac2" << QByteArray() << "";
    QTest::newRow("the book itself") << "book.ac2" << QByteArray() << "DoppiaMsg::NON_PROSPETTO";
    // The layout file's first 100 bytes (its header) copied and nothing after them.
    QTest::newRow("an address book") << "addresses.ac2" << QByteArray("addresses")
                                     << "DoppiaMsg::NON_PROSPETTO";
    QTest::newRow("a layout cut after its header") << "cut.ac2" << QByteArray("header")
                                                   << "";
}

void TestAccountingReportDoppia::unusableLayoutFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    LayoutBook book;
    QVERIFY(book.saved);
    if (name == QLatin1String("folder.ac2"))
        QVERIFY(QDir(book.folder.path()).mkdir(name));
    if (content == "addresses") {
        KivCartella *addresses = ToolMgr::GetCartMgr()->CreaKivCartella(
            ParametriNuovoFile(IdApplicazione(400, 120, 100)), false);
        QVERIFY(addresses);
        const bool saved =
            FileCartella::SaveAs(*addresses, book.folder.filePath(name), false, false);
        ToolMgr::GetCartMgr()->Release(addresses, false);
        QVERIFY(saved);
        content = QByteArray();
    }
    if (content == "header") {
        QFile layout(book.folder.filePath(QStringLiteral("layout.ac2")));
        QVERIFY(layout.open(QIODevice::ReadOnly));
        content = layout.read(100);
        QCOMPARE(content.size(), 100);
    }
    if (!content.isNull()) {
        QFile out(book.folder.filePath(name));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    ProspettoParam parameters = Options();
    parameters.tipoProspetto = 2;
    parameters.csFileProsp = name;
    AccountingReportDoppia report(book.file.Logic(), parameters);
    // Computed, not arranged: the computed rows stay, unselected.
    QVERIFY(report.Esegui());
    QVERIFY(!report.AggiornaDaVista());
    QCOMPARE(Remaining(report.GetTabellaConti()), (QStringList{"1000", "4000", "5000"}));
    QVERIFY(!book.file.document->GetTabDati(1002));
    QVERIFY(ToolMgr::GetCartMgr()->IsDocumentOpen(book.file.document));
    QStringList ids;
    QStringList extras;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds()) {
        const QString msgId = messages->GetMessage(id).msgId;
        if (msgId.startsWith(QLatin1String("DoppiaMsg::"))) {
            ids << msgId;
            extras << messages->GetMessage(id).extraText;
        }
    }
    QCOMPARE(ids.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(ids.first(), message);
    // A file of another kind is named by its file name.
    if (message == QLatin1String("DoppiaMsg::NON_PROSPETTO")) {
        QVERIFY2(extras.first().endsWith(name), qPrintable(extras.first()));
    }
    // Whatever kept the layout from being used, the user is told which file it was: a file
    // that cannot be opened as a document gets the open's own message.
    bool named = false;
    for (const qulonglong id : messages->GetMessageIds())
        named = named || messages->GetMessage(id).extraText.endsWith(name);
    QVERIFY2(named, qPrintable(QString::number(messages->GetMessageIds().size()) +
                               QStringLiteral(" messages, none names the file")));
    // The check whether a layout lists accounts asks quietly.
    const int before = messages->GetMessageIds().size();
    AccountingReportDoppia check(book.file.Logic(), parameters);
    QVERIFY(!check.VerificaConti());
    QCOMPARE(messages->GetMessageIds().size(), before);
}

void TestAccountingReportDoppia::layoutAlreadyOpen()
{
    // The layout is open as a document of its own (as in a window): the report uses it and
    // gives back only the hold it took, so the open document stays as it was.
    LayoutBook book;
    QVERIFY(book.saved);
    KivCartMgr *manager = ToolMgr::GetCartMgr();
    KivCartella *open = manager->Apri(book.folder.filePath(QStringLiteral("layout.ac2")),
                                      QString(), false);
    QVERIFY(open);
    const int holds = open->GetRefCount();
    const int documents = manager->GetDocuments().size();
    ProspettoParam parameters = Options();
    parameters.tipoProspetto = 2;
    parameters.csFileProsp = QStringLiteral("layout.ac2");
    {
        AccountingReportDoppia report(book.file.Logic(), parameters);
        QVERIFY(report.Esegui());
        QCOMPARE(Remaining(report.GetTabellaConti()), (QStringList{"1000", "L1", "4000", "L2"}));
    }
    QCOMPARE(open->GetRefCount(), holds);
    QCOMPARE(manager->GetDocuments().size(), documents);
    QVERIFY(manager->IsDocumentOpen(open));
    QVERIFY(!book.file.document->GetTabDati(1002));
    manager->Release(open, false);
}

void TestAccountingReportDoppia::groupingColumnNotFound()
{
    // The grouping column named by the command is no column: no account finds its group, the
    // two with amounts are reported, and nothing with amounts is left to show.
    LayoutBook book;
    QVERIFY(book.saved);
    ProspettoParam parameters = Options();
    parameters.ncdGRConti = 0;
    parameters.csCmdParam2 = QStringLiteral("NoSuchColumn");
    parameters.opzioneSegnalaMancaRagr = true;
    parameters.tipoProspetto = 2;
    parameters.csFileProsp = QStringLiteral("layout.ac2");
    AccountingReportDoppia report(book.file.Logic(), parameters);
    QVERIFY(report.Esegui());
    QCOMPARE(report.GetParametri().ncdGRConti, 0);
    QVERIFY(Remaining(report.GetTabellaConti()).isEmpty());
    QStringList reported;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == QLatin1String("DoppiaMsg::CONTOSENZARAGR"))
            reported << message.extraText;
    }
    QCOMPARE(reported, (QStringList{"1000", "4000"}));
}

void TestAccountingReportDoppia::rowPercentagesOfTheSection()
{
    SectionBook book;
    ProspettoParam parameters = Options();
    parameters.opzioneSaldoZero = true;
    AccountingReportDoppia report(book.file.Logic(), parameters);
    QVERIFY(report.Esegui());
    KDTabDati *table = report.GetTabellaConti();
    QVERIFY(table);
    // The one series of the whole year: opening +0, balance +3, movement +4, and their row
    // percentages +5, +6, +7.
    const int base = AccountsReport::FirstSeries;
    // By hand. A: opening 600 + 200 = 800, balance (600 + 100) + (200 - 100) + 200 = 1000,
    // movement 100 - 100 + 200 = 200. L: opening -800, balance -800 - 200 = -1000,
    // movement -200. 00: 1000 - 1000 = 0, no base.
    struct Expected
    {
        const char *id;
        const char *opening;
        const char *balance;
        const char *movement;
    };
    const Expected expected[] = {
        // 600 / 800 = 75 %, 700 / 1000 = 70 %, 100 / 200 = 50 %
        {"1000", "75.00", "70.00", "50.00"},
        // 200 / 800 = 25 %, 100 / 1000 = 10 %, -100 / 200 = -50 %
        {"1010", "25.00", "10.00", "-50.00"},
        // 800 / 800, 800 / 1000 = 80 %
        {"A1", "100.00", "80.00", nullptr},
        // 200 / 1000 = 20 %, 200 / 200 = 100 %
        {"1020", nullptr, "20.00", "100.00"},
        {"A", "100.00", "100.00", "100.00"},
        // -800 / -800, -1000 / -1000, -200 / -200: the share of its own section's total
        {"2000", "100.00", "100.00", "100.00"},
        {"L", "100.00", "100.00", "100.00"},
        {"00", "", "", ""},
    };
    for (const Expected &row : expected) {
        int found = -1;
        const QString id = QString::fromLatin1(row.id);
        for (int i = 0; i < table->GetRowCount() && found < 0; ++i) {
            const TipoRiga &r = table->GetRighe().At(i);
            if (r.GetCampo(Accounts::Account) == id ||
                (r.GetCampo(Accounts::Account).isEmpty() && r.GetCampo(Accounts::Group) == id))
                found = i;
        }
        QVERIFY2(found >= 0, row.id);
        const TipoRiga &r = table->GetRighe().At(found);
        const char *const values[3] = {row.opening, row.balance, row.movement};
        for (int k = 0; k < 3; ++k) {
            if (!values[k])
                continue; // a zero share of a blank amount, not looked at
            QVERIFY2(r.GetCampo(base + 5 + k) == QLatin1String(values[k]),
                     qPrintable(QStringLiteral("%1 offset %2: %3, expected %4")
                                    .arg(id)
                                    .arg(5 + k)
                                    .arg(r.GetCampo(base + 5 + k), QLatin1String(values[k]))));
        }
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestAccountingReportDoppia>(argc, argv);
}

#include "tst_accountingreportdoppia.moc"
