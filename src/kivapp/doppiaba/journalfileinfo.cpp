/*
 * Compares two JournalFileInfo values member by member and writes one as a single line of debug
 * text.
 */
#include "journalfileinfo.h"

#include <QDebug>

bool JournalFileInfo::operator==(const JournalFileInfo &other) const
{
    return fileName == other.fileName && fileCode == other.fileCode && period == other.period &&
           fileIndex == other.fileIndex && baseColumn == other.baseColumn &&
           transactionWithoutDate == other.transactionWithoutDate;
}

QDebug operator<<(QDebug debug, const JournalFileInfo &info)
{
    // Puts the caller's stream settings back on return, so that nospace() below does not leak into
    // what is printed next.
    QDebugStateSaver saver(debug);
    debug.nospace() << "JournalFileInfo(" << info.fileCode << ' ' << info.fileName << ", "
                    << info.period.csPeriodo_DataInizio << ".." << info.period.csPeriodo_DataFine
                    << ", index " << info.fileIndex << ", base " << info.baseColumn << ", undated "
                    << info.transactionWithoutDate << ')';
    return debug;
}
