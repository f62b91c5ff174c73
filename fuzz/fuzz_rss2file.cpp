// Feeds and add-on lists come from the network: any bytes must load without a crash, and
// whatever loads must read through, dates and plain texts included.
#include "rss2file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const Rss2File file = Rss2File::FromBytes(bytes);
    (void)file.isValid();
    for (const Rss2Item &item : file.channel().items()) {
        (void)Rss2PlainText(item.title(), item.link());
        (void)Rss2PlainText(item.description(), item.link());
        (void)item.guid();
        (void)item.pubDate();
        (void)item.pubTime();
    }
    // The same bytes as a date text and as HTML.
    QDate date;
    QTime time;
    const QString text = QString::fromUtf8(bytes);
    (void)Rss2Item::parseRfc822Date(text, date, time);
    (void)Rss2PlainText(text, text.left(16));
    return 0;
}
