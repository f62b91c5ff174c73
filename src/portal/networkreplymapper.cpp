/*
 * Passes on the end of a reply together with the mapper that holds it.
 */
#include "networkreplymapper.h"

#include <QNetworkReply>

NetworkReplyMapper::NetworkReplyMapper(QNetworkReply *reply, QObject *parent)
    : QObject(parent), m_reply(reply)
{
    if (reply)
        connect(reply, &QNetworkReply::finished, this, qOverload<>(&NetworkReplyMapper::finished));
}

NetworkReplyMapper::~NetworkReplyMapper()
{
    // Deferred, because the mapper may be destroyed while the reply is still emitting its finished
    // signal.
    if (m_reply)
        m_reply->deleteLater();
}

QByteArray NetworkReplyMapper::readAll()
{
    return m_reply ? m_reply->readAll() : QByteArray();
}

void NetworkReplyMapper::finished()
{
    emit finished(this);
}
