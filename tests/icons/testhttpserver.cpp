/*
 * Serves canned replies over local sockets, driven wholly by signals, so a test must let its event
 * loop run for anything to happen. Each connection collects bytes until the headers are complete;
 * the request is then counted, looked up by its path and answered, cut off, or parked until
 * release(). Closing the server stops new connections only; sockets already accepted live on.
 */
#include "testhttpserver.h"

#include <QHostAddress>

TestHttpServer::TestHttpServer(int maximumRequests, int lifetimeMs, QObject *parent)
    : QObject(parent)
    , m_maximumRequests(maximumRequests)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TestHttpServer::handleConnection);
    // Without a port argument the system picks a free one, which url() reads back while the server
    // listens.
    m_server.listen(QHostAddress::LocalHost);
    m_lifetime.setSingleShot(true);
    connect(&m_lifetime, &QTimer::timeout, &m_server, &QTcpServer::close);
    m_lifetime.start(lifetimeMs);
}

TestHttpServer::~TestHttpServer()
{
    m_server.close();
}

bool TestHttpServer::isListening() const
{
    return m_server.isListening();
}

QUrl TestHttpServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void TestHttpServer::setResponse(const QString &path, const Response &response)
{
    m_responses.insert(path, response);
}

void TestHttpServer::release(const QString &path)
{
    // Taking the list out first means a second release() finds nobody to answer twice. The stored
    // response stays held, so later requests wait again.
    const QList<QPointer<QTcpSocket>> waiting = m_waiting.take(path);
    Response response = m_responses.value(path);
    response.held = false;
    for (const QPointer<QTcpSocket> &socket : waiting) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) {
            answer(socket, response);
        }
    }
}

int TestHttpServer::requestCount(const QString &path) const
{
    return m_requests.value(path);
}

int TestHttpServer::totalRequests() const
{
    return m_totalRequests;
}

int TestHttpServer::abandoned(const QString &path) const
{
    return m_abandoned.value(path);
}

void TestHttpServer::handleConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            handleData(socket);
        });
        // The socket is its own receiver here, so this connection survives the disconnect in
        // answer().
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TestHttpServer::handleData(QTcpSocket *socket)
{
    // The request line and headers only: every request here is a GET without a body.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    // A request may arrive in pieces; the part read so far travels with its own socket.
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) {
        return;
    }
    socket->setProperty("request", QByteArray());
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    // "GET /a HTTP/1.1" splits into three parts, of which the second is the path.
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();

    // With a maximum of 100, request 101 still raises the total but not the count of its path.
    if (++m_totalRequests > m_maximumRequests) {
        m_server.close();
        socket->abort();
        return;
    }
    ++m_requests[path];
    const auto found = m_responses.constFind(path);
    if (found == m_responses.constEnd()) {
        answer(socket, Response{404, QByteArrayLiteral("not here"), {}, false});
        return;
    }
    if (found->held) {
        m_waiting[path].append(socket);
        connect(socket, &QTcpSocket::disconnected, this, [this, path] {
            ++m_abandoned[path];
        });
        return;
    }
    answer(socket, *found);
}

void TestHttpServer::answer(QTcpSocket *socket, const Response &response)
{
    // Answered: its going away is no longer news.
    disconnect(socket, &QTcpSocket::disconnected, this, nullptr);
    const QByteArray reason = response.status == 200 ? "OK" : response.status == 404 ? "Not Found" : "Found";
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason + "\r\n";
    reply += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    reply += "Connection: close\r\n";
    if (!response.location.isEmpty()) {
        reply += "Location: " + response.location + "\r\n";
    }
    reply += "\r\n" + response.body;
    socket->write(reply);
    // This waits until the reply is written, unlike abort().
    socket->disconnectFromHost();
}
