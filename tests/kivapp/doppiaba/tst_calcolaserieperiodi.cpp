// The series calculator of the column reports over a double-entry accounting built in code:
// registration of series, the classing of journal rows against a period, the amounts of the
// series computed by hand, difference series and percentages, the report tables and their
// views, the table labels, the series that columns need, the group totals computed again,
// a seeded check of the sums over random journals, and the walk of the series compared with a
// plain decimal walk over random journals.
#include "calcolaserieperiodi.h"

#include "journalfixture.h"

#include "appglobals.h"
#include "cdate.h"
#include "cdecimal.h"
#include "colonnareport.h"
#include "columnids.h"
#include "contamsg.h"
#include "contcassa.h"
#include "contdoppia.h"
#include "crealistaserie_parametri.h"
#include "cstringw.h"
#include "gruppiapplicazioni.h"
#include "journalcolumns.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "kivtest.h"
#include "listacolonnereport.h"
#include "msgmgr.h"
#include "strutabella.h"
#include "struvista.h"
#include "tipocampoconparti.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>

using namespace kiv::col;
using namespace journaltest;
using J = JournalBase;

namespace {

// Offsets of a plain series.
constexpr int Op = 0;
constexpr int Db = 1;
constexpr int Cr = 2;
constexpr int Bal = 3;
constexpr int Mov = 4;

DatiSelezionaPeriodo Period(const char *start, const char *end)
{
    DatiSelezionaPeriodo period;
    period.SetPeriodo(QString::fromLatin1(start), QString::fromLatin1(end));
    return period;
}

ListaColonneReport Columns(std::initializer_list<const char *> kinds, const char *group = "BALANCE")
{
    ListaColonneReport list;
    for (const char *kind : kinds)
        list.colonne.append(ColonnaReport::CreaColonna(QString::fromLatin1(kind),
                                                       QString::fromLatin1(group), nullptr, true));
    return list;
}

// The cell of the report-table row with the id.
QString Cell(const KDTabDati *table, const QString &id, int column)
{
    const ListaRighe &rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        if (rows.At(i).GetCampo(Accounts::Account) == id ||
            (rows.At(i).GetCampo(Accounts::Account).isEmpty() &&
             rows.At(i).GetCampo(Accounts::Group) == id))
            return rows.At(i).GetCampo(column);
    }
    return QStringLiteral("<no row>");
}

int ViewColumns(const KDTabDati *table, int number, bool onlyShown = false)
{
    StruVista view;
    table->GetStruttura().GetView(number, view);
    int count = 0;
    for (int i = 0; i < view.GetCount(); ++i)
        count += (!onlyShown || view.At(i).Visible) ? 1 : 0;
    return count;
}

// The fixture: accounting period 2023-2024, basic currency CHF, three accounts in two groups
// ("10" Liquidity: 1000 Bank and 1020 Post; "30" Revenue: 3000 Sales), Bank opening 100.00,
// five transactions over the two years and one budget row.
//   T1 20230315 1000 / 3000 200.00
//   T2 20231120 1020 / 3000  50.00
//   T3 20240110 1000 / 1020  30.00
//   T4 20240605 1020 / 3000  75.50
//   T5 20241231 3000 / 1000  20.25
//   budget 20240301 1000 / 3000 500.00 (with the Bank opening again as a budget opening)
class Book : public JournalFile
{
public:
    // Kind 100.120 keeps currencies, which gives the account-currency column 1050.
    explicit Book(int number = 100) : JournalFile(Params(number, true))
    {
        Logic()->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        Logic()->DatiBaseConta().DataFine = QStringLiteral("20241231");
        Logic()->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        SetAccounts(
            {Account(
                 "1000", "Bank",
                 {{Accounts::BClass, "1"}, {Accounts::Gr, "10"}, {Accounts::Opening, "100.00"}}),
             Account("1020", "Post", {{Accounts::BClass, "1"}, {Accounts::Gr, "10"}}),
             Row({{Accounts::Group, "10"}, {Accounts::Description, "Liquidity"}}),
             Account("3000", "Sales", {{Accounts::BClass, "4"}, {Accounts::Gr, "30"}}),
             Row({{Accounts::Group, "30"}, {Accounts::Description, "Revenue"}})});
        SetTransactions({Transaction("20230315", "1000", "3000", "200.00"),
                         Transaction("20231120", "1020", "3000", "50.00"),
                         Transaction("20240110", "1000", "1020", "30.00"),
                         Transaction("20240605", "1020", "3000", "75.50"),
                         Transaction("20241231", "3000", "1000", "20.25")});
        Fill(Logic()->GetTabBudget(), {Row({{Transactions::Date, "20240301"},
                                            {Transactions::AccountDebit, "1000"},
                                            {Transactions::AccountCredit, "3000"},
                                            {Transactions::Amount, "500.00"}})});
    }

    // A calculator whose journal holds the actual rows, the openings and the budget.
    std::unique_ptr<CalcolaSeriePeriodi> Calculator(bool checks = false)
    {
        auto calculator = std::make_unique<CalcolaSeriePeriodi>(Logic());
        JournalTransactions &journal = calculator->Journal();
        journal.Param().addOpeningAmounts = true;
        journal.Param().addTransactions = true;
        journal.Param().addBudget = true;
        journal.Param().addClosingEntries = checks;
        journal.CreateJournal(Logic());
        return calculator;
    }
};

// An income & expense accounting with VAT (kind 110.110), period 2023-2024, basic currency
// CHF, filled through the table engine and rechecked, so that every transaction row carries
// the amounts the cash book computes for it.
//   Accounts: 1000 Cash (opening 100.00) and 1020 Bank (opening 500.00) in group "10"
//     Liquidity; 2200 VAT without group.
//   Categories: 3000 Sales and 3100 Donations in group "3" Income; 4000 Rent (yearly budget
//     -2400.00) and 4100 Office in group "4" Expenses.
//   VAT codes: S8 due at 8% and P8 recoverable at 8%, both on 2200; amounts include the VAT.
//   T1 20230310 1000 / 3000 income    200.00
//   T2 20230615 1020 / 4000 expenses 1200.00
//   T3 20231120 1020 / 3100 income     50.00
//   T4 20240115 1000 / 3000 income    108.00 S8
//   T5 20240220 1020 / 4100 expenses   54.00 P8
//   T6 20240301 1020 / 1000 expenses   30.00 (from the bank to the cash)
//   T7 20240630 1020 / 4000 expenses 1250.00
//   T8 20241010 1000 / 3100 expenses   20.00 (a donation paid back)
class CashBook
{
public:
    explicit CashBook(bool filled = true)
    {
        ParametriNuovoFile params(IdApplicazione(110, 110, 100));
        params.decimaliImporti = 2;
        document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
        if (!Logic() || !filled)
            return;
        ContCassa *logic = Logic();
        logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
        logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        JournalFile::Fill(
            logic->GetTabConti(),
            {Account("1000", "Cash", {{Accounts::Gr, "10"}, {Accounts::Opening, "100.00"}}),
             Account("1020", "Bank", {{Accounts::Gr, "10"}, {Accounts::Opening, "500.00"}}),
             Row({{Accounts::Group, "10"}, {Accounts::Description, "Liquidity"}}),
             Account("2200", "VAT")});
        JournalFile::Fill(
            logic->GetTabCategorie(),
            {Account("3000", "Sales", {{Accounts::Gr, "3"}}),
             Account("3100", "Donations", {{Accounts::Gr, "3"}}),
             Row({{Accounts::Group, "3"}, {Accounts::Description, "Income"}}),
             Account("4000", "Rent", {{Accounts::Gr, "4"}, {Accounts::Budget, "-2400.00"}}),
             Account("4100", "Office", {{Accounts::Gr, "4"}}),
             Row({{Accounts::Group, "4"}, {Accounts::Description, "Expenses"}})});
        JournalFile::Fill(logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "S8"},
                                                          {VatCodes::IsDue, "1"},
                                                          {VatCodes::VatRate, "8"},
                                                          {VatCodes::VatAccount, "2200"}}),
                                                     Row({{VatCodes::VatCode, "P8"},
                                                          {VatCodes::VatRate, "8"},
                                                          {VatCodes::VatAccount, "2200"}})});
        JournalFile::Fill(logic->GetTabMovimenti(),
                          {Move("20230310", "1000", "3000", "200.00", ""),
                           Move("20230615", "1020", "4000", "", "1200.00"),
                           Move("20231120", "1020", "3100", "50.00", ""),
                           Move("20240115", "1000", "3000", "108.00", "", "S8"),
                           Move("20240220", "1020", "4100", "", "54.00", "P8"),
                           Move("20240301", "1020", "1000", "", "30.00"),
                           Move("20240630", "1020", "4000", "", "1250.00"),
                           Move("20241010", "1000", "3100", "", "20.00")});
        logic->RecheckAll();
    }
    ~CashBook()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    CashBook(const CashBook &) = delete;
    CashBook &operator=(const CashBook &) = delete;

    [[nodiscard]] ContCassa *Logic() const
    {
        return document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    }

    static TipoRiga Move(const char *date, const char *account, const char *category,
                         const char *income, const char *expenses, const char *vat = "")
    {
        TipoRiga row = Row({{Transactions::Date, date},
                            {Transactions::Description, "Movement"},
                            {CashTransactions::Account, account},
                            {CashTransactions::Category, category}});
        if (*income)
            row.SetCampo(CashTransactions::Income, QString::fromLatin1(income));
        if (*expenses)
            row.SetCampo(CashTransactions::Expenses, QString::fromLatin1(expenses));
        if (*vat)
            row.SetCampo(Transactions::VatCode, QString::fromLatin1(vat));
        return row;
    }

    // A calculator whose journal holds the actual rows, the openings and the budget.
    std::unique_ptr<CalcolaSeriePeriodi> Calculator()
    {
        auto calculator = std::make_unique<CalcolaSeriePeriodi>(Logic());
        JournalTransactions &journal = calculator->Journal();
        journal.Param().addOpeningAmounts = true;
        journal.Param().addTransactions = true;
        journal.Param().addBudget = true;
        journal.CreateJournal(Logic());
        return calculator;
    }

    KivCartella *document = nullptr;
};


// The five cells (opening, debit, credit, balance, movement) that one plain series gives each
// report row, by row id, computed the plain way: every journal row of the series' year and
// kind, classed against its period, added as a decimal rounded after each addition to the
// row of its account and to the rows of its segments.
QHash<QString, QVector<CDecimal>> PlainSums(const CalcolaSeriePeriodi &calculator,
                                            const SerieReport &serie, const CArrotonda &rule,
                                            const QSet<QString> &rowIds)
{
    QHash<QString, QVector<CDecimal>> sums;
    const JournalTransactions &journal = calculator.Journal();
    const int levels =
        journal.Param().addSegmenti ? std::min(journal.GetMaxSegmentLevel(), 10) : 0;
    const ListaRighe &rows = journal.GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const TipoRiga &row = rows.At(i);
        if (row.GetCampoInt(J::JCValueOrigin) != serie.tipoValori ||
            row.GetCampo(J::JCFileOrigin) != serie.fileOrigine)
            continue;
        const int cls = ClassificaRiga(row.GetCampo(J::JCTransactionDate),
                                       row.GetCampoInt(J::JCOperationType), serie.periodo);
        if (cls == 0)
            continue;
        if (serie.livelloSegmento > 0) {
            const QString segment = row.GetCampo(J::JCSegment1 - 1 + serie.livelloSegmento);
            if (!serie.segmenti.contains(segment.isEmpty() ? QStringLiteral("*") : segment))
                continue;
        }
        const QString text =
            row.GetCampo(serie.tipoDivisa == 1 ? J::JCAmountCurrency : J::JCAmount);
        if (text.isEmpty())
            continue;
        const CDecimal amount = CStringW(text).ConvToDecimal();
        QStringList ids{row.GetCampo(J::JCAccountID)};
        for (int level = 1; level <= levels; ++level) {
            const QString segment = row.GetCampo(J::JCSegment1 - 1 + level);
            ids.append(segment.isEmpty() ? TipoCampoConParti::ConstructIdNotAssigned(level)
                                         : TipoCampoConParti::ConstructId(segment, level));
        }
        for (const QString &id : qAsConst(ids)) {
            if (!rowIds.contains(id))
                continue;
            QVector<CDecimal> &cells = sums[id];
            cells.resize(5);
            const auto add = [&](int offset, bool subtract) {
                if (subtract)
                    cells[offset] -= amount;
                else
                    cells[offset] += amount;
                cells[offset] = cells[offset].Arrotonda(rule);
            };
            add(Bal, false);
            if (cls == 2) {
                add(Op, false);
            } else {
                add(Mov, false);
                if (text.startsWith(QLatin1Char('-')))
                    add(Cr, true);
                else
                    add(Db, false);
            }
        }
    }
    return sums;
}

// A random amount text in one of the forms a journal meets: whole, fewer, as many or more
// decimals than the document keeps, negative, zero, now and then one near the limit of a
// 64-bit count of the smallest unit.
QString RandomAmount(QRandomGenerator &random, int decimals, bool exact = false)
{
    QString text = QString::number(random.bounded(100000));
    switch (random.bounded(8)) {
    case 0:
        break;
    case 1:
        text = QStringLiteral("0");
        break;
    case 2:
        // Exact, still a count of the smallest unit, but sums of a few leave the counts.
        text = QStringLiteral("92233720368547758");
        if (exact)
            text.truncate(17 - decimals);
        break;
    default: {
        // Exact: never more decimals than the document keeps.
        const int places = int(random.bounded(decimals + (exact ? 1 : 2)));
        if (places > 0) {
            text += QLatin1Char('.');
            for (int p = 0; p < places; ++p)
                text += QChar(QLatin1Char('0').unicode() + random.bounded(10));
        }
        break;
    }
    }
    if (random.bounded(6) == 0)
        text.prepend(QLatin1Char('-'));
    return text;
}
} // namespace

// A random book for the walks: accounts in two groups, segments on two levels (the
// not-assigned row or not), amounts of every form (with exact, none with more decimals than the
// document keeps), transactions over two years on known and unknown accounts with and without
// segments, and budget rows. The number of transactions.
int FillRandomBook(ContDoppia *logic, QRandomGenerator &random, int decimals, bool exact = false)
{
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    const bool notAssigned = random.bounded(2) == 0;
    ListaRighe chart;
    chart.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const char *id : {"A1", "A2", "A3"})
        chart.AppendRiga(Account(id, id, {{Accounts::Gr, "G1"}}), true);
    chart.AppendRiga(Row({{Accounts::Group, "G1"}, {Accounts::Description, "g1"}}), true);
    for (const char *id : {"B1", "B2"})
        chart.AppendRiga(Account(id, id, {{Accounts::Gr, "G2"}}), true);
    chart.AppendRiga(Row({{Accounts::Group, "G2"}, {Accounts::Description, "g2"}}), true);
    for (const char *id : {":S1", ":S2", "::T1", "::T2"})
        chart.AppendRiga(Account(id, id), true);
    if (notAssigned)
        chart.AppendRiga(Account(":*", "none"), true);
    {
        TipoRiga a1 = chart.At(0);
        a1.SetCampo(Accounts::Opening, RandomAmount(random, decimals, exact));
        chart.SetRiga(0, a1);
    }
    logic->GetTabConti()->SetRighe(chart);
    logic->RebuildAccountIndexes(true);

    const char *accounts[] = {"A1", "A2", "A3", "B1", "B2", "X9"};
    const char *segments[] = {"", "", ":S1", ":S2", ":S3", ":S1::T1", "::T2", ":S2::T9"};
    const auto side = [&]() -> QString {
        return QString::fromLatin1(accounts[random.bounded(6)]) +
               QString::fromLatin1(segments[random.bounded(8)]);
    };
    ListaRighe transactions;
    transactions.SetTipo(ListaRighe::TIPO_RIGHE);
    const int count = 40 + int(random.bounded(60));
    for (int i = 0; i < count; ++i) {
        const QString date =
            CDate::AggiungiGiorni(QStringLiteral("20230101"), int(random.bounded(730)));
        transactions.AppendRiga(Transaction(qPrintable(date), qPrintable(side()),
                                            qPrintable(side()),
                                            qPrintable(RandomAmount(random, decimals, exact))),
                                true);
    }
    logic->GetTabMovimenti()->SetRighe(transactions);
    ListaRighe budget;
    budget.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < 10; ++i) {
        const QString date =
            CDate::AggiungiGiorni(QStringLiteral("20240101"), int(random.bounded(365)));
        budget.AppendRiga(
            Row({{Transactions::Date, qPrintable(date)},
                 {Transactions::AccountDebit, qPrintable(side())},
                 {Transactions::AccountCredit, qPrintable(side())},
                 {Transactions::Amount, qPrintable(RandomAmount(random, decimals, exact))}}),
            true);
    }
    logic->GetTabBudget()->SetRighe(budget);
    return count;
}

class TestCalcolaSeriePeriodi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        // Back to the journal in one part unless it is large.
        CalcolaSeriePeriodi::SetParti(CalcolaSeriePeriodi::RighePerParte, -1);
    }
    void cleanupTestCase()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void registration();
    void classificaRiga_data();
    void classificaRiga();
    void fixtureAmounts();
    void walkRules();
    void largeAmounts();
    void unknownAccount();
    void listaSegmenti();
    void differencePercentages();
    void tables();
    void cashBookTables();
    void cashBookAmounts();
    void views();
    void accountCurrencySeries();
    void landscape();
    void seriesOfColumns();
    void columnTexts();
    void derivedPeriodsKeepTheirKind_data();
    void derivedPeriodsKeepTheirKind();
    void labels();
    void ricalcolaTabelle();
    void rowPercentages();
    void seededSums_data();
    void seededSums();
    void seededCashSums_data();
    void seededCashSums();
    void plainWalk_data();
    void plainWalk();
    void accountInformation_data();
    void accountInformation();
    void journalInParts_data();
    void journalInParts();
};

void TestCalcolaSeriePeriodi::registration()
{
    Book book;
    CalcolaSeriePeriodi calculator(book.Logic());
    QCOMPARE(calculator.RegistraSerie(SerieReport()), 1);
    QCOMPARE(calculator.RegistraSerie(SerieReport()), 2);
    QCOMPARE(calculator.GetSerie().value(1).primaColonna, 16000);
    QCOMPARE(calculator.GetSerie().value(2).primaColonna, 16010);
    SerieReport budget;
    budget.tipoDivisa = 1;
    calculator.RegistraSerie(budget);
    // Plain basic-currency series only.
    QCOMPARE(calculator.IdColonneSerie(3), (QList<int>{16003, 16013}));

    calculator.Reset();
    QVERIFY(calculator.GetSerie().isEmpty());
    QCOMPARE(calculator.RegistraSerie(SerieReport()), 1);
    QCOMPARE(calculator.GetSerie().value(1).primaColonna, 16000);
}

void TestCalcolaSeriePeriodi::classificaRiga_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("specified");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << "20240615" << 0 << true << 3;
    QTest::newRow("first day") << "20240401" << 0 << true << 3;
    QTest::newRow("last day") << "20240630" << 0 << true << 3;
    QTest::newRow("before") << "20240331" << 0 << true << 2;
    QTest::newRow("after") << "20240701" << 0 << true << 0;
    QTest::newRow("opening inside") << "20240415" << 1 << true << 2;
    QTest::newRow("opening after") << "20241231" << 1 << true << 2;
    QTest::newRow("unspecified") << "20991231" << 0 << false << 3;
    QTest::newRow("closing after") << "20240701" << 20 << true << 0;
}

void TestCalcolaSeriePeriodi::classificaRiga()
{
    QFETCH(QString, date);
    QFETCH(int, operation);
    QFETCH(bool, specified);
    DatiSelezionaPeriodo period = Period("20240401", "20240630");
    period.periodoSpecificato = specified;
    QTEST(ClassificaRiga(date, operation, period), "expected");
}

void TestCalcolaSeriePeriodi::fixtureAmounts()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"),
                              Columns({"ACTUAL", "ACTUAL_PREVYEAR", "BUDGET"}), {}, false, false, 0,
                              {});
    QCOMPARE(calculator->GetSerie().size(), 3);
    QVERIFY(calculator->Calcola());
    // Every progress operation of the run is closed.
    QVERIFY(!WaitTool::Instance() || !WaitTool::Instance()->IsRunning());
    KDTabDati *table = calculator->GetTabConti();
    QVERIFY(table);
    QCOMPARE(table->GetId(), 151);
    const int cur = 16000;
    const int prev = 16010;
    const int bud = 16020;

    struct Expected
    {
        const char *id;
        int base;
        const char *values[5]; // opening, debit, credit, balance, movement
    };
    const Expected expected[] = {
        // 2024. Bank: opening 100.00 + T1 200.00 = 300.00; debit T3 30.00; credit T5 20.25;
        // movement 30.00 - 20.25 = 9.75; balance 300.00 + 9.75 = 309.75.
        {"1000", cur, {"300.00", "30.00", "20.25", "309.75", "9.75"}},
        // Post: opening T2 50.00; debit T4 75.50; credit T3 30.00; movement 45.50; balance 95.50.
        {"1020", cur, {"50.00", "75.50", "30.00", "95.50", "45.50"}},
        // Sales: opening -200.00 - 50.00 = -250.00; debit T5 20.25; credit T4 75.50;
        // movement 20.25 - 75.50 = -55.25; balance -305.25.
        {"3000", cur, {"-250.00", "20.25", "75.50", "-305.25", "-55.25"}},
        // Group 10 = Bank + Post: 350.00, 105.50, 50.25, 405.25, 55.25.
        {"10", cur, {"350.00", "105.50", "50.25", "405.25", "55.25"}},
        {"30", cur, {"-250.00", "20.25", "75.50", "-305.25", "-55.25"}},
        // 2023. Bank: opening 100.00; debit T1 200.00; balance 300.00; movement 200.00.
        {"1000", prev, {"100.00", "200.00", "", "300.00", "200.00"}},
        {"1020", prev, {"", "50.00", "", "50.00", "50.00"}},
        // Sales: credits T1 200.00 + T2 50.00 = 250.00.
        {"3000", prev, {"", "", "250.00", "-250.00", "-250.00"}},
        // Budget 2024: Bank opening 100.00 again as budget, debit 500.00, balance 600.00.
        {"1000", bud, {"100.00", "500.00", "", "600.00", "500.00"}},
        {"1020", bud, {"", "", "", "", ""}},
        {"3000", bud, {"", "", "500.00", "-500.00", "-500.00"}},
    };
    for (const Expected &e : expected) {
        for (int o = 0; o < 5; ++o) {
            const QString what = QStringLiteral("%1 at %2").arg(e.id).arg(e.base + o);
            QVERIFY2(Cell(table, QString::fromLatin1(e.id), e.base + o) ==
                         QString::fromLatin1(e.values[o]),
                     qPrintable(what + ": " + Cell(table, QString::fromLatin1(e.id), e.base + o)));
        }
    }
    // Names and headers of the series columns.
    TipoDefCampo definition;
    QVERIFY(table->GetStruttura().GetColonne().GetDefCampo(cur + Bal, definition));
    QCOMPARE(definition.Header1, QStringLiteral("Balance CHF"));
    QCOMPARE(definition.XmlName, QStringLiteral("Balance_1"));
    QCOMPARE(definition.GetProperty(210), QStringLiteral("1033"));
    QVERIFY(table->GetStruttura().GetColonne().GetDefCampo(bud + Db, definition));
    QCOMPARE(definition.Header1, QStringLiteral("Budget Debit Per. CHF"));
    QCOMPARE(definition.XmlName, QStringLiteral("PeriodDebit_3"));
    QCOMPARE(definition.GetProperty(210), QStringLiteral("1031"));
    QVERIFY(!definition.Header2.isEmpty());
    // The totalled columns: five per basic-currency series.
    QCOMPARE(calculator->GetColonneTotaliConti().size(), 15);
}

void TestCalcolaSeriePeriodi::walkRules()
{
    Book book;
    book.SetTransactions({Transaction("20240201", "1020", "1000", "50.00"),
                          Transaction("20240301", "1020", "1000", "0.00"),
                          Transaction("20240701", "1020", "1000", "7.00"),
                          Transaction("20231231", "1020", "1000", "3.00")});
    auto calculator = book.Calculator();
    // First half of 2024.
    calculator->AggiungiSerie(Period("20240101", "20240630"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    // An unspecified period takes every row as inside.
    DatiSelezionaPeriodo all;
    all.periodoSpecificato = false;
    SerieReport everything;
    everything.fileOrigine = QStringLiteral("C");
    everything.periodo = all;
    calculator->RegistraSerie(everything);
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    // Bank, first half: opening 100.00 (opening row) - 3.00 (20231231, before) = 97.00;
    // -50.00 inside goes to balance and movement and 50.00 to the credit; the 0.00 row is a
    // debit of zero, which leaves the debit empty; the row of 20240701 is after the period.
    QCOMPARE(Cell(table, "1000", 16000 + Op), QStringLiteral("97.00"));
    QCOMPARE(Cell(table, "1000", 16000 + Db), QString());
    QCOMPARE(Cell(table, "1000", 16000 + Cr), QStringLiteral("50.00"));
    QCOMPARE(Cell(table, "1000", 16000 + Mov), QStringLiteral("-50.00"));
    QCOMPARE(Cell(table, "1000", 16000 + Bal), QStringLiteral("47.00"));
    // Every row, with the opening row still counted as opening: opening 100.00; movement
    // -50.00 - 0.00 - 7.00 - 3.00 = -60.00; balance 40.00; credit 60.00.
    QCOMPARE(Cell(table, "1000", 16010 + Op), QStringLiteral("100.00"));
    QCOMPARE(Cell(table, "1000", 16010 + Mov), QStringLiteral("-60.00"));
    QCOMPARE(Cell(table, "1000", 16010 + Cr), QStringLiteral("60.00"));
    QCOMPARE(Cell(table, "1000", 16010 + Bal), QStringLiteral("40.00"));
}

void TestCalcolaSeriePeriodi::largeAmounts()
{
    // Sums beyond what a 64-bit count of cents holds stay exact.
    Book book;
    book.SetTransactions({Transaction("20240201", "1000", "3000", "0.25"),
                          Transaction("20240202", "1000", "3000", "90000000000000000.00"),
                          Transaction("20240203", "1000", "3000", "90000000000000000.00"),
                          Transaction("20240204", "3000", "1000", "0.10")});
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    // Bank: 100.00 + 0.25 + 2 * 90000000000000000.00 - 0.10 = 180000000000000100.15; debit
    // 180000000000000000.25, credit 0.10, movement 180000000000000000.15.
    QCOMPARE(Cell(table, "1000", 16000 + Bal), QStringLiteral("180000000000000100.15"));
    QCOMPARE(Cell(table, "1000", 16000 + Db), QStringLiteral("180000000000000000.25"));
    QCOMPARE(Cell(table, "1000", 16000 + Cr), QStringLiteral("0.10"));
    QCOMPARE(Cell(table, "1000", 16000 + Mov), QStringLiteral("180000000000000000.15"));
    QCOMPARE(Cell(table, "3000", 16000 + Bal), QStringLiteral("-180000000000000000.15"));
    // Group 10 holds Bank alone.
    QCOMPARE(Cell(table, "10", 16000 + Bal), QStringLiteral("180000000000000100.15"));
}

void TestCalcolaSeriePeriodi::listaSegmenti()
{
    Book book;
    book.SetAccounts({Account("1000", "Bank"), Account(":B", "Segment B"),
                      Account(":A", "Segment A"), Account("::X", "Sub X"), Account(":B", "again")});
    CalcolaSeriePeriodi calculator(book.Logic());
    CreaListaSerie_Parametri parameters;
    parameters.nrLivelloSegmento = 0;
    QVERIFY(calculator.ListaSegmenti(parameters).isEmpty());
    parameters.nrLivelloSegmento = 1;
    // In the chart's order, each once.
    QCOMPARE(calculator.ListaSegmenti(parameters), QStringList({"B", "A"}));
    parameters.listaSelezionaTuttiSegmenti.insert(1, false);
    parameters.listaSegmenti = {{"1", "A"}, {"2", "B"}};
    QCOMPARE(calculator.ListaSegmenti(parameters), QStringList({"A"}));
    parameters.nrLivelloSegmento = 2;
    QCOMPARE(calculator.ListaSegmenti(parameters), QStringList({"X"}));
}

void TestCalcolaSeriePeriodi::unknownAccount()
{
    // A double-entry journal keeps no amount for an account missing from the chart, but its
    // segments are looked up as they come: segment "A" has no row ":A" in the chart.
    Book book;
    book.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    book.SetAccounts({Account("1000", "Bank", {{Accounts::BClass, "1"}}),
                      Account("3000", "Sales", {{Accounts::BClass, "4"}}),
                      Account(":B", "Segment B")});
    book.SetTransactions({Transaction("20240201", "1000:A", "3000", "12.00"),
                          Transaction("20240202", "1000:A", "3000", "1.00"),
                          Transaction("20240203", "1000:B", "3000", "4.00")});
    auto calculator = std::make_unique<CalcolaSeriePeriodi>(book.Logic());
    calculator->Journal().Param().addTransactions = true;
    calculator->Journal().Param().addSegmenti = true;
    calculator->Journal().CreateJournal(book.Logic());
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->ClearList(book.document, true);
    QVERIFY(calculator->Calcola());
    int found = 0;
    for (qulonglong id : messages->GetMessageIds(book.document)) {
        const MsgMgrMessage message = messages->GetMessage(id);
        if (message.msgId == ContaMsg(ContaMsg::CONTONONTR).GetMsgId()) {
            QCOMPARE(message.extraText, QStringLiteral(":A"));
            ++found;
        }
    }
    // Once per occurrence, and the amounts dropped: the segment B row takes 4.00 only, the
    // accounts everything (Bank 12.00 + 1.00 + 4.00 = 17.00).
    QCOMPARE(found, 2);
    QCOMPARE(Cell(calculator->GetTabConti(), "1000", 16000 + Bal), QStringLiteral("17.00"));
    QCOMPARE(Cell(calculator->GetTabConti(), ":B", 16000 + Bal), QStringLiteral("4.00"));
    QCOMPARE(Cell(calculator->GetTabConti(), "3000", 16000 + Bal), QStringLiteral("-17.00"));
}

void TestCalcolaSeriePeriodi::differencePercentages()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL_DIFF_PREVYEAR"}), {},
                              false, false, 0, {});
    // Current, previous year, difference.
    QCOMPARE(calculator->GetSerie().size(), 3);
    QCOMPARE(calculator->GetSerie().value(3).tipoSerie, int(SerieReport::Differenza));
    QCOMPARE(calculator->GetSerie().value(3).primaSerie, 1);
    QCOMPARE(calculator->GetSerie().value(3).secondaSerie, 2);
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    const int d = 16020;
    // Post: balance 95.50 - 50.00 = 45.50, 45.50 * 100 / 50.00 = 91.00; movement
    // 45.50 - 50.00 = -4.50, -4.50 * 100 / 50.00 = -9.00.
    QCOMPARE(Cell(table, "1020", d + 0), QStringLiteral("45.50"));
    QCOMPARE(Cell(table, "1020", d + 1), QStringLiteral("91.00"));
    QCOMPARE(Cell(table, "1020", d + 2), QStringLiteral("-4.50"));
    QCOMPARE(Cell(table, "1020", d + 3), QStringLiteral("-9.00"));
    // Sales: -305.25 - (-250.00) = -55.25, over |-250.00|: -22.10; movement -55.25 + 250.00
    // = 194.75, 194.75 * 100 / 250.00 = 77.90.
    QCOMPARE(Cell(table, "3000", d + 0), QStringLiteral("-55.25"));
    QCOMPARE(Cell(table, "3000", d + 1), QStringLiteral("-22.10"));
    QCOMPARE(Cell(table, "3000", d + 2), QStringLiteral("194.75"));
    QCOMPARE(Cell(table, "3000", d + 3), QStringLiteral("77.90"));
    // Group 10: 405.25 - 350.00 = 55.25 (the previous year's group: 300.00 + 50.00), over
    // 350.00: 15.785714... = 15.79.
    QCOMPARE(Cell(table, "10", d + 0), QStringLiteral("55.25"));
    QCOMPARE(Cell(table, "10", d + 1), QStringLiteral("15.79"));

    // Over a zero balance the percentage is empty: the budget of Post is empty.
    Book second;
    auto budget = second.Calculator();
    budget->AggiungiSerie(Period("20240101", "20241231"), Columns({"BUDGET_DIFF_ACTUAL"}), {},
                          false, false, 0, {});
    QVERIFY(budget->Calcola());
    // Post: 95.50 - nothing = 95.50, no percentage.
    QCOMPARE(Cell(budget->GetTabConti(), "1020", d + 0), QStringLiteral("95.50"));
    QCOMPARE(Cell(budget->GetTabConti(), "1020", d + 1), QString());
    // Bank: 309.75 - 600.00 = -290.25, -290.25 * 100 / 600.00 = -48.375: half-up and
    // half-even both give -48.38.
    QCOMPARE(Cell(budget->GetTabConti(), "1000", d + 0), QStringLiteral("-290.25"));
    QCOMPARE(Cell(budget->GetTabConti(), "1000", d + 1), QStringLiteral("-48.38"));
}

void TestCalcolaSeriePeriodi::tables()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *accounts = book.document->GetTabDati(kiv::tab::AccountsReport);
    QVERIFY(accounts);
    QCOMPARE(calculator->GetTabConti(), accounts);
    QVERIFY(!book.document->GetTabDati(kiv::tab::CategoriesReport));
    QVERIFY(!calculator->GetTabCategorie());
    QCOMPARE(accounts->GetRowCount(), book.Logic()->GetTabConti()->GetRowCount());
    QCOMPARE(accounts->GetFirstInteger(), 100);
    QCOMPARE(accounts->GetDisplayGroup(), 98);

    // A second run reuses the table and replaces structure and rows.
    accounts->SetProperty(40, QStringLiteral("stale"));
    calculator->Reset();
    calculator->AggiungiSerie(Period("20230101", "20231231"), Columns({"BUDGET"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    QCOMPARE(book.document->GetTabDati(kiv::tab::AccountsReport), accounts);
    QCOMPARE(accounts->GetProperty(40), QString());
    QCOMPARE(accounts->GetRowCount(), book.Logic()->GetTabConti()->GetRowCount());
    // Budget 2023: nothing but the budget opening of Bank.
    QCOMPARE(Cell(accounts, "1000", 16000 + Bal), QStringLiteral("100.00"));
    TipoDefCampo definition;
    QVERIFY(!accounts->GetStruttura().GetColonne().GetDefCampo(16010, definition));
    QVERIFY(accounts->GetStruttura().GetColonne().GetDefCampo(16000 + Bal, definition));
    // "Budget " + the catalogue header + " " + the basic currency.
    QCOMPARE(definition.Header1, QStringLiteral("Budget Balance CHF"));
}

void TestCalcolaSeriePeriodi::cashBookTables()
{
    // An income & expense accounting: both report tables, the categories one from the
    // categories. Its journal rows come with the cash book's own journal (issue 31).
    ParametriNuovoFile params(IdApplicazione(110, 110, 100));
    params.decimaliImporti = 2;
    KivCartella *document = ToolMgr::GetCartMgr()->CreaKivCartella(params, false);
    QVERIFY(document);
    auto *logic = qobject_cast<ContCassa *>(document->GetAction());
    QVERIFY(logic);
    QVERIFY(logic->GetTabCategorie());
    JournalFile::Fill(logic->GetTabCategorie(), {Account("300", "Rent"), Account("400", "Salary")});
    {
        CalcolaSeriePeriodi calculator(logic);
        calculator.Journal().CreateJournal(logic);
        calculator.AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}, "PL"), {},
                                 false, false, 0, {});
        QVERIFY(calculator.Calcola());
        KDTabDati *categories = document->GetTabDati(kiv::tab::CategoriesReport);
        QVERIFY(categories);
        QVERIFY(document->GetTabDati(kiv::tab::AccountsReport));
        QCOMPARE(categories->GetFirstInteger(), 101);
        QCOMPARE(categories->GetDisplayGroup(), 99);
        QCOMPARE(categories->GetRowCount(), 2);
        QCOMPARE(categories->GetRighe().At(1).GetCampo(Categories::Category),
                 QStringLiteral("400"));
        QVERIFY(categories->GetStruttura().GetColonne().HasColumn(16000 + Mov));
        QCOMPARE(calculator.GetTabCategorie(), categories);
    }
    ToolMgr::GetCartMgr()->Release(document, false);
}

void TestCalcolaSeriePeriodi::cashBookAmounts()
{
    CashBook book;
    QVERIFY(book.Logic());
    // The amounts each transaction registers, as the cash book posts them: income is positive
    // on the account and on the category, expenses negative on both; a category that is an
    // account (T6) takes the amount with the opposite sign. With VAT included in the amount:
    //   T4 108.00 S8: VAT 108.00 - 108.00 / 1.08 = 8.00, taxable 100.00; the cash takes the
    //      gross 108.00, Sales the net 100.00 and the due VAT account -8.00.
    //   T5 54.00 P8: VAT 54.00 - 54.00 / 1.08 = 4.00; the bank gives the gross -54.00,
    //      Office takes the net -50.00 and the recoverable VAT account +4.00.
    // Balances of the book: Cash 100.00 + 200.00 + 108.00 + 30.00 - 20.00 = 418.00; Bank
    // 500.00 - 1200.00 + 50.00 - 54.00 - 30.00 - 1250.00 = -1984.00; VAT -8.00 + 4.00 = -4.00.
    const auto balance = [](KDTabDati *table, const char *id) {
        int row = -1;
        if (!table->GetRighe().FindValue(Accounts::Account, QString::fromLatin1(id), row))
            return QStringLiteral("<no row>");
        return table->GetRighe().At(row).GetCampo(Accounts::Balance);
    };
    QCOMPARE(balance(book.Logic()->GetTabConti(), "1000"), QStringLiteral("418.00"));
    QCOMPARE(balance(book.Logic()->GetTabConti(), "1020"), QStringLiteral("-1984.00"));
    QCOMPARE(balance(book.Logic()->GetTabConti(), "2200"), QStringLiteral("-4.00"));
    QCOMPARE(balance(book.Logic()->GetTabCategorie(), "4100"), QStringLiteral("-50.00"));

    auto calculator = book.Calculator();
    calculator->AggiungiSerie(
        Period("20240101", "20241231"),
        Columns({"ACTUAL", "ACTUAL_PREVYEAR", "BUDGET", "BUDGET_DIFF_ACTUAL"}, "PL"), {}, false,
        false, 0, {});
    QCOMPARE(calculator->GetSerie().size(), 4);
    QVERIFY(calculator->Calcola());
    KDTabDati *accounts = calculator->GetTabConti();
    KDTabDati *categories = calculator->GetTabCategorie();
    QVERIFY(accounts);
    QVERIFY(categories);
    QCOMPARE(accounts->GetId(), 151);
    QCOMPARE(categories->GetId(), 152);
    const int cur = 16000;
    const int prev = 16010;
    const int bud = 16020;

    struct Expected
    {
        const KDTabDati *table;
        const char *id;
        int base;
        const char *values[5]; // opening, debit, credit, balance, movement
    };
    const Expected expected[] = {
        // 2024; the rows of 2023 and the openings come before it.
        // Cash: opening 100.00 + T1 200.00 = 300.00; debit T4 108.00 + T6 30.00 = 138.00;
        // credit T8 20.00; movement 138.00 - 20.00 = 118.00; balance 418.00.
        {accounts, "1000", cur, {"300.00", "138.00", "20.00", "418.00", "118.00"}},
        // Bank: opening 500.00 - 1200.00 + 50.00 = -650.00; credit 54.00 + 30.00 + 1250.00 =
        // 1334.00; balance -650.00 - 1334.00 = -1984.00.
        {accounts, "1020", cur, {"-650.00", "", "1334.00", "-1984.00", "-1334.00"}},
        // VAT: debit 4.00, credit 8.00, movement and balance -4.00.
        {accounts, "2200", cur, {"", "4.00", "8.00", "-4.00", "-4.00"}},
        // Group 10 = Cash + Bank: -350.00, 138.00, 1354.00, -1566.00, -1216.00.
        {accounts, "10", cur, {"-350.00", "138.00", "1354.00", "-1566.00", "-1216.00"}},
        // Sales: opening T1 200.00; debit (income) T4 100.00; balance 300.00.
        {categories, "3000", cur, {"200.00", "100.00", "", "300.00", "100.00"}},
        // Donations: opening T3 50.00; credit T8 20.00; balance 30.00.
        {categories, "3100", cur, {"50.00", "", "20.00", "30.00", "-20.00"}},
        // Rent: opening T2 -1200.00; credit (expenses) T7 1250.00; balance -2450.00.
        {categories, "4000", cur, {"-1200.00", "", "1250.00", "-2450.00", "-1250.00"}},
        // Office: the net of T5.
        {categories, "4100", cur, {"", "", "50.00", "-50.00", "-50.00"}},
        // Group 3 = Sales + Donations: 250.00, 100.00, 20.00, 330.00, 80.00.
        {categories, "3", cur, {"250.00", "100.00", "20.00", "330.00", "80.00"}},
        // Group 4 = Rent + Office: -1200.00, -, 1300.00, -2500.00, -1300.00.
        {categories, "4", cur, {"-1200.00", "", "1300.00", "-2500.00", "-1300.00"}},
        // 2023: only the openings come before; the rows of 2024 come after.
        // Cash: opening 100.00, debit T1 200.00, balance 300.00.
        {accounts, "1000", prev, {"100.00", "200.00", "", "300.00", "200.00"}},
        // Bank: opening 500.00, debit T3 50.00, credit T2 1200.00, movement -1150.00,
        // balance -650.00.
        {accounts, "1020", prev, {"500.00", "50.00", "1200.00", "-650.00", "-1150.00"}},
        {accounts, "2200", prev, {"", "", "", "", ""}},
        {accounts, "10", prev, {"600.00", "250.00", "1200.00", "-350.00", "-950.00"}},
        {categories, "3000", prev, {"", "200.00", "", "200.00", "200.00"}},
        {categories, "3100", prev, {"", "50.00", "", "50.00", "50.00"}},
        {categories, "4000", prev, {"", "", "1200.00", "-1200.00", "-1200.00"}},
        {categories, "4100", prev, {"", "", "", "", ""}},
        {categories, "3", prev, {"", "250.00", "", "250.00", "250.00"}},
        {categories, "4", prev, {"", "", "1200.00", "-1200.00", "-1200.00"}},
        // Budget 2024: the yearly budget of Rent, -2400.00, spread over the 24 months of the
        // accounting: -2400.00 / 24 = -100.00 on the first of every month. The 12 months of
        // 2023 are the opening, -1200.00; the 12 of 2024 the credit, 1200.00; balance
        // -2400.00. Nothing else has a budget.
        {categories, "4000", bud, {"-1200.00", "", "1200.00", "-2400.00", "-1200.00"}},
        {categories, "4", bud, {"-1200.00", "", "1200.00", "-2400.00", "-1200.00"}},
        {categories, "3000", bud, {"", "", "", "", ""}},
        {accounts, "1000", bud, {"", "", "", "", ""}},
    };
    for (const Expected &e : expected) {
        for (int o = 0; o < 5; ++o) {
            const QString got = Cell(e.table, QString::fromLatin1(e.id), e.base + o);
            const QString what = QStringLiteral("%1 %2 at %3: %4")
                                     .arg(e.table->GetId())
                                     .arg(QString::fromLatin1(e.id))
                                     .arg(e.base + o)
                                     .arg(got);
            QVERIFY2(got == QString::fromLatin1(e.values[o]), qPrintable(what));
        }
    }
    // Actual against budget 2024: Rent -2450.00 - (-2400.00) = -50.00, over |-2400.00|:
    // -2.0833... = -2.08; movement -1250.00 - (-1200.00) = -50.00, -4.1666... = -4.17. Group 4:
    // -2500.00 + 2400.00 = -100.00, -4.1666... = -4.17; movement -1300.00 + 1200.00 =
    // -100.00, -8.333... = -8.33. Sales has no budget: 300.00 and no percentage.
    const int d = 16030;
    QCOMPARE(Cell(categories, "4000", d + 0), QStringLiteral("-50.00"));
    QCOMPARE(Cell(categories, "4000", d + 1), QStringLiteral("-2.08"));
    QCOMPARE(Cell(categories, "4000", d + 2), QStringLiteral("-50.00"));
    QCOMPARE(Cell(categories, "4000", d + 3), QStringLiteral("-4.17"));
    QCOMPARE(Cell(categories, "4", d + 0), QStringLiteral("-100.00"));
    QCOMPARE(Cell(categories, "4", d + 1), QStringLiteral("-4.17"));
    QCOMPARE(Cell(categories, "4", d + 2), QStringLiteral("-100.00"));
    QCOMPARE(Cell(categories, "4", d + 3), QStringLiteral("-8.33"));
    QCOMPARE(Cell(categories, "3000", d + 0), QStringLiteral("300.00"));
    QCOMPARE(Cell(categories, "3000", d + 1), QString());
    // The categories are not accounts: no category row in table 151 and the reverse.
    QCOMPARE(Cell(accounts, "3000", cur + Bal), QStringLiteral("<no row>"));
    QCOMPARE(Cell(categories, "1000", cur + Bal), QStringLiteral("<no row>"));

    // The group rows of table 152 computed again: Office's 2024 balance changed by hand to
    // -75.25 gives group 4 -2450.00 - 75.25 = -2525.25.
    int office = -1;
    QVERIFY(categories->GetRighe().FindValue(Accounts::Account, QStringLiteral("4100"), office));
    TipoRiga row = categories->GetRighe().At(office);
    row.SetCampo(cur + Bal, QStringLiteral("-75.25"));
    categories->SetRiga(office, row);
    calculator->RicalcolaTabelle();
    QCOMPARE(Cell(categories, "4", cur + Bal), QStringLiteral("-2525.25"));
    QCOMPARE(Cell(categories, "3", cur + Bal), QStringLiteral("330.00"));
    QCOMPARE(Cell(accounts, "10", cur + Bal), QStringLiteral("-1566.00"));
}

void TestCalcolaSeriePeriodi::views()
{
    Book book(120);
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    // 7 fixed columns plus 8 of the series, 2, and 1.
    QCOMPARE(ViewColumns(table, 2), 15);
    QCOMPARE(ViewColumns(table, 202), 9);
    QCOMPARE(ViewColumns(table, 201), 8);
    QCOMPARE(table->GetStruttura().GetViewCount(), 3);
    // The complete view has 15 shown columns: landscape; the totals view 8: portrait.
    StruVista complete;
    table->GetStruttura().GetView(2, complete);
    QVERIFY(complete.DatiStampa.stampaOrizzontale);
    QCOMPARE(complete.Name, QStringLiteral("Complete"));
    StruVista totals;
    table->GetStruttura().GetView(201, totals);
    QVERIFY(!totals.DatiStampa.stampaOrizzontale);
    // The field list stays the table's full column list.
    QVERIFY(table->GetStruttura().GetColonne().HasColumn(Accounts::Opening));

    // A second series: its opening column is there but hidden.
    calculator->Reset();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL", "BUDGET"}), {},
                              false, false, 0, {});
    QVERIFY(calculator->Calcola());
    table = calculator->GetTabConti();
    QCOMPARE(ViewColumns(table, 202), 11);
    QCOMPARE(ViewColumns(table, 202, true), 10);
    StruVista balances;
    table->GetStruttura().GetView(202, balances);
    TipoDefCampo opening;
    QVERIFY(balances.GetDefCampo(16010, opening));
    QVERIFY(!opening.Visible);

    // With check columns: four views per journal year, 14 columns each.
    Book checked;
    auto withChecks = checked.Calculator(true);
    withChecks->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(withChecks->Calcola());
    table = withChecks->GetTabConti();
    QCOMPARE(table->GetStruttura().GetViewCount(), 7);
    StruVista jc;
    table->GetStruttura().GetView(15050, jc);
    QCOMPARE(jc.Number, 15050);
    // Named by the year's header: the book runs from 2023-01-01 to 2024-12-31, no single
    // year, so its dates as the program shows them; never the journal's key "C".
    QCOMPARE(jc.Name, QStringLiteral("JC Balances 01.01.23\\31.12.24"));
    QCOMPARE(jc.GetCount(), 14);
    QVERIFY(jc.DatiStampa.stampaOrizzontale);
    StruVista next;
    table->GetStruttura().GetView(15053, next);
    QCOMPARE(next.Name, QStringLiteral("Next Year Difference Check 01.01.23\\31.12.24"));
    TipoDefCampo check;
    QVERIFY(table->GetStruttura().GetColonne().GetDefCampo(15050 + 20 + 3, check));
    QCOMPARE(check.Header2, QStringLiteral("Balance"));
    QCOMPARE(check.XmlName, QStringLiteral("BalanceDifference_15073"));
}

void TestCalcolaSeriePeriodi::accountCurrencySeries()
{
    // The account-currency series: headed " Currency", never totalled by group, hidden in
    // the views, and not offered as a series of the basic currency.
    Book book(120);
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"),
                              Columns({"ACTUAL_FOREIGNCURRENCY", "ACTUAL"}), {}, false, false, 0,
                              {});
    QCOMPARE(calculator->GetSerie().size(), 2);
    QCOMPARE(calculator->GetSerie().value(1).tipoDivisa, 1);
    QCOMPARE(calculator->IdColonneSerie(3), QList<int>{16013});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    TipoDefCampo definition;
    QVERIFY(table->GetStruttura().GetColonne().GetDefCampo(16000 + Bal, definition));
    QCOMPARE(definition.Header1, QStringLiteral("Balance Currency"));
    QVERIFY(!calculator->GetColonneTotaliConti().contains(16000 + Bal));
    QVERIFY(calculator->GetColonneTotaliConti().contains(16010 + Bal));
    StruVista balances;
    table->GetStruttura().GetView(202, balances);
    QVERIFY(balances.GetDefCampo(16000 + Bal, definition));
    QVERIFY(!definition.Visible);
    // The basic-currency series is the first in basic currency: its opening shows.
    QVERIFY(balances.GetDefCampo(16010 + Op, definition));
    QVERIFY(definition.Visible);
    // Its balance column sits at offset 3 of the first block.
    QCOMPARE(calculator->GetColonneBilancio().at(0).ncd, 16003);
}

void TestCalcolaSeriePeriodi::landscape()
{
    Book book;
    CalcolaSeriePeriodi calculator(book.Logic());
    const StruVista fields = book.Logic()->GetTabConti()->GetStruttura().GetColonne();
    QList<ColonnaReport> columns;
    const int ids[] = {Accounts::Group,   Accounts::Account, Accounts::Description,
                       Accounts::BClass,  Accounts::Gr,      Accounts::Opening,
                       Accounts::Balance, Accounts::Debit,   Accounts::Credit};
    for (int id : ids)
        columns.append(ColonnaReport(id, true));
    StruVista eight;
    calculator.CreaVista(fields, eight, columns.mid(0, 8));
    QCOMPARE(eight.GetCount(), 8);
    QVERIFY(!eight.DatiStampa.stampaOrizzontale);
    StruVista nine;
    calculator.CreaVista(fields, nine, columns);
    QVERIFY(nine.DatiStampa.stampaOrizzontale);
    // A hidden ninth does not count; a column missing from the field list is skipped.
    StruVista hidden;
    columns.last().visibile = false;
    columns.append(ColonnaReport(16000, true));
    calculator.CreaVista(fields, hidden, columns);
    QCOMPARE(hidden.GetCount(), 9);
    QVERIFY(!hidden.DatiStampa.stampaOrizzontale);
}

void TestCalcolaSeriePeriodi::seriesOfColumns()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"),
                              Columns({"ACTUAL", "ACTUAL_ROWPERCENTAGE"}), {}, false, false, 0, {});
    QCOMPARE(calculator->GetSerie().size(), 1);
    QCOMPARE(calculator->GetColonneBilancio().size(), 2);
    QCOMPARE(calculator->GetColonneBilancio().at(1).idSerie, 1);
    QCOMPARE(calculator->GetSerie().value(1).fileOrigine, QStringLiteral("C"));

    // A period the journal holds no year for adds nothing.
    calculator->AggiungiSerie(Period("20300101", "20301231"), Columns({"ACTUAL", "BUDGET"}), {},
                              false, false, 0, {});
    QCOMPARE(calculator->GetSerie().size(), 1);
    QCOMPARE(calculator->GetColonneBilancio().size(), 2);

    // Text columns: only with the include-text flag; "print only in the total" only with the
    // total flag; a group that is none of the three drops the column, not its series.
    calculator->Reset();
    ListaColonneReport list = Columns({"VIRTUAL_DESCRIPTION", "ACTUAL_PREV2YEARS", "BUDGET"});
    list.colonne[2].stampaSoloTotale = true;
    list.colonne.append(ColonnaReport::CreaColonna("ACTUAL_YTD", "OTHER", nullptr, true));
    calculator->AggiungiSerie(Period("20240101", "20241231"), list, {}, false, false, 0, {});
    // Two years back (2022) has no journal year, but its series is registered all the same.
    QCOMPARE(calculator->GetSerie().size(), 2);
    QCOMPARE(calculator->GetSerie().value(1).fileOrigine, QString());
    // The year to date starts with the accounting.
    QCOMPARE(calculator->GetSerie().value(2).periodo.GetDataInizio(), QStringLiteral("20230101"));
    QCOMPARE(calculator->GetColonneBilancio().size(), 1);
    calculator->AggiungiSerie(Period("20240101", "20241231"), list, {}, true, true, 0, {});
    QCOMPARE(calculator->GetColonneBilancio().size(), 4);
    QCOMPARE(calculator->GetColonneBilancio().at(1).idColonna,
             QStringLiteral("VIRTUAL_DESCRIPTION"));
    QCOMPARE(calculator->GetColonneBilancio().at(1).idSerie, -1);

    // One difference of the previous year against its budget, with the previous year's
    // period; the two sources are registered first.
    calculator->Reset();
    calculator->AggiungiSerie(Period("20240101", "20241231"),
                              Columns({"BUDGET_DIFF_PREVYEAR", "BUDGET_DIFFPERC_PREVYEAR"}), {},
                              false, false, 0, {});
    QCOMPARE(calculator->GetSerie().size(), 3);
    const SerieReport difference = calculator->GetSerie().value(3);
    QCOMPARE(difference.tipoSerie, int(SerieReport::Differenza));
    QCOMPARE(calculator->GetSerie().value(2).tipoValori, 1);
    QCOMPARE(difference.periodo.GetDataInizio(), QStringLiteral("20230101"));
    QCOMPARE(difference.periodo.GetDataFine(), QStringLiteral("20231231"));
    QCOMPARE(calculator->GetColonneBilancio().at(0).idSerie, 3);
    QCOMPARE(calculator->GetColonneBilancio().at(1).idSerie, 3);

    // DividiColonneTesto: shown text and account columns only.
    calculator->Reset();
    ListaColonneReport texts = Columns({"VIRTUAL_ACCOUNT", "ACTUAL", "TEXT_COLUMN::Note"}, "PL");
    texts.colonne.append(ColonnaReport::CreaColonna("VIRTUAL_DESCRIPTION", "PL", nullptr, false));
    texts.colonne.append(ColonnaReport::CreaColonna("VIRTUAL_DESCRIPTION", "NOTES", nullptr, true));
    calculator->DividiColonneTesto(texts);
    QCOMPARE(calculator->GetColonneConto().size(), 2);
    QCOMPARE(calculator->GetColonneNote().size(), 1);
    QVERIFY(calculator->GetSerie().isEmpty());
}

void TestCalcolaSeriePeriodi::columnTexts()
{
    Book book;
    auto calculator = book.Calculator();
    ListaColonneReport list = Columns({"ACTUAL_OPENING", "ACTUAL", "ACTUAL_ROWPERCENTAGE"});
    list.colonne.append(ColonnaReport::CreaColonna("ACTUAL", "PL", nullptr, true));
    list.colonne.append(ColonnaReport::CreaColonna("ACTUAL_DIFF_PREVYEAR", "PL", nullptr, true));
    calculator->AggiungiSerie(Period("20240101", "20241231"), list, {}, false, false, 1,
                              {"A", "B"});
    QVERIFY(calculator->Calcola());
    const QList<ColonnaReport> &balance = calculator->GetColonneBilancio();
    QCOMPARE(balance.at(0).ncd, 16000);
    QCOMPARE(balance.at(1).ncd, 16003);
    QCOMPARE(balance.at(2).ncd, 16006);
    // The opening is headed by the start, the balance by the end, the percentage by nothing.
    QCOMPARE(balance.at(0).intestazionePeriodo, QStringLiteral("01.01.24"));
    QCOMPARE(balance.at(1).intestazionePeriodo, QStringLiteral("31.12.24"));
    QCOMPARE(balance.at(2).intestazionePeriodo, QString());
    // Two segments: "Total".
    QCOMPARE(balance.at(1).segmentoSerie, QStringLiteral("Total"));
    QCOMPARE(balance.at(1).descrizioneSegmento, QStringLiteral("Total"));
    const QList<ColonnaReport> &pl = calculator->GetColonneConto();
    QCOMPARE(pl.at(0).ncd, 16004);
    QCOMPARE(pl.at(0).intestazionePeriodo, QStringLiteral("01.01.24\\31.12.24"));
    // The difference column shows no period (its kind hides it); its table column is the
    // difference series' balance difference.
    QCOMPARE(pl.at(1).ncd, 16020 + 2);
    QCOMPARE(pl.at(1).intestazionePeriodo, QString());

    // A column without series is left alone.
    QList<ColonnaReport> loose = {ColonnaReport(Accounts::Description, true)};
    calculator->AssegnaTestiColonne(loose);
    QCOMPARE(loose.at(0).ncd, Accounts::Description);
}

// The periods a series derives from its own (previous period, previous year, year to date)
// are that period with other dates: a quarter of a subdivision stays a quarter, so a
// subdivision by periods restricted to one segment heads every series by its period, never
// the derived ones by the segment.
void TestCalcolaSeriePeriodi::derivedPeriodsKeepTheirKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("heading");
    // The second quarter of 2024; the accounting starts on 1 January 2023.
    QTest::newRow("previous period") << "ACTUAL_PREVPERIOD"
                                     << "20240101"
                                     << "20240331"
                                     << "31.03.24";
    QTest::newRow("previous year") << "ACTUAL_PREVYEAR"
                                   << "20230401"
                                   << "20230630"
                                   << "30.06.23";
    QTest::newRow("year to date") << "ACTUAL_YTD"
                                  << "20230101"
                                  << "20240630"
                                  << "30.06.24";
}

void TestCalcolaSeriePeriodi::derivedPeriodsKeepTheirKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, heading);
    Book book;
    auto calculator = book.Calculator();
    DatiSelezionaPeriodo quarter;
    quarter.SetPeriodoNr(QStringLiteral("20240101"), 3, 2);
    calculator->AggiungiSerie(quarter, Columns({"ACTUAL", kind.toLatin1().constData()}), {}, false,
                              false, 1, {"A"});
    QCOMPARE(calculator->GetSerie().size(), 2);
    const DatiSelezionaPeriodo derived = calculator->GetSerie().value(2).periodo;
    QCOMPARE(derived.GetDataInizio(), start);
    QCOMPARE(derived.GetDataFine(), end);

    QList<ColonnaReport> columns = calculator->GetColonneBilancio();
    calculator->AssegnaTestiColonne(columns);
    QCOMPARE(columns.at(0).segmentoSerie, QString());
    QCOMPARE(columns.at(0).intestazionePeriodo, QStringLiteral("30.06.24"));
    QCOMPARE(columns.at(1).segmentoSerie, QString());
    QCOMPARE(columns.at(1).descrizioneSegmento, QString());
    QCOMPARE(columns.at(1).intestazionePeriodo, heading);
    QCOMPARE(derived.intFrequency, 3);
    QCOMPARE(derived.csPeriodID, QStringLiteral("2"));
}

void TestCalcolaSeriePeriodi::labels()
{
    Book book;
    book.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    book.SetAccounts({Account("1000", "Bank"), Account(":A", "Segment A")});
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();

    CreaListaSerie_Parametri plain;
    calculator->CompletaTabella(table, plain);
    QCOMPARE(table->GetHeaderName(), QStringLiteral("Accounts Report"));
    QCOMPARE(table->GetProperty(17), QString());
    QCOMPARE(table->GetProperty(3), QString());
    QCOMPARE(table->GetProperty(9), QString());

    CreaListaSerie_Parametri quarters;
    quarters.tipoSuddivisione = 1;
    quarters.contiPeriodiNrMesi = 3;
    quarters.periodo = Period("20240101", "20241231");
    calculator->CompletaTabella(table, quarters);
    QCOMPARE(table->GetProperty(3), QStringLiteral("1"));
    QCOMPARE(table->GetProperty(9), QStringLiteral("1"));
    QCOMPARE(table->GetProperty(2), QStringLiteral("3"));
    QCOMPARE(table->GetProperty(4), QStringLiteral("20240101"));
    // The year's description, then the columns and the name of the length of 3 months.
    QCOMPARE(table->GetProperty(17), QStringLiteral("2024; Columns Quarter"));
    QCOMPARE(table->GetHeaderName(), QStringLiteral("Accounts Report [2024; 3M]"));
    StruVista view;
    table->GetStruttura().GetView(2, view);
    QCOMPARE(view.DatiStampa.testi[DatiDefTabStampa::testo5],
             QStringLiteral("2024; Columns Quarter"));
    QCOMPARE(view.DatiStampa.testi[DatiDefTabStampa::titoloTabella], table->GetHeaderName());

    CreaListaSerie_Parametri segments;
    segments.tipoSuddivisione = 2;
    segments.nrLivelloSegmento = 2;
    QCOMPARE(calculator->TestoSuddivisione(segments, true), QStringLiteral("Col. Segment ::"));
    calculator->CompletaTabella(table, segments);
    QCOMPARE(table->GetProperty(7), QStringLiteral("Segment 2"));
    QCOMPARE(table->GetProperty(9), QStringLiteral("2"));

    // One segment by periods: its id and description, from the report table.
    CreaListaSerie_Parametri segment = quarters;
    segment.csSegmentoPeriodi = QStringLiteral(":A");
    segment.nrLivelloSegmento = 1;
    calculator->CompletaTabella(table, segment);
    QCOMPARE(table->GetProperty(11), QStringLiteral(":A"));
    QCOMPARE(table->GetProperty(12), QStringLiteral("Segment A"));
    QCOMPARE(table->GetProperty(13), QStringLiteral("Segment A"));
    QCOMPARE(table->GetProperty(17), QStringLiteral("2024; :A Segment A; Columns Quarter"));
    // An id of separators only is the segment not assigned.
    segment.csSegmentoPeriodi = QStringLiteral("::");
    QCOMPARE(calculator->TestoSuddivisione(segment, true), QStringLiteral("2024; :: Void; 3M"));
}

void TestCalcolaSeriePeriodi::ricalcolaTabelle()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL", "BUDGET"}), {},
                              false, false, 0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    // Post's balance changed by hand: 95.50 -> 10.05; group 10 becomes 309.75 + 10.05 =
    // 319.80; the budget group 600.00 + nothing stays.
    int post = -1;
    QVERIFY(table->GetRighe().FindValue(Accounts::Account, QStringLiteral("1020"), post));
    TipoRiga row = table->GetRighe().At(post);
    row.SetCampo(16000 + Bal, QStringLiteral("10.05"));
    table->SetRiga(post, row);
    QCOMPARE(Cell(table, "10", 16000 + Bal), QStringLiteral("405.25"));
    calculator->RicalcolaTabelle();
    QCOMPARE(Cell(table, "10", 16000 + Bal), QStringLiteral("319.80"));
    QCOMPARE(Cell(table, "10", 16010 + Bal), QStringLiteral("600.00"));
    // Every series column of the group is the sum of its two members.
    for (int column : calculator->GetColonneTotaliConti().keys()) {
        CDecimal sum = CStringW(Cell(table, "1000", column)).ConvToDecimal();
        sum += CStringW(Cell(table, "1020", column)).ConvToDecimal();
        QCOMPARE(CStringW(Cell(table, "10", column)).ConvToDecimal(), sum);
    }
}

void TestCalcolaSeriePeriodi::rowPercentages()
{
    Book book;
    auto calculator = book.Calculator();
    calculator->AggiungiSerie(Period("20240101", "20241231"), Columns({"ACTUAL"}), {}, false, false,
                              0, {});
    QVERIFY(calculator->Calcola());
    KDTabDati *table = calculator->GetTabConti();
    // Bank (row 0) against group 10 (row 2).
    TipoRiga bank = table->GetRighe().At(0);
    QCOMPARE(bank.GetCampo(Accounts::Account), QStringLiteral("1000"));
    bank.SetCampo(AccountsReport::ReferenceRow, QStringLiteral("2"));
    table->SetRiga(0, bank);
    calculator->CalcolaPercentualiRiga();
    // Opening 300.00 / 350.00 = 85.714... -> 85.71; balance 309.75 / 405.25 = 76.434...
    // -> 76.43; movement 9.75 / 55.25 = 17.647... -> 17.65.
    QCOMPARE(Cell(table, "1000", 16005), QStringLiteral("85.71"));
    QCOMPARE(Cell(table, "1000", 16006), QStringLiteral("76.43"));
    QCOMPARE(Cell(table, "1000", 16007), QStringLiteral("17.65"));
    QCOMPARE(Cell(table, "1020", 16006), QString());
    QVERIFY(table->GetStruttura().GetColonne().HasColumn(16007));
}

void TestCalcolaSeriePeriodi::seededSums_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 7u, 42u, 2026u, 31337u, 65535u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestCalcolaSeriePeriodi::seededSums()
{
    // Random journals on a chart of six accounts in two groups; per account and per group,
    // opening + movement = balance and debit - credit = movement in every series, and the
    // groups computed again equal the sums of their members.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const int round = 0;
    {
        Book book;
        book.SetAccounts({Account("A1", "a1", {{Accounts::Gr, "G1"}, {Accounts::Opening, "7.10"}}),
                          Account("A2", "a2", {{Accounts::Gr, "G1"}}),
                          Account("A3", "a3", {{Accounts::Gr, "G1"}}),
                          Row({{Accounts::Group, "G1"}, {Accounts::Description, "g1"}}),
                          Account("B1", "b1", {{Accounts::Gr, "G2"}}),
                          Account("B2", "b2", {{Accounts::Gr, "G2"}}),
                          Account("B3", "b3", {{Accounts::Gr, "G2"}}),
                          Row({{Accounts::Group, "G2"}, {Accounts::Description, "g2"}})});
        const char *ids[] = {"A1", "A2", "A3", "B1", "B2", "B3"};
        ListaRighe transactions;
        transactions.SetTipo(ListaRighe::TIPO_RIGHE);
        const int count = 20 + int(random.bounded(40));
        for (int i = 0; i < count; ++i) {
            const QString date =
                CDate::AggiungiGiorni(QStringLiteral("20230101"), int(random.bounded(730)));
            const QString amount = QStringLiteral("%1.%2")
                                       .arg(random.bounded(5000))
                                       .arg(random.bounded(100), 2, 10, QLatin1Char('0'));
            const char *debit = ids[random.bounded(6)];
            const char *credit = ids[random.bounded(6)];
            transactions.AppendRiga(
                Transaction(qPrintable(date), debit, credit, qPrintable(amount)), true);
        }
        book.Logic()->GetTabMovimenti()->SetRighe(transactions);
        auto calculator = book.Calculator();
        const int startMonth = 1 + int(random.bounded(12));
        const QString start = CDate::ComponiData(2024, startMonth, 1);
        const QString end = CDate::GetFineMese(CDate::AggiungiMesi(start, 2));
        calculator->AggiungiSerie(Period(qPrintable(start), qPrintable(end)),
                                  Columns({"ACTUAL", "ACTUAL_PREVYEAR", "ACTUAL_YTD"}), {}, false,
                                  false, 0, {});
        QVERIFY(calculator->Calcola());
        KDTabDati *table = calculator->GetTabConti();
        const auto value = [&](const char *id, int column) {
            return CStringW(Cell(table, QString::fromLatin1(id), column)).ConvToDecimal();
        };
        for (const SerieReport &serie : calculator->GetSerie()) {
            const int b = serie.primaColonna;
            for (const char *id : {"A1", "A2", "A3", "B1", "B2", "B3", "G1", "G2"}) {
                const QString where = QStringLiteral("seed %1 round %2 %3 series %4")
                                          .arg(seed)
                                          .arg(round)
                                          .arg(QString::fromLatin1(id))
                                          .arg(serie.id);
                QVERIFY2(value(id, b + Op) + value(id, b + Mov) == value(id, b + Bal),
                         qPrintable(where));
                QVERIFY2(value(id, b + Db) - value(id, b + Cr) == value(id, b + Mov),
                         qPrintable(where));
            }
            for (int o = 0; o < 5; ++o) {
                QVERIFY(value("G1", b + o) ==
                        value("A1", b + o) + value("A2", b + o) + value("A3", b + o));
                QVERIFY(value("G2", b + o) ==
                        value("B1", b + o) + value("B2", b + o) + value("B3", b + o));
            }
        }
        // Every series balance adds up to the opening of A1 and nothing else: each
        // transaction registers the same amount on both sides.
        for (const SerieReport &serie : calculator->GetSerie()) {
            QCOMPARE(value("G1", serie.primaColonna + Bal) + value("G2", serie.primaColonna + Bal),
                     CDecimal("7.10"));
        }
        // The group rows computed again from changed members.
        int row = -1;
        QVERIFY(table->GetRighe().FindValue(Accounts::Account, QStringLiteral("B2"), row));
        TipoRiga b2 = table->GetRighe().At(row);
        b2.SetCampo(16000 + Bal, QStringLiteral("1234.56"));
        table->SetRiga(row, b2);
        calculator->RicalcolaTabelle();
        QCOMPARE(value("G2", 16000 + Bal),
                 value("B1", 16000 + Bal) + CDecimal("1234.56") + value("B3", 16000 + Bal));
    }
}

void TestCalcolaSeriePeriodi::seededCashSums_data()
{
    seededSums_data();
}

void TestCalcolaSeriePeriodi::seededCashSums()
{
    // Random income & expense books with VAT: two accounts with openings and a VAT account,
    // five categories in two groups, income and expenses over two years, transfers between
    // the accounts and a yearly budget. Per account, category and group of both tables,
    // opening + movement = balance and debit - credit = movement in every series; the
    // accounts minus their openings add up to the categories; the groups computed again
    // equal the sums of their members.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    CashBook book(false);
    ContCassa *logic = book.Logic();
    QVERIFY(logic);
    logic->DatiBaseConta().DataInizio = QStringLiteral("20230101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    const QString opening1 = QStringLiteral("%1.%2")
                                 .arg(random.bounded(1000))
                                 .arg(random.bounded(100), 2, 10, QLatin1Char('0'));
    JournalFile::Fill(logic->GetTabConti(),
                      {Account("A1", "a1", {{Accounts::Gr, "GA"}}),
                       Account("A2", "a2", {{Accounts::Gr, "GA"}, {Accounts::Opening, "-12.30"}}),
                       Row({{Accounts::Group, "GA"}, {Accounts::Description, "ga"}}),
                       Account("V", "vat")});
    {
        TipoRiga a1 = logic->GetTabConti()->GetRighe().At(0);
        a1.SetCampo(Accounts::Opening, opening1);
        logic->GetTabConti()->SetRiga(0, a1);
    }
    JournalFile::Fill(logic->GetTabCategorie(),
                      {Account("C1", "c1", {{Accounts::Gr, "G1"}}),
                       Account("C2", "c2", {{Accounts::Gr, "G1"}, {Accounts::Budget, "1000.01"}}),
                       Account("C3", "c3", {{Accounts::Gr, "G1"}}),
                       Row({{Accounts::Group, "G1"}, {Accounts::Description, "g1"}}),
                       Account("C4", "c4", {{Accounts::Gr, "G2"}, {Accounts::Budget, "-777.77"}}),
                       Account("C5", "c5", {{Accounts::Gr, "G2"}}),
                       Row({{Accounts::Group, "G2"}, {Accounts::Description, "g2"}})});
    JournalFile::Fill(logic->GetTabCodiciIva(), {Row({{VatCodes::VatCode, "S8"},
                                                      {VatCodes::IsDue, "1"},
                                                      {VatCodes::VatRate, "8"},
                                                      {VatCodes::VatAccount, "V"}}),
                                                 Row({{VatCodes::VatCode, "P2"},
                                                      {VatCodes::VatRate, "2.5"},
                                                      {VatCodes::VatAccount, "V"}})});
    const char *accountIds[] = {"A1", "A2"};
    const char *categoryIds[] = {"C1", "C2", "C3", "C4", "C5", "A1", "A2"};
    const char *codes[] = {"", "", "S8", "P2"};
    ListaRighe transactions;
    transactions.SetTipo(ListaRighe::TIPO_RIGHE);
    const int count = 20 + int(random.bounded(40));
    for (int i = 0; i < count; ++i) {
        const QString date =
            CDate::AggiungiGiorni(QStringLiteral("20230101"), int(random.bounded(730)));
        const QString amount = QStringLiteral("%1.%2")
                                   .arg(1 + random.bounded(5000))
                                   .arg(random.bounded(100), 2, 10, QLatin1Char('0'));
        const char *account = accountIds[random.bounded(2)];
        const char *category = categoryIds[random.bounded(7)];
        if (qstrcmp(account, category) == 0)
            category = "C1";
        const bool income = random.bounded(2) == 0;
        // VAT only on a category that is no account, in both directions: due VAT on an expense
        // or recoverable VAT on an income is a refund, entered with the minus form of the code.
        QByteArray vat = category[0] == 'C' ? codes[random.bounded(4)] : "";
        if ((vat == "S8" && !income) || (vat == "P2" && income))
            vat.prepend('-');
        transactions.AppendRiga(CashBook::Move(qPrintable(date), account, category,
                                               income ? qPrintable(amount) : "",
                                               income ? "" : qPrintable(amount), vat.constData()),
                                true);
    }
    logic->GetTabMovimenti()->SetRighe(transactions);
    logic->RecheckAll();

    auto calculator = book.Calculator();
    const int startMonth = 1 + int(random.bounded(12));
    const QString start = CDate::ComponiData(2024, startMonth, 1);
    const QString end = CDate::GetFineMese(CDate::AggiungiMesi(start, 2));
    calculator->AggiungiSerie(Period(qPrintable(start), qPrintable(end)),
                              Columns({"ACTUAL", "ACTUAL_PREVYEAR", "ACTUAL_YTD", "BUDGET"}, "PL"),
                              {}, false, false, 0, {});
    QCOMPARE(calculator->GetSerie().size(), 4);
    SerieReport all;
    all.fileOrigine = QStringLiteral("C");
    all.periodo.periodoSpecificato = false;
    const int everything =
        calculator->GetSerie().value(calculator->RegistraSerie(all)).primaColonna;
    QVERIFY(calculator->Calcola());
    KDTabDati *accounts = calculator->GetTabConti();
    KDTabDati *categories = calculator->GetTabCategorie();
    QVERIFY(accounts);
    QVERIFY(categories);
    const auto value = [](KDTabDati *table, const char *id, int column) {
        return CStringW(Cell(table, QString::fromLatin1(id), column)).ConvToDecimal();
    };
    struct Member
    {
        KDTabDati *table;
        const char *group;
        QVector<const char *> ids;
    };
    const Member groups[] = {{accounts, "GA", {"A1", "A2"}},
                             {categories, "G1", {"C1", "C2", "C3"}},
                             {categories, "G2", {"C4", "C5"}}};
    for (const SerieReport &serie : calculator->GetSerie()) {
        const int b = serie.primaColonna;
        for (const Member &m : groups) {
            QVector<const char *> rows = m.ids;
            rows.append(m.group);
            for (const char *id : rows) {
                const QString where = QStringLiteral("seed %1 %2 series %3")
                                          .arg(seed)
                                          .arg(QString::fromLatin1(id))
                                          .arg(serie.id);
                QVERIFY2(value(m.table, id, b + Op) + value(m.table, id, b + Mov) ==
                             value(m.table, id, b + Bal),
                         qPrintable(where));
                QVERIFY2(value(m.table, id, b + Db) - value(m.table, id, b + Cr) ==
                             value(m.table, id, b + Mov),
                         qPrintable(where));
            }
            for (int o = 0; o < 5; ++o) {
                CDecimal sum;
                for (const char *id : m.ids)
                    sum += value(m.table, id, b + o);
                QVERIFY2(value(m.table, m.group, b + o) == sum,
                         qPrintable(QStringLiteral("seed %1 %2 series %3 offset %4")
                                        .arg(seed)
                                        .arg(QString::fromLatin1(m.group))
                                        .arg(serie.id)
                                        .arg(o)));
            }
        }
        // Every transaction moves its account and VAT account by what it moves its category:
        // the accounts without their openings add up to the categories, in every actual
        // series (the budget lies on the categories alone).
        if (serie.tipoValori == 0) {
            const CDecimal accountsSum = value(accounts, "GA", b + Bal) +
                                         value(accounts, "V", b + Bal) - CDecimal(opening1) -
                                         CDecimal("-12.30");
            const CDecimal categoriesSum =
                value(categories, "G1", b + Bal) + value(categories, "G2", b + Bal);
            QVERIFY2(accountsSum == categoriesSum,
                     qPrintable(QStringLiteral("seed %1 series %2: %3 vs %4")
                                    .arg(seed)
                                    .arg(serie.id)
                                    .arg(accountsSum.ToQString(), categoriesSum.ToQString())));
        }
    }
    // Against the cash book's own balances: a series without period holds every row.
    for (const auto &[table, ids] :
         {std::pair<KDTabDati *, QVector<const char *>>{logic->GetTabConti(), {"A1", "A2", "V"}},
          {logic->GetTabCategorie(), {"C1", "C2", "C3", "C4", "C5"}}}) {
        KDTabDati *report = table == logic->GetTabConti() ? accounts : categories;
        for (const char *id : ids) {
            int index = -1;
            QVERIFY(table->GetRighe().FindValue(Accounts::Account, QString::fromLatin1(id), index));
            QCOMPARE(
                value(report, id, everything + Bal),
                CStringW(table->GetRighe().At(index).GetCampo(Accounts::Balance)).ConvToDecimal());
        }
    }
    // The group rows computed again from changed members.
    int row = -1;
    QVERIFY(categories->GetRighe().FindValue(Accounts::Account, QStringLiteral("C5"), row));
    TipoRiga c5 = categories->GetRighe().At(row);
    c5.SetCampo(16000 + Bal, QStringLiteral("-1234.56"));
    categories->SetRiga(row, c5);
    QVERIFY(accounts->GetRighe().FindValue(Accounts::Account, QStringLiteral("A1"), row));
    TipoRiga a1 = accounts->GetRighe().At(row);
    a1.SetCampo(16000 + Mov, QStringLiteral("0.01"));
    accounts->SetRiga(row, a1);
    calculator->RicalcolaTabelle();
    QCOMPARE(value(categories, "G2", 16000 + Bal),
             value(categories, "C4", 16000 + Bal) + CDecimal("-1234.56"));
    QCOMPARE(value(accounts, "GA", 16000 + Mov),
             CDecimal("0.01") + value(accounts, "A2", 16000 + Mov));
}

void TestCalcolaSeriePeriodi::plainWalk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("decimals");
    // The journal taken apart in one part, or in up to that many parts of at least a few rows
    // (rows per part, parts), as a large journal is.
    QTest::addColumn<int>("rowsPerPart");
    QTest::addColumn<int>("parts");
    // No amount with more decimals than the document keeps: the series walked at once too.
    QTest::addColumn<bool>("exact");
    for (int decimals : {2, 0, 3}) {
        for (quint32 seed : {3u, 11u, 4242u, 90210u})
            QTest::addRow("%d decimals, seed %u", decimals, seed)
                << seed << decimals << CalcolaSeriePeriodi::RighePerParte << -1 << false;
    }
    const struct
    {
        int rowsPerPart;
        int parts;
    } inParts[] = {{7, 3}, {1, 8}, {40, 2}};
    for (const auto &split : inParts) {
        for (int decimals : {2, 3}) {
            for (quint32 seed : {11u, 4242u})
                QTest::addRow("%d decimals, seed %u, %d parts of %d rows or more", decimals, seed,
                              split.parts, split.rowsPerPart)
                    << seed << decimals << split.rowsPerPart << split.parts << false;
        }
        for (quint32 seed : {3u, 90210u})
            QTest::addRow("2 decimals, seed %u, %d parts of %d rows or more, exact amounts", seed,
                          split.parts, split.rowsPerPart)
                << seed << 2 << split.rowsPerPart << split.parts << true;
    }
    for (quint32 seed : {3u, 90210u})
        QTest::addRow("2 decimals, seed %u, exact amounts", seed)
            << seed << 2 << CalcolaSeriePeriodi::RighePerParte << -1 << true;
}

void TestCalcolaSeriePeriodi::plainWalk()
{
    // Random journals with amounts of every form, unknown accounts and segments, segments on
    // two levels with and without the not-assigned row, budget rows, series of quarters, of
    // the previous year, of the account currency, of segments and without period: every cell
    // of every account and segment row equals the plain decimal walk's, text for text.
    QFETCH(quint32, seed);
    QFETCH(int, decimals);
    QFETCH(int, rowsPerPart);
    QFETCH(int, parts);
    QFETCH(bool, exact);
    CalcolaSeriePeriodi::SetParti(rowsPerPart, parts);
    QRandomGenerator random(seed);
    ParametriNuovoFile params = Params(100, true);
    params.decimaliImporti = decimals;
    JournalFile book(params);
    ContDoppia *logic = book.Logic();
    QVERIFY(logic);
    const int count = FillRandomBook(logic, random, decimals, exact);

    auto calculator = std::make_unique<CalcolaSeriePeriodi>(logic);
    JournalTransactions &journal = calculator->Journal();
    journal.Param().addOpeningAmounts = true;
    journal.Param().addTransactions = true;
    journal.Param().addBudget = true;
    journal.Param().addSegmenti = true;
    journal.CreateJournal(logic);
    QVERIFY(journal.GetRighe().GetCount() > count);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QString start = CDate::ComponiData(2024, 1 + 3 * quarter, 1);
        const QString end = CDate::GetFineMese(CDate::AggiungiMesi(start, 2));
        calculator->AggiungiSerie(
            Period(qPrintable(start), qPrintable(end)),
            Columns({"ACTUAL", "ACTUAL_PREVYEAR", "ACTUAL_FOREIGNCURRENCY", "BUDGET"}), {}, false,
            false, 0, {});
    }
    const DatiSelezionaPeriodo year = Period("20240101", "20241231");
    calculator->AggiungiSerie(year, Columns({"ACTUAL"}), {}, false, false, 1, {"S1", "*"});
    calculator->AggiungiSerie(year, Columns({"ACTUAL"}), {}, false, false, 2, {"T1"});
    SerieReport all;
    all.fileOrigine = QStringLiteral("C");
    all.periodo.periodoSpecificato = false;
    calculator->RegistraSerie(all);
    QVERIFY(calculator->Calcola());

    if (seed % 2 == 1) {
        // A second run on the same journal, then one on a journal built again after a change
        // of amounts: each gives what a first run gives.
        QVERIFY(calculator->Calcola());
        ListaRighe changed = logic->GetTabMovimenti()->GetRighe();
        TipoRiga first = changed.At(0);
        const QString amount = RandomAmount(random, decimals);
        for (int column : {Transactions::Amount, Transactions::DebitAmountRegistered,
                           Transactions::CreditAmountRegistered})
            first.SetCampo(column, amount);
        changed.SetRiga(0, first);
        logic->GetTabMovimenti()->SetRighe(changed);
        journal.Reset();
        journal.CreateJournal(logic);
        QVERIFY(calculator->Calcola());
    }

    const DatiBaseCartella &base = book.document->GetDatiBase();
    const CArrotonda rule(base.decimaliImporto, base.arrotonda);
    KDTabDati *table = calculator->GetTabConti();
    QVERIFY(table);
    QSet<QString> rowIds;
    for (int i = 0; i < table->GetRowCount(); ++i)
        rowIds.insert(table->GetRighe().At(i).GetCampo(Accounts::Account));
    rowIds.remove(QString());
    int compared = 0;
    int filled = 0;
    for (const SerieReport &serie : calculator->GetSerie()) {
        if (serie.tipoSerie != SerieReport::Semplice)
            continue;
        const QHash<QString, QVector<CDecimal>> sums =
            PlainSums(*calculator, serie, rule, rowIds);
        QSet<QString> seen;
        for (int i = 0; i < table->GetRowCount(); ++i) {
            const TipoRiga &row = table->GetRighe().At(i);
            const QString id = row.GetCampo(Accounts::Account);
            if (id.isEmpty())
                continue;
            // Only the first row of an id takes amounts.
            const bool first = !seen.contains(id);
            seen.insert(id);
            for (int o = 0; o < 5; ++o) {
                const QString expected = first && sums.contains(id)
                                             ? sums.value(id).at(o).GetAsQString(rule, false)
                                             : QString();
                const QString actual = row.GetCampo(serie.primaColonna + o);
                QVERIFY2(actual == expected,
                         qPrintable(QStringLiteral("seed %1, %2 decimals, series %3, %4 offset "
                                                   "%5: \"%6\", plain walk \"%7\"")
                                        .arg(seed)
                                        .arg(decimals)
                                        .arg(serie.id)
                                        .arg(id)
                                        .arg(o)
                                        .arg(actual, expected)));
                ++compared;
                filled += expected.isEmpty() ? 0 : 1;
            }
        }
    }
    // The books are not empty: most series fill cells.
    QVERIFY2(filled > compared / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(filled).arg(compared)));
}

void TestCalcolaSeriePeriodi::accountInformation_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {5u, 77u, 2024u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestCalcolaSeriePeriodi::accountInformation()
{
    // The reports build their journal without the account information (descriptions,
    // classes, groups, sections of the account and contra account), which no series reads:
    // every cell and property of the report tables is the same as with it, in every kind of
    // series of a random book.
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    JournalFile book(Params(100, true));
    ContDoppia *logic = book.Logic();
    QVERIFY(logic);
    FillRandomBook(logic, random, 2);

    const auto run = [&](bool information, int &informationCells) {
        QStringList lines;
        auto calculator = std::make_unique<CalcolaSeriePeriodi>(logic);
        JournalTransactions &journal = calculator->Journal();
        JournalTransactionsParam &options = journal.Param();
        options.addOpeningAmounts = true;
        options.addTransactions = true;
        options.addSegmenti = true;
        options.addSeparateLineForCostCenters = true;
        options.addBudget = true;
        options.addAccountInfo = information;
        options.includiAnnoPrecedente = true;
        journal.CreateJournal(logic);
        informationCells = 0;
        for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
            const ContCampo &cells = journal.GetRighe().At(i).CampiValori();
            for (int column : {J::JCAccountDes, J::JCAccountClass, J::JCAccountGr})
                informationCells += cells.Valore(column).isEmpty() ? 0 : 1;
        }
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QString start = CDate::ComponiData(2024, 1 + 3 * quarter, 1);
            const QString end = CDate::GetFineMese(CDate::AggiungiMesi(start, 2));
            calculator->AggiungiSerie(Period(qPrintable(start), qPrintable(end)),
                                      Columns({"ACTUAL", "ACTUAL_PREVYEAR", "ACTUAL_DIFF_PREVYEAR",
                                               "ACTUAL_FOREIGNCURRENCY", "BUDGET"}),
                                      {}, false, false, 0, {});
        }
        const DatiSelezionaPeriodo year = Period("20240101", "20241231");
        calculator->AggiungiSerie(year, Columns({"ACTUAL"}), {}, false, false, 1, {"S1", "*"});
        calculator->AggiungiSerie(year, Columns({"ACTUAL", "ACTUAL_YTD"}), {}, true, false, 2,
                                  {"T1"});
        if (!calculator->Calcola())
            return lines;
        calculator->CalcolaPercentualiRiga();
        for (const KDTabDati *table : {calculator->GetTabConti(), calculator->GetTabCategorie()}) {
            if (!table)
                continue;
            QString properties = QString::number(table->GetId()) + QLatin1Char(' ');
            for (const ContCampoVoce &cell : table->GetProperties())
                properties += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
            lines << properties << table->GetName();
            for (int i = 0; i < table->GetRowCount(); ++i) {
                QString line;
                for (const ContCampoVoce &cell : table->GetRighe().At(i).CampiValori())
                    line += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
                lines << line;
            }
        }
        return lines;
    };
    int withCells = 0;
    int withoutCells = 0;
    const QStringList with = run(true, withCells);
    const QStringList without = run(false, withoutCells);
    // The option takes effect: the information is there only when asked for.
    QVERIFY2(withCells > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
    QCOMPARE(withoutCells, 0);
    QVERIFY(with.size() > 10);
    QCOMPARE(without.size(), with.size());
    for (int i = 0; i < with.size(); ++i) {
        QVERIFY2(without.at(i) == with.at(i),
                 qPrintable(QStringLiteral("seed %1, line %2: \"%3\" with the information, "
                                           "\"%4\" without")
                                .arg(seed)
                                .arg(i)
                                .arg(with.at(i), without.at(i))));
    }
}

void TestCalcolaSeriePeriodi::journalInParts_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("rowsPerPart");
    QTest::addColumn<int>("parts");
    // Exact amounts only (counts of the smallest unit, some near the limit of a count): the
    // series are then also walked at once on threads of their own.
    QTest::addColumn<bool>("exact");
    const struct
    {
        quint32 seed;
        int decimals;
        int rowsPerPart;
        int parts;
        bool exact;
    } cases[] = {{5, 2, 1, 2, false},      {5, 2, 9, 3, true},      {77, 3, 1, 8, false},
                 {77, 0, 25, 4, true},     {2024, 2, 3, 5, false},  {2024, 3, 50, 8, true},
                 {31337, 2, 1, 16, false}, {31337, 2, 1, 16, true}, {404, 2, 7, 3, true},
                 {404, 3, 2, 8, true}};
    for (const auto &c : cases)
        QTest::addRow("seed %u, %d decimals, %d parts of %d rows or more%s", c.seed, c.decimals,
                      c.parts, c.rowsPerPart, c.exact ? ", exact amounts" : "")
            << c.seed << c.decimals << c.rowsPerPart << c.parts << c.exact;
}

void TestCalcolaSeriePeriodi::journalInParts()
{
    // A journal taken apart in parts on threads of their own gives what the journal in one part
    // gives: every cell and property of both report tables, and the messages on accounts and
    // segments the report lacks in the same order, over random books with amounts of every form
    // (counts and decimals), unknown accounts and segments, budget rows, and series of every
    // kind.
    QFETCH(quint32, seed);
    QFETCH(int, decimals);
    QFETCH(int, rowsPerPart);
    QFETCH(int, parts);
    QFETCH(bool, exact);
    ParametriNuovoFile params = Params(100, true);
    params.decimaliImporti = decimals;
    JournalFile book(params);
    ContDoppia *logic = book.Logic();
    QVERIFY(logic);
    QRandomGenerator random(seed);
    FillRandomBook(logic, random, decimals, exact);
    MsgMgr *messages = ToolMgr::GetMsgMgr();

    const auto run = [&]() {
        QStringList lines;
        messages->ClearList(book.document, true);
        auto calculator = std::make_unique<CalcolaSeriePeriodi>(logic);
        JournalTransactions &journal = calculator->Journal();
        JournalTransactionsParam &options = journal.Param();
        options.addOpeningAmounts = true;
        options.addTransactions = true;
        options.addSegmenti = true;
        options.addSeparateLineForCostCenters = true;
        options.addBudget = true;
        options.addAccountInfo = true;
        options.includiAnnoPrecedente = true;
        journal.CreateJournal(logic);
        for (int quarter = 0; quarter < 4; ++quarter) {
            const QString start = CDate::ComponiData(2024, 1 + 3 * quarter, 1);
            const QString end = CDate::GetFineMese(CDate::AggiungiMesi(start, 2));
            calculator->AggiungiSerie(
                Period(qPrintable(start), qPrintable(end)),
                Columns({"ACTUAL", "ACTUAL_PREVYEAR", "ACTUAL_DIFF_PREVYEAR",
                         "ACTUAL_FOREIGNCURRENCY", "BUDGET", "BUDGET_DIFF_ACTUAL"}),
                {}, false, false, 0, {});
        }
        const DatiSelezionaPeriodo year = Period("20240101", "20241231");
        calculator->AggiungiSerie(year, Columns({"ACTUAL"}), {}, false, false, 1, {"S1", "*"});
        calculator->AggiungiSerie(year, Columns({"ACTUAL", "ACTUAL_YTD"}), {}, true, false, 2,
                                  {"T1"});
        SerieReport all;
        all.fileOrigine = QStringLiteral("C");
        all.periodo.periodoSpecificato = false;
        calculator->RegistraSerie(all);
        if (!calculator->Calcola())
            return lines;
        // A second run on the same journal takes the same parts again.
        if (!calculator->Calcola())
            return lines;
        calculator->CalcolaPercentualiRiga();
        for (const KDTabDati *table : {calculator->GetTabConti(), calculator->GetTabCategorie()}) {
            if (!table)
                continue;
            QString properties = QString::number(table->GetId()) + QLatin1Char(' ');
            for (const ContCampoVoce &cell : table->GetProperties())
                properties += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
            lines << properties << table->GetName();
            for (int i = 0; i < table->GetRowCount(); ++i) {
                QString line;
                for (const ContCampoVoce &cell : table->GetRighe().At(i).CampiValori())
                    line += QStringLiteral("%1=%2;").arg(cell.colonna).arg(cell.valore);
                lines << line;
            }
        }
        for (qulonglong id : messages->GetMessageIds(book.document)) {
            const MsgMgrMessage message = messages->GetMessage(id);
            lines << message.msgId + QLatin1Char(' ') + message.extraText;
        }
        return lines;
    };
    CalcolaSeriePeriodi::SetParti(CalcolaSeriePeriodi::RighePerParte, -1);
    const QStringList whole = run();
    CalcolaSeriePeriodi::SetParti(rowsPerPart, parts);
    const QStringList inParts = run();
    QVERIFY(whole.size() > 10);
    // The book has unknown accounts: their messages are compared too.
    QVERIFY(std::any_of(whole.cbegin(), whole.cend(), [](const QString &line) {
        return line.startsWith(ContaMsg(ContaMsg::CONTONONTR).GetMsgId());
    }));
    QCOMPARE(inParts.size(), whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        QVERIFY2(inParts.at(i) == whole.at(i),
                 qPrintable(QStringLiteral("seed %1, line %2: \"%3\" in parts, \"%4\" in one")
                                .arg(seed)
                                .arg(i)
                                .arg(inParts.at(i), whole.at(i))));
    }
}

QTEST_MAIN(TestCalcolaSeriePeriodi)
#include "tst_calcolaserieperiodi.moc"
