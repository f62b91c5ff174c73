#include "pdfdevice.h"

#include "cssviewfont.h"
#include "pagecompressor.h"
#include "pdferror.h"
#include "pdffont.h"
#include "pdfimage.h"
#include "shapingface.h"

#include "truetypefile.h"

#include <hpdf_utils.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryFile>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <limits>
#include <typeinfo>

namespace Report {

namespace {

const QString kLiberation = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
const QString kLiberationOld = QStringLiteral("/usr/share/fonts/truetype/liberation/");
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");
const QString kThai = QStringLiteral("/usr/share/fonts/truetype/tlwg/");
const QString kDevanagari =
    QStringLiteral("/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf");
const QString kDroid = QStringLiteral("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
const QString kWenQuanYi = QStringLiteral("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");

enum class Kind
{
    Sans,
    Serif,
    Mono
};

Kind KindOf(const QString &family)
{
    if (family.contains(QLatin1String("courier")))
        return Kind::Mono;
    if (family.contains(QLatin1String("times")))
        return Kind::Serif;
    return Kind::Sans;
}

// The faces of a kind and variant, installed or not, in the order they are tried.
QVector<PdfDevice::FontFile> Candidates(Kind kind, int variant)
{
    static const char *const liberationSuffix[] = {"Regular", "Bold", "Italic", "BoldItalic"};
    static const char *const dejaVuSans[] = {"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique",
                                             "DejaVuSans-BoldOblique"};
    static const char *const dejaVuSerif[] = {"DejaVuSerif", "DejaVuSerif-Bold",
                                              "DejaVuSerif-Italic", "DejaVuSerif-BoldItalic"};
    static const char *const dejaVuMono[] = {"DejaVuSansMono", "DejaVuSansMono-Bold",
                                             "DejaVuSansMono-Oblique",
                                             "DejaVuSansMono-BoldOblique"};
    static const char *const loma[] = {"Loma", "Loma-Bold", "Loma-Oblique", "Loma-BoldOblique"};
    const char *liberation = kind == Kind::Mono    ? "LiberationMono-"
                             : kind == Kind::Serif ? "LiberationSerif-"
                                                   : "LiberationSans-";
    const QString latin = QLatin1String(liberation) + QLatin1String(liberationSuffix[variant]) +
                          QStringLiteral(".ttf");
    QVector<PdfDevice::FontFile> files;
    files.append({kLiberation + latin, 0});
    files.append({kLiberationOld + latin, 0});
    if (kind == Kind::Serif)
        files.append({kDejaVu + QLatin1String(dejaVuSerif[variant]) + QStringLiteral(".ttf"), 0});
    if (kind == Kind::Mono)
        files.append({kDejaVu + QLatin1String(dejaVuMono[variant]) + QStringLiteral(".ttf"), 0});
    // DejaVu Sans for what the serif and mono faces lack (Arabic, Hebrew and more).
    files.append({kDejaVu + QLatin1String(dejaVuSans[variant]) + QStringLiteral(".ttf"), 0});
    files.append({kDejaVu + QStringLiteral("DejaVuSans.ttf"), 0});
    files.append({kThai + QLatin1String(loma[variant]) + QStringLiteral(".ttf"), 0});
    files.append({kThai + QStringLiteral("Loma.ttf"), 0});
    // Lohit Devanagari comes in one weight only.
    files.append({kDevanagari, 0});
    // WenQuanYi Micro Hei has Hangul as well as the Chinese and Japanese characters.
    files.append({kWenQuanYi, 0});
    files.append({kDroid, 0});
    return files;
}

// Characters that steer text without a glyph of their own.
bool IsInvisible(uint code)
{
    if (code < 0x20 || (code >= 0x7F && code < 0xA0))
        return true;
    return (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069) || code == 0xFEFF || code == 0x00AD;
}

uint CodeAt(const QString &text, int at, int &length)
{
    const QChar c = text.at(at);
    if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        length = 2;
        return QChar::surrogateToUcs4(c, text.at(at + 1));
    }
    length = 1;
    return c.unicode();
}

// What libharu 2.3.0 writes for a TrueType face in UTF-8 needs three mends, made through
// its object API: its ToUnicode entry is a character-id map that readers refuse, so copied
// and searched text would depend on guessing; and the character-to-glyph map and the width
// array cover every character of the face, which for a Chinese face alone is over 100 KB.
// The codes libharu writes are the Unicode values, so the correct ToUnicode is the identity.
// Shaped glyphs that are not a character's own are written under codes of their own (private
// codes: surrogate halves, which no text uses, then private-use codes the face lacks): each
// maps to the characters it stands for, and the identity leaves those codes out.
struct PrivateMapping
{
    quint16 code;
    QString text;
};

QByteArray Hex4(uint value)
{
    return QByteArray::number(value, 16).rightJustified(4, '0').toUpper();
}

QByteArray ToUnicodeMap(std::vector<PrivateMapping> privateCodes = {})
{
    QByteArray text("/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                    "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                    "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                    "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    std::sort(privateCodes.begin(), privateCodes.end(),
              [](const PrivateMapping &a, const PrivateMapping &b) { return a.code < b.code; });
    // Identity ranges within each block of 256 codes, around the private codes in it.
    std::vector<std::pair<uint, uint>> ranges;
    size_t next = 0;
    for (uint high = 0; high < 256; ++high) {
        if (high >= 0xD8 && high <= 0xDF) // no surrogate halves
            continue;
        uint from = high << 8;
        const uint last = from | 0xFF;
        while (next < privateCodes.size() && privateCodes[next].code < from)
            ++next;
        while (next < privateCodes.size() && privateCodes[next].code <= last) {
            if (privateCodes[next].code > from)
                ranges.emplace_back(from, privateCodes[next].code - 1u);
            from = privateCodes[next].code + 1u;
            ++next;
        }
        if (from <= last)
            ranges.emplace_back(from, last);
    }
    for (size_t first = 0; first < ranges.size(); first += 100) {
        const size_t count = std::min<size_t>(100, ranges.size() - first);
        text += QByteArray::number(qulonglong(count)) + " beginbfrange\n";
        for (size_t i = first; i < first + count; ++i) {
            const QByteArray from = Hex4(ranges[i].first);
            text += "<" + from + "> <" + Hex4(ranges[i].second) + "> <" + from + ">\n";
        }
        text += "endbfrange\n";
    }
    std::vector<const PrivateMapping *> mapped;
    for (const PrivateMapping &entry : privateCodes) {
        if (!entry.text.isEmpty())
            mapped.push_back(&entry);
    }
    for (size_t first = 0; first < mapped.size(); first += 100) {
        const size_t count = std::min<size_t>(100, mapped.size() - first);
        text += QByteArray::number(qulonglong(count)) + " beginbfchar\n";
        for (size_t i = first; i < first + count; ++i) {
            text += "<" + Hex4(mapped[i]->code) + "> <";
            for (const QChar c : mapped[i]->text)
                text += Hex4(c.unicode());
            text += ">\n";
        }
        text += "endbfchar\n";
    }
    text += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return text;
}

HPDF_Dict NewStream(HPDF_Doc document, const QByteArray &bytes)
{
    HPDF_Dict stream = HPDF_DictStream_New(document->mmgr, document->xref);
    if (!stream)
        return nullptr;
    if (document->compression_mode & HPDF_COMP_TEXT)
        stream->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
    if (HPDF_Stream_Write(stream->stream, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                          HPDF_UINT(bytes.size())) != HPDF_OK)
        return nullptr;
    return stream;
}

HPDF_Dict DescendantOf(HPDF_Font font)
{
    auto array = static_cast<HPDF_Array>(
        HPDF_Dict_GetItem(static_cast<HPDF_Dict>(font), "DescendantFonts", HPDF_OCLASS_ARRAY));
    return array ? static_cast<HPDF_Dict>(HPDF_Array_GetItem(array, 0, HPDF_OCLASS_DICT)) : nullptr;
}

// The embedding levels of a line, after the bidirectional algorithm reduced to what one line
// of a report cell needs: the base direction is that of the first strong letter,
// right-to-left letters and the neutrals between them run from right to left (odd levels),
// numbers keep their digits from left to right. False, levels untouched, for a line without
// right-to-left letters.
template <typename CodeAt> bool BidiLevels(int n, CodeAt codeAt, std::vector<int> &result)
{
    enum Class
    {
        L,
        R,
        Number,
        Neutral
    };
    std::vector<Class> classes(n);
    bool any = false;
    int base = -1;
    for (int i = 0; i < n; ++i) {
        const QChar::Direction d = QChar::direction(codeAt(i));
        if (d == QChar::DirL)
            classes[i] = L;
        else if (d == QChar::DirR || d == QChar::DirAL)
            classes[i] = R, any = true;
        else if (d == QChar::DirEN || d == QChar::DirAN)
            classes[i] = Number;
        else if ((d == QChar::DirNSM || d == QChar::DirBN) && i > 0)
            classes[i] = classes[i - 1]; // a mark or joiner goes with what it follows
        else
            classes[i] = Neutral;
        if (base < 0 && (classes[i] == L || classes[i] == R))
            base = classes[i] == R ? 1 : 0;
    }
    if (!any)
        return false;
    if (base < 0)
        base = 0;
    std::vector<int> levels(n, base);
    int previousStrong = base; // 0 left-to-right, 1 right-to-left
    for (int i = 0; i < n; ++i) {
        if (classes[i] == L) {
            levels[i] = base == 1 ? 2 : 0;
            previousStrong = 0;
        } else if (classes[i] == R) {
            levels[i] = 1;
            previousStrong = 1;
        } else if (classes[i] == Number) {
            levels[i] = (base == 1 || previousStrong == 1) ? 2 : 0;
        }
    }
    for (int i = 0; i < n;) {
        if (classes[i] != Neutral) {
            ++i;
            continue;
        }
        int j = i;
        while (j < n && classes[j] == Neutral)
            ++j;
        // Numbers count as right-to-left for the neutrals between them and letters.
        const int before = i == 0 ? base : (classes[i - 1] == L ? 0 : 1);
        const int after = j == n ? base : (classes[j] == L ? 0 : 1);
        const int direction = before == after ? before : base;
        const int level = direction == 1 ? 1 : (base == 1 ? 2 : 0);
        for (int k = i; k < j; ++k)
            levels[k] = level;
        i = j;
    }
    result.swap(levels);
    return true;
}

// Puts items of those levels in visual order: from the highest level down, every stretch at
// or above the level is reversed.
template <typename Item> void ReverseByLevels(std::vector<Item> &items, std::vector<int> levels)
{
    const int n = int(items.size());
    if (n == 0 || int(levels.size()) != n)
        return;
    const int highest = *std::max_element(levels.begin(), levels.end());
    for (int level = highest; level >= 1; --level) {
        for (int i = 0; i < n;) {
            if (levels[i] < level) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && levels[j] >= level)
                ++j;
            std::reverse(items.begin() + i, items.begin() + j);
            std::reverse(levels.begin() + i, levels.begin() + j);
            i = j;
        }
    }
}

// Visual order of a line of characters: brackets in right-to-left runs are mirrored.
template <typename Unit> void ToVisualOrder(std::vector<Unit> &units)
{
    std::vector<int> levels;
    if (!BidiLevels(int(units.size()), [&](int i) { return units[size_t(i)].code; }, levels))
        return;
    for (size_t i = 0; i < units.size(); ++i) {
        if (levels[i] % 2 == 1)
            units[i].code = QChar::mirroredChar(units[i].code);
    }
    ReverseByLevels(units, std::move(levels));
}

// Characters that steer shaping and draw nothing themselves: joiners, direction marks and
// embeddings, the soft hyphen; they stay in the run around them.
bool IsShapingControl(uint code)
{
    return code == 0x00AD || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

// Whether a text holds letters that change their form or place with their neighbours, or
// combining marks: only such texts are shaped. Latin, Greek and Cyrillic letters as typed
// (composed), the signs and CJK characters are their faces' own glyphs one after the other,
// and the texts of a table are nearly all such, so most texts end at the first test.
bool NeedsShaping(const QString &text)
{
    const QChar *chars = text.constData();
    const int size = text.size();
    for (int at = 0; at < size; ++at) {
        const ushort c = chars[at].unicode();
        if (c < 0x0300)
            continue;
        if (c <= 0x036F)
            return true; // combining diacritical marks
        if (c >= 0x0483 && c <= 0x0489)
            return true; // Cyrillic combining marks
        if (c >= 0x0590 && c <= 0x08FF)
            return true; // Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan, Mandaic
        if (c >= 0x0900 && c <= 0x109F)
            return true; // the scripts of India, Sinhala, Thai, Lao, Tibetan, Myanmar
        if (c >= 0x1100 && c <= 0x11FF)
            return true; // Hangul jamo, which join into syllables
        if (c >= 0x1700 && c <= 0x18AF)
            return true; // Philippine scripts, Khmer, Mongolian
        if (c >= 0x1900 && c <= 0x1CFF)
            return true; // Limbu to Vedic extensions, combining marks extended
        if (c >= 0x1DC0 && c <= 0x1DFF)
            return true; // combining marks supplement
        if (c == 0x200C || c == 0x200D)
            return true; // joiners
        if (c >= 0x20D0 && c <= 0x20FF)
            return true; // combining marks for symbols
        if (c >= 0xA800 && c <= 0xABFF)
            return true; // Syloti Nagri to Meetei Mayek
        if (c >= 0xFE00 && c <= 0xFE0F)
            return true; // variation selectors
        if (c >= 0xFE20 && c <= 0xFE2F)
            return true; // combining half marks
        if (c < 0xD800 || c > 0xDFFF) {
            if (QChar::isMark(c))
                return true;
            continue;
        }
        int length = 0;
        const uint code = CodeAt(text, at, length);
        if (length == 2 && QChar::isMark(code))
            return true;
    }
    return false;
}

float Channel(int value)
{
    return float(value) / 255.0f;
}

// Copies a literal operator text (without its terminating zero); answers the end.
template <size_t N> char *Put(char *out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

} // namespace

// A TrueType face of the chain: read when a character first asks for it, embedded into the
// document (from a private copy that is pruned before saving) when it first draws.
struct PdfDevice::Face
{
    PdfDevice::FontFile file;
    kiv::TrueTypeFile truetype;
    bool usable = false;
    bool loadTried = false;
    HPDF_Font font = nullptr;
    std::unique_ptr<QTemporaryFile> copy;
    QSet<uint> drawn;
    // The ASCII characters already in drawn: nearly every character of a table is one.
    bool drawnAscii[0x80] = {};
    QHash<uint, int> widths;
    // HarfBuzz's view of the same file, made when a text first needs shaping in this face.
    std::unique_ptr<ShapingFace> shaping;
    bool shapingTried = false;
    // The private codes of the glyphs drawn that are no character's own, by glyph and text
    // (a glyph stands for other characters in other places, and maps to them).
    std::vector<PrivateMapping> privateCodes;
    std::vector<quint16> privateGlyphs;
    QHash<QString, quint16> privateCodeOf;
    uint nextPrivate = 0xD800;
};

// The faces of one request's kind and variant, and which face draws each character met.
struct PdfDevice::Chain
{
    int kind = 0;
    int variant = 0;
    QVector<FontFile> files;
    // Per position in files: the face's number in the device, -1 before it was read.
    QVector<int> faces;
    QHash<uint, int> faceOfCode;
    HPDF_Font standard = nullptr;
    // The printable ASCII characters once a face of the chain was found for them: the face
    // and the advance, which do not change for a chain (most of a table is such characters).
    bool asciiKnown[0x7F] = {};
    int asciiFace[0x7F] = {};
    int asciiWidth[0x7F] = {};
};

PdfDevice::PdfDevice(HPDF_Doc document, int reserved, PdfErrorState *errors)
    : m_document(document), m_errors(errors), m_reserved(reserved)
{
    if (m_document && !HasError())
        HPDF_UseUTFEncodings(m_document);
}

PdfDevice::~PdfDevice()
{
    // The workers hold no libharu object; what they still compress is not needed any more.
    m_compressor.reset();
    ReleasePageStates();
    for (HPDF_GState level : m_freeLevels)
        HPDF_FreeMem(m_levelsMemory, level);
    m_freeLevels.clear();
    qDeleteAll(m_images);
    m_images.clear();
    m_fonts.clear();
}

const char *PdfDevice::PageFontName(HPDF_Page page, HPDF_Font handle)
{
    if (page == m_lastFontPage && handle == m_lastFontHandle)
        return m_lastFontName;
    const char *name = HPDF_Page_GetLocalFontName(page, handle);
    if (!name || HasError())
        return nullptr;
    m_lastFontPage = page;
    m_lastFontHandle = handle;
    m_lastFontName = name;
    return name;
}

void PdfDevice::ReleasePageStates()
{
    // libharu frees only the innermost level of a page's graphics state with the page: the
    // levels of saves a failed painting never restored would be lost with it.
    for (HPDF_Page page : m_preparedPages) {
        auto *attributes = page ? static_cast<HPDF_PageAttr>(page->attr) : nullptr;
        while (attributes && attributes->gstate && attributes->gstate->prev)
            attributes->gstate = HPDF_GState_Free(page->mmgr, attributes->gstate);
    }
}

QVector<PdfDevice::FontFile> PdfDevice::FontChain(const QString &family, bool bold, bool italic)
{
    const int variant = (bold ? 1 : 0) + (italic ? 2 : 0);
    QVector<FontFile> installed;
    for (const FontFile &file : Candidates(KindOf(family), variant)) {
        const bool seen = std::any_of(installed.begin(), installed.end(), [&](const FontFile &f) {
            return f.path == file.path && f.index == file.index;
        });
        if (!seen && QFileInfo::exists(file.path))
            installed.append(file);
    }
    return installed;
}

int PdfDevice::GetEmbeddedFaceCount() const
{
    return int(std::count_if(m_faces.begin(), m_faces.end(),
                             [](const std::unique_ptr<Face> &face) { return face->font; }));
}

PdfDevice::Chain &PdfDevice::ChainOf(const QString &family, bool bold, bool italic)
{
    const Kind kind = KindOf(family);
    const int variant = (bold ? 1 : 0) + (italic ? 2 : 0);
    for (const auto &chain : m_chains) {
        if (chain->kind == int(kind) && chain->variant == variant)
            return *chain;
    }
    auto chain = std::make_unique<Chain>();
    chain->kind = int(kind);
    chain->variant = variant;
    chain->files = FontChain(family, bold, italic);
    chain->faces.fill(-1, chain->files.size());
    m_chains.push_back(std::move(chain));
    return *m_chains.back();
}

PdfDevice::Face *PdfDevice::FaceAt(Chain &chain, int position)
{
    if (chain.faces[position] < 0) {
        const FontFile &file = chain.files[position];
        int found = -1;
        for (int i = 0; i < int(m_faces.size()); ++i) {
            if (m_faces[i]->file.path == file.path && m_faces[i]->file.index == file.index)
                found = i;
        }
        if (found < 0) {
            auto face = std::make_unique<Face>();
            face->file = file;
            face->usable = face->truetype.Open(file.path, file.index);
            m_faces.push_back(std::move(face));
            found = int(m_faces.size()) - 1;
        }
        chain.faces[position] = found;
    }
    Face *face = m_faces[chain.faces[position]].get();
    return face->usable ? face : nullptr;
}

int PdfDevice::FaceFor(Chain &chain, uint code)
{
    auto known = chain.faceOfCode.constFind(code);
    if (known != chain.faceOfCode.constEnd())
        return known.value();
    int result = -2;
    // Only the BMP: libharu maps text through the faces' BMP character maps.
    if (code <= 0xFFFF) {
        for (int position = 0; position < chain.files.size(); ++position) {
            Face *face = FaceAt(chain, position);
            if (face && face->truetype.Covers(code)) {
                result = chain.faces[position];
                break;
            }
        }
    }
    chain.faceOfCode.insert(code, result);
    return result;
}

HPDF_Font PdfDevice::LoadFace(Face &face)
{
    if (face.font || face.loadTried || !m_document || HasError())
        return face.font;
    face.loadTried = true;
    // libharu reads the tables again when it saves: it gets a private copy that Finish can
    // prune to what was drawn.
    QFile source(face.file.path);
    auto copy = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/kivano-font-XXXXXX.ttf"));
    if (!source.open(QIODevice::ReadOnly) || !copy->open())
        return nullptr;
    while (!source.atEnd()) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty() || copy->write(block) != block.size())
            return nullptr;
    }
    if (!copy->flush())
        return nullptr;
    const QByteArray path = QFile::encodeName(copy->fileName());
    const bool wasLoading = m_errors ? m_errors->loadingFont : false;
    if (m_errors)
        m_errors->loadingFont = true;
    const char *name = face.file.path.endsWith(QLatin1String(".ttc"), Qt::CaseInsensitive)
                           ? HPDF_LoadTTFontFromFile2(m_document, path.constData(),
                                                      HPDF_UINT(face.file.index), HPDF_TRUE)
                           : HPDF_LoadTTFontFromFile(m_document, path.constData(), HPDF_TRUE);
    HPDF_Font font = name ? HPDF_GetFont(m_document, name, "UTF-8") : nullptr;
    if (m_errors)
        m_errors->loadingFont = wasLoading;
    if (!font) {
        HPDF_ResetError(m_document);
        face.usable = false;
        return nullptr;
    }
    if (HPDF_Dict toUnicode = NewStream(m_document, ToUnicodeMap()))
        HPDF_Dict_Add(static_cast<HPDF_Dict>(font), "ToUnicode", toUnicode);
    if (HasError())
        return nullptr;
    face.font = font;
    face.copy = std::move(copy);
    return font;
}

PdfFont *PdfDevice::GetPdfFont(const QString &family, float size, bool bold, bool italic)
{
    for (const auto &font : m_fonts) {
        if (font->Matches(family, size, bold, italic))
            return font.get();
    }
    if (m_beforeDocumentChange)
        m_beforeDocumentChange();
    if (!m_document || HasError())
        return nullptr;
    Chain &chain = ChainOf(family, bold, italic);
    const int chainNumber =
        int(std::find_if(m_chains.begin(), m_chains.end(),
                         [&](const std::unique_ptr<Chain> &c) { return c.get() == &chain; }) -
            m_chains.begin());
    HPDF_Font native = nullptr;
    for (int position = 0; position < chain.files.size() && !native; ++position) {
        if (Face *face = FaceAt(chain, position))
            native = LoadFace(*face);
    }
    if (!native) {
        if (!chain.standard)
            chain.standard = HPDF_GetFont(m_document, PdfFont::BaseFontName(family, bold, italic),
                                          "WinAnsiEncoding");
        native = chain.standard;
    }
    if (!native || HasError())
        return nullptr;
    auto font = std::make_unique<PdfFont>(m_document);
    font->SetFont(family, size, bold, italic);
    font->SetChain(chainNumber);
    font->SetNativeFont(native);
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

IBaseFont *PdfDevice::GetFont(const QString &family, float size, bool bold, bool italic)
{
    return GetPdfFont(family, size, bold, italic);
}

IBaseFont *PdfDevice::GetDefaultFont(float size, bool bold, bool italic)
{
    return GetPdfFont(QString(), size, bold, italic);
}

PdfFont *PdfDevice::FontOf(IBaseFont *font)
{
    if (!font)
        return nullptr;
    // Every text measured and drawn asks: a font this device made, also inside a view's
    // font, is itself the answer, without comparing families.
    // The exact type is asked, not cast to: a view's font is final, and a PDF font made
    // for this device's document is one of its own. A type not recognised so is looked up.
    IBaseFont *own = font;
    if (&typeid(*own) == &typeid(CssViewFont))
        own = static_cast<CssViewFont *>(own)->GetDeviceFont();
    if (own && &typeid(*own) == &typeid(PdfFont)) {
        auto *made = static_cast<PdfFont *>(own);
        if (made->GetDocument() == m_document)
            return made;
    }
    for (const auto &made : m_fonts) {
        if (made.get() == own)
            return made.get();
    }
    return GetPdfFont(font->GetFamily(), font->GetSize(), font->IsBold(), font->IsItalic());
}

void PdfDevice::SetSharedWithPainter(bool on, std::function<void()> beforeDocumentChange)
{
    m_shared = on;
    m_beforeDocumentChange = on ? std::move(beforeDocumentChange) : std::function<void()>();
}

std::unique_lock<std::mutex> PdfDevice::ShapeLock()
{
    return m_shared ? std::unique_lock<std::mutex>(m_shapeMutex) : std::unique_lock<std::mutex>();
}

bool PdfDevice::MeasuringPage() const
{
    // Shared, the first page is there before the layout begins, and the painting thread
    // adds the others: the document's current page is its to read.
    return m_shared || CurrentPage();
}

HPDF_Font PdfDevice::DrawnFace(int faceNumber, Face *&face)
{
    const auto lock = ShapeLock();
    face = m_faces[size_t(faceNumber)].get();
    return LoadFace(*face);
}

void PdfDevice::NoteMissing(uint code)
{
    const QString text = QString::fromUcs4(&code, 1);
    if (!m_missing.contains(text))
        m_missing += text;
}

const std::vector<PdfDevice::Unit> &PdfDevice::Units(PdfFont *font, const QString &text)
{
    if (font == m_unitsFont && text == m_unitsText)
        return m_units;
    ++m_textsTakenApart;
    m_unitsFont = font;
    // Shared with a painting thread, the kept text is a copy of its own: a text of the other
    // thread would have its last reference dropped here, under the lock, and the checker
    // for threads cannot see Qt's own counting of references.
    m_unitsText = m_shared ? QString(text.constData(), text.size()) : text;
    m_units.clear();
    m_unitsShaped = false;
    m_glyphs.clear();
    Chain &chain = *m_chains[font->GetChain()];
    const bool standard = font->GetNativeFont() == chain.standard;
    if (!standard && NeedsShaping(text) && ShapeText(chain, text)) {
        ++m_textsShaped;
        m_unitsShaped = true;
        return m_units;
    }
    m_units.clear();
    auto widthIn = [this](int faceNumber, uint code) { return WidthIn(faceNumber, code); };
    const int size = text.size();
    const QChar *chars = text.constData();
    for (int at = 0; at < size;) {
        // Printable ASCII not followed by a combining mark (none lies below U+0300).
        const ushort c = chars[at].unicode();
        if (!standard && c >= 0x20 && c < 0x7F &&
            (at + 1 == size || chars[at + 1].unicode() < 0x300)) {
            if (!chain.asciiKnown[c]) {
                const int face = FaceFor(chain, c);
                if (face >= 0) {
                    chain.asciiKnown[c] = true;
                    chain.asciiFace[c] = face;
                    chain.asciiWidth[c] = widthIn(face, c);
                }
            }
            if (chain.asciiKnown[c]) {
                m_units.push_back(Unit{c, 1, chain.asciiFace[c], chain.asciiWidth[c]});
                ++at;
                continue;
            }
        }
        int length = 0;
        uint code = CodeAt(text, at, length);
        // A letter with combining marks: the composed letter when a face has it, so that
        // decomposed input prints as typed and measures as one character.
        int cluster = length;
        while (at + cluster < text.size()) {
            int next = 0;
            const uint mark = CodeAt(text, at + cluster, next);
            if (!QChar::isMark(mark))
                break;
            cluster += next;
        }
        if (cluster > length) {
            const QString composed = text.mid(at, cluster).normalized(QString::NormalizationForm_C);
            int composedLength = 0;
            const uint single = CodeAt(composed, 0, composedLength);
            if (composedLength == composed.size() && !standard && FaceFor(chain, single) >= 0) {
                code = single;
                length = cluster;
            }
        }
        Unit unit{code, length, -2, 0};
        if (IsInvisible(code)) {
            m_units.push_back(unit);
            at += length;
            continue;
        }
        if (standard) {
            static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
            const QString one = QString::fromUcs4(&code, 1);
            if (!codec || !codec->canEncode(one)) {
                NoteMissing(code);
                unit.code = '?';
            }
            unit.face = -1;
            unit.width = int(HPDF_Font_GetUnicodeWidth(chain.standard, HPDF_UNICODE(unit.code)));
        } else {
            int face = FaceFor(chain, code);
            if (face < 0) {
                NoteMissing(code);
                unit.code = 0xFFFD;
                face = FaceFor(chain, 0xFFFD);
                if (face < 0) {
                    unit.code = '?';
                    face = FaceFor(chain, '?');
                }
            }
            if (face >= 0) {
                unit.face = face;
                unit.width = widthIn(face, unit.code);
            }
        }
        m_units.push_back(unit);
        at += length;
    }
    return m_units;
}

bool PdfDevice::ShapeText(Chain &chain, const QString &text)
{
    m_units.clear();
    m_glyphs.clear();
    struct Item
    {
        uint code;
        int at;
        int length;
        int face;
        bool shaped;
    };
    std::vector<Item> items;
    items.reserve(size_t(text.size()));
    for (int at = 0; at < text.size();) {
        int length = 0;
        const uint code = CodeAt(text, at, length);
        items.push_back({code, at, length, -2, true});
        at += length;
    }
    const int n = int(items.size());
    // A letter with the marks and joiners after it goes to the first face that has them all
    // (marks are placed for the letter they follow by the face that draws it), else to the
    // face of the letter they compose to, else each to its own face. Controls draw nothing.
    for (int i = 0; i < n;) {
        if (IsShapingControl(items[size_t(i)].code)) {
            ++i;
            continue;
        }
        if (IsInvisible(items[size_t(i)].code)) {
            items[size_t(i)].shaped = false;
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && (QChar::isMark(items[size_t(j)].code) ||
                         IsShapingControl(items[size_t(j)].code)))
            ++j;
        int face = -2;
        for (int position = 0; position < chain.files.size() && face < 0; ++position) {
            const Face *candidate = FaceAt(chain, position);
            bool all = candidate != nullptr;
            for (int k = i; k < j && all; ++k) {
                const uint code = items[size_t(k)].code;
                all = IsShapingControl(code) || (code <= 0xFFFF && candidate->truetype.Covers(code));
            }
            if (all)
                face = chain.faces[position];
        }
        if (face < 0 && j > i + 1) {
            const Item &last = items[size_t(j - 1)];
            const QString composed = text.mid(items[size_t(i)].at, last.at + last.length -
                                                                       items[size_t(i)].at)
                                         .normalized(QString::NormalizationForm_C);
            int composedLength = 0;
            const uint single = CodeAt(composed, 0, composedLength);
            if (composedLength == composed.size())
                face = FaceFor(chain, single);
        }
        for (int k = i; k < j; ++k) {
            Item &item = items[size_t(k)];
            if (face >= 0) {
                item.face = face;
            } else if (!IsShapingControl(item.code)) {
                item.face = FaceFor(chain, item.code);
                item.shaped = item.face >= 0;
            }
        }
        i = j;
    }
    // Controls go with the face of what they follow, or else of what comes after them.
    for (int i = 0; i < n; ++i) {
        Item &item = items[size_t(i)];
        if (!IsShapingControl(item.code) || item.face >= 0)
            continue;
        for (int k = i - 1; k >= 0 && item.face < 0; --k) {
            if (items[size_t(k)].shaped && items[size_t(k)].face >= 0)
                item.face = items[size_t(k)].face;
        }
        for (int k = i + 1; k < n && item.face < 0; ++k) {
            if (items[size_t(k)].shaped && items[size_t(k)].face >= 0)
                item.face = items[size_t(k)].face;
        }
        item.shaped = item.face >= 0;
    }

    std::vector<int> levels;
    if (!BidiLevels(n, [&](int i) { return items[size_t(i)].code; }, levels))
        levels.assign(size_t(n), 0);
    // Spaces, digits, signs and marks take the script of what comes before them (at the
    // start, of the first letter).
    std::vector<uint> scripts(size_t(n), 0);
    uint script = 0;
    for (int i = 0; i < n; ++i) {
        const uint own = ShapingFace::ScriptOf(items[size_t(i)].code);
        script = own != 0 ? own : script;
        scripts[size_t(i)] = script;
    }
    const auto firstLetter = std::find_if(scripts.begin(), scripts.end(),
                                          [](uint s) { return s != 0; });
    for (auto it = scripts.begin(); it != firstLetter; ++it)
        *it = firstLetter != scripts.end() ? *firstLetter : 0;

    // Runs of one face, level and script; a character drawn otherwise is a run of its own.
    struct Run
    {
        int first;
        int end;
        int level;
    };
    std::vector<Run> runs;
    for (int i = 0; i < n; ++i) {
        const Item &item = items[size_t(i)];
        const bool joins = i > 0 && item.shaped && items[size_t(i - 1)].shaped &&
                           item.face == items[size_t(i - 1)].face &&
                           levels[size_t(i)] == levels[size_t(i - 1)] &&
                           scripts[size_t(i)] == scripts[size_t(i - 1)];
        if (joins)
            runs.back().end = i + 1;
        else
            runs.push_back({i, i + 1, levels[size_t(i)]});
    }

    std::vector<std::vector<Glyph>> runGlyphs(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run &run = runs[r];
        const Item &first = items[size_t(run.first)];
        const Item &last = items[size_t(run.end - 1)];
        const int start = first.at;
        const int end = last.at + last.length;
        const bool rightToLeft = run.level % 2 == 1;
        if (!first.shaped) {
            // Drawn as a text taken apart character by character draws it.
            Unit unit{first.code, first.length, -2, 0};
            if (!IsInvisible(first.code)) {
                NoteMissing(first.code);
                unit.code = 0xFFFD;
                unit.face = FaceFor(chain, 0xFFFD);
                if (unit.face < 0) {
                    unit.code = '?';
                    unit.face = FaceFor(chain, '?');
                }
                if (unit.face >= 0)
                    unit.width = WidthIn(unit.face, unit.code);
                else
                    unit.face = -2;
            }
            const quint16 glyph =
                unit.face >= 0 ? m_faces[size_t(unit.face)]->truetype.GlyphOf(unit.code) : 0;
            m_units.push_back(unit);
            runGlyphs[r].push_back(Glyph{unit.face, glyph, unit.code, unit.width, 0, 0, start,
                                         first.length, 1, true, true, rightToLeft, int(r)});
            continue;
        }
        Face &face = *m_faces[size_t(first.face)];
        if (!face.shapingTried) {
            face.shapingTried = true;
            auto shaping = std::make_unique<ShapingFace>(face.file.path, face.file.index);
            if (shaping->IsValid())
                face.shaping = std::move(shaping);
        }
        if (!face.shaping) {
            m_units.clear();
            return false;
        }
        const std::vector<ShapedGlyph> shaped = face.shaping->Shape(
            text, start, end - start, rightToLeft, scripts[size_t(run.first)]);
        // The clusters in reading order; what comes before the first (controls that draw
        // nothing) belongs to it.
        std::vector<int> clusters;
        clusters.reserve(shaped.size());
        for (const ShapedGlyph &glyph : shaped)
            clusters.push_back(glyph.cluster);
        std::sort(clusters.begin(), clusters.end());
        clusters.erase(std::unique(clusters.begin(), clusters.end()), clusters.end());
        if (clusters.empty()) {
            m_units.push_back(Unit{first.code, end - start, first.face, 0});
            continue;
        }
        std::vector<int> widths(clusters.size(), 0), counts(clusters.size(), 0);
        std::vector<size_t> clusterOf(shaped.size());
        for (size_t g = 0; g < shaped.size(); ++g) {
            const size_t k = size_t(
                std::upper_bound(clusters.begin(), clusters.end(), shaped[g].cluster) -
                clusters.begin() - 1);
            clusterOf[g] = k;
            widths[k] += shaped[g].advance;
            ++counts[k];
        }
        auto clusterStart = [&](size_t k) { return k == 0 ? start : clusters[k]; };
        auto clusterEnd = [&](size_t k) { return k + 1 < clusters.size() ? clusters[k + 1] : end; };
        for (size_t k = 0; k < clusters.size(); ++k) {
            int length = 0;
            const uint code = CodeAt(text, clusterStart(k), length);
            m_units.push_back(
                Unit{code, clusterEnd(k) - clusterStart(k), first.face, widths[k]});
        }
        std::vector<Glyph> &glyphs = runGlyphs[r];
        glyphs.reserve(shaped.size());
        for (size_t g = 0; g < shaped.size(); ++g) {
            const size_t k = clusterOf[g];
            const bool firstOfCluster = g == 0 || clusterOf[g - 1] != k;
            const bool lastOfCluster = g + 1 == shaped.size() || clusterOf[g + 1] != k;
            glyphs.push_back(Glyph{first.face, shaped[g].glyph, 0, shaped[g].advance,
                                   shaped[g].xOffset, shaped[g].yOffset, clusterStart(k),
                                   clusterEnd(k) - clusterStart(k), counts[k], firstOfCluster,
                                   lastOfCluster, rightToLeft, int(r)});
        }
    }
    // The runs in visual order; each run's glyphs are in drawing order already.
    std::vector<int> order(runs.size()), runLevels(runs.size());
    for (size_t r = 0; r < runs.size(); ++r) {
        order[r] = int(r);
        runLevels[r] = runs[r].level;
    }
    ReverseByLevels(order, std::move(runLevels));
    for (int r : order)
        m_glyphs.insert(m_glyphs.end(), runGlyphs[size_t(r)].begin(), runGlyphs[size_t(r)].end());
    return true;
}

// Printable ASCII not followed by a mark is taken apart by Units as one unit per character,
// with the face and advance its chain keeps once found: the same sum here, for another
// thread. The chain is only read, while the device measures nothing (as a meter is used),
// so it may still learn characters between uses; one it has not met is left to the device.
class PdfDevice::AsciiWidthMeter final : public ITextWidthMeter
{
public:
    AsciiWidthMeter(const Chain &chain, float size) : m_chain(chain), m_size(size) {}

    double GetTextWidth(const QString &text) override
    {
        double width = std::numeric_limits<double>::quiet_NaN();
        TryTextWidth(text, width);
        return width;
    }

    bool TryTextWidth(const QString &text, double &width) override
    {
        qint64 total = 0;
        const QChar *chars = text.constData();
        const int size = text.size();
        for (int at = 0; at < size; ++at) {
            const ushort c = chars[at].unicode();
            if (c < 0x20 || c >= 0x7F || !m_chain.asciiKnown[c])
                return false;
            total += m_chain.asciiWidth[c];
        }
        width = double(total) * double(m_size) / 1000.0;
        return true;
    }

private:
    const Chain &m_chain;
    const float m_size;
};

std::unique_ptr<ITextWidthMeter> PdfDevice::MakeTextWidthMeter(IBaseFont *font)
{
    if (!MakesTextWidthMeters() || !CurrentPage() || HasError())
        return nullptr;
    PdfFont *pdfFont = FontOf(font);
    if (!pdfFont)
        return nullptr;
    const Chain &chain = *m_chains[size_t(pdfFont->GetChain())];
    // The standard fonts' widths are libharu's, read on the device's thread alone.
    if (pdfFont->GetNativeFont() == chain.standard)
        return nullptr;
    return std::make_unique<AsciiWidthMeter>(chain, pdfFont->GetSize());
}

int PdfDevice::WidthIn(int faceNumber, uint code)
{
    Face &face = *m_faces[size_t(faceNumber)];
    auto found = face.widths.constFind(code);
    if (found != face.widths.constEnd())
        return found.value();
    const int width = face.truetype.AdvanceOf(face.truetype.GlyphOf(code));
    face.widths.insert(code, width);
    return width;
}

double PdfDevice::WidthOf(PdfFont *font, const std::vector<Unit> &units) const
{
    qint64 total = 0;
    for (const Unit &unit : units)
        total += unit.width;
    return double(total) * double(font->GetSize()) / 1000.0;
}

void PdfDevice::PruneFaces()
{
    if (m_pruned)
        return;
    m_pruned = true;
    for (const auto &face : m_faces) {
        if (!face->font || !face->copy)
            continue;
        const QVector<bool> keep = face->truetype.KeptGlyphs(face->drawn, face->privateGlyphs);
        // libharu writes the outlines of the glyphs it flagged, which leaves out the
        // components of composite glyphs (most Chinese characters are composites): the flags
        // are set from the glyphs this face needs.
        auto *attributes = static_cast<HPDF_FontAttr>(static_cast<HPDF_Dict>(face->font)->attr);
        if (attributes && attributes->fontdef &&
            attributes->fontdef->type == HPDF_FONTDEF_TYPE_TRUETYPE) {
            auto *definition = static_cast<HPDF_TTFontDefAttr>(attributes->fontdef->attr);
            if (definition && definition->glyph_tbl.flgs) {
                const int count = std::min<int>(definition->num_glyphs, keep.size());
                for (int glyph = 0; glyph < count; ++glyph)
                    definition->glyph_tbl.flgs[glyph] = keep[glyph] ? 1 : 0;
            }
        }
        face->truetype.PruneCopy(face->copy->fileName(), face->drawn, keep);
        if (!m_document || HasError())
            continue;
        // Only the drawn characters in the character-to-glyph map and the widths.
        const bool wasLoading = m_errors ? m_errors->loadingFont : false;
        if (m_errors)
            m_errors->loadingFont = true;
        // The characters drawn and the private codes of shaped glyphs, each with its glyph.
        std::vector<std::pair<uint, quint16>> codes;
        codes.reserve(size_t(face->drawn.size()) + face->privateCodes.size());
        for (uint code : face->drawn)
            codes.emplace_back(code, face->truetype.GlyphOf(code));
        for (size_t i = 0; i < face->privateCodes.size(); ++i)
            codes.emplace_back(face->privateCodes[i].code, face->privateGlyphs[i]);
        std::sort(codes.begin(), codes.end());
        if (HPDF_Dict descendant = DescendantOf(face->font)) {
            auto map = static_cast<HPDF_Dict>(
                HPDF_Dict_GetItem(descendant, "CIDToGIDMap", HPDF_OCLASS_DICT));
            if (map && map->stream) {
                QByteArray glyphs(0x10000 * 2, '\0');
                for (const auto &entry : codes) {
                    const uint code = entry.first;
                    const quint16 glyph = entry.second;
                    glyphs[int(code * 2)] = char(glyph >> 8);
                    glyphs[int(code * 2 + 1)] = char(glyph & 0xFF);
                }
                HPDF_MemStream_FreeData(map->stream);
                HPDF_Stream_Write(map->stream,
                                  reinterpret_cast<const HPDF_BYTE *>(glyphs.constData()),
                                  HPDF_UINT(glyphs.size()));
            }
            HPDF_Array widths = HPDF_Array_New(m_document->mmgr);
            for (const auto &entry : codes) {
                HPDF_Array one = HPDF_Array_New(m_document->mmgr);
                if (!widths || !one)
                    break;
                HPDF_Array_AddNumber(one, face->truetype.AdvanceOf(entry.second));
                HPDF_Array_AddNumber(widths, HPDF_INT32(entry.first));
                HPDF_Array_Add(widths, one);
            }
            if (widths)
                HPDF_Dict_Add(descendant, "W", widths);
        }
        auto toUnicode = static_cast<HPDF_Dict>(HPDF_Dict_GetItem(
            static_cast<HPDF_Dict>(face->font), "ToUnicode", HPDF_OCLASS_DICT));
        if (!face->privateCodes.empty() && toUnicode && toUnicode->stream) {
            const QByteArray map = ToUnicodeMap(face->privateCodes);
            HPDF_MemStream_FreeData(toUnicode->stream);
            HPDF_Stream_Write(toUnicode->stream, reinterpret_cast<const HPDF_BYTE *>(map.constData()),
                              HPDF_UINT(map.size()));
        }
        if (m_errors) {
            m_errors->loadingFont = wasLoading;
            // A mend libharu refused leaves its own, larger, maps: the file is still whole.
            if (!m_errors->HasError())
                HPDF_ResetError(m_document);
        }
    }
}

IBaseImage *PdfDevice::GetImage(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    auto found = m_images.constFind(path);
    if (found != m_images.constEnd())
        return found.value();
    if (m_beforeDocumentChange)
        m_beforeDocumentChange();
    auto *image = new PdfImage(HasError() ? nullptr : m_document, path, m_errors);
    m_images.insert(path, image);
    return image;
}

HPDF_Page PdfDevice::PreparePage(bool force)
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return nullptr;
    // Every drawing call asks: the page drawn on is nearly always the one prepared last.
    const bool prepared = page == m_lastPrepared || m_preparedPages.count(page) != 0;
    m_lastPrepared = page;
    if (!prepared || force)
        FlushContent();
    if (!prepared) {
        m_preparedPages.insert(page);
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, HPDF_Page_GetHeight(page));
    } else if (force) {
        // Move the origin to the new top edge instead of stacking a second translation.
        const HPDF_TransMatrix matrix = HPDF_Page_GetTransMatrix(page);
        HPDF_Page_Concat(page, 1, 0, 0, 1, 0, HPDF_Page_GetHeight(page) - matrix.y);
    }
    return HasError() ? nullptr : page;
}

QPointF PdfDevice::ToPageSpace(HPDF_Page page, const QPointF &point) const
{
    const HPDF_TransMatrix m = HPDF_Page_GetTransMatrix(page);
    const double x = point.x(), y = -point.y();
    return QPointF(m.a * x + m.c * y + m.x, m.b * x + m.d * y + m.y);
}

namespace {

// The matrix of a pure translation, bit for bit (a negative zero writes as another number).
bool IsTranslationMatrix(float a, float b, float c, float d)
{
    static const float one = 1.0f, zero = 0.0f;
    return std::memcmp(&a, &one, sizeof a) == 0 && std::memcmp(&b, &zero, sizeof b) == 0 &&
           std::memcmp(&c, &zero, sizeof c) == 0 && std::memcmp(&d, &one, sizeof d) == 0;
}

} // namespace

bool PdfDevice::IsTranslation(const StateChange &change)
{
    return IsTranslationMatrix(change.a, change.b, change.c, change.d);
}

HPDF_GState PdfDevice::NewLevel(HPDF_Page page, HPDF_GState current)
{
    if (m_freeLevels.empty() || page->mmgr != m_levelsMemory) {
        HPDF_GState level = HPDF_GState_New(page->mmgr, current);
        if (level) {
            ++m_stateLevelsMade;
            m_levelsMemory = page->mmgr;
        }
        return level;
    }
    // As libharu's new level: every value of the current one, one deeper.
    HPDF_GState level = m_freeLevels.back();
    m_freeLevels.pop_back();
    *level = *current;
    level->prev = current;
    level->depth = current->depth + 1;
    return level;
}

void PdfDevice::WriteStateChanges()
{
    if (m_stateChanges.empty())
        return;
    // The two lists trade places and keep their room: a page writes thousands of these.
    std::vector<StateChange> &changes = m_writingChanges;
    changes.clear();
    changes.swap(m_stateChanges);
    HPDF_Page page = m_stateChangesPage;
    if (!page || HasError())
        return;
    // Written at once, as libharu's save and matrix calls would write them; its graphics
    // state gets the same new level and the same matrix arithmetic as its calls give it.
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (!m_libharuWrites && attributes && attributes->stream && attributes->gstate &&
        attributes->gmode == HPDF_GMODE_PAGE_DESCRIPTION) {
        for (const StateChange &change : changes) {
            if (change.save) {
                HPDF_GState level = attributes->gstate->depth < HPDF_LIMIT_MAX_GSTATE
                                        ? NewLevel(page, attributes->gstate)
                                        : nullptr;
                if (!level) {
                    // Too deep: libharu's own call reports it.
                    if (!FlushContent())
                        return;
                    HPDF_Page_GSave(page);
                    if (HasError())
                        return;
                    continue;
                }
                attributes->gstate = level;
                char *out = Room(attributes->stream, 2);
                out[0] = 'q';
                out[1] = '\012';
                Wrote(out + 2);
                continue;
            }
            const float a = change.a, b = -change.b, c = -change.c, d = change.d;
            const float x = change.dx, y = -change.dy;
            char *out = Room(attributes->stream, 6 * (kRealRoom + 1) + 3);
            if (IsTranslation(change)) {
                // Nearly every change moves the origin: the matrix part is written alike.
                if (m_translationLength == 0) {
                    char *text = m_translation;
                    for (float value : {a, b, c, d}) {
                        text = m_reals.Put(text, value);
                        *text++ = ' ';
                    }
                    m_translationLength = size_t(text - m_translation);
                }
                std::memcpy(out, m_translation, m_translationLength);
                out += m_translationLength;
                for (float value : {x, y}) {
                    out = m_reals.Put(out, value);
                    *out++ = ' ';
                }
            } else {
                for (float value : {a, b, c, d, x, y}) {
                    out = m_reals.Put(out, value);
                    *out++ = ' ';
                }
            }
            *out++ = 'c';
            *out++ = 'm';
            *out++ = '\012';
            Wrote(out);
            const HPDF_TransMatrix m = attributes->gstate->trans_matrix;
            HPDF_TransMatrix &n = attributes->gstate->trans_matrix;
            n.a = m.a * a + m.b * c;
            n.b = m.a * b + m.b * d;
            n.c = m.c * a + m.d * c;
            n.d = m.c * b + m.d * d;
            n.x = m.x + x * m.a + y * m.c;
            n.y = m.y + x * m.b + y * m.d;
        }
        return;
    }
    if (!FlushContent())
        return;
    for (const StateChange &change : changes) {
        if (change.save)
            HPDF_Page_GSave(page);
        else
            HPDF_Page_Concat(page, change.a, -change.b, -change.c, change.d, change.dx,
                             -change.dy);
    }
}

HPDF_Page PdfDevice::NewPage(double width, double height)
{
    WriteStateChanges();
    FlushContent();
    if (!m_document || HasError())
        return nullptr;
    HPDF_Page page = HPDF_AddPage(m_document);
    if (!page || HasError())
        return nullptr;
    HPDF_Page_SetWidth(page, HPDF_REAL(width));
    HPDF_Page_SetHeight(page, HPDF_REAL(height));
    return HasError() ? nullptr : page;
}

void PdfDevice::SetPageSize(double width, double height)
{
    WriteStateChanges();
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    HPDF_Page_SetWidth(page, HPDF_REAL(width));
    HPDF_Page_SetHeight(page, HPDF_REAL(height));
    if (!HasError())
        PreparePage(true);
}

void PdfDevice::Finish()
{
    WriteStateChanges();
    FlushContent();
    FinishCompression();
    ResolveLinks();
    PruneFaces();
}

void PdfDevice::SetCompressionWorkers(int workers)
{
    FinishCompression();
    m_compressor.reset();
    m_compressionWorkers = workers;
}

void PdfDevice::FinishCompression()
{
    if (m_compressor)
        m_compressor->DeliverAll();
}

int PdfDevice::GetMostPagesCompressing() const
{
    return m_compressor ? m_compressor->GetMostWaiting() : 0;
}

void PdfDevice::AppendReal(QByteArray &out, float value)
{
    char text[kRealRoom];
    out.append(text, int(FormatReal(text, value) - text));
}

char *PdfDevice::FormatReal(char *out, float value)
{
    // The very arithmetic of libharu's HPDF_FToA, types included, for it decides the last
    // digit: the whole part from the double value + 0.000005, five decimals from the float
    // of what is left + 0.000005 times 100000 (a sixth digit that rounding brings is lost),
    // digits made from the right, then trailing zeros and a bare point dropped.
    if (value > HPDF_LIMIT_MAX_REAL)
        value = HPDF_LIMIT_MAX_REAL;
    else if (value < HPDF_LIMIT_MIN_REAL)
        value = HPDF_LIMIT_MIN_REAL;
    char *const start = out;
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    qint32 whole = qint32(value + 0.000005);
    qint32 fraction = qint32(float(double(value - float(whole)) + 0.000005) * 100000);
    char digits[16];
    char *t = digits + 15;
    for (int i = 0; i < 5; ++i) {
        *t-- = char(char(fraction % 10) + '0');
        fraction /= 10;
    }
    *t = '.';
    --t;
    *t = '0';
    if (whole == 0)
        --t;
    while (whole > 0) {
        *t-- = char(char(whole % 10) + '0');
        whole /= 10;
    }
    ++t;
    const size_t length = size_t(digits + 16 - t);
    std::memcpy(out, t, length);
    // Trailing zeros go, and the point with them when no decimal is left.
    char *s = out + length - 1;
    while (s > start) {
        if (*s != '0') {
            if (*s == '.')
                *s = 0;
            break;
        }
        *s = 0;
        --s;
    }
    return *s == 0 ? s : s + 1;
}

char *PdfDevice::Room(HPDF_Stream stream, size_t most)
{
    if (m_content.stream != stream) {
        FlushContent();
        m_content.stream = stream;
    }
    if (m_content.size + most > m_content.capacity) {
        // Reserved for a whole page once the first pages set the size.
        const size_t capacity = std::max<size_t>({m_content.size + most, 2 * m_content.capacity,
                                                  size_t(64 * 1024)});
        std::unique_ptr<char[]> data(new char[capacity]);
        if (m_content.size)
            std::memcpy(data.get(), m_content.data.get(), m_content.size);
        m_content.data = std::move(data);
        m_content.capacity = capacity;
    }
    return m_content.data.get() + m_content.size;
}

bool PdfDevice::FlushContent()
{
    if (m_content.size == 0 || !m_content.stream)
        return true;
    const HPDF_UINT size = HPDF_UINT(m_content.size);
    m_content.size = 0;
    ++m_contentWrites;
    return HPDF_Stream_Write(m_content.stream,
                             reinterpret_cast<const HPDF_BYTE *>(m_content.data.get()),
                             size) == HPDF_OK;
}

void PdfDevice::ResolveLinks()
{
    for (const Link &link : m_links) {
        if (!m_document || HasError())
            break;
        HPDF_Destination destination = m_bookmarks.value(link.target);
        if (!destination)
            continue;
        const HPDF_Rect rect = {link.left, link.bottom, link.right, link.top};
        HPDF_Page_CreateLinkAnnot(link.page, rect, destination);
    }
    m_links.clear();
}

QPair<double, double> PdfDevice::GetTextSize(IBaseFont *font, const QString &text)
{
    PdfFont *pdfFont = FontOf(font);
    if (!pdfFont || !MeasuringPage())
        return {0, 0};
    const auto lock = ShapeLock();
    // Layout measures every text of every row: one of printable ASCII whose letters the
    // chain has met is the sum of their kept advances, as its units would give it.
    const Chain &chain = *m_chains[size_t(pdfFont->GetChain())];
    if (pdfFont->GetNativeFont() != chain.standard) {
        const QChar *chars = text.constData();
        const int size = text.size();
        qint64 total = 0;
        int at = 0;
        for (; at < size; ++at) {
            const ushort c = chars[at].unicode();
            if (c < 0x20 || c >= 0x7F || !chain.asciiKnown[c])
                break;
            total += chain.asciiWidth[c];
        }
        if (at == size)
            return {double(total) * double(pdfFont->GetSize()) / 1000.0,
                    double(pdfFont->GetSize())};
    }
    return {WidthOf(pdfFont, Units(pdfFont, text)), double(pdfFont->GetSize())};
}

int PdfDevice::GetFittingLength(IBaseFont *font, const QString &text, float width)
{
    PdfFont *pdfFont = FontOf(font);
    if (!pdfFont || !MeasuringPage())
        return text.size();
    const auto lock = ShapeLock();
    const double scale = double(pdfFont->GetSize()) / 1000.0;
    qint64 total = 0;
    int length = 0;
    for (const Unit &unit : Units(pdfFont, text)) {
        total += unit.width;
        // The width often comes back as the float of a width this device measured: a
        // rounding below it must not push the last character onto the next line.
        if (double(total) * scale > double(width) + 1e-3)
            break;
        length += unit.length;
    }
    return length == 0 ? text.size() : length;
}

float PdfDevice::GetLeading(IBaseFont *font)
{
    PdfFont *pdfFont = FontOf(font);
    // Shared, an error of the painting thread is its to read; what is measured after one
    // is never written.
    if (!pdfFont || (!m_shared && HasError()))
        return 0;
    const HPDF_Box box = HPDF_Font_GetBBox(static_cast<HPDF_Font>(pdfFont->GetNativeFont()));
    const float size = pdfFont->GetSize();
    return size + size * (box.top + box.bottom) / 1000.0f;
}

float PdfDevice::GetAscent(IBaseFont *font)
{
    PdfFont *pdfFont = FontOf(font);
    // Shared, an error of the painting thread is its to read; what is measured after one
    // is never written.
    if (!pdfFont || (!m_shared && HasError()))
        return 0;
    return float(pdfFont->GetAscentPerMille()) * pdfFont->GetSize() / 1000.0f;
}

void PdfDevice::DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font,
                         QColor color, int)
{
    HPDF_Page page = PreparePage();
    PdfFont *pdfFont = FontOf(font);
    if (!page || !pdfFont)
        return;
    WriteStateChanges();
    DrawTextOn(page, text, topLeft, pdfFont, color);
}

bool PdfDevice::DeferText(const QString &field, const QPointF &topLeft, IBaseFont *font,
                          QColor color)
{
    if (!m_deferFields)
        return false;
    HPDF_Page page = PreparePage();
    PdfFont *pdfFont = FontOf(font);
    // Nothing would be drawn now either.
    if (!page || !pdfFont)
        return true;
    WriteStateChanges();
    m_deferred.push_back({field, page, HPDF_Page_GetTransMatrix(page), topLeft, pdfFont, color});
    return true;
}

void PdfDevice::DrawDeferred(const QMap<QString, QString> &values)
{
    WriteStateChanges();
    FlushContent();
    std::vector<Deferred> deferred;
    deferred.swap(m_deferred);
    for (const Deferred &text : deferred) {
        if (HasError())
            return;
        // The page's own matrix is back at its origin once the page is painted; the text
        // goes where the matrix stood when it was kept: new = relative x current, so
        // relative = kept x inverse(current).
        const HPDF_TransMatrix c = HPDF_Page_GetTransMatrix(text.page);
        const HPDF_TransMatrix &m = text.matrix;
        const double det = double(c.a) * c.d - double(c.b) * c.c;
        if (det == 0)
            continue;
        const double ia = c.d / det, ib = -c.b / det, ic = -c.c / det, id = c.a / det;
        const double ix = -(c.x * ia + c.y * ic), iy = -(c.x * ib + c.y * id);
        const double ra = m.a * ia + m.b * ic, rb = m.a * ib + m.b * id;
        const double rc = m.c * ia + m.d * ic, rd = m.c * ib + m.d * id;
        const double rx = m.x * ia + m.y * ic + ix, ry = m.x * ib + m.y * id + iy;
        // A finished page's content is compressed: what comes now needs a stream of its own.
        FlushContent();
        if (m_finishedPages.erase(text.page)) {
            HPDF_Dict stream = nullptr;
            HPDF_Page_New_Content_Stream(text.page, &stream);
            if (!stream || HasError())
                return;
            stream->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
        }
        HPDF_Page_GSave(text.page);
        HPDF_Page_Concat(text.page, HPDF_REAL(ra), HPDF_REAL(rb), HPDF_REAL(rc), HPDF_REAL(rd),
                         HPDF_REAL(rx), HPDF_REAL(ry));
        const auto value = values.constFind(text.field);
        DrawTextOn(text.page,
                   value != values.constEnd() ? value.value()
                                              : QLatin1Char('{') + text.field + QLatin1Char('}'),
                   text.topLeft, text.font, text.color);
        FlushContent();
        HPDF_Page_GRestore(text.page);
    }
}

void PdfDevice::FinishPage(HPDF_Page page)
{
    WriteStateChanges();
    if (!page || HasError() || m_finishedPages.count(page)) {
        FlushContent();
        return;
    }
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    HPDF_Dict contents = attributes ? attributes->contents : nullptr;
    if (!contents || !contents->stream || contents->stream != attributes->stream ||
        !(contents->filter & HPDF_STREAM_FILTER_FLATE_DECODE) ||
        contents->stream->type != HPDF_STREAM_MEMORY || contents->write_fn) {
        FlushContent();
        return;
    }
    HPDF_Stream stream = contents->stream;
    // What libharu wrote itself comes first, then what is kept here: the page's content
    // in order, without copying the kept part into libharu's stream first.
    if (m_content.stream != stream)
        FlushContent();
    const size_t kept = m_content.stream == stream ? m_content.size : 0;
    QByteArray raw;
    raw.reserve(int(HPDF_Stream_Size(stream) + kept));
    const HPDF_UINT count = HPDF_MemStream_GetBufCount(stream);
    for (HPDF_UINT i = 0; i < count; ++i) {
        HPDF_UINT length = 0;
        const HPDF_BYTE *buffer = HPDF_MemStream_GetBufPtr(stream, i, &length);
        if (!buffer) {
            FlushContent();
            return;
        }
        raw.append(reinterpret_cast<const char *>(buffer), int(length));
    }
    if (HPDF_UINT32(raw.size()) != HPDF_Stream_Size(stream)) {
        FlushContent();
        return;
    }
    if (kept) {
        raw.append(m_content.data.get(), int(kept));
        m_content.size = 0;
    }
    // The page's room goes now; its bytes come back compressed while later pages are made.
    HPDF_MemStream_FreeData(stream);
    // Without a filter of its own the stream is written as it is; the dictionary still has
    // to name the compression, which libharu leaves to the dictionary's own writer.
    contents->filter = HPDF_STREAM_FILTER_NONE;
    contents->write_fn = [](HPDF_Dict, HPDF_Stream out) -> HPDF_STATUS {
        return HPDF_Stream_WriteStr(out, "/Filter /FlateDecode\012");
    };
    if (!m_compressor)
        m_compressor = std::make_unique<PageCompressor>(
            m_compressionWorkers < 0 ? PageCompressor::DefaultWorkers() : m_compressionWorkers,
            kMostPagesCompressing);
    m_compressor->Submit(std::move(raw), [this, contents](const QByteArray &bytes, bool packed) {
        if (HasError())
            return;
        if (!packed) {
            // libharu compresses it when the file is saved, as any other stream.
            contents->filter = HPDF_STREAM_FILTER_FLATE_DECODE;
            contents->write_fn = nullptr;
        }
        HPDF_Stream_Write(contents->stream, reinterpret_cast<const HPDF_BYTE *>(bytes.constData()),
                          HPDF_UINT(bytes.size()));
    });
    m_finishedPages.insert(page);
}

// The units of a text of printable ASCII that one face of its chain draws, read from its
// characters and the chain's kept faces and advances as Units would give them.
class PdfDevice::AsciiUnits
{
public:
    AsciiUnits(const QChar *chars, size_t size, int face, const int *widths)
        : m_chars(chars), m_size(size), m_face(face), m_widths(widths)
    {
    }
    size_t size() const { return m_size; }
    Unit operator[](size_t at) const
    {
        const ushort c = m_chars[at].unicode();
        return Unit{c, 1, m_face, m_widths[c]};
    }

private:
    const QChar *m_chars;
    size_t m_size;
    int m_face;
    const int *m_widths;
};

bool PdfDevice::DrawAsciiText(HPDF_Page page, const QString &text, const QPointF &topLeft,
                              PdfFont *pdfFont, QColor color)
{
    // Most texts of a table are such, and painted once: taking them apart into units is
    // most of their drawing.
    const int size = text.size();
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (m_libharuWrites || size == 0 || m_shared || !attributes || !attributes->stream ||
        !attributes->gstate || attributes->gmode != HPDF_GMODE_PAGE_DESCRIPTION)
        return false;
    const Chain &chain = *m_chains[pdfFont->GetChain()];
    if (pdfFont->GetNativeFont() == chain.standard)
        return false;
    const QChar *chars = text.constData();
    const ushort first = chars[0].unicode();
    if (first < 0x20 || first >= 0x7F || !chain.asciiKnown[first])
        return false;
    const int face = chain.asciiFace[first];
    for (int at = 1; at < size; ++at) {
        const ushort c = chars[at].unicode();
        if (c < 0x20 || c >= 0x7F || !chain.asciiKnown[c] || chain.asciiFace[c] != face)
            return false;
    }
    const float baseline = -float(topLeft.y() + GetAscent(pdfFont));
    WriteText(page, AsciiUnits(chars, size_t(size), face, chain.asciiWidth), topLeft.x(),
              baseline, pdfFont, color);
    return true;
}

void PdfDevice::DrawTextOn(HPDF_Page page, const QString &text, const QPointF &topLeft,
                           PdfFont *pdfFont, QColor color)
{
    if (DrawAsciiText(page, text, topLeft, pdfFont, color))
        return;
    // Only a text with a letter from the Hebrew block on can hold right-to-left letters:
    // other texts are drawn from the units kept, without a copy, unless another thread
    // may take a text apart meanwhile.
    // A shaped text whose glyphs are all the characters' own, at their own advances, is
    // drawn as those characters in visual order: the bytes a text taken apart would give.
    std::vector<Unit> reordered;
    const std::vector<Unit> *drawn = nullptr;
    std::vector<Glyph> glyphs;
    bool shaped = false;
    bool charactersOwn = false;
    {
        const auto lock = ShapeLock();
        const std::vector<Unit> &taken = Units(pdfFont, text);
        if (m_unitsShaped) {
            shaped = true;
            glyphs = m_glyphs;
            charactersOwn = AreCharactersOwn(glyphs, text, reordered);
            drawn = &reordered;
        } else {
            const bool mayTurn = std::any_of(taken.begin(), taken.end(),
                                             [](const Unit &unit) { return unit.code >= 0x590; });
            if (m_shared || mayTurn) {
                reordered = taken;
                drawn = &reordered;
            } else {
                drawn = &taken;
            }
        }
    }
    if (shaped) {
        if (m_keepDrawnRuns)
            KeepDrawnRuns(text, glyphs);
        if (!charactersOwn) {
            auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
            if (attributes && attributes->stream && attributes->gstate &&
                attributes->gmode == HPDF_GMODE_PAGE_DESCRIPTION) {
                WriteShapedText(page, text, glyphs, topLeft.x(),
                                -float(topLeft.y() + GetAscent(pdfFont)), pdfFont, color);
            } else {
                // What libharu refuses it reports through its own call.
                FlushContent();
                HPDF_Page_BeginText(page);
            }
            return;
        }
    } else if (drawn == &reordered) {
        ToVisualOrder(reordered);
    }
    const std::vector<Unit> &units = *drawn;
    Chain &chain = *m_chains[pdfFont->GetChain()];
    const double scale = double(pdfFont->GetSize()) / 1000.0;
    const float baseline = -float(topLeft.y() + GetAscent(pdfFont));
    const bool standard = std::any_of(units.begin(), units.end(),
                                      [](const Unit &unit) { return unit.face == -1; });
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (!m_libharuWrites && !standard && attributes && attributes->stream && attributes->gstate &&
        attributes->gmode == HPDF_GMODE_PAGE_DESCRIPTION) {
        WriteText(page, units, topLeft.x(), baseline, pdfFont, color);
        return;
    }
    FlushContent();
    HPDF_Page_SetRGBFill(page, Channel(color.red()), Channel(color.green()),
                         Channel(color.blue()));
    HPDF_Page_BeginText(page);
    double x = topLeft.x();
    for (size_t i = 0; i < units.size() && !HasError();) {
        const int faceNumber = units[i].face;
        size_t j = i;
        qint64 width = 0;
        QString run;
        for (; j < units.size() && units[j].face == faceNumber; ++j) {
            width += units[j].width;
            run += QString::fromUcs4(&units[j].code, 1);
        }
        if (faceNumber == -1) {
            static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
            const QByteArray bytes = codec ? codec->fromUnicode(run) : run.toLatin1();
            HPDF_Page_SetFontAndSize(page, chain.standard, pdfFont->GetSize());
            HPDF_Page_TextOut(page, HPDF_REAL(x), baseline, bytes.constData());
        } else if (faceNumber >= 0) {
            Face *face = nullptr;
            if (HPDF_Font handle = DrawnFace(faceNumber, face)) {
                for (size_t k = i; k < j; ++k)
                    face->drawn.insert(units[k].code);
                HPDF_Page_SetFontAndSize(page, handle, pdfFont->GetSize());
                HPDF_Page_TextOut(page, HPDF_REAL(x), baseline, run.toUtf8().constData());
            }
        }
        x += double(width) * scale;
        i = j;
    }
    HPDF_Page_EndText(page);
}

// The operators and numbers libharu's colour, text object, font and text-out calls write,
// put together here and written at once: per text, libharu would clear and format a
// buffer for each call and measure every run again. Its graphics state learns the colour
// and font as its own calls would set them; its text position is only read inside its own
// text objects, which begin at the origin.
namespace {

// The four hexadecimal digits of the codes below 0x100, as a text's codes are written.
struct HexOfByte
{
    HexOfByte()
    {
        static const char hex[] = "0123456789ABCDEF";
        for (int code = 0; code < 0x100; ++code) {
            digits[code][0] = '0';
            digits[code][1] = '0';
            digits[code][2] = hex[code >> 4];
            digits[code][3] = hex[code & 0xF];
        }
    }
    char digits[0x100][4];
};
const HexOfByte kHexOfByte;

} // namespace

template <typename TextUnits>
void PdfDevice::WriteText(HPDF_Page page, const TextUnits &units, double left, float baseline,
                          PdfFont *pdfFont, QColor color)
{
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    const double scale = double(pdfFont->GetSize()) / 1000.0;
    const float size = pdfFont->GetSize();
    const HPDF_RGBColor fill = {Channel(color.red()), Channel(color.green()),
                                Channel(color.blue())};
    char *out = Room(attributes->stream, sizeof m_textStart.text);
    // Nothing of a text that fails half-way is kept.
    const size_t begin = m_content.size;
    // The texts of a page are nearly all of one colour: its operators are kept as written.
    if (!m_textStart.valid || std::memcmp(&m_textStart.fill, &fill, sizeof fill) != 0) {
        char *text = m_textStart.text;
        for (float value : {fill.r, fill.g, fill.b}) {
            text = m_reals.Put(text, value);
            *text++ = ' ';
        }
        m_textStart.length = size_t(Put(text, "rg\012BT\012") - m_textStart.text);
        m_textStart.fill = fill;
        m_textStart.valid = true;
    }
    std::memcpy(out, m_textStart.text, m_textStart.length);
    Wrote(out + m_textStart.length);
    // The text matrix as libharu keeps it within the text object: each run is moved to
    // by the difference from where the one before was moved to.
    float matrixX = 0, matrixY = 0;
    HPDF_Font lastFont = nullptr;
    double x = left;
    static const char hex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < units.size() && !HasError();) {
        const int faceNumber = units[i].face;
        size_t j = i;
        qint64 width = 0;
        for (; j < units.size() && units[j].face == faceNumber; ++j)
            width += units[j].width;
        if (faceNumber >= 0) {
            Face *facePointer = nullptr;
            if (HPDF_Font handle = DrawnFace(faceNumber, facePointer)) {
                Face &face = *facePointer;
                // The name is the page's for good once asked (asking puts the font into the
                // page's resources): a page asks once per face.
                const char *name = PageFontName(page, handle);
                if (!name) {
                    m_content.size = begin;
                    return;
                }
                const size_t nameLength = std::strlen(name);
                out = Room(attributes->stream, nameLength + 3 * (kRealRoom + 1) + 16 +
                                                   4 * (j - i));
                *out++ = '/';
                std::memcpy(out, name, nameLength);
                out += nameLength;
                *out++ = ' ';
                out = m_reals.Put(out, size);
                out = Put(out, " Tf\012");
                lastFont = handle;
                const float relativeX = HPDF_REAL(x) - matrixX;
                const float relativeY = baseline - matrixY;
                matrixX += relativeX;
                matrixY += relativeY;
                out = m_reals.Put(out, relativeX);
                *out++ = ' ';
                out = m_reals.Put(out, relativeY);
                out = Put(out, " Td\012<");
                uint lastCode = 0x110000;
                for (size_t k = i; k < j; ++k) {
                    const uint code = units[k].code;
                    // A repeated letter is drawn already: the set is asked once per run of it,
                    // and an ASCII letter only the first time the face draws it.
                    if (code != lastCode) {
                        if (code >= 0x80) {
                            face.drawn.insert(code);
                        } else if (!face.drawnAscii[code]) {
                            face.drawnAscii[code] = true;
                            face.drawn.insert(code);
                        }
                        lastCode = code;
                    }
                    if (code < 0x100) {
                        std::memcpy(out, kHexOfByte.digits[code], 4);
                        out += 4;
                        continue;
                    }
                    *out++ = hex[(code >> 12) & 0xF];
                    *out++ = hex[(code >> 8) & 0xF];
                    *out++ = hex[(code >> 4) & 0xF];
                    *out++ = hex[code & 0xF];
                }
                Wrote(Put(out, "> Tj\012"));
            }
        }
        x += double(width) * scale;
        i = j;
    }
    if (HasError()) {
        m_content.size = begin;
        return;
    }
    out = Room(attributes->stream, 3);
    Wrote(Put(out, "ET\012"));
    attributes->gstate->rgb_fill = fill;
    attributes->gstate->cs_fill = HPDF_CS_DEVICE_RGB;
    if (lastFont) {
        attributes->gstate->font = lastFont;
        attributes->gstate->font_size = size;
        attributes->gstate->writing_mode =
            static_cast<HPDF_FontAttr>(static_cast<HPDF_Dict>(lastFont)->attr)->writing_mode;
    }
}

namespace {

// The cluster's characters as copied text: composed, as the letters were typed or would be
// typed composed.
QString ClusterText(const QString &text, int start, int length)
{
    const QString cluster = text.mid(start, length);
    for (const QChar c : cluster) {
        if (c.unicode() >= 0x300)
            return cluster.normalized(QString::NormalizationForm_C);
    }
    return cluster;
}

// The character whose own glyph a one-glyph cluster is drawn with, 0 when none: the
// cluster's one (composed) character, or its mirror image in a right-to-left run.
uint OwnCodeOf(const kiv::TrueTypeFile &face, quint16 glyph, const QString &cluster,
               bool rightToLeft)
{
    int length = 0;
    if (cluster.isEmpty())
        return 0;
    const uint code = CodeAt(cluster, 0, length);
    if (length != cluster.size() || code > 0xFFFF)
        return 0;
    if (face.GlyphOf(code) == glyph)
        return code;
    if (rightToLeft) {
        const uint mirrored = QChar::mirroredChar(code);
        if (mirrored != code && face.GlyphOf(mirrored) == glyph)
            return mirrored;
    }
    return 0;
}

// The characters of a right-to-left cluster in the order they stand on the page: readers
// put a right-to-left line back into reading order character by character (poppler turns
// the characters a glyph maps to as well), so a glyph of several characters maps to them
// from the last to the first.
QString OnPageOrder(const QString &cluster, bool rightToLeft)
{
    if (!rightToLeft || cluster.size() < 2)
        return cluster;
    QVector<uint> codes = cluster.toUcs4();
    std::reverse(codes.begin(), codes.end());
    return QString::fromUcs4(codes.constData(), codes.size());
}

// A text as PDF's UTF-16 text string in hexadecimal, with its byte order mark.
QByteArray Utf16Hex(const QString &text)
{
    QByteArray hex("FEFF");
    hex.reserve(4 + 4 * text.size());
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

} // namespace

// Whether the glyphs of a cluster, from first, need the cluster's text as ActualText to be
// read back: not when each is the own glyph of another of its characters, in their order
// (right to left, marks stand where they are put whatever their order), and the characters
// are as they would be typed composed.
bool PdfDevice::NeedsActualText(const kiv::TrueTypeFile &face, const std::vector<Glyph> &glyphs,
                                size_t from, size_t to, const QString &cluster)
{
    if (to - from < 2)
        return false;
    if (cluster.normalized(QString::NormalizationForm_C) != cluster)
        return true;
    const QVector<uint> codes = cluster.toUcs4();
    if (size_t(codes.size()) != to - from)
        return true;
    std::vector<bool> used(size_t(codes.size()), false);
    int last = -1;
    for (size_t i = from; i < to; ++i) {
        const Glyph &glyph = glyphs[i];
        int found = -1;
        for (int k = 0; k < codes.size() && found < 0; ++k) {
            if (!used[size_t(k)] && codes[k] <= 0xFFFF && face.GlyphOf(codes[k]) == glyph.glyph)
                found = k;
        }
        if (found < 0 || (!glyph.rightToLeft && found < last))
            return true;
        used[size_t(found)] = true;
        last = found;
    }
    return false;
}

bool PdfDevice::AreCharactersOwn(const std::vector<Glyph> &glyphs, const QString &text,
                                 std::vector<Unit> &units)
{
    units.clear();
    units.reserve(glyphs.size());
    for (const Glyph &glyph : glyphs) {
        if (glyph.face < 0 || glyph.code != 0) {
            // Nothing drawn, or a replacement mark drawn as a character.
            units.push_back(Unit{glyph.code, glyph.length, glyph.face, glyph.advance});
            continue;
        }
        if (glyph.clusterGlyphs != 1 || glyph.xOffset != 0 || glyph.yOffset != 0)
            return false;
        const Face &face = *m_faces[size_t(glyph.face)];
        const uint code = OwnCodeOf(face.truetype, glyph.glyph,
                                    ClusterText(text, glyph.start, glyph.length),
                                    glyph.rightToLeft);
        if (code == 0 || glyph.advance != face.truetype.AdvanceOf(glyph.glyph))
            return false;
        units.push_back(Unit{code, glyph.length, glyph.face, glyph.advance});
    }
    return true;
}

quint16 PdfDevice::CodeOf(Face &face, const Glyph &glyph, const QString &text, bool &isPrivate)
{
    isPrivate = false;
    if (glyph.code != 0)
        return quint16(glyph.code);
    const QString cluster = ClusterText(text, glyph.start, glyph.length);
    QString mapped;
    if (glyph.clusterGlyphs == 1) {
        if (const uint own = OwnCodeOf(face.truetype, glyph.glyph, cluster, glyph.rightToLeft))
            return quint16(own);
        mapped = OnPageOrder(cluster, glyph.rightToLeft);
    } else {
        // A cluster of several glyphs carries its text as ActualText; a glyph of it that is
        // one of its characters' own keeps that character's code.
        for (const uint code : cluster.toUcs4()) {
            if (code <= 0xFFFF && face.truetype.GlyphOf(code) == glyph.glyph)
                return quint16(code);
        }
    }
    const QString key = QChar(ushort(glyph.glyph)) + mapped;
    isPrivate = true;
    const auto known = face.privateCodeOf.constFind(key);
    if (known != face.privateCodeOf.constEnd())
        return known.value();
    // Surrogate halves first (no text has them alone), then private-use codes this face
    // has no character for. Past those a glyph keeps the code it got first.
    while (face.nextPrivate <= 0xF8FF) {
        const uint code = face.nextPrivate++;
        if (code >= 0xE000 && face.truetype.Covers(code))
            continue;
        face.privateCodes.push_back({quint16(code), mapped});
        face.privateGlyphs.push_back(glyph.glyph);
        face.privateCodeOf.insert(key, quint16(code));
        return quint16(code);
    }
    for (size_t i = 0; i < face.privateGlyphs.size(); ++i) {
        if (face.privateGlyphs[i] == glyph.glyph)
            return face.privateCodes[i].code;
    }
    return 0;
}

void PdfDevice::KeepDrawnRuns(const QString &text, const std::vector<Glyph> &glyphs)
{
    for (size_t i = 0; i < glyphs.size();) {
        size_t j = i;
        int start = glyphs[i].start, end = start;
        DrawnRun run;
        while (j < glyphs.size() && glyphs[j].run == glyphs[i].run) {
            start = std::min(start, glyphs[j].start);
            end = std::max(end, glyphs[j].start + glyphs[j].length);
            if (glyphs[j].face >= 0)
                run.glyphs.append(glyphs[j].glyph);
            ++j;
        }
        if (glyphs[i].face >= 0) {
            const auto lock = ShapeLock();
            const Face &face = *m_faces[size_t(glyphs[i].face)];
            run.file = face.file.path;
            run.faceIndex = face.file.index;
        }
        run.text = text.mid(start, end - start);
        run.rightToLeft = glyphs[i].rightToLeft;
        m_drawnRuns.push_back(run);
        i = j;
    }
}

// A shaped text: each glyph where the shaping put it. Glyphs follow one another in a TJ
// array whose numbers move a glyph by what its advance differs from the face's width;
// a glyph raised or lowered (a mark) begins a text line of its own.
void PdfDevice::WriteShapedText(HPDF_Page page, const QString &text,
                                const std::vector<Glyph> &glyphs, double left, float baseline,
                                PdfFont *pdfFont, QColor color)
{
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    const double scale = double(pdfFont->GetSize()) / 1000.0;
    const float size = pdfFont->GetSize();
    const HPDF_RGBColor fill = {Channel(color.red()), Channel(color.green()),
                                Channel(color.blue())};
    char *out = Room(attributes->stream, 3 * (kRealRoom + 1) + 8);
    const size_t begin = m_content.size;
    for (float value : {fill.r, fill.g, fill.b}) {
        out = m_reals.Put(out, value);
        *out++ = ' ';
    }
    Wrote(Put(out, "rg\012BT\012"));
    float matrixX = 0, matrixY = 0;
    HPDF_Font lastFont = nullptr;
    // Where each glyph stands, in 1/1000 em from the left; the glyphs of a cluster are drawn
    // from left to right (a mark of a right-to-left letter comes before it from HarfBuzz), as
    // readers take the place of a cluster's text from its first and last glyph drawn.
    std::vector<qint64> at(glyphs.size());
    std::vector<size_t> order(glyphs.size());
    std::vector<char> clusterBegins(glyphs.size(), 0), clusterEnds(glyphs.size(), 0);
    {
        qint64 pen = 0;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            at[i] = pen + glyphs[i].xOffset;
            pen += glyphs[i].advance;
            order[i] = i;
        }
        for (size_t i = 0; i < glyphs.size();) {
            size_t j = i + 1;
            while (j < glyphs.size() && !glyphs[j - 1].lastOfCluster)
                ++j;
            std::stable_sort(order.begin() + long(i), order.begin() + long(j),
                             [&](size_t a, size_t b) { return at[a] < at[b]; });
            clusterBegins[i] = 1;
            clusterEnds[j - 1] = 1;
            i = j;
        }
    }
    // Where the page's text position is within the array being written.
    qint64 shownX = 0;
    int shownY = 0;
    bool showing = false;
    bool inString = false;
    bool inSpan = false;
    static const char hex[] = "0123456789ABCDEF";
    auto endShow = [&]() {
        if (!showing)
            return;
        out = Room(attributes->stream, 8);
        if (inString)
            *out++ = '>';
        Wrote(Put(out, "] TJ\012"));
        showing = false;
        inString = false;
    };
    size_t clusterFirst = 0;
    for (size_t position = 0; position < glyphs.size(); ++position) {
        const size_t index = order[position];
        const Glyph &glyph = glyphs[index];
        if (HasError())
            break;
        if (clusterBegins[position])
            clusterFirst = position;
        if (glyph.face < 0)
            continue;
        Face *face = nullptr;
        HPDF_Font handle = DrawnFace(glyph.face, face);
        if (!handle)
            continue;
        bool isPrivate = false;
        const quint16 code = CodeOf(*face, glyph, text, isPrivate);
        if (isPrivate) {
            // Its glyph goes into the subset by the face's private codes.
        } else if (code >= 0x80) {
            face->drawn.insert(code);
        } else if (!face->drawnAscii[code]) {
            face->drawnAscii[code] = true;
            face->drawn.insert(code);
        }
        bool opensSpan = false;
        if (position == clusterFirst && !inSpan && glyph.clusterGlyphs > 1) {
            size_t end = clusterFirst + 1;
            while (end < glyphs.size() && !clusterEnds[end - 1])
                ++end;
            opensSpan = NeedsActualText(face->truetype, glyphs, clusterFirst, end,
                                        text.mid(glyph.start, glyph.length));
        }
        const qint64 x = at[index];
        if (showing && (handle != lastFont || opensSpan || glyph.yOffset != shownY))
            endShow();
        if (opensSpan) {
            const QByteArray actual = Utf16Hex(
                OnPageOrder(ClusterText(text, glyph.start, glyph.length), glyph.rightToLeft));
            out = Room(attributes->stream, size_t(actual.size()) + 40);
            out = Put(out, "/Span<</ActualText<");
            std::memcpy(out, actual.constData(), size_t(actual.size()));
            out += actual.size();
            Wrote(Put(out, ">>>BDC\012"));
            inSpan = true;
        }
        if (handle != lastFont) {
            const char *name = PageFontName(page, handle);
            if (!name) {
                m_content.size = begin;
                return;
            }
            const size_t nameLength = std::strlen(name);
            out = Room(attributes->stream, nameLength + kRealRoom + 8);
            *out++ = '/';
            std::memcpy(out, name, nameLength);
            out += nameLength;
            *out++ = ' ';
            out = m_reals.Put(out, size);
            Wrote(Put(out, " Tf\012"));
            lastFont = handle;
        }
        out = Room(attributes->stream, 4 * (kRealRoom + 1) + 16);
        if (!showing) {
            const float relativeX = HPDF_REAL(left + double(x) * scale) - matrixX;
            const float relativeY = HPDF_REAL(baseline + float(glyph.yOffset * scale)) - matrixY;
            matrixX += relativeX;
            matrixY += relativeY;
            out = m_reals.Put(out, relativeX);
            *out++ = ' ';
            out = m_reals.Put(out, relativeY);
            out = Put(out, " Td\012[");
            showing = true;
            shownX = x;
            shownY = glyph.yOffset;
        } else if (x != shownX) {
            if (inString)
                *out++ = '>';
            inString = false;
            out = m_reals.Put(out, float(shownX - x));
            shownX = x;
        }
        if (!inString) {
            *out++ = '<';
            inString = true;
        }
        *out++ = hex[(code >> 12) & 0xF];
        *out++ = hex[(code >> 8) & 0xF];
        *out++ = hex[(code >> 4) & 0xF];
        *out++ = hex[code & 0xF];
        Wrote(out);
        shownX += face->truetype.AdvanceOf(glyph.glyph);
        if (inSpan && clusterEnds[position]) {
            endShow();
            out = Room(attributes->stream, 4);
            Wrote(Put(out, "EMC\012"));
            inSpan = false;
        }
    }
    if (HasError()) {
        m_content.size = begin;
        return;
    }
    endShow();
    out = Room(attributes->stream, 8);
    if (inSpan)
        out = Put(out, "EMC\012");
    Wrote(Put(out, "ET\012"));
    // libharu's state as its own calls would leave it; the next text sets its colour again.
    attributes->gstate->rgb_fill = fill;
    attributes->gstate->cs_fill = HPDF_CS_DEVICE_RGB;
    if (lastFont) {
        attributes->gstate->font = lastFont;
        attributes->gstate->font_size = size;
        attributes->gstate->writing_mode =
            static_cast<HPDF_FontAttr>(static_cast<HPDF_Dict>(lastFont)->attr)->writing_mode;
    }
}

void PdfDevice::DrawLine(QColor color, float width, int style, const QPointF &from,
                         const QPointF &to)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    // A table's grid is hundreds of lines a page: their operators are put together here and
    // written at once, as libharu's colour, width, cap, dash and path calls would write
    // them, and its graphics state learns what those calls would set.
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (m_libharuWrites || !attributes || !attributes->stream || !attributes->gstate ||
        attributes->gmode != HPDF_GMODE_PAGE_DESCRIPTION || !(width >= 0)) {
        // What libharu refuses it reports through its own calls.
        FlushContent();
        HPDF_Page_SetRGBStroke(page, Channel(color.red()), Channel(color.green()),
                               Channel(color.blue()));
        HPDF_Page_SetLineWidth(page, width);
        HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
        static const HPDF_UINT16 dashed[] = {3};
        static const HPDF_UINT16 dotted[] = {1};
        if (style == 1)
            HPDF_Page_SetDash(page, dashed, 1, 0);
        else if (style == 2)
            HPDF_Page_SetDash(page, dotted, 1, 0);
        else
            HPDF_Page_SetDash(page, nullptr, 0, 0);
        HPDF_Page_MoveTo(page, HPDF_REAL(from.x()), HPDF_REAL(-from.y()));
        HPDF_Page_LineTo(page, HPDF_REAL(to.x()), HPDF_REAL(-to.y()));
        HPDF_Page_Stroke(page);
        return;
    }
    const HPDF_RGBColor stroke = {Channel(color.red()), Channel(color.green()),
                                  Channel(color.blue())};
    const int dash = style == 1 ? 3 : style == 2 ? 1 : 0;
    const float x1 = HPDF_REAL(from.x()), y1 = HPDF_REAL(-from.y());
    const float x2 = HPDF_REAL(to.x()), y2 = HPDF_REAL(-to.y());
    char *out = Room(attributes->stream, 8 * (kRealRoom + 1) + 32);
    for (float value : {stroke.r, stroke.g, stroke.b}) {
        out = m_reals.Put(out, value);
        *out++ = ' ';
    }
    out = m_reals.Put(Put(out, "RG\012"), width);
    out = Put(out, " w\0121 J\012");
    const char *pattern = dash == 3 ? "[3 ] 0 d\012" : dash == 1 ? "[1 ] 0 d\012" : "[] 0 d\012";
    const size_t patternLength = std::strlen(pattern);
    std::memcpy(out, pattern, patternLength);
    out += patternLength;
    out = m_reals.Put(out, x1);
    *out++ = ' ';
    out = m_reals.Put(out, y1);
    out = m_reals.Put(Put(out, " m\012"), x2);
    *out++ = ' ';
    out = m_reals.Put(out, y2);
    Wrote(Put(out, " l\012S\012"));
    HPDF_GState state = attributes->gstate;
    state->rgb_stroke = stroke;
    state->cs_stroke = HPDF_CS_DEVICE_RGB;
    state->line_width = width;
    state->line_cap = HPDF_ROUND_END;
    state->dash_mode = HPDF_DashMode{};
    if (dash) {
        state->dash_mode.ptn[0] = HPDF_UINT16(dash);
        state->dash_mode.num_ptn = 1;
    }
    attributes->str_pos = HPDF_Point{x1, y1};
    attributes->cur_pos = HPDF_Point{0, 0};
}

void PdfDevice::FillRect(QColor color, const QRectF &rect)
{
    if (!IsPaintedColor(color))
        return;
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    const float x = HPDF_REAL(rect.x()), y = HPDF_REAL(-rect.y() - rect.height());
    const float w = HPDF_REAL(rect.width()), h = HPDF_REAL(rect.height());
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (!m_libharuWrites && attributes && attributes->stream && attributes->gstate &&
        attributes->gmode == HPDF_GMODE_PAGE_DESCRIPTION) {
        // Table rows fill their backgrounds: written as libharu's colour, rectangle and
        // fill calls write them, its state set as they set it.
        const HPDF_RGBColor fill = {Channel(color.red()), Channel(color.green()),
                                    Channel(color.blue())};
        char *out = Room(attributes->stream, 7 * (kRealRoom + 1) + 16);
        for (float value : {fill.r, fill.g, fill.b}) {
            out = m_reals.Put(out, value);
            *out++ = ' ';
        }
        out = Put(out, "rg\012");
        for (float value : {x, y, w, h}) {
            out = m_reals.Put(out, value);
            *out++ = ' ';
        }
        Wrote(Put(out, "re\012f\012"));
        attributes->gstate->rgb_fill = fill;
        attributes->gstate->cs_fill = HPDF_CS_DEVICE_RGB;
        attributes->str_pos = HPDF_Point{x, y};
        attributes->cur_pos = HPDF_Point{0, 0};
        return;
    }
    FlushContent();
    HPDF_Page_SetRGBFill(page, Channel(color.red()), Channel(color.green()),
                         Channel(color.blue()));
    HPDF_Page_Rectangle(page, x, y, w, h);
    HPDF_Page_Fill(page);
}

void PdfDevice::DrawImage(IBaseImage *image, const QRectF &rect)
{
    if (!image || !image->IsValid()) {
        DrawMissingImage(*this, rect);
        return;
    }
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    FlushContent();
    HPDF_Page_DrawImage(page, static_cast<HPDF_Image>(image->GetNativeImage()),
                        HPDF_REAL(rect.x()), HPDF_REAL(-rect.y() - rect.height()),
                        HPDF_REAL(rect.width()), HPDF_REAL(rect.height()));
}

void PdfDevice::Transform(float a, float b, float c, float d, float dx, float dy)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    // The identity leaves every coordinate as it is, also in libharu's own matrix. Nearly
    // every change moves the origin: the move is asked first.
    if (dx == 0 && dy == 0 && a == 1 && d == 1 && b == 0 && c == 0)
        return;
    if (page != m_stateChangesPage)
        WriteStateChanges();
    m_stateChangesPage = page;
    m_stateChanges.push_back({false, a, b, c, d, dx, dy});
}

void PdfDevice::Save()
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    if (page != m_stateChangesPage)
        WriteStateChanges();
    m_stateChangesPage = page;
    m_stateChanges.push_back({true, 1, 0, 0, 1, 0, 0});
}

void PdfDevice::Restore()
{
    HPDF_Page page = CurrentPage();
    if (!page)
        return;
    if (page == m_stateChangesPage) {
        // A save not written yet is undone with everything after it: nothing was drawn.
        for (size_t i = m_stateChanges.size(); i-- > 0;) {
            if (m_stateChanges[i].save) {
                m_stateChanges.resize(i);
                return;
            }
        }
        // The restore undoes the matrix changes since the last written save as well.
        m_stateChanges.clear();
    } else {
        WriteStateChanges();
    }
    // As libharu's restore: the level goes, "Q" is written.
    auto *attributes = static_cast<HPDF_PageAttr>(page->attr);
    if (!m_libharuWrites && attributes && attributes->stream && attributes->gstate &&
        attributes->gstate->prev && attributes->gmode == HPDF_GMODE_PAGE_DESCRIPTION) {
        HPDF_GState level = attributes->gstate;
        attributes->gstate = level->prev;
        if (page->mmgr == m_levelsMemory)
            m_freeLevels.push_back(level);
        else
            HPDF_GState_Free(page->mmgr, level);
        char *out = Room(attributes->stream, 2);
        out[0] = 'Q';
        out[1] = '\012';
        Wrote(out + 2);
        return;
    }
    // What libharu refuses it reports through its own call.
    FlushContent();
    HPDF_Page_GRestore(page);
}

void PdfDevice::ClipRect(const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    FlushContent();
    HPDF_Page_Rectangle(page, HPDF_REAL(rect.x()), HPDF_REAL(-rect.y() - rect.height()),
                        HPDF_REAL(rect.width()), HPDF_REAL(rect.height()));
    HPDF_Page_Clip(page);
    HPDF_Page_EndPath(page);
}

void PdfDevice::AddBookmark(const QString &name, const QPointF &point)
{
    HPDF_Page page = PreparePage();
    if (!page || m_bookmarks.contains(name))
        return;
    WriteStateChanges();
    HPDF_Destination destination = HPDF_Page_CreateDestination(page);
    if (!destination || HasError())
        return;
    HPDF_Destination_SetFitH(destination, HPDF_REAL(ToPageSpace(page, point).y() + 30));
    if (!HasError())
        m_bookmarks.insert(name, destination);
}

void PdfDevice::AddLink(const QString &target, const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    const QPointF first = ToPageSpace(page, rect.topLeft());
    const QPointF second = ToPageSpace(page, rect.bottomRight());
    m_links.push_back({target, page, float(first.x()), float(second.y()), float(second.x()),
                       float(first.y())});
}

void PdfDevice::AddUrlLink(const QString &url, const QRectF &rect)
{
    HPDF_Page page = PreparePage();
    if (!page)
        return;
    WriteStateChanges();
    const QPointF first = ToPageSpace(page, rect.topLeft());
    const QPointF second = ToPageSpace(page, rect.bottomRight());
    const HPDF_Rect area = {float(first.x()), float(second.y()), float(second.x()),
                            float(first.y())};
    HPDF_Annotation annotation =
        HPDF_Page_CreateURILinkAnnot(page, area, url.toUtf8().constData());
    if (annotation && !HasError())
        HPDF_LinkAnnot_SetBorderStyle(annotation, 0, 0, 0);
}

} // namespace Report
