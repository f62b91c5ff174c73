/*
 * Compares two journal account records field by field and writes one to the debug stream.
 */
#include "journalaccountinfo.h"

#include <QDebug>

bool JournalAccountInfo::operator==(const JournalAccountInfo &other) const
{
    return id == other.id && description == other.description && gr == other.gr &&
           grDescription == other.grDescription && grPath == other.grPath &&
           bClass == other.bClass && section == other.section;
}

QDebug operator<<(QDebug debug, const JournalAccountInfo &info)
{
    // nospace() changes the caller's stream; the saver puts its settings back when this operator
    // returns.
    QDebugStateSaver saver(debug);
    debug.nospace() << "JournalAccountInfo(" << info.id << ' ' << info.description << ", gr "
                    << info.gr << ' ' << info.grDescription << ", path " << info.grPath
                    << ", class " << info.bClass << ", section " << info.section << ')';
    return debug;
}
