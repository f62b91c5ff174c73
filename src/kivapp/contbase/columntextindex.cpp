#include "columntextindex.h"

#include "listarighe.h"
#include "tiporiga.h"

namespace kiv {

namespace {

// Beyond this many rows to take in, reading every row again costs less than moving the kept
// texts along row by row.
constexpr int kMaxChangedRows = 4096;

const QString &CellText(const ListaRighe &rows, int row, int column)
{
    return rows.At(row).CampiValori().Valore(column);
}

} // namespace

ColumnTextIndex::ColumnTextIndex(int column) : m_column(column) {}

bool ColumnTextIndex::Update(const ListaRighe &rows)
{
    const int count = rows.GetCount();
    const int kept = m_cells.size();
    if (rows.GetStamp() == m_stamp && count == kept)
        return false;
    m_stamp = rows.GetStamp();
    if (count == kept) {
        // Edited rows stay where they are: each one that differs is taken in on its own.
        QVector<int> changed;
        for (int i = 0; i < count; ++i) {
            const QString &text = CellText(rows, i, m_column);
            QString &mine = m_cells[i];
            if (text == mine) {
                // Kept as the row's own text, so the next comparison finds the same data.
                if (text.constData() != mine.constData())
                    mine = text;
                continue;
            }
            changed.append(i);
            if (changed.size() > kMaxChangedRows) {
                Rebuild(rows);
                return true;
            }
        }
        for (const int i : qAsConst(changed))
            Replace(i, 1, {CellText(rows, i, m_column)});
        return !changed.isEmpty();
    }

    // Rows inserted or removed: what lies between the common head and the common tail is
    // taken in as a replacement, the tail moved along.
    const int shorter = qMin(count, kept);
    int head = 0;
    while (head < shorter && CellText(rows, head, m_column) == m_cells.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head &&
           CellText(rows, count - 1 - tail, m_column) == m_cells.at(kept - 1 - tail))
        ++tail;
    const int removed = kept - head - tail;
    const int added = count - head - tail;
    if (removed + added > kMaxChangedRows) {
        Rebuild(rows);
        return true;
    }
    QVector<QString> texts;
    texts.reserve(added);
    for (int i = head; i < head + added; ++i)
        texts.append(CellText(rows, i, m_column));
    Replace(head, removed, texts);
    return true;
}

void ColumnTextIndex::Clear(int expected)
{
    m_entries.clear();
    m_entries.reserve(size_t(expected));
    m_live = 0;
    int size = 16;
    while (size < 2 * expected)
        size *= 2;
    m_slots.assign(size_t(size), -1);
}

void ColumnTextIndex::Rebuild(const ListaRighe &rows)
{
    const int count = rows.GetCount();
    m_cells.clear();
    m_cells.reserve(count);
    Clear(count);
    m_isLast.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        m_cells.append(CellText(rows, i, m_column));
        Add(m_cells.at(i), i);
    }
}

void ColumnTextIndex::Rehash(int size)
{
    m_slots.assign(size_t(size), -1);
    const size_t mask = size_t(size) - 1;
    for (size_t e = 0; e < m_entries.size(); ++e) {
        size_t at = m_entries[e].hash & mask;
        while (m_slots[at] >= 0)
            at = (at + 1) & mask;
        m_slots[at] = int(e);
    }
}

ColumnTextIndex::Entry &ColumnTextIndex::EntryOf(const QString &text)
{
    if (m_slots.empty())
        Clear(0);
    const uint hash = qHash(text);
    size_t mask = m_slots.size() - 1;
    size_t at = hash & mask;
    while (m_slots[at] >= 0) {
        Entry &entry = m_entries[size_t(m_slots[at])];
        if (entry.hash == hash && entry.text == text)
            return entry;
        at = (at + 1) & mask;
    }
    // At most half full, so that a probe ends soon.
    if (2 * (m_entries.size() + 1) > m_slots.size()) {
        Rehash(int(m_slots.size() * 2));
        mask = m_slots.size() - 1;
        at = hash & mask;
        while (m_slots[at] >= 0)
            at = (at + 1) & mask;
    }
    m_slots[at] = int(m_entries.size());
    m_entries.push_back(Entry{text, hash, 0, -1});
    return m_entries.back();
}

void ColumnTextIndex::Replace(int first, int removed, const QVector<QString> &texts)
{
    // From the last row removed up: a text whose last row goes takes the row before that
    // holds it, and when that row goes as well, the one before again.
    for (int i = first + removed - 1; i >= first; --i)
        Remove(m_cells.at(i), i);
    const int added = texts.size();
    if (removed != added) {
        m_cells.remove(first, removed);
        m_isLast.erase(m_isLast.begin() + first, m_isLast.begin() + first + removed);
        m_cells.insert(first, added, QString());
        m_isLast.insert(m_isLast.begin() + first, size_t(added), 0);
        // No text has its last row among the rows removed any more; those after them move.
        const int delta = added - removed;
        for (Entry &entry : m_entries) {
            if (entry.lastRow >= first)
                entry.lastRow += delta;
        }
    }
    for (int k = 0; k < added; ++k) {
        m_cells[first + k] = texts.at(k);
        Add(texts.at(k), first + k);
    }
}

void ColumnTextIndex::Add(const QString &text, int row)
{
    if (text.isEmpty())
        return;
    Entry &entry = EntryOf(text);
    if (entry.count++ == 0)
        ++m_live;
    if (entry.lastRow < row) {
        if (entry.lastRow >= 0)
            m_isLast[size_t(entry.lastRow)] = 0;
        entry.lastRow = row;
        m_isLast[size_t(row)] = 1;
    }
}

void ColumnTextIndex::Remove(const QString &text, int row)
{
    if (text.isEmpty())
        return;
    Entry &entry = EntryOf(text);
    Q_ASSERT(entry.count > 0);
    if (entry.count == 0)
        return;
    if (--entry.count == 0) {
        --m_live;
        m_isLast[size_t(row)] = 0;
        entry.lastRow = -1;
        return;
    }
    if (entry.lastRow != row)
        return;
    m_isLast[size_t(row)] = 0;
    const int previous = PreviousRowOf(text, row);
    Q_ASSERT(previous >= 0);
    entry.lastRow = previous;
    if (previous >= 0)
        m_isLast[size_t(previous)] = 1;
}

int ColumnTextIndex::PreviousRowOf(const QString &text, int row) const
{
    for (int i = row - 1; i >= 0; --i) {
        if (m_cells.at(i) == text)
            return i;
    }
    return -1;
}

} // namespace kiv
