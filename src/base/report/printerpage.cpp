/*
 * Turns a printer's paper and its unprintable edges, both read in points, into a page size and
 * margins for a report.
 */
#include "printerpage.h"

#include <QPrinter>

#include <algorithm>

namespace Report {

CssPageSize PageSizeFromPrinter(const QPrinter *printer, int orientation)
{
    CssPageSize size;
    size.SetKind(CssPageSize::KindA4);
    const bool landscape = orientation == CssPageSize::Landscape;
    size.SetOrientation(landscape ? CssPageSize::Landscape : CssPageSize::Portrait);
    if (printer) {
        const QRectF paper = printer->paperRect(QPrinter::Point);
        // Sorting the sides makes the printer's own orientation irrelevant: paper of 842 by 595
        // still gives 595 by 842 for portrait.
        const double longer = std::max(paper.width(), paper.height());
        const double shorter = std::min(paper.width(), paper.height());
        if (landscape)
            size.SetCustomSize(float(longer), float(shorter));
        else
            size.SetCustomSize(float(shorter), float(longer));
    }
    return size;
}

QMarginsF PrinterMargin(const QPrinter *printer)
{
    if (!printer)
        return QMarginsF(0, 0, 0, 0);
    const QRectF paper = printer->paperRect(QPrinter::Point);
    const QRectF page = printer->pageRect(QPrinter::Point);
    const double left = page.left();
    const double top = page.top();
    const double right = paper.width() - page.width() - left;
    const double bottom = paper.height() - page.height() - top;
    // The 0.0 keeps the margin from going negative. Edges of 12, 12, 12 and 40 give 40 on all four
    // sides.
    const double margin = std::max({left, top, right, bottom, 0.0});
    return QMarginsF(margin, margin, margin, margin);
}

} // namespace Report
