/*
 * Moves the closing of files onto one detached thread. RimuoviNome opens the file, unlinks its
 * name and passes the descriptor to ChiudiSulLavoratore, which queues it; Lavora closes
 * descriptors in order of arrival. The counters consegnati and chiusi, guarded by the same mutex
 * as the queue, tell AttendiChiusure when its files are done.
 */
#include "rilasciofile.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One worker for the whole program, started at the first file handed over. Its state is never
// destroyed: the thread may still wait on it while static objects go at the program's end.
struct Chiusure
{
    std::mutex mutex;
    std::condition_variable arrivo;
    std::condition_variable fatto;
    std::deque<int> coda;
    long consegnati = 0;
    long chiusi = 0;
    bool avviato = false;

    void Lavora()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            arrivo.wait(lock, [this] { return !coda.empty(); });
            const int descrittore = coda.front();
            coda.pop_front();
            // The close may take long, so it runs unlocked and callers can go on queueing; chiusi
            // rises only once it has returned.
            lock.unlock();
            ::close(descrittore);
            lock.lock();
            ++chiusi;
            fatto.notify_all();
        }
    }
};

Chiusure &Stato()
{
    static Chiusure *const stato = new Chiusure;
    return *stato;
}

} // namespace

namespace kiv {

int TieniFile(const QByteArray &nome)
{
    struct stat info;
    if (::lstat(nome.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1)
        return -1;
    // The name may have changed since lstat, so the flags again refuse a link and avoid waiting on
    // a FIFO.
    return ::open(nome.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
}

void ChiudiSulLavoratore(int descrittore)
{
    if (descrittore < 0)
        return;
    Chiusure &stato = Stato();
    {
        std::lock_guard<std::mutex> lock(stato.mutex);
        if (!stato.avviato) {
            // A failed start leaves avviato false, so the next file handed over tries again.
            try {
                std::thread([&stato] { stato.Lavora(); }).detach();
                stato.avviato = true;
            } catch (const std::system_error &) {
            }
        }
        if (stato.avviato) {
            stato.coda.push_back(descrittore);
            ++stato.consegnati;
            stato.arrivo.notify_one();
            return;
        }
    }
    ::close(descrittore);
}

bool RimuoviNome(const QByteArray &nome)
{
    const int tenuto = TieniFile(nome);
    const bool rimosso = ::unlink(nome.constData()) == 0;
    // Saved at once, because handing over the descriptor makes calls that may overwrite errno.
    const int codice = errno;
    ChiudiSulLavoratore(tenuto);
    errno = rimosso ? 0 : codice;
    return rimosso;
}

void AttendiChiusure()
{
    Chiusure &stato = Stato();
    std::unique_lock<std::mutex> lock(stato.mutex);
    // A snapshot: with 5 handed over and 3 closed it waits for 5, and a sixth file queued
    // meanwhile does not prolong the wait.
    const long attesi = stato.consegnati;
    stato.fatto.wait(lock, [&] { return stato.chiusi >= attesi; });
}

int ChiusureSulLavoratore()
{
    Chiusure &stato = Stato();
    std::lock_guard<std::mutex> lock(stato.mutex);
    return static_cast<int>(stato.chiusi);
}

} // namespace kiv
