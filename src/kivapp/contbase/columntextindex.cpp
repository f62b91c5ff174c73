#include "columntextindex.h"

#include "listarighe.h"
#include "tiporiga.h"

#include <algorithm>

namespace kiv {

namespace {

// Beyond this many rows to take in, reading every row again costs less than moving the kept
// texts along row by row.
constexpr int kMaxChangedRows = 4096;

} // namespace

ColumnTextIndex::ColumnTextIndex(int column) : m_column(column) {}

const QString &ColumnTextIndex::Read(const ListaRighe &rows, int row)
{
    ++m_rowsRead;
    return rows.At(row).CampiValori().Valore(m_column);
}

bool ColumnTextIndex::Update(const ListaRighe &rows)
{
    if (rows.GetStamp() == m_stamp && rows.GetCount() == m_cells.size())
        return false;
    bool changed = false;
    bool touched = false;
    const bool followed = Follow(rows, changed, touched);
    m_stamp = rows.GetStamp();
    if (followed)
        return changed;
    if (touched) {
        Rebuild(rows);
        return true;
    }
    return CompareAll(rows);
}

bool ColumnTextIndex::Follow(const ListaRighe &rows, bool &changed, bool &touched)
{
    using Change = ListaRighe::Change;
    QVector<Change> changes;
    if (!rows.ChangesSince(m_stamp, changes))
        return false;
    // The rows to read again at the end, numbered as the rows stand after each write.
    std::vector<int> dirty;
    int moved = 0;
    const auto tooMany = [&]() {
        if (int(dirty.size()) + moved <= kMaxChangedRows)
            return false;
        // A row written many times is read once.
        std::sort(dirty.begin(), dirty.end());
        dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
        return int(dirty.size()) + moved > kMaxChangedRows;
    };
    for (const Change &change : qAsConst(changes)) {
        const int first = change.first;
        const int count = change.count;
        if (change.kind == Change::Any || first < 0 || count < 0)
            return false;
        if (change.kind == Change::Rows) {
            if (count == 0 || (change.column != 0 && change.column != m_column))
                continue;
            if (first + count > m_cells.size())
                return false;
            for (int i = first; i < first + count; ++i)
                dirty.push_back(i);
        } else if (change.kind == Change::Inserted) {
            if (first > m_cells.size() || moved + count > kMaxChangedRows)
                return false;
            for (int &row : dirty) {
                if (row >= first)
                    row += count;
            }
            // Empty until read at the end: an empty text is in no list.
            touched = true;
            Replace(first, 0, QVector<QString>(count));
            for (int i = first; i < first + count; ++i)
                dirty.push_back(i);
            moved += count;
        } else {
            if (first + count > m_cells.size() || moved + count > kMaxChangedRows)
                return false;
            const int end = first + count;
            dirty.erase(std::remove_if(dirty.begin(), dirty.end(),
                                       [first, end](int row) { return row >= first && row < end; }),
                        dirty.end());
            for (int &row : dirty) {
                if (row >= end)
                    row -= count;
            }
            touched = true;
            Replace(first, count, {});
            moved += count;
        }
        if (tooMany())
            return false;
    }
    if (m_cells.size() != rows.GetCount())
        return false;
    changed = touched;
    std::sort(dirty.begin(), dirty.end());
    dirty.erase(std::unique(dirty.begin(), dirty.end()), dirty.end());
    for (const int i : dirty) {
        const QString &text = Read(rows, i);
        if (text == m_cells.at(i))
            continue;
        Replace(i, 1, {text});
        changed = true;
    }
    return true;
}

bool ColumnTextIndex::CompareAll(const ListaRighe &rows)
{
    const int count = rows.GetCount();
    const int kept = m_cells.size();
    if (count == kept) {
        // Edited rows stay where they are: each one that differs is taken in on its own.
        QVector<int> changed;
        for (int i = 0; i < count; ++i) {
            const QString &text = Read(rows, i);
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
            Replace(i, 1, {Read(rows, i)});
        return !changed.isEmpty();
    }

    // Rows inserted or removed: what lies between the common head and the common tail is
    // taken in as a replacement, the tail moved along.
    const int shorter = qMin(count, kept);
    int head = 0;
    while (head < shorter && Read(rows, head) == m_cells.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head &&
           Read(rows, count - 1 - tail) == m_cells.at(kept - 1 - tail))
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
        texts.append(Read(rows, i));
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
        m_cells.append(Read(rows, i));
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
