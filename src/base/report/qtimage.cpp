#include "qtimage.h"

#include "boundedinput.h"

#include <QFileInfo>

namespace Report {

QByteArray ReadImageFile(const QString &path)
{
    QByteArray bytes;
    if (!path.isEmpty())
        (void)kiv::ReadBoundedFile(path, MaxImageFileBytes, bytes);
    return bytes;
}

QtImage::QtImage(const QString &path)
{
    const QByteArray bytes = ReadImageFile(path);
    // The content decides, as the PDF device does; the suffix is the hint Qt takes for a file it
    // opens by name, kept for the few formats without a signature.
    if (!bytes.isEmpty() && !m_image.loadFromData(bytes))
        (void)m_image.loadFromData(bytes, QFileInfo(path).suffix().toLatin1().constData());
}

QPair<double, double> QtImage::GetImageSize() const
{
    if (!IsValid())
        return {18, 20};  // room for the missing-image placeholder
    return {double(m_image.width()), double(m_image.height())};
}

} // namespace Report
