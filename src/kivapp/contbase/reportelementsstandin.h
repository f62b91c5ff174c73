#pragma once

#include <QString>
#include <QVector>

namespace kiv {

// One element of a report structure: the code a row of Accounts or Categories files under
// (its Section) and what the element is.
struct ReportElement
{
    QString code;
    QString description;
};

// Stand-in (issue 46, report styles): the elements of the report structure that the Section
// completion list of a cash book offers, until the report structure's parameters exist; a
// fixed list of the income and expense report's usual elements.
[[nodiscard]] QVector<ReportElement> ReportElementsStandIn();

} // namespace kiv
