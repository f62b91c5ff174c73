#pragma once

#include <QMetaType>
#include <QString>

class QDebug;

// The outcome of the check of the transaction rows and of the verification of the
// transaction lock's hash chain, shown in the lock section of the information list. Plain
// value type, filled by the checks.
struct LockStatus
{
    bool rowErrors = false; // a transaction row has an error
    bool used = false;      // a lock date is set
    bool valid = true;      // the chain was recomputed without a difference, or no lock
    QString lockDate;
    // The last lock number whose row was verified; -1 when the rows were checked and none
    // was verified, -2 before any check.
    int lastNumber = -2;
    QString lastDate;
    QString lastAmount;
    QString lastProgressive;

    bool operator==(const LockStatus &other) const;
    bool operator!=(const LockStatus &other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const LockStatus &status);

Q_DECLARE_METATYPE(LockStatus)
