#pragma once

// Which of Qt's window-system platforms the program asks for.
#include <QByteArray>

namespace platform {

// The parts of the environment the choice depends on.
struct Environment
{
    QByteArray qtPlatform;     // QT_QPA_PLATFORM
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray display;        // DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
};

Environment fromProcess();

// The platform to ask Qt for, or empty to leave Qt's own choice alone. The
// user's QT_QPA_PLATFORM always wins. On a Wayland session that also offers
// an X server (XWayland), the window goes through X: there the program
// places its own window and gets activated as on any X desktop. Where only
// Wayland is reachable the window runs natively.
QByteArray choose(const Environment &env);

// Puts the choice into QT_QPA_PLATFORM, on Linux only. Call before the
// application exists.
void select();

} // namespace platform
