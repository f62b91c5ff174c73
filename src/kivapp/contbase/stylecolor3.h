#pragma once

#include "stylebuilder.h"

// "Paris (Box & Grid)". A boxed grid with a coloured heading and balance column, descriptions indented by level.
class StyleColor3 : public StyleBuilder
{
public:
    StyleColor3();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
