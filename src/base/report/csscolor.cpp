#include "csscolor.h"

#include "keptlast.h"

namespace Report {

namespace {

thread_local qint64 t_read = 0;

} // namespace

qint64 CssColor::ReadOnThisThread()
{
    return t_read;
}

CssColor &CssColor::Parse(const QString &text)
{
    ++t_read;
    Reset();
    if (text.isNull())
        return *this;
    // Painting reads the same few colour texts of the styles for every box and text: the
    // last ones are kept with their colours instead of going through Qt's name rules again.
    thread_local kiv::KeptLast<QString, QColor, 8> known;
    if (const QColor *color = known.Find(text))
        m_color = *color;
    else
        m_color = known.Keep(text, QColor(text));
    m_valid = m_color.isValid();
    return *this;
}

} // namespace Report
