#pragma once

#include <QString>

namespace Report {

// A property text read with one meaning. A null text means "no text given"; an empty,
// non-null text is a given empty text (the string values accept it as valid).
class ICssValue
{
public:
    virtual ~ICssValue() = default;
    virtual bool Valid() const = 0;
    virtual bool IsInherit() const = 0;
    virtual ICssValue &Parse(const QString &text) = 0;
    virtual void Reset() = 0;
};

} // namespace Report
