#include "qttararchive.h"

#include <QFile>
#include <QTextCodec>

#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <limits>

namespace {

constexpr int BlockSize = 512;
// Blocks read at once while passing over member data: fewer calls into zlib for big members,
// and the result is the same as block by block because a short read fails either way.
constexpr int SkipChunkBlocks = 64;
// A member must fit in one byte array together with its allocation header.
constexpr qint64 MaxEntrySize = std::numeric_limits<int>::max() - 4096;
// GNU long names are path names; anything longer than this is no name but a broken archive,
// and refusing it keeps the name buffer small whatever the header announces.
constexpr qint64 MaxLongNameSize = 64 * 1024;

constexpr int NameOffset = 0;
constexpr int NameWidth = 100;
constexpr int SizeOffset = 124;
constexpr int SizeWidth = 12;
constexpr int TypeOffset = 156;
constexpr int MagicOffset = 257;
constexpr int PrefixOffset = 345;
constexpr int PrefixWidth = 155;

// Octal digits; blanks are skipped and a zero byte ends the field. -1 for any other
// character (GNU's base-256 form included) and for a size beyond what one member may hold.
qint64 ParseSize(const char *field)
{
    qint64 size = 0;
    for (int i = 0; i < SizeWidth; ++i) {
        const char c = field[i];
        if (c == '\0')
            break;
        if (c == ' ')
            continue;
        if (c < '0' || c > '7')
            return -1;
        size = size * 8 + (c - '0');
        if (size > MaxEntrySize)
            return -1;
    }
    return size;
}

QByteArray FieldBytes(const char *field, int width)
{
    const void *zero = std::memchr(field, '\0', static_cast<size_t>(width));
    const int length = zero ? int(static_cast<const char *>(zero) - field) : width;
    return QByteArray(field, length);
}

// The member's name as the header stores it. A POSIX ustar header may keep the leading
// folders of a long path in its prefix field; without joining them two members of the same
// base name in different folders would replace each other in the index.
QByteArray HeaderName(const char *block)
{
    const QByteArray name = FieldBytes(block + NameOffset, NameWidth);
    if (std::memcmp(block + MagicOffset, "ustar\0", 6) != 0)
        return name;
    const QByteArray prefix = FieldBytes(block + PrefixOffset, PrefixWidth);
    return prefix.isEmpty() ? name : prefix + '/' + name;
}

// Code page 850 (what the archives of DOS and Windows tools hold) unless the name starts with
// a Unicode byte-order mark.
QString DecodeName(const QByteArray &bytes)
{
    static QTextCodec *const cp850 = QTextCodec::codecForName("IBM 850");
    Q_ASSERT(cp850);
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, cp850);
    if (!codec)
        return QString::fromLatin1(bytes);
    return codec->toUnicode(bytes);
}

qint64 BlocksFor(qint64 size)
{
    return (size + BlockSize - 1) / BlockSize;
}

} // namespace

QtTarArchive::QtTarArchive(const QString &fileName) : m_fileName(fileName) {}

QtTarArchive::~QtTarArchive()
{
    Close();
    m_index.clear();
}

bool QtTarArchive::Open()
{
    Close();
    m_index.clear();

    m_fd = ::open(QFile::encodeName(m_fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        m_lastError = QStringLiteral("failed to open file '%1'").arg(m_fileName);
        return false;
    }
    const int streamFd = ::dup(m_fd);
    if (streamFd < 0) {
        m_lastError = QStringLiteral("failed to open file '%1'").arg(m_fileName);
        Close();
        return false;
    }
    m_gz = gzdopen(streamFd, "rb");
    if (!m_gz) {
        ::close(streamFd);
        m_lastError = QString::fromLatin1(zError(Z_MEM_ERROR));
        Close();
        return false;
    }

    if (ReadIndex())
        return true;
    // No half index of a broken archive: what was read so far may belong to garbage.
    const QString reason = m_lastError;
    Close();
    m_index.clear();
    m_lastError = reason;
    return false;
}

int QtTarArchive::EntryCount() const
{
    return m_index.size();
}

QStringList QtTarArchive::EntryNames() const
{
    return m_index.keys();
}

bool QtTarArchive::ReadEntry(const QString &name, QByteArray &data)
{
    data.clear();
    if (name.isEmpty()) {
        m_lastError = QStringLiteral("invalid or empty file name");
        return false;
    }
    // A name typed with Windows separators finds the member stored with '/'; a member whose
    // stored name holds '\\' (as some Windows tools write it) is found by that name first, or
    // a listed member could not be read.
    QString key = name;
    auto it = m_index.constFind(key);
    if (it == m_index.constEnd()) {
        key.replace(QLatin1Char('\\'), QLatin1Char('/'));
        it = m_index.constFind(key);
    }
    if (it == m_index.constEnd()) {
        m_lastError = QStringLiteral("entry '%1' not found in archive").arg(key);
        return false;
    }
    // The index outlives Close(); reading needs the stream.
    if (!m_gz) {
        m_lastError = QStringLiteral("archive '%1' is not open").arg(m_fileName);
        return false;
    }

    Rewind();
    ReadResult result = SkipBlocks(it->headerBlock);
    if (result == ReadResult::Ok) {
        // The index pass has read every block of this member, so the size is backed by data.
        data.reserve(it->size);
        char buffer[BlockSize * SkipChunkBlocks];
        qint64 remaining = it->size;
        while (remaining > 0) {
            const qint64 blocks = qMin<qint64>(BlocksFor(remaining), SkipChunkBlocks);
            result = ReadBlocks(buffer, blocks);
            if (result != ReadResult::Ok)
                break;
            const qint64 take = qMin<qint64>(remaining, blocks * BlockSize);
            data.append(buffer, int(take));
            remaining -= take;
        }
    }
    Rewind();
    if (result != ReadResult::Ok) {
        SetReadError(result);
        data.clear();
        return false;
    }
    return true;
}

void QtTarArchive::Close()
{
    bool failed = false;
    if (m_gz) {
        failed = gzclose(m_gz) != Z_OK;
        m_gz = nullptr;
    }
    if (m_fd >= 0) {
        failed = ::close(m_fd) != 0 || failed;
        m_fd = -1;
    }
    if (failed)
        m_lastError = QStringLiteral("failed to close file");
}

bool QtTarArchive::ReadIndex()
{
    char block[BlockSize];
    qint64 blockNumber = 0;
    QByteArray longName;
    bool haveLongName = false;
    bool ok = false;

    for (;;) {
        const ReadResult read = ReadBlocks(block, 1);
        if (read != ReadResult::Ok) {
            SetReadError(read);
            break;
        }
        ++blockNumber;
        // Header block numbers are kept in 32 bits.
        if (blockNumber > std::numeric_limits<qint32>::max()) {
            m_lastError = QStringLiteral("invalid block size");
            break;
        }
        if (block[0] == '\0') {
            ok = true;
            break;
        }

        const char type = block[TypeOffset];
        const qint64 size = ParseSize(block + SizeOffset);

        if (type == 'L') {
            // GNU long name: the name lies in the data blocks of this pseudo member and names
            // the member whose header follows.
            if (size <= 0 || size > MaxLongNameSize) {
                m_lastError = QStringLiteral("invalid long name block");
                break;
            }
            QByteArray nameBlocks(int(BlocksFor(size) * BlockSize), '\0');
            const ReadResult nameRead = ReadBlocks(nameBlocks.data(), BlocksFor(size));
            if (nameRead != ReadResult::Ok) {
                SetReadError(nameRead);
                break;
            }
            blockNumber += BlocksFor(size);
            longName = FieldBytes(nameBlocks.constData(), int(size));
            if (longName.isEmpty()) {
                m_lastError = QStringLiteral("invalid long name block");
                break;
            }
            haveLongName = true;
            continue;
        }

        // A size that cannot be read leaves no way to find the next header: pass over the
        // rest of the archive, which then ends inside a member.
        const qint64 dataBlocks = size < 0 ? std::numeric_limits<qint64>::max() : BlocksFor(size);

        if (type == '0' || type == '\0') {
            const qint64 headerBlock = blockNumber;
            const QByteArray rawName = haveLongName ? longName : HeaderName(block);
            haveLongName = false;
            longName.clear();
            const ReadResult skipped = SkipBlocks(dataBlocks);
            if (skipped != ReadResult::Ok) {
                SetReadError(skipped);
                break;
            }
            blockNumber += dataBlocks;
            // Recorded only now that its data has been seen in full.
            if (!rawName.isEmpty())
                m_index.insert(DecodeName(rawName), EntryPos{qint32(headerBlock), qint32(size)});
            continue;
        }

        if (type == '5') {
            haveLongName = false;
            longName.clear();
        }
        // Directories and every other kind (links, pax and other extended headers) are not
        // indexed; their data, if any, is passed over so it is never taken for a header. A
        // pending long name stays for the member that follows such an extra header.
        const ReadResult skipped = SkipBlocks(dataBlocks);
        if (skipped != ReadResult::Ok) {
            SetReadError(skipped);
            break;
        }
        blockNumber += dataBlocks;
    }

    Rewind();
    return ok;
}

QtTarArchive::ReadResult QtTarArchive::ReadBlocks(char *buffer, qint64 blockCount)
{
    Q_ASSERT(m_gz);
    Q_ASSERT(blockCount > 0 &&
             blockCount * BlockSize <= qMax<qint64>(MaxLongNameSize, BlockSize * SkipChunkBlocks));
    const unsigned wanted = unsigned(blockCount * BlockSize);
    const int got = gzread(m_gz, buffer, wanted);
    if (got < 0) {
        int code = Z_OK;
        m_lastError = QString::fromLocal8Bit(gzerror(m_gz, &code));
        return ReadResult::Error;
    }
    return unsigned(got) == wanted ? ReadResult::Ok : ReadResult::Short;
}

QtTarArchive::ReadResult QtTarArchive::SkipBlocks(qint64 blockCount)
{
    char buffer[BlockSize * SkipChunkBlocks];
    while (blockCount > 0) {
        const qint64 now = qMin<qint64>(blockCount, SkipChunkBlocks);
        const ReadResult result = ReadBlocks(buffer, now);
        if (result != ReadResult::Ok)
            return result;
        blockCount -= now;
    }
    return ReadResult::Ok;
}

void QtTarArchive::SetReadError(ReadResult result)
{
    // An Error has already taken zlib's own text.
    if (result == ReadResult::Short)
        m_lastError = QStringLiteral("invalid block size");
}

void QtTarArchive::Rewind()
{
    if (m_gz)
        gzrewind(m_gz);
}
