#pragma once

#include <QLayout>
#include <QList>

namespace kiv {

// A layout that places its items left to right in their preferred sizes and goes on in a new
// line where the next item would not fit: every item is shown whole, the lines as many as the
// width needs. The names of a table's views above the table use it, so that a long name
// ("Opening Difference Check 2024") is never cut to what a single line leaves it.
//
// spacing() is the gap between two items of a line (the style's when unset), lineSpacing()
// the gap between two lines. Owns its items (Qt layout). GUI thread only.
class FlowLayout final : public QLayout
{
    Q_OBJECT
public:
    explicit FlowLayout(QWidget *parent = nullptr);
    ~FlowLayout() override;

    void setLineSpacing(int spacing) { m_lineSpacing = spacing; }
    [[nodiscard]] int lineSpacing() const { return m_lineSpacing; }

    void addItem(QLayoutItem *item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem *itemAt(int index) const override;
    [[nodiscard]] QLayoutItem *takeAt(int index) override;

    [[nodiscard]] Qt::Orientations expandingDirections() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Lays the items out in rect (or only measures, when apply is false); the height used.
    int Arrange(const QRect &rect, bool apply) const;
    [[nodiscard]] int ItemSpacing() const;

    QList<QLayoutItem *> m_items;
    int m_lineSpacing = 2;
};

} // namespace kiv
