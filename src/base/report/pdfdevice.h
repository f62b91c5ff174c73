#pragma once

#include "ibasedevice.h"

#include <hpdf.h>

#include <QByteArray>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

namespace Report {

class PdfFont;
class PdfImage;
struct PdfErrorState;

// The drawing device that writes pages into a libharu document (owned by the PDF output).
// It draws in report coordinates: each page gets an origin transform to its top-left
// corner the first time something is drawn on it, and y is negated. Bookmarks and links are
// kept until Finish, because a link may point to a later page. After a libharu error
// (recorded in the error state given at construction) every operation does nothing.
class PdfDevice : public IBaseDevice
{
public:
    PdfDevice(HPDF_Doc document, int reserved, PdfErrorState *errors);
    ~PdfDevice() override;
    PdfDevice(const PdfDevice &) = delete;
    PdfDevice &operator=(const PdfDevice &) = delete;

    IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) override;
    IBaseFont *GetDefaultFont(float size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &path) override;
    QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, float width) override;
    float GetLeading(IBaseFont *font) override;
    float GetAscent(IBaseFont *font) override;
    void DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font, QColor color,
                  int reserved) override;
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
    virtual void ResolveLinks();

    // The destination registered under a name, or none.
    HPDF_Destination GetBookmark(const QString &name) const { return m_bookmarks.value(name); }
    bool HasError() const;

    // Encodings: 1 CP1252, 2 CP1251, 3-6 ISO 8859-6/-7/-8/-11, 7 CP1258, 8 GBK, 9 EUC-JP,
    // 10 EUC-KR; 0 is CP1252 with replacement characters.
    // The first encoding whose codec can write the whole text; a CJK encoding makes the
    // loader (when given) load libharu's resources for it once.
    static int ChooseEncoding(const QString &text, PdfDevice *loader);
    static const char *EncoderName(int encoding);
    static QByteArray TextToBytes(const QString &text, int encoding);
    // Whether Qt provides the codec of an encoding on this system.
    static bool HasCodec(int encoding);
    bool AreResourcesLoaded(int encoding) const;

    // The font of a request in an encoding, made on first use; none when libharu refuses.
    PdfFont *GetEncodedFont(const QString &family, float size, bool bold, bool italic,
                            int encoding);
    int GetFontCount() const { return int(m_fonts.size()); }

private:
    struct Link
    {
        QString target;
        HPDF_Page page;
        float left, bottom, right, top;
    };

    HPDF_Page CurrentPage() const;
    HPDF_Page PreparePage(bool force = false);
    QPointF ToPageSpace(HPDF_Page page, const QPointF &point) const;
    void LoadResources(int encoding);
    // Sets the font for the text on the current page; none when it cannot be measured.
    HPDF_Page PrepareText(IBaseFont *font, const QString &text, PdfFont *&pdfFont,
                          QByteArray &bytes);

    HPDF_Doc m_document;
    PdfErrorState *m_errors;
    QMap<QString, HPDF_Destination> m_bookmarks;
    std::vector<Link> m_links;
    int m_reserved;
    bool m_chineseLoaded = false;
    bool m_japaneseLoaded = false;
    bool m_koreanLoaded = false;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QMap<QString, PdfImage *> m_images;
    std::vector<HPDF_Page> m_preparedPages;
};

} // namespace Report
