/*
 * Holds the table that gives each decoration word the number compared by the header's predicates.
 */
#include "csstextdecoration.h"

namespace Report {

const CssKeywordValue::Keyword CssTextDecoration::kKeywords[] = {
    {"none", 0}, {"underline", 1}, {"double-underline", 2}, {"double-strong-underline", 3},
};
const int CssTextDecoration::kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));

} // namespace Report
