#include "pdffont.h"

namespace Report {

int PdfFont::GetAscentPerMille() const
{
    // The ascenders of the standard fonts' metrics.
    if (family.contains(QLatin1String("courier")))
        return 629;
    if (family.contains(QLatin1String("times")))
        return 683;
    return 718;
}

const char *PdfFont::BaseFontName(const QString &family, bool bold, bool italic)
{
    // Regular, bold, italic, bold italic.
    const int variant = (bold ? 1 : 0) + (italic ? 2 : 0);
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
