#pragma once

#include <QHeaderView>

// The row header of a table widget: section sizes scaled to the widget's logical resolution,
// and a drag that leaves the header upwards keeps selecting the rows scrolled out of view.
// Owned by its table widget; GUI thread only.
class KivVerticalHeaderView final : public QHeaderView
{
    Q_OBJECT
public:
    explicit KivVerticalHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
