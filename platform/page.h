#pragma once

// The page around the program, in the browser: it shows a notice while the
// program loads, takes it away once the window's first frame is drawn, and
// says how to start again once the window is closed (a page cannot close
// its own tab, and a program in a page does not end: it would stay blank).
// Desktops have no page.
#include <QtGlobal>

namespace page {

#if defined(Q_OS_WASM)
// Tells the page that the window is on screen (its timerulerShown()).
void windowShown();
// Tells the page that the window was closed (its timerulerEnded()).
void windowClosed();
#else
inline void windowShown() {}
inline void windowClosed() {}
#endif

} // namespace page
