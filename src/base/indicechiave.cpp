/*
 * Builds up to two hash maps from cell text to row number in the constructor, then answers lookups
 * from them or, for other columns, from the row list itself.
 */
#include "indicechiave.h"

#include "listarighe.h"

IndiceChiave::IndiceChiave(const ListaRighe &rows, int column1, int column2)
    : m_column1(column1), m_column2(column2), m_rows(&rows)
{
    Build(m_index1, rows, column1);
    Build(m_index2, rows, column2);
}

void IndiceChiave::Build(QHash<QString, int> &index, const ListaRighe &rows, int column)
{
    index.clear();
    if (column <= 0)
        return;
    index.reserve(rows.GetCount());
    QString text;
    // Rows holding "A", "B", "A" give A at 0 and B at 1, as a linear search would.
    for (int row = 0; row < rows.GetCount(); ++row) {
        rows.GetCampo(row, column, text);
        // The first row holding a text keeps it: later rows with the same text are ignored.
        if (!text.isEmpty() && !index.contains(text))
            index.insert(text, row);
    }
}

bool IndiceChiave::FindRiga(int ncd, const QString &text, int &row) const
{
    row = -1;
    if (text.isEmpty())
        return false;
    const QHash<QString, int> *index = nullptr;
    if (ncd > 0 && ncd == m_column1)
        index = &m_index1;
    else if (ncd > 0 && ncd == m_column2)
        index = &m_index2;
    if (index) {
        const auto found = index->constFind(text);
        // A miss is final: the map holds every non-empty text of its column, so no search of the
        // rows follows.
        if (found == index->constEnd())
            return false;
        row = found.value();
        return true;
    }
    return m_rows->FindValue(ncd, text, row);
}
