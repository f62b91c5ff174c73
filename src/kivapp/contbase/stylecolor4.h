#pragma once

#include "stylebuilder.h"

// "Berlin (Coloured columns)". Amount columns on a coloured background, coloured groups and final totals.
class StyleColor4 : public StyleBuilder
{
public:
    StyleColor4();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
