#pragma once

#include <QColor>

namespace Report {

class CssStyle;

// A colour property of a style as CssColor reads its text: valid only for a text Qt's colour
// rules know. Painting asks for the colour of every text and box; the colours are kept per
// thread by the style's serial (which changes with any property), so a style's text is read
// once while it stays as it is.
struct StyleColor
{
    QColor color = QColor(0, 0, 0, 0);
    bool valid = false;
};
const StyleColor &ColorOfStyle(const CssStyle &style, int property);

} // namespace Report
