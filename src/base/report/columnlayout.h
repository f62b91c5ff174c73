#pragma once

#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>
#include <QVector>

#include <vector>

namespace Report {

// The column widths of the tables laid out under one key in one layout run: what the cells
// need (minimum, preferred), what the styles ask (fixed, percentage, maximum, width-sym
// groups, flexible) and the widths distributed from them. Tables sharing a "layout-sym"
// share one record, so every read and change holds the record's own recursive lock (the
// operations call one another). A copy gets its own lock.
class ColumnLayout
{
public:
    struct Entry
    {
        quint16 first = 0; // span entries: the first spanned column
        quint16 span = 1;
        float width = 0;
        float minimum = -1; // -1: unset
        float preferred = -1;
        float maximum = 3.4E+38f;
        float fixedWidth = -1;
        float percentage = -1; // fraction of the target width
        QString widthSym;
        bool flexible = false;
    };

    explicit ColumnLayout(float target = 0);
    ColumnLayout(const ColumnLayout &other);
    ColumnLayout &operator=(const ColumnLayout &other);

    float GetTarget() const;
    void SetTarget(float target);
    int GetColumnCount() const;
    void EnsureColumnCount(int count);
    Entry GetColumn(int column) const;
    float GetWidth(int column) const;
    // True when the column has a fixed width or a percentage: its cells are not measured.
    // Read for every cell of a page, so without copying the entry.
    bool HasSetWidth(int column) const;
    // The entries GetColumn copied out of this record so far.
    quint64 EntriesCopied() const;
    // The minimum and preferred widths of the first count columns as the cells raised them
    // (-1: unset), without copying the entries.
    void ReadRaised(int count, std::vector<float> &minimum, std::vector<float> &preferred) const;
    float GetTotalWidth() const;
    // Moves on with every change: what was read of the record holds while it stays.
    quint64 GetChanges() const;

    // Negative widths and fractions are ignored.
    void SetFixedWidth(int column, float width);
    void SetPercentage(int column, float fraction);
    void SetFlexible(int column, bool flexible);
    void SetWidthSym(int column, const QString &name);
    // Raising a minimum or preferred or lowering a maximum redistributes at once.
    void RaiseMinimum(int column, float value);
    void RaisePreferred(int column, float value);
    void LowerMaximum(int column, float value);
    // A span entry grows only when its columns together need less than the value.
    void RaiseSpanMinimum(int first, int span, float value);
    void RaiseSpanPreferred(int first, int span, float value);

    void Distribute();
    // Grows the columns (all of them) to the target when they are narrower; with the cap
    // no column grows beyond its preferred width.
    void FillToWidth(float target, bool preferredCap);

private:
    Entry &Column(int column); // grown on demand
    Entry &Span(int first, int span);
    float SumWidths(int first, int count) const;
    void Grow(const QVector<int> &columns, float target, bool preferredCap);
    bool ScaleGroup(const QVector<int> &columns, float newTotal, float sum, bool preferredCap);

    float m_target;
    QVector<Entry> m_columns;
    QList<Entry> m_spans;
    QMap<QString, Entry> m_widthSyms;
    quint64 m_changes = 0;
    mutable QRecursiveMutex m_mutex;
    mutable quint64 m_entriesCopied = 0; // under the lock
};

} // namespace Report
