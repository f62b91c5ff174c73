#pragma once

#include "stylebuilder.h"

// "Corvessa (Highlighted groups)". Group rows on a coloured background, headings and totals in one colour.
class StyleColor2 : public StyleBuilder
{
public:
    StyleColor2();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
