/*
 * Measures the sections of a header in points and returns them in pixels, and lets a left-button
 * drag past the left edge go on reporting sections. Both overrides hand the ordinary cases to
 * QHeaderView: sections of one line are measured there and other mouse moves are processed there.
 * The resolution comes from a KivTableView parent when there is one, so an override set on the
 * table reaches its header too.
 */
#include "kivhorizontalheaderview.h"

#include "kdtabdati.h"
#include "kivtablemodel.h"
#include "kivtableview.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleOptionHeader>

#include <cmath>

namespace {

int HeaderResolution(const QHeaderView *header)
{
    if (const auto *table = qobject_cast<const KivTableView *>(header->parentWidget()))
        return table->logicalResolution();
    return header->logicalDpiY();
}

} // namespace

KivHorizontalHeaderView::KivHorizontalHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

void KivHorizontalHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    if (!rect().contains(pos) && (event->buttons() & Qt::LeftButton) && pos.x() < -1) {
        // The section under the mouse may lie scrolled out of view; selecting goes on there.
        const int section = logicalIndexAt(pos);
        updateSection(section);
        // Where no section lies under the mouse, logicalIndexAt gives -1 and nothing is emitted.
        if (section >= 0) {
            emit sectionEntered(section);
            updateSection(section);
        }
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

QSize KivHorizontalHeaderView::sectionSizeFromContents(int logicalIndex) const
{
    QSize size;
    const QAbstractItemModel *m = model();
    const int lines =
        m ? m->headerData(logicalIndex, orientation(), KivTableModel::LinesRole).toInt() : 0;
    if (m && lines >= 2) {
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = logicalIndex;
        const QVariant fontValue = m->headerData(logicalIndex, orientation(), Qt::FontRole);
        QFont font = fontValue.canConvert<QFont>() ? fontValue.value<QFont>() : this->font();
        font.setWeight(75);
        option.fontMetrics = QFontMetrics(font);
        // The sample stands for the height of two lines; the width then comes from one X plus icon
        // and margins, not from the real title.
        option.text = QStringLiteral("X\nX");
        const QVariant decoration = m->headerData(logicalIndex, orientation(), Qt::DecorationRole);
        option.icon = decoration.value<QIcon>();
        if (option.icon.isNull())
            option.icon = QIcon(decoration.value<QPixmap>());
        size = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
        // Room for the sort arrow: the section's height plus one margin is added to the width.
        if (isSortIndicatorShown()) {
            const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
            size.rwidth() += size.height() + margin;
        }
    } else {
        size = QHeaderView::sectionSizeFromContents(logicalIndex);
    }
    const int dpi = HeaderResolution(this);
    // At 96 dpi a width of 30 becomes 30 * 96 / 72 = 40; at 72 dpi sizes pass unchanged.
    return QSize(qRound(double(size.width() * dpi) / 72.0),
                 qRound(double(size.height() * dpi) / 72.0));
}
