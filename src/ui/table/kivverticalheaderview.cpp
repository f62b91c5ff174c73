#include "kivverticalheaderview.h"

#include "kivtableview.h"

#include <QMouseEvent>

namespace {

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

QSize KivVerticalHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    const int dpi = HeaderResolution(this);
    return QSize(qRound(double(size.width() * dpi) / 96.0),
                 qRound(double(size.height() * dpi) / 96.0));
}
