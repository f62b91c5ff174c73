#include "qtdevice.h"

#include "pdfdevice.h"
#include "pdferror.h"
#include "pdffont.h"
#include "cssviewfont.h"
#include "qtfont.h"
#include "qtimage.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <climits>
#include <typeinfo>
#include <cmath>
#include <vector>

namespace Report {

namespace {

QFont *NativeFont(IBaseFont *font)
{
    return font ? static_cast<QFont *>(font->GetNativeFont()) : nullptr;
}

// The Qt font behind a font handed to the device, also inside a view's font; none for a font
// of another kind.
const QtFont *QtFontOf(IBaseFont *font)
{
    if (font && &typeid(*font) == &typeid(CssViewFont))
        font = static_cast<CssViewFont *>(font)->GetDeviceFont();
    return font && &typeid(*font) == &typeid(QtFont) ? static_cast<const QtFont *>(font) : nullptr;
}

// The ascent the PDF device gives a font: that of the standard font of its family's kind.
float PdfAscentOf(IBaseFont *font)
{
    return float(PdfFont::AscentPerMilleOf(font->GetFamily())) * font->GetSize() / 1000.0f;
}

// An image of that logical resolution, or a null image when dots per metre cannot give it.
QImage ImageOfDpi(int dpi)
{
    QImage image(1, 1, QImage::Format_Mono);
    const int perMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image.logicalDpiY() == dpi ? image : QImage();
}

class QtTextWidthMeter final : public ITextWidthMeter
{
public:
    QtTextWidthMeter(const QFont &font, int dpiX, int dpiY)
        : m_font(font), m_dpiX(dpiX), m_dpiY(dpiY)
    {
    }

    double GetTextWidth(const QString &text) override
    {
        return Metrics().horizontalAdvance(text) * 72.0 / m_dpiX;
    }

    // Shaping a text is nearly all the cost of measuring it. Its shaped width is the sum of
    // its letters' advances, each moved by the kerning of the pair it starts: the letters'
    // advances alone and the pairs that kern wider, learnt from the font as they are met,
    // bound it from above. Ligatures and pairs kerning closer only make the text narrower;
    // words with such pairs are taken whole (see UnitsBound).
    // Kept in the font's own units (1/64 pixel), rounded to pixels as the metrics round.
    bool GetTextWidthBound(const QString &text, double &bound) override
    {
        const int size = text.size();
        if (size == 0 || !IsBoundable(text) || !BoundsHold())
            return false;
        const qint64 units = UnitsBound(text);
        if (units < 0)
            return false;
        bound = int((units + 32) >> 6) * 72.0 / m_dpiX;
        return true;
    }

    static bool CanMeasureAt(int dpiY)
    {
        return dpiY > 0 && !ImageOfDpi(dpiY).isNull() && !ImageOfDpi(dpiY + 1).isNull();
    }

private:
    // Printable ASCII, then the letters and signs of Latin-1 from the no-break space on
    // (accented names and descriptions), all but the soft hyphen, which takes no room in a word.
    static constexpr int kAscii = 0x7f - 0x20;
    static constexpr int kLetters = kAscii + 0x100 - 0xa0;
    static constexpr qint32 kUnknown = INT_MIN;
    static constexpr qint32 kUnmeasurable = INT_MIN + 1;
    // Words of descriptions and names repeat; numbers, which rarely do, seldom kern closer.
    static constexpr int kMostWords = 2048;

    static bool IsBoundable(const QString &text)
    {
        for (const QChar c : text) {
            const ushort code = c.unicode();
            if (code < 0x20 || (code > 0x7e && code < 0xa0) || code == 0xad || code > 0xff)
                return false;
        }
        return true;
    }

    static int LetterOf(QChar c)
    {
        const int code = c.unicode();
        return code < 0x7f ? code - 0x20 : code - 0xa0 + kAscii;
    }

    // Rows of pairs are made for the letters a meter meets first.
    qint32 *PairsAfter(int letter)
    {
        std::unique_ptr<qint32[]> &row = m_pairs[size_t(letter)];
        if (!row) {
            row.reset(new qint32[kLetters]);
            std::fill(row.get(), row.get() + kLetters, kUnknown);
        }
        return row.get();
    }

    const QFontMetrics &Metrics()
    {
        if (!m_metrics) {
            // A font's private data keeps the font engine of the thread that used it first,
            // and metrics share it when the resolution is the font's own: the font is taken
            // through another resolution first, so that these metrics hold data of their own
            // at the paint device's resolution, as the device's metrics are made.
            const QImage other = ImageOfDpi(m_dpiY + 1);
            const QImage same = ImageOfDpi(m_dpiY);
            const QFont own(m_font, &other);
            m_metrics = std::make_unique<QFontMetrics>(own, &same);
        }
        return *m_metrics;
    }

    // The shaped width in 1/64 pixel, as the metrics sum it before rounding; kUnmeasurable
    // when it is not a whole number of those units.
    qint32 ShapedUnits(const QString &text)
    {
        const double units = QFontMetricsF(Metrics()).horizontalAdvance(text) * 64.0;
        if (!(units >= 0) || units > double(INT_MAX / 4) || units != std::floor(units))
            return kUnmeasurable;
        return qint32(units);
    }

    // Negative when a letter or pair could not be learnt. A word (letters between spaces)
    // with a pair that kerns closer, as "Tr" or "Wa" in descriptions, would bound every text
    // it starts above its width: such words are shaped once each, their width taken whole,
    // and only the pairs at the spaces around them bounded.
    qint64 UnitsBound(const QString &text)
    {
        const QChar *chars = text.constData();
        const int size = text.size();
        qint64 units = 0;
        qint64 word = 0;
        bool closer = false;
        int wordStart = 0;
        int previous = -1;
        for (int i = 0; i < size; ++i) {
            const int letter = LetterOf(chars[i]);
            qint32 &advance = m_advances[size_t(letter)];
            if (advance == kUnknown)
                advance = ShapedUnits(QString(chars[i]));
            if (advance == kUnmeasurable)
                return -1;
            const bool space = letter == 0;
            if (previous >= 0) {
                qint32 &kern = PairsAfter(previous)[letter];
                if (kern == kUnknown) {
                    const qint32 pair = ShapedUnits(QString(chars + i - 1, 2));
                    kern = pair == kUnmeasurable ? kUnmeasurable
                                                 : pair - m_advances[size_t(previous)] - advance;
                }
                if (kern == kUnmeasurable)
                    return -1;
                if (space || previous == 0) {
                    units += std::max<qint32>(0, kern);
                } else {
                    word += std::max<qint32>(0, kern);
                    closer = closer || kern < 0;
                }
            }
            if (space) {
                units += advance;
            } else {
                if (previous <= 0) {
                    word = 0;
                    closer = false;
                    wordStart = i;
                }
                word += advance;
                if (i + 1 == size || chars[i + 1] == QLatin1Char(' '))
                    units += closer ? WordUnits(chars + wordStart, i + 1 - wordStart, word) : word;
            }
            previous = letter;
        }
        return units;
    }

    // The word's shaped width when it is known or may still be learnt, else its bound.
    qint64 WordUnits(const QChar *chars, int size, qint64 bound)
    {
        const QString word(chars, size);
        const auto known = m_words.constFind(word);
        if (known != m_words.constEnd())
            return known.value();
        if (m_words.size() >= kMostWords)
            return bound;
        const qint32 units = ShapedUnits(word);
        if (units == kUnmeasurable)
            return bound;
        m_words.insert(word, units);
        return units;
    }

    // A font whose shaping widens a letter by what stands two or more places from it would
    // break the bound: such a font is found on texts where fonts commonly do more than kern
    // pairs, and gets no bounds at all.
    bool BoundsHold()
    {
        if (m_boundsChecked)
            return m_boundsHold;
        m_boundsChecked = true;
        m_advances.fill(kUnknown);
        static const char *const kTrials[] = {
            "ffi",        "ffl",        "fft",        "AVA",
            "To.",        "LTA",        "Yo,",        "1,234.56",
            "-17.05",     "(1'000.00)", "2026-12-31", "Office rent for March",
            "Wave",       "ff",         "fi",         "fl",
            "ft",         "Th",         "st",         "ct",
            "...",        "--",         "---",        "://",
            "www",        "Tty",        "P.O. Box",   "r.,",
            "f(j)",       "AWAY",       "illicit",    "Kafka's",
            "\"quoted\"", "a  b",       " x ",        "Transaction 1027",
            "AV To Wa",   "Tr.",        "T. r",       "Z\xfcrich",
            "M\xfcller & S\xf6hne",        "\xc7" "a va",   "d\xe9j\xe0",
            "\xabT\xf4t\xbb",             "\xc6r\xf8",  "Stra\xdf" "e 5\xa0" "B"};
        m_boundsHold = true;
        for (const char *trial : kTrials) {
            const QString text = QString::fromLatin1(trial);
            const qint64 units = UnitsBound(text);
            const qint32 exact = ShapedUnits(text);
            if (units < 0 || exact == kUnmeasurable || units < exact ||
                int((units + 32) >> 6) < Metrics().horizontalAdvance(text)) {
                m_boundsHold = false;
                break;
            }
        }
        if (!m_boundsHold) {
            for (std::unique_ptr<qint32[]> &row : m_pairs)
                row.reset();
        }
        return m_boundsHold;
    }

    const QFont m_font;
    const int m_dpiX;
    const int m_dpiY;
    std::unique_ptr<QFontMetrics> m_metrics;
    bool m_boundsChecked = false;
    bool m_boundsHold = false;
    std::array<qint32, kLetters> m_advances{};
    // By first letter, then second: the kern in 1/64 pixel.
    std::array<std::unique_ptr<qint32[]>, kLetters> m_pairs;
    QHash<QString, qint32> m_words;
};

} // namespace

// The PDF device the texts are measured on with the PDF's metrics: a document of its own with
// one page, never saved. Its fonts are kept by the native font of the request they stand for.
struct QtDevice::PdfMetrics
{
    PdfErrorState errors;
    HPDF_Doc document = nullptr;
    std::unique_ptr<PdfDevice> device;
    QHash<const void *, PdfFont *> fonts;

    PdfMetrics()
    {
        document = HPDF_New(PdfErrorHandler, &errors);
        if (!document)
            return;
        device = std::make_unique<PdfDevice>(document, 0, &errors);
        device->NewPage(ReportPageWidth, ReportPageHeight);
    }
    ~PdfMetrics()
    {
        device.reset();
        if (document)
            HPDF_Free(document);
    }
    PdfMetrics(const PdfMetrics &) = delete;
    PdfMetrics &operator=(const PdfMetrics &) = delete;
    static constexpr double ReportPageWidth = 595.2755994913236;
    static constexpr double ReportPageHeight = 841.8897764234434;
};

QtDevice::QtDevice(QPaintDevice *paintDevice) : m_paintDevice(paintDevice) {}

QtDevice::~QtDevice()
{
    m_painter.reset();
    m_paintDevice = nullptr;
    m_pdf.reset();
}

DeviceFont *QtDevice::CreateFont()
{
    return new QtFont(m_pdfMetrics);
}

PdfDevice *QtDevice::PdfMeasurer()
{
    if (!m_pdfMetrics)
        return nullptr;
    if (!m_pdf)
        m_pdf = std::make_unique<PdfMetrics>();
    // A PDF device that failed measures nothing: Qt's metrics then stand in.
    return m_pdf->device && !m_pdf->device->HasError() ? m_pdf->device.get() : nullptr;
}

PdfFont *QtDevice::PdfFontOf(IBaseFont *font)
{
    QFont *native = NativeFont(font);
    PdfDevice *measurer = native ? PdfMeasurer() : nullptr;
    if (!measurer)
        return nullptr;
    auto known = m_pdf->fonts.constFind(native);
    if (known != m_pdf->fonts.constEnd())
        return known.value();
    PdfFont *pdfFont = measurer->GetPdfFont(font->GetFamily(), font->GetSize(), font->IsBold(),
                                            font->IsItalic());
    if (pdfFont)
        m_pdf->fonts.insert(native, pdfFont);
    return pdfFont;
}

QPointF QtDevice::ToPixels(const QPointF &point) const
{
    if (!m_paintDevice)
        return QPointF(int(point.x()), int(point.y()));
    return QPointF(point.x() * m_paintDevice->logicalDpiX() / 72.0,
                   point.y() * m_paintDevice->logicalDpiY() / 72.0);
}

QRectF QtDevice::ToPixels(const QRectF &rect) const
{
    if (!m_paintDevice)
        return rect;
    const double sx = m_paintDevice->logicalDpiX() / 72.0;
    const double sy = m_paintDevice->logicalDpiY() / 72.0;
    return QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy);
}

double QtDevice::HorizontalToPoints(double pixels) const
{
    return m_paintDevice ? pixels * 72.0 / m_paintDevice->logicalDpiX() : pixels;
}

double QtDevice::VerticalToPoints(double pixels) const
{
    return m_paintDevice ? pixels * 72.0 / m_paintDevice->logicalDpiY() : pixels;
}

QPair<double, double> QtDevice::GetTextSize(IBaseFont *font, const QString &text)
{
    QFont *qfont = NativeFont(font);
    if (!qfont)
        return {0, 0};
    if (PdfFont *pdfFont = PdfFontOf(font))
        return m_pdf->device->GetTextSize(pdfFont, text);
    const QFontMetrics &metrics = MetricsOf(*qfont);
    const double width = HorizontalToPoints(metrics.horizontalAdvance(text));
    const double height = font->GetSize() > 0
                              ? double(font->GetSize())
                              : VerticalToPoints(metrics.size(Qt::TextSingleLine, text).height());
    return {width, height};
}

std::unique_ptr<ITextWidthMeter> QtDevice::MakeTextWidthMeter(IBaseFont *font)
{
    QFont *qfont = NativeFont(font);
    if (m_pdfMetrics) {
        PdfFont *pdfFont = PdfFontOf(font);
        return pdfFont ? m_pdf->device->MakeTextWidthMeter(pdfFont) : nullptr;
    }
    if (!qfont || !m_paintDevice)
        return nullptr;
    const int dpiX = m_paintDevice->logicalDpiX();
    const int dpiY = m_paintDevice->logicalDpiY();
    if (dpiX <= 0 || !QtTextWidthMeter::CanMeasureAt(dpiY))
        return nullptr;
    return std::make_unique<QtTextWidthMeter>(*qfont, dpiX, dpiY);
}

const QFontMetrics &QtDevice::MetricsOf(const QFont &font)
{
    const int dpiX = m_paintDevice ? m_paintDevice->logicalDpiX() : 0;
    const int dpiY = m_paintDevice ? m_paintDevice->logicalDpiY() : 0;
    if (!m_kept.metrics || m_kept.paintDevice != m_paintDevice || m_kept.dpiX != dpiX ||
        m_kept.dpiY != dpiY || !(m_kept.font == font) || m_kept.font.resolve() != font.resolve()) {
        m_kept.metrics = std::make_unique<QFontMetrics>(
            m_paintDevice ? QFontMetrics(font, m_paintDevice) : QFontMetrics(font));
        m_kept.font = font;
        m_kept.paintDevice = m_paintDevice;
        m_kept.dpiX = dpiX;
        m_kept.dpiY = dpiY;
    }
    return *m_kept.metrics;
}

int QtDevice::GetFittingLength(IBaseFont *font, const QString &text, float width)
{
    if (PdfFont *pdfFont = PdfFontOf(font))
        return m_pdf->device->GetFittingLength(pdfFont, text, width);
    QFont *qfont = NativeFont(font);
    if (!m_paintDevice || !qfont)
        return text.size();
    const QFontMetrics metrics(*qfont, m_paintDevice);
    const int pixels = int(double(width) * m_paintDevice->logicalDpiX() / 72.0);
    return metrics.elidedText(text, Qt::ElideRight, pixels).size();
}

float QtDevice::GetLeading(IBaseFont *font)
{
    if (PdfFont *pdfFont = PdfFontOf(font))
        return m_pdf->device->GetLeading(pdfFont);
    QFont *qfont = NativeFont(font);
    if (!m_paintDevice || !qfont)
        return 0;
    return float(VerticalToPoints(QFontMetrics(*qfont, m_paintDevice).leading()));
}

float QtDevice::GetAscent(IBaseFont *font)
{
    // The PDF device's own arithmetic, without a PDF device: pages are painted on devices
    // of their own that measure nothing else.
    if (m_pdfMetrics && NativeFont(font))
        return PdfAscentOf(font);
    QFont *qfont = NativeFont(font);
    if (!m_paintDevice || !qfont)
        return 0;
    return float(VerticalToPoints(QFontMetrics(*qfont, m_paintDevice).ascent()) - 1);
}

void QtDevice::DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font, QColor color,
                        int)
{
    QFont *qfont = NativeFont(font);
    if (!m_painter || !qfont)
        return;
    const Qt::BGMode mode = m_painter->backgroundMode();
    const QPen pen = m_painter->pen();
    const QFont oldFont = m_painter->font();
    m_painter->setBackgroundMode(Qt::TransparentMode);
    m_painter->setPen(QPen(color));
    m_painter->setFont(*qfont);
    // A font drawn as the PDF draws it stands on the PDF's baseline, on any device it is
    // painted on (a preview paints the pages laid out on another).
    const QtFont *own = QtFontOf(font);
    const float ascent = own && own->IsDrawnAsPdf() ? PdfAscentOf(font) : GetAscent(font);
    m_painter->drawText(ToPixels(QPointF(topLeft.x(), topLeft.y() + double(ascent))), text);
    m_painter->setBackgroundMode(mode);
    m_painter->setPen(pen);
    m_painter->setFont(oldFont);
}

QPen QtDevice::LinePen(QColor color, float width, int style) const
{
    QPen pen(color);
    const double pixels =
        m_paintDevice ? double(width) * m_paintDevice->logicalDpiX() / 72.0 : double(width);
    pen.setWidth(int(pixels));
    pen.setStyle(style == 1 ? Qt::DashLine : (style == 2 ? Qt::DotLine : Qt::SolidLine));
    return pen;
}

void QtDevice::DrawLine(QColor color, float width, int style, const QPointF &from,
                        const QPointF &to)
{
    if (!m_painter)
        return;
    const QPen old = m_painter->pen();
    m_painter->setPen(LinePen(color, width, style));
    const QLineF line(ToPixels(from), ToPixels(to));
    m_painter->drawLines(&line, 1);
    m_painter->setPen(old);
}

void QtDevice::FillPaintedRect(QColor color, const QRectF &rect)
{
    if (m_painter)
        m_painter->fillRect(ToPixels(rect), color);
}

void QtDevice::DrawValidImage(IBaseImage *image, const QRectF &rect)
{
    if (!m_painter)
        return;
    auto *qimage = static_cast<QImage *>(image->GetNativeImage());
    if (qimage)
        m_painter->drawImage(ToPixels(rect), *qimage);
}

void QtDevice::Transform(float a, float b, float c, float d, float dx, float dy)
{
    if (!m_painter)
        return;
    const double px = m_paintDevice ? double(dx) * m_paintDevice->logicalDpiX() / 72.0 : dx;
    const double py = m_paintDevice ? double(dy) * m_paintDevice->logicalDpiY() / 72.0 : dy;
    m_painter->setTransform(QTransform(a, b, c, d, px, py), true);
}

void QtDevice::Save()
{
    if (m_painter)
        m_saved.push_back(m_painter->transform());
}

void QtDevice::Restore()
{
    if (!m_painter)
        return;
    m_painter->setClipping(false);
    if (!m_saved.empty()) {
        m_painter->setTransform(m_saved.back(), false);
        m_saved.pop_back();
    }
}

void QtDevice::ClipRect(const QRectF &rect)
{
    if (!m_painter)
        return;
    m_painter->setClipping(true);
    m_painter->setClipRect(ToPixels(rect), Qt::ReplaceClip);
}

void QtDevice::End()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void QtDevice::SetPaintDevice(QPaintDevice *paintDevice)
{
    m_paintDevice = paintDevice;
    // The metrics follow the paint device's resolution.
    TakeNewSerial();
}

void QtDevice::Begin(QPaintDevice *paintDevice)
{
    m_painter.reset();
    m_saved.clear();
    if (paintDevice) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(paintDevice))
            m_painter.reset();
    }
    SetPaintDevice(paintDevice);
}

} // namespace Report
