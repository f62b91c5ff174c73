#include "systemmsg.h"

namespace {

// Codes in ascending order; gaps are codes without an entry.
constexpr MsgCatalogueEntry kMsgEntries[] = {
    {0, "ERR_FILENONTROVATO", "File not found", nullptr},
    {1, "ERR_ACCESSOCANCELLA", "Deleting not permitted", nullptr},
    {2, "ERR_CANCELLA", "Deleting error", nullptr},
};
static_assert(MsgCatalogueIsAscending(kMsgEntries), "catalogue codes must ascend");

} // namespace

SystemMsg::SystemMsg(int code, int n)
{
    FillFromCatalogue("SystemMsg", kMsgEntries, code, n);
}
