#include "scaling.h"

#include "layout.h"
#include "smallscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>

namespace scaling {

namespace {

// The factor Qt took from the environment at start-up, as Qt reads it.
double userFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1;
}

} // namespace

double factorFor(const options::Scale &scale, const QSizeF &available)
{
    const double fit = std::min(available.width() / layout::WindowWidth,
                                available.height() / layout::WindowHeight);
    switch (scale.mode) {
    case options::Scale::Mode::Fixed:
        return scale.factor;
    case options::Scale::Mode::Fit:
        return fit > 0 ? fit : 1;
    case options::Scale::Mode::Auto:
        break;
    }
    return fit > 0 && fit < 1 ? fit : 1;
}

void apply(double factor)
{
    // Qt (6.4 as 6.8) offers its global factor only through QT_SCALE_FACTOR,
    // read when the application starts; the screen's size is known only
    // after that. The same factor, set here through Qt's private interface
    // before any window exists, takes the place of the environment's and
    // updates the screens' logical geometry with it.
    if (factor != 1)
        QHighDpiScaling::setGlobalFactor(userFactor() * factor);
    smallscale::installForApplication();
}

double applyFor(const options::Scale &scale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double factor = screen ? factorFor(scale, screen->availableGeometry().size()) : 1;
    apply(factor);
    return factor;
}

} // namespace scaling
