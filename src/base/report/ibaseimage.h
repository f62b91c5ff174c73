#pragma once

#include <QPair>

namespace Report {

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
