/*
 * Keeps the label printing messages in a constant table and fills a message object from the entry
 * of the requested code.
 */
#include "rubrmsg.h"

namespace {

// Codes in ascending order; the English source texts as translators know them.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "NONRLABEL", "Number of horizontal or vertical labels incorrectly inserted", nullptr},
    {1, "NOVALINIZIOLABEL", "Value exceeding the number of existing labels", nullptr},
    {2, "CANNOTPRINTLABEL", "Some texts length exceeds label size. Continue anyway?", nullptr},
    {3, "DIMLABELWRONG", "Label size incorrect: check margins and borders.", nullptr},
    {4, "CAMPILABELVUOTO", "Selection fields area for printing labels is blank", nullptr},
    {5, "ERR_NONCISTA", "Too wide", nullptr},
    {6, "TEXTEXCEEDSSIZE", "Text length exceeds label size", nullptr},
    {7, "INITSTAMPARETT", "Wait: Printing rectangle....", nullptr},
    {8, "ERR_CAMPONONTROVATO", "Field not found: %1", nullptr},
};
// Checked while compiling, so an entry put out of order stops the build.
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

RubrMsg::RubrMsg(int code, int n)
{
    // The number in an entry must equal its enumerator in RubrMsg::Code: DIMLABELWRONG is 3 in
    // both.
    FillFromCatalogue("RubrMsg", kEntries, code, n);
}
