/*
 * Turns the needs that cells raise and the widths that styles set into one width per column. The
 * setters for fixed widths, percentages, flexibility and groups only store their value; raising a
 * need or lowering a maximum runs Distribute, which restarts every width from its set value or
 * minimum, widens columns for spans, then fills towards the target through Grow and ScaleGroup.
 * FillToWidth works on top of that result, so the next Distribute discards it. The private helpers
 * take no lock and rely on their caller holding it.
 */
#include "columnlayout.h"

#include <QMutexLocker>

#include <algorithm>

namespace Report {

using Locker = QMutexLocker;

ColumnLayout::ColumnLayout(float target) : m_target(target)
{
    m_columns.reserve(16);
}

ColumnLayout::ColumnLayout(const ColumnLayout &other)
{
    Locker lock(&other.m_mutex);
    m_target = other.m_target;
    m_columns = other.m_columns;
    m_spans = other.m_spans;
    m_widthSyms = other.m_widthSyms;
}

ColumnLayout &ColumnLayout::operator=(const ColumnLayout &other)
{
    if (this == &other)
        return *this;
    // The source is copied under its own lock, which is released before this record's lock is
    // taken. The operator never holds both, so two threads assigning a pair of records to each
    // other cannot block one another for good.
    ColumnLayout copy(other);
    Locker lock(&m_mutex);
    m_target = copy.m_target;
    m_columns = copy.m_columns;
    m_spans = copy.m_spans;
    m_widthSyms = copy.m_widthSyms;
    ++m_changes;
    return *this;
}

float ColumnLayout::GetTarget() const
{
    Locker lock(&m_mutex);
    return m_target;
}

void ColumnLayout::SetTarget(float target)
{
    Locker lock(&m_mutex);
    m_target = target;
    ++m_changes;
}

int ColumnLayout::GetColumnCount() const
{
    Locker lock(&m_mutex);
    return m_columns.size();
}

void ColumnLayout::EnsureColumnCount(int count)
{
    Locker lock(&m_mutex);
    // Asking for the last column creates the ones before it: with 1 column and a count of 3,
    // columns 1 and 2 are appended. A smaller count drops nothing.
    if (count > 0)
        Column(count - 1);
}

ColumnLayout::Entry ColumnLayout::GetColumn(int column) const
{
    Locker lock(&m_mutex);
    ++m_entriesCopied;
    return column >= 0 && column < m_columns.size() ? m_columns.at(column) : Entry();
}

float ColumnLayout::GetWidth(int column) const
{
    Locker lock(&m_mutex);
    return column >= 0 && column < m_columns.size() ? m_columns.at(column).width : Entry().width;
}

void ColumnLayout::ReadRaised(int count, std::vector<float> &minimum,
                              std::vector<float> &preferred) const
{
    Locker lock(&m_mutex);
    minimum.assign(size_t(std::max(0, count)), Entry().minimum);
    preferred.assign(size_t(std::max(0, count)), Entry().preferred);
    for (int i = 0; i < count && i < m_columns.size(); ++i) {
        minimum[size_t(i)] = m_columns.at(i).minimum;
        preferred[size_t(i)] = m_columns.at(i).preferred;
    }
}

quint64 ColumnLayout::EntriesCopied() const
{
    Locker lock(&m_mutex);
    return m_entriesCopied;
}

bool ColumnLayout::HasSetWidth(int column) const
{
    Locker lock(&m_mutex);
    if (column < 0 || column >= m_columns.size())
        return false;
    const Entry &entry = m_columns.at(column);
    return entry.fixedWidth >= 0 || entry.percentage >= 0;
}

float ColumnLayout::GetTotalWidth() const
{
    Locker lock(&m_mutex);
    return SumWidths(0, m_columns.size());
}

quint64 ColumnLayout::GetChanges() const
{
    Locker lock(&m_mutex);
    return m_changes;
}

ColumnLayout::Entry &ColumnLayout::Column(int column)
{
    // Callers may write through the returned reference, so the counter moves even when a raise
    // then finds nothing to change. The reference holds only until the vector grows again.
    ++m_changes;
    while (m_columns.size() <= column) {
        Entry entry;
        entry.first = quint16(m_columns.size());
        m_columns.append(entry);
    }
    return m_columns[column];
}

ColumnLayout::Entry &ColumnLayout::Span(int first, int span)
{
    ++m_changes;
    for (Entry &entry : m_spans) {
        if (entry.first == first && entry.span == span)
            return entry;
    }
    Entry entry;
    entry.first = quint16(first);
    entry.span = quint16(span);
    m_spans.append(entry);
    return m_spans.last();
}

float ColumnLayout::SumWidths(int first, int count) const
{
    float sum = 0;
    for (int i = first; i < first + count && i < m_columns.size(); ++i)
        sum += m_columns.at(i).width;
    return sum;
}

void ColumnLayout::SetFixedWidth(int column, float width)
{
    if (column < 0 || width < 0)
        return;
    Locker lock(&m_mutex);
    Column(column).fixedWidth = width;
}

void ColumnLayout::SetPercentage(int column, float fraction)
{
    if (column < 0 || fraction < 0)
        return;
    Locker lock(&m_mutex);
    Column(column).percentage = fraction;
}

void ColumnLayout::SetFlexible(int column, bool flexible)
{
    if (column < 0)
        return;
    Locker lock(&m_mutex);
    Column(column).flexible = flexible;
}

void ColumnLayout::SetWidthSym(int column, const QString &name)
{
    if (column < 0 || name.isEmpty())
        return;
    Locker lock(&m_mutex);
    Column(column).widthSym = name;
    if (!m_widthSyms.contains(name))
        m_widthSyms.insert(name, Entry());
}

void ColumnLayout::RaiseMinimum(int column, float value)
{
    if (column < 0)
        return;
    Locker lock(&m_mutex);
    Entry &entry = Column(column);
    // An equal or smaller need leaves before Distribute, so cells that add nothing cost no
    // redistribution.
    if (entry.minimum >= value)
        return;
    entry.minimum = value;
    Distribute();
}

void ColumnLayout::RaisePreferred(int column, float value)
{
    if (column < 0)
        return;
    Locker lock(&m_mutex);
    Entry &entry = Column(column);
    if (entry.preferred >= value)
        return;
    entry.preferred = value;
    Distribute();
}

void ColumnLayout::LowerMaximum(int column, float value)
{
    if (column < 0 || value < 0)
        return;
    Locker lock(&m_mutex);
    Entry &entry = Column(column);
    if (entry.maximum <= value)
        return;
    entry.maximum = value;
    Distribute();
}

void ColumnLayout::RaiseSpanMinimum(int first, int span, float value)
{
    if (first < 0 || span < 1)
        return;
    Locker lock(&m_mutex);
    float need = 0;
    // An unset minimum is -1 and counts as 0, or each such column would lower the sum by 1. With
    // minimums 30, 50 and unset the need is 80: a value of 70 stores no span entry, 100 does. The
    // loop also creates spanned columns that do not exist yet.
    for (int i = first; i < first + span; ++i)
        need += std::max(Column(i).minimum, 0.0f);
    if (need >= value)
        return;
    Entry &entry = Span(first, span);
    if (entry.minimum >= value)
        return;
    entry.minimum = value;
    Distribute();
}

void ColumnLayout::RaiseSpanPreferred(int first, int span, float value)
{
    if (first < 0 || span < 1)
        return;
    Locker lock(&m_mutex);
    float need = 0;
    for (int i = first; i < first + span; ++i)
        need += std::max(Column(i).preferred, 0.0f);
    if (need >= value)
        return;
    Entry &entry = Span(first, span);
    if (entry.preferred >= value)
        return;
    entry.preferred = value;
    Distribute();
}

void ColumnLayout::Distribute()
{
    Locker lock(&m_mutex);
    ++m_changes;
    bool allSet = true;
    for (Entry &c : m_columns) {
        // A fixed width wins over a percentage, and neither is held to the maximum here. A
        // percentage of 0.25 with a target of 400 gives 100.
        if (c.fixedWidth >= 0) {
            c.width = c.fixedWidth;
        } else if (c.percentage >= 0) {
            c.width = c.percentage * m_target;
        } else {
            allSet = false;
            // Without a minimum the column starts at 0, and a maximum below the minimum wins: 80
            // and 60 give 60.
            c.width = c.minimum < 0 ? 0 : std::min(c.minimum, c.maximum);
        }
    }
    // When every column has a set width, or there are no columns, nothing is stretched to the
    // target.
    if (allSet)
        return;
    for (auto it = m_widthSyms.begin(); it != m_widthSyms.end(); ++it) {
        Entry group;
        for (const Entry &c : qAsConst(m_columns)) {
            if (c.widthSym != it.key())
                continue;
            // Unset is -1, so a set value anywhere in the group beats it. Minimums of 40 and 70
            // become 70 in both entries; the maximum is not shared.
            group.fixedWidth = std::max(group.fixedWidth, c.fixedWidth);
            group.percentage = std::max(group.percentage, c.percentage);
            group.minimum = std::max(group.minimum, c.minimum);
            group.preferred = std::max(group.preferred, c.preferred);
        }
        it.value() = group;
        for (Entry &c : m_columns) {
            if (c.widthSym != it.key())
                continue;
            c.fixedWidth = group.fixedWidth;
            c.percentage = group.percentage;
            c.minimum = group.minimum;
            c.preferred = group.preferred;
        }
    }
    for (const Entry &span : qAsConst(m_spans)) {
        if (span.minimum > SumWidths(span.first, span.span)) {
            QVector<int> columns;
            for (int i = span.first; i < span.first + span.span && i < m_columns.size(); ++i)
                columns.append(i);
            // No preferred cap here, so the columns may pass their preferred widths to make room
            // for the spanning cell. Their maximums still hold.
            Grow(columns, span.minimum, false);
        }
    }
    // The cap lets a table stay narrower than the target: one plain column with minimum 10 and
    // preferred 50 ends at 50 under a target of 200.
    FillToWidth(m_target, true);
}

void ColumnLayout::FillToWidth(float target, bool preferredCap)
{
    Locker lock(&m_mutex);
    ++m_changes;
    if (SumWidths(0, m_columns.size()) >= target)
        return;
    QVector<int> all;
    for (int i = 0; i < m_columns.size(); ++i)
        all.append(i);
    Grow(all, target, preferredCap);
}

// Each round hands the whole missing width to the first group that is not empty: columns below
// their preferred width, then flexible ones, then those neither flexible nor set, and last all the
// given columns. What a cap or maximum refuses is still missing in the next round, which sorts the
// columns anew.
void ColumnLayout::Grow(const QVector<int> &columns, float target, bool preferredCap)
{
    for (;;) {
        QVector<int> a, b, c;
        float sumA = 0, sumB = 0, sumC = 0, total = 0;
        for (int i : columns) {
            const Entry &e = m_columns.at(i);
            total += e.width;
            if (e.width < e.preferred && e.width < e.maximum) {
                a.append(i);
                sumA += e.width;
            }
            if (e.flexible && e.width < e.maximum) {
                b.append(i);
                sumB += e.width;
            }
            if (!e.flexible && e.fixedWidth < 0 && e.percentage < 0 && e.width < e.maximum) {
                c.append(i);
                sumC += e.width;
            }
        }
        if (target <= total)
            return;
        const float extra = target - total;
        bool grew;
        if (!a.isEmpty())
            grew = ScaleGroup(a, sumA + extra, sumA, preferredCap);
        else if (!b.isEmpty())
            grew = ScaleGroup(b, sumB + extra, sumB, preferredCap);
        else if (!c.isEmpty())
            grew = ScaleGroup(c, sumC + extra, sumC, preferredCap);
        else {
            const float all = SumWidths(0, m_columns.size());
            grew = ScaleGroup(columns, all + extra, all, preferredCap);
        }
        // Another round needs a column that grew by more than 1. This ends the loop when the caps
        // hold everything or only rounding remainders are left.
        if (!grew)
            return;
    }
}

bool ColumnLayout::ScaleGroup(const QVector<int> &columns, float newTotal, float sum,
                              bool preferredCap)
{
    if (columns.isEmpty() || newTotal <= 0)
        return false;
    bool grew = false;
    for (int i : columns) {
        Entry &e = m_columns[i];
        const float old = e.width;
        // Growth follows the current widths: 30 and 60 raised to a total of 120 become 40 and 80.
        // When the sum is 0 there is no proportion to keep, so two columns raised to 50 get 25
        // each.
        float w = sum > 0 ? old * newTotal / sum : old + (newTotal - sum) / columns.size();
        // A column without a preferred width has nothing to cap it.
        if (preferredCap && e.preferred >= 0)
            w = std::max(old, std::min(w, e.preferred));
        w = std::min(w, e.maximum);
        e.width = w;
        if (w > old + 1)
            grew = true;
    }
    return grew;
}

} // namespace Report
