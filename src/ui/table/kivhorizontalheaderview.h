#pragma once

#include <QHeaderView>

// The column header of a table widget: section sizes follow the widget's logical resolution
// (the model's sizes are in points), a column with two header lines gets the height of two
// bold lines, and a drag that leaves the header to the left keeps selecting the columns
// scrolled out of view. Owned by its table widget; GUI thread only.
class KivHorizontalHeaderView final : public QHeaderView
{
    Q_OBJECT
public:
    explicit KivHorizontalHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
