#pragma once

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <thread>

#if defined(Q_OS_LINUX)
#include <sys/mman.h>
#endif

// Per-row storage of the cards' index over every transaction row, made a few rows at a time
// when a row is first written. A card asked as soon as a large book is open writes the few
// hundred rows it shows; storage for all 100,000 rows at once cost more in fresh pages than
// the card itself. A row never written reads as a blank one.
//
// Rows of different chunks, and different rows of one chunk, may be written by several
// threads at once: the first writer of a chunk makes it, the others use that one.
//
// The chunks have their places in one region reserved for all of them. A busy account's rows
// lie all over the table, so its card asked at once makes nearly every chunk: made one by one
// from the heap, each page of them was a fault of its own (some 4,000 for 100,000 rows, 16 us
// each on a virtual machine). The region is asked for in large pages where the system offers
// them, and pages no chunk touches are never taken.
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
            Reserve();
        }
    }

    [[nodiscard]] int size() const { return m_count; }

    [[nodiscard]] const T &at(int i) const
    {
        Q_ASSERT(i >= 0 && i < m_count);
        const Chunk *chunk = m_slots[std::size_t(i / RowsPerChunk)].load(std::memory_order_acquire);
        return IsMade(chunk) ? chunk->rows[i % RowsPerChunk] : Blank();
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
        const std::size_t s = std::size_t(i / RowsPerChunk);
        std::atomic<Chunk *> &slot = m_slots[s];
        Chunk *chunk = slot.load(std::memory_order_acquire);
        if (!IsMade(chunk)) {
            Chunk *expected = nullptr;
            if (slot.compare_exchange_strong(expected, Making(), std::memory_order_acq_rel,
                                             std::memory_order_acquire)) {
                // This thread makes it; another writer of the chunk waits the moment it takes.
                chunk = m_region ? new (m_region + s * sizeof(Chunk)) Chunk : new Chunk;
                slot.store(chunk, std::memory_order_release);
            } else {
                chunk = expected;
                while (!IsMade(chunk)) {
                    std::this_thread::yield();
                    chunk = slot.load(std::memory_order_acquire);
                }
            }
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
            if (!IsMade(chunk))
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
            made += IsMade(m_slots[std::size_t(s)].load(std::memory_order_relaxed)) ? 1 : 0;
        return made;
    }
    // Whether the chunks have their places in one reserved region.
    [[nodiscard]] bool InOneRegion() const { return m_region != nullptr; }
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

    // A slot's chunk being made by another thread.
    static Chunk *Making() { return reinterpret_cast<Chunk *>(alignof(Chunk)); }
    static bool IsMade(const Chunk *chunk) { return chunk && chunk != Making(); }

    // The places of every chunk, or none: chunks then come from the heap one by one.
    void Reserve()
    {
#if defined(Q_OS_LINUX)
        const std::size_t bytes = std::size_t(m_slotCount) * sizeof(Chunk);
        // Below a large page, the heap serves as well.
        constexpr std::size_t kLargePage = std::size_t(2) << 20;
        if (bytes < kLargePage)
            return;
        void *region = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (region == MAP_FAILED)
            return;
#if defined(MADV_HUGEPAGE)
        (void)madvise(region, bytes, MADV_HUGEPAGE);
#endif
        m_region = static_cast<unsigned char *>(region);
        m_regionBytes = bytes;
#endif
    }

    void Release()
    {
        for (int s = 0; s < m_slotCount; ++s) {
            Chunk *chunk = m_slots[std::size_t(s)].load(std::memory_order_relaxed);
            if (!IsMade(chunk))
                continue;
            if (m_region)
                chunk->~Chunk();
            else
                delete chunk;
        }
#if defined(Q_OS_LINUX)
        if (m_region)
            munmap(m_region, m_regionBytes);
#endif
        m_region = nullptr;
        m_regionBytes = 0;
        m_slots.reset();
        m_slotCount = 0;
        m_count = 0;
    }

    void Swap(CardRowChunks &other)
    {
        std::swap(m_slots, other.m_slots);
        std::swap(m_count, other.m_count);
        std::swap(m_slotCount, other.m_slotCount);
        std::swap(m_region, other.m_region);
        std::swap(m_regionBytes, other.m_regionBytes);
    }

    std::unique_ptr<std::atomic<Chunk *>[]> m_slots;
    unsigned char *m_region = nullptr;
    std::size_t m_regionBytes = 0;
    int m_count = 0;
    int m_slotCount = 0;
};
