#pragma once

#include <QHash>
#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <QVector>

#include <vector>

class ListaRighe;

namespace kiv {

// Whether a character of the text becomes several in upper case (the sharp s "SS", the
// ligatures, some Greek and Armenian letters). Only there does the upper case of a text
// differ from the case-blind comparison, so only such texts pay for making one.
[[nodiscard]] inline bool GrowsInUpperCase(QStringView text)
{
    static const std::vector<bool> grows = [] {
        std::vector<bool> table(0x10000, false);
        for (uint c = 0x80; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            table[c] = QString(QChar(ushort(c))).toUpper().size() > 1;
        }
        return table;
    }();
    for (const QChar c : text) {
        if (grows[c.unicode()])
            return true;
    }
    return false;
}

// The comparison of StartsWithIgnoringCase for texts that leave ASCII.
[[nodiscard]] inline bool StartsWithBeyondAscii(QStringView text, QStringView prefix)
{
    if (prefix.size() <= text.size() &&
        text.left(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
        return true;
    if (!GrowsInUpperCase(text) && !GrowsInUpperCase(prefix))
        return false;
    return text.toString().toUpper().startsWith(prefix.toString().toUpper());
}

// text.startsWith(prefix) without regard to case: as the framework's case-blind comparison
// has it, or as the upper case of both has it (the completion lists compare the typed text
// in upper case, which can be longer than the text: the sharp s becomes "SS"). Answered
// without either while both are plain ASCII where they are compared: a completion list
// compares the typed text with every distinct text of a column on every keystroke, and
// mapping each character made that comparison the greater part of the list's time.
[[nodiscard]] inline bool StartsWithIgnoringCase(QStringView text, QStringView prefix)
{
    const int size = int(prefix.size());
    const int common = qMin(size, int(text.size()));
    for (int i = 0; i < common; ++i) {
        const ushort x = text.at(i).unicode();
        const ushort y = prefix.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return StartsWithBeyondAscii(text, prefix);
        if (x == y)
            continue;
        const ushort lowerX = x >= 'A' && x <= 'Z' ? ushort(x + 32) : x;
        const ushort lowerY = y >= 'A' && y <= 'Z' ? ushort(y + 32) : y;
        if (lowerX != lowerY)
            return false;
    }
    if (size <= text.size())
        return true;
    // The text ran out in ASCII: only a prefix whose rest maps to nothing could still fit.
    for (int i = common; i < size; ++i) {
        if (prefix.at(i).unicode() >= 0x80)
            return StartsWithBeyondAscii(text, prefix);
    }
    return false;
}

// Whether text in upper case contains upperSearch (a text in upper case), matcher being the
// case-blind matcher of upperSearch. The matcher answers for most texts; where it finds
// nothing and the text grows in upper case, the upper case decides.
[[nodiscard]] inline bool ContainsIgnoringCase(const QStringMatcher &matcher, const QString &text,
                                               const QString &upperSearch)
{
    if (matcher.indexIn(text) >= 0)
        return true;
    // The search is in upper case already: only a text that grows there can differ.
    if (!GrowsInUpperCase(text))
        return false;
    return text.toUpper().contains(upperSearch);
}

// The distinct texts of one column of a table, each with the number of rows that hold it and
// the last of them, so that a completion list of that column is read from here instead of
// from every row on every keystroke. Update brings it in step with the rows as they are:
// where the rows still know their writes since the rows it kept (ListaRighe::ChangesSince),
// it follows them, reading only the rows written in its column and moving its texts along
// for rows inserted or removed; otherwise it compares each row's text with the one it kept
// and takes in only the rows that differ. So it is exact whatever changed the table and
// however (undo, a sort, a paste, a script), and costs what changed, not the table's size.
//
// A value owned by the accounting logic that serves the list; it keeps the texts (shared
// with the rows' own), never the rows. GUI thread only.
class ColumnTextIndex
{
public:
    explicit ColumnTextIndex(int column);

    [[nodiscard]] int Column() const { return m_column; }
    [[nodiscard]] int RowCount() const { return m_cells.size(); }
    [[nodiscard]] int DistinctCount() const { return m_live; }

    // In step with rows afterwards. Returns whether anything had to be taken in.
    bool Update(const ListaRighe &rows);
    // The cells read from rows so far, by every Update: what keeping in step has cost.
    [[nodiscard]] qint64 RowsRead() const { return m_rowsRead; }

    // Whether leaving out the row changes nothing of ForEachFromLast: it holds no text, or
    // not the last row of its text, or lies outside the rows.
    [[nodiscard]] bool SkipChangesNothing(int skipRow) const
    {
        return skipRow < 0 || skipRow >= m_cells.size() || !m_isLast[size_t(skipRow)];
    }

    // The distinct non-empty texts in the order of a scan from the last row to the first
    // that leaves out the row skipRow (-1: none): each text at its last row, a text held
    // only by skipRow not at all. visit(text) returns false to end the walk.
    template <typename Visit> void ForEachFromLast(int skipRow, Visit visit) const
    {
        // The skipped row's text, when that row is its last one, is met at the row before
        // that holds it, if any.
        QString moved;
        int movedTo = -1;
        if (skipRow >= 0 && skipRow < m_cells.size() && m_isLast[size_t(skipRow)]) {
            moved = m_cells.at(skipRow);
            movedTo = PreviousRowOf(moved, skipRow);
        }
        for (int i = m_cells.size() - 1; i >= 0; --i) {
            if (i == skipRow)
                continue;
            if (m_isLast[size_t(i)] || i == movedTo) {
                if (!visit(m_cells.at(i)))
                    return;
            }
        }
    }

private:
    // A text, how many rows hold it and the last of them. An entry whose rows all went stays
    // with count 0 until the next reading of every row: the table of entries only grows.
    struct Entry
    {
        QString text;
        uint hash = 0;
        int count = 0;
        int lastRow = -1;
    };

    void Rebuild(const ListaRighe &rows);
    // The row's text in the column, counted.
    const QString &Read(const ListaRighe &rows, int row);
    // Brought in step with the rows by their writes since m_stamp; changed says whether
    // anything was taken in. False when the writes cannot be followed; touched then says
    // whether the texts were already moved along (they must be read again from the rows).
    bool Follow(const ListaRighe &rows, bool &changed, bool &touched);
    // Every row's text compared with the one kept, the differing ones taken in.
    bool CompareAll(const ListaRighe &rows);
    // The rows [first, first + removed) replaced by texts, the rows after them moved along.
    void Replace(int first, int removed, const QVector<QString> &texts);
    void Add(const QString &text, int row);
    void Remove(const QString &text, int row);
    // The last row before row holding text; -1 when none.
    [[nodiscard]] int PreviousRowOf(const QString &text, int row) const;
    // The entry of the text, made (with count 0) when it has none yet.
    Entry &EntryOf(const QString &text);
    void Rehash(int size);
    void Clear(int expected);

    int m_column = 0;
    // The stamp of the rows last taken in (ListaRighe::GetStamp): the same stamp, the same rows.
    quint64 m_stamp = 0;
    QVector<QString> m_cells;
    // Per row: whether it is the last row of its text.
    std::vector<char> m_isLast;
    // Open addressing over the entries, by the texts' hashes: one allocation for the whole
    // table instead of one per text, which made the first reading of a large table slow.
    std::vector<Entry> m_entries;
    std::vector<int> m_slots; // entry index, -1 for a free slot; a power of two in size
    int m_live = 0;           // entries with a count
    qint64 m_rowsRead = 0;
};

} // namespace kiv
