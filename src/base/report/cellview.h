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
};

} // namespace Report
