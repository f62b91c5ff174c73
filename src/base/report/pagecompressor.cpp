/*
 * Turns submitted contents into zlib streams on worker threads and hands them back in submission
 * order. With workers, a job sits in two queues: the workers' queue, guarded by the mutex, and the
 * submitted queue, which belongs to the submitting thread and needs no lock. A worker marks the
 * job done under the mutex; the submitting thread then takes it from the front and calls its
 * deliver function. The destructor delivers nothing, so DeliverAll must come first when the
 * results matter.
 */
#include "pagecompressor.h"

#include <algorithm>
#include <system_error>

namespace Report {

PageCompressor::PageCompressor(int workers, int mostWaiting) : m_limit(std::max(1, mostWaiting))
{
    // A thread the system refuses leaves fewer workers, with none the caller's own thread.
    try {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { Run(); });
    } catch (const std::system_error &) {
    }
}

PageCompressor::~PageCompressor()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
}

QByteArray PageCompressor::Compress(const QByteArray &raw)
{
    // qCompress puts the length before the zlib stream that the filter expects.
    return qCompress(raw, 6).mid(4);
}

int PageCompressor::DefaultWorkers()
{
    // An unknown core count is reported as 0 and gives -1, clamped to 0 workers; 8 cores give 7,
    // clamped to 3.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 3);
}

void PageCompressor::Submit(QByteArray raw, Deliver deliver)
{
    if (m_threads.empty()) {
        const QByteArray packed = Compress(raw);
        deliver(packed.isEmpty() ? raw : packed, !packed.isEmpty());
        return;
    }
    auto job = std::make_shared<Job>();
    job->raw = std::move(raw);
    job->deliver = std::move(deliver);
    // The ones already done go now, so that their bytes are not held longer than needed.
    while (!m_submitted.empty() && DeliverOldest(false)) {
    }
    // Room is made before the push, so the submitted queue does not grow beyond m_limit.
    while (int(m_submitted.size()) >= m_limit)
        DeliverOldest(true);
    m_submitted.push_back(job);
    m_mostWaiting = std::max(m_mostWaiting, int(m_submitted.size()));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_work.notify_one();
}

void PageCompressor::DeliverAll()
{
    while (!m_submitted.empty())
        DeliverOldest(true);
}

bool PageCompressor::DeliverOldest(bool wait)
{
    std::shared_ptr<Job> job = m_submitted.front();
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!job->done && !wait)
            return false;
        m_finished.wait(lock, [&] { return job->done; });
    }
    // Once done, no worker touches the job again, so it is read and delivered without holding the
    // mutex.
    m_submitted.pop_front();
    if (job->packed.isEmpty())
        job->deliver(job->raw, false);
    else
        job->deliver(job->packed, true);
    return true;
}

void PageCompressor::Run()
{
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_work.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            // Waking with an empty queue means stop; jobs still queued at that time are compressed
            // first.
            if (m_queue.empty())
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        QByteArray packed = Compress(job->raw);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // When compressing fails, raw stays, because it is what gets delivered.
            if (!packed.isEmpty()) {
                job->packed = std::move(packed);
                job->raw = QByteArray();
            }
            job->done = true;
        }
        m_finished.notify_all();
    }
}

} // namespace Report
