#include "shapingface.h"

#include <QFile>

#include <hb.h>

namespace Report {

ShapingFace::ShapingFace(const QString &path, int faceIndex)
{
    m_blob = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
    if (!m_blob)
        return;
    m_face = hb_face_create(m_blob, unsigned(faceIndex));
    const unsigned int unitsPerEm = hb_face_get_upem(m_face);
    if (hb_face_get_glyph_count(m_face) == 0 || unitsPerEm == 0)
        return;
    m_unitsPerEm = int(unitsPerEm);
    m_font = hb_font_create(m_face);
    // Positions in the face's own units, turned into 1/1000 em below as the widths are.
    hb_font_set_scale(m_font, m_unitsPerEm, m_unitsPerEm);
    m_buffer = hb_buffer_create();
    if (!hb_buffer_allocation_successful(m_buffer)) {
        hb_font_destroy(m_font);
        m_font = nullptr;
    }
}

ShapingFace::~ShapingFace()
{
    hb_buffer_destroy(m_buffer);
    hb_font_destroy(m_font);
    hb_face_destroy(m_face);
    hb_blob_destroy(m_blob);
}

std::vector<ShapedGlyph> ShapingFace::Shape(const QString &text, int start, int length,
                                            bool rightToLeft, unsigned int script) const
{
    std::vector<ShapedGlyph> glyphs;
    if (!m_font || length <= 0 || start < 0 || start + length > text.size())
        return glyphs;
    hb_buffer_clear_contents(m_buffer);
    // Joiners, direction marks and soft hyphens steer the shaping and draw nothing.
    hb_buffer_set_flags(m_buffer, hb_buffer_flags_t(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES));
    hb_buffer_set_cluster_level(m_buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    hb_buffer_add_utf16(m_buffer, reinterpret_cast<const uint16_t *>(text.utf16()), text.size(),
                        unsigned(start), length);
    hb_buffer_set_direction(m_buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    if (script != 0)
        hb_buffer_set_script(m_buffer, hb_script_t(script));
    hb_buffer_guess_segment_properties(m_buffer);
    // No kerning, as the device never kerned a text; and Latin, Greek and Cyrillic keep their
    // letters as typed (no "fi" for f and i), so that a mark somewhere in a text changes no
    // other glyph of it. The ligatures other scripts require stay.
    const hb_script_t shaped = hb_buffer_get_script(m_buffer);
    const bool alphabet = shaped == HB_SCRIPT_LATIN || shaped == HB_SCRIPT_GREEK ||
                          shaped == HB_SCRIPT_CYRILLIC || shaped == HB_SCRIPT_COMMON ||
                          shaped == HB_SCRIPT_INHERITED || shaped == HB_SCRIPT_UNKNOWN ||
                          shaped == HB_SCRIPT_INVALID;
    static const hb_feature_t features[] = {
        {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
        {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
    hb_shape(m_font, m_buffer, features, alphabet ? 3 : 1);
    unsigned int count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(m_buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(m_buffer, &count);
    if (!infos || !positions)
        return glyphs;
    glyphs.reserve(count);
    // Truncated towards zero, as the face's advances are written into the PDF's widths.
    auto perMille = [this](hb_position_t value) {
        return int(qint64(value) * 1000 / m_unitsPerEm);
    };
    for (unsigned int i = 0; i < count; ++i) {
        ShapedGlyph glyph;
        glyph.glyph = (unsigned short)(infos[i].codepoint);
        glyph.cluster = int(infos[i].cluster);
        glyph.advance = perMille(positions[i].x_advance);
        glyph.xOffset = perMille(positions[i].x_offset);
        glyph.yOffset = perMille(positions[i].y_offset);
        glyphs.push_back(glyph);
    }
    return glyphs;
}

unsigned int ShapingFace::ScriptOf(unsigned int code)
{
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
        return 0;
    return unsigned(script);
}

} // namespace Report
