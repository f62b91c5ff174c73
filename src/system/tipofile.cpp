#include "tipofile.h"

#include "contcampo.h"
#include "guastifile.h"
#include "rilasciofile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The letters and digits of the random part of a name made beside another.
constexpr char kLettereNomi[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

constexpr int kBufferStream = 8192;
// A file opened for reading only is read front to back in large blocks.
constexpr int kBufferStreamLettura = 1 << 18;
constexpr qint64 kMarginBuffer = 512;
// Reads up to this many bytes go through the stream byte by byte.
constexpr size_t kLetturaBreve = 8;
// Record payloads are decoded by code that counts units in int.
constexpr qint64 kMaxUnita = INT_MAX / 2 - kMarginBuffer;
// Every byte of a text file may become one character, and a QString holds fewer than 2^30.
constexpr qint64 kMaxByteTesto = (qint64(1) << 30) - 4096;

enum class EsitoBlocco { Preso, Occupato, NonSupportato };

// The marker of a document open here covers the bytes below kByteScrittore; the writing lock is
// that one byte, far beyond the end of any file (a lock may reach past the end). A probe of the
// whole file meets both.
constexpr off_t kByteScrittore = off_t(1) << 62;

// Shared (read) locks mark "open here"; the probe asks for an exclusive one. Open-file-description
// locks, unlike classic record locks, are not released when the process closes some other
// descriptor of the same file, and they conflict between descriptors of one process too.
// lunghezza 0 reaches to the end of the file and beyond.
EsitoBlocco TentaBloccoIntervallo(int fd, bool esclusivo, off_t inizio, off_t lunghezza)
{
#ifdef F_OFD_SETLK
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = esclusivo ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = inizio;
    fl.l_len = lunghezza;
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0)
        return EsitoBlocco::Preso;
#else
    Q_UNUSED(inizio)
    Q_UNUSED(lunghezza)
    if (::flock(fd, (esclusivo ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return EsitoBlocco::Preso;
#endif
    if (errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK)
        return EsitoBlocco::Occupato;
    // A file system without locks: behave as a platform without sharing modes would.
    return EsitoBlocco::NonSupportato;
}

EsitoBlocco TentaBlocco(int fd, bool esclusivo)
{
    return TentaBloccoIntervallo(fd, esclusivo, 0, 0);
}

// Whether a lock of another open file description than fd's lies anywhere on the file.
bool AltriSu(int fd)
{
#ifdef F_OFD_GETLK
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    return ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
#else
    Q_UNUSED(fd)
    return false;
#endif
}

enum class EsitoScrittura
{
    Preso,
    Occupato,
    Sostituito,
    Rifiutato
};

// One attempt at the writing lock of nome; fd is the descriptor that holds it.
EsitoScrittura TentaScrittura(const QString &nome, const QByteArray &locale, int &fd)
{
    fd = -1;
    // A file that may not be written is no file to write, whoever holds it.
    if (kiv::GuastoFile(kiv::PassoFile::AperturaScrittura, nome) != 0)
        return EsitoScrittura::Rifiutato;
    const int d = ::open(locale.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (d < 0)
        return EsitoScrittura::Rifiutato;
    struct stat info;
    if (::fstat(d, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(d);
        return EsitoScrittura::Rifiutato;
    }
    // The moment between the open and the lock is where a holder's save can replace the file
    // under us: a test holds the call here to let that happen.
    if (kiv::GuastoFile(kiv::PassoFile::BloccoScrittura, nome) != 0) {
        ::close(d);
        return EsitoScrittura::Occupato;
    }
    const EsitoBlocco scrittore = TentaBloccoIntervallo(d, true, kByteScrittore, 1);
    if (scrittore == EsitoBlocco::Occupato) {
        ::close(d);
        return EsitoScrittura::Occupato;
    }
    if (scrittore == EsitoBlocco::Preso) {
        // The holder before us may have saved, putting a new file under the name: the lock
        // of the file it replaced protects nothing.
        struct stat ora;
        if (::stat(locale.constData(), &ora) != 0 || ora.st_dev != info.st_dev ||
            ora.st_ino != info.st_ino) {
            ::close(d);
            return EsitoScrittura::Sostituito;
        }
        // A reader's marker keeps writers out, as it always has.
        if (AltriSu(d) ||
            TentaBloccoIntervallo(d, false, 0, kByteScrittore) == EsitoBlocco::Occupato) {
            ::close(d);
            return EsitoScrittura::Occupato;
        }
    }
    fd = d;
    return EsitoScrittura::Preso;
}

QByteArray HashInizio(int fd)
{
    char bytes[4096];
    ssize_t letti = 0;
    do {
        letti = ::pread(fd, bytes, sizeof bytes, 0);
    } while (letti < 0 && errno == EINTR);
    if (letti < 0)
        return QByteArray();
    return QCryptographicHash::hash(QByteArray::fromRawData(bytes, static_cast<int>(letti)),
                                    QCryptographicHash::Sha256);
}

TipoFile::Impronta ImprontaDescrittore(int fd)
{
    TipoFile::Impronta impronta;
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return impronta;
    impronta.device = static_cast<quint64>(info.st_dev);
    impronta.inode = static_cast<quint64>(info.st_ino);
    impronta.size = static_cast<qint64>(info.st_size);
    impronta.secondi = static_cast<qint64>(info.st_mtim.tv_sec);
    impronta.nanosecondi = static_cast<qint64>(info.st_mtim.tv_nsec);
    impronta.hash = HashInizio(fd);
    return impronta;
}

QByteArray NomeLocale(const QString &nome)
{
    return QFile::encodeName(nome);
}

QString TogliSeparatoriFinali(QString dir)
{
    while (dir.length() > 1 && dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

int LunghezzaFinoAZero(const char *data, int size)
{
    const char *end = std::find(data, data + size, '\0');
    return static_cast<int>(end - data);
}

// The entries of one folder, by name, under the columns from colonna on while they last.
void ElencaVoci(const QString &dir, const QString &filter, QDir::Filters tipo, ContCampo &list,
                int &colonna)
{
    const QString d = TipoFile::NormalizzaPath(dir);
    if (d.isEmpty() || !ContCampo::IsColonnaValida(colonna))
        return;
    const QString modello = filter.isEmpty() ? QStringLiteral("*") : filter;
    // Without QDir::Hidden and QDir::System, dot files, devices, pipes, sockets and dangling
    // links stay out; the name filter ignores letter case unless told otherwise.
    const QFileInfoList voci = QDir(d).entryInfoList(QStringList{modello},
                                                     tipo | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &voce : voci) {
        if (!ContCampo::IsColonnaValida(colonna))
            return;
        list.SetString(colonna++, TipoFile::NormalizzaPath(voce.absoluteFilePath()));
    }
}

void TrovaFileIn(const QString &dir, const QString &filter, ContCampo &list, int &colonna,
                 bool sottocartelle, QSet<QString> &visitate)
{
    // A link back to a folder above would otherwise send the walk round for ever.
    const QString canonica = QFileInfo(TipoFile::NormalizzaPath(dir)).canonicalFilePath();
    if (canonica.isEmpty() || visitate.contains(canonica))
        return;
    visitate.insert(canonica);

    ElencaVoci(dir, filter, QDir::Files, list, colonna);
    if (!sottocartelle)
        return;
    ContCampo cartelle;
    TipoFile::TrovaCartelle(dir, QStringLiteral("*"), cartelle);
    const int quante = cartelle.GetMaxColonna();
    for (int i = 1; i <= quante && ContCampo::IsColonnaValida(colonna); ++i)
        TrovaFileIn(cartelle[i], filter, list, colonna, true, visitate);
}

} // namespace

TipoFile::TipoFile(const QString &nomeFile) : m_nomeFile(nomeFile) {}

TipoFile::~TipoFile()
{
    Sblocca();
    TipoFile::Chiudi();
}

bool TipoFile::Chiudi()
{
    bool ok = true;
    if (m_file != nullptr) {
        const int guasto = kiv::GuastoFile(kiv::PassoFile::Svuotamento, m_nomeFile);
        ok = std::fclose(m_file) == 0 && guasto == 0;
        if (guasto != 0)
            errno = guasto;
        m_file = nullptr;
    }
    m_guasto = false;
    m_bufferStream.reset();
    std::vector<char>().swap(m_bufferByte);
    std::vector<quint16>().swap(m_bufferUnita);
    m_dimensioneLettura = -1;
    m_posizioneLettura = -1;
    return ok;
}

void TipoFile::SegnalaErrore()
{
    if (m_file != nullptr) {
        errore = std::ferror(m_file);
        // An injected failure stands for an error the stream itself never saw.
        if (m_guasto && errore == 0)
            errore = 1;
        m_guasto = false;
        // At a mere end of file errno holds whatever an unrelated call left there.
        const int causa = errore != 0 ? errno : 0;
        if (causa != 0)
            std::fprintf(stderr, "File error: %s\n", std::strerror(causa));
        else
            std::fprintf(stderr, "File error: the file ends early or cannot be read as expected\n");
        std::clearerr(m_file);
    } else {
        errore = errno;
    }
}

bool TipoFile::Apri(int modo, bool testo)
{
    static const char *const kModi[] = {"r", "w", "a", "r+", "w+", "a+"};

    Sblocca();
    if (m_file != nullptr)
        Chiudi();

    const bool modoNoto = modo >= 0 && modo < 6;
    m_modo.clear();
    if (modoNoto)
        m_modo = QLatin1String(kModi[modo]);
    m_modo += QLatin1Char(testo ? 't' : 'b');
    if (m_nomeFile.isEmpty())
        return false;
    if (!modoNoto) {
        errno = EINVAL;
        SegnalaErrore();
        return false;
    }

    // Text and binary read the same bytes here; "e" keeps the descriptor out of child processes.
    const QByteArray modoC = QByteArray(kModi[modo]) + "be";
    const int guasto = kiv::GuastoFile(modo == 0 ? kiv::PassoFile::AperturaLettura
                                                 : kiv::PassoFile::AperturaScrittura,
                                       m_nomeFile);
    if (guasto != 0) {
        errno = guasto;
        SegnalaErrore();
        return false;
    }
    std::FILE *file = std::fopen(NomeLocale(NormalizzaPath(m_nomeFile)).constData(),
                                 modoC.constData());
    if (file == nullptr) {
        SegnalaErrore();
        return false;
    }
    // A folder opens as a stream on this platform but cannot be read or written.
    struct stat info;
    const bool stato = ::fstat(::fileno(file), &info) == 0;
    if (stato && S_ISDIR(info.st_mode)) {
        std::fclose(file);
        errno = EISDIR;
        SegnalaErrore();
        return false;
    }

    m_file = file;
    // A regular file opened for reading only: its size is taken here, once, and the position
    // is counted by the reads, so that checking a record's length against the bytes left asks
    // the system nothing.
    const bool soloLettura = modo == 0 && stato && S_ISREG(info.st_mode);
    m_dimensioneLettura = soloLettura ? static_cast<qint64>(info.st_size) : -1;
    m_posizioneLettura = soloLettura ? 0 : -1;
    const int buffer = soloLettura ? kBufferStreamLettura : kBufferStream;
    m_bufferStream.reset(new char[buffer]);
    std::setvbuf(m_file, m_bufferStream.get(), _IOFBF, buffer);
    std::vector<char>().swap(m_bufferByte);
    std::vector<quint16>().swap(m_bufferUnita);
    return true;
}

bool TipoFile::AzzeraErrore()
{
    errore = 0;
    return true;
}

bool TipoFile::SetNomeFile(const QString &nomeFile)
{
    if (m_file != nullptr)
        return false;
    m_nomeFile = nomeFile;
    return true;
}

QString TipoFile::GetNomeFile() const
{
    return NormalizzaPath(m_nomeFile);
}

bool TipoFile::Esiste() const
{
    return Esiste(m_nomeFile);
}

qint64 TipoFile::GetPosizione() const
{
    if (m_file == nullptr)
        return -1;
    if (m_posizioneLettura >= 0)
        return m_posizioneLettura;
    return ::ftello(m_file);
}

bool TipoFile::Posiziona(qint64 offset)
{
    if (m_file == nullptr)
        return false;
    const bool ok = ::fseeko(m_file, static_cast<off_t>(offset), SEEK_SET) == 0;
    if (ok && m_posizioneLettura >= 0)
        m_posizioneLettura = offset;
    return ok;
}

bool TipoFile::Blocca()
{
    if (m_file != nullptr)
        return false;
    // A second lock would leak the first descriptor and keep the file held forever.
    Sblocca();
    const QString nome = NormalizzaPath(m_nomeFile);
    if (!Esiste(nome))
        return false;

    if (kiv::GuastoFile(kiv::PassoFile::AperturaLettura, nome) != 0)
        return false;
    const int fd = ::open(NomeLocale(nome).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    if (TentaBloccoIntervallo(fd, false, 0, kByteScrittore) == EsitoBlocco::Occupato) {
        ::close(fd);
        return false;
    }
    m_blocco.reset(new BloccoFile{nome, fd, false});
    return true;
}

bool TipoFile::Sblocca()
{
    if (m_blocco) {
        if (m_blocco->descrittore >= 0)
            ::close(m_blocco->descrittore);
        m_blocco.reset();
    }
    return true;
}

bool TipoFile::BloccaScrittura(int attesaMs)
{
    if (m_file != nullptr)
        return false;
    Sblocca();
    const QString nome = NormalizzaPath(m_nomeFile);
    if (!Esiste(nome))
        return false;
    const QByteArray locale = NomeLocale(nome);
    QElapsedTimer orologio;
    orologio.start();
    int sostituzioni = 0;
    for (;;) {
        int fd = -1;
        const EsitoScrittura esito = TentaScrittura(nome, locale, fd);
        if (esito == EsitoScrittura::Preso) {
            m_blocco.reset(new BloccoFile{nome, fd, true});
            return true;
        }
        if (esito == EsitoScrittura::Rifiutato)
            return false;
        // A file just put in place is tried at once; one replaced again and again waits.
        if (esito == EsitoScrittura::Sostituito && ++sostituzioni <= 10)
            continue;
        if (orologio.elapsed() >= attesaMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool TipoFile::IsBloccatoScrittura() const
{
    return m_blocco && m_blocco->scrittura;
}

bool TipoFile::AltriTitolari() const
{
    return m_blocco && m_blocco->descrittore >= 0 && AltriSu(m_blocco->descrittore);
}

void TipoFile::PrendiBlocco(TipoFile &other)
{
    if (&other == this)
        return;
    Sblocca();
    m_blocco = std::move(other.m_blocco);
}

bool TipoFile::Impronta::operator==(const Impronta &other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           secondi == other.secondi && nanosecondi == other.nanosecondi && hash == other.hash;
}

TipoFile::Impronta TipoFile::ImprontaDi(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    if (n.isEmpty())
        return Impronta();
    const int fd = ::open(NomeLocale(n).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return Impronta();
    const Impronta impronta = ImprontaDescrittore(fd);
    ::close(fd);
    return impronta;
}

TipoFile::Impronta TipoFile::ImprontaAperta() const
{
    return m_file != nullptr ? ImprontaDescrittore(::fileno(m_file)) : Impronta();
}

TipoFile::Impronta TipoFile::ImprontaBlocco() const
{
    return m_blocco ? ImprontaDescrittore(m_blocco->descrittore) : Impronta();
}

void TipoFile::SegnalaFileChiuso()
{
    errno = EBADF;
    SegnalaErrore();
}

qint64 TipoFile::LeggiBytes(void *target, qint64 n)
{
    if (m_file == nullptr) {
        SegnalaFileChiuso();
        return 0;
    }
    const size_t letti = LeggiGrezzo(target, static_cast<size_t>(n));
    if (m_posizioneLettura >= 0)
        m_posizioneLettura += static_cast<qint64>(letti);
    // Only the end of the file may cut a value short: bytes cut off by a read error are no
    // value at all.
    if (letti == 0 || (letti < static_cast<size_t>(n) && LetturaInErrore())) {
        SegnalaErrore();
        return 0;
    }
    return static_cast<qint64>(letti);
}

bool TipoFile::ScriviBytes(const void *data, qint64 n)
{
    if (m_file == nullptr) {
        SegnalaFileChiuso();
        return false;
    }
    if (ScriviGrezzo(data, static_cast<size_t>(n)) != static_cast<size_t>(n)) {
        SegnalaErrore();
        return false;
    }
    return true;
}

bool TipoFile::LetturaInErrore() const
{
    return m_guasto || std::ferror(m_file) != 0;
}

size_t TipoFile::LeggiGrezzo(void *target, size_t n)
{
    if (kiv::GuastiFile *guasti = kiv::GuastiFileAttivi()) {
        qint64 quanti = static_cast<qint64>(n);
        const int guasto =
            guasti->Guasto(kiv::PassoFile::Lettura, m_nomeFile, ::ftello(m_file), quanti);
        if (guasto != 0) {
            size_t prima = 0;
            if (quanti > 0 && quanti < static_cast<qint64>(n))
                prima = std::fread(target, 1, static_cast<size_t>(quanti), m_file);
            errno = guasto;
            m_guasto = true;
            return prima;
        }
    }
    // One stream, one thread: the stream's lock would be taken for every field.
    if (n <= kLetturaBreve) {
        // The fields of a record head, a few bytes each and millions in a book: taken from
        // the stream's buffer byte by byte, the same bytes fread would give, without its
        // call chain.
        auto *bytes = static_cast<unsigned char *>(target);
        size_t letti = 0;
        for (; letti < n; ++letti) {
            const int c = getc_unlocked(m_file);
            if (c == EOF)
                break;
            bytes[letti] = static_cast<unsigned char>(c);
        }
        return letti;
    }
    return ::fread_unlocked(target, 1, n, m_file);
}

size_t TipoFile::ScriviGrezzo(const void *data, size_t n)
{
    if (kiv::GuastiFile *guasti = kiv::GuastiFileAttivi()) {
        qint64 quanti = static_cast<qint64>(n);
        const int guasto =
            guasti->Guasto(kiv::PassoFile::Scrittura, m_nomeFile, ::ftello(m_file), quanti);
        if (guasto != 0) {
            size_t prima = 0;
            if (quanti > 0 && quanti < static_cast<qint64>(n))
                prima = std::fwrite(data, 1, static_cast<size_t>(quanti), m_file);
            errno = guasto;
            m_guasto = true;
            return prima;
        }
    }
    return std::fwrite(data, 1, n, m_file);
}

bool TipoFile::Sincronizza()
{
    if (m_file == nullptr) {
        SegnalaFileChiuso();
        return false;
    }
    int guasto = kiv::GuastoFile(kiv::PassoFile::Svuotamento, m_nomeFile);
    if (guasto == 0 && std::fflush(m_file) != 0) {
        SegnalaErrore();
        return false;
    }
    if (guasto == 0)
        guasto = kiv::GuastoFile(kiv::PassoFile::Sincronizzazione, m_nomeFile);
    if (guasto == 0) {
        int esito = 0;
        do {
            esito = ::fsync(::fileno(m_file));
        } while (esito != 0 && errno == EINTR);
        // EINVAL and EROFS say the file cannot be synced at all (a device, a pipe): nothing
        // was lost. Any other failure may have lost bytes already handed to the system.
        if (esito != 0 && errno != EINVAL && errno != EROFS)
            guasto = errno;
    }
    if (guasto == 0)
        return true;
    errno = guasto;
    m_guasto = true;
    SegnalaErrore();
    return false;
}

bool TipoFile::LeggiByte(quint8 &target)
{
    target = 0;
    quint8 byte = 0;
    if (LeggiBytes(&byte, 1) == 0)
        return false;
    target = byte;
    return true;
}

bool TipoFile::LeggiByte(quint8 *target)
{
    if (m_file == nullptr) {
        if (target != nullptr)
            *target = 0;
        return false;
    }
    if (target == nullptr)
        return false;
    quint8 byte = 0;
    if (LeggiBytes(&byte, 1) == 0)
        return false;
    *target = byte;
    return true;
}

bool TipoFile::LeggiShort(qint16 &target)
{
    target = 0;
    quint8 b[2] = {0, 0};
    if (LeggiBytes(b, 2) == 0)
        return false;
    target = static_cast<qint16>(static_cast<quint16>(b[0] | (b[1] << 8)));
    return true;
}

bool TipoFile::LeggiLong(quint32 &target)
{
    target = 0;
    quint8 b[4] = {0, 0, 0, 0};
    if (LeggiBytes(b, 4) == 0)
        return false;
    target = static_cast<quint32>(b[0]) | (static_cast<quint32>(b[1]) << 8)
             | (static_cast<quint32>(b[2]) << 16) | (static_cast<quint32>(b[3]) << 24);
    return true;
}

bool TipoFile::LeggiLong(qint32 &target)
{
    quint32 value = 0;
    const bool ok = LeggiLong(value);
    target = static_cast<qint32>(value);
    return ok;
}

bool TipoFile::LeggiBlocco(void *buffer, qint64 n)
{
    if (n == 0)
        return true;
    if (buffer == nullptr || n < 0)
        return false;
    return LeggiBytes(buffer, n) > 0;
}

bool TipoFile::LeggiByteArray(QByteArray &array, qint64 n)
{
    array.clear();
    if (n == 0)
        return true;
    // A QByteArray cannot hold more; record lengths come from the file and may be garbage.
    if (n < 0 || n > INT_MAX - kMarginBuffer) {
        SegnalaErrore();
        return false;
    }
    const qint64 letti = LeggiInBufferByte(n);
    if (letti == 0)
        return false;
    const char *buffer = m_bufferByte.data();
    array = QByteArray(buffer, LunghezzaFinoAZero(buffer, static_cast<int>(letti)));
    return true;
}

bool TipoFile::LeggiCampi(ContCampo &campi, qint64 n, bool inverti)
{
    const qint32 ordinale = campi.ordinale;
    campi = ContCampo();
    campi.ordinale = ordinale;
    if (n == 0)
        return true;
    const quint16 *unita = LeggiUnitaCampi(n, inverti);
    if (unita == nullptr)
        return false;
    if (!campi.FromPackedArray(unita, static_cast<int>(n))) {
        SegnalaErrore();
        return false;
    }
    return true;
}

const quint16 *TipoFile::LeggiUnitaCampi(qint64 n, bool inverti)
{
    if (m_file == nullptr) {
        SegnalaFileChiuso();
        return nullptr;
    }
    // The length comes from the file: it is refused before anything is read or buffered when
    // the file cannot hold that many units.
    const qint64 rimanenti = BytesRimanenti();
    if (n <= 0 || n > kMaxUnita || (rimanenti >= 0 && 2 * n > rimanenti)) {
        SegnalaErrore();
        return nullptr;
    }
    quint16 *unita = nullptr;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (rimanenti >= 0) {
        // The file's bytes are the units of this host: read where they are decoded, without
        // the copy through the byte buffer. The length was checked against the bytes left.
        unita = BufferUnita(n);
        const qint64 letti = LeggiBytes(unita, 2 * n);
        if (letti == 0)
            return nullptr;
        if (letti < 2 * n) {
            SegnalaErrore();
            return nullptr;
        }
        unita[n] = 0;
    }
#endif
    if (unita == nullptr) {
        const qint64 letti = LeggiInBufferByte(2 * n);
        if (letti == 0)
            return nullptr;
        if (letti < 2 * n) {
            SegnalaErrore();
            return nullptr;
        }
        unita = ComponiUnita(letti, n);
    }
    if (inverti) {
        for (qint64 i = 0; i < n; ++i)
            unita[i] = static_cast<quint16>(~unita[i]);
    }
    return unita;
}

bool TipoFile::ScriviByte(const quint8 *value)
{
    if (value == nullptr)
        return true;
    return ScriviBytes(value, 1);
}

bool TipoFile::ScriviShort(qint16 value)
{
    const quint16 v = static_cast<quint16>(value);
    const quint8 b[2] = {static_cast<quint8>(v & 0xFF), static_cast<quint8>(v >> 8)};
    return ScriviBytes(b, 2);
}

bool TipoFile::ScriviLong(quint32 value)
{
    const quint8 b[4] = {static_cast<quint8>(value & 0xFF), static_cast<quint8>((value >> 8) & 0xFF),
                         static_cast<quint8>((value >> 16) & 0xFF),
                         static_cast<quint8>((value >> 24) & 0xFF)};
    return ScriviBytes(b, 4);
}

bool TipoFile::ScriviLong(qint32 value)
{
    return ScriviLong(static_cast<quint32>(value));
}

bool TipoFile::ScriviBlocco(const void *data, qint64 n)
{
    if (data == nullptr || n == 0)
        return true;
    if (n < 0)
        return false;
    return ScriviBytes(data, n);
}

bool TipoFile::ScriviUnita(const quint16 *unita, qint64 n)
{
    if (n == 0)
        return true;
    if (unita == nullptr || n < 0)
        return false;
    // Assembled in explicit byte order so the file does not depend on the host.
    constexpr qint64 kBlocco = 2048;
    quint8 bytes[kBlocco * 2];
    for (qint64 inizio = 0; inizio < n; inizio += kBlocco) {
        const qint64 quanti = std::min(kBlocco, n - inizio);
        for (qint64 i = 0; i < quanti; ++i) {
            const quint16 u = unita[inizio + i];
            bytes[2 * i] = static_cast<quint8>(u & 0xFF);
            bytes[2 * i + 1] = static_cast<quint8>(u >> 8);
        }
        if (!ScriviBytes(bytes, quanti * 2))
            return false;
    }
    return true;
}

bool TipoFile::ScriviTesto(const QString &text, bool utf8)
{
    if (text.isEmpty())
        return true;
    const QByteArray bytes = utf8 ? text.toUtf8() : text.toLatin1();
    return ScriviBytes(bytes.constData(), bytes.size());
}

char *TipoFile::BufferByte(qint64 n)
{
    n = std::max<qint64>(n, 0);
    if (n >= static_cast<qint64>(m_bufferByte.size()))
        m_bufferByte.resize(static_cast<size_t>(n + kMarginBuffer));
    return m_bufferByte.data();
}

quint16 *TipoFile::BufferUnita(qint64 n)
{
    n = std::max<qint64>(n, 0);
    if (n >= static_cast<qint64>(m_bufferUnita.size()))
        m_bufferUnita.resize(static_cast<size_t>(n + kMarginBuffer));
    return m_bufferUnita.data();
}

bool TipoFile::LeggiUnita(qint64 n)
{
    if (n == 0) {
        BufferUnita(0)[0] = 0;
        return true;
    }
    // Lengths come from the file: one the file cannot hold must not allocate gigabytes.
    const qint64 rimanenti = BytesRimanenti();
    if (n < 0 || n > kMaxUnita || (rimanenti >= 0 && rimanenti < 2 * n - 1)) {
        SegnalaErrore();
        return false;
    }
    const qint64 letti = LeggiInBufferByte(2 * n);
    if (letti == 0)
        return false;
    if (letti < 2 * n - 1) {
        SegnalaErrore();
        return false;
    }
    ComponiUnita(letti, n);
    return true;
}

quint16 *TipoFile::ComponiUnita(qint64 letti, qint64 n)
{
    quint16 *unita = BufferUnita(n);
    const auto *bytes = reinterpret_cast<const quint8 *>(m_bufferByte.data());
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The file's order is the host's: a book's payloads are tens of megabytes, copied whole
    // rather than assembled unit by unit. Bytes the file did not deliver read as 0.
    const qint64 presenti = std::min(std::max<qint64>(letti, 0), 2 * n);
    std::memcpy(unita, bytes, static_cast<size_t>(presenti));
    std::memset(reinterpret_cast<char *>(unita) + presenti, 0,
                static_cast<size_t>(2 * n - presenti));
#else
    for (qint64 i = 0; i < n; ++i) {
        const quint8 basso = 2 * i < letti ? bytes[2 * i] : 0;
        const quint8 alto = 2 * i + 1 < letti ? bytes[2 * i + 1] : 0;
        unita[i] = static_cast<quint16>(basso | (alto << 8));
    }
#endif
    unita[n] = 0;
    return unita;
}

qint64 TipoFile::BytesRimanenti() const
{
    if (m_file == nullptr)
        return -1;
    if (m_dimensioneLettura >= 0)
        return std::max<qint64>(m_dimensioneLettura - m_posizioneLettura, 0);
    struct stat info;
    if (::fstat(::fileno(m_file), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    const qint64 posizione = ::ftello(m_file);
    if (posizione < 0)
        return -1;
    return std::max<qint64>(static_cast<qint64>(info.st_size) - posizione, 0);
}

qint64 TipoFile::LeggiInBufferByte(qint64 n)
{
    if (m_file == nullptr) {
        SegnalaFileChiuso();
        return 0;
    }
    const qint64 rimanenti = BytesRimanenti();
    if (rimanenti >= 0) {
        // At the end one byte is still asked for, so the end is reported as any failed read is.
        const qint64 quanti = std::min(n, std::max<qint64>(rimanenti, 1));
        return LeggiBytes(BufferByte(quanti), quanti);
    }
    // Nothing tells how much a pipe or a device still holds: the buffer grows with what arrives.
    constexpr qint64 kPasso = 65536;
    qint64 letti = 0;
    while (letti < n) {
        const qint64 passo = std::min(kPasso, n - letti);
        char *buffer = BufferByte(letti + passo);
        const size_t arrivati = LeggiGrezzo(buffer + letti, static_cast<size_t>(passo));
        letti += static_cast<qint64>(arrivati);
        if (static_cast<qint64>(arrivati) < passo)
            break;
    }
    if (letti == 0 || (letti < n && LetturaInErrore())) {
        SegnalaErrore();
        return 0;
    }
    return letti;
}

// ---- path helpers ----

bool TipoFile::Esiste(const QString &nome)
{
    if (nome.isEmpty())
        return false;
    return QFileInfo::exists(NormalizzaPath(nome));
}

QString TipoFile::NormalizzaPath(const QString &nome)
{
    if (nome.isEmpty())
        return QString();
    // QDir::fromNativeSeparators leaves '\' alone where '/' is the native separator.
    QString result = nome;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString TipoFile::EstraiNomeFile(const QString &nome, bool senzaEstensione)
{
    const QString n = NormalizzaPath(nome);
    if (n.isEmpty())
        return QString();
    QString componente = n.mid(n.lastIndexOf(QLatin1Char('/')) + 1);
    if (senzaEstensione) {
        const int punto = componente.lastIndexOf(QLatin1Char('.'));
        if (punto >= 0)
            componente.truncate(punto);
    }
    return componente;
}

QString TipoFile::EstraiPath(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    const int separatore = n.lastIndexOf(QLatin1Char('/'));
    if (separatore < 0)
        return QString();
    if (separatore == 0)
        return QStringLiteral("/");
    QString dir = n.left(separatore);
    if (dir == QLatin1String("."))
        return QString();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString TipoFile::EstraiEstensione(const QString &nome)
{
    const QString componente = EstraiNomeFile(nome);
    const int punto = componente.indexOf(QLatin1Char('.'));
    if (punto < 0)
        return QString();
    return componente.mid(punto + 1);
}

bool TipoFile::CambiaEstensione(QString &nome, const QString &estensione)
{
    if (nome.isEmpty())
        return false;
    nome = NormalizzaPath(nome);
    const int separatore = nome.lastIndexOf(QLatin1Char('/'));
    const int punto = nome.lastIndexOf(QLatin1Char('.'));
    if (punto > separatore)
        nome = nome.left(punto + 1) + estensione;
    else
        nome += QLatin1Char('.') + estensione;
    return true;
}

QString TipoFile::AggiungiPath(const QString &nome, const QString &dir)
{
    const QString n = NormalizzaPath(nome);
    if (dir.isEmpty())
        return n;
    if (n.startsWith(QLatin1Char('/')))
        return n;
    const QString d = TogliSeparatoriFinali(NormalizzaPath(dir));
    if (n.isEmpty())
        return d;
    if (d == QLatin1String("/"))
        return d + n;
    return d + QLatin1Char('/') + n;
}

QString TipoFile::CambiaPath(const QString &nome, const QString &dir)
{
    if (dir.isEmpty())
        return NormalizzaPath(nome);
    return AggiungiPath(EstraiNomeFile(nome), dir);
}

QString TipoFile::RimuoviPath(const QString &nome, const QString &dir)
{
    const QString n = NormalizzaPath(nome);
    const QString d = TogliSeparatoriFinali(NormalizzaPath(dir));
    if (d.isEmpty() || n.length() < d.length())
        return n;
    // The folder must end at a separator of the name: "/home/u2/x" does not lie in "/home/u".
    if (QString::compare(n.left(d.length()), d, Qt::CaseInsensitive) != 0)
        return n;
    if (d != QLatin1String("/") && n.length() > d.length() && n.at(d.length()) != QLatin1Char('/'))
        return n;

    QString resto = n.mid(d.length());
    int inizio = 0;
    while (inizio < resto.length() && resto.at(inizio) == QLatin1Char('/'))
        ++inizio;
    int fine = resto.length();
    while (fine > inizio && resto.at(fine - 1) == QLatin1Char('/'))
        --fine;
    return resto.mid(inizio, fine - inizio);
}

QString TipoFile::NomeFileValido(const QString &nome)
{
    QString result = nome;
    for (QChar &c : result) {
        switch (c.unicode()) {
        case '/':
            c = QLatin1Char('-');
            break;
        case '"':
            c = QLatin1Char('\'');
            break;
        case '\\':
        case ':':
        case '*':
        case '?':
        case '<':
        case '>':
        case '|':
            c = QLatin1Char(' ');
            break;
        default:
            break;
        }
    }
    return result;
}

QString TipoFile::AbbreviaPath(const QString &path, int maxLen)
{
    if (maxLen >= 1 && maxLen <= 9)
        maxLen = 20;
    if (maxLen < 0)
        maxLen = 0;

    QString p = NormalizzaPath(path);
    // Only a leading home folder is dropped: one further inside the path is another folder.
    QString home = NormalizzaPath(QDir::homePath());
    if (!home.isEmpty() && home != QLatin1String("/")) {
        if (!home.endsWith(QLatin1Char('/')))
            home += QLatin1Char('/');
        if (p.startsWith(home))
            p.remove(0, home.length());
    }

    if (maxLen == 0 || p.length() <= maxLen)
        return p;
    const QString inizio = p.left(3);
    QString resto = p.mid(3);
    while (resto.length() > maxLen - 6) {
        const int separatore = resto.indexOf(QLatin1Char('/'));
        resto.remove(0, separatore >= 0 ? separatore + 1 : 1);
    }
    return inizio + QLatin1String("...") + resto;
}

bool TipoFile::TrovaFile(const QString &dir, const QString &filter, ContCampo &list,
                         bool sottocartelle)
{
    int colonna = list.GetMaxColonna() + 1;
    QSet<QString> visitate;
    TrovaFileIn(dir, filter, list, colonna, sottocartelle, visitate);
    return true;
}

bool TipoFile::TrovaCartelle(const QString &dir, const QString &filter, ContCampo &list)
{
    int colonna = list.GetMaxColonna() + 1;
    ElencaVoci(dir, filter, QDir::Dirs, list, colonna);
    return true;
}

QString TipoFile::DirTemporanea()
{
    // A folder only this user can enter: names made in it cannot be taken or watched by others.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!base.isEmpty()) {
        const QString dir = base + QLatin1String("/kivano/tmp");
        if (QDir().mkpath(dir)) {
            QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            return dir;
        }
    }
    return QDir::tempPath();
}

QString TipoFile::NomeFileTemporaneo(const QString &dir, const QString &prefisso)
{
    const QString cartella = dir.isEmpty() ? DirTemporanea() : dir;
    const QString inizio = prefisso.isEmpty() ? QStringLiteral("kivtemp") : prefisso;
    // Created exclusively with owner-only access and kept: removing it again would hand the
    // name to whoever creates it first.
    QTemporaryFile file(AggiungiPath(inizio + QLatin1String("XXXXXX"), cartella));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString result = NormalizzaPath(file.fileName());
    file.close();
    return result;
}

qint64 TipoFile::DimensioneFile(const QString &nome)
{
    if (nome.isEmpty())
        return 0;
    const QFileInfo info(NormalizzaPath(nome));
    return info.exists() ? info.size() : 0;
}

QString TipoFile::DataModifica(const QString &nome)
{
    if (nome.isEmpty())
        return QString();
    const QFileInfo info(NormalizzaPath(nome));
    if (!info.exists())
        return QString();
    return info.lastModified().toLocalTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

bool TipoFile::CancellaFile(const QString &nome)
{
    if (nome.isEmpty())
        return true;
    const QString n = NormalizzaPath(nome);
    const QFileInfo info(n);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(n);
}

bool TipoFile::IsFileBloccato(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    if (!Esiste(n))
        return false;
    if (!QFileInfo(n).isWritable())
        return true;
    if (kiv::GuastoFile(kiv::PassoFile::AperturaScrittura, n) != 0)
        return true;
    const int fd = ::open(NomeLocale(n).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return true;
    const bool bloccato = TentaBlocco(fd, true) == EsitoBlocco::Occupato;
    ::close(fd);
    return bloccato;
}

bool TipoFile::IsTenutoDaAltri(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    if (!Esiste(n))
        return false;
    // A descriptor for reading suffices to ask: nothing is locked or written through it.
    const int fd = ::open(NomeLocale(n).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool tenuto = false;
#ifdef F_OFD_GETLK
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    tenuto = ::fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
#else
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::flock(fd, LOCK_UN);
    else
        tenuto = errno == EWOULDBLOCK;
#endif
    ::close(fd);
    return tenuto;
}

bool TipoFile::CreaBackup(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    if (!Esiste(n))
        return true;
    if (IsFileBloccato(n))
        return false;
    return CopiaBackup(n);
}

bool TipoFile::CopiaBackup(const QString &nome)
{
    const QString n = NormalizzaPath(nome);
    if (!Esiste(n))
        return true;
    QString backup = n + QLatin1String(".bak");
    if (backup.length() > 256)
        backup = n.left(250) + QLatin1String("~.bak");
    const QByteArray origine = QFile::encodeName(n);
    const QByteArray destinazione = QFile::encodeName(backup);
    // Held open, the old backup keeps its blocks until the worker closes it: losing its name
    // costs this thread (the saving one) a rename, however large the book.
    const int vecchio = kiv::TieniFile(destinazione);
    // A second name for the file costs nothing, where a copy reads and writes every byte of a
    // large book: the save puts its new file in place by rename and never writes the old one,
    // which so stays whole under this name. The name is made beside the backup and renamed over
    // it, so the old backup stays until the new one is in its place: whenever the program
    // stops, a backup is there (at worst a spare name of the file itself beside it).
    QByteArray accanto;
    for (int tentativi = 0; tentativi < 100 && accanto.isEmpty(); ++tentativi) {
        QString nuovo = backup + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            nuovo += QLatin1Char(kLettereNomi[QRandomGenerator::global()->bounded(62)]);
        const QByteArray locale = QFile::encodeName(nuovo);
        int codice = kiv::GuastoFile(kiv::PassoFile::Collegamento, nuovo);
        if (codice == 0 && ::link(origine.constData(), locale.constData()) != 0)
            codice = errno;
        if (codice == 0)
            accanto = locale;
        else if (codice != EEXIST)
            break;
    }
    bool fatto = false;
    if (!accanto.isEmpty()) {
        const int guasto = kiv::GuastoFile(kiv::PassoFile::Conferma, backup);
        fatto = guasto == 0 && ::rename(accanto.constData(), destinazione.constData()) == 0;
        if (!fatto)
            ::unlink(accanto.constData());
    } else {
        // Where the file system has no such names, a copy.
        fatto = (!Esiste(backup) || CancellaFile(backup)) && QFile::copy(n, backup);
    }
    kiv::ChiudiSulLavoratore(vecchio);
    return fatto;
}

bool TipoFile::LeggiFileTesto(const QString &nome, QString &text, bool utf8)
{
    text.clear();
    TipoFile file(nome);
    if (!file.Apri(0, false))
        return false;

    // A text longer than a QString can hold would end the program in the middle of reading.
    if (file.BytesRimanenti() > kMaxByteTesto) {
        file.Chiudi();
        return false;
    }
    QByteArray bytes;
    char blocco[kBufferStream];
    for (;;) {
        const size_t letti = file.LeggiGrezzo(blocco, sizeof blocco);
        if (bytes.size() + static_cast<qint64>(letti) > kMaxByteTesto) {
            file.Chiudi();
            return false;
        }
        bytes.append(blocco, static_cast<int>(letti));
        if (letti < sizeof blocco)
            break;
    }
    // A read error is not the end of the text: half a file must not pass for the whole of it.
    if (std::ferror(file.m_file) != 0 || file.m_guasto) {
        file.SegnalaErrore();
        file.Chiudi();
        return false;
    }
    file.Chiudi();

    const auto *b = reinterpret_cast<const quint8 *>(bytes.constData());
    const int size = bytes.size();
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        text = QString::fromUtf8(bytes.constData() + 3,
                                 LunghezzaFinoAZero(bytes.constData() + 3, size - 3));
    } else if (size >= 2 && ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0xFF && b[1] == 0xFE))) {
        const bool bigEndian = b[0] == 0xFE;
        const int resto = size - 2;
        const int unita = (resto + 1) / 2;
        text.resize(unita);
        for (int i = 0; i < unita; ++i) {
            const quint8 primo = b[2 + 2 * i];
            const quint8 secondo = 2 + 2 * i + 1 < size ? b[2 + 2 * i + 1] : 0;
            const quint16 u = bigEndian ? static_cast<quint16>((primo << 8) | secondo)
                                        : static_cast<quint16>(primo | (secondo << 8));
            text[i] = QChar(u);
        }
    } else {
        const int lunghezza = LunghezzaFinoAZero(bytes.constData(), size);
        text = utf8 ? QString::fromUtf8(bytes.constData(), lunghezza)
                    : QString::fromLatin1(bytes.constData(), lunghezza);
    }
    return true;
}

bool TipoFile::ScriviFileTesto(const QString &nome, const QString &text, bool utf8)
{
    TipoFile file(nome);
    if (!file.Apri(4, false))
        return false;
    const bool scritto = file.ScriviTesto(text, utf8);
    const bool chiuso = file.Chiudi();
    return scritto && chiuso;
}
