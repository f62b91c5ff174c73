#include "pdffont.h"

#include "pdfdevice.h"

namespace Report {

bool PdfFont::MatchesEncoded(const QString &family, float size, bool bold, bool italic,
                             int encoding) const
{
    return this->size == size && this->bold == bold && this->italic == italic
        && m_encoding == encoding && this->family == family;
}

bool PdfFont::Load()
{
    if (!m_document)
        return false;
    m_font = HPDF_GetFont(m_document, BaseFontName(family, bold, italic, m_encoding),
                          PdfDevice::EncoderName(m_encoding));
    return m_font != nullptr;
}

const char *PdfFont::BaseFontName(const QString &family, bool bold, bool italic, int encoding)
{
    // Regular, bold, italic, bold italic.
    const int variant = (bold ? 1 : 0) + (italic ? 2 : 0);
    static const char *const chinese[] = {"SimSun", "SimHei", "SimSun,Italic", "SimHei,Italic"};
    static const char *const japanese[] = {"MS-PMincyo", "MS-PMincyo,Bold", "MS-PMincyo,Italic",
                                           "MS-PMincyo,BoldItalic"};
    static const char *const korean[] = {"DotumChe", "DotumChe,Bold", "DotumChe,Italic",
                                         "DotumChe,BoldItalic"};
    static const char *const courier[] = {"Courier", "Courier-Bold", "Courier-Oblique",
                                          "Courier-BoldOblique"};
    static const char *const times[] = {"Times-Roman", "Times-Bold", "Times-Italic",
                                        "Times-BoldItalic"};
    static const char *const helvetica[] = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique",
                                            "Helvetica-BoldOblique"};
    if (encoding == 8)
        return chinese[variant];
    if (encoding == 9)
        return japanese[variant];
    if (encoding == 10)
        return korean[variant];
    if (family.contains(QLatin1String("courier")))
        return courier[variant];
    if (family.contains(QLatin1String("times")))
        return times[variant];
    if (family.contains(QLatin1String("symbol")))
        return "Symbol";
    if (family.contains(QLatin1String("zapfdingbats")))
        return "ZapfDingbats";
    return helvetica[variant];
}

} // namespace Report
