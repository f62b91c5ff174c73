// The full recheck with its transactions read by worker threads against the recheck on the
// calling thread alone, on seeded generated books of every double-entry kind (VAT codes with and
// without minus, dollars at a rate, cost centres, segments, a budget) spoiled with the faults
// a book can hold: unknown accounts and codes, rates that do not give the amount, unknown
// currencies, locked rows, stale computed cells and states. Every cell and state of every row of
// every table, every message in its order and the document's differences must come out alike;
// the batches are small and the waves short so that waves end anywhere, in groups and in the
// middle of a batch.
#include "bigledger.h"

#include "columnids.h"
#include "journalfixture.h"

#include "appglobals.h"
#include "appmsg.h"
#include "contdoppia.h"
#include "gruppiapplicazioni.h"
#include "kdtabdati.h"
#include "kivtest.h"
#include "kivtestrunner.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tiporiga.h"
#include "userdialogs.h"
#include "waittool.h"

#include <QCoreApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

#include <sched.h>

using namespace kiv::col;

namespace {

constexpr int kTransactions = 700;

void DumpMap(QString &text, const char *name, const ContCampo &map)
{
    text += QLatin1String(name);
    for (int c = map.GetNextColonna(0); c != 0; c = map.GetNextColonna(c))
        text += QStringLiteral(" %1=%2").arg(c).arg(map.Valore(c));
    text += QLatin1Char(';');
}

// Everything a row holds, each map by rising column, as one line.
QString DumpRow(const TipoRiga &row)
{
    QString text = QStringLiteral("#%1 p%2 s%3 y%4 o%5 i%6,%7,%8 f%9 t[%10] ")
                       .arg(row.GetNumero())
                       .arg(row.GetProtezione())
                       .arg(row.GetStato())
                       .arg(row.GetStile())
                       .arg(row.GetRigaOrigine())
                       .arg(row.GetIntero1())
                       .arg(row.GetIntero2())
                       .arg(row.GetIntero3())
                       .arg(row.GetFlag())
                       .arg(row.GetTesto());
    DumpMap(text, "v", row.CampiValori());
    DumpMap(text, "s", row.CampiSecondari());
    DumpMap(text, "3", row.GetCampi3());
    DumpMap(text, "4", row.GetCampi4());
    return text;
}

// The book as a list of lines: every table's rows, the messages in their order, the
// differences and marks of the basic data.
QStringList Snapshot(ContDoppia *logic)
{
    QStringList lines;
    for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabCodiciIva(), logic->GetTabCambi(),
                             logic->GetTabMovimenti(), logic->GetTabBudget(),
                             logic->GetTabTotali()}) {
        if (!table)
            continue;
        const ListaRighe &rows = table->GetRighe();
        lines << QStringLiteral("table %1: %2 rows, modified %3")
                     .arg(table->GetId())
                     .arg(rows.GetCount())
                     .arg(table->IsModified());
        for (int i = 0; i < rows.GetCount(); ++i)
            lines << QStringLiteral("%1/%2 %3").arg(table->GetId()).arg(i).arg(DumpRow(rows.At(i)));
    }
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    for (const qulonglong id : messages->GetMessageIds()) {
        const MsgMgrMessage m = messages->GetMessage(id);
        const auto *table = qobject_cast<KDTabDati *>(m.table);
        lines << QStringLiteral("message %1 table %2 row %3 column %4 type %5 [%6] %7")
                     .arg(m.msgId)
                     .arg(table ? table->GetId() : -1)
                     .arg(m.row)
                     .arg(m.column)
                     .arg(m.type)
                     .arg(m.extraText, m.text);
    }
    const ContaDatiBase &data = logic->GetDatiBaseConta();
    lines << QStringLiteral("differences [%1] [%2] [%3] marks %4 %5")
                 .arg(data.DifferenzaDareAvere, data.DifferenzaSaldiIniziali,
                      data.BudgetDifferenzaDareAvere)
                 .arg(data.DeveRicalcolareTutto)
                 .arg(data.DeveRicalcolareTotali);
    return lines;
}

// Cost centres of the three kinds and two segment levels, one account row each.
void AddCentresAndSegments(ContDoppia *logic)
{
    ListaRighe rows = logic->GetTabConti()->GetRighe();
    for (const char *id : {".P1", ",P2", ";P3", ":A", ":B", "::X"}) {
        TipoRiga row;
        row.SetCampo(Accounts::Account, QString::fromLatin1(id));
        row.SetCampo(Accounts::Description, QStringLiteral("Extra ") + QLatin1String(id));
        rows.AppendRiga(row, true);
    }
    logic->GetTabConti()->SetRighe(rows);
    logic->RebuildAccountIndexes(true);
}

// Draws the extras and the faults over the generated transactions, written straight into the
// table as a file holds them.
void Spoil(ContDoppia *logic, quint32 seed)
{
    QRandomGenerator random(seed);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        const int draw = random.bounded(200);
        if (draw < 8)
            row.SetCampo(Transactions::Cc1, QStringLiteral("P1"));
        else if (draw < 12)
            row.SetCampo(Transactions::Cc3, QStringLiteral("P3"));
        else if (draw < 15)
            row.SetCampo(Transactions::Cc2, QStringLiteral("P2"));
        else if (draw < 20)
            row.SetCampo(Transactions::AccountDebit,
                         row.GetCampo(Transactions::AccountDebit) +
                             (draw % 2 ? QStringLiteral(":A:X") : QStringLiteral(":B")));
        else if (draw < 23)
            row.SetCampo(Transactions::AccountDebit, QStringLiteral("9999"));
        else if (draw < 26)
            row.SetCampo(Transactions::AccountCredit, QStringLiteral("G1"));
        else if (draw < 29)
            row.SetCampo(Transactions::ExchangeRate, QStringLiteral("0.5"));
        else if (draw < 31)
            row.SetCampo(Transactions::ExchangeCurrency, QStringLiteral("XYZ"));
        else if (draw < 34)
            row.SetCampo(Transactions::VatCode, QStringLiteral("V9"));
        else if (draw < 38)
            row.SetCampo(Transactions::VatCode, QStringLiteral("-V2"));
        else if (draw < 42) {
            // A locked row keeps its columns as stored, stale or not.
            row.SetProtezione(TipoRiga::PROT_BLOCCATA);
            row.SetCampo(Transactions::LockNumber, QStringLiteral("7"));
            row.SetCampo(Transactions::DebitAmountRegistered, QStringLiteral("1.00"));
        } else if (draw < 45) {
            row.SetCampo(Transactions::LockNumber, QStringLiteral("8"));
            row.SetCampo(Transactions::LockAmount, QStringLiteral("12.00"));
        } else if (draw < 50) {
            row.SetStato(2);
        } else if (draw < 54) {
            row.RemoveCampo(Transactions::AccountDebit);
        } else if (draw < 56) {
            row.RemoveCampo(Transactions::AccountCredit);
            row.RemoveCampo(Transactions::Date);
        } else if (draw < 58) {
            row = TipoRiga();
        } else if (draw < 60) {
            row.SetCampo(Transactions::Amount, QStringLiteral("-") + row.GetCampo(Transactions::Amount));
        }
        rows.SetRiga(i, row);
    }
    logic->GetTabMovimenti()->SetRighe(rows);
}

// Amounts as odd as a file or an import can hold them, over every 13th row from an offset the
// seed draws: more decimals than the book rounds to, a minus zero, more digits than a machine
// word holds, an exponent, a bare point, in the basic and in the currency amount.
void OddAmounts(ContDoppia *logic, quint32 seed)
{
    static const char *const odd[] = {"12.345",   "-0.00", "123456789012345678901.25",
                                      "1E3",      "0",     "-7.5",
                                      "0.000001", ".5",    "99999999999999999.99"};
    constexpr int kOdd = int(sizeof(odd) / sizeof(odd[0]));
    QRandomGenerator random(seed ^ 0x0dd0dd0du);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    int n = 0;
    for (int i = int(random.bounded(13)); i < rows.GetCount(); i += 13, ++n) {
        const QString text = QString::fromLatin1(odd[n % kOdd]);
        rows.SetCampo(i, n % 3 == 2 ? Transactions::AmountCurrency : Transactions::Amount, text);
    }
    logic->GetTabMovimenti()->SetRighe(rows);
}

// Changes that a later recheck must repair: amounts, computed cells and states as an edit
// outside the handlers (an import, a script) leaves them.
void Disturb(ContDoppia *logic, quint32 seed)
{
    QRandomGenerator random(seed ^ 0x5a5a5a5au);
    ListaRighe rows = logic->GetTabMovimenti()->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        const int draw = random.bounded(20);
        if (draw == 0)
            rows.SetCampo(i, Transactions::Amount, QStringLiteral("%1.05").arg(i));
        else if (draw == 1)
            rows.RemoveCampoAt(i, Transactions::DebitAmountRegistered);
        else if (draw == 2)
            rows.SetCampo(i, Transactions::CreditAmountRegistered, QStringLiteral("3.00"));
        else if (draw == 3)
            rows.SetCampo(i, Transactions::AccountDebitDes, QStringLiteral("old"));
    }
    logic->GetTabMovimenti()->SetRighe(rows);
}

// The notices the recheck shows, in their order, answered with "don't warn" as asked; any
// other question fails the test.
class NoticeLog final : public kiv::UserDialogs
{
public:
    explicit NoticeLog(bool dontWarn = false)
        : m_dontWarn(dontWarn), m_previous(kiv::SetUserDialogs(this))
    {
    }
    ~NoticeLog() override { kiv::SetUserDialogs(m_previous); }
    NoticeLog(const NoticeLog &) = delete;
    NoticeLog &operator=(const NoticeLog &) = delete;

    QStringList notices;

protected:
    int DoAsk(const QString &text, int, int defaultButton, const QString &, Icon) override
    {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: ") + text), __FILE__,
                     __LINE__);
        return defaultButton;
    }
    QString DoAskPassword(const QString &prompt, bool &ok) override
    {
        QTest::qFail(qPrintable(QStringLiteral("unexpected password: ") + prompt), __FILE__,
                     __LINE__);
        ok = false;
        return QString();
    }
    bool DoShowNotice(const QString &text, const QString &helpId) override
    {
        notices << QStringLiteral("notice %1: %2").arg(helpId, text);
        return m_dontWarn;
    }
    QString DoChooseOpenFile(const QString &, const QString &, const QString &) override
    {
        QTest::qFail("unexpected file choice", __FILE__, __LINE__);
        return QString();
    }
    QString DoChooseSaveFile(const QString &, const QString &, const QString &) override
    {
        QTest::qFail("unexpected file choice", __FILE__, __LINE__);
        return QString();
    }
    void DoBeep() override {}

private:
    bool m_dontWarn = false;
    kiv::UserDialogs *m_previous = nullptr;
};

// Equal texts of the transaction rows share one text's data, as in a book read from a file:
// the workers then read texts that many rows hold.
void ShareEqualTexts(ContDoppia *logic)
{
    KDTabDati *table = logic->GetTabMovimenti();
    QHash<QString, QString> kept;
    ListaRighe rows = table->GetRighe();
    for (int i = 0; i < rows.GetCount(); ++i) {
        TipoRiga row = rows.At(i);
        ContCampo cells;
        for (const ContCampoVoce &cell : row.CampiValori()) {
            auto it = kept.constFind(cell.valore);
            if (it == kept.constEnd())
                it = kept.insert(cell.valore, cell.valore);
            cells.SetString(cell.colonna, it.value());
        }
        row.SetCampiValori(cells);
        rows.SetRiga(i, row);
    }
    table->SetRighe(rows);
}

struct Run
{
    QStringList first;
    QStringList second;
};

// How the user meets the recheck: notices answered with "don't warn" (after which no notice
// shows, so no events run at a message), progress shown at every step (events run at each).
struct Meeting
{
    bool dontWarn = false;
    bool progressShown = false;
    // The amounts of OddAmounts written over the book too.
    bool oddAmounts = false;
    // Equal texts share their data (ShareEqualTexts).
    bool sharedTexts = false;
};

Run Recheck(int number, quint32 seed, int workers, Meeting meeting)
{
    // Batches of 7 rows read at most 50 rows ahead (a ring of 8 batches), a step of progress
    // every 60 rows: steps and batches end anywhere.
    ContDoppia::SetRecheckWorkers(workers > 0 ? 0 : 4096, 7, workers, 60, 50);
    WaitTool &tool = *WaitTool::Instance();
    qint64 now = 0;
    if (meeting.progressShown)
        tool.SetClock([&now] { return now += WaitTool::UpdateIntervalMs + 1; });
    ParametriNuovoFile params = journaltest::Params(number, true);
    params.decimaliImportiDivisa = 2;
    journaltest::JournalFile file(params);
    ContDoppia *logic = file.Logic();
    Run run;
    if (!logic) {
        tool.SetClock({});
        return run;
    }
    bigledger::Fill(logic, seed, kTransactions);
    AddCentresAndSegments(logic);
    Spoil(logic, seed);
    if (meeting.oddAmounts)
        OddAmounts(logic, seed);
    if (meeting.sharedTexts)
        ShareEqualTexts(logic);
    logic->DatiBaseConta().usaSegnoMenoComeSeparatoreSegmenti = false;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    messages->ClearList();
    {
        NoticeLog notices(meeting.dontWarn);
        logic->RecheckAll();
        run.first = Snapshot(logic) + notices.notices;
    }
    Disturb(logic, seed);
    messages->ClearList();
    {
        NoticeLog notices(meeting.dontWarn);
        logic->RecheckAll();
        run.second = Snapshot(logic) + notices.notices;
    }
    tool.SetClock({});
    return run;
}

// The first line that differs, with its neighbour above, or nothing.
QString FirstDifference(const QStringList &made, const QStringList &expected)
{
    const int n = std::min(made.size(), expected.size());
    for (int i = 0; i < n; ++i) {
        if (made.at(i) != expected.at(i))
            return QStringLiteral("line %1:\n  made     %2\n  expected %3")
                .arg(i)
                .arg(made.at(i), expected.at(i));
    }
    if (made.size() != expected.size())
        return QStringLiteral("%1 lines made, %2 expected").arg(made.size()).arg(expected.size());
    return QString();
}

} // namespace

class TestRecheckWorkers : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(CreateAppGlobals());
        ToolMgr::GetMsgMgr()->SetMsgDisplay(false);
        RegisterContDoppia();
    }
    void cleanup()
    {
        ContDoppia::SetRecheckWorkers(4096, 32, -1, 4096, 2048);
        DeleteAppGlobals();
        GruppiApplicazioni::RegisterLogic(QLatin1String(GruppiApplicazioni::ContDoppia), {});
    }
    void sameBookAsOnTheCallingThread_data();
    void sameBookAsOnTheCallingThread();
    void cancelledOnWorkersStaysMarked();
    void amountsReadWhereTheRowsAreRead();
    void workersFollowTheProcessorsTheProgramMayUse_data();
    void workersFollowTheProcessorsTheProgramMayUse();
};

void TestRecheckWorkers::sameBookAsOnTheCallingThread_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("dontWarn");
    QTest::addColumn<bool>("progressShown");
    QTest::addColumn<bool>("oddAmounts");
    QTest::addColumn<bool>("sharedTexts");
    // 100 plain, 110 with VAT, 120 with currencies, 130 with both.
    for (const int number : {100, 110, 120, 130}) {
        for (const quint32 seed : {3u, 20261215u}) {
            const QByteArray name = "kind " + QByteArray::number(number) + " seed " +
                                    QByteArray::number(seed);
            QTest::newRow(name.constData()) << number << seed << false << false << false << false;
        }
        const QByteArray name = "kind " + QByteArray::number(number) + " seed 9, odd amounts";
        QTest::newRow(name.constData()) << number << 9u << false << false << true << false;
    }
    QTest::newRow("kind 130 seed 5, don't warn") << 130 << 5u << true << false << false << false;
    QTest::newRow("kind 130 seed 5, progress shown") << 130 << 5u << false << true << false
                                                     << false;
    QTest::newRow("kind 110 seed 6, don't warn, progress shown")
        << 110 << 6u << true << true << false << false;
    QTest::newRow("kind 130 seed 7, odd amounts, progress shown")
        << 130 << 7u << false << true << true << false;
    for (const int number : {110, 130}) {
        const QByteArray name = "kind " + QByteArray::number(number) + " seed 11, shared texts";
        QTest::newRow(name.constData()) << number << 11u << false << false << false << true;
    }
    QTest::newRow("kind 130 seed 12, shared texts, progress shown")
        << 130 << 12u << false << true << false << true;
}

void TestRecheckWorkers::sameBookAsOnTheCallingThread()
{
    QFETCH(int, number);
    QFETCH(quint32, seed);
    QFETCH(bool, dontWarn);
    QFETCH(bool, progressShown);
    QFETCH(bool, oddAmounts);
    QFETCH(bool, sharedTexts);
    const Meeting meeting{dontWarn, progressShown, oddAmounts, sharedTexts};
    const Run expected = Recheck(number, seed, 0, meeting);
    QVERIFY(expected.first.size() > kTransactions);
    // The faults drawn are there to be reported.
    QVERIFY(expected.first.filter(QStringLiteral("message ")).size() > 10);
    QCOMPARE(expected.first.filter(QStringLiteral("notice ")).size(),
             dontWarn ? 1 : expected.first.filter(QStringLiteral("message ")).size());
    QVERIFY(expected.first != expected.second);
    for (const int workers : {1, 2, 3, 4}) {
        const Run made = Recheck(number, seed, workers, meeting);
        const QString first = FirstDifference(made.first, expected.first);
        QVERIFY2(first.isEmpty(),
                 qPrintable(QStringLiteral("%1 workers, first recheck, %2").arg(workers).arg(first)));
        const QString second = FirstDifference(made.second, expected.second);
        QVERIFY2(second.isEmpty(), qPrintable(QStringLiteral("%1 workers, second recheck, %2")
                                                  .arg(workers)
                                                  .arg(second)));
    }
}

// Cancelled in the walk of the transactions, the recheck on workers says so and leaves the book
// marked for a full recheck, its views live again.
void TestRecheckWorkers::cancelledOnWorkersStaysMarked()
{
    ContDoppia::SetRecheckWorkers(0, 7, 3, 60, 50);
    journaltest::JournalFile file(journaltest::Params(130));
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, 12, kTransactions);
    WaitTool &tool = *WaitTool::Instance();
    qint64 now = 0;
    tool.SetClock([&now] { return now += WaitTool::UpdateIntervalMs + 1; });
    // The accounts, codes and rates come first; cancelled two waves into the transactions.
    const int before = logic->GetTabConti()->GetRowCount() +
                       logic->GetTabCodiciIva()->GetRowCount() +
                       logic->GetTabCambi()->GetRowCount();
    long cancelledAt = 0;
    const auto connection =
        QObject::connect(&tool, &WaitTool::stateChanged, &tool, [&](const QString &, int) {
            const QVector<WaitToolEntry> entries = tool.GetEntries();
            if (!cancelledAt && !entries.isEmpty() && entries.last().actualCount > before + 100) {
                cancelledAt = entries.last().actualCount;
                tool.Cancel();
            }
        });
    {
        NoticeLog notices;
        logic->RecheckAll();
    }
    QObject::disconnect(connection);
    tool.SetClock({});
    QVERIFY(tool.IsCanceled());
    QVERIFY(cancelledAt > before && cancelledAt < before + kTransactions);
    // Progress is told a wave at a time.
    QCOMPARE((cancelledAt - before) % 60, 0L);
    QVERIFY(logic->GetDatiBaseConta().DeveRicalcolareTutto);
    bool told = false;
    for (const qulonglong id : ToolMgr::GetMsgMgr()->GetMessageIds())
        told = told || ToolMgr::GetMsgMgr()->GetMessage(id).msgId == AppMsg(AppMsg::RICALCOLOINTER).GetMsgId();
    QVERIFY(told);
    for (KDTabDati *table : {logic->GetTabConti(), logic->GetTabMovimenti(),
                             logic->GetTabTotali()})
        QCOMPARE(table->GetResetNesting(), 0);
}

// The thread that posts the rows in order is the one every worker waits for at the end: the
// amounts of a row's sides are read into numbers by the worker that read the row, and the
// posting thread reads none of them again. The calling thread alone reads each side it posts.
void TestRecheckWorkers::amountsReadWhereTheRowsAreRead()
{
    journaltest::JournalFile file(journaltest::Params(130));
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, 14, kTransactions);
    NoticeLog notices;
    // A first recheck completes the rows; the later ones write none of them back, so every
    // row of theirs is posted as read.
    ContDoppia::SetRecheckWorkers(4096, 7, 0, 60, 50);
    logic->RecheckAll();
    const QStringList before = Snapshot(logic);
    int readAlone = logic->RecheckSidesReadWhilePosting();
    logic->RecheckAll();
    readAlone = logic->RecheckSidesReadWhilePosting() - readAlone;
    // Each row posts its debit and its credit side at least.
    QVERIFY2(readAlone >= 2 * kTransactions, qPrintable(QString::number(readAlone)));
    QCOMPARE(Snapshot(logic), before);
    for (const int workers : {1, 2, 4}) {
        ContDoppia::SetRecheckWorkers(0, 7, workers, 60, 50);
        const int start = logic->RecheckSidesReadWhilePosting();
        logic->RecheckAll();
        QCOMPARE(logic->RecheckSidesReadWhilePosting() - start, 0);
        QCOMPARE(Snapshot(logic), before);
    }
}

void TestRecheckWorkers::workersFollowTheProcessorsTheProgramMayUse_data()
{
    QTest::addColumn<int>("cores");
    QTest::addColumn<int>("workers");
    // One worker per processor besides the calling thread's, up to four.
    QTest::newRow("1 processor") << 1 << 0;
    QTest::newRow("2 processors") << 2 << 1;
    QTest::newRow("3 processors") << 3 << 2;
    QTest::newRow("6 processors") << 6 << 4;
}

void TestRecheckWorkers::workersFollowTheProcessorsTheProgramMayUse()
{
    QFETCH(int, cores);
    QFETCH(int, workers);
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(sched_getaffinity(0, sizeof(all), &all), 0);
    if (CPU_COUNT(&all) < cores || QThread::idealThreadCount() < cores)
        QSKIP("fewer processors than the case keeps");
    cpu_set_t kept;
    CPU_ZERO(&kept);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &kept);
            ++taken;
        }
    }
    QCOMPARE(sched_setaffinity(0, sizeof(kept), &kept), 0);
    struct Restore
    {
        cpu_set_t set;
        ~Restore() { (void)sched_setaffinity(0, sizeof(set), &set); }
    } restore{all};

    // Workers as many as help, from the first row on.
    ContDoppia::SetRecheckWorkers(0, 7, -1, 60, 50);
    ParametriNuovoFile params = journaltest::Params(130, true);
    journaltest::JournalFile file(params);
    ContDoppia *logic = file.Logic();
    QVERIFY(logic);
    bigledger::Fill(logic, 20261216u, 300);
    logic->RecheckAll();
    QCOMPARE(logic->RecheckWorkersLastUsed(), workers);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<TestRecheckWorkers>(argc, argv);
}

#include "tst_recheckworkers.moc"
