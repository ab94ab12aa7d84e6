/*
 * Places and raises this program's windows through Qt, activates other programs' windows by title
 * on X11, and opens the help page through the desktop.
 */
#include "frame/Windows.h"

#include "frame/WebEndpoints.h"
#include "x11_windows.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRect>
#include <QWidget>

namespace Frame {

void CentreOnOwner(QWidget* window)
{
    // The parent may be a widget deep inside a window, so its top-level window is used.
    QWidget* owner = window && window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner)
        return;
    QRect frame = window->geometry();
    frame.moveCenter(owner->geometry().center());
    window->move(frame.topLeft());
}

QString LauncherTitle() { return QStringLiteral("Лексорама"); }

bool BringWindowToFront(QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    // show() alone would leave a minimised window minimised.
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    return true;
}

bool ActivateWindowByTitle(const QString& title)
{
    // An empty title would match any untitled window.
    if (title.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    return X11ActivateWindowByTitle(title);
}

bool ActivateLauncher() { return ActivateWindowByTitle(LauncherTitle()); }

bool OpenHelpPage(bool trailingSlash)
{
    return QDesktopServices::openUrl(WebEndpoints::fromDataDirectory().helpPage(trailingSlash));
}

} // namespace Frame
