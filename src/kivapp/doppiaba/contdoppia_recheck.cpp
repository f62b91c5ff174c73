#include "contdoppia.h"

#include "appglobals.h"
#include "contdoppia_totalsbatch.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// ---- Transactions of a recheck on worker threads ----------------------------------------------
//
// Completing a transaction row (its lock cells, VAT and side amounts), reading it and finding the
// cells its stored form lacks only read the book; reporting its messages, writing it back and
// posting it change the book. So worker threads complete and read the rows, in batches, ahead of
// the calling thread, each into a row of its own; the calling thread takes the rows in table
// order and does with each what the rows' handler does after reading it, reading a batch itself
// when no worker has taken it yet. The book ends as the handler leaves it row by row, cell for
// cell and message for message.
//
// What the calling thread writes meanwhile is nothing the workers read: the rows it writes back
// (done again by the handler) were read already (but for a batch a late worker still reads,
// which is waited for), the totals are summed apart. Whatever else could change what they read
// stops them first: a message (its notice lets events run), a posting outside the totals batch,
// and every step of progress. When events may have run, the rows read ahead are read again.

namespace {

int g_recheckFrom = 4096;
int g_recheckBatch = 32;
int g_recheckWave = 4096;
int g_recheckAhead = 4096;
// Below zero: as many as the cores allow, up to the few that keep up with the calling thread.
int g_recheckWorkers = -1;
// Posting, writing and reporting a row take about half as long as reading it: more workers
// than this only wait for the calling thread.
constexpr int kRecheckMostWorkers = 4;
// As for the journal: with fewer cores handing the rows between threads costs more than the
// workers gain.
constexpr int kRecheckFewestCores = 4;

int RecheckWorkerCount(int transactions)
{
    if (transactions < g_recheckFrom || g_recheckWorkers == 0)
        return 0;
    if (g_recheckWorkers > 0)
        return g_recheckWorkers;
    const int cores = QThread::idealThreadCount();
    return cores >= kRecheckFewestCores ? std::min(kRecheckMostWorkers, cores - 1) : 0;
}

// One row as read for the posting.
struct RecheckedRow
{
    TipoRiga copy;
    TipoMovDoppia record;
    RecheckPostings postings;
    // The row index was beyond the table when the row was read.
    bool absent = false;
    bool write = false;
    bool stateChanged = false;
};

// Workers reading the batches of rows in order, ahead of the calling thread by at most a ring of
// places for batches. Batch b is read by read(b, place) into one of the ring places 0 to ring - 1
// or, by the calling thread, into the spare place ring. The calling thread asks for the batches
// in order with Need and never waits for a worker: a batch no worker has finished it reads
// itself, into the ring if no worker took it, else into the spare place while the worker's
// reading goes unused (a worker the system stopped in the middle may hold it for long).
class RecheckReaders
{
    // The calling thread would rather spin a little than sleep: on a busy system a thread that
    // sleeps waits long for a core again, and the workers hold the lock only for moments.
    std::unique_lock<std::mutex> LockSpinning()
    {
        for (int tries = 0; tries < 2000; ++tries) {
            if (m_mutex.try_lock())
                return std::unique_lock<std::mutex>(m_mutex, std::adopt_lock);
            std::this_thread::yield();
        }
        return std::unique_lock<std::mutex>(m_mutex);
    }

public:
    RecheckReaders(int workers, int batches, int ring, std::function<void(int, int)> read)
        : m_read(std::move(read)), m_batches(batches), m_ring(ring), m_done(size_t(ring), -1),
          m_busy(size_t(ring), false)
    {
        try {
            for (int w = 0; w < workers; ++w)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
            // Out of threads: the workers started read ahead, or the caller reads alone.
        }
    }
    ~RecheckReaders()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    RecheckReaders(const RecheckReaders &) = delete;
    RecheckReaders &operator=(const RecheckReaders &) = delete;

    [[nodiscard]] int Count() const { return int(m_threads.size()); }

    // The place where batch b is read when this returns (what its reader wrote is seen here);
    // the batches before it are no longer used, and their places may be read into.
    int Need(int b)
    {
        std::unique_lock<std::mutex> lock = LockSpinning();
        if (m_posting != b) {
            // One more place in the ring: one worker can read into it.
            m_posting = b;
            m_wake.notify_one();
        }
        const int place = b % m_ring;
        if (m_done[size_t(place)] == b)
            return place;
        // Taken by a worker still reading it, or its place still written by a worker late
        // with an older batch: read apart.
        const bool apart = b < m_next || m_busy[size_t(place)];
        if (b >= m_next)
            m_next = b + 1;
        lock.unlock();
        const int into = apart ? m_ring : place;
        m_read(b, into);
        if (!apart) {
            lock = LockSpinning();
            m_done[size_t(place)] = b;
        }
        return into;
    }
    // No worker reads from here until Resume; the batches being read are finished first.
    void Pause()
    {
        std::unique_lock<std::mutex> lock = LockSpinning();
        m_paused = true;
        // The batches being read end within moments, unless the system stopped their worker.
        for (int tries = 0; tries < 2000 && m_reading > 0; ++tries) {
            lock.unlock();
            std::this_thread::yield();
            lock = LockSpinning();
        }
        m_finished.wait(lock, [this] { return m_reading == 0; });
    }
    // The batches from b on are to be read again. Only while paused.
    void Forget(int b)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_next = std::min(m_next, b);
        for (int &done : m_done) {
            if (done >= b)
                done = -1;
        }
    }
    void Resume()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paused = false;
        }
        m_wake.notify_all();
    }

private:
    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] {
                return m_stop || (!m_paused && m_next < m_batches &&
                                  m_next < m_posting + m_ring && !m_busy[size_t(m_next % m_ring)]);
            });
            if (m_stop)
                return;
            const int b = m_next++;
            const int place = b % m_ring;
            m_busy[size_t(place)] = true;
            m_done[size_t(place)] = -1;
            ++m_reading;
            lock.unlock();
            m_read(b, place);
            lock.lock();
            --m_reading;
            m_busy[size_t(place)] = false;
            m_done[size_t(place)] = b;
            m_finished.notify_all();
        }
    }

    const std::function<void(int, int)> m_read;
    const int m_batches;
    const int m_ring;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    // The next batch to be read, the batch the calling thread posts, the batches being read by
    // workers; per place in the ring the batch read into it (-1: none) and whether a worker
    // writes it.
    int m_next = 0;
    int m_posting = 0;
    int m_reading = 0;
    std::vector<int> m_done;
    std::vector<bool> m_busy;
    bool m_paused = false;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void ContDoppia::SetRecheckWorkers(int fromRows, int batchRows, int workers, int waveRows,
                                   int aheadRows)
{
    g_recheckFrom = std::max(0, fromRows);
    g_recheckBatch = std::max(1, batchRows);
    g_recheckWorkers = workers;
    g_recheckWave = std::max(1, waveRows);
    g_recheckAhead = std::max(1, aheadRows);
}

void ContDoppia::FillAccountCellCache() const
{
    if (!IsAccountCellCacheOn() || !m_tabConti)
        return;
    const int count = m_tabConti->GetRowCount();
    for (int row = 0; row < count; ++row)
        (void)CachedAccountCells(row);
}

bool ContDoppia::RecheckTransactionsOnWorkers(KDTabDati *table, bool &goOn)
{
    goOn = true;
    // As the rows' handler is reached: not while a row of its own is written, nor for a table
    // the document does not hold.
    if (!table || table != m_tabMovimenti || m_writingOwnRow || !GetDocument() ||
        !GetDocument()->GetDataUnit(table->GetId()))
        return false;
    const int count = table->GetRowCount();
    const int workers = RecheckWorkerCount(count);
    if (workers <= 0)
        return false;

    constexpr int WholeRow = -1;
    const int batchRows = g_recheckBatch;
    const int waveRows = g_recheckWave;
    const int batches = (count + batchRows - 1) / batchRows;
    // At least two places: the batch posted and the one read meanwhile.
    const int ring = std::max(2, (g_recheckAhead + batchRows - 1) / batchRows);
    // The ring's places and the spare one, batchRows rows each.
    std::vector<RecheckedRow> rowsRead(size_t(ring + 1) * size_t(batchRows));
    const auto slotOf = [&](int i, int place) -> RecheckedRow & {
        return rowsRead[size_t(place) * size_t(batchRows) + size_t(i % batchRows)];
    };
    // Reads row i into the place; on any thread, while nothing changes what it reads.
    const auto readRow = [&](int i, int place) {
        RecheckedRow &slot = slotOf(i, place);
        const ListaRighe &rows = table->GetRighe();
        slot.absent = !rows.IsValidIndex(i);
        if (slot.absent)
            return;
        const TipoRiga &original = rows.At(i);
        slot.copy = original;
        const bool complete = original.GetProtezione() != TipoRiga::PROT_BLOCCATA;
        if (complete)
            CompleteTransactionCopy(slot.copy, i, WholeRow);
        slot.record.Reset(i);
        ReadResetTransactionRow(i, slot.copy, slot.record);
        slot.write =
            CompleteStoredCells(original, slot.copy, slot.record, complete, slot.stateChanged);
        if (!slot.write)
            ReadRowPostings(slot.record, slot.postings);
    };
    // Brings what the readers look through up to date, so that they only look: the indexes a
    // change marked, the kept account cells of a changed account row, and the rows' storage,
    // which must be the table's own, or writing a row back would move it under the readers.
    const auto prepare = [&] {
        PrepareConcurrentReading();
        FillAccountCellCache();
        table->RigheInPlace().Detach();
    };
    prepare();
    RecheckReaders readers(workers, batches, ring, [&](int b, int place) {
        const int end = std::min(count, (b + 1) * batchRows);
        for (int i = b * batchRows; i < end; ++i)
            readRow(i, place);
    });
    if (readers.Count() == 0)
        return false;

    // Stopped, and whether events may have run since (a notice shown, progress published).
    bool paused = false;
    bool eventsRan = false;
    const auto pause = [&] {
        if (!paused) {
            readers.Pause();
            paused = true;
        }
    };
    m_beforeSharedWrite = pause;
    MsgMgr *messages = ToolMgr::GetMsgMgr();
    QMetaObject::Connection noticeGuard;
    if (messages) {
        noticeGuard = connect(messages, &MsgMgr::MessageAdded, this, [&] {
            pause();
            eventsRan = eventsRan || (messages->IsMsgDisplay() && !messages->IsLogMode());
        });
    }
    WaitTool *tool = WaitTool::Instance();
    QMetaObject::Connection progressGuard;
    // The progress service publishes (and its listener lets events run) only once its interval
    // has passed since it last published: a step before that needs no stop of the readers.
    // Until a publication is seen here, every step may publish.
    bool publicationSeen = false;
    qint64 publishedAt = 0;
    if (tool) {
        progressGuard = connect(tool, &WaitTool::stateChanged, this, [&] {
            eventsRan = true;
            publicationSeen = true;
            publishedAt = tool->TimeElapsed();
        });
    }
    const auto mayPublish = [&] {
        // A margin for the time the listeners took after the publication.
        constexpr int Margin = 10;
        return !publicationSeen ||
               tool->TimeElapsed() - publishedAt >= WaitTool::UpdateIntervalMs - Margin;
    };
    // Rows of the batch being posted that must be read again before their posting.
    int rereadFrom = count;
    int rereadEnd = count;
    // After row i (before row i + 1) the readers go on, reading again what events may have
    // changed.
    const auto resume = [&](int next) {
        if (!paused)
            return;
        if (eventsRan) {
            const int b = next / batchRows;
            const bool batchStart = next % batchRows == 0;
            readers.Forget(batchStart ? b : b + 1);
            rereadFrom = batchStart ? count : next;
            rereadEnd = batchStart ? count : std::min(count, (b + 1) * batchRows);
            eventsRan = false;
        }
        prepare();
        readers.Resume();
        paused = false;
    };

    // The place of the batch being posted.
    int place = 0;
    for (int i = 0; i < count && goOn; ++i) {
        if (i % waveRows == 0) {
            // Told before the rows, as it was before each row: a cancel leaves them unread.
            const int step = std::min(waveRows, count - i);
            if (tool && mayPublish())
                pause();
            if (tool && !tool->Step(step)) {
                goOn = false;
                break;
            }
            resume(i);
        }
        if (i % batchRows == 0)
            place = readers.Need(i / batchRows);
        if (i >= rereadFrom && i < rereadEnd)
            readRow(i, place);
        RecheckedRow &slot = slotOf(i, place);
        if (slot.absent) {
            // Nothing: the handler finds no row either.
        } else if (slot.write) {
            // A row that changes is done again here, by the handler: its new cells would
            // otherwise stay in a worker's memory, which the system gets back only once all
            // of it is free (a first recheck of a large book held 70 MB more that way). A
            // batch read apart may still be read by the worker that took it: the row is
            // written once that worker is done.
            if (place == ring)
                pause();
            TransactionRowChanged(true, i, WholeRow);
        } else {
            PostTransactionRowMessages(table, slot.record);
            if (!slot.record.ignored) {
                m_datiBase.DeveRicalcolareTotali = true;
                PostReadTransactionAmounts(slot.record, slot.postings);
            }
        }
        resume(i + 1);
    }
    pause();
    m_beforeSharedWrite = nullptr;
    disconnect(noticeGuard);
    disconnect(progressGuard);
    return true;
}
