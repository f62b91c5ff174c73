/*
 * Gives each placement word the number that the tests in CssPosition compare with.
 */
#include "cssposition.h"

namespace Report {

const CssKeywordValue::Keyword CssPosition::kKeywords[] = {
    {"static", 0}, {"absolute", 1},
};
const int CssPosition::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
