#pragma once

// The page around the program, in the browser: it shows a notice while the
// program loads, and takes it away once the window's first frame is drawn.
// Desktops have no page.
#include <QtGlobal>

namespace page {

#if defined(Q_OS_WASM)
// Tells the page that the window is on screen (its timerulerShown()).
void windowShown();
#else
inline void windowShown() {}
#endif

} // namespace page
