/*
 * Outside Windows, sets QT_QPA_PLATFORM from what the environment says: select() reads it through
 * fromProcess(), lets choose() decide without side effects, and writes only a non-empty choice.
 */
#include "platform.h"

#include <QtGlobal>

namespace platform {

Environment fromProcess()
{
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
            qgetenv("XDG_SESSION_TYPE")};
}

QByteArray choose(const Environment &env)
{
    if (!env.qtPlatform.isEmpty())
        return {};
    const bool wayland = !env.waylandDisplay.isEmpty() || env.sessionType == "wayland";
    if (!wayland)
        return {};
    // WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives xcb; with DISPLAY empty it gives wayland.
    return env.display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb");
}

void select()
{
#ifdef Q_OS_WIN
    // Windows has one platform; Wine hands the Linux desktop's variables on.
    return;
#endif
    const QByteArray choice = choose(fromProcess());
    if (!choice.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice);
}

} // namespace platform
