/*
 * Turns the scale asked for and the screen's available area into one factor, hands it to
 * globalscale and then has smallscale installed. applyFor() does this for the primary screen,
 * refit() for the screen of an existing window.
 */
#include "scaling.h"

#include "globalscale.h"
#include "layout.h"
#include "smallscale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace scaling {

double factorFor(const options::Scale &scale, const QSizeF &available)
{
    // The tighter side decides: an area 1.5 times the layout's width but 0.8 times its height
    // gives 0.8.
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
    globalscale::set(factor);
    smallscale::installForApplication();
}

double applyFor(const options::Scale &scale)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double factor = screen ? factorFor(scale, screen->availableGeometry().size()) : 1;
    apply(factor);
    return factor;
}

// Multiplying by the current factor undoes it: 2000 pixels reported at factor 0.5 count as 1000.
// Without that, the new factor would depend on the last one.
void refit(QWidget *window, const options::Scale &scale)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // The screen's size before the program's own factor.
    apply(factorFor(scale, QSizeF(screen->availableGeometry().size()) * globalscale::current()));
    window->move(layout::windowPlace(screen->geometry(), screen->virtualGeometry().topLeft()));
    window->update();
}

} // namespace scaling
