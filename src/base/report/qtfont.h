#pragma once

#include "devicefont.h"

#include <QFont>

#include <memory>

namespace Report {

// A font of the Qt device. Qt takes whole point sizes here: 9.5 points become a 9-point
// QFont, while the font keeps answering 9.5 (the size layout asked for). A font drawn as the
// PDF draws it (a device with the PDF's metrics makes such fonts) is the family of the face
// the PDF device draws the request's Latin with, at the exact size, without kerning or
// hinting: the advances the PDF's widths give, at any resolution.
class QtFont final : public DeviceFont
{
public:
    explicit QtFont(bool drawnAsPdf = false) : m_drawnAsPdf(drawnAsPdf) {}
    void *GetNativeFont() const override { return m_font.get(); }
    bool IsValid() const override { return m_font != nullptr; }
    bool SetFont(const QString &family, float size, bool bold, bool italic) override;
    bool SetDefaultFont(float size, bool bold, bool italic) override;

    QFont *GetQFont() const { return m_font.get(); }

    bool IsDrawnAsPdf() const { return m_drawnAsPdf; }

private:
    std::unique_ptr<QFont> m_font;
    bool m_drawnAsPdf;
};

} // namespace Report
