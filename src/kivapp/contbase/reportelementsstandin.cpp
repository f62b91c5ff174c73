/*
 * Returns a fixed list of income and expense report elements, in which a dotted code such as "2.1"
 * follows its main code.
 */
#include "reportelementsstandin.h"

namespace kiv {

QVector<ReportElement> ReportElementsStandIn()
{
    return {
        {QStringLiteral("1"), QStringLiteral("Income")},
        {QStringLiteral("1.1"), QStringLiteral("Other income")},
        {QStringLiteral("2"), QStringLiteral("Expenses")},
        {QStringLiteral("2.1"), QStringLiteral("Other expenses")},
        {QStringLiteral("3"), QStringLiteral("Liquidity")},
    };
}

} // namespace kiv
