#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Workers reading the batches of rows in order, ahead of the calling thread by at most a ring of
// places for batches. Batch b is read by read(b, place) into one of the ring places 0 to ring - 1
// or, by the calling thread, into the spare place ring. The calling thread asks for the batches
// in order with Need. A batch no worker took yet it reads itself, into the ring. A batch a worker
// is still reading it does not read a second time while there is other work: it reads the next
// batch nobody took, into that batch's own place, as a worker would. Only when there is nothing
// left to take does it wait, a moment at most (a worker the system stopped in the middle may hold
// its batch for long), and then read the batch apart, into the spare place, the worker's reading
// going unused. With every core busy, a batch read twice is a batch of the rest read late.
class RecheckReaders
{
public:
    // About the time the calling thread takes to read a batch of rows itself: waiting longer
    // for a stopped worker would cost more than reading its batch again.
    static constexpr std::chrono::microseconds LongestWait{500};

    // Paused, the workers start reading at the first Resume.
    RecheckReaders(int workers, int batches, int ring, std::function<void(int, int)> read,
                   bool paused = false, std::chrono::microseconds longestWait = LongestWait)
        : m_read(std::move(read)), m_batches(batches), m_ring(ring), m_longestWait(longestWait),
          m_done(size_t(ring), -1), m_busy(size_t(ring), false), m_paused(paused)
    {
        try {
            for (int w = 0; w < workers; ++w)
                m_threads.emplace_back([this] { Work(); });
        } catch (const std::system_error &) {
            // Out of threads: the workers started read ahead, or the caller reads alone.
        }
    }
    ~RecheckReaders()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    RecheckReaders(const RecheckReaders &) = delete;
    RecheckReaders &operator=(const RecheckReaders &) = delete;

    [[nodiscard]] int Count() const { return int(m_threads.size()); }
    // Batches the calling thread read apart, while a worker read them as well.
    [[nodiscard]] int ReadApart() const { return m_apart; }

    // The place where batch b is read when this returns (what its reader wrote is seen here);
    // the batches before it are no longer used, and their places may be read into.
    int Need(int b)
    {
        std::unique_lock<std::mutex> lock = LockSpinning();
        if (m_posting != b) {
            // One more place in the ring: one worker can read into it.
            m_posting = b;
            m_wake.notify_one();
        }
        const int place = b % m_ring;
        // Set once there is nothing else to do but wait.
        std::chrono::steady_clock::time_point deadline{};
        for (;;) {
            if (m_done[size_t(place)] == b)
                return place;
            if (b >= m_next) {
                m_next = b + 1;
                // Its place may still be written by a worker late with an older batch.
                if (!m_busy[size_t(place)]) {
                    ReadInto(lock, b, place);
                    return place;
                }
                break;
            }
            if (TakeNext(lock))
                continue;
            // Waited for spinning, not sleeping, as the lock is taken.
            const auto now = std::chrono::steady_clock::now();
            if (deadline == std::chrono::steady_clock::time_point{})
                deadline = now + m_longestWait;
            else if (now >= deadline)
                break;
            lock.unlock();
            std::this_thread::yield();
            lock = LockSpinning();
        }
        ++m_apart;
        lock.unlock();
        m_read(b, m_ring);
        return m_ring;
    }
    // No worker reads from here until Resume; the batches being read are finished first.
    void Pause()
    {
        std::unique_lock<std::mutex> lock = LockSpinning();
        m_paused = true;
        // The batches being read end within moments, unless the system stopped their worker.
        for (int tries = 0; tries < 2000 && m_reading > 0; ++tries) {
            lock.unlock();
            std::this_thread::yield();
            lock = LockSpinning();
        }
        m_finished.wait(lock, [this] { return m_reading == 0; });
    }
    // The batches from b on are to be read again. Only while paused.
    void Forget(int b)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_next = std::min(m_next, b);
        for (int &done : m_done) {
            if (done >= b)
                done = -1;
        }
    }
    void Resume()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_paused = false;
        }
        m_wake.notify_all();
    }

private:
    // The calling thread would rather spin a little than sleep: on a busy system a thread that
    // sleeps waits long for a core again, and the workers hold the lock only for moments.
    std::unique_lock<std::mutex> LockSpinning()
    {
        for (int tries = 0; tries < 2000; ++tries) {
            if (m_mutex.try_lock())
                return std::unique_lock<std::mutex>(m_mutex, std::adopt_lock);
            std::this_thread::yield();
        }
        return std::unique_lock<std::mutex>(m_mutex);
    }
    // Whether a worker could take the next batch now.
    [[nodiscard]] bool NextFree() const
    {
        return !m_paused && m_next < m_batches && m_next < m_posting + m_ring &&
               !m_busy[size_t(m_next % m_ring)];
    }
    // Reads batch b into its place on this thread, as a worker would; the lock is held before
    // and after, not while reading.
    void ReadInto(std::unique_lock<std::mutex> &lock, int b, int place)
    {
        m_busy[size_t(place)] = true;
        m_done[size_t(place)] = -1;
        lock.unlock();
        m_read(b, place);
        lock = LockSpinning();
        m_busy[size_t(place)] = false;
        m_done[size_t(place)] = b;
    }
    // The calling thread takes the next batch as a worker would, if one is free.
    bool TakeNext(std::unique_lock<std::mutex> &lock)
    {
        if (!NextFree())
            return false;
        const int b = m_next++;
        ReadInto(lock, b, b % m_ring);
        return true;
    }
    void Work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stop || NextFree(); });
            if (m_stop)
                return;
            const int b = m_next++;
            const int place = b % m_ring;
            m_busy[size_t(place)] = true;
            m_done[size_t(place)] = -1;
            ++m_reading;
            lock.unlock();
            m_read(b, place);
            lock.lock();
            --m_reading;
            m_busy[size_t(place)] = false;
            m_done[size_t(place)] = b;
            m_finished.notify_all();
        }
    }

    const std::function<void(int, int)> m_read;
    const int m_batches;
    const int m_ring;
    const std::chrono::microseconds m_longestWait;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    // The next batch to be read, the batch the calling thread posts, the batches being read by
    // workers; per place in the ring the batch read into it (-1: none) and whether a thread
    // writes it.
    int m_next = 0;
    int m_posting = 0;
    int m_reading = 0;
    int m_apart = 0;
    std::vector<int> m_done;
    std::vector<bool> m_busy;
    bool m_paused;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
