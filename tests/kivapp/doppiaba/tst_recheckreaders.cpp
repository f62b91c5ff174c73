// The readers that read a recheck's batches of rows ahead of the thread posting them, apart from
// any book: every batch the posting thread asks for is there, read whole and after the last
// change it was told of; a batch a worker still reads is not read a second time while there is
// other work to do; a worker stopped in the middle of a batch does not hold the posting up.
#include "recheckreaders.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A flag one thread raises and another waits for, at most a long time (a test that fails
// should end, not hang).
class Signal
{
public:
    void Raise()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_raised = true;
        }
        m_changed.notify_all();
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, 60s, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

// What a reader wrote into one row's slot of a place.
struct SlotRead
{
    int batch = -1;
    int generation = -1;
};

// The places of a ring and its spare one, and how often each batch was read.
struct ReadLog
{
    ReadLog(int ring, int batchRows, int batches)
        : rows(batchRows), cells(size_t(ring + 1) * size_t(batchRows)), reads(size_t(batches))
    {
        for (std::atomic<int> &count : reads)
            count = 0;
    }
    void Read(int b, int place, int generation)
    {
        ++reads[size_t(b)];
        for (int r = 0; r < rows; ++r)
            cells[size_t(place) * size_t(rows) + size_t(r)] = SlotRead{b, generation};
    }
    // Every row of the place holds batch b read at generation at least.
    [[nodiscard]] bool Holds(int place, int b, int generation) const
    {
        for (int r = 0; r < rows; ++r) {
            const SlotRead &slot = cells[size_t(place) * size_t(rows) + size_t(r)];
            if (slot.batch != b || slot.generation < generation)
                return false;
        }
        return true;
    }

    const int rows;
    std::vector<SlotRead> cells;
    std::vector<std::atomic<int>> reads;
};

} // namespace

class TestRecheckReaders : public QObject
{
    Q_OBJECT

private slots:
    void batchAWorkerReadsIsReadOnce();
    void stoppedWorkerDoesNotHoldThePostingUp();
    void seededPausesServeEveryBatchFresh_data();
    void seededPausesServeEveryBatchFresh();
};

// The posting thread needs batch 0 while the only worker is in the middle of it. It reads batch 1
// meanwhile (which lets the worker finish) and then takes batch 0 as the worker read it: each of
// the 20 batches is read once, none apart.
void TestRecheckReaders::batchAWorkerReadsIsReadOnce()
{
    constexpr int Batches = 20;
    constexpr int Ring = 8;
    ReadLog log(Ring, 3, Batches);
    const std::thread::id posting = std::this_thread::get_id();
    Signal workerInBatch0;
    Signal batch1Read;
    bool workerWaited = true;
    {
        RecheckReaders readers(
            1, Batches, Ring,
            [&](int b, int place) {
                if (std::this_thread::get_id() != posting && b == 0) {
                    workerInBatch0.Raise();
                    workerWaited = batch1Read.Wait();
                }
                log.Read(b, place, 0);
                if (std::this_thread::get_id() == posting && b == 1)
                    batch1Read.Raise();
            },
            true, 60s);
        QCOMPARE(readers.Count(), 1);
        readers.Resume();
        QVERIFY(workerInBatch0.Wait());
        for (int b = 0; b < Batches; ++b) {
            const int place = readers.Need(b);
            QVERIFY2(place >= 0 && place < Ring, qPrintable(QString::number(place)));
            QVERIFY2(log.Holds(place, b, 0), qPrintable(QStringLiteral("batch %1").arg(b)));
        }
        QCOMPARE(readers.ReadApart(), 0);
    }
    QVERIFY(workerWaited);
    for (int b = 0; b < Batches; ++b)
        QVERIFY2(log.reads[size_t(b)] == 1,
                 qPrintable(QStringLiteral("batch %1 read %2 times").arg(b).arg(log.reads[size_t(b)])));
}

// The only worker stops in batch 0 until the posting is over. The posting thread reads every
// other batch itself and, after a short wait, batch 0 apart; so too batches 4 and 8, whose place
// (ring of 4: 4 % 4 = 8 % 4 = 0) the stopped worker still writes. 12 batches, 13 reads.
void TestRecheckReaders::stoppedWorkerDoesNotHoldThePostingUp()
{
    constexpr int Batches = 12;
    constexpr int Ring = 4;
    ReadLog log(Ring, 2, Batches);
    const std::thread::id posting = std::this_thread::get_id();
    Signal workerInBatch0;
    Signal postingOver;
    {
        RecheckReaders readers(
            1, Batches, Ring,
            [&](int b, int place) {
                if (std::this_thread::get_id() != posting) {
                    workerInBatch0.Raise();
                    postingOver.Wait();
                    // Written after the posting, where the posting thread no longer looks.
                    ++log.reads[size_t(b)];
                    return;
                }
                log.Read(b, place, 0);
            },
            true, 1ms);
        QCOMPARE(readers.Count(), 1);
        readers.Resume();
        QVERIFY(workerInBatch0.Wait());
        for (int b = 0; b < Batches; ++b) {
            const int place = readers.Need(b);
            QCOMPARE(place, b % Ring == 0 ? Ring : b % Ring);
            QVERIFY2(log.Holds(place, b, 0), qPrintable(QStringLiteral("batch %1").arg(b)));
        }
        QCOMPARE(readers.ReadApart(), 3);
        postingOver.Raise();
    }
    int reads = 0;
    for (int b = 0; b < Batches; ++b)
        reads += log.reads[size_t(b)];
    QCOMPARE(reads, 13);
    QCOMPARE(log.reads[0].load(), 2);
}

void TestRecheckReaders::seededPausesServeEveryBatchFresh_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("workers");
    for (const quint32 seed : {1u, 77u, 20261216u}) {
        for (const int workers : {1, 2, 3, 4}) {
            const QByteArray name =
                "seed " + QByteArray::number(seed) + ", " + QByteArray::number(workers) + " workers";
            QTest::newRow(name.constData()) << seed << workers;
        }
    }
}

// The posting thread stops the readers at random batches, as a recheck does at a message or a
// step of progress; at some of the stops "events run" (the generation goes up) and the batches
// from there on are forgotten. Each batch it takes must hold that batch in every row, read after
// the last such stop before it; the readers sleep or spin a little at random so that they lag,
// lead and meet the posting thread anywhere.
void TestRecheckReaders::seededPausesServeEveryBatchFresh()
{
    QFETCH(quint32, seed);
    QFETCH(int, workers);
    QRandomGenerator random(seed + quint32(workers));
    const int batches = 60 + int(random.bounded(140));
    const int ring = 2 + int(random.bounded(7));
    const int rows = 1 + int(random.bounded(4));
    ReadLog log(ring, rows, batches);
    // Changed only while the readers are paused, as the book is.
    int generation = 0;
    std::vector<int> freshFrom(size_t(batches), 0);
    std::atomic<quint32> delays{seed};
    RecheckReaders readers(
        workers, batches, ring,
        [&](int b, int place) {
            // A cheap shared draw: the threads need not agree on it, only lag by it.
            const quint32 draw = delays.fetch_add(2654435761u) >> 24;
            if (draw % 7 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(draw % 300));
            else if (draw % 3 == 0)
                std::this_thread::yield();
            log.Read(b, place, generation);
        },
        true, std::chrono::microseconds(random.bounded(300)));
    QCOMPARE(readers.Count(), workers);
    readers.Resume();
    int stops = 0;
    for (int b = 0; b < batches; ++b) {
        if (random.bounded(5) == 0) {
            readers.Pause();
            ++stops;
            if (random.bounded(2) == 0) {
                ++generation;
                for (int later = b; later < batches; ++later)
                    freshFrom[size_t(later)] = generation;
                readers.Forget(b);
            }
            readers.Resume();
        }
        const int place = readers.Need(b);
        QVERIFY2(place >= 0 && place <= ring, qPrintable(QString::number(place)));
        QVERIFY2(log.Holds(place, b, freshFrom[size_t(b)]),
                 qPrintable(QStringLiteral("batch %1 of %2, ring %3, generation %4")
                                .arg(b)
                                .arg(batches)
                                .arg(ring)
                                .arg(freshFrom[size_t(b)])));
    }
    QVERIFY(stops > 0);
    readers.Pause();
}

QTEST_GUILESS_MAIN(TestRecheckReaders)
#include "tst_recheckreaders.moc"
