/*
 * Applies the requested changes to a style code by rebuilding it through StileRiga, and prints
 * those same changes for debugging.
 */
#include "stileoverride.h"

#include "stileriga.h"

#include <QDebug>

int StileOverride::Apply(int code) const
{
    int result = code;
    // Both style bits are carried over to the new size; an unknown size code such as 90 becomes 0,
    // the default.
    if (setSize)
        result = StileRiga::MakeCode(size, StileRiga::IsBold(result), StileRiga::IsItalic(result));
    if (setItalic)
        result = StileRiga::SetItalic(result, italic);
    if (setBold)
        result = StileRiga::SetBold(result, bold);
    return result;
}

QDebug operator<<(QDebug debug, const StileOverride &change)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "StileOverride(";
    if (change.setBold)
        debug << "bold " << change.bold << ' ';
    if (change.setItalic)
        debug << "italic " << change.italic << ' ';
    if (change.setSize)
        debug << "size " << change.size;
    debug << ')';
    return debug;
}
