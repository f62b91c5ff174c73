#pragma once

#include "stylebuilder.h"

// "London (Double underlined totals)". Group amounts between black borders whose styles are parameters; the final totals double underlined by default.
class StyleClassic1 : public StyleBuilder
{
public:
    StyleClassic1();

    // The base style sheet, then this style's rules.
    void AddStyles(Report::CssStyleSheet *sheet) const override;
    [[nodiscard]] QString GetName() const override;
};
