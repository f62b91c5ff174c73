#pragma once

#include <QtGlobal>

#include <atomic>
#include <memory>

// Per-row storage of the cards' index over every transaction row, made a few rows at a time
// when a row is first written. A card asked as soon as a large book is open writes the few
// hundred rows it shows; storage for all 100,000 rows at once cost more in fresh pages than
// the card itself. A row never written reads as a blank one.
//
// Rows of different chunks, and different rows of one chunk, may be written by several
// threads at once: the first writer of a chunk makes it, the others use that one.
template <typename T, int RowsPerChunk = 32>
class CardRowChunks
{
    static_assert(RowsPerChunk > 0, "a chunk holds rows");

public:
    CardRowChunks() = default;
    CardRowChunks(const CardRowChunks &) = delete;
    CardRowChunks &operator=(const CardRowChunks &) = delete;
    ~CardRowChunks() { Release(); }

    // count blank rows; nothing made yet.
    void Reset(int count)
    {
        Release();
        m_count = qMax(0, count);
        m_slotCount = (m_count + RowsPerChunk - 1) / RowsPerChunk;
        if (m_slotCount > 0) {
            m_slots.reset(new std::atomic<Chunk *>[std::size_t(m_slotCount)]);
            for (int s = 0; s < m_slotCount; ++s)
                m_slots[std::size_t(s)].store(nullptr, std::memory_order_relaxed);
        }
    }

    [[nodiscard]] int size() const { return m_count; }

    [[nodiscard]] const T &at(int i) const
    {
        Q_ASSERT(i >= 0 && i < m_count);
        const Chunk *chunk = m_slots[std::size_t(i / RowsPerChunk)].load(std::memory_order_acquire);
        return chunk ? chunk->rows[i % RowsPerChunk] : Blank();
    }

    // The chunk of row i made, if it was not, by the calling thread. Memory a thread of
    // its own takes comes fresh from the system more often than the calling thread's, which
    // takes back what the last index let go: rows about to be written by threads have their
    // chunks made here first.
    void Make(int i) { (void)Write(i); }

    // The row to write, its chunk made if it was not.
    T &Write(int i)
    {
        Q_ASSERT(i >= 0 && i < m_count);
        std::atomic<Chunk *> &slot = m_slots[std::size_t(i / RowsPerChunk)];
        Chunk *chunk = slot.load(std::memory_order_acquire);
        if (!chunk) {
            auto made = std::make_unique<Chunk>();
            Chunk *expected = nullptr;
            if (slot.compare_exchange_strong(expected, made.get(), std::memory_order_acq_rel,
                                             std::memory_order_acquire))
                chunk = made.release();
            else
                chunk = expected;
        }
        return chunk->rows[i % RowsPerChunk];
    }

    // Rows [at, at + removed) give way to added blank rows; the rows after them move along.
    // Only the rows written so far are moved.
    void Replace(int at, int removed, int added)
    {
        Q_ASSERT(at >= 0 && removed >= 0 && added >= 0 && at + removed <= m_count);
        CardRowChunks moved;
        moved.Reset(m_count - removed + added);
        const int delta = added - removed;
        for (int s = 0; s < m_slotCount; ++s) {
            Chunk *chunk = m_slots[std::size_t(s)].load(std::memory_order_relaxed);
            if (!chunk)
                continue;
            const int first = s * RowsPerChunk;
            const int last = qMin(m_count, first + RowsPerChunk);
            for (int i = first; i < last; ++i) {
                if (i >= at && i < at + removed)
                    continue;
                moved.Write(i < at ? i : i + delta) = std::move(chunk->rows[i - first]);
            }
        }
        Swap(moved);
    }

    // How many chunks are made, and the bytes they hold.
    [[nodiscard]] int ChunksMade() const
    {
        int made = 0;
        for (int s = 0; s < m_slotCount; ++s)
            made += m_slots[std::size_t(s)].load(std::memory_order_relaxed) ? 1 : 0;
        return made;
    }
    static constexpr int ChunkRows = RowsPerChunk;
    static constexpr std::size_t ChunkBytes = sizeof(T) * RowsPerChunk;

private:
    struct Chunk
    {
        T rows[RowsPerChunk] = {};
    };

    static const T &Blank()
    {
        static const T blank{};
        return blank;
    }

    void Release()
    {
        for (int s = 0; s < m_slotCount; ++s)
            delete m_slots[std::size_t(s)].load(std::memory_order_relaxed);
        m_slots.reset();
        m_slotCount = 0;
        m_count = 0;
    }

    void Swap(CardRowChunks &other)
    {
        std::swap(m_slots, other.m_slots);
        std::swap(m_count, other.m_count);
        std::swap(m_slotCount, other.m_slotCount);
    }

    std::unique_ptr<std::atomic<Chunk *>[]> m_slots;
    int m_count = 0;
    int m_slotCount = 0;
};
