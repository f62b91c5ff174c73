#pragma once

#include <QString>

namespace Report {

// A font as the engine sees it, always obtained from (and owned by) the device that
// measures and paints with it.
class IBaseFont
{
public:
    virtual ~IBaseFont() = default;
    virtual QString GetFamily() const = 0;
    // The device's own handle (a QFont pointer, a PDF font handle); opaque to callers.
    virtual void *GetNativeFont() const = 0;
    virtual float GetSize() const = 0;  // points
    virtual bool IsBold() const = 0;
    virtual bool IsItalic() const = 0;
    virtual bool IsValid() const = 0;
};

} // namespace Report
