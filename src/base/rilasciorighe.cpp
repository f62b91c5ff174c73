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
        // Never destroyed: a journal may still be given up while the program's statics go,
        // and lists left queued at the very end are the system's to take back.
        static Rilascio *rilascio = new Rilascio;
        return *rilascio;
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
            m_lavoro.wait(lock, [this]() { return !m_coda.empty(); });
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
