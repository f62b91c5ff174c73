/*
 * Converts page measures between millimetres and the whole tenths kept in the map. Reads divide
 * the stored integer by ten; writes multiply by ten, round in single precision and pass through a
 * clamp before SetInt. The four margins share SetCeiling, whether set singly or together, while
 * header and footer cut toward zero in their own setters.
 */
#include "formatopagina.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace {

// Computed in single precision on purpose: the stored tenths must match what the margins
// dialogs have always written for the same typed millimetres.
qint32 ToStoredTenths(float tenths)
{
    // Comparisons with NaN are false, so it would pass both limits below and reach the cast, which
    // is undefined for it.
    if (std::isnan(tenths))
        return 0;
    // The limit becomes 2147483648 as a float, one above the largest qint32, so equality has to be
    // caught here too.
    if (tenths >= float(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (tenths <= float(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return qint32(tenths);
}

} // namespace

FormatoPagina::FormatoPagina()
{
    SetInt(KeyTop, 250);
    SetInt(KeyBottom, 200);
    SetInt(KeyLeft, 250);
    SetInt(KeyRight, 200);
    SetInt(KeyHeader, 100);
    SetInt(KeyFooter, 100);
    SetInt(KeyFitPrintable, 1);
}

float FormatoPagina::GetTenths(int key) const
{
    return float(GetInt(key)) / 10.0f;
}

void FormatoPagina::SetCeiling(int key, float mm)
{
    // The product must become a float before the ceil: 12.3f lies slightly above 12.3, yet its
    // float product is exactly 123, while a double product would store 124.
    SetInt(key, ToStoredTenths(std::ceil(mm * 10.0f)));
}

float FormatoPagina::GetMargin1() const
{
    return GetTenths(KeyTop);
}

float FormatoPagina::GetMargin2() const
{
    return GetTenths(KeyBottom);
}

float FormatoPagina::GetMargin3() const
{
    return GetTenths(KeyLeft);
}

float FormatoPagina::GetMargin4() const
{
    return GetTenths(KeyRight);
}

void FormatoPagina::SetMargin1(float mm)
{
    SetCeiling(KeyTop, mm);
}

void FormatoPagina::SetMargin2(float mm)
{
    SetCeiling(KeyBottom, mm);
}

void FormatoPagina::SetMargin3(float mm)
{
    SetCeiling(KeyLeft, mm);
}

void FormatoPagina::SetMargin4(float mm)
{
    SetCeiling(KeyRight, mm);
}

float FormatoPagina::GetHeader() const
{
    return GetTenths(KeyHeader);
}

float FormatoPagina::GetFooter() const
{
    return GetTenths(KeyFooter);
}

void FormatoPagina::SetHeader(float mm)
{
    SetInt(KeyHeader, ToStoredTenths(std::trunc(mm * 10.0f)));
}

void FormatoPagina::SetFooter(float mm)
{
    SetInt(KeyFooter, ToStoredTenths(std::trunc(mm * 10.0f)));
}

float FormatoPagina::GetExtraLeft() const
{
    return GetTenths(KeyExtraLeft);
}

bool FormatoPagina::GetFitPrintable() const
{
    return GetInt(KeyFitPrintable) != 0;
}

void FormatoPagina::SetFitPrintable(bool fit)
{
    SetInt(KeyFitPrintable, fit ? 1 : 0);
}

FormatoPagina::Margins FormatoPagina::GetMargins() const
{
    Margins margins;
    // Divided in double, so 123 gives the double nearest 12.3, which does not compare equal to the
    // float from GetMargin3.
    margins.left = GetInt(KeyLeft) / 10.0;
    margins.top = GetInt(KeyTop) / 10.0;
    margins.right = GetInt(KeyRight) / 10.0;
    margins.bottom = GetInt(KeyBottom) / 10.0;
    return margins;
}

void FormatoPagina::SetMargins(const Margins &margins)
{
    SetCeiling(KeyLeft, float(margins.left));
    SetCeiling(KeyTop, float(margins.top));
    SetCeiling(KeyRight, float(margins.right));
    SetCeiling(KeyBottom, float(margins.bottom));
}

QDebug operator<<(QDebug debug, const FormatoPagina::Margins &margins)
{
    // Puts the caller's spacing back on return; nospace() would otherwise stay in force on the
    // shared stream.
    QDebugStateSaver saver(debug);
    debug.nospace() << "Margins(left " << margins.left << ", top " << margins.top << ", right "
                    << margins.right << ", bottom " << margins.bottom << ')';
    return debug;
}
