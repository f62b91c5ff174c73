#pragma once

class ListaRighe;

namespace kiv {

// A large list of rows given up (a report's journal of hundreds of thousands of rows) is freed
// on a thread of its own, so the calling thread goes on at once: freeing such a list is a
// reference count and often a block per cell, longer than many reports take to compute. A
// short list is freed at once. The rows' texts and cells shared with lists still in use are
// counted atomically, as any copy across threads is.
void ReleaseRowsLater(ListaRighe &&rows);

// Returns once every list handed over has been freed.
void WaitForReleasedRows();

} // namespace kiv
