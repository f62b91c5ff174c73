/*
 * Supplies the texts of the system messages, each tied to a numeric code, a key and an English
 * wording. The constructor hands the whole table to FillFromCatalogue together with the requested
 * code. The numbers repeat those of SystemMsg::Code by hand, so an entry and its enumerator must
 * be changed together.
 */
#include "systemmsg.h"

namespace {

// Codes in ascending order; gaps are codes without an entry.
constexpr MsgCatalogueEntry kMsgEntries[] = {
    {0, "ERR_FILENONTROVATO", "File not found", nullptr},
    {1, "ERR_ACCESSOCANCELLA", "Deleting not permitted", nullptr},
    {2, "ERR_CANCELLA", "Deleting error", nullptr},
    {20, "ERR_NONFILEREGOLARE", "Not a regular file", nullptr},
    {21, "ERR_TROPPOGRANDE", "Larger than %1 bytes", nullptr},
    {22, "ERR_TROPPOLUNGO", "Longer than %1 characters", nullptr},
    {23, "ERR_XMLTROPPOPROFONDO", "Elements nested deeper than %1 levels (line %2, column %3)",
     nullptr},
    {24, "ERR_XMLNONVALIDO", "Not well-formed XML (line %1, column %2)", nullptr},
    {25, "ERR_ERRORELETTURA", "Reading error", nullptr},
    {26, "ERR_NONLETTO", "Not read: %1", nullptr},
    {27, "ERR_COPIARIMOSSA", "Stored copy removed, it could not be read: %1", nullptr},
    {28, "ERR_CARTELLA", "This is a folder, not a file", nullptr},
    {29, "ERR_FILETROPPOGRANDE", "File too large: %1 MB, the limit is %2 MB", nullptr},
};
// Checked while compiling: an entry added out of order stops the build.
static_assert(MsgCatalogueIsAscending(kMsgEntries), "catalogue codes must ascend");

} // namespace

SystemMsg::SystemMsg(int code, int n)
{
    FillFromCatalogue("SystemMsg", kMsgEntries, code, n);
}
