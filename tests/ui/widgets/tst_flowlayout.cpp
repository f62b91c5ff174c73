// The flow layout of the views' names: items in their preferred widths from left to right, a
// new line where the next would pass the right edge, lines in the middle of a taller space,
// and a height for a width that is the height the items then take.
#include "kivtest.h"

#include "flowlayout.h"

#include <QWidget>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(QVector<QRect>)

class TestFlowLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void lines_data();
    void lines();
    void oneLineStaysInTheMiddle();
};

void TestFlowLayout::lines_data()
{
    // Items 20 pixels high, 12 between two of a line, 2 between two lines, no margins.
    QTest::addColumn<QVector<int>>("widths");
    QTest::addColumn<int>("width");
    QTest::addColumn<QVector<QRect>>("places");
    QTest::addColumn<int>("height");
    // 0..99, 112..211, 224..323: the third passes 299 and begins line 2 at y 20 + 2.
    QTest::newRow("third to a second line")
        << QVector<int>{100, 100, 100} << 300
        << QVector<QRect>{{0, 0, 100, 20}, {112, 0, 100, 20}, {0, 22, 100, 20}} << 42;
    // 224 + 100 - 1 = 323, the last pixel of 324: one line.
    QTest::newRow("exactly one line")
        << QVector<int>{100, 100, 100} << 324
        << QVector<QRect>{{0, 0, 100, 20}, {112, 0, 100, 20}, {224, 0, 100, 20}} << 20;
    // Wider than the width: a line of its own, never cut; the next begins again at 0.
    QTest::newRow("wider than the width")
        << QVector<int>{100, 400, 100} << 300
        << QVector<QRect>{{0, 0, 100, 20}, {0, 22, 400, 20}, {0, 44, 100, 20}} << 64;
    QTest::newRow("none") << QVector<int>{} << 300 << QVector<QRect>{} << 0;
}

void TestFlowLayout::lines()
{
    QFETCH(QVector<int>, widths);
    QFETCH(int, width);
    QFETCH(QVector<QRect>, places);
    QFETCH(int, height);
    QWidget owner;
    auto *layout = new kiv::FlowLayout(&owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->setLineSpacing(2);
    std::vector<QWidget *> items;
    for (int itemWidth : widths) {
        auto *item = new QWidget(&owner);
        item->setFixedSize(itemWidth, 20);
        layout->addWidget(item);
        items.push_back(item);
    }
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->heightForWidth(width), height);
    layout->setGeometry(QRect(0, 0, width, height));
    for (size_t i = 0; i < items.size(); ++i)
        QCOMPARE(items[i]->geometry(), places.at(int(i)));
    // As narrow as the widest item.
    int widest = 0;
    for (int itemWidth : widths)
        widest = std::max(widest, itemWidth);
    QCOMPARE(layout->minimumSize().width(), widest);
}

void TestFlowLayout::oneLineStaysInTheMiddle()
{
    // One line 20 high in a space 40 high: (40 - 20) / 2 = 10 above it.
    QWidget owner;
    auto *layout = new kiv::FlowLayout(&owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto *item = new QWidget(&owner);
    item->setFixedSize(50, 20);
    layout->addWidget(item);
    layout->setGeometry(QRect(0, 0, 300, 40));
    QCOMPARE(item->geometry(), QRect(0, 10, 50, 20));
}

QTEST_MAIN(TestFlowLayout)
#include "tst_flowlayout.moc"
