// Self-tests of the cell text format: which flags a format text sets, and what it makes of a
// file path, a short word and the empty text. One formatter is parsed again and again, so
// every option of the previous format must be cleared by the next parse.
#include "kivtest.h"

#include "textformat.h"

using Report::TextFormat;

namespace {

const QString kPath = QStringLiteral("C:/Documenti/test.pdf"); // 21 characters
const QString kWord = QStringLiteral("aaa");

} // namespace

#define CHECK_FLAGS(textFormatter, link, symbol)                                               \
    do {                                                                                       \
        checkFlags(textFormatter, link, symbol);                                               \
        if (QTest::currentTestFailed())                                                        \
            return;                                                                            \
    } while (false)

class TestTextFormat : public QObject
{
    Q_OBJECT

private:
    // Each flag is checked as itself or its negation, and a failure here ends the test
    // function that called it (CHECK_FLAGS), as any other failed check does.
    static void checkFlags(const TextFormat &textFormatter, bool link, bool symbol)
    {
        QVERIFY(textFormatter.IsValid());
        if (link)
            QVERIFY(textFormatter.IsLink());
        else
            QVERIFY(!textFormatter.IsLink());
        if (symbol)
            QVERIFY(textFormatter.ShowSymbol());
        else
            QVERIFY(!textFormatter.ShowSymbol());
    }

private slots:
    void testConstructor()
    {
        const TextFormat textFormatter;
        CHECK_FLAGS(textFormatter, false, false);
        QCOMPARE(textFormatter.Format(QStringLiteral("C:/test")), QStringLiteral("C:/test"));
    }

    void testConstructorQString()
    {
        const TextFormat textFormatter(QStringLiteral(":link:symbol:"));
        CHECK_FLAGS(textFormatter, true, true);
        QCOMPARE(textFormatter.Format(QStringLiteral("C:/test")), QStringLiteral(">>"));
    }

    void testFormatClip()
    {
        TextFormat textFormatter;
        QCOMPARE(textFormatter.Format(kPath), kPath);

        struct Row
        {
            QString format;
            bool checkFlags;
            QString path, word;
        };
        const Row rows[] = {
            {QStringLiteral(":6:"), true, QStringLiteral("C:/Doc"), kWord},
            {QStringLiteral(":6:"), true, QStringLiteral("C:/Doc"), kWord},
            {QStringLiteral(":-7:"), true, QStringLiteral("est.pdf"), kWord},
            {QStringLiteral(":-1:"), false, QStringLiteral("f"), QStringLiteral("a")},
        };
        for (const Row &row : rows) {
            textFormatter.Parse(row.format);
            QVERIFY(textFormatter.IsValid());
            if (row.checkFlags)
                CHECK_FLAGS(textFormatter, false, false);
            QCOMPARE(textFormatter.Format(kPath), row.path);
            QCOMPARE(textFormatter.Format(kWord), row.word);
            QCOMPARE(textFormatter.Format(QString()), QString());
        }
        // No count, or a count of 0, leaves the text whole.
        for (const QString &format : {QString(), QStringLiteral(":0:"), QStringLiteral("0")}) {
            textFormatter.Parse(format);
            QCOMPARE(textFormatter.Format(kPath), kPath);
        }
    }

    void testFormatEllipsis()
    {
        struct Row
        {
            QString format;
            bool link;
            QString path, word;
        };
        const Row rows[] = {
            // Count 6: three characters and the three of "...".
            {QStringLiteral(":6:ellipsis:"), false, QStringLiteral("C:/..."), kWord},
            // Count -7: "..." and the last four characters.
            {QStringLiteral(":-7:ellipsis:"), false, QStringLiteral("....pdf"), kWord},
            // A count not larger than the ellipsis leaves the ellipsis alone.
            {QStringLiteral(":1:ellipsis:"), false, QStringLiteral("..."), QStringLiteral("...")},
            // The file name "test.pdf" (8) cut to 7: four characters and "...".
            {QStringLiteral("::link:file:7:ellipsis:"), true, QStringLiteral("test..."), kWord},
        };
        TextFormat textFormatter;
        for (const Row &row : rows) {
            textFormatter.Parse(row.format);
            CHECK_FLAGS(textFormatter, row.link, false);
            QCOMPARE(textFormatter.Format(kPath), row.path);
            QCOMPARE(textFormatter.Format(kWord), row.word);
            QCOMPARE(textFormatter.Format(QString()), QString());
        }
    }

    void testFormatLink()
    {
        struct Row
        {
            QString format;
            bool symbol;
            QString result;
        };
        const Row rows[] = {
            {QStringLiteral(":link:"), false, kPath},
            {QStringLiteral(":link:symbol:"), true, QStringLiteral(">>")},
            {QStringLiteral(":link:file:"), false, QStringLiteral("test.pdf")},
            {QStringLiteral(":link:file:4:"), false, QStringLiteral("test")},
            {QStringLiteral(":link:file:-4:"), false, QStringLiteral(".pdf")},
        };
        TextFormat textFormatter;
        for (const Row &row : rows) {
            textFormatter.Parse(row.format);
            CHECK_FLAGS(textFormatter, true, row.symbol);
            QCOMPARE(textFormatter.Format(kPath), row.result);
        }
    }

    void testFormatFile()
    {
        struct Row
        {
            QString format;
            QString result;
        };
        const Row rows[] = {
            {QStringLiteral(":file:"), QStringLiteral("test.pdf")},
            {QStringLiteral(":file:3:"), QStringLiteral("tes")},
            {QStringLiteral(":file:-5:"), QStringLiteral("t.pdf")},
        };
        TextFormat textFormatter;
        for (const Row &row : rows) {
            textFormatter.Parse(row.format);
            CHECK_FLAGS(textFormatter, false, false);
            // Formatting leaves the format as it was.
            QCOMPARE(textFormatter.Format(kPath), row.result);
            QCOMPARE(textFormatter.Format(kPath), row.result);
        }
    }

    void testParseFormat()
    {
        TextFormat textFormatter;
        textFormatter.Parse(QStringLiteral(":link:symbol:"));
        CHECK_FLAGS(textFormatter, true, true);
        QCOMPARE(textFormatter.Format(QStringLiteral("C:/test")), QStringLiteral(">>"));
        textFormatter.Parse(QString());
        CHECK_FLAGS(textFormatter, false, false);
        QCOMPARE(textFormatter.Format(QStringLiteral("C:/test")), QStringLiteral("C:/test"));
    }
};

QTEST_GUILESS_MAIN(TestTextFormat)

#include "tst_testtextformat.moc"
