/*
 * Turns the style codes found in a table's rows into CSS classes. AddStyles walks the rows once
 * and remembers the codes already written, so a code shared by many rows yields one class.
 */
#include "styletable.h"

#include "cssstyle.h"
#include "cssstylesheet.h"
#include "kdtabdati.h"
#include "listarighe.h"
#include "stileriga.h"
#include "tiporiga.h"

#include <QSet>

StyleTable::StyleTable(const KDTabDati &table) : m_table(table) {}

void StyleTable::AddStyles(Report::CssStyleSheet *sheet) const
{
    if (!sheet)
        return;
    const ListaRighe &rows = m_table.GetRighe();
    QSet<int> written;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const int code = rows.At(i).GetStile();
        if (code == 0 || written.contains(code))
            continue;
        written.insert(code);
        auto *rule = new Report::CssStyle(QStringLiteral(".rs") + QString::number(code));
        // Ten times the point size: 8, 10, 12 and 14 points give 80 % to 140 % of the body.
        rule->SetProperty(Report::CssStyle::PropFontSize,
                          QString::number(StileRiga::PointSize(code) * 10) + QLatin1Char('%'));
        // Weight and slant are written only when the code has them; otherwise the class leaves
        // them to the other rules.
        if (StileRiga::IsBold(code))
            rule->SetProperty(Report::CssStyle::PropFontWeight, QStringLiteral("bold"));
        if (StileRiga::IsItalic(code))
            rule->SetProperty(Report::CssStyle::PropFontStyle, QStringLiteral("italic"));
        sheet->AddStyle(rule);
    }
}
