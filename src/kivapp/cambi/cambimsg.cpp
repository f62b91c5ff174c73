/*
 * Holds the table of exchange-rate messages, each entry tying a code to its id and English text,
 * and fills a message object from it by code.
 */
#include "cambimsg.h"

namespace {

// Codes in ascending order. The texts are the English source texts exactly as translators
// know them; "\n" is a line break of the message.
constexpr MsgCatalogueEntry kEntries[] = {
    {0, "DIVISANONTROVINSTORICO", "Currency not found in the exchange rate history file", nullptr},
    {1, "MOLTIPLICATOREDIVERSO", "Currency found but multiplier is different", nullptr},
    {2, "CAMBIOCONDATA",
     "If the exchange rate has a date, this exchange rate is being used to fill out new "
     "transactions",
     nullptr},
    {3, "MANCA_FILECAMBI", "File with currency list not found or not valid", nullptr},
    {4, "CAMBINONCOMPATIBILI",
     "This file uses incompatible exchange rates.\nSome calculated amounts can differ from "
     "previous versions of the program.\nYou have to correct the exchange rates manually.",
     nullptr},
    {5, "MOLTNONCOMPATIBILE",
     "Possible incompatible indirect exchange rate when multiplier is greater than 1.0.", nullptr},
    {6, "errCambioAperturaNonTrovato", "Exchange rate without date not found", nullptr},
    {7, "wrnCambioDoppio", "Warning: exchange rate already exists", nullptr},
    {8, "wrnCambioStoricoConMoltDiverso",
     "Warning: historical exchange rate with different multiplier", nullptr},
};
// An entry out of order, such as 8 placed before 7, stops the build here.
static_assert(MsgCatalogueIsAscending(kEntries), "catalogue codes must ascend");

} // namespace

CambiMsg::CambiMsg(int code, int n)
{
    // The number is all that links an enum name of the header to its entry, so both must be
    // changed together: a new code needs an enum value and a table row with the same number.
    FillFromCatalogue("CambiMsg", kEntries, code, n);
}
