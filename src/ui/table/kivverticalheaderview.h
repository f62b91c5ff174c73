#pragma once

#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QString>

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
    void changeEvent(QEvent *event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // What a section's size is measured from when the model gives it neither a size nor an
    // icon: its text in its font, and whether a sort mark takes room.
    struct SizeKey
    {
        QString text;
        QFont font;
        bool sortIndicator = false;
        bool operator==(const SizeKey &other) const
        {
            return sortIndicator == other.sortIndicator && text == other.text && font == other.font;
        }
    };
    friend uint qHash(const SizeKey &key, uint seed);
    QSize MeasuredSize(int logicalIndex) const;

    // Sizes measured before, by what they were measured from: after every reset the header
    // measures some two hundred sections again, mostly the same row numbers in the same
    // fonts, and measuring lays each text out in its font. Cleared when the style or the
    // header's font changes.
    mutable QHash<SizeKey, QSize> m_measured;
};
