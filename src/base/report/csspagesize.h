#pragma once

#include "cssbasevalue.h"

#include <QPair>

namespace Report {

// A paper size: a named format ("A5", "A4", "A3", "B5", "B4", "letter", "lega" for
// legal, "ledger"), one or two lengths, "auto", and "portrait" or "landscape". Sizes are
// kept portrait; GetOrientedSize turns them. Any word it does not know makes the value not
// valid, but the words after it are still read.
class CssPageSize final : public CssBaseValue
{
public:
    enum Kind
    {
        KindDefault = 0,
        KindCustom = 1,
        KindA5 = 2,
        KindA4 = 3,
        KindA3 = 4,
        KindB5 = 5,
        KindB4 = 6,
        KindLetter = 7,
        KindLegal = 8,
        KindLedger = 9
    };
    enum Orientation
    {
        Landscape = 1,
        Portrait = 2
    };

    CssPageSize() { CssPageSize::Reset(); }
    explicit CssPageSize(const QString &text) { CssPageSize::Parse(text); }
    CssPageSize(int kind, int orientation);

    CssPageSize &Parse(const QString &text) override;
    void Reset() override;

    virtual void SetOrientation(int orientation);
    virtual void SetCustomSize(float width, float height);
    virtual void SetKind(int kind);

    int GetKind() const { return m_kind; }
    QPair<double, double> GetSize() const { return {m_width, m_height}; }
    QPair<double, double> GetOrientedSize() const;
    bool IsLandscape() const { return m_landscape; }
    bool IsPortrait() const { return m_portrait; }

private:
    int m_kind = KindDefault;
    float m_width = 0;
    float m_height = 0;
    bool m_landscape = false;
    bool m_portrait = false;
};

} // namespace Report
