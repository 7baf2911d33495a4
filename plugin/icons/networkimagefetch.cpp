#include "icons/networkimagefetch.h"

#include "icons/iconrules_p.h"
#include "loggingcategory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{
int transferTimeout()
{
    // Tests shorten the wait; nothing else should need to.
    const int shortened = qEnvironmentVariableIntValue("QUILLORA_ICON_TRANSFER_TIMEOUT_MS");
    return shortened > 0 ? shortened : IconRules::transferTimeoutMs;
}
} // namespace

NetworkImageFetch::NetworkImageFetch(QObject *parent)
    : QObject(parent)
{
}

NetworkImageFetch::~NetworkImageFetch()
{
    cancel();
}

void NetworkImageFetch::start(QNetworkAccessManager *manager, const QUrl &url)
{
    cancel();
    m_url = url;
    request(manager, url);
}

void NetworkImageFetch::cancel()
{
    if (m_reply) {
        // Its data is of no use any more, and its completion must not be reported.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_reply = nullptr;
    m_url.clear();
    m_redirects = 0;
}

bool NetworkImageFetch::isRunning() const
{
    return m_reply;
}

QUrl NetworkImageFetch::url() const
{
    return m_url;
}

void NetworkImageFetch::request(QNetworkAccessManager *manager, const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Redirects are followed here, so that a loop is noticed and bounded.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // A server that accepts the request and never answers would keep the icon loading for
    // good; a reply that times out ends like broken data, in the fallback.
    request.setTransferTimeout(transferTimeout());
    QNetworkReply *reply = manager->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        handleFinished(reply);
    });
}

void NetworkImageFetch::handleFinished(QNetworkReply *reply)
{
    if (!reply || reply != m_reply) {
        return;
    }
    reply->deleteLater();
    if (reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) {
        if (reply->error() != QNetworkReply::NoError) {
            return;
        }
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isEmpty()) {
            return;
        }
        const QUrl resolved = reply->url().resolved(target);
        m_reply = nullptr;
        // A redirect to itself, or a chain that goes on and on (A -> B -> A): no image is coming.
        if (resolved == reply->url() || ++m_redirects > IconRules::maximumRedirects) {
            Q_EMIT finished(QImage());
            return;
        }
        request(reply->manager(), resolved);
        return;
    }
    m_reply = nullptr;
    // A reply that timed out was closed: it has no data, and reading it would only warn.
    const QByteArray data = reply->isOpen() ? reply->readAll() : QByteArray();
    QImage image;
    image.loadFromData(data, IconRules::formatFromFileName(reply->url().fileName()).constData());
    if (image.isNull()) {
        qCWarning(QuilloraLog) << "received broken image" << reply->url();
    }
    Q_EMIT finished(image);
}
