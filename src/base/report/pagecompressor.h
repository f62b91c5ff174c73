#pragma once

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Report {

// Compresses finished page contents on worker threads while the caller lays out and paints
// the next pages. Each content is compressed alone at the same zlib level as before, so its
// bytes do not depend on the thread. The packed bytes are handed back on the thread that
// submitted them, in submission order, because only that thread may touch the PDF document.
// At most a few pages wait at a time: a submit beyond that waits for the oldest one, so a
// long document still holds about a page's worth of content.
class PageCompressor
{
public:
    // Gets the packed bytes of a submitted content, or its raw bytes again (packed false)
    // when compressing failed.
    using Deliver = std::function<void(const QByteArray &bytes, bool packed)>;

    // workers 0: each content is compressed at once on the submitting thread.
    explicit PageCompressor(int workers, int mostWaiting);
    ~PageCompressor();
    PageCompressor(const PageCompressor &) = delete;
    PageCompressor &operator=(const PageCompressor &) = delete;

    // The zlib stream (no length before it) of raw at level 6.
    static QByteArray Compress(const QByteArray &raw);
    // The workers for this machine: the cores but one, at most three, none on one core.
    static int DefaultWorkers();

    void Submit(QByteArray raw, Deliver deliver);
    // Delivers every content submitted so far.
    void DeliverAll();

    int GetWorkers() const { return int(m_threads.size()); }
    int GetWaiting() const { return int(m_submitted.size()); }
    // The most contents that waited at once since construction.
    int GetMostWaiting() const { return m_mostWaiting; }

private:
    struct Job
    {
        QByteArray raw;
        QByteArray packed;
        Deliver deliver;
        bool done = false;
    };
    void Run();
    // Delivers the oldest job, waiting for it when wait is set; false when it is not done.
    bool DeliverOldest(bool wait);

    const int m_limit;
    int m_mostWaiting = 0;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Job>> m_queue;     // not yet taken by a worker
    std::deque<std::shared_ptr<Job>> m_submitted; // not yet delivered, oldest first
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

} // namespace Report
