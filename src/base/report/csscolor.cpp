#include "csscolor.h"

namespace Report {

CssColor &CssColor::Parse(const QString &text)
{
    Reset();
    if (text.isNull())
        return *this;
    // Painting reads the same few colour texts of the styles for every box and text: the
    // last ones are kept with their colours instead of going through Qt's name rules again.
    struct Known
    {
        QString text;
        QColor color;
    };
    constexpr int kKept = 8;
    thread_local Known known[kKept];
    thread_local int next = 0;
    for (const Known &entry : known) {
        if (!entry.text.isNull() && entry.text == text) {
            m_color = entry.color;
            m_valid = m_color.isValid();
            return *this;
        }
    }
    m_color.setNamedColor(text);
    m_valid = m_color.isValid();
    known[next] = {text, m_color};
    next = (next + 1) % kKept;
    return *this;
}

} // namespace Report
