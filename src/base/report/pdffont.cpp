/*
 * Matches a font family to the standard Courier, Times or Helvetica kind and gives that kind's
 * ascent and font name. Both lookups test the family in the same order, so the stored ascent and
 * the fallback name agree.
 */
#include "pdffont.h"

namespace Report {

bool PdfFont::SetFont(const QString &family_, float size_, bool bold_, bool italic_)
{
    const bool valid = DeviceFont::SetFont(family_, size_, bold_, italic_);
    // Read from the inherited family, not from the argument, so this has to follow the base call.
    m_ascentPerMille = AscentPerMilleOf(family);
    return valid;
}

bool PdfFont::SetDefaultFont(float size_, bool bold_, bool italic_)
{
    const bool valid = DeviceFont::SetDefaultFont(size_, bold_, italic_);
    m_ascentPerMille = AscentPerMilleOf(family);
    return valid;
}

int PdfFont::AscentPerMilleOf(const QString &family)
{
    // The ascenders of the standard fonts' metrics.
    if (family.contains(QLatin1String("courier")))
        return 629;
    if (family.contains(QLatin1String("times")))
        return 683;
    // Any other family, an empty one included, counts as Helvetica: at 10 points the ascent is
    // 7.18.
    return 718;
}

const char *PdfFont::BaseFontName(const QString &family, bool bold, bool italic)
{
    // Regular, bold, italic, bold italic.
    const int variant = (bold ? 1 : 0) + (italic ? 2 : 0);
    // Bold italic gives 1 + 2 = 3, the last entry, so the three tables must share one order.
    static const char *const courier[] = {"Courier", "Courier-Bold", "Courier-Oblique",
                                          "Courier-BoldOblique"};
    static const char *const times[] = {"Times-Roman", "Times-Bold", "Times-Italic",
                                        "Times-BoldItalic"};
    static const char *const helvetica[] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
                                            "Helvetica-BoldOblique"};
    if (family.contains(QLatin1String("courier")))
        return courier[variant];
    if (family.contains(QLatin1String("times")))
        return times[variant];
    return helvetica[variant];
}

} // namespace Report
