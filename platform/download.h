#pragma once

// Saving a file the user names. On the desktop the program asks for a name
// in a file dialog and writes the file itself. A page in a browser has no
// file system of the user's: it hands the file to the browser as a
// download, which the browser saves (and opens, for a PDF, in its viewer).
#include <QByteArray>
#include <QString>

namespace download {

#if defined(Q_OS_WASM)
inline constexpr bool ByBrowser = true;
#else
inline constexpr bool ByBrowser = false;
#endif

// Hands `content` to the browser as a download named `name`. Only where
// ByBrowser; elsewhere it does nothing.
#if defined(Q_OS_WASM)
void offer(const QByteArray &content, const QString &name);
#else
inline void offer(const QByteArray &, const QString &) {}
#endif

} // namespace download
