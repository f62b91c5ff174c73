#include "pagerecorder.h"

#include <QColor>

#include <cstring>

namespace Report {

namespace {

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
    Clip
};

constexpr quint32 NoIndex = 0xFFFFFFFFu;

// Reads what PageRecorder::Put wrote, in the same order.
class RecordReader
{
public:
    explicit RecordReader(const QByteArray &data) : m_data(data) {}
    bool AtEnd() const { return m_at >= m_data.size(); }
    template <typename T> T Get()
    {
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
        const auto rgba = Get<QRgb>();
        return valid ? QColor::fromRgba(rgba) : QColor();
    }
    QPointF GetPoint()
    {
        const auto x = Get<double>();
        const auto y = Get<double>();
        return QPointF(x, y);
    }

private:
    const QByteArray &m_data;
    int m_at = 0;
};

} // namespace

PageRecorder::KeptFont::KeptFont(IBaseFont *font)
    : m_family(font->GetFamily()), m_native(font->GetNativeFont()), m_size(font->GetSize()),
      m_bold(font->IsBold()), m_italic(font->IsItalic()), m_valid(font->IsValid())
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
    QByteArray page = qCompress(m_page, 1);
    m_page.clear();
    // Compressing allots the room of the uncompressed page and keeps it: the record kept for
    // the page holds its own bytes only.
    page.squeeze();
    return page;
}

template <typename T> void PageRecorder::Put(const T &value)
{
    m_page.append(reinterpret_cast<const char *>(&value), int(sizeof(T)));
}

void PageRecorder::PutText(const QString &text)
{
    Put(quint32(text.size()));
    m_page.append(reinterpret_cast<const char *>(text.constData()),
                  text.size() * int(sizeof(QChar)));
}

void PageRecorder::PutColor(const QColor &color)
{
    Put(quint8(color.isValid() ? 1 : 0));
    Put(QRgb(color.isValid() ? color.rgba() : 0));
}

quint32 PageRecorder::FontIndex(IBaseFont *font)
{
    if (!font)
        return NoIndex;
    const void *native = font->GetNativeFont();
    const auto found = m_fontIndex.constFind(native);
    if (found != m_fontIndex.constEnd())
        return found.value();
    const auto index = quint32(m_fonts.size());
    m_fonts.push_back(std::make_unique<KeptFont>(font));
    m_fontIndex.insert(native, index);
    return index;
}

quint32 PageRecorder::ImageIndex(IBaseImage *image)
{
    if (!image)
        return NoIndex;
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
    if (!IsPaintedColor(color))
        return;
    Put(RecordedOp::Fill);
    PutColor(color);
    Put(rect.x());
    Put(rect.y());
    Put(rect.width());
    Put(rect.height());
}

void PageRecorder::DrawImage(IBaseImage *image, const QRectF &rect)
{
    Put(RecordedOp::Image);
    Put(ImageIndex(image));
    Put(rect.x());
    Put(rect.y());
    Put(rect.width());
    Put(rect.height());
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
    Put(rect.x());
    Put(rect.y());
    Put(rect.width());
    Put(rect.height());
}

void PageRecorder::Replay(const QByteArray &page, IBaseDevice *device,
                          const std::function<QString(const QString &)> &fieldValue) const
{
    if (!device || page.isEmpty())
        return;
    const QByteArray data = qUncompress(page);
    RecordReader in(data);
    const auto font = [this](quint32 index) -> IBaseFont * {
        return index < m_fonts.size() ? m_fonts[index].get() : nullptr;
    };
    const auto rect = [&in] {
        const auto x = in.Get<double>();
        const auto y = in.Get<double>();
        const auto w = in.Get<double>();
        const auto h = in.Get<double>();
        return QRectF(x, y, w, h);
    };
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
            const QString value = fieldValue ? fieldValue(field) : QString();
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
            const QColor color = in.GetColor();
            device->FillRect(color, rect());
            break;
        }
        case RecordedOp::Image: {
            const auto index = in.Get<quint32>();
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
        default:
            // Written by this recorder only: anything else means the data is not a page.
            return;
        }
    }
}

} // namespace Report
