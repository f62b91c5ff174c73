#pragma once

#include "devicefont.h"

#include <hpdf.h>

namespace Report {

// A font of the PDF device: the request, the chain of faces the device draws it with (by
// its number in the device) and the libharu font that stands for it as a whole (its first
// installed face, or the standard font of its kind when none is installed).
class PdfFont : public DeviceFont
{
public:
    explicit PdfFont(HPDF_Doc document) : m_document(document) {}

    void *GetNativeFont() const override { return m_font; }
    bool IsValid() const override { return m_font != nullptr; }

    HPDF_Doc GetDocument() const { return m_document; }
    int GetChain() const { return m_chain; }
    void SetChain(int chain) { m_chain = chain; }
    void SetNativeFont(HPDF_Font font) { m_font = font; }
    // Every line measured and drawn asks for the ascent: it is worked out once, when the
    // family is set, which is before the painting thread can see the font.
    bool SetFont(const QString &family, float size, bool bold, bool italic) override;
    bool SetDefaultFont(float size, bool bold, bool italic) override;
    // The ascent in 1/1000 em: that of Helvetica, Times or Courier, whose widths the Latin
    // faces share, so that lines keep their height and baseline whatever face is installed.
    int GetAscentPerMille() const { return m_ascentPerMille; }
    static int AscentPerMilleOf(const QString &family);

    // The standard font of a family, used when no TrueType face is installed. The family
    // tests are case-sensitive: "Courier New" is a Helvetica.
    static const char *BaseFontName(const QString &family, bool bold, bool italic);

private:
    HPDF_Doc m_document;
    HPDF_Font m_font = nullptr;
    int m_chain = -1;
    int m_ascentPerMille = AscentPerMilleOf(QString());
};

} // namespace Report
