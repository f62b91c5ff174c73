#pragma once

#include <QHash>
#include <QString>

class ListaRighe;

// A key index over a row list that a caller builds once for a lookup loop (finding the
// rows of one table while walking another): up to two key columns, each mapping a cell text
// to the FIRST row that holds it. Unlike the table's own indexes it is never refreshed: it
// answers for the rows as they were when it was built. The row list is read, not owned, and
// must outlive the index and stay unchanged while it is used. GUI thread only.
class IndiceChiave
{
public:
    // A column id of 0 or less builds no index for that column.
    IndiceChiave(const ListaRighe &rows, int column1, int column2);

    // An indexed column answers from its index, any other column by a linear search for the
    // first row. -1 and false when no row holds the text, or for an empty text.
    bool FindRiga(int ncd, const QString &text, int &row) const;

    [[nodiscard]] int GetColumn1() const { return m_column1; }
    [[nodiscard]] int GetColumn2() const { return m_column2; }

private:
    static void Build(QHash<QString, int> &index, const ListaRighe &rows, int column);

    int m_column1 = 0;
    QHash<QString, int> m_index1;
    int m_column2 = 0;
    QHash<QString, int> m_index2;
    const ListaRighe *m_rows = nullptr;
};
