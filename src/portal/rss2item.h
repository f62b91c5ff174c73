#pragma once

#include <QDate>
#include <QDomElement>
#include <QString>
#include <QTime>

// One "item" of an RSS 2.0 channel: a shared handle on its element, so a copy shares the parsed
// document and keeps it alive. The texts are those of the first child element of each name,
// untrimmed and not unescaped further; a missing element reads as an empty text, a missing
// "pubDate" as a null date and time. Reads only. A default-constructed item is null.
class Rss2Item
{
public:
    Rss2Item() = default;
    explicit Rss2Item(const QDomElement &item) : m_item(item) {}
    virtual ~Rss2Item() = default;
    Rss2Item(const Rss2Item &) = default;
    Rss2Item &operator=(const Rss2Item &) = default;

    [[nodiscard]] bool isNull() const { return m_item.isNull(); }
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString link() const;
    [[nodiscard]] QString guid() const;
    // The day of "pubDate" as written (a zone never moves it to another day); invalid for a
    // text that is no RFC 822 date.
    [[nodiscard]] QDate pubDate() const;
    // The time of "pubDate" in universal time; invalid when the zone moves it off the day.
    [[nodiscard]] QTime pubTime() const;

    // Reads an RFC 822 date-time ("Tue, 3 Aug 2007 11:32:54 -0200"). Unreadable parts read as
    // zero, so the result may be an invalid date or time, never anything else. Always true.
    static bool parseRfc822Date(const QString &text, QDate &date, QTime &time);

private:
    [[nodiscard]] QString childText(const QString &name) const;

    QDomElement m_item;
};

// The plain text of an item's HTML title or description: the anchors to the item's own link
// become "...", tags go, runs of spaces become one. Character references stay as written.
[[nodiscard]] QString Rss2PlainText(const QString &text, const QString &link);
