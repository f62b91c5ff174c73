/*
 * Sizes header sections for the table's logical resolution and handles drags that leave the header
 * through its top. A size request goes through the cache of unscaled measurements first, and the
 * scaling is applied to the result on each call. A resolution newly set on the table therefore
 * needs no clearing of the cache.
 */
#include "kivverticalheaderview.h"

#include "kivtableview.h"

#include <QMouseEvent>

namespace {

// The table's resolution may be an override; under any other parent the header's own counts.
int HeaderResolution(const QHeaderView *header)
{
    if (const auto *table = qobject_cast<const KivTableView *>(header->parentWidget()))
        return table->logicalResolution();
    return header->logicalDpiY();
}

} // namespace

KivVerticalHeaderView::KivVerticalHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

void KivVerticalHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // At y = -1 the base class still handles the move; from -2 upwards this branch replaces it.
    if (!rect().contains(pos) && (event->buttons() & Qt::LeftButton) && pos.y() < -1) {
        // The row under the mouse may lie scrolled out of view; selecting goes on there.
        const int section = logicalIndexAt(pos);
        updateSection(section);
        if (section >= 0) {
            emit sectionEntered(section);
            updateSection(section);
        }
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

uint qHash(const KivVerticalHeaderView::SizeKey &key, uint seed)
{
    // Covers the same three fields as the equality, so equal keys hash alike.
    return qHash(key.text, seed) ^ qHash(key.font, seed) ^ uint(key.sortIndicator);
}

void KivVerticalHeaderView::changeEvent(QEvent *event)
{
    // The style is not part of the key, so sizes measured under the old one would still be found.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        m_measured.clear();
    QHeaderView::changeEvent(event);
}

QSize KivVerticalHeaderView::MeasuredSize(int logicalIndex) const
{
    // The model's answers the measuring reads; a size or an icon of its own goes the
    // measuring's own way.
    ensurePolished();
    const QAbstractItemModel *source = model();
    const Qt::Orientation way = orientation();
    if (!source || source->headerData(logicalIndex, way, Qt::SizeHintRole).isValid() ||
        source->headerData(logicalIndex, way, Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant fontValue = source->headerData(logicalIndex, way, Qt::FontRole);
    SizeKey key;
    key.font = fontValue.isValid() && fontValue.canConvert<QFont>()
                   ? qvariant_cast<QFont>(fontValue)
                   : font();
    key.text = source->headerData(logicalIndex, way, Qt::DisplayRole).toString();
    key.sortIndicator = isSortIndicatorShown();
    const auto kept = m_measured.constFind(key);
    if (kept != m_measured.cend())
        return kept.value();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Bounded: a long scroll through a large table meets many row numbers.
    constexpr int kMaxMeasured = 4096;
    // The whole cache goes at once: with 4096 entries held, the next new key is left as the only
    // one.
    if (m_measured.size() >= kMaxMeasured)
        m_measured.clear();
    m_measured.insert(key, size);
    return size;
}

QSize KivVerticalHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QSize size = MeasuredSize(logicalIndex);
    const int dpi = HeaderResolution(this);
    // At 120 dpi a measured 30 by 20 becomes 38 by 25 (37.5 rounds up); at 96 it stays unchanged.
    return QSize(qRound(double(size.width() * dpi) / 96.0),
                 qRound(double(size.height() * dpi) / 96.0));
}
