#include "frame/WebClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace Frame {

namespace {

    WebReply toReply(QNetworkReply* reply)
    {
        WebReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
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

} // namespace

void WebGet(QNetworkAccessManager& manager, const QUrl& url, int timeoutMs, QObject* context,
    std::function<void(const WebReply&)> done)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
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
