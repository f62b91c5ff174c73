#pragma once

#include "reportelementsstandin.h"

#include <QVector>

namespace kiv {

// Stand-in (issue 46, report element parameters): the element types of the double-entry
// balance sheets that the Section completion list of a report-layout document offers, until
// the double-entry section parameters list them themselves; their order and English texts.
[[nodiscard]] QVector<ReportElement> DoubleEntryReportElementsStandIn();

} // namespace kiv
