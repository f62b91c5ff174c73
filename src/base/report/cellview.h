#pragma once

#include "blockview.h"

namespace Report {

// A table cell ("td"): its borders belong to the table's grid and its background is
// painted by the table across its columns; only its padding stays in its own box.
class CellView : public BlockView
{
public:
    CellView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent)
        : BlockView(node, styleSheet, parent)
    {
        m_boxFlags = NoMargins | NoBorders | NoBackground;
    }

    // The size and widths a layout pass of that kind would leave, for a cell whose content
    // was placed without one.
    void SetLaidOutSize(const QSizeF &size, bool minimumPass)
    {
        m_size = size;
        if (minimumPass)
            m_minimumWidth = float(m_size.width());
        m_preferredWidth = float(m_size.width());
    }
};

} // namespace Report
