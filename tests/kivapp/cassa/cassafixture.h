#pragma once

// A cash book made through the document manager, and small helpers to fill and read its
// tables through the table engine, so that every change runs the row hooks as typing does.
#include "appglobals.h"
#include "columnids.h"
#include "contcassa.h"
#include "idapplicazione.h"
#include "kdtabdati.h"
#include "kivcartella.h"
#include "kivcartmgr.h"
#include "listarighe.h"
#include "parametrinuovofile.h"
#include "tiporiga.h"

#include <QString>
#include <QVector>

#include <initializer_list>
#include <utility>

namespace cassatest {

// Option bytes of the new-file parameters.
constexpr int OptionAddressColumns = 1;
constexpr int OptionBudgetTable = 5;

inline ParametriNuovoFile Params(int group, int number, bool budget = false, bool address = false)
{
    ParametriNuovoFile params(IdApplicazione(group, number, 100));
    params.decimaliImporti = 2;
    params.SetOpzione(OptionBudgetTable, budget ? 1 : 0);
    params.SetOpzione(OptionAddressColumns, address ? 1 : 0);
    return params;
}

class NewDocument
{
public:
    explicit NewDocument(const ParametriNuovoFile &params)
        : document(ToolMgr::GetCartMgr()->CreaKivCartella(params, false))
    {
    }
    ~NewDocument()
    {
        if (document)
            ToolMgr::GetCartMgr()->Release(document, false);
    }
    NewDocument(const NewDocument &) = delete;
    NewDocument &operator=(const NewDocument &) = delete;

    [[nodiscard]] ContCassa *Logic() const
    {
        return document ? qobject_cast<ContCassa *>(document->GetAction()) : nullptr;
    }
    [[nodiscard]] KDTabDati *Table(int id) const { return document->GetTabDati(id); }

    KivCartella *document = nullptr;
};

inline QString Cell(KDTabDati *table, int row, int column)
{
    QString text;
    table->GetCampo(row, column, text);
    return text;
}

// Types the text into the cell, as the cell editor stores it (the row hooks run).
inline bool Type(KDTabDati *table, int row, int column, const QString &text)
{
    while (table->GetRowCount() <= row)
        table->AppendEmptyRow();
    QString value = text;
    return table->SetCampo(row, column, value);
}

inline TipoRiga Row(std::initializer_list<std::pair<int, const char *>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, QString::fromUtf8(cell.second));
    return row;
}

// Replaces the row at index (appending empty rows up to it) through the table engine.
inline bool Put(KDTabDati *table, int index, const TipoRiga &row)
{
    while (table->GetRowCount() <= index)
        table->AppendEmptyRow();
    return table->SetRiga(index, row);
}

} // namespace cassatest
