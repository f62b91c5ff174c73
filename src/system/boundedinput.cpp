/*
 * Reads files and XML text within limits the caller gives, and turns a refusal into a message in
 * the program's words. ReadBoundedFile opens the path through OpenRegular, which settles kind and
 * size before a byte is read, then collects the content in pieces. The two CheckXml overloads
 * measure their input first and share one parser pass. Their result is an InputCheck, which
 * GetReason words and NotReadMessage and NotReadText wrap. RefusedUnread stands apart: it judges a
 * path by its file information alone.
 */
#include "boundedinput.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kiv {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// The file opened for reading only when it is a regular file. On Unix the kind is taken from
// the opened descriptor, opened without waiting: a name checked first and opened afterwards
// could meanwhile have become a FIFO, whose open blocks until some writer comes.
InputCheck OpenThroughQt(const QString &path, QFile &file, qint64 &size)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return InputCheck(InputCheck::Missing);
    if (!info.isFile())
        return InputCheck(InputCheck::NotRegularFile);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return InputCheck(InputCheck::Missing);
    size = info.size();
    return InputCheck();
}

InputCheck OpenRegular(const QString &path, QFile &file, qint64 &size)
{
    // The program's own resources (":/...") are no files of the system.
    if (path.startsWith(QLatin1Char(':')))
        return OpenThroughQt(path, file, size);
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    int fd = -1;
    do {
        // A signal can interrupt the open, so EINTR repeats it; any other failure, a denied
        // permission included, ends as Missing.
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return InputCheck(InputCheck::Missing);
    // Kind and size come from the descriptor, so they describe the very file that is read even if
    // the name is given to another one meanwhile.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return InputCheck(InputCheck::ReadFailed);
    }
    // A folder is no file, as for every other file call of the program.
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        return InputCheck(InputCheck::Missing);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return InputCheck(InputCheck::NotRegularFile);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // On success the QFile owns the descriptor and closes it; until then each early exit has to
    // close it itself.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return InputCheck(InputCheck::ReadFailed);
    }
    size = qint64(status.st_size);
    return InputCheck();
#else
    return OpenThroughQt(path, file, size);
#endif
}

template <typename Text>
InputCheck CheckXmlText(const Text &text, int maxDepth)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root element counts as depth 1. With maxDepth 2, "<a><b><c>" stops at c, where
            // depth becomes 3, and errors further on are not looked for.
            if (++depth > maxDepth)
                return InputCheck(InputCheck::TooDeep, maxDepth, reader.lineNumber(),
                                  reader.columnNumber());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A parse error also ends the loop, so only this test tells a broken or cut-off text from a
    // complete one.
    if (reader.hasError())
        return InputCheck(InputCheck::NotWellFormed, 0, reader.lineNumber(),
                          reader.columnNumber());
    return InputCheck();
}

} // namespace

// Rounding up keeps a file just over a limit distinguishable from it: 1048576 bytes give "1.0",
// 1048577 give 11 tenths and so "1.1".
QString MegabyteText(qint64 bytes)
{
    // Tenths of a MB, rounded up; no file comes near the size that would overflow.
    const qint64 tenths = bytes <= 0 ? 0 : (bytes * 10 + (qint64(1) << 20) - 1) >> 20;
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

// An empty or missing path is not refused here, whereas ReadBoundedFile answers Missing for it. A
// size equal to maxBytes passes.
std::optional<SystemMsg> RefusedUnread(const QString &path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return std::nullopt;
    if (info.isDir())
        return SystemMsg(SystemMsg::ERR_CARTELLA);
    if (!info.isFile())
        return SystemMsg(SystemMsg::ERR_NONFILEREGOLARE);
    if (info.size() > maxBytes) {
        SystemMsg message(SystemMsg::ERR_FILETROPPOGRANDE);
        message.AddArg(MegabyteText(info.size())).AddArg(MegabyteText(maxBytes));
        return message;
    }
    return std::nullopt;
}

// The limit's unit follows the outcome: bytes for TooLarge, characters for TooLong, nesting levels
// for TooDeep.
QString InputCheck::GetReason() const
{
    switch (m_outcome) {
    case Ok:
        return QString();
    case Missing:
        return SystemMsg(SystemMsg::ERR_FILENONTROVATO).GetText();
    case NotRegularFile:
        return SystemMsg(SystemMsg::ERR_NONFILEREGOLARE).GetText();
    case TooLarge:
        return SystemMsg(SystemMsg::ERR_TROPPOGRANDE).AddArg(QString::number(m_limit)).GetText();
    case TooLong:
        return SystemMsg(SystemMsg::ERR_TROPPOLUNGO).AddArg(QString::number(m_limit)).GetText();
    case TooDeep:
        return SystemMsg(SystemMsg::ERR_XMLTROPPOPROFONDO)
            .AddArg(QString::number(m_limit))
            .AddArg(QString::number(m_line))
            .AddArg(QString::number(m_column))
            .GetText();
    case NotWellFormed:
        return SystemMsg(SystemMsg::ERR_XMLNONVALIDO)
            .AddArg(QString::number(m_line))
            .AddArg(QString::number(m_column))
            .GetText();
    case ReadFailed:
        return SystemMsg(SystemMsg::ERR_ERRORELETTURA).GetText();
    }
    return QString();
}

InputCheck ReadBoundedFile(const QString &path, qint64 maxBytes, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return InputCheck(InputCheck::Missing);
    QFile file;
    qint64 size = 0;
    const InputCheck opened = OpenRegular(path, file, size);
    if (!opened.IsOk())
        return opened;
    if (size > maxBytes)
        return InputCheck(InputCheck::TooLarge, maxBytes);
    bytes.reserve(int(size));
    for (;;) {
        // The file may grow after it was measured, so one byte beyond the limit is asked for. With
        // maxBytes 100 and a file now at 150, the read brings 101 bytes and the result is
        // TooLarge; at exactly 100, the next read asks for 1 byte and finds the end.
        const qint64 room = maxBytes + 1 - qint64(bytes.size());
        const QByteArray chunk = file.read(qMin(kChunk, room));
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
        if (qint64(bytes.size()) > maxBytes) {
            bytes.clear();
            return InputCheck(InputCheck::TooLarge, maxBytes);
        }
    }
    // An empty chunk means either the end or a failed read; after a failure the part already read
    // is dropped.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return InputCheck(InputCheck::ReadFailed);
    }
    return InputCheck();
}

InputCheck CheckXml(const QByteArray &bytes, qint64 maxBytes, int maxDepth)
{
    if (qint64(bytes.size()) > maxBytes)
        return InputCheck(InputCheck::TooLarge, maxBytes);
    return CheckXmlText(bytes, maxDepth);
}

InputCheck CheckXml(const QString &text, qint64 maxCharacters, int maxDepth)
{
    // QString counts UTF-16 units, so a character outside the basic plane takes two of the limit.
    if (qint64(text.size()) > maxCharacters)
        return InputCheck(InputCheck::TooLong, maxCharacters);
    return CheckXmlText(text, maxDepth);
}

SystemMsg NotReadMessage(const InputCheck &check)
{
    SystemMsg message(SystemMsg::ERR_NONLETTO);
    message.AddArg(check.GetReason());
    return message;
}

QString NotReadText(const InputCheck &check, const QString &name)
{
    return NotReadMessage(check).GetText() + QLatin1String(": ") + name;
}

} // namespace kiv
