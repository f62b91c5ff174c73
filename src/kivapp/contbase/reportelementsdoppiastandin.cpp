/*
 * Builds the fixed list of section codes for double-entry reports, with an English description for
 * each, anew at every call.
 */
#include "reportelementsdoppiastandin.h"

namespace kiv {

QVector<ReportElement> DoubleEntryReportElementsStandIn()
{
    // Codes are texts, not numbers: "1" and "01" are different elements, so leading zeros must
    // stay. The order here is the order callers receive.
    return {
        {QStringLiteral("*"), QStringLiteral("Heading")},
        {QStringLiteral("**"), QStringLiteral("Heading 2")},
        {QStringLiteral("1"), QStringLiteral("Assets")},
        {QStringLiteral("2"), QStringLiteral("Liabilities")},
        {QStringLiteral("3"), QStringLiteral("Expenses")},
        {QStringLiteral("4"), QStringLiteral("Revenue")},
        {QStringLiteral("01"), QStringLiteral("Similar to Assets")},
        {QStringLiteral("02"), QStringLiteral("Similar to Liabilities")},
        {QStringLiteral("03"), QStringLiteral("Similar to Expenses")},
        {QStringLiteral("04"), QStringLiteral("Similar to Revenues")},
        {QStringLiteral("#"), QStringLiteral("Notes")},
        {QStringLiteral("#X"), QStringLiteral("Hidden")},
    };
}

} // namespace kiv
