#pragma once

// A page's live region: in the browser, the sentences a screen reader hears
// on the desktop go into an element of the page marked aria-live, which the
// browser's reader speaks as its text changes, whether or not the reader has
// turned on Qt's own accessibility in the page. Desktops have no such region.
#include <QString>

namespace liveregion {

#if defined(Q_OS_WASM)
// Whether the page has the region.
bool present();
// Puts `sentence` into the region, in place of the last one.
void say(const QString &sentence);
#else
inline bool present() { return false; }
inline void say(const QString &) {}
#endif

} // namespace liveregion
