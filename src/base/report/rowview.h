#pragma once

#include "blockview.h"

namespace Report {

// A table row ("tr"): its table lays it out and applies its padding and background, so
// the row's own box has no margins, borders, padding or background.
class RowView : public BlockView
{
public:
    RowView(BaseNode *node, CssStyleSheet *styleSheet, AbstractView *parent)
        : BlockView(node, styleSheet, parent)
    {
        m_boxFlags = NoMargins | NoBorders | NoPadding | NoBackground;
    }
};

} // namespace Report
