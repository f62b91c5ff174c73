#pragma once

#include "cssbasevalue.h"

#include <QColor>

namespace Report {

// A colour after Qt's colour-name rules ("#rgb", "#rrggbb", SVG names, "transparent").
// An unknown name, "inherit" included, is not valid and leaves an invalid colour.
class CssColor final : public CssBaseValue
{
public:
    CssColor() = default;
    explicit CssColor(const QString &text) { CssColor::Parse(text); }
    // A colour given directly; it does not count as a recognised text.
    explicit CssColor(const QColor &color) : m_color(color) {}

    CssColor &Parse(const QString &text) override;
    void Reset() override
    {
        CssBaseValue::Reset();
        m_color = QColor(0, 0, 0, 0);
    }

    QColor GetColor() const { return m_color; }
    // How many colour texts this thread has read since it began.
    static qint64 ReadOnThisThread();
    // "#" and six lower-case hexadecimal digits.
    QString GetName() const { return m_color.name(QColor::HexRgb); }

private:
    QColor m_color = QColor(0, 0, 0, 0);
};

} // namespace Report
