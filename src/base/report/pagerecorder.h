#pragma once

#include "ibasedevice.h"
#include "ibasefont.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <vector>

namespace Report {

// Keeps what a page paints, so that the page can be painted again, on any device, after its
// views are gone: a long document then holds a few dozen kilobytes per page instead of the
// views of every page. The calls are stored as they come (the same order, the same
// arguments), so a replay paints exactly what painting the views would have painted.
//
// Measuring, fonts and images are the layout device's: a recording is valid only while that
// device lives. A field not known yet when the page is recorded ("total-pages" of a document
// still being laid out) is kept by name and drawn with the value known at replay; with no
// value then, it is left out.
//
// Links and bookmarks are kept as well: a recording replayed onto the device it was measured
// on (the PDF device, painted on another thread) gives it every call painting would have.
class PageRecorder final : public IBaseDevice
{
public:
    explicit PageRecorder(IBaseDevice *layoutDevice);
    ~PageRecorder() override;
    PageRecorder(const PageRecorder &) = delete;
    PageRecorder &operator=(const PageRecorder &) = delete;

    // Starts the recording of one page; EndPage answers it, compressed, EndPageUncompressed
    // as it is, for a page replayed at once (ReplayUncompressed).
    void BeginPage();
    [[nodiscard]] QByteArray EndPage();
    [[nodiscard]] QByteArray EndPageUncompressed();
    // Paints a page recorded by this recorder on a device. A deferred field goes to the
    // device's DeferText first; when it does not keep it, fieldValue answers the value (null
    // when not known yet: nothing is drawn).
    void Replay(const QByteArray &page, IBaseDevice *device,
                const std::function<QString(const QString &)> &fieldValue) const;
    void ReplayUncompressed(const QByteArray &page, IBaseDevice *device,
                            const std::function<QString(const QString &)> &fieldValue) const;

    IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) override;
    IBaseFont *GetDefaultFont(float size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &path) override;
    QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, float width) override;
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

private:
    // A font as the recording knows it: the layout device's native font with its size and
    // style, alive as long as the recorder (the views hand over short-lived wrappers).
    class KeptFont final : public IBaseFont
    {
    public:
        // own: the layout device's font behind the view's wrapper, if known.
        KeptFont(IBaseFont *font, IBaseFont *own);
        // What a replay onto the layout device passes: its own font finds itself at once.
        IBaseFont *GetOwn() const { return m_own; }
        QString GetFamily() const override { return m_family; }
        void *GetNativeFont() const override { return m_native; }
        float GetSize() const override { return m_size; }
        bool IsBold() const override { return m_bold; }
        bool IsItalic() const override { return m_italic; }
        bool IsValid() const override { return m_valid; }

    private:
        QString m_family;
        void *m_native;
        float m_size;
        bool m_bold;
        bool m_italic;
        bool m_valid;
        IBaseFont *m_own;
    };

    quint32 FontIndex(IBaseFont *font);
    quint32 ImageIndex(IBaseImage *image);
    template <typename T> void Put(const T &value);
    void PutText(const QString &text);
    void PutColor(const QColor &color);
    void PutRect(const QRectF &rect);

    IBaseDevice *m_device; // not owned
    // Kept between pages: a page's calls are many small values, and a buffer that keeps its
    // room takes them without growing again.
    std::vector<char> m_page;
    std::vector<std::unique_ptr<KeptFont>> m_fonts;
    // By the layout device's font where the view's wrapper names it (a PDF font's native face
    // stands for every size of it), else by native font.
    QHash<const void *, quint32> m_fontIndex;
    std::vector<IBaseImage *> m_images; // the layout device's
    QHash<IBaseImage *, quint32> m_imageIndex;
};

} // namespace Report
