#pragma once

#include "csspagesize.h"

#include <QMarginsF>

class QPrinter;

namespace Report {

// The printer's paper as a report page: A4 unless a printer gives its paper, the longer
// side as width for orientation 1 (landscape), else as height.
CssPageSize PageSizeFromPrinter(const QPrinter *printer, int orientation);
// Four equal margins, in points, that keep a page inside the printable area whatever side
// the printer cannot reach most; 0 without a printer.
QMarginsF PrinterMargin(const QPrinter *printer);

} // namespace Report
