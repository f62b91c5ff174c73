#pragma once

#include "ibasefont.h"

namespace Report {

// The request a device font was made for. The family is compared exactly: "Arial" and
// "arial" are two fonts.
class DeviceFont : public IBaseFont
{
public:
    QString GetFamily() const override { return family; }
    float GetSize() const override { return size; }
    bool IsBold() const override { return bold; }
    bool IsItalic() const override { return italic; }

    virtual bool SetFont(const QString &family, float size, bool bold, bool italic);
    // No family: the device picks its own default.
    virtual bool SetDefaultFont(float size, bool bold, bool italic);
    virtual bool Matches(const QString &family, float size, bool bold, bool italic) const;

protected:
    QString family;
    float size = 0;
    bool bold = false;
    bool italic = false;
};

} // namespace Report
