/*
 * Prints a stack level for debugging, as in WaitToolEntry("Load", operation, 3/10).
 */
#include "waittoolentry.h"

QDebug operator<<(QDebug debug, const WaitToolEntry &entry)
{
    // Gives the caller's stream its spacing back after nospace().
    QDebugStateSaver saver(debug);
    debug.nospace() << "WaitToolEntry(" << entry.text << ", "
                    << (entry.pause ? "pause" : "operation") << ", " << entry.actualCount << '/'
                    << entry.maxCount << ')';
    return debug;
}
