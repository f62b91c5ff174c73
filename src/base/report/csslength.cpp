/*
 * Reads a length text into a number and a unit. Centimetres, inches and millimetres become points
 * while parsing, but percentages and font factors stay as they are until MakeAbsolute gets a
 * reference size.
 */
#include "csslength.h"

namespace Report {

namespace {

// 72 / 25.4, held as a float as everywhere in the engine.
constexpr float kPointsPerMm = 2.8346457f;
constexpr float kPointsPerCm = 28.346457f;
constexpr float kPointsPerInch = 72.0f;

} // namespace

void CssLength::Reset()
{
    CssBaseValue::Reset();
    m_value = 0;
    m_unit = UnitAbsolute;
}

CssLength &CssLength::Parse(const QString &text)
{
    CssLength::Reset();
    if (text.isEmpty())
        return *this;
    if (text == QLatin1String("inherit")) {
        m_inherit = true;
        m_valid = true;
        return *this;
    }
    if (text == QLatin1String("auto")) {
        m_unit = UnitAuto;
        m_valid = true;
        return *this;
    }
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    // isDigit also accepts the digits of other scripts, for which subtracting '0' gives a wrong
    // number, hence the limit to ASCII. At a minus sign no digit is read, so the value stays not
    // valid.
    while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        m_value = m_value * 10 + float(text.at(i).unicode() - '0');
        m_valid = true;
        ++i;
    }
    if (i < n && text.at(i) == QLatin1Char('.')) {
        ++i;
        float factor = 0.1f;
        while (i < n && text.at(i).isDigit() && text.at(i).unicode() < 128) {
            m_value += float(text.at(i).unicode() - '0') * factor;
            factor *= 0.1f;
            ++i;
        }
    }
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    if (i == n)
        return *this;
    // The letters after the first are not looked at: "2cm" gives about 56.69 points, "20%" gives
    // 0.2, and "12pt" stays 12.
    switch (text.at(i).unicode()) {
    case '%':
        m_unit = UnitPercentage;
        m_value /= 100;
        break;
    case 'c':
        m_value *= kPointsPerCm;
        break;
    case 'e':
        m_unit = UnitRelative;
        break;
    case 'i':
        m_value *= kPointsPerInch;
        break;
    case 'm':
        m_value *= kPointsPerMm;
        break;
    default:
        break;
    }
    return *this;
}

void CssLength::MakeAbsolute(float reference)
{
    if (!m_valid || m_unit == UnitAuto)
        return;
    // The unit changes along with the value, so a second call does not multiply again: 1.5em with
    // a reference of 10 becomes 15 and stays 15.
    if (m_unit == UnitPercentage || m_unit == UnitRelative) {
        m_value *= reference;
        m_unit = UnitAbsolute;
    }
}

} // namespace Report
