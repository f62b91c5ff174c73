#pragma once

#include "kivpairmodel.h"

#include <QSet>
#include <QString>
#include <QVector>

class ListaRighe;

// One completion list being built: which rows are scanned, which column gives the key and
// which the text shown beside it, what the user typed and the limits of the list. Made by
// the operation that fills a list and dropped at its end; two scans over the same info (two
// tables, or this year's and the previous year's rows) add to the same candidate lists and
// never propose a key twice. Not owning: the rows belong to their table or list. GUI thread.
class SmartFillInfo
{
public:
    // The description column is both searched and shown.
    SmartFillInfo(const ListaRighe *rows, const QString &filter, int keyColumn,
                  int descriptionColumn);

    QVector<int> searchColumns;
    const ListaRighe *rows = nullptr;
    QString filter;
    int keyColumn = 0;
    QVector<int> descriptionColumns;
    int tag = 0;
    // Pairs per candidate list; 0 means no limit.
    int limit = 0;
    bool sort = true;
    bool reverse = false;
    // 0 or more: the key is that ":"-token of the value, shown as token 0.
    int keyToken = -1;
    int skipRow = -1;
    QString excludedFirstChars;
    // Segment and cost-centre ids carry prefixCount leading copies of the first of these.
    QString prefixChars;
    int prefixCount = 1;
    QString displayPrefix;
    // A row with a value in this column is not proposed; 0 for none.
    int disabledColumn = 0;
    // Also keep every accepted row, and show them all while some key matches. Cleared for
    // good when a limited scan meets more rows than the limit.
    bool listAll = false;
    QSet<QString> shownKeys;
    KivPairModel allItems;
    KivPairModel keyMatches;
    KivPairModel descriptionMatches;

private:
    Q_DISABLE_COPY(SmartFillInfo)
};

// Scans info's rows and replaces the pairs of model by the list to show: the keys beginning
// with the filter, or when none does the rows whose searched columns contain it; with listAll
// every accepted row as long as some key matches. The model keeps its key-only mode and is
// sorted by key when info asks. Nothing happens without rows.
void RiempiSmartFill(SmartFillInfo &info, KivPairModel *model);
