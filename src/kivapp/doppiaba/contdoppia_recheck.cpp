#include "contdoppia.h"

#include "appglobals.h"
#include "contdoppia_totalsbatch.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "lavoroinparti.h"
#include "listarighe.h"
#include "msgmgr.h"
#include "recheckreaders.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"
#include "waittool.h"

#include <QThread>

#include <algorithm>
#include <vector>


// ---- Transactions of a recheck on worker threads ----------------------------------------------
//
// Completing a transaction row (its lock cells, VAT and side amounts), reading it and finding the
// cells its stored form lacks only read the book; reporting its messages, writing it back and
// posting it change the book. So worker threads complete and read the rows, in batches, ahead of
// the calling thread, each into a row of its own; the calling thread takes the rows in table
// order and does with each what the rows' handler does after reading it, reading a batch itself
// when no worker has taken it yet (or, while a worker still reads the batch it needs, the next
// one nobody took). The book ends as the handler leaves it row by row, cell for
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
// The rows read ahead are read again whenever progress is published (every 80 ms, as events may
// then run): with the posting thread reading too, 1,024 rows keep the workers busy and cost a
// tenth of what 4,096 did each time (100,000 rows: about 101,000 reads instead of 109,000).
int g_recheckAhead = 1024;
// Below zero: as many as the cores allow, up to the few that keep up with the calling thread.
int g_recheckWorkers = -1;
// Posting, writing and reporting a row take about half as long as reading it: more workers
// than this only wait for the calling thread.
constexpr int kRecheckMostWorkers = 4;


int RecheckWorkerCount(int transactions)
{
    if (transactions < g_recheckFrom || g_recheckWorkers == 0)
        return 0;
    if (g_recheckWorkers > 0)
        return g_recheckWorkers;
    // One worker per core besides the calling thread's: on two cores the one worker reads
    // while the calling thread posts (100,000 rows in 142 ms instead of 245 alone); a second
    // worker there took turns with the calling thread and gained nothing.
    const int cores = kiv::UsableProcessors();
    return std::min(kRecheckMostWorkers, cores - 1);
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

// Asks for the parts of a row read that its posting looks at.
void PrefetchRead(const RecheckedRow &slot)
{
#if defined(__GNUC__)
    const auto bytes = [](const void *from, size_t size) {
        const char *at = static_cast<const char *>(from);
        for (size_t k = 0; k < size; k += 64)
            __builtin_prefetch(at + k);
    };
    bytes(&slot.record, sizeof(slot.record));
    bytes(&slot.postings, sizeof(slot.postings));
    __builtin_prefetch(&slot.absent);
#else
    Q_UNUSED(slot)
#endif
}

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
    m_recheckWorkersLastUsed = 0;
    const int count = table->GetRowCount();
    const int workers = RecheckWorkerCount(count);
    if (workers <= 0)
        return false;
    m_recheckWorkersLastUsed = workers;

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
        // The rows ahead are asked for within this batch only: a row of another batch may be
        // written back by the posting thread meanwhile.
        const int batchEnd = std::min(rows.GetCount(), (i / batchRows + 1) * batchRows);
        if (i + 4 < batchEnd)
            rows.At(i + 4).CampiValori().PrefetchMappa();
        if (i + 3 < batchEnd)
            rows.At(i + 3).CampiValori().PrefetchVettore();
        if (i + 2 < batchEnd)
            rows.At(i + 2).CampiValori().PrefetchVoci();
        if (i + 1 < batchEnd)
            rows.At(i + 1).CampiValori().PrefetchTesti();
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
    // Paused until the first step of progress is told, which may let events run: nothing read
    // before it would be used.
    RecheckReaders readers(
        workers, batches, ring,
        [&](int b, int place) {
            const int end = std::min(count, (b + 1) * batchRows);
            for (int i = b * batchRows; i < end; ++i)
                readRow(i, place);
        },
        true);
    if (readers.Count() == 0)
        return false;

    // Stopped, and whether events may have run since (a notice shown, progress published).
    bool paused = true;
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
        // The next row of the batch was written by the thread that read it: asked for now,
        // it has come over by the time this one is posted.
        if ((i + 1) % batchRows != 0)
            PrefetchRead(slotOf(i + 1, place));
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
