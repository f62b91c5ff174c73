#pragma once

// Timing helpers shared by the benchmarks: each figure is the median of several runs, so
// one run disturbed by the machine does not move it.

#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <ctime>
#include <functional>
#include <utility>

namespace bench {

inline double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Milliseconds of one run of work, median of runs; `before`, untimed, before each run.
inline double MedianMs(int runs, const std::function<void()> &work,
                       const std::function<void()> &before = nullptr)
{
    QVector<double> ms;
    for (int run = 0; run < runs; ++run) {
        if (before)
            before();
        QElapsedTimer timer;
        timer.start();
        work();
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(ms);
}

// This thread's processor time in milliseconds: on a machine shared with other work the wall
// clock also counts the time spent waiting for a core.
inline double CpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Median wall and processor milliseconds of runs of work.
inline std::pair<double, double> MedianWallCpu(int runs, const std::function<void()> &work,
                                                const std::function<void()> &before = nullptr)
{
    QVector<double> cpu;
    const double wall = MedianMs(
        runs,
        [&]() {
            const double start = CpuMs();
            work();
            cpu.append(CpuMs() - start);
        },
        before);
    return {wall, Median(cpu)};
}

// Kilobytes from /proc/self/status: "VmRSS" now, "VmHWM" the peak; -1 when not readable.
inline long StatusKb(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace bench
