#pragma once

#include "devicefont.h"

#include <hpdf.h>

namespace Report {

// A font of the PDF device: the request plus the encoding it writes in and libharu's font.
class PdfFont : public DeviceFont
{
public:
    explicit PdfFont(HPDF_Doc document) : m_document(document) {}

    void *GetNativeFont() const override { return m_font; }
    bool IsValid() const override { return m_font != nullptr; }

    int GetEncoding() const { return m_encoding; }
    void SetEncoding(int encoding) { m_encoding = encoding; }
    // libharu's font for the stored request in the stored encoding; false when refused.
    bool Load();
    bool MatchesEncoded(const QString &family, float size, bool bold, bool italic,
                        int encoding) const;

    // The standard or CJK font libharu knows for a family in an encoding. The family tests
    // are case-sensitive: "Courier New" is a Helvetica.
    static const char *BaseFontName(const QString &family, bool bold, bool italic, int encoding);

private:
    int m_encoding = 0;
    HPDF_Doc m_document;
    HPDF_Font m_font = nullptr;
};

} // namespace Report
