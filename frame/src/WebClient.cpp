#include "frame/WebClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace Frame {

namespace {

    // Set on a reply that this client cut short, so its partial body is never taken for a whole one.
    const char* const CutShortProperty = "lexoramaCutShort";

    WebReply toReply(QNetworkReply* reply)
    {
        WebReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->property(CutShortProperty).toBool()) {
            result.statusText = reply->errorString();
            return result;
        }
        result.body = reply->readAll();
        if (reply->error() == QNetworkReply::NoError) {
            result.ok = result.status >= 200 && result.status < 300;
            result.statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        } else {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            result.statusText = reason.isEmpty() ? reply->errorString() : reason;
        }
        return result;
    }

    void cutShort(QNetworkReply* reply)
    {
        if (reply->isFinished())
            return;
        reply->setProperty(CutShortProperty, true);
        reply->abort();
    }

    // A redirect stays on the configured host; a plain-HTTP step down from HTTPS is never taken.
    bool isAllowedRedirect(const QUrl& from, const QUrl& to)
    {
        if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
            return false;
        const QString scheme = to.scheme().toLower();
        if (scheme == QLatin1String("https"))
            return true;
        return scheme == QLatin1String("http") && from.scheme().toLower() == QLatin1String("http");
    }

} // namespace

void WebGet(QNetworkAccessManager& manager, const QUrl& url, int timeoutMs, QObject* context,
    std::function<void(const WebReply&)> done)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* reply = manager.get(request);

    // One deadline for the whole request, idle or not: Qt's transfer timer restarts on every byte,
    // so a server that trickles would never time out under it. 0 means no time-out.
    if (timeoutMs > 0) {
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply] { cutShort(reply); });
        deadline->start(timeoutMs);
    }

    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, url](const QUrl& target) {
        if (isAllowedRedirect(url, target))
            emit reply->redirectAllowed();
        else
            cutShort(reply);
    });
    // The whole body is kept in memory until the end: a reply beyond the bound is dropped.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > WebReplyMaxBytes)
            cutShort(reply);
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > WebReplyMaxBytes)
            cutShort(reply);
    });

    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done = std::move(done)] {
        const WebReply result = toReply(reply);
        reply->deleteLater();
        done(result);
    });
    // A reply whose receiver is gone is still cleaned up.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

WebReply WebGetBlocking(const QUrl& url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QEventLoop loop;
    WebReply result;
    WebGet(manager, url, timeoutMs, &loop, [&](const WebReply& reply) {
        result = reply;
        loop.quit();
    });
    loop.exec();
    return result;
}

} // namespace Frame
