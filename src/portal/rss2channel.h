#pragma once

#include "rss2item.h"

#include <QDomElement>
#include <QList>

// The "channel" element of an RSS 2.0 document, a shared handle like Rss2Item; null when the
// document has none. Reads only.
class Rss2Channel
{
public:
    Rss2Channel() = default;
    explicit Rss2Channel(const QDomElement &channel) : m_channel(channel) {}
    virtual ~Rss2Channel() = default;
    Rss2Channel(const Rss2Channel &) = default;
    Rss2Channel &operator=(const Rss2Channel &) = default;

    [[nodiscard]] bool isNull() const { return m_channel.isNull(); }
    // Every child "item" in document order; other children are skipped.
    [[nodiscard]] QList<Rss2Item> items() const;

private:
    QDomElement m_channel;
};
