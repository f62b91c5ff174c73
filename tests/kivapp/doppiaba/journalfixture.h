#pragma once

// Double-entry documents built in code for the journal tests: accounts and transactions are
// written straight into the tables, as a loaded file holds them after its recalculation
// (registered amounts 1353 and 1354 included), so the journal sees the rows it reads in use.

#include "appglobals.h"
#include "columnids.h"
#include "contdoppia.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace journaltest {

// Option byte of the new-file parameters that adds the Budget table.
constexpr int OptionBudgetTable = 5;

inline ParametriNuovoFile Params(int number = 100, bool budget = false)
{
    ParametriNuovoFile params(IdApplicazione(100, number, 100));
    params.decimaliImporti = 2;
    params.SetOpzione(OptionBudgetTable, budget ? 1 : 0);
    return params;
}

using Cells = std::initializer_list<std::pair<int, const char *>>;

inline TipoRiga Row(Cells cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// An account row: id, description and, as given, further cells.
inline TipoRiga Account(const char *id, const char *description, Cells more = {})
{
    TipoRiga row = Row(more);
    row.SetCampo(kiv::col::Transactions::Doc, QString::fromUtf8(id));
    row.SetCampo(kiv::col::Transactions::Description, QString::fromUtf8(description));
    return row;
}

// A posted transaction: both sides register the amount.
inline TipoRiga Transaction(const char *date, const char *debit, const char *credit,
                            const char *amount, Cells more = {})
{
    TipoRiga row = Row(more);
    row.SetCampo(kiv::col::Transactions::Date, QString::fromUtf8(date));
    row.SetCampo(kiv::col::Transactions::Description, QStringLiteral("Movement"));
    row.SetCampo(kiv::col::Transactions::AccountDebit, QString::fromUtf8(debit));
    row.SetCampo(kiv::col::Transactions::AccountCredit, QString::fromUtf8(credit));
    row.SetCampo(kiv::col::Transactions::Amount, QString::fromUtf8(amount));
    if (*debit)
        row.SetCampo(kiv::col::Transactions::DebitAmountRegistered, QString::fromUtf8(amount));
    if (*credit)
        row.SetCampo(kiv::col::Transactions::CreditAmountRegistered, QString::fromUtf8(amount));
    return row;
}

// A new double-entry document of the manager, given back when the fixture ends.
class JournalFile
{
public:
    explicit JournalFile(const ParametriNuovoFile &params = Params())
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(params, false))
    {
        if (Logic()) {
            Logic()->DatiBaseConta().DataInizio = QStringLiteral("20240101");
            Logic()->DatiBaseConta().DataFine = QStringLiteral("20241231");
        }
    }
    ~JournalFile()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    [[nodiscard]] ContDoppia *Logic() const
    {
        return document ? qobject_cast<ContDoppia *>(document->GetAction()) : nullptr;
    }

    static void Fill(KDTabDati *table, std::initializer_list<TipoRiga> rows)
    {
        ListaRighe list;
        list.SetTipo(ListaRighe::TIPO_RIGHE);
        for (const TipoRiga &row : rows)
            list.AppendRiga(row, true);
        table->SetRighe(list);
    }

    void SetAccounts(std::initializer_list<TipoRiga> rows)
    {
        Fill(Logic()->GetTabConti(), rows);
        Logic()->RebuildAccountIndexes(true);
    }
    void SetTransactions(std::initializer_list<TipoRiga> rows)
    {
        Fill(Logic()->GetTabMovimenti(), rows);
    }

    KivCartella *document = nullptr;
};

} // namespace journaltest
