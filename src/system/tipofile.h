#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <memory>
#include <vector>

class ContCampo;

// The program's file stream and its path helpers.
//
// A TipoFile wraps one buffered C stream on a named file. Integers are read and written byte by
// byte in little-endian order whatever the host, so document files stay portable. Failures are
// reported by the boolean results and by `errore`; the diagnostic "File error" goes to stderr
// only. A failed read or write leaves the stream open with its indicators cleared, so the next
// operation is attempted normally (the record readers rely on reading zeros at the end of a file).
//
// Besides the stream, an object can hold a lock on its file (Blocca/Sblocca) that tells other
// instances of the program that the document is open here. The lock is advisory: it is an
// open-file-description lock, so it belongs to this object's own descriptor and is not dropped
// when some other descriptor of the same file is closed in this process (IsFileBloccato opens
// and closes one). Other programs that take no locks can still write the file.
//
// A document open for writing holds the writing lock besides (BloccaScrittura): one holder at a
// time, taken before the file is read and handed from the file to the one that replaces it at
// each save (PrendiBlocco), so no other writer ever reads the book between a save and the
// holder's next one. The two locks lie on different bytes of the file: markers of readers
// coexist with a writer, but a writer waits for every other holder.
//
// The static helpers accept '\' as a separator as well as '/', and every path they hand back
// uses '/'. A backslash is therefore never part of a file name for them.
//
// Owned by one owner (a document or a stack frame), not copyable, GUI thread only.
class TipoFile
{
public:
    explicit TipoFile(const QString &nomeFile = QString());
    virtual ~TipoFile();

    TipoFile(const TipoFile &) = delete;
    TipoFile &operator=(const TipoFile &) = delete;

    // Closes the file if open and frees the stream buffer and both reusable buffers. False only
    // when closing fails, which for a written file means buffered data did not reach the disk.
    virtual bool Chiudi();
    // Records the failure of the last operation in `errore`: with a file open, the stream's error
    // indicator (0 at a mere end of file), then the indicators are cleared; with no file open,
    // the C library's last error number (13 when access was denied).
    virtual void SegnalaErrore();
    // Modes: 0 "r", 1 "w", 2 "a", 3 "r+", 4 "w+", 5 "a+"; `testo` selects text rather than
    // binary, which on this platform reads the same bytes. Releases the lock and closes first.
    // An empty name fails without touching `errore`; any other failure sets it.
    [[nodiscard]] virtual bool Apri(int modo, bool testo);

    bool AzzeraErrore();
    bool SetNomeFile(const QString &nomeFile);
    QString GetNomeFile() const;
    bool Esiste() const;
    bool IsAperto() const { return m_file != nullptr; }

    qint64 GetPosizione() const;
    bool Posiziona(qint64 offset);

    // Lock of the closed file for as long as the document stays open here; a lock already held
    // is released first. False while the file is open, when it does not exist, or during the
    // moment another instance's IsFileBloccato holds the file exclusively.
    bool Blocca();
    bool Sblocca();
    // The writing lock, and the marker with it, for as long as the document stays open here; a
    // lock already held is released first. Waits up to attesaMs for holders of either lock
    // (another writer, a reader's marker) to let go. The name must still lead to the file
    // locked when the lock is got: a writer that saved meanwhile has put a new file under it,
    // and then that file is locked. False while the file is open, when it does not exist, is
    // no regular file or may not be written, or when the wait ends first. On a file system
    // without locks the descriptor is kept all the same, as Blocca does.
    bool BloccaScrittura(int attesaMs = 0);
    [[nodiscard]] bool IsBloccatoScrittura() const;
    // Whether the object holds a lock of either kind.
    [[nodiscard]] bool IsBloccato() const { return m_blocco != nullptr; }
    // Whether some other holder (another instance, another object of this process) has a lock
    // of either kind on the file this object holds locked; false without a lock.
    [[nodiscard]] bool AltriTitolari() const;
    // Takes other's lock (marker or writing lock) in place of its own, which is released;
    // other is left without one.
    void PrendiBlocco(TipoFile &other);

    // What tells one state of a file from another: device and inode (a save by rename makes a
    // new one), size, modification time to the nanosecond and a hash of the first 4096 bytes
    // (a rewrite in place that keeps size and time). Invalid for a file that does not exist.
    struct Impronta
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 secondi = 0;
        qint64 nanosecondi = 0;
        QByteArray hash;

        [[nodiscard]] bool IsValida() const { return size >= 0; }
        bool operator==(const Impronta &other) const;
        bool operator!=(const Impronta &other) const { return !(*this == other); }
    };
    [[nodiscard]] static Impronta ImprontaDi(const QString &nome);
    // Of the file open in the stream, or of the file the lock holds; invalid without either.
    [[nodiscard]] Impronta ImprontaAperta() const;
    [[nodiscard]] Impronta ImprontaBlocco() const;
    // The state of the file that the document last read or wrote, for the save to find out
    // whether another program has changed the file since (invalid: nothing known).
    void SetImprontaLetta(const Impronta &impronta) { m_improntaLetta = impronta; }
    [[nodiscard]] const Impronta &GetImprontaLetta() const { return m_improntaLetta; }

    // Typed reads. Each fails only when not a single byte could be read; a value cut short by
    // the end of the file keeps the bytes read as its low bytes, the missing ones as 0.
    bool LeggiByte(quint8 &target);
    // Leaves *target untouched when the read fails, sets it to 0 when no file is open.
    bool LeggiByte(quint8 *target);
    bool LeggiShort(qint16 &target);
    bool LeggiLong(qint32 &target);
    bool LeggiLong(quint32 &target);
    bool LeggiBlocco(void *buffer, qint64 n);
    // The bytes up to the first zero byte; bytes the file could not deliver are not included.
    // Only as many bytes as the file still holds are buffered, whatever n says.
    bool LeggiByteArray(QByteArray &array, qint64 n);
    // A record payload: n 16-bit units in the packed column-value form, each complemented
    // first when `inverti` is set, replace the contents of campi. n = 0 succeeds with campi
    // empty. A length beyond the bytes left in the file, a payload the file does not deliver
    // whole, or units that do not decode fail the read with campi empty.
    bool LeggiCampi(ContCampo &campi, qint64 n, bool inverti);
    // The n units of a payload as LeggiCampi reads them, complemented when `inverti` is set,
    // not decoded: valid until the next read; null, reported, when LeggiCampi would fail
    // before decoding. n must be above 0.
    const quint16 *LeggiUnitaCampi(qint64 n, bool inverti);

    bool ScriviByte(const quint8 *value);
    bool ScriviShort(qint16 value);
    bool ScriviLong(qint32 value);
    bool ScriviLong(quint32 value);
    bool ScriviBlocco(const void *data, qint64 n);
    bool ScriviUnita(const quint16 *unita, qint64 n);
    // UTF-8, or Latin-1 with "?" for characters outside it; no terminator.
    bool ScriviTesto(const QString &text, bool utf8);
    // Hands the buffered bytes to the system and waits until the disk holds them. False, with
    // the error recorded, when either step fails; a file that cannot be synced at all (a
    // device) counts as synced.
    [[nodiscard]] bool Sincronizza();

    // 0 or the last failure recorded by SegnalaErrore.
    int errore = 0;

    // Path helpers.
    static bool Esiste(const QString &nome);
    static QString NormalizzaPath(const QString &nome);
    static QString EstraiNomeFile(const QString &nome, bool senzaEstensione = false);
    static QString EstraiPath(const QString &nome);
    static QString EstraiEstensione(const QString &nome);
    static bool CambiaEstensione(QString &nome, const QString &estensione);
    static QString AggiungiPath(const QString &nome, const QString &dir);
    static QString CambiaPath(const QString &nome, const QString &dir);
    // The name relative to dir when it lies inside dir, compared component by component without
    // regard to case; any other name comes back whole, so an absolute path stays absolute.
    static QString RimuoviPath(const QString &nome, const QString &dir);
    static QString NomeFileValido(const QString &nome);
    static QString AbbreviaPath(const QString &path, int maxLen);

    // Append the absolute paths of the files (TrovaFile) or folders (TrovaCartelle) in dir whose
    // names match the wildcard filter ("*" when empty; letter case ignored) to list, a numbered
    // list: each takes the column after the highest one in use, and nothing is added once
    // column 32700 is taken. Hidden entries, devices, pipes and sockets are left out. Entries
    // come by name, letter case ignored; with sottocartelle, every subfolder's files follow,
    // subfolder by subfolder, those of its own subfolders included. A folder reached a second
    // time through a link is not walked again. A missing or empty dir adds nothing. Always true.
    static bool TrovaFile(const QString &dir, const QString &filter, ContCampo &list,
                          bool sottocartelle);
    static bool TrovaCartelle(const QString &dir, const QString &filter, ContCampo &list);

    // A private per-user folder for temporary files (owner-only access), created on demand.
    static QString DirTemporanea();
    // Creates a new empty file with a random name in dir (the private temporary folder when dir
    // is empty), readable by the owner only, and returns its name; empty when nothing could be
    // created. The file is left in place so no other process can take the name before the
    // caller writes it; the caller deletes it with CancellaFile.
    static QString NomeFileTemporaneo(const QString &dir, const QString &prefisso = QString());

    static qint64 DimensioneFile(const QString &nome);
    static QString DataModifica(const QString &nome);
    static bool CancellaFile(const QString &nome);
    // True when the file is not writable or another holder keeps its lock (this process's own
    // TipoFile locks included). Missing files and empty names are not locked.
    static bool IsFileBloccato(const QString &nome);
    // Whether a lock of another holder (another instance of the program, or another TipoFile
    // of this process) is on the file; unlike IsFileBloccato it says nothing of permissions.
    // Missing files are held by nobody.
    static bool IsTenutoDaAltri(const QString &nome);
    // Copies the file to its name plus ".bak" (cut to 250 characters plus "~.bak" when that
    // would pass 256). True when there is no file to keep.
    [[nodiscard]] static bool CreaBackup(const QString &nome);
    // The same copy without asking whether the file is held: for the holder of its writing
    // lock, whose own lock would make the file count as held.
    [[nodiscard]] static bool CopiaBackup(const QString &nome);

    // A byte-order mark selects UTF-8 or UTF-16 (either order); without one the bytes are UTF-8
    // when utf8 is set, else Latin-1. False when the file cannot be opened or read.
    [[nodiscard]] static bool LeggiFileTesto(const QString &nome, QString &text, bool utf8);
    [[nodiscard]] static bool ScriviFileTesto(const QString &nome, const QString &text, bool utf8);

protected:
    // Reusable read buffers for record payloads: they grow to the request plus 512 elements
    // whenever a request reaches their capacity, never shrink while open, and are freed on close.
    char *BufferByte(qint64 n);
    quint16 *BufferUnita(qint64 n);
    // Reads n little-endian 16-bit units into BufferUnita, followed by a zero unit. A last odd
    // byte is the low byte of the last unit. Fails when nothing at all could be read, and when
    // the file ends before the last unit begins (nothing is buffered for lengths the file
    // cannot hold).
    bool LeggiUnita(qint64 n);

private:
    struct BloccoFile
    {
        QString nomeFile;
        int descrittore = -1;
        bool scrittura = false;
    };

    // Reads up to n bytes; the number read, 0 after recording the failure.
    qint64 LeggiBytes(void *target, qint64 n);
    // Reads up to n bytes into BufferByte, which grows only as far as the file can fill it.
    qint64 LeggiInBufferByte(qint64 n);
    // Bytes between the position and the end of a regular file; -1 for other kinds of file.
    // For a file opened for reading only, from the size taken at opening.
    qint64 BytesRimanenti() const;
    // The 2n bytes read into BufferByte as units in BufferUnita, with a zero unit after them.
    quint16 *ComponiUnita(qint64 letti, qint64 n);
    bool ScriviBytes(const void *data, qint64 n);
    void SegnalaFileChiuso();
    // Every read and write of the stream passes here, where a test can make it fail
    // (guastifile.h); the number of bytes moved, as fread and fwrite give it.
    size_t LeggiGrezzo(void *target, size_t n);
    size_t ScriviGrezzo(const void *data, size_t n);
    // Whether the last read stopped at an error rather than at the end of the file.
    bool LetturaInErrore() const;

    QString m_nomeFile;
    QString m_modo;
    std::FILE *m_file = nullptr;
    std::unique_ptr<char[]> m_bufferStream;
    std::vector<char> m_bufferByte;
    std::vector<quint16> m_bufferUnita;
    std::unique_ptr<BloccoFile> m_blocco;
    Impronta m_improntaLetta;
    // An injected failure is pending for SegnalaErrore (the stream's own indicator is clear).
    bool m_guasto = false;
    // Size and position of a regular file opened for reading only, -1 otherwise.
    qint64 m_dimensioneLettura = -1;
    qint64 m_posizioneLettura = -1;
};
