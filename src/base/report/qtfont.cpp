#include "qtfont.h"

namespace Report {

bool QtFont::SetFont(const QString &family_, float size_, bool bold_, bool italic_)
{
    DeviceFont::SetFont(family_, size_, bold_, italic_);
    m_font = std::make_unique<QFont>(family_, int(size_), bold_ ? 75 : 50, italic_);
    return IsValid();
}

bool QtFont::SetDefaultFont(float size_, bool bold_, bool italic_)
{
    return SetFont(QStringLiteral("Helvetica"), size_, bold_, italic_);
}

} // namespace Report
