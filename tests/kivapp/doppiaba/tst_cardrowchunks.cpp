// The per-row storage of the cards' index, made a few rows at a time: rows never written read
// blank, rows written keep their values when rows before them are removed or inserted, and
// threads writing rows of the same chunks at once lose none of them.
#include "cardrowchunks.h"

#include "kivtest.h"

#include <QMap>
#include <QTest>

#include <thread>
#include <vector>

namespace {

using Chunks = CardRowChunks<QString, 32>;
// Where each written row is afterwards (its old number -> its new one); -1 gone.
using Moves = QMap<int, int>;

QString Value(int row)
{
    return QStringLiteral("r%1").arg(row);
}

} // namespace

class TestCardRowChunks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KIV_TEST_INIT(); }
    void blankUntilWritten();
    void writtenRowsMoveAlong_data();
    void writtenRowsMoveAlong();
    void threadsWritingOneChunk();
    void largeStorageInOneRegion();
};

void TestCardRowChunks::blankUntilWritten()
{
    Chunks rows;
    rows.Reset(100);
    QCOMPARE(rows.size(), 100);
    QCOMPARE(rows.ChunksMade(), 0);
    rows.Write(33) = Value(33);
    rows.Write(34) = Value(34);
    // Rows 33 and 34 both in chunk 33 / 32 = 1.
    QCOMPARE(rows.ChunksMade(), 1);
    QCOMPARE(rows.at(33), Value(33));
    QCOMPARE(rows.at(34), Value(34));
    QVERIFY(rows.at(32).isEmpty());
    QVERIFY(rows.at(0).isEmpty());
    QVERIFY(rows.at(99).isEmpty());
    rows.Reset(10);
    QCOMPARE(rows.size(), 10);
    QCOMPARE(rows.ChunksMade(), 0);
    QVERIFY(rows.at(3).isEmpty());
}

void TestCardRowChunks::writtenRowsMoveAlong_data()
{
    QTest::addColumn<QVector<int>>("written");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("size");
    QTest::addColumn<Moves>("moves");

    // 100 rows, 5 from row 10 removed: 95; row 1 stays, 40 - 5 = 35, 99 - 5 = 94.
    QTest::newRow("removed") << QVector<int>{1, 40, 99} << 10 << 5 << 0 << 95
                             << Moves{{1, 1}, {40, 35}, {99, 94}};
    // 2 inserted at row 31, at the end of the first chunk: 31 + 2 = 33, 32 + 2 = 34,
    // 63 + 2 = 65; rows 31 and 32 are the new blank ones.
    QTest::newRow("inserted at a chunk's end") << QVector<int>{0, 31, 32, 63} << 31 << 0 << 2
                                               << 102
                                               << Moves{{0, 0}, {31, 33}, {32, 34},
                                                                 {63, 65}};
    // Rows 30 to 33 (across two chunks) replaced by one: 30 and 33 go, 70 - 3 = 67.
    QTest::newRow("replaced across chunks")
        << QVector<int>{5, 30, 33, 70} << 30 << 4 << 1 << 97
        << Moves{{5, 5}, {30, -1}, {33, -1}, {70, 67}};
    QTest::newRow("nothing written") << QVector<int>{} << 0 << 0 << 3 << 103 << Moves{};
    // The last rows removed.
    QTest::newRow("tail removed") << QVector<int>{64, 96, 99} << 96 << 4 << 0 << 96
                                  << Moves{{64, 64}, {96, -1}, {99, -1}};
}

void TestCardRowChunks::writtenRowsMoveAlong()
{
    QFETCH(QVector<int>, written);
    QFETCH(int, at);
    QFETCH(int, removed);
    QFETCH(int, added);
    QFETCH(int, size);
    QFETCH(Moves, moves);
    Chunks rows;
    rows.Reset(100);
    for (int row : written)
        rows.Write(row) = Value(row);
    rows.Replace(at, removed, added);
    QCOMPARE(rows.size(), size);
    QMap<int, QString> expected;
    for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
        if (it.value() >= 0)
            expected.insert(it.value(), Value(it.key()));
    }
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rows.at(row), expected.value(row));
}

void TestCardRowChunks::threadsWritingOneChunk()
{
    // 4 threads, each writing every 4th row of 1,000: rows of the same chunk at once.
    constexpr int Count = 1000;
    constexpr int Threads = 4;
    Chunks rows;
    rows.Reset(Count);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&rows, t] {
            for (int row = t; row < Count; row += Threads)
                rows.Write(row) = Value(row);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int row = 0; row < Count; ++row)
        QCOMPARE(rows.at(row), Value(row));
    // 1,000 / 32 = 31.25: 32 chunks, one each.
    QCOMPARE(rows.ChunksMade(), 32);
}

void TestCardRowChunks::largeStorageInOneRegion()
{
    // 300,000 rows: 9,375 chunks of 32 texts (256 bytes each), 2.4 MB, past the 2 MB from
    // which the chunks take their places in one region. 4 threads write every 4th of the
    // rows 0-999 and of every 97th row beyond: chunks made at once by two threads, and
    // chunks far apart.
    constexpr int Count = 300000;
    constexpr int Threads = 4;
    Chunks rows;
    rows.Reset(Count);
#if defined(Q_OS_LINUX)
    QVERIFY(rows.InOneRegion());
#endif
    std::vector<int> written;
    for (int row = 0; row < 1000; ++row)
        written.push_back(row);
    for (int row = 1000; row < Count; row += 97)
        written.push_back(row);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&rows, &written, t] {
            for (std::size_t k = std::size_t(t); k < written.size(); k += Threads)
                rows.Write(written[k]) = Value(written[k]);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // Rows 0-999 make chunks 0-31 (999 / 32 = 31). The rows 1000 + 97 k below 300,000 are
    // 3,083 (299,000 / 97 = 3,082.5, k from 0); being more than 32 apart each makes a chunk
    // of its own, but row 1000 falls in chunk 31 (1000 / 32 = 31.25): 32 + 3,083 - 1.
    QCOMPARE(rows.ChunksMade(), 3114);
    for (const int row : written)
        QCOMPARE(rows.at(row), Value(row));
    QVERIFY(rows.at(1001).isEmpty());
    // 299,999 - 1,000 = 298,999 is no multiple of 97.
    QVERIFY(rows.at(Count - 1).isEmpty());
    // 10 rows removed at 500: every written row after them moves 10 back, in a new region.
    rows.Replace(500, 10, 0);
    QCOMPARE(rows.size(), Count - 10);
    for (const int row : written) {
        if (row >= 500 && row < 510)
            continue;
        QCOMPARE(rows.at(row < 500 ? row : row - 10), Value(row));
    }
    rows.Reset(Count);
    QCOMPARE(rows.ChunksMade(), 0);
    QVERIFY(rows.at(0).isEmpty());
}

QTEST_MAIN(TestCardRowChunks)
#include "tst_cardrowchunks.moc"
