#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace Report {

// Image files are named by report layouts, which documents and scripts carry: far above any
// logo or scanned page a report shows, and below what would exhaust memory.
constexpr qint64 MaxImageFileBytes = 64 * 1024 * 1024;

// The bytes of an image file, read only when it is a regular file within MaxImageFileBytes:
// a FIFO would block the report and a device would be read forever. Empty on any refusal,
// which draws as the placeholder.
[[nodiscard]] QByteArray ReadImageFile(const QString &path);

// An image as the engine sees it, owned by the device that loaded it. One that failed to
// load is still an object: not valid, with the placeholder size 18 × 20.
class IBaseImage
{
public:
    virtual ~IBaseImage() = default;
    virtual void *GetNativeImage() const = 0;
    // Pixel dimensions, used as points.
    virtual QPair<double, double> GetImageSize() const = 0;
    virtual bool IsValid() const = 0;
};

} // namespace Report
