#pragma once

#include "stylebuilder.h"

// "Shangai (Black & White)". No parameters: black and white, bold underlined main groups.
class StyleDefault : public StyleBuilder
{
public:
    StyleDefault();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
