// Page contents compressed on worker threads: each comes back on the thread that handed it
// over, in the order handed over, as the zlib stream of level 6 that the file held when the
// pages were compressed one after the other; only a few wait at a time, however many pages
// are handed over faster than the workers compress them.
#include "kivtest.h"

#include "pagecompressor.h"

#include <QRandomGenerator>

#include <thread>

using namespace Report;

namespace {

// A page's drawing: some lines of text operators with numbers that vary, like a table page.
QByteArray PageContent(int page, int lines)
{
    QByteArray content;
    content.reserve(lines * 64);
    QRandomGenerator generator(quint32(page) + 1);
    for (int i = 0; i < lines; ++i) {
        content += "BT /F1 8 Tf " + QByteArray::number(generator.bounded(1000)) + ' ' +
                   QByteArray::number(generator.bounded(842)) + " Td <" +
                   QByteArray::number(generator.generate64(), 16) + "> Tj ET\n";
    }
    return content;
}

// The raw bytes of a zlib stream without the length qUncompress wants before it.
QByteArray Inflate(const QByteArray &stream, int size)
{
    QByteArray prefixed(4, '\0');
    prefixed[0] = char((size >> 24) & 0xff);
    prefixed[1] = char((size >> 16) & 0xff);
    prefixed[2] = char((size >> 8) & 0xff);
    prefixed[3] = char(size & 0xff);
    return qUncompress(prefixed + stream);
}

} // namespace

class PageCompressorTest : public QObject
{
    Q_OBJECT

private slots:
    void deliveredInOrderOnTheSubmittingThread_data()
    {
        QTest::addColumn<int>("workers");
        QTest::newRow("on the calling thread") << 0;
        QTest::newRow("one worker") << 1;
        QTest::newRow("three workers") << 3;
    }
    void deliveredInOrderOnTheSubmittingThread()
    {
        QFETCH(int, workers);
        PageCompressor compressor(workers, 4);
        QCOMPARE(compressor.GetWorkers(), workers);
        struct Delivery
        {
            int page;
            QByteArray bytes;
            bool packed;
            std::thread::id thread;
        };
        std::vector<Delivery> deliveries;
        std::vector<QByteArray> contents;
        // Long pages before short ones, so that later pages are often done first.
        for (int page = 0; page < 40; ++page) {
            contents.push_back(PageContent(page, page % 5 == 0 ? 4000 : 20));
            compressor.Submit(
                contents.back(), [&deliveries, page](const QByteArray &bytes, bool packed) {
                    deliveries.push_back({page, bytes, packed, std::this_thread::get_id()});
                });
        }
        compressor.DeliverAll();
        QCOMPARE(compressor.GetWaiting(), 0);
        QCOMPARE(int(deliveries.size()), 40);
        for (int page = 0; page < 40; ++page) {
            const Delivery &delivery = deliveries[size_t(page)];
            QCOMPARE(delivery.page, page);
            QVERIFY(delivery.thread == std::this_thread::get_id());
            QVERIFY(delivery.packed);
            const QByteArray &raw = contents[size_t(page)];
            QCOMPARE(Inflate(delivery.bytes, raw.size()), raw);
            // The bytes a page held when it was compressed where it was painted: zlib at
            // level 6 of the whole content, without qCompress's length.
            QCOMPARE(delivery.bytes, qCompress(raw, 6).mid(4));
        }
    }

    // Pages handed over much faster than they are compressed (a move of 1 MB each against
    // compressing it) still wait at most the bound: the long document's memory stays that
    // of a few pages.
    void atMostTheBoundWait()
    {
        std::vector<QByteArray> contents;
        for (int page = 0; page < 24; ++page)
            contents.push_back(PageContent(page, 30000));
        PageCompressor compressor(3, 4);
        int delivered = 0;
        for (int page = 0; page < 24; ++page) {
            compressor.Submit(std::move(contents[size_t(page)]),
                              [&delivered](const QByteArray &, bool) { ++delivered; });
            QVERIFY2(compressor.GetWaiting() <= 4, qPrintable(QString::number(page)));
        }
        QVERIFY(compressor.GetMostWaiting() <= 4);
        QVERIFY(compressor.GetMostWaiting() >= 1);
        compressor.DeliverAll();
        QCOMPARE(delivered, 24);
    }

    // A compressor that goes while its workers still compress delivers nothing more and
    // leaves no thread behind.
    void destroyedWhileCompressing()
    {
        int delivered = 0;
        {
            PageCompressor compressor(2, 8);
            for (int page = 0; page < 6; ++page)
                compressor.Submit(PageContent(page, 20000),
                                  [&delivered](const QByteArray &, bool) { ++delivered; });
            QVERIFY(compressor.GetWaiting() >= 1);
            delivered = 0;
        }
        QCOMPARE(delivered, 0);
    }
};

QTEST_GUILESS_MAIN(PageCompressorTest)
#include "tst_pagecompressor.moc"
