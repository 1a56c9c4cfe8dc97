// Qt 6.4 and 6.8 alike: Qt offers its global high-DPI factor publicly only
// through QT_SCALE_FACTOR, read as the application starts, and the screen's
// size, which the window's factor depends on, is known only after that. The
// same factor is set here through Qt's private interface before any window
// exists; it takes the place of the environment's and updates the screens'
// logical geometry with it.
#include "globalscale.h"

#include <QtGui/private/qhighdpiscaling_p.h>

namespace globalscale {

namespace {

// The factor Qt took from the environment at start-up, as Qt reads it.
double userFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

} // namespace

void set(double factor)
{
    if (factor != current())
        QHighDpiScaling::setGlobalFactor(userFactor() * factor);
}

double current()
{
    return QHighDpiScaling::factor(static_cast<const QScreen *>(nullptr)) / userFactor();
}

} // namespace globalscale
