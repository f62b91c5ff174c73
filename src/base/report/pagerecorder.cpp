/*
 * Writes paint calls into one buffer, each as an operation byte followed by its arguments, and
 * later reads the buffer back to make the same calls on a device. Measuring and requests for fonts
 * or images go straight to the layout device and leave no record. Fonts and images are stored as
 * indexes into tables that grow over all pages, so a page can be replayed only by the recorder
 * that made it. A page runs from BeginPage through the paint calls to one of the two end methods,
 * whose bytes go to the matching replay method.
 */
#include "pagerecorder.h"

#include "cssviewfont.h"

#include <QColor>

#include <cstring>

namespace Report {

namespace {

// One byte at the start of each record. Records carry no total length, so a new operation needs a
// replay case that reads exactly the fields its writer put, in the same order.
enum class RecordedOp : quint8
{
    Text,
    DeferredText,
    Line,
    Fill,
    Image,
    Transform,
    Save,
    Restore,
    Clip,
    Bookmark,
    Link,
    UrlLink
};

// Stands for a null font or image: it lies beyond the end of both tables, so the replay turns it
// back into null.
constexpr quint32 NoIndex = 0xFFFFFFFFu;

// Reads what PageRecorder::Put wrote, in the same order.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray &data) : m_data(data) {}
    bool AtEnd() const { return m_at >= m_data.size(); }
    template <typename T> T Get()
    {
        // Copied with memcpy, since values lie unaligned after the one-byte operation. Past the
        // end the value stays zero and the position still advances, so the reading loop ends.
        T value{};
        if (m_at + int(sizeof(T)) <= m_data.size())
            std::memcpy(&value, m_data.constData() + m_at, sizeof(T));
        m_at += int(sizeof(T));
        return value;
    }
    QString GetText()
    {
        const auto length = Get<quint32>();
        const int bytes = int(length) * int(sizeof(QChar));
        if (m_at + bytes > m_data.size()) {
            m_at = m_data.size();
            return QString();
        }
        QString text(reinterpret_cast<const QChar *>(m_data.constData() + m_at), int(length));
        m_at += bytes;
        return text;
    }
    QColor GetColor()
    {
        const auto valid = Get<quint8>();
        // Read whatever the flag says, or the next read would start four bytes too early.
        const auto rgba = Get<QRgb>();
        return valid ? QColor::fromRgba(rgba) : QColor();
    }
    QPointF GetPoint()
    {
        // Named values fix the reading order: the order in which constructor arguments in
        // parentheses are evaluated is not defined, so x and y could change places.
        const auto x = Get<double>();
        const auto y = Get<double>();
        return QPointF(x, y);
    }
    QRectF GetRect()
    {
        const auto x = Get<double>();
        const auto y = Get<double>();
        const auto w = Get<double>();
        const auto h = Get<double>();
        return QRectF(x, y, w, h);
    }

private:
    const QByteArray &m_data;
    int m_at = 0;
};

} // namespace

// Copies what the font answers, because the wrapper passed in may be gone at replay; only the
// native and own pointers still lead to the layout device.
PageRecorder::KeptFont::KeptFont(IBaseFont *font, IBaseFont *own)
    : m_family(font->GetFamily()), m_native(font->GetNativeFont()), m_size(font->GetSize()),
      m_bold(font->IsBold()), m_italic(font->IsItalic()), m_valid(font->IsValid()), m_own(own)
{
}

PageRecorder::PageRecorder(IBaseDevice *layoutDevice) : m_device(layoutDevice) {}

PageRecorder::~PageRecorder() = default;

void PageRecorder::BeginPage()
{
    m_page.clear();
}

QByteArray PageRecorder::EndPage()
{
    // Level 1: a page of a long table shrinks to about a fifth in well under a millisecond.
    QByteArray page = qCompress(
        QByteArray::fromRawData(m_page.data(), int(m_page.size())), 1);
    // The compressor was given a mere view of m_page, so the buffer is cleared only afterwards.
    // Clearing keeps its capacity for the next page.
    m_page.clear();
    // Compressing allots the room of the uncompressed page and keeps it: the record kept for
    // the page holds its own bytes only.
    page.squeeze();
    return page;
}

QByteArray PageRecorder::EndPageUncompressed()
{
    QByteArray page(m_page.data(), int(m_page.size()));
    m_page.clear();
    return page;
}

template <typename T> void PageRecorder::Put(const T &value)
{
    // The type at the call decides the bytes: coordinates go in as double (8), line width and
    // matrix values as float (4), and Get must name the same type. T must be copyable as plain
    // bytes.
    const size_t at = m_page.size();
    m_page.resize(at + sizeof(T));
    std::memcpy(m_page.data() + at, &value, sizeof(T));
}

void PageRecorder::PutText(const QString &text)
{
    // The length counts QChar units, not bytes: "abc" takes 4 bytes for the length and 6 for the
    // text.
    Put(quint32(text.size()));
    const size_t bytes = size_t(text.size()) * sizeof(QChar);
    const size_t at = m_page.size();
    m_page.resize(at + bytes);
    if (bytes)
        std::memcpy(m_page.data() + at, text.constData(), bytes);
}

void PageRecorder::PutColor(const QColor &color)
{
    // The flag keeps an invalid color apart from fully transparent black, whose rgba is 0 as well.
    Put(quint8(color.isValid() ? 1 : 0));
    Put(QRgb(color.isValid() ? color.rgba() : 0));
}

void PageRecorder::PutRect(const QRectF &rect)
{
    Put(rect.x());
    Put(rect.y());
    Put(rect.width());
    Put(rect.height());
}

quint32 PageRecorder::FontIndex(IBaseFont *font)
{
    if (!font)
        return NoIndex;
    auto *viewFont = dynamic_cast<CssViewFont *>(font);
    IBaseFont *own = viewFont ? viewFont->GetDeviceFont() : nullptr;
    // Different wrappers around one device font share an entry this way. The wrapper's own address
    // would not do as a key: a later wrapper could get the same one.
    const void *key = own ? static_cast<const void *>(own) : font->GetNativeFont();
    const auto found = m_fontIndex.constFind(key);
    if (found != m_fontIndex.constEnd())
        return found.value();
    // The index is the position the new entry is about to get. Entries are not removed, so the
    // indexes in earlier pages keep their meaning.
    const auto index = quint32(m_fonts.size());
    m_fonts.push_back(std::make_unique<KeptFont>(font, own));
    m_fontIndex.insert(key, index);
    return index;
}

quint32 PageRecorder::ImageIndex(IBaseImage *image)
{
    if (!image)
        return NoIndex;
    // The address is the identity: an image drawn on 200 pages has one entry, and each drawing
    // stores only its 4-byte index.
    const auto found = m_imageIndex.constFind(image);
    if (found != m_imageIndex.constEnd())
        return found.value();
    const auto index = quint32(m_images.size());
    m_images.push_back(image);
    m_imageIndex.insert(image, index);
    return index;
}

IBaseFont *PageRecorder::GetFont(const QString &family, float size, bool bold, bool italic)
{
    return m_device->GetFont(family, size, bold, italic);
}

IBaseFont *PageRecorder::GetDefaultFont(float size, bool bold, bool italic)
{
    return m_device->GetDefaultFont(size, bold, italic);
}

IBaseImage *PageRecorder::GetImage(const QString &path)
{
    return m_device->GetImage(path);
}

QPair<double, double> PageRecorder::GetTextSize(IBaseFont *font, const QString &text)
{
    return m_device->GetTextSize(font, text);
}

int PageRecorder::GetFittingLength(IBaseFont *font, const QString &text, float width)
{
    return m_device->GetFittingLength(font, text, width);
}

float PageRecorder::GetLeading(IBaseFont *font)
{
    return m_device->GetLeading(font);
}

float PageRecorder::GetAscent(IBaseFont *font)
{
    return m_device->GetAscent(font);
}

void PageRecorder::DrawText(const QString &text, const QPointF &topLeft, IBaseFont *font,
                            QColor color, int reserved)
{
    Put(RecordedOp::Text);
    PutText(text);
    Put(topLeft.x());
    Put(topLeft.y());
    Put(FontIndex(font));
    PutColor(color);
    Put(qint32(reserved));
}

bool PageRecorder::DeferText(const QString &field, const QPointF &topLeft, IBaseFont *font,
                             QColor color)
{
    Put(RecordedOp::DeferredText);
    PutText(field);
    Put(topLeft.x());
    Put(topLeft.y());
    Put(FontIndex(font));
    PutColor(color);
    // True says that the field is kept, so the caller has no value to draw now.
    return true;
}

void PageRecorder::DrawLine(QColor color, float width, int style, const QPointF &from,
                            const QPointF &to)
{
    Put(RecordedOp::Line);
    PutColor(color);
    Put(width);
    Put(qint32(style));
    Put(from.x());
    Put(from.y());
    Put(to.x());
    Put(to.y());
}

void PageRecorder::FillRect(QColor color, const QRectF &rect)
{
    // A color that does not paint leaves no record, which saves 38 bytes: 1 for the operation, 5
    // for the color and 32 for the rectangle.
    if (!IsPaintedColor(color))
        return;
    Put(RecordedOp::Fill);
    PutColor(color);
    PutRect(rect);
}

void PageRecorder::DrawImage(IBaseImage *image, const QRectF &rect)
{
    Put(RecordedOp::Image);
    Put(ImageIndex(image));
    PutRect(rect);
}

void PageRecorder::Transform(float a, float b, float c, float d, float dx, float dy)
{
    Put(RecordedOp::Transform);
    for (float value : {a, b, c, d, dx, dy})
        Put(value);
}

void PageRecorder::Save()
{
    Put(RecordedOp::Save);
}

void PageRecorder::Restore()
{
    Put(RecordedOp::Restore);
}

void PageRecorder::ClipRect(const QRectF &rect)
{
    Put(RecordedOp::Clip);
    PutRect(rect);
}

void PageRecorder::AddBookmark(const QString &name, const QPointF &point)
{
    Put(RecordedOp::Bookmark);
    PutText(name);
    Put(point.x());
    Put(point.y());
}

void PageRecorder::AddLink(const QString &target, const QRectF &rect)
{
    Put(RecordedOp::Link);
    PutText(target);
    PutRect(rect);
}

void PageRecorder::AddUrlLink(const QString &url, const QRectF &rect)
{
    Put(RecordedOp::UrlLink);
    PutText(url);
    PutRect(rect);
}

void PageRecorder::Replay(const QByteArray &page, IBaseDevice *device,
                          const std::function<QString(const QString &)> &fieldValue) const
{
    if (!device || page.isEmpty())
        return;
    ReplayUncompressed(qUncompress(page), device, fieldValue);
}

void PageRecorder::ReplayUncompressed(
    const QByteArray &data, IBaseDevice *device,
    const std::function<QString(const QString &)> &fieldValue) const
{
    if (!device || data.isEmpty())
        return;
    RecordReader in(data);
    const bool layoutDevice = device == m_device;
    const auto font = [this, layoutDevice](quint32 index) -> IBaseFont * {
        if (index >= m_fonts.size())
            return nullptr;
        KeptFont *kept = m_fonts[index].get();
        // The layout device gets its own font object back where it is known; another device gets
        // the kept description with family, size and style.
        return layoutDevice && kept->GetOwn() ? kept->GetOwn() : kept;
    };
    const auto rect = [&in] { return in.GetRect(); };
    while (!in.AtEnd()) {
        switch (in.Get<RecordedOp>()) {
        case RecordedOp::Text: {
            const QString text = in.GetText();
            const QPointF at = in.GetPoint();
            IBaseFont *f = font(in.Get<quint32>());
            const QColor color = in.GetColor();
            const auto reserved = in.Get<qint32>();
            device->DrawText(text, at, f, color, reserved);
            break;
        }
        case RecordedOp::DeferredText: {
            const QString field = in.GetText();
            const QPointF at = in.GetPoint();
            IBaseFont *f = font(in.Get<quint32>());
            const QColor color = in.GetColor();
            // All fields are read before this choice, so leaving here puts the reader at the next
            // operation.
            if (device->DeferText(field, at, f, color))
                break;
            const QString value = fieldValue ? fieldValue(field) : QString();
            // Null means not known yet and draws nothing; a value that is empty but not null is
            // still passed on.
            if (!value.isNull())
                device->DrawText(value, at, f, color, 0);
            break;
        }
        case RecordedOp::Line: {
            const QColor color = in.GetColor();
            const auto width = in.Get<float>();
            const auto style = in.Get<qint32>();
            const QPointF from = in.GetPoint();
            const QPointF to = in.GetPoint();
            device->DrawLine(color, width, style, from, to);
            break;
        }
        case RecordedOp::Fill: {
            // Read in a statement of its own, before the rectangle, because both reads move the
            // same position.
            const QColor color = in.GetColor();
            device->FillRect(color, rect());
            break;
        }
        case RecordedOp::Image: {
            const auto index = in.Get<quint32>();
            // A recorded null image ends up as null here, and the call is made all the same.
            IBaseImage *image = index < m_images.size() ? m_images[index] : nullptr;
            device->DrawImage(image, rect());
            break;
        }
        case RecordedOp::Transform: {
            float m[6];
            for (float &value : m)
                value = in.Get<float>();
            device->Transform(m[0], m[1], m[2], m[3], m[4], m[5]);
            break;
        }
        case RecordedOp::Save:
            device->Save();
            break;
        case RecordedOp::Restore:
            device->Restore();
            break;
        case RecordedOp::Clip:
            device->ClipRect(rect());
            break;
        case RecordedOp::Bookmark: {
            const QString name = in.GetText();
            device->AddBookmark(name, in.GetPoint());
            break;
        }
        case RecordedOp::Link: {
            const QString target = in.GetText();
            device->AddLink(target, in.GetRect());
            break;
        }
        case RecordedOp::UrlLink: {
            const QString url = in.GetText();
            device->AddUrlLink(url, in.GetRect());
            break;
        }
        default:
            // Written by this recorder only: anything else means the data is not a page.
            return;
        }
    }
}

} // namespace Report
