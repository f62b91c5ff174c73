#include "contbase.h"

bool ContBase::CheckTransactionRows(bool &errorsFound)
{
    return errorsFound;
}

void ContBase::UpdateTransactionsCalculatedColumns() {}
