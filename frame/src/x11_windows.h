#pragma once

#include <QString>

namespace Frame {

// Needs the xcb platform; see ActivateWindowByTitle.
bool X11ActivateWindowByTitle(const QString& title);

} // namespace Frame
