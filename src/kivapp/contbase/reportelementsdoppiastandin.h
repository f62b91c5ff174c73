#pragma once

#include <QString>
#include <QVector>

namespace kiv {

// One element of a report structure: the code a row files under (its Section) and what the
// element is.
struct ReportElement
{
    QString code;
    QString description;
};

// Stand-in (issue 46, report element parameters): the element types of the double-entry
// balance sheets that the Section completion list of a report-layout document offers, until
// the double-entry section parameters list them themselves; their order and English texts.
[[nodiscard]] QVector<ReportElement> DoubleEntryReportElementsStandIn();

} // namespace kiv
