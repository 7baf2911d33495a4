#ifndef QUILLORA_TESTS_TESTHTTPSERVER_H
#define QUILLORA_TESTS_TESTHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

/**
 * A tiny HTTP server on 127.0.0.1 for the network cases of the tests: each path has a fixed
 * response, optionally held back until the test releases it. It is bounded: it answers at most
 * a number of requests and shuts itself down after a while, so that a client in a loop cannot
 * keep it (or the test) busy.
 */
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response {
        int status = 200;
        QByteArray body;
        QByteArray location; ///< a Location header, for redirects
        bool held = false; ///< answered only after release()
    };

    explicit TestHttpServer(int maximumRequests = 100, int lifetimeMs = 20000, QObject *parent = nullptr);
    ~TestHttpServer() override;

    bool isListening() const;
    QUrl url(const QString &path) const;
    void setResponse(const QString &path, const Response &response);

    /// Sends the held responses of @p path to the clients still waiting.
    void release(const QString &path);

    int requestCount(const QString &path) const;
    int totalRequests() const;
    /// Clients of @p path that went away before they had their answer.
    int abandoned(const QString &path) const;

private:
    void handleConnection();
    void handleData(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Response &response);

    QTcpServer m_server;
    QTimer m_lifetime;
    int m_maximumRequests;
    int m_totalRequests = 0;
    QHash<QString, Response> m_responses;
    QHash<QString, int> m_requests;
    QHash<QString, int> m_abandoned;
    QHash<QString, QList<QPointer<QTcpSocket>>> m_waiting;
};

#endif
