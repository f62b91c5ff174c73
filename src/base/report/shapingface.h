#pragma once

#include <QString>

#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;
struct hb_buffer_t;

namespace Report {

// One glyph of a shaped run, in the order it is drawn (right to left runs reversed), its
// advance and offsets in 1/1000 em truncated as the face's widths are, so that a run
// measured and a run drawn add up alike.
struct ShapedGlyph
{
    unsigned short glyph = 0;
    // The UTF-16 index in the text of the first character of the glyph's cluster: the
    // characters a glyph, or a few glyphs together, stand for.
    int cluster = 0;
    int advance = 0;
    int xOffset = 0;
    int yOffset = 0;
};

// A TrueType face as HarfBuzz shapes with it: the very file the PDF embeds, so that the
// glyph numbers it gives are the embedded font's. Made and used on one thread at a time.
class ShapingFace final
{
public:
    ShapingFace(const QString &path, int faceIndex);
    ~ShapingFace();
    ShapingFace(const ShapingFace &) = delete;
    ShapingFace &operator=(const ShapingFace &) = delete;

    bool IsValid() const { return m_font != nullptr; }
    // The glyphs of text[start, start + length), the whole text given as context (the
    // letters around a run decide its joining forms). Right to left when asked, in the
    // script given (an ISO 15924 tag as ScriptOf answers; 0 lets the text decide). The
    // font's default features (joining forms, required ligatures, marks) less kerning, and
    // for Latin, Greek and Cyrillic less the ligatures a typesetter may choose.
    std::vector<ShapedGlyph> Shape(const QString &text, int start, int length,
                                   bool rightToLeft, unsigned int script) const;

    // The script of a character as an ISO 15924 tag; 0 for the characters every script
    // shares (spaces, digits, punctuation) and for marks, which take their base's script.
    static unsigned int ScriptOf(unsigned int code);

private:
    hb_blob_t *m_blob = nullptr;
    hb_face_t *m_face = nullptr;
    hb_font_t *m_font = nullptr;
    hb_buffer_t *m_buffer = nullptr;
    int m_unitsPerEm = 1000;
};

} // namespace Report
