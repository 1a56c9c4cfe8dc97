// Desktops: the window keeps the scale it started with (viewport.h).
#include "viewport.h"

namespace viewport {

void onResize(QObject *, std::function<void()>) {}

} // namespace viewport
