#pragma once

#include "basedevice.h"

#include <QFont>
#include <QPen>
#include <QTransform>

#include <memory>
#include <vector>

class QFontMetrics;
class QPaintDevice;
class QPainter;

namespace Report {

class PdfDevice;
class PdfFont;

// The device for everything Qt paints on: the printer, the preview, images. Layout
// measures with the font metrics of the paint device given with SetPaintDevice; painting
// happens between Begin and End. Report points become the paint device's pixels through
// its logical resolution; without a paint device lengths pass unchanged.
class QtDevice : public BaseDevice
{
public:
    explicit QtDevice(QPaintDevice *paintDevice = nullptr);
    ~QtDevice() override;
    QtDevice(const QtDevice &) = delete;
    QtDevice &operator=(const QtDevice &) = delete;

    DeviceFont *CreateFont() override;
    QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) override;
    int GetFittingLength(IBaseFont *font, const QString &text, float width) override;
    float GetLeading(IBaseFont *font) override;
    float GetAscent(IBaseFont *font) override;
    // Its own font and metrics, made on the thread that measures; none without a paint device.
    std::unique_ptr<ITextWidthMeter> MakeTextWidthMeter(IBaseFont *font) override;
    bool MakesTextWidthMeters() const override { return m_pdfMetrics || m_paintDevice != nullptr; }
    void DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font, QColor color,
                  int reserved) override;
    void DrawLine(QColor color, float width, int style, const QPointF &from,
                  const QPointF &to) override;
    void Transform(float a, float b, float c, float d, float dx, float dy) override;
    void Save() override;
    void Restore() override;
    void ClipRect(const QRectF &rect) override;
    void AddBookmark(const QString &, const QPointF &) override {}
    void AddLink(const QString &, const QRectF &) override {}
    void AddUrlLink(const QString &, const QRectF &) override {}

    // On: every text is measured as the PDF device measures it (its faces, widths, shaping
    // and ascent), on a PDF device of this device's own, and the fonts made from then on draw
    // the PDF's faces at their exact size (QtFont): a page laid out here breaks its lines and
    // sizes its rows as its PDF does, whatever the paint device's resolution. The printer
    // and preview output sets it; set before fonts are made.
    void SetPdfMetrics(bool on) { m_pdfMetrics = on; }
    bool HasPdfMetrics() const { return m_pdfMetrics; }

    virtual void End();
    virtual void SetPaintDevice(QPaintDevice *paintDevice);
    // A painter that cannot begin is dropped: drawing then does nothing.
    virtual void Begin(QPaintDevice *paintDevice);

    QPaintDevice *GetPaintDevice() const { return m_paintDevice; }
    QPainter *GetPainter() const { return m_painter.get(); }
    // The pen DrawLine uses: the width in whole pixels (0 is Qt's one-pixel line).
    QPen LinePen(QColor color, float width, int style) const;

    QPointF ToPixels(const QPointF &point) const;
    QRectF ToPixels(const QRectF &rect) const;
    double HorizontalToPoints(double pixels) const;
    double VerticalToPoints(double pixels) const;

protected:
    void FillPaintedRect(QColor color, const QRectF &rect) override;
    void DrawValidImage(IBaseImage *image, const QRectF &rect) override;

private:
    // The metrics of the font measured last on this paint device at this resolution.
    const QFontMetrics &MetricsOf(const QFont &font);
    // With the PDF's metrics: the PDF device's font of the request, none without one.
    struct PdfMetrics;
    PdfDevice *PdfMeasurer();
    PdfFont *PdfFontOf(IBaseFont *font);

    bool m_pdfMetrics = false;
    std::unique_ptr<PdfMetrics> m_pdf;

    std::unique_ptr<QPainter> m_painter;
    QPaintDevice *m_paintDevice = nullptr; // not owned
    std::vector<QTransform> m_saved;
    // Made anew for every text measured, metrics on a paint device take a copy of the font
    // that looks its font engine up again: that was a tenth of laying out a long table.
    struct KeptMetrics
    {
        QFont font;
        const QPaintDevice *paintDevice = nullptr;
        int dpiX = 0;
        int dpiY = 0;
        std::unique_ptr<QFontMetrics> metrics;
    } m_kept;
};

} // namespace Report
