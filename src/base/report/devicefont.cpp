/*
 * Records the request a font was made for and compares later requests with it.
 */
#include "devicefont.h"

namespace Report {

bool DeviceFont::SetFont(const QString &family_, float size_, bool bold_, bool italic_)
{
    family = family_;
    size = size_;
    bold = bold_;
    italic = italic_;
    return IsValid();
}

bool DeviceFont::SetDefaultFont(float size_, bool bold_, bool italic_)
{
    family.clear();
    size = size_;
    bold = bold_;
    italic = italic_;
    return IsValid();
}

bool DeviceFont::Matches(const QString &family_, float size_, bool bold_, bool italic_) const
{
    // Sizes must be exactly equal, so 10 and 10.5 differ. An empty family matches after
    // SetDefaultFont.
    return size == size_ && bold == bold_ && italic == italic_ && family == family_;
}

} // namespace Report
