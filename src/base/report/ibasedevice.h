#pragma once

#include <QColor>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

namespace Report {

class IBaseFont;
class IBaseImage;

// The widths of texts in one font, the first value GetTextSize gives for them, for one other
// thread: shaping the texts of a long table on several threads. Made on the device's thread,
// then used on one thread only, while the device measures or draws nothing in that font.
class ITextWidthMeter
{
public:
    virtual ~ITextWidthMeter() = default;
    virtual double GetTextWidth(const QString &text) = 0;
    // False, width untouched, for a text this meter cannot measure as the device would: only
    // the device's own thread can then measure it.
    virtual bool TryTextWidth(const QString &text, double &width)
    {
        width = GetTextWidth(text);
        return true;
    }
    // A width GetTextWidth never falls short of, found without shaping the text, for a text
    // that can only matter when it may be wider than the widest met; false, bound untouched,
    // when the meter knows none for this text: it must be measured.
    virtual bool GetTextWidthBound(const QString & /*text*/, double & /*bound*/) { return false; }
};

// The one drawing device the layout and painting code talk to. Units are points, origin
// at the paper's top-left, y downwards. Fonts and images handed out stay owned by the
// device until it is destroyed; callers pass them back to the same device.
class IBaseDevice
{
public:
    IBaseDevice() : m_serial(NewSerial()) {}
    // A copy is another device: it has fonts of its own.
    IBaseDevice(const IBaseDevice &) : m_serial(NewSerial()) {}
    IBaseDevice &operator=(const IBaseDevice &) { return *this; }
    virtual ~IBaseDevice() = default;

    // Never the same for two devices of one run, also when one takes the place in memory of
    // another that is gone: what is kept for a device's fonts can be keyed by it.
    [[nodiscard]] quint64 GetSerial() const { return m_serial; }
    virtual IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) = 0;
    virtual IBaseFont *GetDefaultFont(float size, bool bold, bool italic) = 0;
    // None for an empty path; an unreadable path still yields an (invalid) image.
    virtual IBaseImage *GetImage(const QString &path) = 0;
    virtual QPair<double, double> GetTextSize(IBaseFont *font, const QString &text) = 0;
    virtual int GetFittingLength(IBaseFont *font, const QString &text, float width) = 0;
    virtual float GetLeading(IBaseFont *font) = 0;
    virtual float GetAscent(IBaseFont *font) = 0;
    // None where texts are measured on the device's own thread only.
    virtual std::unique_ptr<ITextWidthMeter> MakeTextWidthMeter(IBaseFont * /*font*/)
    {
        return nullptr;
    }
    // False when MakeTextWidthMeter gives none for any font: the layout then does not measure
    // on other threads, nor hold rows made to be measured there.
    virtual bool MakesTextWidthMeters() const { return false; }
    // The baseline lies GetAscent below the point. The last argument is reserved: pass 0.
    virtual void DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font,
                          QColor color, int reserved) = 0;
    // A field known only once the document is laid out to its end (the page count of a
    // document written page by page): a device that can keeps the place, font and colour and
    // draws the value there when it is given. False when it cannot: the caller draws what it
    // has now.
    virtual bool DeferText(const QString & /*field*/, const QPointF & /*topLeft*/,
                           IBaseFont * /*font*/, QColor /*color*/)
    {
        return false;
    }
    // style 1 dashed, 2 dotted, anything else solid.
    virtual void DrawLine(QColor color, float width, int style, const QPointF &from,
                          const QPointF &to) = 0;
    // Nothing for an invalid or fully transparent colour.
    virtual void FillRect(QColor color, const QRectF &rect) = 0;
    // A missing or invalid image draws the placeholder (DrawMissingImage).
    virtual void DrawImage(IBaseImage *image, const QRectF &rect) = 0;
    // The new matrix applies first: later coordinates are in the new system.
    virtual void Transform(float a, float b, float c, float d, float dx, float dy) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void ClipRect(const QRectF &rect) = 0;
    virtual void AddBookmark(const QString &name, const QPointF &point) = 0;
    virtual void AddLink(const QString &target, const QRectF &rect) = 0;
    virtual void AddUrlLink(const QString &url, const QRectF &rect) = 0;

protected:
    // For a device whose metrics change while its fonts stay (another paint device): what was
    // kept under the old serial is not taken for the new metrics.
    void TakeNewSerial() { m_serial = NewSerial(); }

private:
    static quint64 NewSerial();

    quint64 m_serial;
};

// The placeholder of an image that is missing or did not load, drawn with the device's
// own lines: a gray frame of width 1 and a red cross of width 2, inset by 3 points.
void DrawMissingImage(IBaseDevice &device, const QRectF &rect);

// Whether a colour leaves any paint at all.
inline bool IsPaintedColor(const QColor &color)
{
    return color.isValid() && color.alpha() != 0;
}

} // namespace Report
