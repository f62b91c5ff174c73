#pragma once

#include <functional>

namespace kiv {

// work(part) for every part from 0 to parts - 1: part 0 on the calling thread, each other on a
// thread of its own, all done on return. A system out of threads runs the parts it could not
// start on the calling thread, so the work is never left half done.
void LavoroInParti(int parts, const std::function<void(int)> &work);

// The processors the program may run on, at least 1. The machine's count alone counts every
// processor even where the program is kept to a few of them (a container's or a virtual
// machine's share, taskset), and then more threads than processors share them for nothing.
[[nodiscard]] int UsableProcessors();

} // namespace kiv
