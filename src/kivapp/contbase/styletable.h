#pragma once

#include "stylebuilder.h"

class KDTabDati;

// The row formatting of one document table as style classes: ".rs" and the row's style code
// for every distinct code other than 0, with the code's font size (80 % to 140 %), bold and
// italic. Made by a report for one run over one table, asked once, then destroyed; it writes
// only its classes, not the base sheet. The table is not owned and must outlive the builder.
class StyleTable : public StyleBuilder
{
public:
    explicit StyleTable(const KDTabDati &table);

    void AddStyles(Report::CssStyleSheet *sheet) const override;

    [[nodiscard]] const KDTabDati &GetTable() const { return m_table; }

private:
    const KDTabDati &m_table;
};
