/*
 * Looks up fonts and images for drawing, creating each on first request and keeping it until the
 * device is destroyed. Concrete devices supply the font objects and the actual painting, while the
 * public drawing calls first filter out colours that do not paint and images that are not valid.
 */
#include "basedevice.h"

#include "devicefont.h"
#include "qtimage.h"

#include <atomic>

namespace Report {

// Counts from 1 and is shared by all devices; the atomic keeps numbers distinct across threads.
quint64 IBaseDevice::NewSerial()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

// A grey frame with a red cross inset by 3: for a 20 x 10 rectangle at the origin the diagonals
// run (3, 3) to (17, 7) and (3, 7) to (17, 3).
void DrawMissingImage(IBaseDevice &device, const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    const QColor gray(QStringLiteral("gray"));
    device.DrawLine(gray, 1, 0, QPointF(x, y), QPointF(x + w, y));
    device.DrawLine(gray, 1, 0, QPointF(x + w, y), QPointF(x + w, y + h));
    device.DrawLine(gray, 1, 0, QPointF(x + w, y + h), QPointF(x, y + h));
    device.DrawLine(gray, 1, 0, QPointF(x, y + h), QPointF(x, y));
    const QColor red(QStringLiteral("red"));
    device.DrawLine(red, 2, 0, QPointF(x + 3, y + 3), QPointF(x + w - 3, y + h - 3));
    device.DrawLine(red, 2, 0, QPointF(x + 3, y + h - 3), QPointF(x + w - 3, y + 3));
}

BaseDevice::BaseDevice() = default;

BaseDevice::~BaseDevice()
{
    qDeleteAll(m_images);
}

// Default fonts are passed over even if their family matches. The returned pointer stays valid
// while the vector grows, as each font has its own allocation. A failed request is not remembered
// and is tried again next time.
IBaseFont *BaseDevice::GetFont(const QString &family, float size, bool bold, bool italic)
{
    for (const Font &entry : m_fonts) {
        if (!entry.isDefault && entry.font->Matches(family, size, bold, italic))
            return entry.font.get();
    }
    std::unique_ptr<DeviceFont> font(CreateFont());
    if (!font || !font->SetFont(family, size, bold, italic))
        return nullptr;
    m_fonts.push_back({std::move(font), false});
    return m_fonts.back().font.get();
}

IBaseFont *BaseDevice::GetDefaultFont(float size, bool bold, bool italic)
{
    for (const Font &entry : m_fonts) {
        if (entry.isDefault && entry.font->GetSize() == size && entry.font->IsBold() == bold &&
            entry.font->IsItalic() == italic)
            return entry.font.get();
    }
    std::unique_ptr<DeviceFont> font(CreateFont());
    if (!font || !font->SetDefaultFont(size, bold, italic))
        return nullptr;
    m_fonts.push_back({std::move(font), true});
    return m_fonts.back().font.get();
}

IBaseImage *BaseDevice::CreateImage(const QString &path)
{
    return new QtImage(path);
}

IBaseImage *BaseDevice::GetImage(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // This reference points into the hash, so an override of CreateImage must not call GetImage:
    // an insertion could move the entry.
    IBaseImage *&image = m_images[path];
    if (!image)
        image = CreateImage(path);
    return image;
}

void BaseDevice::FillRect(QColor color, const QRectF &rect)
{
    if (IsPaintedColor(color))
        FillPaintedRect(color, rect);
}

void BaseDevice::DrawImage(IBaseImage *image, const QRectF &rect)
{
    if (image && image->IsValid())
        DrawValidImage(image, rect);
    else
        DrawMissingImage(*this, rect);
}

} // namespace Report
