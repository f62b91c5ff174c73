#pragma once

#include <QString>
#include <QtGlobal>

#include <atomic>

// Injected failures of the raw file calls, for the tests of saving and reading under faults.
//
// The file stream (TipoFile) and the atomic writer (FileAtomico) ask the installed hook before
// each raw call whether it is to fail. Nothing is installed in the program: no setting, variable
// or switch installs one, only test code calling ImpostaGuastiFile. Unused, the seam costs one
// relaxed load of a pointer per call and nothing else.
namespace kiv {

// The raw steps a failure can be injected into.
enum class PassoFile
{
    AperturaLettura,          // the file is opened for reading only
    AperturaScrittura,        // the file, or a temporary beside it, is opened or created to write
    Scrittura,                // one write of the file stream
    Svuotamento,              // the stream's buffer goes to the system (fflush, fclose)
    Sincronizzazione,         // fsync of the file
    Conferma,                 // rename of the temporary file over the target
    SincronizzazioneCartella, // fsync of the target's folder
    Lettura,                  // one read of the file stream
    Collegamento,             // a second name (hard link) made for a file
    BloccoScrittura           // the writing lock asked for on a file just opened (failed: held)
};

class GuastiFile
{
public:
    virtual ~GuastiFile() = default;
    // 0 lets the call go through; any other value is the errno it fails with. `posizione` is
    // the stream position of a read or write (-1 for the other steps) and `quanti` the bytes
    // asked for: lowering it with a failure makes the call move that many bytes first, as a
    // read stopping before a bad sector or a write filling the disk does.
    virtual int Guasto(PassoFile passo, const QString &nome, qint64 posizione, qint64 &quanti) = 0;
};

namespace detail {
extern std::atomic<GuastiFile *> guastiFile;
}

// The installed hook; null outside tests.
inline GuastiFile *GuastiFileAttivi()
{
    return detail::guastiFile.load(std::memory_order_relaxed);
}

// Installs the hook (null removes it) and returns the one it replaces. The hook is not owned.
GuastiFile *ImpostaGuastiFile(GuastiFile *guasti);

// The errno a step without position fails with; 0 when no hook is installed or it lets it pass.
inline int GuastoFile(PassoFile passo, const QString &nome)
{
    GuastiFile *guasti = GuastiFileAttivi();
    if (guasti == nullptr)
        return 0;
    qint64 quanti = 0;
    return guasti->Guasto(passo, nome, -1, quanti);
}

} // namespace kiv
