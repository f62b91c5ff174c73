/*
 * Looks up a style's colour in a 256-slot table per thread and reads the property's text through
 * CssColor only on a miss. The reference returned points into the slot, so a later call on the
 * same thread may overwrite it.
 */
#include "stylecolor.h"

#include "csscolor.h"
#include "cssstyle.h"

namespace Report {

namespace {

struct KeptColor
{
    quint64 serial = 0; // 0: no style has it
    int property = -1;
    StyleColor value;
};
constexpr size_t kColorsKept = 256;
thread_local KeptColor t_colors[kColorsKept];

} // namespace

const StyleColor &ColorOfStyle(const CssStyle &style, int property)
{
    const quint64 serial = style.GetSerial();
    const quint64 key = serial * 128 + quint64(property & 127);
    KeptColor &slot = t_colors[size_t((key * 0x9E3779B97F4A7C15ull) >> 56) % kColorsKept];
    // Serial and property are both compared, since different keys can land in one slot.
    if (slot.serial != serial || slot.property != property) {
        const CssColor color(style.GetProperty(property));
        slot.serial = serial;
        slot.property = property;
        slot.value.color = color.GetColor();
        slot.value.valid = color.Valid();
    }
    return slot.value;
}

} // namespace Report
