#ifndef QUILLORA_PLUGIN_NETWORKIMAGEFETCH_H
#define QUILLORA_PLUGIN_NETWORKIMAGEFETCH_H

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

/**
 * Fetches one image over the network for an icon. Redirects are followed here rather than by
 * the network stack, so that a redirect to the same URL or a chain longer than
 * IconRules::maximumRedirects ends the fetch instead of going on.
 */
class NetworkImageFetch : public QObject
{
    Q_OBJECT

public:
    explicit NetworkImageFetch(QObject *parent = nullptr);
    ~NetworkImageFetch() override;

    /// Fetches @p url through @p manager, dropping the fetch in progress.
    void start(QNetworkAccessManager *manager, const QUrl &url);
    /// Drops the fetch in progress: its reply is aborted and reports nothing.
    void cancel();

    /// Whether a reply is still awaited.
    bool isRunning() const;
    /// The URL given to start(), whichever URL a redirect leads to.
    QUrl url() const;

Q_SIGNALS:
    /// The fetch ended with @p image, or with a null image when none is coming: the data was
    /// not an image, or the redirects went round or on too long.
    void finished(const QImage &image);

private:
    void request(QNetworkAccessManager *manager, const QUrl &url);
    void handleFinished(QNetworkReply *reply);

    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    int m_redirects = 0;
};

#endif
