/*
 * Reads the edited row into a transaction record and hands both to the currency completion.
 */
#include "contdoppia.h"

#include "kdtabdati.h"
#include "tipomovdoppia.h"
#include "tiporiga.h"

void ContDoppia::UpdateAmountsAfterVat(KDTabDati *table, int row, TipoRiga &values)
{
    Q_UNUSED(table)
    TipoMovDoppia record;
    ReadTransactionRow(row, values, record);
    CompleteCurrencyFields(values, record);
}
