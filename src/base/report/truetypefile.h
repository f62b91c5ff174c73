#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

#include <vector>

namespace kiv {

// What the PDF device needs to know of one TrueType face (a .ttf, or one face of a .ttc):
// which characters it has (its Unicode BMP character map, the one libharu reads too), their
// advance widths in thousandths of the em as PDF widths are written, and a way to blank the
// parts of a copy of the file that an embedded subset does not need. Read-only after Open;
// used on the thread that opened it.
class TrueTypeFile
{
public:
    // Reads the table directory, the character map and the widths; false for a file that is
    // missing, cut short or not a TrueType face with glyph outlines.
    bool Open(const QString &path, int faceIndex = 0);
    bool IsValid() const { return m_valid; }
    QString GetPath() const { return m_path; }
    int GetFaceIndex() const { return m_faceIndex; }

    // The glyph of a character, 0 when the face has none (only the BMP is mapped).
    quint16 GlyphOf(uint codePoint) const { return m_cmap.value(codePoint, 0); }
    bool Covers(uint codePoint) const { return GlyphOf(codePoint) != 0; }
    // Advance of a glyph in 1/1000 em, truncated as libharu writes a CID font's widths, so
    // that measured and drawn text agree.
    int AdvanceOf(quint16 glyph) const;
    int GetUnitsPerEm() const { return m_unitsPerEm; }
    int GetGlyphCount() const { return m_glyphCount; }

    // Rewrites a copy of this face's file in place, keeping every table where it is and as
    // long as it is (libharu re-reads the tables by their offsets when it saves): the
    // metrics of glyphs not used are zeroed, glyph names are dropped (post format 3), and
    // the character map is replaced by one of the used characters when it fits. Zeroed bytes
    // compress to nearly nothing, which is what keeps an embedded subset small. Composite
    // glyphs keep their components. False when the copy cannot be rewritten; it is then
    // left as it was or still a valid font.
    bool PruneCopy(const QString &copyPath, const QSet<uint> &usedCodePoints,
                   const QVector<bool> &keptGlyphs) const;
    // Per glyph, whether a subset with these characters and glyphs needs it: .notdef, the
    // characters' glyphs, the glyphs named (shaped forms no character maps to) and, for
    // composite glyphs, their components (a composite written without them shows nothing).
    QVector<bool> KeptGlyphs(const QSet<uint> &usedCodePoints,
                             const std::vector<quint16> &usedGlyphs = {}) const;

    struct Table
    {
        quint32 offset = 0;
        quint32 length = 0;
    };
    Table GetTable(const char *tag) const { return m_tables.value(QByteArray(tag, 4)); }

private:
    QString m_path;
    int m_faceIndex = 0;
    bool m_valid = false;
    int m_unitsPerEm = 1000;
    int m_glyphCount = 0;
    int m_hMetricCount = 0;
    int m_locaFormat = 0;
    QHash<QByteArray, Table> m_tables;
    QHash<uint, quint16> m_cmap;
    QVector<quint16> m_advances;
};

} // namespace kiv
