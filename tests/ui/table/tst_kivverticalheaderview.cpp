// The row header's section sizes: a size kept from an earlier measuring is taken only for the
// same text in the same font, so the header is as wide as a header that measures every section
// afresh, after its rows, their texts, their fonts or the header's own font changed.
#include "kivtest.h"

#include "kivverticalheaderview.h"

#include <QApplication>
#include <QStandardItemModel>

namespace {

// Row header texts "1".."count", or each number times a factor.
void Number(QStandardItemModel &model, int count, int factor = 1)
{
    model.setRowCount(count);
    model.setColumnCount(1);
    for (int i = 0; i < count; ++i)
        model.setHeaderData(i, Qt::Vertical, QString::number((i + 1) * factor));
}

// The size hint of a header that has measured nothing before.
QSize Fresh(QAbstractItemModel &model, const QFont &font)
{
    KivVerticalHeaderView header(Qt::Vertical);
    header.setFont(font);
    header.setModel(&model);
    return header.sizeHint();
}

} // namespace

class TestKivVerticalHeaderView : public QObject
{
    Q_OBJECT

private slots:
    void sizesFollowWhatTheyWereMeasuredFrom()
    {
        QStandardItemModel model;
        Number(model, 5);
        KivVerticalHeaderView header(Qt::Vertical);
        header.setModel(&model);
        const QSize five = header.sizeHint();
        QCOMPARE(five, Fresh(model, header.font()));

        // Longer numbers: "100000" is wider than "5", and is measured, not taken as kept.
        Number(model, 5, 100000);
        const QSize wide = header.sizeHint();
        QVERIFY2(wide.width() > five.width(),
                 qPrintable(QStringLiteral("%1 vs %2").arg(wide.width()).arg(five.width())));
        QCOMPARE(wide, Fresh(model, header.font()));

        // The same texts again take the sizes kept for them.
        Number(model, 5);
        QCOMPARE(header.sizeHint(), five);

        // A row's own font: a bold, larger number is measured in that font.
        QFont big = header.font();
        big.setPointSize(big.pointSize() * 3);
        model.setHeaderData(2, Qt::Vertical, big, Qt::FontRole);
        const QSize withBig = header.sizeHint();
        QVERIFY(withBig.width() > five.width());
        QCOMPARE(withBig, Fresh(model, header.font()));

        // The header's own font.
        model.setHeaderData(2, Qt::Vertical, QVariant(), Qt::FontRole);
        QFont small = header.font();
        small.setPointSize(qMax(4, small.pointSize() / 2));
        header.setFont(small);
        QCOMPARE(header.sizeHint(), Fresh(model, small));
        QVERIFY(header.sizeHint().width() < five.width());

        // A sort mark takes room of its own: texts measured before without one are measured
        // again (the header's own size hint is measured again once texts change).
        header.setSortIndicatorShown(true);
        Number(model, 5, 10);
        Number(model, 5);
        KivVerticalHeaderView marked(Qt::Vertical);
        marked.setFont(small);
        marked.setSortIndicatorShown(true);
        marked.setModel(&model);
        QCOMPARE(header.sizeHint(), marked.sizeHint());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    KIV_TEST_INIT();
    TestKivVerticalHeaderView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kivverticalheaderview.moc"
