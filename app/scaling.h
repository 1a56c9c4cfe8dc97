#pragma once

// The window's scale on the screen: the whole window, its texts, pictures and
// input, drawn f times its layout size through Qt's high-DPI scaling, while
// every place and size in the program stays in layout pixels.
#include "options.h"

#include <QSizeF>

class QScreen;
class QWidget;

namespace scaling {

// The factor for a screen whose available area is `available`, measured in
// the desktop's own logical pixels (the platform's and the user's scaling
// already applied).
double factorFor(const options::Scale &scale, const QSizeF &available);

// Scales every window of the program by `factor` on top of the desktop's own
// scaling, and of the user's QT_SCALE_FACTOR. Call after the application
// exists and before any window is made.
void apply(double factor);

// Takes the factor for the primary screen and applies it. Returns the factor.
double applyFor(const options::Scale &scale);

// Takes the factor for `window`'s screen as it is now, applies it and places
// the window again: for a screen that changed size under it.
void refit(QWidget *window, const options::Scale &scale);

} // namespace scaling
