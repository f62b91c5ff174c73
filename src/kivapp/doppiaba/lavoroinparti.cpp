/*
 * Runs work(0) on the calling thread and the other parts on threads, returning when all are done.
 */
#include "lavoroinparti.h"

#include <system_error>
#include <thread>
#include <vector>

namespace kiv {

void LavoroInParti(int parts, const std::function<void(int)> &work)
{
    std::vector<std::thread> threads;
    int started = 1;
    for (; started < parts; ++started) {
        try {
            threads.emplace_back(work, started);
        } catch (const std::system_error &) {
            // Leaves started at the failed part: with 4 parts failing at 2, the caller runs 0, 2
            // and 3.
            break;
        }
    }
    work(0);
    for (int part = started; part < parts; ++part)
        work(part);
    for (std::thread &thread : threads)
        thread.join();
}

} // namespace kiv
