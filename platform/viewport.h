#pragma once

// A page's viewport changes size under the running window (a browser window
// resized, a tablet turned), and the window scales to it again. A desktop's
// screen is measured once, at the start, as the window's size is chosen.
#include <QtGlobal>
#include <functional>

class QObject;

namespace viewport {

// Calls `changed` after each change of the screen's size, while `context`
// lives: in the browser only; elsewhere never.
#if defined(Q_OS_WASM)
void onResize(QObject *context, std::function<void()> changed);
#else
inline void onResize(QObject *, std::function<void()>) {}
#endif

} // namespace viewport
