/*
 * Checks the RSS reader by handing it documents built in memory and comparing what comes back, so
 * the feeds need neither network nor disk. Feed and Items build well-formed documents; refused,
 * cut and oversized bodies are written out or derived from them. A test parses through
 * Rss2File::FromBytes, goes from the file to its channel to the items, and reads texts and dates
 * there. Date parsing and the plain-text conversion are called directly, one table row per case.
 * The class has no data members, so the tests do not depend on their order.
 */
#include "kivtest.h"
#include "rss2file.h"

#include <QDate>
#include <QTime>
#include <QtTest>

namespace {

// The content goes in as it stands, so a caller must escape it or wrap it in CDATA itself.
QByteArray Feed(const QByteArray &channelContent)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
           + channelContent + "</channel></rss>";
}

// Items are numbered from 1, so the last title carries the count: Items(1000) ends with "Item
// 1000". A count of 0 leaves a channel with a title and no item.
QByteArray Items(int count)
{
    QByteArray content = "<title>Feed</title>";
    for (int i = 1; i <= count; ++i)
        content += "<item><title>Item " + QByteArray::number(i) + "</title><link>http://h/"
                   + QByteArray::number(i) + "</link><guid>g" + QByteArray::number(i)
                   + "</guid></item>";
    return Feed(content);
}

} // namespace

// The RSS 2.0 reader: documents, items, dates and the plain text of an item's HTML, on good
// feeds and on whatever else a server may send.
class TestRss2File : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // QtTest runs the function with the _data suffix first and then calls the test once for each
    // row. Columns are fetched by name, so both functions must agree on name and type.
    void rfc822Dates_data();
    void rfc822Dates();
    void itemsInDocumentOrder();
    void itemTexts();
    void pubDateOfItems();
    void notRss_data();
    void notRss();
    void documentCutAnywhere();
    void largeAndOddFeeds();
    void boundsOfAFeed_data();
    void boundsOfAFeed();
    void plainText_data();
    void plainText();
};

void TestRss2File::initTestCase()
{
    KIV_TEST_INIT();
}

// QDate() or QTime() in a row means that this part must come back invalid. The two parts are
// judged apart: one may fail while the other is still read.
void TestRss2File::rfc822Dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");

    // A zone moves the time to universal time and never the day.
    QTest::newRow("weekday, zone -0200: 11 + 2 = 13")
        << "Tue, 3 Aug 2007 11:32:54 -0200" << QDate(2007, 8, 3) << QTime(13, 32, 54);
    QTest::newRow("no weekday, zone +0200: 3 - 2 = 1")
        << "21 Dec 2007 03:04:00 +0200" << QDate(2007, 12, 21) << QTime(1, 4, 0);
    QTest::newRow("GMT") << "Sat, 07 Sep 2002 00:00:01 GMT" << QDate(2002, 9, 7)
                         << QTime(0, 0, 1);
    // EST lies five hours behind universal time. The sum is not carried over into 3 June; hour 28
    // simply makes no valid QTime.
    QTest::newRow("EST pushes 23 + 5 = 28: invalid time, day kept")
        << "Mon, 02 Jun 2014 23:30:00 EST" << QDate(2014, 6, 2) << QTime();
    // A time without seconds is not taken in part: 00:00 plus the five hours of CDT gives 05:00,
    // not 14:30.
    QTest::newRow("no seconds reads as midnight, CDT + 5")
        << "Mon, 02 Jun 2014 09:30 CDT" << QDate(2014, 6, 2) << QTime(5, 0, 0);
    QTest::newRow("full month name: month 0")
        << "Mon, 02 June 2014 09:30:00 GMT" << QDate() << QTime(9, 30, 0);
    QTest::newRow("+0100 before 01:00: hour -1 is invalid")
        << "Mon, 02 Jun 2014 00:30:00 +0100" << QDate(2014, 6, 2) << QTime();
    // An unknown zone counts as no shift, so 10:00 stays 10:00.
    QTest::newRow("military zone letter is not known")
        << "Mon, 02 Jun 2014 10:00:00 Z" << QDate(2014, 6, 2) << QTime(10, 0, 0);
    // April has 30 days, so the day is refused by the calendar although each field is a proper
    // number or name.
    QTest::newRow("31 April") << "Thu, 31 Apr 2009 10:00:00 GMT" << QDate() << QTime(10, 0, 0);
    // With nothing readable in the text, the time falls back to midnight, which is a valid QTime,
    // while the date falls back to an invalid one.
    QTest::newRow("empty") << "" << QDate() << QTime(0, 0, 0);
    QTest::newRow("weekday only") << "Tue," << QDate() << QTime(0, 0, 0);
    QTest::newRow("nonsense in every field")
        << "99 Foo 2007 aa:bb:cc +ZZZZ" << QDate() << QTime(0, 0, 0);
    QTest::newRow("sign and digit") << "+9" << QDate() << QTime(0, 0, 0);
    QTest::newRow("a word of 10000 characters") << QString(10000, QLatin1Char('x')) << QDate()
                                                << QTime(0, 0, 0);
    // The year has 14 digits and fits no int. The date is lost, but the fields after it must still
    // be found.
    QTest::newRow("a year beyond int") << "Tue, 3 Aug 99999999999999 11:32:54 GMT" << QDate()
                                       << QTime(11, 32, 54);
}

void TestRss2File::rfc822Dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    // Both variables start with valid values that no row expects, so a parser that left them
    // untouched would fail the comparison.
    QDate readDate(1999, 1, 1);
    QTime readTime(12, 0, 0);
    // The return value is true even for empty or senseless text. Whether something was read shows
    // in the validity of the two results.
    QVERIFY(Rss2Item::parseRfc822Date(text, readDate, readTime));
    QCOMPARE(readDate.isValid(), date.isValid());
    // The value is compared just for a valid date, so a row need not say which invalid date it
    // means.
    if (date.isValid())
        QCOMPARE(readDate, date);
    QCOMPARE(readTime.isValid(), time.isValid());
    if (time.isValid())
        QCOMPARE(readTime, time);
}

// The link element between the two items checks that items are collected across other children of
// the channel, and that the channel's own title is not mistaken for an item.
void TestRss2File::itemsInDocumentOrder()
{
    const Rss2File file = Rss2File::FromBytes(Feed(
        "<title>T</title><item><title>first</title></item><link>http://h/</link>"
        "<item><title>second</title></item>"));
    QVERIFY(file.isValid());
    const QList<Rss2Item> items = file.channel().items();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).title(), QStringLiteral("first"));
    QCOMPARE(items.at(1).title(), QStringLiteral("second"));
    // The wrappers share the document: they outlive the file they came from.
    const Rss2Item kept = items.at(1);
    QCOMPARE(kept.title(), QStringLiteral("second"));
}

void TestRss2File::itemTexts()
{
    const Rss2File file = Rss2File::FromBytes(Feed(
        "<item><description><![CDATA[<p>Hello <b>world</b></p>]]></description>"
        "<link> http://h/a </link><guid>a.js</guid><guid>second.js</guid></item>"));
    // value(0) gives a default item when the list is empty, so a failed parse shows as a wrong
    // text below instead of an assertion inside QList.
    const Rss2Item item = file.channel().items().value(0);
    // The item has no title element. A missing text reads as an empty string, not as an error.
    QCOMPARE(item.title(), QString());
    QCOMPARE(item.description(), QStringLiteral("<p>Hello <b>world</b></p>"));
    // Neither trimmed nor unescaped further; the first of two elements counts.
    QCOMPARE(item.link(), QStringLiteral(" http://h/a "));
    QCOMPARE(item.guid(), QStringLiteral("a.js"));
    // A default-constructed item stands for "no item": its readers must answer with empty values
    // and not reach into a document.
    const Rss2Item none;
    QVERIFY(none.isNull());
    QCOMPARE(none.title(), QString());
    QVERIFY(none.pubDate().isNull());
    QVERIFY(none.pubTime().isNull());
}

void TestRss2File::pubDateOfItems()
{
    const Rss2File file = Rss2File::FromBytes(
        Feed("<item><pubDate>Sat, 07 Sep 2002 08:00:01 GMT</pubDate></item>"
             "<item><pubDate></pubDate></item><item><title>none</title></item>"));
    const QList<Rss2Item> items = file.channel().items();
    QCOMPARE(items.size(), 3);
    // The zone is GMT, so date and time come through unshifted.
    QCOMPARE(items.at(0).pubDate(), QDate(2002, 9, 7));
    QCOMPARE(items.at(0).pubTime(), QTime(8, 0, 1));
    // An empty date is read (invalid day, midnight); a missing one is not read at all.
    QVERIFY(!items.at(1).pubDate().isValid());
    // The time is what tells the two cases apart: both dates are invalid, but an empty element
    // gives a valid midnight and a missing one a null time.
    QCOMPARE(items.at(1).pubTime(), QTime(0, 0, 0));
    QVERIFY(items.at(2).pubDate().isNull());
    QVERIFY(items.at(2).pubTime().isNull());
}

void TestRss2File::notRss_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("plain text") << QByteArray("7.1\n");
    QTest::newRow("html error page")
        << QByteArray("<html><body><h1>502 Bad Gateway</h1></body></html>");
    // XML names are case-sensitive, so this root is another element even though the rest is a
    // proper feed.
    QTest::newRow("root in capitals")
        << QByteArray("<RSS version=\"2.0\"><channel><item><title>x</title></item></channel></RSS>");
    QTest::newRow("Atom feed")
        << QByteArray("<?xml version=\"1.0\"?><feed xmlns=\"http://www.w3.org/2005/Atom\">"
                      "<title>A</title><entry><title>x</title></entry></feed>");
    // The item is closed by the channel's end tag, which is not well-formed XML.
    QTest::newRow("malformed") << QByteArray("<rss><channel><item></channel></rss>");
    QTest::newRow("two roots") << QByteArray("<rss></rss><rss></rss>");
    // Each level multiplies the text by ten: fully expanded it would take gigabytes.
    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY l0 \"lol\">\n";
    // Entity l1 refers ten times to l0, l2 ten times to l1, and so on. With 3 letters in l0, l9
    // stands for 3 x 10^9 characters.
    for (int i = 1; i <= 9; ++i) {
        bomb += "<!ENTITY l" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            bomb += "&l" + QByteArray::number(i - 1) + ';';
        bomb += "\">\n";
    }
    bomb += "]>\n<rss><channel><item><title>&l9;</title></item></channel></rss>";
    QTest::newRow("nested entities") << bomb;
    // 10 x 1024 x 1024 = 10485760 bytes are over the limit of 8388608 that boundsOfAFeed measures,
    // and they hold no markup either.
    QTest::newRow("10 MB of text") << QByteArray(10 * 1024 * 1024, 'a');
}

void TestRss2File::notRss()
{
    QFETCH(QByteArray, body);
    const Rss2File file = Rss2File::FromBytes(body);
    QVERIFY(!file.isValid());
    // A refused file can still be walked: it gives a null channel, and that channel gives an empty
    // list, so callers need no check at each step.
    QVERIFY(file.channel().isNull());
    QVERIFY(file.channel().items().isEmpty());
}

void TestRss2File::documentCutAnywhere()
{
    const QByteArray whole = Items(3);
    // The uncut document must be accepted first; otherwise the refusals in the loop would prove
    // nothing.
    QVERIFY(Rss2File::FromBytes(whole).isValid());
    // A transfer broken off at any point leaves the root open: never a document.
    for (int length = 0; length < whole.size(); length += 16)
        QVERIFY2(!Rss2File::FromBytes(whole.left(length)).isValid(),
                 qPrintable(QStringLiteral("cut at %1").arg(length)));
}

void TestRss2File::largeAndOddFeeds()
{
    const QList<Rss2Item> many = Rss2File::FromBytes(Items(1000)).channel().items();
    // Counting alone would miss items that were repeated or out of place, so the last title is
    // checked as well.
    QCOMPARE(many.size(), 1000);
    QCOMPARE(many.last().title(), QStringLiteral("Item 1000"));

    // Feeds written with the line ends of other systems are read; the texts keep them as they
    // came (the reader neither trims nor rewrites a text).
    QByteArray crlf = Feed("<item>\r\n<title>one\r\ntwo</title>\r\n</item>\r\n");
    const Rss2File windows = Rss2File::FromBytes(crlf);
    QVERIFY(windows.isValid());
    QCOMPARE(windows.channel().items().value(0).title(), QStringLiteral("one\r\ntwo"));
    QByteArray cr = crlf;
    // Replacing each pair leaves lone carriage returns, so the expected title changes from
    // "one\r\ntwo" to "one\rtwo". The single line feed that Feed puts after the XML declaration is
    // no pair and stays.
    cr.replace("\r\n", "\r");
    const Rss2File mac = Rss2File::FromBytes(cr);
    QVERIFY(mac.isValid());
    QCOMPARE(mac.channel().items().value(0).title(), QStringLiteral("one\rtwo"));
}

// "rss", "channel", then items each inside the one before: depth elements in all.
static QByteArray NestedFeed(int depth)
{
    // The rss and channel elements take two of the levels: a depth of 256 gives 254 items. The
    // depth must be at least 2.
    return "<rss><channel>" + QByteArray("<item>").repeated(depth - 2)
           + QByteArray("</item>").repeated(depth - 2) + "</channel></rss>";
}

void TestRss2File::boundsOfAFeed_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("reason");
    // The limit itself is still accepted; the row after it is one level over.
    QTest::newRow("256 levels") << NestedFeed(256) << int(kiv::InputCheck::Ok) << QString();
    // The 257th start tag, the 255th "<item>", ends at 5 + 9 + 255 x 6 = 1544.
    QTest::newRow("257 levels") << NestedFeed(257) << int(kiv::InputCheck::TooDeep)
                                << "Elements nested deeper than 256 levels (line 1, column 1544)";
    // The same position as for 257 levels shows that reading stops at the first element too deep,
    // however many follow.
    QTest::newRow("100,000 levels") << NestedFeed(100000) << int(kiv::InputCheck::TooDeep)
                                    << "Elements nested deeper than 256 levels (line 1, column 1544)";
    // 8 x 1024 x 1024 = 8388608 bytes, a valid feed padded with blanks to one byte more.
    QByteArray large = Items(3);
    // XML allows blanks after the root element, so the padding changes the size and nothing else.
    large += QByteArray(8 * 1024 * 1024 + 1 - large.size(), ' ');
    QTest::newRow("one byte over") << large << int(kiv::InputCheck::TooLarge)
                                   << "Larger than 8388608 bytes";
    // One byte less is exactly 8388608, which must still be read: the limit is inclusive.
    large.chop(1);
    QTest::newRow("largest") << large << int(kiv::InputCheck::Ok) << QString();
}

void TestRss2File::boundsOfAFeed()
{
    QFETCH(QByteArray, body);
    QFETCH(int, outcome);
    QFETCH(QString, reason);
    // Starting from a failure that no row expects makes sure that FromBytes sets the outcome
    // itself, Ok included.
    kiv::InputCheck check(kiv::InputCheck::ReadFailed);
    const Rss2File file = Rss2File::FromBytes(body, &check);
    QCOMPARE(int(check.GetOutcome()), outcome);
    QCOMPARE(check.GetReason(), reason);
    QCOMPARE(file.isValid(), outcome == int(kiv::InputCheck::Ok));
    // The check argument is optional and must not change the verdict.
    QCOMPARE(Rss2File::FromBytes(body).isValid(), file.isValid());
}

void TestRss2File::plainText_data()
{
    const QString link = QStringLiteral("http://h/a.b");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("plain");

    // An anchor that points to the item's own link is replaced whole, text included, by three
    // dots.
    QTest::newRow("own anchor") << QStringLiteral("Read <a href=\"%1\">more</a> now").arg(link)
                                << link << QStringLiteral("Read ... now");
    QTest::newRow("tags and a run of spaces")
        << QStringLiteral("<p>Hello   <b>world</b></p>") << link << QStringLiteral("Hello world");
    // Each anchor ends at its own "</a>": the text between two of them stays.
    QTest::newRow("two anchors")
        << QStringLiteral("See <a href=\"%1\">x</a> and <a href=\"%1\">y</a>.").arg(link) << link
        << QStringLiteral("See ... and ....");
    // The text of the anchor runs over a line end, which a pattern's point does not match by
    // default.
    QTest::newRow("anchor over two lines")
        << QStringLiteral("A <a href=\"%1\">x\ny</a> B").arg(link) << link
        << QStringLiteral("A ... B");
    // The point of the link is a point, not any character.
    QTest::newRow("other address with a point's place")
        << QStringLiteral("Go <a href=\"http://h/aXb\">there</a>") << link
        << QStringLiteral("Go there");
    // Brackets, the plus and the question mark have a meaning in patterns; the link must be
    // matched letter for letter.
    QTest::newRow("pattern characters in the link")
        << QStringLiteral("<a href=\"http://h/?q=(1)+[2]\">x</a>!")
        << QStringLiteral("http://h/?q=(1)+[2]") << QStringLiteral("...!");
    // Removing the tags leaves three spaces between a and b, and these become one, so spaces are
    // counted across the removed tags. Tab and line end are not part of a run and stay.
    QTest::newRow("leading spaces, spaces across tags, references stay")
        << QStringLiteral("   a <i> </i> b &amp;\tc\n") << link
        << QStringLiteral(" a b &amp;\tc\n");
    QTest::newRow("empty") << QString() << link << QString();
}

void TestRss2File::plainText()
{
    QFETCH(QString, text);
    QFETCH(QString, link);
    QFETCH(QString, plain);
    QCOMPARE(Rss2PlainText(text, link), plain);
}

// This main creates no GUI application, so the reader must work without one.
QTEST_GUILESS_MAIN(TestRss2File)
#include "tst_rss2file.moc"
