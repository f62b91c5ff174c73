#include "qtimage.h"

namespace Report {

QPair<double, double> QtImage::GetImageSize() const
{
    if (!IsValid())
        return {18, 20};  // room for the missing-image placeholder
    return {double(m_image.width()), double(m_image.height())};
}

} // namespace Report
