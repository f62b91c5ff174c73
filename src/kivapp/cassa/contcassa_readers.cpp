#include "contcassa.h"

#include "columnids.h"
#include "kdtabdati.h"
#include "tipocontincassa.h"
#include "tiporiga.h"

using namespace kiv::col;

bool ContCassa::DispatchReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                                       TipoContiBase &record)
{
    auto *cassa = dynamic_cast<TipoContiCassa *>(&record);
    if (!cassa)
        return ContBase::DispatchReadAccountRow(table, index, row, record);
    return ReadAccountRow(table, index, row, *cassa);
}

std::unique_ptr<TipoContiBase> ContCassa::NewTipoConti() const
{
    return std::make_unique<TipoContiCassa>();
}

bool ContCassa::ReadAccountRow(KDTabDati *table, int index, const TipoRiga &row,
                               TipoContiCassa &record)
{
    ReadAccountRowBase(table, index, row, record);
    // An id names either an account or a category: a transaction's category is looked up in
    // both tables, so the same id in both would make its postings ambiguous.
    if (!record.account.isEmpty() && table) {
        KDTabDati *other = nullptr;
        if (table == GetTabConti())
            other = GetTabCategorie();
        else if (table == GetTabCategorie())
            other = GetTabConti();
        int found = -1;
        if (other && FindIdInTable(other, record.account, found))
            record.errContoDoppio = true;
    }
    SetAccountErrorState(record);
    return true;
}
