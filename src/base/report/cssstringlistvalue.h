#pragma once

#include "cssbasevalue.h"

#include <QStringList>

namespace Report {

// A list of words (class names, counters) split at spaces. Any given text is valid, the
// empty one too (with an empty list).
class CssStringListValue final : public CssBaseValue
{
public:
    CssStringListValue() = default;
    explicit CssStringListValue(const QString &text) { CssStringListValue::Parse(text); }

    CssStringListValue &Parse(const QString &text) override;
    // Clears the list only.
    void Reset() override { m_list.clear(); }

    // Exact, case-sensitive.
    bool Contains(const QString &text) const
    {
        return m_valid && !m_list.isEmpty() && m_list.contains(text);
    }
    const QStringList &GetList() const { return m_list; }

private:
    QStringList m_list;
};

} // namespace Report
