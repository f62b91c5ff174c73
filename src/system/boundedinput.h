#pragma once

#include "systemmsg.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// Limits for the readers of outside input: files that scripts, filters and style sheets name,
// portal answers and their cache, and the XML texts documents carry. A device or a FIFO given
// as a file name would be read forever, a file of gigabytes would exhaust memory, and XML
// nested tens of thousands of levels deep overflows the stack of the DOM that reads and frees
// it. Each reader states its bound; beyond it nothing is read and the caller reports why.
namespace kiv {

// Deeper than any XML the program writes or reads (compositions, feeds, forms: a few dozen
// levels) and far below what would exhaust the stack.
constexpr int MaxXmlDepth = 256;

// What a bounded read or check found.
class InputCheck
{
public:
    enum Outcome
    {
        Ok,
        Missing,        // no such file, a folder, or it cannot be opened
        NotRegularFile, // a device, a FIFO, a socket
        TooLarge,       // more bytes than the limit
        TooLong,        // more characters than the limit
        TooDeep,        // XML elements nested deeper than the limit
        NotWellFormed,  // XML that does not parse
        ReadFailed      // the system reported an error while reading
    };

    InputCheck() = default;
    InputCheck(Outcome outcome, qint64 limit = 0, qint64 line = 0, qint64 column = 0)
        : m_outcome(outcome), m_limit(limit), m_line(line), m_column(column)
    {
    }

    [[nodiscard]] bool IsOk() const { return m_outcome == Ok; }
    [[nodiscard]] Outcome GetOutcome() const { return m_outcome; }
    // The bound that was passed (bytes, characters or levels); 0 where none applies.
    [[nodiscard]] qint64 GetLimit() const { return m_limit; }
    // Where the XML went wrong (1-based); 0 for the other outcomes.
    [[nodiscard]] qint64 GetLine() const { return m_line; }
    [[nodiscard]] qint64 GetColumn() const { return m_column; }
    // Why nothing was read, for a message about that input; empty when it was read.
    [[nodiscard]] QString GetReason() const;

private:
    Outcome m_outcome = Ok;
    qint64 m_limit = 0;
    qint64 m_line = 0;
    qint64 m_column = 0;
};

// The whole of a regular file of at most maxBytes into bytes (emptied on any refusal). The
// kind and size of the file are checked before the first byte is read, and the read itself
// stops one byte past the bound, so a file that grows while it is read is refused too.
[[nodiscard]] InputCheck ReadBoundedFile(const QString &path, qint64 maxBytes, QByteArray &bytes);

// One streaming pass over XML (no tree is built): refused when it is larger than the limit
// (bytes, or characters for a text), nests elements deeper than maxDepth or is not
// well-formed. A text that passes can be given to the DOM.
[[nodiscard]] InputCheck CheckXml(const QByteArray &bytes, qint64 maxBytes,
                                  int maxDepth = MaxXmlDepth);
[[nodiscard]] InputCheck CheckXml(const QString &text, qint64 maxCharacters,
                                  int maxDepth = MaxXmlDepth);

// The largest file the program reads whole into memory: a document, a text to import.
constexpr qint64 MaxWholeFileBytes = qint64(512) << 20;

// A size as a person reads it: MB of 1,048,576 bytes with one decimal, rounded up, so that a
// file one byte over a limit never reads as the limit itself (512 MB and one byte: "512.1").
[[nodiscard]] QString MegabyteText(qint64 bytes);

// The message that refuses a file given to be read whole before a byte of it is read: a
// folder, a device or a FIFO, or a file larger than maxBytes (with its size and the limit).
// None when the file may be read, and none for a file that does not exist: its reader says
// that it was not found. The file's name goes with the message as its extra text.
[[nodiscard]] std::optional<SystemMsg> RefusedUnread(const QString &path, qint64 maxBytes);

// The message of a refused input: "Not read: " and the reason; the input's name goes with
// it as the message's extra text.
[[nodiscard]] SystemMsg NotReadMessage(const InputCheck &check);
// The same as one text followed by ": " and the input's name, for an error a script sees.
[[nodiscard]] QString NotReadText(const InputCheck &check, const QString &name);

} // namespace kiv
