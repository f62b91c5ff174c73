/*
 * Collects a channel's items by stepping from sibling to sibling; a null channel gives an empty
 * list.
 */
#include "rss2channel.h"

QList<Rss2Item> Rss2Channel::items() const
{
    QList<Rss2Item> list;
    if (m_channel.isNull())
        return list;
    const QString name = QStringLiteral("item");
    for (QDomElement item = m_channel.firstChildElement(name); !item.isNull();
         item = item.nextSiblingElement(name))
        list.append(Rss2Item(item));
    return list;
}
