#pragma once

#include <QString>

class QDebug;

// What the journal copies from one row of the account lists into the rows of that account:
// description, group ("Gr") with its description and its path of enclosing groups, base
// class and section. Plain value type.
struct JournalAccountInfo
{
    bool operator==(const JournalAccountInfo &other) const;
    bool operator!=(const JournalAccountInfo &other) const { return !(*this == other); }

    QString id;
    QString description;
    QString gr;
    QString grDescription;
    // "10/100/" for an account of group 100 inside group 10; "/" without a group.
    QString grPath;
    QString bClass;
    QString section;
};

QDebug operator<<(QDebug debug, const JournalAccountInfo &info);
