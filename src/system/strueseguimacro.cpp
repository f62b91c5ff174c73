/*
 * Prints a macro request on one line for debugging and then restores the stream's formatting; the
 * view appears only as an address, so a null one prints too.
 */
#include "strueseguimacro.h"

QDebug operator<<(QDebug debug, const StruEseguiMacro &request)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StruEseguiMacro(kind " << request.kind << ", table " << request.tableId
                    << ", row " << request.row << ", column " << request.columnId << ", "
                    << request.inputText << ", view " << static_cast<const void *>(request.view)
                    << ", to row " << request.resultRow << ", to column " << request.resultColumnId
                    << ", flag " << request.flag << ')';
    return debug;
}
