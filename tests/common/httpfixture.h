#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVector>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for the tests of the portal client: it answers GET requests
// per path with a scripted status, body, delay or silence, and records every request it saw
// (request line, path, decoded query items in order, headers). Nothing of a test reaches
// another host. Lives on the test's thread; answers through its event loop.
class HttpFixture final : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/plain; charset=utf-8";
        // Answered this long after the request arrived.
        int delayMs = 0;
        // Never answered; the connection stays open until the client gives up.
        bool hang = false;
        // Announces the whole body but closes the connection half-way through it.
        bool cutBody = false;
        // Sent as the Location header (for a redirect).
        QByteArray location;
    };

    struct Request
    {
        QByteArray line;
        QByteArray method;
        QString path;
        QList<QPair<QString, QString>> query;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;

        [[nodiscard]] QStringList QueryKeys() const;
        [[nodiscard]] QString QueryValue(const QString &key) const;
    };

    HttpFixture();
    ~HttpFixture() override;

    // Starts listening on a free port of 127.0.0.1.
    [[nodiscard]] bool Listen();
    [[nodiscard]] quint16 Port() const;
    // "http://127.0.0.1:<port>", the site root the program is pointed at.
    [[nodiscard]] QString Root() const;

    // The answer for a path (without query); a path without one answers 404.
    void Serve(const QString &path, const Answer &answer);
    void Serve(const QString &path, int status, const QByteArray &body);
    // Forgets the answers and the recorded requests.
    void Reset();

    [[nodiscard]] QVector<Request> Requests() const { return m_requests; }
    [[nodiscard]] int Count(const QString &path) const;

    // A port on 127.0.0.1 where nothing listens (a refused connection).
    [[nodiscard]] static quint16 ClosedPort();
    // Stops taking connections on the port (they are refused) and takes them again.
    void Pause();
    [[nodiscard]] bool Resume();

signals:
    void requestSeen();
    // An answer was written (or cut off) for a request.
    void answered();

private:
    void Read(QTcpSocket *socket);
    void Respond(QTcpSocket *socket, const Answer &answer);

    QTcpServer *m_server = nullptr;
    QHash<QString, Answer> m_answers;
    QVector<Request> m_requests;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    quint16 m_port = 0;
};

// Catches the addresses the program hands to the desktop's browser ("http" and "https") for
// its lifetime, so that no browser starts and a test sees what would have opened.
class UrlCatcher final : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Points the program at the fixture's site before anything reads the site root (it is read once
// per run); true when the root in use is the fixture's.
[[nodiscard]] bool UseFixtureAsSite(const HttpFixture &fixture);
