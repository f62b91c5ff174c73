#pragma once

// What a table view paints in its cells and headers at their present widths, for the tests of
// column widths: a number as its text or as "#" marks, whether a text has the room it is drawn
// in, and whether a header's title has the room its label is drawn in (in bold, as the style
// draws the current column's).

#include "kivdelegate.h"
#include "kivtablemodel.h"
#include "kivtableview.h"
#include "tabdatiview.h"
#include "tipodefcampo.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace kivtest {

class ShownTextProbe final : public KivDelegate
{
public:
    // The cell as the table paints it: its column less the grid line.
    QStyleOptionViewItem Cell(const KivTableView *table, const QModelIndex &index) const
    {
        QStyleOptionViewItem option;
        option.initFrom(table);
        option.widget = table;
        option.showDecorationSelected = true;
        option.rect = QRect(0, 0, table->columnWidth(index.column()) - (table->showGrid() ? 1 : 0),
                            table->rowHeight(index.row()));
        initStyleOption(&option, index);
        return option;
    }
    // The text the delegate paints a cell with at its column's present width: the number
    // itself, or "#" marks where it does not fit.
    QString ShownText(const KivTableView *table, const QModelIndex &index) const
    {
        return Cell(table, index).text;
    }
    // Whether the cell's text fits the room the style leaves it, less the focus frame's
    // margin on each side (a text wider than that is cut by the cell's edges).
    bool TextFits(const KivTableView *table, const QModelIndex &index) const
    {
        const QStyleOptionViewItem option = Cell(table, index);
        QStyleOptionViewItem blank(option);
        blank.text.clear();
        const QStyle *style = table->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &blank, table)
                               .adjusted(margin, 0, -margin, 0);
        return QFontMetrics(option.font).horizontalAdvance(option.text) <= room.width();
    }
};

// The cells of the view's shown columns whose value is not painted whole: "row,column id:
// text -> painted" for each. A number is painted as marks where it does not fit; a text of
// digits in a one-line text column is cut by the cell's edges. cells receives how many cells
// were looked at.
inline QStringList ValuesNotShownWhole(const TabDatiView *view, int &cells)
{
    const KivTableView *table = view->tableView();
    const KivTableModel *model = view->tableModel();
    const ShownTextProbe probe;
    QStringList cut;
    cells = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const TipoDefCampo definition = model->GetDefCampo(column);
        const int type = definition.DatoCampo.Datatype;
        const bool number = type == TipoDatoCampo::Number || type == TipoDatoCampo::Amount;
        const bool text = type == TipoDatoCampo::Text && !definition.WrapText;
        if (table->isColumnHidden(column) || (!number && !text))
            continue;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, column);
            const QString value = index.data().toString();
            if (value.isEmpty())
                continue;
            if (text) {
                bool digits = true;
                for (const QChar c : value)
                    digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
                if (!digits)
                    continue;
            }
            ++cells;
            const QString shown = probe.ShownText(table, index);
            if (shown != value || !probe.TextFits(table, index))
                cut << QStringLiteral("%1,%2: %3 -> %4")
                           .arg(row)
                           .arg(definition.Number)
                           .arg(value, shown == value ? QStringLiteral("cut") : shown);
        }
    }
    return cut;
}

// The header sections of the shown columns whose title, drawn in bold in the font the model
// gives the header, is wider than the room the style leaves the label: "column id: title
// (needed > room)" for each.
inline QStringList HeadersNotShownWhole(const KivTableView *table)
{
    const QHeaderView *header = table->horizontalHeader();
    const QAbstractItemModel *model = table->model();
    QStringList cut;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column))
            continue;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = column;
        option.orientation = Qt::Horizontal;
        option.rect = QRect(0, 0, header->sectionSize(column), header->height());
        option.text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const QVariant drawn = model->headerData(column, Qt::Horizontal, Qt::FontRole);
        QFont font = drawn.canConvert<QFont>() ? drawn.value<QFont>().resolve(header->font())
                                               : header->font();
        font.setBold(true);
        const QFontMetrics metrics(font);
        // A title of two lines is wrapped between its words.
        const bool wrapped =
            model->headerData(column, Qt::Horizontal, KivTableModel::LinesRole).toInt() >= 2;
        int needed = 0;
        for (const QString &line : wrapped ? option.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                           : option.text.split(QLatin1Char('\n')))
            needed = std::max(needed, metrics.horizontalAdvance(line));
        if (needed > room.width())
            cut << QStringLiteral("%1: %2 (%3 > %4)")
                       .arg(column)
                       .arg(option.text)
                       .arg(needed)
                       .arg(room.width());
    }
    return cut;
}

} // namespace kivtest
