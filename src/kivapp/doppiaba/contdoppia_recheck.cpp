#include "contdoppia.h"

#include "kdtabdati.h"
#include "kivcartella.h"
#include "listarighe.h"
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
// cells its stored form lacks only read the book; posting it, writing it back and reporting its
// messages change the book. So the rows go in waves: the workers and this thread complete and
// read every row of a wave into a row of its own while nothing else touches the book, then this
// thread alone takes the wave's rows in table order and does with each what the rows' handler
// does after reading it. The book ends as the handler leaves it row by row, cell for cell and
// message for message. Progress is told once per wave, before it, when no worker runs.

namespace {

int g_recheckFrom = 4096;
int g_recheckBatch = 64;
int g_recheckWave = 4096;
// Below zero: one for each core but the calling thread's, which reads its share meanwhile.
int g_recheckWorkers = -1;
// As for the journal: with fewer workers handing the rows between threads costs more than the
// workers gain.
constexpr int kRecheckFewestWorkers = 3;

int RecheckWorkerCount(int transactions)
{
    if (transactions < g_recheckFrom || g_recheckWorkers == 0)
        return 0;
    if (g_recheckWorkers > 0)
        return g_recheckWorkers;
    const int workers = std::min(15, QThread::idealThreadCount() - 1);
    return workers >= kRecheckFewestWorkers ? workers : 0;
}

// One row of a wave as the workers leave it for the posting.
struct RecheckedRow
{
    TipoRiga copy;
    TipoMovDoppia record;
    // The row index was beyond the table when the wave was read.
    bool absent = false;
    bool write = false;
    bool stateChanged = false;
};

// Threads that, with the calling thread, share the batches of one wave at a time.
class RecheckCrew
{
public:
    // As many workers as the system lets start, up to workers; Count() says how many.
    explicit RecheckCrew(int workers)
    {
        try {
            for (int w = 0; w < workers; ++w)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
            // Out of threads: the workers started share the waves, or the caller reads alone.
        }
    }
    ~RecheckCrew()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    RecheckCrew(const RecheckCrew &) = delete;
    RecheckCrew &operator=(const RecheckCrew &) = delete;

    [[nodiscard]] int Count() const { return int(m_threads.size()); }

    // work(b) for every b below batches, on the workers and this thread; returns when all are
    // done. What work wrote is seen by this thread afterwards (every batch ends under the lock).
    void Run(int batches, const std::function<void(int)> &work)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_work = &work;
        m_next = 0;
        m_batches = batches;
        m_pending = batches;
        ++m_generation;
        lock.unlock();
        m_wake.notify_all();
        lock.lock();
        TakeBatches(lock);
        m_finished.wait(lock, [this] { return m_pending == 0; });
        m_work = nullptr;
    }

private:
    void TakeBatches(std::unique_lock<std::mutex> &lock)
    {
        while (m_next < m_batches) {
            const int batch = m_next++;
            const std::function<void(int)> *work = m_work;
            lock.unlock();
            (*work)(batch);
            lock.lock();
            if (--m_pending == 0)
                m_finished.notify_all();
        }
    }

    void Work()
    {
        unsigned seen = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stop || seen != m_generation; });
            if (m_stop)
                return;
            seen = m_generation;
            TakeBatches(lock);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    const std::function<void(int)> *m_work = nullptr;
    int m_next = 0;
    int m_batches = 0;
    int m_pending = 0;
    unsigned m_generation = 0;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace

void ContDoppia::SetRecheckWorkers(int fromRows, int batchRows, int workers, int waveRows)
{
    g_recheckFrom = std::max(0, fromRows);
    g_recheckBatch = std::max(1, batchRows);
    g_recheckWorkers = workers;
    g_recheckWave = std::max(1, waveRows);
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
    RecheckCrew crew(workers);
    if (crew.Count() == 0)
        return false;

    constexpr int WholeRow = -1;
    WaitTool *tool = WaitTool::Instance();
    const int waveRows = g_recheckWave;
    const int batchRows = g_recheckBatch;
    std::vector<RecheckedRow> wave(size_t(std::min(count, waveRows)));
    for (int first = 0; first < count; first += waveRows) {
        const int used = std::min(waveRows, count - first);
        // Told before the wave, as it was before each row: a cancel leaves the wave unread.
        if (tool && !tool->Step(used)) {
            goOn = false;
            return true;
        }
        // The steps of the last wave may have marked indexes or changed account rows: brought up
        // to date here, so that the readers only look at them.
        PrepareConcurrentReading();
        FillAccountCellCache();
        const ListaRighe &rows = table->GetRighe();
        const int batches = (used + batchRows - 1) / batchRows;
        crew.Run(batches, [&](int batch) {
            const int from = batch * batchRows;
            const int to = std::min(used, from + batchRows);
            for (int k = from; k < to; ++k) {
                RecheckedRow &slot = wave[size_t(k)];
                const int i = first + k;
                slot.absent = !rows.IsValidIndex(i);
                if (slot.absent)
                    continue;
                const TipoRiga &original = rows.At(i);
                slot.copy = original;
                const bool complete = original.GetProtezione() != TipoRiga::PROT_BLOCCATA;
                if (complete)
                    CompleteTransactionCopy(slot.copy, i, WholeRow);
                slot.record.Reset(i);
                ReadResetTransactionRow(i, slot.copy, slot.record);
                slot.write = CompleteStoredCells(original, slot.copy, slot.record, complete,
                                                 slot.stateChanged);
            }
        });
        for (int k = 0; k < used; ++k) {
            RecheckedRow &slot = wave[size_t(k)];
            if (slot.absent)
                continue;
            PostTransactionRowMessages(table, slot.record);
            if (slot.write)
                WriteCompletedRow(table, first + k, slot.copy, slot.stateChanged);
            if (slot.record.ignored)
                continue;
            m_datiBase.DeveRicalcolareTotali = true;
            PostTransactionAmounts(slot.record, true);
        }
    }
    return true;
}
