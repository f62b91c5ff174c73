/*
 * Turns a message into the text a user reads. GetFullText puts the result of GetLocationText
 * before the quoted extra text and the message text, so an unknown place simply adds nothing.
 * GetLocationText first settles which stored pointers are still open, then assembles title, table,
 * row and column from those parts alone. Comparison and debug output take the fields as stored,
 * without asking whether they are open.
 */
#include "msgmgrmessage.h"

#include "apptext.h"
#include "msgdocumentinfo.h"

#include <QDebug>

namespace {

// Counted from 1 for the user; widened so that the last possible row does not overflow.
QString RowText(int row)
{
    return AppText(AppText::SEGNORIGA).GetText() + QLatin1Char(' ') +
           QString::number(qint64(row) + 1);
}

QString Bracketed(const QString &location)
{
    return QLatin1Char('[') + location + QLatin1String("] ");
}

} // namespace

QString MsgMgrMessage::GetLocationText(bool withFileName) const
{
    kiv::MsgDocumentInfo *info = kiv::GetMsgDocumentInfo();
    // The only gate through which the stored pointers are used at all.
    const bool tableOpen = info && table && info->IsDataUnitOpen(table);
    const bool documentOpen = info && document && info->IsDocumentOpen(document);

    QString location;
    if (withFileName) {
        if (documentOpen) {
            location = info->GetTitle(document);
        } else if (tableOpen) {
            // An open table still leads to a title through the document that owns it when the
            // message's own document pointer is unusable.
            if (KivCartella *owner = info->GetDocumentOf(table))
                location = info->GetTitle(owner);
        }
    }

    // A column name can only be looked up through its table, so without one the column is dropped.
    if (!tableOpen) {
        if (!location.isEmpty())
            location = Bracketed(location);
        if (row >= 0)
            location += RowText(row) + QLatin1Char(' ');
        return location;
    }

    const QString columnName = column > 0 ? info->GetColumnName(table, column) : QString();
    if (!location.isEmpty())
        location += QLatin1String(", ");
    location += info->GetDisplayName(table);
    // With title T, table name A, row 4 and a column named C, "T, A" becomes "T, A: ", then gains
    // the row label with 5, a comma, and the column label with C.
    if (!location.isEmpty() && (row >= 0 || column > 0))
        location += QLatin1String(": ");
    if (row >= 0) {
        location += RowText(row);
        if (!columnName.isEmpty())
            location += QLatin1String(", ");
    }
    if (!columnName.isEmpty())
        location += AppText(AppText::SEGNOCOL).GetText() + QLatin1Char(' ') + columnName;
    if (!location.isEmpty())
        location = Bracketed(location);
    return location;
}

QString MsgMgrMessage::GetFullText(bool withFileName, bool newlineAfterExtra) const
{
    QString result = GetLocationText(withFileName);
    if (!extraText.isEmpty()) {
        result += QLatin1Char('"') + extraText + QLatin1Char('"');
        result += newlineAfterExtra ? QLatin1String("\r\n") : QLatin1String(" ");
    }
    result += text;
    return result;
}

bool operator==(const MsgMgrMessage &a, const MsgMgrMessage &b)
{
    return a.document == b.document && a.table == b.table && a.row == b.row &&
           a.column == b.column && a.extraText == b.extraText && a.text == b.text &&
           a.msgId == b.msgId && a.type == b.type;
}

QDebug operator<<(QDebug debug, const MsgMgrMessage &message)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MsgMgrMessage(document " << static_cast<const void *>(message.document)
                    << ", table " << static_cast<const void *>(message.table) << ", row "
                    << message.row << ", column " << message.column << ", extra "
                    << message.extraText << ", text " << message.text << ", id " << message.msgId
                    << ", type " << message.type << ')';
    return debug;
}
