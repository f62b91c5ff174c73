#pragma once

#include <QLabel>
#include <QVariant>

// A label that acts as a link: the names of a table's views above the table. State 1 shows it
// as a link, state 2 as the current entry; a click, Space, Return or Enter emit linkClicked().
//
// The program's label sheet shows the states; the pointer shape and the font say the same
// where no sheet is compiled in.
//
// Owned by the layout's widget (Qt parent). GUI thread only.
class KivLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit KivLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void showAsLink();
    void showAsCurrent();
    [[nodiscard]] int getLinkState() const { return linkState; }
    // A value the owner keeps with the label (the view id).
    void setValue(const QVariant &value) { m_value = value; }
    [[nodiscard]] QVariant value() const { return m_value; }

public slots:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

signals:
    void linkClicked();

private:
    void SetLinkState(int state);

    int linkState = 0;
    QVariant m_value;
};
