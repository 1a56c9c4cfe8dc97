#pragma once

// Drawing below one device pixel per pixel (the window smaller than its
// layout size, on a screen smaller than the window). Qt clips a widget to its
// scaled edges rounded to whole pixels, a box up to a pixel narrower than the
// widget, in which its frame lines must stay.
// - Qt 6.4's QPainter takes a paint device's pixel ratio only when it is 1
//   or more: below 1 it draws in device pixels, unscaled, and a child widget
//   lands at its unscaled offset. fit() puts the missing scale back and
//   centres the drawing in its clip box; the fitted style does the same for
//   Qt's own controls, and windows fill their own background.
// - Qt 6.8 scales painters itself: fit() does nothing, and the fitted style
//   stretches Qt's own controls onto their clip box (smallscale_qt68.cpp
//   says why).
// The build takes one of the two for the Qt it is made with
// (smallscale_qt64.cpp or smallscale_qt68.cpp).
#include <QProxyStyle>

class QPainter;

namespace smallscale {

// Maps the painter's coordinates onto its device's pixel ratio where Qt has
// left that out. Does nothing at a ratio of 1 or more, where Qt scales the
// painter itself, or when called again.
void fit(QPainter &painter);

// A line's thickness that stays at least one device pixel when drawn
// smaller than its layout (at a ratio of 1 or more, `thickness` itself).
qreal atLeastOnePixel(const QPainter &painter, qreal thickness);

// The style for Qt's own controls (buttons, radio buttons, the check box, the
// scroll bar, the message box): `base` itself at a ratio of 1 or more, else
// `base` with every drawing call fitted as above. Takes `base`.
QStyle *style(QStyle *base);

// Gives the whole application the fitted style, when the screen needs it.
void installForApplication();

} // namespace smallscale
