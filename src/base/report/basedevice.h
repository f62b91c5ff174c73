#pragma once

#include "ibasedevice.h"

#include <QHash>

#include <memory>
#include <vector>

namespace Report {

class DeviceFont;

// Base of the devices that keep their own font and image caches. Fonts are found again by
// their request: a default font is remembered under an empty family with the size and
// style asked for, whatever family it then reports. Images are cached by path, also
// those that did not load, so a missing file is tried once.
class BaseDevice : public IBaseDevice
{
public:
    BaseDevice();
    ~BaseDevice() override;

    IBaseFont *GetFont(const QString &family, float size, bool bold, bool italic) override;
    IBaseFont *GetDefaultFont(float size, bool bold, bool italic) override;
    IBaseImage *GetImage(const QString &path) override;
    void FillRect(QColor color, const QRectF &rect) override;
    void DrawImage(IBaseImage *image, const QRectF &rect) override;

    // A new, empty font object of the device's kind.
    virtual DeviceFont *CreateFont() = 0;
    // The image of a path; the Qt image unless a device needs its own.
    virtual IBaseImage *CreateImage(const QString &path);

protected:
    // Called only with a colour that paints.
    virtual void FillPaintedRect(QColor color, const QRectF &rect) = 0;
    // Called only with a valid image.
    virtual void DrawValidImage(IBaseImage *image, const QRectF &rect) = 0;

private:
    struct Font
    {
        std::unique_ptr<DeviceFont> font;
        bool isDefault;
    };
    std::vector<Font> m_fonts;
    QHash<QString, IBaseImage *> m_images;  // owned
};

} // namespace Report
