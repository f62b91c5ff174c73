#pragma once

#include "ibaseimage.h"

#include <QImage>

namespace Report {

// An image file read into a QImage, as the Qt device draws it.
class QtImage final : public IBaseImage
{
public:
    explicit QtImage(const QString &path);

    void *GetNativeImage() const override { return const_cast<QImage *>(&m_image); }
    QPair<double, double> GetImageSize() const override;
    bool IsValid() const override { return !m_image.isNull(); }
    const QImage *GetQImage() const { return &m_image; }

private:
    QImage m_image;
};

} // namespace Report
