#pragma once

// Timing helpers shared by the benchmarks: each figure is the median of several runs, so
// one run disturbed by the machine does not move it.

#include <QElapsedTimer>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <functional>

namespace bench {

inline double Median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Milliseconds of one run of work, median of runs.
inline double MedianMs(int runs, const std::function<void()> &work)
{
    QVector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return Median(ms);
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
