#pragma once

#include "carrotonda.h"

class KDTabDati;
class LangModuleInfo;
class MsgBase;
class StruTabella;
class StruVista;
class TipoDefCampo;

// Column sets shared by every accounting document. The ids are the contract with the row
// readers, checks, reports and exports: never renumber them.

// Turns the list into the base view (id 1) with the base and exchange-rate columns. The
// rate-history document (history true) shows the Date and has no opening rate.
void DefineExchangeRatesColumns(StruVista &list, LangModuleInfo *language, bool history);

// Visibility of the VAT views of transactions, account cards and the VAT report; ids a list
// lacks are passed over.
void ShowVatColumnsMinimal(StruVista &view);
void ShowVatColumnsPartial(StruVista &view);
void ShowVatColumnsComplete(StruVista &view);

namespace kiv {

// What a column set depends on: the document's language, its two amount roundings and the
// flags of the file and of the caller.
struct ColumnSetContext
{
    LangModuleInfo *language = nullptr;
    CArrotonda amountRounding;   // the document's amounts
    CArrotonda currencyRounding; // amounts in foreign currency
    bool vat = false;
    bool multiCurrency = false;
    bool userVatAmountType = false;
    bool doubleEntry = false;
    bool cashBook = false;
    bool budget = false;
    bool history = false;
};

// The column sets by name, appended in their order to a list; the members of ContBase build on
// these so that every set is written down once.
enum class ColumnSet : int
{
    ExchangeRates,
    Lock,
    Address,
    TransactionDate,
    CostCenter,
    Expiry,
    TransactionVat,
    VatCodes,
    VatReport,
    AccountCardExtra,
};

void AppendColumnSet(StruVista &list, ColumnSet set, const ColumnSetContext &context);

// The base view's number and name ("Base;Base") given to a list.
void MakeBaseView(StruVista &list, LangModuleInfo *language);

// Makes each listed column visible or hidden; ids the list lacks are passed over.
void SetColumnsVisible(StruVista &list, const int *ids, int count, bool visible);
template <int N> void SetColumnsVisible(StruVista &list, const int (&ids)[N], bool visible)
{
    SetColumnsVisible(list, ids, N, visible);
}

// ---- Setting up the tables of a new file ---------------------------------------------------
// A table whose rows are the user's and are saved, or one whose rows are computed and not.
void MakeEditableDataTable(KDTabDati *table);
void MakeCalculatedTable(KDTabDati *table);
// The engine keeps the "row numbers shown" mark in the data unit's third flag byte.
void MarkNumbered(KDTabDati *table);
// The field list is a copy of the view stored last; storing the view again makes it current
// and the field list that view.
void MakeCurrent(StruTabella &structure, int number);
// A copy of the base list as another view, named from the catalogue entry.
[[nodiscard]] StruVista ViewOf(const StruVista &base, int number, const MsgBase &names,
                               LangModuleInfo *language);
// A view showing only the listed columns.
void ShowOnly(StruVista &view, const int *ids, int count);
template <int N> void ShowOnly(StruVista &view, const int (&ids)[N])
{
    ShowOnly(view, ids, N);
}
// The width of one column of the view; nothing when the view lacks it.
void SetWidth(StruVista &view, int id, int width);

} // namespace kiv
