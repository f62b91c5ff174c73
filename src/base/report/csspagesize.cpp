/*
 * Turns a page size text, or a kind and an orientation given by code, into a width and height in
 * points and two orientation flags. Parse starts from the default size, which is A4, and applies
 * the words from left to right, so a later format replaces an earlier one. The orientation leaves
 * the stored width and height alone; GetOrientedSize applies it when the size is read.
 */
#include "csspagesize.h"

#include "csslength.h"

#include <QStringList>

#include <algorithm>

namespace Report {

namespace {

constexpr float kPointsPerMm = 2.8346457f;

} // namespace

CssPageSize::CssPageSize(int kind, int orientation)
{
    CssPageSize::Reset();
    SetKind(kind);
    SetOrientation(orientation);
}

void CssPageSize::Reset()
{
    // Unlike the lengths, a reset page size is valid, so a null or empty text means a valid
    // default page. Both orientation flags false means that no orientation was given.
    m_valid = true;
    m_inherit = false;
    SetKind(KindDefault);
    m_landscape = false;
    m_portrait = false;
}

void CssPageSize::SetOrientation(int orientation)
{
    // Any number other than Landscape counts as portrait.
    m_landscape = orientation == Landscape;
    m_portrait = !m_landscape;
}

void CssPageSize::SetCustomSize(float width, float height)
{
    m_kind = KindCustom;
    m_width = width;
    m_height = height;
}

void CssPageSize::SetKind(int kind)
{
    struct Format
    {
        int kind;
        float width;
        float height;
    };
    static const Format formats[] = {
        {KindA5, 148 * kPointsPerMm, 210 * kPointsPerMm},
        {KindA4, 210 * kPointsPerMm, 297 * kPointsPerMm},
        {KindA3, 297 * kPointsPerMm, 420 * kPointsPerMm},
        {KindB5, 176 * kPointsPerMm, 250 * kPointsPerMm},
        {KindB4, 250 * kPointsPerMm, 353 * kPointsPerMm},
        {KindLetter, 612, 792},
        {KindLegal, 612, 1008},
        {KindLedger, 792, 1224},
    };
    for (const Format &format : formats) {
        if (format.kind == kind) {
            m_kind = kind;
            m_width = format.width;
            m_height = format.height;
            return;
        }
    }
    // A kind without a row in the table, KindCustom included, ends here as the default.
    m_kind = KindDefault;
    m_width = 210 * kPointsPerMm;
    m_height = 297 * kPointsPerMm;
}

CssPageSize &CssPageSize::Parse(const QString &text)
{
    Reset();
    if (text.isNull())
        return *this;
    // "lega" is the keyword documents have always used for legal paper.
    static const char *const names[] = {"A5", "A4", "A3", "B5", "B4", "letter", "lega", "ledger"};
    int lengths = 0;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const CssLength length(token);
        if (length.Absolute()) {
            // "210mm 297mm" sets the width to about 595.28 on the first length and the height to
            // about 841.89 on the second; further lengths are ignored.
            if (lengths == 0)
                SetCustomSize(length.Value(), 0);
            else if (lengths == 1)
                m_height = length.Value();
            ++lengths;
            continue;
        }
        bool known = false;
        for (int i = 0; i < 8; ++i) {
            if (token == QLatin1String(names[i])) {
                // The names stand in the order of Kind from KindA5 on: "A4" at index 1 gives 2 +
                // 1, KindA4. A change to one order needs the same change in the other.
                SetKind(KindA5 + i);
                known = true;
                break;
            }
        }
        if (known)
            continue;
        if (token == QLatin1String("auto")) {
            SetKind(KindDefault);
        } else if (token == QLatin1String("portrait")) {
            SetOrientation(Portrait);
        } else if (token == QLatin1String("landscape")) {
            SetOrientation(Landscape);
        } else {
            m_valid = false;
        }
    }
    return *this;
}

QPair<double, double> CssPageSize::GetOrientedSize() const
{
    // Sorting the two sides makes the order in which they were given irrelevant: only the
    // landscape flag puts the longer side first.
    const double small = std::min(m_width, m_height);
    const double large = std::max(m_width, m_height);
    return m_landscape ? qMakePair(large, small) : qMakePair(small, large);
}

} // namespace Report
