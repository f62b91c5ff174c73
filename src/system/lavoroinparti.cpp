/*
 * Spreads work over threads with the calling thread taking a share, and counts the processors a
 * caller can plan for.
 */
#include "lavoroinparti.h"

#include <QThread>

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <sched.h>
#endif

namespace kiv {

void LavoroInParti(int parts, const std::function<void(int)> &work)
{
    std::vector<std::thread> threads;
    // Ends as the first part without a thread: with 4 parts and a failed start at part 2, the
    // caller runs 0, 2 and 3, then joins part 1.
    int started = 1;
    for (; started < parts; ++started) {
        try {
            threads.emplace_back(work, started);
        } catch (const std::system_error &) {
            break;
        }
    }
    work(0);
    for (int part = started; part < parts; ++part)
        work(part);
    for (std::thread &thread : threads)
        thread.join();
}

int UsableProcessors()
{
    int cores = QThread::idealThreadCount();
#if defined(Q_OS_LINUX)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // If the call fails, Qt's count stands.
    if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        cores = std::min(cores, int(CPU_COUNT(&allowed)));
#endif
    return std::max(1, cores);
}

} // namespace kiv
