/*
 * Turns downloaded bytes into a handle on the root element and gives access to the channel only
 * when that root is "rss".
 */
#include "rss2file.h"

#include <QDomDocument>

bool Rss2File::isValid() const
{
    return !m_root.isNull() && m_root.tagName() == QLatin1String("rss");
}

Rss2Channel Rss2File::channel() const
{
    // A document that is not RSS has no channel to read, whatever it holds.
    if (!isValid())
        return Rss2Channel();
    return Rss2Channel(m_root.firstChildElement(QStringLiteral("channel")));
}

Rss2File Rss2File::FromBytes(const QByteArray &data, kiv::InputCheck *check)
{
    const kiv::InputCheck checked = kiv::CheckXml(data, MaxBytes);
    if (check)
        *check = checked;
    if (!checked.IsOk())
        return Rss2File();
    QDomDocument document(QStringLiteral("xmldata"));
    if (!document.setContent(data, false))
        return Rss2File();
    // The element shares the parsed document's data, so it stays usable after the local document
    // is gone.
    return Rss2File(document.documentElement());
}
