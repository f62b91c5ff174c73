#pragma once

#include "ibasedevice.h"
#include "pdferror.h"

#include <hpdf.h>

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace kiv {
class TrueTypeFile;
}

namespace Report {

class PageCompressor;
class PdfFont;
class PdfImage;

// The drawing device that writes pages into a libharu document (owned by the PDF output).
// It draws in report coordinates: each page gets an origin transform to its top-left
// corner the first time something is drawn on it, and y is negated. Bookmarks and links are
// kept until Finish, because a link may point to a later page. After a libharu error
// (recorded in the error state given at construction) every operation does nothing.
//
// Text is Unicode: each character is drawn with the first installed TrueType face of the
// request's chain that has it (FontChain), embedded as a subset with its Unicode map, so any
// script a font on the machine covers prints and can be copied and searched. Right-to-left
// runs are put in visual order. A character no face has prints as a replacement mark and is
// remembered (GetMissingCharacters); it never fails the file. Without any installed face the
// standard Helvetica, Times or Courier draw what Windows-1252 has.
//
// A text with letters that change form or place with their neighbours (Arabic, Hebrew, the
// scripts of India and South-East Asia, and any combining mark: NeedsShaping) is shaped with
// HarfBuzz, run by run (one face, one direction, one script), with the face file the PDF
// embeds: it is measured and drawn as its glyphs, so that its width in the file is the width
// the layout gave it. A glyph that is not the face's own for the character it stands for (a
// joining form, a ligature, a moved mark) is written under a code of its own (the surrogate
// range, then private-use codes the face lacks), mapped to its glyph and, in the ToUnicode
// map, to the characters it stands for; a cluster of several glyphs carries its text as
// ActualText. Copied text is the typed text, composed (NFC). Other texts are drawn character
// by character as before, and a shaped text whose glyphs are the characters' own is written
// as such a text would be.
class PdfDevice : public IBaseDevice
{
public:
    PdfDevice(HPDF_Doc document, int reserved, PdfErrorState *errors);
    // Goes before its document: it gives back the page states a failed painting left open.
    ~PdfDevice() override;
    PdfDevice(const PdfDevice &) = delete;
    PdfDevice &operator=(const PdfDevice &) = delete;

    IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) override;
    IBaseFont *GetDefaultFont(float size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &path) override;
    QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, float width) override;
    // A meter of the widths GetTextSize gives for texts of printable ASCII in a font drawn
    // with installed faces, from the characters the device has met in that font's faces
    // (TryTextWidth is false for any other text); none for the standard fonts, before a page
    // is begun, or while shared with a painting thread.
    std::unique_ptr<ITextWidthMeter> MakeTextWidthMeter(IBaseFont *font) override;
    bool MakesTextWidthMeters() const override { return m_document != nullptr && !m_shared; }
    float GetLeading(IBaseFont *font) override;
    float GetAscent(IBaseFont *font) override;
    void DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font, QColor color,
                  int reserved) override;
    bool DeferText(const QString &field, const QPointF &topLeft, IBaseFont *font,
                   QColor color) override;
    void DrawLine(QColor color, float width, int style, const QPointF &from,
                  const QPointF &to) override;
    void FillRect(QColor color, const QRectF &rect) override;
    void DrawImage(IBaseImage *image, const QRectF &rect) override;
    void Transform(float a, float b, float c, float d, float dx, float dy) override;
    void Save() override;
    void Restore() override;
    void ClipRect(const QRectF &rect) override;
    void AddBookmark(const QString &name, const QPointF &point) override;
    void AddLink(const QString &target, const QRectF &rect) override;
    void AddUrlLink(const QString &url, const QRectF &rect) override;

    virtual HPDF_Page NewPage(double width, double height);
    // Resizes the current page before anything is drawn on it.
    virtual void SetPageSize(double width, double height);
    virtual void Finish();
    // While on, fields nobody holds yet are kept with their page, place, font and colour
    // instead of drawn; DrawDeferred draws them on their pages with the values given (a
    // field without one as "{name}") and forgets them.
    void SetDeferFields(bool on) { m_deferFields = on; }
    // The page is painted: its content is compressed now instead of when the file is saved,
    // so that a long document does not hold every page's drawing in full. Anything drawn on
    // the page later goes into a content stream of its own. The compressing is done by
    // worker threads while the next pages are made (the same bytes as on this thread); at
    // most kMostPagesCompressing pages wait for it, and Finish waits for all of them.
    void FinishPage(HPDF_Page page);
    static constexpr int kMostPagesCompressing = 8;
    // Workers for the finished pages: -1 (the default) as many as the machine has cores to
    // spare, 0 compresses on the calling thread. Takes effect for the pages finished next.
    void SetCompressionWorkers(int workers);
    // Every finished page's compressed content put into the document.
    void FinishCompression();
    // The most finished pages that waited for their compressing at once.
    int GetMostPagesCompressing() const;
    HPDF_Page GetCurrentPage() const { return CurrentPage(); }
    // On while one thread lays pages out, measuring here, and another paints them here: the
    // texts' shaping state is then shared under a lock, measuring reads no libharu state a
    // painting changes, and beforeDocumentChange is called on the layout's thread before a
    // font or an image is added to the document (it waits until the painting thread has
    // painted every page handed to it and stands still, so that the document gets its
    // objects in the order one thread gives them). Set while no other thread uses the device.
    void SetSharedWithPainter(bool on, std::function<void()> beforeDocumentChange = {});
    void DrawDeferred(const QMap<QString, QString> &values);
    int GetDeferredCount() const { return int(m_deferred.size()); }
    virtual void ResolveLinks();
    // The graphics state levels of the pages drawn on that no restore gave back, freed: a
    // painting stopped by an error leaves them (libharu frees only the innermost with its
    // page). The pages stay as they are otherwise; nothing more should be drawn on them.
    void ReleasePageStates();

    // A number of the page's content as libharu writes it (its HPDF_FToA).
    static void AppendReal(QByteArray &out, float value);
    // The same text written at out, which has room for kRealRoom characters; answers the end.
    static char *FormatReal(char *out, float value);
    static constexpr int kRealRoom = HPDF_REAL_LEN + 1;
    // How often the device handed page content to libharu's streams: the content of a page
    // is put together here and handed over in a few writes, not once per drawing call.
    qint64 GetContentWrites() const { return m_contentWrites; }
    // How many texts the device took apart into units (measured or drawn).
    qint64 GetTextsTakenApart() const { return m_textsTakenApart; }
    // How many graphics state levels the device had libharu make for its saves: a level a
    // restore gives back is kept for the next save.
    qint64 GetStateLevelsMade() const { return m_stateLevelsMade; }
    // Hands what is kept of the page painted now to its libharu stream: done before every
    // libharu call that writes content itself and when a page is done; whoever reads a
    // page's stream while it is painted calls it first.
    bool FlushContent();
    // On: every operation written through libharu's own calls, one call at a time, as the
    // reference the content put together here must equal byte for byte.
    void SetLibharuWrites(bool on) { m_libharuWrites = on; }

    // A run of one face of a shaped text as it was drawn: its characters in reading order,
    // the face file, and the glyphs in the order they stand on the page (right to left runs
    // from their end). Kept while SetKeepDrawnRuns is on.
    struct DrawnRun
    {
        QString text;
        QString file;
        int faceIndex = 0;
        bool rightToLeft = false;
        QVector<quint16> glyphs;
    };
    void SetKeepDrawnRuns(bool on) { m_keepDrawnRuns = on; }
    const std::vector<DrawnRun> &GetDrawnRuns() const { return m_drawnRuns; }
    // How many texts were shaped (measured or drawn).
    qint64 GetTextsShaped() const { return m_textsShaped; }

    // The destination registered under a name, or none.
    HPDF_Destination GetBookmark(const QString &name) const { return m_bookmarks.value(name); }
    // Every drawing call asks: inline.
    bool HasError() const { return m_errors && m_errors->HasError(); }

    // The font of a request, made on first use; none without a document.
    PdfFont *GetPdfFont(const QString &family, float size, bool bold, bool italic);
    int GetFontCount() const { return int(m_fonts.size()); }
    // The TrueType faces embedded so far (each once, whatever the sizes and requests).
    int GetEmbeddedFaceCount() const;
    // The characters no installed font has, in the order they were first met; each was
    // drawn as a replacement mark.
    QString GetMissingCharacters() const { return m_missing; }

    // A face file and the face in it (non-zero only inside a .ttc collection).
    struct FontFile
    {
        QString path;
        int index = 0;
    };
    // The installed faces tried for a character of a request, in order: a family with the
    // metrics of Helvetica, Times or Courier for Latin (so Latin layouts keep their widths),
    // then families for Greek, Cyrillic, Hebrew and Arabic, Thai, Devanagari, and Chinese,
    // Japanese and Korean. The family tests are case-sensitive: "Courier New" is a Helvetica.
    static QVector<FontFile> FontChain(const QString &family, bool bold, bool italic);

private:
    struct Link
    {
        QString target;
        HPDF_Page page;
        float left, bottom, right, top;
    };
    struct Face;
    struct Chain;
    class AsciiWidthMeter;
    // One character of a text as it is drawn: the code point (after composing a base letter
    // with its marks where a face has the composed letter), how many UTF-16 units of the
    // text it stands for, the face of the chain that draws it (-1: the standard font when
    // no face is installed; -2: nothing to draw) and its advance in 1/1000 em.
    struct Unit
    {
        uint code;
        int length;
        int face;
        int width;
    };
    // One glyph of a shaped text in drawing order: its face (-2: nothing drawn), the glyph,
    // its advance and offsets in 1/1000 em, and the cluster of the text it belongs to (its
    // first UTF-16 index and length, how many glyphs it has, whether this one is its first
    // or last drawn). code is the character written for it when it is not shaped (a
    // replacement mark); run numbers the runs of the text.
    struct Glyph
    {
        int face;
        quint16 glyph;
        uint code;
        int advance;
        int xOffset;
        int yOffset;
        int start;
        int length;
        int clusterGlyphs;
        bool firstOfCluster;
        bool lastOfCluster;
        bool rightToLeft;
        int run;
    };

    struct Deferred
    {
        QString field;
        HPDF_Page page;
        HPDF_TransMatrix matrix;
        QPointF topLeft;
        PdfFont *font;
        QColor color;
    };

    // A saving of the graphics state or a change of the matrix not written yet.
    struct StateChange
    {
        bool save;
        float a, b, c, d, dx, dy;
    };

    void WriteStateChanges();
    static bool IsTranslation(const StateChange &change);
    // Room for at most `most` bytes of the content of a stream, after what is kept for it;
    // Wrote takes the end of what was written there. Content kept for another stream is
    // handed to that stream first.
    char *Room(HPDF_Stream stream, size_t most);
    void Wrote(char *end) { m_content.size = size_t(end - m_content.data.get()); }
    template <typename TextUnits>
    void WriteText(HPDF_Page page, const TextUnits &units, double left, float baseline,
                   PdfFont *pdfFont, QColor color);
    class AsciiUnits;
    // Draws a text of printable ASCII from its characters when one face of the font's chain
    // is known to draw them all; false leaves the text to be taken apart.
    bool DrawAsciiText(HPDF_Page page, const QString &text, const QPointF &topLeft,
                       PdfFont *pdfFont, QColor color);
    void DrawTextOn(HPDF_Page page, const QString &text, const QPointF &topLeft, PdfFont *font,
                    QColor color);
    HPDF_Page CurrentPage() const
    {
        if (!m_document || HasError())
            return nullptr;
        // Every drawing call asks: a sound document answers its page here, and only what
        // libharu would refuse goes through its call, which reports it.
        if (m_document->sig_bytes == HPDF_SIG_BYTES && m_document->catalog &&
            m_document->error.error_no == HPDF_NOERROR)
            return m_document->cur_page;
        return HPDF_GetCurrentPage(m_document);
    }
    // The current page, prepared for drawing: nearly always the one prepared last.
    HPDF_Page PreparePage()
    {
        HPDF_Page page = CurrentPage();
        return page && page == m_lastPrepared ? page : PreparePage(false);
    }
    HPDF_Page PreparePage(bool force);
    QPointF ToPageSpace(HPDF_Page page, const QPointF &point) const;
    PdfFont *FontOf(IBaseFont *font);
    Chain &ChainOf(const QString &family, bool bold, bool italic);
    Face *FaceAt(Chain &chain, int position);
    int FaceFor(Chain &chain, uint code);
    HPDF_Font LoadFace(Face &face);
    const std::vector<Unit> &Units(PdfFont *font, const QString &text);
    // Takes a text needing shaping apart into clusters (m_units) and glyphs (m_glyphs); false
    // when no face of the chain can shape it.
    bool ShapeText(Chain &chain, const QString &text);
    int WidthIn(int faceNumber, uint code);
    // The code a shaped glyph is written with in its face.
    quint16 CodeOf(Face &face, const Glyph &glyph, const QString &text, bool &isPrivate);
    // Whether glyphs are the characters' own glyphs at their own advances, as a text drawn
    // character by character has them: they are then written as such a text.
    bool AreCharactersOwn(const std::vector<Glyph> &glyphs, const QString &text,
                          std::vector<Unit> &units);
    static bool NeedsActualText(const kiv::TrueTypeFile &face, const std::vector<Glyph> &glyphs,
                                size_t from, size_t to, const QString &cluster);
    void WriteShapedText(HPDF_Page page, const QString &text, const std::vector<Glyph> &glyphs,
                         double left, float baseline, PdfFont *pdfFont, QColor color);
    void KeepDrawnRuns(const QString &text, const std::vector<Glyph> &glyphs);
    double WidthOf(PdfFont *font, const std::vector<Unit> &units) const;
    void NoteMissing(uint code);
    std::unique_lock<std::mutex> ShapeLock();
    bool MeasuringPage() const;
    // The face of a number and its libharu font, loaded when first drawn; none when it does
    // not load.
    HPDF_Font DrawnFace(int faceNumber, Face *&face);
    void PruneFaces();

    HPDF_Doc m_document;
    PdfErrorState *m_errors;
    QMap<QString, HPDF_Destination> m_bookmarks;
    std::vector<Link> m_links;
    int m_reserved;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QMap<QString, PdfImage *> m_images;
    std::unordered_set<HPDF_Page> m_preparedPages;
    std::unordered_set<HPDF_Page> m_finishedPages;
    HPDF_Page m_lastPrepared = nullptr;
    std::vector<std::unique_ptr<Face>> m_faces;
    std::vector<std::unique_ptr<Chain>> m_chains;
    QString m_missing;
    bool m_pruned = false;
    bool m_deferFields = false;
    std::vector<Deferred> m_deferred;
    // The views save the state and move the origin around every box, also around boxes that
    // draw nothing: such changes wait here until something is drawn and vanish at the
    // restore that undoes them, so a page holds only the changes its drawing needs.
    std::vector<StateChange> m_stateChanges;
    std::vector<StateChange> m_writingChanges;
    HPDF_Page m_stateChangesPage = nullptr;
    // The content of the page painted now, not handed to libharu yet: its own memory stream
    // copies byte by byte, and a page is written in many small bits.
    struct Content
    {
        HPDF_Stream stream = nullptr;
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
    };
    Content m_content;
    // The numbers of page content formatted so far, remembered by their bits: a page
    // writes the same few over and over (column edges, a row's height, colours, sizes).
    class RealTexts
    {
    public:
        // Writes the number at out (room for kRealRoom characters); answers the end.
        char *Put(char *out, float value)
        {
            quint32 bits;
            static_assert(sizeof bits == sizeof value, "a float in 32 bits");
            std::memcpy(&bits, &value, sizeof bits);
            Formatted &slot = m_table[(bits ^ (bits >> 11) ^ (bits >> 22)) & (kSlots - 1)];
            if (slot.length == 0 || slot.bits != bits) {
                slot.bits = bits;
                slot.length = quint32(FormatReal(slot.text, value) - slot.text);
            }
            // All the room is copied: a fixed size, two moves.
            std::memcpy(out, slot.text, kRealRoom);
            return out + slot.length;
        }

    private:
        static constexpr int kSlots = 2048;
        struct Formatted
        {
            quint32 bits = 0;
            quint32 length = 0; // 0: a free slot (no number is written as nothing)
            char text[kRealRoom + 4] = {};
        };
        std::unique_ptr<Formatted[]> m_table{new Formatted[kSlots]};
    };
    RealTexts m_reals;
    // The colour and text object operators that begin a text, as written for the colour.
    struct TextStart
    {
        bool valid = false;
        HPDF_RGBColor fill = {0, 0, 0};
        size_t length = 0;
        char text[3 * (kRealRoom + 1) + 8] = {};
    };
    TextStart m_textStart;
    // The page's resource name of a font, asked of the page once per face (asking puts the
    // font into the page's resources); null when the document failed.
    const char *PageFontName(HPDF_Page page, HPDF_Font handle);
    // The font name asked last of a page for a face.
    HPDF_Page m_lastFontPage = nullptr;
    HPDF_Font m_lastFontHandle = nullptr;
    const char *m_lastFontName = nullptr;
    // The first four numbers of a translation's matrix, as written.
    char m_translation[4 * (kRealRoom + 1)] = {};
    size_t m_translationLength = 0;
    qint64 m_contentWrites = 0;
    qint64 m_stateLevelsMade = 0;
    qint64 m_textsTakenApart = 0;
    // Levels given back by restores, made by libharu with the document's memory manager:
    // a page of a long table saves and restores around every cell.
    std::vector<HPDF_GState> m_freeLevels;
    HPDF_MMgr m_levelsMemory = nullptr;
    HPDF_GState NewLevel(HPDF_Page page, HPDF_GState current);
    bool m_libharuWrites = false;
    int m_compressionWorkers = -1;
    std::unique_ptr<PageCompressor> m_compressor;
    // The last text taken apart: layout measures the same text several times in a row.
    PdfFont *m_unitsFont = nullptr;
    QString m_unitsText;
    std::vector<Unit> m_units;
    // The glyphs of the last text taken apart, when it was shaped.
    bool m_unitsShaped = false;
    std::vector<Glyph> m_glyphs;
    qint64 m_textsShaped = 0;
    bool m_keepDrawnRuns = false;
    std::vector<DrawnRun> m_drawnRuns;
    bool m_shared = false;
    std::function<void()> m_beforeDocumentChange;
    // Guards the chains, the faces' list and widths, the last text taken apart and the
    // missing characters while shared with a painting thread.
    std::mutex m_shapeMutex;
};

} // namespace Report
