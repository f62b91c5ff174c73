#pragma once

#include "csslength.h"

namespace Report {

// A border width: "thin" 0.25, "medium" 0.5, "thick" 1 point, or a length.
class CssBorderWidth : public CssLength
{
public:
    CssBorderWidth() = default;
    explicit CssBorderWidth(const QString &text) { CssBorderWidth::Parse(text); }

    CssBorderWidth &Parse(const QString &text) override;
};

} // namespace Report
