#pragma once

#include <QDebug>
#include <QString>

class TabDatiView;

// The request of the table view's cell command to the document logic: which cell, what the
// user typed, and (filled in by the logic) where the view moves afterwards. A plain value
// built on the stack for one call; the view pointer is not owned and is only carried through
// to the logic, which must not keep it beyond the call.
struct StruEseguiMacro
{
    StruEseguiMacro() = default;

    int kind = 0; // the view's cell command sets 1
    int tableId = 0;
    int row = -1;
    int columnId = 0;
    QString inputText;
    // The view fills it before the call; null until then, so that a request made elsewhere
    // without a view can be recognised instead of followed.
    TabDatiView *view = nullptr;
    int resultRow = -1;     // -1 keeps the row
    int resultColumnId = 0; // below 1 keeps the column
    bool flag = false;

    bool operator==(const StruEseguiMacro &other) const
    {
        return kind == other.kind && tableId == other.tableId && row == other.row &&
               columnId == other.columnId && inputText == other.inputText && view == other.view &&
               resultRow == other.resultRow && resultColumnId == other.resultColumnId &&
               flag == other.flag;
    }
    bool operator!=(const StruEseguiMacro &other) const { return !(*this == other); }
};

QDebug operator<<(QDebug debug, const StruEseguiMacro &request);
