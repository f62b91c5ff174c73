#include "smallobjectpool.h"

#include <atomic>
#include <new>

namespace Report {

namespace {

constexpr int kSizes = int(SmallObjectPool::LargestPooled / SmallObjectPool::Granule);

std::atomic<quint64> g_heapBlocks{0};
std::atomic<quint64> g_handedOut{0};
constexpr int kHandedOutBatch = 1024;

struct FreeBlock
{
    FreeBlock *next;
};

// Plain data, so that it can still be read while the thread's objects are destroyed at its
// end: once closed, blocks go straight to the heap.
struct Lists
{
    FreeBlock *head[kSizes];
    int count[kSizes];
    int handedOut; // not yet added to g_handedOut
    bool open;
    bool closed;
};
thread_local Lists t_lists;

// Gives a thread's kept blocks back when the thread ends.
struct Closer
{
    bool touched = false;
    ~Closer()
    {
        Lists &lists = t_lists;
        lists.closed = true;
        g_handedOut.fetch_add(quint64(lists.handedOut), std::memory_order_relaxed);
        lists.handedOut = 0;
        for (int i = 0; i < kSizes; ++i) {
            while (FreeBlock *block = lists.head[i]) {
                lists.head[i] = block->next;
                ::operator delete(block);
            }
            lists.count[i] = 0;
        }
    }
};
thread_local Closer t_closer;

Lists *OpenLists()
{
    Lists &lists = t_lists;
    if (lists.closed)
        return nullptr;
    if (!lists.open) {
        // Touching the closer registers its destructor for this thread.
        t_closer.touched = true;
        lists.open = true;
    }
    return &lists;
}

int SizeIndex(std::size_t size)
{
    return int((size + SmallObjectPool::Granule - 1) / SmallObjectPool::Granule) - 1;
}

} // namespace

void *SmallObjectPool::Allocate(std::size_t size)
{
    if (size == 0 || size > LargestPooled)
        return ::operator new(size);
    const int index = SizeIndex(size);
    Lists *lists = OpenLists();
    if (!lists) {
        g_handedOut.fetch_add(1, std::memory_order_relaxed);
    } else {
        if (++lists->handedOut == kHandedOutBatch) {
            g_handedOut.fetch_add(kHandedOutBatch, std::memory_order_relaxed);
            lists->handedOut = 0;
        }
        if (FreeBlock *block = lists->head[index]) {
            lists->head[index] = block->next;
            --lists->count[index];
            return block;
        }
    }
    g_heapBlocks.fetch_add(1, std::memory_order_relaxed);
    // The size of the list the block may later join, whatever the object's own size.
    return ::operator new(std::size_t(index + 1) * Granule);
}

void SmallObjectPool::Free(void *block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(block);
        return;
    }
    const int index = SizeIndex(size);
    Lists *lists = OpenLists();
    if (!lists || lists->count[index] >= KeptPerSize) {
        ::operator delete(block);
        return;
    }
    auto *free = static_cast<FreeBlock *>(block);
    free->next = lists->head[index];
    lists->head[index] = free;
    ++lists->count[index];
}

quint64 SmallObjectPool::BlocksHandedOut()
{
    const Lists &lists = t_lists;
    return g_handedOut.load() + quint64(lists.handedOut);
}

quint64 SmallObjectPool::HeapBlocksTaken()
{
    return g_heapBlocks.load();
}

} // namespace Report
