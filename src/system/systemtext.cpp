/*
 * Supplies the application name and window captions by code, through the same catalogue mechanism
 * as the system messages. The numbers repeat SystemText::Code by hand and must stay in step with
 * it, in ascending order.
 */
#include "systemtext.h"

namespace {

// Codes in ascending order; gaps are codes without an entry.
constexpr MsgCatalogueEntry kTextEntries[] = {
    {0, "NAME_APP", "Kivano Accounting", "Localised application name"},
    {1, "CAPTION_APP", "Kivano", "Main windows caption"},
    {2, "CAPTION_APP_STAMPA", "Kivano", "Print preview caption"},
    {3, "NAME_APP_EXPERIMENTAL", "Kivano Accounting", "Localised application name"},
    {4, "CAPTION_APP_EXPERIMENTAL", "Kivano", "Main windows caption"},
    {5, "CAPTION_APP_EXPERIMENTAL_STAMPA", "Kivano", "Print preview caption"},
};
static_assert(MsgCatalogueIsAscending(kTextEntries), "catalogue codes must ascend");

} // namespace

SystemText::SystemText(int code, int n)
{
    FillFromCatalogue("SystemText", kTextEntries, code, n);
}
