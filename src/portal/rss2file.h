#pragma once

#include "boundedinput.h"
#include "rss2channel.h"

#include <QByteArray>
#include <QDomElement>

// An RSS 2.0 document as the portal delivers its channels and add-on lists: a shared handle on
// the root element. Everything read from the network is checked with isValid() before it is
// read further; an invalid file reads as an empty channel. Reads only.
class Rss2File
{
public:
    Rss2File() = default;
    explicit Rss2File(const QDomElement &root) : m_root(root) {}
    virtual ~Rss2File() = default;
    Rss2File(const Rss2File &) = default;
    Rss2File &operator=(const Rss2File &) = default;

    // A root element named "rss" (exactly).
    [[nodiscard]] virtual bool isValid() const;
    [[nodiscard]] Rss2Channel channel() const;

    // The document parsed from downloaded bytes (document name "xmldata", no namespace
    // processing); not valid for anything that is not well-formed RSS. Bytes beyond
    // MaxBytes or nested deeper than kiv::MaxXmlDepth are not parsed at all (the DOM reads
    // and frees nested elements by recursion: a deep enough feed overflows the stack); check,
    // when given, tells why nothing was parsed.
    [[nodiscard]] static Rss2File FromBytes(const QByteArray &data,
                                            kiv::InputCheck *check = nullptr);
    // Larger than any channel or add-on list of the portal.
    static constexpr qint64 MaxBytes = 8 * 1024 * 1024;

private:
    QDomElement m_root;
};
