// The accounting report engine on a double-entry book made in code: the series of each
// subdivision and their column blocks, the amounts per quarter, segments and their headings,
// the checks of the series options, the warning on undated transactions, and a seeded book
// whose quarters chain and add up to the year.
#include "accountingreport.h"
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
#include "cdecimal.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

using namespace kiv::col;
using namespace journaltest;

namespace {

// Matched against the msgId of stored messages, not against their displayed text.
const QString UndatedWarning =
    QStringLiteral("ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa");

// 1000 Cash (class 1, opening 1000.00, G1), 2000 Equity (2, -1000.00, G2), 3000 Rent (3, G3),
// 4000 Sales (4, G4); segments :A North, :B South, ::X Project.
// 2024-02-10 1000 / 4000 500.00 and 2024-05-20 3000 / 1000 200.00, plus what a test adds.
class Book
{
public:
    // Rows in more come after the two fixed transactions, so a test can count on the amounts of
    // those two being present.
    explicit Book(std::initializer_list<TipoRiga> more = {})
    {
        // Accounts name their group in Gr, and the rows with a Group and no account carry the
        // heading of that group. The number of leading colons tells the segment level: :A and :B
        // are level 1, ::X is level 2.
        file.SetAccounts({Account("1000", "Cash",
                                  {{Accounts::BClass, "1"},
                                   {Accounts::Gr, "G1"},
                                   {Accounts::Opening, "1000.00"}}),
                          Account("2000", "Equity",
                                  {{Accounts::BClass, "2"},
                                   {Accounts::Gr, "G2"},
                                   {Accounts::Opening, "-1000.00"}}),
                          Account("3000", "Rent", {{Accounts::BClass, "3"}, {Accounts::Gr, "G3"}}),
                          Account("4000", "Sales", {{Accounts::BClass, "4"}, {Accounts::Gr, "G4"}}),
                          Row({{Accounts::Group, "G1"}, {Accounts::Description, "Assets"}}),
                          Row({{Accounts::Group, "G2"}, {Accounts::Description, "Liabilities"}}),
                          Row({{Accounts::Group, "G3"}, {Accounts::Description, "Costs"}}),
                          Row({{Accounts::Group, "G4"}, {Accounts::Description, "Revenue"}}),
                          Account(":A", "North"),
                          Account(":B", "South"),
                          Account("::X", "Project")});
        // Segments in this book are written with colons, as in 1000:A, so the minus sign is not to
        // be taken as a separator.
        file.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
        ListaRighe rows;
        rows.AppendRiga(Transaction("20240210", "1000", "4000", "500.00"), true);
        rows.AppendRiga(Transaction("20240520", "3000", "1000", "200.00"), true);
        for (const TipoRiga &row : more)
            rows.AppendRiga(row, true);
        // The rows are gathered first and handed over in one call, so the table gets the fixed and
        // the added transactions together.
        file.Logic()->GetTabMovimenti()->SetRighe(rows);
    }

    // Reports are built on the logic this file gives out, so the Book must outlive them; the tests
    // declare it first for that reason.
    JournalFile file;
};

// Subdivision 1 splits the year into periods, here of three months. The default limit of 12 does
// not bind, as a year has four quarters; a limit of 2 keeps January to June.
ProspettoParam Quarters(int most = 12, bool total = true)
{
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = 1;
    parameters.paramContiPeriodo.contiPeriodiNrMesi = 3;
    parameters.paramContiPeriodo.maxNrPeriodi = most;
    parameters.paramContiPeriodo.colonnaTotalePeriodi = total;
    return parameters;
}

// Subdivision 2 makes one series for each segment of the chosen level. Level 1 takes :A and :B and
// leaves ::X out. With headings at 0 the series get no description.
ProspettoParam Segments(bool total, int headings)
{
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = 2;
    parameters.paramContiPeriodo.nrLivelloSegmento = 1;
    parameters.paramContiPeriodo.colonnaTotaleSegmenti = total;
    parameters.paramContiPeriodo.intestazioneSegmenti = headings;
    return parameters;
}

// Gives the first row whose account equals the id, or -1 when there is none; callers must check
// before using it as an index.
int RowOf(const KDTabDati *table, const QString &id)
{
    for (int i = 0; i < table->GetRowCount(); ++i) {
        if (table->GetRighe().At(i).GetCampo(Accounts::Account) == id)
            return i;
    }
    return -1;
}

// The five amounts of a series of one account: opening, debit, credit, balance, movement.
QStringList Amounts(const KDTabDati *table, const QString &id, int base)
{
    // The base is the first column id of a series block, so base 16010 reads columns 16010 to
    // 16014. A missing account gives five question marks, which makes the comparison fail with a
    // readable text instead of reading row -1.
    QStringList out;
    const int row = RowOf(table, id);
    for (int offset = 0; offset < 5; ++offset)
        out << (row < 0 ? QStringLiteral("?") : table->GetRighe().At(row).GetCampo(base + offset));
    return out;
}

// An empty amount is zero.
CDecimal Dec(const QString &text)
{
    return text.isEmpty() ? CDecimal() : CDecimal(text);
}

// Counts over everything the message manager holds at that moment. Messages from earlier runs in
// the same test are included, so expected counts grow from run to run.
int CountMessages(const QString &id)
{
    int count = 0;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong key : messages->GetMessageIds())
        count += messages->GetMessage(key).msgId == id ? 1 : 0;
    return count;
}

} // namespace

// Each test function, and each of its data rows, runs between init and cleanup, so every one
// starts with new application globals and a freshly registered logic.
class TestAccountingReport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        // The manager is fetched after the globals exist. Turning the display off does not stop
        // messages from being stored, which CountMessages depends on.
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        // Registering an empty entry under the same key replaces what init registered, so nothing
        // of it stays behind after the test.
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }

    void quarters();
    void seriesCount_data();
    void seriesCount();
    void invalidOptions_data();
    void invalidOptions();
    void userPeriodStaysUnwidened();
    void periodSegmentFilter_data();
    void periodSegmentFilter();
    void segments();
    void undatedWarningOncePerRun();
    void cancelAtTheJournal();
    void seededQuartersChainAndAddUp();
};

void TestAccountingReport::quarters()
{
    Book book;
    std::unique_ptr<AccountingReport> report =
        std::make_unique<AccountingReport>(book.file.Logic(), Quarters());
    // The table does not exist until ComputeReport has run; building the report creates none.
    QVERIFY(!report->GetTabellaConti());
    QVERIFY(report->ComputeReport());
    KDTabDati *table = report->GetTabellaConti();
    QVERIFY(table);
    QCOMPARE(table->GetId(), int(kiv::tab::AccountsReport));
    // The double-entry book has no categories, so this table stays null even after a successful
    // run.
    QVERIFY(!report->GetTabellaCategorie());
    // Four quarters and the total, ten columns apart.
    QCOMPARE(report->IdColonneSerie0(), (QList<int>{16000, 16010, 16020, 16030, 16040}));
    // Balance and movement lie at offsets 3 and 4 of each block, so their ids follow the same
    // steps of ten as the opening columns.
    QCOMPARE(report->IdColonneSerie3(), (QList<int>{16003, 16013, 16023, 16033, 16043}));
    QCOMPARE(report->IdColonneSerie4(), (QList<int>{16004, 16014, 16024, 16034, 16044}));
    // 1000: Q1 1000 + 500 = 1500; Q2 1500 - 200 = 1300; Q3 unchanged; the year:
    // 1000 + 500 - 200 = 1300, movement 500 - 200 = 300.
    QCOMPARE(Amounts(table, "1000", 16000),
             (QStringList{"1000.00", "500.00", "", "1500.00", "500.00"}));
    QCOMPARE(Amounts(table, "1000", 16010),
             (QStringList{"1500.00", "", "200.00", "1300.00", "-200.00"}));
    // A quarter without postings carries the balance on, 1300.00 to 1300.00, while debit, credit
    // and movement stay empty instead of showing 0.00.
    QCOMPARE(Amounts(table, "1000", 16020), (QStringList{"1300.00", "", "", "1300.00", ""}));
    QCOMPARE(Amounts(table, "1000", 16040),
             (QStringList{"1000.00", "500.00", "200.00", "1300.00", "300.00"}));
    // Credits count as negative: 500.00 in the credit column gives -500.00 as balance and as
    // movement. The opening is empty, as Sales has none.
    QCOMPARE(Amounts(table, "4000", 16000), (QStringList{"", "", "500.00", "-500.00", "-500.00"}));

    // Cash ends the year at 1300.00 and Rent has a movement of 200.00, so each of the two row
    // checks has a row that must pass.
    const int cash = RowOf(table, QStringLiteral("1000"));
    const int rent = RowOf(table, QStringLiteral("3000"));
    QVERIFY(report->RigaConSaldo(table, cash));
    QVERIFY(report->RigaConMovimento(table, rent));
    // The row count is one past the last index; such a row, or a null table, must give false and
    // not be read.
    QVERIFY(!report->RigaConSaldo(table, table->GetRowCount()));
    QVERIFY(!report->RigaConMovimento(table, table->GetRowCount()));
    QVERIFY(!report->RigaConSaldo(nullptr, 0));
    // The base does nothing of the variants' work.
    QVERIFY(!report->Esegui());
}

void TestAccountingReport::seriesCount_data()
{
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("total");
    QTest::addColumn<int>("series");
    // The limit of 12 leaves the four quarters of the year, and the total makes five.
    QTest::newRow("four and total") << 12 << true << 5;
    QTest::newRow("four") << 12 << false << 4;
    QTest::newRow("two and total") << 2 << true << 3;
    // A total over a single period would repeat it, so none is added although it is asked for.
    QTest::newRow("one, no total") << 1 << true << 1;
}

void TestAccountingReport::seriesCount()
{
    QFETCH(int, most);
    QFETCH(bool, total);
    QFETCH(int, series);
    Book book;
    AccountingReport report(book.file.Logic(), Quarters(most, total));
    QVERIFY(report.ComputeReport());
    QCOMPARE(report.IdColonneSerie3().size(), series);
    if (most == 2 && total) {
        // The total covers the two quarters allowed: 1000 ends June at 1300.00.
        QCOMPARE(Amounts(report.GetTabellaConti(), "1000", 16020),
                 (QStringList{"1000.00", "500.00", "200.00", "1300.00", "300.00"}));
        // The total is the last series, and its end follows the last quarter kept, here June, not
        // the end of the year.
        const SerieReport last = report.Calcolatore().GetSerie().last();
        QCOMPARE(last.periodo.csPeriodo_DataFine, QStringLiteral("20240630"));
    }
}

void TestAccountingReport::invalidOptions_data()
{
    QTest::addColumn<int>("subdivision");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("most");
    QTest::addColumn<int>("level");
    // A month count of 0 is refused even for the whole period, where nothing is split by months.
    QTest::newRow("whole period, months 0") << 0 << 0 << 12 << 1;
    QTest::newRow("periods, most 0") << 1 << 3 << 0 << 1;
    QTest::newRow("periods, months 0") << 1 << 0 << 12 << 1;
    // Months and limit are valid here, so the level of 0 is the single reason for the refusal.
    QTest::newRow("segments, level 0") << 2 << 3 << 12 << 0;
}

void TestAccountingReport::invalidOptions()
{
    QFETCH(int, subdivision);
    QFETCH(int, months);
    QFETCH(int, most);
    QFETCH(int, level);
    Book book;
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = subdivision;
    parameters.paramContiPeriodo.contiPeriodiNrMesi = months;
    parameters.paramContiPeriodo.maxNrPeriodi = most;
    parameters.paramContiPeriodo.nrLivelloSegmento = level;
    AccountingReport report(book.file.Logic(), parameters);
    // A refused run must leave nothing half built: no table and no column ids.
    QVERIFY(!report.ComputeReport());
    QVERIFY(!report.GetTabellaConti());
    QVERIFY(report.IdColonneSerie3().isEmpty());

    // Without a logic the report can still be built and asked for its columns; the run just
    // returns false.
    AccountingReport without(nullptr, Quarters());
    QVERIFY(!without.ComputeReport());
    QVERIFY(without.GetColonne().isEmpty());
}

void TestAccountingReport::userPeriodStaysUnwidened()
{
    Book book;
    ProspettoParam parameters;
    parameters.paramContiPeriodo.tipoSuddivisione = 0;
    // The full-year option is switched on deliberately: with subdivision 0 the dates given must
    // still be kept as they are, from February to June.
    parameters.paramContiPeriodo.periodiAnnoCompleto = true;
    parameters.paramContiPeriodo.periodo.SetPeriodo(QStringLiteral("20240201"),
                                                    QStringLiteral("20240630"));
    AccountingReport report(book.file.Logic(), parameters);
    QVERIFY(report.ComputeReport());
    // The whole period is a single series without a total, although nothing here turns the total
    // off.
    QCOMPARE(report.Calcolatore().GetSerie().size(), 1);
    const SerieReport serie = report.Calcolatore().GetSerie().first();
    QCOMPARE(serie.periodo.csPeriodo_DataInizio, QStringLiteral("20240201"));
    QCOMPARE(serie.periodo.csPeriodo_DataFine, QStringLiteral("20240630"));
    // 1000 from February to June: opening 1000, +500, -200.
    QCOMPARE(Amounts(report.GetTabellaConti(), "1000", 16000),
             (QStringList{"1000.00", "500.00", "200.00", "1300.00", "300.00"}));
}

void TestAccountingReport::periodSegmentFilter_data()
{
    QTest::addColumn<QString>("segment");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("filter");
    // Two colons give level 2, and the filter holds the name without them.
    QTest::newRow("level 2") << "::X" << 2 << QStringList{"X"};
    // Text without a leading colon names no segment, so the level is 0 and the filter stays empty.
    QTest::newRow("no colon") << "X" << 0 << QStringList{};
}

void TestAccountingReport::periodSegmentFilter()
{
    QFETCH(QString, segment);
    QFETCH(int, level);
    QFETCH(QStringList, filter);
    Book book;
    // One quarter and no total leave a single series, so the one looked at below is certain to be
    // the one with the filter.
    ProspettoParam parameters = Quarters(1, false);
    parameters.paramContiPeriodo.csSegmentoPeriodi = segment;
    AccountingReport report(book.file.Logic(), parameters);
    QVERIFY(report.ComputeReport());
    QCOMPARE(report.Calcolatore().GetSerie().size(), 1);
    const SerieReport serie = report.Calcolatore().GetSerie().first();
    QCOMPARE(serie.livelloSegmento, level);
    QCOMPARE(serie.segmenti, filter);
}

void TestAccountingReport::segments()
{
    // 1000:A 30.00 and 1000:B 20.00 against 4000 in March.
    Book book({Transaction("20240301", "1000:A", "4000", "30.00"),
               Transaction("20240302", "1000:B", "4000", "20.00")});
    AccountingReport report(book.file.Logic(), Segments(true, 1));
    QVERIFY(report.ComputeReport());
    // The series come in the order A, B, total.
    const QList<SerieReport> series = report.Calcolatore().GetSerie().values();
    QCOMPARE(series.size(), 3);
    QCOMPARE(series.at(0).segmenti, QStringList{"A"});
    QCOMPARE(series.at(0).descrizioneSegmento, QStringLiteral("North"));
    QCOMPARE(series.at(1).descrizioneSegmento, QStringLiteral("South"));
    // The total is restricted to the segments listed, A and B, and is not an unfiltered series.
    QCOMPARE(series.at(2).segmenti, (QStringList{"A", "B"}));
    // Index 1 is the debit amount. The 500.00 that the book posts to 1000 without a segment must
    // not show up here: A has just its 30.00, B its 20.00.
    QCOMPARE(Amounts(report.GetTabellaConti(), "1000", 16000).at(1), QStringLiteral("30.00"));
    QCOMPARE(Amounts(report.GetTabellaConti(), "1000", 16010).at(1), QStringLiteral("20.00"));

    // Without headings the series keep no description.
    AccountingReport plain(book.file.Logic(), Segments(true, 0));
    QVERIFY(plain.ComputeReport());
    QVERIFY(plain.Calcolatore().GetSerie().first().descrizioneSegmento.isEmpty());

    // One segment only: no total.
    Book single({Transaction("20240301", "1000:A", "4000", "30.00")});
    // This list has :A as its sole segment, so level 1 yields one series and the requested total
    // is dropped, as with a single period.
    single.file.SetAccounts({Account("1000", "Cash", {{Accounts::BClass, "1"}}),
                             Account("4000", "Sales", {{Accounts::BClass, "4"}}),
                             Account(":A", "North")});
    AccountingReport one(single.file.Logic(), Segments(true, 0));
    QVERIFY(one.ComputeReport());
    QCOMPARE(one.Calcolatore().GetSerie().size(), 1);
}

void TestAccountingReport::undatedWarningOncePerRun()
{
    // Two undated rows, so that a warning given per row would show as 2 after the first run.
    Book book({Transaction("", "1000", "4000", "10.00"), Transaction("", "1000", "4000", "5.00")});
    AccountingReport report(book.file.Logic(), Quarters());
    QVERIFY(report.ComputeReport());
    QCOMPARE(CountMessages(UndatedWarning), 1);
    QVERIFY(report.ComputeReport());
    // The first message is still stored, so a second run that warns once brings the count to 2. A
    // warning kept back after the first run would leave it at 1.
    QCOMPARE(CountMessages(UndatedWarning), 2);

    Book dated;
    AccountingReport clean(dated.file.Logic(), Quarters());
    QVERIFY(clean.ComputeReport());
    // The count stays at 2 because a book whose transactions all have dates adds no message.
    QCOMPARE(CountMessages(UndatedWarning), 2);
}

void TestAccountingReport::cancelAtTheJournal()
{
    Book book;
    AccountingReport first(book.file.Logic(), Quarters());
    QVERIFY(first.ComputeReport());
    // Taken from the document and not from the report, since the check at the end is on what the
    // document keeps after another report was cancelled.
    KDTabDati *table = book.file.document->GetTabDati(kiv::tab::AccountsReport);
    QVERIFY(table);
    // A copy of the rows, to compare with the table after the cancelled run.
    const ListaRighe before = table->GetRighe();

    // The user cancels as soon as the run shows its progress.
    WaitTool *tool = WaitTool::Instance();
    QVERIFY(tool);
    // The direct connection runs Cancel inside the started signal, before the run goes on. A
    // queued call would have to wait for an event loop.
    const QMetaObject::Connection connection =
        connect(tool, &WaitTool::started, tool, &WaitTool::Cancel, Qt::DirectConnection);
    // Other options than in the first report, with one quarter and no total, so that a run which
    // did write to the table would leave different rows.
    AccountingReport cancelled(book.file.Logic(), Quarters(1, false));
    const bool ran = cancelled.ComputeReport();
    // Disconnected before any check, since a failing QVERIFY leaves the function at once and the
    // connection would remain on the shared tool.
    disconnect(connection);
    QVERIFY(!ran);
    QVERIFY(!cancelled.GetTabellaConti());
    QVERIFY(cancelled.IdColonneSerie3().isEmpty());
    // The table of the first run must survive unchanged: a cancelled run neither replaces nor
    // empties it.
    QCOMPARE(table->GetRighe(), before);
}

void TestAccountingReport::seededQuartersChainAndAddUp()
{
    // Random transactions over 2024 between the four accounts: each quarter opens with the
    // balance the previous one closed with, and the total series equals the quarters added up
    // and the sum of the postings of each account.
    const quint32 seed = 4501;
    // The fixed seed gives the same transactions in every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    const char *ids[] = {"1000", "2000", "3000", "4000"};
    Book book;
    // Starts from the two transactions of the book and adds to them, so the expected sums below
    // must include those as well.
    ListaRighe rows = book.file.Logic()->GetTabMovimenti()->GetRighe();
    QMap<QString, CDecimal> expected{{"1000", CDecimal("1000.00")}, {"2000", CDecimal("-1000.00")},
                                     {"3000", CDecimal()}, {"4000", CDecimal()}};
    // The book itself moves Cash by 500.00 - 200.00 = 300.00, Rent by 200.00 and Sales by -500.00,
    // on top of the opening balances set above.
    expected["1000"] += CDecimal("300.00");
    expected["3000"] += CDecimal("200.00");
    expected["4000"] -= CDecimal("500.00");
    for (int i = 0; i < 60; ++i) {
        const int debit = int(random.bounded(4));
        // Adding 1 to 3 modulo 4 never gives the debit account again: debit 3 with a draw of 0
        // gives 0, debit 2 with a draw of 2 gives 1.
        const int credit = (debit + 1 + int(random.bounded(3))) % 4;
        // The upper bound is exclusive, so amounts run from 0.01 to 999.99. The text with two
        // decimals goes both to the transaction and to CDecimal, so the two hold the same value.
        const QString amount = QString::number(random.bounded(1, 100000) / 100.0, 'f', 2);
        // Days stop at 28, so each date exists in every month; padding to two digits keeps the
        // form 20240305.
        const QString date = QStringLiteral("2024%1%2")
                                 .arg(random.bounded(1, 13), 2, 10, QLatin1Char('0'))
                                 .arg(random.bounded(1, 29), 2, 10, QLatin1Char('0'));
        rows.AppendRiga(Transaction(date.toLatin1().constData(), ids[debit], ids[credit],
                                    amount.toLatin1().constData()),
                        true);
        // Debit adds and credit subtracts, the same sign rule as the balance column of the report.
        expected[QString::fromLatin1(ids[debit])] += CDecimal(amount);
        expected[QString::fromLatin1(ids[credit])] -= CDecimal(amount);
    }
    book.file.Logic()->GetTabMovimenti()->SetRighe(rows);

    AccountingReport report(book.file.Logic(), Quarters());
    QVERIFY2(report.ComputeReport(), qPrintable(QString::number(seed)));
    const KDTabDati *table = report.GetTabellaConti();
    for (const char *id : ids) {
        const QString account = QString::fromLatin1(id);
        CDecimal movement;
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QStringList current = Amounts(table, account, 16000 + 10 * quarter);
            // Offset 4 is the movement; the four quarters are added up here for comparison with
            // the total series.
            movement += Dec(current.at(4));
            // The last quarter has no successor: the block after 16030 is the total, which opens
            // with the balance of the start of the year.
            if (quarter < 3) {
                const QStringList next = Amounts(table, account, 16010 + 10 * quarter);
                // Compared as numbers, because an empty cell and a zero amount mean the same here.
                QCOMPARE(Dec(next.at(0)), Dec(current.at(3)));
            }
        }
        const QStringList total = Amounts(table, account, 16040);
        QCOMPARE(Dec(total.at(4)), movement);
        // The total and the fourth quarter both close at the end of the year, so each must reach
        // the balance worked out from the postings.
        QCOMPARE(Dec(total.at(3)), expected.value(account));
        QCOMPARE(Dec(Amounts(table, account, 16030).at(3)), expected.value(account));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestAccountingReport>(argc, argv);
}

#include "tst_accountingreport.moc"
