// The balance and card queries find their rows through an index by account: on generated
// books of both kinds, random selectors, origins and periods must give exactly the rows,
// sums and cards of a plain reading of every journal row, also after the journal is built
// again from a changed book, and with amounts and dates of other forms than the plain one.
#include "appglobals.h"
#include "calcolaserieperiodi.h"
#include "cassafixture.h"
#include "columnids.h"
#include "contdoppia.h"
#include "datiselezionaperiodo.h"
#include "gruppiapplicazioni.h"
#include "journalfixture.h"
#include "journalbase.h"
#include "journaltransactions.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "msgmgr.h"
#include "queryconti.h"

#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace kiv::col;
using J = JournalBase;

namespace {

constexpr int kQueries = 400;

quint32 Seed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("KIV_QUERY_SEED").toUInt(&ok);
    return ok ? seed : 20261214u;
}

ListaRighe Rows(const QVector<TipoRiga> &rows)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : rows)
        list.AppendRiga(row, true);
    return list;
}

TipoRiga Cells(std::initializer_list<std::pair<int, QString>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, cell.second);
    return row;
}

QString Pick(QRandomGenerator &random, const QStringList &from)
{
    return from.at(int(random.bounded(quint32(from.size()))));
}

QString Date(QRandomGenerator &random)
{
    return QDate(2024, 1, 1).addDays(int(random.bounded(366u))).toString(QStringLiteral("yyyyMMdd"));
}

QString Amount(QRandomGenerator &random)
{
    const int cents = int(random.bounded(1u, 500000u));
    return QString::number(cents / 100) + QLatin1Char('.') +
           QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
}

// Accounts 1000 to 1019 of classes 1 to 4 in groups G0 to G3 (G0 and G1 under T1, G2 and G3
// under T2, both under ALL); segments :A, :B, ::X, ::Y; cost centres .P1, .P2, ,Q1, ;R1.
const QStringList kAccounts = [] {
    QStringList ids;
    for (int a = 0; a < 20; ++a)
        ids << QString::number(1000 + a);
    return ids;
}();

QVector<TipoRiga> Chart(QRandomGenerator &random, bool cashBook)
{
    QVector<TipoRiga> chart;
    for (int a = 0; a < kAccounts.size(); ++a) {
        TipoRiga row = Cells({{Accounts::Account, kAccounts.at(a)},
                              {Accounts::Description, QStringLiteral("Account %1").arg(a)},
                              {Accounts::BClass, QString::number(a % 4 + 1)},
                              {Accounts::Gr, QStringLiteral("G%1").arg(a % 4)}});
        if (a % 3 == 0)
            row.SetCampo(Accounts::Opening, (a % 2 ? QStringLiteral("-") : QString()) +
                                                Amount(random));
        if (!cashBook || a < 10)
            chart << row;
    }
    for (const char *centre : {".P1", ".P2", ",Q1", ";R1"})
        chart << Cells({{Accounts::Account, QString::fromLatin1(centre)}});
    // Rows 10 to 13 the cost centres, 14 to 19 the segments, 20 on the groups in a cash book.
    for (const char *segment : {":", ":A", ":B", "::", "::X", "::Y"})
        chart << Cells({{Accounts::Account, QString::fromLatin1(segment)}});
    for (int g = 0; g < 4; ++g)
        chart << Cells({{Accounts::Group, QStringLiteral("G%1").arg(g)},
                        {Accounts::Gr, g < 2 ? QStringLiteral("T1") : QStringLiteral("T2")}});
    chart << Cells({{Accounts::Group, QStringLiteral("T1")}, {Accounts::Gr, QStringLiteral("ALL")}});
    chart << Cells({{Accounts::Group, QStringLiteral("T2")}, {Accounts::Gr, QStringLiteral("ALL")}});
    chart << Cells({{Accounts::Group, QStringLiteral("ALL")}});
    return chart;
}

// An account with, now and then, segments of one or both levels.
QString WithSegments(QRandomGenerator &random, const QString &account)
{
    switch (random.bounded(6u)) {
    case 0:
        return account + QStringLiteral(":A");
    case 1:
        return account + QStringLiteral(":B:X");
    case 2:
        return account + QStringLiteral("::Y");
    default:
        return account;
    }
}

void SetCentres(QRandomGenerator &random, TipoRiga &row)
{
    if (random.bounded(4u) == 0)
        row.SetCampo(Transactions::Cc1, Pick(random, {QStringLiteral("P1"), QStringLiteral("P2")}));
    if (random.bounded(6u) == 0)
        row.SetCampo(Transactions::Cc2, QStringLiteral("Q1"));
    if (random.bounded(8u) == 0)
        row.SetCampo(Transactions::Cc3, QStringLiteral("R1"));
}

TipoRiga DoubleEntryRow(QRandomGenerator &random, bool undated)
{
    const QString debit = Pick(random, kAccounts);
    QString credit = Pick(random, kAccounts);
    if (credit == debit)
        credit = debit == QLatin1String("1019") ? QStringLiteral("1018") : QStringLiteral("1019");
    const QString amount = Amount(random);
    TipoRiga row = Cells({{Transactions::Description, QStringLiteral("Movement")},
                          {Transactions::AccountDebit, WithSegments(random, debit)},
                          {Transactions::AccountCredit, WithSegments(random, credit)},
                          {Transactions::Amount, amount}});
    if (!undated || random.bounded(20u) != 0)
        row.SetCampo(Transactions::Date, Date(random));
    SetCentres(random, row);
    return row;
}

TipoRiga CashRow(QRandomGenerator &random)
{
    TipoRiga row = Cells({{Transactions::Date, Date(random)},
                          {Transactions::Description, QStringLiteral("Movement")},
                          {CashTransactions::Account, WithSegments(random, Pick(random, kAccounts.mid(0, 3)))},
                          {CashTransactions::Category, Pick(random, kAccounts.mid(3, 7))}});
    row.SetCampo(random.bounded(2u) ? CashTransactions::Income : CashTransactions::Expenses,
                 Amount(random));
    SetCentres(random, row);
    return row;
}

// A transaction of the multi-currency book: in francs, away from the account in euros.
void InFrancs(TipoRiga &row)
{
    for (const int side : {Transactions::AccountDebit, Transactions::AccountCredit}) {
        QString account = row.GetCampo(side);
        if (account.startsWith(QLatin1String("1017")))
            row.SetCampo(side, account.replace(0, 4, QStringLiteral("1016")));
    }
    if (row.GetCampo(Transactions::AccountDebit) == row.GetCampo(Transactions::AccountCredit))
        row.SetCampo(Transactions::AccountCredit, QStringLiteral("1018"));
    row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("CHF"));
    row.SetCampo(Transactions::AmountCurrency, row.GetCampo(Transactions::Amount));
}

// What a query asks: selectors built from the grammar's pieces, with wildcards, alternatives,
// segment parts and contra filters, some naming nothing; either origin; open or closed periods.
QueryContiOpzioni RandomOptions(QRandomGenerator &random)
{
    static const QStringList mains{
        "1000",     "1003",      "1017",       "10*",     "100?",      "1[01]1*",     "1000|1005",
        "1004|9999", "9999",     "*",          "Gr=G1",   " Gr=T2 ",   "Gr=ALL",      "Gr=G*",
        "Gr=G0|G3", "BClass=1",  "BClass=3|4", "BClass=*", "Map=M1",   "Map=M*",      ":A",
        ":B",       "::X",       "::Y",        ":*",      "1000:A",    "10*:B::X",    "10*::Y",
        "Gr=T1:A",  "BClass=2::X", "Map=M2:B", ".P1",     ".P*",       ",Q1",         ";R1",
        ";*",       "[",         "",           ":",       "gr=G1",     "1001:",       "Gr=T*::"};
    static const QStringList contras{"",         "",        "",          "1000",     "10*",
                                     "Gr=G2",    "Gr=T1",   "BClass=4",  "BClass=1|2", "9999"};
    QueryContiOpzioni options;
    options.selettore = Pick(random, mains);
    const QString contra = Pick(random, contras);
    if (!contra.isEmpty())
        options.selettore += (random.bounded(2u) ? QStringLiteral("&") : QStringLiteral("&&")) +
                             contra;
    options.origineValori = random.bounded(5u) == 0 ? 1 : 0;
    if (random.bounded(10u) == 0)
        options.origineFile = QStringLiteral("P1");
    switch (random.bounded(4u)) {
    case 0:
        break;
    case 1:
        options.dataInizio = Date(random);
        break;
    case 2:
        options.dataFine = Date(random);
        break;
    default:
        options.dataInizio = Date(random);
        options.dataFine = Date(random);
        if (options.dataFine < options.dataInizio)
            std::swap(options.dataInizio, options.dataFine);
        break;
    }
    // Now and then an end that is no date of eight digits, compared as a text.
    if (random.bounded(12u) == 0)
        options.dataFine = QStringLiteral("2024-07");
    for (int a = 0; a < kAccounts.size(); a += 2)
        options.tabellaMappatura.insert(kAccounts.at(a), a % 4 ? QStringLiteral("M1;M2")
                                                               : QStringLiteral("M2"));
    options.rigaRiporto = random.bounded(2u);
    options.rigaTotali = random.bounded(2u);
    return options;
}

// The sums of the rows as a plain reading does them: each row's period class, openings and
// rows before the start into column 1, the period's amounts into 2 or 3, then balance and
// movement; the account-currency columns likewise, dropped for several currencies.
ContCampo PlainSums(const JournalTransactions &journal, const QueryContiOpzioni &options,
                    const QVector<int> &positions, int decimals, int method, bool multiCurrency)
{
    DatiSelezionaPeriodo period;
    period.SetPeriodo(options.dataInizio, options.dataFine);
    ContCampo sums;
    QSet<QString> currencies;
    const auto add = [&](int column, QString amount, int operation) {
        if (!amount.isEmpty())
            sums.SetImporto(column, amount, decimals, method, operation);
    };
    for (const int position : positions) {
        const TipoRiga &row = journal.GetRighe().At(position);
        const int kind = ClassificaRiga(row.GetCampo(J::JCTransactionDate),
                                        row.GetCampo(J::JCOperationType).toInt(), period);
        if (kind != 2 && kind != 3)
            continue;
        currencies.insert(row.GetCampo(J::JCAccountCurrency));
        const QString amount = row.GetCampo(J::JCAmount);
        const QString inCurrency = row.GetCampo(J::JCAmountCurrency);
        if (kind == 2) {
            add(QueryConti::ColApertura, amount, 1);
            add(QueryConti::ColAperturaDivisa, inCurrency, 1);
            continue;
        }
        add(amount.startsWith(QLatin1Char('-')) ? QueryConti::ColAvere : QueryConti::ColDare,
            amount, amount.startsWith(QLatin1Char('-')) ? 2 : 1);
        if (multiCurrency)
            add(inCurrency.startsWith(QLatin1Char('-')) ? QueryConti::ColAvereDivisa
                                                         : QueryConti::ColDareDivisa,
                inCurrency, inCurrency.startsWith(QLatin1Char('-')) ? 2 : 1);
    }
    for (const int base : {0, 5}) {
        if (base == 5 && !multiCurrency)
            break;
        add(base + QueryConti::ColSaldo, sums.Valore(base + QueryConti::ColApertura), 1);
        add(base + QueryConti::ColSaldo, sums.Valore(base + QueryConti::ColDare), 1);
        add(base + QueryConti::ColSaldo, sums.Valore(base + QueryConti::ColAvere), 2);
        add(base + QueryConti::ColMovimento, sums.Valore(base + QueryConti::ColDare), 1);
        add(base + QueryConti::ColMovimento, sums.Valore(base + QueryConti::ColAvere), 2);
    }
    if (currencies.size() > 1)
        sums.CancellaColonne(QueryConti::ColAperturaDivisa, QueryConti::ColMovimentoDivisa);
    return sums;
}

QString Describe(const QueryContiOpzioni &options)
{
    return QStringLiteral("selector \"%1\" origin %2 file %3 period %4-%5")
        .arg(options.selettore)
        .arg(options.origineValori)
        .arg(options.origineFile, options.dataInizio, options.dataFine);
}

void SetJournalOptions(JournalTransactions &journal)
{
    JournalTransactionsParam &param = journal.Param();
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addBudget = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addAccountInfo = true;
}

struct Outcome
{
    int nonEmpty = 0;
    QString failure;
};

// Runs the random queries on one journal through one query object (so its index is made once
// and reused); counts the selections that took rows, so that a run of empty answers shows.
Outcome CompareQueries(QRandomGenerator &random, const JournalTransactions &journal,
                       const QueryConti &query, int count)
{
    const KivCartella *document = journal.GetAccounting()->GetDocument();
    const int decimals = document->GetDatiBase().decimaliImporto;
    const int method = document->GetDatiBase().arrotonda;
    const bool multiCurrency = journal.GetAccounting()->GetDatiBaseConta().MultiValuta;
    Outcome outcome;
    for (int i = 0; i < count; ++i) {
        const QueryContiOpzioni options = RandomOptions(random);
        QVector<int> indexed;
        QVector<int> scanned;
        query.queryAccountBalance(options, indexed);
        query.queryAccountBalanceFullScan(options, scanned);
        // Positions are appended to what the list holds.
        QVector<int> appended{-7};
        query.queryAccountBalance(options, appended);
        QString failure;
        if (indexed != scanned)
            failure = QStringLiteral("rows");
        else if (appended != QVector<int>{-7} + indexed)
            failure = QStringLiteral("appended rows");
        else if (!(query.GetSaldi(options) ==
                   PlainSums(journal, options, scanned, decimals, method, multiCurrency)))
            failure = QStringLiteral("sums");
        else if (!(query.SchedaConto(options) == query.SchedaConto(options, scanned)))
            failure = QStringLiteral("card");
        if (!failure.isEmpty()) {
            outcome.failure = failure + QStringLiteral(" differ for ") + Describe(options);
            return outcome;
        }
        if (!scanned.isEmpty())
            ++outcome.nonEmpty;
    }
    return outcome;
}

// The positions by account number against a plain reading of the rows: for every number the
// journal holds (accounts, cost centres, segments) and both value origins, the account rows
// (type 1) of that very number, an absent value origin read as 0, in journal order. Numbers
// without special characters give what the full query of that selector gives.
QString CompareAccountPositions(const JournalTransactions &journal, const QueryConti &query)
{
    const ListaRighe &rows = journal.GetRighe();
    QStringList ids;
    QSet<QString> seen;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const QString id = rows.At(i).GetCampo(J::JCAccountID);
        if (!seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    }
    ids << QStringLiteral("none") << QString();
    int nonEmpty = 0;
    for (const QString &id : qAsConst(ids)) {
        for (const int origin : {0, 1}) {
            QVector<int> expected;
            for (int i = 0; i < rows.GetCount(); ++i) {
                const TipoRiga &row = rows.At(i);
                const QString valueOrigin = row.GetCampo(J::JCValueOrigin);
                if (row.GetCampo(J::JCAccountType).toInt() == J::TypeAccount &&
                    row.GetCampo(J::JCAccountID) == id &&
                    (valueOrigin.isEmpty() ? 0 : valueOrigin.toInt()) == origin &&
                    row.GetCampo(J::JCFileOrigin) == QLatin1String("C"))
                    expected << i;
            }
            QVector<int> positions{-7};
            query.accountPositions(id, origin, QStringLiteral("C"), positions);
            if (positions != QVector<int>{-7} + expected)
                return QStringLiteral("positions of '%1' origin %2").arg(id).arg(origin);
            QVector<int> other;
            query.accountPositions(id, origin, QStringLiteral("X"), other);
            if (!other.isEmpty())
                return QStringLiteral("file origin X of '%1'").arg(id);
            if (!expected.isEmpty())
                ++nonEmpty;
            if (id.isEmpty() || id.contains(QRegularExpression(QStringLiteral("[:.,;|*?\\[&=]"))))
                continue;
            QueryContiOpzioni options;
            options.selettore = id;
            options.origineValori = origin;
            QVector<int> scanned;
            query.queryAccountBalanceFullScan(options, scanned);
            if (scanned != expected)
                return QStringLiteral("full query of '%1' origin %2").arg(id).arg(origin);
        }
    }
    // Both origins and many accounts have rows: the comparison is not one of empty answers.
    if (nonEmpty < 10)
        return QStringLiteral("only %1 accounts with rows").arg(nonEmpty);
    return QString();
}

} // namespace

class TestQueryIndex : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
        RegisterContCassa();
    }
    void cleanup()
    {
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContCassa), {});
    }

    void indexedEqualsFullScan_data();
    void indexedEqualsFullScan();
    void amountsAndDatesOfOtherForms();
    void indexKeepsNoRowsOfAChangedJournal();
};

void TestQueryIndex::indexedEqualsFullScan_data()
{
    QTest::addColumn<bool>("cashBook");
    QTest::addColumn<bool>("multiCurrency");
    QTest::newRow("double entry") << false << false;
    QTest::newRow("cash book") << true << false;
    QTest::newRow("double entry in two currencies") << false << true;
}

void TestQueryIndex::indexedEqualsFullScan()
{
    QFETCH(bool, cashBook);
    QFETCH(bool, multiCurrency);
    const quint32 seed = Seed() + (cashBook ? 1u : 0u) + (multiCurrency ? 3u : 0u);
    qInfo("seed %u (KIV_QUERY_SEED sets it)", seed);
    QRandomGenerator random(seed);

    // Both kinds with the Budget table, so that value origin 1 has rows.
    cassatest::NewDocument file(cashBook        ? cassatest::Params(110, 110, true)
                                : multiCurrency ? cassatest::Params(100, 120, true)
                                                : cassatest::Params(100, 100, true));
    ContBase *logic = file.document ? qobject_cast<ContBase *>(file.document->GetAction())
                                    : nullptr;
    QVERIFY(logic);
    logic->DatiBaseConta().DataInizio = QStringLiteral("20240101");
    logic->DatiBaseConta().DataFine = QStringLiteral("20241231");
    // Segments follow the account after ":" only; a transaction may lack its date.
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    logic->DatiBaseConta().DataRegistrazioneObbligatoria = false;
    QVector<TipoRiga> chart = Chart(random, cashBook);
    if (multiCurrency) {
        // Every account in francs but 1017, which holds an opening in euros and nothing else:
        // a selection that takes it and another account has no sums in the account currency.
        logic->DatiBaseConta().DivisaBase = QStringLiteral("CHF");
        QVERIFY(logic->GetTabCambi());
        logic->GetTabCambi()->SetRighe(Rows({Cells({{ExchangeRates::Currency, "EUR"},
                                                    {ExchangeRates::Description, "Euro"},
                                                    {ExchangeRates::Multiplier, "1"},
                                                    {ExchangeRates::Rate, "1.5"},
                                                    {ExchangeRates::RateOpening, "1.5"}})}));
        for (TipoRiga &row : chart) {
            const QString id = row.GetCampo(Accounts::Account);
            if (id.isEmpty() || id.startsWith(QLatin1Char(':')))
                continue;
            const bool euro = id == QLatin1String("1017");
            row.SetCampo(Accounts::Currency, euro ? QStringLiteral("EUR") : QStringLiteral("CHF"));
            // 100.00 euros at 1.5 are 150.00 francs.
            row.SetCampo(Accounts::OpeningCurrency,
                         euro ? QStringLiteral("100.00") : row.GetCampo(Accounts::Opening));
            if (euro)
                row.SetCampo(Accounts::Opening, QStringLiteral("150.00"));
        }
    }
    if (cashBook) {
        logic->GetTabConti()->SetRighe(Rows(chart.mid(0, 3) + chart.mid(10)));
        // The categories' groups are rows of their own table.
        logic->GetTabCategorie()->SetRighe(Rows(chart.mid(3, 7) + chart.mid(20)));
    } else {
        logic->GetTabConti()->SetRighe(Rows(chart));
    }
    QVector<TipoRiga> moves;
    QVector<TipoRiga> budget;
    // A few transactions without a date; the budget's rows all have one.
    for (int i = 0; i < 300; ++i)
        moves << (cashBook ? CashRow(random) : DoubleEntryRow(random, true));
    for (int i = 0; i < 40; ++i)
        budget << (cashBook ? CashRow(random) : DoubleEntryRow(random, false));
    if (multiCurrency) {
        for (QVector<TipoRiga> *rows : {&moves, &budget})
            for (TipoRiga &row : *rows)
                InFrancs(row);
    }
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
    QVERIFY(logic->GetTabBudget());
    logic->GetTabBudget()->SetRighe(Rows(budget));
    logic->RecheckAll();

    JournalTransactions journal(logic);
    SetJournalOptions(journal);
    journal.CreateJournal(logic);
    QVERIFY(journal.GetRighe().GetCount() > 600);
    const QueryConti query(&journal);
    Outcome outcome = CompareQueries(random, journal, query, kQueries);
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    // Most selectors name rows: the comparison is not one of empty answers.
    QVERIFY2(outcome.nonEmpty > kQueries / 3, qPrintable(QString::number(outcome.nonEmpty)));
    QString failure = CompareAccountPositions(journal, query);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // The book changes and the journal is made again: the index made on the old rows must not
    // answer for the new ones, in the query object that made it nor in a copy of it.
    const QueryConti copy = query;
    moves.clear();
    for (int i = 0; i < 50; ++i)
        moves << (cashBook ? CashRow(random) : DoubleEntryRow(random, true));
    if (multiCurrency) {
        for (TipoRiga &row : moves)
            InFrancs(row);
    }
    KDTabDati *accounts = logic->GetTabConti();
    ListaRighe chartRows = accounts->GetRighe();
    // An account changes group and class: its rows belong to other selectors now.
    for (int i = 0; i < chartRows.GetCount(); ++i) {
        if (chartRows.At(i).GetCampo(Accounts::Account) == QLatin1String("1000")) {
            chartRows.SetCampo(i, Accounts::Gr, QStringLiteral("G3"));
            chartRows.SetCampo(i, Accounts::BClass, QStringLiteral("4"));
        }
    }
    accounts->SetRighe(chartRows);
    logic->GetTabMovimenti()->SetRighe(Rows(moves));
    logic->RecheckAll();
    const int before = journal.GetRighe().GetCount();
    journal.Reset();
    SetJournalOptions(journal);
    journal.CreateJournal(logic);
    QVERIFY(journal.GetRighe().GetCount() != before);
    outcome = CompareQueries(random, journal, query, kQueries / 4);
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(outcome.nonEmpty > 0);
    failure = CompareAccountPositions(journal, query);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    // A copy made before the rebuild holds the old index too.
    outcome = CompareQueries(random, journal, copy, kQueries / 4);
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY(outcome.nonEmpty > 0);

    // An emptied journal selects nothing.
    journal.Reset();
    QVector<int> none;
    QueryContiOpzioni all;
    all.selettore = QStringLiteral("*");
    query.queryAccountBalance(all, none);
    QVERIFY(none.isEmpty());
}

void TestQueryIndex::amountsAndDatesOfOtherForms()
{
    // Rows as a file may hold them without a recheck: amounts with more decimals than the
    // document's two, with a grouping mark or a plus sign, whole and very large amounts, and
    // dates not of eight digits. The sums take those by their texts as they always did; the
    // plain ones around them must add up to the same texts.
    QRandomGenerator random(Seed() + 2u);
    journaltest::JournalFile file(journaltest::Params(100, true));
    QVERIFY(file.Logic());
    file.Logic()->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    file.SetAccounts({journaltest::Account("1000", "Cash", {{Accounts::BClass, "1"},
                                                             {Accounts::Gr, "G0"},
                                                             {Accounts::Opening, "100.005"}}),
                      journaltest::Account("1001", "Bank", {{Accounts::BClass, "1"},
                                                             {Accounts::Gr, "G1"}}),
                      journaltest::Account("1002", "Sales", {{Accounts::BClass, "4"},
                                                              {Accounts::Gr, "G1"}}),
                      journaltest::Row({{Accounts::Group, "G0"}, {Accounts::Gr, "T1"}}),
                      journaltest::Row({{Accounts::Group, "G1"}, {Accounts::Gr, "T1"}}),
                      journaltest::Row({{Accounts::Group, "T1"}})});
    const char *const amounts[] = {"10.00", "0.005",  "12.3456", "7",      "1'000.00", "+5.00",
                                   "0.10",  "99.995", "3.1",     "123456789012345678.25"};
    const char *const dates[] = {"20240115", "20240301", "2024-03-01", "",        "20241231",
                                 "20240630", "2024",     "2025",       "20240229"};
    const char *const ids[] = {"1000", "1001", "1002"};
    ListaRighe moves;
    moves.SetTipo(ListaRighe::TIPO_RIGHE);
    for (int i = 0; i < 120; ++i) {
        const int debit = int(random.bounded(3u));
        const int credit = (debit + 1 + int(random.bounded(2u))) % 3;
        moves.AppendRiga(journaltest::Transaction(dates[random.bounded(9u)], ids[debit],
                                                  ids[credit], amounts[random.bounded(10u)]),
                         true);
    }
    file.Logic()->GetTabMovimenti()->SetRighe(moves);
    JournalTransactions journal(file.Logic());
    SetJournalOptions(journal);
    journal.CreateJournal(file.Logic());
    // The journal holds the texts as they are: the other forms are really there.
    int others = 0;
    for (int i = 0; i < journal.GetRighe().GetCount(); ++i) {
        const QString amount = journal.GetRighe().At(i).GetCampo(J::JCAmount);
        if (amount.contains(QLatin1Char('\'')) || amount.contains(QLatin1String(".005")) ||
            amount.contains(QLatin1String("2345678")))
            ++others;
    }
    QVERIFY(others > 10);
    const QueryConti query(&journal);
    const Outcome outcome = CompareQueries(random, journal, query, kQueries);
    QVERIFY2(outcome.failure.isEmpty(), qPrintable(outcome.failure));
    QVERIFY2(outcome.nonEmpty > kQueries / 10, qPrintable(QString::number(outcome.nonEmpty)));
}

void TestQueryIndex::indexKeepsNoRowsOfAChangedJournal()
{
    journaltest::JournalFile file(journaltest::Params(100, true));
    QVERIFY(file.Logic());
    file.SetAccounts({journaltest::Account("1000", "Cash", {{Accounts::BClass, "1"}}),
                      journaltest::Account("1001", "Bank", {{Accounts::BClass, "1"}})});
    ListaRighe moves;
    moves.SetTipo(ListaRighe::TIPO_RIGHE);
    moves.AppendRiga(journaltest::Transaction("20240115", "1000", "1001", "10.00"), true);
    moves.AppendRiga(journaltest::Transaction("20240116", "1001", "1000", "2.50"), true);
    file.Logic()->GetTabMovimenti()->SetRighe(moves);

    JournalTransactions journal(file.Logic());
    QSet<quint64> seen{journal.GetGeneration()};
    SetJournalOptions(journal);
    journal.CreateJournal(file.Logic());
    QVERIFY(!seen.contains(journal.GetGeneration()));
    seen.insert(journal.GetGeneration());
    const QueryConti query(&journal);
    QueryContiOpzioni options;
    options.selettore = QStringLiteral("1000");
    // 10.00 debit, 2.50 credit.
    QCOMPARE(query.GetSaldi(options).Valore(QueryConti::ColSaldo), QStringLiteral("7.50"));
    // Reading does not change the number.
    QVERIFY(seen.contains(journal.GetGeneration()));

    // A row of the journal held here as well: shared while the journal holds it, alone once
    // the journal let its rows go, whatever the query indexed.
    const TipoRiga probe = journal.GetRighe().At(0);
    QVERIFY(probe.IsShared());
    journal.Reset();
    QVERIFY(!seen.contains(journal.GetGeneration()));
    seen.insert(journal.GetGeneration());
    QVERIFY2(!probe.IsShared(), "the query keeps rows the journal let go");
    QVERIFY(query.GetSaldi(options).Valore(QueryConti::ColSaldo).isEmpty());

    // Built again from a changed book: the query answers from the new rows.
    moves.AppendRiga(journaltest::Transaction("20240117", "1000", "1001", "1.25"), true);
    file.Logic()->GetTabMovimenti()->SetRighe(moves);
    SetJournalOptions(journal);
    journal.CreateJournal(file.Logic());
    QVERIFY(!seen.contains(journal.GetGeneration()));
    seen.insert(journal.GetGeneration());
    // 10.00 - 2.50 + 1.25
    QCOMPARE(query.GetSaldi(options).Valore(QueryConti::ColSaldo), QStringLiteral("8.75"));

    // Another journal never takes a number already given, so an index made on one is never
    // taken for another's.
    const JournalTransactions other(file.Logic());
    QVERIFY(!seen.contains(other.GetGeneration()));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestQueryIndex>(argc, argv);
}

#include "tst_queryindex.moc"
