#include "rilasciorighe.h"

#include "listarighe.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace kiv {

namespace {

// Below this many rows freeing at once costs less than handing the list over.
constexpr int kMinRows = 16384;

class Rilascio
{
public:
    static Rilascio &Instance()
    {
        // Destroyed at the end of the program, after waiting for the lists still queued.
        static Rilascio rilascio;
        return rilascio;
    }

    ~Rilascio()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_lavoro.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    Rilascio(const Rilascio &) = delete;
    Rilascio &operator=(const Rilascio &) = delete;

    // False when no thread can be had: the caller frees the list itself.
    bool Aggiungi(ListaRighe &&rows)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread([this]() { Lavora(); });
            } catch (const std::system_error &) {
                return false;
            }
        }
        m_coda.push_back(std::move(rows));
        ++m_inAttesa;
        lock.unlock();
        m_lavoro.notify_one();
        return true;
    }

    void Attendi()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_liberate.wait(lock, [this]() { return m_inAttesa == 0; });
    }

private:
    Rilascio() = default;

    void Lavora()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_lavoro.wait(lock, [this]() { return m_stop || !m_coda.empty(); });
            if (m_coda.empty())
                return;
            ListaRighe rows = std::move(m_coda.front());
            m_coda.pop_front();
            lock.unlock();
            rows = ListaRighe();
            lock.lock();
            --m_inAttesa;
            m_liberate.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_lavoro;
    std::condition_variable m_liberate;
    std::deque<ListaRighe> m_coda;
    int m_inAttesa = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

void ReleaseRowsLater(ListaRighe &&rows)
{
    ListaRighe owned = std::move(rows);
    rows = ListaRighe();
    if (owned.GetCount() < kMinRows)
        return;
    Rilascio::Instance().Aggiungi(std::move(owned));
}

void WaitForReleasedRows()
{
    Rilascio::Instance().Attendi();
}

} // namespace kiv
