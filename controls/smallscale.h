#pragma once

// Drawing below one device pixel per pixel. Qt 6.4's QPainter takes a paint
// device's pixel ratio only when it is 1 or more: below 1 it draws in device
// pixels, unscaled, and a child widget lands at its unscaled offset. The
// window drawn smaller than its layout size (on a screen smaller than the
// window) needs the missing scale put back into each painter.
#include <QProxyStyle>

class QPainter;

namespace smallscale {

// Maps the painter's coordinates onto its device's pixel ratio where Qt has
// left that out. Does nothing at a ratio of 1 or more, or when called again.
void fit(QPainter &painter);

// A line's thickness that stays at least one device pixel when drawn
// smaller than its layout (at a ratio of 1 or more, `thickness` itself).
qreal atLeastOnePixel(const QPainter &painter, qreal thickness);

// The style for Qt's own controls (buttons, radio buttons, the check box, the
// scroll bar, the message box): `base` itself at a ratio of 1 or more, else
// `base` with every drawing call made through fit(). Takes `base`.
QStyle *style(QStyle *base);

// Gives the whole application the fitted style, when the screen needs it.
void installForApplication();

} // namespace smallscale
