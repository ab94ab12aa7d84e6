#pragma once

// What a program that shows the visualiser must do before it creates its QApplication.

namespace Visual {

// Shares OpenGL contexts (WebEngine needs it set first) and, only when the effective user is
// root, turns off Chromium's sandbox, which refuses to start as root; users keep the sandbox.
void PrepareWebEngine();

} // namespace Visual
