// The pair model's operations beyond its self-checks: look-up modes, sorting, insertion and
// removal by row, flags, copies, key-only selections; and the completion list's sizes.
#include "kivtest.h"
#include "kivtestrunner.h"

#include "contcampo.h"
#include "impostazionibase.h"
#include "kivpairmodel.h"
#include "listacontcampo.h"
#include "smartlistmodel.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelection>
#include <QScreen>
#include <QSignalSpy>

namespace {

// Checks the pair model's look-ups, sorting and editing, and the column widths, fonts and row
// heights of the list model that measures its texts. Four test classes run one after the other in
// a single program. Small helpers fill a model or turn its rows into string lists, so that a whole
// order is compared at once, while signal spies and Qt's model tester watch what the model
// announces to its views. The measuring tests also need a settings object, which is installed
// before each of them and withdrawn afterwards.
QStringList Keys(const KivPairModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.kivGetKey(row));
    return keys;
}

QStringList Values(const KivPairModel &model)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.kivGetValue(row));
    return values;
}

// The number of keys drives the loop, so values must be at least as long; a shorter list would be
// read past its end.
void AddPairs(KivPairModel &model, const QStringList &keys, const QStringList &values)
{
    for (int i = 0; i < keys.size(); ++i)
        model.kivAddPair(keys.at(i), values.at(i));
}

// Builds a record in the layout kivFillListaCc reads: key in column 1, text in column 3 and, for a
// selected row only, "1" in column 6.
ContCampo ListRecord(const QString &key, const QString &text, bool selected)
{
    ContCampo record;
    record.SetString(1, key);
    record.SetString(3, text);
    if (selected)
        record.SetString(6, QStringLiteral("1"));
    return record;
}

} // namespace

class PairLookupTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs this function with findByKeyAndValue by the _data suffix and runs that test
    // once per row. The modes are 0 for equal, 1 for starts with and 2 for contains; the last two
    // numbers are the rows expected among the keys and among the values, -1 meaning not found.
    void findByKeyAndValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("keyRow");
        QTest::addColumn<int>("valueRow");

        // Keys: "xABC", "ABC", "ab", "ABC"; values: "Bank", "bankrupt", "Banker", "Cash".
        QTest::newRow("equal, whole key") << "ABC" << 0 << 1 << -1;
        QTest::newRow("equal is case-sensitive") << "abc" << 0 << -1 << -1;
        QTest::newRow("equal, not a prefix") << "AB" << 0 << -1 << -1;
        // "xABC" in row 0 contains the text but does not start with it; rows 1 and 2 both do, and
        // the upper one wins.
        QTest::newRow("starts with ignores case: ab finds ABC first") << "aB" << 1 << 1 << -1;
        // "Bank", "bankrupt" and "Banker" all start with it, so the answer is the topmost, row 0.
        QTest::newRow("starts with, values") << "BANK" << 1 << -1 << 0;
        QTest::newRow("contains ignores case") << "bc" << 2 << 0 << -1;
        QTest::newRow("contains, values") << "KER" << 2 << -1 << 2;
        QTest::newRow("equal value") << "Cash" << 0 << -1 << 3;
        // "ABC" would be found under each of the modes 0, 1 and 2, so the -1 can only come from
        // the mode.
        QTest::newRow("unknown mode matches nothing") << "ABC" << 3 << -1 << -1;
        QTest::newRow("negative mode matches nothing") << "Cash" << -1 << -1 << -1;
        QTest::newRow("no such text") << "zz" << 2 << -1 << -1;
    }

    void findByKeyAndValue()
    {
        QFETCH(QString, text);
        QFETCH(int, mode);
        QFETCH(int, keyRow);
        QFETCH(int, valueRow);

        KivPairModel model;
        AddPairs(model, {"xABC", "ABC", "ab", "ABC"}, {"Bank", "bankrupt", "Banker", "Cash"});
        // The same text is looked up both ways, which also shows that a search of the keys does
        // not answer from the values, or the reverse.
        QCOMPARE(model.kivFindRowFromKey(text, mode), keyRow);
        QCOMPARE(model.kivFindRowFromValue(text, mode), valueRow);
    }

    // Duplicates are allowed and the search stops at the first hit: "2000" stands in rows 1 and 2
    // and gives 1. "bank" as a prefix fits the values of the same two rows.
    void equalKeysGiveTheUpperRow()
    {
        KivPairModel model;
        AddPairs(model, {"1000", "2000", "2000"}, {"Cash", "Bank", "Bank 2"});
        QCOMPARE(model.kivFindRowFromKey(QStringLiteral("2000")), 1);
        QCOMPARE(model.kivFindRowFromValue(QStringLiteral("bank"), 1), 1);
    }

    void readingOutsideTheList()
    {
        KivPairModel model;
        model.kivAppendPair(QStringLiteral("1"), QStringLiteral("One"), 0x5);
        // The preset texts show that a row outside the list clears both output strings instead of
        // leaving the caller's old content.
        QString key = QStringLiteral("stale");
        QString value = QStringLiteral("stale");
        // The model holds one pair, so row 1 is the first row past the end.
        model.kivGetPair(1, key, value);
        QCOMPARE(key, QString());
        QCOMPARE(value, QString());
        QCOMPARE(model.kivGetKey(-1), QString());
        QCOMPARE(model.kivGetValue(1), QString());

        // Flags 0x5 have bits 1 and 4.
        QVERIFY(model.kivTestFlag(0, 0x4));
        // 0x3 is bits 1 and 2, and the row has only bit 1 of them. One shared bit is enough; the
        // test does not ask for all of them.
        QVERIFY(model.kivTestFlag(0, 0x3));
        QVERIFY(!model.kivTestFlag(0, 0x2));
        QVERIFY2(!model.kivTestFlag(1, 0x5), "a row outside the list has no flags");
        model.kivAddPair(QStringLiteral("2"), QStringLiteral("Two"));
        // ~0 has every bit set, so a single flag on the row would make this fail.
        QVERIFY2(!model.kivTestFlag(1, ~0), "a pair added without flags has none");
    }
};

class PairSortTest : public QObject
{
    Q_OBJECT
private slots:
    // The sort order travels as an int and is cast back to Qt::SortOrder in sortOrders.
    void sortOrders_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("keys");

        // Pairs (key, value): (Pear, b), (apple, C), (banana, a).
        // Ascending compares lower case: apple < banana < pear.
        QTest::newRow("key ascending, letter case ignored")
            << 0 << int(Qt::AscendingOrder) << QStringList{"apple", "banana", "Pear"};
        // Descending compares as written: 'b' 98 > 'a' 97 > 'P' 80.
        QTest::newRow("key descending, as written")
            << 0 << int(Qt::DescendingOrder) << QStringList{"banana", "apple", "Pear"};
        // Values ascending in lower case: a (banana), b (Pear), c (apple).
        QTest::newRow("value ascending")
            << 1 << int(Qt::AscendingOrder) << QStringList{"banana", "Pear", "apple"};
        // Values descending as written: 'b' 98 > 'a' 97 > 'C' 67.
        QTest::newRow("value descending, as written")
            << 1 << int(Qt::DescendingOrder) << QStringList{"Pear", "banana", "apple"};
        // The model has no column 4; the result is the same as for column 1.
        QTest::newRow("any other column sorts by value")
            << 4 << int(Qt::AscendingOrder) << QStringList{"banana", "Pear", "apple"};
    }

    void sortOrders()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QStringList, keys);

        KivPairModel model;
        // Attached before the model is filled, so the tester follows the insertions as well as the
        // sort, and reports a broken model rule as a test failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        AddPairs(model, {"Pear", "apple", "banana"}, {"b", "C", "a"});
        model.sort(column, Qt::SortOrder(order));
        QCOMPARE(Keys(model), keys);
        // The values travel with their keys.
        QCOMPARE(model.kivGetValue(model.kivFindRowFromKey(QStringLiteral("apple"))),
                 QStringLiteral("C"));
    }

    void viewsFollowTheNewOrder()
    {
        KivPairModel model;
        AddPairs(model, {"Pear", "apple", "banana"}, {"b", "C", "a"});
        // A persistent index stands in for a view's selection: it must keep to its pair while the
        // rows move. It points to the value cell of "Pear", in row 0.
        const QPersistentModelIndex pear = model.index(0, 1);
        // The spies start after the filling, so they count only what the sorts announce.
        QSignalSpy aboutToChange(&model, &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);

        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(changed.count(), 1);
        // Both signals are needed around a reordering: views save their positions on the first and
        // look them up again on the second.
        QCOMPARE(aboutToChange.count(), 1);
        // A selection on "Pear" must stay on it, now the last row.
        QCOMPARE(pear.row(), 2);
        QCOMPARE(pear.column(), 1);
        QCOMPARE(pear.data().toString(), QStringLiteral("b"));

        // Nothing moves: nothing to announce.
        model.sort(0, Qt::AscendingOrder);
        QCOMPARE(changed.count(), 1);
    }

    // The keys start in the order a case-blind sort gives, so sort(0, Qt::AscendingOrder) would
    // move nothing here. SortByKey must move "Pear" to the top, which shows that it compares
    // differently.
    void sortByKeyIsCaseSensitive()
    {
        KivPairModel model;
        AddPairs(model, {"apple", "banana", "Pear"}, {"C", "a", "b"});
        const QPersistentModelIndex apple = model.index(0, 0);
        QSignalSpy dataChanged(&model, &QAbstractItemModel::dataChanged);

        model.SortByKey();
        // As written, upper case 'P' (80) sorts before 'a' (97).
        QCOMPARE(Keys(model), (QStringList{"Pear", "apple", "banana"}));
        QCOMPARE(Values(model), (QStringList{"b", "C", "a"}));
        // "Pear" went above it, so the index on "apple" moves from row 0 to row 1.
        QCOMPARE(apple.row(), 1);
        QCOMPARE(dataChanged.count(), 1);
        // The single signal covers the whole table, from the first cell to row 2, column 1; the
        // two arguments are its top left and bottom right corners.
        QCOMPARE(dataChanged.at(0).at(0).toModelIndex(), model.index(0, 0));
        QCOMPARE(dataChanged.at(0).at(1).toModelIndex(), model.index(2, 1));

        KivPairModel empty;
        QSignalSpy emptyChanged(&empty, &QAbstractItemModel::dataChanged);
        // An empty model has no cells to name as corners, so nothing is announced.
        empty.SortByKey();
        QCOMPARE(emptyChanged.count(), 0);
    }
};

class PairEditTest : public QObject
{
    Q_OBJECT
private slots:
    // Each row number refers to the list as it is at that moment: "A" at 0 gives A, B, D; "C" at 2
    // gives A, B, C, D; "E" at 4, the row count, goes to the end.
    void insertAtAnyRow()
    {
        KivPairModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        AddPairs(model, {"B", "D"}, {"b", "d"});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        model.kivInsertPairAt(0, QStringLiteral("A"), QStringLiteral("a"));
        model.kivInsertPairAt(2, QStringLiteral("C"), QStringLiteral("c"));
        model.kivInsertPairAt(4, QStringLiteral("E"), QStringLiteral("e"));
        QCOMPARE(Keys(model), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(Values(model), (QStringList{"a", "b", "c", "d", "e"}));
        QCOMPARE(inserted.count(), 3);
        // The arguments of rowsInserted are the parent, the first row and the last row. For the
        // second insertion both rows are 2.
        QCOMPARE(inserted.at(1).at(1).toInt(), 2);
        QCOMPARE(inserted.at(1).at(2).toInt(), 2);
        QVERIFY2(!model.kivTestFlag(2, ~0), "an inserted pair has no flags");

        // Rows that are not a place in the list insert nothing and announce nothing.
        model.kivInsertPairAt(6, QStringLiteral("X"), QStringLiteral("x"));
        model.kivInsertPairAt(-1, QStringLiteral("X"), QStringLiteral("x"));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(inserted.count(), 3);
    }

    void removeOneRow()
    {
        KivPairModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        AddPairs(model, {"A", "B", "C"}, {"a", "b", "c"});
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

        model.kivRemovePair(1);
        QCOMPARE(Keys(model), (QStringList{"A", "C"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 1);

        // Row 2 held "C" before the removal above. Now only rows 0 and 1 are left, so the call
        // must change nothing.
        model.kivRemovePair(2);
        model.kivRemovePair(-1);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(removed.count(), 1);
    }

    // The source is given flags, a key-only setting and a name, so the checks can tell what
    // travels: flags go with the pairs, while the target keeps its column count and its own name.
    void setPairsCopiesPairsOnly()
    {
        KivPairModel source;
        source.kivAppendPair(QStringLiteral("1000"), QStringLiteral("Cash"), 0x2);
        source.kivAddPair(QStringLiteral("1020"), QStringLiteral("Bank"));
        source.kivSetKeyOnly(true);
        source.nome = QStringLiteral("source");

        KivPairModel copy;
        QAbstractItemModelTester tester(&copy,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        copy.kivAddPair(QStringLiteral("old"), QStringLiteral("gone"));
        copy.nome = QStringLiteral("copy");
        QSignalSpy reset(&copy, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&copy, &QAbstractItemModel::rowsInserted);

        copy.kivSetPairs(source);
        QCOMPARE(Keys(copy), (QStringList{"1000", "1020"}));
        QCOMPARE(Values(copy), (QStringList{"Cash", "Bank"}));
        QVERIFY(copy.kivTestFlag(0, 0x2));
        // The old pairs are replaced in one reset and no row insertions are announced, so a view
        // reloads once instead of following each pair.
        QCOMPARE(reset.count(), 1);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(copy.columnCount(), 2);
        QCOMPARE(copy.nome, QStringLiteral("copy"));

        // The copy is independent of its source.
        source.kivRemovePair(0);
        QCOMPARE(copy.rowCount(), 2);

        copy.kivClear();
        QCOMPARE(copy.rowCount(), 0);
        // Clearing is announced as a reset too, the second one after that of kivSetPairs.
        QCOMPARE(reset.count(), 2);
    }

    // Filling from a record adds to what is there. "first" keeps row 0, so the three columns land
    // in rows 1 to 3.
    void fillFromRecordKeepsGapsAndAppends()
    {
        KivPairModel model;
        model.kivAddPair(QStringLiteral("first"), QStringLiteral("kept"));
        ContCampo record;
        record.SetString(3, QStringLiteral("three"));
        record.SetString(1, QStringLiteral("one"));
        model.kivFillContCampo(record);
        // Column 2 has no value but still gets its pair, so rows stay column - 1 apart.
        QCOMPARE(Keys(model), (QStringList{"first", "1", "2", "3"}));
        QCOMPARE(Values(model), (QStringList{"kept", "one", "", "three"}));

        // A record without columns adds no pairs, and the four already there stay.
        model.kivFillContCampo(ContCampo());
        QCOMPARE(model.rowCount(), 4);
    }

    // Filling from a list replaces the content: "old" is gone afterwards, unlike with the fill
    // from a single record.
    void fillFromListReplacesAndSelects()
    {
        KivPairModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.kivAddPair(QStringLiteral("old"), QStringLiteral("gone"));
        ListaContCampo records;
        records.Append(ListRecord(QStringLiteral("A"), QStringLiteral("Alpha"), false));
        records.Append(ListRecord(QStringLiteral("B"), QStringLiteral("Beta"), true));
        records.Append(ListRecord(QStringLiteral("C"), QStringLiteral("Gamma"), false));

        QItemSelection selection;
        model.kivFillListaCc(records, &selection);
        QCOMPARE(Keys(model), (QStringList{"A", "B", "C"}));
        QCOMPARE(Values(model), (QStringList{"Alpha", "Beta", "Gamma"}));
        // Only "B" is marked, which gives one range on row 1 across both columns, 0 to 1.
        QCOMPARE(selection.size(), 1);
        QCOMPARE(selection.at(0).top(), 1);
        QCOMPARE(selection.at(0).bottom(), 1);
        QCOMPARE(selection.at(0).left(), 0);
        QCOMPARE(selection.at(0).right(), 1);

        // Without a selection to fill, the pairs alone.
        model.kivFillListaCc(records, nullptr);
        // Three rows and not six, since this second fill replaced the first.
        QCOMPARE(model.rowCount(), 3);
    }

    void keyOnlyListGetsValidSelections()
    {
        // A key-only list has no column 1: a range reaching it would be invalid and select
        // nothing at all.
        KivPairModel model;
        // Set before the fill, so the model already has its single column when the ranges are
        // built.
        model.kivSetKeyOnly(true);
        ListaContCampo records;
        records.Append(ListRecord(QStringLiteral("A"), QStringLiteral("Alpha"), true));
        QItemSelection selection;
        model.kivFillListaCc(records, &selection);
        QCOMPARE(selection.size(), 1);
        QVERIFY(selection.at(0).isValid());
        QVERIFY(selection.contains(model.index(0, 0)));
    }
};

// Sizes are measured with the list's font, so these run under a GUI application.
class SmartListModelTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function, so a Zoom changed in one
    // test does not reach the next.
    void init()
    {
        m_settings = std::make_unique<ImpostazioniBase>();
        SetImpostazioniBase(m_settings.get());
    }

    void cleanup()
    {
        // The pointer is withdrawn before the object is destroyed; in the other order it would
        // refer to freed memory in between.
        SetImpostazioniBase(nullptr);
        m_settings.reset();
    }

    void clearedListHasOnlyThePadding()
    {
        SmartListModel model;
        model.kivAddPair(QStringLiteral("1000"), QStringLiteral("Cash"));
        // The width must first exceed the bare padding of 10, or the checks after the clearing
        // would prove nothing.
        QVERIFY(model.KeyColumnWidth() > 10);
        model.kivClear();
        QCOMPARE(model.KeyColumnWidth(), 10);
        QCOMPARE(model.ValueColumnWidth(), 10);
        // A header hint is 8 pixels wider than its column width: 10 + 8 = 18 with no text.
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 18);
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 18);
    }

    void widthsOfTheWidestTexts()
    {
        SmartListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Expected widths are computed from the model's own font, so the test holds whichever font
        // the system supplies.
        const QFontMetrics metrics(model.GetFont());
        // Each adder reaches the measuring override, the fills included.
        model.kivAddPair(QStringLiteral("WWWW"), QStringLiteral("i"));
        model.kivAddKey(QStringLiteral("i"));
        model.kivAppendPair(QStringLiteral("ii"), QStringLiteral("Wide value WWW"), 0);
        ListaContCampo records;
        QCOMPARE(model.KeyColumnWidth(), metrics.horizontalAdvance(QStringLiteral("WWWW")) + 10);
        QCOMPARE(model.ValueColumnWidth(),
                 metrics.horizontalAdvance(QStringLiteral("Wide value WWW")) + 10);
        const QSize keyHint = model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize();
        QCOMPARE(keyHint, QSize(metrics.horizontalAdvance(QStringLiteral("WWWW")) + 18,
                                metrics.height() + 2));
        // There is no section 7; the model answers with the value column's width.
        QCOMPARE(model.headerData(7, Qt::Horizontal, Qt::SizeHintRole).toSize().width(),
                 metrics.horizontalAdvance(QStringLiteral("Wide value WWW")) + 18);
        // Three rows: the row header fits the text "3".
        QCOMPARE(model.headerData(0, Qt::Vertical, Qt::SizeHintRole).toSize(),
                 QSize(metrics.horizontalAdvance(QStringLiteral("3")) + 18, model.RowHeight()));
        QCOMPARE(model.data(model.index(0, 0), Qt::FontRole).value<QFont>(), model.GetFont());
        QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("WWWW"));

        records.Append(ListRecord(QStringLiteral("WWWWWWWW"), QStringLiteral("x"), false));
        model.kivFillListaCc(records, nullptr);
        QCOMPARE(model.KeyColumnWidth(),
                 metrics.horizontalAdvance(QStringLiteral("WWWWWWWW")) + 10);
        // "x" is narrower than the earlier "Wide value WWW": the fill dropped the old maximum
        // instead of only raising it.
        QCOMPARE(model.ValueColumnWidth(), metrics.horizontalAdvance(QStringLiteral("x")) + 10);
    }

    // The wide key added first must leave no trace: after the copy both widths come from the
    // source's one pair.
    void setPairsMeasuresFromScratch()
    {
        SmartListModel model;
        const QFontMetrics metrics(model.GetFont());
        model.kivAddPair(QStringLiteral("A much wider key than any other"), QStringLiteral("v"));
        KivPairModel source;
        source.kivAddPair(QStringLiteral("ab"), QStringLiteral("Value"));
        model.kivSetPairs(source);
        QCOMPARE(model.KeyColumnWidth(), metrics.horizontalAdvance(QStringLiteral("ab")) + 10);
        QCOMPARE(model.ValueColumnWidth(), metrics.horizontalAdvance(QStringLiteral("Value")) + 10);
    }

    // A list of every description of a large book measures the texts it shows, not every
    // one: the leading rows when a width is asked for, and a row when a view reads it.
    void widthsOfTheRowsShown()
    {
        SmartListModel model;
        const QFontMetrics metrics(model.GetFont());
        KivPairModel source;
        QVector<KivPairModel::Coppia> pairs;
        for (int i = 0; i < 1000; ++i)
            pairs.append({QStringLiteral("k"), QStringLiteral("v"), 0});
        // Two wider rows, one on either side of the measuring limit. The texts in row 900 are the
        // widest, so it shows at once whether they were counted.
        pairs[10] = {QStringLiteral("kkk"), QStringLiteral("vvv"), 0};
        pairs[900] = {QStringLiteral("WWWWWWWW"), QStringLiteral("Wide value WWWW"), 0};
        source.kivAppendPairs(pairs);
        model.kivSetPairs(source);
        QCOMPARE(model.rowCount(), 1000);
        // Row 10 is among the leading rows, row 900 is not.
        QVERIFY(10 < SmartListModel::MeasuredRows && 900 >= SmartListModel::MeasuredRows);
        QCOMPARE(model.KeyColumnWidth(), metrics.horizontalAdvance(QStringLiteral("kkk")) + 10);
        QCOMPARE(model.ValueColumnWidth(), metrics.horizontalAdvance(QStringLiteral("vvv")) + 10);
        // Shown (read for display): measured.
        QCOMPARE(model.data(model.index(900, 0)).toString(), QStringLiteral("WWWWWWWW"));
        QCOMPARE(model.KeyColumnWidth(),
                 metrics.horizontalAdvance(QStringLiteral("WWWWWWWW")) + 10);
        QCOMPARE(model.ValueColumnWidth(),
                 metrics.horizontalAdvance(QStringLiteral("Wide value WWWW")) + 10);
        // Sorted, the wide row leads and is measured with the first rows; the old widths go.
        model.SortByKey();
        // As written, 'W' (87) comes before 'k' (107), so the pair moves from row 900 to row 0.
        QCOMPARE(model.kivGetKey(0), QStringLiteral("WWWWWWWW"));
        QCOMPARE(model.KeyColumnWidth(),
                 metrics.horizontalAdvance(QStringLiteral("WWWWWWWW")) + 10);
        // Removed, nothing of it is left in the widths: the leading rows are all "k" now
        // (sorted as written, "kkk" comes last).
        model.kivRemovePair(0);
        // After the removal 999 rows are left, so 998 is the last. kivGetKey does not count as
        // showing a row; otherwise the width below would be that of "kkk".
        QCOMPARE(model.kivGetKey(998), QStringLiteral("kkk"));
        QCOMPARE(model.KeyColumnWidth(), metrics.horizontalAdvance(QStringLiteral("k")) + 10);
        // Appended pairs enter the widths when they are among the leading rows.
        model.kivClear();
        model.kivAppendPairs({{QStringLiteral("ab"), QStringLiteral("Value"), 0}});
        QCOMPARE(model.KeyColumnWidth(), metrics.horizontalAdvance(QStringLiteral("ab")) + 10);
        QCOMPARE(model.ValueColumnWidth(), metrics.horizontalAdvance(QStringLiteral("Value")) + 10);
    }

    void zoomScalesTheFont()
    {
        // Zoom is a percentage applied when a font is set: 10 points at 150 give 15.
        m_settings->Zoom = 150;
        SmartListModel model;
        QFont font(QStringLiteral("Sans"));
        font.setPointSize(10);
        model.SetFont(font);
        QCOMPARE(model.GetFont().pointSize(), 15);

        m_settings->Zoom = 100;
        // The caller's font is passed again unscaled. The model starts from it and not from its
        // earlier 15 points, so 100 gives 10.
        model.SetFont(font);
        QCOMPARE(model.GetFont().pointSize(), 10);

        // Without a widget parent the list takes the application font, zoomed.
        m_settings->Zoom = 200;
        QFont application = QGuiApplication::font();
        application.setPointSize(11);
        // The application font stays changed for the rest of the run; the row height test that
        // follows sets fonts of its own.
        QGuiApplication::setFont(application);
        QObject owner;
        // The parent is a plain QObject, so there is no widget font to take, and 11 points at 200
        // give 22. Declared after its owner, the model is destroyed first and leaves the owner's
        // list of children, so it is not deleted twice.
        SmartListModel owned(&owner);
        QCOMPARE(owned.GetFont().pointSize(), 22);
    }

    void rowHeightFromPointsOrPixels()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY2(screen, "the offscreen platform provides a screen");
        // The expected height follows the screen's own resolution, so the test does not need a
        // screen of 96 dpi.
        const int dpi = qRound(screen->logicalDotsPerInchY());

        SmartListModel model;
        QFont points(QStringLiteral("Sans"));
        points.setPointSize(12);
        model.SetFont(points);
        // At 96 dpi: 96 * 12 / 72 = 16 pixels, 1.5 * 16 = 24, plus 2.
        QCOMPARE(model.RowHeight(), int(1.5 * int(dpi * 12 / 72)) + 2);
        if (dpi == 96)
            QCOMPARE(model.RowHeight(), 26);

        // 11 pixels: 1.5 * 11 = 16.5, truncated to 16, plus 2.
        QFont pixels(QStringLiteral("Sans"));
        // A font set in pixels reports a point size of -1, so the height has to come from the
        // pixel size, without the screen's dpi.
        pixels.setPixelSize(11);
        model.SetFont(pixels);
        QCOMPARE(model.RowHeight(), 18);
    }

private:
    // Owned here and only lent out by init; it must outlive the models that a test creates.
    std::unique_ptr<ImpostazioniBase> m_settings;
};

int main(int argc, char **argv)
{
    // Must exist before the tests run, because fonts, their metrics and the primary screen need a
    // GUI application. One application serves all four classes.
    QGuiApplication app(argc, argv);
    KIV_TEST_INIT();
    return kivtest::RunTestClasses<PairLookupTest, PairSortTest, PairEditTest, SmartListModelTest>(
        argc, argv);
}

#include "tst_kivpairmodel_ops.moc"
