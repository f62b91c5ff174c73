#pragma once

// The well-formed chart of a double-entry book with sections, as the balance sheet by groups
// wants it, and its two transactions: A and L into BAL, E and I into PL, both into 00, under
// the sections "*", "1", "2", "*", "3", "4". Openings 1000 500.00 and 2000 -500.00;
// 1000/4000 500.00 and 3000/1000 300.00 give 1000 = 500 + 500 - 300 = 700, A 700, L -500, so
// BAL 200.00; E 300, I -500, so PL -200.00; 00 = 200 - 200 = 0.
#include "columnids.h"
#include "contdoppia.h"
#include "journalfixture.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "tiporiga.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace cleanchart {

namespace Acc = kiv::col::Accounts;

inline TipoRiga Cells(std::initializer_list<std::pair<int, QString>> cells)
{
    TipoRiga row;
    for (const auto &cell : cells)
        row.SetCampo(cell.first, cell.second);
    return row;
}

inline TipoRiga SectionRow(const QString &section, const QString &text)
{
    return Cells({{Acc::Section, section}, {Acc::Description, text}});
}

inline TipoRiga AccountRow(const QString &id, const QString &bclass, const QString &gr,
                           const QString &opening = QString())
{
    return Cells({{Acc::Account, id},
                  {Acc::Description, QStringLiteral("Account ") + id},
                  {Acc::BClass, bclass},
                  {Acc::Gr, gr},
                  {Acc::Opening, opening}});
}

inline TipoRiga GroupRow(const QString &id, const QString &gr)
{
    return Cells(
        {{Acc::Group, id}, {Acc::Description, QStringLiteral("Group ") + id}, {Acc::Gr, gr}});
}

// Row numbers of the comments.
inline QList<TipoRiga> Chart()
{
    return {
        SectionRow("*", "Balance sheet"),        // 0
        SectionRow("1", "Assets"),               // 1
        AccountRow("1000", "1", "A", "500.00"),  // 2
        AccountRow("1010", "1", "A"),            // 3
        GroupRow("A", "BAL"),                    // 4
        SectionRow("2", "Liabilities"),          // 5
        AccountRow("2000", "2", "L", "-500.00"), // 6
        GroupRow("L", "BAL"),                    // 7
        GroupRow("BAL", "00"),                   // 8
        SectionRow("*", "Profit and loss"),      // 9
        SectionRow("3", "Expenses"),             // 10
        AccountRow("3000", "3", "E"),            // 11
        GroupRow("E", "PL"),                     // 12
        SectionRow("4", "Revenue"),              // 13
        AccountRow("4000", "4", "I"),            // 14
        GroupRow("I", "PL"),                     // 15
        GroupRow("PL", "00"),                    // 16
        GroupRow("00", ""),                      // 17
    };
}

inline QList<TipoRiga> Moves()
{
    return {journaltest::Transaction("20240110", "1000", "4000", "500.00"),
            journaltest::Transaction("20240510", "3000", "1000", "300.00")};
}

// The chart and the transactions into the book, then a full recheck.
inline void Fill(ContDoppia *logic, const QList<TipoRiga> &chart, const QList<TipoRiga> &moves)
{
    ListaRighe list;
    list.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : chart)
        list.AppendRiga(row, true);
    logic->GetTabConti()->SetRighe(list);
    logic->RebuildAccountIndexes(true);
    ListaRighe rows;
    rows.SetTipo(ListaRighe::TIPO_RIGHE);
    for (const TipoRiga &row : moves)
        rows.AppendRiga(row, true);
    logic->GetTabMovimenti()->SetRighe(rows);
    logic->RecheckAll();
}

} // namespace cleanchart
