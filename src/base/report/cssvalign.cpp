/*
 * Holds the table of alignment words, numbered from 1 so that 0 stays free.
 */
#include "cssvalign.h"

namespace Report {

const CssKeywordValue::Keyword CssVAlign::kKeywords[] = {
    {"top", 1}, {"bottom", 2}, {"middle", 3}, {"baseline", 4}, {"baseline-lower", 5},
};
const int CssVAlign::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
