#include "fileatomico.h"

#include "guastifile.h"
#include "rilasciofile.h"
#include "tipofile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray NomeLocale(const QString &nome)
{
    return QFile::encodeName(nome);
}

// Follows symbolic links as far as they go (a loop stops after 128 steps at the name given).
QString SeguiCollegamenti(const QString &nome)
{
    QFileInfo info(nome);
    int passi = 128;
    while (--passi > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return passi > 0 ? TipoFile::NormalizzaPath(info.filePath()) : nome;
}

// The target's name followed by a dot and six random letters or digits.
QString NomeAccanto(const QString &nome)
{
    static const char kLettere[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString result = nome + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        result += QLatin1Char(kLettere[QRandomGenerator::global()->bounded(62)]);
    return result;
}

// An errno of fsync that says the file or folder cannot be synced at all, so nothing was lost.
bool SenzaSincronizzazione(int codice)
{
    return codice == EINVAL || codice == EROFS || codice == ENOTSUP || codice == EOPNOTSUPP;
}

// Makes the renames in the folder of nome survive a power cut; the errno of a failed sync.
int SincronizzaCartella(const QString &nome)
{
    const int guasto = kiv::GuastoFile(kiv::PassoFile::SincronizzazioneCartella, nome);
    if (guasto != 0)
        return guasto;
    const QByteArray cartella = NomeLocale(QFileInfo(nome).absolutePath());
    const int fd = ::open(cartella.constData(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    // A folder that may be written but not listed cannot be opened to be synced: the rename
    // then stands as the system keeps it, as it did before folders were synced at all.
    if (fd < 0)
        return 0;
    int esito = 0;
    do {
        esito = ::fsync(fd);
    } while (esito != 0 && errno == EINTR);
    const int codice = esito != 0 && !SenzaSincronizzazione(errno) ? errno : 0;
    ::close(fd);
    return codice;
}

} // namespace

FileAtomico::FileAtomico(const QString &destinazione)
    : m_destinazione(SeguiCollegamenti(TipoFile::NormalizzaPath(destinazione)))
{
}

FileAtomico::~FileAtomico()
{
    Annulla();
}

bool FileAtomico::Prepara()
{
    Annulla();
    errore = 0;
    if (m_destinazione.isEmpty()) {
        errore = ENOENT;
        return false;
    }
    const QByteArray destinazione = NomeLocale(m_destinazione);
    struct stat info;
    const bool esiste = ::stat(destinazione.constData(), &info) == 0;
    if (esiste && S_ISDIR(info.st_mode)) {
        errore = EISDIR;
        return false;
    }
    // A file the user may not write is not replaced behind its permissions' back, although
    // the folder would allow the rename.
    if (esiste && ::access(destinazione.constData(), W_OK) != 0) {
        errore = errno;
        return false;
    }

    for (int tentativi = 0; tentativi < 100; ++tentativi) {
        const QString nome = NomeAccanto(m_destinazione);
        const int guasto = kiv::GuastoFile(kiv::PassoFile::AperturaScrittura, nome);
        if (guasto != 0) {
            errore = guasto;
            return false;
        }
        // Owner-only until it has the target's permissions; a new file gets the usual ones.
        const int fd =
            ::open(NomeLocale(nome).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                   esiste ? 0600 : 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            errore = errno;
            return false;
        }
        if (esiste) {
            // Only root can give a file away; anyone else keeps the file as their own.
            if (info.st_uid != ::geteuid() || info.st_gid != ::getegid())
                (void)!::fchown(fd, info.st_uid, info.st_gid);
            (void)!::fchmod(fd, info.st_mode & 07777);
        }
        ::close(fd);
        m_temporaneo = nome;
        return true;
    }
    errore = EEXIST;
    return false;
}

bool FileAtomico::Conferma()
{
    if (m_temporaneo.isEmpty()) {
        errore = EBADF;
        return false;
    }
    const QByteArray temporaneo = NomeLocale(m_temporaneo);
    const QByteArray destinazione = NomeLocale(m_destinazione);

    // The previous file under a second name, to be put back should the folder not sync. A
    // file system without hard links keeps no second name: the new file then stays.
    struct stat info;
    const bool esisteva = ::lstat(destinazione.constData(), &info) == 0;
    QByteArray precedente;
    if (esisteva) {
        for (int tentativi = 0; tentativi < 100 && precedente.isEmpty(); ++tentativi) {
            const QByteArray nome = NomeLocale(NomeAccanto(m_destinazione));
            if (::link(destinazione.constData(), nome.constData()) == 0)
                precedente = nome;
            else if (errno != EEXIST)
                break;
        }
    }

    int guasto = kiv::GuastoFile(kiv::PassoFile::Conferma, m_destinazione);
    if (guasto == 0 && ::rename(temporaneo.constData(), destinazione.constData()) != 0)
        guasto = errno;
    if (guasto != 0) {
        errore = guasto;
        if (!precedente.isEmpty())
            ::unlink(precedente.constData());
        Annulla();
        return false;
    }
    m_temporaneo.clear();

    guasto = SincronizzaCartella(m_destinazione);
    if (guasto == 0) {
        // Without a backup this was the previous file's last name: its blocks are given back
        // by a worker, not by the saving thread.
        if (!precedente.isEmpty())
            kiv::RimuoviNome(precedente);
        return true;
    }
    errore = guasto;
    if (!precedente.isEmpty())
        ::rename(precedente.constData(), destinazione.constData());
    else if (!esisteva)
        ::unlink(destinazione.constData());
    SincronizzaCartella(m_destinazione);
    return false;
}

void FileAtomico::Annulla()
{
    if (m_temporaneo.isEmpty())
        return;
    ::unlink(NomeLocale(m_temporaneo).constData());
    m_temporaneo.clear();
}
