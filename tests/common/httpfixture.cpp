/*
 * Runs a scripted HTTP server inside the test's own event loop. Serve stores answers by path; a
 * new connection feeds Read, which collects bytes per socket until the header is complete, records
 * the request, looks up its answer and passes it to Respond at once, after a delay or not at all.
 * Each answer that is sent ends its connection, so a client connects anew for its next request.
 * Listen has to succeed before Root gives a usable address, and the event loop must run for
 * anything to be answered.
 */
#include "httpfixture.h"

#include "appicons.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

QByteArray Reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QStringList HttpFixture::Request::QueryKeys() const
{
    QStringList keys;
    for (const auto &item : query)
        keys.append(item.first);
    return keys;
}

QString HttpFixture::Request::QueryValue(const QString &key) const
{
    for (const auto &item : query) {
        if (item.first == key)
            return item.second;
    }
    return QString();
}

HttpFixture::HttpFixture() : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            // The unfinished buffer goes with its socket, so that no entry is left under a dead
            // pointer; deleteLater lets the socket finish emitting its signal first.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

HttpFixture::~HttpFixture() = default;

bool HttpFixture::Listen()
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    m_port = m_server->serverPort();
    return true;
}

void HttpFixture::Pause()
{
    // Only the listening ends: m_port is kept, so that Resume takes the same port and addresses
    // built from Root stay valid.
    m_server->close();
}

bool HttpFixture::Resume()
{
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, m_port);
}

quint16 HttpFixture::Port() const
{
    return m_port;
}

QString HttpFixture::Root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(Port());
}

void HttpFixture::Serve(const QString &path, const Answer &answer)
{
    m_answers.insert(path, answer);
}

void HttpFixture::Serve(const QString &path, int status, const QByteArray &body)
{
    Answer answer;
    answer.status = status;
    answer.body = body;
    Serve(path, answer);
}

void HttpFixture::Reset()
{
    m_answers.clear();
    m_requests.clear();
}

int HttpFixture::Count(const QString &path) const
{
    int count = 0;
    for (const Request &request : m_requests) {
        if (request.path == path)
            ++count;
    }
    return count;
}

quint16 HttpFixture::ClosedPort()
{
    // Listening on port 0 makes the system pick a free number, and closing gives it back. The
    // number is not reserved afterwards; 0 means that no port could be had.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void HttpFixture::Read(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    // A request can arrive in pieces. Until the blank line is there, its bytes wait in the buffer
    // for the next readyRead.
    if (end < 0)
        return;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    request.line = lines.value(0).trimmed();
    const QList<QByteArray> parts = request.line.split(' ');
    request.method = parts.value(0);
    const QUrl target = QUrl::fromEncoded(parts.value(1));
    request.path = target.path();
    request.query = QUrlQuery(target).queryItems(QUrl::FullyDecoded);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(),
                                   line.mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    Answer answer;
    answer.status = 404;
    answer.body = "not here";
    answer = m_answers.value(request.path, answer);
    // Emitted after the request is recorded, so a handler already finds it in Requests. The answer
    // is chosen by then: a handler that calls Serve changes later requests, not this one.
    emit requestSeen();
    if (answer.hang)
        return;
    if (answer.delayMs > 0) {
        // The client may leave during the delay and its socket be deleted; the guarded pointer is
        // then null and nothing is sent.
        QPointer<QTcpSocket> guarded(socket);
        QTimer::singleShot(answer.delayMs, this, [this, guarded, answer] {
            if (guarded)
                Respond(guarded, answer);
        });
        return;
    }
    Respond(socket, answer);
}

void HttpFixture::Respond(QTcpSocket *socket, const Answer &answer)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' '
                      + Reason(answer.status) + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    // The header above announces the full size, so a body of 10 bytes is announced as 10 and cut
    // after 5. The flush comes before abort because abort discards what is still waiting to be
    // written.
    if (answer.cutBody) {
        socket->write(answer.body.left(answer.body.size() / 2));
        socket->flush();
        socket->abort();
        emit answered();
        return;
    }
    socket->write(answer.body);
    // Unlike abort, this closes only once the pending bytes are written, so the body arrives
    // whole.
    socket->disconnectFromHost();
    emit answered();
}

UrlCatcher::UrlCatcher()
{
    // The handler is found by its name at run time, so "open" must remain a slot that takes a
    // QUrl.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

bool UseFixtureAsSite(const HttpFixture &fixture)
{
    // The fixture must be listening already, since its port is part of the root. The variable is
    // set before GetWebUrl is called, and the comparison shows whether it took effect.
    qputenv("KIVANO_SITE_ROOT", fixture.Root().toLatin1());
    return GetWebUrl(0) == fixture.Root();
}
