#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>


// One download of the add-on updater: the reply together with the file name its body is saved
// under; the reply's end is announced with the wrapper itself. Releases its reply when it goes.
// GUI thread only.
class NetworkReplyMapper : public QObject
{
    Q_OBJECT
public:
    // reply may be null (a download that was refused); it then never finishes.
    NetworkReplyMapper(QNetworkReply *reply, QObject *parent);
    ~NetworkReplyMapper() override;

    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    [[nodiscard]] QNetworkReply *reply() const { return m_reply; }
    // The reply's body; empty without a reply.
    [[nodiscard]] QByteArray readAll();

signals:
    void finished(NetworkReplyMapper *nwReplay);

public slots:
    void finished();

private:
    QString m_name;
    QPointer<QNetworkReply> m_reply;
};
