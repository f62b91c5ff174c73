/*
 * Builds a fresh heap-allocated table purely by arithmetic on the row number, with no random
 * source or clock, so repeated calls give the same cells.
 */
#pragma once

// The generated table of the report benchmarks: 5,000 journal-like rows x 8 columns (dates,
// numbers, texts of varying length, amounts with gaps), the same for layout and for export so
// their figures compare.

#include "tablenode.h"
#include "tablerownode.h"

#include <QStringList>

namespace bench {

inline Report::TableNode *MakeReportTable()
{
    const QStringList words = {"Saldo", "conto",    "cassa",  "IVA",     "ricavi",
                               "costi", "bilancio", "totale", "Fattura", "Banca"};
    auto *table = new Report::TableNode(QStringLiteral("journal"));
    // Columns 5 to 7 are Debit, Credit and Balance; this count, the titles and the cells added per
    // row must stay in step.
    for (int c = 0; c < 8; ++c)
        table->AddColumn(c >= 5 ? QStringLiteral("amount") : QString());
    auto *header = new Report::TableRowNode;
    for (const char *title :
         {"Date", "Doc", "Description", "Account", "Contra", "Debit", "Credit", "Balance"})
        header->AddCell(QString::fromLatin1(title));
    table->AddHeaderRow(header);
    for (int r = 0; r < 5000; ++r) {
        auto *row = new Report::TableRowNode;
        // Days stop at 28, so the date is valid in any month: row 27 gives 2026-04-28.
        row->AddCell(QStringLiteral("2026-%1-%2")
                         .arg(1 + r % 12, 2, 10, QLatin1Char('0'))
                         .arg(1 + r % 28, 2, 10, QLatin1Char('0')));
        row->AddCell(QString::number(1000 + r));
        QString text;
        // Two to seven words; the step of 3 through ten words repeats none within a row.
        for (int w = 0; w < 2 + r % 6; ++w)
            text += words.at((r + w * 3) % words.size()) + QLatin1Char(' ');
        row->AddCell(text.trimmed());
        row->AddCell(QString::number(1000 + (r * 7) % 900));
        row->AddCell(QString::number(2000 + (r * 11) % 900));
        row->AddCell(QString::number((r * 37) % 100000 / 100.0, 'f', 2));
        // Two rows in three leave Credit empty; row 3 gives 1.59.
        row->AddCell(r % 3 ? QString() : QString::number((r * 53) % 100000 / 100.0, 'f', 2));
        // Not a running sum of the two amounts before it.
        row->AddCell(QString::number((r * 97) % 1000000 / 100.0, 'f', 2));
        table->AddChild(row);
    }
    return table;
}

} // namespace bench
