/*
 * Tests how web addresses are built and configured and how requests end when servers are slow,
 * silent, endless or redirecting. WebEndpoints turns words and settings into addresses, and
 * WebGetBlocking and WebGet fetch them into a WebReply. The misbehaving servers live in the test's
 * own thread, so they can answer only while the request under test runs an event loop. The last
 * group talks to a dictionary service that is started as a separate process for each test.
 */
#include "frame/Paths.h"
#include "frame/WebClient.h"
#include "frame/WebEndpoints.h"
#include "qt_printers.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Compares the form that goes over the network. QUrl's usual text form may show some escapes
// decoded and so hide a difference.
QString encoded(const QUrl& url) { return QString::fromLatin1(url.toEncoded()); }

// A loopback server that reads one request per connection and answers it with a handler; the
// handler owns the socket from then on (it may keep writing on a timer).
class HostileServer : public QTcpServer {
public:
    using Handler = std::function<void(QTcpSocket*, const QByteArray& request)>;
    HostileServer(const QHostAddress& address, Handler handler)
        : m_handler(std::move(handler))
    {
        // No port is given, so the system picks a free one and url() reads it back. A failure
        // shows only in isListening, which the tests check.
        listen(address);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so all of them are taken.
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in pieces, so each socket collects its own bytes until
                    // the blank line that ends the head. The requests here are GETs without a
                    // body, so nothing follows it.
                    QByteArray& pending = m_pending[socket];
                    pending += socket->readAll();
                    if (!pending.contains("\r\n\r\n"))
                        return;
                    // Empties the buffer before the handler runs, so a second request on the same
                    // connection starts from nothing.
                    const QByteArray request = std::exchange(pending, QByteArray());
                    ++m_requests;
                    m_handler(socket, request);
                });
            }
        });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(serverAddress().toString()).arg(serverPort()).arg(path));
    }
    int requests() const { return m_requests; }

private:
    Handler m_handler;
    QHash<QTcpSocket*, QByteArray> m_pending;
    int m_requests = 0;
};

// Writes the head at once, then one more piece of body every intervalMs for as long as the peer listens.
void StreamBody(QTcpSocket* socket, const QByteArray& head, const QByteArray& piece, int intervalMs)
{
    socket->write(head);
    // The socket owns the timer, so the stream stops when the socket is destroyed.
    auto* timer = new QTimer(socket);
    // Nothing is added while four pieces or more are still unsent. With pieces of 256 KiB the
    // backlog thus stays below five pieces, or 1.25 MiB, however slowly the client reads.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, piece] {
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * piece.size())
            socket->write(piece);
    });
    // An interval of 0 fires each time the event loop has nothing else to do, which gives the
    // fastest stream.
    timer->start(intervalMs);
}

} // namespace

TEST(WebEndpoints, EveryAddressEncodesWordsAsUtf8QueryValues)
{
    // The dictionary host ends in a slash and the site host does not, yet the expected addresses
    // have exactly one slash before the path in both cases.
    const Frame::WebEndpoints web(QStringLiteral("http://dict.test:8080/"), QStringLiteral("http://site.test"));
    // Each of the three letters takes two bytes in UTF-8 and so two escapes: %D0%B4 is the first
    // one.
    const QString dom = QStringLiteral("%D0%B4%D0%BE%D0%BC"); // "дом"
    struct Case {
        QUrl url;
        QString expected;
    };
    // A space becomes %20 and a plus sign %2B. A plus left as it is could be read as a space on
    // the server's side.
    const Case cases[] = {
        { web.synonym(QStringLiteral("дом")), QStringLiteral("http://dict.test:8080/dictionary/synonym.php?w=") + dom },
        { web.antonym(QStringLiteral("дом")), QStringLiteral("http://dict.test:8080/dictionary/antonym.php?w=") + dom },
        { web.abbreviation(QStringLiteral("дом")),
            QStringLiteral("http://dict.test:8080/dictionary/abbreviation.php?w=") + dom },
        { web.tolk(QStringLiteral("дом")), QStringLiteral("http://dict.test:8080/dictionary/tolk.php?w=") + dom },
        { web.tolkList(), QStringLiteral("http://dict.test:8080/dictionary/tolk_list.php") },
        { web.pictures(QStringLiteral("белый дом")),
            QStringLiteral("http://dict.test:8080/dictionary/get_pictures.php?q=%D0%B1%D0%B5%D0%BB%D1%8B%D0%B9%20")
                + dom },
        { web.version(), QStringLiteral("http://site.test/version.php?id=7") },
        { web.helpPage(), QStringLiteral("http://site.test/help/lexorama") },
        { web.helpPage(true), QStringLiteral("http://site.test/help/lexorama/") },
        { web.productPage(), QStringLiteral("http://site.test/product.php?id=7") },
        // Characters that mean something in an address stay inside the one value.
        { web.synonym(QStringLiteral("a&b=c#d+e/ё")),
            QStringLiteral("http://dict.test:8080/dictionary/synonym.php?w=a%26b%3Dc%23d%2Be%2F%D1%91") },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.url.isValid()) << c.expected.toStdString();
        EXPECT_EQ(encoded(c.url), c.expected);
    }
    // Reads the address back as a server would. The single item shows that the & and = inside the
    // word did not split the query.
    const QUrlQuery query(web.synonym(QStringLiteral("a&b=c#d+e/ё")));
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("w"), QUrl::FullyDecoded), QStringLiteral("a&b=c#d+e/ё"));
}

TEST(WebEndpoints, SettingsFileThenEnvironment)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.path() + QStringLiteral("/web.ini");
    {
        // The block closes the file, so its content is on disk before fromFile reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(
            "[hosts]\ndictionary=http://127.0.0.2:9001/\nsite=http://127.0.0.3:9002\n[requests]\ntimeout_ms=1500\n");
    }
    const Frame::WebEndpoints fromIni = Frame::WebEndpoints::fromFile(ini);
    // The file gives this host with a slash at the end; it is stored without, so that paths can be
    // appended.
    EXPECT_EQ(fromIni.dictionaryHost(), QStringLiteral("http://127.0.0.2:9001"));
    EXPECT_EQ(fromIni.siteHost(), QStringLiteral("http://127.0.0.3:9002"));
    EXPECT_EQ(fromIni.timeoutMs(), 1500);

    // The environment wins over the file, but only for the values it names: the site host below
    // still comes from the file.
    qputenv("LEXORAMA_DICTIONARY_URL", "http://127.0.0.9:1");
    qputenv("LEXORAMA_WEB_TIMEOUT_MS", "250");
    const Frame::WebEndpoints overridden = Frame::WebEndpoints::fromFile(ini);
    // fromFile has already taken the values, so the variables can go at once and later tests do
    // not see them.
    qunsetenv("LEXORAMA_DICTIONARY_URL");
    qunsetenv("LEXORAMA_WEB_TIMEOUT_MS");
    EXPECT_EQ(overridden.dictionaryHost(), QStringLiteral("http://127.0.0.9:1"));
    EXPECT_EQ(overridden.siteHost(), QStringLiteral("http://127.0.0.3:9002"));
    EXPECT_EQ(overridden.timeoutMs(), 250);

    const Frame::WebEndpoints bare(QStringLiteral(" 127.0.0.1:47080 "), QStringLiteral("https://site.test/"));
    EXPECT_EQ(bare.dictionaryHost(), QStringLiteral("http://127.0.0.1:47080"));
    EXPECT_EQ(bare.siteHost(), QStringLiteral("https://site.test"));

    // A settings file that does not exist is no error: hosts and time-out fall back to the
    // built-in defaults.
    const Frame::WebEndpoints missing = Frame::WebEndpoints::fromFile(dir.path() + QStringLiteral("/none.ini"));
    EXPECT_EQ(missing.dictionaryHost(), Frame::WebEndpoints::defaultHost());
    EXPECT_EQ(missing.timeoutMs(), 3000);
}

// The delivered web.ini and the defaults in the code have to say the same, so a program behaves
// alike with and without the file. The override variables must not be set when this runs.
TEST(WebEndpoints, TheBuildPutsTheDefaultSettingsIntoTheDataDirectory)
{
    ASSERT_TRUE(QFile::exists(Frame::DataPath(QStringLiteral("web.ini"))));
    const Frame::WebEndpoints web = Frame::WebEndpoints::fromDataDirectory();
    EXPECT_EQ(web.dictionaryHost(), Frame::WebEndpoints::defaultHost());
    EXPECT_EQ(web.siteHost(), Frame::WebEndpoints::defaultHost());
    EXPECT_EQ(web.timeoutMs(), 3000);
}

TEST(WebGet, ClosedPortFailsQuietlyAndQuickly)
{
    // Listening for a moment finds a free port. After close nothing listens there, so the
    // connection is refused instead of running into the time-out.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const Frame::WebEndpoints web(QStringLiteral("http://127.0.0.1:%1").arg(port), QString());
    QElapsedTimer clock;
    clock.start();
    const Frame::WebReply reply = Frame::WebGetBlocking(web.synonym(QStringLiteral("дом")), 3000);
    EXPECT_FALSE(reply.ok);
    // Status 0 means that no HTTP answer came at all, unlike an error status sent by a server.
    EXPECT_EQ(reply.status, 0);
    EXPECT_LT(clock.elapsed(), 3000);
}

// A server that never answers must not hold the caller longer than the time-out it asked for.
TEST(WebGet, SilentServerEndsWithinTheTimeout)
{
    // Accepts the connection, reads the request and never answers.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/version.php?id=7").arg(silent.serverPort()));
    // The short value shows that the argument is obeyed, and the other shows that the default
    // works too.
    for (const int timeout : { 400, Frame::WebEndpoints::DefaultTimeoutMs }) {
        QElapsedTimer clock;
        clock.start();
        const Frame::WebReply reply = Frame::WebGetBlocking(url, timeout);
        const qint64 elapsed = clock.elapsed();
        EXPECT_FALSE(reply.ok);
        EXPECT_TRUE(reply.body.isEmpty());
        // The transfer timer may fire a little early; it must never be far late.
        EXPECT_GE(elapsed, timeout * 9 / 10) << "timeout " << timeout;
        // For 400 ms the accepted range is 360 to below 1400 ms. The extra second leaves room for
        // a busy machine.
        EXPECT_LT(elapsed, timeout + 1000) << "timeout " << timeout;
    }
}

// A body can be too slow, too large by its own announcement, or without end. Each must end in a
// failed reply with an empty body, so callers never see part of an answer.
TEST(WebGet, HostileBodiesEndWithinTheTimeoutAndTheMemoryBound)
{
    // The last field tells what has to stop the request. Where it lies well below the time-out, as
    // in 3000 against 10000 ms, running out of time would fail the test, so the size bound has to
    // act.
    struct Case {
        const char* what;
        QByteArray head;
        QByteArray piece;
        int intervalMs;
        int timeoutMs;
        qint64 mustEndBeforeMs;
    };
    // Without a Content-Length the body ends when the connection closes, and this server never
    // closes it.
    const QByteArray endless("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    const Case cases[] = {
        // Every byte restarts a transfer timer, so only a deadline ends this one.
        { "one byte every 100 ms", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "x", 100, 800, 800 + 1000 },
        // A length beyond the bound is refused as soon as the head arrives.
        { "announced 100 GB", "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n", "x", 100, 10000, 3000 },
        // No length, endless data at full speed: cut when the bound is passed, long before the time-out.
        { "endless body", endless, QByteArray(256 * 1024, 'y'), 0, 60000, 30000 },
    };
    for (const Case& c : cases) {
        // The handler refers to the current case, which works because the server is destroyed at
        // the end of the same round.
        HostileServer server(QHostAddress::LocalHost,
            [&c](QTcpSocket* socket, const QByteArray&) { StreamBody(socket, c.head, c.piece, c.intervalMs); });
        ASSERT_TRUE(server.isListening());
        QElapsedTimer clock;
        clock.start();
        const Frame::WebReply reply
            = Frame::WebGetBlocking(server.url(QStringLiteral("/version.php?id=7")), c.timeoutMs);
        const qint64 elapsed = clock.elapsed();
        EXPECT_FALSE(reply.ok) << c.what;
        EXPECT_TRUE(reply.body.isEmpty()) << c.what << ": a cut-short body must not be handed on";
        EXPECT_LT(elapsed, c.mustEndBeforeMs) << c.what;
    }
}

// A redirect is followed on the same host and refused when it leads to another one, even though
// the configured server itself sent it.
TEST(WebGet, RedirectsStayOnTheConfiguredHost)
{
    // Both hosts are loopback addresses; 127.0.0.2 stands for "somewhere else".
    HostileServer elsewhere(QHostAddress(QStringLiteral("127.0.0.2")), [](QTcpSocket* socket, const QByteArray&) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nTAKEN");
        socket->disconnectFromHost();
    });
    ASSERT_TRUE(elsewhere.isListening());
    const QByteArray away = elsewhere.url(QStringLiteral("/version.php?id=7")).toEncoded();
    // The handler keeps a reference to the other server's address, so that variable has to be
    // declared before this server and outlive it.
    HostileServer home(QHostAddress::LocalHost, [&away](QTcpSocket* socket, const QByteArray& request) {
        QByteArray location;
        if (request.startsWith("GET /away "))
            location = away;
        else if (request.startsWith("GET /here "))
            location = "/final";
        // Any path that is not one of the two redirects gets the final page. "/here" leads to
        // "/final", which ends up here.
        if (location.isEmpty()) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nHOME");
            return;
        }
        socket->write("HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\n\r\n");
    });
    ASSERT_TRUE(home.isListening());

    // The Location is only a path, so it is resolved against the address of the first request and
    // stays on this host.
    const Frame::WebReply followed = Frame::WebGetBlocking(home.url(QStringLiteral("/here")), 3000);
    EXPECT_TRUE(followed.ok);
    EXPECT_EQ(followed.body, QByteArray("HOME"));

    const Frame::WebReply refused = Frame::WebGetBlocking(home.url(QStringLiteral("/away")), 3000);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.body.isEmpty());
    // Nothing was even sent to the other host. Dropping its answer afterwards would leave a count
    // of 1.
    EXPECT_EQ(elsewhere.requests(), 0);
}

// Each test gets a freshly started service and its address in m_host, and the process is killed
// afterwards.
class StandInService : public testing::Test {
protected:
    void SetUp() override
    {
        const QString dir = QStringLiteral(FRAME_DICTSERVICE_DIR);
        m_service = std::make_unique<QProcess>();
        m_service->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Port 0 lets the system choose, so parallel runs do not collide. The service prints the
        // chosen port as its first line.
        m_service->start(QStringLiteral("python3"),
            { dir + QStringLiteral("/dictservice.py"), QStringLiteral("--port"), QStringLiteral("0"),
                QStringLiteral("--data"), dir + QStringLiteral("/data"), QStringLiteral("--quiet") });
        ASSERT_TRUE(m_service->waitForStarted(5000));
        // Goes on until a whole line is there. If the service ends or stays silent for 5 seconds,
        // the loop stops, toInt gives 0 and the assertion below fails.
        while (!m_service->canReadLine() && m_service->waitForReadyRead(5000)) { }
        const int port = m_service->readLine().trimmed().toInt();
        ASSERT_GT(port, 0);
        m_host = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp failed on an assertion, so the pointer is checked.
        if (m_service) {
            m_service->kill();
            m_service->waitForFinished(3000);
        }
    }
    // One service plays both hosts, so dictionary and site addresses go to the same port.
    Frame::WebEndpoints web() const { return Frame::WebEndpoints(m_host, m_host); }
    static Frame::WebReply get(const QUrl& url) { return Frame::WebGetBlocking(url, 3000); }

    std::unique_ptr<QProcess> m_service;
    QString m_host;
};

// Fixes the answer formats that callers split: tabs between the entries for one word, newlines
// between the head words of the list.
TEST_F(StandInService, DictionaryPathsAnswerInTheirShapes)
{
    const Frame::WebEndpoints w = web();
    const Frame::WebReply synonyms = get(w.synonym(QStringLiteral("дом")));
    ASSERT_TRUE(synonyms.ok) << synonyms.statusText.toStdString();
    EXPECT_EQ(synonyms.text().split(QLatin1Char('\t')),
        (QStringList { QStringLiteral("здание"), QStringLiteral("жилище"), QStringLiteral("строение"),
            QStringLiteral("кров"), QStringLiteral("изба") }));
    EXPECT_EQ(get(w.antonym(QStringLiteral("белый"))).text(), QStringLiteral("чёрный"));
    EXPECT_EQ(get(w.abbreviation(QStringLiteral("ПО"))).text().split(QLatin1Char('\t')).size(), 2);
    EXPECT_EQ(get(w.tolk(QStringLiteral("дом"))).text().split(QLatin1Char('\t')).size(), 2);
    // Upper-case query of a lower-case head word.
    EXPECT_EQ(get(w.antonym(QStringLiteral("День"))).text(), QStringLiteral("ночь"));

    // The whole text, with its & and =, has to arrive as one unknown word. If it were split, the
    // service would get a second w with a word that it knows. An unknown word is a successful
    // reply with an empty body.
    const Frame::WebReply unknown = get(w.synonym(QStringLiteral("абракадабра&w=дом")));
    EXPECT_TRUE(unknown.ok);
    EXPECT_TRUE(unknown.body.isEmpty()) << "the '&' must not have added a second parameter";

    const QStringList heads = get(w.tolkList()).text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_TRUE(heads.contains(QStringLiteral("дом")));
    EXPECT_TRUE(heads.contains(QStringLiteral("кроссворд")));
    // Tabs separate entries in the other answers, so one in this list would mean that more than
    // head words was sent.
    EXPECT_FALSE(heads.join(QString()).contains(QLatin1Char('\t')));
}

TEST_F(StandInService, PictureListPointsAtJpegsItServes)
{
    const QStringList addresses
        = get(web().pictures(QStringLiteral("лицо"))).text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(addresses.size(), 3);
    for (const QString& address : addresses) {
        // The list holds complete addresses with the service's own host and port, so a picture can
        // be fetched without building anything.
        EXPECT_TRUE(address.startsWith(m_host + QStringLiteral("/pictures/"))) << address.toStdString();
        const Frame::WebReply picture = get(QUrl(address));
        ASSERT_TRUE(picture.ok) << address.toStdString();
        QImage image;
        // Naming the format makes the check strict: an image of another kind does not pass as a
        // JPEG.
        EXPECT_TRUE(image.loadFromData(picture.body, "JPEG")) << address.toStdString();
    }
    // Once decoded, "..%2F" is a step out of the pictures directory, and "%00" is a zero byte
    // inside a file name. Both have to be answered with 404. Strict parsing keeps QUrl from
    // correcting the addresses first.
    for (const char* hostile : { "/pictures/..%2Fhelp.html", "/pictures/a%00b.jpg", "/pictures/%00" })
        EXPECT_EQ(get(QUrl(m_host + QString::fromLatin1(hostile), QUrl::StrictMode)).status, 404) << hostile;
}

TEST_F(StandInService, ProductSitePaths)
{
    const Frame::WebEndpoints w = web();
    EXPECT_EQ(get(w.version()).text(), QStringLiteral("3.0"));
    // The help page is asked for with and without the slash at the end, and both forms have to
    // give the full page.
    for (const bool slash : { false, true }) {
        const Frame::WebReply help = get(w.helpPage(slash));
        ASSERT_TRUE(help.ok);
        const QString page = help.text();
        for (const char* program : { "QVR_Hub", "QVR_Scribe", "QVR_Lookup", "QVR_Sieve", "QVR_Pageflow", "QVR_Gridfill",
                 "QVR_Sayings", "QVR_Probe" })
            EXPECT_TRUE(page.contains(QString::fromLatin1(program))) << program;
        EXPECT_TRUE(page.contains(QStringLiteral("Текстовый редактор")));
    }
    EXPECT_TRUE(get(w.productPage()).ok);
    // The product number is checked by the service: another id is an unknown page and does not get
    // the usual version.
    EXPECT_EQ(get(QUrl(m_host + QStringLiteral("/version.php?id=8"))).status, 404);
    const Frame::WebReply missing = get(QUrl(m_host + QStringLiteral("/nothing")));
    // An error status makes the reply fail, but the status is kept, so a caller can tell 404 from
    // an unreachable server, which gives 0.
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(StandInService, AsynchronousGetDeliversOnceOnTheEventLoop)
{
    QNetworkAccessManager manager;
    QEventLoop loop;
    int calls = 0;
    Frame::WebReply result;
    // The call returns before there is an answer, so all that the callback refers to has to live
    // until the loop ends. The event loop is also passed along as the context object.
    Frame::WebGet(manager, web().version(), 3000, &loop, [&](const Frame::WebReply& reply) {
        ++calls;
        result = reply;
        loop.quit();
    });
    // quit has no effect on a loop that is not running yet, so the callback has to come while exec
    // runs; a call made earlier would leave the test waiting here.
    loop.exec();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.text(), QStringLiteral("3.0"));
}
