/*
 * Gives each break word the number that the tests in CssBreak compare with.
 */
#include "cssbreak.h"

namespace Report {

const CssKeywordValue::Keyword CssBreak::kKeywords[] = {
    {"auto", 0}, {"always", 1}, {"avoid", 2},
};
const int CssBreak::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
