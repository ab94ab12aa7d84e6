/*
 * Exercises the window helpers and the help-page opener. Raising and restoring are checked on
 * widgets of the test process itself, while activating another program's window needs a real
 * window system, so that test starts a private X server and drives child peers connected to it.
 * The help-page test intercepts the opened addresses instead of starting a browser.
 */
#include "frame/Windows.h"
#include "peer.h"
#include "qt_printers.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

TEST(BringWindowToFront, RefusesNullAndNonWindowsAndRestoresMinimised)
{
    EXPECT_FALSE(Frame::BringWindowToFront(nullptr));
    QWidget window;
    // Having a parent makes this a plain child widget, not a window, and the parent deletes it.
    auto* child = new QWidget(&window);
    EXPECT_FALSE(Frame::BringWindowToFront(child));

    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    EXPECT_TRUE(Frame::BringWindowToFront(&window));
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());

    QWidget hidden;
    EXPECT_TRUE(Frame::BringWindowToFront(&hidden));
    EXPECT_TRUE(hidden.isVisible());
}

TEST(ActivateWindowByTitle, NeedsAWindowSystem)
{
    // The tests run offscreen: there is no other program's window to reach.
    EXPECT_FALSE(Frame::ActivateWindowByTitle(Frame::LauncherTitle()));
    EXPECT_EQ(Frame::LauncherTitle(), QStringLiteral("Лексорама"));
}

// The launcher is found by its title and made the active window of a real X server.
TEST(ActivateWindowByTitle, ActivatesAnotherProgramsWindowUnderXvfb)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    QProcess server;
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output.
    server.start(xvfb,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    ASSERT_TRUE(server.waitForStarted(5000));
    // Waits for a whole line; a timeout or server exit ends the loop too, and the empty display
    // then fails the assertion below.
    while (!server.canReadLine() && server.waitForReadyRead(10000)) { }
    const QString display = QString::fromLatin1(server.readLine().trimmed());
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not report its display";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Base64 keeps the Cyrillic title plain ASCII in the arguments and in the FOCUS lines.
    const QString title = QString::fromLatin1(Frame::LauncherTitle().toUtf8().toBase64());
    {
        // The inner block destroys this peer before the X server it is connected to is terminated.
        Peer launcher({ QStringLiteral("window"), title }, env);
        ASSERT_EQ(launcher.waitForLine(QStringLiteral("SHOWN"), 10000), QStringLiteral("SHOWN"));
        const QString otherFocus = QStringLiteral("FOCUS ") + QString::fromLatin1(QByteArray("other").toBase64());
        // Without this starting state, the later FOCUS line would not prove that activation moved
        // the focus.
        ASSERT_EQ(launcher.waitForLine(otherFocus, 5000), otherFocus) << "the other window was to be active first";

        EXPECT_EQ(
            PeerRun({ QStringLiteral("activate"), QString::fromLatin1(QByteArray("nobody").toBase64()) }, env), 1);
        EXPECT_EQ(PeerRun({ QStringLiteral("activate"), title }, env), 0);
        const QString wanted = QStringLiteral("FOCUS ") + title;
        EXPECT_EQ(launcher.waitForLine(wanted, 5000), wanted);
    }
    server.terminate();
    server.waitForFinished(5000);
}

namespace {

// QDesktopServices calls the slot by its name, which needs the meta-object from Q_OBJECT.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

} // namespace

TEST(OpenHelpPage, OpensTheSitesHelpAddressInTheBrowser)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    qputenv("LEXORAMA_SITE_URL", "http://127.0.0.1:9/");
    const bool plain = Frame::OpenHelpPage();
    const bool slash = Frame::OpenHelpPage(true);
    // Both settings are process-wide, and the handler points to a local object, so they are undone
    // before the results are checked.
    qunsetenv("LEXORAMA_SITE_URL");
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_TRUE(plain);
    EXPECT_TRUE(slash);
    // The base address ends in a slash, yet the path must not start with two; passing true only
    // adds the final slash.
    EXPECT_EQ(catcher.urls,
        (QList<QUrl> { QUrl(QStringLiteral("http://127.0.0.1:9/help/lexorama")),
            QUrl(QStringLiteral("http://127.0.0.1:9/help/lexorama/")) }));
}

#include "windows_test.moc"
