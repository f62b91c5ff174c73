/*
 * Holds the keyword table whose numbers IsLeft, IsRight and IsCenter test.
 */
#include "cssalign.h"

namespace Report {

const CssKeywordValue::Keyword CssAlign::kKeywords[] = {
    {"left", 1}, {"right", 2}, {"center", 3},
};
const int CssAlign::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
