#pragma once

#include "stylebuilder.h"

// "New York (Highlighted headers)". Coloured table headings and a coloured line under every row.
class StyleColor1 : public StyleBuilder
{
public:
    StyleColor1();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
