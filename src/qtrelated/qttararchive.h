#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

struct gzFile_s;

// Read-only access to the members of a tar archive, gzip-compressed or plain (zlib's gzip
// stream reads both). Open() reads every header once and keeps an index from member name to
// header block and size; ReadEntry() then reads one member again from the start of the
// stream, so members can be read in any order and repeatedly.
//
// The archive is outside input: a member is indexed only after all of its data blocks have
// been read, so every size in the index is backed by bytes that were really there, and no
// buffer is ever sized from a header before that.
//
// Owns the file descriptor and the gzip stream; not copyable; one thread at a time.
class QtTarArchive final
{
public:
    explicit QtTarArchive(const QString &fileName);
    ~QtTarArchive();
    QtTarArchive(const QtTarArchive &) = delete;
    QtTarArchive &operator=(const QtTarArchive &) = delete;

    // Closes anything open, opens the file and reads the member index. False with
    // LastError() set when the file cannot be opened or is no readable archive.
    [[nodiscard]] bool Open();
    int EntryCount() const;
    // Member names in ascending order of their UTF-16 code units.
    QStringList EntryNames() const;
    // Empties data, then fills it with the bytes of the named member; '\' in the name counts
    // as '/'. False with LastError() set when the name is empty or unknown or the read fails.
    [[nodiscard]] bool ReadEntry(const QString &name, QByteArray &data);
    void Close();

    QString FileName() const { return m_fileName; }
    // Text of the last failure; empty until an operation fails.
    QString LastError() const { return m_lastError; }

private:
    // Position of one member: the number of its header block (blocks counted from 1 at the
    // start of the archive) and its size in bytes.
    struct EntryPos
    {
        qint32 headerBlock = 0;
        qint32 size = 0;
    };

    enum class ReadResult
    {
        Ok,
        Short, // fewer bytes than asked: the archive ends inside a block
        Error  // the stream reported an error; its text is in m_lastError
    };

    bool ReadIndex();
    ReadResult ReadBlocks(char *buffer, qint64 blockCount);
    ReadResult SkipBlocks(qint64 blockCount);
    void SetReadError(ReadResult result);
    void Rewind();

    QString m_fileName;
    QString m_lastError;
    int m_fd = -1;
    gzFile_s *m_gz = nullptr;
    QMap<QString, EntryPos> m_index;
};
