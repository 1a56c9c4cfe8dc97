// The browser (Qt for WebAssembly): the screen is the page's container,
// which follows the viewport (viewport.h).
#include "viewport.h"

#include <QGuiApplication>
#include <QScreen>

namespace viewport {

void onResize(QObject *context, std::function<void()> changed)
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, context, [changed] { changed(); });
}

} // namespace viewport
