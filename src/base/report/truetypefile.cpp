/*
 * Reads one TrueType face into a character-to-glyph hash and a list of advances, then decides
 * which glyphs a subset needs and blanks the rest in a copy of the file. Open has to succeed
 * first, since it fills the table directory, counts and maps the other methods read. KeptGlyphs
 * goes back to the original file to follow composite outlines, and its result is the keep list
 * PruneCopy takes. The byte helpers answer 0 or an empty array when asked for data outside the
 * range.
 */
#include "truetypefile.h"

#include <QFile>

#include <algorithm>

namespace kiv {

namespace {

// TrueType numbers are big-endian, and char may be signed, so each byte is widened as quint8: 0x01
// 0xF4 gives 500.
quint16 U16(const QByteArray &data, qint64 at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    return quint16((quint8(data[int(at)]) << 8) | quint8(data[int(at + 1)]));
}

quint32 U32(const QByteArray &data, qint64 at)
{
    return (quint32(U16(data, at)) << 16) | U16(data, at + 2);
}

void Put16(QByteArray &data, int at, quint16 value)
{
    if (at < 0 || at + 2 > data.size())
        return;
    char *bytes = data.data();
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

QByteArray ReadAt(QFile &file, qint64 offset, qint64 length)
{
    // All or nothing: a range that leaves the file or comes back short gives an empty array. The
    // 64-bit arguments keep the sum of two 32-bit table values from wrapping.
    if (length <= 0 || offset < 0 || offset + length > file.size() || !file.seek(offset))
        return QByteArray();
    QByteArray data = file.read(length);
    return data.size() == length ? data : QByteArray();
}

// The offset of a glyph's outline in the glyf table and its length, from the loca table.
QPair<quint32, quint32> GlyphExtent(const QByteArray &loca, int format, int glyph)
{
    // Format 0 stores offsets halved, so an entry of 50 means byte 100. The next glyph's entry
    // marks the end; equal entries mean a glyph without an outline.
    if (format == 0) {
        const quint32 from = quint32(U16(loca, qint64(glyph) * 2)) * 2;
        const quint32 to = quint32(U16(loca, qint64(glyph) * 2 + 2)) * 2;
        return {from, to > from ? to - from : 0};
    }
    const quint32 from = U32(loca, qint64(glyph) * 4);
    const quint32 to = U32(loca, qint64(glyph) * 4 + 4);
    return {from, to > from ? to - from : 0};
}

} // namespace

bool TrueTypeFile::Open(const QString &path, int faceIndex)
{
    // The earlier face is marked invalid before anything can fail, so a failed call does not leave
    // it looking usable.
    m_valid = false;
    m_path = path;
    m_faceIndex = faceIndex;
    m_tables.clear();
    m_cmap.clear();
    m_advances.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    qint64 start = 0;
    const QByteArray head = ReadAt(file, 0, 12);
    if (head.size() < 12)
        return false;
    if (head.startsWith("ttcf")) {
        const quint32 count = U32(head, 8);
        if (faceIndex < 0 || quint32(faceIndex) >= count)
            return false;
        // Face offsets follow the 12-byte collection header, 4 bytes each: face 2's is at byte 20.
        start = U32(ReadAt(file, 12 + 4 * qint64(faceIndex), 4), 0);
    } else if (faceIndex != 0) {
        return false;
    }
    const QByteArray offsetTable = ReadAt(file, start, 12);
    // 0x00010000 or "true": glyph outlines in a glyf table; CFF faces ("OTTO") libharu cannot
    // embed.
    const quint32 version = U32(offsetTable, 0);
    if (version != 0x00010000 && version != 0x74727565)
        return false;
    const int tableCount = U16(offsetTable, 4);
    const QByteArray directory = ReadAt(file, start + 12, qint64(tableCount) * 16);
    if (directory.isEmpty())
        return false;
    // A directory record is 16 bytes: tag, checksum (not read here), offset, length.
    for (int i = 0; i < tableCount; ++i) {
        const Table table{U32(directory, i * 16 + 8), U32(directory, i * 16 + 12)};
        if (qint64(table.offset) + table.length > file.size())
            return false;
        m_tables.insert(directory.mid(i * 16, 4), table);
    }
    for (const char *required : {"head", "hhea", "maxp", "hmtx", "cmap", "loca", "glyf"}) {
        if (!m_tables.contains(QByteArray(required, 4)))
            return false;
    }

    const Table headTable = GetTable("head");
    const QByteArray headData = ReadAt(file, headTable.offset, headTable.length);
    m_unitsPerEm = U16(headData, 18);
    m_locaFormat = qint16(U16(headData, 50));
    const QByteArray maxp = ReadAt(file, GetTable("maxp").offset, 6);
    m_glyphCount = U16(maxp, 4);
    const QByteArray hhea = ReadAt(file, GetTable("hhea").offset, 36);
    m_hMetricCount = U16(hhea, 34);
    // Units per em is the divisor in AdvanceOf, and an unreadable table reads as 0, so zeros have
    // to stop here.
    if (m_unitsPerEm <= 0 || m_glyphCount <= 0 || m_hMetricCount <= 0 ||
        m_hMetricCount > m_glyphCount)
        return false;
    const QByteArray hmtx = ReadAt(file, GetTable("hmtx").offset, qint64(m_hMetricCount) * 4);
    if (hmtx.isEmpty())
        return false;
    m_advances.resize(m_hMetricCount);
    for (int i = 0; i < m_hMetricCount; ++i)
        m_advances[i] = U16(hmtx, qint64(i) * 4);

    // The Windows Unicode BMP map (3, 1) in format 4, the one libharu maps text through;
    // the Unicode platform's BMP map only when the face has no Windows one.
    const Table cmapTable = GetTable("cmap");
    const QByteArray cmap = ReadAt(file, cmapTable.offset, cmapTable.length);
    const int subtables = U16(cmap, 2);
    qint64 chosen = -1;
    // The Windows map ends the search wherever it stands; a Unicode one is only remembered, the
    // first found winning.
    for (int i = 0; i < subtables; ++i) {
        const int platform = U16(cmap, 4 + i * 8), encoding = U16(cmap, 6 + i * 8);
        const quint32 offset = U32(cmap, 8 + i * 8);
        if (U16(cmap, offset) != 4)
            continue;
        if (platform == 3 && encoding == 1) {
            chosen = offset;
            break;
        }
        if (platform == 0 && chosen < 0)
            chosen = offset;
    }
    if (chosen < 0)
        return false;
    const int segments = U16(cmap, chosen + 6) / 2;
    // Four parallel arrays, with 2 reserved bytes after the first. For 3 segments, counted from
    // the subtable's start, they lie at 14, 22, 28 and 34.
    const qint64 ends = chosen + 14, starts = ends + segments * 2 + 2;
    const qint64 deltas = starts + segments * 2, ranges = deltas + segments * 2;
    if (ranges + segments * 2 > cmap.size())
        return false;
    for (int s = 0; s < segments; ++s) {
        const uint first = U16(cmap, starts + s * 2), last = U16(cmap, ends + s * 2);
        const quint16 delta = U16(cmap, deltas + s * 2);
        const quint16 range = U16(cmap, ranges + s * 2);
        // 0xFFFF belongs to the closing segment and is not a character.
        for (uint c = first; c <= last && c != 0xFFFF; ++c) {
            quint16 glyph;
            if (range == 0) {
                // The sum wraps at 65536: character 65 with delta 65475 gives glyph 4.
                glyph = quint16(c + delta);
            } else {
                // The range value is a byte distance from its own position in the array. A 0 found
                // there means no glyph and must not get the delta, which would turn it into
                // another glyph.
                glyph = U16(cmap, ranges + s * 2 + range + (c - first) * 2);
                if (glyph != 0)
                    glyph = quint16(glyph + delta);
            }
            if (glyph != 0 && glyph < m_glyphCount)
                m_cmap.insert(c, glyph);
        }
    }
    m_valid = true;
    return true;
}

int TrueTypeFile::AdvanceOf(quint16 glyph) const
{
    if (m_advances.isEmpty())
        return 0;
    // Glyphs past the last full metric share its advance. An advance of 1229 at 2048 units per em
    // gives 600.
    const int index = std::min<int>(glyph, m_advances.size() - 1);
    return int(uint(m_advances[index]) * 1000u / uint(m_unitsPerEm));
}

QVector<bool> TrueTypeFile::KeptGlyphs(const QSet<uint> &usedCodePoints,
                                       const std::vector<quint16> &usedGlyphs) const
{
    QVector<bool> keep(std::max(m_glyphCount, 1), false);
    keep[0] = true;
    if (!m_valid)
        return keep;
    QVector<int> pending;
    // Each glyph is queued only when first marked, so the loop below ends even if composites refer
    // to each other.
    auto use = [&](quint16 glyph) {
        if (glyph != 0 && glyph < m_glyphCount && !keep[glyph]) {
            keep[glyph] = true;
            pending.append(glyph);
        }
    };
    for (uint c : usedCodePoints)
        use(GlyphOf(c));
    for (quint16 glyph : usedGlyphs)
        use(glyph);
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return keep;
    const Table locaTable = GetTable("loca"), glyfTable = GetTable("glyf");
    const QByteArray loca = ReadAt(file, locaTable.offset, locaTable.length);
    while (!pending.isEmpty()) {
        const int glyph = pending.takeLast();
        const auto extent = GlyphExtent(loca, m_locaFormat, glyph);
        // An outline opens with a 10-byte header, so anything shorter, such as an empty glyph, has
        // no components.
        if (extent.second < 10 || extent.first + extent.second > glyfTable.length)
            continue;
        const QByteArray outline =
            ReadAt(file, qint64(glyfTable.offset) + extent.first, extent.second);
        // A negative contour count marks a composite glyph.
        if (qint16(U16(outline, 0)) >= 0)
            continue;
        // Composite: flags, component glyph, then arguments and an optional transform.
        qint64 at = 10;
        while (at + 4 <= outline.size()) {
            const quint16 flags = U16(outline, at), component = U16(outline, at + 2);
            if (component < m_glyphCount && !keep[component]) {
                keep[component] = true;
                pending.append(component);
            }
            // Arguments are two words or two bytes, then comes a scale of 2, 4 or 8 bytes. Flags
            // 0x0029 (words, one scale, more to come) advance by 10.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            if (!(flags & 0x0020))
                break;
        }
    }
    return keep;
}

bool TrueTypeFile::PruneCopy(const QString &copyPath, const QSet<uint> &usedCodePoints,
                             const QVector<bool> &keep) const
{
    // The loop below indexes keep by every glyph number of the face.
    if (!m_valid || keep.size() < m_glyphCount)
        return false;
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;

    bool ok = true;
    const Table hmtxTable = GetTable("hmtx");
    QByteArray hmtx = ReadAt(file, hmtxTable.offset, hmtxTable.length);
    if (!hmtx.isEmpty()) {
        for (int g = 0; g < m_glyphCount; ++g) {
            if (keep[g])
                continue;
            // Full metrics take 4 bytes, later glyphs only a 2-byte bearing: with 3 full metrics,
            // glyph 5 is at 3 * 4 + 2 * 2 = 16.
            const qint64 at = g < m_hMetricCount
                                  ? qint64(g) * 4
                                  : qint64(m_hMetricCount) * 4 + qint64(g - m_hMetricCount) * 2;
            const int width = g < m_hMetricCount ? 4 : 2;
            if (at + width <= hmtx.size())
                std::fill(hmtx.begin() + int(at), hmtx.begin() + int(at + width), '\0');
        }
        ok = file.seek(hmtxTable.offset) && file.write(hmtx) == hmtx.size() && ok;
    }

    const Table postTable = GetTable("post");
    // The first 32 bytes are the fixed header, whose remaining fields are kept; format 3 has
    // nothing after it.
    if (postTable.length >= 32) {
        QByteArray post = ReadAt(file, postTable.offset, postTable.length);
        if (!post.isEmpty() && U32(post, 0) != 0x00030000) {
            Put16(post, 0, 3);
            Put16(post, 2, 0);
            std::fill(post.begin() + 32, post.end(), '\0');
            ok = file.seek(postTable.offset) && file.write(post) == post.size() && ok;
        }
    }

    // A format 4 map with one segment per used character, when it fits where the old one was.
    QVector<uint> codes;
    for (uint c : usedCodePoints) {
        if (c < 0xFFFF && GlyphOf(c))
            codes.append(c);
    }
    // Format 4 needs its segments in ascending order, and a QSet has none.
    std::sort(codes.begin(), codes.end());
    const Table cmapTable = GetTable("cmap");
    // One more than the characters, for the closing 0xFFFF segment.
    const int segments = codes.size() + 1;
    // Three characters make 4 segments and 48 bytes, so the table needs 60 with its header; if it
    // is shorter, the old map stays.
    const int subtableLength = 16 + segments * 8;
    if (12 + subtableLength <= int(cmapTable.length) && subtableLength <= 0xFFFF) {
        // Zero filling also sets the range array, which is not written below, so readers use the
        // deltas alone.
        QByteArray cmap(int(cmapTable.length), '\0');
        Put16(cmap, 2, 1);   // one subtable
        Put16(cmap, 4, 3);   // Windows
        Put16(cmap, 6, 1);   // Unicode BMP
        Put16(cmap, 10, 12); // at offset 12
        const int t = 12;
        int power = 1, log = 0;
        // Search fields need the largest power of two within the segment count: 5 segments give
        // power 4 and log 2.
        while (power * 2 <= segments) {
            power *= 2;
            ++log;
        }
        Put16(cmap, t, 4);
        Put16(cmap, t + 2, quint16(subtableLength));
        Put16(cmap, t + 6, quint16(segments * 2));
        Put16(cmap, t + 8, quint16(power * 2));
        Put16(cmap, t + 10, quint16(log));
        Put16(cmap, t + 12, quint16(segments * 2 - power * 2));
        const int ends = t + 14, starts = ends + segments * 2 + 2;
        const int deltas = starts + segments * 2;
        for (int s = 0; s < segments; ++s) {
            const uint c = s < codes.size() ? codes[s] : 0xFFFF;
            const quint16 glyph = s < codes.size() ? GlyphOf(c) : 0;
            Put16(cmap, ends + s * 2, quint16(c));
            Put16(cmap, starts + s * 2, quint16(c));
            // The delta wraps so that adding the character gives the glyph back; for the closing
            // segment, 0xFFFF + 1 wraps to glyph 0.
            Put16(cmap, deltas + s * 2, s < codes.size() ? quint16(glyph - c) : 1);
        }
        ok = file.seek(cmapTable.offset) && file.write(cmap) == cmap.size() && ok;
    }
    // Flushing here lets a failed buffered write show in the result.
    return file.flush() && ok;
}

} // namespace kiv
