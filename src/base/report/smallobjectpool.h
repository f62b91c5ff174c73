#pragma once

#include <QtGlobal>

#include <cstddef>

namespace Report {

// Blocks for the objects a long printout makes and frees by the hundred thousand (views and
// document nodes, a page's worth at a time): each thread keeps the blocks it frees in lists by
// size and hands them out again, instead of going to the heap twice per object. A thread keeps
// at most KeptPerSize blocks of a size and gives its lists back to the heap when it ends.
// Every block is a plain heap block, so one made on a thread may be freed on another (rows are
// made on measuring threads and freed where their chunk is). Not for arrays.
class SmallObjectPool
{
public:
    static void *Allocate(std::size_t size);
    static void Free(void *block, std::size_t size) noexcept;

    // The blocks taken from the heap so far in the program: a printout of any length takes
    // about as many as one page needs.
    static quint64 HeapBlocksTaken();
    // The blocks handed out so far: those of other threads as of their last 1024 and their
    // end, all of the calling thread's.
    static quint64 BlocksHandedOut();

    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t LargestPooled = 1024;
    static constexpr int KeptPerSize = 4096;
};

// Class-wide allocation through the pool; the size delete gets is the object's own, as the
// classes that use it have virtual destructors.
#define KIV_SMALL_OBJECT_POOL                                                                  \
    static void *operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }  \
    static void operator delete(void *block, std::size_t size) noexcept                      \
    {                                                                                          \
        SmallObjectPool::Free(block, size);                                                    \
    }

} // namespace Report
