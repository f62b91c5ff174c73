#pragma once

#include "cssbasevalue.h"

namespace Report {

// A text taken whole. Any given text is valid, the empty one too.
class CssStringValue final : public CssBaseValue
{
public:
    CssStringValue() = default;
    explicit CssStringValue(const QString &text) { CssStringValue::Parse(text); }

    CssStringValue &Parse(const QString &text) override;
    // Clears the text only.
    void Reset() override { m_value.clear(); }

    bool IsEmpty() const { return !m_valid || m_value.isEmpty(); }
    QString GetValue() const { return m_value; }

private:
    QString m_value;
};

} // namespace Report
