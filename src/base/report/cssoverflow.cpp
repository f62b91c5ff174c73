/*
 * Gives each overflow word the number that the tests in CssOverflow compare with.
 */
#include "cssoverflow.h"

namespace Report {

const CssKeywordValue::Keyword CssOverflow::kKeywords[] = {
    {"hidden", 1}, {"shrink", 2}, {"visible", 3},
};
const int CssOverflow::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
