#pragma once

// GET requests to the product's web service. Every failure (no network, refused connection, an
// error status, the time-out of the whole request, a body over the bound, a redirect to another
// host) ends in a reply with ok == false and never shows anything.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace Frame {

// The largest body a request keeps (a picture is far smaller); a longer reply fails.
inline constexpr qint64 WebReplyMaxBytes = 16 * 1024 * 1024;

struct WebReply {
    bool ok = false;
    int status = 0; // HTTP status, 0 when no reply came
    QString statusText; // HTTP reason phrase, or the network error text
    QByteArray body;
    QString text() const { return QString::fromUtf8(body); }
};

// Asynchronous GET on the calling thread's event loop. done runs exactly once, unless context is
// destroyed first. manager keeps the cookies between requests.
void WebGet(QNetworkAccessManager& manager, const QUrl& url, int timeoutMs, QObject* context,
    std::function<void(const WebReply&)> done);

// Blocking GET for worker threads (and simple callers): runs its own manager and event loop.
WebReply WebGetBlocking(const QUrl& url, int timeoutMs);

} // namespace Frame
