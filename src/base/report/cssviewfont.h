#pragma once

#include "ibasefont.h"

namespace Report {

class AbstractView;
class CssStyle;
class IBaseDevice;

// The font of one view on one device, from its computed style: the first family of
// "font-family" (comma-separated, taken as written) the device knows, else the device's
// default font. It forwards to the device's font and never owns it.
class CssViewFont final : public IBaseFont
{
public:
    CssViewFont(IBaseDevice *device, AbstractView *view);

    QString GetFamily() const override { return m_font ? m_font->GetFamily() : QString(); }
    void *GetNativeFont() const override { return m_font ? m_font->GetNativeFont() : nullptr; }
    float GetSize() const override { return m_font ? m_font->GetSize() : 0; }
    bool IsBold() const override { return m_font && m_font->IsBold(); }
    bool IsItalic() const override { return m_font && m_font->IsItalic(); }
    bool IsValid() const override { return m_font && m_font->IsValid(); }

    IBaseFont *GetDeviceFont() const { return m_font; }

private:
    static IBaseFont *FontOf(IBaseDevice *device, const CssStyle *style);

    IBaseFont *m_font = nullptr;
};

} // namespace Report
