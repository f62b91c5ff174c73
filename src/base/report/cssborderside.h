#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

namespace Report {

class IBaseDevice;
class ICssStyle;

// One side of a border as painting and the table grid see it. Where two cells share an
// edge the stronger side wins: "hidden" beats everything, then the line style rank plus
// the width in thousandths of a point; equal priorities keep the first side.
class CssBorderSide
{
public:
    enum Side
    {
        Left = 0,
        Top = 1,
        Right = 2,
        Bottom = 3
    };

    void FromStyle(const ICssStyle *style, int side);
    int Priority() const;
    int Compare(const CssBorderSide &other) const;
    void TakeStronger(const CssBorderSide &other);
    float EffectiveWidth() const;
    bool IsVisible() const;
    // mode 1 draws inside from the line, 0 outside by the effective width, others centred.
    void Draw(IBaseDevice *device, const QPointF &from, const QPointF &to, int mode) const;

    QString style;  // null: no style
    float width = 0;
    QColor color = QColor(0, 0, 0, 0);
};

} // namespace Report
