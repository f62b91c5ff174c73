#pragma once

#include "datiselezionaperiodo.h"

#include <QString>

class QDebug;

// What one accounting file contributed to a journal: its name and code ("C" for the current
// file, "P1", "P2" ... for the previous years), its accounting period, its index (0 for "C",
// n for "Pn"), the first of the 50 column ids its balance-control values use in the account
// lists, and whether a transaction without date was met. Plain value type.
struct JournalFileInfo
{
    static constexpr int FirstBaseColumn = 15050;
    static constexpr int ColumnsPerFile = 50;

    [[nodiscard]] static int BaseColumnOf(int index)
    {
        return FirstBaseColumn + ColumnsPerFile * index;
    }

    bool operator==(const JournalFileInfo &other) const;
    bool operator!=(const JournalFileInfo &other) const { return !(*this == other); }

    QString fileName;
    QString fileCode;
    DatiSelezionaPeriodo period;
    int fileIndex = 0;
    int baseColumn = FirstBaseColumn;
    bool transactionWithoutDate = false;
};

QDebug operator<<(QDebug debug, const JournalFileInfo &info);
