#pragma once

#include "devicefont.h"

#include <QFont>

#include <memory>

namespace Report {

// A font of the Qt device. Qt takes whole point sizes here: 9.5 points become a 9-point
// QFont, while the font keeps answering 9.5 (the size layout asked for).
class QtFont final : public DeviceFont
{
public:
    void *GetNativeFont() const override { return m_font.get(); }
    bool IsValid() const override { return m_font != nullptr; }
    bool SetFont(const QString &family, float size, bool bold, bool italic) override;
    bool SetDefaultFont(float size, bool bold, bool italic) override;

    QFont *GetQFont() const { return m_font.get(); }

private:
    std::unique_ptr<QFont> m_font;
};

} // namespace Report
