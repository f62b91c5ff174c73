/*
 * Compares two lock statuses field by field and writes one as a single line of debug output.
 */
#include "lockstatus.h"

#include <QDebug>

bool LockStatus::operator==(const LockStatus &other) const
{
    // The date and amount are strings, so equality goes by their text: "10.0" and "10.00" differ.
    return rowErrors == other.rowErrors && used == other.used && valid == other.valid &&
           lockDate == other.lockDate && lastNumber == other.lastNumber &&
           lastDate == other.lastDate && lastAmount == other.lastAmount &&
           lastProgressive == other.lastProgressive;
}

QDebug operator<<(QDebug debug, const LockStatus &status)
{
    // Restores the caller's stream settings on return; nospace() would otherwise stay in force.
    QDebugStateSaver saver(debug);
    debug.nospace() << "LockStatus(rowErrors " << status.rowErrors << ", used " << status.used
                    << ", valid " << status.valid << ", date " << status.lockDate << ", last "
                    << status.lastNumber << ' ' << status.lastDate << ' ' << status.lastAmount
                    << ' ' << status.lastProgressive << ')';
    return debug;
}
