/*
 * Gives each display word the number that the tests in CssDisplay compare with.
 */
#include "cssdisplay.h"

namespace Report {

const CssKeywordValue::Keyword CssDisplay::kKeywords[] = {
    {"none", 0}, {"block", 1}, {"inline", 2},
};
const int CssDisplay::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
