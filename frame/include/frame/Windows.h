#pragma once

// Bringing windows to the front, within the program and across programs.

#include <QString>

class QWidget;

namespace Frame {

// Title of the launcher's main window: the launcher is found by it.
QString LauncherTitle();

// Restores a minimised top-level window, raises it and asks for the focus. False for a null
// pointer or a widget that is not a top-level window.
bool BringWindowToFront(QWidget* window);

// Centres a window on the window of its parent widget (no parent: leaves it where it is).
void CentreOnOwner(QWidget* window);

// Asks the window manager to activate the top-level window of another program whose title is
// exactly title (X11 _NET_ACTIVE_WINDOW; without a window manager the window is raised and
// focused directly). False when no such window exists or the platform has no way to reach it.
bool ActivateWindowByTitle(const QString& title);

// The editor's "Лексорама" command: activate the running launcher by its title.
bool ActivateLauncher();

// Opens the product's help page ("/help/lexorama", or with the trailing "/" the reader uses) in
// the user's browser. Returns what the desktop said; callers show nothing on failure.
bool OpenHelpPage(bool trailingSlash = false);

} // namespace Frame
