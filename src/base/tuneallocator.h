#pragma once

// How the C library's heap gives memory back. Large documents build and drop rows by the
// hundred thousand: glibc by default returns the top of the heap to the system as soon as
// 128 KiB lie free there and serves every block over 128 KiB (growing to at most 32 MiB as it
// learns) with a mapping of its own, so a report that frees a few hundred megabytes and the
// next one that needs them again pay a page fault for every page twice over. Keeping freed
// memory in the process for reuse removes that churn. On the large book, opening, rechecking
// and building cards peak where they did; a whole-accounting archive, which holds its
// hundreds of megabytes of output in pieces until written, peaks about a third higher.

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kiv {

// Call first thing in main, before any allocation worth keeping.
inline void TuneAllocator()
{
#if defined(__GLIBC__)
    // Free memory at the top of the heap stays until 1 GiB of it lies idle.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Each growth of the heap asks for 256 MiB more than needed, so a growing heap maps fresh
    // memory seldom instead of once per block.
    mallopt(M_TOP_PAD, 256 << 20);
    // Blocks up to 32 MiB (the largest this setting accepts on 64-bit) come from the heap and
    // are reused there; larger ones still get a mapping of their own, which goes back whole.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

} // namespace kiv
