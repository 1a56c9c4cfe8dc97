#pragma once

// Windows' own look (the "windowsvista" style of Qt 6.4, the Qt the Windows
// build is made with) paints a theme part straight onto the window's
// backing store at its layout size, leaving out a device pixel ratio below
// 1: the bottom and right of a push button's frame fall outside the button
// and are cut off, and the radio and check marks come out too large. Given
// no widget, the style paints the part into an image of its own, which the
// fitted painter then scales like any other drawing. No other platform's
// style paints past the painter.
#include <QStyle>

namespace smallscale {

#if defined(Q_OS_WIN)
// Whether `base` paints `element` as such a theme part.
bool isThemePart(const QStyle &base, QStyle::PrimitiveElement element);
bool isThemePart(const QStyle &base, QStyle::ControlElement element);
#else
inline bool isThemePart(const QStyle &, QStyle::PrimitiveElement) { return false; }
inline bool isThemePart(const QStyle &, QStyle::ControlElement) { return false; }
#endif

} // namespace smallscale
